// Arch ends at the first molars: both arches are cut at the planes through the molar
// bracket point nearer to the premolar; a jaw with a tooth or bracket missing stays.
#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "brackets/bracketitems.h"
#include "history/historymanager.h"

#include "geometry/setupfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using PlacementTest::Translation;
using SetupTest::Code;
using SetupTest::Geometry;
using SetupTest::Index;
using SetupTest::Point;

namespace {

// A tooth of the jaw pair below with its bracket: tooth points 0 and 1 at x0 and x1 (y 5 for
// a premolar, 0 for a molar); the object may be left out.
void AddTooth(Geometry& scene, int fdi, float x0, float x1, bool withObject)
{
    if (withObject)
        PlacementTest::AddBox(scene, Code(fdi), Point(x0 - 1, -1, -1), Point(x0 + 1, 1, 1));
    auto* bracket = new Mivo::Brackets::Bracket(&scene, Index(fdi), 0);
    const float y = fdi % 10 == 5 ? 5.0f : 0.0f;
    SetupTest::SetToothPoint(bracket, 0, Point(x0, y, 0));
    SetupTest::SetToothPoint(bracket, 1, Point(x1, y, 0));
    Mivo::Brackets::ItemsOf(scene).brackets[Index(fdi)] = bracket;
}

// Premolars at +-15, molars from +-20 (near) to +-28 (far), in both jaws; both wires run
// straight along x from -30 to 30, so an end's length is the distance from x = -30 (start)
// or x = 30 (end). The ends start at 1.5 and 2.5.
void PrepareJaws(Geometry& scene, int leaveOutObject = 0)
{
    for (Mivo::Arches::Arch* arch : {static_cast<Mivo::Arches::Arch*>(scene.GetArchMaxilla()),
                                     static_cast<Mivo::Arches::Arch*>(scene.GetArchMandible())}) {
        SetupTest::SetWireForm(arch, {Point(-30, 0, 0), Point(0, 0, 0), Point(30, 0, 0)});
        arch->m_ptPosition = Point(0, 0, 0);
        arch->m_fBeginClipping = 1.5f;
        arch->m_fEndClipping = 2.5f;
    }
    for (const int right : {10, 40}) {
        const int left = right == 10 ? 20 : 30;
        AddTooth(scene, right + 5, -15.0f, -18.0f, leaveOutObject != right + 5);
        AddTooth(scene, right + 6, -28.0f, -20.0f, leaveOutObject != right + 6);
        AddTooth(scene, left + 5, 15.0f, 18.0f, leaveOutObject != left + 5);
        AddTooth(scene, left + 6, 20.0f, 28.0f, leaveOutObject != left + 6);
    }
}

class ArchEnds : public ::testing::Test
{
protected:
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    Mivo::Arches::Arch& Upper() { return *scene.GetArchMaxilla(); }
    Mivo::Arches::Arch& Lower() { return *scene.GetArchMandible(); }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(ArchEnds, BothArchesEndAtTheirFirstMolars)
{
    PrepareJaws(scene);
    Mivo::Arches::PartOf(scene).CalculateArchLengthsFromBrackets();
    for (Mivo::Arches::Arch* arch : {&Upper(), &Lower()}) {
        SCOPED_TRACE(arch == &Upper() ? "upper" : "lower");
        EXPECT_NEAR(arch->GetBeginClipping(), 10.0f, 1e-4);
        EXPECT_NEAR(arch->GetEndClipping(), 10.0f, 1e-4);
    }
    // Nothing of this is an undo step.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);
}

// A tie between the molar's points takes point 1 as the near one.
TEST_F(ArchEnds, OnATiePointOneIsNear)
{
    PrepareJaws(scene);
    SetupTest::SetToothPoint(Mivo::Brackets::ItemsOf(scene).brackets[Index(15)], 0,
                             Point(-24, 5, 0)); // 4 from -20 and -28
    Mivo::Arches::PartOf(scene).CalculateArchLengthsFromBrackets();
    EXPECT_NEAR(Upper().GetBeginClipping(), 10.0f, 1e-4); // 16's point 1 lies at -20
    SetupTest::SetToothPoint(Mivo::Brackets::ItemsOf(scene).brackets[Index(16)], 0, Point(-20, 0, 0));
    SetupTest::SetToothPoint(Mivo::Brackets::ItemsOf(scene).brackets[Index(16)], 1, Point(-28, 0, 0));
    Mivo::Arches::PartOf(scene).CalculateArchLengthsFromBrackets();
    EXPECT_NEAR(Upper().GetBeginClipping(), 2.0f, 1e-4);
}

// A missing bracket on any of a jaw's four teeth leaves that arch as it was; the other
// jaw is still fitted.
TEST_F(ArchEnds, MissingBracketLeavesItsArch)
{
    for (const int missing : {15, 16, 25, 26, 45, 46, 35, 36}) {
        SCOPED_TRACE(missing);
        TestUtil::SceneWithParts local(nullptr);
        PrepareJaws(local);
        SetupTest::RemoveBracket(local, missing);
        Mivo::Arches::PartOf(local).CalculateArchLengthsFromBrackets();
        const bool upperMissing = missing < 30;
        Mivo::Arches::Arch* upper = local.GetArchMaxilla();
        Mivo::Arches::Arch* lower = local.GetArchMandible();
        Mivo::Arches::Arch* stays = upperMissing ? upper : lower;
        Mivo::Arches::Arch* fitted = upperMissing ? lower : upper;
        EXPECT_EQ(stays->GetBeginClipping(), 1.5f);
        EXPECT_EQ(stays->GetEndClipping(), 2.5f);
        EXPECT_NEAR(fitted->GetBeginClipping(), 10.0f, 1e-4);
        EXPECT_NEAR(fitted->GetEndClipping(), 10.0f, 1e-4);
    }
}

// A missing tooth object is placed by the jaw model, else by the jaw without teeth; with
// neither the jaw is skipped.
TEST_F(ArchEnds, MissingToothFallsBackToTheJaw)
{
    const struct
    {
        int tooth;     // the molar whose object is missing
        int jawModel;  // the codes of the stand-ins of its jaw
        int jawBase;
    } jaws[] = {{16, 0x0000, 0x0700}, {46, 0x10000, 0x10700}};
    for (const auto& jaw : jaws) {
        SCOPED_TRACE(jaw.tooth);
        TestUtil::SceneWithParts local(nullptr);
        PrepareJaws(local, jaw.tooth);
        Mivo::Arches::Arch* arch = jaw.tooth < 30 ? static_cast<Mivo::Arches::Arch*>(local.GetArchMaxilla())
                                                  : static_cast<Mivo::Arches::Arch*>(local.GetArchMandible());
        Mivo::Arches::PartOf(local).CalculateArchLengthsFromBrackets();
        EXPECT_EQ(arch->GetBeginClipping(), 1.5f);

        PlacementTest::AddBox(local, jaw.jawBase)->SetMatrix(Translation(3, 0, 0));
        Mivo::Arches::PartOf(local).CalculateArchLengthsFromBrackets();
        EXPECT_NEAR(arch->GetBeginClipping(), 13.0f, 1e-4); // -20 carried to -17
        EXPECT_NEAR(arch->GetEndClipping(), 10.0f, 1e-4);

        PlacementTest::AddBox(local, jaw.jawModel)->SetMatrix(Translation(-4, 0, 0));
        Mivo::Arches::PartOf(local).CalculateArchLengthsFromBrackets();
        EXPECT_NEAR(arch->GetBeginClipping(), 6.0f, 1e-4); // the jaw model comes first
    }
}

} // namespace
