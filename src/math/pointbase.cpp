/*
 * Holds the out-of-line operations that Point and Vector share, and registers four math types with
 * Qt during static initialisation. The template bodies live here, so other translation units link
 * against the two explicit instantiations below.
 */
#include "math/pointbase.h"

#include "math/doublepoint.h"
#include "math/floatrounding.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <QString>

namespace Mivo {
namespace Math {

template <class Derived> Derived PointBase<Derived>::FromDoublePoint(const DoublePoint& d)
{
    return Derived(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z));
}

template <class Derived> QString PointBase<Derived>::ToString() const
{
    return QString::number(x, 'g', 6) + QLatin1Char(' ') + QString::number(y, 'g', 6) + QLatin1Char(' ') +
           QString::number(z, 'g', 6);
}

// The implied fourth coordinate is 1, so a Vector picks up the translation in m[12] to m[14] just
// as a Point does.
template <class Derived> Derived PointBase<Derived>::Transform(const Matrix& matrix) const
{
    const double* m = matrix.m;
    const double px = x;
    const double py = y;
    const double pz = z;
    // Each sum is formed in double before it is rounded to float; with w = 2 the factor f is 0.5,
    // and a tx of 6 ends as 3.
    const float tx = RoundToFloat(m[0] * px + m[4] * py + m[8] * pz + m[12]);
    const float ty = RoundToFloat(m[1] * px + m[5] * py + m[9] * pz + m[13]);
    const float tz = RoundToFloat(m[2] * px + m[6] * py + m[10] * pz + m[14]);
    const float w = RoundToFloat(m[3] * px + m[7] * py + m[11] * pz + m[15]);
    const float f = w != 0.0f ? RoundToFloat(1.0 / static_cast<double>(w)) : 0.0f;
    return Derived(tx * f, ty * f, tz * f);
}

template class PointBase<Point>;
template class PointBase<Vector>;

namespace {
// The 3D views emit these in queued signals whose signatures name the full type names.
const int kRegisteredMetaTypes[] = {
    qRegisterMetaType<Point>("Mivo::Math::Point"),
    qRegisterMetaType<Vector>("Mivo::Math::Vector"),
    qRegisterMetaType<GeometryObjectPoint>("Mivo::Math::GeometryObjectPoint"),
    qRegisterMetaType<VolumePoint>("Mivo::Math::VolumePoint"),
};
} // namespace

// Lets callers force the registration above to be linked in and run.
int RegisterMathMetaTypes()
{
    // The result is the number of entries, 4, not a meta-type id.
    return static_cast<int>(sizeof(kRegisteredMetaTypes) / sizeof(kRegisteredMetaTypes[0]));
}

} // namespace Math
} // namespace Mivo
