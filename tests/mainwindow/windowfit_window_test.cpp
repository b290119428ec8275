// The window as a clinician first meets it on a 1280 x 800 screen: jaws imported through
// File > Import and a study opened from a file are shown fitted to the views, as Reset view
// shows them; the window title names the file the same way after Save as and after Open;
// and every side panel's widgets lie inside the part of the dock that the window shows.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startuputils.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;

namespace {

struct FitCamera
{
    Mivo::Math::Point translation;
    Mivo::Math::Point angles;
    float zoom = 0.0f;
};

FitCamera FocusedCamera(MainWindow& window)
{
    FitCamera camera;
    auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    if (layout && layout->GetFocusedGLWidget())
        layout->GetFocusedGLWidget()->GetCamera(&camera.translation, &camera.angles, &camera.zoom);
    return camera;
}

void ExpectSameCamera(const FitCamera& a, const FitCamera& b, const char* what)
{
    EXPECT_NEAR(a.translation.x, b.translation.x, 1e-3) << what;
    EXPECT_NEAR(a.translation.y, b.translation.y, 1e-3) << what;
    EXPECT_NEAR(a.translation.z, b.translation.z, 1e-3) << what;
    EXPECT_NEAR(a.zoom, b.zoom, 1e-4) << what;
}

// Accepts the next file dialog with path (typed as a user does) from inside its own loop.
void AnswerNextFileDialog(MainWindow& window, const QString& path)
{
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, [&window, path, timer] {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            dialog = MainWindowTest::VisibleFileDialog(window);
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        MainWindowTest::SelectFile(dialog, path);
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);
}

class WindowFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        initial = FocusedCamera(window);
        MainWindowTest::Import(window, MainWindow::MaxillaImport,
                               TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
        MainWindowTest::Import(window, MainWindow::MandibleImport,
                               TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
        QApplication::processEvents();
        ASSERT_NE(window.GetStudy(), nullptr);
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    FitCamera ResetViewCamera()
    {
        window.GetAction(QStringLiteral("ResetViewAction"))->trigger();
        QApplication::processEvents();
        return FocusedCamera(window);
    }

    void Screenshot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(name));
    }

    MainWindow window;
    FitCamera initial;
    QTemporaryDir folder;
};

} // namespace

TEST_F(WindowFitTest, ImportedJawsAreFittedToTheViewAsResetViewFitsThem)
{
    const FitCamera imported = FocusedCamera(window);
    // The sample jaws are far smaller than the empty view's span: a fitted view zooms in.
    EXPECT_GT(std::abs(imported.zoom - initial.zoom), 1e-3);
    ExpectSameCamera(imported, ResetViewCamera(), "after import");
    Screenshot(QStringLiteral("windowfit_import.png"));
}

TEST_F(WindowFitTest, AnOpenedStudyIsFittedAndTitledAsAfterSaveAs)
{
    const QString path = folder.filePath(QStringLiteral("Smith J. 2024.qel"));
    AnswerNextFileDialog(window, path);
    window.GetAction(QStringLiteral("SaveModelFileAsAction"))->trigger();
    for (int i = 0; i < 500 && !QFile::exists(path); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(QFile::exists(path));
    const QString savedTitle = window.windowTitle();
    EXPECT_EQ(savedTitle, window.GetBaseTitle() + QStringLiteral(" Smith J. 2024"));

    // Turned away from the fit before the open, so that only a fit brings it back.
    window.GetAction(QStringLiteral("CloseStudyAction"))->trigger();
    QApplication::processEvents();
    AnswerNextFileDialog(window, path);
    window.GetAction(QStringLiteral("LoadMIVOFileAction"))->trigger();
    for (int i = 0; i < 500 && (!window.GetStudy() || window.GetStudy()->fileName.empty()); ++i)
        QTest::qWait(10);
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_EQ(window.windowTitle(), savedTitle);
    const FitCamera opened = FocusedCamera(window);
    ExpectSameCamera(opened, ResetViewCamera(), "after open");
    Screenshot(QStringLiteral("windowfit_open.png"));
}

TEST_F(WindowFitTest, TheControlHintGoesWhenControlIsLetGoAfterUndo)
{
    // The upper jaw chosen in the objects panel, as a user picks it.
    window.GetSidePanelButton(MainWindow::Objects3DPanel)->trigger();
    QApplication::processEvents();
    auto* objects =
        qobject_cast<Mivo::Components::Objects3DTabWidget*>(window.GetSidePanel(MainWindow::Objects3DPanel));
    ASSERT_NE(objects, nullptr);
    Mivo::Components::ListWidget* upper = objects->GetUpperList();
    ASSERT_GT(upper->count(), 0);
    const QRect row = upper->visualItemRect(upper->item(0));
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, row.center() + QPoint(20, 0));
    QApplication::processEvents();
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene->GetSelectedItem(), nullptr);
    // Nothing left to undo: Ctrl+Z over the view below undoes the last step, and the jaw
    // chosen here is to stay chosen.
    Mivo::History::HistoryManager::Instance().Clear();

    auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    GLWidget* view = layout->GetFocusedGLWidget();
    ASSERT_NE(view, nullptr);
    auto green = [](const QImage& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += (frame.pixel(x, y) & 0xFFFFFF) == 0x00FF00 ? 1 : 0;
        return count;
    };
    const int plain = green(MainWindowTest::Frame(view));

    // Control held over the view: the hint (a green cross on the chosen jaw) is drawn.
    view->setFocus();
    QTest::keyPress(window.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    const int held = green(MainWindowTest::Frame(view));
    EXPECT_GT(held, plain + 20);

    // Ctrl+Z, then Control let go where the focus went meanwhile (here the objects list); the
    // release reports the state before it, as the X server does.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    // The jaw stays chosen, so only the key decides whether the hint is drawn.
    ASSERT_NE(window.GetStudy()->GetActiveGeometry()->GetSelectedItem(), nullptr);
    upper->setFocus();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(upper, &release);
    QApplication::processEvents();
    EXPECT_EQ(green(MainWindowTest::Frame(view)), plain);
}

namespace {

// Opens every panel the tab bar shows and those the Panels menu opens (the wax-up and the
// implant view among them), each as the user opens it, and checks that the dock stays on
// the window and that every widget of the panel lies inside the part of the dock the window
// shows. Returns how many panels were checked; screenshots are named with prefix.
int ExpectEveryPanelInsideTheDock(MainWindow& window, const QString& prefix)
{
    Mivo::Components::MyDockWidget* dock = window.GetSidePanelDock();
    EXPECT_NE(dock, nullptr);
    if (!dock)
        return 0;
    const QRect shown(window.mapToGlobal(QPoint(0, 0)), window.size());
    // A panel may ask something when it opens (the set-up panel its mode): declined, the
    // panel stays as it is shown.
    QTimer decline;
    QObject::connect(&decline, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    decline.start(50);
    const QMenu* panelsMenu = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    int checkedPanels = 0;
    for (int which = 0; which < MainWindow::SidePanelCount; ++which) {
        const auto panelId = static_cast<MainWindow::SidePanel>(which);
        QAction* button = window.GetSidePanelButton(panelId);
        QWidget* panel = window.GetSidePanel(panelId);
        const bool inMenu = panelsMenu && panelsMenu->actions().contains(button);
        if (!button || !panel || !(button->isVisible() || inMenu) || !button->isEnabled())
            continue;
        button->trigger();
        QApplication::processEvents();
        // A busy machine may take a few more turns of the event loop to lay the dock out
        // round the panel just paged in; what counts is where it settles.
        const auto dockOnScreen = [dock] { return QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size()); };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !panel->isVisible() || !dock->isVisible() || shown.contains(dockOnScreen()); },
            10000))
            << "the dock did not settle on the window";
        if (!panel->isVisible() || !dock->isVisible())
            continue;
        ++checkedPanels;
        SCOPED_TRACE(button->text().toStdString());
        // The dock itself stays on the window.
        const QRect dockRect = dockOnScreen();
        EXPECT_TRUE(shown.contains(dockRect)) << "dock " << dockRect.x() << "+" << dockRect.width()
                                              << " window " << shown.x() << "+" << shown.width();
        // The part of the dock that shows the panel: the scroll area's viewport, which
        // scrolls up and down but must not hide anything to the right.
        auto* scroll = dock->findChild<QScrollArea*>(QStringLiteral("SidePanelScrollArea"));
        EXPECT_NE(scroll, nullptr);
        if (!scroll)
            return checkedPanels;
        const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || widget->width() <= 1)
                continue;
            // What the widget can show across: the dock's viewport, narrowed by every scroll
            // area of the panel round it (a tool box's pages are such areas too), where a
            // control that does not fit would be cut off or scrolled sideways.
            int left = viewport.left();
            int right = viewport.right();
            QString within = QStringLiteral("dock");
            for (QWidget* up = widget->parentWidget(); up && up != panel; up = up->parentWidget()) {
                auto* area = qobject_cast<QAbstractScrollArea*>(up);
                if (!area)
                    continue;
                const QWidget* frame = area->viewport()->isAncestorOf(widget) ? area->viewport() : area;
                const QRect r(frame->mapToGlobal(QPoint(0, 0)), frame->size());
                if (r.left() > left || r.right() < right)
                    within = QString::fromLatin1(area->metaObject()->className()) + QLatin1Char(' ') +
                             area->objectName();
                left = std::max(left, r.left());
                right = std::min(right, r.right());
            }
            const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            EXPECT_GE(rect.left(), left - 1)
                << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " in "
                << within.toStdString();
            EXPECT_LE(rect.right(), right + 1)
                << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " "
                << rect.right() << " > " << right << " in " << within.toStdString();
        }
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window.grab().save(
                QDir(shots).filePath(QStringLiteral("%1_panel_%2.png").arg(prefix).arg(which)));
    }
    return checkedPanels;
}

} // namespace

TEST_F(WindowFitTest, EveryPanelLiesInsideTheVisibleDock)
{
    // Without a style sheet (the themes that have none of their own start so), then with
    // each theme's sheet, as the program starts with it: its buttons are wider than the
    // plain style's. (The running program never drops a sheet it has taken.)
    struct PlainSheetAfterwards
    {
        ~PlainSheetAfterwards() { qApp->setStyleSheet(QString()); }
    } plainAfterwards;
    const struct
    {
        int layout;
        const char* name;
    } themes[] = {{2, "beige"}, {1, "light"}, {0, "dark"}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        qApp->setStyleSheet(Mivo::Startup::ReadThemeStyleSheet(theme.layout));
        QApplication::processEvents();
        EXPECT_GE(ExpectEveryPanelInsideTheDock(
                      window, QStringLiteral("windowfit_%1").arg(QLatin1String(theme.name))),
                  10);
    }
}

// The state a larger window left behind (its dock made wide for the widest panel, a toolbar
// moved beside the views) comes back in the next, smaller window: the dock is still held
// inside it, beside the moved toolbar.
TEST(WindowFitState, EveryPanelLiesInsideTheVisibleDockAfterALargerWindowWasClosed)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    {
        MainWindow larger;
        larger.resize(1600, 1200);
        larger.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&larger));
        larger.GetSidePanelButton(MainWindow::MeasurementsPanel)->trigger();
        QApplication::processEvents();
        // The user drags the dock wider than any panel needs and one toolbar to the right.
        larger.resizeDocks({larger.GetSidePanelDock()}, {780}, Qt::Horizontal);
        const QList<QToolBar*> bars = larger.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(bars.isEmpty());
        larger.addToolBar(Qt::RightToolBarArea, bars.front());
        QApplication::processEvents();
        larger.close();
    }
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The restored state put a toolbar beside the views.
    int besideViews = 0;
    for (QToolBar* bar : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        besideViews += bar->isVisible() && window.toolBarArea(bar) == Qt::RightToolBarArea ? 1 : 0;
    EXPECT_EQ(besideViews, 1);
    MainWindowTest::Import(window, MainWindow::MaxillaImport,
                           TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    QApplication::processEvents();
    EXPECT_GE(ExpectEveryPanelInsideTheDock(window, QStringLiteral("windowfit_state")), 10);
    Mivo::History::HistoryManager::Instance().Clear();
}

TEST(WindowStart, MaximizedTheFirstTimeAndAsLeftAfterwards)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    // No window closed yet: nothing saved.
    QSettings(QString::fromStdWString(settings.GetCompanyName()),
              QString::fromStdWString(settings.GetApplicationKey()))
        .clear();
    {
        MainWindow first;
        EXPECT_FALSE(first.HasSavedGeometry());
        Mivo::Startup::ShowMainWindow(first);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        EXPECT_TRUE(first.isMaximized());
        // It covers the screen's working area even where no window manager acts on the state.
        EXPECT_GE(first.width(), QGuiApplication::primaryScreen()->availableGeometry().width() - 20);
        // The user makes it smaller and closes it.
        first.showNormal();
        first.setGeometry(60, 70, 1100, 760);
        QApplication::processEvents();
        first.close();
    }
    MainWindow next;
    EXPECT_TRUE(next.HasSavedGeometry());
    Mivo::Startup::ShowMainWindow(next);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_FALSE(next.isMaximized());
    EXPECT_EQ(next.size(), QSize(1100, 760));
    // Closed reaching past the screen's bottom (as a restore without a window manager leaves
    // it: moved down by a title bar at the full height): the next start is inside the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    next.setGeometry(screen.left(), screen.top() + 20, screen.width(), screen.height());
    QApplication::processEvents();
    next.close();
    MainWindow third;
    Mivo::Startup::ShowMainWindow(third);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
    EXPECT_TRUE(screen.contains(third.frameGeometry()))
        << third.frameGeometry().y() << " + " << third.frameGeometry().height() << " in " << screen.height();
    third.close();
}
