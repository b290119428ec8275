// Cutting the largest boundary loop along the chord between the first two picks.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "utils/log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

constexpr double kAboveTolerance = 2.220446049250313e-16;

// The grid of the middle surface may hold at most this many points.
constexpr double kMaximumGridPoints = double(1 << 24);

// The crossing of the middle plane nearest to the chord plane over the edges of a half
// (its chord, the last edge, excluded); false when no edge crosses.
bool NearestCrossing(const std::vector<WorkVertex>& vertices, const ClosedShape& half,
                     const Math::Plane& middle, const Math::Plane& chord, double& distance)
{
    bool found = false;
    distance = 0.0;
    if (half.empty())
        return false;
    const auto chordEdge = std::prev(half.end());
    for (auto it = half.begin(); it != chordEdge; ++it) {
        const Math::Point& p = vertices[it->start].vertex.position;
        const Math::Point& q = vertices[it->end].vertex.position;
        if (middle.IsPointAbovePlane(p, kAboveTolerance) == middle.IsPointAbovePlane(q, kAboveTolerance))
            continue;
        const Math::Point x = middle.IntersectPlaneWithLine(p, q);
        const double d = std::fabs(chord.GetPlaneSignedDistance(x));
        if (!found || d < distance) {
            distance = d;
            found = true;
        }
    }
    return found;
}

} // namespace

void GeometryJobFillHoles::FillLargestShapes(ClosedShapeList& shapeList, bool split)
{
    const size_t largest = LargestShapeSize(shapeList);
    if (largest == 0)
        return;

    if (!split) {
        for (ClosedShape& shape : shapeList)
            if (shape.size() == largest)
                FillEdgesClosedShape(shape);
        return;
    }

    // The first loop of that size is the one cut.
    ClosedShape* shape = nullptr;
    for (ClosedShape& candidate : shapeList)
        if (candidate.size() == largest) {
            shape = &candidate;
            break;
        }
    // A loop in the wrong units is caught before anything is cut, whether or not the cut
    // then finds both its ends.
    if (!CheckSurfaceGridSize(*shape))
        return;

    // The rim vertices nearest to the first two picks end the chord.
    const Math::Point& c1 = pickedCentroids[0];
    const Math::Point& c2 = pickedCentroids[1];
    bool haveX = false, haveY = false;
    uint32_t x = 0, y = 0;
    float dx = 0.0f, dy = 0.0f;
    for (const ClosedShape& shape : shapeList) {
        if (shape.size() != largest)
            continue;
        for (const ShapeEdge& e : shape) {
            const Math::Point& p = vertices[e.start].vertex.position;
            const float d1 = Math::GetDistance(p, c1);
            if (!haveX || d1 < dx) {
                dx = d1;
                x = e.start;
                haveX = true;
            }
            const float d2 = Math::GetDistance(p, c2);
            if (!haveY || d2 < dy) {
                dy = d2;
                y = e.start;
                haveY = true;
            }
        }
    }
    if (x == y) {
        // Both picks lead to the same rim vertex: there is no chord to cut along.
        Utils::Log("GeometryJobFillHoles: both chord ends at vertex %d", int(x));
        return;
    }

    const std::vector<ShapeEdge> edges(shape->begin(), shape->end());
    const size_t n = edges.size();
    size_t iu = n;
    for (size_t i = 0; i < n; ++i)
        if (edges[i].start == x || edges[i].start == y) {
            iu = i;
            break;
        }
    if (iu == n)
        return; // neither chord end lies on this loop
    const uint32_t u = edges[iu].start;
    const uint32_t v = u == x ? y : x;
    // From U forward to the edge that ends at V; then from V forward back to U. A loop
    // holding only one of the two ends, or one that does not close, is not cut.
    size_t iv = n;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (iu + k) % n;
        if (edges[i].end == v) {
            iv = (i + 1) % n;
            break;
        }
    }
    if (iv == n || edges[iv].start != v || iv == iu)
        return;
    ClosedShape halfOne, halfTwo;
    for (size_t i = iu; i != iv; i = (i + 1) % n)
        halfOne.push_back(edges[i]);
    for (size_t i = iv; i != iu; i = (i + 1) % n)
        halfTwo.push_back(edges[i]);
    if (halfTwo.back().end != u)
        return;
    ShapeEdge chordOne = edges[iv];
    chordOne.start = v;
    chordOne.end = u;
    halfOne.push_back(chordOne);
    ShapeEdge chordTwo = edges[iu];
    chordTwo.start = u;
    chordTwo.end = v;
    halfTwo.push_back(chordTwo);

    const Math::Point& px = vertices[x].vertex.position;
    const Math::Point& py = vertices[y].vertex.position;
    const Math::Point m = (px + py) * 0.5f;
    const Math::Vector& d = middleDirection;
    const Math::Vector nPick(pickPlane.normal);
    Math::Plane chordPlane;
    chordPlane.SetPlaneFromPointAndNormal(m, d);
    Math::Plane middlePlane;
    middlePlane.SetPlaneFromPoints(m, m + nPick, m + d);

    double distanceOne = 0.0, distanceTwo = 0.0;
    const bool crossesOne = NearestCrossing(vertices, halfOne, middlePlane, chordPlane, distanceOne);
    const bool crossesTwo = NearestCrossing(vertices, halfTwo, middlePlane, chordPlane, distanceTwo);
    bool chooseTwo = false;
    if (crossesOne && crossesTwo) {
        Utils::Log("Shape and AddShape points found %.4f %.4f", distanceOne, distanceTwo);
        chooseTwo = distanceOne > distanceTwo;
    }
    *shape = halfTwo;
    ClosedShape& chosen = chooseTwo ? *shape : halfOne;
    ReplaceChordByDetour(chosen);
    if (!CheckSurfaceGridSize(chosen))
        return;
    FillShapeWithSurface(chosen, middlePlane, chordPlane);
}

bool GeometryJobFillHoles::MeasureSurfaceGridExtents(const ClosedShape& loop, GridExtents& extents) const
{
    if (loop.empty())
        return false;
    const Math::Vector& d = middleDirection;
    const Math::Vector side = Math::Vector(pickPlane.normal).CrossProduct(d);
    Math::Plane e, f;
    e.SetPlaneFromPointAndNormal(Math::Point(), d);
    f.SetPlaneFromPointAndNormal(Math::Point(), side);
    bool first = true;
    for (const ShapeEdge& edge : loop) {
        const Math::Point& p = vertices[edge.start].vertex.position;
        const double de = e.GetPlaneSignedDistance(p);
        const double df = f.GetPlaneSignedDistance(p);
        if (first) {
            extents.alongMin = extents.alongMax = de;
            extents.sideMin = extents.sideMax = df;
            first = false;
            continue;
        }
        extents.alongMin = std::min(extents.alongMin, de);
        extents.alongMax = std::max(extents.alongMax, de);
        extents.sideMin = std::min(extents.sideMin, df);
        extents.sideMax = std::max(extents.sideMax, df);
    }
    return true;
}

bool GeometryJobFillHoles::CheckSurfaceGridSize(const ClosedShape& halfLoop)
{
    GridExtents extents;
    if (!MeasureSurfaceGridExtents(halfLoop, extents))
        return true;
    const double rows = 2.0 * (std::trunc(extents.alongMax - extents.alongMin) + 1.0);
    const double columns = 2.0 * (std::trunc(extents.sideMax - extents.sideMin) + 1.0);
    const double points = rows * columns;
    if (std::isfinite(points) && points <= kMaximumGridPoints)
        return true;
    Utils::Log("GeometryJobFillHoles: surface grid of %.0f x %.0f points is too large", rows, columns);
    ok = false;
    failureText = QCoreApplication::translate("GeometryJobFillHoles",
                                              "The hole is too large to be filled. Are the model's units "
                                              "millimetres?")
                      .toStdWString();
    return false;
}

void GeometryJobFillHoles::ReplaceChordByDetour(ClosedShape& halfLoop)
{
    if (halfLoop.empty())
        return;
    const Math::Vector& d = middleDirection;
    Math::Plane o;
    o.SetPlaneFromPointAndNormal(Math::Point(), d);
    double hMax = 0.0;
    bool first = true;
    for (const ShapeEdge& e : halfLoop) {
        const double h = o.GetPlaneSignedDistance(vertices[e.start].vertex.position);
        if (first || h > hMax)
            hMax = h;
        first = false;
    }
    const uint32_t s = halfLoop.back().start;
    const uint32_t endVertex = halfLoop.back().end;
    const Math::Point ps = vertices[s].vertex.position;
    const Math::Point pe = vertices[endVertex].vertex.position;
    const float rise = float(hMax + 30.0);
    Math::Point a = o.ProjectPointOnPlane(ps) + d * rise;
    Math::Point b = o.ProjectPointOnPlane(pe) + d * rise;
    Math::Vector across(b - a);
    across.Normalize();
    across *= 5.0f;
    a -= across;
    b += across;

    // Three legs of 28 equal steps, each a thirtieth of the leg: up, across, back down.
    std::vector<Math::Point> points;
    points.reserve(84);
    Math::Point f = ps;
    for (const Math::Point& target : {a, b, pe}) {
        const Math::Point g = (target - f) / 30.0f;
        for (int k = 0; k < 28; ++k) {
            f += g;
            points.push_back(f);
        }
    }

    for (const Math::Point& p : points) {
        WorkVertex vertex;
        vertex.vertex.position = p;
        vertices.push_back(vertex);
        const uint32_t index = uint32_t(vertices.size() - 1);
        halfLoop.back().end = index;
        AddWallFace(halfLoop.back());
        ShapeEdge next;
        next.start = index;
        halfLoop.push_back(next);
    }
    halfLoop.back().end = endVertex;
    AddWallFace(halfLoop.back());
}

void GeometryJobFillHoles::AddWallFace(ShapeEdge& edge)
{
    const Math::Point ps = vertices[edge.start].vertex.position;
    const Math::Point pe = vertices[edge.end].vertex.position;
    const Math::Vector nPick(pickPlane.normal);
    WorkVertex apex;
    apex.vertex.position = ps + Math::Vector(pe - ps).CrossProduct(-nPick);
    vertices.push_back(apex);
    WorkFace wall;
    wall.face.a = edge.start;
    wall.face.b = edge.end;
    wall.face.c = uint32_t(vertices.size() - 1);
    wall.face.normal = CalculateFaceNormal(wall.face.a, wall.face.b, wall.face.c);
    // The wall only gives the detour edge a face to read a normal from; it never reaches
    // the result.
    wall.kind = 11;
    wall.removed = 1;
    faces.push_back(wall);
    edge.face = uint32_t(faces.size() - 1);
    edge.auxiliary = true;
}

} // namespace Geometry
} // namespace Mivo
