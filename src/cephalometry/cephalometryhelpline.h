#pragma once

#include <cstdint>
#include <string>

#include "math/point.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Cephalometry {

class Cephalometry;

// The state of a help line drawn over a tracing; copied and exchanged whole.
struct CephalometryHelpLineRecord
{
    bool firstSet = false;
    bool secondSet = false;
    Math::Point firstEnd{0.0f, 0.0f, 0.0f};
    Math::Point secondEnd{0.0f, 0.0f, 0.0f};
    std::wstring name;
};

// A help line of a cephalometric analysis; the analysis owns it.
class CephalometryHelpLine
{
public:
    // A help line of the analysis, named "Line N" from one counter shared by every help line
    // made this way (in the running program, not per analysis).
    explicit CephalometryHelpLine(Cephalometry* owner);
    // An empty, unnamed help line without owner, for undo snapshots.
    CephalometryHelpLine() : owner(nullptr) {}
    Cephalometry* GetOwner() const { return owner; }

    // Gives the first unset end the position; false when both are set. The help line as it
    // was goes into set when one is given.
    bool AppendEnd(const Math::Point& position, History::HistorySet* set);
    // Sets end 0 or 1 (with record as one undo step); false for another end number.
    bool SetEnd(const Math::Point& position, int end, bool record);
    // Copies the end and answers whether it is set; false for another end number.
    bool GetEnd(int end, Math::Point* position) const;
    // Distance to the nearer set end (the second only when strictly nearer) and which one;
    // 9999999 and 0 without ends.
    float DistanceToNearestEnd(const Math::Point& position, int* end) const;
    // Renames the help line as one undo step.
    void SetName(const std::wstring& name);
    std::wstring GetName() const { return record.name; }
    // The segment once both ends are set, and a sphere at each set end.
    void Draw(bool current) const;

    CephalometryHelpLineRecord record;

private:
    Cephalometry* owner;
};

} // namespace Cephalometry
} // namespace Mivo
