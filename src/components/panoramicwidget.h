#pragma once

#include "components/panoramicimagewidget.h"
#include "history/historypanoramicwidgettarget.h"
#include "implants/implant.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Components {

// The panoramic image of the volume along its panoramic curve.
class PanoramicWidget : public PanoramicImageWidget, public History::Components::HistoryPanoramicWidgetTarget
{
    Q_OBJECT

public:
    explicit PanoramicWidget(QWidget* parent = nullptr);
    ~PanoramicWidget() override;

    // Fits the scale to the widget's size with the pan offset at the origin, recording the
    // view parameters first (into set when given, else as a step of their own) unless
    // record is false. Without a panoramic image there is nothing to fit.
    void Refit(History::HistorySet* set, bool record = true);

    // HistoryPanoramicWidgetTarget
    History::Components::PanoramicViewRecord& GetHistoryPanoramicRecord() override { return view; }
    void OnHistoryViewRecordExchanged() override;

signals:
    void ImplantSelected(Mivo::Implants::Implant* implant);

public slots:
    void CenterVerticalOffset();

protected:
    // Only the vertical offset applies inside a cell: the image scrolls up and down only.
    Math::Point CellPanOffset() const override { return Math::Point(0.0f, float(view.pan[1]), 0.0f); }
    QString EmptyText() const override;
};

} // namespace Components
} // namespace Mivo
