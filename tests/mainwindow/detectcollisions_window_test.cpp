// "Detect collisions" from the real window's menu bar: it switches the active scene's
// collision detection (one undo step), which colours the teeth that the selected tooth
// collides with and turns them white again when switched off; without a study it only
// changes its check mark.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "objectswindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using namespace MainWindowTest;

namespace {

bool DetectCollisionsIsWhite(const GeometryObject* tooth)
{
    const auto& c = tooth->GetParameters().color;
    return c.red > 0.99f && c.green > 0.99f && c.blue > 0.99f;
}

} // namespace

TEST(DetectCollisionsMainWindow, TheMenuEntrySwitchesTheScenesCollisionColours)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // No study: only the check mark changes.
    QAction* detect = MenuBarAction(window, QStringLiteral("Detect collisions"));
    ASSERT_NE(detect, nullptr) << "the entry is shown in the menu bar";
    ASSERT_TRUE(detect->isCheckable());
    detect->trigger();
    EXPECT_TRUE(detect->isChecked());
    detect->trigger();
    EXPECT_FALSE(detect->isChecked());

    window.NewModelFileActionTrigered();
    Geometry* scene = window.GetStudy() ? window.GetStudy()->GetActiveGeometry() : nullptr;
    ASSERT_NE(scene, nullptr);
    // Two upper teeth overlapping by 2 mm, and a third well apart.
    const int first = Geometry::GetToothTypeCode(0);
    const int second = Geometry::GetToothTypeCode(1);
    const int apart = Geometry::GetToothTypeCode(2);
    AddBox(*scene, first, L"11", 0.0f, 6.0f, 3.0f, 0.0f, 8.0f);
    AddBox(*scene, second, L"12", 4.0f, 10.0f, 3.0f, 0.0f, 8.0f);
    AddBox(*scene, apart, L"13", 30.0f, 36.0f, 3.0f, 0.0f, 8.0f);
    scene->Picking().SelectObject(first);
    window.UpdateActions();
    HistoryManager::Instance().Clear();

    // The colours are read before the next paint: the scene's drawing shows a collision
    // display once and then gives the teeth their own colour back.
    detect->trigger();
    EXPECT_TRUE(scene->GetParameters().detectCollisions);
    EXPECT_FALSE(DetectCollisionsIsWhite(scene->GetGeometryObjectOfType(second)))
        << "the overlapping neighbour is coloured";
    EXPECT_TRUE(DetectCollisionsIsWhite(scene->GetGeometryObjectOfType(apart)));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    QApplication::processEvents();

    detect->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(scene->GetParameters().detectCollisions);
    EXPECT_TRUE(DetectCollisionsIsWhite(scene->GetGeometryObjectOfType(second)));

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->GetParameters().detectCollisions);
    HistoryManager::Instance().Clear();
}
