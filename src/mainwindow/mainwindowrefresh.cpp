// The action-state refresh: after every change of the open study, every undo and redo and
// every layout signal, each action is enabled, checked and shown from the open study, its
// active model set and the layout on top of the stack. It runs often, so it only reads.
#include "arches/architems.h"
#include "arches/fiorelliarch.h"
#include "cephalometry/cephalometryitems.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"
#include "mainwindow/mainwindownotespanel.h"
#include "mainwindow/mainwindowroruropanel.h"

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/views/superimpositionviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "measurements/measurementitems.h"
#include "studies/study.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QStackedLayout>

#include <cstdio>

using Mivo::Components::BaseViewWidget;
using Mivo::Geometry::GeometryObjectTypes;

namespace {

// UpdateActions is the single entry: it finds the layout on top of the stack, passes it to the
// helpers for display, mouse modes and measurements, then refreshes the side panels and finally
// the actions that need no layout. Later steps overrule earlier ones, so their order matters; the
// cephalometry step comes after the general rules because it disables actions they have just
// enabled. Two guards limit re-entry: this flag drops whole refreshes, and updatingActions stops
// the cephalometry and contour steps from running inside one another. Besides setting actions, a
// refresh can also change mouse modes, the camera and the visibility of the models.
bool refreshSuspended = false;

// The values index the byKind array in UpdateActions, so both must keep the same order.
enum LayoutKind
{
    OneKind,
    SuperimpositionKind,
    FourKind,
    DoubleKind,
    SixKind,
    CustomKind,
    OcclusionKind,
    PanoramicKind
};

// Null is accepted, so the rules can name actions that were not created.
void En(QAction* action, bool value)
{
    if (action)
        action->setEnabled(value);
}

// setChecked can emit toggled but not triggered, so a command connected to triggered is not run by
// a refresh.
void Chk(QAction* action, bool value)
{
    if (action)
        action->setChecked(value);
}

} // namespace

// A pending action is left untouched and not hidden here, so it must have been hidden already when
// it entered pendingActions.
void MainWindow::SetVisibleUnlessPending(QAction* action, bool visible)
{
    // An action whose work is not built yet stays hidden whatever the rule says.
    if (action && !pendingActions.contains(action))
        action->setVisible(visible);
}

void MainWindow::UpdateComponentsSlot()
{
    UpdateActions();
}

// A plain switch without a count: the first false ends the suspension, however often true was set.
// Refreshes asked for meanwhile are dropped and not made up for, so the caller has to call
// UpdateActions after lifting it.
void MainWindow::SetActionRefreshSuspended(bool suspended)
{
    refreshSuspended = suspended;
}

void MainWindow::UpdateActions()
{
    // With no action rows there is nothing to set yet; the panels are not refreshed either in that
    // case.
    if (actionRows.empty() || refreshSuspended)
        return;
    if (isFullScreen()) {
        std::fputs("Updated menu BAR\n", stderr);
        menuBar()->update();
        menuBar()->repaint();
    }

    // While the cephalometry panel is active the views stay on the X-ray: the layouts and
    // the occlusion map are out of reach.
    const bool cephActive = IsCephalometryPanelActive();
    // This holds even when the shown widget is not a BaseViewWidget. When it is one,
    // UpdateDisplayActionStates sets the three occlusion actions again by stricter rules.
    if (HasSidePanel(CephalometryPanel))
        for (QAction* action : {OneViewAction, DoubleViewAction, FourViewAction, SixViewAction, CustomViewAction,
                                OcclusionViewAction, UpdateOclussionAction, ShowOclussionOnlyContactAction})
            En(action, !cephActive);

    // The tests below ask for shown first, because an empty stack gives null and would otherwise
    // match a layout widget that is null too.
    QWidget* shown = centralStack ? centralStack->currentWidget() : nullptr;
    auto* layout = qobject_cast<BaseViewWidget*>(shown);
    // Also the result for widgets without a kind of their own, such as the DICOM view, which is
    // told apart by dicomShown further down.
    int kind = OneKind;
    if (shown && shown == superimpositionViewWidget)
        kind = SuperimpositionKind;
    else if (shown && shown == fourViewWidget)
        kind = FourKind;
    else if (shown && shown == doubleViewWidget)
        kind = DoubleKind;
    else if (shown && shown == sixViewWidget)
        kind = SixKind;
    else if (shown && shown == customViewWidget)
        kind = CustomKind;
    else if (shown && shown == occlusionViewWidget)
        kind = OcclusionKind;
    else if (shown && shown == panoramicViewWidget)
        kind = PanoramicKind;

    // Skipped when the shown widget is not a BaseViewWidget; these actions then keep the state of
    // the last refresh, while the panels and the tail below are still brought up to date.
    if (layout) {
        UpdateDisplayActionStates(layout, kind, cephActive);

        const Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
        En(UndoAction, history.CanUndo());
        En(RedoAction, history.CanRedo());
        En(ClearHistoryAction, history.CanUndo() || history.CanRedo());

        const bool dicomShown = shown && shown == dicomViewWidget;
        Chk(DicomViewAction, dicomShown);
        // With the six-view layout shown, kind is 4, so SixViewAction is checked and the other
        // seven are cleared. With the DICOM view shown, kind stays 0, OneViewAction is cleared
        // with the rest, and only DicomViewAction is checked.
        QAction* const byKind[] = {
            OneViewAction, SuperimpositionViewAction, FourViewAction,     DoubleViewAction,
            SixViewAction, CustomViewAction,          OcclusionViewAction, PanoramicViewAction};
        Chk(byKind[kind], !dicomShown);
        for (QAction* action : byKind)
            if (action && action != byKind[kind])
                action->setChecked(false);

        UpdateModeActionStates(layout, cephActive);

        const bool hasStudy = study != nullptr;
        // True without a study as well, so a rule that goes on to use study has to test hasStudy
        // first, as the layers rule below does.
        const bool noComparison = !study || !study->comparison;
        for (QAction* action :
             {FrontViewAction, BackViewAction, LeftViewAction, RightViewAction, TopViewAction,
              BottomViewAction, ResetViewAction, HideShowAction, ShowAllTabsAction})
            En(action, hasStudy);
        for (QAction* action :
             {SwapFrontWithBackLayersAction, SwapRightLeftDICOMPixelsAction, SwapTopWithBottomLayersAction})
            En(action, hasStudy && noComparison);
        En(CreateGeometryFromLayersAction,
           hasStudy && noComparison && !study->GetLayers().GetLayers().empty());

        UpdateMeasurementActionStates();
        UpdateRecentModelActions();
    }

    // From here on nothing depends on the shown layout, so the panels follow the study even when
    // no layout was recognised.
    UpdateToolPanels();
    UpdateContourPanel();
    MainWindowRoruro::UpdatePanel(*this);
    MainWindowNotes::UpdatePanel(*this);
    UpdateArticulatorPanel();
    UpdateCephalometryPanel();
    UpdateAnalysisPanel();
    UpdateAlignersPanel();
    UpdateCardPanel();
    UpdateCbctPanels();
    UpdateImplantsPanel();
    UpdateInterviewPanel();
    UpdateOrientationPanels();
    UpdatePicturesPanel();
    UpdateImplantPropertiesToolbar();
    UpdateContourPanelSwitch();
    // Has to follow the layout rules above: they enable, for example, the front and top views for
    // any study, and this call takes them away again while the panel is active.
    if (HasSidePanel(CephalometryPanel))
        UpdateCefalometryActions(cephActive);

    // Tail.
    const bool hasStudy = study != nullptr;
    // True only with a study, which is why the superimposition rule below can use study after
    // testing this alone.
    const bool comparison = study && study->comparison;
    En(OpenNextModelAction, hasStudy && !comparison);
    En(MenageModelsAction, hasStudy && !comparison);
    En(SuperImposeModelsAction, hasStudy && !comparison);
    En(CancelSuperImposeModelsAction, comparison && study->superimposition);
    if (auto* superimposition = qobject_cast<Mivo::Components::SuperimpositionViewWidget*>(superimpositionViewWidget))
        superimposition->UpdateActions();
    En(PersonalInformationAction, hasStudy);
    // The case reports picture and list the active models: nothing to report without them.
    const bool hasScene = hasStudy && study->GetActiveGeometry();
    En(GeneratePDFWithSixViewsAction, hasScene);
    En(GenerateXMLAction, hasScene);
    // Without the laboratory's API host the account window could only fail.
    const auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // A host of blanks counts as none, because the text is trimmed before the test.
    SetVisibleUnlessPending(AccountAction, !settings.labApiHost.trimmed().isEmpty());
    SetVisibleUnlessPending(UploadModelAction, MainWindowLab::UploadConfigured());
    SetVisibleUnlessPending(FTPManagementAction, MainWindowLab::FtpManagementAvailable());
    UpdateFeedbackAction();
    UpdateImportActions();
    UpdateMenuVisibility();
}

void MainWindow::UpdateDisplayActionStates(QWidget* layoutWidget, int kind, bool cephActive)
{
    Q_UNUSED(kind);
    // An unchecked cast: the caller must pass a widget it has already found to be a
    // BaseViewWidget.
    auto* layout = static_cast<BaseViewWidget*>(layoutWidget);
    Mivo::Components::GLWidget* view = layout->GetFocusedGLWidget();
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    const bool hasStudy = study != nullptr;
    const bool noComparison = !study || !study->comparison;
    const bool readOnly = study && study->IsReadOnly();
    const bool newModel = study && study->IsNewModel();
    const bool hasFile = study && !study->fileName.empty();
    const bool objectsShown = layout->AreObjectsShown(view);

    // Every layout here can show the jaws.
    const bool sides = hasStudy && noComparison && !cephActive;
    // Hiding bases or sides is refused during a comparison, whereas the jaw choice below stays
    // available there.
    En(HideBasesAction, sides);
    En(HideLeftAction, sides);
    En(HideRightAction, sides);
    const bool jaws = hasStudy && !cephActive;
    En(UpperJawAction, jaws);
    En(LowerJawAction, jaws);
    En(BothJawAction, jaws);
    // At most one of the three jaw actions ends up checked: upper alone, lower alone, or both.
    // With neither jaw shown all three are cleared.
    const bool upper = layout->IsUpperJawShown();
    const bool lower = layout->IsLowerJawShown();
    Chk(UpperJawAction, upper && !lower);
    Chk(LowerJawAction, lower && !upper);
    Chk(BothJawAction, upper && lower);
    En(ShowGridAction, hasStudy && !cephActive);
    En(PerspectiveOrIsometricViewAction, hasStudy && !cephActive);
    Chk(PerspectiveOrIsometricViewAction, layout->IsPerspective());
    En(StereoViewAction, hasStudy && !cephActive);
    Chk(StereoViewAction, layout->IsStereo());
    // Without a scene these checks keep their last state; their actions are disabled then, as
    // there is no study or no active geometry to act on.
    if (scene) {
        Chk(HideBasesAction, scene->GetParameters().hideBases);
        // One field holds the hidden side, so left (1) and right (2) exclude each other, and any
        // other value clears both checks.
        Chk(HideLeftAction, scene->GetParameters().hiddenSide == 1);
        Chk(HideRightAction, scene->GetParameters().hiddenSide == 2);
        // This decides only whether the two actions are seen. With a valid arch they stay visible
        // while the cephalometry panel is active, but disabled by the rule above.
        const bool canHide = noComparison && Mivo::Arches::ItemsOf(scene).GetFiorelliArch().IsValid();
        SetVisibleUnlessPending(HideLeftAction, canHide);
        SetVisibleUnlessPending(HideRightAction, canHide);
        Chk(ShowGridAction, scene->IsGridShown());
    }

    En(LoadArticulatorFileAction, hasStudy);
    En(CloseStudyAction, hasStudy);
    En(ExportAction, hasStudy && !readOnly);
    En(ExportVisibleObjectsSeperatelyAction, hasStudy && !readOnly);
    SetVisibleUnlessPending(ExportVisibleObjectsSeperatelyAction, false);
    // Saving in place needs a file name to write to; Save As below does not, so a study that has
    // no file yet can still be saved that way.
    En(SaveModelFileAction, hasStudy && hasFile && !readOnly);
    En(ModelPropertiesAction, hasStudy);
    En(LockStudyAction, hasStudy);
    En(SaveModelFileAsAction, hasStudy && !readOnly);
    for (QAction* action : {Print1To1FrontAction, Print1To1LeftAction, Print1To1RightAction,
                            Print1To1TopAction, Print1To1BottomAction})
        En(action, hasStudy);
    En(PrintOcclusionAction, hasStudy && noComparison);
    En(PrintMeasurementsAction, hasStudy && !newModel);
    // The scene is tested before its measurement items are looked up, and at least one plane must
    // exist to project on.
    En(ProjectOnPlaneAction,
       hasStudy && !newModel && scene && !Mivo::Measurements::ItemsOf(scene).planes.empty());
    const bool compared = hasStudy && !noComparison;
    En(SuperimpositionViewAction, compared);
    SetVisibleUnlessPending(SuperimpositionViewAction, compared);
    // Does not ask for a study: noComparison is true without one, so this layout can be chosen
    // with nothing open.
    En(OcclusionViewAction, noComparison && !cephActive);

    const bool volume = layout->CanShowVolume();
    En(ShowVolumeAction, hasStudy && volume && noComparison);
    Chk(ShowVolumeAction, volume && layout->IsVolumeShown(view));
    // The mid-sagittal outline belongs to the cephalometry panel: offered while it is open.
    En(ShowOutlineAction, hasStudy && noComparison && IsCephalometryPanelShown());
    Chk(ShowOutlineAction, layout->IsOutlineShown(view));
    const bool planes = layout->CanShowPlanes();
    En(ShowPlanesAction, hasStudy && planes && noComparison);
    Chk(ShowPlanesAction, hasStudy && planes && layout->ArePlanesShown(view));
    const bool objects = layout->CanShowObjects();
    En(Show3DObjectsAction, hasStudy && objects);
    Chk(Show3DObjectsAction, hasStudy && objects && objectsShown);
    // Choosing between the two qualities makes sense only while a volume is on screen, so this is
    // stricter than CanShowVolume above.
    const bool quality = layout->IsVolumeShownAndAvailable();
    En(ShowGoodVolumeQualityAction, hasStudy && quality && noComparison);
    En(ShowMIPVolumeQualityAction, hasStudy && quality && noComparison);
    Chk(ShowGoodVolumeQualityAction,
        hasStudy && quality && Mivo::Layers::LayerContainer::IsGoodVolumeQuality());
    Chk(ShowMIPVolumeQualityAction,
        hasStudy && quality && Mivo::Layers::LayerContainer::IsMIPVolumeQuality());

    // The occlusion map needs visible models and gives way to the cephalometry panel; the
    // collision rule below leaves the panel out.
    const bool occlusion = hasStudy && objectsShown && noComparison && !cephActive;
    En(ShowOclussionAction, occlusion);
    En(UpdateOclussionAction, occlusion);
    En(ShowOclussionOnlyContactAction, occlusion);
    En(ShowCollisionAction, hasStudy && objectsShown && noComparison);
    if (scene) {
        Chk(ShowOclussionAction, scene->IsOcclusionShown());
        Chk(ShowOclussionOnlyContactAction, scene->GetParameters().contactPalette);
        Chk(ShowCollisionAction, scene->IsCollisionShown());
    }
    // Hidden until segmentation has finished, and hidden without a scene, whatever the enabled
    // state set above.
    SetVisibleUnlessPending(ShowCollisionAction, scene && scene->Picking().IsSegmentationFinished());
    En(ReplaceMIVOFileAction, hasStudy && noComparison);
}

void MainWindow::UpdateModeActionStates(QWidget* layoutWidget, bool cephActive)
{
    auto* layout = static_cast<BaseViewWidget*>(layoutWidget);
    // Two modes can stand for one action: 2 and 4 both check translate, 3 and 5 both check scale.
    // Mode 1 is rotate and 6 is point picking; mode 0 checks none of them.
    const int viewMode = layout->GetMouseMode();
    En(RotateViewAction, !cephActive);
    Chk(RotateViewAction, viewMode == 1 && !cephActive);
    En(TranslateViewAction, true);
    Chk(TranslateViewAction, viewMode == 2 || viewMode == 4);
    En(ScaleViewAction, true);
    Chk(ScaleViewAction, viewMode == 3 || viewMode == 5);

    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene) {
        En(ScaleObjectAction, false);
        En(TranslatePivotAction, false);
        En(RotateObjectAction, false);
        En(TranslateObjectAction, false);
    } else {
        // Objects that are not shown cannot be moved. The exception below makes movement possible
        // with hidden objects, which is the usual state while the cephalometry panel is active.
        bool movable = layout->AreObjectsShown(layout->GetFocusedGLWidget()) && scene->IsSelectionMoveable();
        if (Mivo::Cephalometry::ItemsOf(scene).GetActiveCephalometry() && scene->GetToolMode() == 33)
            movable = true;
        // Both start from movable and are then narrowed by the kind of selection. When nothing
        // below matches, they keep this value.
        bool scale = movable;
        bool pivot = movable;
        int objectMode = layout->GetObjectMouseMode();
        // Drops the layout back to mode 1, rotation, when its current mode belongs to a tool the
        // selection does not allow. With a tooth selected in mode 4, scaling, the layout goes to 1
        // and RotateObjectAction is checked. The local copy changes too, so the checks further
        // down show the new mode in this same refresh.
        auto resetTo1 = [&](std::initializer_list<int> modes) {
            for (int mode : modes)
                if (objectMode == mode) {
                    layout->SetObjectMouseModeQuietly(1);
                    objectMode = 1;
                }
        };
        const Mivo::Geometry::GeometryParameters& parameters = scene->GetParameters();
        if (parameters.selectionIsObject) {
            if (const Mivo::Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject()) {
                // Negative codes are sorted out first, so the type tests that follow see only
                // codes from zero up.
                const int code = selected->GetType();
                if (code < 0) {
                    // An attachment moves with its tooth: it is neither scaled nor pivoted.
                    scale = pivot = false;
                    resetTo1({3, 4});
                } else if (GeometryObjectTypes::IsMandibleBase(code)) {
                    scale = false;
                    // Set outright and not taken from movable: a mandible base offers the pivot
                    // even when the selection itself cannot be moved.
                    pivot = true;
                    resetTo1({4});
                } else if (GeometryObjectTypes::IsToothOrAttachment(code)) {
                    // The pivot keeps the value of movable here, so mode 3 is left alone and only
                    // scaling is reset.
                    scale = false;
                    resetTo1({4});
                } else {
                    scale = pivot = false;
                    resetTo1({3, 4});
                }
            }
        } else if (scene->GetSelectedGeometryGroup()) {
            // A group has neither scaling nor a pivot of its own, so both modes fall back to
            // rotation.
            scale = pivot = false;
            resetTo1({3, 4});
        }
        En(ScaleObjectAction, scale);
        En(TranslatePivotAction, pivot);
        En(RotateObjectAction, movable);
        Chk(RotateObjectAction, objectMode == 1);
        En(TranslateObjectAction, movable);
        Chk(TranslateObjectAction, objectMode == 2);
        Chk(TranslatePivotAction, objectMode == 3);
        Chk(ScaleObjectAction, objectMode == 4);
    }
    // Picking needs a view to click in, hence the test for a focused one besides the scene.
    En(PickPointAction, study && scene && layout->GetFocusedGLWidget());
    Chk(PickPointAction, viewMode == 6);
    for (QAction* action :
         {RotateObjectAction, TranslateObjectAction, ScaleObjectAction, TranslatePivotAction})
        SetVisibleUnlessPending(action, study != nullptr);
}

void MainWindow::UpdateMeasurementActionStates()
{
    // A new model has no measurement tools apart from the reference point, which asks only for a
    // study.
    const bool tools = study && !study->IsNewModel();
    for (QAction* action : {HorizontalPlaneAction, SagittalPlaneAction, FrontalPlaneAction,
                            PointToPointMeasurementAction, AngleMeasurementAction, SegmentMeasurementAction,
                            OverjetMeasurementAction, OverbiteMeasurementAction})
        En(action, tools);
    En(ReferencePointMeasurementAction, study != nullptr);

    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // Counts as zero without a scene, so the plane tools are disabled by the same comparisons.
    // With one plane the point-to-plane and section tools are offered, with two the plane-to-plane
    // distance as well.
    const std::size_t planes = scene ? Mivo::Measurements::ItemsOf(scene).planes.size() : 0;
    for (QAction* action :
         {PointToPlaneMeasurementAction, SectionByPlaneAction, MovePlaneAnteriorlyAction,
          MovePlaneAnteriorlySmallAction, MovePlanePosteriorlyAction, MovePlanePosteriorlySmallAction})
        En(action, planes >= 1);
    En(PlaneToPlaneMeasurementAction, planes >= 2);
    // A section leaves the other side of each cut object beside it.
    const bool cut = scene && scene->HasAlternativeGeometryObjects();
    En(InverseSectionAction, cut);
    En(ResetSectionAction, cut);
    // The enabled states above are already set; the checks stay as they were, since there is no
    // tool mode to read.
    if (!scene)
        return;
    const int mode = scene->GetToolMode();
    // The modes are all different, so at most one action is checked. Tool mode 7 checks only the
    // point-to-point measurement, and a mode missing from this table clears all ten.
    const std::pair<QAction*, int> checks[] = {{HorizontalPlaneAction, 14},
                                               {SagittalPlaneAction, 12},
                                               {FrontalPlaneAction, 13},
                                               {PointToPointMeasurementAction, 7},
                                               {PointToPlaneMeasurementAction, 11},
                                               {AngleMeasurementAction, 10},
                                               {SegmentMeasurementAction, 8},
                                               {ReferencePointMeasurementAction, 25},
                                               {OverjetMeasurementAction, 18},
                                               {OverbiteMeasurementAction, 17}};
    for (const auto& check : checks)
        Chk(check.first, mode == check.second);
}

void MainWindow::SwitchToOneViewWithoutUndo()
{
    auto* one = qobject_cast<BaseViewWidget*>(oneViewWidget);
    // Does nothing when the single view is already current, so a repeated call does not set the
    // layout again.
    if (one && currentLayout != one)
        SetCurrentLayout(one);
}

// Compares active with cephalometryActionsEnabled, the state of the last completed pass. A
// difference means the panel has just opened or closed, and only then are the camera and the
// models changed; equal values leave just the mouse mode and the disabled actions to keep up.
void MainWindow::UpdateCefalometryActions(bool active)
{
    // Changing the layout or view below may bring another refresh, and the flag makes the inner
    // call return at once. During a comparison the stored state is not updated, so a panel change
    // made meanwhile is handled by the first refresh after the comparison.
    if (updatingActions || (study && study->comparison))
        return;
    updatingActions = true;
    auto* one = qobject_cast<BaseViewWidget*>(oneViewWidget);
    // Opening: the layout switch comes first, so the direction and mouse mode are set on the view
    // the user is about to see.
    if (active && !cephalometryActionsEnabled) {
        SwitchToOneViewWithoutUndo();
        if (one) {
            // Straight to the side the film reads from as it was taken (profile facing right,
            // the tracing in front of it), no animation, and no mouse mode over the picture.
            one->SetViewDirection(2, false);
            one->SetMouseModeQuietly(0);
        }
        // The same X-ray again: the scene reloads its picture textures at the next drawing.
        if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
            scene->XRay().SetXRayIndex(scene->GetParameters().xRayIndex, false, true, nullptr);
    }
    // Closing: direction 0 and rotation return to the single view, but the layout that was shown
    // before the panel opened is not restored.
    if (!active && cephalometryActionsEnabled && one) {
        one->SetViewDirection(0, false);
        one->SetMouseModeQuietly(1);
    }
    // The models give way to the X-ray when the panel opens and come back when it closes.
    // Only then: every refresh passes through here, and forcing them on each time would
    // leave "Show 3D objects" unable to hide them.
    auto* layout = active != cephalometryActionsEnabled ? qobject_cast<BaseViewWidget*>(currentLayout) : nullptr;
    if (layout) {
        // The wanted state is the opposite of active. Opening with models shown compares true with
        // false, so they are hidden and repainted; if they are hidden already, both sides are
        // false and nothing is redrawn.
        if (layout->AreObjectsShown(layout->GetFocusedGLWidget()) != !active) {
            layout->SetObjectsShownQuietly(!active);
            RepaintModelViews();
        }
    }
    // Repeated on every refresh while the panel is active, so rotation cannot creep back in; other
    // mouse modes, such as translation, are left alone.
    if (active && one && one->GetMouseMode() == 1)
        one->SetMouseModeQuietly(0);
    // The left and right views are missing from this list on purpose of the rule above: they keep
    // the study rule and stay usable over the X-ray.
    for (QAction* action : {OneViewAction,       DoubleViewAction,      FourViewAction,
                            SixViewAction,       CustomViewAction,      OcclusionViewAction,
                            ShowOclussionAction, UpdateOclussionAction, ShowOclussionOnlyContactAction,
                            TopViewAction,       BottomViewAction,      FrontViewAction,
                            BackViewAction,      HideBasesAction,       HideLeftAction,
                            HideRightAction,     UpperJawAction,        LowerJawAction,
                            BothJawAction,       ShowGridAction,        RotateViewAction})
        // Given back when the panel stops being active; a refresh with the panel inactive
        // leaves them to its own rules (re-enabling them every time would override its
        // no-study rule).
        if (active || cephalometryActionsEnabled)
            En(action, !active && study);
    // Stored only after all the comparisons above: the closing pass has to see the old value to
    // give the actions back.
    cephalometryActionsEnabled = active;
    updatingActions = false;
}

void MainWindow::UpdateContourActions(bool active)
{
    // Uses the same flag as UpdateCefalometryActions, so neither can run inside the other when a
    // layout switch brings a nested refresh.
    if (updatingActions)
        return;
    updatingActions = true;
    actionStateFlag2 = false;
    if (active)
        SwitchToOneViewWithoutUndo();
    updatingActions = false;
}
