// Tool mode 15: a pick goes to the tooth measurement of the current id, made on first use
// by the id's class; widths complete the PAR contact segments when the preference is on.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "applicationsettings/applicationsettings.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

class ToothMeasurementPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        saved = Settings().createParIndexSegments;
        scene.analysisTabVisible = 1;
        scene.GetParameters().toolMode = 15;
    }
    void TearDown() override
    {
        Settings().createParIndexSegments = saved;
        HistoryManager::Instance().Clear();
    }
    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }
    bool Pick(int id, float x, float y = 0.0f)
    {
        scene.GetParameters().currentToothMeasurement = id;
        GeometryObjectPoint p;
        p.point = Point(x, y, 0);
        p.typeCode = 0;
        return scene.Picking().AddGeometryObjectPoint(p);
    }
    M::PointToPointMeasurement* Width(int id)
    {
        return dynamic_cast<M::PointToPointMeasurement*>(
            Mivo::Measurements::ItemsOf(scene).toothMeasurements[id]);
    }

    TestUtil::SceneWithParts scene{nullptr};
    bool saved = false;
};

} // namespace

TEST_F(ToothMeasurementPoints, FirstPickMakesTheMeasurementOfTheIdsClass)
{
    struct Case
    {
        int id;
        const std::type_info& kind;
        int code; // the kind code (the partner id for a point-to-PTP measurement)
    } cases[] = {
        {52, typeid(M::PointToPTPMeasurement), 50}, {53, typeid(M::PointToPTPMeasurement), 49},
        {111, typeid(M::PointToLineMeasurement), 3}, {108, typeid(M::PointToPointMeasurement), 3},
        {120, typeid(M::PointToPointMeasurement), 2}, {126, typeid(M::ReferencePointMeasurement), 2},
        {127, typeid(M::ReferencePointMeasurement), 3}, {5, typeid(M::PointToPointMeasurement), 2},
        {20, typeid(M::PointToPointMeasurement), 3}, {76, typeid(M::PointToPointMeasurement), 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Pick(c.id, 1.0f)) << c.id;
        M::Measurement* m = Mivo::Measurements::ItemsOf(scene).toothMeasurements[c.id];
        ASSERT_NE(m, nullptr) << c.id;
        EXPECT_EQ(typeid(*m), c.kind) << c.id;
        int code = -1;
        if (auto* p = dynamic_cast<M::PointToPointMeasurement*>(m))
            code = p->data.kind;
        else if (auto* l = dynamic_cast<M::PointToLineMeasurement*>(m))
            code = l->data.kind;
        else if (auto* r = dynamic_cast<M::ReferencePointMeasurement*>(m))
            code = r->data.kind;
        else if (auto* t = dynamic_cast<M::PointToPTPMeasurement*>(m))
            code = t->data.argument;
        EXPECT_EQ(code, c.code) << c.id;
    }
}

TEST_F(ToothMeasurementPoints, WidthTakesTwoPointsEachAnUndoStep)
{
    EXPECT_FALSE(Pick(-1, 1.0f)) << "no tooth measurement chosen";
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).toothMeasurements.empty());
    EXPECT_TRUE(Pick(5, 1.0f));
    EXPECT_TRUE(Pick(5, 2.0f));
    ASSERT_NE(Width(5), nullptr);
    EXPECT_EQ(Width(5)->data.points[1].point, Point(2, 0, 0));
    EXPECT_TRUE(Pick(5, 3.0f)) << "a third point starts the width again";
    EXPECT_EQ(Width(5)->data.points[0].point, Point(3, 0, 0));
    EXPECT_FALSE(Width(5)->data.pointSet[1]);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Width(5)->data.pointSet[1]);
    EXPECT_EQ(Width(5)->data.points[0].point, Point(1, 0, 0));
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Width(5)->data.pointSet[1]);
    EXPECT_TRUE(Width(5)->data.pointSet[0]);
    // The reference points are undone the same way; a second pick replaces the point.
    EXPECT_TRUE(Pick(126, 4.0f));
    EXPECT_TRUE(Pick(126, 5.0f));
    auto* reference = dynamic_cast<M::ReferencePointMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[126]);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->data.point.point, Point(5, 0, 0));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(reference->data.point.point, Point(4, 0, 0));
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(reference->data.pointSet);
}

TEST_F(ToothMeasurementPoints, ParSegmentsJoinTheNearestEndsAndKeepSetOnes)
{
    Settings().createParIndexSegments = true;
    // Widths of 15 (index 4) and 16 (index 5): 15 from x 0 to 7, 16 from x 8 to 18.
    Pick(4, 0.0f);
    Pick(4, 7.0f);
    Pick(5, 18.0f);
    Pick(5, 8.0f);
    M::PointToPointMeasurement* segment = Width(54);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->data.kind, 2);
    EXPECT_EQ(segment->data.points[0].point, Point(7, 0, 0));
    EXPECT_EQ(segment->data.points[1].point, Point(8, 0, 0));
    // A set segment is not overwritten when a width changes.
    Pick(3, 30.0f);
    Pick(3, 40.0f);
    EXPECT_EQ(Width(54)->data.points[0].point, Point(7, 0, 0));
    // 14 (index 3) and 15: the segment 55 takes the nearest pair, 14's end at 30 and
    // 15's at 7.
    ASSERT_NE(Width(55), nullptr);
    EXPECT_EQ(Width(55)->data.points[0].point, Point(30, 0, 0));
    EXPECT_EQ(Width(55)->data.points[1].point, Point(7, 0, 0));
    // Equal distances keep the earlier pair (A1-B1 before A2-B2).
    Pick(0, -5.0f, 1.0f);
    Pick(0, -5.0f, -1.0f);
    Pick(1, -10.0f, 1.0f);
    Pick(1, -10.0f, -1.0f);
    ASSERT_NE(Width(58), nullptr);
    EXPECT_EQ(Width(58)->data.points[0].point, Point(-5, 1, 0));
    EXPECT_EQ(Width(58)->data.points[1].point, Point(-10, 1, 0));

    // Without the preference nothing is derived.
    Settings().createParIndexSegments = false;
    Pick(9, 0.0f);
    Pick(9, 1.0f);
    Pick(10, 2.0f);
    Pick(10, 3.0f);
    // (The segment 61 of 21-22 was made empty by the earlier runs.)
    ASSERT_NE(Width(61), nullptr);
    EXPECT_FALSE(Width(61)->data.pointSet[0]);
}
