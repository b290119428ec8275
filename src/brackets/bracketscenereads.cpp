// The brackets' part's members that work on a bracket or appliance record itself: the
// bracket's reference points, a tooth's seat on its arch wire and the attachments bonded and
// seated from their teeth's brackets.
#include "brackets/bracketscenepart.h"

#include "brackets/bracket.h"
#include "brackets/bracketreference.h"
#include "brackets/bracketsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "utils/log.h"

namespace Mivo {
namespace Brackets {

namespace {

constexpr double kBracketPlaneTolerance = 2.220446049250313e-16;

// The attachment pad library of the bracket catalogue: attachments are bonded like a
// bracket of it.
constexpr int32_t kAttachmentPadLibrary = 38;

Math::Matrix InverseOfBase(const Bracket& bracket)
{
    Math::Matrix inverse = bracket.GetBaseMatrix();
    inverse.Invert(); // a singular matrix stays as it is
    return inverse;
}

// Whether the first tooth point lies above the plane of the bracket's three plane points;
// the two tooth points then read as above and below the bracket plane in that order.
bool FirstToothPointAboveBracketPlane(const Bracket& bracket)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(bracket.GetPlanePoint(0), bracket.GetPlanePoint(1), bracket.GetPlanePoint(2));
    return plane.IsPointAbovePlane(bracket.GetToothPoint(0), kBracketPlaneTolerance);
}

} // namespace

Math::Matrix BracketScenePart::ToothOnWire(const Geometry::GeometryObject* object) const
{
    Math::Matrix w;
    if (!object)
        return w;
    const int code = object->GetType();
    if (!Geometry::GeometryObjectTypes::IsToothOrAttachment(code))
        return w;
    const Bracket* bracket = scene.GetBracketOfType(code);
    if (!bracket || !bracket->IsGlued() || !bracket->IsOnWire())
        return w;

    if (code < 0)
        Utils::Log("attachment");
    const bool lower = Geometry::GeometryObjectTypes::IsLowerJawObject(code);
    // The wire positions of the brackets are already scaled with the form; the placement
    // matrix adds the wire's move and turn only, so the scale is not applied twice.
    w = Geometry::FindArchWirePlacement(scene, lower);

    const Math::Point position = bracket->GetWirePosition();
    w.Translate(position.x, position.y, position.z);
    w.RotateZ(bracket->GetWireAngle());
    const bool lingual = bracket->IsLingual();
    w.Translate(lingual ? -0.4f : 0.4f, 0.0f, 0.0f);
    if (lower)
        w.RotateX(180.0f);
    const float angulation = bracket->GetSettings().GetAngulation();
    if (angulation > 90.0f || angulation < -90.0f)
        w.RotateX(180.0f);
    if (lingual)
        w.RotateZ(180.0f);
    w.Multiply(InverseOfBase(*bracket));
    return w;
}

bool BracketScenePart::GetToothOnWire(const Geometry::GeometryObject* object, Math::Matrix* seat) const
{
    *seat = ToothOnWire(object);
    return true;
}

void BondAttachmentRecord(Geometry::Geometry& scene, Geometry::GeometryObject* tooth,
                          Geometry::GeometryObject* attachment, const Bracket& toothBracket)
{
    // 1. The attachment's own catalogue choice and flags.
    Bracket& record = attachment->GetParameters().appliance;
    const int32_t library = record.GetLibraryID();
    const int32_t shape = record.GetBracketNr();
    const bool lingual = record.GetLingualFlag();
    const bool freeMovement = record.IsFreeMovementAllowed();

    // 2. Bonded like a pad of the attachment library on this tooth. The library is stored
    // without becoming the library the bracket chooser offers next.
    Bracket working(toothBracket);
    working.SetGeometry(&scene);
    working.SetLingual(lingual);
    working.GetSettings().SetUseBracket(true);
    working.GetSettings().SetBracketNr(toothBracket.GetBracketNr());
    working.GetSettings().RestoreLibraryID(kAttachmentPadLibrary);
    working.ResetAngulation();
    working.ResetSectionPosition();
    working.RepositionAndGlue(tooth, working.GetDistansToEdge(), false, nullptr, false);

    // 3. The bonded placement with the attachment's own choice put back.
    record = working;
    record.GetSettings().RestoreLibraryID(library);
    record.GetSettings().SetBracketNr(shape);
    record.SetLingual(lingual);
    record.SetFreeMovementAllowed(freeMovement);
}

bool BracketItems::AreReferencePointsComplete(const Bracket& bracket, int toothIndex)
{
    const BracketSettings& settings = bracket.GetSettings();
    // The first three teeth of a quadrant have no fourth point.
    const bool anterior = toothIndex % 8 <= 2;
    for (unsigned i = 0; i < (anterior ? 3u : 4u); ++i) {
        if (!settings.IsToothPointSet(i))
            return false;
    }
    return true;
}

Math::GeometryObjectPoint BracketItems::GetToothPointAboveBracketPlane(const Bracket& bracket)
{
    return bracket.GetToothObjectPoint(FirstToothPointAboveBracketPlane(bracket) ? 0 : 1);
}

Math::GeometryObjectPoint BracketItems::GetToothPointBelowBracketPlane(const Bracket& bracket)
{
    return bracket.GetToothObjectPoint(FirstToothPointAboveBracketPlane(bracket) ? 1 : 0);
}

bool BracketScenePart::BondAttachment(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment)
{
    const Bracket* toothBracket = tooth && attachment ? scene.GetBracketOfType(tooth->GetType()) : nullptr;
    if (!toothBracket)
        return false;
    BondAttachmentRecord(scene, tooth, attachment, *toothBracket);
    return true;
}

bool BracketScenePart::SeatAttachment(Geometry::GeometryObject* tooth, Geometry::GeometryObject* attachment,
                                      bool copyRecord, bool keepSeat, bool storePoints)
{
    PlaceAttachmentOnTooth(tooth, attachment, copyRecord, keepSeat, storePoints);
    return true;
}

void BracketScenePart::PlaceAttachmentOnTooth(Geometry::GeometryObject* tooth,
                                              Geometry::GeometryObject* attachment, bool copyBracket,
                                              bool flagA, bool flagB)
{
    if (!tooth || !attachment)
        return;
    Bracket& record = attachment->GetParameters().appliance;
    if (copyBracket) {
        const Bracket* toothBracket = scene.GetBracketOfType(tooth->GetType());
        if (!toothBracket)
            return;
        if (&record != toothBracket)
            record = *toothBracket;
    }
    record.SetGeometry(&scene);
    // The attachment sits where its record's base puts it on the tooth.
    const Math::Matrix base = record.GetBaseMatrix();
    attachment->SetMatrix(base);
    // flagA: a freely moved attachment goes back onto its seat as well.
    if (flagA)
        attachment->GetParameters().supportMatrix = base;
    // flagB: the record's object points become its stored reference points.
    if (flagB) {
        BracketSettings& s = record.GetSettings();
        for (int i = 0; i < 4; ++i)
            s.SetPlanePoint(s.GetObjectPoint(unsigned(i)), i);
    }
}

} // namespace Brackets
} // namespace Mivo
