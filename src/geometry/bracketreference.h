#pragma once

// What the scene reads of a tooth's bracket (or of an attachment's appliance record) to
// place, turn, move and measure the tooth: the stored reference points in the tooth's model
// coordinates, the bracket's class and its state. The bracket record belongs to the
// brackets, which fill this copy of it (brackets/bracketreference.cpp), so the scene's
// placement and statistics keep their own arithmetic without knowing the bracket's class.

#include <cstdint>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Brackets {
class Bracket;
} // namespace Brackets
namespace Geometry {

class Geometry;
class GeometryObject;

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

BracketReference GetBracketReference(const Brackets::Bracket& bracket);

// Tooth point 0 or 1 of the bracket in the order of its jaw (computed, not stored).
Math::Point GetOrderedToothPoint(const Brackets::Bracket& bracket, unsigned i);

// Where the record's base puts an attachment on its tooth.
Math::Matrix GetApplianceBaseMatrix(const Brackets::Bracket& appliance);

// Bonds the attachment's appliance record like a pad of the attachment library on the
// tooth, taking the tooth's bracket as the template; the attachment's own catalogue choice,
// lingual flag and free-movement option are kept.
void BondAttachmentRecord(Geometry& scene, GeometryObject* tooth, GeometryObject* attachment,
                          const Brackets::Bracket& toothBracket);

} // namespace Geometry
} // namespace Mivo
