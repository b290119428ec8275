// The cross-section outline and the split of a grouped object, in a real study's scene.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "geometry/crosssectionoutline.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "meshfixtures.h"
#include "studies/study.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::CrossSectionOutline;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// A cube of edge 2 centred at (cx, 0, 0).
void CentredCube(GeometryObject& o, float cx)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    // The origin passed here is the cube's low corner, so half an edge is taken off the centre: cx
    // = 5 gives a cube from x = 4 to x = 6.
    CubeData(v, f, 2.0f, Point(cx - 1.0f, -1.0f, -1.0f));
    SetMesh(o, v, f);
}

// The history is one instance shared by the whole process, so it is emptied on both sides of each
// test. TearDown runs after the test body's locals, the study among them, are gone.
class SceneOutline : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(SceneOutline, OutlineOfVisibleObjectsAndGroups)
{
    CrossSectionOutline outline;
    std::vector<CrossSectionOutline::Segment> segments;
    outline.CollectSegments(segments);
    EXPECT_TRUE(segments.empty());
    outline.OGLRender(); // no study: nothing to draw, no context needed

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    ASSERT_TRUE(scene);
    GeometryObject* crossing = scene->AddGeometryObject(0x1100, L"crossing");
    GeometryObject* aside = scene->AddGeometryObject(0x1200, L"aside");
    ASSERT_TRUE(crossing && aside);
    CentredCube(*crossing, 0.0f);
    // Spans x = 4 to 6, clear of the plane x = 0, so it must add nothing to the count below.
    CentredCube(*aside, 5.0f);
    crossing->GetParameters().color = ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    outline.study = &study;

    // The plane x = 0 crosses the eight triangles of the four sides along x.
    outline.CollectSegments(segments);
    ASSERT_EQ(segments.size(), 8u);
    for (const auto& s : segments) {
        EXPECT_NEAR(s.from.x, 0.0f, 1e-6f);
        EXPECT_NEAR(s.to.x, 0.0f, 1e-6f);
        EXPECT_EQ(s.color.red, 1.0f);
        EXPECT_EQ(s.color.green, 0.0f);
    }

    // A group member takes the group's colour and goes with a hidden group.
    scene->Picking().AddToTemporaryGroup(crossing, aside);
    // The group's id is read back from a member, since the picking call above is not asked for the
    // group it made.
    GeometryGroup* group = scene->FindGeometryGroup(crossing->GetGroupId());
    ASSERT_TRUE(group);
    group->SetColor(ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));
    // The same vector goes in uncleared and must come back with 8 segments, not 16: a call
    // replaces the earlier contents.
    outline.CollectSegments(segments);
    ASSERT_EQ(segments.size(), 8u);
    EXPECT_EQ(segments[0].color.blue, 1.0f);
    EXPECT_EQ(segments[0].color.red, 0.0f);
    group->GetParameters().visible = false;
    outline.CollectSegments(segments);
    EXPECT_TRUE(segments.empty());
    // Shown again so that the next empty result can come only from the object's own flag.
    group->GetParameters().visible = true;

    crossing->GetParameters().visible = false;
    outline.CollectSegments(segments);
    EXPECT_TRUE(segments.empty());
}

TEST_F(SceneOutline, SplitOfAGroupedObjectMakesAGroupForTheRest)
{
    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    GeometryObject* both = scene->AddGeometryObject(0x1100, L"both");
    GeometryObject* other = scene->AddGeometryObject(0x1200, L"other");
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    CubeData(v, f, 1.0f);
    // Appends to the same arrays, giving one mesh of two separate cubes: faces 0 to 11 belong to
    // the first, 12 to 23 to this one.
    CubeData(v, f, 1.0f, Point(3, 0, 0));
    SetMesh(*both, v, f);
    MakeCube(*other);
    scene->Picking().AddToTemporaryGroup(both, other);
    const int sourceGroup = both->GetGroupId();
    ASSERT_TRUE(scene->FindGeometryGroup(sourceGroup));

    std::vector<GeometryObject*> out;
    std::list<GeometryGroup*> groups;
    // 13 lies past the first cube's twelve faces, so the shell split off is the cube at x = 3.
    ASSERT_TRUE(both->Split(13, out, groups));
    ASSERT_EQ(out.size(), 2u);
    // The caller owns the pieces and the new group, and these pointers delete them.
    std::unique_ptr<GeometryObject> shell(out[0]), rest(out[1]);
    ASSERT_EQ(groups.size(), 1u);
    std::unique_ptr<GeometryGroup> group(groups.front());
    EXPECT_EQ(shell->GetFaceCount(), 12u);
    EXPECT_EQ(shell->GetVertices()[0].position, Point(3, 0, 0));
    // The shell stays in the source group, while the rest moves to a new group with its own id but
    // the same name.
    EXPECT_EQ(shell->GetGroupId(), sourceGroup);
    EXPECT_EQ(rest->GetGroupId(), group->GetId());
    EXPECT_NE(group->GetId(), sourceGroup);
    EXPECT_EQ(group->GetName(), scene->FindGeometryGroup(sourceGroup)->GetName());
    // The group is destroyed first at the end of the scope, and by then it must have no observers
    // registered.
    group->ClearObservers();
}
