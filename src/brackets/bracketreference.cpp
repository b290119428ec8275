#include "geometry/bracketreference.h"

#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"

namespace Mivo {
namespace Geometry {

BracketReference GetBracketReference(const Brackets::Bracket& bracket)
{
    const Brackets::BracketSettings& settings = bracket.GetSettings();
    BracketReference reference;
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
    reference.midPointsDefined = bracket.IsMidPointDefined();
    reference.axisFramePoint = settings.GetAxisFramePoint(0);
    reference.anterior = Brackets::Bracket::IsAnterior(bracket.GetBracketNr());
    reference.complete = bracket.IsComplete();
    reference.used = bracket.IsUsed();
    reference.glued = bracket.IsGlued();
    reference.onWire = bracket.IsOnWire();
    reference.accepted = bracket.IsAccepted();
    reference.libraryId = bracket.GetLibraryID();
    return reference;
}

Math::Point GetOrderedToothPoint(const Brackets::Bracket& bracket, unsigned i)
{
    return bracket.GetOrderedToothPoint(i);
}

Math::Matrix GetApplianceBaseMatrix(const Brackets::Bracket& appliance)
{
    return appliance.GetBaseMatrix();
}

} // namespace Geometry
} // namespace Mivo
