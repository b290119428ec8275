/*
 * Arranges three slice views and one 3D view by moving the same four widgets between nested
 * splitters; no view is created again when the layout changes. Layout requests from the views go
 * through SetLayout, which records an undo step around Arrange, while undo and redo reach Arrange
 * through ArrangeForMode. Splitter drags refit the slices and are merged into one step. Selecting
 * an implant or a tooth position turns the axis frame stored in the study's layers, which the
 * slices follow. The base class handles the 3D view, so the overrides here add the slices.
 */
#include "components/dicom/dicomviewwidget.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QSplitter>

#include <algorithm>

#include "components/dicom/dicomwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/commandsset.h"
#include "history/historycommand.h"
#include "history/historycommanddicomviewwidget.h"
#include "history/historycommanddicomwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "layers/layercontainer.h"
#include "layers/toothpositions.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

using History::HistoryManager;
using History::HistorySet;

namespace {

// Half a turn about the y axis, which carries a scene point into the volume's axis coordinates:
// (1, 2, 3) becomes (-1, 2, -3). Applying it twice gives the point back.
Math::Point DICOMViewWidgetFlipXZ(const Math::Point& p)
{
    return Math::Point(-p.x, p.y, -p.z);
}

} // namespace

// Creates the views first, then connects them, and calls Arrange only at the end, since it places
// all four views and both inner splitters. This first arrangement records no history.
DICOMViewWidget::DICOMViewWidget(QWidget* parent, int type)
    : MultiViewWidget(parent), sliceView1(nullptr), sliceView2(nullptr), sliceView3(nullptr), view3D(nullptr),
      outerSplitter(nullptr), splitterA(nullptr), splitterB(nullptr), boxLayout(nullptr), layoutType(type),
      bigWidget(nullptr), lastSplitterCommand(-1), arranging(false)
{
    viewState.volumeShown = true;
    viewState.planesShown = true;
    viewState.objectsShown = true;

    outerSplitter = new QSplitter(Qt::Horizontal, this);
    splitterA = new QSplitter(Qt::Vertical, outerSplitter);
    splitterB = new QSplitter(Qt::Vertical, outerSplitter);
    for (QSplitter* splitter : {outerSplitter, splitterA, splitterB}) {
        splitter->setHandleWidth(2);
        // Keeps a drag from shrinking a view to nothing.
        splitter->setChildrenCollapsible(false);
    }

    // Slice view 1 looks down the volume's layers, 2 from the front, 3 from the side; all
    // three follow the current curve's axis frame. The first layer lies at the head and the
    // 3D view shows it on top, so the front and side slices run down the layers: the head
    // at the top, left and right as the 3D view's front view and its left view show them.
    sliceView1 =
        new DICOMWidget(splitterA, Math::Vector(1.0f, 0.0f, 0.0f), Math::Vector(0.0f, 1.0f, 0.0f), true);
    sliceView3 =
        new DICOMWidget(splitterA, Math::Vector(0.0f, 1.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f), true);
    sliceView2 =
        new DICOMWidget(splitterB, Math::Vector(1.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f), true);
    sliceView1->setObjectName(QStringLiteral("dicomSliceView1"));
    sliceView2->setObjectName(QStringLiteral("dicomSliceView2"));
    sliceView3->setObjectName(QStringLiteral("dicomSliceView3"));
    view3D = new GLWidget(splitterB, this, 0, 0.7f, -1);
    view3D->setMinimumSize(120, 90);
    view3D->SetShowOrientationMarks(true);
    view3D->SetShowLayoutIcons(true);
    view3D->SetShowSceneOverlays(true);

    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(boxLayout);

    // The slices and the 3D view send their layout requests and implant selections to the same
    // slots, so a request has the same effect wherever it was made.
    for (DICOMWidget* slice : SliceViews()) {
        slice->SetLayoutActionsShown(true);
        connect(slice, &ImageWidget::FocusIn, this, &BaseViewWidget::FocusInImageWidgetSlot);
        connect(slice, &DICOMWidget::CreatePanoramicView, this, &DICOMViewWidget::CreatePanoramicViewSlot);
        connect(slice, &DICOMWidget::SetFullScreenView, this, &DICOMViewWidget::SetFullScreenViewSlot);
        connect(slice, &DICOMWidget::Set2x2View, this, &DICOMViewWidget::Set2x2ViewSlot);
        connect(slice, &DICOMWidget::Set1x3View, this, &DICOMViewWidget::Set1x3ViewSlot);
        connect(slice, &DICOMWidget::ImplantSelected, this, &DICOMViewWidget::ImplantSelectedSlot);
        connect(slice, &DICOMWidget::ToothPositionSelected, this,
                &DICOMViewWidget::ToothPositionSelectedSlot);
    }
    connect(view3D, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    connect(view3D, &GLWidget::ViewPointPicked, this, &DICOMViewWidget::ViewPointPickedSlot);
    connect(view3D, &GLWidget::GeometryObjectPointPicked, this,
            &DICOMViewWidget::GeometryObjectPointPickedSlot);
    connect(view3D, &GLWidget::VolumePointPicked, this, &DICOMViewWidget::VolumePointPickedSlot);
    connect(view3D, &GLWidget::AdditionalPointPicked, this, &DICOMViewWidget::AdditionalPointPickedSlot);
    connect(view3D, &GLWidget::DoubleClick, this, &DICOMViewWidget::ViewDoubleClickSlot);
    connect(view3D, &GLWidget::SetFullScreenView, this, &DICOMViewWidget::SetFullScreenViewSlot);
    connect(view3D, &GLWidget::Set2x2View, this, &DICOMViewWidget::Set2x2ViewSlot);
    connect(view3D, &GLWidget::Set1x3View, this, &DICOMViewWidget::Set1x3ViewSlot);
    connect(view3D, &GLWidget::ImplantSelected, this, &DICOMViewWidget::ImplantSelectedSlot);
    for (QSplitter* splitter : {outerSplitter, splitterA, splitterB})
        connect(splitter, &QSplitter::splitterMoved, this, &DICOMViewWidget::SplitterMovedSlot);

    SetFocusedGLWidgetQuietly(view3D);
    Arrange(layoutType, view3D);
    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view3D);
}

DICOMViewWidget::~DICOMViewWidget() = default;

std::vector<GLWidget*> DICOMViewWidget::Views() const
{
    // The slices are not in this list, so each operation that concerns them has to loop over
    // SliceViews() as well.
    return {view3D};
}

std::vector<DICOMWidget*> DICOMViewWidget::SliceViews() const
{
    return {sliceView1, sliceView2, sliceView3};
}

// Arrangement ---------------------------------------------------------------------------

void DICOMViewWidget::DetachAll()
{
    // takeAt hands the item over to the caller, so it is deleted here. That frees only the
    // layout's item, not the widget it held; views inside the splitters stay there until
    // insertWidget moves them.
    while (QLayoutItem* item = boxLayout->takeAt(0))
        delete item;
}

void DICOMViewWidget::Arrange(int type, QWidget* widget)
{
    // Tells SplitterMovedSlot to ignore splitter movements until the arrangement is complete.
    arranging = true;
    DetachAll();
    QWidget* const all[] = {sliceView1, sliceView3, sliceView2, view3D};
    const bool known = std::find(std::begin(all), std::end(all), widget) != std::end(all);
    // Only a view of this layout can be shown big or alone.
    if (!known)
        type = Layout2x2;
    if (type == Layout1x3 && known) {
        // The big view beside splitter B, which holds the first of the rest above splitter
        // A with the other two.
        QWidget* rest[3];
        // The rest keeps the order of the array above. With slice view 3 big, slice view 1 goes on
        // top of splitter B, and slice view 2 and the 3D view go into splitter A below it.
        int count = 0;
        for (QWidget* each : all)
            if (each != widget)
                rest[count++] = each;
        // insertWidget takes a widget out of its former splitter. Whatever an earlier arrangement
        // left behind is pushed back by the fixed positions and then moved on by the lines below,
        // so each splitter ends with exactly two children.
        outerSplitter->insertWidget(0, widget);
        outerSplitter->insertWidget(1, splitterB);
        splitterB->insertWidget(0, rest[0]);
        splitterB->insertWidget(1, splitterA);
        splitterA->insertWidget(0, rest[1]);
        splitterA->insertWidget(1, rest[2]);
    } else {
        // Two by two; full screen keeps this arrangement behind the one view it shows.
        outerSplitter->insertWidget(0, splitterA);
        // Splitter A may come from inside splitter B, where the one-by-three layout puts it;
        // inserting it into the outer splitter makes the two neighbours again.
        outerSplitter->insertWidget(1, splitterB);
        splitterA->insertWidget(0, sliceView1);
        splitterA->insertWidget(1, sliceView3);
        splitterB->insertWidget(0, sliceView2);
        splitterB->insertWidget(1, view3D);
    }
    // A change of parent can leave a widget hidden, so the views and the inner splitters are all
    // shown again.
    for (QWidget* each : all)
        each->show();
    splitterA->show();
    splitterB->show();
    // Adding the view to the box layout takes it out of its splitter and makes it a direct child
    // of this widget. The other three wait in the hidden outer splitter until the next call.
    if (type == LayoutFullScreen && known) {
        outerSplitter->hide();
        boxLayout->addWidget(widget, 0);
        widget->show();
    } else {
        boxLayout->addWidget(outerSplitter, 0);
        outerSplitter->show();
    }
    // Stored before UpdateSplitterSizes, which chooses its sizes by layoutType. The pair gets the
    // same values so that the undo command finds the current arrangement; the two must not drift
    // apart.
    layoutType = type;
    bigWidget = known ? widget : view3D;
    pair.mode = layoutType;
    pair.shownWidget = bigWidget;
    UpdateSplitterSizes();
    arranging = false;
}

// QSplitter treats the sizes as proportions of the space it has. For a 1200 by 900 widget,
// one-by-three gives the big view 900 and the side column 300 in width, and the column's three
// views 300 each in height. Full screen has no splitter to size.
void DICOMViewWidget::UpdateSplitterSizes()
{
    const int w = width(), h = height();
    if (layoutType == Layout2x2) {
        outerSplitter->setSizes({w / 2, w / 2});
        splitterA->setSizes({h / 2, h / 2});
        splitterB->setSizes({h / 2, h / 2});
    } else if (layoutType == Layout1x3) {
        outerSplitter->setSizes({3 * w / 4, w / 4});
        splitterB->setSizes({h / 3, 2 * h / 3});
        splitterA->setSizes({h / 3, h / 3});
    }
}

void DICOMViewWidget::SetLayout(int type, QWidget* widget, QWidget* focusWidget, bool record)
{
    auto* set = new HistorySet();
    // Created while pair still describes the old arrangement, because Arrange overwrites it.
    set->Add(new History::Components::HistoryCommandDICOMViewWidget(set, 0, this, nullptr, nullptr));
    // Holds back painting so that the half-built arrangements do not flicker.
    setUpdatesEnabled(false);
    Arrange(type, widget);
    // When focusWidget is null or of neither kind, the focus stays where it was.
    if (auto* gl = qobject_cast<GLWidget*>(focusWidget))
        FocusGLWidget(gl, set);
    else if (auto* image = qobject_cast<ImageWidget*>(focusWidget))
        FocusImageWidget(image, set);
    sliceView2->ResetView(set);
    sliceView1->ResetView(set);
    sliceView3->ResetView(set);
    setUpdatesEnabled(true);
    // The layout has changed in either case; only the record of it is dropped. During undo or redo
    // a new step must not be added, and a set that is not given to the history has to be deleted
    // here.
    if (record && !HistoryManager::Instance().IsInUndoRedo()) {
        HistoryManager::Instance().AddSet(set);
        emit UpdateComponentsSignal();
    } else {
        delete set;
    }
    update();
}

QWidget* DICOMViewWidget::ArrangeForMode(int32_t mode, QWidget* pictureWidget)
{
    // The pair was exchanged already: arrange it without recording.
    setUpdatesEnabled(false);
    // Takes the view to show from the pair, not from the argument; pictureWidget is only handed
    // back to the caller.
    Arrange(mode, pair.shownWidget);
    setUpdatesEnabled(true);
    return pictureWidget;
}

void DICOMViewWidget::OnHistoryLayoutExchanged()
{
    emit UpdateComponentsSignal();
    RepaintViews();
}

void DICOMViewWidget::FitSliceViews()
{
    HistoryManager& history = HistoryManager::Instance();
    // While the last drag's command is still in the newest undo step, further movements refit
    // without recording. Once another step lies on top, the next movement starts a new one.
    if (lastSplitterCommand >= 0 && history.TopUndoSetContains(lastSplitterCommand)) {
        for (DICOMWidget* slice : SliceViews())
            slice->FitView(nullptr);
        return;
    }
    auto* set = new HistorySet();
    // A view without a volume has nothing to refit worth a step.
    for (DICOMWidget* slice : SliceViews())
        slice->FitView(slice->HasVolume() ? set : nullptr);
    // Empty when no slice has a volume. Returning here also guarantees that front() below has a
    // command to read.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    lastSplitterCommand = int(set->GetCommands().front()->GetId());
    history.AddSet(set);
    emit UpdateComponentsSignal();
}

void DICOMViewWidget::SplitterMovedSlot(int, int)
{
    // Only movements outside Arrange refit the slices; otherwise a change of layout could record a
    // splitter step of its own.
    if (!arranging)
        FitSliceViews();
}

void DICOMViewWidget::SetFullScreenViewSlot(QWidget* widget)
{
    SetLayout(LayoutFullScreen, widget, widget, true);
}

void DICOMViewWidget::Set2x2ViewSlot(QWidget* widget)
{
    SetLayout(Layout2x2, widget, widget, true);
}

void DICOMViewWidget::Set1x3ViewSlot(QWidget* widget)
{
    SetLayout(Layout1x3, widget, widget, true);
}

void DICOMViewWidget::CreatePanoramicViewSlot(DICOMWidget* widget)
{
    emit CreatePanoramicView(widget);
}

// Implant axis --------------------------------------------------------------------------

void DICOMViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    // Without a study, an active scene or an implant there is no axis to turn to, and nothing
    // changes.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!implant || !scene)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    {
        // The selection and the axis changes share this set, whose scope ends before the repaint.
        History::CommandsSet set;
        scene->DrillGuide().SelectImplantObject(implant, &set);
        Math::Matrix m = Implants::ItemsOf(scene).GetViewMatrix(implant);
        // An implant whose mandibular value is 0 gets half a turn about x before the quarter turn
        // about z that both kinds get.
        if (implant->GetParameters().mandibular == 0)
            m.RotateX(180.0f);
        m.RotateZ(90.0f);
        Math::Point angles;
        m.GetRotationAngles(angles);
        // The angles follow the same half turn about y as the points: those about x and z change
        // sign and the one about y stays, so (10, 20, 30) becomes (-10, 20, -30).
        volume.SetAxisRotation(Math::Point(-angles.x, angles.y, -angles.z), &set, false);
        sliceView1->CentreOnImplant(implant);
        sliceView3->CentreOnImplant(implant);
        sliceView2->CentreOnImplant(implant);
        // The box centre is in the implant's own coordinates. The view matrix is fetched afresh
        // because m has been turned since and would put the centre elsewhere.
        const Math::Point centre = implant->GetBoundBox().GetBoundBoxCenter().Transform(
            Implants::ItemsOf(scene).GetViewMatrix(implant));
        volume.SetAxisPosition(DICOMViewWidgetFlipXZ(centre), true, &set, false);
    }
    RepaintViews();
}

// Builds a frame from the tooth's stored direction and the plane of slice view 3, and turns the
// volume's axis to it. Unlike the implant slot, it sets no axis position and moves the pans of
// slice views 1 and 2 instead.
void DICOMViewWidget::ToothPositionSelectedSlot(int tooth)
{
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    {
        History::CommandsSet set;
        const Math::Point point3 = sliceView3->GetPlanePoint();
        const Math::Vector direction3 = sliceView3->GetPlaneDirection();
        // Perpendicular to both the plane's direction and the line from the origin to its point;
        // the next line brings it into scene coordinates by the half turn about y.
        const Math::Vector c0 = direction3.CrossProduct(point3);
        const Math::Vector c(-c0.x, c0.y, -c0.z);
        const Layers::ToothPosition entry =
            Layers::FindToothPosition(volume.parameters.toothPositions, tooth);
        const Math::Point& p = entry.point;
        const Math::Vector a(entry.direction.x, entry.direction.y, entry.direction.z);
        const Math::Vector ac = a.CrossProduct(c);
        // The rows a x c, a, c.
        Math::Matrix r;
        // Elements of one row lie four apart in m, so the second row, a, fills m[1], m[5] and
        // m[9].
        const Math::Vector rows[3] = {ac, a, c};
        for (int row = 0; row < 3; ++row) {
            r.m[row] = rows[row].x;
            r.m[4 + row] = rows[row].y;
            r.m[8 + row] = rows[row].z;
        }
        // A transpose would not do in place of the inverse: the rows come from plain cross
        // products and need not have unit length.
        r.Invert();
        Math::Matrix t;
        t.Translate(p.x, p.y, p.z);
        t.Multiply(r);
        t.RotateZ(-90.0f);
        Math::Point angles;
        t.GetRotationAngles(angles);
        volume.SetAxisRotation(Math::Point(-angles.x, angles.y, -angles.z), &set, false);
        // The plane centre to the widget origin.
        for (DICOMWidget* slice : {sliceView1, sliceView2}) {
            // Subtracting the pan gives the centre's place in an unpanned view, and its negative
            // brings the centre to zero. With a pan of 30 and the centre at 130, the offset is 100
            // and the new pan is -100. The zoom is kept.
            const Math::Point pan = slice->GetPan();
            const Math::Point offset = slice->GetPlaneCentreOnScreen() - pan;
            slice->SetZoomAndPan(slice->GetZoom(), Math::Point(-offset.x, -offset.y, 0.0f), &set);
        }
    }
    RepaintViews();
}

// Layout operations ----------------------------------------------------------------------

void DICOMViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    HandStudyToViews(Views(), value);
    for (DICOMWidget* slice : SliceViews()) {
        slice->SetStudy(value);
        // No set is passed, so showing another study does not become an undo step.
        slice->FitView(nullptr);
    }
    UpdateSplitterSizes();
}

void DICOMViewWidget::RepaintModelViews()
{
    // The slices are left out here, unlike in the two repaint methods below.
    MultiViewWidget::RepaintModelViews();
}

void DICOMViewWidget::RepaintVolumeViews()
{
    MultiViewWidget::RepaintVolumeViews();
    for (DICOMWidget* slice : SliceViews())
        slice->update();
}

void DICOMViewWidget::RepaintViews()
{
    MultiViewWidget::RepaintViews();
    for (DICOMWidget* slice : SliceViews())
        slice->update();
}

void DICOMViewWidget::OnLayersChanged()
{
    for (DICOMWidget* slice : SliceViews())
        slice->update();
}

void DICOMViewWidget::ResetViews(HistorySet* set)
{
    // The 3D view and the slices write to the same set, so the caller can undo the whole reset at
    // once.
    MultiViewWidget::ResetViews(set);
    for (DICOMWidget* slice : SliceViews())
        slice->FitView(set);
}

// The picture is taken at the widget's own size and scaled afterwards. The caller owns the
// returned image and gets null for a width or height of zero or less.
QImage* DICOMViewWidget::ScreenShot(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    QImage composed = grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The 3D view draws through OpenGL: its own frame buffer goes over its place.
    if (view3D->isVisible()) {
        // Views repaint on the next turn of the event loop: draw now so the picture is current.
        view3D->updateGL();
        // The painter lives only in this block, so it has finished with the image before scaling
        // reads it.
        QPainter painter(&composed);
        painter.drawImage(view3D->mapTo(this, QPoint(0, 0)), view3D->grabFrameBuffer());
    }
    // The proportions are not kept: 1200 by 900 asked for as 600 by 600 is halved in width but
    // only cut by a third in height.
    return new QImage(composed.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

int DICOMViewWidget::GetScreenShotWidth()
{
    // Asking ScreenShot for this width and the height below keeps the widget's proportions.
    return width();
}

int DICOMViewWidget::GetScreenShotHeight()
{
    return height();
}

} // namespace Components
} // namespace Mivo
