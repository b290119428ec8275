// The CBCT layout in the real window: a synthetic series imported through File > "Import
// DICOM files", View > "DICOM view" showing the three slice views and the 3D view as one
// undo step, and "Add point after" from slice view 1's context menu growing the panoramic
// curve until Edit > Undo.
#include "support/contextmenudriver.h"
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/dicomviewwidget.h"
#include "components/dicom/dicomwidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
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
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::Components::DICOMViewWidget;
using Mivo::Components::DICOMWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;
using namespace MainWindowTest;

using DicomImportDriver::Import;
using DicomImportDriver::RunPython;

namespace {

void Shoot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    window.repaint();
    QApplication::processEvents();
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QDir(dir).filePath(name + QStringLiteral(".png"))});
}

} // namespace

TEST(DICOMViewWidgetWindowTest, LayoutShownAndCurvePointAddedFromTheSliceView)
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
    ASSERT_FALSE(study->GetLayers().GetLayers().empty());
    HistoryManager::Instance().Clear();

    // View > "DICOM view": the CBCT layout, one undo step.
    QAction* dicomView = window.GetAction(QStringLiteral("DicomViewAction"));
    ASSERT_NE(dicomView, nullptr);
    ASSERT_TRUE(dicomView->isVisible());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, dicomView));
    QApplication::processEvents();
    auto* layout = qobject_cast<DICOMViewWidget*>(window.GetDicomViewLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(window.GetCurrentLayout(), layout);
    EXPECT_EQ(window.GetCentralStack()->currentWidget(), layout);
    EXPECT_TRUE(dicomView->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    DICOMWidget* slice1 = layout->GetSliceView1();
    ASSERT_TRUE(slice1->isVisible());
    EXPECT_EQ(slice1->GetStudy(), study);

    // A curve of four points across slice view 1.
    auto& positions = study->GetLayers().parameters.toothPositions;
    std::vector<Mivo::Math::Point>& curve = positions.curves[positions.currentJaw == 1 ? 1 : 0];
    curve.clear();
    const int w = slice1->width(), h = slice1->height();
    for (int i = 1; i <= 4; ++i)
        curve.push_back(slice1->ScreenToVolume(w * i / 5, h / 2 + (i == 2 || i == 3 ? -h / 8 : h / 8)));
    slice1->update();
    QApplication::processEvents();
    Shoot(window, QStringLiteral("dicomview-layout"));

    // Right click on the second curve point > "Add point after".
    const Mivo::Math::Point target = slice1->VolumeToScreen(curve[1], Mivo::Math::Matrix());
    const QPoint at(int(target.x + 0.5f), int(target.y + 0.5f));
    bool seen = false;
    QStringList entries;
    ContextMenuDriver::WhenMenuOpens(
        [&entries](QMenu* menu) {
            for (QAction* action : menu->actions())
                entries << action->text();
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Add point after")) {
                    action->trigger();
                    break;
                }
        },
        &seen);
    // The right click: the move that puts the mouse there, then the context-menu event the
    // press raises (sent to the view, so that no other window on the display can take it).
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    ContextMenuDriver::OpenAt(slice1, at);
    ASSERT_TRUE(ContextMenuDriver::WaitSeen(seen));
    EXPECT_TRUE(entries.contains(QStringLiteral("Add point after"))) << entries.join(", ").toStdString();
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    QApplication::processEvents();
    Shoot(window, QStringLiteral("dicomview-curve-grown"));

    // Edit > Undo restores the curve; undoing on returns to the layout before.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(curve.size(), 4u);
    EXPECT_EQ(window.GetCurrentLayout(), layout);
    for (int i = 0; i < 3 && window.GetCurrentLayout() == layout && undo->isEnabled(); ++i) {
        undo->trigger();
        QApplication::processEvents();
    }
    EXPECT_NE(window.GetCurrentLayout(), layout);
    EXPECT_FALSE(dicomView->isChecked());

    // The layout again; the 1 + 3 icon of slice view 1 makes it the big view.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(dicomView->shortcut(), QKeySequence(QStringLiteral("Alt+7")));
    dicomView->trigger();
    QApplication::processEvents();
    ASSERT_EQ(window.GetCurrentLayout(), layout);
    const QPoint icon(slice1->width() - 28 + 5, 9);
    QTest::mouseClick(slice1, Qt::LeftButton, Qt::NoModifier, icon);
    QApplication::processEvents();
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout1x3);
    EXPECT_EQ(layout->GetBigWidget(), slice1);
    EXPECT_EQ(layout->GetOuterSplitter()->widget(0), slice1);
    EXPECT_GT(slice1->width(), layout->GetSliceView2()->width() * 2);
    Shoot(window, QStringLiteral("dicomview-1x3"));

    // "Create panoramic view": the panoramic layout's slice view takes slice view 1's plane
    // in the same undo step as the switch.
    const int undoBeforePanoramic = HistoryManager::Instance().GetUndoCount();
    seen = false;
    ContextMenuDriver::WhenMenuOpens(
        [](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Create panoramic view")) {
                    action->trigger();
                    break;
                }
        },
        &seen);
    ContextMenuDriver::OpenAt(slice1, slice1->rect().center());
    ASSERT_TRUE(ContextMenuDriver::WaitSeen(seen));
    QApplication::processEvents();
    auto* panoramic = qobject_cast<Mivo::Components::PanoramicViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(panoramic, nullptr);
    ASSERT_NE(panoramic->GetSliceView(), nullptr);
    EXPECT_EQ(panoramic->GetSliceView()->GetPlaneDirection(), slice1->GetPlaneDirection());
    EXPECT_EQ(panoramic->GetSliceView()->GetStudy(), study);
    Shoot(window, QStringLiteral("dicomview-panoramic"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBeforePanoramic + 1);
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window.GetCurrentLayout(), layout);
    window.close();
}
