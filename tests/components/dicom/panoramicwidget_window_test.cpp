// The panoramic image in the real main window: View > "Panoramic view" shows the volume
// unrolled along the jaw's curve under the layout's views, its context menu's "Center
// vertically" brings the curve's height to the middle, and a left click on an implant's
// axis names that implant to the layout. VELUNDA_SCREENSHOT_DIR, when set, receives the
// pictures.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "support/contextmenudriver.h"
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/dicom/panoramicwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menudriver.h"
#include "math/matrix.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::PanoramicViewWidget;
using Mivo::Components::PanoramicWidget;
using Mivo::Math::Point;

namespace {

void PanoramicWidgetWindowTestSave(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A study whose 64-voxel volume (0.5 mm voxels) holds a bright bar along x, 3 mm along the
// jaw plane's normal, under a straight curve of 20 mm, with an implant standing on the
// curve 4 mm from its middle.
Mivo::Studies::Study* PanoramicWidgetWindowTestMakeStudy()
{
    std::unique_ptr<Mivo::Studies::Study> study = SceneFixture::MakeStudy();
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    for (int k = 0; k < 64; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer(64, 64, 16);
        if (!layer)
            return nullptr;
        for (int row = 0; row < 64; ++row) {
            const float y = float(row - 32) * 0.5f, z = float(k - 32) * 0.5f;
            const bool bar = std::fabs(y + 3.0f) <= 0.75f && std::fabs(z) <= 0.75f;
            for (int column = 0; column < 64; ++column)
                layer->GetSamples()[size_t(row) * 64 + size_t(column)] =
                    bar ? 4000 : uint16_t(100 + 20 * column);
        }
    }
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 4095;
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Point(1, 0, 0);
    record.referencePoints[0][1] = Point(0, 0, 1);
    record.curves[0] = {Point(-10, 0, 0), Point(10, 0, 0)};
    // The frame of the jaw at the bar's height.
    volume.parameters.axes[0].position = Point(0, -3, 0);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto* implant = new Mivo::Implants::Implant(scene);
    Mivo::Math::Matrix placement;
    placement.Translate(4.0f, 2.0f, 0.0f);
    implant->GetParameters().transform = placement;
    scene->implants.push_back(implant);
    return study.release();
}

} // namespace

TEST(PanoramicWidgetMainWindow, PanoramicViewShowsTheImageCentresItAndNamesTheClickedImplant)
{
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    Mivo::Studies::Study* study = PanoramicWidgetWindowTestMakeStudy();
    ASSERT_NE(study, nullptr);
    window.SetStudy(study, true);

    QAction* panoramicAction = window.GetAction("PanoramicViewAction");
    ASSERT_NE(panoramicAction, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, panoramicAction));
    auto* layout = qobject_cast<PanoramicViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    PanoramicWidget* panoramic = layout->GetPanoramicWidget();
    ASSERT_NE(panoramic, nullptr);
    ASSERT_TRUE(panoramic->isVisible());
    // The widget fits the volume and draws it once it has its size.
    QImage image;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (panoramic->GetCells().empty() || panoramic->GetScale() <= 0.0f)
                return false;
            image = panoramic->grab().toImage();
            const int y = int(std::lround(panoramic->height() / 2 + 3.0f / panoramic->GetScale()));
            return y < image.height() && qGray(image.pixel(panoramic->width() / 2, y)) > 200;
        },
        30000))
        << "the panoramic image did not show the bar";
    PanoramicWidgetWindowTestSave(window.grab().toImage(), QStringLiteral("panoramicwidget_window"));
    ASSERT_FALSE(panoramic->GetCells().empty());
    ASSERT_GT(panoramic->GetScale(), 0.0f);
    const float scale = panoramic->GetScale();
    const int w = panoramic->width(), h = panoramic->height();
    const int middle = h / 2, below = int(std::lround(h / 2 + 3.0f / scale));
    // Fitted to the whole volume, the bar lies 3 mm below the middle row.
    EXPECT_GT(qGray(image.pixel(w / 2, below)), 200);
    EXPECT_LT(qGray(image.pixel(w / 2, middle)), 200);

    // "Center vertically" from the image's own context menu: the frame's height in the middle.
    ASSERT_TRUE(ContextMenuDriver::Choose(panoramic, QPoint(w / 2, middle), QStringLiteral("Center vertically")));
    EXPECT_NEAR(panoramic->GetPanOffset().y, -3.0f / scale, 1e-3f);
    image = panoramic->grab().toImage();
    PanoramicWidgetWindowTestSave(window.grab().toImage(), QStringLiteral("panoramicwidget_window_centred"));
    EXPECT_GT(qGray(image.pixel(w / 2, middle)), 200);

    // A left click on the implant's axis names it to the layout.
    const std::vector<PanoramicWidget::ImplantMark> marks = panoramic->GetImplantMarks();
    ASSERT_EQ(marks.size(), 1u);
    std::vector<Mivo::Implants::Implant*> named;
    QObject::connect(panoramic, &PanoramicWidget::ImplantSelected,
                     [&named](Mivo::Implants::Implant* implant) { named.push_back(implant); });
    const QPoint neck(int(std::lround(marks[0].neck.x())), int(std::lround(marks[0].neck.y())));
    EXPECT_NEAR(marks[0].neck.x(), w / 2 + 4.0 / scale, 1.0);
    QTest::mouseClick(panoramic, Qt::LeftButton, Qt::NoModifier, neck);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], study->GetActiveGeometry()->implants[0]);
    QTest::mouseClick(panoramic, Qt::LeftButton, Qt::NoModifier, neck + QPoint(30, 0));
    EXPECT_EQ(named.size(), 1u);
    QApplication::processEvents();
    PanoramicWidgetWindowTestSave(window.grab().toImage(), QStringLiteral("panoramicwidget_window_implant"));
    window.SetStudy(nullptr, true);
}
