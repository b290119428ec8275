// The model-analysis set built from the molar and canine brackets on the jaw models: the
// transpalatal width, the central fissures, the lower cusps, the buccal contacts and the
// two angles with the points searched on the upper first molars, each row stored whole.
// The jaws are lattice boxes, so every searched vertex can be told from the geometry.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "history/historymanager.h"
#include "measurements/anglemeasurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

GeometryObjectPoint AnalysisPicked(const Point& p, int code)
{
    GeometryObjectPoint point;
    point.point = p;
    point.typeCode = code;
    return point;
}

// A molar bracket between x = x0 and x = x0 + 10 on a jaw box 0..10 deep (y) and 0..8 high
// (z): contacts at mid depth and height, mid points across the tooth (0 buccal at y = 0,
// 1 lingual at y = 10) or along it (up), reference points as given.
Bracket* AnalysisMolar(Geometry& scene, GeometryObject* jaw, int index, float x0, const Point& m0,
                       const Point& m1, const Point r[4])
{
    auto* bracket = new Bracket(&scene, index, 0);
    auto& s = bracket->GetSettings();
    const int code = jaw->GetType();
    s.SetToothPoint(AnalysisPicked(Point(x0, 5, 4), code), 0);
    s.SetToothPoint(AnalysisPicked(Point(x0 + 10, 5, 4), code), 1);
    s.RestoreToothPoint(2, AnalysisPicked(Point(x0 + 5, 0, 4), code), true);
    s.RestoreToothPoint(3, AnalysisPicked(Point(x0 + 5, 10, 4), code), true);
    for (int i = 0; i < 4; ++i)
        s.SetPlanePoint(AnalysisPicked(r[i], code), i);
    s.SetMidPoint(0, m0);
    s.SetMidPoint(1, m1);
    s.SetObjectPoint(3, AnalysisPicked(Point(x0 + 5, 9, 4), code));
    Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(index, bracket);
    bracket->CalculatePosition(jaw, true);
    EXPECT_TRUE(bracket->IsPositionComputed());
    return bracket;
}

void ExpectAnalysisPoint(const GeometryObjectPoint& p, const Point& expected, int code)
{
    EXPECT_NEAR(p.point.x, expected.x, 1e-4);
    EXPECT_NEAR(p.point.y, expected.y, 1e-4);
    EXPECT_NEAR(p.point.z, expected.z, 1e-4);
    EXPECT_EQ(p.typeCode, code);
}

} // namespace

TEST(ModelAnalysisPoints, AllRowsAreBuiltFromTheBracketsOfTheJawModels)
{
    Mivo::History::HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene(nullptr);
    auto* upper = new GeometryObject(&scene, false);
    upper->SetTypeCode(0);
    MakeLatticeBox(upper, -40, 40, 0, 10, 0, 8);
    scene.AppendGeometryObject(upper);
    auto* lower = new GeometryObject(&scene, false);
    lower->SetTypeCode(0x10000);
    MakeLatticeBox(lower, -40, 40, 0, 10, 0, 8);
    scene.AppendGeometryObject(lower);

    // Upper molars 16 (x -30..-20) and 26 (x 20..30): mid points across the tooth, the
    // reference point 3 at the buccal side, so the searched points rise lingually.
    const Point r16[4] = {Point(-25, 1, 8), Point(-25, 1, 6), Point(-28, 1, 6), Point(-25, 1, 4)};
    const Point r26[4] = {Point(25, 1, 8), Point(25, 1, 6), Point(22, 1, 6), Point(25, 1, 4)};
    AnalysisMolar(scene, upper, 5, -30, Point(-25, 0, 4), Point(-25, 10, 4), r16);
    AnalysisMolar(scene, upper, 13, 20, Point(25, 0, 4), Point(25, 10, 4), r26);
    // Lower molars 36 (x -30..-20) and 46 (x 20..30): mid points upwards, so the cusps are
    // on the top face.
    const Point r36[4] = {Point(-25, 2, 4), Point(-24, 3, 5), Point(-28, 3, 6), Point(-25, 8, 4)};
    const Point r46[4] = {Point(25, 2, 4), Point(26, 3, 5), Point(28, 3, 6), Point(25, 8, 4)};
    AnalysisMolar(scene, lower, 21, -30, Point(-25, 5, 0), Point(-25, 5, 8), r36);
    AnalysisMolar(scene, lower, 29, 20, Point(25, 5, 0), Point(25, 5, 8), r46);
    // Canines 13 and 23: their contact points only.
    for (const auto& canine : {std::make_pair(2, -10.0f), std::make_pair(10, 5.0f)}) {
        auto* bracket = new Bracket(&scene, canine.first, 0);
        bracket->GetSettings().SetToothPoint(AnalysisPicked(Point(canine.second, 10, 4), 0), 0);
        bracket->GetSettings().SetToothPoint(AnalysisPicked(Point(canine.second + 5, 10, 4), 0), 1);
        Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(canine.first, bracket);
    }

    // Asking for 128 builds the whole set.
    auto* tpw = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).GetToothMeasurement(128));
    ASSERT_NE(tpw, nullptr);
    EXPECT_EQ(tpw->name, L"TM_MODELL_TPW");
    EXPECT_TRUE(tpw->visible);
    EXPECT_EQ(tpw->data.kind, 2);
    ExpectAnalysisPoint(tpw->data.points[0], Point(-25, 9, 4), 0);
    ExpectAnalysisPoint(tpw->data.points[1], Point(25, 9, 4), 0);

    // 129: the vertex below the lingual mid point whose projection meets it: on the buccal
    // face, straight across.
    auto* fissures = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).toothMeasurements.at(129));
    ASSERT_NE(fissures, nullptr);
    EXPECT_EQ(fissures->name, L"TM_16_TO_26_CENTRAL_FISSURE");
    ExpectAnalysisPoint(fissures->data.points[0], Point(-25, 0, 4), 0);
    ExpectAnalysisPoint(fissures->data.points[1], Point(25, 0, 4), 0);

    // 133: the lower cusps, highest (z = 8) between the contact planes and reference points.
    auto* cusps = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).toothMeasurements.at(133));
    ASSERT_NE(cusps, nullptr);
    EXPECT_EQ(cusps->name, L"TM_36_46_DB_CUSP");
    for (int i = 0; i < 2; ++i) {
        const Point& p = cusps->data.points[i].point;
        EXPECT_FLOAT_EQ(p.z, 8.0f) << i;
        // The bounding planes take the points on them.
        EXPECT_GE(p.y, 2.0f) << i;
        EXPECT_LE(p.y, 5.0f) << i;
        EXPECT_EQ(cusps->data.points[i].typeCode, 0x10000) << i;
    }
    EXPECT_GE(cusps->data.points[0].point.x, -25.0f);
    EXPECT_LE(cusps->data.points[0].point.x, -20.0f);

    // 134: the lower molars' reference points 1, a lower-jaw row.
    auto* buccal = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).toothMeasurements.at(134));
    ASSERT_NE(buccal, nullptr);
    EXPECT_EQ(buccal->data.kind, 3);
    ExpectAnalysisPoint(buccal->data.points[0], r36[1], 0x10000);
    ExpectAnalysisPoint(buccal->data.points[1], r46[1], 0x10000);

    // 131 and 132: angles at point A of each upper molar; 130 joins the two B points.
    for (int id : {131, 132}) {
        auto* angle = dynamic_cast<Mivo::Measurements::AngleMeasurement*>(
            Mivo::Measurements::PartOf(scene).toothMeasurements.at(id));
        ASSERT_NE(angle, nullptr) << id;
        EXPECT_EQ(angle->name, L"TM_ANGLE_16_TO_23");
        EXPECT_TRUE(angle->AreAllPointsSet()) << id;
        // A: the highest vertex of the half on tooth point 0's side, up to the middle.
        const Point& a = angle->data.points[1].point;
        EXPECT_FLOAT_EQ(a.y, 5.0f) << id;
    }
    ExpectAnalysisPoint(dynamic_cast<Mivo::Measurements::AngleMeasurement*>(
                            Mivo::Measurements::PartOf(scene).toothMeasurements.at(131))
                            ->data.points[0],
                        Point(5, 10, 4), 0);
    auto* mp = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).toothMeasurements.at(130));
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(mp->name, L"TM_16_26_MP");
    // B: the lingual face of the other half.
    EXPECT_FLOAT_EQ(mp->data.points[0].point.y, 10.0f);
    EXPECT_GE(mp->data.points[0].point.x, -25.0f);
    EXPECT_LE(mp->data.points[0].point.x, -20.0f);
    EXPECT_FLOAT_EQ(mp->data.points[1].point.y, 10.0f);
    EXPECT_EQ(mp->data.points[0].typeCode, 0) << "the upper jaw model's code";

    // Without the canines' brackets the angle rows are not built; the rest is.
    delete Mivo::Brackets::ItemsOf(scene).brackets[2];
    Mivo::Brackets::ItemsOf(scene).brackets.erase(2);
    for (int id : {130, 131, 132}) {
        delete Mivo::Measurements::PartOf(scene).toothMeasurements[id];
        Mivo::Measurements::PartOf(scene).toothMeasurements.erase(id);
    }
    Mivo::Measurements::PartOf(scene).AddModelAnalysisMeasurements();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.count(131), 0u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).toothMeasurements.count(130), 0u);
    EXPECT_NE(Mivo::Measurements::PartOf(scene).toothMeasurements.at(128), tpw) << "the row is built anew";
}
