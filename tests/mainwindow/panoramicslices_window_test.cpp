// The panoramic layout's cross-sections in the real window: a synthetic series imported
// through File > "Import DICOM files", View > "Panoramic view", "3 x 2 slices" from the
// slices grid's context menu drawing six slices of the volume, a drag of the rotation bar
// undone by Edit > Undo, and "Implant positioning in the maxilla" showing the two sections
// through the implant axis.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/panoramicsliceswidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/tabwidgets/implantviewwidget.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::Components::PanoramicSlicesWidget;
using Mivo::Components::PanoramicViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;
using namespace MainWindowTest;

using DicomImportDriver::Import;
using DicomImportDriver::RunPython;

namespace {

void Shoot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(PanoramicSlicesWindowTest, SlicesDrawnTurnedAndPositionedFromTheRealWindow)
{
    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    ASSERT_FALSE(volume.GetLayers().empty());
    // The upper jaw's curve plane and a curve of 12 mm across the 16 mm wide volume, as a
    // study's curve planning leaves them.
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Mivo::Math::Point(1, 0, 0);
    record.referencePoints[0][1] = Mivo::Math::Point(0, 0, 1);
    record.curves[0] = {Mivo::Math::Point(-6, 0, 0), Mivo::Math::Point(6, 0, 0)};
    HistoryManager::Instance().Clear();

    // View > "Panoramic view".
    QAction* panoramicAction = window.GetAction(QStringLiteral("PanoramicViewAction"));
    ASSERT_NE(panoramicAction, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, panoramicAction));
    QApplication::processEvents();
    auto* layout = qobject_cast<PanoramicViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    PanoramicSlicesWidget* slices = layout->GetSlicesWidget();
    ASSERT_TRUE(slices->isVisible());
    EXPECT_TRUE(layout->GetSlicesScrollBar()->isEnabled());
    EXPECT_EQ(layout->GetSlicesScrollBar()->maximum(), 11); // 12 mm at 1 mm

    // "3 x 2 slices" from the grid's context menu: six slices of the volume, one step.
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    QStringList entries;
    ASSERT_TRUE(
        ContextMenuDriver::Choose(slices, slices->rect().center(), QStringLiteral("3 x 2 slices"), &entries))
        << entries.join(", ").toStdString();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    QImage shot = slices->grab().toImage();
    ASSERT_EQ(slices->GetCells().size(), 6u);
    EXPECT_FLOAT_EQ(slices->GetScale(),
                    volume.GetSlicesScale(uint32_t(slices->width()), uint32_t(slices->height())));
    int drawn = 0;
    for (const auto& cell : slices->GetCells())
        if (qGray(shot.pixel(cell.x + cell.width / 2, cell.y + cell.height / 2)) > 0)
            ++drawn;
    EXPECT_EQ(drawn, 6) << "every cell shows its slice of the volume";
    Shoot(*slices, QStringLiteral("panoramicslices-3x2"));
    Shoot(window, QStringLiteral("panoramicslices-window-3x2"));

    // A drag of the rotation bar turns the slices as one step; Edit > Undo turns them back.
    QScrollBar* rotation = layout->GetSlicesRotationScrollBar();
    const int undoBeforeTurn = HistoryManager::Instance().GetUndoCount();
    for (int v = 1; v <= 9; ++v)
        rotation->setValue(v);
    EXPECT_EQ(volume.parameters.sliceRotation, 45);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBeforeTurn + 1);
    const QImage turned = slices->grab().toImage();
    EXPECT_NE(turned, shot) << "the turned slices look different";
    Shoot(*slices, QStringLiteral("panoramicslices-turned"));
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(volume.parameters.sliceRotation, 0);
    EXPECT_EQ(rotation->value(), 0) << "the bar follows the undo";

    // "Implant positioning in the maxilla": the two sections through the implant axis.
    entries.clear();
    ASSERT_TRUE(ContextMenuDriver::Choose(slices, slices->rect().center(),
                                      QStringLiteral("Implant positioning in the maxilla"), &entries))
        << entries.join(", ").toStdString();
    EXPECT_EQ(volume.parameters.slicesMode, 1);
    shot = slices->grab().toImage();
    ASSERT_EQ(slices->GetCells().size(), 2u);
    for (const auto& cell : slices->GetCells())
        EXPECT_GT(qGray(shot.pixel(cell.x + cell.width / 2, cell.y + cell.height / 2)), 0);
    Shoot(*slices, QStringLiteral("panoramicslices-positioning"));
    Shoot(window, QStringLiteral("panoramicslices-window-positioning"));
    window.close();
}

// The implant view side panel in the real window: after "Follow the selected implant" its
// two views show the sections through the implant axis, a quarter turn apart; a drag of
// its move bar shifts them along the axis as one step, undone by Edit > Undo.
TEST(PanoramicSlicesWindowTest, ImplantViewShowsTheSectionsThroughTheSelectedImplant)
{
    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    ASSERT_FALSE(volume.GetLayers().empty());
    // The scene the models of the study would bring, for the implant.
    if (!study->GetActiveGeometry()) {
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
    }
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // An implant 6 mm long standing in the volume's middle, selected.
    Mivo::Implants::ImplantSettings settings;
    settings.ClearLayers();
    for (uint32_t kind = 0; kind < 3; ++kind) {
        auto* layer = new Mivo::Implants::ImplantLayer;
        layer->SetNumberOfSegments(2);
        layer->SetHeight(0, 3.0);
        layer->SetHeight(1, 3.0);
        settings.SetLayer(kind, layer);
    }
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&settings, Mivo::Math::Matrix()));
    Mivo::Implants::Implant* implant = scene->implants.back();
    scene->DrillGuide().SelectImplantObject(implant, nullptr);
    HistoryManager::Instance().Clear();

    QAction* button = window.GetImplantViewPanelButton();
    ASSERT_NE(button, nullptr);
    button->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<Mivo::Components::ImplantViewWidget*>(window.GetImplantViewPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->GetFollowImplantButton()->isEnabled());
    QTest::mouseClick(panel->GetFollowImplantButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    QImage first, second;
    for (PanoramicSlicesWidget* view : {panel->GetFirstView(), panel->GetSecondView()}) {
        const QImage shot = view->grab().toImage();
        ASSERT_EQ(view->GetCells().size(), 1u);
        EXPECT_GT(qGray(shot.pixel(shot.width() / 2, shot.height() / 2)), 0)
            << "the section shows the volume";
        (view == panel->GetFirstView() ? first : second) = shot;
    }
    // The move bar spans the body (10 per millimetre) and starts at the volume's offset.
    QScrollBar* move = panel->GetMoveScrollBar();
    ASSERT_TRUE(move->isVisible());
    EXPECT_EQ(move->maximum(), 60);
    EXPECT_EQ(move->value(), 0);
    Shoot(window, QStringLiteral("implantview-window"));

    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    for (int v = 5; v <= 40; v += 5)
        move->setValue(v);
    EXPECT_EQ(volume.parameters.slicesOffset, 40);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    const QImage moved = panel->GetFirstView()->grab().toImage();
    EXPECT_NE(moved, first) << "the section moved along the implant axis";
    Shoot(*panel, QStringLiteral("implantview-moved"));
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(volume.parameters.slicesOffset, 0);
    EXPECT_EQ(move->value(), 0) << "the bar follows the undo";
    window.close();
}
