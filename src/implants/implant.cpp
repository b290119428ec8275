#include "implants/implant.h"

namespace Mivo {
namespace Implants {

Implant::Implant(Geometry::Geometry* geometry) : flag1(false), flag2(false), flag3(false), geometry(geometry)
{
}

Implant::~Implant() = default;

} // namespace Implants
} // namespace Mivo
