// The occlusion and collision map switches on generated jaws: what each records for undo,
// what undo and redo bring back, and in which order the observers hear of it.
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "scenemeshes.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::History::Geometry::HistoryCommandGeometry;
using Mivo::Math::Point;

namespace {

// The kinds of the scene commands of a set, in the order they were recorded.
std::vector<int> Kinds(const HistorySet* set)
{
    std::vector<int> kinds;
    if (!set)
        return kinds;
    for (auto it = set->GetCommands().rbegin(); it != set->GetCommands().rend(); ++it)
        if (auto* command = dynamic_cast<const HistoryCommandGeometry*>(*it))
            kinds.push_back(command->GetKind());
    return kinds;
}

// Generated jaws 0.6 mm apart, and two upper teeth that overlap each other by 1 mm.
class MapSwitches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Add(0x0, Point(0, 0, 3.3f), 12, 10, 3);
        Add(0x10000, Point(0, 0, -3.3f), 12, 10, 3);
        Add(Geometry::GetToothTypeCode(0), Point(20, 0, 0), 3, 2.5f, 4);
        Add(Geometry::GetToothTypeCode(1), Point(25, 0, 0), 3, 2.5f, 4);
        scene.AddObserver(&observer);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    void Add(int code, const Point& centre, float rx, float ry, float rz)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        ASSERT_TRUE(TestSupport::FillEllipsoid(*object, centre, rx, ry, rz, 12, 24));
        object->CalculateNormals();
        object->UpdateBoundBox();
        scene.AppendGeometryObject(object);
    }

    // Vertices whose fourth colour slot holds a distance within the occlusion reach.
    int NearVertices() const
    {
        int near = 0;
        for (const GeometryObject* o : scene.GetGeometryObjects())
            for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
                near += o->GetVertices()[i].color.alpha < 1.5f;
        return near;
    }
    int RedVertices() const
    {
        int red = 0;
        for (const GeometryObject* o : scene.GetGeometryObjects())
            for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
                red += o->GetVertices()[i].color.green == 0.0f;
        return red;
    }
    HistorySet* Top() const { return HistoryManager::Instance().GetTopUndoSet(); }
    int Mode() const { return scene.GetParameters().colourMapOn ? scene.GetParameters().colourMapMode : 0; }

    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
};

} // namespace

TEST_F(MapSwitches, OcclusionOnOffUndoRedo)
{
    scene.Jobs().CalculateOcclusion(true, nullptr);
    EXPECT_EQ(Mode(), 1);
    EXPECT_GT(NearVertices(), 20);
    // The views repaint, then the actions follow; nothing else.
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(Kinds(Top()), std::vector<int>{0});

    observer.calls.clear();
    scene.Jobs().CalculateOcclusion(false, nullptr);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(scene.GetParameters().colourMapMode, 0);
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    // The refresh record first, so that undo shows the map it brings back.
    EXPECT_EQ(Kinds(Top()), (std::vector<int>{1, 0}));

    const int steps[] = {1, 0, 1, 0}; // undo, undo, redo, redo
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i < 2)
            HistoryManager::Instance().Undo();
        else
            HistoryManager::Instance().Redo();
        EXPECT_EQ(Mode(), steps[i]);
        if (steps[i] == 1) {
            EXPECT_GT(NearVertices(), 20);
        }
    }
}

TEST_F(MapSwitches, CollisionsOnOffUndoRedo)
{
    scene.Jobs().CalculateCollisions(true);
    EXPECT_EQ(Mode(), 2);
    EXPECT_GT(scene.GetCollisionCount(), 0);
    EXPECT_GT(RedVertices(), 0);
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    EXPECT_EQ(Kinds(Top()), (std::vector<int>{2, 0}));

    observer.calls.clear();
    scene.Jobs().CalculateCollisions(false);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    // The collision map's refresh record only repaints.
    EXPECT_EQ(Kinds(Top()), (std::vector<int>{2, 0}));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mode(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mode(), 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Mode(), 2);
    EXPECT_GT(RedVertices(), 0);
}

TEST_F(MapSwitches, InsideTheCallersSetOnlyTheRecordsAreAdded)
{
    HistorySet on;
    scene.Jobs().CalculateOcclusion(true, &on);
    EXPECT_EQ(Kinds(&on), std::vector<int>{0});
    EXPECT_EQ(Mode(), 1);
    // Committing and notifying are the caller's.
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    HistorySet off;
    scene.Jobs().CalculateOcclusion(false, &off);
    EXPECT_EQ(Kinds(&off), (std::vector<int>{1, 0}));
    EXPECT_EQ(Mode(), 0);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Switching off what is off still records the state for the caller's step.
    HistorySet again;
    scene.Jobs().CalculateOcclusion(false, &again);
    EXPECT_EQ(Kinds(&again), std::vector<int>{0});
}
