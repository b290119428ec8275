#pragma once

#include "layers/toothposition.h"
#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Layers {

// The panoramic curve and tooth positions of both jaws of a volume (jaw 0 upper, 1
// lower), with the reference points the curve planning keeps per jaw.
struct ToothPositions
{
    int32_t currentJaw = 0;
    std::vector<Math::Point> curves[2];
    std::vector<ToothPosition> teeth[2];
    // The two reference points of each jaw's curve plane.
    Math::Point referencePoints[2][2];
    Math::Point furtherPoints[8];

    // Makes jaw (0 or 1) current; the other jaw's selection is cleared, so only the
    // current jaw's teeth can be selected.
    void SetCurrentJaw(int32_t jaw);
    // Appends a control point to the current jaw's curve and empties its tooth list (the
    // teeth are laid out anew from the curve).
    void AddCurvePoint(const Math::Point& point);
    void ClearSelection(int32_t jaw);
};

} // namespace Layers
} // namespace Mivo
