// Dragging pictures in the one-view layout of the real main window. The X-ray picture that
// stands beside the models for the articulator follows the pointer when moved and turns
// about its middle when turned; a picture placed around the models moves along the axis
// whose arrow was grabbed. Every drag is one undo step. Where the picture ends up is read
// from the painted frames, apart from the placement the scene computes.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenearticulator.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using MainWindowTest::Frame;
using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;

namespace {

// The pixels of a frame that pass a colour test: their count, centroid and bounding box.
struct PictureDragPixels
{
    int count = 0;
    double cx = 0.0;
    double cy = 0.0;
    QRect box;
};

PictureDragPixels PictureDragFind(const QImage& frame, const std::function<bool(const QColor&)>& test)
{
    PictureDragPixels found;
    int left = frame.width();
    int top = frame.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (!test(frame.pixelColor(x, y)))
                continue;
            ++found.count;
            found.cx += x;
            found.cy += y;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (found.count > 0) {
        found.cx /= found.count;
        found.cy /= found.count;
        found.box = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return found;
}

bool PictureDragGreen(const QColor& c)
{
    return c.green() > 180 && c.red() < 60 && c.blue() < 60;
}

bool PictureDragRed(const QColor& c)
{
    return c.red() > 220 && c.green() < 40 && c.blue() < 40;
}

// The pixels that are pure red in the frame and were not in the plain frame.
PictureDragPixels PictureDragTurnedRed(const QImage& frame, const QImage& plain)
{
    QImage mask(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const bool turned = PictureDragRed(frame.pixelColor(x, y)) &&
                                (x >= plain.width() || y >= plain.height() || !PictureDragRed(plain.pixelColor(x, y)));
            mask.setPixel(x, y, turned ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
        }
    return PictureDragFind(mask, PictureDragRed);
}

void PictureDragSave(const QImage& frame, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        frame.save(shots + QLatin1Char('/') + QLatin1String(name));
}

void PictureDragSend(GLWidget* view, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
    QCoreApplication::processEvents();
}

// A left-button drag through the given points, pressed at the first and released at the last.
void PictureDragAlong(GLWidget* view, const std::vector<QPointF>& path)
{
    PictureDragSend(view, QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
    for (size_t i = 1; i < path.size(); ++i)
        PictureDragSend(view, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
    PictureDragSend(view, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
}

std::vector<QPointF> PictureDragLine(const QPointF& from, const QPointF& by, int steps)
{
    std::vector<QPointF> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(from + by * (double(i) / steps));
    return path;
}

class PictureDragWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        sample = dir.filePath(QStringLiteral("sample.qel"));
        ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));
        window.reset(new MainWindow());
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        ASSERT_TRUE(window->LoadModelFile(sample.toStdWString(), false, false));
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        window->GetSidePanelDock()->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
        // The drags belong to the one-view layout, current at start.
        auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout());
        ASSERT_NE(layout, nullptr);
        ASSERT_TRUE(layout->CanDragInSingleView());
        view = layout->GetFocusedGLWidget();
        ASSERT_NE(view, nullptr);
        // Without perspective a picture away from the scene's middle moves on the screen as
        // far as the pointer does.
        window->SetPerspectiveView(false, nullptr);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // A plain green picture of the given size in the active model set; its place in the
    // study's picture list, or in the set's own list.
    int AddGreenPicture(int width, int height, bool ownList)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(qRgb(0, 255, 0));
        auto* image = new Mivo::Images::InternalImage(7);
        if (!image->LoadFromFile(picture, L"Green", L"")) {
            delete image;
            return -1;
        }
        scene->internalImages.push_back(image);
        const std::vector<Mivo::Images::InternalImage*> listed =
            Mivo::Images::PictureListCreator::GetInternalImageList(window->GetStudy(), ownList, QString(), false);
        const auto found = std::find(listed.begin(), listed.end(), image);
        return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
    }

    QTemporaryDir dir;
    QString sample;
    std::unique_ptr<MainWindow> window;
    Mivo::Geometry::Geometry* scene = nullptr;
    GLWidget* view = nullptr;
};

TEST_F(PictureDragWindow, XRayBesideTheModelsFollowsThePointerAndTurnsAboutItsMiddle)
{
    // A picture of 160 x 120 pixels (40 x 30 mm) chosen as X-ray in the Articulator panel.
    const int id = AddGreenPicture(160, 120, true);
    ASSERT_GE(id, 0);
    QAction* tab = window->GetSidePanelButton(MainWindow::ArticulatorPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window->GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(scene->Articulator().IsArticulatorShown());
    window->UpdateActions();
    QCoreApplication::processEvents();
    auto* panel = window->GetSidePanel(MainWindow::ArticulatorPanel);
    ASSERT_NE(panel, nullptr);
    auto* pictureBox = panel->findChild<QComboBox*>(QStringLiteral("XRayComboBox"));
    ASSERT_NE(pictureBox, nullptr);
    ASSERT_GT(pictureBox->count(), id + 1);
    pictureBox->setCurrentIndex(id + 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(scene->GetParameters().xRayIndex, id);

    // Seen face-on with the jaws hidden, so that nothing covers the picture: the direction
    // that shows most of it.
    int bestDirection = -1;
    int bestCount = 0;
    for (int direction = 0; direction < 6; ++direction) {
        view->SetViewDirectionNoJaws(direction);
        const QImage frame = Frame(view);
        PictureDragSave(frame, qPrintable(QStringLiteral("xray_direction_%1.png").arg(direction)));
        const int n = PictureDragFind(frame, PictureDragGreen).count;

        if (n > bestCount) {
            bestCount = n;
            bestDirection = direction;
        }
    }
    ASSERT_GE(bestDirection, 0) << "the X-ray picture is not drawn";
    view->SetViewDirectionNoJaws(bestDirection);
    const QImage startFrame = Frame(view);
    PictureDragSave(startFrame, "xray_overlay_start.png");
    const PictureDragPixels start = PictureDragFind(startFrame, PictureDragGreen);
    ASSERT_GT(start.box.width(), 40);
    ASSERT_GT(start.box.height(), 30);
    // Its sides keep the picture's proportions (4 : 3).
    EXPECT_NEAR(double(start.box.width()) / start.box.height(), 4.0 / 3.0, 0.08);

    HistoryManager& history = HistoryManager::Instance();
    const Mivo::Geometry::GeometryParameters before = scene->GetParameters();

    // Moved: pressed on the picture, it follows the pointer.
    view->SetObjectMouseMode(2, false);
    const QPointF centre(start.cx, start.cy);
    const QPointF shift(60.0, 40.0);
    const int undoBefore = history.GetUndoCount();
    PictureDragAlong(view, PictureDragLine(centre, shift, 8));
    const PictureDragPixels moved = PictureDragFind(Frame(view), PictureDragGreen);
    EXPECT_NEAR(moved.cx - start.cx, shift.x(), 3.0);
    EXPECT_NEAR(moved.cy - start.cy, shift.y(), 3.0);
    EXPECT_NEAR(moved.count, start.count, start.count / 20);
    EXPECT_EQ(history.GetUndoCount(), undoBefore + 1) << "the whole drag is one undo step";
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImagePositionZ, before.frontXRayImagePositionZ)
        << "the picture keeps its distance from the models";
    history.Undo();
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImagePositionX, before.frontXRayImagePositionX);
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImagePositionY, before.frontXRayImagePositionY);
    const PictureDragPixels back = PictureDragFind(Frame(view), PictureDragGreen);
    EXPECT_NEAR(back.cx, start.cx, 1.0);
    EXPECT_NEAR(back.cy, start.cy, 1.0);

    // Turned: pressed beside the middle and carried a quarter turn around it, the picture
    // turns a quarter turn about its middle: its sides swap on the screen.
    view->SetObjectMouseMode(1, false);
    const double radius = start.box.width() / 4.0;
    std::vector<QPointF> arc;
    for (int i = 0; i <= 9; ++i) {
        const double t = i * 10.0 * M_PI / 180.0;
        arc.push_back(centre + QPointF(radius * std::cos(t), -radius * std::sin(t)));
    }
    PictureDragAlong(view, arc);
    const PictureDragPixels turned = PictureDragFind(Frame(view), PictureDragGreen);
    EXPECT_NEAR(std::fabs(scene->GetParameters().frontXRayImageRotation), 90.0, 3.0);
    EXPECT_NEAR(turned.box.width(), start.box.height(), 4);
    EXPECT_NEAR(turned.box.height(), start.box.width(), 4);
    EXPECT_NEAR(turned.cx, start.cx, 2.0);
    EXPECT_NEAR(turned.cy, start.cy, 2.0);
    history.Undo();
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImageRotation, before.frontXRayImageRotation);

    // A press beside the picture starts no picture drag: the placement stays.
    view->SetObjectMouseMode(2, false);
    const QPointF outside(start.box.right() + 40.0, start.box.bottom() + 40.0);
    PictureDragAlong(view, PictureDragLine(outside, shift, 4));
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImagePositionX, before.frontXRayImagePositionX);
    EXPECT_FLOAT_EQ(scene->GetParameters().frontXRayImagePositionY, before.frontXRayImagePositionY);
}

TEST_F(PictureDragWindow, PlacedPictureMovesAlongTheGrabbedArrow)
{
    const int id = AddGreenPicture(400, 300, false);
    ASSERT_GE(id, 0);
    view->SetObjectMouseMode(0, false);
    // The views without the picture, from the six directions with the jaws hidden.
    std::vector<QImage> without;
    for (int direction = 0; direction < 6; ++direction) {
        view->SetViewDirectionNoJaws(direction);
        without.push_back(Frame(view));
    }
    scene->SetPlacedPicture(0, id, false, nullptr, true);
    // The red arrow (along X) is what turned red with the picture; the direction that shows
    // it longest across the screen.
    int bestDirection = -1;
    PictureDragPixels axis;
    for (int direction = 0; direction < 6; ++direction) {
        view->SetViewDirectionNoJaws(direction);
        const PictureDragPixels red = PictureDragTurnedRed(Frame(view), without[size_t(direction)]);
        if (red.count > 20 && red.box.width() > 3 * red.box.height() &&
            (bestDirection < 0 || red.box.width() > axis.box.width())) {
            bestDirection = direction;
            axis = red;
        }
    }
    ASSERT_GE(bestDirection, 0) << "the red arrow of the placed picture is not drawn across any view";
    view->SetViewDirectionNoJaws(bestDirection);
    const QImage plain = without[size_t(bestDirection)];
    PictureDragSave(Frame(view), "placed_picture_start.png");

    HistoryManager& history = HistoryManager::Instance();
    const Mivo::Math::Matrix before = scene->GetPlacedPictureMatrix(0);
    const int undoBefore = history.GetUndoCount();
    // Pressed on the arrow's shaft, a third of the way out, and pulled along it.
    const QPointF grab(axis.box.left() + axis.box.width() / 3.0, axis.cy);
    const double pull = axis.box.width() * 0.75;
    PictureDragAlong(view, PictureDragLine(grab, QPointF(pull, 0.0), 6));
    const Mivo::Math::Matrix after = scene->GetPlacedPictureMatrix(0);
    EXPECT_NE(after.m[12], before.m[12]) << "the picture did not move";
    EXPECT_DOUBLE_EQ(after.m[13], before.m[13]);
    EXPECT_DOUBLE_EQ(after.m[14], before.m[14]);
    // The arrow, drawn from the picture's middle, moved with the pointer.
    const QImage movedFrame = Frame(view);
    PictureDragSave(movedFrame, "placed_picture_moved.png");
    const PictureDragPixels movedAxis = PictureDragTurnedRed(movedFrame, plain);
    EXPECT_NEAR(movedAxis.box.left() - axis.box.left(), pull, 4.0);
    EXPECT_NEAR(movedAxis.cy, axis.cy, 1.5);
    EXPECT_EQ(history.GetUndoCount(), undoBefore + 1) << "the whole drag is one undo step";
    history.Undo();
    EXPECT_EQ(scene->GetPlacedPictureMatrix(0), before);
}

} // namespace
