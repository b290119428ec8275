#pragma once

#include "components/panoramicimagewidget.h"
#include "history/historypanoramicsliceswidgettarget.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Components {

// The grid of cross-section slices across the panoramic curve of the volume.
class PanoramicSlicesWidget : public PanoramicImageWidget,
                              public History::Components::HistoryPanoramicSlicesWidgetTarget
{
    Q_OBJECT

public:
    explicit PanoramicSlicesWidget(QWidget* parent = nullptr);
    ~PanoramicSlicesWidget() override;

    // Fits the scale to the widget's size with the pan offset at the origin, recording the
    // view parameters first (into set when given, else as a step of their own) unless
    // record is false. Without volume slices there is nothing to fit.
    void Refit(History::HistorySet* set, bool record = true);
    // Moves the slices to position v along the curve; a run of moves is one undo step.
    void MoveSlicesTo(int position);

    // HistoryPanoramicSlicesWidgetTarget
    History::Components::PanoramicViewRecord& GetHistoryPanoramicRecord() override { return view; }
    void OnHistoryViewRecordExchanged() override;

signals:
    void ImplantPositioningMandible();
    void ImplantPositioningMaxilla();
    void SwapViews();

public slots:
    void Nuber1x1SlicesActionTriggered();
    void Nuber2x1SlicesActionTriggered();
    void Nuber3x2SlicesActionTriggered();
    void Nuber4x3SlicesActionTriggered();
    void ImplantPositioningMaxillaSlicesActionTriggered();
    void ImplantPositioningMandibleSlicesActionTriggered();

protected:
    void AddOwnMenuEntries(QMenu* menu) override;
    QString EmptyText() const override;

private:
    // Lays the slices out in columns x rows, one undo step with the view parameters.
    void SetSlicesLayout(int columns, int rows);

    int lastSlicesPositionCommand; // id of the last recorded slices-position step, -1 none
};

} // namespace Components
} // namespace Mivo
