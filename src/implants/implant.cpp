#include "implants/implant.h"

#include "implants/implantsettings.h"

#include <new>

namespace Mivo {
namespace Implants {

Implant::Implant(Geometry::Geometry* geometry)
    : settings(new (std::nothrow) ImplantSettings), geometry(geometry)
{
}

Implant::~Implant()
{
    delete settings;
}

const Math::Point& Implant::GetCurrentPoint() const
{
    const int32_t index = parameters.placement.pivotIndex == 1 ? 1 : 0;
    return parameters.placement.centerPoints[index];
}

void Implant::SetCurrentPoint(const Math::Point& point)
{
    const int32_t index = parameters.placement.pivotIndex == 1 ? 1 : 0;
    parameters.placement.centerPoints[index] = point;
}

void Implant::SetMatrix(const Math::Matrix& m, bool)
{
    parameters.placement.transform = m;
}

bool Implant::Build()
{
    return true;
}

} // namespace Implants
} // namespace Mivo
