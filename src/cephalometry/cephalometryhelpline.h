#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Cephalometry {

class Cephalometry;

// The state of a help line drawn over a tracing; copied and exchanged whole.
struct CephalometryHelpLineRecord
{
    uint8_t visible = 1;
    uint8_t locked = 0;
    int64_t created = 0;     // creation time stamp
    int32_t firstPoint = -1; // landmark IDs the line runs through
    int32_t secondPoint = -1;
    int32_t color = 0x00ffff; // 0xRRGGBB
    std::wstring name;
};

// A help line of a cephalometric analysis; the analysis owns it.
class CephalometryHelpLine
{
public:
    explicit CephalometryHelpLine(Cephalometry* owner) : owner(owner) {}

    Cephalometry* GetOwner() const { return owner; }

    CephalometryHelpLineRecord record;

private:
    Cephalometry* owner;
};

} // namespace Cephalometry
} // namespace Mivo
