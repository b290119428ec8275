// A CT series imported through File > Import DICOM files into an empty window, with no model
// beside it: every 3D view of the layout shows the whole volume and the volume fills a fair
// share of it, as Reset view shows models.
#include "applicationsettings/applicationsettings.h"
#include "components/glwidget.h"
#include "dicomimportdriver.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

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
        DicomImportDriver::RunPython({TestUtil::DataPath("../layers/layers_series.py"), "axial", series}), 0);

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
            QTest::qWait(100);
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
