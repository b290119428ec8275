#include "brackets/motion.h"

namespace Mivo {
namespace Brackets {

Motion::Motion(Geometry::Geometry* geometry, int32_t toothIndex, Geometry::GeometryObject* mesh)
    : geometry(geometry), toothIndex(toothIndex), mesh(mesh)
{
    settings.SetToothIndex(toothIndex);
}

Motion::Motion(const Motion& other)
    : settings(other.settings), geometry(other.geometry), toothIndex(other.toothIndex), mesh(nullptr)
{
}

Motion::~Motion() = default;

} // namespace Brackets
} // namespace Mivo
