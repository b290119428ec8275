// A walk through the Edit, View, Tools and Settings menus and File -> Export of the real
// window with the sample open: every visible, enabled command there is run once by a click
// on its menu entry (menus opened with their Alt keys), each with the effect the table gives.
// Then Edit -> Undo until it is disabled brings back the opened state, and Redo until it is
// disabled the state at the end of the walk.
// VELUNDA_SCREENSHOT_DIR, when set, receives a picture of the screen after each layout switch.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "mainwindow/filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "math/md5.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::BaseViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

using MainWindowTest::Settings;
using namespace MenuDriver;

namespace {

void ViewmenuwalkWindowSaveScreen(const QString& name)
{
    const QByteArray folder = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QFile::decodeName(folder) + '/' + name + QStringLiteral(".png"));
}

QString ModelChecksum(Study* study)
{
    Mivo::Math::MD5 md5;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return QString();
    for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        md5.UpdateInt(object->GetType());
        const auto* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            md5.Update(&vertices[i].position, sizeof(vertices[i].position));
    }
    unsigned char digest[16];
    md5.Final(digest);
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex();
}

// What undo and redo must bring back.
struct ViewmenuwalkWindowWalkState
{
    int layoutIndex = 0;
    std::vector<bool> perspective;
    std::vector<bool> stereo;
    std::vector<float> camera; // the one view's
    bool upper = true;
    bool lower = true;
    bool hideBases = false;
    int viewMode = 0;
    QString checksum;
    bool operator==(const ViewmenuwalkWindowWalkState& other) const
    {
        if (camera.size() != other.camera.size())
            return false;
        for (size_t i = 0; i < camera.size(); ++i)
            if (std::abs(camera[i] - other.camera[i]) > 1e-4f)
                return false;
        return layoutIndex == other.layoutIndex && perspective == other.perspective &&
               stereo == other.stereo && upper == other.upper && lower == other.lower &&
               hideBases == other.hideBases && viewMode == other.viewMode && checksum == other.checksum;
    }
};

std::ostream& operator<<(std::ostream& out, const ViewmenuwalkWindowWalkState& state)
{
    out << "layout " << state.layoutIndex << " jaws " << state.upper << state.lower << " bases "
        << state.hideBases << " mode " << state.viewMode << " perspective";
    for (bool flag : state.perspective)
        out << flag;
    out << " camera";
    for (float value : state.camera)
        out << ' ' << value;
    return out;
}

// The checksum of the models is left out where a check looks at the views alone: it reads
// every vertex, and such checks run on each turn of a wait.
ViewmenuwalkWindowWalkState WalkStateOf(MainWindow& window, bool withChecksum = true)
{
    ViewmenuwalkWindowWalkState state;
    state.layoutIndex = window.GetCentralStack()->currentIndex();
    for (int i = 0; i < window.GetCentralStack()->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(window.GetCentralStack()->widget(i))) {
            state.perspective.push_back(layout->IsPerspective());
            state.stereo.push_back(layout->IsStereo());
        }
    auto* one = qobject_cast<BaseViewWidget*>(window.GetLayoutWidget(MainWindow::OneViewIndex));
    Mivo::Math::Point translation, angles;
    float zoom = 0.0f;
    one->GetFocusedGLWidget()->GetCamera(&translation, &angles, &zoom);
    state.camera = {translation.x, translation.y, translation.z, angles.x, angles.y, angles.z, zoom};
    auto* current = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    state.upper = current->IsUpperJawShown();
    state.lower = current->IsLowerJawShown();
    state.viewMode = current->GetMouseMode();
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    state.hideBases = scene->GetParameters().hideBases;
    if (withChecksum)
        state.checksum = ModelChecksum(window.GetStudy());
    return state;
}

class ViewMenuWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        Settings().ResetShortcutsToDefaults();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        TestEnv::InitResources(); // the starter that starts nothing
        HistoryManager::Instance().Clear();
    }
};

} // namespace

TEST_F(ViewMenuWalkTest, EveryViewCommandWorksThroughItsMenuAndUndoRedoWalkTheWholeWay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    HistoryManager::Instance().Clear();
    window.UpdateActions();
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // Every layout, also those not shown yet (they are made when first asked for), so that
    // the states below compare the same layouts.
    for (int i = 0; i < MainWindow::LayoutCount; ++i)
        ASSERT_NE(window.GetLayoutWidget(static_cast<MainWindow::LayoutIndex>(i)), nullptr) << i;
    const ViewmenuwalkWindowWalkState opened = WalkStateOf(window);
    const int theme = Settings().GetLayout();
    // The theme commands set the application's style sheet, which outlives the window: the
    // sheet the run started with is put back at the end, whatever happens, so that the next
    // test of the process starts as a fresh process does.
    struct SheetAtStart
    {
        QString sheet = qApp->styleSheet();
        ~SheetAtStart() { qApp->setStyleSheet(sheet); }
    } sheetAtStart;

    auto current = [&]() { return qobject_cast<BaseViewWidget*>(window.GetCurrentLayout()); };
    auto index = [&]() { return window.GetCentralStack()->currentIndex(); };
    auto checked = [&](const char* name) { return window.GetAction(QLatin1String(name))->isChecked(); };
    auto allPerspective = [&](bool value) {
        for (bool flag : WalkStateOf(window, false).perspective)
            if (flag != value)
                return false;
        return true;
    };
    auto undos = [&]() { return HistoryManager::Instance().GetUndoCount(); };
    int undoBefore = 0;
    QString exportPath = folder.filePath(QStringLiteral("export.stl"));
    std::vector<float> cameraBefore;
    auto oneCamera = [&]() { return WalkStateOf(window, false).camera; };
    Study* const study = window.GetStudy();
    auto unchanged = [&]() { return window.GetStudy() == study && undos() == undoBefore; };
    const auto language = Settings().language;
    bool cancelFileDialogs = false;
    // The merger reports on queued signals: wait until its dialog has closed.
    auto mergerEnded = [&]() {
        return !window.GetProgressDialog()->isVisible() && window.GetStudy() == study && undos() == undoBefore;
    };

    qint64 exportedFaces = 0;
    auto named = [&](const wchar_t* name) {
        for (const auto* object : scene->GetGeometryObjects())
            if (object->GetParameters().name == name)
                return true;
        return false;
    };

    QDockWidget* const dock = window.findChild<QDockWidget*>(QStringLiteral("SidePanelDock"));
    ASSERT_NE(dock, nullptr);
    bool dockWasVisible = dock->isVisible();

    // The table: each command with what it must have done.
    const struct
    {
        const char* action;
        const char* effect;
        std::function<bool()> check;
    } walk[] = {
        {"DoubleViewAction", "stack 2, checked", [&] { return index() == 2 && checked("DoubleViewAction"); }},
        {"FourViewAction", "stack 1, checked", [&] { return index() == 1 && checked("FourViewAction"); }},
        {"SixViewAction", "stack 3, checked", [&] { return index() == 3 && checked("SixViewAction"); }},
        {"CustomViewAction", "stack 4, checked", [&] { return index() == 4 && checked("CustomViewAction"); }},
        {"OcclusionViewAction", "stack 5, checked, occlusion map on",
         [&] { return index() == 5 && checked("OcclusionViewAction") && checked("ShowOclussionAction"); }},
        {"PanoramicViewAction", "stack 7, checked alone",
         [&] { return index() == 7 && checked("PanoramicViewAction") && !checked("OcclusionViewAction"); }},
        {"DicomViewAction", "stack 8, checked alone",
         [&] { return index() == 8 && checked("DicomViewAction") && !checked("PanoramicViewAction"); }},
        {"OneViewAction", "stack 0, checked", [&] { return index() == 0 && checked("OneViewAction"); }},
        // The side-panel dock's two toggles: shown, hidden again, no undo step.
        {"ViewerPictureAction", "dock toggled, no undo step",
         [&] { return dock->isVisible() != dockWasVisible && undos() == undoBefore; }},
        {"HideShowAction", "dock toggled back, no undo step",
         [&] { return dock->isVisible() != dockWasVisible && undos() == undoBefore; }},
        {"FrontViewAction", "one undo step", [&] { return undos() == undoBefore + 1; }},
        {"BackViewAction", "camera turned", [&] { return oneCamera() != cameraBefore; }},
        {"LeftViewAction", "camera turned", [&] { return oneCamera() != cameraBefore; }},
        {"RightViewAction", "camera turned", [&] { return oneCamera() != cameraBefore; }},
        {"TopViewAction", "camera turned", [&] { return oneCamera() != cameraBefore; }},
        {"BottomViewAction", "camera turned", [&] { return oneCamera() != cameraBefore; }},
        {"ResetViewAction", "camera reset, mode rotate",
         [&] { return oneCamera() != cameraBefore && current()->GetMouseMode() == 1; }},
        {"UpperJawAction", "maxilla alone",
         [&] { return current()->IsUpperJawShown() && !current()->IsLowerJawShown(); }},
        {"LowerJawAction", "mandible alone",
         [&] { return !current()->IsUpperJawShown() && current()->IsLowerJawShown(); }},
        {"BothJawAction", "both jaws",
         [&] { return current()->IsUpperJawShown() && current()->IsLowerJawShown(); }},
        {"HideBasesAction", "bases hidden", [&] { return scene->GetParameters().hideBases; }},
        {"ShowGridAction", "grid shown, no undo step",
         [&] { return scene->IsGridShown() && undos() == undoBefore; }},
        // The layout's volume and model switches: each one undo step, and back.
        {"ShowVolumeAction", "volume shown, one undo step",
         [&] {
             return current()->IsVolumeShown(nullptr) && checked("ShowVolumeAction") &&
                    undos() == undoBefore + 1;
         }},
        {"ShowVolumeAction", "volume hidden",
         [&] { return !current()->IsVolumeShown(nullptr) && !checked("ShowVolumeAction"); }},
        {"Show3DObjectsAction", "models hidden, one undo step",
         [&] {
             return !current()->AreObjectsShown(nullptr) && !checked("Show3DObjectsAction") &&
                    undos() == undoBefore + 1;
         }},
        {"Show3DObjectsAction", "models shown again",
         [&] { return current()->AreObjectsShown(nullptr) && checked("Show3DObjectsAction"); }},
        {"PerspectiveOrIsometricViewAction", "every layout in perspective",
         [&] {
             return allPerspective(!opened.perspective[0]) &&
                    checked("PerspectiveOrIsometricViewAction") == !opened.perspective[0];
         }},
        {"StereoViewAction", "stereo on",
         [&] { return current()->IsStereo() && checked("StereoViewAction"); }},
        {"StereoViewAction", "stereo off", [&] { return !current()->IsStereo(); }},
        {"SkinDarkAction", "theme 0", [&] { return Settings().GetLayout() == 0; }},
        {"SkinLightAction", "theme 1", [&] { return Settings().GetLayout() == 1; }},
        // Both settings dialogs answered with Cancel: nothing changes.
        {"ApplicationSettingsAction", "dialog closed, nothing stored",
         [&] { return !QApplication::activeModalWidget() && Settings().GetLayout() == 1; }},
        {"ShortcutsSettingsAction", "dialog closed, keys kept",
         [&] {
             return !QApplication::activeModalWidget() && Settings().GetShortcut(0) == QStringLiteral("Ctrl+O");
         }},
        {"TranslateViewAction", "mode 2", [&] { return current()->GetMouseMode() == 2; }},
        {"ScaleViewAction", "mode 3", [&] { return current()->GetMouseMode() == 3; }},
        {"ScaleSingleViewAction", "mode 3", [&] { return current()->GetMouseMode() == 3; }},
        {"ScaleAllViewsAction", "mode 5", [&] { return current()->GetMouseMode() == 5; }},
        {"TranslateSingleViewAction", "mode 2", [&] { return current()->GetMouseMode() == 2; }},
        {"TranslateAllViewsAction", "mode 4", [&] { return current()->GetMouseMode() == 4; }},
        {"PickPointAction", "mode 6",
         [&] { return current()->GetMouseMode() == 6 && checked("PickPointAction"); }},
        {"PickPointAction", "mode 0",
         [&] { return current()->GetMouseMode() == 0 && !checked("PickPointAction"); }},
        {"RotateViewAction", "mode 1", [&] { return current()->GetMouseMode() == 1; }},
        {"TranslateObjectAction", "object mode 2, move flag",
         [&] { return current()->GetObjectMouseMode() == 2 && scene->GetParameters().moveEnabled; }},
        {"RotateObjectAction", "object mode 1", [&] { return current()->GetObjectMouseMode() == 1; }},
        {"ShowAllObjectsMenuAction", "every object visible",
         [&] {
             for (auto* object : scene->GetGeometryObjects())
                 if (!object->IsInGroup() && !object->GetVisibleFlag())
                     return false;
             return true;
         }},
        {"ExportAction", "STL of the visible objects",
         [&] {
             // The objects shown when the file was written: later rows add fused copies.
             for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
                 if (object->IsVisible())
                     exportedFaces += object->GetFaceCount();
             return QFile::exists(exportPath);
         }},
        // The occlusion view turned the occlusion map on.
        {"ShowOclussionAction", "occlusion map off, one undo step",
         [&] { return !checked("ShowOclussionAction") && undos() == undoBefore + 1; }},
        {"ShowOclussionAction", "occlusion map on", [&] { return checked("ShowOclussionAction"); }},
        {"UpdateOclussionAction", "map kept on", [&] { return checked("ShowOclussionAction"); }},
        {"ShowOclussionOnlyContactAction", "contact palette on the shown map",
         [&] { return scene->GetParameters().contactPalette && checked("ShowOclussionAction"); }},
        // The selected lower jaw has no tooth to collide with: the switch alone, one step.
        {"DetectCollisionsAction", "collision detection on, one undo step",
         [&] {
             return scene->GetParameters().detectCollisions && checked("DetectCollisionsAction") &&
                    undos() == undoBefore + 1;
         }},
        // The sample holds no soft-tissue object of an older file.
        {"RevertSoftTissueObjectTypeAction", "no older soft-tissue object: nothing changed", unchanged},
        {"SuperImposeModelsAction", "dialog cancelled: nothing changed", unchanged},
        // The volume's mirrors: the sample has no slices, each is still its own undo step.
        {"SwapRightLeftDICOMPixelsAction", "one undo step", [&] { return undos() == undoBefore + 1; }},
        {"SwapTopWithBottomLayersAction", "one undo step", [&] { return undos() == undoBefore + 1; }},
        {"SwapFrontWithBackLayersAction", "one undo step", [&] { return undos() == undoBefore + 1; }},
        // Commands of other menus' owners whose dialog is cancelled here: nothing changes.
        {"ImportCefalometryAction", "dialog cancelled: nothing changed", unchanged},
        {"ExportCefalometryAction", "dialog cancelled: nothing changed", unchanged},
        {"DeleteCefalometryAction", "dialog cancelled: nothing changed", unchanged},
        {"TakePictureAction", "dialog cancelled: nothing changed", unchanged},
        {"LanguageChangingAction", "dialog cancelled: nothing changed",
         [&] { return unchanged() && Settings().language == language; }},
        {"ResetSoftwareGUIAction", "question cancelled: nothing changed",
         [&] { return window.isVisible() && window.GetStudy() && !Settings().resetSoftwareGUI; }},
        // The batch closes the study: with unsaved changes it asks first, and Cancel keeps it.
        {"TeethSegmentationBatchAction", "question cancelled: study kept",
         unchanged},
        // The merges run on a thread of their own behind the progress dialog; the sample has
        // no teeth, so at most empty merged objects are added. Last, so that the export
        // above sees the sample alone.
        {"MergeUpperObjectsAction", "merger ended, progress dialog closed", mergerEnded},
        {"MergeLowerObjectsAction", "merger ended, progress dialog closed", mergerEnded},
        {"ReplaceGeometryObjectAction", "dialog cancelled: nothing changed", unchanged},
        {"LoadAttachmentAction", "dialog cancelled: nothing changed", unchanged},
        // The sample's shown jaw fused into one new object, one undo step each.
        {"MergeUpperObjectsFromViewAction", "\"Upper atachement\" added, one undo step",
         [&] { return undos() == undoBefore + 1 && named(L"Upper atachement"); }},
        {"MergeLowerObjectsFromViewAction", "\"Lower atachement\" added, one undo step",
         [&] { return undos() == undoBefore + 1 && named(L"Lower atachement"); }},
    };

    // The object modes need a movable selection: the lower jaw (an undo step of its own).
    scene->Picking().SelectObject(0x10000);
    window.UpdateActions();

    // Dialogs: the export's file dialog gets the temporary path, every question Cancel.
    ModalWatcher* watcher = nullptr;
    auto answer = [&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && cancelFileDialogs) {
            dialog->reject();
        } else if (dialog) {
            MainWindowTest::SelectFile(dialog, exportPath);
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(exportPath);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::Cancel))
                box->button(QMessageBox::Cancel)->click();
            else
                box->reject();
        } else {
            modal->close();
        }
    };
    std::set<QString> done;
    for (const auto& row : walk) {
        SCOPED_TRACE(std::string(row.action) + ": " + row.effect);
        QAction* action = window.GetAction(QLatin1String(row.action));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isVisible());
        ASSERT_TRUE(action->isEnabled());
        if (QLatin1String(row.action) == QLatin1String("ResetSoftwareGUIAction") ||
            QLatin1String(row.action) == QLatin1String("TeethSegmentationBatchAction"))
            window.GetStudy()->SetModified(); // so that the question comes
        undoBefore = undos();
        cameraBefore = oneCamera();
        dockWasVisible = dock->isVisible();
        cancelFileDialogs = QString::fromLatin1(row.effect).startsWith(QLatin1String("dialog cancelled"));
        delete watcher;
        watcher = new ModalWatcher(answer);
        ASSERT_TRUE(TriggerThroughMenu(window, action));
        EXPECT_TRUE(QTest::qWaitFor(row.check, 30000));
        done.insert(QLatin1String(row.action));
        if (QString::fromLatin1(row.action).endsWith(QLatin1String("ViewAction")) && index() >= 0 &&
            window.GetAction(QLatin1String(row.action))->actionGroup())
            ViewmenuwalkWindowSaveScreen(QStringLiteral("walk-%1").arg(QLatin1String(row.action)));
        if (QLatin1String(row.action) == QLatin1String("ExportAction") ||
            QLatin1String(row.action) == QLatin1String("ResetSoftwareGUIAction") ||
            QLatin1String(row.action) == QLatin1String("TeethSegmentationBatchAction") || cancelFileDialogs) {
            EXPECT_TRUE(watcher->Seen());
        }
    }
    delete watcher;

    // The STL holds every object visible when it was written; admesh reads as many faces.
    const qint64 faces = exportedFaces;
    EXPECT_EQ(QFile(exportPath).size(), 84 + 50 * faces);
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {exportPath});
    if (admesh.waitForFinished(30000)) {
        qint64 facets = -1;
        for (const QString& line : QString::fromLocal8Bit(admesh.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QStringLiteral("Number of facets")))
                facets = line.section(':', 1).simplified().section(' ', 0, 0).toLongLong();
        EXPECT_EQ(facets, faces);
    } else if (qEnvironmentVariableIsSet("VELUNDA_CI")) {
        ADD_FAILURE() << "admesh did not run";
    }

    // Every visible, enabled command of these menus was run (Undo, Redo and Clear history
    // follow; the recent files and the remaining File commands have their own walk).
    for (const char* menuName : {"EditMenu", "ViewMenu", "ToolsMenu", "SettingsMenu"}) {
        auto* menu = window.menuBar()->findChild<QMenu*>(QLatin1String(menuName));
        ASSERT_NE(menu, nullptr);
        QList<QMenu*> menus{menu};
        for (int i = 0; i < menus.size(); ++i)
            for (QAction* action : menus[i]->actions()) {
                if (action->menu()) {
                    menus << action->menu();
                    continue;
                }
                if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                    continue;
                const QString name = [&] {
                    for (const QString& each : window.GetActionNames())
                        if (window.GetAction(each) == action)
                            return each;
                    return QString();
                }();
                if (name == QLatin1String("UndoAction") || name == QLatin1String("RedoAction") ||
                    name == QLatin1String("ClearHistoryAction") || name.startsWith(QLatin1String("Skin")) ||
                    name.isEmpty())
                    continue;
                EXPECT_TRUE(done.count(name)) << "not walked: " << name.toStdString();
            }
    }
    ViewmenuwalkWindowSaveScreen(QStringLiteral("walk-end"));

    // Undo until it is disabled: the opened state. Redo until disabled: the end state.
    const ViewmenuwalkWindowWalkState end = WalkStateOf(window);
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    QAction* redo = window.GetAction(QStringLiteral("RedoAction"));
    int steps = 0;
    while (undo->isEnabled() && steps < 300) {
        ASSERT_TRUE(TriggerThroughMenu(window, undo));
        ++steps;
    }
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(WalkStateOf(window), opened) << "after " << steps << " undo steps";
    EXPECT_TRUE(window.GetAction(QStringLiteral("OneViewAction"))->isChecked());
    int redone = 0;
    while (redo->isEnabled() && redone < 300) {
        ASSERT_TRUE(TriggerThroughMenu(window, redo));
        ++redone;
    }
    EXPECT_EQ(redone, steps);
    EXPECT_EQ(WalkStateOf(window), end);

    // Back to the theme the run started with.
    window.GetAction(QLatin1String(theme == 1 ? "SkinLightAction" : "SkinDarkAction"))->trigger();
    window.GetStudy()->SetModified();
    ModalWatcher discard([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::Discard))
            box->button(QMessageBox::Discard)->click();
        else
            modal->close();
    });
    window.close();
}
