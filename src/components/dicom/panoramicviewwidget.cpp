#include "components/dicom/panoramicviewwidget.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "components/dicom/dicomwidget.h"
#include "components/dicom/panoramicsliceswidget.h"
#include "components/dicom/panoramicwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "layers/layercontainer.h"
#include "layers/toothpositions.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// A column or row of an image widget with its scroll bar.
QWidget* WithScrollBar(QWidget* image, QScrollBar* bar, Qt::Orientation orientation)
{
    auto* box = new QWidget();
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                     : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    image->setParent(box);
    bar->setParent(box);
    layout->addWidget(image, 1);
    layout->addWidget(bar, 0);
    return box;
}

} // namespace

PanoramicViewWidget::PanoramicViewWidget(QWidget* parent)
    : MultiViewWidget(parent), updating(false), view3D(nullptr), slicesWidget(nullptr),
      panoramicWidget(nullptr), sliceView(nullptr), slicesScrollBar(nullptr), rotationScrollBar(nullptr),
      splitter(nullptr), topRow(nullptr), boxLayout(nullptr), lastSplitterCommand(-1),
      lastRotationCommand(-1), lastFollowedImplantCommand(-1)
{
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(1);
    topRow = new QSplitter(Qt::Horizontal, splitter);
    topRow->setHandleWidth(1);

    view3D = new GLWidget(topRow, this, 0, 0.7f, -1);
    view3D->setMinimumSize(200, 200);
    view3D->SetShowViewIcons(true);
    view3D->SetShowOrientationMarks(true);
    view3D->SetShowSceneOverlays(true);

    slicesWidget = new PanoramicSlicesWidget();
    // The rotation bar turns the cross-sections in steps of 5 degrees, a whole turn in 72.
    rotationScrollBar = new QScrollBar(Qt::Vertical);
    rotationScrollBar->setRange(0, 71);
    rotationScrollBar->setObjectName(QStringLiteral("SlicesRotationScrollBar"));
    // The slice view shows the plane of the CBCT slice view that asked for this layout.
    sliceView = new DICOMWidget(topRow, Math::Vector(1.0f, 0.0f, 0.0f), Math::Vector(0.0f, 1.0f, 0.0f), true);
    sliceView->setObjectName(QStringLiteral("panoramicSliceView"));
    topRow->addWidget(view3D);
    topRow->addWidget(sliceView);
    topRow->addWidget(WithScrollBar(slicesWidget, rotationScrollBar, Qt::Vertical));

    panoramicWidget = new PanoramicWidget();
    slicesScrollBar = new QScrollBar(Qt::Horizontal);
    slicesScrollBar->setRange(0, 0);
    slicesScrollBar->setObjectName(QStringLiteral("SlicesScrollBar"));
    splitter->addWidget(topRow);
    splitter->addWidget(WithScrollBar(panoramicWidget, slicesScrollBar, Qt::Horizontal));

    boxLayout = new QHBoxLayout(this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(splitter, 0);
    setLayout(boxLayout);

    connect(view3D, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    connect(sliceView, &ImageWidget::FocusIn, this, &BaseViewWidget::FocusInImageWidgetSlot);
    SetFocusedGLWidgetQuietly(view3D);
    connect(view3D, &GLWidget::ViewPointPicked, this, &PanoramicViewWidget::ViewPointPickedSlot);
    connect(view3D, &GLWidget::GeometryObjectPointPicked, this,
            &PanoramicViewWidget::GeometryObjectPointPickedSlot);
    connect(view3D, &GLWidget::VolumePointPicked, this, &PanoramicViewWidget::VolumePointPickedSlot);
    connect(view3D, &GLWidget::AdditionalPointPicked, this, &PanoramicViewWidget::AdditionalPointPickedSlot);
    connect(view3D, &GLWidget::DoubleClick, this, &PanoramicViewWidget::ViewDoubleClickSlot);

    connect(slicesScrollBar, &QScrollBar::valueChanged, this,
            &PanoramicViewWidget::SlicesScrollBarValueChangedSlot);
    connect(rotationScrollBar, &QScrollBar::valueChanged, this,
            &PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot);
    connect(splitter, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);
    connect(topRow, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);
    connect(slicesWidget, &PanoramicSlicesWidget::ImplantPositioningMaxilla, this,
            &PanoramicViewWidget::ImplantPositioningMaxillaTriggered);
    connect(slicesWidget, &PanoramicSlicesWidget::ImplantPositioningMandible, this,
            &PanoramicViewWidget::ImplantPositioningMandibleTriggered);
    connect(panoramicWidget, &PanoramicWidget::ImplantSelected, this,
            &PanoramicViewWidget::ImplantSelectedSlot);
    // An implant placed from the slice view, or a tooth position chosen there, moves the
    // slices to it.
    connect(sliceView, &DICOMWidget::ImplantSelected, this, &PanoramicViewWidget::ImplantSelectedSlot);
    connect(sliceView, &DICOMWidget::ToothPositionSelected, this,
            &PanoramicViewWidget::ToothPositionSelectedSlot);

    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view3D);
}

PanoramicViewWidget::~PanoramicViewWidget() = default;

std::vector<GLWidget*> PanoramicViewWidget::Views() const
{
    return {view3D};
}

void PanoramicViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    HandStudyToViews(Views(), value);
    slicesWidget->SetStudy(value);
    panoramicWidget->SetStudy(value);
    sliceView->SetStudy(value);
    sliceView->FitView(nullptr);
    // The bars move and turn the volume's slices: without a volume they have nothing to do.
    UpdateScrollBars();
    // Half the height for each row, three fifths of the top row for the 3D view.
    const int h = height();
    splitter->setSizes({h / 2, h - h / 2});
    const int w = width();
    topRow->setSizes({w - 3 * w / 5, w / 5, 2 * w / 5});
}

void PanoramicViewWidget::SetActive(bool active)
{
    MultiViewWidget::SetActive(active);
    if (active)
        UpdateScrollBars();
}

// The slice view and the two image widgets draw the volume themselves: they repaint with
// the views, and the bars follow the volume's slice settings (undo and redo included).
void PanoramicViewWidget::RepaintVolumeViews()
{
    MultiViewWidget::RepaintVolumeViews();
    RepaintImageWidgets();
}

void PanoramicViewWidget::RepaintViews()
{
    MultiViewWidget::RepaintViews();
    RepaintImageWidgets();
}

void PanoramicViewWidget::RepaintImageWidgets()
{
    UpdateScrollBars();
    sliceView->update();
    slicesWidget->update();
    panoramicWidget->update();
}

void PanoramicViewWidget::RetranslateUi()
{
    MultiViewWidget::RetranslateUi();
    slicesWidget->update();
    panoramicWidget->update();
}

QImage* PanoramicViewWidget::ScreenShot(int width, int height)
{
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(), {{view3D, 0, 0}},
                             nullptr, nullptr);
}

int PanoramicViewWidget::GetScreenShotWidth()
{
    return view3D->width();
}

int PanoramicViewWidget::GetScreenShotHeight()
{
    return view3D->height();
}

void PanoramicViewWidget::SetSliceViewPoints(Math::Point first, Math::Point second, History::HistorySet* set)
{
    if (sliceView)
        sliceView->SetViewPoints(first, second, set);
}

// Picking ---------------------------------------------------------------------------------

void PanoramicViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void PanoramicViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void PanoramicViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void PanoramicViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void PanoramicViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

// Scroll bars and splitter ------------------------------------------------------------------

void PanoramicViewWidget::UpdateScrollBars()
{
    // Filling the bars is no move of the user's: the slots stay quiet meanwhile.
    const bool wasUpdating = updating;
    updating = true;
    Layers::LayerContainer* volume = study ? &study->GetLayers() : nullptr;
    const bool hasLayers = volume && !volume->GetLayers().empty();
    slicesScrollBar->setEnabled(hasLayers);
    rotationScrollBar->setEnabled(hasLayers);
    if (hasLayers) {
        const Layers::LayerContainerParameters& parameters = volume->parameters;
        Geometry::Geometry* scene = study->GetActiveGeometry();
        if (parameters.slicesMode == 1 || parameters.slicesMode == 2) {
            // In the implant positionings the bar chooses the implant the slices follow.
            const int count = scene ? int(scene->implants.size()) : 0;
            // The followed implant, else the scene's selected one.
            int index = 0;
            if (scene) {
                const auto it =
                    std::find(scene->implants.begin(), scene->implants.end(), parameters.selectedImplant);
                if (it != scene->implants.end())
                    index = int(it - scene->implants.begin());
                else if (scene->GetParameters().selectedImplant >= 0)
                    index = scene->GetParameters().selectedImplant;
            }
            slicesScrollBar->setRange(0, std::max(count - 1, 0));
            slicesScrollBar->setValue(index);
        } else {
            // The positions along the curve, as the volume clamps them.
            const double last = double(volume->GetCurveLength()) / double(parameters.sliceSpacing) - 1.0;
            const int maximum = std::isfinite(last) && last > 0.0 ? int(std::min(last, 1.0e6)) : 0;
            slicesScrollBar->setRange(0, maximum);
            slicesScrollBar->setValue(parameters.currentSlice);
        }
        rotationScrollBar->setValue(parameters.sliceRotation / 5);
    }
    updating = wasUpdating;
}

void PanoramicViewWidget::SlicesScrollBarValueChangedSlot(int value)
{
    if (updating || !study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    const int mode = volume.parameters.slicesMode;
    if (mode != 1 && mode != 2) {
        slicesWidget->MoveSlicesTo(value);
        return;
    }
    // The slices follow implant v: the volume's followed implant, and its implant axis on
    // that implant so that the sections show it. A drag is one step.
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene || value < 0 || size_t(value) >= scene->implants.size())
        return;
    Implants::Implant* implant = scene->implants[size_t(value)];
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (implant == volume.parameters.selectedImplant)
        return;
    if (lastFollowedImplantCommand >= 0 && history.TopUndoSetContains(lastFollowedImplantCommand)) {
        volume.SetSelectedImplant(implant, false);
    } else {
        const uint32_t id = volume.SetSelectedImplant(implant, true);
        if (id)
            lastFollowedImplantCommand = int(id);
    }
    // The step above keeps the whole parameter record, the frame with it.
    PlaceAxisOnImplant(*scene, implant, nullptr);
    slicesWidget->update();
    view3D->update();
}

void PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot(int value)
{
    if (updating || !study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (lastRotationCommand >= 0 && history.TopUndoSetContains(lastRotationCommand)) {
        volume.SetSlicesRotation(5 * value, false);
    } else {
        const uint32_t id = volume.SetSlicesRotation(5 * value, true);
        if (id)
            lastRotationCommand = int(id);
    }
    slicesWidget->update();
}

void PanoramicViewWidget::SplitterMovedSlot(int, int)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // A drag of the splitter is one step: while the newest set still holds the step of the
    // drag's start, the image widgets refit without recording.
    if (lastSplitterCommand >= 0 && history.TopUndoSetContains(lastSplitterCommand)) {
        slicesWidget->Refit(nullptr, false);
        sliceView->FitView(nullptr);
        panoramicWidget->Refit(nullptr, false);
        return;
    }
    auto* set = new History::HistorySet();
    slicesWidget->Refit(set);
    // Without a volume the slice view has nothing to refit worth a step.
    sliceView->FitView(sliceView->HasVolume() ? set : nullptr);
    panoramicWidget->Refit(set);
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    lastSplitterCommand = int(set->GetFirstCommandId());
    history.AddSet(set);
    UpdateComponents();
}

// Implants and teeth ----------------------------------------------------------------------

void PanoramicViewWidget::PlaceAxisOnImplant(Geometry::Geometry& scene, Implants::Implant* implant,
                                             History::HistorySet* set)
{
    // As the implant view does it: the implant axis of the volume along the implant, without
    // the implant's own turn about Z, so that the sections turn with the slice rotation only.
    Layers::LayerContainer& volume = study->GetLayers();
    Math::Point rotation, position;
    Layers::LayerContainer::ImplantAxisFrame(Implants::ItemsOf(scene).GetViewMatrix(implant),
                                             implant->GetBoundBox().GetBoundBoxCenter(), rotation, position);
    if (set) {
        volume.SetAxisRotation(rotation, set, false);
        volume.SetAxisPosition(position, true, set, false);
        return;
    }
    // Unrecorded: the caller's step already holds the parameters.
    Layers::VolumeAxis& frame = volume.GetAxis(false);
    frame.angles = rotation;
    frame.viewRotations = Math::Point(rotation.x, -rotation.y, rotation.z);
    frame.position = position;
}

void PanoramicViewWidget::PositionForImplants(bool upperJaw)
{
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    History::CommandsSet set;
    // The sections turn about the implant axis by at most half a turn; the clamp is no step
    // of its own.
    if (volume.parameters.sliceRotation > 180)
        volume.SetSlicesRotation(180, false);
    SetVolumeShown(false, &set);
    slicesWidget->SetLayout(upperJaw ? 1 : 2, 2, 1, &set);
    view3D->SetViewDirectionRecorded(upperJaw ? 5 : 4, &set);
    set.NotifyChange5();
    set.NotifyChange0();
}

void PanoramicViewWidget::ImplantPositioningMaxillaTriggered()
{
    PositionForImplants(true);
    UpdateScrollBars();
}

void PanoramicViewWidget::ImplantPositioningMandibleTriggered()
{
    PositionForImplants(false);
    UpdateScrollBars();
}

void PanoramicViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !implant)
        return;
    const auto it = std::find(scene->implants.begin(), scene->implants.end(), implant);
    if (it == scene->implants.end())
        return;
    const int index = int(it - scene->implants.begin());
    Layers::LayerContainer& volume = study->GetLayers();
    {
        History::CommandsSet set;
        volume.SetSliceSize(45.0f, &set);
        PositionForImplants(volume.parameters.toothPositions.currentJaw != 1);
        if (scene->GetParameters().selectedImplant != index)
            scene->DrillGuide().SelectImplant(index, &set);
        // The sections of the positioning show the implant axis: put it on this implant.
        PlaceAxisOnImplant(*scene, implant, &set);
        sliceView->CentreOnImplant(implant);
        const int32_t tooth = implant->GetParameters().tooth;
        if (tooth >= 0) {
            const Layers::ToothPosition entry =
                Layers::FindToothPosition(volume.parameters.toothPositions, tooth);
            // A tooth without an entry has no position to go to.
            if (entry.toothNumber == tooth)
                volume.SetCurrentSlice(int32_t(entry.distance), true);
        }
        slicesWidget->Refit(&set);
        set.NotifyChange5();
    }
    UpdateScrollBars();
}

void PanoramicViewWidget::ToothPositionSelectedSlot(int tooth)
{
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    {
        History::CommandsSet set;
        Layers::ToothPositions& record = volume.parameters.toothPositions;
        const Layers::ToothPosition entry = Layers::FindToothPosition(record, tooth);
        const int jaw = record.currentJaw == 1 ? 1 : 0;
        Math::Vector first(record.referencePoints[jaw][0]), second(record.referencePoints[jaw][1]);
        Math::Matrix axis;
        volume.GetAxisMatrix(axis, first, second, false);
        const Math::Vector direction(entry.direction);
        const double x = second.DotProduct(direction);
        const double angle = x > 1.0 ? 0.0 : x < -1.0 ? 3.141592653589793 : std::acos(x);
        double degrees = angle * 180.0 / 3.1415;
        Math::Plane plane;
        plane.SetPlaneFromPointAndNormal(entry.point, first);
        if (plane.GetPlaneSignedDistance(entry.point + direction) < -2.220446049250313e-16)
            degrees = -degrees;
        axis.RotateZ(float(degrees));
        Math::Point angles;
        axis.GetRotationAngles(angles);
        volume.SetSlicesLayout(0, 1, 1);
        volume.SetSliceSize(20.0f, &set);
        volume.SetAxisRotation(angles, &set, false);
        slicesWidget->Refit(&set);
        volume.SetCurrentSlice(int32_t(entry.distance), false);
        set.NotifyChange0();
    }
    UpdateScrollBars();
}

} // namespace Components
} // namespace Mivo
