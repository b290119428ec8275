// The motion appliance's frame on its tooth's cross-section: the extreme points, the walk
// to the placement point, the handle points and the base points of the head.
#include "brackets/motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "brackets/bracketmath.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Above;
using BracketMath::PlaneAt;
using BracketMath::PlaneThrough;
using BracketMath::Unit;
using Math::Plane;
using Math::Point;
using Math::Vector;

// The appliance code turns degrees into radians with 3.1415, not with pi.
constexpr double kFrameRadiansPerDegree = 3.1415 / 180.0;

float PlanarLengthFromOrigin(const Point& p)
{
    return Vector(p.x, p.y, 0.0f).Length();
}

Math::GeometryObjectPoint BasePoint(const Point& p)
{
    Math::GeometryObjectPoint b;
    b.point = p;
    return b;
}

} // namespace

void Motion::PlaceOnSection(const SectionFrame& frame)
{
    const Point* t = frame.t;
    const bool mid = frame.midPoints;
    const Point p1 = settings.GetPlanePoint(1);
    const Point p2 = settings.GetPlanePoint(2);
    const float v = settings.GetVerticalPosition();
    Plane qr = frame.q;
    bool haveQr = false;

    if (!mid) {
        ExtremePoints[0] = Point();
        ExtremePoints[1] = Point();
    }
    if (!SectionChain.empty()) {
        const auto V = [this](int32_t i) { return SectionVertices[static_cast<size_t>(i)]; };
        const float c = std::min(0.99f, std::max(0.01f, settings.GetHorizontalPosition()));
        const Plane pv = PlaneThrough(t[2] + (t[3] - t[2]) * c, t[0], t[1]);
        const int32_t first = SectionChain.front().first;
        const int32_t last = SectionChain.back().second;

        int32_t i0 = 0, i1 = 0;
        if (!mid) {
            // As for a bracket: the outer side is that of the outer neck point (tooth point
            // 3), not that of the chain's first point, which with the horizontal position at
            // 0 lies on the plane's edge (the plane runs through the inner neck point) and
            // may fall on either side; the extreme on each side is measured from that side's
            // end of the chain, and points past the neck (root or closing cone) are no edge.
            const bool outerSide = Above(pv, t[3]);
            const bool outerLast = PlanarLengthFromOrigin(V(last)) > PlanarLengthFromOrigin(V(first));
            const Point eo = pv.ProjectPointOnPlane(V(outerLast ? last : first));
            const Point ei = pv.ProjectPointOnPlane(V(outerLast ? first : last));
            const int outerSlot = outerLast ? 1 : 0;
            Vector rootward(((t[2] + t[3]) - (t[0] + t[1])) * 0.5f);
            const Vector neck = Unit(t[3] - t[2]);
            rootward = Unit(rootward - neck * rootward.DotProduct(neck));
            // The outer extreme only on the outer side's stretch that reaches the outer end:
            // the cone of a closed crown can bend the inner end back onto the outer side.
            const bool loop = first == last;
            const std::pair<size_t, size_t> outerRun =
                loop ? std::pair<size_t, size_t>(0, SectionChain.size())
                     : BracketMath::SideRunFromEnd(SectionChain, V, pv, outerSide, outerLast);
            float mo = 0.0f, mi = 0.0f;
            size_t position = 0;
            for (const Segment& s : SectionChain) {
                const size_t at = position++;
                const Point p = V(s.first);
                if (rootward.DotProduct(Vector(p - t[2])) > 0.0f)
                    continue;
                const Point x = pv.ProjectPointOnPlane(p);
                if (Above(pv, p) == outerSide) {
                    if (at < outerRun.first || at >= outerRun.second)
                        continue;
                    const float d = x.DistanceTo(eo);
                    if (d > mo) {
                        mo = d;
                        ExtremePoints[outerSlot] = p;
                        (outerSlot == 1 ? i1 : i0) = s.first;
                    }
                } else {
                    const float d = x.DistanceTo(ei);
                    if (d > mi) {
                        mi = d;
                        ExtremePoints[1 - outerSlot] = p;
                        (outerSlot == 1 ? i0 : i1) = s.first;
                    }
                }
            }
        } else {
            float m0 = 1000.0f, m1 = 1000.0f;
            for (const Segment& s : SectionChain) {
                const Point p = V(s.first);
                const float d0 = p.DistanceTo(p1);
                if (d0 <= m0) {
                    m0 = d0;
                    ExtremePoints[0] = p;
                    i0 = s.first;
                }
                const float d1 = p.DistanceTo(p2);
                if (d1 <= m1) {
                    m1 = d1;
                    ExtremePoints[1] = p;
                    i1 = s.first;
                }
            }
        }

        if (!mid) {
            const Point base = frame.a + (frame.b - frame.a) * v;
            qr = PlaneAt(base, Vector((frame.b - frame.a) * -v));
        } else {
            const Point u = (frame.b - frame.a) * (v - 0.5f);
            qr = PlaneThrough(t[3] + u, p1 + u, t[2] + u);
        }
        haveQr = true;

        walkForward = PlanarLengthFromOrigin(V(last)) > PlanarLengthFromOrigin(V(first));
        if (mid) {
            walkStartVertex = i0;
            walkStartSide = 0;
        } else {
            walkStartVertex = walkForward ? i1 : i0;
            walkStartSide = walkForward ? 1 : 0;
        }

        const double d = settings.GetArcPosition();
        double acc = 0.0;
        bool started = false;
        bool placed = false;
        const auto step = [&](const Segment& s) {
            const Point n = walkForward ? V(s.first) : V(s.second);
            const Point e = walkForward ? V(s.second) : V(s.first);
            const int32_t far = walkForward ? s.second : s.first;
            const double length = e.DistanceTo(n);
            if (started) {
                if (!placed && d >= acc && acc + length >= d) {
                    const Vector w = Unit(e - n);
                    const Point x = n + w * static_cast<float>(d - acc);
                    PlacementPoint = qr.ProjectPointOnPlane(x);
                    const Vector nq(qr.normal);
                    settings.SetHandlePoint(0, PlacementPoint);
                    settings.SetHandlePoint(2, PlacementPoint - w * 10.0f);
                    settings.SetHandlePoint(1, PlacementPoint + nq * 10.0f);
                    placed = true;
                }
                acc += length;
            }
            if (far == walkStartVertex) {
                started = true;
                StartExtreme = walkStartSide;
            }
        };
        if (walkForward)
            for (auto it = SectionChain.begin(); it != SectionChain.end(); ++it)
                step(*it);
        else
            for (auto it = SectionChain.rbegin(); it != SectionChain.rend(); ++it)
                step(*it);
        ArcLengthLimit = static_cast<float>(acc);
    }

    // The head's base frame from the handle points and the angulation.
    const Point h0 = settings.GetHandlePoint(0);
    const Point h1 = settings.GetHandlePoint(1);
    const Point h2 = settings.GetHandlePoint(2);
    const Vector u = Unit(h2 - h0);
    const Vector tv = Unit(h1 - h0);
    const Vector nb(PlaneThrough(h0, h2, h1).normal);
    const Point c = h0 + nb * (mid ? 30.0f : 3.0f);
    const double r = -static_cast<double>(settings.GetAngulation()) * kFrameRadiansPerDegree;
    const Point dPoint = c + u * static_cast<float>(std::cos(r)) + tv * static_cast<float>(std::sin(r));
    const Vector dir = Unit(dPoint - c);
    const Vector e = Unit(dir.CrossProduct(nb)) * 3.0f;
    settings.SetBasePoint(3, BasePoint(c + dir));
    settings.SetBasePoint(1, BasePoint(c));
    settings.SetBasePoint(2, BasePoint(c - e));
    settings.SetBasePoint(0, BasePoint(c + e));

    const Point extreme = ExtremePoints[StartExtreme == 1 ? 1 : 0];
    if (mid) {
        SectionHeight = PlacementPoint.DistanceTo(extreme);
    } else {
        const Point reference =
            haveQr ? qr.ProjectPointOnPlane(extreme) : frame.q.ProjectPointOnPlane(extreme);
        SectionHeight = PlacementPoint.DistanceTo(reference);
    }
}

} // namespace Brackets
} // namespace Mivo
