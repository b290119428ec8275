// The arch wire as every jaw kind has it: parameter block and undo, setters and their
// notifications, placement matrices, length, wire pick, clipping picks, move and the
// layout of the teeth along the placed form.
#include "arches/arch.h"
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archshape.h"
#include "arches/historycommandarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Mivo;
using Arches::Arch;
using ArchTest::FakeWidth;

namespace {

History::HistoryManager& History()
{
    return History::HistoryManager::Instance();
}

void ExpectPoint(const Math::Point& actual, float x, float y, float z,
                 const std::string& what = std::string())
{
    EXPECT_NEAR(actual.x, x, 1e-4) << what;
    EXPECT_NEAR(actual.y, y, 1e-4) << what;
    EXPECT_NEAR(actual.z, z, 1e-4) << what;
}

void ExpectSameBlock(const Arch::Parameters& a, const Arch::Parameters& b)
{
    EXPECT_EQ(a.m_pCurrentShape, b.m_pCurrentShape);
    EXPECT_EQ(a.m_bLocked, b.m_bLocked);
    EXPECT_EQ(a.m_fBeginClipping, b.m_fBeginClipping);
    EXPECT_EQ(a.m_fEndClipping, b.m_fEndClipping);
    EXPECT_TRUE(a.m_ptScale == b.m_ptScale);
    EXPECT_TRUE(a.m_ptPosition == b.m_ptPosition);
    EXPECT_TRUE(a.m_ptRotation == b.m_ptRotation);
    EXPECT_EQ(a.m_bShowBolton, b.m_bShowBolton);
    EXPECT_EQ(a.m_fMiddlePointOffset, b.m_fMiddlePointOffset);
    EXPECT_EQ(a.m_nBoltonMode, b.m_nBoltonMode);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a.m_fToothOffsets[i], b.m_fToothOffsets[i]) << i;
}

// A scene over the fake catalogue: the upper arch's straight form 101 is placed from
// (-20, -20, 3) to (20, -20, 3).
class ArchWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History().Clear();
        scene.AddObserver(&observer);
        arch = scene.GetArchMaxilla();
    }
    void TearDown() override { History().Clear(); }

    void Width(int tooth, float width, bool missing = false)
    {
        delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth];
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth] = new FakeWidth(width, true, missing);
    }

    Arches::TeethPositions Layout()
    {
        Arches::TeethPositions positions;
        return arch->GetTeethPositions(positions);
    }

    ArchTest::FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
    Arches::ArchMaxilla* arch = nullptr;
};

// Observer codes: 1 views (OnObjectViewChanged), 2 actions (OnObjectStateChanged),
// 15 modified.
const std::vector<int> kSetterCalls = {1, 2, 15};

TEST_F(ArchWire, NewArchesHaveTheDefaultBlockWithTheirJawsHeightAndFirstForm)
{
    const struct
    {
        Arch* arch;
        float z;
        int32_t firstWire;
    } cases[] = {{scene.GetArchMaxilla(), 3.0f, 101}, {scene.GetArchMandible(), 0.0f, 201}};
    for (const auto& c : cases) {
        ExpectPoint(c.arch->GetScale(), 1, 1, 1);
        ExpectPoint(c.arch->GetRotation(), 0, 0, 0);
        ExpectPoint(c.arch->GetPosition(), 0, -20, c.z);
        EXPECT_EQ(c.arch->GetCurrentWireID(), c.firstWire);
        EXPECT_EQ(c.arch->GetCurrentShapeIndex(), 0);
        EXPECT_EQ(c.arch->GetGeometry(), &scene);

        Arch::Parameters expected;
        expected.m_pCurrentShape = c.arch->GetCurrentShape();
        expected.m_ptPosition.z = c.z;
        ExpectSameBlock(c.arch->GetParameters(), expected);
    }
    // The default block: a new arch's values and no form.
    const Arch::Parameters block;
    EXPECT_EQ(block.m_pCurrentShape, nullptr);
    ExpectPoint(block.m_ptPosition, 0, -20, 0);
    ExpectPoint(block.m_ptScale, 1, 1, 1);
}

TEST_F(ArchWire, SettersGivenTheStoredValue)
{
    // The lock, the Bolton flag and the Bolton mode do nothing at all; the others store
    // again, record when asked and notify.
    const Math::Point position = arch->GetPosition();
    const struct
    {
        const char* name;
        std::function<bool()> call; // false: the setter reported that nothing happened
        int entries;
        std::vector<int> calls;
    } cases[] = {
        {"SetLocked", [&] { return arch->SetLocked(false); }, 0, {}},
        {"SetShowBolton", [&] { return arch->SetShowBolton(false); }, 0, {}},
        {"SetBoltonMode", [&] { return arch->SetBoltonMode(0); }, 0, {}},
        {"SetBeginClipping recorded", [&] { return arch->SetBeginClipping(0.0f, true), true; }, 1,
         kSetterCalls},
        {"SetEndClipping", [&] { return arch->SetEndClipping(0.0f, false), true; }, 0, kSetterCalls},
        {"SetMiddlePointOffset", [&] { return arch->SetMiddlePointOffset(0.0f, true), true; }, 1,
         kSetterCalls},
        {"SetPosition", [&] { return arch->SetPosition(position, true), true; }, 1, kSetterCalls},
        {"SetRotation", [&] { return arch->SetRotation(Math::Point(), false), true; }, 0, kSetterCalls},
        {"SetScale", [&] { return arch->SetScale(Math::Point(1, 1, 1), true), true; }, 1, kSetterCalls},
    };
    for (const auto& c : cases) {
        History().Clear();
        observer.calls.clear();
        const bool acted = c.call();
        EXPECT_EQ(acted, c.entries > 0 || !c.calls.empty()) << c.name;
        EXPECT_EQ(History().GetUndoCount(), c.entries) << c.name;
        EXPECT_EQ(observer.calls, c.calls) << c.name;
    }
}

TEST_F(ArchWire, RecordedSettersUndoAndRedoThroughTheWholeBlock)
{
    const struct
    {
        const char* name;
        std::function<void()> change;
        std::function<float()> read;
        float before;
        float after;
    } cases[] = {
        {"lock", [&] { arch->SetLocked(true); }, [&] { return float(arch->IsLocked()); }, 0, 1},
        {"Bolton view", [&] { arch->SetShowBolton(true); }, [&] { return float(arch->IsShowBolton()); }, 0,
         1},
        {"Bolton mode", [&] { arch->SetBoltonMode(2); }, [&] { return float(arch->GetBoltonMode()); }, 0, 2},
        {"begin clipping", [&] { arch->SetBeginClipping(4.5f, true); },
         [&] { return arch->GetBeginClipping(); }, 0, 4.5f},
        {"end clipping", [&] { arch->SetEndClipping(1.5f, true); }, [&] { return arch->GetEndClipping(); }, 0,
         1.5f},
        {"middle point", [&] { arch->SetMiddlePointOffset(-2, true); },
         [&] { return arch->GetMiddlePointOffset(); }, 0, -2},
        {"position",
         [&] {
             arch->SetPosition({1, 2, 7}, true);
         },
         [&] { return arch->GetPosition().z; }, 3, 7},
        {"rotation",
         [&] {
             arch->SetRotation({0, 0, 30}, true);
         },
         [&] { return arch->GetRotation().z; }, 0, 30},
        {"scale",
         [&] {
             arch->SetScale({1.5f, 1, 1}, true);
         },
         [&] { return arch->GetScale().x; }, 1, 1.5f},
    };
    for (const auto& c : cases) {
        History().Clear();
        c.change();
        ASSERT_EQ(History().GetUndoCount(), 1) << c.name;
        EXPECT_EQ(c.read(), c.after) << c.name;
        observer.calls.clear();
        History().Undo();
        EXPECT_EQ(c.read(), c.before) << c.name;
        // The exchange tells the scene's actions and views, nothing more.
        EXPECT_EQ(observer.calls, (std::vector<int>{2, 1})) << c.name;
        History().Redo();
        EXPECT_EQ(c.read(), c.after) << c.name;
        History().Undo();
    }
    // Unrecorded changes leave no history.
    History().Clear();
    arch->SetBeginClipping(3.0f, false);
    arch->SetScale({2, 2, 2}, false);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(ArchWire, UndoCommandExchangesEveryFieldOfTheBlockAndNullTakesTheDefaults)
{
    Arch::Parameters changed;
    changed.m_pCurrentShape = arch->m_vShapes[2];
    changed.m_bLocked = true;
    changed.m_fBeginClipping = 1;
    changed.m_fEndClipping = 2;
    changed.m_ptScale = {3, 4, 5};
    changed.m_ptPosition = {6, 7, 8};
    changed.m_ptRotation = {9, 10, 11};
    changed.m_bShowBolton = true;
    changed.m_fMiddlePointOffset = 12;
    changed.m_nBoltonMode = 1;
    for (int i = 0; i < 16; ++i)
        changed.m_fToothOffsets[i] = float(i) + 0.5f;

    const Arch::Parameters original = arch->GetParameters();
    History::Arches::HistoryCommandArch command(nullptr, 0, arch, &changed);
    command.BeforeSwap();
    command.Swap();
    command.AfterSwap();
    ExpectSameBlock(arch->GetParameters(), changed);
    ExpectSameBlock(command.GetParameters(), original);
    command.Swap();
    ExpectSameBlock(arch->GetParameters(), original);

    // Without a block the command holds a new arch's values with no form.
    History::Arches::HistoryCommandArch defaults(nullptr, 0, arch, nullptr);
    defaults.Swap();
    ExpectSameBlock(arch->GetParameters(), Arch::Parameters());
    defaults.Swap();
    ExpectSameBlock(arch->GetParameters(), original);

    // Other kinds exchange nothing and stay silent.
    observer.calls.clear();
    History::Arches::HistoryCommandArch other(nullptr, 1, arch, &changed);
    other.Swap();
    other.AfterSwap();
    ExpectSameBlock(arch->GetParameters(), original);
    EXPECT_TRUE(observer.calls.empty());
}

TEST_F(ArchWire, SetCurrentShapeWithAndWithoutASet)
{
    // With a set: the command goes there, the form changes, nobody is told.
    History::HistorySet set;
    arch->SetCurrentShape(103, &set);
    EXPECT_EQ(arch->GetCurrentWireID(), 103);
    EXPECT_EQ(arch->GetCurrentShapeIndex(), 2);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
    set.Toggle();
    EXPECT_EQ(arch->GetCurrentWireID(), 101);
    observer.calls.clear();

    // Without: its own history entry and the setter notifications.
    arch->SetCurrentShape(102, nullptr);
    EXPECT_EQ(arch->GetCurrentWireID(), 102);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, kSetterCalls);

    // An identifier no form carries changes nothing and records nothing.
    observer.calls.clear();
    arch->SetCurrentShape(999, nullptr);
    EXPECT_EQ(arch->GetCurrentWireID(), 102);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_TRUE(observer.calls.empty());
    History().Undo();
    EXPECT_EQ(arch->GetCurrentWireID(), 101);
}

TEST_F(ArchWire, LengthIsTheScaledFormLengthWhateverTheRotation)
{
    EXPECT_FLOAT_EQ(arch->GetLength(), 40.0f);
    arch->SetRotation({0, 0, 90}, false);
    EXPECT_FLOAT_EQ(arch->GetLength(), 40.0f);
    arch->SetPosition({5, 5, 5}, false);
    EXPECT_FLOAT_EQ(arch->GetLength(), 40.0f);
    arch->SetScale({2, 1, 1}, false);
    EXPECT_FLOAT_EQ(arch->GetLength(), 80.0f);
    arch->SetScale({1, 3, 1}, false); // the form lies along x
    EXPECT_FLOAT_EQ(arch->GetLength(), 40.0f);

    arch->SetCurrentShape(102, nullptr); // no points
    EXPECT_FLOAT_EQ(arch->GetLength(), 0.0f);
    EXPECT_FLOAT_EQ(arch->GetCurrentShape()->GetLength(nullptr), 0.0f);
}

TEST_F(ArchWire, ArchPlacementAndScaleMatrices)
{
    arch->SetPosition({1, 2, 3}, false);
    arch->SetRotation({0, 0, 90}, false);
    arch->SetScale({2, 1, 1}, false);
    const Math::Point p(10, 0, 0);
    ExpectPoint(p.Transform(arch->GetMatrix()), 1, 22, 3, "scaled, turned, moved");
    ExpectPoint(p.Transform(arch->GetPlacementMatrix()), 1, 12, 3, "turned, moved");
    ExpectPoint(Math::Point(10, 1, 1).Transform(arch->GetScaleMatrix()), 20, 1, 1, "scaled");

    // The matrix is built with the x turn first, so a form point is turned about z first:
    // (1, 0, 0) goes to (0, 1, 0) about z and then to (0, 0, 1) about x.
    arch->SetScale({1, 1, 1}, false);
    arch->SetPosition({0, 0, 0}, false);
    arch->SetRotation({90, 0, 90}, false);
    ExpectPoint(Math::Point(1, 0, 0).Transform(arch->GetMatrix()), 0, 0, 1);
    ExpectPoint(Math::Point(0, 1, 0).Transform(arch->GetMatrix()), -1, 0, 0);
    arch->SetRotation({0, 90, 0}, false);
    ExpectPoint(Math::Point(1, 0, 0).Transform(arch->GetMatrix()), 0, 0, -1);
}

TEST_F(ArchWire, ToothFrameHasItsOriginBetweenThePointsAndTheFormsUpAxis)
{
    const struct
    {
        Math::Point a, b, rotation;
        Math::Point x, y, z; // the frame's axes in the scene
    } cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        // The form turned so that its up direction is -y: the third axis follows it.
        {{0, 0, 0}, {2, 0, 0}, {90, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        // A tooth rising along the form: the third axis stays normal to the tooth.
        {{0, 0, 0},
         {1, 0, 1},
         {0, 0, 0},
         {0.70710678f, 0, 0.70710678f},
         {0, 1, 0},
         {-0.70710678f, 0, 0.70710678f}},
    };
    for (const auto& c : cases) {
        arch->SetRotation(c.rotation, false);
        const Math::Matrix frame = arch->GetToothFrame(c.a, c.b);
        const Math::Point m = (c.a + c.b) * 0.5f;
        ExpectPoint(Math::Point(0, 0, 0).Transform(frame), m.x, m.y, m.z, "origin");
        ExpectPoint(Math::Point(1, 0, 0).Transform(frame) - m, c.x.x, c.x.y, c.x.z, "x");
        ExpectPoint(Math::Point(0, 1, 0).Transform(frame) - m, c.y.x, c.y.y, c.y.z, "y");
        ExpectPoint(Math::Point(0, 0, 1).Transform(frame) - m, c.z.x, c.z.y, c.z.z, "z");
    }
}

TEST_F(ArchWire, WirePick)
{
    const Math::Matrix view; // scene x, y are the pointer's coordinates
    arch->SetRotation({0, 0, 0}, false);
    const struct
    {
        float x, y;
        int32_t expected;
    } cases[] = {
        {5, -20, 99999},      // over the wire
        {-19.5f, -20, 99999}, // near its first point
        {10, -20, 99999},     // exactly at an inner point
        {5, -19.995f, 99999}, // within 0.01 of the wire
        {5, -19.9f, -1},      // beside it
        {25, -20, -1},        // on the wire's line, beyond its last point
        {-21, -20, -1},       // before its first point
    };
    for (const auto& c : cases)
        EXPECT_EQ(arch->Pick(c.x, c.y, view), c.expected) << c.x << " " << c.y;

    // The view matrix maps the placed wire: moved by +10 in y it is found there.
    Math::Matrix moved;
    moved.Translate(0, 10, 0);
    EXPECT_EQ(arch->Pick(5, -10, moved), 99999);
    EXPECT_EQ(arch->Pick(5, -20, moved), -1);

    arch->SetLocked(true);
    EXPECT_EQ(arch->Pick(5, -20, view), -1);
    arch->SetLocked(false);
    arch->SetCurrentShape(102, nullptr); // a form without points
    EXPECT_EQ(arch->Pick(5, -20, view), -1);
}

TEST_F(ArchWire, ClippingFromAPickedPoint)
{
    History().Clear();
    arch->SetBeginClippingAt({-15, -20, 3}, {1, 1, 1});
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 5.0f);
    ExpectPoint(arch->GetCurrentShape()->m_ptPickFirst, -15, -20, 3);
    ExpectPoint(arch->GetCurrentShape()->m_ptPickSecond, 1, 1, 1);
    arch->SetEndClippingAt({12, -20, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 8.0f);
    // A point off the wire counts by its distance along it.
    arch->SetBeginClippingAt({-3, -25, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 17.0f);
    EXPECT_EQ(History().GetUndoCount(), 0); // clipping picks are not undo steps

    // Beyond the form's ends nothing changes, but the pick is kept.
    arch->SetBeginClippingAt({25, -20, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 17.0f);
    ExpectPoint(arch->GetCurrentShape()->m_ptPickFirst, 25, -20, 3);
    arch->SetEndClippingAt({-30, -20, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 8.0f);

    // The placed form counts: scaled by 2 along x, x = -30 lies 10 from the first point.
    arch->SetScale({2, 1, 1}, false);
    arch->SetBeginClippingAt({-30, -20, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 10.0f);

    // Without points (or a form) nothing happens.
    arch->SetCurrentShape(102, nullptr);
    arch->SetBeginClippingAt({0, -20, 3}, {});
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 10.0f);
}

TEST_F(ArchWire, MoveRecordsTheBlockAndTheArchSelection)
{
    ASSERT_EQ(scene.GetSelectedArch(), scene.GetArchMandible());
    observer.calls.clear();
    arch->Move(0, 99999, {1, 2, 0}, true, nullptr);
    ExpectPoint(arch->GetPosition(), 1, -18, 3);
    EXPECT_EQ(scene.GetSelectedArch(), arch);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetTopUndoSet()->GetCount(), 2);
    EXPECT_EQ(observer.calls, (std::vector<int>{1, 15})); // views and modified only

    // Later steps of the drag move without recording.
    arch->Move(0, 99999, {1, 0, 0}, false, nullptr);
    ExpectPoint(arch->GetPosition(), 2, -18, 3);
    EXPECT_EQ(History().GetUndoCount(), 1);

    History().Undo();
    ExpectPoint(arch->GetPosition(), 0, -20, 3);
    EXPECT_EQ(scene.GetSelectedArch(), scene.GetArchMandible());

    // Into a given set: the arch is already selected there, so only its block is added
    // the second time.
    History::HistorySet set;
    arch->Move(0, 99999, {0, 0, 1}, true, &set);
    EXPECT_EQ(set.GetCount(), 2);
    arch->Move(0, 99999, {0, 0, 1}, true, &set);
    EXPECT_EQ(set.GetCount(), 3);
    ExpectPoint(arch->GetPosition(), 0, -20, 5);
}

TEST_F(ArchWire, TeethAreLaidOutFromTheMiddleTowardsBothEnds)
{
    Width(8, 5);       // 21
    Width(9, 4);       // 22
    Width(0, 5);       // 11
    Width(1, 7, true); // 12 marked missing: skipped
    Width(2, 6);       // 13
    const float y = -20, z = 3;
    struct Expected
    {
        int32_t tooth;
        float farther, nearer; // x of the two points, the one farther along the form first
    };
    auto check = [&](const std::vector<Expected>& expected, const char* what) {
        const Arches::TeethPositions positions = Layout();
        ASSERT_EQ(positions.size(), expected.size()) << what;
        for (const Expected& e : expected) {
            auto found = positions.find(e.tooth);
            ASSERT_NE(found, positions.end()) << what << " tooth " << e.tooth;
            ExpectPoint(found->second.first, e.farther, y, z, what);
            ExpectPoint(found->second.second, e.nearer, y, z, what);
        }
    };
    check({{8, 5, 0}, {9, 9, 5}, {0, 0, -5}, {2, -5, -11}}, "plain");

    // The middle point moves towards the last point on both sides.
    arch->SetMiddlePointOffset(5, false);
    check({{8, 10, 5}, {9, 14, 10}, {0, 5, 0}, {2, 0, -6}}, "middle offset 5");
    arch->SetMiddlePointOffset(0, false);

    // The space kept before a tooth shifts it and everything after it on its side.
    arch->SetToothOffset(8, 1, nullptr);
    arch->SetToothOffset(2, 2, nullptr);
    check({{8, 6, 1}, {9, 10, 6}, {0, 0, -5}, {2, -7, -13}}, "tooth offsets");
    arch->SetToothOffset(8, 0, nullptr);
    arch->SetToothOffset(2, 0, nullptr);

    // A tooth reaching past the end of the form is left out, and its side ends there.
    Width(9, 30);
    Width(10, 1);
    check({{8, 5, 0}, {0, 0, -5}, {2, -5, -11}}, "past the end");

    // The placed form: turned 90 degrees about z the teeth go along y.
    Width(9, 4);
    arch->SetRotation({0, 0, 90}, false);
    arch->SetPosition({0, 0, 0}, false);
    const Arches::TeethPositions turned = Layout();
    ASSERT_EQ(turned.count(9), 1u);
    ExpectPoint(turned.at(9).first, 0, 9, 0);
    ExpectPoint(turned.at(9).second, 0, 5, 0);
}

TEST_F(ArchWire, MaxillaSecondSideRunsFromTooth11TowardsTheFirstPoint)
{
    for (int tooth = 0; tooth < 8; ++tooth)
        Width(tooth, 2);
    const Arches::TeethPositions positions = Layout();
    ASSERT_EQ(positions.size(), 8u);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float nearer = -2.0f * float(tooth);
        ExpectPoint(positions.at(tooth).first, nearer, -20, 3, "tooth " + std::to_string(tooth));
        ExpectPoint(positions.at(tooth).second, nearer - 2, -20, 3, "tooth " + std::to_string(tooth));
    }
    // The last tooth of the side is 18, nearest to the first point.
    EXPECT_EQ(positions.rbegin()->first, 7);
}

TEST_F(ArchWire, LayoutAcrossSegmentsAndAroundEmptyWidths)
{
    // A wide tooth runs over the inner point at x = 10; zero widths lay out as points.
    Width(8, 12);
    Width(9, 0);
    Width(10, 3);
    const Arches::TeethPositions positions = Layout();
    ASSERT_EQ(positions.size(), 3u);
    ExpectPoint(positions.at(8).first, 12, -20, 3);
    ExpectPoint(positions.at(9).first, 12, -20, 3);
    ExpectPoint(positions.at(9).second, 12, -20, 3);
    ExpectPoint(positions.at(10).first, 15, -20, 3);

    // A target behind the walk's start (a negative space) lays nothing out and ends.
    arch->SetToothOffset(8, -30, nullptr);
    EXPECT_TRUE(Layout().empty());
}

} // namespace

namespace {

TEST(ArchWithoutOwner, StoresRecordsAndTellsNobody)
{
    ArchTest::FakeWireCatalog catalog;
    History().Clear();
    Arches::ArchMaxilla arch(nullptr);
    ASSERT_EQ(arch.GetCurrentWireID(), 101);
    arch.SetScale({2, 1, 1}, true);
    EXPECT_FLOAT_EQ(arch.GetLength(), 80.0f);
    arch.Move(0, 99999, {0, 1, 0}, true, nullptr);
    ExpectPoint(arch.GetPosition(), 0, -19, 3);
    // Both are undo steps; the move's set holds only the arch's block (no scene to select in).
    ASSERT_EQ(History().GetUndoCount(), 2);
    EXPECT_EQ(History().GetTopUndoSet()->GetCount(), 1);
    History().Undo();
    History().Undo();
    ExpectPoint(arch.GetPosition(), 0, -20, 3);
    EXPECT_FLOAT_EQ(arch.GetLength(), 40.0f);
    History().Clear();
}

} // namespace

// The upper arch's ends come from the first molars' tooth points: the one nearer to the
// second premolar's first point, placed by the tooth's object or, without one, the jaw's.
TEST_F(ArchWire, UpperArchEndsAtTheFirstMolarsFromTheirBrackets)
{
    const auto bracket = [this](int tooth, Math::Point p0, Math::Point p1) {
        auto* b = new Brackets::Bracket(&scene, tooth, 0);
        delete Brackets::ItemsOf(scene).brackets[tooth];
        Brackets::ItemsOf(scene).brackets[tooth] = b;
        const Math::Point points[2] = {p0, p1};
        for (unsigned i = 0; i < 2; ++i) {
            Math::GeometryObjectPoint p;
            p.point = points[i];
            b->GetSettings().RestoreToothPoint(i, p, true);
        }
    };
    bracket(4, {-12, -20, 3}, {-10, -20, 3}); // 15
    bracket(5, {-15, -20, 3}, {-18, -20, 3}); // 16: point 0 is nearer to 15
    bracket(12, {11, -20, 3}, {9, -20, 3});   // 25
    bracket(13, {18, -20, 3}, {14, -20, 3});  // 26: point 1 is nearer to 25

    // Without any object to place the points nothing changes.
    Mivo::Arches::PartOf(scene).SetUpperArchReferencePoints();
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 0.0f);
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 0.0f);

    // The jaw model, moved 1 mm along the form, places the points of the teeth it stands for.
    auto* jaw = new Geometry::GeometryObject(&scene, false);
    jaw->SetTypeCode(0x0000);
    Math::Matrix moved;
    moved.Translate(1, 0, 0);
    jaw->SetMatrix(moved);
    scene.AppendGeometryObject(jaw);
    Mivo::Arches::PartOf(scene).SetUpperArchReferencePoints();
    EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 6.0f);
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 5.0f);
    ExpectPoint(arch->GetCurrentShape()->m_ptPickSecond, 19, -20, 3);

    // The molar's own object counts before the jaw's; a missing bracket leaves the arch.
    auto* molar = new Geometry::GeometryObject(&scene, false);
    molar->SetTypeCode(26 << 8);
    scene.AppendGeometryObject(molar);
    Mivo::Arches::PartOf(scene).SetUpperArchReferencePoints();
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 6.0f);
    delete Brackets::ItemsOf(scene).brackets[4];
    Brackets::ItemsOf(scene).brackets.erase(4);
    arch->SetEndClipping(0.0f, false);
    Mivo::Arches::PartOf(scene).SetUpperArchReferencePoints();
    EXPECT_FLOAT_EQ(arch->GetEndClipping(), 0.0f);
}
