// A CT series imported through File > Import DICOM files into an empty window, with no model
// beside it: every 3D view of the layout shows the whole volume and the volume fills a fair
// share of it, as Reset view shows models.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "dicomimportdriver.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Mivo::Components::GLWidget;

namespace {

// A point through the view's full matrix (projection and camera) into device coordinates,
// with the division by w that OpenGL does.
Mivo::Math::Point DeviceOfVolumePoint(const Mivo::Math::Matrix& m, const Mivo::Math::Point& p)
{
    const double* e = m.Data();
    const double x = e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12];
    const double y = e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13];
    const double z = e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14];
    const double w = e[3] * p.x + e[7] * p.y + e[11] * p.z + e[15];
    return Mivo::Math::Point(float(x / w), float(y / w), float(z / w));
}

// After a layout switch the new views take their sizes and fit their cameras over several
// events, later on a loaded machine: wait until every view's size and matrix hold still.
void WaitUntilViewsSettle(MainWindow& window)
{
    std::vector<std::vector<double>> last;
    for (int round = 0; round < 60; ++round) {
        QTest::qWait(50);
        std::vector<std::vector<double>> now;
        for (GLWidget* view : window.GetCurrentLayout()->findChildren<GLWidget*>()) {
            const Mivo::Math::Matrix full = ViewDriver::ViewMatrix(view);
            std::vector<double> state(full.Data(), full.Data() + 16);
            state.push_back(view->isVisible() ? view->width() : -1);
            state.push_back(view->isVisible() ? view->height() : -1);
            now.push_back(state);
        }
        if (now == last)
            return;
        last = now;
    }
}

} // namespace

TEST(DicomFitWindowTest, AVolumeImportedWithoutModelsFillsEveryView)
{
    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    ASSERT_EQ(
        DicomImportDriver::MakeSeries("axial", series), 0);

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(DicomImportDriver::Import(window, series + "/slice_10.dcm"));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_EQ(window.GetStudy()->GetLayers().GetLayers().size(), 20u);
    QTest::qWait(100);

    // The series: 64 columns 0.3 mm apart, 48 rows 0.25 mm apart, 20 slices 0.5 mm apart,
    // drawn about the origin.
    const float half[3] = {64 * 0.3f / 2.0f, 48 * 0.25f / 2.0f, 20 * 0.5f / 2.0f};
    // The layout the import shows, then the others as the user picks them from the toolbar:
    // each view was fitted by the import, not by the switch.
    const char* const layouts[] = {nullptr, "DoubleViewAction", "FourViewAction", "SixViewAction"};
    for (const char* layoutAction : layouts) {
        SCOPED_TRACE(layoutAction ? layoutAction : "after import");
        if (layoutAction) {
            QAction* action = window.GetAction(QString::fromLatin1(layoutAction));
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
            WaitUntilViewsSettle(window);
        }
        int views = 0;
        for (GLWidget* view : window.GetCurrentLayout()->findChildren<GLWidget*>()) {
            if (!view->isVisible() || view->width() < 50 || view->height() < 50)
                continue;
            ++views;
            SCOPED_TRACE("view " + std::to_string(views));
            Mivo::Math::Matrix full;
            view->GetViewMatrix(&full, true, true, true);
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
            for (int i = 0; i < 8; ++i) {
                const Mivo::Math::Point corner((i & 1) ? half[0] : -half[0], (i & 2) ? half[1] : -half[1],
                                               (i & 4) ? half[2] : -half[2]);
                const Mivo::Math::Point device = DeviceOfVolumePoint(full, corner);
                minX = std::min(minX, device.x);
                maxX = std::max(maxX, device.x);
                minY = std::min(minY, device.y);
                maxY = std::max(maxY, device.y);
            }
            // Every corner inside the view...
            EXPECT_GE(minX, -1.0f);
            EXPECT_LE(maxX, 1.0f);
            EXPECT_GE(minY, -1.0f);
            EXPECT_LE(maxY, 1.0f);
            // ...and the box spanning at least half of the view across or down.
            EXPECT_GE(std::max(maxX - minX, maxY - minY), 1.0f)
                << "box " << minX << ".." << maxX << " x " << minY << ".." << maxY;
        }
        EXPECT_GE(views, layoutAction ? 2 : 1);
        const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shot.isEmpty())
            window.grab().save(QDir(shot).filePath(
                QStringLiteral("dicomfit_%1.png").arg(layoutAction ? layoutAction : "import")));
    }
    window.close();
}

namespace {

// The mean grey (0..765) of the pixels of an image inside a rectangle.
double DicomFitMeanGrey(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return 0.0;
    double total = 0.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            total += qRed(p) + qGreen(p) + qBlue(p);
        }
    return total / double(inside.width() * inside.height());
}

} // namespace

// The views of a DICOM-only study start with the volume hidden, as every layout does, and
// draw it once View > "Show volume" asks for it: where the sphere of the series projects
// the view grows lighter, in the layout the import shows and in those picked after it.
TEST(DicomFitWindowTest, ShowVolumeDrawsTheVolumeOfADicomOnlyStudy)
{
    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    // A sphere of radius 6 mm in the middle of a 20 x 14.4 x 18 mm box.
    ASSERT_EQ(
        DicomImportDriver::MakeSeries("sphere", series),
        0);

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(DicomImportDriver::Import(window, series + "/slice_10.dcm"));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_EQ(window.GetStudy()->GetLayers().GetLayers().size(), 30u);
    QTest::qWait(100);

    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    const char* const layouts[] = {nullptr, "DoubleViewAction", "FourViewAction", "SixViewAction"};
    for (const char* layoutAction : layouts) {
        const QString layoutName = QString::fromLatin1(layoutAction ? layoutAction : "import");
        SCOPED_TRACE(layoutName.toStdString());
        if (layoutAction) {
            QAction* action = window.GetAction(QString::fromLatin1(layoutAction));
            ASSERT_NE(action, nullptr);
            action->trigger();
            WaitUntilViewsSettle(window);
        }
        QAction* showVolume = window.GetAction(QStringLiteral("ShowVolumeAction"));
        ASSERT_NE(showVolume, nullptr);
        ASSERT_TRUE(showVolume->isEnabled());
        EXPECT_FALSE(showVolume->isChecked());

        // Each shown view: its frame without the volume, and where the sphere's middle
        // projects (a square inside the sphere's outline).
        struct ViewFrame
        {
            GLWidget* view;
            QImage off;
            QRect sphere;
            QRect box;
        };
        std::vector<ViewFrame> frames;
        for (GLWidget* view : window.GetCurrentLayout()->findChildren<GLWidget*>()) {
            if (!view->isVisible() || view->width() < 50 || view->height() < 50)
                continue;
            Mivo::Math::Matrix full;
            view->GetViewMatrix(&full, true, true, true);
            const Mivo::Math::Point centre = DeviceOfVolumePoint(full, Mivo::Math::Point(0.0f, 0.0f, 0.0f));
            const Mivo::Math::Point edge = DeviceOfVolumePoint(full, Mivo::Math::Point(6.0f, 0.0f, 0.0f));
            const Mivo::Math::Point edge2 = DeviceOfVolumePoint(full, Mivo::Math::Point(0.0f, 6.0f, 0.0f));
            const Mivo::Math::Point edge3 = DeviceOfVolumePoint(full, Mivo::Math::Point(0.0f, 0.0f, 6.0f));
            // The sphere's radius on the screen: the longest of its three radii's images.
            double radius = 0.0;
            for (const Mivo::Math::Point& e : {edge, edge2, edge3})
                radius = std::max(radius, std::hypot((e.x - centre.x) * view->width() / 2.0,
                                                     (e.y - centre.y) * view->height() / 2.0));
            const QPoint middle(int((centre.x + 1.0f) / 2.0f * view->width()),
                                int((1.0f - centre.y) / 2.0f * view->height()));
            const int half = std::max(2, int(radius * 0.5));
            // The box on the screen, two pixels wider for the edges' rounding.
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
            for (int c = 0; c < 8; ++c) {
                const Mivo::Math::Point device = DeviceOfVolumePoint(
                    full, Mivo::Math::Point((c & 1) ? 10.0f : -10.0f, (c & 2) ? 7.2f : -7.2f,
                                            (c & 4) ? 9.0f : -9.0f));
                minX = std::min(minX, device.x);
                maxX = std::max(maxX, device.x);
                minY = std::min(minY, device.y);
                maxY = std::max(maxY, device.y);
            }
            const QRect box(QPoint(int((minX + 1.0f) / 2.0f * view->width()) - 2,
                                   int((1.0f - maxY) / 2.0f * view->height()) - 2),
                            QPoint(int((maxX + 1.0f) / 2.0f * view->width()) + 2,
                                   int((1.0f - minY) / 2.0f * view->height()) + 2));
            view->updateGL();
            frames.push_back({view, view->grabFrameBuffer(),
                              QRect(middle - QPoint(half, half), QSize(2 * half, 2 * half)), box});
        }
        ASSERT_GE(frames.size(), layoutAction ? 2u : 1u);

        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, showVolume));
        QTest::qWait(100);
        ASSERT_TRUE(showVolume->isChecked());
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("view " + std::to_string(i));
            frames[i].view->updateGL();
            const QImage on = frames[i].view->grabFrameBuffer();
            if (!shot.isEmpty()) {
                frames[i].off.save(
                    QDir(shot).filePath(QStringLiteral("dicomvolume_%1_%2_off.png").arg(layoutName).arg(i)));
                on.save(
                    QDir(shot).filePath(QStringLiteral("dicomvolume_%1_%2_on.png").arg(layoutName).arg(i)));
            }
            const double before = DicomFitMeanGrey(frames[i].off, frames[i].sphere);
            const double after = DicomFitMeanGrey(on, frames[i].sphere);
            EXPECT_GT(after, before + 15.0) << "the sphere adds no light where it projects";
            // Nothing changes outside the volume's box.
            int changedOutside = 0;
            for (int y = 0; y < on.height(); ++y)
                for (int x = 0; x < on.width(); ++x)
                    if (!frames[i].box.contains(x, y) && on.pixel(x, y) != frames[i].off.pixel(x, y))
                        ++changedOutside;
            EXPECT_EQ(changedOutside, 0) << "box " << frames[i].box.x() << "," << frames[i].box.y() << " "
                                         << frames[i].box.width() << "x" << frames[i].box.height();
        }
        // What the screen shows (the window's own grab does not hold its GL views).
        if (!shot.isEmpty())
            window.screen()->grabWindow(0).save(
                QDir(shot).filePath(QStringLiteral("dicomvolume_%1_screen.png").arg(layoutName)));
        // Hidden again for the next layout's frames without it.
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, showVolume));
        QTest::qWait(100);
    }
    window.close();
}
