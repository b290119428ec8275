#pragma once
// Set-up matrices of single teeth: a tooth placed on an arch, turned by its prescription.
#include "math/matrix.h"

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

} // namespace Geometry
} // namespace Mivo
