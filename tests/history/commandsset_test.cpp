/*
 * Checks how scoped command sets gather recordings and change notifications while scopes nest.
 * Recorded commands collect in the history manager's current set, and change kinds wait in the
 * change hub's queue until the outermost scope ends. A recording set then commits one undo step
 * and flushes the queue, whereas an outermost dumb set leaves no step and delivers nothing. The
 * tests use inner blocks because the behaviour under test runs as those blocks close.
 */
#include "history/historytestsupport.h"

using namespace Mivo::History;
using TestSupport::HistoryFixture;
using TestSupport::RecordingStudyObserver;
using TestSupport::Target;
using TestSupport::ValueCommand;

namespace {

class CommandsSetTest : public HistoryFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first: its Reset sets the listener to null and would detach the
        // observer again.
        HistoryFixture::SetUp();
        GetHistoryChangeHub().listener = &observer;
    }
    RecordingStudyObserver observer;
};

TEST_F(CommandsSetTest, NestedSetsMakeOneUndoStepCommittedByTheOutermost)
{
    Target a;
    Target b;
    {
        CommandsSet outer;
        // The command must be built before the value changes, because its constructor takes the
        // snapshot (here 0) that undo brings back.
        outer.Add(new ValueCommand(&outer, &a));
        a.value = 1;
        {
            CommandsSet inner;
            EXPECT_EQ(CommandsSet::GetNestingDepth(), 2);
            inner.Add(new ValueCommand(&inner, &b));
            b.value = 1;
            EXPECT_TRUE(inner.IsEmpty()); // the set's own list stays empty
        }
        EXPECT_EQ(History().GetUndoCount(), 0);
        // Closing the inner block committed nothing; its command and the outer one now share the
        // manager's current set.
        EXPECT_EQ(History().GetCurrentSet()->GetCount(), 2);
    }
    EXPECT_EQ(CommandsSet::GetNestingDepth(), 0);
    ASSERT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetTopUndoSet()->GetCount(), 2);
    History().Undo();
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
}

TEST_F(CommandsSetTest, QueuedKindsAreDeliveredOnceAscendingAfterTheOutermostCommit)
{
    Target a;
    // 99 is a value no delivery could produce here, so a hook that never ran cannot pass for a
    // count of 0 or 1.
    size_t undoCountAtDelivery = 99;
    // UpdateActions is kind 0, the lowest, so with ascending delivery the hook runs inside the
    // very first callback.
    struct CountingObserver : RecordingStudyObserver
    {
        std::function<void()> onFirst;
        void UpdateActions() override
        {
            if (onFirst)
                onFirst();
            RecordingStudyObserver::UpdateActions();
        }
    } counting;
    counting.onFirst = [&]() { undoCountAtDelivery = History().GetUndoCount(); };
    GetHistoryChangeHub().listener = &counting;
    {
        CommandsSet outer;
        outer.Add(new ValueCommand(&outer, &a));
        outer.NotifyChange5();
        {
            CommandsSet inner;
            inner.NotifyChange0();
            inner.NotifyChange5();
        }
        outer.NotifyChange3();
        EXPECT_TRUE(counting.calls.empty());
    }
    // Queued as 5, 0, 5, 3 across both scopes: the repeated 5 collapses and the rest come out
    // sorted.
    EXPECT_EQ(counting.Kinds(), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(undoCountAtDelivery, 1u); // committed before the delivery
    EXPECT_TRUE(GetHistoryChangeHub().pending.empty());
}

TEST_F(CommandsSetTest, UnrecordedSetAppliesChangesWithoutHistory)
{
    Target a;
    int destroyed = 0;
    {
        CommandsSet set(false);
        ValueCommand* command = new ValueCommand(&set, &a);
        // The counter is attached before Add, since Add hands the command over and the test may
        // not touch it afterwards.
        command->destroyed = &destroyed;
        set.Add(command);
        a.value = 4;
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(a.value, 4);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(CommandsSetTest, OutermostDumbSetLeavesBothListsAndDeliversNothing)
{
    Target a;
    Target b;
    // Two steps and one undo leave one set in each list, so a wrong commit would show up as a
    // longer undo list or a cleared redo list.
    History().AddCommand(new ValueCommand(nullptr, &b));
    History().AddCommand(new ValueCommand(nullptr, &b));
    History().Undo();
    int released = 0;
    std::vector<std::string> log;
    {
        DumbCommandsSet dumb;
        ValueCommand* command = new ValueCommand(&dumb, &a, &log);
        command->released = &released;
        dumb.Add(command);
        a.value = 8;
        {
            // A recording set normally commits, but here it is not the outermost one, so the dumb
            // set around it decides the outcome.
            CommandsSet nested;
            nested.Add(new ValueCommand(&nested, &a));
            a.value = 9;
            nested.NotifyChange2();
        }
        dumb.NotifyChange0();
    }
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetRedoCount(), 1);
    EXPECT_EQ(a.value, 9);
    EXPECT_EQ(released, 1);
    // Only the Release step ran: no exchange took the changes back.
    ASSERT_EQ(log.size(), 1u);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test that ignores the command id.
    EXPECT_EQ(log[0].rfind("release ", 0), 0u);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_TRUE(History().GetCurrentSet()->IsEmpty());
}

TEST_F(CommandsSetTest, DumbSetInsideRecordingSetJoinsItsUndoStep)
{
    Target a;
    {
        CommandsSet outer;
        outer.Add(new ValueCommand(&outer, &a));
        a.value = 1;
        {
            DumbCommandsSet dumb;
            dumb.Add(new ValueCommand(&dumb, &a));
            a.value = 2;
            dumb.NotifyChange4();
        }
        EXPECT_TRUE(observer.calls.empty());
    }
    ASSERT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetTopUndoSet()->GetCount(), 2);
    EXPECT_EQ(observer.Kinds(), (std::vector<int>{4}));
    // The snapshots are 0 and 1, so undo takes the value from 2 to 1 with the newer command and
    // then to 0 with the older.
    History().Undo();
    EXPECT_EQ(a.value, 0);
}

TEST_F(CommandsSetTest, CancelRestoresTheNestAndCommitsOnlyLaterRecords)
{
    Target a;
    Target b;
    Target c;
    {
        CommandsSet outer;
        outer.Add(new ValueCommand(&outer, &a));
        a.value = 1;
        {
            CommandsSet inner;
            inner.Add(new ValueCommand(&inner, &b));
            b.value = 1;
            // Cancel reaches beyond the inner set: the outer command recorded earlier is reversed
            // too, yet the outer scope stays usable for new records.
            inner.Cancel();
        }
        EXPECT_EQ(a.value, 0);
        EXPECT_EQ(b.value, 0);
        outer.Add(new ValueCommand(&outer, &c));
        c.value = 1;
    }
    ASSERT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetTopUndoSet()->GetCount(), 1);
    History().Undo();
    EXPECT_EQ(c.value, 0);
}

TEST_F(CommandsSetTest, OutermostEndDuringUndoIsRefusedButKindsStillFlow)
{
    Target a;
    Target b;
    HistorySet* set = new HistorySet;
    ValueCommand* command = new ValueCommand(set, &a);
    set->Add(command);
    a.value = 1;
    // The hook runs while Undo is still in progress, and with no other scope open the nested set
    // is an outermost one that tries to commit.
    command->afterSwapHook = [&]() {
        CommandsSet nested;
        nested.Add(new ValueCommand(&nested, &b));
        nested.NotifyChange1();
    };
    History().AddSet(set);
    History().Undo();
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 1);
    EXPECT_TRUE(History().GetCurrentSet()->IsEmpty());
    EXPECT_EQ(observer.Kinds(), (std::vector<int>{1}));
}

TEST_F(CommandsSetTest, FlushWithoutListenerStillEmptiesTheQueue)
{
    GetHistoryChangeHub().listener = nullptr;
    QueueHistoryChange(2);
    QueueHistoryChange(9); // outside 0..6: skipped
    // Kind 2 is dropped here rather than kept for a later listener, which is why only 6 arrives
    // below.
    FlushHistoryChanges();
    EXPECT_TRUE(GetHistoryChangeHub().pending.empty());
    GetHistoryChangeHub().listener = &observer;
    QueueHistoryChange(9);
    QueueHistoryChange(6);
    FlushHistoryChanges();
    EXPECT_EQ(observer.Kinds(), (std::vector<int>{6}));
}

} // namespace
