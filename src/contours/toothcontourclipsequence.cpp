// Preparing a contour for cutting the jaw: its winding against the tooth axis, the faces
// under its points and the faces around the tooth.
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

#include "brackets/bracket.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/workmeshhelpers.h"
#include "geometry/geometry.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

using History::Contours::HistoryCommandToothContourPoint;
using Math::DoublePoint;
using WorkMesh::Distance;

namespace {

constexpr double kAbove = 2.220446049250313e-16;
// How far the region of a tooth reaches past its farthest contour point (mm): the distance
// within which a contour point finds its face.
constexpr double kContourMargin = 3.0;

DoublePoint WidenSequencePoint(const Math::Point& p)
{
    return Math::InitDoublePointFromPoint(p);
}


// Inside the prism standing on the face (its side planes along the face normal).
bool AboveFace(const WorkFace& f, const std::vector<WorkVertex>& vertices, const DoublePoint& p)
{
    const DoublePoint& a = vertices[f.a].position;
    const DoublePoint& b = vertices[f.b].position;
    const DoublePoint& c = vertices[f.c].position;
    DoublePoint n =
        Math::DoublePointCrossProduct(Math::SubtractDoublePoints(c, b), Math::SubtractDoublePoints(a, b));
    const double l = Math::DoublePointLength(n);
    if (l > 0.0)
        n = Math::MultiplyDoublePoint(n, 1.0 / l);
    const DoublePoint corners[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        const DoublePoint& from = corners[k];
        const DoublePoint& to = corners[(k + 1) % 3];
        Math::DoublePlane side;
        side.SetDoublePlaneFromPoints(from, to, Math::AddDoublePoints(to, n));
        if (!side.IsDoublePointAbovePlane(p, kAbove))
            return false;
    }
    return true;
}

// Whether p lies in the face's plane, within what the single-precision positions of the
// contour points and the mesh leave of it (mm).
bool OnFacePlane(const WorkFace& f, const std::vector<WorkVertex>& vertices, const DoublePoint& p)
{
    constexpr double kOnFace = 1e-4;
    const DoublePoint& a = vertices[f.a].position;
    const DoublePoint n =
        Math::DoublePointCrossProduct(Math::SubtractDoublePoints(vertices[f.b].position, a),
                                      Math::SubtractDoublePoints(vertices[f.c].position, a));
    const double l = Math::DoublePointLength(n);
    return l > 0.0 &&
           std::fabs(Math::DoublePointDotProduct(Math::SubtractDoublePoints(p, a), n)) <= kOnFace * l;
}

} // namespace

void ToothContour::OrientAgainstBracket(int32_t tooth, History::HistorySet* set)
{
    const size_t n = points.size();
    if (n == 0 || !geometry)
        return;
    DoublePoint winding;
    // Edge i runs from point i to the next; the last one back to point 0.
    const auto edge = [&](size_t i) {
        i %= n;
        return Math::SubtractDoublePoints(WidenSequencePoint(points[(i + 1) % n].point),
                                          WidenSequencePoint(points[i].point));
    };
    for (size_t i = 0; i < n; ++i)
        winding = Math::AddDoublePoints(winding, Math::DoublePointCrossProduct(edge(i), edge(i + 1)));
    const Brackets::Bracket* bracket = Brackets::ItemsOf(geometry).GetToothBracket(tooth);
    if (!bracket)
        return;
    const Math::Vector v = bracket->GetSettings().GetAxisLineVector();
    DoublePoint axis(v.x, v.y, v.z);
    const double length = Math::DoublePointLength(axis);
    if (length > 0.0)
        axis = Math::MultiplyDoublePoint(axis, 1.0 / length);
    if (!(Math::DoublePointDotProduct(winding, axis) > 0.0))
        return;
    // Point 0 stays first: i and n - i change places.
    for (size_t i = 1; i < n - i; ++i) {
        if (set) {
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, int(i)));
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, int(n - i)));
        }
        std::swap(points[i], points[n - i]);
    }
}

void ToothContour::DropFoldBacks(History::HistorySet* set)
{
    // Where a pick lies off the way round the crown (pulled back into the gap between two
    // crowns), the path runs out to it and comes back: the contour turns back on itself
    // within a few tenths of a millimetre. The cut along such a turn has no side to keep:
    // the boundary plane between the two edges stands along both of them, the clip plane of
    // the edge after the turn meets the cut line before it nowhere, and no turn of that plane
    // finds a join, so the tooth is refused. The tip goes, one point at a time, until the
    // contour turns by less than this anywhere (cosine of the angle between an edge and the
    // next).
    constexpr double kFoldBack = -0.7;
    constexpr size_t kFewestPoints = 4;
    const auto turn = [this](size_t i) {
        const size_t n = points.size();
        const DoublePoint p = WidenSequencePoint(points[(i + n - 1) % n].point);
        const DoublePoint q = WidenSequencePoint(points[i].point);
        const DoublePoint r = WidenSequencePoint(points[(i + 1) % n].point);
        const DoublePoint a = Math::SubtractDoublePoints(q, p), b = Math::SubtractDoublePoints(r, q);
        const double l = Math::DoublePointLength(a) * Math::DoublePointLength(b);
        return l > 0.0 ? Math::DoublePointDotProduct(a, b) / l : 1.0;
    };
    size_t i = 0;
    while (i < points.size() && points.size() > kFewestPoints) {
        if (!(turn(i) < kFoldBack)) {
            ++i;
            continue;
        }
        if (set)
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, this, int(i)));
        points.erase(points.begin() + std::ptrdiff_t(i));
        // The points on either side now meet: the one before may turn back in its place.
        i = i == 0 ? 0 : i - 1;
    }
}

size_t ToothContour::CountPointsOnEarlierTeeth(const std::vector<WorkFace>& faces) const
{
    size_t count = 0;
    for (const Math::GeometryObjectPoint& p : points)
        if (p.faceIndex < faces.size() && faces[p.faceIndex].excluded != 0)
            ++count;
    return count;
}

void ToothContour::AttachPointsToFaces(const std::vector<WorkFace>& faces,
                                       const std::vector<WorkVertex>& vertices, History::HistorySet* set,
                                       bool leaveEarlierTeeth)
{
    // Only faces with a corner closer than 3 to a point can take it. They are found through
    // a grid of 3 mm cells over the corners and visited in face order, so the result is that
    // of a walk over every face, without the walk.
    constexpr double kReach = 3.0;
    const auto cell = [](double v) { return int64_t(std::floor(v / kReach)); };
    const auto key = [](int64_t x, int64_t y, int64_t z) {
        return (uint64_t(x & 0x1FFFFF) << 42) | (uint64_t(y & 0x1FFFFF) << 21) | uint64_t(z & 0x1FFFFF);
    };
    std::vector<uint32_t> start(vertices.size() + 1, 0), byVertex(faces.size() * 3);
    for (const WorkFace& f : faces)
        for (uint32_t v : {f.a, f.b, f.c})
            ++start[v + 1];
    for (size_t v = 0; v < vertices.size(); ++v)
        start[v + 1] += start[v];
    {
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t k = 0; k < faces.size(); ++k)
            for (uint32_t v : {faces[k].a, faces[k].b, faces[k].c})
                byVertex[fill[v]++] = k;
    }
    std::unordered_map<uint64_t, std::vector<uint32_t>> grid;
    for (uint32_t v = 0; v < vertices.size(); ++v) {
        if (start[v] == start[v + 1])
            continue;
        const DoublePoint& q = vertices[v].position;
        grid[key(cell(q.x), cell(q.y), cell(q.z))].push_back(v);
    }

    std::vector<uint32_t> near;
    size_t i = 0;
    while (i < points.size()) {
        const DoublePoint p = WidenSequencePoint(points[i].point);
        near.clear();
        const int64_t cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
        for (int64_t x = cx - 1; x <= cx + 1; ++x)
            for (int64_t y = cy - 1; y <= cy + 1; ++y)
                for (int64_t z = cz - 1; z <= cz + 1; ++z) {
                    const auto found = grid.find(key(x, y, z));
                    if (found == grid.end())
                        continue;
                    for (uint32_t v : found->second)
                        if (Distance(vertices[v].position, p) < kReach)
                            near.insert(near.end(), byVertex.begin() + start[v],
                                        byVertex.begin() + start[v + 1]);
                }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());

        double best = 1000.0, bestOn = 1000.0;
        int64_t bestFace = -1, bestFaceOn = -1;
        for (uint32_t k : near) {
            const WorkFace& f = faces[k];
            const double d[3] = {Distance(vertices[f.a].position, p), Distance(vertices[f.b].position, p),
                                 Distance(vertices[f.c].position, p)};
            for (double corner : d) {
                if (!(corner < best && corner < kReach))
                    continue;
                // Outside the prism over the face: its other corners are not looked at.
                if (!AboveFace(f, vertices, p))
                    break;
                best = corner;
                bestFace = int64_t(k);
            }
            // The same choice among the faces the point lies on.
            double nearest = kReach;
            for (double corner : d)
                nearest = std::min(nearest, corner);
            if (nearest < bestOn && nearest < kReach && OnFacePlane(f, vertices, p) &&
                AboveFace(f, vertices, p)) {
                bestOn = nearest;
                bestFaceOn = int64_t(k);
            }
        }
        // A point on the surface takes a face it lies on. The prism over a face reaches to
        // both sides of it, so across a narrow crease the faces of the facing wall hold the
        // point too, and one of their corners can be the nearest: the point would take a
        // face it does not lie on, turned the other way, and the cut through it would run
        // along the wrong wall.
        if (bestFaceOn >= 0)
            bestFace = bestFaceOn;
        if (bestFace >= 0 && !(leaveEarlierTeeth && faces[size_t(bestFace)].excluded != 0)) {
            points[i].faceIndex = uint32_t(bestFace);
            ++i;
            continue;
        }
        if (set)
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, this, int(i)));
        points.erase(points.begin() + std::ptrdiff_t(i));
    }
}

void ToothContour::SelectToothRegion(const std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     std::vector<int32_t>& region, const Brackets::Bracket* bracket,
                                     bool record)
{
    if (!geometry)
        return;
    region.clear();
    DoublePoint centre;
    double radius = 0.0;
    const Brackets::BracketSettings* settings = bracket ? &bracket->GetSettings() : nullptr;
    bool complete = settings != nullptr;
    for (unsigned k = 0; complete && k < 4; ++k)
        complete = settings->IsToothPointSet(k);
    if (complete) {
        for (unsigned k = 0; k < 4; ++k)
            centre = Math::AddDoublePoints(centre, WidenSequencePoint(settings->GetToothPoint(k)));
        centre = Math::MultiplyDoublePoint(centre, 0.25);
        for (unsigned k = 0; k < 4; ++k)
            radius = std::max(radius, Distance(centre, WidenSequencePoint(settings->GetToothPoint(k))));
        radius *= 2.0;
        // A contour that climbs far up the gum can reach past that sphere; its cut then runs
        // out of faces at the sphere's edge. The region reaches past every contour point by
        // the distance within which a point finds its face.
        for (const Math::GeometryObjectPoint& p : points)
            radius = std::max(radius, Distance(centre, WidenSequencePoint(p.point)) + kContourMargin);
    } else {
        centre = GetPointsCenter(points);
        for (const Math::GeometryObjectPoint& p : points)
            radius = std::max(radius, Distance(centre, WidenSequencePoint(p.point)));
        radius *= 3.0;
    }
    for (WorkVertex& v : vertices)
        v.mark = 0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        for (uint32_t v : {f.a, f.b, f.c})
            if (vertices[v].mark == 0 && Distance(vertices[v].position, centre) < radius)
                vertices[v].mark = 1;
    }
    for (size_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed || vertices[f.a].mark != 1 || vertices[f.b].mark != 1 || vertices[f.c].mark != 1)
            continue;
        region.push_back(int32_t(k));
        if (record) {
            m_vRegionVertices.push_back(vertices[f.a].position);
            m_vRegionVertices.push_back(vertices[f.b].position);
            m_vRegionVertices.push_back(vertices[f.c].position);
        }
    }
}

void ToothContour::RemoveLabelledFaces(std::vector<WorkFace>& faces)
{
    faces.erase(std::remove_if(faces.begin(), faces.end(), [](const WorkFace& f) { return f.excluded != 0; }),
                faces.end());
}

} // namespace Contours
} // namespace Mivo
