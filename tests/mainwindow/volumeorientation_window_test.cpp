// A CT series with bright blocks at the top of the head, at the patient's left and at the
// front, imported with File > "Import DICOM files" in the real main window and shown in the
// DICOM layout: the front and side slices have the head at the top and left/right and
// front/back as the 3D view's front and left views show them; an implant placed from any of
// the three slices stands along the jaw's vertical axis inside the volume; Ctrl+Z with the
// pointer over any view undoes the last step.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/dicomviewwidget.h"
#include "components/dicom/dicomwidget.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/views/glwidget.h"
#include "dicomimportdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Mivo::Components::DICOMViewWidget;
using Mivo::Components::DICOMWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// Answers the next implants library dialog with the implant at library index wanted.
std::shared_ptr<bool> OrientationChooseImplant(uint32_t wanted)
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

bool OrientationImportImplants(const QString& folder, uint32_t* wanted)
{
    const QString file = QDir(folder).filePath(QStringLiteral("synthetic.il"));
    if (DicomImportDriver::RunPython({TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", file}) != 0)
        return false;
    QDir().mkpath(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    if (!library.ImportLibrary(file.toStdWString(), 0, false))
        return false;
    *wanted = library.GetImplantsCount();
    for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
        if (library.GetImplantAt(i)->name == L"Conical 4.1 x 10")
            *wanted = i;
    return *wanted < library.GetImplantsCount();
}

// The slice view whose plane normal runs along the given axis of the volume.
DICOMWidget* OrientationSliceAcross(DICOMViewWidget* layout, int axis)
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

// The bright blocks of a slice view's picture (mid grey over the dark volume, not the white
// layout icons in the corner), as the centres of their pixels.
struct OrientationBlob
{
    int count = 0;
    double x = 0.0;
    double y = 0.0;
};

std::vector<OrientationBlob> OrientationBright(const QImage& image)
{
    // Flood-free grouping: bright pixels joined to the nearest group centre within 30 pixels.
    std::vector<OrientationBlob> blobs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!(qGray(c.rgb()) > 90 && qGray(c.rgb()) < 190 && !(x > image.width() - 50 && y < 20) && std::abs(c.red() - c.blue()) < 20 && std::abs(c.red() - c.green()) < 20))
                continue;
            OrientationBlob* near = nullptr;
            for (OrientationBlob& b : blobs)
                if (std::hypot(b.x - x, b.y - y) < 60.0)
                    near = &b;
            if (!near) {
                blobs.push_back(OrientationBlob());
                near = &blobs.back();
            }
            near->x = (near->x * near->count + x) / (near->count + 1);
            near->y = (near->y * near->count + y) / (near->count + 1);
            ++near->count;
        }
    std::vector<OrientationBlob> kept;
    for (const OrientationBlob& b : blobs)
        if (b.count >= 20)
            kept.push_back(b);
    return kept;
}

// A point in scene coordinates (the volume's turned half a turn about y) as the 3D view
// shows it: x to the right, y up.
Mivo::Math::Point OrientationOnScreen(Mivo::Components::GLWidget* view, const Mivo::Math::Point& volume)
{
    const Mivo::Math::Point scene(-volume.x, volume.y, -volume.z);
    return scene.Transform(view->GetViewState().rotation);
}

void OrientationShot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

class VolumeOrientationWindowTest : public ::testing::Test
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
        series = dir.filePath(QStringLiteral("series"));
        ASSERT_EQ(DicomImportDriver::MakeSeries("marker", series), 0);
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow);
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // The series imported and the DICOM layout chosen from the View menu.
    void ImportAndShowLayout()
    {
        ASSERT_TRUE(DicomImportDriver::Import(*window, series + "/slice_10.dcm"));
        ASSERT_NE(window->GetStudy(), nullptr);
        ASSERT_FALSE(window->GetStudy()->GetLayers().GetLayers().empty());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->GetAction(QStringLiteral("DicomViewAction"))));
        layout = qobject_cast<DICOMViewWidget*>(window->GetCurrentLayout());
        ASSERT_NE(layout, nullptr);
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    QString series;
    std::unique_ptr<MainWindow> window;
    DICOMViewWidget* layout = nullptr;
};

} // namespace

TEST_F(VolumeOrientationWindowTest, FrontAndSideSlicesHaveTheHeadUpAndTheSidesOfThe3DView)
{
    ImportAndShowLayout();
    ASSERT_FALSE(HasFatalFailure());
    Mivo::Components::GLWidget* view3D = layout->GetView3D();
    ASSERT_NE(view3D, nullptr);
    OrientationShot(*window, QStringLiteral("volumeorientation-slices"));

    struct Case
    {
        const char* name;
        int normalAxis;    // the slice's normal along the volume's x (sagittal) or y (coronal)
        const char* view;  // the 3D view's direction the slice agrees with
    };
    for (const Case& c : {Case{"coronal, as the front view", 1, "FrontViewAction"},
                          Case{"sagittal, as the left view", 0, "LeftViewAction"}}) {
        SCOPED_TRACE(c.name);
        DICOMWidget* slice = OrientationSliceAcross(layout, c.normalAxis);
        ASSERT_NE(slice, nullptr);
        const QImage shown = slice->grab().toImage();
        std::vector<OrientationBlob> blobs = OrientationBright(shown);
        // The head block and the side block (left in the coronal slice, front in the sagittal).
        ASSERT_EQ(blobs.size(), 2u) << "bright blocks shown";
        std::sort(blobs.begin(), blobs.end(), [](const OrientationBlob& a, const OrientationBlob& b) { return a.y < b.y; });
        const OrientationBlob head = blobs[0];
        const OrientationBlob side = blobs[1];
        const QPoint centre = slice->rect().center();
        // The head at the top of the slice, the side block halfway down.
        EXPECT_LT(head.y, centre.y() - 40) << "the head block at the top";
        EXPECT_NEAR(side.y, centre.y(), 30) << "the side block halfway up";
        EXPECT_NEAR(head.x, centre.x(), 20);

        // The 3D view turned as the slice looks: the head up there too, and the side block on
        // the same side of the screen as in the slice.
        QAction* turn = window->GetAction(QLatin1String(c.view));
        ASSERT_NE(turn, nullptr);
        layout->SetFocusedGLWidgetQuietly(view3D);
        turn->trigger();
        QApplication::processEvents();
        const Mivo::Math::Point headVolume = slice->ScreenToVolume(int(head.x), int(head.y));
        const Mivo::Math::Point sideVolume = slice->ScreenToVolume(int(side.x), int(side.y));
        const Mivo::Math::Point middleVolume = slice->ScreenToVolume(centre.x(), centre.y());
        const Mivo::Math::Point head3D = OrientationOnScreen(view3D, headVolume);
        const Mivo::Math::Point side3D = OrientationOnScreen(view3D, sideVolume);
        const Mivo::Math::Point middle3D = OrientationOnScreen(view3D, middleVolume);
        EXPECT_GT(head3D.y - middle3D.y, 3.0f) << "the 3D view has the head up";
        const double sliceSide = side.x - centre.x();
        const double viewSide = side3D.x - middle3D.x;
        EXPECT_GT(std::fabs(sliceSide), 40.0);
        EXPECT_GT(std::fabs(viewSide), 3.0);
        EXPECT_EQ(sliceSide > 0, viewSide > 0) << "the side block on the side the 3D view shows it";
    }
    // Which side is which: in the coronal slice the patient's left block lies where the
    // volume's larger x (the film's later columns, DICOM's row direction) lies.
    DICOMWidget* coronal = OrientationSliceAcross(layout, 1);
    const Mivo::Math::Point right = coronal->ScreenToVolume(coronal->width() - 10, coronal->height() / 2);
    const Mivo::Math::Point left = coronal->ScreenToVolume(10, coronal->height() / 2);
    EXPECT_GT(right.x, left.x);
}

TEST_F(VolumeOrientationWindowTest, ImplantFromEverySliceStandsUprightInsideTheVolume)
{
    uint32_t wanted = 0;
    ASSERT_TRUE(OrientationImportImplants(dir.path(), &wanted));
    ImportAndShowLayout();
    ASSERT_FALSE(HasFatalFailure());
    Mivo::Geometry::Geometry* scene = window->GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Math::BoundBox volumeBox;
    Mivo::Math::Matrix identity;
    window->GetStudy()->GetLayers().GetBoundBox(volumeBox, identity);

    struct Case
    {
        const char* name;
        int normalAxis;
    };
    Mivo::Math::Vector firstAxis;
    size_t placed = 0;
    for (const Case& c : {Case{"axial", 2}, Case{"coronal", 1}, Case{"sagittal", 0}}) {
        SCOPED_TRACE(c.name);
        DICOMWidget* slice = OrientationSliceAcross(layout, c.normalAxis);
        ASSERT_NE(slice, nullptr);
        const QPoint click = slice->rect().center() + QPoint(6, 4);
        auto answered = OrientationChooseImplant(wanted);
        QStringList entries;
        ASSERT_TRUE(ContextMenuDriver::Choose(slice, click, QStringLiteral("Add implant"), &entries))
            << entries.join(", ").toStdString();
        EXPECT_TRUE(*answered);
        ASSERT_EQ(scene->implants.size(), placed + 1);
        Mivo::Implants::Implant* implant = scene->implants.back();
        ++placed;
        const Mivo::Math::Matrix m = Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant);
        Mivo::Math::Vector axis(Mivo::Math::Point(0.0f, 0.0f, 1.0f).Transform(m) -
                                Mivo::Math::Point(0.0f, 0.0f, 0.0f).Transform(m));
        axis.Normalize();
        // Upright along the volume's layers, the same way from every slice.
        EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-4) << axis.x << " " << axis.y << " " << axis.z;
        if (placed == 1)
            firstAxis = axis;
        else
            EXPECT_GT(axis.DotProduct(firstAxis), 0.999);
        // Whole inside the volume.
        Mivo::Math::Point corners[8];
        implant->GetBoundBox().GetBoundBoxCorners(corners);
        int outside = 0;
        for (const Mivo::Math::Point& corner : corners) {
            const Mivo::Math::Point p = corner.Transform(m);
            if (p.x < volumeBox.min.x || p.x > volumeBox.max.x || p.y < volumeBox.min.y || p.y > volumeBox.max.y ||
                p.z < volumeBox.min.z || p.z > volumeBox.max.z)
                ++outside;
        }
        EXPECT_EQ(outside, 0) << "corners of the implant outside the volume";
        OrientationShot(*window, QStringLiteral("volumeorientation-implant-%1").arg(c.name));
    }
}

TEST_F(VolumeOrientationWindowTest, CtrlZOverAnyViewUndoesTheLastStep)
{
    ImportAndShowLayout();
    ASSERT_FALSE(HasFatalFailure());
    DICOMWidget* axial = OrientationSliceAcross(layout, 2);
    ASSERT_NE(axial, nullptr);
    const Mivo::Layers::ToothPositions& record = window->GetStudy()->GetLayers().parameters.toothPositions;
    const auto points = [&record]() { return record.curves[record.currentJaw == 1 ? 1 : 0].size(); };
    const std::vector<QWidget*> views{layout->GetSliceView1(), layout->GetSliceView2(), layout->GetSliceView3(),
                                      layout->GetView3D()};
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i]->objectName().toStdString() + " " + std::to_string(i));
        // One step: a panoramic point added in the axial slice.
        QStringList entries;
        const QPoint at = axial->rect().center() + QPoint(-30 + 20 * int(i), 10);
        ASSERT_TRUE(ContextMenuDriver::Choose(axial, at, QStringLiteral("Add panoramic point"), &entries))
            << entries.join(", ").toStdString();
        ASSERT_EQ(points(), 1u);
        const int undo = HistoryManager::Instance().GetUndoCount();
        // The pointer over the view, the keys pressed there.
        QWidget* view = views[i];
        QTest::mouseMove(view, view->rect().center());
        QApplication::processEvents();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(points(), 0u) << "the point taken back";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo - 1);
        if (points() != 0u)
            return;
    }
}

TEST_F(VolumeOrientationWindowTest, CtrlZOverAnyViewUndoesAnImplantPlacedThroughTheLibraryDialog)
{
    uint32_t wanted = 0;
    ASSERT_TRUE(OrientationImportImplants(dir.path(), &wanted));
    ImportAndShowLayout();
    ASSERT_FALSE(HasFatalFailure());
    Mivo::Geometry::Geometry* scene = window->GetStudy()->GetActiveGeometry();
    DICOMWidget* axial = OrientationSliceAcross(layout, 2);
    ASSERT_NE(axial, nullptr);
    const std::vector<QWidget*> views{layout->GetSliceView1(), layout->GetSliceView2(), layout->GetSliceView3(),
                                      layout->GetView3D()};
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i]->objectName().toStdString() + " " + std::to_string(i));
        // The step: an implant placed from the axial slice through the library dialog, after
        // which no window is active until the user clicks one.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), TestUtil::kWindowWaitMs));
        auto answered = OrientationChooseImplant(wanted);
        QStringList entries;
        ASSERT_TRUE(ContextMenuDriver::Choose(axial, axial->rect().center(), QStringLiteral("Add implant"), &entries))
            << entries.join(", ").toStdString();
        ASSERT_TRUE(*answered);
        ASSERT_EQ(scene->implants.size(), 1u);
        const int undo = HistoryManager::Instance().GetUndoCount();
        QWidget* view = views[i];
        QTest::mouseMove(view, view->rect().center());
        QApplication::processEvents();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(scene->implants.empty()) << "the implant taken back";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo - 1);
        if (!scene->implants.empty())
            return;
    }
}
