// The cache of closest contacts between neighbouring teeth.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void ClearInterproximalContacts(Geometry* geometry)
{
    if (!geometry)
        return;
    GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    cache.contacts.clear();
    cache.contactsByType.clear();
    cache.distancesByType.clear();
}

} // namespace Geometry
} // namespace Mivo
