#pragma once
// Defines one entry of the implants library: producer, line and name, colour, and the
// profiles of the body, abutment and insert layers. It edits a record its caller owns;
// colour and profile changes go in at once, the names when the user saves.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace Mivo {
namespace Implants {
class ImplantSettings;
}
namespace Components {

class ImplantsCreatorRenderAreaWidget;
class SpinBox;

class ImplantsCreatorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImplantsCreatorDialog(QWidget* parent);

    // Binds the record to edit (not owned) and shows its names, colour and layer.
    void SetImplantSettings(Implants::ImplantSettings* settings);
    Implants::ImplantSettings* GetImplantSettings() const { return implantSettings; }

    QLineEdit* GetProducerEdit() const { return producerEdit; }
    QLineEdit* GetLineEdit() const { return lineEdit; }
    QLineEdit* GetNameEdit() const { return nameEdit; }
    QWidget* GetColorSwatch() const { return colorSwatch; }
    QPushButton* GetPickButton() const { return pickButton; }
    QComboBox* GetLayerCombo() const { return layerCombo; }
    QCheckBox* GetShowAllLayersBox() const { return showAllLayersBox; }
    SpinBox* GetSegmentsBox() const { return segmentsBox; }
    QDoubleSpinBox* GetLayerOffsetBox() const { return layerOffsetBox; }
    ImplantsCreatorRenderAreaWidget* GetRenderArea() const { return renderArea; }
    QPushButton* GetSaveButton() const { return saveButton; }

public slots:
    void AddToLibraryClickSlot();
    void valueChangedClickSlot(int value, bool first);
    void ImplantLayerChangedSlot(int index);
    void LayerOffsetValueChangedSlot(double value);
    void BoneLevelOffsetValueChangedSlot(double value);
    void ShowAllLayersStateChangedSlot(int state);
    void PickColorPushButtonClickedSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateLayerControls();
    void SetSwatchColor(int red, int green, int blue);
    void ShowMessage(bool critical, const QString& title, const QString& text);

    Implants::ImplantSettings* implantSettings = nullptr;
    QLineEdit* producerEdit = nullptr;
    QLineEdit* lineEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QWidget* colorSwatch = nullptr;
    QPushButton* pickButton = nullptr;
    QComboBox* layerCombo = nullptr;
    QCheckBox* showAllLayersBox = nullptr;
    SpinBox* segmentsBox = nullptr;
    QDoubleSpinBox* layerOffsetBox = nullptr;
    QScrollArea* scrollArea = nullptr;
    ImplantsCreatorRenderAreaWidget* renderArea = nullptr;
    QPushButton* saveButton = nullptr;
};

} // namespace Components
} // namespace Mivo
