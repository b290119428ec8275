// Refinement of the raw shortest path into the contour: even spacing, smoothing,
// projection back onto the surface and smoothing on the surface.
#include "contours/toothcontour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/doubleplane.h"
#include "math/planecoefficients.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using Math::GeometryObjectPoint;

namespace {

DoublePoint Pos(const GeometryObjectPoint& p)
{
    return Math::InitDoublePointFromPoint(p.point);
}

DoublePoint Pos(const Geometry::Vertex& v)
{
    return Math::InitDoublePointFromPoint(v.position);
}

int CyclicDistance(int x, int y, int n)
{
    if (x == y)
        return 0;
    const int d = std::abs(x - y);
    return std::min(d, n - d);
}

// Indices of the path points nearest to the third and the fourth tooth point.
void FindAnchors(const std::vector<GeometryObjectPoint>& path, const Math::Point toothPoints[4], int& first,
                 int& second)
{
    first = second = 0;
    double best2 = 10000.0, best3 = 10000.0;
    const DoublePoint t2 = Math::InitDoublePointFromPoint(toothPoints[2]);
    const DoublePoint t3 = Math::InitDoublePointFromPoint(toothPoints[3]);
    for (size_t i = 0; i < path.size(); ++i) {
        const double d2 = Math::DoublePointLength(Pos(path[i]) - t2);
        const double d3 = Math::DoublePointLength(Pos(path[i]) - t3);
        if (d2 < best2) {
            best2 = d2;
            first = int(i);
        }
        if (d3 < best3) {
            best3 = d3;
            second = int(i);
        }
    }
}

int AnchorDistance(int i, int n, int first, int second)
{
    const int wrapped = ((i % n) + n) % n;
    return std::min(CyclicDistance(wrapped, first, n), CyclicDistance(wrapped, second, n));
}

// Two passes of weighted neighbour averaging; a point whose z would move by 0.1 or more
// keeps its z.
template <typename Weights> void SmoothTwice(std::vector<GeometryObjectPoint>& path, Weights weights)
{
    const int n = int(path.size());
    const int32_t typeCode = path.front().typeCode;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<DoublePoint> smoothed(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const GeometryObjectPoint& prev = path[size_t((i - 1 + n) % n)];
            const GeometryObjectPoint& own = path[size_t(i)];
            const GeometryObjectPoint& next = path[size_t((i + 1) % n)];
            double wp = 0.35, wo = 0.3, wn = 0.35;
            weights(i, wp, wo, wn);
            const auto term = [](const Math::Point& p, double w) {
                const float f = float(w);
                return DoublePoint(double(p.x * f), double(p.y * f), double(p.z * f));
            };
            smoothed[size_t(i)] = term(own.point, wo) + term(prev.point, wp) + term(next.point, wn);
        }
        for (int i = 0; i < n; ++i) {
            Math::Point& p = path[size_t(i)].point;
            const DoublePoint& s = smoothed[size_t(i)];
            p.x = float(s.x);
            p.y = float(s.y);
            if (std::fabs(s.z - double(p.z)) < 0.1)
                p.z = float(s.z);
        }
    }
    for (GeometryObjectPoint& p : path)
        p.typeCode = typeCode;
}

} // namespace

void ToothContour::ResamplePath(std::vector<GeometryObjectPoint>& path) const
{
    // Where the way to a picked point runs on past the contour's line and comes back over
    // the same vertices (on a fine mesh a pick beside the line makes such a spur), the spur
    // would stay as a spike after smoothing, which the cut along the contour cannot follow.
    RemoveRetracedSteps(path);
    const std::vector<GeometryObjectPoint> input = std::move(path);
    path.clear();
    if (input.size() <= 4)
        return;
    float length = 0.0f;
    for (size_t i = 1; i < input.size(); ++i)
        length += float(Math::DoublePointLength(Pos(input[i]) - Pos(input[i - 1])));
    const int k = int(length / 0.2f);
    if (k <= 0)
        return;
    const float step = length / float(k);
    const int32_t typeCode = input.front().typeCode;
    // Walk the polyline once: segment j runs from arc start to arc start + its length.
    size_t segment = 1;
    double segmentStart = 0.0;
    double segmentLength = Math::DoublePointLength(Pos(input[1]) - Pos(input[0]));
    float arc = 0.0f;
    float lastKept = 0.0f;
    int kept = 0;
    for (int s = 0; s < k; ++s) {
        if (s > 0)
            arc += step;
        while (segment + 1 < input.size() && double(arc) > segmentStart + segmentLength) {
            segmentStart += segmentLength;
            ++segment;
            segmentLength = Math::DoublePointLength(Pos(input[segment]) - Pos(input[segment - 1]));
        }
        bool keep = kept == 0;
        if (!keep) {
            const double gap = double(arc - lastKept);
            keep = kept < 2 ? gap > 0.8 : gap >= 0.5;
        }
        if (!keep)
            continue;
        const DoublePoint a = Pos(input[segment - 1]);
        const DoublePoint b = Pos(input[segment]);
        const double t = segmentLength > 0.0
                             ? std::min(1.0, std::max(0.0, (double(arc) - segmentStart) / segmentLength))
                             : 0.0;
        const DoublePoint x = a + (b - a) * t;
        GeometryObjectPoint p;
        p.point = Math::Point(float(x.x), float(x.y), float(x.z));
        p.typeCode = typeCode;
        p.faceIndex = 0;
        path.push_back(p);
        lastKept = arc;
        ++kept;
    }
}

void ToothContour::SmoothPath(std::vector<GeometryObjectPoint>& path) const
{
    if (path.size() < 2) {
        path.clear();
        return;
    }
    SmoothTwice(path, [](int, double&, double&, double&) {});
}

void ToothContour::SmoothPathNearBracket(std::vector<GeometryObjectPoint>& path,
                                         const Math::Point toothPoints[4]) const
{
    int first = 0, second = 0;
    FindAnchors(path, toothPoints, first, second);
    if (path.size() < 2) {
        path.clear();
        return;
    }
    const int n = int(path.size());
    SmoothTwice(path, [&](int i, double& wp, double& wo, double& wn) {
        GetSmoothingWeights(AnchorDistance(i - 1, n, first, second), AnchorDistance(i, n, first, second),
                            AnchorDistance(i + 1, n, first, second), wp, wo, wn);
    });
}

void ToothContour::GetSmoothingWeights(int a, int b, int c, double& previous, double& own, double& next)
{
    double s = 0.3;
    if (b < 8) {
        const double e = 7 - b;
        own = 0.4 + e * 0.5 / 7.0;
        s = 0.3 - e * 0.25 / 7.0;
        previous = next = s;
        if (b == 0)
            return;
    } else {
        own = 0.4;
        previous = next = s = 0.3;
    }
    // The side nearer an anchor pulls harder; the pair's sum stays the same.
    if (a < c && a <= 6) {
        const double f = (7 - a) * 0.5 / 7.0 + 0.5;
        const double sum = previous + s;
        previous = sum * f;
        next = (1.0 - f) * sum;
    } else if (a >= c && c <= 6) {
        const double f = (7 - c) * 0.5 / 7.0 + 0.5;
        const double sum = next + s;
        next = sum * f;
        previous = (1.0 - f) * sum;
    }
}

DoublePoint ToothContour::GetRegionNormal(const std::vector<int32_t>& region) const
{
    return GetRegionNormal(region, GetPointsObject());
}

DoublePoint ToothContour::GetRegionNormal(const std::vector<int32_t>& region,
                                          const Geometry::GeometryObject* object) const
{
    DoublePoint sum;
    if (!object || !object->GetFaces())
        return sum;
    for (int32_t f : region) {
        if (f < 0 || uint32_t(f) >= object->GetFaceCount())
            continue;
        const Math::Vector& n = object->GetFaces()[f].normal;
        sum += DoublePoint(n.x, n.y, n.z);
    }
    return sum.NormalizeDoublePoint();
}

void ToothContour::ProjectPath(const std::vector<int32_t>& region,
                               std::vector<GeometryObjectPoint>& path) const
{
    if (path.size() < 2) {
        path.clear();
        return;
    }
    // The region lies on the object of the path's points (the contour may have none yet).
    const DoublePoint direction = GetRegionNormal(
        region, geometry ? geometry->GetGeometryObjectOfType(path.front().typeCode) : nullptr);
    std::vector<GeometryObjectPoint> projected;
    projected.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const GeometryObjectPoint p = ProjectPathPoint(region, path, i, direction);
        if (p.faceIndex != uint32_t(-1))
            projected.push_back(p);
    }
    path = std::move(projected);
}

namespace {

// How far from the point a spot of the projection fallback may lie: the reach within which
// the fallback looks for the nearest corner.
constexpr double kFallbackReach = 1.0;

// The spot x inside a face, pulled back along the way from the face's corner v until it lies
// within reach of p (v itself lies within reach). On a face of a few millimetres a spot at
// the drawn factors lands millimetres from the point it stands for; the contour then makes a
// spike there that the cut along it may not follow, so that whether a tooth can be cut
// depended on the draw. On ordinary faces the spot is already within reach and stays.
DoublePoint WithinReach(const DoublePoint& v, const DoublePoint& x, const DoublePoint& p, double reach)
{
    const DoublePoint e = x - v, w = v - p;
    const double ee = Math::DoublePointDotProduct(e, e);
    if (Math::DoublePointLength(x - p) <= reach || ee <= 0.0)
        return x;
    // |w + e t| = reach for the t in (0, 1): w lies within reach and x beyond it.
    const double we = Math::DoublePointDotProduct(w, e);
    const double c = Math::DoublePointDotProduct(w, w) - reach * reach;
    const double t = (-we + std::sqrt(std::max(0.0, we * we - ee * c))) / ee;
    return v + e * std::clamp(t, 0.0, 1.0);
}

} // namespace

GeometryObjectPoint ToothContour::ProjectPathPoint(const std::vector<int32_t>& region,
                                                   const std::vector<GeometryObjectPoint>& path, size_t index,
                                                   const DoublePoint& direction) const
{
    GeometryObjectPoint p = path[index];
    const Geometry::GeometryObject* object =
        geometry ? geometry->GetGeometryObjectOfType(path.front().typeCode) : nullptr;
    if (!object || !object->GetFaces() || !object->GetVertices())
        return p;
    const Geometry::Face* faces = object->GetFaces();
    const Geometry::Vertex* vertices = object->GetVertices();
    const uint32_t faceCount = object->GetFaceCount();
    const uint32_t vertexCount = object->GetVertexCount();
    const DoublePoint s = Pos(p);
    const auto usable = [&](int32_t f) {
        if (f < 0 || uint32_t(f) >= faceCount)
            return false;
        const Geometry::Face& face = faces[f];
        return face.a < vertexCount && face.b < vertexCount && face.c < vertexCount &&
               Math::DoublePointLength(Pos(vertices[face.a]) - s) < 2.0;
    };
    GeometryObjectPoint result = p;
    result.faceIndex = uint32_t(-1);
    bool found = false;
    double best = 100.0;
    for (int32_t f : region) {
        if (!usable(f))
            continue;
        const Geometry::Face& face = faces[f];
        const DoublePoint a = Pos(vertices[face.a]), b = Pos(vertices[face.b]), c = Pos(vertices[face.c]);
        const DoublePoint n(face.normal.x, face.normal.y, face.normal.z);
        Math::DoublePlane plane, sideAB, sideBC, sideCA;
        plane.SetDoublePlaneFromPoints(a, b, c);
        // Each side plane holds an edge and the edge's end moved along the face normal;
        // the triangle lies on their positive sides for either winding of the plane.
        sideAB.SetDoublePlaneFromPoints(a, b, b + n);
        sideBC.SetDoublePlaneFromPoints(b, c, c + n);
        sideCA.SetDoublePlaneFromPoints(c, a, a + n);
        if (!sideAB.IsDoublePointAbovePlane(c, 0.0)) {
            sideAB.SetDoublePlaneFromPoints(b, a, a + n);
            sideBC.SetDoublePlaneFromPoints(c, b, b + n);
            sideCA.SetDoublePlaneFromPoints(a, c, c + n);
        }
        const DoublePoint x = plane.IntersectDoublePlaneWithLine(s, s + direction);
        if (!sideAB.IsDoublePointAbovePlane(x, Math::kPlaneSideTolerance) ||
            !sideBC.IsDoublePointAbovePlane(x, Math::kPlaneSideTolerance) ||
            !sideCA.IsDoublePointAbovePlane(x, Math::kPlaneSideTolerance))
            continue;
        const double d = Math::DoublePointLength(x - s);
        if (d < best) {
            best = d;
            if (d < 0.6) {
                result.point = Math::Point(float(x.x), float(x.y), float(x.z));
                result.faceIndex = uint32_t(f);
                result.typeCode = path.front().typeCode;
                found = true;
            }
        }
    }
    if (found)
        return result;
    // No face straight along the direction: a point inside a face near the nearest corner,
    // at a varying spot so that repeated points do not pile up, and within reach of the point.
    const uint32_t seed =
        randomSeed          ? randomSeed
        : defaultRandomSeed ? defaultRandomSeed
                            : uint32_t(std::chrono::system_clock::now().time_since_epoch().count() & 0xFFFFFFFFu);
    std::minstd_rand generator(seed);
    const auto factor = [&generator]() { return double(generator() % 6 + 2) * 0.1; };
    best = 1.0;
    for (int32_t f : region) {
        if (!usable(f))
            continue;
        const Geometry::Face& face = faces[f];
        const uint32_t corners[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3; ++k) {
            const DoublePoint v = Pos(vertices[corners[k]]);
            const DoublePoint a = Pos(vertices[corners[(k + 1) % 3]]);
            const DoublePoint b = Pos(vertices[corners[(k + 2) % 3]]);
            const double d = Math::DoublePointLength(v - s);
            if (!(d < best))
                continue;
            best = d;
            const DoublePoint first = v + (a - v) * factor();
            const DoublePoint x = WithinReach(v, first + (b - first) * factor(), s, kFallbackReach);
            result.point = Math::Point(float(x.x), float(x.y), float(x.z));
            result.faceIndex = uint32_t(f);
            result.typeCode = path.front().typeCode;
        }
    }
    return result;
}

void ToothContour::RemovePointsWithoutFace(std::vector<GeometryObjectPoint>& path)
{
    if (path.size() <= 1) {
        path.clear();
        return;
    }
    for (auto it = path.begin(); it != path.end() && path.size() > 1;) {
        if (it->faceIndex == uint32_t(-1))
            it = path.erase(it);
        else
            ++it;
    }
}

namespace {

// Two path points closer than this stand for the same spot (points from the same vertex or
// projected onto the same spot).
constexpr double kSameSpot = 1e-4;

bool IsSameSpot(const GeometryObjectPoint& a, const GeometryObjectPoint& b)
{
    return Math::DoublePointLength(Pos(a) - Pos(b)) < kSameSpot;
}

} // namespace

void ToothContour::RemoveRepeatedPoints(std::vector<GeometryObjectPoint>& path)
{
    std::vector<GeometryObjectPoint> kept;
    kept.reserve(path.size());
    for (const GeometryObjectPoint& p : path)
        if (kept.empty() || !IsSameSpot(kept.back(), p))
            kept.push_back(p);
    while (kept.size() > 1 && IsSameSpot(kept.back(), kept.front()))
        kept.pop_back();
    path = std::move(kept);
}

void ToothContour::RemoveRetracedSteps(std::vector<GeometryObjectPoint>& path)
{
    // Along the loop as a stack: a point that comes back to the one before the top closes a
    // spur whose tip is the top; the tip goes and the way back is not taken again.
    std::vector<GeometryObjectPoint> kept;
    kept.reserve(path.size());
    for (const GeometryObjectPoint& p : path) {
        if (!kept.empty() && IsSameSpot(kept.back(), p))
            continue;
        if (kept.size() >= 2 && IsSameSpot(kept[kept.size() - 2], p)) {
            kept.pop_back();
            continue;
        }
        kept.push_back(p);
    }
    // Across the join of the loop's ends: a repeat, or a spur tipped at the last or the first
    // point. Each removal leaves a new join, so this goes on until the join is clean.
    for (;;) {
        const size_t n = kept.size();
        if (n < 3)
            break;
        if (IsSameSpot(kept[n - 1], kept[0])) {
            kept.pop_back();
        } else if (IsSameSpot(kept[n - 2], kept[0])) {
            // Tip at the last point: it and the first (the way back) go.
            kept.pop_back();
            kept.erase(kept.begin());
        } else if (IsSameSpot(kept[n - 1], kept[1])) {
            // Tip at the first point: it and the second go.
            kept.erase(kept.begin(), kept.begin() + 2);
        } else {
            break;
        }
    }
    path = std::move(kept);
}

void ToothContour::SmoothPathOnSurface(std::vector<GeometryObjectPoint>& path) const
{
    SmoothPathOnSurfaceNearBracket(path, nullptr);
}

void ToothContour::SmoothPathOnSurfaceNearBracket(std::vector<GeometryObjectPoint>& path,
                                                  const Math::Point toothPoints[4]) const
{
    if (path.empty() || !geometry)
        return;
    const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(path.front().typeCode);
    if (!object || !object->GetFaces() || !object->GetVertices())
        return;
    int first = 0, second = 0;
    if (toothPoints)
        FindAnchors(path, toothPoints, first, second);
    const int n = int(path.size());
    const Geometry::Face* faces = object->GetFaces();
    const uint32_t faceCount = object->GetFaceCount();
    const auto faceNormal = [&](const GeometryObjectPoint& p, DoublePoint& out) {
        if (p.faceIndex >= faceCount)
            return false;
        const Math::Vector& v = faces[p.faceIndex].normal;
        out = DoublePoint(v.x, v.y, v.z);
        return true;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            GeometryObjectPoint& own = path[size_t(i)];
            const GeometryObjectPoint& prev = path[size_t((i - 1 + n) % n)];
            const GeometryObjectPoint& next = path[size_t((i + 1) % n)];
            DoublePoint np, nn;
            // A point whose neighbours lie on faces without a normal cannot tell the bend.
            if (!faceNormal(prev, np) || !faceNormal(next, nn))
                continue;
            if (Math::DoublePointDotProduct(np, nn) < 0.4)
                continue;
            double wp = 0.4, wo = 0.2, wn = 0.4;
            if (toothPoints)
                GetSmoothingWeights(AnchorDistance(i - 1, n, first, second),
                                    AnchorDistance(i, n, first, second),
                                    AnchorDistance(i + 1, n, first, second), wp, wo, wn);
            const DoublePoint target = Pos(prev) * wp + Pos(own) * wo + Pos(next) * wn;
            MovePointOnSurface(own, target);
        }
    }
    // Two points moved onto one spot would give the cut an edge of no length.
    RemoveRepeatedPoints(path);
}

} // namespace Contours
} // namespace Mivo
