// The closed tube mesh of a curve object (a nerve canal) along its curve points.
#include "geometry/geometryobject.h"

#include <cmath>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

const int kRingVertices = 18;

Math::Vector Unit(Math::Vector v)
{
    v.Normalize();
    return v;
}

bool IsFinite(const Math::Vector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The handle direction at point q between neighbours p and s: along the bisector of the
// two side vectors turned into the curve's plane. Three points on one line have no such
// plane: the handle is then zero and the span runs straight.
Math::Vector HandleDirection(const Math::Point& p, const Math::Point& q, const Math::Point& s,
                             const Math::Vector& first, const Math::Vector& second)
{
    // The normal of the plane through p, q, s, as the plane setter forms it.
    const Math::Vector n = Unit(Math::Vector(s - p).CrossProduct(q - p));
    if (n.Length() == 0.0f)
        return Math::Vector(0.0f, 0.0f, 0.0f);
    const Math::Vector c = Unit(Unit(first.CrossProduct(n)) + Unit(second.CrossProduct(n)));
    const Math::Vector t = Unit(c.CrossProduct(n));
    return IsFinite(t) ? t : Math::Vector(0.0f, 0.0f, 0.0f);
}

Math::Point Bezier(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2, const Math::Point& p3,
                   float u)
{
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * u * v * v) + p2 * (3.0f * u * u * v) + p3 * (u * u * u);
}

// The component of a perpendicular to d, as a unit vector; zero when a lies along d.
Math::Vector PerpendicularPart(const Math::Vector& a, const Math::Vector& d)
{
    return Unit(a - d * float(a.DotProduct(d)));
}

} // namespace

void GeometryObject::RebuildCurveMesh()
{
    if (!curveObject)
        return;
    const std::vector<Math::Point>& points = parameters.curvePoints;
    const float r = parameters.curveThickness;
    auto makeEmpty = [&]() {
        CreateVertices(0);
        CreateFaces(0);
        InvalidatePickTree();
        buffersOutOfDate = true;
    };
    if (points.size() < 2) {
        makeEmpty();
        return;
    }
    const size_t m = points.size();

    std::vector<uint32_t> spans(m - 1);
    uint64_t total = 0;
    for (size_t i = 0; i + 1 < m; ++i) {
        const float length = Math::GetDistance(points[i + 1], points[i]);
        const double samples = std::trunc(double(length) / double(r) + 0.5);
        uint32_t s = samples >= 1.0 && samples < 1e7 ? uint32_t(samples) : 1u;
        if (m == 2 && s == 1)
            s = 2;
        spans[i] = s;
        total += s;
    }
    if (total * 36 > 0xFFFFFFFFull || !std::isfinite(r) || r <= 0.0f) {
        makeEmpty();
        return;
    }
    const uint32_t n = uint32_t(total);
    if (!CreateVertices(kRingVertices * n + 2) || !CreateFaces(36 * n))
        return;

    // Samples along the cubic spans.
    std::vector<Math::Point> samples;
    samples.reserve(n);
    for (size_t i = 0; i + 1 < m; ++i) {
        const Math::Point& p = points[i];
        const Math::Point& q = points[i + 1];
        const float length = Math::GetDistance(q, p);
        Math::Vector h(0.0f, 0.0f, 0.0f), k(0.0f, 0.0f, 0.0f);
        if (i > 0)
            h = HandleDirection(points[i - 1], p, q, Math::Vector(p - points[i - 1]), Math::Vector(q - p)) *
                (-0.4f * length);
        if (i + 2 < m)
            k = HandleDirection(p, q, points[i + 2], Math::Vector(points[i + 2] - q), Math::Vector(q - p)) *
                (0.4f * length);
        for (uint32_t s = 0; s < spans[i]; ++s)
            samples.push_back(Bezier(p, p + h, q + k, q, float(s) / float(spans[i])));
    }

    // Rings: each in the plane across the way to the next sample, its first axis carried
    // over from the ring before so that the tube does not twist.
    std::vector<Math::Vector> axisA(n), axisB(n);
    Math::Vector a(1.0f, 0.0f, 0.0f), b(0.0f, 1.0f, 0.0f);
    bool haveAxes = false;
    for (uint32_t j = 0; j < n; ++j) {
        const Math::Vector d = j + 1 < n ? Unit(Math::Vector(samples[j + 1] - samples[j])) : Math::Vector();
        // The last ring, and a ring between coincident samples, keeps the axes before it.
        if (d.Length() > 0.0f && IsFinite(d)) {
            Math::Vector next = haveAxes ? PerpendicularPart(a, d) : Math::Vector();
            if (next.Length() == 0.0f) {
                const Math::Vector reference =
                    d.z > d.x && d.z > d.y ? Math::Vector(1.0f, 0.0f, 0.0f) : Math::Vector(0.0f, 0.0f, 1.0f);
                next = PerpendicularPart(reference, d);
                if (next.Length() == 0.0f)
                    next = PerpendicularPart(Math::Vector(0.0f, 1.0f, 0.0f), d);
            }
            a = next;
            // The ring runs counter-clockwise about the way on, so that every face of the
            // tube faces outwards.
            b = Unit(a.CrossProduct(d));
            haveAxes = true;
        }
        axisA[j] = a;
        axisB[j] = b;
    }

    vertices[0].position = points.front();
    const uint32_t last = kRingVertices * n + 1;
    vertices[last].position = points.back();
    for (uint32_t j = 0; j < n; ++j) {
        for (int v = 0; v < kRingVertices; ++v) {
            const float theta = float(20 * v) * 3.1415f / 180.0f;
            vertices[1 + j * kRingVertices + v].position =
                samples[j] + axisA[j] * (r * std::cos(theta)) + axisB[j] * (r * std::sin(theta));
        }
    }

    uint32_t f = 0;
    auto addFace = [&](uint32_t x, uint32_t y, uint32_t z) {
        faces[f].a = x;
        faces[f].b = y;
        faces[f].c = z;
        faces[f].flags = Face::SmoothFlag;
        ++f;
    };
    for (uint32_t j = 0; j + 1 < n; ++j) {
        const uint32_t ring = 1 + j * kRingVertices, next = ring + kRingVertices;
        for (uint32_t v = 0; v < uint32_t(kRingVertices); ++v) {
            const uint32_t w = (v + 1) % kRingVertices;
            addFace(ring + v, next + v, ring + w);
            addFace(ring + w, next + v, next + w);
        }
    }
    const uint32_t end = 1 + (n - 1) * kRingVertices;
    for (uint32_t v = 0; v < uint32_t(kRingVertices); ++v) {
        const uint32_t w = (v + 1) % kRingVertices;
        addFace(0, 1 + v, 1 + w);
        addFace(last, end + w, end + v);
    }

    ClearBoundBoxGrid();
    boundBox.ResetBoundBox(Math::Point(0.0f, 0.0f, 0.0f));
    boundBoxGridValid = false;
    CalculateNormals();
    UpdateBoundBox();
    buffersOutOfDate = true;
}

} // namespace Geometry
} // namespace Mivo
