#pragma once

// The appliance record that every mesh object's parameters hold (the bonding settings of an
// attachment). The record's class belongs to the brackets, so the parameters keep it on the
// heap and reach it through appliance; a copy of the parameters is a whole copy of it, as
// of every other field. The members are defined with the brackets (brackets/applianceslot.cpp).

#include <memory>

namespace Mivo {
namespace Brackets {
class Bracket;
} // namespace Brackets
namespace Geometry {

class ApplianceSlot
{
public:
    ApplianceSlot();
    ApplianceSlot(const ApplianceSlot& other);
    ApplianceSlot& operator=(const ApplianceSlot& other);
    ~ApplianceSlot();

private:
    std::unique_ptr<Brackets::Bracket> record;

public:
    // Always the record above: it lives as long as the parameters.
    Brackets::Bracket& appliance;
};

} // namespace Geometry
} // namespace Mivo
