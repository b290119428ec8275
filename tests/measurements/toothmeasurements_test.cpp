// Tooth measurements made on first use, their binding to the standard tooth pairs and
// the intermediate named matrix set.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "measurements/anglemeasurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"

#include "geometry/placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Measurements::Measurement;
using Mivo::Measurements::PointToPointMeasurement;

namespace {

// The undo history is one shared instance, so it is cleared before each test to make counts such
// as "exactly one undo step" exact. It is cleared again in TearDown, which runs before the
// fixture's scene is destroyed, so no history entry outlives the scene it may refer to.
class ToothMeasurements : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    TestUtil::SceneWithParts scene{nullptr};
};

// The cast gives null both for a null measurement and for one of another class, so a single null
// check in a test covers "nothing was made" and "the wrong kind was made".
template <class T> T* As(Measurement* m)
{
    return dynamic_cast<T*>(m);
}

TEST_F(ToothMeasurements, KindAndJawCodeOnFirstUse)
{
    Measurement* m52 = Mivo::Measurements::PartOf(scene).GetToothMeasurement(52);
    auto* ptp = As<Mivo::Measurements::PointToPTPMeasurement>(m52);
    ASSERT_NE(ptp, nullptr);
    // The argument is not a fixed offset from the id: 52 gives 50 while 53 gives 49.
    EXPECT_EQ(ptp->data.argument, 50);
    // A second request must return the same object, because callers hold on to the pointer and the
    // first request has already stored it.
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).GetToothMeasurement(52), m52);
    EXPECT_EQ(As<Mivo::Measurements::PointToPTPMeasurement>(
                  Mivo::Measurements::PartOf(scene).GetToothMeasurement(53))
                  ->data.argument,
              49);

    // Point-to-point measurements by id: the explicit rows, then the jaw of the id.
    struct Case
    {
        int id;
        int kind;
    } pointToPoint[] = {{100, 0}, {70, 3},  {40, 3},  {33, 2},  {0, 2},   {31, 3},  {75, 3},  {64, 2},
                        {108, 3}, {119, 3}, {120, 2}, {122, 2}, {123, 3}, {125, 3}, {130, 0}, {-5, 0}};
    // Each id is asked for once, and the id is streamed into the message so that a failing row can
    // be told apart. Even 130 and the negative -5 must yield a point-to-point measurement, of kind
    // 0, instead of null.
    for (const Case& c : pointToPoint) {
        auto* m = As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(c.id));
        ASSERT_NE(m, nullptr) << c.id;
        EXPECT_EQ(m->data.kind, c.kind) << c.id;
    }
    // These four ids break the point-to-point pattern around them: 108 and 119 give point-to-point
    // measurements, but 111 gives a point-to-line one.
    for (int id : {111, 112, 115, 116}) {
        auto* m = As<Mivo::Measurements::PointToLineMeasurement>(
            Mivo::Measurements::PartOf(scene).GetToothMeasurement(id));
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->data.kind, 3);
    }
    auto* upperReference = As<Mivo::Measurements::ReferencePointMeasurement>(
        Mivo::Measurements::PartOf(scene).GetToothMeasurement(126));
    auto* lowerReference = As<Mivo::Measurements::ReferencePointMeasurement>(
        Mivo::Measurements::PartOf(scene).GetToothMeasurement(127));
    ASSERT_NE(upperReference, nullptr);
    ASSERT_NE(lowerReference, nullptr);
    EXPECT_EQ(upperReference->data.kind, 2);
    EXPECT_EQ(lowerReference->data.kind, 3);
    // Each belongs to the scene and lives in its map.
    EXPECT_EQ(m52->GetGeometry(), &scene);
    // The at() call throws for an absent key, so this depends on the loop above having requested
    // id 100 and thereby stored it.
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.at(100),
              Mivo::Measurements::PartOf(scene).GetToothMeasurement(100));
}

// A measurements' part whose model-analysis builder is counted and stores what the test says.
class CountingPart : public Mivo::Measurements::MeasurementScenePart
{
public:
    explicit CountingPart(Geometry& scene) : MeasurementScenePart(scene) {}
    void AddModelAnalysisMeasurements() override
    {
        // Every run is counted, including one that stores nothing, which lets the test tell a
        // lookup in the map from a renewed build.
        ++runs;
        // Only id 128 is ever stored, and only on demand. Here scene is the inherited member,
        // since the constructor's parameter of that name is out of scope.
        if (store)
            toothMeasurements[128] = new PointToPointMeasurement(&scene, int32_t(2));
    }
    int runs = 0;
    bool store = false;
};

TEST_F(ToothMeasurements, ModelAnalysisIdsRunTheBuilder)
{
    // The counting part gets a scene of its own, so its entries stay apart from the fixture's
    // scene, whose real part is tested further down.
    TestUtil::SceneWithParts countingScene(nullptr);
    CountingPart counting(countingScene);
    EXPECT_EQ(counting.GetToothMeasurement(128), nullptr);
    EXPECT_EQ(counting.runs, 1);
    // A fruitless request must not leave a null entry behind, as indexing the map with [] would.
    // Such an entry could pass for a stored result and stop later builds.
    EXPECT_EQ(counting.toothMeasurements.count(128), 0u);
    // Nothing stored: the next request asks again.
    EXPECT_EQ(counting.GetToothMeasurement(129), nullptr);
    EXPECT_EQ(counting.runs, 2);
    counting.store = true;
    Measurement* stored = counting.GetToothMeasurement(128);
    EXPECT_NE(stored, nullptr);
    // The builder runs once more because nothing was stored before: the count goes 1, 2, 3 over
    // the three requests so far. The repeat below finds 128 in the map and leaves it at 3.
    EXPECT_EQ(counting.runs, 3);
    EXPECT_EQ(counting.GetToothMeasurement(128), stored);
    EXPECT_EQ(counting.runs, 3);

    // The real builder without teeth or brackets leaves placeholders under 128, 129 and 133.
    ASSERT_NE(As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(128)),
              nullptr);
    EXPECT_EQ(
        As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(128))->data.kind,
        2);
    // Ids 129 and 133 are read straight from the map, since requesting them could run the builder
    // again. This shows that the single request for 128 filled them too.
    EXPECT_NE(As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).toothMeasurements.at(129)),
              nullptr);
    EXPECT_NE(As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).toothMeasurements.at(133)),
              nullptr);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.count(131), 0u);
}

TEST_F(ToothMeasurements, BindingTheStandardPairsIsOneUndoStep)
{
    // Nothing is created by the binding.
    Mivo::Measurements::PartOf(scene).InitToothMeasurementsFromTeeth();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.count(32), 0u);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // Binding changes only measurements that already exist, so these three are requested first. Id
    // 33 is left out on purpose and must still be absent afterwards.
    auto* m32 = As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(32));
    auto* m70 = As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(70));
    auto* m121 = As<PointToPointMeasurement>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(121));
    ASSERT_TRUE(m32 && m70 && m121);
    // A measurement of another kind under a bound id is left alone.
    auto* line = new Mivo::Measurements::PointToLineMeasurement(&scene, int32_t(3));
    Mivo::Measurements::PartOf(scene).toothMeasurements[40] = line;
    // The old codes, coordinates and flags all differ from what binding writes, so the undo check
    // below can prove that each was restored.
    m32->data.points[0].typeCode = 0x0B00;
    m32->data.points[0].point = Point(1, 2, 3);
    m32->data.pointSet[0] = true;
    m32->data.points[1].typeCode = 0x0C00;
    m32->data.points[1].point = Point(4, 5, 6);
    m32->data.pointSet[1] = true;

    Mivo::Measurements::PartOf(scene).InitToothMeasurementsFromTeeth();
    // The tooth number sits above the low eight bits: 0x0F00 is 15 * 256 and 0x1000 is 16 * 256.
    // Codes for 41 and 31 carry an extra 0x10000, so 41 becomes 0x2900 + 0x10000 = 0x12900.
    EXPECT_EQ(m32->data.points[0].typeCode, 0x0F00);
    EXPECT_EQ(m32->data.points[1].typeCode, 0x1000);
    // Binding to other teeth also drops the picked points, so no coordinate taken on the old tooth
    // stays under the new code.
    EXPECT_FALSE(m32->data.pointSet[0]);
    EXPECT_FALSE(m32->data.pointSet[1]);
    EXPECT_EQ(m32->data.points[0].point.x, 0.0f);
    EXPECT_EQ(m70->data.points[0].typeCode, 0x12900); // 41
    EXPECT_EQ(m70->data.points[1].typeCode, 0x11F00); // 31
    EXPECT_EQ(m121->data.points[0].typeCode, 0x0D00); // 13
    EXPECT_EQ(m121->data.points[1].typeCode, 0x1700); // 23
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.count(33), 0u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.at(40), line);

    // Three measurements were rebound, yet the history holds one step, so a single Undo reverts
    // them all. The earlier call that found nothing to bind added no step.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m32->data.points[0].typeCode, 0x0B00);
    EXPECT_EQ(m32->data.points[1].typeCode, 0x0C00);
    EXPECT_TRUE(m32->data.pointSet[0]);
    EXPECT_EQ(m32->data.points[1].point.z, 6.0f);
    // This measurement was never given a code before binding, so undo returns it to 0.
    EXPECT_EQ(m70->data.points[0].typeCode, 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m32->data.points[0].typeCode, 0x0F00);
}

TEST_F(ToothMeasurements, IntermediateMatrixKeepsEveryToothWhereItIs)
{
    GeometryObject* tooth = PlacementTest::AddBox(scene, 0x0B00);
    GeometryObject* jaw = PlacementTest::AddBox(scene, 0x0000);
    // The attachment's code is the complement of ten times the tooth's code: 0x0B00 is 2816, so
    // the result is ~28160 = -28161. The attachment flag is set separately on the next line.
    GeometryObject* attachment = PlacementTest::AddBox(scene, ~(0x0B00 * 10));
    attachment->GetParameters().attachment = true;
    // Moving the tooth directly adds no undo step; otherwise the count checked below would be 2.
    tooth->SetMatrix(PlacementTest::Translation(1, 2, 3));
    scene.AddNewIntermediateMatrix();
    ASSERT_EQ(scene.GetNames().size(), 1u);
    // The id is taken from the name map, so the test does not depend on how ids are numbered.
    const uint32_t id = scene.GetNames().begin()->first;
    EXPECT_EQ(scene.GetNames().begin()->second, L"Intermediate");
    EXPECT_TRUE(tooth->HasNamedMatrix(id));
    PlacementTest::ExpectMatrixNear(tooth->GetNamedMatrix(id), PlacementTest::Translation(1, 2, 3));
    // Only the tooth receives a matrix under the new id. The object with code 0 and the attachment
    // are passed over.
    EXPECT_FALSE(jaw->HasNamedMatrix(id));
    EXPECT_FALSE(attachment->HasNamedMatrix(id));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The name and the tooth's matrix belong to the same step, so one Undo removes both.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetNames().empty());
    EXPECT_FALSE(tooth->HasNamedMatrix(id));
}

} // namespace
