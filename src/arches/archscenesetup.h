#pragma once
// Set-up matrices of single teeth: a tooth placed on an arch, turned by its prescription.
#include "arches/arch.h"
#include "math/matrix.h"

#include <cstdint>
#include <map>
#include <utility>

namespace Mivo {
namespace Arches {
class FiorelliArch;
}
namespace Brackets {
class ToothPrescriptionRoth;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// What one tooth's set-up matrix is computed from.
struct ToothSetupRecord
{
    GeometryObject* tooth = nullptr;
    const Brackets::ToothPrescriptionRoth* prescription = nullptr;
    const Arches::FiorelliArch* arch = nullptr;
};

// The tooth's set-up matrix on the Fiorelli arch state of the record: the arch's placement
// of the tooth, turned by the prescription (angulation, torque, in-out offset; upper teeth
// negated; only the torque while the scene's set-up option flag is set), then taken from
// the bracket's reference frame. The identity for an object that is no tooth and for a
// tooth without bracket.
void CalculateToothSetupMatrixFromArch(Math::Matrix& out, const Geometry& scene,
                                       const ToothSetupRecord& record);

// The wire arches' state the set-up matrices on them are computed from: both jaws' arches,
// the wire points of their laid-out teeth and each tooth's two bracket-frame values.
struct WireArchData
{
    const Arches::Arch* upperArch = nullptr;
    const Arches::Arch* lowerArch = nullptr;
    Arches::TeethPositions upperPoints;
    Arches::TeethPositions lowerPoints;
    std::map<int32_t, std::pair<float, float>> frameValues; // by tooth index
};

// The state as the jaws' wire tooth layouts give it now (empty without the arches).
WireArchData CaptureWireArchData(const Geometry& scene);

struct WireToothSetupRecord
{
    GeometryObject* tooth = nullptr;
    const Brackets::ToothPrescriptionRoth* prescription = nullptr;
    const WireArchData* arch = nullptr;
};

// The same as CalculateToothSetupMatrixFromArch on the wire arch of the tooth's jaw: the
// placement on the wire at the tooth's two wire points; also the identity for a tooth the
// wire layout of its jaw does not hold.
void CalculateToothSetupMatrixFrom3DArch(Math::Matrix& out, const Geometry& scene,
                                         const WireToothSetupRecord& record);

} // namespace Geometry
} // namespace Mivo
