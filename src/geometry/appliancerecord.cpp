// The appliance records of the objects' parameters, made and read by the kind the
// appliances' subsystem sets.
#include "geometry/appliancerecord.h"

#include <QtGlobal>

#include <atomic>

namespace Mivo {
namespace Geometry {

namespace {

// The release store and acquire load let a thread that sees the pointer also see the function
// pointers filled in before it was set.
std::atomic<const ApplianceRecordKind*> recordKind{nullptr};

const ApplianceRecordKind& Kind()
{
    const ApplianceRecordKind* kind = recordKind.load(std::memory_order_acquire);
    // qFatal ends the program, so a null kind is never dereferenced.
    if (!kind)
        qFatal("An appliance record is used before its kind was set");
    return *kind;
}

} // namespace

void SetApplianceRecordKind(const ApplianceRecordKind* kind)
{
    recordKind.store(kind, std::memory_order_release);
}

BracketReference GetBracketReference(const Brackets::Bracket& bracket)
{
    return Kind().reference(bracket);
}

Math::Point GetOrderedToothPoint(const Brackets::Bracket& bracket, unsigned i)
{
    return Kind().orderedToothPoint(bracket, i);
}

Math::Matrix GetApplianceBaseMatrix(const Brackets::Bracket& appliance)
{
    return Kind().baseMatrix(appliance);
}

bool IsApplianceFreeMovementAllowed(const Brackets::Bracket& appliance)
{
    return Kind().freeMovement(appliance);
}

void ApplianceSlot::Free::operator()(Brackets::Bracket* record) const
{
    if (record)
        Kind().destroy(record);
}

// The class declares record before appliance, so the heap record exists when the reference is
// bound to it.
ApplianceSlot::ApplianceSlot() : record(Kind().make(nullptr)), appliance(*record) {}

// Passes the other record to make as the one to copy, so each slot owns and frees its own.
ApplianceSlot::ApplianceSlot(const ApplianceSlot& other)
    : record(Kind().make(&other.appliance)), appliance(*record)
{
}

// Copies into the existing record: the reference cannot be rebound, and references to appliance
// held elsewhere stay valid.
ApplianceSlot& ApplianceSlot::operator=(const ApplianceSlot& other)
{
    Kind().assign(appliance, other.appliance);
    return *this;
}

ApplianceSlot::~ApplianceSlot() = default;

} // namespace Geometry
} // namespace Mivo
