/*
 * Checks the matrix that is placed in front of the scene matrix and an object's own matrix when
 * the object is drawn. It has three sources: the jaw movement of the articulator or of a
 * recording, the alignment of compared models, and the seating of a tooth on its arch wire through
 * its bracket. The tests set scene parameters, build a GeometryObjectIndirectMatrix for that scene
 * and compare matrices, or the points they move, with values worked out by hand. Several also
 * check that the scene's picking code or the export arrives at the same placement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "support/scenewithparts.h"
#include "zebris/zebris.h"

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectIndirectMatrix;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// The tooth number is stored times 256: 11 * 256 = 0x0B00, and for the lower jaw 0x10000 + 41 *
// 256 = 0x12900. The index in each remark is the slot of that tooth's bracket.
const int kTooth11 = 0x0B00;  // tooth index 0
const int kTooth41 = 0x12900; // tooth index 24
const int kMandible = 0x10000;
const int kFirstComparedMaxilla = 0x20001;

void ExpectPointNear(const Point& a, const Point& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Compares element by element, so a failure names the entry that is off. Use it where a product or
// a fit brings rounding; results that must be exactly the identity are compared with EXPECT_EQ.
void ExpectMatrixNear(const Matrix& a, const Matrix& b, double tolerance = 1e-5)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "element " << i;
}

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

class IndirectScene : public ::testing::Test
{
protected:
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // The default of -1 leaves the object outside any group. Unlike a group's id, which has to
    // match an entry in the scene's list, it needs no AddGroup call.
    GeometryObject* AddObject(int code, int groupId = -1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->AccessParameters().groupId = groupId;
        scene.AppendGeometryObject(object);
        return object;
    }

    // Objects refer to a group by id and not by pointer, so the id must be set and the group must
    // be in the scene's list before a lookup can find it.
    GeometryGroup* AddGroup(int id)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        scene.groups.push_back(group);
        return group;
    }

    // A bracket glued to the tooth and put on the wire.
    Bracket* AddBracket(int toothIndex, bool onWire = true)
    {
        auto* bracket = new Bracket(&scene, toothIndex, 0);
        bracket->GetSettings().SetUsed(true);
        bracket->GetSettings().SetGlued(true);
        if (onWire)
            bracket->GetSettings().SetOnWire(true);
        // The slot has to be the tooth's own index, 0 for 0x0B00 and 24 for 0x12900, because a
        // tooth's bracket is looked up there.
        Mivo::Brackets::ItemsOf(scene).brackets[toothIndex] = bracket;
        return bracket;
    }

    // Builds a new calculator on each call so that parameters changed just before are taken into
    // account. The mask 255 includes bit 0, without which the base matrix stays the identity.
    Matrix Base() { return GeometryObjectIndirectMatrix(&scene, 255).GetComputedBaseMatrix(); }

    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_F(IndirectScene, RestingArticulatorGivesTheIdentity)
{
    // Without a scene there are no parameters to read, and the result is the identity.
    EXPECT_EQ(GeometryObjectIndirectMatrix(nullptr, 255).GetComputedBaseMatrix(), Matrix());
    EXPECT_EQ(Base(), Matrix());
    // A turned scene changes the condyle frame but not the identity.
    scene.GetParameters().sceneMatrix.RotateX(30.0f);
    EXPECT_EQ(Base(), Matrix());
    // Without bit 0 nothing is computed.
    scene.GetParameters().rotationAroundCondyles = 10.0f;
    EXPECT_EQ(GeometryObjectIndirectMatrix(&scene, 2).GetComputedBaseMatrix(), Matrix());
    // With the same 10 degrees but bit 0 set, the matrix does change. This shows that the identity
    // above came from the mask and not from a jaw at rest.
    EXPECT_NE(Base(), Matrix());
}

TEST_F(IndirectScene, OpeningTurnsAboutTheIntercondylarAxis)
{
    auto& p = scene.GetParameters();
    p.rotationAroundCondyles = 10.0f;
    const Matrix base = Base();
    // Points on the axis of a rotation do not move, so two fixed condyles pin the axis to the line
    // through them.
    ExpectPointNear(p.rightCondylePoint.Transform(base), p.rightCondylePoint);
    ExpectPointNear(p.leftCondylePoint.Transform(base), p.leftCondylePoint);

    // The axis runs along x here (condyles at x = +-45): a point 40 mm in front of the
    // left condyle turns by 10 degrees in the y-z plane, keeping its x.
    const Point front = p.leftCondylePoint + Point(0, -40, 0);
    const Point moved = front.Transform(base);
    EXPECT_NEAR(moved.x, front.x, 1e-4f);
    const Vector before = front - p.leftCondylePoint;
    const Vector after = moved - p.leftCondylePoint;
    EXPECT_NEAR(after.Length(), 40.0f, 1e-3f);
    // Both vectors are 40 long, so dividing their dot product by 40 * 40 leaves the cosine of the
    // angle between them. The check gives the size of the turn but not its direction.
    const double cosine = before.DotProduct(after) / (40.0 * 40.0);
    EXPECT_NEAR(std::acos(cosine) * 180.0 / M_PI, 10.0, 1e-3);
}

TEST_F(IndirectScene, ProtrusionSlidesAlongTheEminenceSlope)
{
    auto& p = scene.GetParameters();
    p.protrusion = 2.0f;
    const Matrix base = Base();
    // A pure shift moves every point by the same vector, so the way the origin moves serves as the
    // reference for the other points. A hidden rotation would show up as a difference between
    // them.
    const Vector shift = Point(0, 0, 0).Transform(base) - Point(0, 0, 0);
    for (const Point& q : {Point(10, -30, 5), p.leftCondylePoint, p.incisalPoint}) {
        const Vector d = q.Transform(base) - q;
        ExpectPointNear(Point(d), Point(shift));
    }
    EXPECT_NEAR(shift.Length(), 2.0f, 1e-4f);
    // Across the intercondylar axis (x), tilted by 40 degrees out of the horizontal
    // direction that the condyle frame's z takes.
    EXPECT_NEAR(shift.x, 0.0f, 1e-5f);
    // The test sets no slope, so 40 degrees is the value in force by default. The parts are 2 *
    // cos 40 = 1.532 and 2 * sin 40 = 1.286, which together give the length 2 again. Only
    // magnitudes are compared, so the sign is left open.
    EXPECT_NEAR(std::fabs(shift.y), 2.0 * std::cos(40.0 * M_PI / 180.0), 1e-4);
    EXPECT_NEAR(std::fabs(shift.z), 2.0 * std::sin(40.0 * M_PI / 180.0), 1e-4);
}

TEST_F(IndirectScene, SideShiftTurnsAboutOneCondyle)
{
    auto& p = scene.GetParameters();
    struct Case
    {
        int mode;
        float left;
        float right;
        // Names the condyle that must stay where it is; the test then looks at how far the
        // opposite one travels.
        bool leftFixed;
    };
    // Each case sets the mode and both angles, so nothing carries over from the case before. The
    // third gives mode 2 only a left angle, which that mode does not read, and so neither condyle
    // may move.
    for (const Case& c : {Case{1, 5.0f, 0.0f, true}, Case{2, 0.0f, 5.0f, false}, Case{2, 5.0f, 0.0f, true}}) {
        SCOPED_TRACE(c.mode);
        p.virtualArticulatorMode = c.mode;
        p.rotationAroundLeftCondyle = c.left;
        p.rotationAroundRightCondyle = c.right;
        // The condyles lie 90 apart. Turning 5 degrees about an axis square to the line between
        // them moves the far one by 2 * 90 * sin 2.5 = 7.85, well above the limit of 1 used below.
        const Matrix base = Base();
        const Point& fixed = c.leftFixed ? p.leftCondylePoint : p.rightCondylePoint;
        const Point& other = c.leftFixed ? p.rightCondylePoint : p.leftCondylePoint;
        ExpectPointNear(fixed.Transform(base), fixed);
        // Mode 1 turns only about the left condyle, mode 2 only about the right; the
        // other rotation value is ignored.
        if (c.mode == 2 && c.right == 0.0f)
            ExpectPointNear(other.Transform(base), other);
        else
            EXPECT_GT(GetDistance(other.Transform(base), other), 1.0f);
    }
}

TEST_F(IndirectScene, JawMotionFrameWithinTheRecordingOnly)
{
    auto& p = scene.GetParameters();
    scene.zebrisData = new Mivo::Zebris::Zebris();
    // A frame whose points span the unit frame leaves the jaw where it is; the same frame
    // moved by 3 along its first axis moves the jaw.
    Mivo::Zebris::ZebrisFrame rest;
    // The first two points lie at -1 and 1 on x and the third at 1 on y, so they are centred on
    // the origin and aligned with the axes. That is the pose which must give the identity.
    rest.points[0] = Point(-1, 0, 0);
    rest.points[1] = Point(1, 0, 0);
    rest.points[2] = Point(0, 1, 0);
    Mivo::Zebris::ZebrisFrame moved = rest;
    for (int i = 0; i < 3; ++i)
        moved.points[i] += Point(3, 0, 0);
    // One record with two frames, so the only valid indices are record 0 with frame 0 or 1.
    scene.zebrisData->records.push_back({rest, moved});

    p.zebrisRecordIndex = 0;
    p.zebrisFrameIndex = 0;
    ExpectMatrixNear(Base(), Matrix());
    p.zebrisFrameIndex = 1;
    const Matrix base = Base();
    // The frame was shifted by 3 without turning, so the incisal point travels exactly that far.
    // Only the distance is checked, not the direction.
    EXPECT_NEAR(GetDistance(p.incisalPoint.Transform(base), p.incisalPoint), 3.0f, 1e-4f);

    struct Case
    {
        int record;
        int frame;
    };
    // Each pair has one index out of range, either just past the end or negative, while the other
    // is valid. The result must fall back to the identity and not keep the moved frame or read
    // outside the lists.
    for (const Case& c : {Case{1, 1}, Case{0, 2}, Case{-1, 1}, Case{0, -1}}) {
        SCOPED_TRACE(std::to_string(c.record) + "/" + std::to_string(c.frame));
        p.zebrisRecordIndex = c.record;
        p.zebrisFrameIndex = c.frame;
        EXPECT_EQ(Base(), Matrix());
    }
}

TEST_F(IndirectScene, BaseMatrixFollowsTheRootItem)
{
    scene.GetParameters().rotationAroundCondyles = 10.0f;
    // Created after the opening angle is set, because the same instance answers all the queries
    // below.
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    const Matrix base = indirect.GetComputedBaseMatrix();

    GeometryObject* mandible = AddObject(kMandible);
    mandible->GetParameters().followsBaseMatrix = true;
    GeometryObject* loose = AddObject(kTooth41);
    GeometryGroup* group = AddGroup(4);
    group->GetParameters().followsBaseMatrix = true;
    GeometryObject* grouped = AddObject(kTooth41 + 1, 4);
    // The object's own flag contradicts its group's on purpose, so that the result shows which of
    // the two is used.
    grouped->GetParameters().followsBaseMatrix = false;

    EXPECT_EQ(indirect.GetBaseMatrix(mandible), base);
    EXPECT_EQ(indirect.GetBaseMatrix(loose), Matrix());
    EXPECT_EQ(indirect.GetBaseMatrix(nullptr), Matrix());
    EXPECT_EQ(indirect.GetObjectMatrix(mandible), base);
    EXPECT_EQ(indirect.GetObjectMatrix(loose), Matrix());
    // A grouped object follows its top-most group, not its own flag.
    EXPECT_EQ(indirect.GetObjectMatrix(grouped), base);
    EXPECT_EQ(indirect.GetObjectMatrix(nullptr), Matrix());

    // The scene's world matrix and the export place the object through it.
    Matrix expected = base;
    // The order of the factors matters, since matrix products do not commute in general: first the
    // base matrix, then the scene matrix, then the object's own.
    expected.Multiply(scene.GetParameters().sceneMatrix);
    expected.Multiply(mandible->GetCurrentMatrix());
    ExpectMatrixNear(scene.Picking().GetGeometryObjectMatrix(kMandible), expected, 1e-9);
    ExpectMatrixNear(mandible->GetExportMatrix(), expected, 1e-9);
}

TEST_F(IndirectScene, ComparisonMatrixByTypeRange)
{
    // 0x0B00 * 10 = 28160, so the code is -28161. Being negative, it lies outside the ranges
    // tested here, and the attachment receives the matrix in none of the cases.
    const int attachment = ~(kTooth11 * 10);
    GeometryObject* upper = AddObject(kTooth11);
    GeometryObject* lower = AddObject(kMandible);
    GeometryObject* compared = AddObject(kFirstComparedMaxilla);
    GeometryObject* lastFirst = AddObject(0x20200);
    GeometryObject* second = AddObject(0x20201);
    GeometryObject* glued = AddObject(attachment);
    // With the jaw movement switched off for these objects, a result other than the identity can
    // only come from the comparison matrix.
    for (GeometryObject* o : {upper, lower, compared, lastFirst, second, glued})
        o->GetParameters().followsBaseMatrix = false;

    // One registration point gives a plain shift of the picked point onto its target.
    auto& p = scene.GetParameters();
    GeometryObjectPoint picked;
    picked.typeCode = kTooth11;
    picked.point = Point(1, 2, 3);
    p.registrationPoints.push_back(picked);
    p.registrationCounterparts.push_back(Point(11, 2, 3));
    ExpectMatrixNear(scene.Drawing().GetComparisonMatrix(), Translation(10, 0, 0));

    // Tells only whether an object received a matrix. The value itself, a shift by 11 - 1 = 10
    // along x, has been checked just above.
    auto shifted = [&](GeometryObject* o) {
        return GeometryObjectIndirectMatrix(&scene, 255).GetObjectMatrix(o) != Matrix();
    };
    struct Case
    {
        const char* name;
        bool comparison;
        bool first;
        bool registration;
        // The objects expected to receive the matrix; those left out must stay at the identity.
        // 0x20200 and 0x20201 mark the edge of the range for the first compared models: the former
        // is the last code inside, the latter the first outside.
        std::vector<GeometryObject*> receive;
    };
    const std::vector<Case> cases = {
        {"comparison off", false, true, true, {}},
        {"first compared models", true, true, false, {compared, lastFirst}},
        {"default range up to 0x1FF00", true, false, false, {upper, lower}},
        {"range of an upper registration point", true, false, true, {upper}},
    };
    const std::vector<GeometryObject*> all = {upper, lower, compared, lastFirst, second, glued};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three flags are set afresh for each case. The first case keeps the other two on,
        // which shows that nothing is applied while the comparison flag is off.
        scene.comparisonFlag = c.comparison;
        scene.firstComparisonFlag = c.first;
        p.registrationFlag = c.registration;
        for (GeometryObject* o : all) {
            const bool expected = std::find(c.receive.begin(), c.receive.end(), o) != c.receive.end();
            EXPECT_EQ(shifted(o), expected) << std::hex << o->GetType();
        }
    }

    // With the registered object in a group, exactly the objects under the same top-most
    // group receive the matrix, whatever their codes.
    scene.comparisonFlag = 1;
    scene.firstComparisonFlag = 0;
    p.registrationFlag = true;
    AddGroup(7);
    AddGroup(8);
    upper->AccessParameters().groupId = 7;
    // 0x20201 fell outside each range above but receives the matrix now, because sharing the
    // registered tooth's group replaces the range test. The compared maxilla belongs to no group
    // and gets nothing.
    second->AccessParameters().groupId = 7;
    lower->AccessParameters().groupId = 8;
    EXPECT_TRUE(shifted(upper));
    EXPECT_TRUE(shifted(second));
    EXPECT_FALSE(shifted(lower));
    EXPECT_FALSE(shifted(compared));
}

TEST_F(IndirectScene, ToothOnWireSeatsTheBracketBaseOnTheWirePoint)
{
    // The bracket base frame: origin (1, 2, 3), axes from the four base points.
    auto setBase = [](Bracket* b) {
        // Points 0 and 2 lie one unit either side of the origin (1, 2, 3) along x, and point 1
        // lies one unit from it along y.
        const Point points[4] = {Point(0, 2, 3), Point(1, 3, 3), Point(2, 2, 3), Point(1, 3, 2)};
        for (unsigned i = 0; i < 4; ++i) {
            GeometryObjectPoint g;
            g.point = points[i];
            b->GetSettings().SetBasePoint(i, g);
        }
    };
    struct Case
    {
        const char* name;
        int code;
        bool lingual;
        float angulation;
        // Where the wire frame's unit axes end up, relative to the wire point.
        Point x, y, z;
        float offset; // along the wire frame's x
    };
    // The expected axes are built from half turns. A lingual bracket turns about z, which reverses
    // x and y and puts the offset at -0.4. A lower tooth turns about x, which reverses y and z,
    // and so does an angulation beyond 90 degrees either way. Thus 120 and -95 give the same
    // result, and neither appears as a tilt by that angle.
    const std::vector<Case> cases = {
        {"upper labial", kTooth11, false, 0.0f, Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1), 0.4f},
        {"upper lingual", kTooth11, true, 0.0f, Point(-1, 0, 0), Point(0, -1, 0), Point(0, 0, 1), -0.4f},
        {"upper labial, angulation 120", kTooth11, false, 120.0f, Point(1, 0, 0), Point(0, -1, 0),
         Point(0, 0, -1), 0.4f},
        {"upper labial, angulation -95", kTooth11, false, -95.0f, Point(1, 0, 0), Point(0, -1, 0),
         Point(0, 0, -1), 0.4f},
        {"lower labial", kTooth41, false, 0.0f, Point(1, 0, 0), Point(0, -1, 0), Point(0, 0, -1), 0.4f},
        // Rx(180) twice cancels; Rz(180) stays.
        {"lower lingual, angulation 100", kTooth41, true, 100.0f, Point(-1, 0, 0), Point(0, -1, 0),
         Point(0, 0, 1), -0.4f},
    };
    const Point wirePoint(5, -20, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene of its own for each case keeps the bracket and the arch placement of one case
        // out of the next.
        TestUtil::SceneWithParts local(nullptr);
        auto* tooth = new GeometryObject(&local, false);
        tooth->SetTypeCode(c.code);
        local.AppendGeometryObject(tooth);
        const int index = Geometry::GetToothNumber(c.code);
        auto* bracket = new Bracket(&local, index, 0);
        bracket->GetSettings().SetUsed(true);
        bracket->GetSettings().SetGlued(true);
        bracket->GetSettings().SetOnWire(true);
        bracket->SetLingual(c.lingual);
        bracket->GetSettings().SetAngulation(c.angulation);
        bracket->SetWirePosition(wirePoint);
        bracket->SetWireAngle(0.0f);
        setBase(bracket);
        Mivo::Brackets::ItemsOf(local).brackets[index] = bracket;

        // The tooth's own jaw's wire, turned, moved and scaled: the wire point is already a
        // scaled form point, so only the move and turn carry the tooth.
        Mivo::Arches::Arch* arch = Mivo::Geometry::GeometryObjectTypes::IsLowerJawObject(c.code)
                                       ? static_cast<Mivo::Arches::Arch*>(local.GetArchMandible())
                                       : static_cast<Mivo::Arches::Arch*>(local.GetArchMaxilla());
        ASSERT_NE(arch, nullptr);
        // Move, turn and scale all differ from their neutral values, so that leaving out the move
        // or the turn, or applying the scale, would change the points compared below.
        arch->m_ptPosition = Point(1, -25, 2);
        arch->m_ptRotation = Point(10, 0, 30);
        arch->m_ptScale = Point(1.2f, 0.9f, 1.0f);
        const Matrix wire = arch->GetPlacementMatrix();

        const Matrix w = GeometryObjectIndirectMatrix(&local, 255).GetToothOnWire(tooth);
        const Matrix base = bracket->GetBaseMatrix();
        // The base origin lands on the wire point, offset by 0.4 towards the labial side.
        const Point seat = wirePoint + Point(c.offset, 0, 0);
        // A point in the bracket base frame goes through the base matrix into the tooth and then
        // through the wire matrix, and must meet the same point built on the wire side. For the
        // upper labial case the seat is (5.4, -20, 1), for the lingual one (4.6, -20, 1). The
        // origin and the three unit points together fix the whole mapping.
        ExpectPointNear(Point(0, 0, 0).Transform(base).Transform(w), seat.Transform(wire));
        ExpectPointNear(Point(1, 0, 0).Transform(base).Transform(w), (seat + c.x).Transform(wire));
        ExpectPointNear(Point(0, 1, 0).Transform(base).Transform(w), (seat + c.y).Transform(wire));
        ExpectPointNear(Point(0, 0, 1).Transform(base).Transform(w), (seat + c.z).Transform(wire));
    }
}

TEST_F(IndirectScene, ToothOnWireNeedsAGluedBracketOnTheWire)
{
    GeometryObject* tooth = AddObject(kTooth11);
    GeometryObject* jaw = AddObject(0);
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    EXPECT_EQ(indirect.GetToothOnWire(tooth), Matrix());

    Bracket* bracket = AddBracket(0, false);
    // Gives the bracket a position away from the origin, so that seating the tooth would show up
    // as something other than the identity.
    bracket->SetWirePosition(Point(3, 4, 5));
    EXPECT_EQ(indirect.GetToothOnWire(tooth), Matrix());
    bracket->GetSettings().SetOnWire(true);
    // The earlier check had a glued bracket off the wire; this one is on the wire but not glued.
    // Either condition missing leaves the tooth alone, and only both together seat it.
    bracket->GetSettings().SetGlued(false);
    EXPECT_EQ(indirect.GetToothOnWire(tooth), Matrix());
    bracket->GetSettings().SetGlued(true);
    EXPECT_NE(indirect.GetToothOnWire(tooth), Matrix());
    // Only teeth and attachments sit on the wire; the wire angle turns about z.
    EXPECT_EQ(indirect.GetToothOnWire(jaw), Matrix());
    EXPECT_EQ(indirect.GetToothOnWire(nullptr), Matrix());
    bracket->SetWireAngle(90.0f);
    // The labial offset takes (1, 0, 0) to (1.4, 0, 0), the quarter turn about z makes that (0,
    // 1.4, 0), and adding the wire point (3, 4, 5) gives (3, 5.4, 5) before the arch matrix is
    // applied.
    ExpectPointNear(Point(1, 0, 0).Transform(indirect.GetToothOnWire(tooth)),
                    Point(3, 5.4f, 5).Transform(scene.GetArchMaxilla()->GetMatrix()));
}

TEST_F(IndirectScene, ToothOnTheWireIsDrawnAtTheWireWhateverItsOwnPlacement)
{
    auto& p = scene.GetParameters();
    // Scene, mandible and teeth all get placements other than the identity, so that a factor
    // missing from or left over in the result cannot go unnoticed.
    p.sceneMatrix.RotateZ(25.0f);
    p.sceneMatrix.Translate(1, 2, 3);
    GeometryObject* mandible = AddObject(kMandible);
    mandible->GetParameters().followsBaseMatrix = false;
    mandible->SetMatrix(Translation(0, 0, -7));
    GeometryObject* upper = AddObject(kTooth11);
    GeometryObject* lower = AddObject(kTooth41);
    for (GeometryObject* o : {upper, lower}) {
        o->GetParameters().followsBaseMatrix = false;
        Matrix own = Translation(4, 5, 6);
        own.RotateY(33.0f);
        o->SetMatrix(own);
    }
    for (int index : {0, 24})
        AddBracket(index)->SetWirePosition(Point(2, -15, 0));

    // Puts the object's world matrix together in the drawing order. For the result to equal the
    // wire seat alone, GetObjectMatrix has to cancel both the scene matrix and the object's own
    // matrix, which are multiplied on after it.
    auto drawn = [&](GeometryObject* o) {
        Matrix m = GeometryObjectIndirectMatrix(&scene, 255).GetObjectMatrix(o);
        m.Multiply(p.sceneMatrix);
        m.Multiply(o->GetCurrentMatrix());
        return m;
    };
    // Without the wire-placement flag the teeth stay where they are.
    Matrix unplaced = p.sceneMatrix;
    unplaced.Multiply(upper->GetCurrentMatrix());
    ExpectMatrixNear(drawn(upper), unplaced);

    p.wirePlacementFlag = true;
    // Created after the placement flag is set. GetToothOnWire itself does not depend on that flag,
    // as the earlier tests call it without setting it.
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    ExpectMatrixNear(drawn(upper), indirect.GetToothOnWire(upper));
    // A lower tooth rides on the mandible's placement first.
    Matrix onMandible = mandible->GetCurrentMatrix();
    // The seat on the wire is multiplied onto the mandible's matrix, so the lower tooth is also
    // shifted by the mandible's -7 along z. The upper tooth above has no such factor.
    onMandible.Multiply(indirect.GetToothOnWire(lower));
    ExpectMatrixNear(drawn(lower), onMandible);
    // The scene's world matrix gives the same placement.
    ExpectMatrixNear(scene.Picking().GetGeometryObjectMatrix(kTooth41), onMandible);
}

TEST_F(IndirectScene, ComparisonMatrixRecoversARigidMove)
{
    GeometryObject* jaw = AddObject(kTooth11);
    jaw->SetMatrix(Translation(0, 0, 2)); // picked points are placed by their object
    Matrix move = Translation(5, -3, 2);
    move.RotateZ(30.0f);
    move.RotateX(10.0f);
    auto& p = scene.GetParameters();
    for (const Point& q : {Point(10, 0, 0), Point(0, 12, 1), Point(-9, 1, 3), Point(2, -8, 5)}) {
        GeometryObjectPoint picked;
        picked.typeCode = kTooth11;
        picked.point = q;
        p.registrationPoints.push_back(picked);
        // The picked point is in the object's own coordinates, and the jaw places it 2 higher in
        // z. The target is therefore the placed point after the move: (10, 0, 0) becomes (10, 0,
        // 2) before it is transformed.
        p.registrationCounterparts.push_back((q + Point(0, 0, 2)).Transform(move));
    }
    // A point whose object is gone is left out with its counterpart.
    GeometryObjectPoint gone;
    gone.typeCode = kTooth41;
    // The two lists are paired by index, so the entry for the absent tooth goes into the same
    // position in both. Its counterpart at (100, 100, 100) would pull the fit far off if it were
    // used, or if only one half of the pair were dropped.
    p.registrationPoints.insert(p.registrationPoints.begin() + 1, gone);
    p.registrationCounterparts.insert(p.registrationCounterparts.begin() + 1, Point(100, 100, 100));

    const Matrix m = scene.Drawing().GetComparisonMatrix();
    // Neither point was among the picked ones, so the fit has to reproduce the move as a whole and
    // not just at its input points.
    for (const Point& q : {Point(0, 0, 0), Point(20, -5, 7)})
        ExpectPointNear(q.Transform(m), q.Transform(move), 1e-3f);

    // Fewer than three points: the centroids alone.
    p.registrationPoints.resize(2);
    p.registrationCounterparts.resize(2);
    // After the cut, the first pair and the one without an object remain, which leaves a single
    // usable pair. Its centroid is the point itself, so (10, 0, 2) must land on its counterpart,
    // while the rotation is not recovered and not checked.
    ExpectPointNear(Point(10, 0, 2).Transform(scene.Drawing().GetComparisonMatrix()),
                    Point(10, 0, 2).Transform(move), 1e-3f);
}
