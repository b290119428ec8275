/*
 * Collects matching points in two small views and lets the scene align data from them, with a big
 * view set to apply the superimposition. Picks from the upper and lower view become entries in the
 * scene's two point lists, whose lengths decide in UpdateActions which actions are available.
 * Comparison studies change the routing: mesh points from both small views then go through the
 * same call and volume points are ignored. While the common transformation action is checked,
 * moving one small view moves the other and both are recorded in the same history set.
 */
#include "components/views/superimpositionviewwidget.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "components/widgets/createicon.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesuperimposition.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

using Geometry::GeometryObjectTypes;

// The order matters: the actions must exist before the toolbar takes them, the toolbar before the
// lower panel's layout, and all three views before any loop over Views().
SuperimpositionViewWidget::SuperimpositionViewWidget(QWidget* parent)
    : MultiViewWidget(parent), outerSplitter(nullptr), leftColumn(nullptr), upperView(nullptr),
      lowerView(nullptr), bigView(nullptr), boxLayout(nullptr), leftSectionAction(nullptr),
      frontSectionAction(nullptr), rightSectionAction(nullptr), superimposeAction(nullptr),
      clearPointsAction(nullptr), clearLastUpAction(nullptr), clearLastDownAction(nullptr),
      singleModeAction(nullptr), commonTransformationAction(nullptr), toolBar(nullptr)
{
    using Self = SuperimpositionViewWidget;
    // QT_TR_NOOP only marks the text for the translation tools; the lookup happens in MakeAction,
    // where tr() gets a variable that those tools could not collect.
    leftSectionAction = MakeAction(QT_TR_NOOP("Show volume left section"), "toolbar/leftsection.png", true,
                                   &Self::ShowVolumeLeftSectionActionTriggered);
    frontSectionAction = MakeAction(QT_TR_NOOP("Show volume front section"), "toolbar/frontsection.png", true,
                                    &Self::ShowVolumeFrontSectionActionTriggered);
    rightSectionAction = MakeAction(QT_TR_NOOP("Show volume right section"), "toolbar/rightsection.png", true,
                                    &Self::ShowVolumeRightSectionActionTriggered);
    superimposeAction = MakeAction(QT_TR_NOOP("Superimpose"), "toolbar/superimpose.png", false,
                                   &Self::SuperimposeActionTriggered);
    clearPointsAction = MakeAction(QT_TR_NOOP("Clear points"), "toolbar/clearpoints.png", false,
                                   &Self::ClearPointsActionTriggered);
    clearLastUpAction = MakeAction(QT_TR_NOOP("Clear last point on upper view"), "toolbar/clearlastup.png",
                                   false, &Self::ClearLastPointUpActionTriggered);
    clearLastDownAction =
        MakeAction(QT_TR_NOOP("Clear last point on lower view"), "toolbar/clearlastdown.png", false,
                   &Self::ClearLastPointDownActionTriggered);
    singleModeAction = MakeAction(QT_TR_NOOP("Superimpose each part separately"), "toolbar/singlemode.png",
                                  true, &Self::SingleModeActionTriggered);
    commonTransformationAction =
        MakeAction(QT_TR_NOOP("Common transformation"), "toolbar/commontransformation.png", true,
                   &Self::SetCommonTransformationActionTriggered);

    toolBar = new QToolBar(this);
    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolbarIconSize();
    toolBar->setIconSize(QSize(iconSize, iconSize));
    // Only the four one-shot actions are placed on this toolbar; the five checkable ones are
    // created here but not added to it.
    toolBar->addAction(superimposeAction);
    toolBar->addAction(clearPointsAction);
    toolBar->addAction(clearLastUpAction);
    toolBar->addAction(clearLastDownAction);

    outerSplitter = new QSplitter();
    leftColumn = new QSplitter();
    leftColumn->setOrientation(Qt::Vertical);
    leftColumn->setHandleWidth(1);

    bigView = new GLWidget(outerSplitter, this, 0, 0.8f, -1);
    bigView->setMinimumSize(200, 200);
    bigView->SetShowViewIcons(true);
    upperView = new GLWidget(leftColumn, this, 0, 0.75f, -1);
    upperView->setMinimumSize(200, 200);
    // The panel joins toolbar and lower view into a single splitter cell, so dragging the handle
    // moves them together.
    auto* lowerPanel = new QWidget();
    lowerView = new GLWidget(lowerPanel, this, 0, 0.75f, -1);
    lowerView->setMinimumSize(200, 200);
    auto* panelLayout = new QVBoxLayout(lowerPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    // Stretch 0 against 1 leaves the toolbar at its own height and gives the remaining space to
    // the view.
    panelLayout->addWidget(toolBar, 0, Qt::AlignTop);
    panelLayout->addWidget(lowerView, 1);

    leftColumn->addWidget(upperView);
    leftColumn->addWidget(lowerPanel);
    // The big view was created inside the outer splitter before the column was added, so these two
    // calls are what puts the column on the left and the big view on the right.
    outerSplitter->addWidget(leftColumn);
    outerSplitter->addWidget(bigView);
    outerSplitter->setHandleWidth(1);

    boxLayout = new QHBoxLayout(this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter, 0);
    setLayout(boxLayout);

    // The small views get separate roles: the upper one picks on models, the lower one on the
    // volume, and both accept picks at all times. The big view gets no picking role.
    upperView->SetSuperimposeModelPicking(true);
    upperView->SetShowOrientationMarks(true);
    upperView->SetShowCondylePrompts(true);
    upperView->SetShowSceneOverlays(true);
    upperView->SetPickAlways(true);
    lowerView->SetSuperimposeVolumePicking(true);
    lowerView->SetPickAlways(true);
    bigView->SetApplySuperimposition(true);

    // The big view is left out: its mesh picks are not connected, and the slot would ignore them
    // as well.
    for (GLWidget* view : {upperView, lowerView}) {
        connect(view, &GLWidget::GeometryObjectPointPicked, this, &Self::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::FinishGeometryObjectPointPicked, this,
                &Self::FinishGeometryObjectPointPickedSlot);
    }
    // Volume points come from the lower view alone, since the upper view never shows the volume.
    connect(lowerView, &GLWidget::VolumePointPicked, this, &Self::VolumePointPickedSlot);
    connect(lowerView, &GLWidget::FinishVolumePointPicked, this, &Self::FinishVolumePointPickedSlot);
    connect(upperView, &GLWidget::ViewPointPicked, this, &Self::ViewPointPickedSlot);
    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::AdditionalPointPicked, this, &Self::AdditionalPointPickedSlot);
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    }
    // The big view takes camera, jaw and grid requests until the user focuses another view.
    SetFocusedGLWidgetQuietly(bigView);
    for (GLWidget* view : Views())
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

SuperimpositionViewWidget::~SuperimpositionViewWidget() = default;

QAction* SuperimpositionViewWidget::MakeAction(const char* text, const char* icon, bool checkable,
                                               void (SuperimpositionViewWidget::*slot)())
{
    // The action is a child of this widget and is deleted with it.
    auto* action = new QAction(tr(text), this);
    const QString path =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(
            QString::fromLatin1(icon).toStdWString()));
    // Without its picture the action shows its text on the toolbar.
    if (QFile::exists(path))
        action->setIcon(CreateIcon(path));
    action->setCheckable(checkable);
    // The slots take no argument, so Qt drops the checked state that triggered carries; a slot
    // that needs it asks the action.
    connect(action, &QAction::triggered, this, slot);
    return action;
}

std::vector<GLWidget*> SuperimpositionViewWidget::Views() const
{
    // Index 0 is the upper view, 1 the lower and 2 the big one.
    return {upperView, lowerView, bigView};
}

Geometry::Geometry* SuperimpositionViewWidget::ActiveScene() const
{
    // Looked up anew on each call, because the study may switch its active scene; null without a
    // study or an active scene.
    return study ? study->GetActiveGeometry() : nullptr;
}

bool SuperimpositionViewWidget::IsComparison() const
{
    return study && study->comparison != 0;
}

// ---------------------------------------------------------------- picking

void SuperimpositionViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender,
                                                              Math::GeometryObjectPoint point)
{
    // Sorts a mesh pick into one of the two lists by its source view. Outside a comparison an
    // upper pick is a model point and a lower pick a target point.
    Geometry::Geometry* scene = ActiveScene();
    if (!scene || sender == bigView)
        return;
    // In a comparison both small views show models, so the point is passed on as picked and the
    // sender is not told apart here.
    if (IsComparison() || sender == upperView) {
        scene->Superimposition().AddSuperimpositionPoint(point);
        return;
    }
    // A point on the reference models, carried into scene coordinates.
    Math::Point target;
    // When the conversion fails, target holds no usable position and the pick is dropped.
    if (scene->Picking().TransformGeometryObjectPoint(point, &target))
        scene->Superimposition().AddSuperimpositionTargetPoint(target);
}

void SuperimpositionViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    Geometry::Geometry* scene = ActiveScene();
    // Volume points play no part in a comparison.
    if (!scene || IsComparison())
        return;
    // The lower view's point joins the target list; a point from another sender becomes an
    // ordinary view point of the scene.
    if (sender == lowerView)
        scene->Superimposition().AddSuperimpositionTargetPoint(point.point);
    else
        scene->Picking().AddViewPoint(point.point);
}

void SuperimpositionViewWidget::FinishGeometryObjectPointPickedSlot(GLWidget* sender)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    // Runs once a pick is finished and checks the list that the pick went into. In a comparison
    // either small view leads to the same check; otherwise the upper view checks the model points
    // and the lower view the targets.
    if (IsComparison()) {
        if (sender == upperView || sender == lowerView)
            scene->Superimposition().CheckSuperimpositionPoints();
    } else if (sender == upperView) {
        scene->Superimposition().CheckSuperimpositionPoints();
    } else if (sender == lowerView) {
        scene->Superimposition().CheckSuperimpositionPointsSecond();
    }
}

void SuperimpositionViewWidget::FinishVolumePointPickedSlot(GLWidget* sender)
{
    Geometry::Geometry* scene = ActiveScene();
    // The counterpart for volume picks: it accepts the same cases in which VolumePointPickedSlot
    // adds a target point.
    if (scene && !IsComparison() && sender == lowerView)
        scene->Superimposition().CheckSuperimpositionPointsSecond();
}

void SuperimpositionViewWidget::ViewPointPickedSlot(GLWidget*, Math::Point, Math::Vector)
{
    // View rays are not used in this layout.
}

void SuperimpositionViewWidget::AdditionalPointPickedSlot(GLWidget*, Math::Point point)
{
    // No sender check: additional points are taken from all three views.
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Picking().AddAdditionalPoint(point);
}

void SuperimpositionViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

// ---------------------------------------------------------------- actions

void SuperimpositionViewWidget::ToggleVolumeSection(int side)
{
    // Choosing the side that is already cut switches the cut off. With side 3 active, a call with
    // 1 gives 1, and a second call with 1 gives 0. The lower view's state decides, and the big
    // view is set to the same value so both stay in step.
    auto* set = new History::HistorySet();
    const int value = lowerView->GetViewState().volumeClipSide == side ? 0 : side;
    lowerView->SetVolumeClipSide(value, set);
    bigView->SetVolumeClipSide(value, set);
    // The set is owned here until it is given to the history. An empty one is deleted, so an
    // action that changed nothing leaves no undo step.
    if (set->IsEmpty())
        delete set;
    else
        History::HistoryManager::Instance().AddSet(set);
    // The checked marks of the section actions depend on the new side and have to be refreshed.
    if (study)
        study->NotifyActionsChanged();
}

void SuperimpositionViewWidget::ShowVolumeLeftSectionActionTriggered()
{
    // The side numbers are 1 for left, 2 for right and 3 for front; UpdateActions compares against
    // the same values.
    ToggleVolumeSection(1);
}

void SuperimpositionViewWidget::ShowVolumeRightSectionActionTriggered()
{
    ToggleVolumeSection(2);
}

void SuperimpositionViewWidget::ShowVolumeFrontSectionActionTriggered()
{
    ToggleVolumeSection(3);
}

void SuperimpositionViewWidget::SuperimposeActionTriggered()
{
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Superimposition().Superimpose();
}

void SuperimpositionViewWidget::ClearPointsActionTriggered()
{
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Superimposition().ClearSuperimpositionPoints();
}

void SuperimpositionViewWidget::ClearLastPointUpActionTriggered()
{
    // Removes from the model list, the one the upper view fills outside a comparison.
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Superimposition().RemoveLastSuperimpositionModelPoint();
}

void SuperimpositionViewWidget::ClearLastPointDownActionTriggered()
{
    // Removes from the list of target points, the one the lower view fills outside a comparison.
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Superimposition().RemoveLastSuperimpositionVolumePoint();
}

void SuperimpositionViewWidget::SingleModeActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    // By the time triggered arrives Qt has already flipped the check mark, so isChecked() is the
    // wanted new mode.
    scene->Superimposition().SetSuperimpositionSingleMode(singleModeAction->isChecked());
    // The mode changes the type ranges from GetFirstDrawnType and GetLastDrawnType, so the views
    // have to be drawn again.
    RepaintViews();
}

void SuperimpositionViewWidget::SetCommonTransformationActionTriggered()
{
    // The coupling reads the action's checked state when a view moves.
}

void SuperimpositionViewWidget::UpdateActions()
{
    // Derives every enabled and checked state afresh from study, scene and lower view. Calling
    // setChecked here does not start the actions, since Qt emits triggered only for activation and
    // not for a changed check mark.
    Geometry::Geometry* scene = ActiveScene();
    const bool hasStudy = study != nullptr;
    const bool g = scene != nullptr;
    const bool c = IsComparison();
    // Without a scene both counts are 0, which also disables the point actions.
    const size_t nM = g ? scene->GetSuperimpositionModelPointCount() : 0;
    const size_t nR = g ? scene->GetSuperimpositionVolumePointCount() : 0;
    const int side = lowerView->GetViewState().volumeClipSide;
    // Sections need a study and are disabled when a comparison has an active scene.
    const bool sections = hasStudy && !(g && c);
    leftSectionAction->setEnabled(sections);
    frontSectionAction->setEnabled(sections);
    rightSectionAction->setEnabled(sections);
    // At most one of the three is checked; side 0 clears them all.
    leftSectionAction->setChecked(side == 1);
    frontSectionAction->setChecked(side == 3);
    rightSectionAction->setChecked(side == 2);
    // Points are used in pairs, at least three of them: 3 and 3 enable the action, 2 and 2 or 4
    // and 3 do not.
    superimposeAction->setEnabled(g && nM >= 3 && nR >= 3 && nM == nR);
    clearPointsAction->setEnabled(g && (nM >= 1 || nR >= 1));
    clearLastUpAction->setEnabled(g && nM >= 1);
    clearLastDownAction->setEnabled(g && nR >= 1);
    // The mode can be changed only while both lists are empty, so points collected in one mode are
    // not carried into the other.
    singleModeAction->setEnabled(hasStudy && !c && nM == 0 && nR == 0);
    singleModeAction->setChecked(g && scene->Superimposition().IsSuperimpositionSingleMode());
    commonTransformationAction->setEnabled(hasStudy);
}

// ---------------------------------------------------------------- common transformation

GLWidget* SuperimpositionViewWidget::CoupledView(GLWidget* sender) const
{
    // Finds the partner that has to follow a moving view: upper and lower follow each other, the
    // big view has none. Null means no coupling, and the handlers below then do nothing.
    if (!commonTransformationAction->isChecked())
        return nullptr;
    if (sender == upperView)
        return lowerView;
    if (sender == lowerView)
        return upperView;
    return nullptr;
}

void SuperimpositionViewWidget::OnViewScaled(float* delta, GLWidget* sender)
{
    // The partner receives the same step rather than the sender's resulting zoom, so a difference
    // between the two views is kept.
    if (GLWidget* other = CoupledView(sender))
        other->ZoomBy(delta);
}

void SuperimpositionViewWidget::OnViewTranslated(Math::Point* delta, GLWidget* sender)
{
    if (GLWidget* other = CoupledView(sender))
        other->PanBy(delta);
}

void SuperimpositionViewWidget::OnViewStateRecorded(History::HistorySet* set, GLWidget* sender)
{
    // The partner's state goes into the sender's set, so one history entry covers both views.
    if (GLWidget* other = CoupledView(sender))
        other->AddViewStateCommand(set);
}

void SuperimpositionViewWidget::OnViewRotated(Math::Matrix* rotation, GLWidget* sender)
{
    if (GLWidget* other = CoupledView(sender))
        other->RotateBy(*rotation);
}

void SuperimpositionViewWidget::OnViewDirectionSet(int direction, GLWidget* sender)
{
    if (GLWidget* other = CoupledView(sender))
        other->SetViewDirection(direction, true);
}

bool SuperimpositionViewWidget::CanZoomView(GLWidget* sender)
{
    // With coupling on, the partner has a say: its last recorded state must still be on top.
    // Uncoupled views may always zoom.
    if (GLWidget* other = CoupledView(sender))
        return other->IsLastViewStateOnTop();
    return true;
}

void SuperimpositionViewWidget::OnViewZoomRecorded(History::HistorySet* set, GLWidget* sender)
{
    // Complements CanZoomView: the partner notes its state in the same set as the sender's zoom.
    if (GLWidget* other = CoupledView(sender))
        other->RecordViewStateId(set);
}

// ---------------------------------------------------------------- layout operations

void SuperimpositionViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    const int w = width();
    const int h = height();
    // Both splitters are divided in halves; the toolbar takes its height from the lower half, as
    // it shares that cell.
    outerSplitter->setSizes({w / 2, w / 2});
    leftColumn->setSizes({h / 2, h / 2});
    HandStudyToViews(Views(), value);
}

void SuperimpositionViewWidget::RepaintModelViews()
{
    upperView->update();
    bigView->update();
    // The lower view joins in only for a comparison, where its drawn types are the second set of
    // models.
    if (IsComparison())
        lowerView->update();
}

void SuperimpositionViewWidget::RepaintVolumeViews()
{
    lowerView->update();
    bigView->update();
    // The focused view may be any of the three, or none.
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void SuperimpositionViewWidget::RetranslateUi()
{
    for (GLWidget* view : {lowerView, upperView, bigView})
        view->RetranslateUi();
}

bool SuperimpositionViewWidget::IsVolumeShown(GLWidget* view)
{
    // The upper view is for picking on models, so it ignores the layout's volume flag; the other
    // two follow it.
    if (view == upperView)
        return false;
    return viewState.volumeShown;
}

bool SuperimpositionViewWidget::AreObjectsShown(GLWidget* view)
{
    // The objects flag governs only the lower view; the upper and the big view show objects
    // regardless.
    if (view == upperView || view == bigView)
        return true;
    return viewState.objectsShown;
}

int SuperimpositionViewWidget::GetFirstDrawnType(GLWidget* view)
{
    Geometry::Geometry* scene = ActiveScene();
    // Start of the type range a view draws; GetLastDrawnType must test the same cases in the same
    // order, or the two ends would not belong together. The big view, and all views without a
    // study, take the full range.
    if (!study || view == bigView)
        return 0;
    // In a comparison each small view starts at its own set: the upper at the first maxilla type,
    // the lower at the second.
    if (IsComparison())
        return view == upperView ? GeometryObjectTypes::GetFirstMaxillaType()
                                 : GeometryObjectTypes::GetSecondMaxillaType();
    // Without an active scene the ordinary ranges hold.
    if (scene && scene->Superimposition().IsSuperimpositionSingleMode())
        return 0;
    // The ordinary split: the upper view covers the types from 0 up to the compared ones, the
    // lower view begins where those start.
    return view == upperView ? 0 : GeometryObjectTypes::GetComparedTypesBegin();
}

int SuperimpositionViewWidget::GetLastDrawnType(GLWidget* view)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!study || view == bigView)
        return GeometryObjectTypes::GetMaxType();
    if (IsComparison())
        return view == upperView ? GeometryObjectTypes::GetFirstComparedEndType()
                                 : GeometryObjectTypes::GetSecondComparedEndType();
    // In single mode the small views have the full range, matching the 0 from GetFirstDrawnType.
    if (scene && scene->Superimposition().IsSuperimpositionSingleMode())
        return GeometryObjectTypes::GetMaxType();
    // The value that ends the upper view's range is the one that starts the lower view's.
    return view == upperView ? GeometryObjectTypes::GetComparedTypesBegin()
                             : GeometryObjectTypes::GetMaxType();
}

QImage* SuperimpositionViewWidget::ScreenShot(int width, int height)
{
    // The toolbar is not drawn: the lower view's cell starts right below the upper view's.
    return ComposeScreenShot(
        width, height, GetScreenShotWidth(), GetScreenShotHeight(),
        {{upperView, 0, 0}, {lowerView, 0, upperView->height()}, {bigView, upperView->width(), 0}}, nullptr,
        nullptr);
}

int SuperimpositionViewWidget::GetScreenShotWidth()
{
    // The small views share a column, so the upper one's width stands for both.
    return bigView->width() + upperView->width();
}

int SuperimpositionViewWidget::GetScreenShotHeight()
{
    // The big view spans the full height of the page, including the part beside the toolbar, so
    // its height is used rather than the sum of the small views.
    return bigView->height();
}

} // namespace Components
} // namespace Mivo
