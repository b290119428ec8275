/*
 * Gives tests an item whose parameter changes can be undone and whose notifications can be read
 * back in order. CreateHistoryCommand copies the current parameters into a new command and hands
 * it to the given set, or to the global history manager when the set is null. The copy is taken at
 * once, so the command has to be created before the parameters change.
 */
#pragma once
// A minimal placed item and a minimal group for the Moveable tests: each records
// snapshots of its parameter record and counts its notifications.
#include <utility>
#include <vector>

#include "geometry/moveable.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace MoveableTest {

class TestItem;

class SnapshotCommand : public Mivo::History::HistoryCommand
{
public:
    SnapshotCommand(Mivo::History::HistorySet* set, TestItem* item);
    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override {}
    void Release() override {}

private:
    // Not owned: Swap writes through this pointer, so the item must outlive every command that may
    // still be swapped.
    TestItem* item;
    Mivo::Geometry::MoveableParameters snapshot;
};

class TestItem : public Mivo::Geometry::Moveable
{
public:
    TestItem() : Moveable(nullptr) {}

    void NotifyChange4() override { notifications.push_back(4); }
    void NotifyChange1() override { notifications.push_back(1); }
    void NotifyChange5() override { notifications.push_back(5); }
    void NotifyChange0() override { notifications.push_back(0); }
    void NotifyModified() override { notifications.push_back(-1); }
    void CreateHistoryCommand(Mivo::History::HistorySet* set) override
    {
        auto* command = new SnapshotCommand(set, this);
        if (set)
            set->Add(command);
        else
            Mivo::History::HistoryManager::Instance().AddCommand(command);
    }
    bool IsTooth() const override { return false; }
    void CalculateAxes() override {}
    Mivo::Geometry::MoveableParameters& GetParameters() override { return parameters; }
    const Mivo::Geometry::MoveableParameters& GetParameters() const override { return parameters; }
    Mivo::Math::Matrix GetSupportMatrix() const override { return support; }
    Mivo::Math::Point GetCenter() const override { return center; }
    Mivo::Math::Point GetPivotPoint() const override { return pivot; }

    Mivo::Geometry::MoveableParameters parameters;
    // Plain values set by the test; a swap leaves these three as they are.
    Mivo::Math::Matrix support;
    Mivo::Math::Point center;
    Mivo::Math::Point pivot;
    std::vector<int> notifications;
};

// A group: visits itself, then its members.
class TestGroup : public TestItem
{
public:
    void ForEach(const std::function<void(Mivo::Geometry::Item3D*)>& callable) override
    {
        // The group comes before its members, and a nested group expands in place through its own
        // ForEach. Members must not be null or lead back to this group.
        callable(this);
        for (TestItem* member : members)
            member->ForEach(callable);
    }
    std::vector<TestItem*> members;
};

inline SnapshotCommand::SnapshotCommand(Mivo::History::HistorySet* set, TestItem* item_)
    : HistoryCommand(set), item(item_), snapshot(item_->parameters)
{
}

inline void SnapshotCommand::Swap()
{
    // With A captured and B set since, the first swap restores A and keeps B, and the next brings
    // B back.
    std::swap(snapshot, item->parameters);
}

} // namespace MoveableTest
