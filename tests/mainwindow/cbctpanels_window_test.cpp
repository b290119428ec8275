// The filter, guide, surgery and implant-view panels in the real main window: their tab
// buttons and View -> Panels entries, a small volume's window through the filter panel,
// the guide's bone page and the surgery panel's failed cut. VELUNDA_SCREENSHOT_DIR, when
// set, receives the window with each panel.
#include "applicationsettings/applicationsettings.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/widgets/slider.h"
#include "components/tabwidgets/filtertabwidget.h"
#include "components/tabwidgets/guidetabwidget.h"
#include "components/tabwidgets/implantviewwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "screenmismatch.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include "support/testutil.h"

using Mivo::Components::FilterTabWidget;
using Mivo::Components::GuideTabWidget;
using Mivo::Components::ImplantViewWidget;
using Mivo::Components::SurgeryTabWidget;
using Mivo::History::HistoryManager;

namespace {

void ShotPanelScreen(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    // Layout changes settle before the picture is taken.
    QTest::qWait(200);
    // The screen's picture of the window: the widget grab would leave the OpenGL views out.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(window.winId()) : window.grab();
    picture.save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// 8 layers of 32 x 32 voxels from 0 to 4095.
void FillVolume(Mivo::Layers::LayerContainer& volume)
{
    volume.Clear();
    for (int k = 0; k < 8; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer && layer->Resize(32, 32, 16));
        auto& samples = layer->GetSamples();
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = uint16_t((i * 4 + size_t(k) * 512) % 4096);
    }
    volume.UpdateRanges(0, 4095, 0, 4095, false);
}


bool InPanelsMenu(MainWindow& window, QAction* button)
{
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    return panels && panels->actions().contains(button);
}

} // namespace

TEST(CbctPanelsMainWindow, TabButtonsShowThePanelsAndThePanelsWork)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Studies::Study* study = window.GetStudy();
    FillVolume(study->GetLayers());
    HistoryManager::Instance().Clear();
    window.UpdateActions();
    QApplication::processEvents();

    // The dock starts hidden: the toolbar's "Pictures" action opens it.
    QAction* picturesAction = window.GetAction(QStringLiteral("ViewerPictureAction"));
    ASSERT_NE(picturesAction, nullptr);
    picturesAction->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window.GetSidePanelDock()->isVisible());

    const struct
    {
        const char* text;
        QAction* button;
        QWidget* panel;
    } tabs[] = {
        {"Filter", window.GetSidePanelButton(MainWindow::FilterPanel),
         window.GetSidePanel(MainWindow::FilterPanel)},
        {"Guide", window.GetSidePanelButton(MainWindow::GuidePanel),
         window.GetSidePanel(MainWindow::GuidePanel)},
        {"Surgery", window.GetSidePanelButton(MainWindow::SurgeryPanel),
         window.GetSidePanel(MainWindow::SurgeryPanel)},
        {"Implant view", window.GetImplantViewPanelButton(), window.GetImplantViewPanel()},
    };
    // Each panel, and each again after another one, shows on screen.
    for (int index : {0, 1, 2, 3, 0, 2, 1, 3}) {
        const auto& tab = tabs[index];
        SCOPED_TRACE(tab.text);
        ASSERT_NE(tab.button, nullptr);
        ASSERT_NE(tab.panel, nullptr);
        EXPECT_EQ(tab.button->text(), QString::fromLatin1(tab.text));
        EXPECT_TRUE(tab.button->isVisible());
        EXPECT_TRUE(tab.button->isEnabled());
        EXPECT_TRUE(InPanelsMenu(window, tab.button));
        QWidget* tabButton = window.GetTabBar()->widgetForAction(tab.button);
        ASSERT_NE(tabButton, nullptr);
        QTest::mouseClick(tabButton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), tab.panel);
        EXPECT_TRUE(tab.panel->isVisible());
        EXPECT_TRUE(tab.button->isChecked());
        EXPECT_LT(ScreenCheck::ScreenMismatch(tab.panel), 0.02);
        ShotPanelScreen(window,
                        (QStringLiteral("cbctpanels_") + QString::fromLatin1(tab.text).replace(' ', '_'))
                            .toLatin1()
                            .constData());
    }
    // Another panel's button unchecks the implant view's.
    QTest::mouseClick(window.GetTabBar()->widgetForAction(tabs[0].button), Qt::LeftButton);
    EXPECT_FALSE(tabs[3].button->isChecked());

    // The filter panel follows the volume: the 3D layout edits the volume window.
    auto* filter = qobject_cast<FilterTabWidget*>(tabs[0].panel);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->IsImageMode());
    EXPECT_EQ(filter->GetStudy(), study);
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    volume.SetVolumeRange(1000, 2000);
    HistoryManager::Instance().Clear();
    window.UpdateActions();
    const int max = volume.GetMaxValue();
    ASSERT_EQ(volume.GetMinValue(), 0);
    EXPECT_EQ(filter->GetBrightnessSlider()->value(), 100 - (1000 + max) * 100 / (2 * max));
    // Brightness 0 starts the window at the largest value and keeps its width.
    filter->GetBrightnessSlider()->setValue(0);
    EXPECT_EQ(volume.GetVolumeWindowLow(), max);
    EXPECT_EQ(volume.GetVolumeWindowHigh(), max + 1000);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(volume.GetVolumeWindowLow(), 1000);
    ShotPanelScreen(window, "cbctpanels_filter_window");

    // The guide's bone page: a window starting below 500 becomes (1500, 4095).
    auto* guide = qobject_cast<GuideTabWidget*>(tabs[1].panel);
    ASSERT_NE(guide, nullptr);
    for (uint16_t start : {uint16_t(499), uint16_t(500)}) {
        SCOPED_TRACE(start);
        volume.SetVolumeRange(start, 3000);
        guide->GetTabWidget()->setCurrentIndex(0);
        guide->GetTabWidget()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(volume.GetVolumeWindowLow(), start < 500 ? 1500 : 500);
        EXPECT_EQ(volume.GetVolumeWindowHigh(), start < 500 ? 4095 : 3000);
        // The page raised the filter panel.
        EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), tabs[0].panel);
    }
    // The bases page picks the cutting line with the surgery panel shown.
    guide->GetTabWidget()->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), tabs[2].panel);
    EXPECT_EQ(study->GetActiveGeometry()->GetToolMode(), 1);
    ShotPanelScreen(window, "cbctpanels_guide_bases");

    // A cut without a picked point tells the user and changes nothing.
    auto* surgery = qobject_cast<SurgeryTabWidget*>(tabs[2].panel);
    ASSERT_NE(surgery, nullptr);
    QStringList messages;
    SurgeryTabWidget::errorSink = [&](const QString& title, const QString&) { messages << title; };
    window.UpdateActions();
    EXPECT_TRUE(surgery->GetCancelButton()->isEnabled());
    surgery->CutSurgeryPointsButtonClickedSlot();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Cutting 3D object error")});
    SurgeryTabWidget::errorSink = nullptr;
    QTest::mouseClick(surgery->GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(study->GetActiveGeometry()->GetToolMode(), 0);

    window.SetStudy(nullptr, true);
    QApplication::processEvents();
    EXPECT_FALSE(tabs[0].button->isEnabled());
    EXPECT_EQ(filter->GetStudy(), nullptr);
    // The dock goes as it came, so the saved window state is the one found.
    picturesAction->trigger();
    QApplication::processEvents();
}
