// The main window's action tables: each action's text, icon, creation state, key and slot,
// the layout group, the actions made with and without the measurements panel, the hidden
// list, the texts that are never translated, and the keys taken from the settings' table.
#include "applicationsettings/applicationsettings.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>
#include "support/testutil.h"

// Qt's slot-spy hook: exported by QtCore, declared in a private header. It reports every
// slot a signal reaches through a connection made by name, which is how the actions are
// connected.
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject* caller, int signalOrMethodIndex, void** argv);
    typedef void (*EndCallback)(QObject* caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);

using Mivo::ApplicationSettings::ApplicationSettings;

using MainWindowTest::Settings;

namespace {

// One row of the tables: the member, its text, its icon, its creation state (c checkable,
// C checked, u checkable and unchecked, n not checkable, d disabled, h hidden), its key
// entry (-1 none, -2 the fixed "o") and its slot (empty: a function object).
struct ExpectedAction
{
    const char* name;
    const char* text;
    const char* icon;
    const char* state;
    int entry;
    const char* slot;
};

const ExpectedAction kAlwaysMade[] = {
    {"ExitAction", "Exit", "toolbar/exit.png", "", 12, "ExitActionTriggered()"},
    {"CloseStudyAction", "Close model file", "", "", 8, "CloseStudyActionTriggered()"},
    {"ReplaceMIVOFileAction", "Open model file", "toolbar/mvdm.png", "", 10,
     "ReplaceMIVOFileActionTriggered()"},
    {"LoadMIVOFileAction", "Open model file", "toolbar/open.png", "", 0, "LoadMIVOFileActionTriggered()"},
    {"LoadMIVOFileForComparisonAction", "Open model file for comparison", "toolbar/compare.png", "", 1,
     "LoadMIVOFileForComparisonActionTriggered()"},
    {"LoadArticulatorFileAction", "Open articulator file", "toolbar/open.png", "", -1,
     "LoadArticulatorFileActionTriggered()"},
    {"OpenStudyAction", "Open study", "toolbar/open.png", "", -1, "OpenStudyActionTriggered()"},
    {"OpenStudyForComparisonAction", "Open study for comparison", "toolbar/open.png", "", -1,
     "OpenStudyForComparisonActionTriggered()"},
    {"SaveModelFileAction", "Save model file", "toolbar/save.png", "", 6, "SaveStudyActionTriggered()"},
    {"SaveModelFileAsAction", "Save model file as", "toolbar/save.png", "", 7,
     "SaveStudyAsActionTriggered()"},
    {"NewModelFileAction", "New file", "toolbar/new-file.png", "", 117, "NewModelFileActionTrigered()"},
    {"LastOpenedModel0Action", "", "", "", 2, "LastOpenedModel0ActionTriggered()"},
    {"LastOpenedModel1Action", "", "", "", 3, "LastOpenedModel1ActionTriggered()"},
    {"LastOpenedModel2Action", "", "", "", 4, "LastOpenedModel2ActionTriggered()"},
    {"LastOpenedModel3Action", "", "", "", 5, "LastOpenedModel3ActionTriggered()"},
    {"ModelPropertiesAction", "Model information", "", "", 13, "ModelPropertiesActionTriggered()"},
    {"LockStudyAction", "Lock study", "", "", -1, "LockStudyActionTriggered()"},
    {"PersonalInformationAction", "Personal information", "", "", 116, "OpenPersonalDialog()"},
    {"UndoAction", "Undo", "toolbar/undo.png", "", 23, "UndoActionTriggered()"},
    {"RedoAction", "Redo", "toolbar/redo.png", "", 24, "RedoActionTriggered()"},
    {"ClearHistoryAction", "Clear history", "", "", 25, "ClearHistoryActionTriggered()"},
    {"OpenNextModelAction", "Open next model", "toolbar/open.png", "", -1, "OpenNextModelActionTriggered()"},
    {"MenageModelsAction", "Manage models", "toolbar/open.png", "", -1, "MenageModelsActionTriggered()"},
    {"UploadModelAction", "Upload model", "arrow_up.png", "h", -1, "UploadModel()"},
    {"FTPManagementAction", "Open management dialog", "", "", -1, "OpenFTPManagementDialog()"},
    {"AccountAction", "&Account", "", "", -1, "OpenAccountWindowActionTriggered()"},
    {"ShowVolumeAction", "Show volume", "toolbar/volume.png", "c", 87, "ShowVolumeActionTriggered()"},
    {"ShowOutlineAction", "Show outline", "toolbar/outline.png", "c", 88, "ShowOutlineActionTriggered()"},
    {"ShowPlanesAction", "Show planes", "toolbar/planes.png", "C", 89, "ShowPlanesActionTriggered()"},
    {"ShowMIPVolumeQualityAction", "Show MPI", "toolbar/mip.png", "c", 108,
     "ShowMIPVolumeQualityActionTriggered()"},
    {"ShowGoodVolumeQualityAction", "Show good volume quality", "toolbar/quality.png", "c", 90,
     "ShowGoodVolumeQualityActionTriggered()"},
    {"Show3DObjectsAction", "Show 3D objects", "toolbar/model.png", "C", 91,
     "Show3DObjectsActionTriggered()"},
    {"ShowOclussionAction", "Show occlusion", "toolbar/occlusion.png", "u", 97,
     "ShowOclussionActionTriggered()"},
    {"UpdateOclussionAction", "Update occlusion", "", "", -2, "UpdateOclussionActionTriggered()"},
    {"ShowOclussionOnlyContactAction", "Show occlusion contact", "", "u", -1,
     "ShowOclussionOnlyContactActionTriggered()"},
    {"ShowCollisionAction", "Show collisions", "toolbar/collision.png", "u", 92,
     "ShowCollisionActionTriggered()"},
    {"DetectCollisionsAction", "Detect collisions", "toolbar/detect.png", "u", -1, ""},
    {"DicomViewAction", "DICOM view", "toolbar/dicomview.png", "C", 34, "DicomViewActionTriggered()"},
    {"PanoramicViewAction", "Panoramic view", "toolbar/panoramicview.png", "C", -1,
     "PanoramicViewActionTriggered()"},
    {"SixViewAction", "Six views", "toolbar/sixview.png", "C", 36, "SixViewActionTriggered()"},
    {"CustomViewAction", "Custom views", "toolbar/customview.png", "C", 114, "CustomViewActionTriggered()"},
    {"SuperimpositionViewAction", "Superimposition view", "toolbar/superimpositionviewmvdm.png", "u", 35,
     "SuperimpositionViewActionTriggered()"},
    {"OneViewAction", "One view", "toolbar/oneview.png", "u", 38, "OneViewActionTriggered()"},
    {"FourViewAction", "Four views", "toolbar/fourview.png", "u", 37, "FourViewActionTriggered()"},
    {"DoubleViewAction", "Two views", "toolbar/two_views.png", "u", 113, "DoubleViewActionTriggered()"},
    {"OcclusionViewAction", "Occlusion view", "toolbar/occlusionview.png", "u", 39,
     "OcclusionViewActionTriggered()"},
    {"ShowGridAction", "Show Grid", "toolbar/showgrid.png", "cd", 47, "ShowGridActionTriggered()"},
    {"HideBasesAction", "Hide bases", "toolbar/hidebases.png", "Cd", 50, "HideBasesActionTriggered()"},
    {"HideLeftAction", "Hide left side", "toolbar/leftside.png", "Cdh", -1, "HideLeftActionTriggered()"},
    {"HideRightAction", "Hide right side", "toolbar/rightside.png", "Cdh", -1, "HideRightActionTriggered()"},
    {"PerspectiveOrIsometricViewAction", "Perspective view", "toolbar/perspective.png", "Cd", 100,
     "PerspectiveOrIsometricViewActionTriggered()"},
    {"StereoViewAction", "Stereo view", "toolbar/stereo.png", "Cd", 106, "StereoViewActionTriggered()"},
    {"UpperJawAction", "Show Maxilla", "toolbar/upperjaw.png", "ud", 48, "UpperJawActionTriggered()"},
    {"BothJawAction", "Show both jaws", "toolbar/bothjaw.png", "Cd", -1, "BothJawActionTriggered()"},
    {"LowerJawAction", "Show Mandible", "toolbar/lowerjaw.png", "ud", 49, "LowerJawActionTriggered()"},
    {"FrontViewAction", "Front view", "toolbar/frontview.png", "", 41, "FrontViewActionTriggered()"},
    {"BackViewAction", "Back view", "toolbar/backview.png", "", 42, "BackViewActionTriggered()"},
    {"LeftViewAction", "Left view", "toolbar/leftview.png", "", 43, "LeftViewActionTriggered()"},
    {"RightViewAction", "Right view", "toolbar/rightview.png", "", 44, "RightViewActionTriggered()"},
    {"TopViewAction", "Top view", "toolbar/topview.png", "", 45, "TopViewActionTriggered()"},
    {"BottomViewAction", "Bottom view", "toolbar/bottomview.png", "", 46, "BottomViewActionTriggered()"},
    {"ResetViewAction", "Reset view", "toolbar/resetview.png", "", 40, "ResetViewActionTriggered()"},
    {"RotateViewAction", "Rotate", "toolbar/rotateview.png", "C", 28, "RotateViewActionTriggered()"},
    {"TranslateViewAction", "Pan", "toolbar/translateview.png", "u", 27, "TranslateViewActionTriggered()"},
    {"ScaleViewAction", "Zoom", "toolbar/scaleview.png", "u", 29, "ScaleViewActionTriggered()"},
    {"ScaleSingleViewAction", "Single", "", "", -1, "ScaleSingleViewActionTriggered()"},
    {"ScaleAllViewsAction", "All", "", "", -1, "ScaleAllViewsActionTriggered()"},
    {"TranslateSingleViewAction", "Single", "", "", -1, "TranslateSingleViewActionTriggered()"},
    {"TranslateAllViewsAction", "All", "", "", -1, "TranslateAllViewsActionTriggered()"},
    {"RotateObjectAction", "Rotate object", "toolbar/rotateobject.png", "u", 32,
     "RotateObjectActionTriggered()"},
    {"TranslateObjectAction", "Pan object", "toolbar/translateobject.png", "u", 31,
     "TranslateObjectActionTriggered()"},
    {"ScaleObjectAction", "Scale object", "toolbar/scaleobject.png", "u", -1, "ScaleObjectActionTriggered()"},
    {"TranslatePivotAction", "Pan pivot", "toolbar/translatepivot.png", "u", 33,
     "TranslatePivotActionTriggered()"},
    {"PickPointAction", "Pick point", "toolbar/pickpoint.png", "u", 30, "PickPointActionTriggered()"},
    {"SuperImposeModelsAction", "Superimpose models", "toolbar/superimpose.png", "", -1,
     "SuperImposeModelsActionTriggered()"},
    {"CancelSuperImposeModelsAction", "Cancel superimposition", "toolbar/cancel.png", "", -1,
     "CancelSuperImposeModelsActionTriggered()"},
    {"ExportAction", "Export", "", "", 9, "ExportActionTriggered()"},
    {"ExportVisibleObjectsSeperatelyAction", "Export visible objects seperately", "", "", -1,
     "ExportVisibleObjectsSeperatelyTriggered()"},
    {"RevertSoftTissueObjectTypeAction", "Revert soft tissue object types", "", "", -1,
     "RevertSoftTissueObjectType()"},
    {"ExportAttachementsAction", "Export attachements", "", "", -1, "CopyAttachementSTL_MacOS()"},
    {"ShowAllObjectsMenuAction", "Show all", "", "", -1, "ShowAllObjectsAction()"},
    {"LoadAttachmentAction", "Load attachement", "toolbar/attachment.png", "", -1,
     "LoadAttachmentActionTriggered()"},
    {"MergeUpperObjectsAction", "Merge upper objects", "", "", -1, ""},
    {"MergeUpperObjectsFromViewAction", "Merge upper objects from view", "", "", -1, ""},
    {"MergeLowerObjectsFromViewAction", "Merge lower objects from view", "", "", -1, ""},
    {"MergeLowerObjectsAction", "Merge lower objects", "", "", -1, ""},
    {"ReplaceGeometryObjectAction", "Replace object", "", "", -1, "ReplaceGeometryObjectActionTriggered()"},
    {"LoadAttachementCube05Action", "Load cube 0.5 mm", "", "", -1, "LoadAttachementCube05()"},
    {"LoadAttachementCube10Action", "Load cube 1.0 mm", "", "", -1, "LoadAttachementCube10()"},
    {"LoadAttachementCube15Action", "Load cube 1.5 mm", "", "", -1, "LoadAttachementCube15()"},
    {"LoadAttachementCube20Action", "Load cube 2.0 mm", "", "", -1, "LoadAttachementCube20()"},
    {"LoadAttachementCube25Action", "Load cube 2.5 mm", "", "", -1, "LoadAttachementCube25()"},
    {"LoadAttachementCube30Action", "Load cube 3.0 mm", "", "", -1, "LoadAttachementCube30()"},
    {"LoadAttachementCube35Action", "Load cube 3.5 mm", "", "", -1, "LoadAttachementCube35()"},
    {"LoadAttachementCube40Action", "Load cube 4.0 mm", "", "", -1, "LoadAttachementCube40()"},
    {"LoadAttachementBall05Action", "Load ball 0.5 mm", "", "", -1, "LoadAttachementBall05()"},
    {"LoadAttachementBall10Action", "Load ball 1.0 mm", "", "", -1, "LoadAttachementBall10()"},
    {"LoadAttachementBall15Action", "Load ball 1.5 mm", "", "", -1, "LoadAttachementBall15()"},
    {"LoadAttachementBall20Action", "Load ball 2.0 mm", "", "", -1, "LoadAttachementBall20()"},
    {"LoadAttachementBall25Action", "Load ball 2.5 mm", "", "", -1, "LoadAttachementBall25()"},
    {"LoadAttachementBall30Action", "Load ball 3.0 mm", "", "", -1, "LoadAttachementBall30()"},
    {"LoadAttachementBall35Action", "Load ball 3.5 mm", "", "", -1, "LoadAttachementBall35()"},
    {"LoadAttachementBall40Action", "Load ball 4.0 mm", "", "", -1, "LoadAttachementBall40()"},
    {"LoadAttachmentOval20Action", "Load oval 3.0 mm x 2.0 mm", "", "", -1, "LoadAttachmentOval20()"},
    {"LoadAttachmentTrapezoid30Action", "Load trapezoid 3.0 mm", "", "", -1, "LoadAttachmentTrapezoid30()"},
    {"LoadAttachmentTrapezoid40Action", "Load trapezoid 4.0 mm", "", "", -1, "LoadAttachmentTrapezoid40()"},
    {"LoadAttachmentTrapezoid50Action", "Load trapezoid 5.0 mm", "", "", -1, "LoadAttachmentTrapezoid50()"},
};

const ExpectedAction kMeasurementPanelMade[] = {
    {"HorizontalPlaneAction", "Horizontal plane", "toolbar/horizontalplane.png", "c", 69,
     "HorizontalPlaneButtonClickedSlot()"},
    {"SagittalPlaneAction", "Sagittal plane", "toolbar/sagittalplane.png", "c", 70,
     "SagittalPlaneButtonClickedSlot()"},
    {"FrontalPlaneAction", "Frontal plane", "toolbar/frontalplane.png", "c", 71,
     "FrontalPlaneButtonClickedSlot()"},
    {"MovePlaneAnteriorlyAction", "Move current plane anteriorly (+1)", "", "d", 101,
     "MovePlaneAnteriorlyActionTriggered()"},
    {"MovePlaneAnteriorlySmallAction", "Move current plane anteriorly (+0.1)", "", "d", 102,
     "MovePlaneAnteriorlySmallActionTriggered()"},
    {"MovePlanePosteriorlyAction", "Move current plane posteriorly (+1)", "", "d", 103,
     "MovePlanePosteriorlyActionTriggered()"},
    {"MovePlanePosteriorlySmallAction", "Move current plane posteriorly (+0.1)", "", "d", 104,
     "MovePlanePosteriorlySmallActionTriggered()"},
    {"SectionByPlaneAction", "Section by current plane", "toolbar/planesection.png", "", 72,
     "SectionByPlaneClickedSlot()"},
    {"InverseSectionAction", "Inverse section", "toolbar/planesectioninverse.png", "", 73,
     "InverseSectionClickedSlot()"},
    {"ResetSectionAction", "Reset section", "toolbar/planesectionreset.png", "", 74,
     "ResetSectionClickedSlot()"},
    {"PointToPointMeasurementAction", "Point to point measurement", "toolbar/pointtopoint.png", "c", 75,
     "PointToPointMeasurementButtonClickedSlot()"},
    {"PointToPlaneMeasurementAction", "Point to plane measurement", "toolbar/pointtoplane.png", "c", 76,
     "PointToPlaneMeasurementButtonClickedSlot()"},
    {"AngleMeasurementAction", "Angle measurement", "toolbar/angle.png", "c", 77,
     "AngleMeasurementButtonButtonClickedSlot()"},
    {"SegmentMeasurementAction", "Segment measurement", "toolbar/segment.png", "c", 109,
     "SegmentMeasurementButtonButtonClickedSlot()"},
    {"ReferencePointMeasurementAction", "Reference point measurement", "toolbar/referencepoint.png", "c", 110,
     "ReferencePointMeasurementButtonButtonClickedSlot()"},
    {"PlaneToPlaneMeasurementAction", "Plane to plane measurement", "toolbar/planetoplane.png", "n", 78,
     "PlaneToPlaneMeasurementButtonClickedSlot()"},
    {"OverjetMeasurementAction", "Overjet", "toolbar/overjet.png", "c", 80,
     "OverjetMeasurementButtonClickedSlot()"},
    {"OverbiteMeasurementAction", "Overbite", "toolbar/overbite.png", "c", 79,
     "OverbiteMeasurementButtonClickedSlot()"},
    {"ProjectOnPlaneAction", "Project on plane", "", "", 94, "ProjectOnPlaneActionTriggered()"},
    {"PrintMeasurementsAction", "Print measurements", "", "d", 81, "PrintMeasurementsActionTriggered()"},
};

const ExpectedAction kToolsMade[] = {
    {"TakePictureAction", "Take picture", "toolbar/screenshot.png", "", 82, "TakePictureActionTriggered()"},
    {"ApplicationSettingsAction", "Application settings", "", "", 84, "ApplicationSettingsActionTriggered()"},
    {"ShortcutsSettingsAction", "Keyboard shortcuts", "", "", 83, "ShortcutsSettingsActionTriggered()"},
    {"LanguageChangingAction", "Change language", "toolbar/lang.png", "", 98,
     "LanguageChangingActionTriggered()"},
    {"PrintViewAction", "Print view", "", "", 14, "PrintViewActionTriggered()"},
    {"PrintViewWhiteAction", "Print view (white background)", "", "", 15, "PrintViewWhiteActionTriggered()"},
    {"Print1To1FrontAction", "Print model front view 1:1", "", "d", 17, "Print1To1FrontActionTriggered()"},
    {"Print1To1LeftAction", "Print model left view 1:1", "", "d", 18, "Print1To1LeftActionTriggered()"},
    {"Print1To1RightAction", "Print model right view 1:1", "", "d", 19, "Print1To1RightActionTriggered()"},
    {"Print1To1TopAction", "Print model top view 1:1", "", "d", 20, "Print1To1TopActionTriggered()"},
    {"Print1To1BottomAction", "Print model bottom view 1:1", "", "d", 21, "Print1To1BottomActionTriggered()"},
    {"PrintOcclusionAction", "Print occlusion", "", "d", 16, "PrintOcclusionActionTriggered()"},
    {"GeneratePDFWithSixViewsAction", "Generate PDF with six views", "", "", -1, "GeneratePDFwithSixViews()"},
    {"GenerateXMLAction", "Generate XML", "", "", -1, "GenerateXML()"},
    {"TeethSegmentationBatchAction", "Teeth segmentation batch", "", "", 22,
     "TeethSegmentationBatchActionTriggered()"},
    {"ImportCefalometryAction", "Import cefalometry", "", "", -1, "ImportCefalometryActionTiggered()"},
    {"ExportCefalometryAction", "Export cefalometry", "", "", -1, "ExportCefalometryActionTiggered()"},
    {"DeleteCefalometryAction", "Delete cefalometry", "", "", -1, "DeleteCefalometryActionTiggered()"},
    {"SwapRightLeftDICOMPixelsAction", "Swap DICOMs right with left", "", "", 26,
     "SwapRightLeftDICOMPixelsActionTriggered()"},
    {"SwapTopWithBottomLayersAction", "Swap DICOMs head with foot", "", "", 105,
     "SwapTopWithBottomLayersActionTriggered()"},
    {"SwapFrontWithBackLayersAction", "Swap DICOMs anterior with posterior", "", "", -1,
     "SwapFrontWithBackLayersActionTriggered()"},
    {"CreateGeometryFromLayersAction", "Create 3D object from volume", "", "", -1,
     "CreateGeometryFromLayersActionTriggered()"},
    {"HideShowAction", "Show/Hide all tabs", "toolbar/hidepanels.png", "", 96, "HideShowActionTriggered()"},
    {"ShowAllTabsAction", "Show default tabs", "", "h", -1, "ShowAllTabsActionTriggered()"},
    {"SkinDarkAction", "Dark", "", "", 85, "SkinDarkActionTriggered()"},
    {"SkinLightAction", "Light", "", "", 86, "SkinLightActionTriggered()"},
    {"SkinBeigeAction", "Beige", "", "", -1, "SkinBeigeActionTriggered()"},
    {"SkinGreyAction", "Grey", "", "", -1, "SkinGreyActionTriggered()"},
    {"SkinMoonAction", "Moon", "", "", -1, "SkinMoonActionTriggered()"},
    {"ResetSoftwareGUIAction", "Reset software GUI", "", "", -1, "ResetSoftwareGUIActionTriggered()"},
    {"HelpAction", "Help", "", "", 95, "HelpActionTriggered()"},
    {"InstructionsForUseAction", "Instructions for use", "", "", -1, "OpenPDFWithInstructions()"},
    {"SendFeedbackAction", "Send feedback", "", "", -1, "SendFeedbackActionTriggered()"},
    {"VersionHistoryAction", "Version history", "", "", 99, "VersionHistoryActionTriggered()"},
    {"AboutAction", "About", "toolbar/about.png", "", 93, "AboutActionTriggered()"},
    {"ViewerPictureAction", "Pictures", ":/resources/tabs/tab_pictures.png", "", -1,
     "ViewerPictureActionTrigered()"},
};

std::vector<ExpectedAction> Expected(bool withMeasurementsPanel)
{
    std::vector<ExpectedAction> rows(std::begin(kAlwaysMade), std::end(kAlwaysMade));
    if (withMeasurementsPanel)
        rows.insert(rows.end(), std::begin(kMeasurementPanelMade), std::end(kMeasurementPanelMade));
    rows.insert(rows.end(), std::begin(kToolsMade), std::end(kToolsMade));
    return rows;
}

// The actions that wait for their work (or never get any), hidden at creation.
const char* const kHiddenAtStart[] = {
    "ExportAttachementsAction",
    "ShowAllTabsAction",
    "LoadAttachementCube05Action",
    "LoadAttachementCube10Action",
    "LoadAttachementCube15Action",
    "LoadAttachementCube20Action",
    "LoadAttachementCube25Action",
    "LoadAttachementCube30Action",
    "LoadAttachementCube35Action",
    "LoadAttachementCube40Action",
    "LoadAttachementBall05Action",
    "LoadAttachementBall10Action",
    "LoadAttachementBall15Action",
    "LoadAttachementBall20Action",
    "LoadAttachementBall25Action",
    "LoadAttachementBall30Action",
    "LoadAttachementBall35Action",
    "LoadAttachementBall40Action",
    "LoadAttachmentOval20Action",
    "LoadAttachmentTrapezoid30Action",
    "LoadAttachmentTrapezoid40Action",
    "LoadAttachmentTrapezoid50Action",
};

class MainWindowActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        Settings().ResetShortcutsToDefaults();
        for (QString& entry : Settings().lastOpenedModels)
            entry.clear();
    }
    void TearDown() override
    {
        MainWindow::SetMeasurementsPanelFactory(nullptr);
        MainWindow::SetActionRefreshSuspended(false);
        Settings().ResetShortcutsToDefaults();
    }
};

QKeySequence KeysOf(int entry)
{
    if (entry == -2)
        return QKeySequence(QStringLiteral("o"), QKeySequence::NativeText);
    if (entry < 0)
        return QKeySequence();
    return QKeySequence(Settings().GetShortcut(entry), QKeySequence::NativeText);
}

// Slots reached on the window while a spy is installed.
std::vector<int>* reachedSlots = nullptr;
QObject* spiedReceiver = nullptr;

void OnSlotBegin(QObject* receiver, int index, void**)
{
    if (reachedSlots && receiver == spiedReceiver)
        reachedSlots->push_back(index);
}

class SlotSpy
{
public:
    explicit SlotSpy(QObject* receiver)
    {
        spiedReceiver = receiver;
        reachedSlots = &reached;
        // Qt keeps the pointer: the set lives as long as the program.
        static QSignalSpyCallbackSet set = {nullptr, &OnSlotBegin, nullptr, nullptr};
        qt_register_signal_spy_callbacks(&set);
    }
    ~SlotSpy()
    {
        qt_register_signal_spy_callbacks(nullptr);
        reachedSlots = nullptr;
        spiedReceiver = nullptr;
    }
    std::vector<int> reached;
};

QString NameOf(const MainWindow& window, QAction* action)
{
    for (const QString& name : window.GetActionNames())
        if (window.GetAction(name) == action)
            return name;
    return QString();
}

// Closes whatever a triggered action left open: message boxes through the watcher, file
// dialogs here.
void CloseFileDialogs(MainWindow& window)
{
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            dialog->reject();
}

void CheckTables(bool withMeasurementsPanel)
{
    SCOPED_TRACE(withMeasurementsPanel ? "with the measurements panel" : "without the measurements panel");
    // The window makes its measurements panel; a factory that answers null stands for a
    // window without it.
    MainWindow::SetMeasurementsPanelFactory(withMeasurementsPanel
                                                ? std::function<QWidget*(QWidget*)>()
                                                : [](QWidget*) -> QWidget* { return nullptr; });
    MainWindow::SetActionRefreshSuspended(true);
    MainWindow window;
    MainWindow::SetActionRefreshSuspended(false);

    const std::vector<ExpectedAction> expected = Expected(withMeasurementsPanel);
    ASSERT_EQ(expected.size(), withMeasurementsPanel ? 163u : 143u);
    QStringList names;
    for (const ExpectedAction& row : expected)
        names << QLatin1String(row.name);
    EXPECT_EQ(window.GetActionNames(), names);

    QStringList hidden;
    for (const char* name : kHiddenAtStart)
        if (window.GetAction(QLatin1String(name)))
            hidden << QLatin1String(name);
    QStringList pending;
    for (QAction* action : window.GetPendingActions())
        pending << NameOf(window, action);
    hidden.sort();
    pending.sort();
    EXPECT_EQ(pending, hidden);

    for (const ExpectedAction& row : expected) {
        SCOPED_TRACE(row.name);
        QAction* action = window.GetAction(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->text(), QLatin1String(row.text));
        const QString state = QLatin1String(row.state);
        const bool checkable = state.contains('c') || state.contains('C') || state.contains('u');
        EXPECT_EQ(action->isCheckable(), checkable);
        // The exclusive layout group keeps one check mark of the two the table gives.
        if (QLatin1String(row.name) != QLatin1String("CustomViewAction")) {
            EXPECT_EQ(action->isChecked(), state.contains('C'));
        }
        const bool hiddenAtStart = hidden.contains(QLatin1String(row.name)) || state.contains('h');
        EXPECT_EQ(action->isVisible(), !hiddenAtStart);
        if (!hiddenAtStart) { // a hidden action is disabled with it
            EXPECT_EQ(action->isEnabled(), !state.contains('d'));
        }
        EXPECT_EQ(action->shortcut(), KeysOf(row.entry));
        // An icon only where the table names one, and then exactly when its file is there.
        QString iconPath;
        if (*row.icon)
            iconPath = row.icon[0] == ':' ? QLatin1String(row.icon)
                                          : QString::fromStdWString(Settings().GetLayoutPath(
                                                QString::fromLatin1(row.icon).toStdWString()));
        EXPECT_EQ(!action->icon().isNull(), !iconPath.isEmpty() && QFile::exists(iconPath))
            << iconPath.toStdString();
    }

    // The layout group: exclusive, seven actions in this order.
    QActionGroup* group = window.GetViewLayoutActionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    QStringList members;
    for (QAction* action : group->actions())
        for (const QString& name : names)
            if (window.GetAction(name) == action)
                members << name;
    EXPECT_EQ(members,
              QStringList({"SuperimpositionViewAction", "SixViewAction", "CustomViewAction", "FourViewAction",
                           "OneViewAction", "OcclusionViewAction", "DoubleViewAction"}));
    EXPECT_FALSE(group->actions().contains(window.GetAction("DicomViewAction")));
    EXPECT_FALSE(group->actions().contains(window.GetAction("PanoramicViewAction")));

    // The zoom and pan menus hold their two actions each, and nothing else does.
    ASSERT_NE(window.GetScaleViewMenu(), nullptr);
    EXPECT_EQ(window.GetScaleViewMenu()->actions(),
              QList<QAction*>(
                  {window.GetAction("ScaleSingleViewAction"), window.GetAction("ScaleAllViewsAction")}));
    EXPECT_EQ(window.GetTranslateViewMenu()->actions(),
              QList<QAction*>({window.GetAction("TranslateSingleViewAction"),
                               window.GetAction("TranslateAllViewsAction")}));
}

TEST_F(MainWindowActionsTest, TablesGiveEveryActionItsTextIconStateAndKey)
{
    CheckTables(false);
    CheckTables(true);
}

TEST_F(MainWindowActionsTest, EveryActionReachesItsSlotWhenTriggered)
{
    MainWindow::SetMeasurementsPanelFactory([](QWidget* parent) { return new QWidget(parent); });
    MainWindow window;
    window.ReleasePendingActionsForTest();

    for (const ExpectedAction& row : Expected(true)) {
        if (!*row.slot)
            continue;
        SCOPED_TRACE(row.name);
        QAction* action = window.GetAction(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        action->setVisible(true);
        action->setEnabled(true);
        const int index = MainWindow::staticMetaObject.indexOfSlot(row.slot);
        ASSERT_GE(index, 0);
        std::vector<int> reached;
        {
            // A message box or modal dialog that the slot runs is closed at once.
            ModalWatcher watcher([](QWidget* modal) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            });
            SlotSpy spy(&window);
            action->trigger();
            reached = spy.reached;
        }
        CloseFileDialogs(window);
        ASSERT_FALSE(reached.empty());
        EXPECT_EQ(reached.front(), index);
    }
}

// Under a translation the texts change, except "Show all" and the attachment sizes.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

TEST_F(MainWindowActionsTest, ShowAllAndAttachmentSizesStayUntranslated)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        EXPECT_EQ(window.GetAction("ExitAction")->text(), QStringLiteral("<Exit>"));
        EXPECT_EQ(window.GetAction("ShowAllObjectsMenuAction")->text(), QStringLiteral("Show all"));
        EXPECT_EQ(window.GetAction("LoadAttachementCube05Action")->text(),
                  QStringLiteral("<Load cube> 0.5 mm"));
        EXPECT_EQ(window.GetAction("LoadAttachmentOval20Action")->text(),
                  QStringLiteral("<Load oval> 3.0 mm x 2.0 mm"));
        EXPECT_EQ(window.GetAction("LoadAttachmentTrapezoid50Action")->text(),
                  QStringLiteral("<Load trapezoid> 5.0 mm"));
        EXPECT_EQ(window.GetAction("LastOpenedModel0Action")->text(), QString());
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(MainWindowActionsTest, KeysFollowTheSettingsTable)
{
    // Entry 12 written to Settings.xml and read back.
    Settings().shortcuts[12].keys = QStringLiteral("Ctrl+Shift+Q");
    ASSERT_TRUE(Settings().Save());
    Settings().ResetShortcutsToDefaults();
    Settings().Load();
    ASSERT_EQ(Settings().GetShortcut(12), QStringLiteral("Ctrl+Shift+Q"));
    // Entry 105 is not stored in the file; it is set for this run only.
    Settings().shortcuts[105].keys = QStringLiteral("Ctrl+Shift+H");

    MainWindow window;
    window.ReleasePendingActionsForTest();
    EXPECT_EQ(window.GetAction("ExitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    // Entry 105 belongs to the head-foot swap alone.
    EXPECT_EQ(window.GetAction("SwapTopWithBottomLayersAction")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+H")));
    EXPECT_TRUE(window.GetAction("SwapFrontWithBackLayersAction")->shortcut().isEmpty());
    // Entries 0 and 1 open model files; the study opens carry no key.
    EXPECT_EQ(window.GetAction("LoadMIVOFileAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(window.GetAction("LoadMIVOFileForComparisonAction")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(window.GetAction("OpenStudyAction")->shortcut().isEmpty());
    EXPECT_TRUE(window.GetAction("OpenStudyForComparisonAction")->shortcut().isEmpty());

    // A cleared entry removes the key; the occlusion update keeps its own "o".
    Settings().shortcuts[47].keys.clear();
    Settings().shortcuts[12].keys = QStringLiteral("Ctrl+Q");
    window.ApplyShortcuts();
    EXPECT_TRUE(window.GetAction("ShowGridAction")->shortcut().isEmpty());
    EXPECT_EQ(window.GetAction("ExitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(window.GetAction("UpdateOclussionAction")->shortcut(), QKeySequence(QStringLiteral("O")));

    // No key is carried by two actions.
    QMap<QString, QString> owners;
    for (const QString& name : window.GetActionNames()) {
        const QKeySequence keys = window.GetAction(name)->shortcut();
        if (keys.isEmpty())
            continue;
        EXPECT_FALSE(owners.contains(keys.toString()))
            << name.toStdString() << " and " << owners.value(keys.toString()).toStdString();
        owners.insert(keys.toString(), name);
    }
    Settings().ResetShortcutsToDefaults();
    Settings().Save();
}

TEST_F(MainWindowActionsTest, CtrlOOpensTheModelFileDialogInTheShownWindow)
{
    MainWindow window;
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // Without a window manager the window is made active by hand.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window, 1000);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QFileDialog* shown = nullptr;
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            shown = dialog;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Open model file"));
    shown->reject();

    // A hidden action's key is inert. The key is one that no shown action shares, so the
    // click can reach nothing else.
    QAction* hidden = nullptr;
    for (QAction* action : window.GetPendingActions()) {
        if (action->shortcut().isEmpty())
            continue;
        bool shared = false;
        for (const QString& name : window.GetActionNames()) {
            QAction* other = window.GetAction(name);
            shared = shared || (other != action && other->isVisible() && other->shortcut() == action->shortcut());
        }
        if (!shared) {
            hidden = action;
            break;
        }
    }
    // Once every action with a key is built, none is left hidden to try.
    if (hidden) {
        QSignalSpy triggered(hidden, &QAction::triggered);
        const int key = hidden->shortcut()[0];
        QTest::keyClick(&window, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        QCoreApplication::processEvents();
        EXPECT_EQ(triggered.count(), 0) << hidden->objectName().toStdString();
    }
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        EXPECT_FALSE(dialog->isVisible());
    window.close();
}

} // namespace
