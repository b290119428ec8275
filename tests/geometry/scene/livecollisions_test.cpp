// The live collision check while a tooth or a group is dragged, and the penetration depths
// kept per set-up step.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/penetrationdepthlist.h"
#include "geometry/scenepicking.h"
#include "math/matrix.h"
#include "scenemeshes.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr float kRadius = 3.0f;

// Two upper teeth side by side along x: 11 at the origin and 12 apart from it.
class LiveCollisions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        moving = AddTooth(0, 0.0f);
        other = AddTooth(1, 10.0f);
        scene.GetParameters().detectCollisions = true;
    }

    GeometryObject* AddTooth(int index, float x)
    {
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(index));
        // An even number of stacks puts a vertex on the x axis at either end.
        EXPECT_TRUE(TestSupport::FillEllipsoid(*tooth, Point(0, 0, 0), kRadius, 2.5f, 4.0f, 8, 16));
        tooth->CalculateNormals();
        tooth->UpdateBoundBox();
        Place(tooth, x);
        scene.AppendGeometryObject(tooth);
        return tooth;
    }

    static void Place(GeometryObject* tooth, float x)
    {
        Matrix m;
        m.Translate(x, 0.0f, 0.0f);
        tooth->SetMatrix(m);
    }

    GeometryGroup* Group(GeometryObject* member, int id, const ColorRGBA& colour)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        group->GetParameters().color = colour;
        group->GetParameters().secondColor = colour;
        scene.groups.push_back(group);
        member->GetParameters().groupId = id;
        return group;
    }

    static ColorRGBA ColourOf(const GeometryObject* o) { return o->GetParameters().color; }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* moving = nullptr;
    GeometryObject* other = nullptr;
};

void ExpectColour(const ColorRGBA& c, float r, float g, float b)
{
    EXPECT_NEAR(c.red, r, 0.01f);
    EXPECT_NEAR(c.green, g, 0.01f);
    EXPECT_NEAR(c.blue, b, 0.01f);
}

} // namespace

TEST_F(LiveCollisions, PushedToothIsTintedByHowFarItWentSinceFirstContact)
{
    // Apart: nothing happens to the neighbour.
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(ColourOf(other), 1, 1, 1);
    EXPECT_TRUE(other->collisions.empty());

    // First contact (0.5 mm of overlap): full red, and both keep the contact distance.
    Place(other, 2 * kRadius - 0.5f);
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(ColourOf(other), 1, 0, 0);
    ASSERT_EQ(other->collisions.count(moving->GetType()), 1u);
    ASSERT_EQ(moving->collisions.count(other->GetType()), 1u);
    EXPECT_NEAR(other->collisions[moving->GetType()].first, kRadius - 0.5f, 1e-4f);

    // Pushed 0.5 mm further: the contact distance changed by 0.5, the red is half as bright.
    Place(moving, 0.5f);
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(ColourOf(other), 0.5f, 0, 0);
    EXPECT_NEAR(other->collisions[moving->GetType()].second, 0.5f, 1e-4f);
    EXPECT_NEAR(moving->collisions[other->GetType()].second, 0.5f, 1e-4f);
    // The moving tooth itself keeps its colour.
    ExpectColour(ColourOf(moving), 1, 1, 1);

    // Apart again: white, and the next contact starts afresh.
    Place(moving, -5.0f);
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(ColourOf(other), 1, 1, 1);
    EXPECT_TRUE(other->collisions.empty());
    EXPECT_TRUE(moving->collisions.empty());
}

TEST_F(LiveCollisions, GroupTakesTheTintThenItsStoredColour)
{
    const ColorRGBA green(0.0f, 1.0f, 0.0f, 1.0f);
    GeometryGroup* group = Group(other, 4, green);
    Place(other, 2 * kRadius - 0.5f);
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(group->GetColor(), 1, 0, 0);
    // The grouped tooth shows the tint through its group.
    ExpectColour(ColourOf(other), 1, 1, 1);

    Place(other, 20.0f);
    scene.Picking().DetectCollisionsOfObject(moving);
    ExpectColour(group->GetColor(), 0, 1, 0);
}

TEST_F(LiveCollisions, MovingGroupTintsTheTeethItTouches)
{
    const ColorRGBA blue(0.0f, 0.0f, 1.0f, 1.0f);
    GeometryGroup* group = Group(moving, 7, blue);
    Place(other, 2 * kRadius - 0.5f);
    scene.Picking().DetectCollisionsOfGroup(group);
    ExpectColour(ColourOf(other), 1, 0, 0);
    // The moving group was touched by nobody: it keeps (or gets back) its own colour.
    ExpectColour(group->GetColor(), 0, 0, 1);

    Place(other, 20.0f);
    scene.Picking().DetectCollisionsOfGroup(group);
    ExpectColour(ColourOf(other), 1, 1, 1);
}

TEST_F(LiveCollisions, SwitchedOffOnlyResetsTheColours)
{
    const ColorRGBA grey(0.5f, 0.5f, 0.5f, 1.0f);
    GeometryGroup* group = Group(other, 3, grey);
    group->SetColor(ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
    moving->SetColorWithoutHistory(ColorRGBA(0.3f, 0.0f, 0.0f, 1.0f));
    Place(other, 2 * kRadius - 0.5f);
    scene.GetParameters().detectCollisions = false;
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        if (form == 0)
            scene.Picking().DetectCollisionsOfObject(moving);
        else if (form == 1)
            scene.Picking().DetectCollisionsOfGroup(group);
        else
            scene.Picking().DetectCollisionsOfObject(nullptr);
        ExpectColour(ColourOf(moving), 1, 1, 1);
        ExpectColour(group->GetColor(), 0.5f, 0.5f, 0.5f);
        EXPECT_TRUE(other->collisions.empty());
    }
}

TEST_F(LiveCollisions, PenetrationDepthsAreKeptPerStepUnderTheOrderedPair)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
    }
    std::vector<Mivo::Geometry::PenetrationDepthEntry>& list = Mivo::Geometry::GetPenetrationDepths(&scene);
    list.clear();
    const int32_t a = moving->GetType(), b = other->GetType();
    ASSERT_LT(a, b);

    // Overlapping by 0.5 mm: measured from the larger code's side too, stored under (a, b).
    Place(other, 2 * kRadius - 0.5f);
    scene.Picking().CalculatePenetrationDepth(other);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].step, int32_t(scene.GetActiveId()));
    ASSERT_EQ(list[0].depths.size(), 1u);
    ASSERT_EQ(list[0].depths.begin()->first, std::make_pair(a, b));
    EXPECT_NEAR(list[0].depths.begin()->second, -0.5f, 0.1f);

    // A pair of two other teeth stays; a rerun after the teeth came apart drops this one.
    list[0].depths[std::make_pair(0x1500, 0x1600)] = -1.0f;
    Place(other, 2 * kRadius + 0.5f);
    scene.Picking().CalculatePenetrationDepth(moving);
    EXPECT_EQ(list[0].depths.size(), 1u);
    EXPECT_EQ(list[0].depths.count(std::make_pair(a, b)), 0u);
    // Attachments and missing objects measure nothing.
    scene.Picking().CalculatePenetrationDepth(nullptr);
    EXPECT_EQ(list.size(), 1u);
    Mivo::Geometry::ForgetPenetrationDepths(&scene);
    context.doneCurrent();
}
