#pragma once
// The profile editor of the implant creator: one diameter box per segment boundary, one
// height box per segment and, for the abutment, the angle of its top segment, placed beside
// a section drawing of the layer (and of the other editable layers) through the implant
// axis. Every change goes straight into the bound settings record.
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace Mivo {
namespace Implants {
class ImplantLayer;
class ImplantSettings;
} // namespace Implants
namespace Components {

class DoubleSpinBox;

class ImplantsCreatorRenderAreaWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDiameterColumn = 10;
    static constexpr int kHeightColumn = 150;
    static constexpr int kAngleColumn = 240;
    static constexpr int kDrawingAxis = 580;
    static constexpr int kScale = 20; // pixels per millimetre
    static constexpr int kTopMargin = 40;
    static constexpr int kControlHeight = 20;

    explicit ImplantsCreatorRenderAreaWidget(QWidget* parent);

    // The record is not owned; the creator's owner keeps it alive while it is bound.
    void SetImplantSettings(Implants::ImplantSettings* settings);
    Implants::ImplantSettings* GetImplantSettings() const { return implantSettings; }
    // 0 implant, 1 abutment, 2 insert.
    void SetCurrentLayer(int layer);
    int GetCurrentLayer() const { return currentLayer; }
    void SetShowAllLayers(bool show);
    bool GetShowAllLayers() const { return showAllLayers; }
    // Rebuilds the boxes from the record and repaints, after the segment count or the
    // offset of a layer changed elsewhere.
    void Refresh();

    const std::vector<DoubleSpinBox*>& GetDiameterBoxes() const { return diameterBoxes; }
    const std::vector<DoubleSpinBox*>& GetHeightBoxes() const { return heightBoxes; }
    DoubleSpinBox* GetAngleBox() const { return angleBox; }
    QLabel* GetAngleHeader() const { return angleHeader; }
    QLineEdit* GetTotalHeightEdit() const { return totalHeightEdit; }
    bool IsSyncing() const { return syncing; }

    // The top of a layer in widget pixels: the layer with the smallest offset starts at the
    // top margin.
    double LayerTop(const Implants::ImplantLayer& layer) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void valueChangedClickSlot(double value, bool first);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Implants::ImplantLayer* CurrentLayer() const;
    DoubleSpinBox* CreateBox(double minimum, double maximum, double value);
    void AddSegmentRow();
    void SyncControls();

    Implants::ImplantSettings* implantSettings = nullptr;
    int currentLayer = 0;
    bool showAllLayers = true;
    bool syncing = false;

    QLabel* angleHeader = nullptr;
    QLabel* totalHeightLabel = nullptr;
    QLineEdit* totalHeightEdit = nullptr;
    std::vector<DoubleSpinBox*> diameterBoxes;
    std::vector<DoubleSpinBox*> heightBoxes;
    DoubleSpinBox* angleBox = nullptr;
};

} // namespace Components
} // namespace Mivo
