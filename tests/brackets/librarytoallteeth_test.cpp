// One catalogue library applied to every tooth at once: brackets switched and glued again
// on worker threads in one undo step, and the motion appliances' length choice and errors.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "motionfixtures.h"

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketlibrarytoallteethjob.h"
#include "brackets/motioncatalog.h"
#include "brackets/motionlibrarytoallteethjob.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

namespace {

using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets;
using Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

#if defined(VELUNDA_BRACKET_CATALOG_DIR)
// Null when the build has no bracket catalogue; the fixture tests it before loading anything.
const char* const kAllTeethBracketDir = VELUNDA_BRACKET_CATALOG_DIR;
#else
const char* const kAllTeethBracketDir = nullptr;
#endif

// Library 1 offers every position; library 3 (lingual) stops at the second premolars.
constexpr int kFullLibrary = 1;
constexpr int kShortLibrary = 3;

// Every upper tooth but the third molars as a box in a row along x, each with a complete
// bracket of the full library glued on its labial face (y = 18).
struct UpperRow
{
    TestUtil::SceneWithParts scene{nullptr};
    // Tooth indices that carry a bracket, in ascending order: 0 to 6 and 8 to 14, fourteen in all.
    std::vector<int> indices;

    UpperRow()
    {
        // Indices 7 and 15 are the upper third molars: the first is skipped in the loop, the
        // second lies past its end.
        for (int i = 0; i <= 14; ++i) {
            if (i == 7)
                continue;
            // The boxes are 8 wide and 20 apart, so neighbours never touch. Tooth 3 is centred on
            // x = 60 and spans 56 to 64.
            const float dx = 20.0f * static_cast<float>(i);
            GeometryObject* tooth = MakeBox(Point(-4 + dx, 10, -5), Point(4 + dx, 18, 5), 5).release();
            tooth->SetTypeCode(Geometry::GetToothTypeCode(i));
            scene.AppendGeometryObject(tooth);
            auto* bracket = new Bracket(&scene, i, 0);
            auto& s = bracket->GetSettings();
            s.SetLibraryID(kFullLibrary);
            s.SetBracketNr(i);
            // Points 0 and 1 lie on the two x sides of the box at z = -3.5, points 2 and 3 on its
            // back and front faces at z = 3. All coordinates shift with dx, so each tooth gets the
            // same measurements relative to its own box.
            s.RestoreToothPoint(0, Picked(-4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(1, Picked(4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(2, Picked(dx, 10, 3.0f), true);
            s.RestoreToothPoint(3, Picked(dx, 18, 3.0f), true);
            // The plane points go round the box outline at its middle x: back (y = 10), bottom (z
            // = -5), front (y = 18), top (z = 5). All four are set before the anterior plane is
            // completed.
            s.SetPlanePoint(Picked(dx, 10, -0.5f), 0);
            s.SetPlanePoint(Picked(dx, 14, -5), 1);
            s.SetPlanePoint(Picked(dx, 18, -0.5f), 2);
            s.SetPlanePoint(Picked(dx, 14, 5), 3);
            s.CompleteAnteriorPlane();
            s.SetSectionPosition(0.5f);
            s.SetEdgeDistance(1.0f);
            s.SetUsed(true);
            Mivo::Brackets::PartOf(scene).brackets[i] = bracket;
            // Gluing comes last, once the points, planes, position and edge distance it works from
            // are set; the first test asserts that it succeeded for each tooth.
            bracket->GlueBracket(tooth, false);
            indices.push_back(i);
        }
    }
    Bracket* At(int i) { return Mivo::Brackets::PartOf(scene).brackets.at(i); }
};

// Everything of a bracket that the run may change.
std::vector<float> Fingerprint(const Bracket& b)
{
    // Six settings and four base points of three coordinates give 18 floats. They are compared
    // exactly, without a tolerance, so undo must bring back the very same values and not merely
    // near ones.
    std::vector<float> v{
        float(b.GetLibraryID()), float(b.GetSettings().GetBracketNr()), float(b.IsUsed()),
        float(b.IsGlued()),      b.GetSettings().GetAngulation(),       b.GetSettings().GetSectionPosition()};
    for (unsigned k = 0; k < 4; ++k) {
        const Point p = b.GetSettings().GetBasePoint(k).point;
        v.insert(v.end(), {p.x, p.y, p.z});
    }
    return v;
}

// Loads the catalogue and starts each test with an empty history, so that undo counts can be
// checked as absolute numbers.
class LibraryToAllTeeth : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kAllTeethBracketDir) {
            SKIP_OR_FAIL("the brackets catalogue library is not built");
        }
        ASSERT_TRUE(Mivo::Brackets::LoadBracketCatalog(QString::fromUtf8(kAllTeethBracketDir)));
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        // The worker count is static and would otherwise carry over from a test that chose 1 or 4
        // into the next one.
        GeometryJobOnSelectedLibraryToAllBrackets::SetWorkerCountForTesting(0);
    }
};

TEST_F(LibraryToAllTeeth, BracketsTheLibraryLacksAreSwitchedOffTheOthersGluedAgainInOneUndoStep)
{
    // Pins down the catalogue's boundary first: index 4 is offered and index 5 is not. If the
    // catalogue changed, the test would stop here and not fail confusingly further down.
    ASSERT_FALSE(Mivo::Brackets::IsBracketAvalible(kShortLibrary, 5, 0));
    ASSERT_TRUE(Mivo::Brackets::IsBracketAvalible(kShortLibrary, 4, 0));
    UpperRow row;
    std::vector<std::vector<float>> before;
    for (int i : row.indices) {
        ASSERT_TRUE(row.At(i)->IsComplete()) << i;
        ASSERT_TRUE(row.At(i)->IsGlued()) << i;
        // Entry k belongs to row.indices[k], not to tooth k: because index 7 is left out, entry 7
        // describes tooth 8. The comparison after the undo relies on this pairing.
        before.push_back(Fingerprint(*row.At(i)));
    }
    GeometryJobOnSelectedLibraryToAllBrackets::SetWorkerCountForTesting(4);
    // The two flags after the library choose the upper and the lower jaw, and the next one asks
    // for a placement reset. Only the upper jaw is chosen here.
    EXPECT_TRUE(Mivo::Brackets::PartOf(row.scene).ApplyBracketLibraryToAllTeeth(kShortLibrary, true, false,
                                                                                true, nullptr));
    // All teeth together make one step, even though four workers shared them.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    for (int i : row.indices) {
        const Bracket& b = *row.At(i);
        const bool offered = Mivo::Brackets::IsBracketAvalible(kShortLibrary, i, 0);
        // i % 8 is the place counted from the midline on either side, so 5, 6, 13 and 14 are the
        // molars library 3 lacks; 13 % 8 = 5, for example.
        if (i % 8 >= 5) {
            EXPECT_FALSE(offered) << i;
            EXPECT_FALSE(b.IsUsed()) << i;
            // A bracket that is switched off keeps its old library number, so it never names a
            // library that has no such bracket.
            EXPECT_EQ(b.GetLibraryID(), kFullLibrary) << i;
        } else {
            EXPECT_TRUE(offered) << i;
            EXPECT_TRUE(b.IsUsed()) << i;
            EXPECT_EQ(b.GetLibraryID(), kShortLibrary) << i;
            EXPECT_TRUE(b.IsGlued()) << i;
            EXPECT_EQ(b.GetSettings().GetBracketNr(), i) << i;
        }
    }
    // A single undo has to switch the molars on again and also give the other brackets their
    // former library and placement.
    HistoryManager::Instance().Undo();
    for (size_t k = 0; k < row.indices.size(); ++k)
        EXPECT_EQ(Fingerprint(*row.At(row.indices[k])), before[k]) << row.indices[k];
}

TEST_F(LibraryToAllTeeth, OneWorkerAndFourWorkersLeaveTheSameScene)
{
    // Two rows built alike, because a run changes its scene and the second run needs the same
    // starting state.
    UpperRow one;
    UpperRow four;
    GeometryJobOnSelectedLibraryToAllBrackets::SetWorkerCountForTesting(1);
    Mivo::Brackets::PartOf(one.scene).ApplyBracketLibraryToAllTeeth(2, true, true, true, nullptr);
    GeometryJobOnSelectedLibraryToAllBrackets::SetWorkerCountForTesting(4);
    Mivo::Brackets::PartOf(four.scene).ApplyBracketLibraryToAllTeeth(2, true, true, true, nullptr);
    // Exact equality shows that the result depends neither on how the teeth are shared out among
    // the workers nor on which one finishes first.
    for (int i : one.indices)
        EXPECT_EQ(Fingerprint(*one.At(i)), Fingerprint(*four.At(i))) << i;
    // Without this check two runs that both did nothing would also count as equal.
    EXPECT_EQ(one.At(0)->GetLibraryID(), 2);
}

TEST_F(LibraryToAllTeeth, NeitherJawDoesNothingAndRecordsNoStep)
{
    UpperRow row;
    const std::vector<float> before = Fingerprint(*row.At(0));
    // Choosing no jaw still returns true, so the caller cannot tell it from a run that changed
    // something; only the unchanged history and bracket show it.
    EXPECT_TRUE(Mivo::Brackets::PartOf(row.scene).ApplyBracketLibraryToAllTeeth(kShortLibrary, false, false,
                                                                                true, nullptr));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(Fingerprint(*row.At(0)), before);
}

TEST_F(LibraryToAllTeeth, WithoutResetABracketThatHadALibraryKeepsItsPlacement)
{
    UpperRow row;
    // Taken by value before the run, so it still holds the old position afterwards.
    const Point base = row.At(1)->GetSettings().GetBasePoint(0).point;
    // An angulation set by hand makes a lost placement visible: the library goes from 1 to 2,
    // while the 7 and the base point have to stay.
    row.At(1)->GetSettings().SetAngulation(7.0f);
    Mivo::Brackets::PartOf(row.scene).ApplyBracketLibraryToAllTeeth(2, true, false, false, nullptr);
    EXPECT_EQ(row.At(1)->GetLibraryID(), 2);
    EXPECT_FLOAT_EQ(row.At(1)->GetSettings().GetAngulation(), 7.0f);
    EXPECT_EQ(row.At(1)->GetSettings().GetBasePoint(0).point.x, base.x);
}

TEST(MotionLengthChoice, NearestOfferedLengthWithTheLongerFirst)
{
    // The length is compared only where found is true; in the other cases just the return value
    // counts.
    struct Case
    {
        std::vector<int32_t> lengths;
        double distance;
        bool found;
        int32_t length;
    };
    // Candidates are tried outward from the truncated distance x in the order x, x + 1, x - 1, x +
    // 2. For {19, 25} at 20.0 the lengths 20 and 21 are absent and 19 is taken before 22 is looked
    // at.
    const Case cases[] = {
        {{20, 21}, 20.9, true, 20},     // truncated, not rounded
        {{19, 21}, 20.2, true, 21},     // x absent: x + 1 before x - 1
        {{19, 25}, 20.0, true, 19},     // x - 1 before x + 2
        {{12}, 30.5, true, 12},         // far below
        {{34}, 3.0, true, 34},          // far above
        {{}, 20.0, false, 0},           // nothing offered
        {{20}, std::nan(""), false, 0}, // no distance
    };
    for (const Case& c : cases) {
        int32_t length = 0;
        EXPECT_EQ(GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(c.lengths, c.distance, length),
                  c.found)
            << c.distance;
        if (c.found) {
            EXPECT_EQ(length, c.length) << c.distance;
        }
    }
}

// Both molars fail for different reasons, which shows that the texts are collected over the whole
// run and that one failure does not hide the other.
TEST(MotionLibraryToAllTeeth, EachFailingMolarAddsItsTextAndTheTextIsShownOnce)
{
    if (!MotionFixtures::CatalogDir()) {
        SKIP_OR_FAIL("the motion catalogue library is not built");
    }
    ASSERT_TRUE(Mivo::Brackets::LoadMotionCatalog(QString::fromUtf8(MotionFixtures::CatalogDir())));
    HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene{nullptr};
    // Molar 16 without its canine; molar 26 with an incomplete canine bracket.
    Mivo::Brackets::PartOf(scene).brackets[5] = new Bracket(&scene, 5, 0);
    // The canine is three places nearer the midline than the first molar: index 10 for molar 13,
    // index 2 for molar 5. Index 2 is left empty, and the bracket at 10 has no points set, so it
    // is incomplete.
    Mivo::Brackets::PartOf(scene).brackets[13] = new Bracket(&scene, 13, 0);
    Mivo::Brackets::PartOf(scene).brackets[10] = new Bracket(&scene, 10, 0);
    std::vector<QString> shown;
    // The sink is static and captures the local list by reference, so it is cleared right after
    // the run, ahead of the fatal assertion that could leave the test early.
    Mivo::Brackets::BracketScenePart::libraryMessageSink =
        [&shown](const QString& title, const QString& text) { shown.push_back(title + "|" + text); };
    // The call returns true even though neither molar could be fitted; the failures show only in
    // the message.
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).ApplyMotionLibraryToAllTeeth(1, true, false, true, nullptr));
    Mivo::Brackets::BracketScenePart::libraryMessageSink = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    const QString incomplete =
        "Missing tooth or tooth does not have all the measurements cause the algorithm "
        "will NOT work";
    // The workers may take the molars in either order.
    const QString a = "Error|Missing tooth algorithm will not work\n" + incomplete;
    // Only the first text ends in a line break, so the two orders differ in more than sequence:
    // here the texts run together and the break comes at the end.
    const QString b = "Error|" + incomplete + "Missing tooth algorithm will not work\n";
    EXPECT_TRUE(shown[0] == a || shown[0] == b) << shown[0].toStdString();
    HistoryManager::Instance().Clear();
}

} // namespace
