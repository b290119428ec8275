// Building an implant: the derived layers (insert, sleeves, safety zone, drill channel),
// the build of every layer with its refusals, the boxes and the reference point.
#include <gtest/gtest.h>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Implants::Implant;
using Mivo::Implants::ImplantLayer;
using Mivo::Implants::ImplantSettings;
using Vec = std::vector<double>;

namespace {

class ImplantBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedZone = Settings().safetyZoneSize;
        Settings().safetyZoneSize = 1.0f;
        implant.reset(new Implant(&scene));
        Body(2.0, 10.0, 0.5);
    }
    void TearDown() override
    {
        Settings().safetyZoneSize = savedZone;
        implant.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }
    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }
    ImplantLayer& L(uint32_t kind) { return *implant->GetSettings()->GetLayer(kind); }
    void Body(double radius, double height, double offset)
    {
        L(0).SetHeightVector({height});
        L(0).SetRadiusVector({radius, radius});
        L(0).offset = offset;
    }
    void Insert(float diameter, float heightToStopper)
    {
        scene.GetParameters().insertDiameter = diameter;
        scene.GetParameters().insertHeightToStopper = heightToStopper;
    }

    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<Implant> implant;
    float savedZone = 0.0f;
};

} // namespace

TEST_F(ImplantBuild, InsertFromTheDrillGuideSettings)
{
    // Insert height to stopper 12 over a 10 mm body: a 2 mm insert whose top lies 2 above
    // the body's top.
    Insert(4.0f, 12.0f);
    ASSERT_TRUE(implant->Build());
    EXPECT_TRUE(L(8).IsGenerated());
    EXPECT_EQ(L(8).heightVector, Vec{2.0});
    EXPECT_EQ(L(8).radiusVector, (Vec{2.0 + double(0.05f), 2.0 + double(0.05f)}));
    EXPECT_DOUBLE_EQ(L(8).offset, 0.5 - 2.0);
    EXPECT_EQ(L(8).GetVertexCount(), 3u * 40 + 42);
    // The sleeve follows the insert.
    EXPECT_TRUE(L(3).hasOuterRadius);
    EXPECT_DOUBLE_EQ(L(3).outerRadius, 2.0 + double(0.05f) + 2.0);

    // 10.05: only 0.05 above the body, no insert and no sleeves.
    Insert(4.0f, 10.05f);
    ASSERT_TRUE(implant->Build());
    for (uint32_t kind : {8u, 3u, 4u, 5u}) {
        EXPECT_TRUE(L(kind).heightVector.empty()) << kind;
        EXPECT_TRUE(L(kind).radiusVector.empty()) << kind;
        EXPECT_EQ(L(kind).GetVertexCount(), 0u) << kind;
    }
}

TEST_F(ImplantBuild, SleevesAroundALibraryInsert)
{
    L(2).SetHeightVector({3, 1});
    L(2).SetRadiusVector({2, 2, 1.8});
    L(2).offset = -1.0;
    ASSERT_TRUE(implant->Build());
    EXPECT_EQ(L(8).radiusVector, (Vec{2, 2, 1.8}));
    EXPECT_TRUE(L(8).IsGenerated());

    const ImplantLayer& sleeve = L(3);
    EXPECT_TRUE(sleeve.hasOuterRadius);
    EXPECT_EQ(sleeve.outerRadius, 4.0);
    EXPECT_EQ(sleeve.heightVector, (Vec{3, 1}));
    EXPECT_EQ(sleeve.offset, -1.0);
    EXPECT_EQ(sleeve.GetVertexCount(), 5u * 40);

    const ImplantLayer& cylinder = L(4);
    EXPECT_EQ(cylinder.radiusVector, (Vec{4, 4}));
    EXPECT_DOUBLE_EQ(cylinder.heightVector.at(0), 4.51);
    EXPECT_EQ(cylinder.offset, -1.5);
    EXPECT_EQ(cylinder.startAngle, 2.0);

    const ImplantLayer& clearance = L(5);
    EXPECT_EQ(clearance.heightVector, (Vec{10, 0, 3, 1, 10}));
    EXPECT_EQ(clearance.radiusVector, (Vec{4.1, 4.1, 2, 2, 1.8, 1.8}));
    EXPECT_EQ(clearance.offset, -11.0);
    EXPECT_EQ(clearance.circleSegments, 36);
    for (uint32_t kind : {3u, 4u, 5u, 6u, 7u, 8u})
        EXPECT_TRUE(L(kind).IsGenerated()) << kind;
    for (uint32_t kind : {0u, 1u, 2u, 9u, 10u, 11u})
        EXPECT_FALSE(L(kind).IsGenerated()) << kind;
}

TEST_F(ImplantBuild, WithoutAnInsertProfileTheInsertLayersAreLeftAlone)
{
    implant->GetSettings()->RemoveLayer(2);
    L(8).SetHeightVector({1});
    L(8).SetRadiusVector({1, 1});
    L(5).SetHeightVector({4});
    L(5).SetRadiusVector({3, 3});
    Insert(4.0f, 12.0f);
    ASSERT_TRUE(implant->Build());
    EXPECT_EQ(L(8).heightVector, Vec{1});
    EXPECT_FALSE(L(8).IsGenerated());
    EXPECT_EQ(L(5).heightVector, Vec{4});
    EXPECT_FALSE(L(5).IsGenerated());
}

TEST_F(ImplantBuild, SafetyZoneWidensTheBodyByTheZoneSize)
{
    ASSERT_TRUE(implant->Build());
    const ImplantLayer& zone = L(6);
    EXPECT_TRUE(zone.IsGenerated());
    EXPECT_NEAR(zone.offset, 0.5 - 1.0, 1e-9);
    EXPECT_EQ(zone.radiusVector.size(), zone.heightVector.size() + 1);
    // Runs merge while the radius stays within 0.05, so the top of the ball's curve
    // stays a little below 3.
    EXPECT_LE(zone.GetMaxRadius(), 3.0 + 1e-6);
    EXPECT_GE(zone.GetMaxRadius(), 3.0 - 0.05);
    EXPECT_NEAR(zone.radiusVector.front(), 2.0, 1e-6);
    // Radius 3 along the body, rounded off 1 mm above its top and below its bottom.
    const auto& box = zone.GetBoundBox();
    EXPECT_NEAR(box.max.z, -0.5 + 1.0, 1e-4);
    EXPECT_NEAR(box.min.z, -10.5 - 1.0, 0.06);
    EXPECT_NEAR(box.max.x, 3.0, 0.05);

    // Size 0: the zone is the body itself.
    Settings().safetyZoneSize = 0.0f;
    ASSERT_TRUE(implant->Build());
    EXPECT_NEAR(zone.offset, 0.5, 1e-9);
    EXPECT_EQ(zone.radiusVector, (Vec{2, 2}));
    ASSERT_EQ(zone.heightVector.size(), 1u);
    EXPECT_NEAR(zone.heightVector[0], 10.0, 1e-9);

    // A tapered body at size 0: runs merge where the radius changes by no more than 0.05.
    Body(0, 0, 0);
    L(0).SetHeightVector({2, 8});
    L(0).SetRadiusVector({2, 2, 1});
    ASSERT_TRUE(implant->Build());
    EXPECT_NEAR(zone.radiusVector.front(), 2.0, 1e-6);
    EXPECT_NEAR(zone.radiusVector.back(), 1.0, 0.06);
    double sum = 0;
    for (double h : zone.heightVector)
        sum += h;
    EXPECT_NEAR(sum, 10.0, 1e-6);
}

TEST_F(ImplantBuild, DrillChannelExtendsTheBodyUpward)
{
    L(0).SetHeightVector({4, 6});
    L(0).SetRadiusVector({2.2, 2, 1.5});
    ASSERT_TRUE(implant->Build());
    const ImplantLayer& channel = L(7);
    EXPECT_TRUE(channel.IsGenerated());
    EXPECT_EQ(channel.offset, 0.5 - 10.0);
    EXPECT_EQ(channel.heightVector, (Vec{10, 0, 4, 6}));
    EXPECT_EQ(channel.radiusVector, (Vec{2.2, 2.2, 2.2, 2, 1.5}));
}

TEST_F(ImplantBuild, BoxesAndReferencePoint)
{
    Mivo::Math::Matrix placement;
    placement.Translate(10, 20, 30);
    implant->GetParameters().transform = placement;
    ASSERT_TRUE(implant->Build());
    const auto& body = implant->GetBodyBoundBox();
    EXPECT_NEAR(body.max.z, -0.5f, 1e-5);
    EXPECT_NEAR(body.min.z, -10.5f, 1e-5);
    // The overall box holds the zone (1 above the body, radius 3) and the drill channel
    // (10 above the body).
    const auto& all = implant->GetBoundBox();
    EXPECT_NEAR(all.max.z, 9.5f, 1e-4);
    EXPECT_NEAR(all.min.z, -11.5f, 0.06);
    EXPECT_NEAR(all.max.x, 3.0f, 0.05);
    const Mivo::Math::Point centre = all.min + (all.max - all.min) * 0.5f;
    const Mivo::Math::Point& reference = implant->GetCurrentPoint();
    EXPECT_NEAR(reference.x, centre.x + 10, 1e-4);
    EXPECT_NEAR(reference.y, centre.y + 20, 1e-4);
    EXPECT_NEAR(reference.z, centre.z + 30, 1e-4);
}

TEST_F(ImplantBuild, OnlyKindsBelowTheLayerCountAreBuilt)
{
    // A record of kinds 0 and 9 visits kinds 0 and 1: the guiding layer stays unbuilt.
    ImplantSettings& s = *implant->GetSettings();
    for (uint32_t kind = 1; kind < ImplantSettings::kLayerKinds; ++kind)
        if (kind != 9)
            s.RemoveLayer(kind);
    L(9).SetHeightVector({5});
    L(9).SetRadiusVector({1, 1});
    ASSERT_TRUE(implant->Build());
    EXPECT_EQ(L(0).GetVertexCount(), 11u * 40 + 42);
    EXPECT_EQ(L(9).GetVertexCount(), 0u);
    EXPECT_NEAR(implant->GetBoundBox().max.x, 2.0f, 1e-5);
}

TEST_F(ImplantBuild, StopsAtTheFirstLayerThatDoesNotBuild)
{
    ASSERT_TRUE(implant->Build());
    const uint32_t builtZone = L(6).GetVertexCount();
    const Mivo::Math::Point reference = implant->GetCurrentPoint();
    // A damaged abutment (kind 1) from a study file: the body is rebuilt, the layers after
    // the abutment keep their meshes, the reference point stays.
    L(1).SetHeightVector({1e9});
    L(1).SetRadiusVector({1, 1});
    L(0).SetRadiusVector({1.5, 1.5});
    EXPECT_FALSE(implant->Build());
    EXPECT_NEAR(L(0).GetBoundBox().max.x, 1.5f, 1e-5);
    EXPECT_EQ(L(1).GetVertexCount(), 0u);
    EXPECT_EQ(L(6).GetVertexCount(), builtZone);
    EXPECT_EQ(implant->GetCurrentPoint(), reference);

    // A NaN body height: no zone or channel is derived from it and the body refuses.
    L(1).SetHeightVector({});
    L(1).SetRadiusVector({});
    L(0).SetHeightVector({std::nan("")});
    EXPECT_FALSE(implant->Build());
}

TEST_F(ImplantBuild, CellTreesOfEveryLayer)
{
    ASSERT_TRUE(implant->Build());
    implant->BuildCellTrees();
    for (const auto& entry : implant->GetSettings()->GetLayers())
        EXPECT_TRUE(entry.second->IsCellTreeBuilt()) << entry.first;
    // The drill channel is 20.05 mm tall: split into cells along z.
    EXPECT_FALSE(L(7).GetBoundBox().children.empty());
}
