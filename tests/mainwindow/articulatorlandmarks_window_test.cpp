// The Articulator panel's landmark list in the real window: it lists the landmarks of the
// tracing on the scene's X-ray picture, and "Select point" makes the chosen one the current
// landmark and starts its picking, as one undo step.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/tabwidgets/virtualarticulatortabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::VirtualArticulatorTabWidget;
using Mivo::History::HistoryManager;

TEST(ArticulatorLandmarksWindow, SelectPointTakesTheChosenLandmark)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    auto* study = new Mivo::Studies::Study(false);
    // The panel works on a model set other than the scanned one (with the scanned one active
    // every control is disabled); the picture is one of that set's own.
    study->CreateGeometry();
    Mivo::Geometry::Geometry* scene = study->CreateGeometry().get();
    study->SetActiveGeometry(1);
    ASSERT_EQ(study->GetActiveGeometry(), scene);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* picture = new Mivo::Images::InternalImage(-1);
    ASSERT_TRUE(picture->LoadFromFile(image, L"xray", L""));
    scene->internalImages.push_back(picture);
    auto* tracing = new Mivo::Cephalometry::Cephalometry(scene);
    for (const wchar_t* name : {L"Sella", L"Nasion", L"Menton"}) {
        auto* point = new Mivo::Cephalometry::CephalometryPoint;
        point->id = int32_t(tracing->landmarks.size());
        point->name = name;
        tracing->AppendPoint(point);
    }
    picture->SetCephalometry(tracing);
    scene->GetParameters().xRayIndex = 0;
    window.SetStudy(study, true);

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::ArticulatorPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel =
        qobject_cast<VirtualArticulatorTabWidget*>(window.GetSidePanel(MainWindow::ArticulatorPanel));
    ASSERT_NE(panel, nullptr);
    window.UpdateActions();
    QListWidget* list = panel->GetLandmarkList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Sella"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Menton"));
    ASSERT_TRUE(panel->GetPointSelectButton()->isEnabled());

    HistoryManager::Instance().Clear();
    list->setCurrentRow(1);
    QTest::mouseClick(panel->GetPointSelectButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 1);
    EXPECT_EQ(scene->GetToolMode(), 35);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Without an X-ray picture there is nothing to choose from.
    scene->GetParameters().xRayIndex = -1;
    window.UpdateActions();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(panel->GetPointSelectButton()->isEnabled());
    window.SetStudy(nullptr, true);
    HistoryManager::Instance().Clear();
}
