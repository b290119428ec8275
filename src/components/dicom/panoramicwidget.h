#pragma once

#include <QPointF>

#include <vector>

#include "components/dicom/panoramicimagewidget.h"
#include "history/historypanoramicwidgettarget.h"
#include "implants/implant.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Components {

// The panoramic image of the volume along its panoramic curve: the curve unrolled from left
// to right, the jaw plane's normal from top to bottom. One cell per drawn column lets the
// base map a mouse position to the volume point under it.
class PanoramicWidget : public PanoramicImageWidget, public History::Components::HistoryPanoramicWidgetTarget
{
    Q_OBJECT

public:
    // Where an implant of the scene falls in the image: its axis from the neck to the apex,
    // in widget pixels.
    struct ImplantMark
    {
        Implants::Implant* implant = nullptr;
        QPointF neck;
        QPointF apex;
    };

    explicit PanoramicWidget(QWidget* parent = nullptr);
    ~PanoramicWidget() override;

    // Fits the scale to the widget's size with the pan offset at the origin, recording the
    // view parameters first (into set when given, else as a step of their own) unless
    // record is false. Without a panoramic image there is nothing to fit.
    void Refit(History::HistorySet* set, bool record = true);

    // The implants of the active scene that stand near the curve (an end of the axis within
    // half the slice size of it in the jaw plane, where a cross-section there shows them too),
    // as the image shows them.
    std::vector<ImplantMark> GetImplantMarks();
    // The implant whose drawn axis passes within a few pixels of (x, y), the nearest one;
    // null for none.
    Implants::Implant* ImplantAt(int x, int y);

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
    void AddOwnMenuEntries(QMenu* menu) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Until the first refit the scale is -1: the widget then takes the fitted scale, without
    // an undo step, as soon as there is an image to fit.
    bool EnsureFitted();
    // The pan offset the volume draws the image with: the vertical one only.
    Math::Point ImageOffset() const { return CellPanOffset(); }
    // Where a point in scene coordinates shows in the image (widget pixels), with its
    // distance from the curve in the jaw plane (millimetres) when asked. False when the
    // image shows nothing.
    bool SceneToImage(const Math::Point& p, QPointF& pixel, float* distance);
    // The selected nerve's point under the mouse becomes the special point.
    void UpdateSpecialPoint();
};

} // namespace Components
} // namespace Mivo
