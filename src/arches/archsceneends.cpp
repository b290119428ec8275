// The useful part of each arch wire ends at the first molars: its two ends are cut at the
// planes through the molars' bracket points.
#include "arches/archsceneends.h"

#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

// The tooth indices that fix one arch's ends, and the objects that stand in for a missing
// tooth: the jaw model, then the jaw without teeth.
struct ArchEndTeeth
{
    int startPremolar, startMolar;
    int endPremolar, endMolar;
    int jawModel, jawBase;
};

constexpr ArchEndTeeth kUpperEnds{4, 5, 12, 13, 0x0000, 0x0700};      // 15, 16, 25, 26
constexpr ArchEndTeeth kLowerEnds{28, 29, 20, 21, 0x10000, 0x10700}; // 45, 46, 35, 36

// Tooth points 0 and 1 of the tooth's bracket in world coordinates; false without a bracket
// or without an object to place them by.
bool WorldToothPoints(const Geometry& scene, int tooth, const ArchEndTeeth& jaw, Math::Point out[2])
{
    const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(tooth);
    if (!bracket)
        return false;
    for (const int code : {Geometry::GetToothTypeCode(tooth), jaw.jawModel, jaw.jawBase}) {
        if (!scene.GetGeometryObjectOfType(code))
            continue;
        const Math::Matrix world = scene.Picking().GetGeometryObjectMatrix(code);
        for (unsigned i = 0; i < 2; ++i)
            out[i] = bracket->GetToothPoint(i).Transform(world);
        return true;
    }
    return false;
}

// The molar's point nearer to the premolar's first point, then the other; point 1 on a tie.
void OrderMolarPoints(const Math::Point molar[2], const Math::Point& premolar, Math::Point& nearPoint,
                      Math::Point& farPoint)
{
    const bool first = molar[0].DistanceTo(premolar) < molar[1].DistanceTo(premolar);
    nearPoint = first ? molar[0] : molar[1];
    farPoint = first ? molar[1] : molar[0];
}

// Cuts the arch at both first molars; an arch whose four teeth are not all placed stays.
void SetArchEnds(const Geometry& scene, Arches::Arch* arch, const ArchEndTeeth& jaw)
{
    if (!arch)
        return;
    Math::Point startPremolar[2], startMolar[2], endPremolar[2], endMolar[2];
    if (!WorldToothPoints(scene, jaw.startPremolar, jaw, startPremolar) ||
        !WorldToothPoints(scene, jaw.startMolar, jaw, startMolar) ||
        !WorldToothPoints(scene, jaw.endPremolar, jaw, endPremolar) ||
        !WorldToothPoints(scene, jaw.endMolar, jaw, endMolar))
        return;
    Math::Point nearPoint, farPoint;
    OrderMolarPoints(startMolar, startPremolar[0], nearPoint, farPoint);
    arch->SetBeginClippingAt(nearPoint, farPoint);
    OrderMolarPoints(endMolar, endPremolar[0], nearPoint, farPoint);
    arch->SetEndClippingAt(nearPoint, farPoint);
}

} // namespace

void FitArchEndsToFirstMolars(Geometry& scene, bool upper)
{
    if (upper)
        SetArchEnds(scene, scene.GetArchMaxilla(), kUpperEnds);
    else
        SetArchEnds(scene, scene.GetArchMandible(), kLowerEnds);
}

} // namespace Geometry

namespace Arches {

void ArchScenePart::SetUpperArchReferencePoints()
{
    Geometry::FitArchEndsToFirstMolars(scene, true);
}

void ArchScenePart::CalculateArchLengthsFromBrackets()
{
    using namespace Geometry;
    // Each end setter recomputes its arch and tells the views, so both arches are current
    // once their ends are set.
    FitArchEndsToFirstMolars(scene, true);
    FitArchEndsToFirstMolars(scene, false);
}

} // namespace Arches
} // namespace Mivo
