/*
 * Supplies the small undoable world that the history tests share. A command copies its target's
 * value when built, swaps that copy with the live value on every toggle, and reports its steps
 * through an optional log, counters and a hook. The fixture resets the process-wide history state
 * around each test.
 */
#pragma once
// A tiny undoable target and its command, and a fixture that gives every test a
// clean history singleton.
#include "history/commandsset.h"
#include "history/dumbcommandsset.h"
#include "history/historychangehub.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/historyupdatecounter.h"
#include "history/recordingstudyobserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

struct Target : Mivo::History::HistoryUpdateCounter
{
    int value = 0;
};

// Snapshot command of a Target; writes its steps to a shared log.
class ValueCommand : public Mivo::History::HistoryCommand
{
public:
    // The target must not be null, as its value is read right here. Create the command before
    // changing the target.
    ValueCommand(Mivo::History::HistorySet* set, Target* target, std::vector<std::string>* log = nullptr)
        : HistoryCommand(set), target(target), snapshot(target->value), log(log)
    {
    }
    ~ValueCommand() override
    {
        if (destroyed)
            ++*destroyed;
    }
    void BeforeSwap() override
    {
        target->Increment();
        Write("before");
    }
    // One exchange serves both directions: with snapshot 0 and live value 5, the first call gives
    // 0 and the second gives 5 again.
    void Swap() override
    {
        std::swap(snapshot, target->value);
        Write("swap");
    }
    void AfterSwap() override
    {
        target->Decrement();
        Write("after");
        // Runs last, after the counter is lowered and the step is logged, so a hook can record or
        // inspect history at that point.
        if (afterSwapHook)
            afterSwapHook();
    }
    void Release() override
    {
        Write("release");
        if (released)
            ++*released;
    }

    Target* target;
    int snapshot;
    std::vector<std::string>* log;
    int* released = nullptr;
    // Counted apart from released, so tests can tell a command destroyed without its Release step
    // from one released normally.
    int* destroyed = nullptr;
    std::function<void()> afterSwapHook;

private:
    void Write(const char* step)
    {
        if (log)
            log->push_back(std::string(step) + " " + std::to_string(GetId()));
    }
};

class HistoryFixture : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset()
    {
        Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
        history.Clear();
        // Clear keeps the current set, so pending commands need this separate call or they would
        // leak into the next test.
        history.DiscardCurrent();
        Mivo::History::ClearHistoryChanges();
        Mivo::History::GetHistoryChangeHub().listener = nullptr;
    }
    Mivo::History::HistoryManager& History() { return Mivo::History::HistoryManager::Instance(); }
};

} // namespace TestSupport
