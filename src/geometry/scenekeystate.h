#pragma once
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

// The orders the Tab key walks in the scene, and the pictures panel's order of the
// scene's pictures; never saved.
struct SceneKeyState
{
    std::vector<int32_t> bracketTabOrder;          // tooth indices with a bracket
    std::vector<int32_t> toothMeasurementTabOrder; // tooth-measurement ids
    std::vector<int32_t> pictureOrder;             // picture indices
};

} // namespace Geometry
} // namespace Mivo
