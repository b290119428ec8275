// Changes of one bracket setting: values, undo records, re-gluing and notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using Mivo::Brackets::Bracket;
using Mivo::Brackets::BracketSettings;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// What the fake catalogue offers, and the numbers it was asked about.
std::set<int>& Offered()
{
    // Built on first use and kept for the whole run. The fake is called through a plain function
    // pointer and can carry no state of its own, so it shares this set with the tests. SetUp has
    // to empty it, or one test would inherit the offers of another.
    static std::set<int> offered;
    return offered;
}
std::vector<int>& Asked()
{
    // Lives as long as the process too, in the order of the queries. A test that compares it must
    // clear it first.
    static std::vector<int> asked;
    return asked;
}
// Ignores the library ID and answers by number alone, whatever the torque index. Number and torque
// index are packed into one int, so number 12 with index 0 is logged as 1200; the packing stays
// unambiguous while the index is below 100.
extern "C" bool FakeIsBracketAvalible(int, int number, int tork)
{
    Asked().push_back(number * 100 + tork);
    return Offered().count(number) != 0;
}

// Returns a copy of the four base points, so a snapshot taken before a change keeps its values
// while the bracket moves on.
std::vector<Point> CurrentBasePoints(const Bracket& b)
{
    std::vector<Point> points;
    for (unsigned j = 0; j < 4; ++j)
        points.push_back(b.GetSettings().GetBasePoint(j).point);
    return points;
}

// The size check comes first because the loop indexes b with a's indices. A failed ASSERT leaves
// this helper only; the calling test runs on.
void ExpectPointsNear(const std::vector<Point>& a, const std::vector<Point>& b, float tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); ++j) {
        EXPECT_NEAR(a[j].x, b[j].x, tolerance) << j;
        EXPECT_NEAR(a[j].y, b[j].y, tolerance) << j;
        EXPECT_NEAR(a[j].z, b[j].z, tolerance) << j;
    }
}

// The largest distance between points of equal index, 0 for empty lists. There is no size check
// here: b must hold at least as many points as a.
float MaxDistance(const std::vector<Point>& a, const std::vector<Point>& b)
{
    float d = 0.0f;
    for (size_t j = 0; j < a.size(); ++j)
        d = std::max(d, a[j].DistanceTo(b[j]));
    return d;
}

// The front tooth box with its bracket glued by the contact search, in a scene that
// reports its notifications.
class BracketSettingsChanges : public BracketFixtures::WithFakeCatalogue
{
protected:
    // The order matters: the base class goes first, then one catalogue entry is exchanged, then
    // the shared state is emptied, and the contacts are in place before GlueBracket needs them.
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        // Takes the table as it stands and replaces one function, so the other entries keep
        // answering as before.
        Mivo::Brackets::BracketCatalogFunctions table = Mivo::Brackets::GetBracketCatalog();
        table.IsBracketAvalible = FakeIsBracketAvalible;
        Mivo::Brackets::SetBracketCatalog(table);
        Offered().clear();
        Asked().clear();
        // The history is a singleton shared by the whole process; clearing it lets the tests count
        // undo steps from 0.
        HistoryManager::Instance().Clear();
        Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        bracket = BracketFixtures::MakeFrontToothBracket();
        bracket.SetGeometry(&scene);
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.IsGlued());
        // Attached after the first gluing, so what that gluing reports is not in the log when a
        // test starts.
        scene.AddObserver(&observer);
    }
    void TearDown() override
    {
        // The history outlives the fixture, while its undo steps act on the bracket, which is
        // destroyed after TearDown. They are dropped while the bracket still exists.
        HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }

    // A refined bracket whose current pose passes the placement check.
    void MakeRefined()
    {
        // Keeps the signed offset the helper found. The tests scale it instead of using fixed
        // numbers: twice the value is still accepted, minus six times the value sinks the bracket
        // into the tooth.
        outward = BracketFixtures::MakeRefinedOffTheTooth(bracket, tooth.get());
        ASSERT_NE(outward, 0.0f);
    }

    // Stays 0 until MakeRefined has run, so a test that scales it has to call that first.
    float outward = 0.0f;
    // Members are destroyed in reverse order of declaration, so the bracket, which was handed the
    // scene's address, goes before the tooth and the scene.
    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
    std::unique_ptr<GeometryObject> tooth;
    Bracket bracket;
};

// When nothing is offered at or below the current number, the lowest offered one is taken: 2 with
// 16 to 22 on offer becomes 16, and 0 with just 3 on offer becomes 3.
TEST_F(BracketSettingsChanges, LibraryChoosesTheLargestOfferedNumberNotAboveTheCurrentOne)
{
    auto range = [](int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i)
            s.insert(i);
        return s;
    };
    // Numbers 0 to 6 and 8 to 14. The gap at 7 is what makes the first case step down to 6, while
    // 9 is on offer and stays.
    std::set<int> frontAndBack = range(0, 6);
    for (int i = 8; i <= 14; ++i)
        frontAndBack.insert(i);
    const struct
    {
        int current;
        std::set<int> offered;
        int expected;
    } cases[] = {
        {7, frontAndBack, 6}, {9, frontAndBack, 9},   {31, range(16, 22), 22},
        {0, {3}, 3},          {2, range(16, 22), 16}, {12, {}, 12}, // nothing offered: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        Offered() = c.offered;
        // SetLibrary asks for the full list of numbers in each case, so without this the second
        // case would find the queries of the first as well.
        Asked().clear();
        BracketSettings& s = bracket.GetSettings();
        s.SetBracketNr(c.current);
        // Torque index, acceptance and two of the axis handles are moved off the values expected
        // below; otherwise the checks could pass without SetLibrary resetting them.
        s.SetTorkIndex(2);
        s.SetAccepted(true);
        s.SetXAxis(false);
        s.SetZAxis(false);
        // The third argument asks for an undo step. It is false in these cases, which is why the
        // undo count is still 0 after the loop.
        bracket.SetLibrary(4, tooth.get(), false, nullptr);
        EXPECT_EQ(s.GetBracketNr(), c.expected);
        EXPECT_EQ(s.GetLibraryID(), 4);
        // Read through the class, not through this bracket: the last library chosen is remembered
        // for all brackets together.
        EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 4);
        EXPECT_EQ(s.GetTorkIndex(), 0);
        EXPECT_FALSE(s.IsAccepted());
        EXPECT_TRUE(s.IsXAxis() && s.IsYAxis() && s.IsZAxis());
        // std::set iterates in ascending order, so this also requires the bracket's list to be
        // sorted.
        EXPECT_EQ(bracket.availableBracketNumbers, std::vector<int32_t>(c.offered.begin(), c.offered.end()));
        // Every number but the last of each quadrant is asked, for torque index 0.
        std::vector<int> expectedAsked;
        // Skips 7, 15 and 23, and the loop ends before 31, which leaves 28 numbers. Number 9 is
        // expected as 900. Comparing vectors also fixes the order and allows one query for each
        // number.
        for (int n = 0; n < 31; ++n)
            if (n % 8 != 7)
                expectedAsked.push_back(n * 100);
        EXPECT_EQ(Asked(), expectedAsked);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(BracketSettingsChanges, LibraryWithASetRecordsIntoItAndLeavesGluingToTheCaller)
{
    Offered() = {0, 1, 2};
    // Cleared by hand so that gluing would show: the flag is still false after the call with a
    // set, and true after the call without one.
    bracket.GetSettings().SetGlued(false);
    observer.calls.clear();
    Mivo::History::HistorySet set;
    bracket.SetLibrary(2, tooth.get(), true, &set);
    // The record went into the caller's set, and the global history stays at 0 although the undo
    // argument is true. Putting the set into the history is left to the caller.
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_FALSE(bracket.GetSettings().GetGluedFlag());
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a set: its own undo step, glued again, the scene told.
    bracket.SetLibrary(3, tooth.get(), true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(bracket.IsGlued());
    // The log holds one int for each notification. Comparing the vector checks their number and
    // their order.
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
    HistoryManager::Instance().Undo();
    // Back to 2, not to the library before it: the change to 2 went into the set and is no step of
    // the global history.
    EXPECT_EQ(bracket.GetLibraryID(), 2);
}

// Section position is held within 0.01 to 0.99 and 0.2 as edge distance is raised to 1. Angulation
// is wrapped by a full turn instead of clamped: 540 - 360 = 180 and -200 + 360 = 160.
TEST_F(BracketSettingsChanges, SettersKeepTheirValueRules)
{
    const struct
    {
        const char* what;
        // Plain function pointers, so the lambdas cannot capture; bracket and tooth are passed in
        // as arguments.
        void (*change)(Bracket&, GeometryObject*);
        float (*read)(const Bracket&);
        float expected;
    } cases[] = {
        {"section 1.5", [](Bracket& b, GeometryObject* t) { b.SetSectionPosition(t, 1.5f, false); },
         [](const Bracket& b) { return b.GetSettings().GetSectionPosition(); }, 0.99f},
        {"section 0", [](Bracket& b, GeometryObject* t) { b.SetSectionPosition(t, 0.0f, false); },
         [](const Bracket& b) { return b.GetSettings().GetSectionPosition(); }, 0.01f},
        {"edge 0.2", [](Bracket& b, GeometryObject* t) { b.SetEdgeDistance(t, 0.2f, false); },
         [](const Bracket& b) { return b.GetSettings().GetEdgeDistance(); }, 1.0f},
        {"angulation 540", [](Bracket& b, GeometryObject* t) { b.SetAngulation(t, 540.0f, false); },
         [](const Bracket& b) { return b.GetSettings().GetAngulation(); }, 180.0f},
        {"angulation -200", [](Bracket& b, GeometryObject* t) { b.SetAngulation(t, -200.0f, false); },
         [](const Bracket& b) { return b.GetSettings().GetAngulation(); }, 160.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(bracket, tooth.get());
        EXPECT_FLOAT_EQ(c.read(bracket), c.expected);
    }
    // The last argument was false in each call, so the corrected values were stored without an
    // undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(BracketSettingsChanges, UseWithoutCommitRecordsNothing)
{
    // Starts from the opposite value, so that the next call really changes something.
    bracket.GetSettings().SetUsed(false);
    observer.calls.clear();
    bracket.SetUseBracket(true, nullptr, false);
    EXPECT_TRUE(bracket.IsUsed());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Without the commit the flag changes quietly: no undo step and no notification. The committed
    // call below brings both.
    EXPECT_TRUE(observer.calls.empty());

    bracket.SetUseBracket(false, nullptr, true);
    EXPECT_FALSE(bracket.IsUsed());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(bracket.IsUsed());
}

TEST_F(BracketSettingsChanges, AcceptingTurnsTheHandlesOff)
{
    for (bool refined : {false, true}) {
        SCOPED_TRACE(refined);
        BracketSettings& s = bracket.GetSettings();
        s.SetRefined(refined);
        // Both rings are switched on directly in the settings, so a ring found off later was
        // turned off by SetAccepted.
        s.SetFirstRingSwitch(true);
        s.SetSecondRingSwitch(true);
        bracket.SetAccepted(true);
        EXPECT_TRUE(s.IsAccepted());
        EXPECT_FALSE(s.IsXAxis() || s.IsYAxis() || s.IsZAxis());
        // Only a refined bracket's rings go with the acceptance.
        EXPECT_EQ(s.IsFirstRingSwitch(), !refined);
        EXPECT_EQ(s.IsSecondRingSwitch(), !refined);
        bracket.SetAccepted(false);
        EXPECT_TRUE(s.IsXAxis() && s.IsYAxis() && s.IsZAxis());
        // Taking the acceptance back switches the three axis handles on again, and for a refined
        // bracket the rings too. An unrefined bracket kept its rings on throughout.
        EXPECT_TRUE(s.IsFirstRingSwitch() && s.IsSecondRingSwitch());
    }
    // SetAccepted is called twice in each of the two rounds, and each call is an undo step of its
    // own: 2 x 2 = 4.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
}

TEST_F(BracketSettingsChanges, ARejectedRefinedAngulationIsTakenBackSilently)
{
    MakeRefined();
    BracketSettings& s = bracket.GetSettings();
    // Written straight into the settings, past the placement check, to have a known value that the
    // rejected change must return to.
    s.SetAngulation(3.0f);
    // An offset that sinks the bracket into the tooth rejects every pose.
    s.SetOffset(-6.0f * outward);
    // Makes sure the starting pose really is refused; otherwise the angulation test below would
    // prove nothing.
    ASSERT_FALSE(bracket.ApplyRefinedValues(tooth.get()));
    observer.calls.clear();
    bracket.SetAngulation(tooth.get(), 20.0f, false);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 3.0f);
    // A rejected change leaves no trace for observers: the value is 3 again and nobody was told of
    // the 20 degrees in between.
    EXPECT_TRUE(observer.calls.empty());

    // Out of the tooth again, the same change is kept and told (not glued again).
    s.SetOffset(outward);
    bracket.SetAngulation(tooth.get(), 20.0f, false);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 20.0f);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
}

TEST_F(BracketSettingsChanges, LingualFallsBackToTheCatalogue)
{
    EXPECT_FALSE(bracket.IsLingual());
    Catalogue().lingual = true;
    // The catalogue's answer is enough by itself while the bracket's own flag stays false. The
    // last lines show the reverse, so either source makes the bracket lingual.
    EXPECT_TRUE(bracket.IsLingual());
    EXPECT_FALSE(bracket.GetLingualFlag());
    Catalogue().lingual = false;
    bracket.SetLingual(true);
    EXPECT_TRUE(bracket.IsLingual());
}

TEST_F(BracketSettingsChanges, ChangesWithToothAreUndoneAndGluedAgain)
{
    const struct
    {
        const char* what;
        void (*change)(Bracket&, GeometryObject*);
    } cases[] = {
        {"section position", [](Bracket& b, GeometryObject* t) { b.SetSectionPosition(t, 0.8f, true); }},
        {"edge distance", [](Bracket& b, GeometryObject* t) { b.SetEdgeDistance(t, 3.0f, true); }},
        {"angulation", [](Bracket& b, GeometryObject* t) { b.SetAngulation(t, 12.0f, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case counts its own undo step, so the steps of the case before have to go.
        HistoryManager::Instance().Clear();
        // A copy, not a reference: it must keep the old values while the bracket's settings
        // change.
        const BracketSettings before = bracket.GetSettings();
        const std::vector<Point> base = CurrentBasePoints(bracket);
        c.change(bracket, tooth.get());
        const std::vector<Point> changed = CurrentBasePoints(bracket);
        // Shows that the change really moved the base. If it had not, the comparisons after undo
        // and redo would pass without testing anything.
        EXPECT_GT(MaxDistance(base, changed), 0.1f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        // The kind with tooth re-seats the bracket: scramble the base to see it rebuilt.
        bracket.GetSettings().SetBasePoint(0, BracketFixtures::Picked(50, 50, 50));
        HistoryManager::Instance().Undo();
        // The three values are compared in each case, though one was changed, so an undo that
        // disturbs the other two is noticed.
        EXPECT_FLOAT_EQ(bracket.GetSettings().GetSectionPosition(), before.GetSectionPosition());
        EXPECT_FLOAT_EQ(bracket.GetSettings().GetEdgeDistance(), before.GetEdgeDistance());
        EXPECT_FLOAT_EQ(bracket.GetSettings().GetAngulation(), before.GetAngulation());
        ExpectPointsNear(CurrentBasePoints(bracket), base, 1e-6f);
        HistoryManager::Instance().Redo();
        ExpectPointsNear(CurrentBasePoints(bracket), changed, 1e-6f);
        // Leaves the bracket in its starting pose for the next case.
        HistoryManager::Instance().Undo();
    }
}

TEST_F(BracketSettingsChanges, OffsetRecordsTheOldValue)
{
    MakeRefined();
    const float farther = 2.0f * outward;
    // The third argument decides what happens to a refused offset: false restores the old value,
    // true keeps the new one. The fourth asks for an undo step.
    bracket.SetOffset(tooth.get(), farther, false, true);
    EXPECT_FLOAT_EQ(bracket.GetOffset(), farther);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(bracket.GetOffset(), outward);
    HistoryManager::Instance().Redo();
    EXPECT_FLOAT_EQ(bracket.GetOffset(), farther);

    // Into the tooth: refused, or kept on request; neither is recorded.
    HistoryManager::Instance().Clear();
    const float sinking = -6.0f * outward;
    // The bracket stands at twice outward here after the redo, so that is the value a refusal has
    // to leave in place.
    bracket.SetOffset(tooth.get(), sinking, false, true);
    EXPECT_FLOAT_EQ(bracket.GetOffset(), farther);
    bracket.SetOffset(tooth.get(), sinking, true, true);
    EXPECT_FLOAT_EQ(bracket.GetOffset(), sinking);
    // Both calls asked for an undo step, yet a pose that fails the placement check gets none, even
    // when its offset is kept.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(BracketSettingsChanges, ResetPlacementRepositionsAtTheLibraryDistanceInOneStep)
{
    // Set before either bracket is repositioned: the reset takes this distance from the catalogue,
    // the expected bracket gets the same 3 as an argument.
    Catalogue().distanceToEdge = 3.0f;
    // Refers to the bracket's own settings, so the checks after the reset and after Undo read the
    // current values.
    BracketSettings& s = bracket.GetSettings();
    // Moves the bracket away from its default pose without undo steps, so the single step counted
    // below belongs to the reset.
    bracket.SetSectionPosition(tooth.get(), 0.8f, false);
    bracket.SetAngulation(tooth.get(), 15.0f, false);
    s.SetAccepted(true);
    s.SetXAxis(false);
    const std::vector<Point> moved = CurrentBasePoints(bracket);

    // The expected pose: a fresh bracket moved to the library's distance and glued.
    Bracket expected = BracketFixtures::MakeFrontToothBracket();
    expected.RepositionAndGlue(tooth.get(), 3.0f, false, nullptr, true);

    bracket.ResetPlacement(tooth.get());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FALSE(s.IsAccepted());
    EXPECT_TRUE(s.IsXAxis() && s.IsYAxis() && s.IsZAxis());
    // The reset returns to the middle of the section and to no angulation, undoing the 0.8 and 15
    // set above.
    EXPECT_FLOAT_EQ(s.GetSectionPosition(), 0.5f);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 0.0f);
    EXPECT_TRUE(bracket.IsGlued());
    // The two poses are reached from different starting places, hence a wider tolerance than for
    // the undo below.
    ExpectPointsNear(CurrentBasePoints(bracket), CurrentBasePoints(expected), 1e-4f);

    // One undo must bring back acceptance, angulation and base points together, since the reset
    // changed them in one step.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(s.IsAccepted());
    EXPECT_FLOAT_EQ(s.GetAngulation(), 15.0f);
    ExpectPointsNear(CurrentBasePoints(bracket), moved, 1e-5f);
}

TEST_F(BracketSettingsChanges, RefiningCopiesTheBaseAndTurnsTheSlot)
{
    Catalogue().torque = 10.0f;
    bracket.SetRefined(true, nullptr);
    const BracketSettings& s = bracket.GetSettings();
    EXPECT_TRUE(s.IsRefined());
    EXPECT_TRUE(s.IsFirstRingSwitch() && s.IsSecondRingSwitch());
    // Three points are taken over from the base unchanged; the fourth is computed, so it is
    // checked separately.
    for (unsigned j = 0; j < 3; ++j)
        EXPECT_TRUE(s.GetObjectPoint(j).point == s.GetBasePoint(j).point) << j;
    // Object point 3 is a unit step from point 1, turned by the torque off the base line.
    const Point o1 = s.GetObjectPoint(1).point;
    // A turn about point 1 does not alter the distance to it, so the length is 1 whatever the
    // torque.
    EXPECT_NEAR(s.GetObjectPoint(3).point.DistanceTo(o1), 1.0f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(bracket.GetSettings().IsRefined());
}

TEST_F(BracketSettingsChanges, QueriesByNumberAndTooth)
{
    BracketSettings& s = bracket.GetSettings();
    const struct
    {
        // Tooth and number are set separately. In the last row they disagree: tooth 28 gives
        // mandible and right, while number 12 gives no mandible bracket. Jaw and side therefore
        // follow the tooth index, and IsMandibleBracket follows the number.
        int tooth;
        int number;
        bool anterior, mandible, mandibleBracket, right;
    } cases[] = {
        {1, 1, true, false, false, true},  {10, 10, true, false, false, false},
        {5, 5, false, false, false, true}, {20, 20, false, true, true, false},
        {26, 26, true, true, true, true},  {28, 12, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooth);
        s.SetToothIndex(c.tooth);
        s.SetBracketNr(c.number);
        EXPECT_EQ(bracket.IsAnteriorBracket(), c.anterior);
        EXPECT_EQ(bracket.IsMandible(), c.mandible);
        EXPECT_EQ(bracket.IsMandibleBracket(), c.mandibleBracket);
        EXPECT_EQ(bracket.IsRightQuadrant(), c.right);
    }
    // Front numbers need three plane points, the others four.
    Bracket fresh(nullptr, 1, 0);
    // The three points coincide, so completeness depends on how many are set and not on where they
    // lie.
    for (int i = 0; i < 3; ++i)
        fresh.GetSettings().SetPlanePoint(BracketFixtures::Picked(1, 2, 3), i);
    EXPECT_TRUE(fresh.ArePlanePointsComplete());
    // The same three points stop being enough once the number is no longer a front one.
    fresh.GetSettings().SetBracketNr(4);
    EXPECT_FALSE(fresh.ArePlanePointsComplete());
}

TEST_F(BracketSettingsChanges, PickingBuildsTheMeshAndSwitchesToTheBracketsMode)
{
    Bracket incomplete(&scene, 1, 0);
    float depth = 1e9f;
    Mivo::Math::GeometryObjectPoint hit;
    // No plane points have been set on this bracket, so the pick ends before it touches the
    // scene's mode, which stays 0.
    EXPECT_FALSE(incomplete.PickPoint(0, 0, &depth, Mivo::Math::Matrix(), hit, nullptr));
    EXPECT_EQ(scene.GetMode(), 0);
    // No mesh in the catalogue: the pick fails, but the mode is set.
    EXPECT_FALSE(bracket.PickPoint(0, 0, &depth, Mivo::Math::Matrix(), hit, nullptr));
    EXPECT_EQ(scene.GetMode(), 1);
    EXPECT_EQ(bracket.GetMesh(), nullptr);
}

} // namespace
