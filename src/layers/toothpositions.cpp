#include "layers/toothpositions.h"

namespace Mivo {
namespace Layers {

void ToothPositions::SetCurrentJaw(int32_t jaw)
{
    const int32_t value = jaw == 1 ? 1 : 0;
    ClearSelection(1 - value);
    currentJaw = value;
}

void ToothPositions::AddCurvePoint(const Math::Point& point)
{
    const int jaw = currentJaw == 1 ? 1 : 0;
    curves[jaw].push_back(point);
    teeth[jaw].clear();
}

void ToothPositions::ClearSelection(int32_t jaw)
{
    for (ToothPosition& tooth : teeth[jaw == 1 ? 1 : 0])
        tooth.selected = false;
}

} // namespace Layers
} // namespace Mivo
