// The menu bar of the real window: every command sits in exactly one menu, the hidden ones
// are exactly those whose work is not built, every shown menu opens with its Alt key, the
// layouts, themes and tab entries show what their titles say, and the file, history and
// help commands do their work through their menus on a copy of the sample model.
// VELUNDA_SCREENSHOT_DIR, when set, receives a picture of every opened menu.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/aboutdialog.h"
#include "components/setup/stlimportdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "math/md5.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Studies::Study;
using namespace MainWindowTest;
using namespace MenuDriver;

namespace {

// Every menu of the bar and the submenus below it, each with the menu that holds it.
void CollectMenus(QMenu* menu, QList<QMenu*>& menus)
{
    menus << menu;
    for (QAction* action : menu->actions())
        if (action->menu())
            CollectMenus(action->menu(), menus);
}

QList<QMenu*> AllMenus(MainWindow& window)
{
    QList<QMenu*> menus;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->menu())
            CollectMenus(entry->menu(), menus);
    return menus;
}

// The digest of the models' meshes: type codes, triangles and vertex positions.
QString ActiveModelChecksum(Study* study)
{
    Mivo::Math::MD5 md5;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return QString();
    for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        md5.UpdateInt(object->GetType());
        const auto* faces = object->GetFaces();
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            const uint32_t corners[3] = {faces[i].a, faces[i].b, faces[i].c};
            md5.Update(corners, sizeof(corners));
        }
        const auto* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            md5.Update(&vertices[i].position, sizeof(vertices[i].position));
    }
    unsigned char digest[16];
    md5.Final(digest);
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toUpper();
}

void SaveMenuScreen(const QString& name)
{
    const QByteArray folder = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QFile::decodeName(folder) + '/' + name + QStringLiteral(".png"));
}

// Chooses path in the shown file dialog through its file-name field and accepts it.
bool ChooseIn(QFileDialog* dialog, const QString& path)
{
    if (!dialog || !dialog->isVisible())
        return false;
    dialog->setDirectory(QFileInfo(path).absolutePath());
    MainWindowTest::SelectFile(dialog, path);
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    return true;
}

bool ChooseShown(MainWindow& window, const QString& path)
{
    return ChooseIn(VisibleFileDialog(window), path);
}

// Answers the import options dialog of a chain with its defaults.
void AcceptImportOptions(MainWindow& window, MainWindow::ImportChain chain)
{
    auto* options = static_cast<Mivo::Components::STLImportDialog*>(window.GetImportOptionsDialog(chain));
    ASSERT_NE(options, nullptr);
    QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

class MainWindowMenusTest : public ::testing::Test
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
};

// A command the user can find is found in one place: every action of the window, every
// panel's tab button and the other commands of the menus sit in exactly one menu, and the
// menus hold nothing but these.
TEST_F(MainWindowMenusTest, EveryCommandSitsInExactlyOneMenu)
{
    MainWindow::SetMeasurementsPanelFactory([](QWidget* parent) { return new QWidget(parent); });
    MainWindow window;
    MainWindow::SetMeasurementsPanelFactory(nullptr);
    QMap<QAction*, int> placed;
    for (QMenu* menu : AllMenus(window))
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                ++placed[action];
    QList<QAction*> commands;
    for (const QString& name : window.GetActionNames())
        commands << window.GetAction(name);
    ASSERT_FALSE(commands.isEmpty());
    // A panel's tab button sits in a menu or, for the panels the tab bar always shows, on the
    // tab bar alone.
    for (int which = 0; which < MainWindow::SidePanelCount; ++which)
        if (QAction* button = window.GetSidePanelButton(static_cast<MainWindow::SidePanel>(which))) {
            if (placed.value(button) == 0 && window.GetTabBar()->actions().contains(button))
                continue;
            commands << button;
        }
    for (auto chain : {MainWindow::MaxillaImport, MainWindow::MandibleImport, MainWindow::ObjectImport})
        commands << window.GetImportAction(chain);
    commands << window.CreateCDContainerAction << window.SemiautomaticSetupAction << window.PrintDrillGuideAction
             << window.PrintSurgicalGuideAction
             << window.findChild<QAction*>(QStringLiteral("ImportDICOMFilesAction"))
             << window.findChild<QAction*>(QStringLiteral("ImportXRayFileAction"))
             << window.ImplantPropertiesToolbarAction;
    for (QAction* command : commands) {
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(placed.value(command), 1) << command->objectName().toStdString() << " \""
                                             << command->text().toStdString() << '"';
    }
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        EXPECT_TRUE(commands.contains(it.key()))
            << "\"" << it.key()->text().toStdString() << "\" is in a menu but is none of the window's commands";
}

// Entries whose title names what they show: a layout shows as many 3D views as its title
// says, a theme gives the program its style sheet (read here from the sources), and
// "Show/Hide all tabs" shows and hides the side panels.
TEST_F(MainWindowMenusTest, LayoutThemeAndTabEntriesShowWhatTheirTitlesSay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath(QStringLiteral("sample.qel"));
    ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));
    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("LoadMIVOFileAction")));
    ASSERT_TRUE(ChooseShown(window, sample));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.GetStudy() && window.GetStudy()->GetActiveGeometry(); }, 30000));

    const auto shownViews = [&window] {
        int views = 0;
        if (QWidget* layout = window.GetCurrentLayout())
            for (Mivo::Components::GLWidget* view : layout->findChildren<Mivo::Components::GLWidget*>())
                views += view->isVisible() && view->width() > 0 && view->height() > 0;
        return views;
    };
    const struct
    {
        const char* action;
        const char* title;
        int views;
    } layouts[] = {{"FourViewAction", "Four views", 4},
                   {"OneViewAction", "One view", 1},
                   {"SixViewAction", "Six views", 6},
                   {"DoubleViewAction", "Two views", 2},
                   {"OneViewAction", "One view", 1}};
    for (const auto& row : layouts) {
        SCOPED_TRACE(row.title);
        QAction* action = window.GetAction(QLatin1String(row.action));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QLatin1String(row.title));
        ASSERT_TRUE(TriggerThroughMenu(window, action));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownViews() == row.views; }, 30000))
            << shownViews() << " views shown";
        EXPECT_TRUE(action->isChecked());
    }

    const struct
    {
        const char* action;
        const char* sheet;
    } themes[] = {{"SkinLightAction", "light.qss"}, {"SkinDarkAction", "dark.qss"}};
    // The style sheet and the theme are the whole program's: the tests after this one start
    // with those it found.
    struct ThemeKept
    {
        QString sheet = qApp->styleSheet();
        int32_t layout = Mivo::ApplicationSettings::ApplicationSettings::Instance().GetLayout();
        ~ThemeKept()
        {
            Mivo::ApplicationSettings::ApplicationSettings::Instance().SetLayout(layout);
            qApp->setStyleSheet(sheet);
        }
    } kept;
    for (const auto& row : themes) {
        SCOPED_TRACE(row.action);
        ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction(QLatin1String(row.action))));
        const QString sheet = QString::fromLatin1(TestUtil::ReadAll(
            TestUtil::DataPath(QStringLiteral("../../src/resources/styles/") + QLatin1String(row.sheet))));
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_EQ(qApp->styleSheet(), sheet);
    }

    QAction* tabs = window.GetAction("HideShowAction");
    ASSERT_NE(tabs, nullptr);
    window.GetSidePanelDock()->show();
    for (const bool shown : {false, true}) {
        ASSERT_TRUE(TriggerThroughMenu(window, tabs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetSidePanelDock()->isVisible() == shown; }, 10000))
            << "the side panels are " << (shown ? "still hidden" : "still shown");
    }
    window.close();
}

TEST_F(MainWindowMenusTest, VisibleCommandsWorkThroughTheirMenus)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath(QStringLiteral("sample.qel"));
    ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // Without a window manager the window is made active by hand.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    ASSERT_EQ(QApplication::activeWindow(), &window);

    // The shown menus are those that hold a visible action; the hidden actions are exactly
    // the window's list of actions waiting for their work.
    QStringList shownMenus;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->menu() && entry->isVisible())
            shownMenus << entry->menu()->objectName();
    EXPECT_EQ(shownMenus,
              QStringList({"FileMenu", "EditMenu", "ViewMenu", "ToolsMenu", "AnalysisMenu", "SettingsMenu", "HelpMenu"}));
    for (const QString& name : window.GetActionNames()) {
        QAction* action = window.GetAction(name);
        const bool recent = name.startsWith(QLatin1String("LastOpenedModel"));
        // Shown by the refresh only with a study (object modes), a dental arch (sides),
        // teeth cut into objects ("Show collisions") or a compared study (superimposition);
        // the per-object export is kept hidden by the refresh (its slot is reached directly);
        // the laboratory account is shown only with the laboratory's API host set, the upload
        // with all four laboratory settings, the FTP management only when switched on, the
        // feedback form only with its mailbox and mail server set.
        const bool byRule = QStringList({"HideLeftAction", "HideRightAction", "RotateObjectAction",
                                         "TranslateObjectAction", "ScaleObjectAction", "TranslatePivotAction",
                                         "ShowCollisionAction", "SuperimpositionViewAction",
                                         "ExportVisibleObjectsSeperatelyAction", "AccountAction",
                                         "UploadModelAction", "FTPManagementAction",
                                         "SendFeedbackAction"})
                                .contains(name);
        if (!recent && !byRule) {
            EXPECT_EQ(action->isVisible(), !window.GetPendingActions().contains(action))
                << name.toStdString();
        }
    }

    // Every shown menu opens with its Alt key.
    for (QAction* entry : window.menuBar()->actions()) {
        if (!entry->menu() || !entry->isVisible())
            continue;
        QMenu* menu = OpenWithMnemonic(window, entry->menu());
        ASSERT_NE(menu, nullptr) << entry->text().toStdString();
        SaveMenuScreen(QStringLiteral("menu-") + menu->objectName());
        menu->close();
        QCoreApplication::processEvents();
    }

    // Open model file: the sample copy.
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("LoadMIVOFileAction")));
    ASSERT_NE(VisibleFileDialog(window), nullptr);
    EXPECT_EQ(VisibleFileDialog(window)->windowTitle(), QStringLiteral("Open model file"));
    ASSERT_TRUE(ChooseShown(window, sample));

    ASSERT_NE(window.GetStudy(), nullptr);
    const QString checksum = ActiveModelChecksum(window.GetStudy());
    ASSERT_FALSE(checksum.isEmpty());
    EXPECT_TRUE(window.GetAction("SaveModelFileAction")->isEnabled());

    // Show Grid switches the scene's grid.
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("ShowGridAction")));
    EXPECT_TRUE(window.GetStudy()->GetActiveGeometry()->IsGridShown());
    EXPECT_TRUE(window.GetAction("ShowGridAction")->isChecked());
    SaveMenuScreen(QStringLiteral("window-grid"));

    // Save in place, then under a new name, which reopens with the same models.
    QFile::remove(sample);
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("SaveModelFileAction")));
    EXPECT_TRUE(QFile::exists(sample));
    const QString savedAs = folder.filePath(QStringLiteral("saved-as.qel"));
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("SaveModelFileAsAction")));
    ASSERT_TRUE(ChooseShown(window, savedAs));
    ASSERT_TRUE(QFile::exists(savedAs));

    // The file saved under the new name reopens with the same models.
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("LoadMIVOFileAction")));
    ASSERT_TRUE(ChooseShown(window, savedAs));
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_EQ(ActiveModelChecksum(window.GetStudy()), checksum);

    // The recent list holds both files, newest first; the second opens the first copy.
    QAction* recent = window.GetAction("LastOpenedModel1Action");
    ASSERT_TRUE(recent->isVisible());
    EXPECT_EQ(QFileInfo(window.GetAction("LastOpenedModel0Action")->text()).canonicalFilePath(),
              QFileInfo(savedAs).canonicalFilePath());
    ASSERT_EQ(QFileInfo(recent->text()).canonicalFilePath(), QFileInfo(sample).canonicalFilePath());
    ASSERT_TRUE(TriggerThroughMenu(window, recent));
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(window.GetStudy()->fileName)).canonicalFilePath(),
              QFileInfo(sample).canonicalFilePath());
    EXPECT_EQ(ActiveModelChecksum(window.GetStudy()), checksum);

    // Open study: the sample copy again.
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("OpenStudyAction")));
    ASSERT_TRUE(ChooseShown(window, sample));
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_EQ(ActiveModelChecksum(window.GetStudy()), checksum);

    // The three imports add their objects to the open study.
    const struct
    {
        MainWindow::ImportChain chain;
        const char* file;
    } imports[] = {{MainWindow::MaxillaImport, "sample_upper_10k.stl"},
                   {MainWindow::MandibleImport, "sample_lower_10k.stl"},
                   {MainWindow::ObjectImport, "sample_lower_10k.stl"}};
    for (const auto& import : imports) {
        SCOPED_TRACE(import.file);
        Study* before = window.GetStudy();
        const size_t objects = before ? before->GetActiveGeometry()->GetGeometryObjects().size() : 0;
        ASSERT_TRUE(TriggerThroughMenu(window, window.GetImportAction(import.chain)));
        ASSERT_TRUE(ChooseIn(window.GetImportFileDialog(import.chain),
                             TestUtil::DataPath(QLatin1String(import.file))));
        AcceptImportOptions(window, import.chain);
        ASSERT_NE(window.GetStudy(), nullptr);
        EXPECT_GE(window.GetStudy()->GetActiveGeometry()->GetGeometryObjects().size(), objects)
            << "objects before " << objects;
    }
    EXPECT_NE(ActiveModelChecksum(window.GetStudy()), checksum);

    // Clear history empties undo and redo and keeps the study as it is. (Undo and Redo are
    // still hidden, and a hidden action always reads disabled; the lists tell.)
    {
        Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
        for (int i = 0; i < 2; ++i) {
            auto* set = new Mivo::History::HistorySet();
            set->Add(new Mivo::History::Geometry::HistoryCommandGeometry(
                set, 0, window.GetStudy()->GetActiveGeometry(), nullptr));
            history.AddSet(set);
        }
        history.Undo();
        window.UpdateActions();
        ASSERT_TRUE(history.CanUndo() && history.CanRedo());
        ASSERT_TRUE(window.GetAction("ClearHistoryAction")->isEnabled());
        Study* const study = window.GetStudy();
        const QString before = ActiveModelChecksum(study);
        ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("ClearHistoryAction")));
        EXPECT_FALSE(history.CanUndo() || history.CanRedo());
        EXPECT_FALSE(window.GetAction("UndoAction")->isEnabled());
        EXPECT_FALSE(window.GetAction("RedoAction")->isEnabled());
        EXPECT_FALSE(window.GetAction("ClearHistoryAction")->isEnabled());
        EXPECT_EQ(window.GetStudy(), study);
        EXPECT_EQ(ActiveModelChecksum(window.GetStudy()), before);
    }

    // About shows the version with the third and fourth numbers swapped, 500 pixels wide.
    {
        int32_t* version = Settings().programVersion;
        const std::vector<int32_t> kept(version, version + 4);
        const int32_t shown[4] = {3, 1, 7, 2};
        std::copy(shown, shown + 4, version);
        QString line;
        int width = 0;
        ModalWatcher about([&](QWidget* modal) {
            auto* dialog = qobject_cast<Mivo::Components::AboutDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            line = dialog->GetVersionLine();
            width = dialog->width();
            SaveMenuScreen(QStringLiteral("about"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("AboutAction")));
        std::copy(kept.begin(), kept.end(), version);
        EXPECT_TRUE(about.Seen());
        EXPECT_EQ(about.Title(), QStringLiteral("About"));
        EXPECT_TRUE(line.endsWith(QStringLiteral(" version 3.1.2_7"))) << line.toStdString();
        EXPECT_EQ(width, 500);
        EXPECT_EQ(window.findChildren<Mivo::Components::AboutDialog*>().size(), 0);
    }

    // New file (the imports are discarded when it asks), close, and exit last.
    ModalWatcher watcher([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::Discard))
            box->button(QMessageBox::Discard)->click();
        else
            modal->close();
    });
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("NewModelFileAction")));
    EXPECT_TRUE(watcher.Seen());
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_TRUE(window.GetStudy()->IsNewModel());
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("CloseStudyAction")));
    EXPECT_EQ(window.GetStudy(), nullptr);
    ASSERT_TRUE(TriggerThroughMenu(window, window.GetAction("ExitAction")));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
