#pragma once
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

// The orders the Tab key walks in the scene; rebuilt on demand, never saved.
struct SceneKeyState
{
    std::vector<int32_t> bracketTabOrder;          // tooth indices with a bracket
    std::vector<int32_t> toothMeasurementTabOrder; // tooth-measurement ids
};

} // namespace Geometry
} // namespace Mivo
