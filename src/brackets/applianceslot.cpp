#include "geometry/applianceslot.h"

#include "brackets/bracket.h"

namespace Mivo {
namespace Geometry {

ApplianceSlot::ApplianceSlot() : record(new Brackets::Bracket()), appliance(*record) {}

ApplianceSlot::ApplianceSlot(const ApplianceSlot& other)
    : record(new Brackets::Bracket(other.appliance)), appliance(*record)
{
}

ApplianceSlot& ApplianceSlot::operator=(const ApplianceSlot& other)
{
    appliance = other.appliance;
    return *this;
}

ApplianceSlot::~ApplianceSlot() = default;

} // namespace Geometry
} // namespace Mivo
