// The action-state refresh of the main window over a table of study states, the undo and
// redo actions, the recent models and the cephalometry panel's switch to the one view.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::BaseViewWidget;
using Mivo::Geometry::Geometry;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// Each test builds its own window, while the settings, the panel factory and the undo history are
// shared by the whole program. Tests that change the recent models or the history put them back at
// their end, because later tests start from what they find.
class MainWindowRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        // The factory is static and has to be in place before a test constructs its window. A
        // plain widget stands for the panel here, and TearDown takes the factory away again so
        // that it does not reach windows of other tests.
        MainWindow::SetMeasurementsPanelFactory([](QWidget* parent) { return new QWidget(parent); });
    }
    void TearDown() override { MainWindow::SetMeasurementsPanelFactory(nullptr); }
};

// A study with one model set holding the lower-jaw sample under the given type code.
Study* MakeStudy(int32_t code)
{
    // The study has two model sets: the first stays empty, the second receives the mesh and is
    // made active through index 1. With index 0 active the object modes would stay disabled, as
    // the end of SelectionDecidesTheObjectModes shows.
    auto* study = new Study(false);
    // Models move only in a later model set, with no set-up position shown.
    study->CreateGeometry();
    std::shared_ptr<Geometry> scene = study->CreateGeometry();
    study->activeGeometryIndex = 1;
    scene->initialNamedMatrix = 1000;
    scene->finalNamedMatrix = 1000;
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(
        TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")).toStdWString(), nullptr, scene.get(),
        &options);
    // A function that returns a value cannot use the ASSERT macros, so a failed import is reported
    // here and then skipped by the conditions. The caller still gets a study in that case, but its
    // scene holds no object.
    EXPECT_TRUE(importer);
    if (importer) {
        std::vector<Mivo::Geometry::GeometryObject*> objects = importer->Import();
        EXPECT_EQ(objects.size(), 1u);
        if (objects.size() == 1) {
            // The same mesh serves as jaw, base or attachment: the refresh is tested against the
            // type code, not against the shape. The code is set before the object joins the scene.
            objects[0]->SetTypeCode(code);
            scene->AppendGeometryObject(objects[0]);
        }
    }
    // Gives the study a file of its own, which saving in place needs. The new model in
    // ActionsFollowTheOpenStudy shows the opposite case, where only "save as" is enabled.
    study->fileName = L"/tmp/study.qel";
    return study;
}

// Selects the object of that code in the active model set; objects may be moved there.
void Select(Study* study, int32_t code)
{
    // Works on whichever model set is active at the time of the call and refreshes nothing. The
    // tests call it before SetStudy, so the window's first refresh already sees the selection.
    Geometry* scene = study->GetActiveGeometry();
    scene->GetParameters().selectionIsObject = true;
    scene->GetParameters().selectedObjectType = code;
    scene->GetParameters().moveEnabled = true;
    scene->GetParameters().rotateEnabled = true;
}

// An unknown name fails the test and also reads as disabled, so a misspelt action cannot pass
// unnoticed in an EXPECT_FALSE.
bool En(MainWindow& window, const char* name)
{
    QAction* action = window.GetAction(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action && action->isEnabled();
}

// Unlike En, an unknown name simply reads as not visible and reports nothing.
bool Vis(MainWindow& window, const char* name)
{
    QAction* action = window.GetAction(QLatin1String(name));
    return action && action->isVisible();
}

bool Chk(MainWindow& window, const char* name)
{
    QAction* action = window.GetAction(QLatin1String(name));
    return action && action->isChecked();
}

// Null when the current layout is not a BaseViewWidget. The tests ask again after each SetStudy,
// because opening a study may change which layout is shown.
BaseViewWidget* Layout(MainWindow& window)
{
    return qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
}

// One window goes through the states in turn: no study, a new file, a read-only model, an editable
// one, a comparison and no study again. Each block therefore also checks that nothing of the state
// before it lingers.
TEST_F(MainWindowRefreshTest, ActionsFollowTheOpenStudy)
{
    MainWindow window;
    // A hidden action always reads disabled in Qt. Actions still waiting for their work have to be
    // released first, or En would give false for them whatever the study allows.
    window.ReleasePendingActionsForTest();

    // No study: what needs one is disabled; panning and zooming stay available.
    window.UpdateActions();
    for (const char* name :
         {"SaveModelFileAction", "SaveModelFileAsAction", "ExportAction", "CloseStudyAction",
          "ShowGridAction", "FrontViewAction", "ResetViewAction", "PersonalInformationAction",
          "Print1To1FrontAction", "HorizontalPlaneAction", "ReferencePointMeasurementAction", "UndoAction",
          "RedoAction", "ClearHistoryAction", "ScaleObjectAction", "TranslatePivotAction", "PickPointAction",
          "SuperimpositionViewAction"})
        EXPECT_FALSE(En(window, name)) << name;
    EXPECT_TRUE(En(window, "TranslateViewAction"));
    EXPECT_TRUE(En(window, "ScaleViewAction"));
    EXPECT_TRUE(En(window, "RotateViewAction"));
    EXPECT_TRUE(En(window, "OcclusionViewAction"));
    EXPECT_FALSE(Vis(window, "RotateObjectAction"));
    EXPECT_FALSE(Vis(window, "SuperimpositionViewAction"));
    EXPECT_FALSE(Vis(window, "ExportVisibleObjectsSeperatelyAction"));
    EXPECT_TRUE(Chk(window, "OneViewAction"));
    EXPECT_FALSE(Chk(window, "SixViewAction"));
    EXPECT_FALSE(Chk(window, "CustomViewAction"));
    EXPECT_FALSE(Chk(window, "DicomViewAction"));
    EXPECT_FALSE(Chk(window, "PanoramicViewAction"));

    // "New file": the study is open, but what measures or prints a model waits for one.
    window.GetAction("NewModelFileAction")->trigger();
    // Triggering a disabled action does nothing, so a study that exists here also shows that "New
    // file" was available without one.
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_TRUE(window.GetStudy()->IsNewModel());
    for (const char* name :
         {"HorizontalPlaneAction", "PointToPointMeasurementAction", "OverbiteMeasurementAction",
          "PrintMeasurementsAction", "ProjectOnPlaneAction", "SaveModelFileAction"})
        EXPECT_FALSE(En(window, name)) << name;
    for (const char* name : {"SaveModelFileAsAction", "ExportAction", "CloseStudyAction", "ShowGridAction",
                             "ReferencePointMeasurementAction", "PersonalInformationAction",
                             "OpenNextModelAction", "SuperImposeModelsAction", "ReplaceMIVOFileAction"})
        EXPECT_TRUE(En(window, name)) << name;
    EXPECT_FALSE(En(window, "CancelSuperImposeModelsAction"));
    EXPECT_TRUE(Vis(window, "RotateObjectAction"));

    // A read-only laboratory model cannot be saved or exported.
    Study* readOnly = MakeStudy(0x10000);
    // Set before the study is handed over, since SetStudy refreshes the actions itself and no
    // UpdateActions call follows. Printing and measuring below stay enabled: only writing the
    // model out is barred.
    readOnly->SetReadOnly(true);
    window.SetStudy(readOnly, true);
    for (const char* name : {"SaveModelFileAction", "SaveModelFileAsAction", "ExportAction",
                             "ExportVisibleObjectsSeperatelyAction"})
        EXPECT_FALSE(En(window, name)) << name;
    EXPECT_TRUE(En(window, "PrintMeasurementsAction"));
    EXPECT_TRUE(En(window, "HorizontalPlaneAction"));
    EXPECT_FALSE(En(window, "PlaneToPlaneMeasurementAction"));

    // An editable model with a file: saved in place.
    window.SetStudy(MakeStudy(0x10000), true);
    EXPECT_TRUE(En(window, "SaveModelFileAction"));
    EXPECT_TRUE(En(window, "SaveModelFileAsAction"));

    // A comparison shows the superimposition layout and takes what works on one model.
    Study* compared = MakeStudy(0x10000);
    // Both fields are set before SetStudy, so its refresh already treats the study as a comparison
    // with a superimposition to cancel.
    compared->comparison = 1;
    compared->superimposition = 1;
    window.SetStudy(compared, true);
    EXPECT_TRUE(En(window, "SuperimpositionViewAction"));
    EXPECT_TRUE(Vis(window, "SuperimpositionViewAction"));
    for (const char* name :
         {"HideBasesAction", "HideLeftAction", "OcclusionViewAction", "ShowOclussionAction",
          "ShowCollisionAction", "ShowPlanesAction", "OpenNextModelAction", "SuperImposeModelsAction",
          "PrintOcclusionAction", "SwapTopWithBottomLayersAction", "ReplaceMIVOFileAction"})
        EXPECT_FALSE(En(window, name)) << name;
    EXPECT_TRUE(En(window, "CancelSuperImposeModelsAction"));
    // Written straight into the study, which tells nobody, so the refresh has to be asked for.
    // Only the superimposition ends here; comparison keeps its value of 1.
    compared->superimposition = 0;
    window.UpdateActions();
    EXPECT_FALSE(En(window, "CancelSuperImposeModelsAction"));

    window.SetStudy(nullptr, true);
    EXPECT_FALSE(Vis(window, "SuperimpositionViewAction"));
}

// The refresh may have to change the mouse mode as well as the actions. In the values used here 1
// goes with "RotateObjectAction", 3 with "TranslatePivotAction" and 4 with "ScaleObjectAction"; a
// mode whose action the selected type does not allow falls back to 1.
TEST_F(MainWindowRefreshTest, SelectionDecidesTheObjectModes)
{
    MainWindow window;
    window.ReleasePendingActionsForTest();
    BaseViewWidget* layout = Layout(window);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->GetFocusedGLWidget(), nullptr);

    // An attachment selected while "Scale object" is checked: back to rotating it.
    const int32_t attachment = Mivo::Geometry::GeometryObjectTypes::GetFirstAttachmentType(0x1100);
    Study* study = MakeStudy(attachment);
    Select(study, attachment);
    window.SetStudy(study, true);
    layout = Layout(window);
    // Puts the layout into a mode the selection does not allow. The refresh finds mode 4 with
    // scaling disabled for an attachment, and so sets mode 1 and moves the check mark to rotating.
    layout->SetObjectMouseModeQuietly(4);
    window.UpdateActions();
    ASSERT_TRUE(En(window, "RotateObjectAction"));
    EXPECT_EQ(layout->GetObjectMouseMode(), 1);
    EXPECT_TRUE(Chk(window, "RotateObjectAction"));
    EXPECT_FALSE(Chk(window, "ScaleObjectAction"));
    EXPECT_FALSE(En(window, "ScaleObjectAction"));
    EXPECT_FALSE(En(window, "TranslatePivotAction"));
    // The fallback is a correction and not a step of the user, so it must not appear in the undo
    // list.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);

    // The lower base may turn about a moved pivot, but is never scaled.
    Study* base = MakeStudy(0x10700);
    Select(base, 0x10700);
    window.SetStudy(base, true);
    layout = Layout(window);
    // The counterpart to the attachment: the pivot action is allowed for this type, so mode 3 has
    // to survive the refresh.
    layout->SetObjectMouseModeQuietly(3);
    window.UpdateActions();
    EXPECT_TRUE(En(window, "TranslatePivotAction"));
    EXPECT_FALSE(En(window, "ScaleObjectAction"));
    EXPECT_TRUE(Chk(window, "TranslatePivotAction"));
    EXPECT_EQ(layout->GetObjectMouseMode(), 3);

    // A jaw model: neither, and a pivot mode goes back to rotating.
    Study* jaw = MakeStudy(0x10000);
    Select(jaw, 0x10000);
    window.SetStudy(jaw, true);
    layout = Layout(window);
    // The same mode 3 as for the base, with only the type code changed from 0x10700 to 0x10000,
    // and this time it falls back to 1.
    layout->SetObjectMouseModeQuietly(3);
    window.UpdateActions();
    EXPECT_FALSE(En(window, "TranslatePivotAction"));
    EXPECT_FALSE(En(window, "ScaleObjectAction"));
    EXPECT_TRUE(En(window, "TranslateObjectAction"));
    EXPECT_EQ(layout->GetObjectMouseMode(), 1);

    // The first model set holds the models as taken: nothing there moves.
    jaw->activeGeometryIndex = 0;
    window.UpdateActions();
    EXPECT_FALSE(En(window, "RotateObjectAction"));
    EXPECT_FALSE(En(window, "TranslateObjectAction"));
}

// Follows one history set through the lists. After AddSet there is one step to undo and none to
// redo, after Undo it is the other way round, and clearing stays enabled in both cases because one
// list still holds something.
TEST_F(MainWindowRefreshTest, UndoAndRedoFollowTheirLists)
{
    MainWindow window;
    window.ReleasePendingActionsForTest();
    window.SetStudy(MakeStudy(0x10000), true);
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    // The history manager is shared by the program. The checks below count from an empty list, so
    // a set left by an earlier test stops this one here.
    ASSERT_EQ(history.GetUndoCount(), 0);
    EXPECT_FALSE(En(window, "UndoAction"));
    EXPECT_FALSE(En(window, "ClearHistoryAction"));

    auto* set = new Mivo::History::HistorySet();
    set->Add(new Mivo::History::Geometry::HistoryCommandGeometry(
        set, 0, window.GetStudy()->GetActiveGeometry(), nullptr));
    // The manager takes the set as a raw pointer, and the test does not delete it. Neither this
    // call nor Undo is relied on to refresh the actions, hence the UpdateActions after each.
    history.AddSet(set);
    window.UpdateActions();
    EXPECT_TRUE(En(window, "UndoAction"));
    EXPECT_FALSE(En(window, "RedoAction"));
    EXPECT_TRUE(En(window, "ClearHistoryAction"));

    history.Undo();
    window.UpdateActions();
    EXPECT_FALSE(En(window, "UndoAction"));
    EXPECT_TRUE(En(window, "RedoAction"));
    EXPECT_TRUE(En(window, "ClearHistoryAction"));
    // The manager outlives this window, and its command was built on this study's geometry.
    // Clearing also gives the next tests the undo count of 0 that they expect.
    history.Clear();
}

// The filled entries are 0 and 2, with a gap at 1. Every action has to follow the entry of its own
// number, so a refresh that stopped at the first empty entry or moved later ones up would fail.
TEST_F(MainWindowRefreshTest, RecentModelsShowExactlyTheFilledEntries)
{
    MainWindow window;
    // Earlier tests may have left models in the shared settings, so all four entries start empty.
    for (unsigned i = 0; i < 4; ++i)
        Settings().lastOpenedModels[i].clear();
    Settings().lastOpenedModels[0] = QStringLiteral("/models/first.qel");
    Settings().lastOpenedModels[2] = QStringLiteral("/models/third.qel");
    window.UpdateActions();
    const char* const names[] = {"LastOpenedModel0Action", "LastOpenedModel1Action", "LastOpenedModel2Action",
                                 "LastOpenedModel3Action"};
    for (unsigned i = 0; i < 4; ++i) {
        QAction* action = window.GetAction(QLatin1String(names[i]));
        // Expected visible for 0 and 2, hidden for 1 and 3. The text is compared for the hidden
        // ones too, so an emptied entry must not keep an old path.
        EXPECT_EQ(action->isVisible(), !Settings().lastOpenedModels[i].isEmpty()) << i;
        EXPECT_EQ(action->text(), Settings().lastOpenedModels[i]) << i;
    }
    // The settings outlast the test, and these made-up paths must not turn up in the recent list
    // of a later window.
    for (unsigned i = 0; i < 4; ++i)
        Settings().lastOpenedModels[i].clear();
}

// The argument says whether the panel is open. The switch to the one view belongs to the moment it
// opens, and not to each refresh while it stays open.
TEST_F(MainWindowRefreshTest, CephalometryPanelSwitchesToTheOneViewOnce)
{
    MainWindow window;
    window.ReleasePendingActionsForTest();
    window.SetStudy(MakeStudy(0x10000), true);
    auto* four = qobject_cast<BaseViewWidget*>(window.GetLayoutWidget(MainWindow::FourViewIndex));
    auto* one = qobject_cast<BaseViewWidget*>(window.GetLayoutWidget(MainWindow::OneViewIndex));
    ASSERT_TRUE(four && one);
    // Starts away from the one view, since otherwise the switch below could not be seen.
    window.SetCurrentLayout(four);

    window.UpdateCefalometryActions(true);
    EXPECT_EQ(window.GetCurrentLayout(), one);
    // While the panel is open the one view's action is disabled and its layout has mouse mode 0;
    // closing the panel brings back mode 1.
    EXPECT_FALSE(window.GetAction("OneViewAction")->isEnabled());
    EXPECT_EQ(one->GetMouseMode(), 0);

    // Stands for a user who picks another layout with the panel still open. The second call passes
    // true again, so nothing has changed for the panel and the four views must stay.
    window.SetCurrentLayout(four);
    window.UpdateCefalometryActions(true);
    EXPECT_EQ(window.GetCurrentLayout(), four);
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);

    // Closing is checked on the one view's mouse mode, so that layout has to be the current one
    // before the call with false.
    window.SetCurrentLayout(one);
    window.UpdateCefalometryActions(false);
    EXPECT_EQ(one->GetMouseMode(), 1);
    EXPECT_TRUE(window.GetAction("RotateViewAction")->isEnabled());
    // Neither the layout switch nor the changes of mouse mode may leave a step to undo.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
