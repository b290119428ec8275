/*
 * Builds both legs from the vertex and takes the arccosine of their normalised dot product,
 * converted to degrees.
 */
#include "math/angleatvertex.h"

#include <cmath>

#include "math/point.h"

namespace Mivo {
namespace Math {

double AngleAtVertex(const Point& a, const Point& vertex, const Point& c)
{
    // Widened before subtracting, so the difference is not rounded to single precision.
    double u[3] = {static_cast<double>(a.x) - vertex.x, static_cast<double>(a.y) - vertex.y,
                   static_cast<double>(a.z) - vertex.z};
    double w[3] = {static_cast<double>(c.x) - vertex.x, static_cast<double>(c.y) - vertex.y,
                   static_cast<double>(c.z) - vertex.z};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lw = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (lu == 0.0 || lw == 0.0)
        return 90.0; // the cosine is taken as 0
    const double cosine = (u[0] * w[0] + u[1] * w[1] + u[2] * w[2]) / (lu * lw);
    const double pi = 3.14159265358979323846;
    double angle = 0.0;
    // Rounding can carry the cosine just past 1 or -1 for collinear legs, where acos would return
    // NaN.
    if (cosine > 1.0)
        angle = 0.0;
    else if (cosine < -1.0)
        angle = pi;
    else
        angle = std::acos(cosine);
    return angle * 180.0 / pi;
}

} // namespace Math
} // namespace Mivo
