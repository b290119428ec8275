/*
 * Gives scene items a default walk that visits just the item.
 */
#include "geometry/item3d.h"

namespace Mivo {
namespace Geometry {

Item3D::~Item3D() = default;

void Item3D::ForEach(const std::function<void(Item3D*)>& callable)
{
    callable(this);
}

} // namespace Geometry
} // namespace Mivo
