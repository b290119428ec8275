// The view commands of the real window with the sample open: layout switches as undo steps,
// the camera presets, perspective and stereo across every layout, the double click that shows
// one view alone, jaws, sides and bases, the mouse and object modes, the model-set combo box,
// the export of the visible models and the reset of the window's placement.
// VELUNDA_SCREENSHOT_DIR, when set, receives a picture of the screen after each layout switch.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/panoramicsliceswidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/dicom/panoramicwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/fourviewwidget.h"
#include "components/views/glwidget.h"
#include "components/views/oneviewwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "mainwindow/filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "opengl/openglfunctions.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// The result of the save is ignored: a folder that can't be written, or a run with no primary
// screen, costs the picture but doesn't fail the test.
void SaveScreen(const QString& name)
{
    const QByteArray folder = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Runs the event loop for 150 ms so that pending layout and paint events are handled before
    // the grab. The wait comes after the folder check, so ordinary runs don't pay for it.
    QTest::qWait(150);
    // Window id 0 grabs the whole screen, not just the test window. The folder arrives as raw
    // bytes in the file system's encoding, hence decodeName.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QFile::decodeName(folder) + '/' + name + QStringLiteral(".png"));
}

// A copy of one view's camera, taken so that it can be compared after the view has moved on.
// Equality allows a small tolerance, because a camera restored through float arithmetic need not
// match bit for bit.
struct Camera
{
    Mivo::Math::Point translation;
    Mivo::Math::Point angles;
    float zoom = 0.0f;
    bool operator==(const Camera& other) const
    {
        // Each component may differ by less than 1e-4. Angles are compared as plain numbers with
        // no wrap-around, so two values a full turn apart count as different.
        auto same = [](const Mivo::Math::Point& a, const Mivo::Math::Point& b) {
            return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
        };
        return same(translation, other.translation) && same(angles, other.angles) &&
               std::abs(zoom - other.zoom) < 1e-5f;
    }
};

// A null view gives a default Camera instead of a failure, and two such cameras compare equal. A
// test that depends on a real view has to check the pointer itself.
Camera CameraOf(const GLWidget* view)
{
    Camera camera;
    if (view)
        view->GetCamera(&camera.translation, &camera.angles, &camera.zoom);
    return camera;
}

// Every view layout of the stack (the placeholder pages are not view layouts).
std::vector<BaseViewWidget*> Layouts(MainWindow& window)
{
    std::vector<BaseViewWidget*> layouts;
    // The list follows the page order of the stack, so two calls can be compared index by index as
    // long as no page was added or removed between them.
    for (int i = 0; i < window.GetCentralStack()->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(window.GetCentralStack()->widget(i)))
            layouts.push_back(layout);
    return layouts;
}

// Perspective flag and focused camera of every layout.
struct LayoutsState
{
    // The three lists run in parallel: index i in each belongs to the same layout. Lists of
    // different length compare unequal, so a layout created between two snapshots shows up as a
    // difference.
    std::vector<bool> perspective;
    std::vector<bool> stereo;
    std::vector<Camera> cameras;
    bool operator==(const LayoutsState& other) const
    {
        return perspective == other.perspective && stereo == other.stereo && cameras == other.cameras;
    }
};

// Takes the snapshot by value, so later changes to the layouts don't touch it. Only the focused
// view of each layout is recorded; a camera change in another cell of the same layout goes
// unnoticed here.
LayoutsState StateOf(MainWindow& window)
{
    LayoutsState state;
    for (BaseViewWidget* layout : Layouts(window)) {
        state.perspective.push_back(layout->IsPerspective());
        state.stereo.push_back(layout->IsStereo());
        state.cameras.push_back(CameraOf(layout->GetFocusedGLWidget()));
    }
    return state;
}

// Gives each test a fresh window with the sample loaded and an empty undo history. The history is
// a single instance that outlives the window, so it is cleared before and after each test to keep
// steps from leaking into the next one.
class ViewActionsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        // Settings are put in place before the window is constructed, so the constructor already
        // runs with them.
        Settings().disableUpdate = true;
        Settings().ResetShortcutsToDefaults();
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(900, 700);
        window->show();
        // A fatal failure in SetUp skips the test body, but TearDown still runs. That is why
        // TearDown checks the window and the study before using them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->OpenStartupFile(
            TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        // Must come before the next check: Scene() goes through the study pointer without testing
        // it.
        ASSERT_NE(window->GetStudy(), nullptr);
        ASSERT_NE(Scene(), nullptr);
        // Drops whatever was recorded while the file was opened, so the tests can count undo steps
        // from 0. The actions are refreshed afterwards because the history was changed behind the
        // window's back.
        HistoryManager::Instance().Clear();
        window->UpdateActions();
    }
    void TearDown() override
    {
        // Also replaces the starter installed by the reset test. That one captures a local list by
        // reference, which no longer exists once the test body has returned.
        TestEnv::InitResources(); // the starter that starts nothing
        // The study is taken out while the window still exists. The condition covers a SetUp that
        // failed early and the reset test, which ends with no study in the window.
        if (window && window->GetStudy())
            window->SetStudy(nullptr, true);
        window.reset();
        HistoryManager::Instance().Clear();
    }

    QAction* Action(const char* name) { return window->GetAction(QLatin1String(name)); }
    // Needs a study in the window, so it can't be used once the study has been discarded.
    Mivo::Geometry::Geometry* Scene() { return window->GetStudy()->GetActiveGeometry(); }
    int StackIndex() { return window->GetCentralStack()->currentIndex(); }
    int UndoCount() { return HistoryManager::Instance().GetUndoCount(); }
    // Null when the current page is not a view layout.
    BaseViewWidget* Current() { return qobject_cast<BaseViewWidget*>(window->GetCurrentLayout()); }
    // Runs an action the way a user could: it has to exist, be visible and be enabled. The ASSERT
    // macros return only from this helper, so after a failure here the calling test carries on
    // with its next line.
    void Trigger(const char* name)
    {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isVisible()) << name;
        // A disabled QAction ignores trigger(), so without this check the failure would only
        // appear later as a wrong state.
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
        // Delivers events queued by the action before the caller looks at the result.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(ViewActionsWindowTest, ToolbarsHoldTheirActionsInOrder)
{
    // One inner list per toolbar, in toolbar order. The actions are compared as pointers and by
    // position, so an added, missing or moved action fails the test.
    const std::vector<QList<QAction*>> expected = {
        {Action("LoadMIVOFileAction")},
        {Action("BothJawAction"), Action("UpperJawAction"), Action("LowerJawAction")},
        {Action("ResetViewAction"), Action("ViewerPictureAction"), Action("LanguageChangingAction"),
         Action("AboutAction"), Action("ExitAction")}};
    for (int i = 0; i < 3; ++i) {
        QList<QAction*> actions;
        // Separators and embedded widgets are left out, so they can be rearranged without touching
        // the expected lists.
        for (QAction* action : window->GetToolbar(i)->actions())
            if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action))
                actions << action;
        EXPECT_EQ(actions, expected[i]) << i;
    }
}

TEST_F(ViewActionsWindowTest, EachLayoutSwitchIsOneUndoStepAndTheCurrentOneRecordsNothing)
{
    // The current layout chosen again records nothing.
    Trigger("OneViewAction");
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(StackIndex(), MainWindow::OneViewIndex);

    // No two neighbouring rows name the same layout, and the first differs from the starting
    // one-view layout, so each row is a real switch. The last row returns to the one view.
    const struct
    {
        const char* action;
        MainWindow::LayoutIndex index;
        const char* shot;
    } rows[] = {{"SixViewAction", MainWindow::SixViewIndex, "six"},
                {"FourViewAction", MainWindow::FourViewIndex, "four"},
                {"DoubleViewAction", MainWindow::DoubleViewIndex, "two"},
                {"CustomViewAction", MainWindow::CustomViewIndex, "custom"},
                {"OcclusionViewAction", MainWindow::OcclusionViewIndex, "occlusion"},
                {"OneViewAction", MainWindow::OneViewIndex, "one"}};
    int steps = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        Trigger(row.action);
        // The expected count rises by exactly one per row, from 1 to 6. A switch that recorded two
        // steps would fail on its own row.
        EXPECT_EQ(UndoCount(), ++steps);
        EXPECT_EQ(StackIndex(), row.index);
        EXPECT_EQ(window->GetCurrentLayout(), window->GetLayoutWidget(row.index));
        EXPECT_TRUE(Action(row.action)->isChecked());
        SaveScreen(QStringLiteral("layout-switch-%1").arg(QLatin1String(row.shot)));
        Trigger(row.action);
        EXPECT_EQ(UndoCount(), steps); // again: nothing
    }

    // Undo walks back through the layouts; redo forward again.
    for (int i = 5; i >= 0; --i) {
        Trigger("UndoAction");
        // Undoing row i leads to the layout of the row before it. For i = 5 the one view is undone
        // and rows[4], the occlusion view, is expected; for i = 0 there is no earlier row, so it
        // is the layout the test started in.
        const MainWindow::LayoutIndex expected = i == 0 ? MainWindow::OneViewIndex : rows[i - 1].index;
        EXPECT_EQ(StackIndex(), expected) << i;
        EXPECT_EQ(window->GetCurrentLayout(), window->GetLayoutWidget(expected));
    }
    // Six steps were recorded and six undone, so the history has nothing left to undo.
    EXPECT_FALSE(Action("UndoAction")->isEnabled());
    EXPECT_TRUE(Action("OneViewAction")->isChecked());
    // Redo replays the oldest undone step first, which is the switch to the six views.
    Trigger("RedoAction");
    EXPECT_EQ(StackIndex(), MainWindow::SixViewIndex);
    EXPECT_TRUE(Action("SixViewAction")->isChecked());
}

// The occlusion view switches the occlusion colour map on in the same step: one undo goes
// back to the previous layout with the map off.
TEST_F(ViewActionsWindowTest, OcclusionViewTurnsTheOcclusionMapOnInTheSameStep)
{
    ASSERT_FALSE(Action("ShowOclussionAction")->isChecked());
    const int undo = UndoCount();
    Trigger("OcclusionViewAction");
    // The switch and the colour map together may add only one step; with two, the single undo
    // below would leave one of them in place.
    EXPECT_EQ(UndoCount(), undo + 1);
    EXPECT_EQ(StackIndex(), MainWindow::OcclusionViewIndex);
    EXPECT_TRUE(Action("ShowOclussionAction")->isChecked());
    SaveScreen(QStringLiteral("occlusion-view-map"));
    Trigger("UndoAction");
    EXPECT_EQ(StackIndex(), MainWindow::OneViewIndex);
    EXPECT_FALSE(Action("ShowOclussionAction")->isChecked());
}

TEST_F(ViewActionsWindowTest, PerspectiveChangesEveryLayoutAndOneUndoRestoresFlagsAndCameras)
{
    // Some camera state that a reset would change: a turned view in two layouts.
    Trigger("LeftViewAction");
    Trigger("FourViewAction");
    Trigger("TopViewAction");
    // Every layout, also those not shown yet (they are made when first asked for).
    for (int i = 0; i < MainWindow::LayoutCount; ++i)
        ASSERT_NE(window->GetLayoutWidget(static_cast<MainWindow::LayoutIndex>(i)), nullptr) << i;
    // Taken only after all layouts exist, so that this list and the later ones have the same
    // length and order.
    const LayoutsState before = StateOf(*window);
    const int undo = UndoCount();
    const bool was = Current()->IsPerspective();

    Trigger("PerspectiveOrIsometricViewAction");
    EXPECT_EQ(UndoCount(), undo + 1);
    const LayoutsState after = StateOf(*window);
    // Makes sure the loop below covers the full set of layouts; a shorter list would let it pass
    // without looking at the rest.
    ASSERT_EQ(after.perspective.size(), size_t(MainWindow::LayoutCount));
    for (bool flag : after.perspective)
        EXPECT_EQ(flag, !was);
    EXPECT_EQ(Action("PerspectiveOrIsometricViewAction")->isChecked(), !was);
    EXPECT_FALSE(after == before);

    Trigger("UndoAction");
    // Compares the flags and the focused cameras of all layouts at once, so a layout that got its
    // flag back but not its camera fails too.
    EXPECT_TRUE(StateOf(*window) == before);
    EXPECT_EQ(Action("PerspectiveOrIsometricViewAction")->isChecked(), was);
}

TEST_F(ViewActionsWindowTest, StereoTakesItsColourFactorsFromTheSettings)
{
    // The settings run from 0 to 255 and the factors from 0 to 1: 255 / 255 = 1.0 for red, 128 /
    // 255 = 0.50196 for cyan. Green and blue both follow the cyan value. They are set before the
    // action is triggered, because that is when the factors are applied.
    Settings().maximumRedColorInStereoMode = 255;
    Settings().maximumCyanColorInStereoMode = 128;
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    Trigger("StereoViewAction");
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 1.0f);
    EXPECT_NEAR(gl->GetStereoGreenFactor(), 0.50196f, 1e-5);
    EXPECT_NEAR(gl->GetStereoBlueFactor(), 0.50196f, 1e-5);
    for (BaseViewWidget* layout : Layouts(*window))
        EXPECT_TRUE(layout->IsStereo());
    EXPECT_TRUE(Action("StereoViewAction")->isChecked());
    // The same action switches stereo off again. All three factors then return to 1, although the
    // settings still hold 255 and 128.
    Trigger("StereoViewAction");
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 1.0f);
    EXPECT_FLOAT_EQ(gl->GetStereoGreenFactor(), 1.0f);
    EXPECT_FLOAT_EQ(gl->GetStereoBlueFactor(), 1.0f);
    for (BaseViewWidget* layout : Layouts(*window))
        EXPECT_FALSE(layout->IsStereo());
}

TEST_F(ViewActionsWindowTest, DoubleClickInAFourViewCellShowsThatCameraInTheOneView)
{
    Trigger("FourViewAction");
    auto* four = qobject_cast<Mivo::Components::FourViewWidget*>(window->GetCurrentLayout());
    ASSERT_NE(four, nullptr);
    GLWidget* cell = four->GetBottomRightView();
    // Read before the double click, so it is the camera the cell had while the four views were
    // still shown.
    const Camera camera = CameraOf(cell);
    const int undo = UndoCount();
    QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    auto* one =
        qobject_cast<Mivo::Components::OneViewWidget*>(window->GetLayoutWidget(MainWindow::OneViewIndex));
    // Also guards the lines below: if the cast had failed, the null pointer would not match the
    // current layout.
    ASSERT_EQ(window->GetCurrentLayout(), one);
    EXPECT_TRUE(CameraOf(one->GetView()) == camera);
    EXPECT_EQ(UndoCount(), undo + 1);
    EXPECT_TRUE(Action("OneViewAction")->isChecked());
    SaveScreen(QStringLiteral("layout-double-click"));

    // In the one view a double click changes no layout.
    QTest::mouseDClick(one->GetView(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window->GetCurrentLayout(), one);
    EXPECT_EQ(UndoCount(), undo + 1);

    // One undo: the four views again.
    Trigger("UndoAction");
    EXPECT_EQ(window->GetCurrentLayout(), four);
}

TEST_F(ViewActionsWindowTest, CameraPresetsTurnTheFocusedViewAsUndoSteps)
{
    GLWidget* view = Current()->GetFocusedGLWidget();
    ASSERT_NE(view, nullptr);
    const char* const presets[] = {"FrontViewAction", "BackViewAction",   "LeftViewAction",
                                   "RightViewAction", "BottomViewAction", "TopViewAction"};
    // Holds the camera after each preset, at the same index as its name in the table.
    std::vector<Camera> seen;
    for (const char* name : presets) {
        const int undo = UndoCount();
        Trigger(name);
        EXPECT_EQ(UndoCount(), undo + 1) << name;
        seen.push_back(CameraOf(view));
    }
    // Six different directions.
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(seen[i] == seen[j]) << presets[i] << " " << presets[j];
    Trigger("UndoAction");
    // Undoing the last preset, the top view, has to bring back the one before it: seen[4], the
    // bottom view.
    EXPECT_TRUE(CameraOf(view) == seen[4]);
}

TEST_F(ViewActionsWindowTest, JawsSidesAndBases)
{
    BaseViewWidget* layout = Current();
    // "Show Maxilla" is one undo step; undo shows both jaws again.
    const int undo = UndoCount();
    Trigger("UpperJawAction");
    EXPECT_EQ(UndoCount(), undo + 1);
    EXPECT_TRUE(layout->IsUpperJawShown());
    EXPECT_FALSE(layout->IsLowerJawShown());
    EXPECT_TRUE(Action("UpperJawAction")->isChecked());
    EXPECT_FALSE(Action("BothJawAction")->isChecked());
    Trigger("LowerJawAction");
    EXPECT_FALSE(layout->IsUpperJawShown());
    EXPECT_TRUE(layout->IsLowerJawShown());
    Trigger("BothJawAction");
    EXPECT_TRUE(layout->IsUpperJawShown() && layout->IsLowerJawShown());
    EXPECT_TRUE(Action("BothJawAction")->isChecked());
    // Takes back only the step to both jaws, so the lower jaw alone is shown again, as it was
    // before.
    Trigger("UndoAction");
    EXPECT_FALSE(layout->IsUpperJawShown());
    EXPECT_TRUE(Action("LowerJawAction")->isChecked());

    // Hide left twice: back to 0; left then right: 2. The actions show only with an arch,
    // so their slots are driven directly.
    auto side = [&]() { return Scene()->GetParameters().hiddenSide; };
    ASSERT_EQ(side(), 0);
    Action("HideLeftAction")->trigger();
    EXPECT_EQ(side(), 1);
    Action("HideLeftAction")->trigger();
    EXPECT_EQ(side(), 0);
    // Starting from 0, left gives 1, right replaces it with 2, and left again gives 1. The sides
    // exclude each other, and the undo below returns to 2.
    Action("HideLeftAction")->trigger();
    Action("HideRightAction")->trigger();
    EXPECT_EQ(side(), 2);
    Action("HideLeftAction")->trigger();
    EXPECT_EQ(side(), 1);
    Trigger("UndoAction");
    EXPECT_EQ(side(), 2);

    // Hide bases follows the action's check mark; one undo clears it.
    ASSERT_FALSE(Scene()->GetParameters().hideBases);
    Trigger("HideBasesAction");
    EXPECT_TRUE(Scene()->GetParameters().hideBases);
    EXPECT_TRUE(Action("HideBasesAction")->isChecked());
    Trigger("UndoAction");
    EXPECT_FALSE(Scene()->GetParameters().hideBases);
    EXPECT_FALSE(Action("HideBasesAction")->isChecked());
}

TEST_F(ViewActionsWindowTest, MouseAndObjectModesToggle)
{
    BaseViewWidget* layout = Current();
    Trigger("PickPointAction");
    // The point mode is a toggle: the first trigger sets 6, the second goes back to 0 and clears
    // the check mark.
    EXPECT_EQ(layout->GetMouseMode(), 6);
    EXPECT_TRUE(Action("PickPointAction")->isChecked());
    Trigger("PickPointAction");
    EXPECT_EQ(layout->GetMouseMode(), 0);
    EXPECT_FALSE(Action("PickPointAction")->isChecked());

    // Neighbouring rows expect different modes, so a row whose action did nothing would fail. The
    // single-view actions share their numbers with the plain ones, 2 for translate and 3 for
    // scale. Rotate comes last, so its check mark can be tested after the loop.
    const struct
    {
        const char* action;
        int mode;
    } views[] = {{"TranslateViewAction", 2},   {"ScaleViewAction", 3},
                 {"ScaleAllViewsAction", 5},   {"TranslateAllViewsAction", 4},
                 {"ScaleSingleViewAction", 3}, {"TranslateSingleViewAction", 2},
                 {"RotateViewAction", 1}};
    for (const auto& row : views) {
        Trigger(row.action);
        EXPECT_EQ(layout->GetMouseMode(), row.mode) << row.action;
    }
    EXPECT_TRUE(Action("RotateViewAction")->isChecked());

    // The object modes need a movable selection: the lower jaw.
    Scene()->Picking().SelectObject(0x10000);
    // The selection was made directly in the scene, so the actions are refreshed by hand; Trigger
    // below insists on enabled ones.
    window->UpdateActions();
    ASSERT_TRUE(Scene()->IsSelectionMoveable());
    // Rotate object is the view's first object mode: choosing it again switches it off.
    Trigger("TranslateObjectAction");
    // The object mode runs 2, 1, 0 through the next three triggers. The final undo goes back from
    // 0 to 1, not to 2, because each change is its own step.
    EXPECT_EQ(layout->GetObjectMouseMode(), 2);
    EXPECT_TRUE(Scene()->GetParameters().moveEnabled);
    EXPECT_TRUE(Action("TranslateObjectAction")->isChecked());
    Trigger("RotateObjectAction");
    EXPECT_EQ(layout->GetObjectMouseMode(), 1);
    EXPECT_TRUE(Action("RotateObjectAction")->isChecked());
    Trigger("RotateObjectAction");
    EXPECT_EQ(layout->GetObjectMouseMode(), 0);
    EXPECT_FALSE(Action("RotateObjectAction")->isChecked());
    EXPECT_FALSE(Action("TranslateObjectAction")->isChecked());
    // Each mode change is an undo step of the view.
    Trigger("UndoAction");
    EXPECT_EQ(layout->GetObjectMouseMode(), 1);
}

TEST_F(ViewActionsWindowTest, TheComboBoxMakesTheChosenModelSetActive)
{
    // Two empty model sets are enough to give the combo box two entries; this study replaces the
    // sample from SetUp.
    auto* study = new Study(false);
    study->CreateGeometry();
    study->CreateGeometry();
    window->SetStudy(study, true);
    QComboBox* combo = window->GetModelSetComboBox();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_TRUE(combo->itemText(1).startsWith(QStringLiteral("B - "))) << combo->itemText(1).toStdString();
    // Checked first, so that choosing entry 1 is a real change and not a repeat of the current
    // state.
    ASSERT_EQ(study->GetActiveGeometryIndex(), 0);
    combo->setCurrentIndex(1);
    EXPECT_EQ(study->GetActiveGeometryIndex(), 1);
    combo->setCurrentIndex(0);
    EXPECT_EQ(study->GetActiveGeometryIndex(), 0);
    // The panel titles are refreshed with it.
    EXPECT_EQ(window->GetPanelTitle(MainWindow::ContoursPanel), QStringLiteral("Teeth Segmentation"));
}

TEST_F(ViewActionsWindowTest, ExportWritesEveryVisibleModelAndAdmeshReadsIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("visible.stl"));
    // Must exist before the action is triggered: the export dialog is modal, so Trigger doesn't
    // return until something closes it. Any other modal window is closed at once so that the test
    // can't hang.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        MainWindowTest::SelectFile(dialog, path);
        // This is the name field of Qt's own file dialog. The full path is put there so that
        // accepting the dialog writes into the temporary folder.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    Trigger("ExportAction");
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(watcher.Title(), QStringLiteral("Export"));
    ASSERT_TRUE(QFile::exists(path));
    // Only visible objects count, and null entries in the object list are skipped.
    qint64 faces = 0;
    for (const Mivo::Geometry::GeometryObject* object : Scene()->GetGeometryObjects())
        if (object && object->IsVisible())
            faces += object->GetFaceCount();
    ASSERT_GT(faces, 0);
    // A binary STL file has an 80-byte header, a 4-byte triangle count and 50 bytes per triangle,
    // so 12 faces would give 84 + 600 = 684 bytes.
    EXPECT_EQ(QFile(path).size(), 84 + 50 * faces);

    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // False both when the program could not be started and when it takes longer than 30 seconds.
    if (!admesh.waitForFinished(30000)) {
        SKIP_OR_FAIL("admesh not available");
        FAIL() << "admesh did not run";
    }
    const QString out = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    // Stays -1 if the output has no matching line, which can never equal the positive face count.
    qint64 facets = -1;
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Number of facets")))
            facets =
                line.section(QLatin1Char(':'), 1).simplified().section(QLatin1Char(' '), 0, 0).toLongLong();
    EXPECT_EQ(facets, faces);
}

TEST_F(ViewActionsWindowTest, ResetSoftwareGuiAsksFirstThenRestartsTheProgramFile)
{
    QStringList started;
    // Records the program path instead of starting anything, and returns true to report a
    // successful start.
    MainWindow::SetProgramStarter([&](const QString& program) {
        started << program;
        return true;
    });
    Settings().SetResetSoftwareGUI(false);
    // Marks the study as changed so that there is something to ask about before the window closes.
    window->GetStudy()->SetModified();
    Study* study = window->GetStudy();
    {
        // The block ends this watcher before the next one is made, so the two answers can't get
        // mixed up.
        ModalWatcher cancel([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && box->button(QMessageBox::Cancel))
                box->button(QMessageBox::Cancel)->click();
            else
                modal->close();
        });
        Trigger("ResetSoftwareGUIAction");
        EXPECT_TRUE(cancel.Seen());
    }
    // Cancel changes nothing.
    EXPECT_EQ(window->GetStudy(), study);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Settings().resetSoftwareGUI);
    EXPECT_TRUE(started.isEmpty());

    {
        ModalWatcher discard([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && box->button(QMessageBox::Discard))
                box->button(QMessageBox::Discard)->click();
            else
                modal->close();
        });
        Trigger("ResetSoftwareGUIAction");
        EXPECT_TRUE(discard.Seen());
    }
    EXPECT_EQ(window->GetStudy(), nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Settings().resetSoftwareGUI);
    // Comparing the whole list shows that the program was started exactly once, with its own path,
    // and that the cancelled attempt added nothing.
    EXPECT_EQ(started, QStringList({QCoreApplication::applicationFilePath()}));
    // Settings outlive this test, so the flag is put back for the ones that follow.
    Settings().SetResetSoftwareGUI(false);
}

// The panoramic layout is a page of its own, reached in one undo step. Without a volume its
// image widgets stay empty, a splitter drag records nothing, and ending the nerve points
// ends the scene's point tool in one step.
TEST_F(ViewActionsWindowTest, PanoramicViewIsOneUndoStepAndWorksWithoutAVolume)
{
    Trigger("PanoramicViewAction");
    // The history was emptied in SetUp, so this one step is the layout switch itself.
    EXPECT_EQ(UndoCount(), 1);
    ASSERT_EQ(StackIndex(), MainWindow::PanoramicViewIndex);
    EXPECT_TRUE(Action("PanoramicViewAction")->isChecked());
    EXPECT_FALSE(Action("OneViewAction")->isChecked());
    auto* layout = qobject_cast<Mivo::Components::PanoramicViewWidget*>(window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->GetView()->IsSceneEnabled());
    EXPECT_TRUE(layout->GetSlicesWidget()->GetCells().empty());
    EXPECT_TRUE(layout->GetPanoramicWidget()->GetCells().empty());
    EXPECT_FLOAT_EQ(layout->GetSlicesWidget()->GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(layout->GetPanoramicWidget()->GetScale(), -1.0f);
    SaveScreen(QStringLiteral("panoramic-view"));

    layout->SplitterMovedSlot(100, 1);
    EXPECT_EQ(UndoCount(), 1) << "nothing to refit without a volume";

    // Set directly in the scene's parameters, which records no undo step; the next step counted
    // comes from ending the tool.
    Scene()->GetParameters().toolMode = 30;
    layout->GetPanoramicWidget()->FinishSetNerveObjectPointsActionTriggered();
    EXPECT_EQ(Scene()->GetParameters().toolMode, 0);
    EXPECT_EQ(UndoCount(), 2);
    // The tool mode is already 0 after the first call, so the same command from the other widget
    // has nothing to change.
    layout->GetSlicesWidget()->FinishSetNerveObjectPointsActionTriggered();
    EXPECT_EQ(UndoCount(), 2) << "nothing left to end";

    // The steps come back in reverse order: first the point tool with mode 30, then the layout.
    // The single redo at the end repeats only the layout switch.
    Trigger("UndoAction");
    EXPECT_EQ(Scene()->GetParameters().toolMode, 30);
    Trigger("UndoAction");
    EXPECT_EQ(StackIndex(), MainWindow::OneViewIndex);
    EXPECT_TRUE(Action("OneViewAction")->isChecked());
    EXPECT_FALSE(Action("PanoramicViewAction")->isChecked());
    Trigger("RedoAction");
    EXPECT_EQ(StackIndex(), MainWindow::PanoramicViewIndex);
}
