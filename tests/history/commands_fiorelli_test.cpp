// The 3D arch's undo command: its spacing values change places and the layout follows.
#include "historytestsupport.h"

#include "arches/fiorelliarch.h"
#include "arches/historycommandfiorelliarch.h"

#include <vector>

namespace {

using Mivo::Arches::FiorelliArch;
using Mivo::Math::Point;
using TestSupport::HistoryFixture;

// Sets up a small arch whose layout can be worked out by hand. Tests take a State before an edit
// and demand the same numbers after an undo.
class FiorelliCommandTest : public HistoryFixture
{
protected:
    FiorelliCommandTest()
    {
        arch.m_vUpperCurve = {Point(-40, 0, 0), Point(0, 0, 0), Point(40, 0, 0)};
        arch.m_vLowerCurve = {Point(-40, 0, -10), Point(0, 0, -10), Point(40, 0, -10)};
        for (int list = 0; list < 4; ++list) {
            const float z = list < 2 ? 0.0f : -10.0f;
            // Two spans that meet at -7: 1 to -7 is 8 wide, -7 to -13 is 6 wide. The first x, 1,
            // is the base of the positions expected further down.
            arch.m_vToothPoints[list] = {Point(1, 0, z), Point(-7, 0, z), Point(-7, 0, z), Point(-13, 0, z)};
        }
        arch.Calculate();
    }

    // Holds copies, so a later exchange in the arch cannot change a State already taken. The first
    // index of values is 0 for upper and 1 for lower, then comes the entry, then stripping 1,
    // stripping 2 and space.
    struct State
    {
        std::vector<Point> points[4];
        float values[2][16][3];
    };

    State Capture() const
    {
        State state;
        for (int list = 0; list < 4; ++list)
            state.points[list] = arch.m_vArchPoints[list];
        const Mivo::Arches::ArchToothParameters* records[2] = {&arch.m_UpperParameters,
                                                               &arch.m_LowerParameters};
        for (int r = 0; r < 2; ++r) {
            for (int e = 0; e < 16; ++e) {
                state.values[r][e][0] = records[r]->m_aEntries[e].fStripping1;
                state.values[r][e][1] = records[r]->m_aEntries[e].fStripping2;
                state.values[r][e][2] = records[r]->m_aEntries[e].fSpace;
            }
        }
        return state;
    }

    void ExpectState(const State& expected, const char* what) const
    {
        const State now = Capture();
        for (int list = 0; list < 4; ++list) {
            // Stands before the loop so that one index fits both lists. A failure leaves only this
            // function; the calling test runs on.
            ASSERT_EQ(now.points[list].size(), expected.points[list].size()) << what;
            for (size_t i = 0; i < now.points[list].size(); ++i)
                EXPECT_EQ(now.points[list][i].DistanceTo(expected.points[list][i]), 0.0f) << what << " " << i;
        }
        for (int r = 0; r < 2; ++r)
            for (int e = 0; e < 16; ++e)
                for (int v = 0; v < 3; ++v)
                    EXPECT_EQ(now.values[r][e][v], expected.values[r][e][v]) << what << " " << r << " " << e;
        // The start indexes are not part of State, because no edit or exchange may move them.
        EXPECT_EQ(arch.m_UpperParameters.m_nLeftStart, 8);
        EXPECT_EQ(arch.m_LowerParameters.m_nRightStart, 24);
    }

    FiorelliArch arch{nullptr};
};

TEST_F(FiorelliCommandTest, UndoAndRedoOfEachEditRestoreValuesAndLayout)
{
    struct Case
    {
        const char* name;
        void (*edit)(FiorelliArch&, Mivo::History::HistorySet*);
    };
    const Case cases[] = {
        {"stripping",
         [](FiorelliArch& a, Mivo::History::HistorySet* s) { a.SetStripping(0x0B00, 2, -0.75f, s); }},
        {"space", [](FiorelliArch& a, Mivo::History::HistorySet* s) { a.SetSpace(297, 1.5f, s); }},
        {"clear spaces", [](FiorelliArch& a, Mivo::History::HistorySet* s) { a.ClearSpaces(s); }},
    };
    // Spaces and strippings to start from, so that clearing changes something.
    arch.SetSpace(11, 0.5f, nullptr);
    arch.SetSpace(297, 0.25f, nullptr);
    arch.SetStripping(0x12900, 1, 0.3f, nullptr);
    for (const Case& c : cases) {
        const State before = Capture();
        auto* set = new Mivo::History::HistorySet;
        c.edit(arch, set);
        // An edit has to record itself as one command, so that a single Undo takes all of it back,
        // even ClearSpaces, which changes two spaces here.
        ASSERT_EQ(set->GetCount(), 1) << c.name;
        const State after = Capture();
        History().AddSet(set);

        // The second round shows that the exchange can be repeated both ways. The last Redo leaves
        // the edit in force for the next case: space 297 goes from 0.25 to 1.5 in the second case
        // and is still 1.5 when the third clears it.
        History().Undo();
        ExpectState(before, c.name);
        History().Redo();
        ExpectState(after, c.name);
        History().Undo();
        ExpectState(before, c.name);
        History().Redo();
    }
    // Redone edits: the last case cleared every space; one more undo brings them back.
    EXPECT_EQ(arch.GetSpace(11), 0.0f);
    History().Undo();
    EXPECT_EQ(arch.GetSpace(11), 0.5f);
    EXPECT_EQ(arch.GetSpace(297), 1.5f);
    // The base x of 1 less the restored space of 0.5 gives 0.5.
    EXPECT_FLOAT_EQ(arch.m_vArchPoints[FiorelliArch::kUpperRight][0].x, 0.5f);
}

TEST_F(FiorelliCommandTest, EditsWithoutASetRecordNothingAndGivenRecordsAreTaken)
{
    arch.SetStripping(0x0B00, 1, 1.0f, nullptr);
    arch.SetSpace(11, 1.0f, nullptr);
    arch.ClearSpaces(nullptr);
    EXPECT_FALSE(History().CanUndo());

    // A command built from given records puts those in place at its first exchange.
    Mivo::History::Arches::HistoryCommandFiorelliArch::Records records;
    // Entry 0 of the upper records reads back as GetSpace(11), and entry 24 of the lower ones as
    // GetStripping(0x12900, 2).
    records.upper.SetSpace(0, 2.0f);
    records.lower.SetStripping2(24, 1.0f);
    Mivo::History::HistorySet set;
    auto* command = new Mivo::History::Arches::HistoryCommandFiorelliArch(&set, 0, &arch, &records);
    set.Add(command);
    command->Swap();
    EXPECT_EQ(arch.GetSpace(11), 2.0f);
    EXPECT_EQ(arch.GetStripping(0x12900, 2), 1.0f);
    EXPECT_EQ(arch.GetStripping(0x0B00, 1), 0.0f); // the given records replaced it
    // The layout has to follow the exchange at once: 1 - 2.0 = -1 here, and -7 - 1.0 = -8 for the
    // second lower point.
    EXPECT_FLOAT_EQ(arch.m_vArchPoints[FiorelliArch::kUpperRight][0].x, -1.0f);
    EXPECT_FLOAT_EQ(arch.m_vArchPoints[FiorelliArch::kLowerRight][1].x, -8.0f);

    // Other kinds exchange nothing.
    Mivo::History::Arches::HistoryCommandFiorelliArch other(&set, 1, &arch, nullptr);
    arch.SetSpace(11, 3.0f, nullptr);
    // The space became 3.0 after this command was made, so an exchange with values taken at
    // construction would show up as 2.0.
    other.Swap();
    EXPECT_EQ(arch.GetSpace(11), 3.0f);
}

} // namespace
