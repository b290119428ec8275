#pragma once

// The appliance record that every mesh object's parameters hold (the bonding settings of an
// attachment) and what the scene reads of it, or of a tooth's bracket, to place, turn, move
// and measure the tooth. The record's class belongs to the subsystem that makes the
// appliances; it hands the scene the record's kind (how a record is made, copied and freed,
// and the few readings below) once, before any object is made. The parameters keep the
// record on the heap and reach it through appliance; a copy of the parameters is a whole
// copy of it, as of every other field. The scene's placement and statistics keep their own
// arithmetic on the reading, a plain copy, without knowing the record's class.

#include <cstdint>
#include <memory>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Brackets {
class Bracket;
} // namespace Brackets
namespace Geometry {

// The scene's copy of a record: the stored reference points in the tooth's model
// coordinates, the record's class and its state.
struct BracketReference
{
    // The four points picked on the tooth.
    Math::Point toothPoints[4];
    Math::GeometryObjectPoint toothObjectPoints[4];
    // The reference plane's points (a front tooth's bracket uses 0-2 only).
    Math::Point planePoints[4];
    // The two mid points of the tooth's long axis, when defined.
    bool midPointsDefined = false;
    Math::Point midPoints[2];
    // The ends of the tooth's axis line, the four points picked for the appliance and the
    // apex of its frame.
    Math::Point axisLinePoints[2];
    Math::Point objectPoints[4];
    Math::Point axisFramePoint;
    // A bracket of the first three teeth of a quadrant (an incisor or canine).
    bool anterior = false;
    bool complete = false;
    bool used = false;
    bool glued = false;
    bool onWire = false;
    bool accepted = false;
    int32_t libraryId = -1;
};

// How the records are made, copied, freed and read. make gets the record to copy, or null for
// a new record.
struct ApplianceRecordKind
{
    Brackets::Bracket* (*make)(const Brackets::Bracket* copyOf) = nullptr;
    void (*assign)(Brackets::Bracket& to, const Brackets::Bracket& from) = nullptr;
    void (*destroy)(Brackets::Bracket* record) = nullptr;
    BracketReference (*reference)(const Brackets::Bracket& record) = nullptr;
    Math::Point (*orderedToothPoint)(const Brackets::Bracket& record, unsigned i) = nullptr;
    Math::Matrix (*baseMatrix)(const Brackets::Bracket& record) = nullptr;
    bool (*freeMovement)(const Brackets::Bracket& record) = nullptr;
};

// Sets the kind of the records (kept, not copied; the same kind again changes nothing). The
// program's subsystems set it while the program starts; a record made before is a fault of
// the program and stops it.
void SetApplianceRecordKind(const ApplianceRecordKind* kind);

BracketReference GetBracketReference(const Brackets::Bracket& bracket);

// Tooth point 0 or 1 of the bracket in the order of its jaw (computed, not stored).
Math::Point GetOrderedToothPoint(const Brackets::Bracket& bracket, unsigned i);

// Where the record's base puts an attachment on its tooth.
Math::Matrix GetApplianceBaseMatrix(const Brackets::Bracket& appliance);

// Whether the record lets its attachment move freely instead of riding on its seat.
bool IsApplianceFreeMovementAllowed(const Brackets::Bracket& appliance);

// The record the parameters hold.
class ApplianceSlot
{
public:
    ApplianceSlot();
    ApplianceSlot(const ApplianceSlot& other);
    ApplianceSlot& operator=(const ApplianceSlot& other);
    ~ApplianceSlot();

private:
    struct Free
    {
        void operator()(Brackets::Bracket* record) const;
    };
    std::unique_ptr<Brackets::Bracket, Free> record;

public:
    // Always the record above: it lives as long as the parameters.
    Brackets::Bracket& appliance;
};

} // namespace Geometry
} // namespace Mivo
