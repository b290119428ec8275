#pragma once

#include "components/settings/tabvisibility.h"

#include <QPoint>
#include <QVector>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QToolButton;
class QWidget;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Layers {
class LayerContainer;
}

namespace Components {

class RangeSelectWidget;
class Slider;
class SpinBox;

// The volume filter panel: the value window of the CBCT volume (histogram with a range,
// two spin boxes, predefined windows, brightness and contrast), a 3D object from the
// voxels inside the window, and the volume's masks. In image mode it edits the image
// window of the slices, in volume mode the volume window.
class FilterTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit FilterTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* study, bool imageMode);
    Studies::Study* GetStudy() const { return study; }
    bool IsImageMode() const { return imageMode; }
    void SetRangeValues(const std::vector<uint32_t>& histogram, uint16_t start, uint16_t end,
                        uint16_t minimum, uint16_t maximum);
    void UpdateRangeControls(uint16_t start, uint16_t end, uint16_t minimum, uint16_t maximum);
    void SetGraphValues(const QVector<double>& values);
    void SetTabActive(bool value) override { active = value; }

    // The window that brightness v or contrast v makes of (start, end) over the values
    // min..max; both ends stay inside 0..65535.
    static std::pair<uint16_t, uint16_t> BrightnessWindow(int v, uint16_t start, uint16_t end, uint16_t min,
                                                          uint16_t max);
    static std::pair<uint16_t, uint16_t> ContrastWindow(int v, uint16_t start, uint16_t end, uint16_t min,
                                                        uint16_t max);
    // Brush size of a combo index.
    static float BrushSizeOf(int index);

    // Message boxes of the panel: kind 0 information, 1 critical, 2 question (true for Yes).
    // Tests answer them here; by default they are shown over the panel.
    static std::function<bool(int kind, const QString& title, const QString& text)> messageSink;

    RangeSelectWidget* GetRangeWidget() const { return rangeWidget; }
    SpinBox* GetStartSpinBox() const { return startSpinBox; }
    SpinBox* GetEndSpinBox() const { return endSpinBox; }
    QComboBox* GetPredefinedComboBox() const { return predefinedComboBox; }
    Slider* GetBrightnessSlider() const { return brightnessSlider; }
    Slider* GetContrastSlider() const { return contrastSlider; }
    QListWidget* GetMaskList() const { return maskList; }
    QComboBox* GetBrushSizeComboBox() const { return brushSizeComboBox; }
    QGroupBox* GetCreate3DObjectGroup() const { return create3DObjectGroup; }
    QRadioButton* GetQualityButton(int index) const { return qualityButtons[index]; }
    QToolButton* GetCreate3DObjectButton() const { return create3DObjectButton; }
    QAction* GetCreateMaskAction() const { return createMaskAction; }
    QAction* GetCreateEmptyMaskAction() const { return createEmptyMaskAction; }
    QAction* GetAddMaskPointAction() const { return addMaskPointAction; }
    QAction* GetRemoveMaskPointAction() const { return removeMaskPointAction; }
    QAction* GetChangeMaskNameAction() const { return changeMaskNameAction; }
    QAction* GetChangeMaskColorAction() const { return changeMaskColorAction; }
    QAction* GetRemoveMaskAction() const { return removeMaskAction; }
    const std::vector<std::pair<uint16_t, uint16_t>>& GetPredefinedValues() const { return predefinedValues; }

signals:
    void ImageRangeChangedSignal(ushort start, ushort end);
    void VolumeRangeChangedSignal(ushort start, ushort end);
    void BrightnessContrastChangedSignal(char brightness, char contrast);

public slots:
    void RangeChangedSlot(ushort start, ushort end);
    void RangeStartValueChangedSlot(int value);
    void RangeEndValueChangedSlot(int value);
    void PredefinedValuesIndexChangedSlot(int index);
    void Create3DObjectClickSlot();
    void visibilityChangedSlot(bool visible);
    void CreateMaskActionTriggered();
    void CreatEmptyMaskActionTriggered();
    void AddMaskPointActionTriggered();
    void RemoveMaskPointActionTriggered();
    void currentRowChanged(int row);
    void BrushSizeComboBoxChangedSlot(int index);
    void listCustomContextMenuRequestedSlot(QPoint pos);
    void ChangeMaskNameActionTriggered();
    void ChangeMaskColorActionTriggered();
    void RemoveMaskActionTriggered();
    void BrightnessSliderValueChangedSlot(int value, bool final);
    void ContrastSliderValueChangedSlot(int value, bool final);
    void AdjustmentsColapseChanged();

private:
    Layers::LayerContainer* Container() const;
    // The container's window of the panel's mode.
    void CurrentWindow(uint16_t* start, uint16_t* end) const;
    void SetWindow(uint16_t start, uint16_t end);
    void EmitRange(int start, int end);
    void SelectPredefined(int start, int end);
    int QualityLevel() const;
    // Mask list, edit-mode buttons and brush size from the container (mask guard held).
    void FillMaskControls();
    bool Ask(int kind, const QString& title, const QString& text);

    Studies::Study* study = nullptr;
    bool imageMode = true;
    bool rangeUpdating = false;
    bool maskUpdating = false;
    bool visible = false;

    RangeSelectWidget* rangeWidget;
    QWidget* graphWidget;
    SpinBox* startSpinBox;
    SpinBox* endSpinBox;
    QComboBox* predefinedComboBox;
    std::vector<std::pair<uint16_t, uint16_t>> predefinedValues;
    Slider* brightnessSlider;
    Slider* contrastSlider;
    QToolButton* adjustmentsButton;
    QWidget* adjustmentsFrame;
    QGroupBox* create3DObjectGroup;
    QRadioButton* qualityButtons[5];
    QToolButton* create3DObjectButton;
    QListWidget* maskList;
    QComboBox* brushSizeComboBox;
    QAction* createMaskAction;
    QAction* createEmptyMaskAction;
    QAction* addMaskPointAction;
    QAction* removeMaskPointAction;
    QAction* changeMaskNameAction;
    QAction* changeMaskColorAction;
    QAction* removeMaskAction;
};

} // namespace Components
} // namespace Mivo
