#include "brackets/motion.h"

namespace Mivo {
namespace Brackets {

Motion::Motion(Geometry::Geometry* geometry, int32_t toothIndex, Geometry::GeometryObject* mesh)
    : geometry(geometry), toothIndex(toothIndex), mesh(mesh)
{
    settings.SetToothIndex(toothIndex);
}

Motion::~Motion() = default;

} // namespace Brackets
} // namespace Mivo
