// The imported volume in the real window's 3D views: View > "Show volume", "Show good
// volume quality" and "Show MPI" change what the views draw the way blended slices and a
// maximum-intensity projection must; Tools > "Create 3D object from volume" adds the
// sphere's surface as one undo step, and the filter panel's button asks the same threshold.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/filtertabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mytoolbar.h"
#include "dicomimportdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

using DicomImportDriver::Import;
using DicomImportDriver::RunPython;
using Mivo::Studies::Study;

namespace {

// Brightness of the middles of the shown GL views (120 pixels square, where the volume
// lies), one figure per view.
std::vector<double> EachViewBrightness(MainWindow& window, const QString& shotName = QString())
{
    std::vector<double> each;
    int index = 0;
    const QString folder = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>()) {
        if (!view->isVisible())
            continue;
        view->updateGL();
        const QImage image = view->grabFrameBuffer();
        if (!folder.isEmpty() && !shotName.isEmpty())
            image.save(QDir(folder).filePath(shotName.arg(index)));
        ++index;
        double total = 0.0;
        const int cx = image.width() / 2, cy = image.height() / 2;
        for (int y = cy - 60; y < cy + 60; ++y)
            for (int x = cx - 60; x < cx + 60; ++x) {
                const QRgb p = image.pixel(x, y);
                total += qRed(p) + qGreen(p) + qBlue(p);
            }
        each.push_back(total);
    }
    return each;
}

// The same added up over the views.
double ViewBrightness(MainWindow& window, const QString& shotName = QString())
{
    const std::vector<double> each = EachViewBrightness(window, shotName);
    return std::accumulate(each.begin(), each.end(), 0.0);
}

bool Trigger(MainWindow& window, const char* name)
{
    QAction* action = window.GetAction(QLatin1String(name));
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    const bool done = MenuDriver::TriggerThroughMenu(window, action);
    QTest::qWait(100);
    return done;
}

// Zooms every shown view onto the middle of the volume, as the user does with the wheel
// after an import: the views start at the zoom of an empty scene, where the side views
// show metres around the sphere and it covers a pixel or two.
void ZoomViewsOntoTheVolume(MainWindow& window)
{
    // At this zoom the 120 pixels measured span about a dozen millimetres, twice the sphere.
    constexpr float kVolumeZoom = 1.0f;
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>()) {
        if (!view->isVisible())
            continue;
        float zoom = 0.0f;
        view->GetCamera(nullptr, nullptr, &zoom);
        const float delta = kVolumeZoom - zoom;
        view->ZoomBy(&delta);
    }
}

// Sets a checkable action to the wanted state through its menu.
bool SetChecked(MainWindow& window, const char* name, bool wanted)
{
    QAction* action = window.GetAction(QLatin1String(name));
    if (!action)
        return false;
    if (action->isChecked() != wanted && !Trigger(window, name))
        return false;
    return action->isChecked() == wanted;
}

class VolumeDrawingWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DicomImportDriver::SeriesMakerReady()) {
            SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
        }
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        ASSERT_TRUE(dir.isValid());
        series = dir.filePath("series");
        // A sphere of 1000 in an empty box (stored as 33768 and 32768).
        ASSERT_EQ(DicomImportDriver::MakeSeries("sphere", series), 0);
        shown.reset(new MainWindow);
        shown->resize(1280, 900);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override
    {
        Mivo::Layers::LayerContainer::SetGoodVolumeQuality(false);
        Mivo::Layers::LayerContainer::SetMIPVolumeQuality(false);
    }

    QTemporaryDir dir;
    QString series;
    std::unique_ptr<MainWindow> shown;
};

} // namespace

TEST_F(VolumeDrawingWindowTest, VolumeQualitiesAndObjectsChangeTheViews)
{
    MainWindow& window = *shown;
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(study->GetLayers().GetLayers().size(), 30u);
    ASSERT_TRUE(Trigger(window, "FourViewAction"));
    ASSERT_TRUE(SetChecked(window, "ShowPlanesAction", false));
    ASSERT_TRUE(SetChecked(window, "ShowVolumeAction", false));
    ZoomViewsOntoTheVolume(window);
    // The sphere a tenth of the window's height: each slice covers a tenth of what lies
    // behind it, so the slices add up towards that grey, and a projection of their maximum
    // is that grey.
    QMetaObject::invokeMethod(&window, "VolumeRangeChangedSlot", Q_ARG(ushort, ushort(32768)),
                              Q_ARG(ushort, ushort(32768 + 10000)));
    QTest::qWait(100);
    const std::vector<double> eachOff = EachViewBrightness(window, QStringLiteral("volume_off_view%1.png"));
    const double off = std::accumulate(eachOff.begin(), eachOff.end(), 0.0);

    ASSERT_TRUE(SetChecked(window, "ShowVolumeAction", true));
    const std::vector<double> eachBlended =
        EachViewBrightness(window, QStringLiteral("volume_blended_view%1.png"));
    const double blended = std::accumulate(eachBlended.begin(), eachBlended.end(), 0.0);
    EXPECT_GT(blended, off + 1000.0) << "the volume adds no light to the views";
    // Every view shows it, those that look at the layers from their side too.
    ASSERT_EQ(eachBlended.size(), 4u);
    for (size_t view = 0; view < eachBlended.size(); ++view)
        EXPECT_GT(eachBlended[view], eachOff[view] + 200.0) << "view " << view;
    const Mivo::Layers::LayerContainer& volume = study->GetLayers();
    EXPECT_GT(volume.GetSideStackSize(0) + volume.GetSideStackSize(1), 0u);

    // Good quality draws every slice, not every second one: more light where they add up.
    ASSERT_TRUE(SetChecked(window, "ShowGoodVolumeQualityAction", true));
    const double good = ViewBrightness(window, QStringLiteral("volume_good_view%1.png"));
    EXPECT_GT(good, blended + 500.0) << "good quality draws no more slices";

    // The projection keeps each pixel's brightest slice: the sphere's full grey, which the
    // blended slices only approach.
    ASSERT_TRUE(SetChecked(window, "ShowMIPVolumeQualityAction", true));
    const double mip = ViewBrightness(window, QStringLiteral("volume_mip_view%1.png"));
    EXPECT_GT(mip, good + 200.0);
    ASSERT_TRUE(SetChecked(window, "ShowMIPVolumeQualityAction", false));
    ASSERT_TRUE(SetChecked(window, "ShowGoodVolumeQualityAction", false));

    // Off again: the views are as before.
    ASSERT_TRUE(SetChecked(window, "ShowVolumeAction", false));
    EXPECT_NEAR(ViewBrightness(window), off, 1.0);

    // The sphere's surface from the volume, through the Tools menu, as one undo step, into
    // the model set the import brought.
    ASSERT_NE(study->GetActiveGeometry(), nullptr);
    const size_t objectsBefore = study->GetActiveGeometry()->GetGeometryObjects().size();
    // The window's lower end lies in the background; the dialog offers the threshold the
    // volume's histogram gives, halfway between the values, and the user takes it.
    QMetaObject::invokeMethod(&window, "VolumeRangeChangedSlot", Q_ARG(ushort, ushort(32768 - 200)),
                              Q_ARG(ushort, ushort(32768 + 4000)));
    const int undo = Mivo::History::HistoryManager::Instance().GetUndoCount();
    int offered = -1;
    ModalWatcher threshold([&offered](QWidget* modal) {
        auto* ask = qobject_cast<QInputDialog*>(modal);
        if (!ask) {
            modal->close();
            return;
        }
        offered = ask->intValue();
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            ask->grab().save(QDir(shots).filePath(QStringLiteral("volume_threshold.png")));
        ask->accept();
    });
    ASSERT_TRUE(Trigger(window, "CreateGeometryFromLayersAction"));
    EXPECT_TRUE(threshold.Seen());
    EXPECT_NEAR(offered, 32768 + 500, 30);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetGeometryObjects().size(), objectsBefore + 1);
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undo + 1);
    const Mivo::Geometry::GeometryObject* sphere = scene->GetGeometryObjects().back();
    EXPECT_TRUE(const_cast<Mivo::Geometry::GeometryObject*>(sphere)->CheckMeshEdges(false));
    EXPECT_NEAR(sphere->GetVolume(), 904.8, 904.8 * 0.08);

    // "Show 3D objects" takes the sphere's mesh out of the views and brings it back.
    const double withObjects = ViewBrightness(window, QStringLiteral("objects_on_view%1.png"));
    ASSERT_TRUE(SetChecked(window, "Show3DObjectsAction", false));
    const double withoutObjects = ViewBrightness(window, QStringLiteral("objects_off_view%1.png"));
    EXPECT_GT(withObjects, withoutObjects + 1000.0) << "the mesh adds nothing to the views";
    ASSERT_TRUE(SetChecked(window, "Show3DObjectsAction", true));
    EXPECT_NEAR(ViewBrightness(window), withObjects, 1.0);

    // The filter panel's own button asks the same threshold, offered from the histogram
    // as the menu offers it, and makes the same sphere.
    auto* filter =
        qobject_cast<Mivo::Components::FilterTabWidget*>(window.GetSidePanel(MainWindow::FilterPanel));
    ASSERT_NE(filter, nullptr);
    QTest::mouseClick(window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::FilterPanel)),
                      Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(filter->GetCreate3DObjectButton()->isVisible());
    int offeredByPanel = -1;
    ModalWatcher panelThreshold([&offeredByPanel](QWidget* modal) {
        auto* ask = qobject_cast<QInputDialog*>(modal);
        if (!ask) {
            modal->close();
            return;
        }
        offeredByPanel = ask->intValue();
        ask->accept();
    });
    const size_t objectsBeforePanel = scene->GetGeometryObjects().size();
    QTest::mouseClick(filter->GetCreate3DObjectButton(), Qt::LeftButton);
    EXPECT_TRUE(panelThreshold.Seen());
    EXPECT_EQ(offeredByPanel, offered);
    ASSERT_EQ(scene->GetGeometryObjects().size(), objectsBeforePanel + 1);
    EXPECT_NEAR(scene->GetGeometryObjects().back()->GetVolume(), 904.8, 904.8 * 0.08);
    // The study now holds an object: the window is taken down without the save question.
}
