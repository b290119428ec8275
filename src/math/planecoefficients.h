#pragma once

namespace Mivo {
namespace Math {

// Side tolerance of mesh cutting and box tests (2^-52): a point on the plane counts as above.
constexpr double kPlaneSideTolerance = 2.220446049250313e-16;

// The coefficients of a*x + b*y + c*z + d = 0 with which both plane records begin;
// operations that read only the coefficients take either record through this.
struct PlaneCoefficients
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

} // namespace Math
} // namespace Mivo
