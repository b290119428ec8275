/*
 * Lets the geometry code handle brackets as appliance records through a table of plain functions,
 * so that it needs no knowledge of the Bracket class. MakeKind fills the table once, and
 * InstallBracketRecordKind hands its address to the geometry side.
 */
#include "brackets/applianceslot.h"

#include "brackets/bracket.h"
#include "brackets/bracketreference.h"

namespace Mivo {
namespace Brackets {

namespace {

// A null source gives a default bracket. The record comes from new, so it has to be freed through
// DestroyRecord.
Bracket* MakeRecord(const Bracket* copyOf)
{
    return copyOf ? new Bracket(*copyOf) : new Bracket();
}

void AssignRecord(Bracket& to, const Bracket& from)
{
    to = from;
}

void DestroyRecord(Bracket* record)
{
    delete record;
}

Math::Point OrderedToothPoint(const Bracket& record, unsigned i)
{
    return record.GetOrderedToothPoint(i);
}

Math::Matrix BaseMatrix(const Bracket& record)
{
    return record.GetBaseMatrix();
}

bool FreeMovement(const Bracket& record)
{
    return record.IsFreeMovementAllowed();
}

Geometry::ApplianceRecordKind MakeKind()
{
    Geometry::ApplianceRecordKind kind;
    kind.make = MakeRecord;
    kind.assign = AssignRecord;
    kind.destroy = DestroyRecord;
    kind.reference = ReadBracketReference;
    kind.orderedToothPoint = OrderedToothPoint;
    kind.baseMatrix = BaseMatrix;
    kind.freeMovement = FreeMovement;
    return kind;
}

} // namespace

const Geometry::ApplianceRecordKind& BracketRecordKind()
{
    // Being static, the table keeps its address until the program ends, and installing it again
    // passes the same pointer.
    static const Geometry::ApplianceRecordKind kind = MakeKind();
    return kind;
}

void InstallBracketRecordKind()
{
    Geometry::SetApplianceRecordKind(&BracketRecordKind());
}

} // namespace Brackets
} // namespace Mivo
