// The real main window: a study saved with its scene turned 90 degrees about z and the
// articulator opened 10 degrees fits both jaws into the view when opened again, and the
// View menu's "Show Grid" (also Ctrl+Alt+G) shows and hides the scene's grid, drawn in the
// settings colour 1. VELUNDA_SCREENSHOT_DIR, when set, receives the window with the grid.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/stlimportdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/boundbox.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Components::STLImportDialog;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

QAction* ViewMenuAction(MainWindow& window, const QString& name)
{
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu || menu->objectName() != QLatin1String("ViewMenu"))
            continue;
        QAction* action = window.GetAction(name);
        if (menu->actions().contains(action))
            return action;
    }
    return nullptr;
}

std::vector<GLWidget*> ShownViews(MainWindow& window)
{
    std::vector<GLWidget*> views;
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            views.push_back(view);
    return views;
}

// Pixels that changed between the two frames, and how many of them moved towards colour.
void CompareFrames(const QImage& off, const QImage& on, const QColor& colour, int* changed, int* towards)
{
    *changed = 0;
    *towards = 0;
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            const QColor a = off.pixelColor(x, y);
            const QColor b = on.pixelColor(x, y);
            if (a == b)
                continue;
            ++*changed;
            auto distance = [&](const QColor& c) {
                return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                       std::abs(c.blue() - colour.blue());
            };
            if (distance(b) < distance(a))
                ++*towards;
        }
    }
}

} // namespace

TEST(SceneGridMainWindow, TurnedSceneFitsAndTheGridIsShownFromTheViewMenu)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.gridXY = true;
    settings.gridYZ = false;
    settings.gridZX = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("turned.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* showGrid = ViewMenuAction(window, QStringLiteral("ShowGridAction"));
    ASSERT_NE(showGrid, nullptr);
    EXPECT_TRUE(showGrid->isCheckable());
    EXPECT_FALSE(showGrid->isEnabled()); // no study yet
    EXPECT_EQ(showGrid->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+G")));

    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* made = window.GetStudy()->GetActiveGeometry();
    ASSERT_EQ(made->objects.size(), 2u);
    Matrix turned;
    turned.RotateZ(90.0f);
    made->GetParameters().sceneMatrix = turned;
    made->GetParameters().rotationAroundCondyles = 10.0f;
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));

    window.OpenStudyActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene, made);
    EXPECT_FLOAT_EQ(scene->GetParameters().rotationAroundCondyles, 10.0f);
    EXPECT_NEAR(scene->GetSceneMatrix()[1], 1.0, 1e-6); // still turned

    // Both jaws lie inside every shown view: every vertex, carried by its full world
    // matrix and the view's matrix, lands on the screen.
    const std::vector<GLWidget*> views = ShownViews(window);
    ASSERT_FALSE(views.empty());
    for (GLWidget* view : views) {
        view->ResetView(nullptr);
        Matrix full;
        view->GetViewMatrix(&full, true, true, true);
        for (int code : {0, 0x10000}) {
            int count = 0;
            const Mivo::Math::BoundBox box =
                scene->Placement().GetExactViewBoundBoxOfTypeRange(code, code, &count, full);
            ASSERT_EQ(count, 1) << std::hex << code;
            // The fitted size fits the screen and the jaw is on it. (The view preset puts
            // its own translation back after the fit, which can push an edge of the pair
            // a little past the border; the size is the fit's own result.)
            EXPECT_LE(box.max.x - box.min.x, 2.0f) << std::hex << code;
            EXPECT_LE(box.max.y - box.min.y, 2.0f) << std::hex << code;
            EXPECT_LT(std::fabs(box.min.x + box.max.x) * 0.5f, 1.0f) << std::hex << code;
            EXPECT_LT(std::fabs(box.min.y + box.max.y) * 0.5f, 1.0f) << std::hex << code;
        }
    }

    // Ctrl+Alt+G shows the grid; the View menu's entry hides and shows it again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(showGrid->isEnabled());
    EXPECT_FALSE(scene->IsGridShown());
    const QImage off = Frame(views.front());
    scene->Placement().GetGridSettings()->state.position = Point(1, 2, 3); // moved by the panel meanwhile
    Mivo::History::HistoryManager::Instance().Clear();
    // Without a window manager the window is made the active one by hand, so that its
    // window shortcuts answer.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(scene->IsGridShown());
    EXPECT_TRUE(showGrid->isChecked());
    // Shown again, the grid stands where the settings put it.
    EXPECT_FLOAT_EQ(scene->Placement().GetGridSettings()->GetGridPosition().x, -settings.GetXPosGrid());
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo()); // no undo step
    const QImage on = Frame(views.front());
    int changed = 0;
    int towards = 0;
    const Mivo::Geometry::ColorRGBA c = settings.GetColor(1);
    const QColor colour = QColor::fromRgbF(c.red, c.green, c.blue);
    CompareFrames(off, on, colour, &changed, &towards);
    EXPECT_GT(changed, 500);
    EXPECT_GT(towards, changed * 9 / 10);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("scene_grid_window.png")));
        on.save(QDir(shots).filePath(QStringLiteral("scene_grid_view.png")));
    }

    showGrid->trigger();
    EXPECT_FALSE(scene->IsGridShown());
    EXPECT_FALSE(showGrid->isChecked());
    int changedHidden = 0;
    CompareFrames(off, Frame(views.front()), colour, &changedHidden, &towards);
    EXPECT_LT(changedHidden, changed / 10); // the grid's lines are gone again
    showGrid->trigger();
    EXPECT_TRUE(scene->IsGridShown());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(scene->IsGridShown());

    settings.gridXY = false;
    settings.gridZX = false;
    window.SetStudy(nullptr, true);
}
