#pragma once

#include "components/dicom/panoramicimagewidget.h"
#include "history/historypanoramicsliceswidgettarget.h"
#include "images/pixelbuffer.h"

#include <QImage>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Layers {
struct CrossSection;
}
namespace Components {

// The grid of cross-section slices across the panoramic curve of the volume. In the
// volume's implant-positioning layouts it shows two sections through the implant axis side
// by side (0 and 90 degrees); with an implant-section turn of its own it shows that one
// section, filling the widget.
class PanoramicSlicesWidget : public PanoramicImageWidget,
                              public History::Components::HistoryPanoramicSlicesWidgetTarget
{
    Q_OBJECT

public:
    explicit PanoramicSlicesWidget(QWidget* parent = nullptr);
    ~PanoramicSlicesWidget() override;

    // Fits the scale to the widget's size with the pan offset at the origin, recording the
    // view parameters first (into set when given, else as a step of their own) unless
    // record is false. Without volume layers there is nothing to fit.
    void Refit(History::HistorySet* set, bool record = true);
    // Moves the slices to position v along the curve; a run of moves is one undo step.
    void MoveSlicesTo(int position);
    // The volume's slice layout (mode, columns, rows) with this widget's view parameters
    // recorded into set and the scale fitted to the new grid.
    void SetLayout(int mode, int columns, int rows, History::HistorySet* set);
    // The scale at which the current layout fills the widget.
    float FitScale() const;

    // -1 (the default): the widget follows the volume's slice layout. 0 or more: it shows
    // the one section through the implant axis turned by that many degrees.
    void SetImplantSectionTurn(int degrees);
    int GetImplantSectionTurn() const { return implantSectionTurn; }

    // Renders the slices at the widget's size and lays out the cells anew; what the widget
    // draws under its frames and points.
    QImage RenderSlices();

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
    void paintEvent(QPaintEvent* event) override;
    void AddOwnMenuEntries(QMenu* menu) override;
    QString EmptyText() const override;
    bool HasContents() const override;
    int FindSpecialPoint(int x, int y) const override;

private:
    // Lays the slices out in columns x rows along the curve, one undo step with the view
    // parameters.
    void SetSlicesLayout(int columns, int rows);
    // The widget's view parameters as they are now: into set when given, else a step of
    // their own.
    void RecordView(History::HistorySet* set);
    // The volume's slice mode, 0 without a study.
    int SlicesMode() const;
    void AddCell(const Layers::CrossSection& section, int x, int y, int width, int height);
    // The points of the selected curve object of the scene (volume sense), empty when the
    // selection is no curve.
    std::vector<Math::Point> SelectedCurvePoints() const;
    // Where a curve point near a cell's slice shows in the widget; false when it lies too far
    // from every slice.
    bool CurvePointOnScreen(const Math::Point& p, QPointF& out) const;

    int lastSlicesPositionCommand; // id of the last recorded slices-position step, -1 none
    int implantSectionTurn;
    Images::PixelBuffer picture; // kept between repaints: no new array per frame
};

} // namespace Components
} // namespace Mivo
