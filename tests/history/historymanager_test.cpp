/*
 * Checks the history manager's undo and redo lists, the order in which a set runs its commands'
 * steps, and who disposes of commands. Sets enter the undo list through AddSet, AddCommand or
 * CommitCurrent, and Undo and Redo toggle them and move them between the two lists. The manager is
 * a singleton, so each test relies on the fixture's reset for empty lists. Commands keep raw
 * pointers to test locals, so logs and counters must stay alive until the commands that use them
 * are released.
 */
#include "history/historytestsupport.h"

using namespace Mivo::History;
using TestSupport::HistoryFixture;
using TestSupport::Target;
using TestSupport::ValueCommand;

namespace {

// Records c1 and c2 on one target: S0 before c1, S1 before c2, S2 live.
HistorySet* TwoStepSet(Target& target, std::vector<std::string>* log = nullptr)
{
    HistorySet* set = new HistorySet;
    target.value = 0;
    // Each command is created just before the change it covers, so the snapshots are 0 and 1 while
    // the live value ends at 2.
    set->Add(new ValueCommand(set, &target, log));
    target.value = 1;
    set->Add(new ValueCommand(set, &target, log));
    target.value = 2;
    return set;
}

using HistoryManagerTest = HistoryFixture;

TEST_F(HistoryManagerTest, TwoCommandsOnOneObjectUndoToFirstStateRedoToLast)
{
    Target target;
    std::vector<std::string> log;
    HistorySet* set = TwoStepSet(target, &log);
    // The command list runs newest first, so back() is the command recorded first and front() the
    // one recorded last.
    const uint32_t first = set->GetCommands().back()->GetId();
    const uint32_t second = set->GetCommands().front()->GetId();
    EXPECT_EQ(set->GetFirstCommandId(), second);
    History().AddSet(set);
    ASSERT_EQ(History().GetUndoCount(), 1);

    // Undo swaps 2 with the newer snapshot 1, then 1 with the older snapshot 0. The snapshots now
    // hold 2 and 1, which is what redo needs.
    History().Undo();
    EXPECT_EQ(target.value, 0);
    // Both commands raise the counter of the same target before the swaps and lower it afterwards,
    // so it must be back at 0.
    EXPECT_EQ(target.GetUpdateCounter(), 0);
    // Newest first on undo; all prepares before any exchange, all exchanges before any notification.
    const std::vector<std::string> undoLog = {
        "before " + std::to_string(second), "before " + std::to_string(first),
        "swap " + std::to_string(second),   "swap " + std::to_string(first),
        "after " + std::to_string(second),  "after " + std::to_string(first)};
    EXPECT_EQ(log, undoLog);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 1);

    log.clear();
    History().Redo();
    EXPECT_EQ(target.value, 2);
    // Three steps for each of two commands give six entries; indexes 0 and 1 are the prepares, so
    // index 2 is the first exchange.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[2], "swap " + std::to_string(first)); // oldest first on redo
    EXPECT_EQ(History().GetRedoCount(), 0);

    History().Undo();
    EXPECT_EQ(target.value, 0);
    History().Clear(); // the commands log into locals of this test
}

TEST_F(HistoryManagerTest, EmptySetKeepsRedoListAndNewStepClearsIt)
{
    Target target;
    History().AddSet(TwoStepSet(target));
    History().Undo();
    ASSERT_EQ(History().GetRedoCount(), 1);

    // The manager takes the empty set but makes no step of it, so redo stays possible.
    History().AddSet(new HistorySet);
    EXPECT_EQ(History().GetRedoCount(), 1);
    EXPECT_EQ(History().GetUndoCount(), 0);
    History().AddSet(nullptr);
    History().AddCommand(nullptr);
    History().CommitCurrent(); // empty current set: nothing
    EXPECT_EQ(History().GetRedoCount(), 1);
    EXPECT_EQ(History().GetUndoCount(), 0);

    History().AddCommand(new ValueCommand(nullptr, &target));
    EXPECT_EQ(History().GetRedoCount(), 0);
    EXPECT_EQ(History().GetUndoCount(), 1);

    // Puts a set back on the redo list, so that the route through the current set also has
    // something to clear.
    History().Undo();
    History().AddToCurrentSet(new ValueCommand(nullptr, &target));
    History().CommitCurrent();
    EXPECT_EQ(History().GetRedoCount(), 0);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_TRUE(History().GetCurrentSet()->IsEmpty());
}

TEST_F(HistoryManagerTest, TopUndoQueriesFollowTheRedoList)
{
    Target target;
    EXPECT_EQ(History().GetTopUndoSet(), nullptr);
    // 0 can stand for "no command" because serial ids start at 1 or higher.
    EXPECT_EQ(History().GetTopUndoCommandId(), 0u);

    ValueCommand* command = new ValueCommand(nullptr, &target);
    const uint32_t id = command->GetId();
    History().AddCommand(command);
    EXPECT_EQ(History().GetTopUndoCommandId(), id);
    EXPECT_TRUE(History().TopUndoSetContains(static_cast<int>(id)));
    EXPECT_FALSE(History().TopUndoSetContains(static_cast<int>(id + 1000)));

    History().AddCommand(new ValueCommand(nullptr, &target));
    History().Undo();
    // The set with id is on top again, but the redo list is not empty.
    EXPECT_FALSE(History().TopUndoSetContains(static_cast<int>(id)));
    // The id query answers 0 while anything can be redone, although GetTopUndoSet still returns
    // the set itself.
    EXPECT_EQ(History().GetTopUndoCommandId(), 0u);
    ASSERT_NE(History().GetTopUndoSet(), nullptr);
    EXPECT_TRUE(History().GetTopUndoSet()->ContainsCommand(id));

    History().AddSet(new HistorySet); // empty: redo list stays, answer stays false
    EXPECT_FALSE(History().TopUndoSetContains(static_cast<int>(id)));
}

TEST_F(HistoryManagerTest, RecordingDuringUndoOrRedoIsRefused)
{
    Target target;
    Target other;
    int releasedRefused = 0;
    int destroyedRefused = 0;
    HistorySet* set = new HistorySet;
    ValueCommand* command = new ValueCommand(set, &target);
    set->Add(command);
    target.value = 5;
    bool hookRan = false;
    // Tries three ways of recording from inside a running toggle: a single command, a ready-made
    // set and a scoped set. None may alter the lists being worked on.
    command->afterSwapHook = [&]() {
        hookRan = true;
        EXPECT_TRUE(History().IsInUndoRedo());
        ValueCommand* refused = new ValueCommand(nullptr, &other);
        refused->released = &releasedRefused;
        refused->destroyed = &destroyedRefused;
        History().AddCommand(refused);

        HistorySet* refusedSet = new HistorySet;
        refusedSet->Add(new ValueCommand(refusedSet, &other));
        History().AddSet(refusedSet);

        {
            CommandsSet nested;
            nested.Add(new ValueCommand(&nested, &other));
        }
    };
    History().AddSet(set);

    // Round 0 undoes and round 1 redoes the same set, so the hook runs once in each direction and
    // the flag is reset to prove it.
    for (int round = 0; round < 2; ++round) {
        hookRan = false;
        if (round == 0)
            History().Undo();
        else
            History().Redo();
        EXPECT_TRUE(hookRan);
        EXPECT_FALSE(History().IsInUndoRedo());
        EXPECT_EQ(History().GetUndoCount(), round == 0 ? 0 : 1);
        EXPECT_EQ(History().GetRedoCount(), round == 0 ? 1 : 0);
        EXPECT_TRUE(History().GetCurrentSet()->IsEmpty());
    }
    // The refused command is destroyed without its Release step.
    EXPECT_EQ(destroyedRefused, 2);
    EXPECT_EQ(releasedRefused, 0);
    EXPECT_EQ(target.value, 5);
}

TEST_F(HistoryManagerTest, SilentToggleSkipsPrepareAndNotifyButStillReverses)
{
    Target target;
    std::vector<std::string> log;
    HistorySet* set = TwoStepSet(target, &log);
    // Silent mode leaves out the before and after steps, so two commands log two lines instead of
    // six.
    set->SetSilent(true);
    const uint32_t newest = set->GetFirstCommandId();
    set->Toggle();
    EXPECT_EQ(target.value, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "swap " + std::to_string(newest));
    // Toggling also reverses the command list, so the older command is now at the front and the
    // next toggle would run oldest first.
    EXPECT_NE(set->GetFirstCommandId(), newest);
    // This set was never given to the manager, so the test still owns it.
    delete set;
}

TEST_F(HistoryManagerTest, UndoOnEmptyListAndSecondUndoDoNothing)
{
    Target target;
    History().Undo();
    History().Redo();
    History().UndoAndForget();
    EXPECT_EQ(History().GetUndoCount(), 0);

    History().AddSet(TwoStepSet(target));
    History().Undo();
    // The undo list is now empty and the set sits in the redo list; a stray second toggle would
    // overwrite this 7.
    target.value = 7; // a second undo must not touch the target
    History().Undo();
    EXPECT_EQ(target.value, 7);
    EXPECT_EQ(History().GetRedoCount(), 1);
}

TEST_F(HistoryManagerTest, UndoAndForgetDestroysTheSetAndKeepsRedo)
{
    Target target;
    Target other;
    int released = 0;
    History().AddCommand(new ValueCommand(nullptr, &other));
    other.value = 3;
    History().Undo(); // redo list: one set
    HistorySet* set = TwoStepSet(target);
    // Only the newer of the two commands carries the counter, so releasing the whole set once
    // gives 1.
    static_cast<ValueCommand*>(set->GetCommands().front())->released = &released;
    History().AddSet(set); // clears redo
    // AddSet has just cleared the redo list, so another step is added and undone to give
    // UndoAndForget a redo entry to preserve.
    History().AddCommand(new ValueCommand(nullptr, &other));
    History().Undo(); // redo: one set
    ASSERT_EQ(History().GetUndoCount(), 1);

    History().UndoAndForget();
    EXPECT_EQ(target.value, 0);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 1);
}

TEST_F(HistoryManagerTest, ClearReleasesEverySetAndKeepsTheCurrentSet)
{
    Target target;
    int released = 0;
    for (int i = 0; i < 3; ++i) {
        ValueCommand* command = new ValueCommand(nullptr, &target);
        command->released = &released;
        History().AddCommand(command);
    }
    // Leaves two sets to undo and one to redo, so a count of 3 proves that Clear empties both
    // lists.
    History().Undo();
    // This command has no counter, and Clear must leave it in the current set; the fixture
    // discards it during teardown.
    ValueCommand* pending = new ValueCommand(nullptr, &target);
    History().AddToCurrentSet(pending);
    History().Clear();
    EXPECT_EQ(released, 3);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 0);
    EXPECT_EQ(History().GetCurrentSet()->GetCount(), 1);
}

TEST_F(HistoryManagerTest, SerialIdsRiseByOneForEveryCommand)
{
    Target target;
    // Peeking does not use up the id, so the next command built receives exactly this number.
    const uint32_t next = HistoryCommand::PeekNextId();
    EXPECT_GE(next, 1u);
    ValueCommand a(nullptr, &target);
    ValueCommand b(nullptr, &target);
    EXPECT_EQ(a.GetId(), next);
    EXPECT_EQ(b.GetId(), next + 1);
    HistorySet empty;
    EXPECT_EQ(empty.GetFirstCommandId(), 0u);
}

TEST_F(HistoryManagerTest, PlainSetNotifiesTheListenerAtOnce)
{
    TestSupport::RecordingStudyObserver observer;
    HistorySet set;
    set.NotifyChange3(); // no listener yet: nothing, no crash
    GetHistoryChangeHub().listener = &observer;
    set.NotifyChange6();
    set.NotifyChange0();
    set.NotifyChange0();
    // A plain set bypasses the queue: kinds arrive in call order with the repeat kept, and the
    // earlier 3 is lost because nobody was listening.
    EXPECT_EQ(observer.Kinds(), (std::vector<int>{6, 0, 0}));
    EXPECT_TRUE(GetHistoryChangeHub().pending.empty());
}

TEST_F(HistoryManagerTest, RollbackUndoesTheCurrentSetAndStartsAFreshOne)
{
    Target target;
    std::vector<std::string> log;
    // Starting from 1 instead of the default 0 shows that rollback restores the snapshot and not
    // merely a fresh value.
    target.value = 1;
    History().AddToCurrentSet(new ValueCommand(nullptr, &target, &log));
    target.value = 9;
    History().RollbackCurrent();
    EXPECT_EQ(target.value, 1);
    EXPECT_EQ(log.size(), 4u); // before, swap, after, release
    EXPECT_TRUE(History().GetCurrentSet()->IsEmpty());
    EXPECT_EQ(History().GetUndoCount(), 0);

    target.value = 2;
    History().AddToCurrentSet(new ValueCommand(nullptr, &target));
    target.value = 4;
    // Unlike a rollback, discarding runs no exchange, so the value does not return to the snapshot
    // of 2.
    History().DiscardCurrent();
    EXPECT_EQ(target.value, 4); // discarded changes stay in effect
    EXPECT_EQ(History().GetUndoCount(), 0);
}

} // namespace
