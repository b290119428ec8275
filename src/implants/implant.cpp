#include "implants/implant.h"

#include "implants/implantsettings.h"

namespace Mivo {
namespace Implants {

Implant::Implant(Geometry::Geometry* geometry) : flag1(false), flag2(false), flag3(false), settings(nullptr), geometry(geometry)
{
}

Implant::~Implant()
{
    delete settings;
}

} // namespace Implants
} // namespace Mivo
