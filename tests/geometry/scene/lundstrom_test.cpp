// The Lundstroem segments follow the brackets: a segment needs a bracket at each end, an
// end falls back to the neighbouring tooth's opposite contact, and uncut jaws carry the
// jaw models' codes.
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"

#include <gtest/gtest.h>

#include "brackets/bracket.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// Tooth index of an FDI number.
int Index(int fdi)
{
    return (fdi / 10 - 1) * 8 + (fdi % 10 - 1);
}

class Lundstrom : public ::testing::Test
{
protected:
    // A bracket whose two contacts are (x, 0, 0) and (x, 1, 0).
    void Place(int fdi, float x)
    {
        auto* bracket = new Bracket(&scene, Index(fdi), 0);
        for (float y : {0.0f, 1.0f}) {
            GeometryObjectPoint p;
            p.point = Point(x, y, 0);
            p.typeCode = 0;
            bracket->AddToothPoint(p);
        }
        Mivo::Brackets::ItemsOf(scene).brackets[Index(fdi)] = bracket;
    }

    M::PointToPointMeasurement* Segment(int id)
    {
        const auto found = Mivo::Measurements::ItemsOf(scene).toothMeasurements.find(id);
        return found == Mivo::Measurements::ItemsOf(scene).toothMeasurements.end()
                   ? nullptr
                   : dynamic_cast<M::PointToPointMeasurement*>(found->second);
    }

    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_F(Lundstrom, SegmentsNeedABracketAtEachEnd)
{
    Place(16, 16);
    Place(14, 14);
    Place(36, 36);
    Place(35, 35);
    Place(34, 34);
    Mivo::Measurements::ItemsOf(scene).AddLundstromMeasurements();
    M::PointToPointMeasurement* s1 = Segment(136);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->name, L"TM_LUNDSTROM_S1");
    EXPECT_EQ(s1->data.kind, 2);
    EXPECT_TRUE(s1->visible && s1->data.pointSet[0] && s1->data.pointSet[1]);
    // Without 17 the first end is 16's negative contact; the second is 14's negative one:
    // both brackets are laid out alike, so the two ends use the same slot.
    EXPECT_EQ(s1->data.points[0].point.x, 16.0f);
    EXPECT_EQ(s1->data.points[1].point.x, 14.0f);
    EXPECT_EQ(s1->data.points[0].point.y, s1->data.points[1].point.y);
    EXPECT_EQ(s1->data.points[0].typeCode, 0);
    EXPECT_EQ(Segment(137), nullptr) << "no bracket on 13 or 12";
    for (int id = 138; id <= 141; ++id)
        EXPECT_EQ(Segment(id), nullptr) << id;

    // S7 (36, 35): 37 missing, 36 negative; 34 negative. Lower points carry 0x10000.
    M::PointToPointMeasurement* s7 = Segment(142);
    ASSERT_NE(s7, nullptr);
    EXPECT_EQ(s7->data.kind, 3);
    EXPECT_EQ(s7->data.points[0].point.x, 36.0f);
    EXPECT_EQ(s7->data.points[1].point.x, 34.0f);
    EXPECT_EQ(s7->data.points[0].typeCode, 0x10000);
    EXPECT_EQ(s7->data.points[1].typeCode, 0x10000);
    // S8 (34, 33): 35 positive and 32/33 missing: not built.
    EXPECT_EQ(Segment(143), nullptr);

    // A second run replaces the segments with new ones from the current brackets.
    Place(17, 17);
    Mivo::Measurements::ItemsOf(scene).AddLundstromMeasurements();
    s1 = Segment(136);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->data.points[0].point.x, 17.0f);
    // 17's positive contact is the other slot than 14's negative one.
    EXPECT_NE(s1->data.points[0].point.y, s1->data.points[1].point.y);
}
