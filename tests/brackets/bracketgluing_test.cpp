#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/historycommandbracketsettings.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

void ExpectSamePosition(const Point& p, const Point& q, float tolerance = 1e-4f)
{
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
    EXPECT_NEAR(p.z, q.z, tolerance);
}

Vector Unit(const Mivo::Math::FloatTriple& v)
{
    Vector u(v);
    u.Normalize();
    return u;
}

Vector PlaneNormal(const Point& a, const Point& b, const Point& c)
{
    Mivo::Math::Plane plane;
    Mivo::Math::SetPlaneFromPoints(plane, a, b, c);
    return Vector(plane.normal);
}

// Degrees between two directions.
double Angle(const Vector& a, const Vector& b)
{
    const double c = Unit(a).DotProduct(Unit(b));
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180.0 / M_PI;
}

Vector BaseNormal(const Bracket& b)
{
    const auto& s = b.GetSettings();
    return PlaneNormal(s.GetBasePoint(3).point, s.GetBasePoint(1).point, s.GetBasePoint(0).point);
}

// The upper front tooth of the position tests: labial face y = 18, incisal edge z = -5.
// Positioned by the section variant, the base cross lies 3 mm out from the labial face at
// (0, 21, -4): library x points into the tooth (-y), library y along +x, library z along +z.
class BracketGluing : public BracketFixtures::WithFakeCatalogue
{
protected:
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
    }

    static Bracket MakeBracket(int bracketNr = 1) { return BracketFixtures::MakeFrontToothBracket(bracketNr); }

    // Base points as the position calculation alone leaves them.
    std::vector<Point> PositionedBase(Bracket bracket)
    {
        bracket.CalculateSectionPosition(tooth.get(), true, false);
        std::vector<Point> points;
        for (unsigned j = 0; j < 4; ++j)
            points.push_back(bracket.GetSettings().GetBasePoint(j).point);
        return points;
    }

    std::unique_ptr<GeometryObject> tooth;
};

TEST_F(BracketGluing, WithoutUsableContactsTheBracketIsNotMoved)
{
    struct Case
    {
        const char* what;
        std::vector<Point> contacts;
    };
    const Case cases[] = {
        {"no contact points", {}},
        {"a contact already on the surface", {Point(3, 1, 0)}},
        {"a contact that meets no face", {Point(0, 40, 0)}},
    };
    for (const Case& c : cases) {
        Catalogue().contacts = c.contacts;
        Bracket bracket = MakeBracket();
        bracket.GetSettings().SetGlued(true);
        const std::vector<Point> expected = PositionedBase(bracket);
        bracket.GlueBracket(tooth.get(), false);
        EXPECT_FALSE(bracket.IsGlued()) << c.what;
        EXPECT_TRUE(bracket.IsOnWire()) << c.what;
        for (unsigned j = 0; j < 4; ++j)
            ExpectSamePosition(bracket.GetSettings().GetBasePoint(j).point, expected[j]);
    }
}

TEST_F(BracketGluing, OneContactIsPushedOntoTheSurfaceButNotGlued)
{
    Catalogue().contacts = {Point(0, 1, 0)};
    Bracket bracket = MakeBracket();
    const std::vector<Point> before = PositionedBase(bracket);
    bracket.GlueBracket(tooth.get(), false);
    EXPECT_FALSE(bracket.IsGlued());
    for (unsigned j = 0; j < 4; ++j) {
        ExpectSamePosition(bracket.GetSettings().GetBasePoint(j).point, before[j] + Point(0, -3, 0));
        ExpectSamePosition(bracket.GetSettings().GetObjectPoint(j).point, Point(0, 0, 0));
    }
}

TEST_F(BracketGluing, TheNearestContactWithAPositiveDistanceLeads)
{
    // Contact 0 touches the surface already (distance 0) and does not count; contact 1 at
    // 3 mm is taken, so the push is 3, and contact 0 ends up 3 mm inside.
    Catalogue().contacts = {Point(3, 1, 0), Point(0, -1, 1)};
    Bracket bracket = MakeBracket();
    const std::vector<Point> before = PositionedBase(bracket);
    bracket.GlueBracket(tooth.get(), true);
    EXPECT_TRUE(bracket.IsGlued());
    ExpectSamePosition(bracket.GetSettings().GetBasePoint(1).point, before[1] + Point(0, -3, 0));
}

TEST_F(BracketGluing, PlaceOnlyStopsAfterThePush)
{
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, 0, -1)};
    Catalogue().torque = 12.0f;
    Bracket bracket = MakeBracket();
    bracket.GlueBracket(tooth.get(), true);
    EXPECT_TRUE(bracket.IsGlued());
    EXPECT_NEAR(bracket.GetSettings().GetBasePoint(1).point.y, 18.0f, 1e-4);
    for (unsigned j = 0; j < 4; ++j)
        ExpectSamePosition(bracket.GetSettings().GetObjectPoint(j).point, Point(0, 0, 0));
    for (float measure : bracket.positionMeasures)
        EXPECT_EQ(measure, 0.0f);
}

TEST(BracketRocking, RangesByBracketNumber)
{
    const int rear[] = {5, 6, 7, 13, 14, 15, 21, 22, 23, 29, 30, 31};
    for (int nr = -1; nr < 33; ++nr) {
        const bool isRear = std::find(std::begin(rear), std::end(rear), nr) != std::end(rear);
        const std::vector<float> angles = Bracket::GetRockingAngles(nr);
        ASSERT_EQ(angles.size(), 30u) << nr;
        EXPECT_EQ(angles.front(), isRear ? -60.0f : -30.0f) << nr;
        EXPECT_EQ(angles.back(), isRear ? 56.0f : 28.0f) << nr;
        EXPECT_EQ(angles[1] - angles[0], isRear ? 4.0f : 2.0f) << nr;
    }
}

TEST_F(BracketGluing, TwoContactsTakeTheFirstHingeAngle)
{
    // Both contacts lie in the base plane. After the push both rest on the flat labial face
    // and the rocking keeps angle 0; no contact is left for the hinge: every hinge angle
    // sums to 0 and the first one of the range turns the base about the line through the
    // two contacts, tilting its normal by that angle.
    struct Case
    {
        int bracketNr;
        double tilt;
    };
    const Case cases[] = {{1, 30.0}, {14, 60.0}};
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1)};
    for (const Case& c : cases) {
        Bracket pushed = MakeBracket(c.bracketNr);
        pushed.GlueBracket(tooth.get(), true);
        Bracket bracket = MakeBracket(c.bracketNr);
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.IsGlued()) << c.bracketNr;
        EXPECT_NEAR(Angle(BaseNormal(bracket), BaseNormal(pushed)), c.tilt, 1e-3) << c.bracketNr;
        // The first contact is the pivot of both turns: it stays on the labial face.
        const Point first = Point(0, 1, 0).Transform(bracket.GetBaseMatrix());
        EXPECT_NEAR(first.y, 18.0f, 1e-3) << c.bracketNr;
        EXPECT_NEAR(first.x, 1.0f, 1e-3) << c.bracketNr;
        // Without torque the object points are the glued base points.
        for (unsigned j = 0; j < 4; ++j)
            ExpectSamePosition(bracket.GetSettings().GetObjectPoint(j).point,
                               bracket.GetSettings().GetBasePoint(j).point);
        EXPECT_GT(bracket.positionMeasures[0], 0.0f);
    }
}

TEST_F(BracketGluing, ThreeContactsComeToRestOnTheSurface)
{
    // Contacts 1 and 2 stand 0.5 proud of the base, contact 0 does not: after the push only
    // contacts 1 and 2 touch; the rocking keeps angle 0 (turning either way lifts one of
    // them off or drives it in) and the hinge about the line through them turns contact 0
    // down onto the face (about 14 degrees, to the nearest step of 2).
    Catalogue().contacts = {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)};
    Bracket bracket = MakeBracket();
    bracket.GlueBracket(tooth.get(), false);
    ASSERT_TRUE(bracket.IsGlued());
    const Mivo::Math::Matrix base = bracket.GetBaseMatrix();
    for (const Point& c : Catalogue().contacts)
        EXPECT_NEAR(c.Transform(base).y, 18.0f, 0.01f) << c.ToString().toStdString();
    Bracket pushed = MakeBracket();
    pushed.GlueBracket(tooth.get(), true);
    EXPECT_NEAR(Angle(BaseNormal(bracket), BaseNormal(pushed)), 14.0, 1e-3);
}

TEST_F(BracketGluing, ContactsInLineWithTheLibraryOriginKeepTheRockedPose)
{
    // The hinge through (0, 1, 0), (0, -1, 0) and the origin has no normal; the bracket is
    // still glued, with finite points.
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 0)};
    Bracket bracket = MakeBracket();
    bracket.GlueBracket(tooth.get(), false);
    ASSERT_TRUE(bracket.IsGlued());
    for (unsigned j = 0; j < 4; ++j) {
        const Point p = bracket.GetSettings().GetBasePoint(j).point;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << j;
    }
    EXPECT_NEAR(
        bracket.GetSettings().GetBasePoint(0).point.DistanceTo(bracket.GetSettings().GetBasePoint(2).point),
        6.0f, 1e-3);
}

// O3 of a contact-search gluing, or P3 of a refined placement, for one lingual setting.
Point GluedSlotPoint(const std::unique_ptr<GeometryObject>& tooth, Bracket bracket, bool ownFlag,
                     bool libraryAnswer, float torque, bool refined)
{
    if (refined) {
        // Glue once plainly without torque for the object points, then place refined
        // from them.
        Catalogue().lingual = false;
        Catalogue().torque = 0.0f;
        bracket.GlueBracket(tooth.get(), false);
        bracket.GetSettings().SetRefined(true);
    }
    Catalogue().lingual = libraryAnswer;
    Catalogue().torque = torque;
    bracket.SetLingual(ownFlag);
    if (refined) {
        bracket.GlueBracket(nullptr, false);
        return bracket.GetSettings().GetBasePoint(3).point;
    }
    bracket.GlueBracket(tooth.get(), false);
    return bracket.GetSettings().GetObjectPoint(3).point;
}

TEST_F(BracketGluing, LingualBracketsTakeTheTorqueWithTheOppositeSign)
{
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1)};
    struct Case
    {
        bool ownFlag;
        bool libraryAnswer;
        float sameAsTorque; // the plain bracket's torque that gives the same slot point
    };
    const Case cases[] = {
        {false, false, 10.0f}, {true, false, -10.0f}, {false, true, -10.0f}, {true, true, -10.0f}};
    for (bool refined : {false, true}) {
        for (const Case& c : cases) {
            const Point lingual =
                GluedSlotPoint(tooth, MakeBracket(), c.ownFlag, c.libraryAnswer, 10.0f, refined);
            const Point plain = GluedSlotPoint(tooth, MakeBracket(), false, false, c.sameAsTorque, refined);
            ExpectSamePosition(lingual, plain);
            EXPECT_TRUE(lingual !=
                        GluedSlotPoint(tooth, MakeBracket(), false, false, -c.sameAsTorque, refined))
                << refined << c.ownFlag << c.libraryAnswer;
        }
    }

    // The torque turns the slot arm about O1 by its angle (3.1415 for pi).
    const Point o1 = [&] {
        Bracket b = MakeBracket();
        Catalogue().torque = 0.0f;
        b.GlueBracket(tooth.get(), false);
        return b.GetSettings().GetObjectPoint(1).point;
    }();
    const Point untilted = GluedSlotPoint(tooth, MakeBracket(), false, false, 0.0f, false);
    const Point tilted = GluedSlotPoint(tooth, MakeBracket(), false, false, 10.0f, false);
    EXPECT_NEAR(Angle(Vector(untilted - o1), Vector(tilted - o1)), 10.0 * 3.1415 / M_PI, 1e-3);
}

TEST_F(BracketGluing, RefinedPlacementWithZeroValuesRebuildsTheUnitCross)
{
    Bracket bracket = MakeBracket();
    auto& s = bracket.GetSettings();
    const Point o[4] = {Point(2, 19, -4), Point(1, 18, -4), Point(0, 19, -4), Point(1, 18, -1)};
    for (unsigned j = 0; j < 4; ++j) {
        GeometryObjectPoint p;
        p.point = o[j];
        s.SetObjectPoint(j, p);
    }
    s.SetRefined(true);
    bracket.GlueBracket(nullptr, false);
    EXPECT_TRUE(s.IsGlued());
    const Vector arm = Unit(o[3] - o[1]);
    const Point p3 = o[1] + arm;
    const Vector n = PlaneNormal(p3, o[1], o[0]);
    const Vector w = Unit(arm.CrossProduct(n.GetNegated()));
    ExpectSamePosition(s.GetBasePoint(1).point, o[1]);
    ExpectSamePosition(s.GetBasePoint(3).point, p3);
    ExpectSamePosition(s.GetBasePoint(0).point, o[1] + w);
    ExpectSamePosition(s.GetBasePoint(2).point, o[1] - w);
    // Object points stay; the axis frame: A1 10 mm out on the P0 side, A2 11 mm along the arm.
    ExpectSamePosition(s.GetObjectPoint(0).point, o[0]);
    ExpectSamePosition(s.GetAxisFramePoint(0), o[1]);
    ExpectSamePosition(s.GetAxisFramePoint(1), o[1] + w * 10.0f);
    ExpectSamePosition(s.GetAxisFramePoint(2), o[1] + arm * 11.0f);

    // The three offsets shift the whole cross along the axis frame.
    const Point a0 = s.GetAxisFramePoint(0), a1 = s.GetAxisFramePoint(1), a2 = s.GetAxisFramePoint(2);
    const Point before = s.GetBasePoint(2).point;
    s.SetOffset(1.0f);
    s.SetSecondOffset(2.0f);
    s.SetThirdOffset(3.0f);
    bracket.GlueBracket(nullptr, false);
    const Vector shift =
        PlaneNormal(a0, a1, a2).GetNegated() * 1.0f + Unit(a0 - a1) * 2.0f + Unit(a0 - a2) * 3.0f;
    ExpectSamePosition(s.GetBasePoint(2).point, before + shift);

    // An angulation of 90 turns the arm within the base plane, away from O0 (here along w).
    s.SetOffset(0.0f);
    s.SetSecondOffset(0.0f);
    s.SetThirdOffset(0.0f);
    s.SetAngulation(90.0f);
    bracket.GlueBracket(nullptr, false);
    ExpectSamePosition(s.GetBasePoint(3).point, o[1] + w * -1.0f, 1e-3f);
}

TEST_F(BracketGluing, RepositionAndGlue)
{
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1)};
    Bracket bracket = MakeBracket();
    bracket.RepositionAndGlue(tooth.get(), 2.5, false, nullptr, true);
    EXPECT_TRUE(bracket.IsGlued());
    EXPECT_NEAR(bracket.positionMeasures[1], 2.5f, 1e-4); // surface point 2.5 from the edge

    Bracket missing = MakeBracket();
    missing.RepositionAndGlue(nullptr, 2.5, false, nullptr, true);
    EXPECT_FALSE(missing.IsGlued());
    EXPECT_TRUE(missing.contour.empty());
}

TEST(BracketMeasures, PositionMeasures)
{
    struct Case
    {
        const char* what;
        float baseY; // the base plane y = baseY crosses the axis M0 -> M1 (y from -2 to 7) or not
        float measure4;
    };
    const Case cases[] = {{"axis crosses the base plane", 0.0f, 5.0f / 3.0f},
                          {"axis ends before the base plane", 20.0f, 0.0f}};
    for (const Case& c : cases) {
        Bracket bracket(nullptr, 1, 0);
        auto& s = bracket.GetSettings();
        // Mid points (0, -2, 0) and (0, 7, 12): an axis along (0, 0.6, 0.8).
        s.SetPlanePoint(Picked(-1, -2, 0), 0);
        s.SetPlanePoint(Picked(0, 7, 12), 1);
        s.SetPlanePoint(Picked(1, -2, 0), 2);
        ASSERT_TRUE(s.CompleteAnteriorPlane());
        s.SetBasePoint(0, Picked(1, c.baseY, 0));
        s.SetBasePoint(1, Picked(0, c.baseY, 0));
        s.SetBasePoint(2, Picked(-1, c.baseY, 0));
        s.SetBasePoint(3, Picked(0, c.baseY + 1, 0));
        s.SetObjectPoint(1, Picked(2, 0, 0));
        bracket.contourEnds[1] = Point(0, 5, 1);
        bracket.contourEndIndex = 1;
        bracket.surfacePoint = Point(0, 5, 3);
        bracket.UpdatePositionMeasures();
        const float* m = bracket.positionMeasures;
        EXPECT_NEAR(m[0], std::sqrt(30.0f), 1e-5) << c.what;          // |O1 - X|
        EXPECT_NEAR(m[1], 2.0f, 1e-5) << c.what;                      // |K - X|
        EXPECT_NEAR(m[2], std::fabs(5.0f - c.baseY), 1e-5) << c.what; // X from the base plane
        EXPECT_NEAR(m[3], c.measure4, 1e-5) << c.what;
        EXPECT_NEAR(m[4], 3.8f, 1e-5) << c.what; // O1 from the plane across the axis
        EXPECT_NEAR(m[5], 1.6f, 1e-5) << c.what; // K from it
        EXPECT_NEAR(m[6], 1.0f, 1e-5) << c.what; // X above P1's height
    }
}

} // namespace

// Undo and redo of a settings change: the kind that carries the tooth seats the bracket on
// it again after the exchange, the plain kind only exchanges the record.
TEST_F(BracketGluing, UndoOfASettingsChangeOnTheToothGluesAgain)
{
    Catalogue().contacts = {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)};
    for (int kind : {0, 1}) {
        Bracket bracket = MakeBracket();
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.IsGlued());
        const Point gluedOrigin = bracket.GetSettings().GetBasePoint(1).point;

        // The record as it stood before the change: not yet glued, the base 3 mm off the face.
        Mivo::Brackets::BracketSettings before = bracket.GetSettings();
        before.SetGlued(false);
        for (unsigned j = 0; j < 4; ++j) {
            GeometryObjectPoint p = before.GetBasePoint(j);
            p.point = p.point + Point(0, 3, 0);
            before.SetBasePoint(j, p);
        }
        auto* set = new Mivo::History::HistorySet();
        if (kind == 0)
            set->Add(new Mivo::History::Brackets::HistoryCommandBracketSettings(set, 0, &bracket, before));
        else
            set->Add(new Mivo::History::Brackets::HistoryCommandBracketSettings(set, 1, tooth.get(), &bracket,
                                                                                before, bracket.GetBracketNr()));
        set->Toggle(); // undo
        if (kind == 0) {
            EXPECT_FALSE(bracket.IsGlued());
            EXPECT_NEAR(bracket.GetSettings().GetBasePoint(1).point.y, gluedOrigin.y + 3.0f, 1e-4);
        } else {
            EXPECT_TRUE(bracket.IsGlued());
            ExpectSamePosition(bracket.GetSettings().GetBasePoint(1).point, gluedOrigin, 1e-3f);
        }
        set->Toggle(); // redo brings back the glued record
        EXPECT_TRUE(bracket.IsGlued()) << kind;
        ExpectSamePosition(bracket.GetSettings().GetBasePoint(1).point, gluedOrigin, 1e-3f);
        delete set;
    }
    // The command held the tooth and gave it back.
    EXPECT_EQ(tooth->GetReferenceCount(), 1);
}
