// What tells the two jaw kinds apart: the catalogue forms they load, their teeth and
// quadrants, where each tooth's space is stored, the widths sum, the tooth pick and the
// drag of a tooth's space.
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Mivo;
using ArchTest::FakeWidth;
using ArchTest::FakeWireCatalog;

namespace {

History::HistoryManager& JawsHistory()
{
    return History::HistoryManager::Instance();
}

void PutWidth(Geometry::Geometry& scene, int tooth, float width, bool defined = true, bool missing = false)
{
    delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth];
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth] = new FakeWidth(width, defined, missing);
}

TEST(ArchJawKinds, LoadEveryFormOfTheirJawInCatalogueOrder)
{
    FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene(nullptr);
    Arches::ArchMaxilla& upper = *scene.GetArchMaxilla();
    Arches::ArchMandible& lower = *scene.GetArchMandible();

    ASSERT_EQ(upper.m_vShapes.size(), 3u);
    const std::vector<int32_t> ids = {101, 102, 103};
    const std::vector<std::wstring> names = {L"Straight", L"", L"Br\u00e9sil"}; // Latin-1 text
    const std::vector<size_t> sizes = {5, 0, 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(upper.m_vShapes[i]->m_nWireID, ids[i]);
        EXPECT_EQ(upper.m_vShapes[i]->GetName(), names[i]);
        EXPECT_EQ(upper.m_vShapes[i]->m_vPoints.size(), sizes[i]);
    }
    EXPECT_EQ(upper.GetCurrentShape(), upper.m_vShapes[0]);
    EXPECT_FLOAT_EQ(upper.m_vShapes[2]->m_vPoints[1].x, 30.0f);

    ASSERT_EQ(lower.m_vShapes.size(), 1u);
    EXPECT_EQ(lower.GetCurrentWireID(), 201);
    EXPECT_EQ(lower.GetCurrentShape()->GetName(), L"Lower straight");

    // Forms by position within the library; the scene makes the upper arch first.
    const std::vector<std::string> calls = {"GetWireLibraryID(0)",   "GetMaxillaWireID(7,0)",
                                            "GetMaxillaWireID(7,1)", "GetMaxillaWireID(7,2)",
                                            "GetWireLibraryID(0)",   "GetMandibleWireID(7,0)"};
    EXPECT_EQ(ArchTest::Calls(), calls);
}

TEST(ArchJawKinds, WithoutAWireLibraryBothArchesAreEmpty)
{
    Arches::SetWireCatalog(Arches::WireCatalogFunctions());
    TestUtil::SceneWithParts scene(nullptr);
    for (Arches::Arch* arch : {static_cast<Arches::Arch*>(scene.GetArchMaxilla()),
                               static_cast<Arches::Arch*>(scene.GetArchMandible())}) {
        EXPECT_TRUE(arch->m_vShapes.empty());
        EXPECT_EQ(arch->GetCurrentShape(), nullptr);
        EXPECT_EQ(arch->GetCurrentShapeIndex(), -1);
        EXPECT_EQ(arch->Pick(0, -20, Math::Matrix()), -1);
        EXPECT_FLOAT_EQ(arch->GetLength(), 0.0f);
        arch->SetShowBolton(true); // the tooth pick needs a form too
        EXPECT_EQ(arch->Pick(0, -20, Math::Matrix()), -1);
        arch->SetBeginClippingAt({0, -20, 0}, {});
        EXPECT_FLOAT_EQ(arch->GetBeginClipping(), 0.0f);
    }
    // The layout needs a current form and gives nothing without one.
    Arches::TeethPositions positions;
    positions[3] = {};
    EXPECT_TRUE(scene.GetArchMaxilla()->GetTeethPositions(positions).empty());
}

TEST(ArchJawKinds, ToothOffsetsAreStoredPerJawWithTheLeftQuadrantFirst)
{
    FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene(nullptr);
    Arches::ArchMaxilla& upper = *scene.GetArchMaxilla();
    Arches::ArchMandible& lower = *scene.GetArchMandible();
    const struct
    {
        Arches::Arch* arch;
        int32_t tooth;
        int entry; // -1: outside the jaw
    } cases[] = {
        {&upper, 0, 8},   {&upper, 7, 15},  {&upper, 8, 0},      {&upper, 15, 7}, {&upper, 16, -1},
        {&upper, -1, -1}, {&lower, 16, 0},  {&lower, 23, 7},     {&lower, 24, 8}, {&lower, 31, 15},
        {&lower, 5, -1},  {&lower, 32, -1}, {&lower, 99999, -1},
    };
    for (const auto& c : cases) {
        Arches::Arch& arch = *c.arch;
        const Arches::Arch::Parameters before = arch.GetParameters();
        arch.SetToothOffset(c.tooth, 4.25f, nullptr);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(arch.m_fToothOffsets[i], i == c.entry ? 4.25f : 0.0f) << c.tooth << " entry " << i;
        EXPECT_EQ(arch.GetToothOffset(c.tooth), c.entry >= 0 ? 4.25f : 0.0f) << c.tooth;
        arch.SetParameters(before);
    }

    // With a set the earlier block is recorded there first; nobody is told.
    TestSupport::RecordingGeometryObserver observer;
    scene.AddObserver(&observer);
    History::HistorySet set;
    lower.SetToothOffset(20, 1.5f, &set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_TRUE(observer.calls.empty());
    set.Toggle();
    EXPECT_EQ(lower.GetToothOffset(20), 0.0f);
    // An index outside the jaw changes nothing, not even the set.
    lower.SetToothOffset(5, 1.5f, &set);
    EXPECT_EQ(set.GetCount(), 1);
}

TEST(ArchJawKinds, FindMeasuredTeethWithinTheirQuadrant)
{
    FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene(nullptr);
    PutWidth(scene, 2, 7);
    PutWidth(scene, 5, 7);
    PutWidth(scene, 9, 7, true, true); // marked missing
    PutWidth(scene, 12, 7, false);     // points not set
    PutWidth(scene, 14, 7);
    PutWidth(scene, 20, 7); // a lower tooth
    PutWidth(scene, 26, 7);
    Arches::ArchMaxilla& upper = *scene.GetArchMaxilla();
    Arches::ArchMandible& lower = *scene.GetArchMandible();

    const struct
    {
        Arches::Arch* arch;
        bool next; // FindNextMeasuredTooth, else FindFirstMeasuredTooth
        int32_t from;
        bool found;
        int32_t at; // the index afterwards
    } cases[] = {
        {&upper, false, 0, true, 2},
        {&upper, false, 2, true, 2},
        {&upper, true, 2, true, 5},
        {&upper, true, 5, false, 7},
        {&upper, false, 6, false, 7},
        {&upper, true, 7, false, 7},
        {&upper, false, 8, true, 14},
        {&upper, false, 9, true, 14},
        {&upper, true, 14, false, 15},
        {&upper, false, 15, false, 15},
        // The given index is tested first, whatever it is; outside the jaw that is all.
        {&upper, false, 20, true, 20},
        {&upper, false, 21, false, 21},
        {&upper, true, 20, false, 20},
        {&lower, false, 16, true, 20},
        {&lower, true, 20, false, 23},
        {&lower, false, 24, true, 26},
        {&lower, false, 2, true, 2},
        {&lower, false, 3, false, 3},
    };
    for (const auto& c : cases) {
        int32_t index = c.from;
        Measurements::Measurement* found =
            c.next ? c.arch->FindNextMeasuredTooth(index) : c.arch->FindFirstMeasuredTooth(index);
        const std::string what = std::string(c.next ? "next" : "first") + " from " + std::to_string(c.from);
        EXPECT_EQ(found != nullptr, c.found) << what;
        EXPECT_EQ(index, c.at) << what;
        if (found) {
            EXPECT_EQ(found, Mivo::Measurements::ItemsOf(scene).toothMeasurements.at(index)) << what;
        }
    }
}

TEST(ArchJawKinds, TeethWidthsSumCountsHundredthsOfEveryMeasuredToothOfTheJaw)
{
    FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene(nullptr);
    PutWidth(scene, 0, 8.564f);
    PutWidth(scene, 9, 7.005f);
    EXPECT_FLOAT_EQ(scene.GetArchMaxilla()->GetTeethWidthsSum(), 15.57f);
    // Usability plays no part; the other jaw's teeth do not count.
    PutWidth(scene, 15, 1.004f, false, true);
    PutWidth(scene, 16, 6.0f);
    EXPECT_FLOAT_EQ(scene.GetArchMaxilla()->GetTeethWidthsSum(), 16.57f);
    EXPECT_FLOAT_EQ(scene.GetArchMandible()->GetTeethWidthsSum(), 6.0f);

    Arches::ArchMandible alone(nullptr);
    EXPECT_FLOAT_EQ(alone.GetTeethWidthsSum(), 0.0f);
}

// The lower arch's straight form lies from (-20, -20, 0) to (20, -20, 0): teeth 31 (5 wide)
// and 32 (4) go from x = 0 towards x = 20, tooth 41 (5) from x = 0 towards x = -20.
class ArchToothDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        JawsHistory().Clear();
        PutWidth(scene, 16, 5);
        PutWidth(scene, 17, 4);
        PutWidth(scene, 24, 5);
        scene.AddObserver(&observer);
        arch = scene.GetArchMandible();
    }
    void TearDown() override { JawsHistory().Clear(); }

    FakeWireCatalog catalog;
    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
    Arches::ArchMandible* arch = nullptr;
};

TEST_F(ArchToothDragTest, PickFindsTheToothInTheBoltonViewElseTheWire)
{
    const Math::Matrix view;
    const struct
    {
        float x, y;
        int32_t bolton, plain;
    } cases[] = {
        {2, -20, 16, 99999},  {7, -20, 17, 99999},
        {-3, -20, 24, 99999}, {15, -20, 99999, 99999}, // on the wire, past the laid-out teeth
        {2, -19, -1, -1},                              // off the wire
    };
    for (const auto& c : cases) {
        arch->SetShowBolton(true);
        EXPECT_EQ(arch->Pick(c.x, c.y, view), c.bolton) << c.x;
        arch->SetShowBolton(false);
        EXPECT_EQ(arch->Pick(c.x, c.y, view), c.plain) << c.x;
    }
    arch->SetShowBolton(true);
    arch->SetLocked(true);
    EXPECT_EQ(arch->Pick(2, -20, view), -1);
}

TEST_F(ArchToothDragTest, DraggingAToothsSpaceClampsItBetween0And10)
{
    const struct
    {
        int32_t tooth;
        float offset;
        Math::Point delta;
        float expected;
    } cases[] = {
        {17, 2, {-3, 0, 0}, 0},                         // towards the middle by 3 from 2
        {17, 2, {9, 0, 0}, 10},                         // away by 9 from 2
        {17, 2, {-1, 0, 0}, 1}, {17, 2, {1, 4, 8}, 10}, // the drag counts by its whole length (9)
        {17, 6, {0, 3, 4}, 1}, // across the start's plane counts as towards the middle
        {24, 2, {2, 0, 0}, 0}, // the second side's middle lies towards +x
        {24, 2, {-3, 0, 0}, 5},
    };
    for (const auto& c : cases) {
        arch->SetToothOffset(c.tooth, c.offset, nullptr);
        arch->DragToothOffset(0, c.tooth, c.delta, false);
        EXPECT_FLOAT_EQ(arch->GetToothOffset(c.tooth), c.expected) << c.tooth << " " << c.delta.x;
    }

    // The first step of a drag records the block; the notifications are views and actions.
    arch->SetToothOffset(17, 2, nullptr);
    JawsHistory().Clear();
    observer.calls.clear();
    arch->DragToothOffset(0, 17, {1, 0, 0}, true);
    EXPECT_FLOAT_EQ(arch->GetToothOffset(17), 3.0f);
    EXPECT_EQ(JawsHistory().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{1, 2}));
    JawsHistory().Undo();
    EXPECT_FLOAT_EQ(arch->GetToothOffset(17), 2.0f);

    // A tooth that is not laid out keeps its space.
    arch->SetToothOffset(18, 2, nullptr);
    arch->DragToothOffset(0, 18, {5, 0, 0}, false);
    EXPECT_FLOAT_EQ(arch->GetToothOffset(18), 2.0f);
}

TEST_F(ArchToothDragTest, DraggingTheWireMovesTheWholeArch)
{
    arch->DragToothOffset(0, 99999, {0, 1, 0}, true);
    EXPECT_FLOAT_EQ(arch->GetPosition().y, -19.0f);
    EXPECT_EQ(scene.GetSelectedArch(), arch);
    EXPECT_EQ(JawsHistory().GetUndoCount(), 1);
    JawsHistory().Undo();
    EXPECT_FLOAT_EQ(arch->GetPosition().y, -20.0f);
}

} // namespace
