// CBCT planning straight after File > "Import DICOM files" in the real window: the import
// brings a model set, so "Add implant" from a slice view of the DICOM layout and from the
// Implants panel each place the implant chosen in the library; the one placed from the
// coronal slice stands upright along that slice's vertical at the clicked point, is drawn in
// the slice view and in the 3D view, and comes back with its frame after File > Save as
// and File > Open. A panoramic curve is drawn in the axial slice from its context menu and
// opens the panoramic view.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/dicomviewwidget.h"
#include "components/dicom/dicomwidget.h"
#include "components/dicom/panoramicsliceswidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenedrawrecorder.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using Mivo::Components::DICOMViewWidget;
using Mivo::Components::DICOMWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;
using namespace MainWindowTest;

namespace {

// Answers the next implants library dialog with the implant at library index wanted.
std::shared_ptr<bool> ChooseImplantWhenAsked(uint32_t wanted)
{
    auto answered = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [answered, wanted, poll](int tries) {
        auto* dialog = qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                QTimer::singleShot(20, [poll, tries]() { (*poll)(tries - 1); });
            return;
        }
        QSortFilterProxyModel* proxy = dialog->GetProxyModel();
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, 1).data(Qt::UserRole).toUInt() == wanted)
                dialog->GetView()->selectionModel()->select(
                    proxy->index(r, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        *answered = true;
        QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    };
    QTimer::singleShot(20, [poll]() { (*poll)(250); });
    return answered;
}

// The synthetic implants library, imported; the index of its 4.1 x 10 implant.
bool ImportImplantLibrary(const QString& folder, uint32_t* wanted)
{
    const QString file = QDir(folder).filePath(QStringLiteral("synthetic.il"));
    if (DicomImportDriver::RunPython({TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", file}) !=
        0)
        return false;
    QDir().mkpath(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    if (!library.ImportLibrary(file.toStdWString(), 0, false))
        return false;
    *wanted = library.GetImplantsCount();
    for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
        if (library.GetImplantAt(i)->name == L"Conical 4.1 x 10" && library.GetImplantAt(i)->producer == L"Alveon")
            *wanted = i;
    return *wanted < library.GetImplantsCount();
}

// The slice view of the layout whose plane normal runs along the given axis of the volume.
DICOMWidget* SliceViewAcross(DICOMViewWidget* layout, int axis)
{
    for (DICOMWidget* view : {layout->GetSliceView1(), layout->GetSliceView2(), layout->GetSliceView3()}) {
        const Mivo::Math::Vector a(view->GetPlanePoint());
        const Mivo::Math::Vector n = a.CrossProduct(view->GetPlaneDirection());
        const float c[3] = {n.x, n.y, n.z};
        if (std::fabs(c[axis]) > 0.99f)
            return view;
    }
    return nullptr;
}

// Pixels of the slice view in the colour of a selected implant (orange over the grey slice).
int ImplantPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.blue() + 60 && c.red() > c.green() + 30)
                ++count;
        }
    return count;
}

Mivo::Math::Vector ImplantAxis(Mivo::Geometry::Geometry& scene, const Mivo::Implants::Implant* implant)
{
    const Mivo::Math::Matrix m = Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant);
    Mivo::Math::Vector axis(Mivo::Math::Point(0.0f, 0.0f, 1.0f).Transform(m) -
                            Mivo::Math::Point(0.0f, 0.0f, 0.0f).Transform(m));
    axis.Normalize();
    return axis;
}

// Counts the scene's implant draws, by implant.
class DicomImplantDraws : public Mivo::Geometry::SceneDrawRecorder
{
public:
    void Record(const Mivo::Geometry::SceneDrawRecord& record) override
    {
        if (record.what == "implant")
            ++implantDraws[record.item];
    }
    std::map<const void*, int> implantDraws;
};

void DicomImplantShot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

bool SeriesToolsPresent()
{
    return DicomImportDriver::SeriesMakerReady();
}

} // namespace

TEST(DicomImplantWindow, ImportedVolumeTakesImplantsAtOnceAndKeepsThemThroughSaveAndOpen)
{
    if (!SeriesToolsPresent()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    uint32_t wanted = 0;
    ASSERT_TRUE(ImportImplantLibrary(dir.path(), &wanted));
    const QString series = dir.filePath("series");
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(DicomImportDriver::Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_FALSE(study->GetLayers().GetLayers().empty());
    // The import's model set, active at once.
    ASSERT_EQ(study->GetGeometryCount(), 1);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->implants.empty());

    // The CBCT layout; the Implants panel shown, as the planner works with it.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("DicomViewAction"))));
    auto* layout = qobject_cast<DICOMViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    auto* panel =
        qobject_cast<Mivo::Components::ImplantsTabWidget*>(window.GetSidePanel(MainWindow::ImplantsPanel));
    ASSERT_NE(panel, nullptr);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QWidget* tabButton = window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::ImplantsPanel));
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());

    // The coronal slice (its normal along the volume's rows) shows the implant upright.
    DICOMWidget* coronal = SliceViewAcross(layout, 1);
    ASSERT_NE(coronal, nullptr);
    ASSERT_TRUE(coronal->isVisible());
    Mivo::Components::GLWidget* view3D = layout->GetView3D();
    ASSERT_NE(view3D, nullptr);
    const QImage sliceBefore = coronal->grab().toImage();
    const QImage threeDBefore = Frame(view3D);
    const QPoint click = coronal->rect().center() + QPoint(12, -6);
    const Mivo::Math::Point clickedVolume = coronal->ScreenToVolume(click.x(), click.y());

    auto answered = ChooseImplantWhenAsked(wanted);
    QStringList entries;
    ASSERT_TRUE(ContextMenuDriver::Choose(coronal, click, QStringLiteral("Add implant"), &entries))
        << entries.join(", ").toStdString();
    EXPECT_TRUE(*answered);
    ASSERT_EQ(scene->implants.size(), 1u);
    Mivo::Implants::Implant* placed = scene->implants[0];
    EXPECT_EQ(placed->GetSettings()->name, L"Conical 4.1 x 10");
    EXPECT_EQ(scene->GetSelectedImplant(), placed);
    // Upright: along the stacking direction of the slices, in the plane the view shows.
    const Mivo::Math::Vector axis = ImplantAxis(*scene, placed);
    EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-4) << axis.x << " " << axis.y << " " << axis.z;
    // Through the clicked point: the volume's point under the click, in scene coordinates
    // (half a turn about y), lies on the implant's axis.
    const Mivo::Math::Point clicked(-clickedVolume.x, clickedVolume.y, -clickedVolume.z);
    const Mivo::Math::Point origin =
        Mivo::Math::Point(0.0f, 0.0f, 0.0f).Transform(Mivo::Implants::ItemsOf(scene).GetViewMatrix(placed));
    const Mivo::Math::Vector off(clicked - origin);
    const Mivo::Math::Vector across = off - axis * float(off.DotProduct(axis));
    EXPECT_LT(across.Length(), 0.01f);
    const Mivo::Math::Matrix placedFrame = placed->GetCurrentMatrix();

    // Drawn in the slice view where it was placed and in the 3D view.
    QApplication::processEvents();
    const QImage sliceAfter = coronal->grab().toImage();
    EXPECT_EQ(ImplantPixels(sliceBefore), 0);
    EXPECT_GT(ImplantPixels(sliceAfter), 40) << "the implant in the coronal slice";
    // The 3D view draws it (the scene's drawing decisions, and pixels that changed where
    // the small implant stands in the volume's place).
    DicomImplantDraws draws;
    scene->Drawing().drawRecorder = &draws;
    const QImage threeDAfter = Frame(view3D);
    scene->Drawing().drawRecorder = nullptr;
    EXPECT_GT(draws.implantDraws[placed], 0) << "the implant in the 3D view";
    EXPECT_GT(Differing(threeDBefore, threeDAfter), 20) << "the implant in the 3D view";
    DicomImplantShot(window, QStringLiteral("dicomimplant-sliceview"));

    // The Implants panel's "Add implant" places a second one.
    answered = ChooseImplantWhenAsked(wanted);
    panel->GetAddAction()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(*answered);
    ASSERT_EQ(scene->implants.size(), 2u);
    EXPECT_EQ(scene->implants[1]->GetSettings()->name, L"Conical 4.1 x 10");
    DicomImplantShot(window, QStringLiteral("dicomimplant-panel"));

    // Saved and opened again: both implants, the first with its frame.
    const QString saved = dir.filePath(QStringLiteral("planned.qel"));
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    ASSERT_TRUE(QFileInfo::exists(saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_FALSE(study->GetLayers().GetLayers().empty());
    scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->implants.size(), 2u);
    const Mivo::Math::Matrix reopened = scene->implants[0]->GetCurrentMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(reopened.m[i], placedFrame.m[i], 1e-5) << i;
    EXPECT_NEAR(std::fabs(ImplantAxis(*scene, scene->implants[0]).z), 1.0, 1e-4);
    // And drawn again in the coronal slice once selected.
    scene->DrillGuide().SelectImplantObject(scene->implants[0], nullptr);
    if (window.GetCurrentLayout() != layout) {
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("DicomViewAction"))));
    }
    QApplication::processEvents();
    coronal = SliceViewAcross(layout, 1);
    ASSERT_NE(coronal, nullptr);
    EXPECT_GT(ImplantPixels(coronal->grab().toImage()), 40) << "the reopened implant in the coronal slice";
    DicomImplantShot(window, QStringLiteral("dicomimplant-reopened"));
    window.close();
    HistoryManager::Instance().Clear();
}

TEST(DicomImplantWindow, PanoramicCurveDrawnInTheAxialSliceOfAFreshImport)
{
    if (!SeriesToolsPresent()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(DicomImportDriver::Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    ASSERT_FALSE(volume.GetLayers().empty());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("DicomViewAction"))));
    auto* layout = qobject_cast<DICOMViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    DICOMWidget* axial = SliceViewAcross(layout, 2);
    DICOMWidget* coronal = SliceViewAcross(layout, 1);
    ASSERT_NE(axial, nullptr);
    ASSERT_NE(coronal, nullptr);

    // Not offered across the arch: the curve is drawn on the arch seen from above.
    QStringList entries;
    EXPECT_FALSE(ContextMenuDriver::Choose(coronal, coronal->rect().center(), QStringLiteral("Add panoramic point"), &entries))
        << entries.join(", ").toStdString();

    // Three points along the axial slice, each one step; each lands under the click.
    const QPoint centre = axial->rect().center();
    const QPoint clicks[3] = {centre + QPoint(-40, 20), centre + QPoint(0, -20), centre + QPoint(40, 20)};
    const Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    for (int i = 0; i < 3; ++i) {
        const int undo = HistoryManager::Instance().GetUndoCount();
        const Mivo::Math::Point expected = axial->ScreenToVolume(clicks[i].x(), clicks[i].y());
        entries.clear();
        ASSERT_TRUE(ContextMenuDriver::Choose(axial, clicks[i], QStringLiteral("Add panoramic point"), &entries))
            << i << ": " << entries.join(", ").toStdString();
        ASSERT_EQ(record.curves[record.currentJaw == 1 ? 1 : 0].size(), size_t(i + 1));
        const Mivo::Math::Point got = record.curves[record.currentJaw == 1 ? 1 : 0].back();
        EXPECT_LT((got - expected).Length(), 1e-4f) << i;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1) << i;
    }
    // The teeth are laid out along the curve, each with a direction across the arch in the
    // slices' plane.
    const std::vector<Mivo::Layers::ToothPosition>& teeth = record.teeth[record.currentJaw == 1 ? 1 : 0];
    ASSERT_FALSE(teeth.empty());
    for (const Mivo::Layers::ToothPosition& tooth : teeth) {
        EXPECT_NEAR(Mivo::Math::Vector(tooth.direction).Length(), 1.0, 1e-3);
        EXPECT_NEAR(tooth.direction.z, 0.0, 1e-4);
    }
    // Edit > Undo takes the last point back.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("UndoAction"))));
    EXPECT_EQ(record.curves[record.currentJaw == 1 ? 1 : 0].size(), 2u);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("RedoAction"))));
    EXPECT_EQ(record.curves[record.currentJaw == 1 ? 1 : 0].size(), 3u);
    DicomImplantShot(window, QStringLiteral("dicomimplant-curve"));

    // The curve opens the panoramic view, whose cross-sections show the volume.
    entries.clear();
    ASSERT_TRUE(ContextMenuDriver::Choose(axial, centre, QStringLiteral("Create panoramic view"), &entries))
        << entries.join(", ").toStdString();
    auto* panoramic = qobject_cast<Mivo::Components::PanoramicViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(panoramic, nullptr);
    Mivo::Components::PanoramicSlicesWidget* slices = panoramic->GetSlicesWidget();
    ASSERT_TRUE(slices->isVisible());
    QApplication::processEvents();
    const QImage shot = slices->grab().toImage();
    ASSERT_FALSE(slices->GetCells().empty());
    int shown = 0;
    for (const auto& cell : slices->GetCells())
        for (int y = cell.y; y < cell.y + cell.height; y += 3)
            for (int x = cell.x; x < cell.x + cell.width; x += 3)
                if (shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) > 0)
                    ++shown;
    EXPECT_GT(shown, 50) << "the cross-sections show the volume";
    DicomImplantShot(window, QStringLiteral("dicomimplant-panoramic"));
    window.close();
    HistoryManager::Instance().Clear();
}
