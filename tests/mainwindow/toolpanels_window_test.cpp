// The grid, surgery and selection panels in the real main window with the sample open:
// their tab buttons, the grid panel moving the drawn grid, and a brush stroke of the
// selection panel in the view with undo. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window with each panel.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/gridtabwidget.h"
#include "components/tabwidgets/selectiontabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/gridsettings.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/selection.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using MainWindowTest::Frame;
using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;

namespace {

// Adds up the faces whose flags have bit 4 set, over all objects of the scene. Null entries in the
// object list are passed over by the test in the inner loop's condition. Other flag bits do not
// count: flags of 5 count, flags of 1 do not.
int SelectedFaces(const Mivo::Geometry::Geometry* scene)
{
    int n = 0;
    for (const GeometryObject* object : scene->GetGeometryObjects())
        for (uint32_t i = 0; object && i < object->GetFaceCount(); ++i)
            n += (object->GetFaces()[i].flags & 4) ? 1 : 0;
    return n;
}

// Grabs the whole window with its panels, while SaveFrame stores an image the test has already
// taken. Without the environment variable it returns before touching the disk.
void SaveShot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QLatin1String(name)));
}

void SaveFrame(const QImage& frame, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        frame.save(QDir(shots).filePath(QLatin1String(name)));
}

// Gives each test a fresh window on its own copy of the sample, in a temporary folder that goes
// with the fixture. The scene pointer is borrowed from the window's study and is not deleted here,
// so it must not be used once that study is gone.
class ToolPanelsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        // The settings object is shared by the whole process, so the switch has to be set before
        // the window is built.
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        sample = dir.filePath(QStringLiteral("sample.qel"));
        // The test works on a copy, so nothing it does can alter the shared sample. A failed
        // assertion here or further down skips the test body, but TearDown still runs, possibly
        // with no window.
        ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));
        window.reset(new MainWindow());
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        ASSERT_TRUE(window->LoadModelFile(sample.toStdWString(), false, false));
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        window->GetSidePanelDock()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The history is a single instance that outlives the window, so it is emptied as well;
        // otherwise the next test could undo steps of this one.
        window.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }
    GLWidget* View() const
    {
        // The cast gives null when the current layout is of another kind, and so does this method.
        // Callers assert the result before using it.
        auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout());
        return layout ? layout->GetFocusedGLWidget() : nullptr;
    }
    QTemporaryDir dir;
    QString sample;
    std::unique_ptr<MainWindow> window;
    Mivo::Geometry::Geometry* scene = nullptr;
};

TEST_F(ToolPanelsWindow, TabButtonsShowTheThreePanels)
{
    const struct
    {
        MainWindow::SidePanel which;
        const char* title;
        const char* shot;
    } panels[] = {{MainWindow::GridPanel, "Grid", "panel_grid.png"},
                  {MainWindow::SurgeryPanel, "Surgery", "panel_surgery.png"},
                  {MainWindow::SelectionPanel, "Selection", "panel_selection.png"}};
    for (const auto& panel : panels) {
        // Names the panel in any failure message, since all three run through the same lines.
        SCOPED_TRACE(panel.title);
        QAction* button = window->GetSidePanelButton(panel.which);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QLatin1String(panel.title));
        EXPECT_TRUE(window->GetTabBar()->actions().contains(button));
        EXPECT_TRUE(window->GetSidePanel(panel.which)->isEnabled());
        button->trigger();
        // Lets the events queued by the click run before the stack and the panel's visibility are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->GetSidePanelStack()->currentWidget(), window->GetSidePanel(panel.which));
        EXPECT_TRUE(window->GetSidePanel(panel.which)->isVisible());
        SaveShot(*window, panel.shot);
    }
    // Closing the study disables them.
    window->SetStudy(nullptr, true);
    EXPECT_FALSE(window->GetSidePanel(MainWindow::GridPanel)->isEnabled());
    EXPECT_FALSE(window->GetSidePanel(MainWindow::SelectionPanel)->isEnabled());
}

TEST_F(ToolPanelsWindow, GridPanelMovesTheDrawnGrid)
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    // Both grid planes are switched on in the process-wide settings, so they are switched off
    // again at the end of the test.
    settings.gridXY = true;
    settings.gridZX = true;
    window->ShowGridActionTriggered();
    ASSERT_TRUE(scene->IsGridShown());
    window->GetSidePanelButton(MainWindow::GridPanel)->trigger();
    auto* panel = qobject_cast<Mivo::Components::GridTabWidget*>(window->GetSidePanel(MainWindow::GridPanel));
    ASSERT_NE(panel, nullptr);
    Mivo::Components::DoubleSpinBox* x = panel->GetPositionSpinBox(0);
    ASSERT_TRUE(x->isEnabled());
    GLWidget* view = View();
    ASSERT_NE(view, nullptr);
    // The picture and the position are taken after the grid is shown and before the edit, so that
    // the edit accounts for the difference measured below.
    const QImage before = Frame(view);
    const Mivo::Math::Point start = scene->Placement().GetGridSettings()->GetGridPosition();

    // Type 5 into X and finish the edit.
    QApplication::setActiveWindow(window.get());
    // The focus event is sent by hand, so the field receives it even if the platform does not pass
    // the keyboard focus to the window.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(x, &focus);
    // With the old text selected the typed digit replaces it; otherwise 5 would be inserted into
    // the number already there.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("5"));
    QTest::keyClick(x, Qt::Key_Return);
    // The field and the stored position have opposite signs in X: 5 typed gives -5 stored. Z must
    // keep its starting value.
    EXPECT_FLOAT_EQ(scene->Placement().GetGridSettings()->GetGridPosition().x, -5.0f);
    EXPECT_FLOAT_EQ(scene->Placement().GetGridSettings()->GetGridPosition().z, start.z);
    const QImage after = Frame(view);
    // Compares every second pixel of every second row, a quarter of the picture, so 100 differing
    // samples stand for roughly 400 pixels.
    int changed = 0;
    for (int y = 0; y < before.height(); y += 2)
        for (int xx = 0; xx < before.width(); xx += 2)
            changed += before.pixel(xx, y) != after.pixel(xx, y) ? 1 : 0;
    EXPECT_GT(changed, 100);
    SaveFrame(before, "grid_before_view.png");
    SaveFrame(after, "grid_moved_view.png");

    // The edit is one undo step (Edit's Undo runs the history's undo).
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(scene->Placement().GetGridSettings()->GetGridPosition().x, start.x);
    settings.gridXY = false;
    settings.gridZX = false;
}

TEST_F(ToolPanelsWindow, SelectionStrokeMarksFacesAndUndoClearsThem)
{
    window->GetSidePanelButton(MainWindow::SelectionPanel)->trigger();
    auto* panel =
        qobject_cast<Mivo::Components::SelectionTabWidget*>(window->GetSidePanel(MainWindow::SelectionPanel));
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->GetStartButton(), Qt::LeftButton);
    // The stroke below relies on this tool mode, so the test stops here if the start button did
    // not set it.
    ASSERT_EQ(scene->GetToolMode(), 31);

    GLWidget* view = View();
    ASSERT_NE(view, nullptr);
    // The upper jaw's vertices on the screen: the stroke runs across their middle row.
    const GeometryObject* upper = nullptr;
    // There is no break, so the last object that has vertices and a type below 0x100 is the one
    // used.
    for (const GeometryObject* object : scene->GetGeometryObjects())
        if (object && object->GetType() < 0x100 && object->GetVertexCount() > 0)
            upper = object;
    ASSERT_NE(upper, nullptr);
    // The view matrix is multiplied by the object's own matrix, so one Transform takes a vertex
    // from object to device coordinates.
    Mivo::Math::Matrix full = ViewDriver::ViewMatrix(view);
    full.Multiply(scene->Picking().GetGeometryObjectMatrix(upper->GetType()));
    // The limits start inverted, so the first vertex replaces all four. Every seventh vertex is
    // enough, as the stroke needs only a rough extent.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (uint32_t i = 0; i < upper->GetVertexCount(); i += 7) {
        const Mivo::Math::Point p = upper->GetVertices()[i].position.Transform(full);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    auto toPixel = [&](float nx, float ny) {
        return ViewDriver::PixelOfDevice(view, Mivo::Math::Point(nx, ny, 0.0f));
    };
    const float rowY = (minY + maxY) * 0.5f;
    const QImage before = Frame(view);
    // The stroke keeps a fifth of the width clear at either end: for an extent of -0.5 to 0.5 it
    // runs from -0.3 to 0.3.
    const QPoint from = toPixel(minX + (maxX - minX) * 0.2f, rowY);
    const QPoint to = toPixel(minX + (maxX - minX) * 0.8f, rowY);
    // Each event handled before the next, as the pointer's come.
    ViewDriver::Press(view, from, Qt::RightButton);
    QCoreApplication::processEvents();
    for (int k = 1; k <= 20; ++k) {
        // Multiplying before dividing keeps the rounding of QPoint from adding up. For a stroke of
        // 210 pixels the first move is 10.5 rounded to a whole pixel, and the twentieth lands
        // exactly on the end point.
        ViewDriver::Move(view, from + (to - from) * k / 20, Qt::RightButton);
        QCoreApplication::processEvents();
    }
    ViewDriver::Release(view, to, Qt::RightButton);
    QCoreApplication::processEvents();
    const int marked = SelectedFaces(scene);
    EXPECT_GT(marked, 20);

    // The marked faces take the highlight colour.
    const QImage after = Frame(view);
    const Mivo::Geometry::ColorRGBA h = GeometryObject::GetSelectionHighlightColor();
    // The highlight comes as fractions of 1 and is converted so that its channels compare with
    // pixel values of 0 to 255.
    const QColor highlight = QColor::fromRgbF(h.red, h.green, h.blue);
    int towards = 0;
    // Searches a band of 6 pixels above and below the stroke, between its two ends, cut off at the
    // picture's edges.
    for (int y = std::max(0, from.y() - 6); y <= std::min(after.height() - 1, from.y() + 6); ++y)
        for (int x = std::max(0, from.x()); x <= std::min(after.width() - 1, to.x()); ++x) {
            auto distance = [&](const QColor& c) {
                return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                       std::abs(c.blue() - highlight.blue());
            };
            // Counts a pixel only if it came more than 30 closer to the highlight, summed over the
            // three channels: from 200 to 169 counts, to 170 does not. Shaded faces therefore need
            // not match the colour exactly.
            if (distance(after.pixelColor(x, y)) + 30 < distance(before.pixelColor(x, y)))
                ++towards;
        }
    EXPECT_GT(towards, 20);
    SaveFrame(after, "selection_stroke_view.png");

    // Invert twice restores; undo takes the stroke back.
    QTest::mouseClick(panel->GetInvertButton(), Qt::LeftButton);
    EXPECT_NE(SelectedFaces(scene), marked);
    QTest::mouseClick(panel->GetInvertButton(), Qt::LeftButton);
    EXPECT_EQ(SelectedFaces(scene), marked);
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    // The history now holds the stroke and two inversions. Two undos take back the inversions and
    // leave the stroke's faces marked; the third removes the stroke itself.
    history.Undo();
    history.Undo();
    EXPECT_EQ(SelectedFaces(scene), marked);
    history.Undo();
    EXPECT_EQ(SelectedFaces(scene), 0);
    // Undoing the stroke must not leave the selection tool.
    EXPECT_EQ(scene->GetToolMode(), 31);
}

TEST_F(ToolPanelsWindow, PlacedPictureShowsInTheViewWithItsAxes)
{
    GLWidget* view = View();
    ASSERT_NE(view, nullptr);
    // Counts the pixels that pass the given colour test. The checks compare these counts with the
    // first frame, because the scene may already contain such colours.
    auto count = [](const QImage& image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    auto greenish = [](const QColor& c) {
        // Green must be bright and lead both other channels by more than 60: (100, 200, 100)
        // passes, (150, 200, 150) does not.
        return c.green() > 120 && c.green() > c.red() + 60 && c.green() > c.blue() + 60;
    };
    // Pure green fails this test for want of red, so the picture's own area is not counted as an
    // axis.
    auto yellow = [](const QColor& c) { return c.red() > 220 && c.green() > 220 && c.blue() < 40; };
    auto red = [](const QColor& c) { return c.red() > 220 && c.green() < 40 && c.blue() < 40; };
    const QImage before = Frame(view);

    // A green picture of 400 x 300 pixels (100 x 75 mm) placed in front of the models.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    auto* image = new Mivo::Images::InternalImage(7);
    ASSERT_TRUE(image->LoadFromFile(picture, L"X-ray", L""));
    // From here on the scene's list holds the picture, and the test does not delete it.
    scene->internalImages.push_back(image);
    // Its place in the study's picture list (the sample brings its own X-ray picture).
    const std::vector<Mivo::Images::InternalImage*> listed =
        Mivo::Images::PictureListCreator::GetInternalImageList(window->GetStudy(), false, QString(), false);
    const auto found = std::find(listed.begin(), listed.end(), image);
    ASSERT_NE(found, listed.end());
    // The id is the index in the study's combined list, neither the 7 given above nor the place in
    // the scene's own list. With one picture listed before it, the id is 1.
    const int id = static_cast<int>(found - listed.begin());
    // The same picture goes into both positions, so one image is enough to bring up both sets of
    // axes.
    for (int position : {0, 1})
        scene->SetPlacedPicture(position, id, false, nullptr, true);
    const QImage after = Frame(view);
    SaveFrame(after, "placed_picture_view.png");
    EXPECT_GT(count(after, greenish), count(before, greenish) + 2000);
    // The axes of the two pictures: the first (z, yellow) and the second (x, red); the
    // third (y) is seen end-on from the front.
    EXPECT_GT(count(after, yellow), count(before, yellow) + 20);
    EXPECT_GT(count(after, red), count(before, red) + 20);

    // Hidden again, both are gone.
    scene->ResetPlacedPictures(false, true, nullptr);
    const QImage hidden = Frame(view);
    // Allows 200 pixels over the first frame, far below the 2000 extra that the shown picture had
    // to bring.
    EXPECT_LT(count(hidden, greenish), count(before, greenish) + 200);
}

} // namespace
