// What a pick does in each tool mode: which modes take it under which panel flags, the
// operation each reaches, the outline, orientation, condyle, contour and drill-guide
// collectors, and the measurement, plane, guide and note operations they lead to.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "contours/toothcontour.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "math/point.h"
#include "math/vector.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "measurements/symetry.h"
#include "measurements/symetryanalyse.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;
namespace M = Mivo::Measurements;

namespace {

// Type codes that tie a pick to one of the two boxes: AddBox stamps the code on the object and On
// stamps the same code on the picked point.
constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

class PickDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The undo history is one instance shared by the whole process. It is emptied before and
        // after each test, so a step left by one test can be neither undone nor counted in
        // another.
        HistoryManager::Instance().Clear();
        // Upper jaw: x, y -10..10, z 0..10; lower jaw below it.
        upper = AddBox(Point(-10, -10, 0), Point(10, 10, 10), kUpperJaw);
        lower = AddBox(Point(-10, -10, -20), Point(10, 10, -10), kLowerJaw);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Builds a closed box of 8 corners and 12 triangles and hands it to the scene. The bits of a
    // corner's index choose its coordinates: bit 0 x, bit 1 y, bit 2 z. Corner 5 (binary 101) is
    // therefore (hi.x, lo.y, hi.z).
    GeometryObject* AddBox(const Point& lo, const Point& hi, int code)
    {
        // The fixture never deletes this object. It goes to the scene below, and the returned
        // pointer serves only to reach it.
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position =
                Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        // Two triangles per side, written in the bit order of the corners. The first pair uses
        // corners 0 to 3, whose bit 2 is clear, so it is the side at lo.z. The winding makes the
        // normals point out of the box; a changed corner numbering would need this table changed
        // too.
        static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                              {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                              {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        object->CreateFaces(12);
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        // Has to follow the corner positions and precede the tests' calls: the outline and
        // line-stretching tests expect results derived from the models' extent, such as x -10..10.
        object->UpdateBoundBox();
        scene.AppendGeometryObject(object);
        return object;
    }

    // Makes a mesh pick by hand, with no ray cast. The face is 0 wherever the point lies, so a
    // test using this helper must not depend on which face was hit.
    static GeometryObjectPoint On(int code, float x, float y, float z)
    {
        GeometryObjectPoint p;
        p.point = Point(x, y, z);
        p.typeCode = code;
        p.faceIndex = 0;
        return p;
    }

    // Writes the mode straight into the parameters, so nothing that a tool button might do besides
    // is part of these tests.
    void SetMode(int mode) { scene.GetParameters().toolMode = mode; }

    // Returns the first analysis of the symmetry kind, or null when the scene has none. The caller
    // has to check for null before using it as the current analysis.
    M::Analyse* SymmetryAnalysis()
    {
        for (M::Analyse* analysis : Mivo::Measurements::PartOf(scene).GetAnalyses())
            if (dynamic_cast<M::SymetryAnalyse*>(analysis))
                return analysis;
        return nullptr;
    }

    // Counts by exact type: typeid, unlike dynamic_cast, does not count a class derived from Kind.
    // The null check has to come first, because typeid on a dereferenced null pointer throws.
    template <class Kind> int Count() const
    {
        int n = 0;
        for (M::Measurement* m : Mivo::Measurements::PartOf(scene).measurements)
            if (m && typeid(*m) == typeid(Kind))
                ++n;
        return n;
    }

    // The scene is a member of the fixture, so each test gets a new one. The two pointers below
    // refer to boxes handed to it, and lower stays null in a fixture that adds one box only.
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
};

// The panel flags that admit picks.
struct Flags
{
    // The order matters: the admission test fills this struct by position, bit 0 into measurements
    // up to bit 6 into symmetry. Swapping two fields would still compile and test the wrong
    // panels.
    bool measurements, measurements2, analysis, setup, notes, drill, symmetry;
};

// Whether the mode takes a mesh pick under the flags (and an empty drill-guide record).
bool Admits(int mode, const Flags& f)
{
    // The expected answers are spelled out mode by mode instead of being taken from the scene, so
    // a changed rule in the picking code shows up as a mismatch.
    switch (mode) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 31:
        // These modes depend on no panel: they are expected to take a pick even with the seven
        // flags all false.
        return true;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 25:
        return f.measurements;
    case 24:
        return f.measurements2;
    case 22:
        // Either measurement panel is enough here, whereas mode 24 above needs the second one and
        // modes 7 to 14 and 25 the first.
        return f.measurements || f.measurements2;
    case 17:
    case 18:
        return f.measurements || f.analysis;
    case 15:
        // Modes 15 and 16 share the analysis panel and exclude each other. With the panel open,
        // mode 16 is admitted while the symmetry analysis is current and mode 15 otherwise.
        return f.analysis && !f.symmetry;
    case 16:
        return f.analysis && f.symmetry;
    case 19:
    case 23:
        return f.setup;
    case 21:
        return f.notes;
    case 26:
        return f.drill;
    case 27:
    case 30:
        // The objects panel's nerve and intraoral points: its buttons alone enter and leave
        // these modes.
        return true;
    default:
        // Mode 1 needs a first outline point from a view ray.
        return false;
    }
}

} // namespace

// Runs through 37 modes with 128 flag combinations each, 4736 checks in total, so a condition that
// reads one flag too many or too few fails for some combination.
TEST_F(PickDispatch, AdmissionFollowsModeAndPanelFlags)
{
    M::Analyse* symmetry = SymmetryAnalysis();
    // Without a real symmetry analysis the symmetry bit would set a null pointer and test the same
    // state as a cleared bit.
    ASSERT_NE(symmetry, nullptr);
    for (int mode = 0; mode <= 36; ++mode) {
        for (int bits = 0; bits < 128; ++bits) {
            // Takes the combination apart bit by bit. For example bits = 36 (binary 100100) opens
            // the analysis and drill-guide panels and leaves the others closed.
            const Flags f{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8),
                          bool(bits & 16), bool(bits & 32), bool(bits & 64)};
            SetMode(mode);
            // The flags are written anew in each round, set or cleared, so nothing carries over
            // from the combination before.
            scene.measurementsTabVisible = f.measurements;
            scene.measurementsTabVisible2 = f.measurements2;
            scene.analysisTabVisible = f.analysis;
            scene.setupTabVisible = f.setup;
            scene.notesTabVisible = f.notes;
            scene.Panels().drillGuideTabVisible = f.drill;
            scene.GetParameters().currentAnalysis = f.symmetry ? symmetry : nullptr;
            // No pick is made inside the loops, so the drill-guide record stays empty throughout
            // and Admits need not take its points into account.
            EXPECT_EQ(scene.Picking().IsCurrentModeComplete(), Admits(mode, f))
                << "mode " << mode << " flags " << bits;
        }
    }
    // Mode 26 stops taking plane points at three.
    SetMode(26);
    // Mode 26 with this panel open was admitted in the loop above while there were no points, so
    // the refusal below can only come from the three points.
    scene.Panels().drillGuideTabVisible = 1;
    scene.GetParameters().drillGuideSettings.points.assign(3, Point(0, 0, 0));
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
}

// Drives one table of cases through a single scene. A case passes when the pick returns the
// expected value and the state it should have changed looks as described.
TEST_F(PickDispatch, EachAdmittedModeReachesItsOperation)
{
    // The panels are opened together so that a false result in the table comes from the mode or
    // the scene's contents and not from a closed panel.
    scene.measurementsTabVisible = 1;
    scene.measurementsTabVisible2 = 1;
    scene.analysisTabVisible = 1;
    scene.setupTabVisible = 1;
    scene.notesTabVisible = 1;
    scene.Panels().drillGuideTabVisible = 1;
    const GeometryObjectPoint pick = On(kUpperJaw, 1, 2, 10);
    auto& p = scene.GetParameters();
    struct Case
    {
        // A mode may stand in the table more than once: mode 11 is tried without a plane and again
        // with one.
        int mode;
        // What the pick call returns. Admission does not guarantee true: with these panels open
        // mode 24 is admitted, as is mode 11 without a plane, and yet both return false.
        bool result;
        std::function<bool()> reached;
        // Optional setup, run after the state is reset and before the case's mode is set. It may
        // therefore switch modes for its own needs.
        std::function<void()> prepare;
    } cases[] = {
        {2, true, [&] { return p.pickedPoints.size() == 1 && p.pickedPoints[0].typeCode == kUpperJaw; },
         nullptr},
        {3, true, [&] { return p.rightCondylePoint == Point(1, 2, 10) && p.toolMode == 4; }, nullptr},
        {4, true, [&] { return p.leftCondylePoint == Point(1, 2, 10) && p.toolMode == 3; }, nullptr},
        {7, true, [&] { return Count<M::PointToPointMeasurement>() == 1; }, nullptr},
        {8, true, [&] { return Count<M::SegmentMeasurement>() == 1; }, nullptr},
        {9, true, [&] { return Count<M::SegmentAreaMeasurement>() == 1; }, nullptr},
        {10, true, [&] { return Count<M::AngleMeasurement>() == 1; }, nullptr},
        // Without a plane there is nothing to measure against.
        {11, false, [&] { return Mivo::Measurements::PartOf(scene).measurements.empty(); }, nullptr},
        {11, true, [&] { return Count<M::PointToPlaneMeasurement>() == 1; },
         [&] {
             // A plane can be added only in a plane mode, so mode 12 is borrowed for the moment.
             // The loop sets mode 11 afterwards.
             SetMode(12);
             Mivo::Measurements::PartOf(scene).AddCustomPlane(pick);
         }},
        {12, true,
         [&] {
             // Modes 12, 13 and 14 lead to the same operation and differ in the type stored: 0, 1
             // and 2 in that order.
             return Mivo::Measurements::PartOf(scene).planes.size() == 1 &&
                    Mivo::Measurements::PartOf(scene).planes[0]->planeType == 0;
         },
         nullptr},
        {13, true,
         [&] {
             return Mivo::Measurements::PartOf(scene).planes.size() == 1 &&
                    Mivo::Measurements::PartOf(scene).planes[0]->planeType == 1;
         },
         nullptr},
        {14, true,
         [&] {
             return Mivo::Measurements::PartOf(scene).planes.size() == 1 &&
                    Mivo::Measurements::PartOf(scene).planes[0]->planeType == 2;
         },
         nullptr},
        {17, true, [&] { return Count<M::OverbiteMeasurement>() == 1; }, nullptr},
        {21, true, [&] { return scene.Picking().pointDragCode == 8; }, nullptr},
        {22, true, [&] { return Mivo::Measurements::PartOf(scene).guideLines.size() == 1; }, nullptr},
        {23, true, [&] { return scene.toothContours.count(3) == 1; }, [&] { p.activeTooth = 3; }},
        {24, false, [&] { return Mivo::Measurements::PartOf(scene).measurements.empty(); }, nullptr},
        {25, true, [&] { return Count<M::ReferencePointMeasurement>() == 1; }, nullptr},
        {26, true, [&] { return p.drillGuideSettings.points.size() == 1; }, nullptr},
        {0, false,
         [&] {
             // For a mode that takes no mesh pick, both lists are checked, so an object created in
             // spite of the false result is noticed.
             return Mivo::Measurements::PartOf(scene).measurements.empty() &&
                    Mivo::Measurements::PartOf(scene).planes.empty();
         },
         nullptr},
        {5, false,
         [&] {
             return Mivo::Measurements::PartOf(scene).measurements.empty() &&
                    Mivo::Measurements::PartOf(scene).planes.empty();
         },
         nullptr},
        {20, false,
         [&] {
             return Mivo::Measurements::PartOf(scene).measurements.empty() &&
                    Mivo::Measurements::PartOf(scene).planes.empty();
         },
         nullptr},
    };
    // Each round clears, prepares, sets the mode, picks, checks and ends the pick, in that order.
    for (const Case& c : cases) {
        // A fresh state for each case.
        HistoryManager::Instance().Clear();
        // The history has to be emptied before these deletions, so that no undo step of the
        // previous case remains for an object that no longer exists.
        for (M::Measurement* m : Mivo::Measurements::PartOf(scene).measurements)
            delete m;
        // The deleted pointers must leave the list before anything walks it again; Count, for
        // instance, dereferences each non-null entry.
        Mivo::Measurements::PartOf(scene).measurements.clear();
        for (M::CustomPlane* plane : Mivo::Measurements::PartOf(scene).planes)
            delete plane;
        Mivo::Measurements::PartOf(scene).planes.clear();
        for (M::GuideLine* line : Mivo::Measurements::PartOf(scene).guideLines)
            delete line;
        Mivo::Measurements::PartOf(scene).guideLines.clear();
        // Ends any pick still open, so that the case begins a new operation and does not continue
        // an earlier one.
        scene.Picking().FinishGeometryObjectPointPicking();
        scene.Picking().pointDragCode = 0;
        p.pickedPoints.clear();
        p.drillGuideSettings.points.clear();
        // The overbite case leaves its unfinished measurement here, and that object has just been
        // deleted. The pointer must not reach the next case.
        p.pendingMeasurement = nullptr;
        p.selectedPlane = 0;
        if (c.prepare)
            c.prepare();
        // Comes after prepare because the second case for mode 11 leaves mode 12 behind.
        SetMode(c.mode);
        EXPECT_EQ(scene.Picking().AddGeometryObjectPoint(pick), c.result) << "mode " << c.mode;
        EXPECT_TRUE(c.reached()) << "mode " << c.mode;
        scene.Picking().FinishGeometryObjectPointPicking();
    }
}

// A volume pick has a position but no object under it. A distance or condyle point can do with
// that, while the point-to-plane tool refuses it.
TEST_F(PickDispatch, VolumePicksReachOnlyTheModesThatTakeThem)
{
    scene.measurementsTabVisible = 1;
    SetMode(11);
    Mivo::Measurements::PartOf(scene).AddCustomPlane(On(kUpperJaw, 0, 0, 0)); // not a plane mode: nothing
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).planes.empty());
    SetMode(12);
    // With a plane present the refusal in mode 11 below is due to the kind of pick; without one a
    // mesh pick would be refused as well.
    ASSERT_TRUE(Mivo::Measurements::PartOf(scene).AddCustomPlane(On(kUpperJaw, 0, 0, 0)));
    SetMode(11);
    EXPECT_FALSE(scene.Picking().AddViewPoint(Point(1, 1, 1))) << "a volume pick in mode 11 is ignored";
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).measurements.empty());

    SetMode(7);
    ASSERT_TRUE(scene.Picking().AddViewPoint(Point(1, 2, 3)));
    auto* distance =
        dynamic_cast<M::PointToPointMeasurement*>(Mivo::Measurements::PartOf(scene).measurements.at(0));
    ASSERT_NE(distance, nullptr);
    // Type code -1 marks a point that belongs to no object, and its coordinates are stored as they
    // were given.
    EXPECT_EQ(distance->data.points[0].typeCode, -1);
    EXPECT_EQ(distance->data.points[0].point, Point(1, 2, 3));

    SetMode(3);
    EXPECT_TRUE(scene.Picking().AddViewPoint(Point(4, 5, 6)));
    EXPECT_EQ(scene.GetParameters().rightCondylePoint, Point(4, 5, 6));
}

// One box only: z 0..10.
class OutlineDispatch : public PickDispatch
{
protected:
    // Does not call the base SetUp, which would add the lower box and move the depth range the
    // outline test counts on. The member lower stays null here.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        upper = AddBox(Point(-10, -10, 0), Point(10, 10, 10), kUpperJaw);
    }
};

// Covers where the outline is placed in depth, which new points are refused, and what happens to
// points that arrive as mesh picks.
TEST_F(OutlineDispatch, OutlineStartsBeforeTheModelsAndRefusesCrossings)
{
    SetMode(1);
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)))
        << "the first line comes from a ray";
    // The ray starts at z 20, but the point is stored at z 15, 5 mm in front of the box's top at
    // 10. The depth vector is 20 mm long, so the cut ends at 15 - 20 = -5, 5 mm behind the bottom
    // at 0.
    ASSERT_TRUE(scene.Picking().AddViewLine(Point(0, 0, 20), Vector(0, 0, -1)));
    auto& p = scene.GetParameters();
    ASSERT_EQ(p.viewLinePoints.size(), 1u);
    EXPECT_EQ(p.viewLinePoints[0], Point(0, 0, 15));
    EXPECT_NEAR(Vector(p.viewLinePoint).Length(), 20.0f, 1e-4);
    EXPECT_NEAR(p.viewLinePoint.z, -20.0f, 1e-4);

    // Sends a ray straight down at the given x and y, so the outline can be followed as a plain 2D
    // polygon.
    auto line = [&](float x, float y) {
        return scene.Picking().AddViewLine(Point(x, y, 20), Vector(0, 0, -1));
    };
    ASSERT_TRUE(line(10, 0));
    ASSERT_TRUE(line(10, 10));
    EXPECT_EQ(p.viewLinePoints[2], Point(10, 10, 15));
    // From (10, 10) to (5, -5) the new edge crosses the edge (0, 0)-(10, 0).
    EXPECT_FALSE(line(5, -5));
    // A point whose closing edge back to (0, 0) crosses the edge (10, 0)-(10, 10).
    EXPECT_FALSE(line(20, 5));
    // Neither refused point was stored. The edge to (5, -5) would meet y = 0 at x = 6.67, between
    // 0 and 10, and the closing edge from (20, 5) to (0, 0) would meet x = 10 at y = 2.5.
    EXPECT_EQ(p.viewLinePoints.size(), 3u);
    EXPECT_TRUE(line(0, 10));
    EXPECT_EQ(p.viewLinePoints.size(), 4u);
    // A mesh pick is now taken as a line along the depth.
    EXPECT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, -1, 5, 10)));
    // The pick lay on the top face at z 10 and is stored at z 15, the same depth as the points
    // that came from rays.
    EXPECT_EQ(p.viewLinePoints.back(), Point(-1, 5, 15));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(p.viewLinePoints.size(), 4u);
    // Three cut points stop the outline.
    p.toolPoints.assign(3, Point(0, 0, 0));
    // After the undo the outline ends at (0, 10), and adding (-2, 2) would cross no edge. The
    // refusal is therefore owed to the three cut points alone.
    EXPECT_FALSE(line(-2, 2));
}

// Checks the limit of four points, the least distance between them, and the difference between a
// pick that is swallowed and one that is refused.
TEST_F(PickDispatch, OrientationKeepsFourPointsApartInObjectCoordinates)
{
    SetMode(2);
    // Neighbouring points are 4 mm apart, far enough for the distance rule to accept them.
    const float xs[] = {-8, -4, 0, 4};
    for (float x : xs)
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, x, 0, 10)));
    auto& stored = scene.GetParameters().pickedPoints;
    ASSERT_EQ(stored.size(), 4u);
    // Returns true although nothing is stored, so a caller can't tell from the result that a point
    // was added; the size check below shows it.
    EXPECT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kLowerJaw, 8, 0, -10))) << "a fifth is swallowed";
    EXPECT_EQ(stored.size(), 4u);
    // Removes the fourth point behind the history's back. That makes room for another pick, so the
    // next refusal comes from the distance to the point at x = 0 and not from the limit.
    stored.pop_back();
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 1.99f, 0, 10)))
        << "1.99 mm from a stored point";
    EXPECT_EQ(stored.size(), 3u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(stored.size(), 3u) << "the refused point recorded nothing; undo takes the fourth";
}

// Each accepted pick switches between modes 3 and 4, so the target alternates: x = 1 goes to the
// right point, 2 to the left, and 3 overwrites the right one.
TEST_F(PickDispatch, CondylePicksAlternateBetweenTheTwoPoints)
{
    SetMode(3);
    auto& p = scene.GetParameters();
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 1, 0, 0)));
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 2, 0, 0)));
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 3, 0, 0)));
    EXPECT_EQ(p.rightCondylePoint, Point(3, 0, 0));
    EXPECT_EQ(p.leftCondylePoint, Point(2, 0, 0));
    EXPECT_EQ(p.toolMode, 4);
    EXPECT_TRUE(scene.Articulator().IsArticulatorShown());
    // The mode is 4 at this moment and would take a pick, but no object in the scene has the code
    // 0x7777.
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(0x7777, 3, 0, 0))) << "the object is gone";
}

// A tooth's contour accepts points on that tooth's jaw only, and the first accepted point creates
// the contour.
TEST_F(PickDispatch, ContourPointsStayOnTheToothsJaw)
{
    scene.setupTabVisible = 1;
    SetMode(23);
    auto& p = scene.GetParameters();
    p.activeTooth = 5;
    p.segmentationStage = 0;
    // Tooth index 5 belongs to the upper jaw, so a pick on the lower box is refused before an
    // empty contour is left in the map.
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(kLowerJaw, 0, 0, -10)));
    EXPECT_TRUE(scene.toothContours.empty());
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    ASSERT_EQ(scene.toothContours.count(5), 1u);
    EXPECT_EQ(scene.toothContours[5]->GetName(), L"Tooth: 16");
    EXPECT_EQ(p.segmentationStage, 2);
    // One step takes back the contour as well as the change of stage from 0 to 2 that came with
    // it.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.toothContours.count(5), 0u);
    EXPECT_EQ(p.segmentationStage, 0);
}

// The drill-guide panel's switch alone admits the plane picks and then the outline points.
TEST_F(PickDispatch, DrillGuidePlaneTakesThreePointsThenTheOutline)
{
    // Goes through the panel's own switch instead of writing the flag, so the test also covers
    // that the switch alone is enough.
    scene.Panels().SetDrillGuidePanelVisible(true);
    SetMode(26);
    auto& guide = scene.GetParameters().drillGuideSettings;
    EXPECT_FALSE(scene.Picking().AddAdditionalPoint(Point(0, 0, 0))) << "no plane yet";
    EXPECT_TRUE(guide.points.empty());
    // Three corners that don't lie on one line, so they determine the plane z = 10.
    const Point corners[] = {Point(0, 0, 10), Point(5, 0, 10), Point(0, 5, 10)};
    for (const Point& c : corners)
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, c.x, c.y, c.z)));
    ASSERT_EQ(guide.points.size(), 3u);
    // Further plane picks are not admitted; the outline comes through the additional point.
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 1, 1, 10)));
    // Point picking stays active although mesh picks are refused from here on; the fourth and
    // later points enter by the other call.
    EXPECT_TRUE(scene.Picking().IsPointPickingActive());
    // The result is false both for a stored point and for a refused one, so the number of points
    // is the only evidence of what happened.
    EXPECT_FALSE(scene.Picking().AddAdditionalPoint(Point(1, 1, 10))) << "false even when stored";
    EXPECT_EQ(guide.points.size(), 4u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(guide.points.size(), 3u);
    // With the panel hidden the outline takes nothing.
    scene.Panels().SetDrillGuidePanelVisible(false);
    EXPECT_FALSE(scene.Picking().IsPointPickingActive());
    EXPECT_FALSE(scene.Picking().AddAdditionalPoint(Point(2, 1, 10)));
    EXPECT_EQ(guide.points.size(), 3u);
}

// Compares how three tools group clicks: three to an angle, two to a distance, one to a reference
// point.
TEST_F(PickDispatch, AngleToolMakesOneAngleEveryThreeClicksAndUndoRestoresTheActiveIndex)
{
    scene.measurementsTabVisible = 1;
    SetMode(10);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, float(i), 0, 10)));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    EXPECT_TRUE(static_cast<M::AngleMeasurement*>(Mivo::Measurements::PartOf(scene).measurements[0])
                    ->AreAllPointsSet());
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[0]->name, L"Angle");
    // The index of the selected measurement follows the newest one. The fourth click starts a
    // second angle and moves it to 1, and undoing that click has to bring it back to 0.
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 0);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 5, 0, 10)));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 2u);
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 0);

    // A point-to-point measurement: its second point is an undo step of its own.
    SetMode(7);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 3, 4, 10)));
    auto* distance =
        dynamic_cast<M::PointToPointMeasurement*>(Mivo::Measurements::PartOf(scene).measurements.back());
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->data.kind, 1);
    EXPECT_TRUE(distance->data.pointSet[1]);
    HistoryManager::Instance().Undo();
    // The first undo clears only the second point, so the object is still in the list and may be
    // read through this pointer. After the next undo the measurement has left the list and the
    // pointer is not used again.
    EXPECT_FALSE(distance->data.pointSet[1]);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);

    // Reference points: every click a new measurement.
    SetMode(25);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    // The same position twice still gives two measurements: duplicates are not merged.
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    EXPECT_EQ(Count<M::ReferencePointMeasurement>(), 2);
}

// The overbite and overjet tools share one pending measurement, so an unfinished one of the first
// kind blocks the second.
TEST_F(PickDispatch, OverbiteAndOverjetGoThroughTheMeasurementInProgress)
{
    scene.measurementsTabVisible = 1;
    SetMode(17);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    // The pending pointer refers to the very object in the list, not to a copy, so the second
    // click completes the measurement already shown.
    EXPECT_EQ(scene.GetParameters().pendingMeasurement, Mivo::Measurements::PartOf(scene).measurements[0]);
    SetMode(18);
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 1, 0, 10)))
        << "an overbite is in progress";
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    SetMode(17);
    // The refused overjet pick left the pending overbite intact, so this click still joins it and
    // the list does not grow.
    EXPECT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 1, 0, 10)));
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    // One undo takes the second point, the next the measurement with its first point.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).measurements.empty());
    EXPECT_EQ(scene.GetParameters().pendingMeasurement, nullptr);
}

// Two planes must exist before any measurement is made, even one that names the same plane twice.
TEST_F(PickDispatch, PlaneToPlaneNeedsTwoPlanesAndIndicesInside)
{
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).AddPlaneToPlaneMeasurement(0, 0));
    SetMode(12);
    Mivo::Measurements::PartOf(scene).AddCustomPlane(On(kUpperJaw, 0, 0, 0));
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).AddPlaneToPlaneMeasurement(0, 0)) << "one plane";
    SetMode(13);
    Mivo::Measurements::PartOf(scene).AddCustomPlane(On(kUpperJaw, 0, 0, 0));
    // Index 0 on both sides is accepted: the check covers the number of planes and the range of
    // the indices, not whether they differ.
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).AddPlaneToPlaneMeasurement(0, 0));
    // With two planes the valid indices are 0 and 1, so 2 is the first one outside.
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).AddPlaneToPlaneMeasurement(0, 2));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    auto* angle =
        dynamic_cast<M::PlaneToPlaneMeasurement*>(Mivo::Measurements::PartOf(scene).measurements[0]);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->data.planes[0], Mivo::Measurements::PartOf(scene).planes[0]);
    EXPECT_EQ(angle->data.planes[1], Mivo::Measurements::PartOf(scene).planes[0]);
}

// A line through two points is extended in x and y until it meets the models' rectangle. The z
// values stay as they were: the horizontal case keeps 7 and 8 although its ends move from x 1 and
// 2 to -10 and 10.
TEST_F(PickDispatch, LinesAreStretchedToTheModelsExtent)
{
    // Models: x -10..10, y -10..10.
    struct Case
    {
        // The fourth row shows which side limits a steep line: with slope 4 it reaches y = 10 at x
        // = 2.5, well before x = 10. In the last row y is at least 40 for x in -10..10, so the
        // line misses the rectangle and is left unchanged.
        Point a, b, expectedA, expectedB;
    } cases[] = {
        {Point(1, 3, 7), Point(2, 3, 8), Point(-10, 3, 7), Point(10, 3, 8)},   // horizontal
        {Point(2, 1, 0), Point(2, 5, 0), Point(2, -10, 0), Point(2, 10, 0)},   // vertical
        {Point(0, 0, 0), Point(1, 1, 0), Point(-10, -10, 0), Point(10, 10, 0)}, // diagonal
        {Point(0, 0, 0), Point(1, 4, 0), Point(-2.5f, -10, 0), Point(2.5f, 10, 0)},
        {Point(0, 50, 0), Point(1, 51, 0), Point(0, 50, 0), Point(1, 51, 0)}, // misses the box
    };
    for (const Case& c : cases) {
        // The call rewrites its arguments in place, so it works on copies and the row keeps the
        // input for the failure message.
        Point a = c.a;
        Point b = c.b;
        Mivo::Measurements::PartOf(scene).ClipLineToModelBounds(a, b);
        EXPECT_EQ(a, c.expectedA) << c.a.x << "," << c.a.y;
        EXPECT_EQ(b, c.expectedB) << c.b.x << "," << c.b.y;
    }
}

// Shows how many clicks each kind takes: a sagittal plane one, a horizontal plane three, a guide
// line two.
TEST_F(PickDispatch, PlanesAndGuideLines)
{
    scene.measurementsTabVisible = 1;
    SetMode(12);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 0, 10)));
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 0, 1, 10)));
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 2u) << "two sagittal picks, two planes";
    SetMode(14);
    // The sagittal planes refuse the pick; a horizontal plane starts and takes three.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, float(i), float(i * i), 10)));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 3u);
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).planes[2]->IsDefined());
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes[2]->name, L"Horizontal plane");
    EXPECT_EQ(scene.GetParameters().selectedPlane, 2);
    // The horizontal plane already has its three points, so a further click begins a fourth plane.
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, 9, 9, 10)));
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 4u);

    SetMode(22);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(kUpperJaw, float(i), 0, 10)));
    // Two clicks complete the first guide line and the third starts another. The undo below takes
    // back only that started line.
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).guideLines.size(), 2u);
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).guideLines[0]->IsComplete());
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).guideLines[0]->name, L"Guide");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).guideLines.size(), 1u);
}

// The coordinate planes are looked up by their exact names, so calling the operation again must
// neither add planes nor record a step.
TEST_F(PickDispatch, CoordinatePlanesAreMadeOnce)
{
    // The trailing space is the point of this plane: a comparison that trimmed names would take it
    // for the XZ plane and add only two. It is pushed directly into the list, so the history knows
    // nothing of it.
    auto* blank = new M::CustomPlane(&scene, L"XZ ", Point(0, 0, 0), 2);
    Mivo::Measurements::PartOf(scene).planes.push_back(blank);
    Mivo::Measurements::PartOf(scene).AddCoordinatePlanes();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 4u) << "\"XZ \" does not count";
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes[1]->name, L"XZ");
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes[2]->name, L"XY");
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes[3]->name, L"YZ");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Mivo::Measurements::PartOf(scene).planes[i]->IsDefined());
        EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes[i]->points[2].typeCode, 0);
    }
    const int steps = HistoryManager::Instance().GetUndoCount();
    Mivo::Measurements::PartOf(scene).AddCoordinatePlanes();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 4u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps) << "nothing recorded the second time";
    // The three planes were added as a single step. One undo removes them together and leaves the
    // plane that was pushed by hand.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 1u);
}

// Region notes get the lowest numbers in turn, and the return value 255 is kept to say that no
// note was made.
TEST_F(PickDispatch, NotesTakeFreeIdsAndColours)
{
    // With false as the sixth argument the four colour values after it are not used: alpha is 0
    // here and yet the note comes out with alpha 1.
    const unsigned char first =
        Mivo::Studies::AddRegionNote(scene, L"first", 2026, 12, 15, false, 0, 0, 0, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(scene.GetParameters().toolMode, 21);
    EXPECT_EQ(scene.currentRegionNoteId, 0);
    Mivo::Studies::RegionNote* note = scene.GetRegionNote(0);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, L"first");
    EXPECT_EQ(note->day, 15);
    // A colour of the cycle, opaque.
    const auto colour = note->colour;
    EXPECT_EQ(colour.alpha, 1.0f);
    const unsigned char second =
        Mivo::Studies::AddRegionNote(scene, L"second", 2026, 12, 15, false, 0, 0, 0, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(scene.GetRegionNote(1)->colour.red, colour.red);
    EXPECT_EQ(scene.GetRegionNote(1)->colour.blue, colour.blue);
    // With true the given colour is taken over, including an alpha below 1.
    EXPECT_EQ(Mivo::Studies::AddRegionNote(scene, L"given", 2026, 1, 2, true, 0.25f, 0.5f, 0.75f, 0.5f), 2);
    EXPECT_EQ(scene.GetRegionNote(2)->colour.alpha, 0.5f);
    // Fills the ids 3 to 254. Together with 0, 1 and 2 that makes 255 notes, so the next request
    // has no id left.
    for (int i = 3; i < 255; ++i)
        ASSERT_EQ(Mivo::Studies::AddRegionNote(scene, L"n", 2026, 1, 1, false, 0, 0, 0, 0), i);
    EXPECT_EQ(Mivo::Studies::AddRegionNote(scene, L"one too many", 2026, 1, 1, false, 0, 0, 0, 0), 255)
        << "255: no note";
    EXPECT_EQ(scene.GetRegionNotes().size(), 255u);
    // Consultation notes are numbered on their own: the first gets 0 although the region notes
    // have used up their ids.
    EXPECT_EQ(Mivo::Studies::AddConsultationNote(scene, L"c", 2026, 1, 1, false, 0, 0, 0, 0), 0);
    EXPECT_EQ(scene.GetConsultationNotes().size(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetConsultationNotes().empty());
}

// Painting marks the faces near the picked point for the current region, and the picks of one drag
// are gathered into one undo step.
TEST_F(PickDispatch, PaintingMarksNearFacesAndUndoesInOneStep)
{
    // A flat grid of 1 mm squares on the upper jaw: 11 x 11 vertices at z 0.
    auto* grid = new GeometryObject(&scene, false);
    grid->SetTypeCode(0x0100);
    grid->CreateVertices(121);
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i)
            grid->GetVertices()[j * 11 + i].position = Point(float(i), float(j), 0);
    // 10 x 10 squares with two triangles each.
    grid->CreateFaces(200);
    int f = 0;
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 10; ++i) {
            // Lower left corner of the square. A row has 11 vertices, so v + 11 is the vertex
            // above it and v + 12 the one diagonally opposite. Square 0 gives the faces (0, 1, 12)
            // and (0, 12, 11).
            const uint32_t v = uint32_t(j * 11 + i);
            auto* faces = grid->GetFaces();
            faces[f].a = v;
            faces[f].b = v + 1;
            faces[f].c = v + 12;
            ++f;
            faces[f].a = v;
            faces[f].b = v + 12;
            faces[f].c = v + 11;
            ++f;
        }
    }
    grid->UpdateBoundBox();
    scene.AppendGeometryObject(grid);
    // Adding the note also switches to mode 21 and makes it the current region, which is what the
    // picks below rely on.
    const unsigned char id = Mivo::Studies::AddRegionNote(scene, L"region", 2026, 1, 1, false, 0, 0, 0, 0);
    scene.notesTabVisible = 1;
    // Read after the note was added, so that the difference at the end counts the painting alone.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // A face belongs to the region only when the marking bit is set and the stored id matches. The
    // id alone would not do, since a face could hold the same number without being marked.
    auto marked = [&] {
        int n = 0;
        for (uint32_t i = 0; i < grid->GetFaceCount(); ++i)
            if ((grid->GetFaces()[i].flags & 0x02) && grid->GetFaces()[i].flags2 == id)
                ++n;
        return n;
    };
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(0x0100, 5, 5, 0)));
    const int afterFirst = marked();
    // Vertices within 1.5 mm of (5, 5): the 3 x 3 block around it plus (5, 3), (3, 5) ...
    // every face touching one of them.
    EXPECT_GT(afterFirst, 0);
    // Works out the expected faces independently: one corner nearer than 1.5 mm is enough. The
    // vertex (4, 4) is 1.41 mm away and counts, while (7, 5) at 2 mm does not.
    for (uint32_t i = 0; i < grid->GetFaceCount(); ++i) {
        const auto& face = grid->GetFaces()[i];
        bool near = false;
        for (uint32_t v : {face.a, face.b, face.c})
            near = near || grid->GetVertices()[v].position.DistanceTo(Point(5, 5, 0)) < 1.5f;
        EXPECT_EQ(bool(face.flags & 0x02), near) << i;
    }
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(On(0x0100, 6, 5, 0)));
    EXPECT_GT(marked(), afterFirst);
    // Closes the drag. The steps are counted only after this call, when both picks have to appear
    // as one.
    scene.Picking().FinishGeometryObjectPointPicking();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "one drag, one step";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(marked(), 0);
    // A hidden region is not painted.
    scene.GetRegionNote(id)->visible = false;
    // The mode, the panel and the point are as in the first pick, so only the note's visibility
    // can cause the refusal.
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(On(0x0100, 5, 5, 0)));
}
