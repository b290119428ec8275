/*
 * Checks the bracket model without a scene. A bracket collects picked points in numbered slots,
 * its settings derive mid points and further tooth points from the plane picks, and the matrices
 * that place a mesh or describe the tooth are computed from those derived points. The order is
 * therefore picks first, then completion of the plane, then frames. Expected coordinates are small
 * numbers that can be followed by hand. The catalogue tests replace the function table, which is
 * global state that brackets read through free functions, with a fake.
 */
#include <gtest/gtest.h>

#include <memory>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketsettings.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/vector.h"

using Mivo::Brackets::Bracket;
using Mivo::Brackets::BracketSettings;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Builds a pick from bare coordinates. Just the point and the face index are filled in, so a test
// that depends on another member has to set it itself.
GeometryObjectPoint PickedOnFace(float x, float y, float z, uint32_t face = 0)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.faceIndex = face;
    return p;
}

// Compares each component with an absolute tolerance, because the matrix tests normalise and
// multiply floats. Near 20 neighbouring floats are about 2e-6 apart, so 1e-5 leaves room for a few
// rounding steps.
void ExpectPoint(const Point& p, float x, float y, float z)
{
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}

TEST(Bracket, FreshBracketHasNoPoints)
{
    Bracket bracket;
    // An unset slot reads as the origin, so a zero point alone does not tell whether a slot was
    // picked. The IsToothPointSet and IsPlanePointSet flags do.
    for (unsigned i = 0; i < 5; ++i) {
        ExpectPoint(bracket.GetToothPoint(i), 0, 0, 0);
        ExpectPoint(bracket.GetPlanePoint(i), 0, 0, 0);
    }
    ExpectPoint(bracket.GetMidPoint(0), 0, 0, 0);
    ExpectPoint(bracket.GetMidPoint(2), 0, 0, 0);
    EXPECT_FALSE(bracket.IsGlued());
    EXPECT_FALSE(bracket.IsMidPointDefined());
    EXPECT_FALSE(bracket.IsLingual());
    EXPECT_FALSE(bracket.IsOnWire());
    EXPECT_FALSE(bracket.IsFreeMovementAllowed());
    EXPECT_EQ(bracket.GetMesh(), nullptr);
    EXPECT_EQ(bracket.GetSettings().GetToothIndex(), 0);
    EXPECT_EQ(bracket.GetBracketNr(), 0);

    // The second constructor argument supplies both the tooth index and the initial bracket
    // number. The two can part later, through SetBracketNr or SetToothIndex.
    Bracket onTooth(nullptr, 9, 2);
    EXPECT_EQ(onTooth.GetSettings().GetToothIndex(), 9);
    EXPECT_EQ(onTooth.GetBracketNr(), 9);
    EXPECT_EQ(onTooth.GetTorkIndex(), 2);
}

TEST(Bracket, ToothPointsAlternateBetweenTheTwoSlots)
{
    Bracket bracket;
    for (int i = 1; i <= 5; ++i)
        bracket.AddToothPoint(PickedOnFace(float(i), 0, 0));
    // Slots 0, 1, 0, 1, 0: slot 0 holds the fifth point, slot 1 the fourth.
    ExpectPoint(bracket.GetToothPoint(0), 5, 0, 0);
    ExpectPoint(bracket.GetToothPoint(1), 4, 0, 0);
    EXPECT_TRUE(bracket.GetSettings().IsToothPointSet(0));
    // The two side points alone do not complete the settings; the plane picks are missing.
    EXPECT_FALSE(bracket.GetSettings().IsComplete());
    // Resetting clears the set flags but leaves the coordinates, which is why slot 0 still reads
    // (5, 0, 0) afterwards. Code that needs a valid point must ask the flag and not the value.
    bracket.ResetToothPoints();
    EXPECT_FALSE(bracket.GetSettings().IsToothPointSet(0));
    ExpectPoint(bracket.GetToothPoint(0), 5, 0, 0);
}

TEST(BracketSettings, PlanesCompleteTheReferenceGeometry)
{
    BracketSettings anterior;
    anterior.SetPlanePoint(PickedOnFace(0, 0, 0), 0);
    anterior.SetPlanePoint(PickedOnFace(1, 30, 0), 1);
    // A front tooth needs three plane points. With two the completion refuses and returns false.
    EXPECT_FALSE(anterior.CompleteAnteriorPlane());
    anterior.SetPlanePoint(PickedOnFace(2, 0, 0), 2);
    ASSERT_TRUE(anterior.CompleteAnteriorPlane());
    // Mid point 0 is halfway between plane points 0 and 2: (0 + 2) / 2 = 1 in x.
    ExpectPoint(anterior.GetMidPoint(0), 1, 0, 0);
    ExpectPoint(anterior.GetMidPoint(1), 1, 15, 0); // 15 units towards plane point 1
    // Completion also fills tooth points 2 and 3, here from plane points 0 and 2. The ordering of
    // the side points and the frames rely on them.
    ExpectPoint(anterior.GetToothPoint(2), 0, 0, 0);
    ExpectPoint(anterior.GetToothPoint(3), 2, 0, 0);
    EXPECT_TRUE(anterior.IsMidPointDefined());
    ExpectPoint(anterior.GetAxisLinePoint(1), 1, 15, 0);

    BracketSettings posterior;
    posterior.SetPlanePoint(PickedOnFace(0, 0, 0), 0);
    posterior.SetPlanePoint(PickedOnFace(0, 40, 0), 1);
    posterior.SetPlanePoint(PickedOnFace(4, 40, 0), 2);
    posterior.SetPlanePoint(PickedOnFace(4, 0, 0), 3);
    // A back tooth has plane slots 0 to 3, so a pick for slot 4 must leave the four real ones as
    // they are.
    posterior.SetPlanePoint(PickedOnFace(9, 9, 9), 4); // ignored
    ASSERT_TRUE(posterior.CompletePosteriorPlane());
    // With four points both ends are averaged: points 0 and 3 give (2, 0, 0), points 1 and 2 give
    // (2, 40, 0). Mid point 1 then lies 15 units from the first towards the second, not at its far
    // end.
    ExpectPoint(posterior.GetMidPoint(0), 2, 0, 0);
    ExpectPoint(posterior.GetMidPoint(1), 2, 15, 0);
    ExpectPoint(posterior.GetToothPoint(3), 4, 0, 0);
}

TEST(BracketSettings, ValueRulesOfTheSetters)
{
    BracketSettings s;
    s.SetSectionPosition(2.0f);
    // The section position is clamped to 0.01 to 0.99, so it reaches neither end of its range.
    EXPECT_FLOAT_EQ(s.GetSectionPosition(), 0.99f);
    s.SetSectionPosition(-1.0f);
    EXPECT_FLOAT_EQ(s.GetSectionPosition(), 0.01f);
    s.SetEdgeDistance(0.3f);
    // Edge distances below 1 are raised to 1.
    EXPECT_FLOAT_EQ(s.GetEdgeDistance(), 1.0f);
    s.SetAngulation(370.0f);
    // Angles wrap by full turns instead of being clamped: 370 - 360 = 10, and further down -200 +
    // 360 = 160.
    EXPECT_FLOAT_EQ(s.GetAngulation(), 10.0f);
    s.SetRefined(true);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 0.0f); // the refined angulation is separate
    s.SetValueAroundAxial(-200.0f);
    EXPECT_FLOAT_EQ(s.GetValueAroundAxial(), 160.0f);
    s.SetOnWire(false);
    EXPECT_TRUE(s.IsOnWire());
    s.SetUsed(true);
    // Being used does not imply being glued; the second flag has to be set as well.
    EXPECT_FALSE(s.IsGlued());
    s.SetGlued(true);
    EXPECT_TRUE(s.IsGlued());
    s.SetLibraryID(3);
    // The last used library is static, shared by all settings objects. It outlives this test, so
    // another test must not count on its initial value.
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 3);
}

TEST(Bracket, OrderedToothPointsFollowTheJaw)
{
    // Points 2 and 3 along +y: the plane's normal (0,0,1) x (0,1,0) points to -x.
    Bracket upper(nullptr, 3, 0);
    auto& s = upper.GetSettings();
    // Signed distances along the normal (-1, 0, 0) are +1 for slot 0 and -1 for slot 1.
    s.SetToothPoint(PickedOnFace(-1, 0, 0), 0); // above the plane (negative x side)
    s.SetToothPoint(PickedOnFace(1, 0, 0), 1);  // below
    GeometryObjectPoint t2 = PickedOnFace(0, 0, 0), t3 = PickedOnFace(0, 1, 0);
    // These picks become tooth points 2 and 3 when the plane is completed, and those two span the
    // plane that separates the side points. The pick in slot 1 is needed just to make the three.
    s.SetPlanePoint(t2, 0);
    s.SetPlanePoint(PickedOnFace(0, 5, 0), 1);
    s.SetPlanePoint(t3, 2);
    ASSERT_TRUE(s.CompleteAnteriorPlane());
    // Upper jaw: point 1 is the one above.
    ExpectPoint(upper.GetOrderedToothPoint(1), -1, 0, 0);
    ExpectPoint(upper.GetOrderedToothPoint(0), 1, 0, 0);

    Bracket lower(upper);
    // Upper teeth have indices 0 to 15, so 20 turns the copy into a lower one. The picks stay the
    // same and the order of the two side points swaps.
    lower.GetSettings().SetToothIndex(20);
    ExpectPoint(lower.GetOrderedToothPoint(1), 1, 0, 0);

    // Same side: point 0 is the one with the smaller signed distance; ties keep the order.
    lower.GetSettings().SetToothPoint(PickedOnFace(-3, 0, 0), 0);
    // The distances are now 3 for slot 0 and 1 for slot 1. Neither point is below the plane, so
    // the smaller distance decides and slot 1 comes out as point 0.
    lower.GetSettings().SetToothPoint(PickedOnFace(-1, 0, 0), 1);
    ExpectPoint(lower.GetOrderedToothPoint(0), -1, 0, 0);
    // Both points lie at distance 2 and differ only in z, which the plane does not see. That is
    // the tie.
    lower.GetSettings().SetToothPoint(PickedOnFace(-2, 0, 1), 0);
    lower.GetSettings().SetToothPoint(PickedOnFace(-2, 0, 2), 1);
    ExpectPoint(lower.GetOrderedToothPoint(0), -2, 0, 1);
    // An index beyond the ordered pair gives the origin.
    ExpectPoint(lower.GetOrderedToothPoint(4), 0, 0, 0);
}

TEST(Bracket, BaseMatrixMapsTheLocalAxesOntoTheBaseCross)
{
    Bracket bracket;
    auto& s = bracket.GetSettings();
    // Origin midway between B0 and B2; B2 -> B1 along +x, B3 -> B1 along +z.
    s.SetBasePoint(0, PickedOnFace(12, 5, 3));
    s.SetBasePoint(1, PickedOnFace(12, 5, 3));
    // The middle of B0 (12, 5, 3) and B2 (10, 5, 3) is (11, 5, 3), the image of the local origin.
    s.SetBasePoint(2, PickedOnFace(10, 5, 3));
    s.SetBasePoint(3, PickedOnFace(12, 5, 1));
    const Mivo::Math::Matrix m = bracket.GetBaseMatrix();
    ExpectPoint(Point(0, 0, 0).Transform(m), 11, 5, 3);
    // Local y follows a, from B2 to B1, and local z follows b, from B3 to B1. Both arms are 2
    // long, yet a local step of 1 moves by 1, so the axes are normalised and a mesh keeps its
    // size.
    ExpectPoint(Point(0, 1, 0).Transform(m), 12, 5, 3);
    ExpectPoint(Point(0, 0, 1).Transform(m), 11, 5, 4);
    // Local x is unit(a x b) = x x z = -y.
    ExpectPoint(Point(1, 0, 0).Transform(m), 11, 4, 3);
}

TEST(Bracket, CopyKeepsSettingsButMustBePositionedAgain)
{
    Bracket glued(nullptr, 4, 1);
    glued.GetSettings().SetUsed(true);
    glued.GetSettings().SetGlued(true);
    glued.AddToothPoint(PickedOnFace(1, 2, 3));
    // These members describe one computed position. They are filled by hand so that the copy has
    // something to drop.
    glued.positionComputed = true;
    glued.positionMeasures[0] = 7.0f;
    glued.sectionPoints.push_back(Point(1, 1, 1));
    glued.SetLingual(true);
    glued.SetFreeMovementAllowed(true);

    Bracket copy(glued);
    EXPECT_TRUE(copy.IsGlued());
    ExpectPoint(copy.GetToothPoint(0), 1, 2, 3);
    // The slot counter travels with the points. The next pick on the copy goes to slot 1 and does
    // not overwrite the copied point in slot 0.
    EXPECT_EQ(copy.toothPointSlot, 1);
    EXPECT_TRUE(copy.IsLingual());
    EXPECT_TRUE(copy.IsFreeMovementAllowed());
    // What was computed for the source does not carry over: the flag, the measures and the section
    // points start afresh, although the copy still counts as glued.
    EXPECT_FALSE(copy.IsPositionComputed());
    EXPECT_EQ(copy.positionMeasures[0], 0.0f);
    EXPECT_TRUE(copy.sectionPoints.empty());
    EXPECT_EQ(copy.GetMesh(), nullptr);

    Bracket assigned;
    // Assignment has to follow the same split as the copy constructor, or the two ways of copying
    // would give different brackets.
    assigned = glued;
    EXPECT_TRUE(assigned.IsGlued());
    EXPECT_FALSE(assigned.IsPositionComputed());
}

TEST(Bracket, ToothIndexClasses)
{
    // Front teeth are the first three of each group of eight. The loop runs one past both ends, so
    // -1 and 32 must belong to no class, even though 32 % 8 is 0.
    const int anterior[] = {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26};
    for (int i = -1; i < 33; ++i) {
        const bool expected = std::find(std::begin(anterior), std::end(anterior), i) != std::end(anterior);
        EXPECT_EQ(Bracket::IsAnterior(i), expected) << i;
        EXPECT_EQ(Bracket::IsUpper(i), i >= 0 && i <= 15) << i;
    }
}

TEST(Bracket, PlanePointsCycleByTheBracketNumberClass)
{
    struct Case
    {
        int toothIndex;
        int bracketNr;
        std::vector<int> order; // slot of each pick
        bool anterior;
    };
    const Case cases[] = {
        {9, 9, {0, 1, 2}, true},
        {3, 3, {0, 2, 1, 3}, false},
        {5, 9, {0, 1, 2}, true}, // the class follows the bracket number, not the tooth
    };
    for (const Case& c : cases) {
        Bracket bracket(nullptr, c.toothIndex, 0);
        bracket.GetSettings().SetBracketNr(c.bracketNr);
        for (size_t i = 0; i < c.order.size(); ++i) {
            // The mid points stay undefined until the last pick of the round. InsertPlanePoint
            // completes the plane by itself at that moment.
            EXPECT_FALSE(bracket.IsMidPointDefined()) << c.bracketNr;
            EXPECT_EQ(bracket.planePointSlot, c.order[i]) << c.bracketNr << " pick " << i;
            // The x coordinate carries the slot number, so the final check can tell which slot was
            // used. Slot 1 is raised to y = 10 because the tooth's axis needs a length: for the
            // back order the ends are (1.5, 0, 0) and (1.5, 5, 0), and without the 10 they would
            // coincide.
            bracket.InsertPlanePoint(PickedOnFace(float(c.order[i]), 10.0f * (c.order[i] == 1), 0.0f),
                                     nullptr);
        }
        // After a full round the counter is back at 0 and a further pick would start over.
        EXPECT_EQ(bracket.planePointSlot, 0) << c.bracketNr;
        ASSERT_TRUE(bracket.IsMidPointDefined()) << c.bracketNr;
        EXPECT_TRUE(bracket.GetSettings().IsComplete() == false); // tooth points 0 and 1 missing
        EXPECT_TRUE(bracket.GetSettings().IsToothPointSet(2));
        // Tooth point 3 is plane point 2 (front) or 3 (back).
        ExpectPoint(bracket.GetToothPoint(3), c.anterior ? 2.0f : 3.0f, 0, 0);
    }
}

TEST(Bracket, PlanePointWithASetIsUndoable)
{
    Bracket bracket(nullptr, 9, 0);
    // Without a set the pick is applied but not recorded, so undoing the second one must leave it
    // in place.
    bracket.InsertPlanePoint(PickedOnFace(1, 2, 3), nullptr);
    Mivo::History::HistorySet set;
    bracket.InsertPlanePoint(PickedOnFace(4, 5, 6), &set);
    EXPECT_EQ(set.GetCount(), 1);
    ExpectPoint(bracket.GetPlanePoint(1), 4, 5, 6);
    // The same call undoes and redoes in turn. Undo restores the set flag along with the
    // coordinates.
    set.Toggle();
    EXPECT_FALSE(bracket.GetSettings().IsPlanePointSet(1));
    ExpectPoint(bracket.GetPlanePoint(1), 0, 0, 0);
    EXPECT_TRUE(bracket.GetSettings().IsPlanePointSet(0));
    set.Toggle();
    ExpectPoint(bracket.GetPlanePoint(1), 4, 5, 6);

    // Snapshots only go into a given set.
    bracket.CreateHistoryCommand(nullptr);
    bracket.RecordSettings(nullptr);
    bracket.CreateHistoryCommand(&set);
    bracket.RecordSettings(&set);
    // One command from the recorded pick and one from each of the two snapshots.
    EXPECT_EQ(set.GetCount(), 3);
}

using BracketCatalogueQueries = BracketFixtures::WithFakeCatalogue;

TEST_F(BracketCatalogueQueries, PassLibraryNumberAndTorkAndShowNullTextsAsEmpty)
{
    Bracket bracket(nullptr, 11, 2);
    bracket.GetSettings().SetLibraryID(7);
    BracketFixtures::Catalogue().distanceToEdge = 4.25f;
    EXPECT_EQ(bracket.GetCatalogNr(), "VB-11");
    // The text functions of the catalogue may return null, which the bracket turns into an empty
    // string.
    EXPECT_EQ(bracket.GetCatalogNrAdditonalInfo(), "");
    EXPECT_FLOAT_EQ(bracket.GetDistansToEdge(), 4.25f);
    EXPECT_EQ(bracket.GetSettings().GetBracketNr(), 11);
    // Called for its arguments only. The fake remembers them, so the check shows that library,
    // number and torque index arrive in this order.
    Mivo::Brackets::GetNOCP(7, 11, 2);
    EXPECT_EQ(BracketFixtures::Catalogue().lastContactQuery, std::make_tuple(7, 11, 2));

    // Without a catalogue every query is empty.
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    EXPECT_EQ(bracket.GetCatalogNr(), "");
    EXPECT_EQ(bracket.GetDistansToEdge(), 0.0f);
    EXPECT_EQ(bracket.CreateMesh(Mivo::Math::Matrix()), nullptr);
}

TEST_F(BracketCatalogueQueries, MeshIsBuiltFromTheLibraryAndPlaced)
{
    auto& catalogue = BracketFixtures::Catalogue();
    catalogue.meshPoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)};
    // A tetrahedron, the smallest closed body, with four faces over four points.
    catalogue.meshFaces = {{{0, 2, 1}}, {{0, 1, 3}}, {{0, 3, 2}}, {{1, 2, 3}}};
    Bracket bracket(nullptr, 3, 0);
    Mivo::Math::Matrix placement;
    placement.Translate(10, 20, 30);
    std::unique_ptr<Mivo::Geometry::GeometryObject> mesh(bracket.CreateMesh(placement));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetType(), 0);
    ASSERT_EQ(mesh->GetVertexCount(), 4u);
    ASSERT_EQ(mesh->GetFaceCount(), 4u);
    // The placement is applied to the vertices themselves: (1, 0, 0) + (10, 20, 30).
    ExpectPoint(mesh->GetVertices()[1].position, 11, 20, 30);
    EXPECT_EQ(mesh->GetFaces()[3].a, 1u);
    EXPECT_EQ(mesh->GetFaces()[3].c, 3u);
    EXPECT_EQ(bracket.GetMesh(), nullptr); // the caller owns it

    struct Case
    {
        const char* what;
        std::vector<std::array<int, 3>> faces;
        // Added to the fake's face count. With one face, -1 gives 1 - 1 = 0 when the count is
        // asked again.
        int faceCountOffset;
    };
    const Case failing[] = {
        {"no faces", {}, 0},
        {"a face naming a missing vertex", {{{0, 1, 4}}}, 0},
        {"a negative vertex index", {{{0, -1, 2}}}, 0},
        {"no faces left at the second question", {{{0, 1, 2}}}, -1},
    };
    for (const Case& c : failing) {
        catalogue.meshFaces = c.faces;
        catalogue.faceCountOffset = c.faceCountOffset;
        // The fake counts how often it was asked, so each case has to start again from zero.
        catalogue.faceQuestions = 0;
        // A bad face discards the whole mesh; the caller gets null and no partly filled object.
        EXPECT_EQ(bracket.CreateMesh(placement), nullptr) << c.what;
    }
}

// A front tooth of the upper jaw: tooth points on the mesial and distal sides, mid points
// from three plane points along the tooth's axis.
Bracket FrameBracket(int toothIndex)
{
    Bracket bracket(nullptr, toothIndex, 0);
    auto& s = bracket.GetSettings();
    s.SetToothPoint(PickedOnFace(-4, 14, -3), 0);
    s.SetToothPoint(PickedOnFace(4, 14, -3), 1);
    s.SetPlanePoint(PickedOnFace(0, 10, 0), 0);
    s.SetPlanePoint(PickedOnFace(0, 14, -20), 1);
    s.SetPlanePoint(PickedOnFace(0, 18, 0), 2);
    // Has to follow the three plane picks, since it derives the mid points and tooth points 2 and
    // 3 from them.
    s.CompleteAnteriorPlane();
    return bracket;
}

TEST(Bracket, ToothFrameMapsTheToothOntoItsAxes)
{
    Bracket bracket = FrameBracket(1);
    // mid point 0 = (0, 14, 0), mid point 1 = (0, 14, -15): m = +z; n = (T1 - T0) x m = +x x +z = -y.
    // Origin: the middle of the two side points (0, 14, -3).
    const Mivo::Math::Matrix frame = bracket.CalculateToothFrame(Mivo::Math::Matrix());
    ExpectPoint(Point(0, 14, -3).Transform(frame), 0, 0, 0);
    // Rows: a x b, a = n = -y, b = m = +z: (-y) x z = -x.
    ExpectPoint(Point(1, 14, -3).Transform(frame), -1, 0, 0);
    // The matrix leads from the placed tooth into its own axes, the opposite way to the base
    // matrix. The offset (0, -1, 0) lies along n and so becomes +1 on the second axis.
    ExpectPoint(Point(0, 13, -3).Transform(frame), 0, 1, 0);
    ExpectPoint(Point(0, 14, -2).Transform(frame), 0, 0, 1);

    // A placement moves the reference points first.
    Mivo::Math::Matrix placement;
    placement.Translate(5, 0, 0);
    const Mivo::Math::Matrix moved = bracket.CalculateToothFrame(placement);
    ExpectPoint(Point(5, 14, -3).Transform(moved), 0, 0, 0);
}

TEST(Bracket, SetupFrame)
{
    Bracket none(nullptr, 1, 0);
    const Mivo::Math::Matrix identity;
    // With no points picked there is nothing to build from, and the result is exactly the
    // identity, even when the tooth width is asked for.
    EXPECT_TRUE(none.CalculateSetupFrame(true, 1, 1) == identity);

    Bracket bracket = FrameBracket(1);
    // Upper jaw: v = unit(mid 0 - mid 1) = +z; ordered point 0 = (4, 14, -3), point 1 = (-4, 14, -3)
    // (point 1 lies on the left of tooth point 2 -> 3); w = -x; f = v x w = -y.
    const Mivo::Math::Matrix anterior = bracket.CalculateSetupFrame(false, 0, 0);
    // Origin: plane point 1 of a front tooth.
    ExpectPoint(Point(0, 14, -20).Transform(anterior), 0, 0, 0);
    // Rows: unit(f x v), unit(f), unit(v) = -x, -y, +z.
    ExpectPoint(Point(1, 14, -20).Transform(anterior), -1, 0, 0);
    ExpectPoint(Point(0, 15, -20).Transform(anterior), 0, -1, 0);
    ExpectPoint(Point(0, 14, -19).Transform(anterior), 0, 0, 1);

    // From the tooth width: the origin between the side points pushed apart by the
    // extensions along point 0 -> point 1 (-x): ((4 + 1) + (-4 - 3)) / 2 = -1.
    const Mivo::Math::Matrix wide = bracket.CalculateSetupFrame(true, 1, 3);
    ExpectPoint(Point(-1, 14, -3).Transform(wide), 0, 0, 0);
    EXPECT_TRUE(bracket.GetSetupFrameMatrix(true, 1, 3) == wide);

    // A back tooth takes the middle of plane points 1 and 2.
    bracket.GetSettings().SetBracketNr(4);
    ExpectPoint(Point(0, 16, -10).Transform(bracket.CalculateSetupFrame(false, 0, 0)), 0, 0, 0);
}

} // namespace
