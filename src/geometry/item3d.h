#pragma once

#include <functional>

#include "geometry/itemparameters.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

// Interface of every scene item the user can select, group, move and undo. The item's
// undoable state lives in its parameter record, which begins with ItemParameters.
class Item3D
{
public:
    Item3D() = default;
    virtual ~Item3D();

    // Change notifications; the numbers follow the study observer callback they reach.
    // The first four are held back while the item's update counter is raised.
    virtual void NotifyChange4() = 0;
    virtual void NotifyChange1() = 0;
    virtual void NotifyChange5() = 0;
    virtual void NotifyChange0() = 0;
    // The study's data changed; never held back.
    virtual void NotifyModified() = 0;
    // Records a snapshot of the parameter record into the set, or as its own history
    // step when the set is null.
    virtual void CreateHistoryCommand(History::HistorySet* set) = 0;
    virtual ItemParameters& AccessParameters() = 0;
    virtual const ItemParameters& ReadParameters() const = 0;
    // Visits the item and, for a group, its members (depth first, the group first).
    virtual void ForEach(const std::function<void(Item3D*)>& callable);
    virtual bool IsTooth() const = 0;

    int GetGroupId() const { return ReadParameters().groupId; }
    void ClearGroupId() { AccessParameters().groupId = -1; }
    bool IsInGroup() const { return GetGroupId() != -1; }
    bool IsInTemporaryGroup() const { return GetGroupId() == GetTemporaryGroupId(); }
    static int GetTemporaryGroupId() { return -6; }
};

} // namespace Geometry
} // namespace Mivo
