#include "contours/toothcontour.h"

namespace Mivo {
namespace Contours {

ToothContour::ToothContour(Geometry::Geometry* geometry, int32_t toothIndex)
    : geometry(geometry), toothIndex(toothIndex)
{
}

ToothContour::~ToothContour() = default;

void ToothContour::SetNameFromToothIndex(int32_t index)
{
    toothIndex = index;
    const int32_t fdi = index >= 0 && index < 32 ? (index / 8 + 1) * 10 + index % 8 + 1 : index;
    name = L"Tooth: " + std::to_wstring(fdi);
}

} // namespace Contours
} // namespace Mivo
