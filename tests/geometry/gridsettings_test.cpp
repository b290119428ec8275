// The scene's reference grid: values from the settings, setters, notifications and planes.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GridSettings;
using Mivo::Math::Point;

namespace {

// Adds every kind of notice into one count, so a test sees how many were sent but not which ones.
class CountingObserver : public Mivo::Geometry::GeometryObjectObserver
{
public:
    void Changed0() override { ++calls; }
    void Changed1() override { ++calls; }
    void Changed2() override { ++calls; }
    void Changed3() override { ++calls; }
    void Modified() override { ++calls; }
    int calls = 0;
};

// The application settings are shared by the whole process, so the fixture saves the six grid
// values and three flags before a test and puts them back afterwards.
class GridSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings& s = Settings();
        saved[0] = s.xPosGrid;
        saved[1] = s.yPosGrid;
        saved[2] = s.zPosGrid;
        saved[3] = s.xRotGrid;
        saved[4] = s.yRotGrid;
        saved[5] = s.zRotGrid;
        savedFlags[0] = s.gridXY;
        savedFlags[1] = s.gridYZ;
        savedFlags[2] = s.gridZX;
    }
    // Runs even when an ASSERT has ended the test early, so changed settings do not leak into
    // later tests. The indices have to match those used in SetUp.
    void TearDown() override
    {
        Mivo::ApplicationSettings::ApplicationSettings& s = Settings();
        s.xPosGrid = saved[0];
        s.yPosGrid = saved[1];
        s.zPosGrid = saved[2];
        s.xRotGrid = saved[3];
        s.yRotGrid = saved[4];
        s.zRotGrid = saved[5];
        s.gridXY = savedFlags[0];
        s.gridYZ = savedFlags[1];
        s.gridZX = savedFlags[2];
        Mivo::History::HistoryManager::Instance().Clear();
    }
    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }
    float saved[6] = {};
    bool savedFlags[3] = {};
};

// Compares with a tolerance of a few float steps, not a fixed distance.
void ExpectPoint(const Point& p, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, z);
}

// The settings use other axes than the grid: a position (x, y, z) becomes (-x, -z, y), so (10, 20,
// 30) gives (-10, -30, 20). A rotation becomes (x, z, -y), so (1, 2, 3) gives (1, 3, -2). Six
// different numbers make a swapped axis or sign show up.
TEST_F(GridSettingsTest, SettingsAreReadTheSameWayBeforeAndAfterHideAndShow)
{
    Mivo::ApplicationSettings::ApplicationSettings& s = Settings();
    s.xPosGrid = 10.0f;
    s.yPosGrid = 20.0f;
    s.zPosGrid = 30.0f;
    s.xRotGrid = 1.0f;
    s.yRotGrid = 2.0f;
    s.zRotGrid = 3.0f;
    s.gridXY = false;
    s.gridYZ = true;
    s.gridZX = true;

    // Built after the settings are written, because its grid is expected to hold them without an
    // explicit load.
    TestUtil::SceneWithParts scene(nullptr);
    GridSettings* grid = scene.Placement().GetGridSettings();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetOwner(), &scene);
    ExpectPoint(grid->GetGridPosition(), -10.0f, -30.0f, 20.0f);
    ExpectPoint(grid->GetGridRotation(), 1.0f, 3.0f, -2.0f);
    EXPECT_FALSE(grid->IsGridXYVisible());
    EXPECT_TRUE(grid->IsGridYZVisible());
    EXPECT_TRUE(grid->IsGridZXVisible());

    // Moves the grid away without recording, so the reload has something to replace.
    grid->SetGridPosition(Point(5, 5, 5), false);
    grid->ReloadFromSettings(); // what hiding and showing the grid does
    ExpectPoint(grid->GetGridPosition(), -10.0f, -30.0f, 20.0f);

    GridSettings snapshot(&scene);
    snapshot.InitGridSettings();
    // The grid was constructed with the scene, yet initialising it leaves neither owner nor
    // observer, so its changes reach nobody.
    EXPECT_EQ(snapshot.GetOwner(), nullptr);
    EXPECT_EQ(snapshot.observer, nullptr);
    ExpectPoint(snapshot.GetGridPosition(), -10.0f, -30.0f, 20.0f);
}

TEST_F(GridSettingsTest, SettersNotifyOnChangeAndRecordOnlyWhenAsked)
{
    GridSettings grid;
    CountingObserver observer;
    grid.observer = &observer;

    // The present value is read, not assumed, so that setting it again is truly no change.
    const bool xy = grid.IsGridXYVisible();
    grid.SetGridXYVisible(xy);
    grid.SetGridYZVisible(grid.IsGridYZVisible());
    grid.SetGridZXVisible(grid.IsGridZXVisible());
    EXPECT_EQ(observer.calls, 0);
    grid.SetGridXYVisible(!xy);
    EXPECT_EQ(observer.calls, 3); // the view, the menus, the modified notice
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());

    grid.SetGridPosition(Point(1, 2, 3), false);
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());
    // An unrecorded move still sends its three notices, which brings the count from 3 to 6.
    EXPECT_EQ(observer.calls, 6);

    grid.SetGridRotation(Point(0, 0, 45), true);
    grid.SetGridPosition(Point(4, 4, 4), true);
    ASSERT_TRUE(Mivo::History::HistoryManager::Instance().CanUndo());
    Mivo::History::HistoryManager::Instance().Undo();
    // Undo returns to the value just before the recorded call, here the position that was set
    // without a record.
    ExpectPoint(grid.GetGridPosition(), 1, 2, 3);
    Mivo::History::HistoryManager::Instance().Undo();
    ExpectPoint(grid.GetGridRotation(), 0, 0, 0);
}

TEST_F(GridSettingsTest, PlanesFollowTheGridTransform)
{
    GridSettings grid;
    // Writing the state directly skips the setters, so no notices or undo steps are involved.
    grid.state.position = Point(0, 0, 0);
    grid.state.rotation = Point(0, 0, 0);
    const Mivo::Math::Plane xy = grid.GetXYPlane();
    // The absolute value is taken because a plane's normal may point either way.
    EXPECT_NEAR(std::fabs(xy.b), 1.0, 1e-6); // y = 0
    EXPECT_NEAR(xy.a, 0.0, 1e-6);
    EXPECT_NEAR(xy.c, 0.0, 1e-6);
    EXPECT_NEAR(xy.d, 0.0, 1e-6);
    EXPECT_NEAR(std::fabs(grid.GetYZPlane().a), 1.0, 1e-6); // x = 0
    EXPECT_NEAR(std::fabs(grid.GetZXPlane().c), 1.0, 1e-6); // z = 0

    // Moved by 5 along y the XY grid is y = 5; turned 90 degrees about X as well, z = 0.
    grid.state.position = Point(0, 5, 0);
    const Mivo::Math::Plane moved = grid.GetXYPlane();
    EXPECT_NEAR(moved.GetPlanePointDistance(Point(3, 5, -7)), 0.0, 1e-5);
    grid.state.rotation = Point(90, 0, 0);
    const Mivo::Math::Plane turned = grid.GetXYPlane();
    EXPECT_NEAR(std::fabs(turned.c), 1.0, 1e-5);
    // The plane turns about the grid's own position: the normal swings from y to z and the plane
    // still passes through (0, 5, 0). Were the shift turned as well, the plane would lie 5 away
    // from this point.
    EXPECT_NEAR(turned.GetPlanePointDistance(Point(3, 5, 0)), 0.0, 1e-5);
}

} // namespace
