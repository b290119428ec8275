#pragma once

#include <cstdint>
#include <string>

#include "math/point.h"

namespace Mivo {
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

    CephalometryHelpLineRecord record;

private:
    Cephalometry* owner;
};

} // namespace Cephalometry
} // namespace Mivo
