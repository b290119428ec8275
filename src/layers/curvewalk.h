#pragma once
// The walk along the current jaw's panoramic curve that the cross-section slices and the
// panoramic image share: the curve turned to model sense, projected onto the jaw plane
// through the origin and sampled as cubic Bezier segments with smooth tangent handles.
// Internal to the volume's own sources.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Layers {
namespace CurveWalk {

// Model sense back to the volume's own sense (x and z negated: a half turn about y). The
// walk runs in model sense, which the 3D views' outline of a slice needs; the volume is
// sampled in its own sense, so what is rendered is turned back first.
inline Math::Point ToVolumeSense(const Math::Point& p)
{
    return Math::Point(-p.x, p.y, -p.z);
}

inline Math::Vector Unit(Math::Vector v)
{
    v.Normalize();
    return v;
}

// The point projected onto the plane through the origin with unit normal n.
inline Math::Point Project(const Math::Point& p, const Math::Vector& n)
{
    return p - n * static_cast<float>(n.DotProduct(p));
}

inline Math::Point Bezier(const Math::Point& m, const Math::Point& c1, const Math::Point& c2,
                          const Math::Point& t, float s)
{
    const float r = 1.0f - s;
    return m * (r * r * r) + c1 * (3.0f * s * r * r) + c2 * (3.0f * s * s * r) + t * (s * s * s);
}

// The handle length factor 0.7 |p| |q| / (|p| + |q|) along unit(unit(p) + unit(q)).
inline Math::Vector Handle(const Math::Vector& p, const Math::Vector& q)
{
    const float lp = p.Length(), lq = q.Length();
    if (lp + lq == 0.0f)
        return Math::Vector(0.0f, 0.0f, 0.0f);
    return Unit(Unit(p) + Unit(q)) * (0.7f * lp * lq / (lp + lq));
}

// The curve points in model sense (x and z negated), projected onto the jaw plane through
// the origin (unit normal unitN).
inline std::vector<Math::Point> ProjectCurve(const std::vector<Math::Point>& curve, const Math::Vector& unitN)
{
    std::vector<Math::Point> points;
    points.reserve(curve.size());
    for (const Math::Point& p : curve)
        points.push_back(Project(Math::Point(-p.x, p.y, -p.z), unitN)); // model sense: x and z negated
    return points;
}

// Calls sample(q) for every sample of the projected curve points, in order: per segment
// max(10, length / 5) points of the Bezier segment, each projected onto the jaw plane. The
// walk stops when sample returns false.
template <typename Sample>
void WalkSamples(const std::vector<Math::Point>& points, const Math::Vector& unitN, Sample&& sample)
{
    using Math::Point;
    using Math::Vector;
    const size_t count = points.size();
    for (size_t k = 0; k + 1 < count; ++k) {
        const Point& m = points[k];
        const Point& o = k == 0 ? points[k] : points[k - 1];
        const Point& t = points[k + 1];
        const Point& u = k + 2 == count ? t : points[k + 2];
        const Vector handleB = k == 0 ? Vector(0.0f, 0.0f, 0.0f) : Handle(Vector(m - o), Vector(t - m));
        const Vector handleA =
            k + 2 == count ? Vector(0.0f, 0.0f, 0.0f) : Handle(Vector(t - m), Vector(u - t)) * -1.0f;
        const int32_t samples = std::max(10, static_cast<int32_t>(std::floor((t - m).Length() / 5.0f)));
        for (int32_t j = 0; j < samples; ++j) {
            const float s = static_cast<float>(j) / static_cast<float>(samples - 1);
            if (!sample(Project(Bezier(m, m + handleB, t + handleA, t, s), unitN)))
                return;
        }
    }
}

} // namespace CurveWalk
} // namespace Layers
} // namespace Mivo
