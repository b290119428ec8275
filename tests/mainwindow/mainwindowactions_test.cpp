// The main window's commands: each one shown in a menu reaches its work when run through
// its menu, the actions whose work is not built stay hidden and their keys do nothing, the
// texts that are never translated, and the keys taken from the settings' table.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhelp.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "opengl/openglfunctions.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QProgressDialog>
#include <QActionGroup>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// What the user sees of the window and its study, taken before and after each command.
struct Observed
{
    const void* study = nullptr;
    QString file;
    bool modified = false;
    int undo = 0;
    int redo = 0;
    quint64 models = 0;   // the active scene's objects: types and vertex positions
    QStringList checked;  // the checked actions
    QStringList shown;    // the visible actions
    QStringList enabled;  // the enabled actions
    QStringList widgets;  // the visible widgets of the window that have a name, with their sizes
    const void* layout = nullptr;
    uint styleSheet = 0;
    int theme = 0;
    quint64 view = 0;     // the pixels of the largest 3D view
    int mouseMode = 0;    // what a drag in that view does
    QString title;
    QString saved;        // the study's file on the disc: size and time

    // The names of what differs from the other observation.
    QStringList Differences(const Observed& o) const
    {
        QStringList d;
        const auto note = [&](bool differs, const char* what) {
            if (differs)
                d << QLatin1String(what);
        };
        note(study != o.study, "study");
        note(file != o.file, "file");
        note(modified != o.modified, "modified");
        note(undo != o.undo || redo != o.redo, "history");
        note(models != o.models, "models");
        note(checked != o.checked, "checked");
        note(shown != o.shown, "shown actions");
        note(enabled != o.enabled, "enabled actions");
        note(widgets != o.widgets, "widgets");
        note(layout != o.layout, "layout");
        note(styleSheet != o.styleSheet || theme != o.theme, "style");
        note(view != o.view, "view");
        note(mouseMode != o.mouseMode, "mouse mode");
        note(title != o.title, "title");
        note(saved != o.saved, "saved");
        return d;
    }
};

quint64 MainWindowActionsTestHash(quint64 hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The view's pixels are read only when asked for: a frame of a large view takes a while to
// read back, and most commands show their effect elsewhere first.
Observed Observe(MainWindow& window, bool withView = true)
{
    Observed o;
    Study* study = window.GetStudy();
    o.study = study;
    if (study) {
        o.file = QString::fromStdWString(study->fileName);
        const QFileInfo file(o.file);
        if (file.exists())
            o.saved = QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
        o.modified = study->IsModified();
        quint64 hash = 14695981039346656037ull;
        if (Mivo::Geometry::Geometry* scene = study->GetActiveGeometry())
            for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
                const int type = object->GetType();
                hash = MainWindowActionsTestHash(hash, &type, sizeof(type));
                const auto* vertices = object->GetVertices();
                for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                    hash = MainWindowActionsTestHash(hash, &vertices[i].position, sizeof(vertices[i].position));
            }
        o.models = hash;
    }
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    o.undo = history.GetUndoCount();
    o.redo = history.CanRedo() ? 1 : 0;
    for (const QString& name : window.GetActionNames()) {
        QAction* action = window.GetAction(name);
        if (action->isChecked())
            o.checked << name;
        if (action->isVisible())
            o.shown << name;
        if (action->isEnabled())
            o.enabled << name;
    }
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && !widget->objectName().isEmpty())
            o.widgets << QStringLiteral("%1 %2x%3")
                             .arg(widget->objectName())
                             .arg(widget->width())
                             .arg(widget->height());
    o.layout = window.GetCurrentLayout();
    o.styleSheet = qHash(qApp->styleSheet() + window.styleSheet());
    o.theme = Settings().GetLayout();
    Mivo::Components::GLWidget* view = ViewDriver::LargestView(&window);
    if (view && withView) {
        view->updateGL();
        const QImage image = view->grabFrameBuffer();
        o.view = MainWindowActionsTestHash(14695981039346656037ull, image.constBits(), size_t(image.sizeInBytes()));
    }
    if (view)
        o.mouseMode = view->GetViewState().mouseMode;
    o.title = window.windowTitle();
    return o;
}

// Records and closes every window a command opens: dialogs, message boxes, file dialogs and
// other windows; the progress window of a job is recorded and left to end.
class OpenedWindows : public QObject
{
public:
    explicit OpenedWindows(QWidget* main)
        : main(main)
    {
        connect(&timer, &QTimer::timeout, this, &OpenedWindows::Poll);
        timer.start(TestUtil::kPollMs);
    }
    QStringList seen;

    void Poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget == main || !widget->isVisible() || qobject_cast<QMenu*>(widget) ||
                qobject_cast<QDockWidget*>(widget) || widget->windowType() == Qt::ToolTip ||
                widget->windowType() == Qt::Popup)
                continue;
            if (widget->inherits("QProgressDialog")) {
                if (!jobSeen)
                    seen << QStringLiteral("job \"%1\"").arg(static_cast<QProgressDialog*>(widget)->labelText());
                jobSeen = true;
                continue;
            }
            seen << QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()),
                                                  widget->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
            else
                widget->close();
        }
    }

private:
    QWidget* main;
    QTimer timer;
    bool jobSeen = false;
};

// Every command of the menus in their order: the actions of the shown menus and their
// submenus.
void MenuCommands(QMenu* menu, QList<QAction*>& commands)
{
    for (QAction* action : menu->actions()) {
        if (action->menu())
            MenuCommands(action->menu(), commands);
        else if (!action->isSeparator())
            commands << action;
    }
}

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

bool MainWindowActionsTestJobShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QProgressDialog"))
            return true;
    return false;
}

// Every command of the shown menus, run through its menu as a user runs it, on the sample
// model opened as File > Open model file opens it, reaches its work: it opens a window (a
// dialog, a message, a file dialog), opens a page on the desktop, or changes what the window
// shows of itself or of the study. The actions whose work is not built stay hidden all the
// while. New file, Close and Exit come last, each checked for its own effect.
TEST_F(MainWindowActionsTest, EveryShownCommandReachesItsWorkThroughItsMenu)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath(QStringLiteral("sample.qel"));
    ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));
    QStringList pages;
    const MainWindowHelp::UrlOpener previousOpener = MainWindowHelp::SetUrlOpener([&](const QUrl& url) {
        pages << url.toString();
        return true;
    });

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    const QVector<QAction*> waiting = window.GetPendingActions();
    ASSERT_FALSE(waiting.isEmpty());
    for (QAction* action : waiting)
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();

    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("LoadMIVOFileAction"))));
    ASSERT_TRUE(MainWindowTest::Choose(window, sample));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.GetStudy() && window.GetStudy()->GetActiveGeometry(); }, 30000))
        << "the sample did not open";

    QList<QAction*> commands;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->menu() && entry->isVisible())
            MenuCommands(entry->menu(), commands);
    QAction* newFile = window.GetAction(QStringLiteral("NewModelFileAction"));
    QAction* close = window.GetAction(QStringLiteral("CloseStudyAction"));
    QAction* exit = window.GetAction(QStringLiteral("ExitAction"));
    int run = 0;
    QStringList withoutEffect;
    QStringList log;
    for (QAction* action : commands) {
        if (action == newFile || action == close || action == exit)
            continue;
        // A command shown and enabled now; what an earlier one switched off is left.
        if (!action->isVisible() || !action->isEnabled())
            continue;
        QString name = action->objectName();
        for (const QString& listed : window.GetActionNames())
            if (window.GetAction(listed) == action)
                name = listed;
        if (name.isEmpty())
            name = action->text();
        SCOPED_TRACE(name.toStdString());
        // Commands whose work needs what the sample does not hold get it first, as a user
        // would have it: a hidden model, an object of an older file's soft-tissue code, the
        // manual printed by an earlier run.
        Mivo::Geometry::Geometry* scene = window.GetStudy() ? window.GetStudy()->GetActiveGeometry() : nullptr;
        Mivo::Geometry::GeometryObject* first =
            scene && !scene->GetGeometryObjects().empty() ? scene->GetGeometryObjects().front() : nullptr;
        int firstType = first ? first->GetType() : 0;
        if (name == QLatin1String("ShowAllObjectsMenuAction") && first)
            first->GetParameters().visible = false;
        if (name == QLatin1String("RevertSoftTissueObjectTypeAction") && first)
            first->SetType(15);
        if (name == QLatin1String("InstructionsForUseAction")) {
            const QString data = QString::fromStdWString(Settings().GetApplicationDataFolder());
            QDir().mkpath(data);
            ASSERT_TRUE(TestUtil::WriteAll(data + MainWindowHelp::ManualFileName(), "%PDF-1.4\n"));
        }
        // A theme or a view mode is chosen from another one, so that the choice shows.
        if (name.startsWith(QLatin1String("Skin")))
            window.GetAction(name == QLatin1String("SkinLightAction") ? QStringLiteral("SkinDarkAction")
                                                                       : QStringLiteral("SkinLightAction"))
                ->trigger();
        if (name == QLatin1String("RotateViewAction"))
            window.GetAction(QStringLiteral("TranslateViewAction"))->trigger();
        if (name == QLatin1String("ScaleSingleViewAction"))
            window.GetAction(QStringLiteral("RotateViewAction"))->trigger();
        // So is a layout: another one of its group first.
        if (action->isChecked() && action->actionGroup() && action->actionGroup()->isExclusive())
            for (QAction* other : action->actionGroup()->actions())
                if (other != action && other->isVisible() && other->isEnabled()) {
                    other->trigger();
                    break;
                }
        const Observed before = Observe(window);
        const int pagesBefore = pages.size();
        OpenedWindows windows(&window);
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action)) << "not reached through its menu";
        // A command that starts a job ends when the job has given the views back.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                windows.Poll();
                return Mivo::OpenGL::DrawingEnabled() && !MainWindowActionsTestJobShown();
            },
            120000))
            << "the command's job did not end";
        windows.Poll();
        Observed after = Observe(window, false);
        after.view = before.view;
        QStringList changed = after.Differences(before);
        if (changed.isEmpty() && windows.seen.isEmpty() && pages.size() == pagesBefore)
            changed = Observe(window).Differences(before);
        ++run;
        if (name == QLatin1String("ShowAllObjectsMenuAction") && first) {
            EXPECT_TRUE(first->GetParameters().visible) << "the hidden model stayed hidden";
        }
        if (name == QLatin1String("RevertSoftTissueObjectTypeAction") && first) {
            EXPECT_EQ(first->GetType(), 0x0F00);
            first->SetType(firstType);
        }
        log << QStringLiteral("%1: %2 %3 %4")
                   .arg(name, windows.seen.join(QLatin1Char(',')), pages.mid(pagesBefore).join(QLatin1Char(',')),
                        changed.join(QLatin1Char(',')));
        if (windows.seen.isEmpty() && pages.size() == pagesBefore && changed.isEmpty())
            withoutEffect << name;
    }
    EXPECT_EQ(withoutEffect, QStringList()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(run, 100) << log.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("VELUNDA_ACTIONS_LOG"))
        std::fprintf(stderr, "%s\n", qPrintable(log.join(QLatin1Char('\n'))));
    for (QAction* action : window.GetPendingActions())
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString() << " was shown without its work";

    // New file asks what to do with the changes (discarded here) and starts an empty model.
    {
        ModalWatcher discard([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && box->button(QMessageBox::Discard))
                box->button(QMessageBox::Discard)->click();
            else
                modal->close();
        });
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, newFile));
        ASSERT_NE(window.GetStudy(), nullptr);
        EXPECT_TRUE(window.GetStudy()->IsNewModel());
    }
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, close));
    EXPECT_EQ(window.GetStudy(), nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, exit));
    EXPECT_FALSE(window.isVisible());
    MainWindowHelp::SetUrlOpener(previousOpener);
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    ASSERT_EQ(QApplication::activeWindow(), &window);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QFileDialog* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
                if (dialog->isVisible())
                    shown = dialog;
            return shown != nullptr;
        },
        30000))
        << "Ctrl+O opened no file dialog";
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
