#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Measurements {

class MacroProgram;

// The measurement macro programs of one scene, with the current program and item.
class Macro
{
public:
    explicit Macro(Geometry::Geometry* geometry);
    ~Macro();

    // Deletes every program.
    void Clear();

    Geometry::Geometry* geometry;
    std::vector<MacroProgram*> programs; // owned
    int32_t currentProgram;
    int32_t currentItem;

    Macro(const Macro&) = delete;
    Macro& operator=(const Macro&) = delete;
};

} // namespace Measurements
} // namespace Mivo
