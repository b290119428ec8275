#include "cephalometry/cephalometry.h"

namespace Mivo {
namespace Cephalometry {

Cephalometry::Cephalometry(Geometry::Geometry* owner)
    : value(0), useR(false), geometry(owner), currentPointIndex(0)
{
}

Cephalometry::~Cephalometry() = default;

} // namespace Cephalometry
} // namespace Mivo
