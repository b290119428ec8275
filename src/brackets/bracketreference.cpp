/*
 * Flattens a bracket's placement points and state flags into one plain record, read partly through
 * the bracket and partly through its settings. It only reads, so the record shows the moment of
 * the call and must be taken again after the bracket is repositioned.
 */
#include "brackets/bracketreference.h"

#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"

namespace Mivo {
namespace Brackets {

Geometry::BracketReference ReadBracketReference(const Bracket& bracket)
{
    const BracketSettings& settings = bracket.GetSettings();
    Geometry::BracketReference reference;
    for (unsigned i = 0; i < 4; ++i) {
        reference.toothPoints[i] = bracket.GetToothPoint(i);
        reference.toothObjectPoints[i] = bracket.GetToothObjectPoint(i);
        reference.planePoints[i] = bracket.GetPlanePoint(i);
        reference.objectPoints[i] = settings.GetObjectPoint(i).point;
    }
    for (unsigned i = 0; i < 2; ++i) {
        reference.midPoints[i] = bracket.GetMidPoint(int(i));
        reference.axisLinePoints[i] = settings.GetAxisLinePoint(i);
    }
    // The mid points above are copied whether or not they are defined; this flag tells a reader
    // whether to use them.
    reference.midPointsDefined = bracket.IsMidPointDefined();
    // Frame point 0 is the origin, set from the surface point by both position calculations;
    // points 1 and 2, set 10 units away from it, only give directions.
    reference.axisFramePoint = settings.GetAxisFramePoint(0);
    reference.anterior = Bracket::IsAnterior(bracket.GetBracketNr());
    reference.complete = bracket.IsComplete();
    reference.used = bracket.IsUsed();
    reference.glued = bracket.IsGlued();
    reference.onWire = bracket.IsOnWire();
    reference.accepted = bracket.IsAccepted();
    reference.libraryId = bracket.GetLibraryID();
    return reference;
}

} // namespace Brackets
} // namespace Mivo
