#include "contours/toothcontour.h"

namespace Mivo {
namespace Contours {

ToothContour::ToothContour(Geometry::Geometry* geometry, int32_t toothIndex)
    : geometry(geometry), toothIndex(toothIndex)
{
}

ToothContour::~ToothContour() = default;

} // namespace Contours
} // namespace Mivo
