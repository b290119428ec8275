// Exact tests of one candidate pair of the boolean: where vertices, edges and faces of one
// operand meet those of the other. Each test first looks in the maps for what an earlier
// test recorded and skips it, so that a crossing is computed once.
#include "geometry/geometryjob/geometryjobboolean.h"

#include "math/doubleline.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

// One full turn. The signed corner angles in IsPointInPolygon add up to this, or to its negative,
// when the point is inside.
constexpr double kTwoPi = 6.283185307179586;

// Looks up with find, because operator[] would insert an empty inner map for x.
// CollectFaceInsideVertices opens a cut record for each face key it meets, so an empty entry would
// make an untouched face look cut.
bool Holds(const GeometryJobBoolean::CrossingMap& map, int32_t x, int32_t y)
{
    const auto outer = map.find(x);
    return outer != map.end() && outer->second.count(y) != 0;
}

} // namespace

// The two planes live in members and hold until the next call overwrites them. The plane tests
// take their plane as an argument, so whoever passes one must make sure that it belongs to the
// face passed with it.
void GeometryJobBoolean::PrepareFacePlanes(int32_t f, int32_t g)
{
    planeA.SetDoublePlaneFromPoints(Position(FaceVertex(f, 0)), Position(FaceVertex(f, 1)),
                                    Position(FaceVertex(f, 2)));
    planeB.SetDoublePlaneFromPoints(Position(FaceVertex(g, 0)), Position(FaceVertex(g, 1)),
                                    Position(FaceVertex(g, 2)));
}

// Both directions store the same vertex a, so either side leads to one common vertex. With a = 4
// and b = 90, the entries [4][90] and [90][4] both hold 4, and CollectEdgeCutVertices then puts 4
// in place of corner 90.
void GeometryJobBoolean::AddVertexVertexCrossing(int32_t a, int32_t b)
{
    vertexVertexCrossings[a][b] = a;
    vertexVertexCrossings[b][a] = a;
}

// Tries the two ends first and records a hit there as a vertex pair. What reaches
// edgeVertexCrossings is therefore a point on the edge that coincides with neither end.
void GeometryJobBoolean::CheckEdgeVertexCrossing(int32_t edge, int32_t p)
{
    const int32_t s = edges[size_t(edge)].start;
    const int32_t e = edges[size_t(edge)].end;
    if (p == s || p == e || Holds(vertexVertexCrossings, s, p) || Holds(vertexVertexCrossings, e, p) ||
        Holds(edgeVertexCrossings, edge, p))
        return;
    const Math::DoublePoint& ps = Position(s);
    const Math::DoublePoint& pe = Position(e);
    const Math::DoublePoint& pp = Position(p);
    if (Math::IsDoublePointNear(pp, ps, epsilon)) {
        AddVertexVertexCrossing(s, p);
        return;
    }
    if (Math::IsDoublePointNear(pp, pe, epsilon)) {
        AddVertexVertexCrossing(e, p);
        return;
    }
    Math::DoubleLine line;
    line.SetDoubleLineFromPoints(ps, pe);
    // Written as a negated less-than so that a distance that is not a number is rejected as well.
    if (!(Math::GetDoubleLinePointDistance(line, pp) < epsilon))
        return;
    // Two planes across the edge, each epsilon beyond one end and facing inwards: the
    // point may lie at most about twice epsilon beyond either end.
    Math::DoublePoint t = ps - pe;
    // t runs from the end towards the start, so ps + t and pe - t both lie outside the edge. With
    // ps at x = 0, pe at x = 10 and epsilon 0.01, t is -0.01 along x and the planes stand at x =
    // -0.01 and x = 10.01.
    t.NormalizeDoublePoint();
    t.ScaleDoublePoint(epsilon);
    Math::DoublePlane startPlane;
    startPlane.SetDoublePlaneFromPointAndNormal(ps + t, -t);
    Math::DoublePlane endPlane;
    endPlane.SetDoublePlaneFromPointAndNormal(pe - t, t);
    // The crossing is p itself and no vertex is made. The entry is keyed by the edge alone, so a
    // test of two edges has to look under both of them.
    if (Math::IsDoublePointAbovePlane(startPlane, pp, epsilon) &&
        Math::IsDoublePointAbovePlane(endPlane, pp, epsilon))
        edgeVertexCrossings[edge][p] = p;
}

// Records only crossings away from known vertex contacts. The vertex tests for the same pair
// should come first, since a contact at an end that is not yet in the maps would get a new vertex
// here.
void GeometryJobBoolean::CheckEdgeEdgeCrossing(int32_t e1, int32_t e2)
{
    if (e1 == e2)
        return;
    const int32_t s1 = edges[size_t(e1)].start;
    const int32_t t1 = edges[size_t(e1)].end;
    const int32_t s2 = edges[size_t(e2)].start;
    const int32_t t2 = edges[size_t(e2)].end;
    if (s1 == s2 || s1 == t2 || t1 == s2 || t1 == t2)
        return;
    // When any two ends coincide the edges already meet there, and a computed intersection would
    // add a second point beside that vertex. The edge-vertex check below does the same for an end
    // that lies on the other edge.
    if (Holds(vertexVertexCrossings, s1, s2) || Holds(vertexVertexCrossings, s1, t2) ||
        Holds(vertexVertexCrossings, t1, s2) || Holds(vertexVertexCrossings, t1, t2))
        return;
    if (Holds(edgeVertexCrossings, e1, s2) || Holds(edgeVertexCrossings, e1, t2) ||
        Holds(edgeVertexCrossings, e2, s1) || Holds(edgeVertexCrossings, e2, t1) ||
        Holds(edgeEdgeCrossings, e1, e2))
        return;
    // Each line runs from its end vertex (parameter 0) to its start vertex (parameter 1).
    Math::DoubleLine l1;
    l1.SetDoubleLineFromPoints(Position(s1), Position(t1));
    Math::DoubleLine l2;
    l2.SetDoubleLineFromPoints(Position(s2), Position(t2));
    Math::DoublePoint mid;
    double u = 0.0;
    double v = 0.0;
    if (Math::IntersectDoubleLines(l1, l2, mid, u, v, epsilon) != 2)
        return;
    // Both ends of the range count, and a parameter that is not a number fails. If e1 runs from x
    // = 0 to x = 8, u = 0.25 means x = 6, because u is measured from the end vertex.
    if (!(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0))
        return;
    // AddVertex gives back a created vertex that lies within epsilon, so several edge pairs
    // crossing at one spot share one index. The result is stored under both edges, because each of
    // them later collects its own cut points.
    const int32_t crossing = AddVertex(mid);
    edgeEdgeCrossings[e1][e2] = crossing;
    edgeEdgeCrossings[e2][e1] = crossing;
}

// Goes from cheap to costly: own corners, distance from the plane, known contacts on the border,
// then the angle sum. A vertex on a corner or side is left to the other maps, so an entry here
// means the inside of the face.
void GeometryJobBoolean::CheckFaceVertexCrossing(int32_t face, const Math::DoublePlane& plane, int32_t p)
{
    const BooleanFace& record = faces[size_t(face)];
    for (int k = 0; k < 3; ++k)
        if (int32_t(record.Vertex(k)) == p)
            return;
    // Class 1 is the one for points on the plane; 0 and 2 stand for its two sides, as
    // CheckFaceEdgeCrossing uses them.
    if (Math::ClassifyDoublePointByPlane(plane, Position(p), epsilon) != 1)
        return;
    for (int k = 0; k < 3; ++k)
        if (Holds(vertexVertexCrossings, int32_t(record.Vertex(k)), p) ||
            Holds(edgeVertexCrossings, record.edges[k], p))
            return;
    if (Holds(faceVertexCrossings, face, p))
        return;
    const std::vector<int32_t> polygon{int32_t(record.Vertex(0)), int32_t(record.Vertex(1)),
                                       int32_t(record.Vertex(2))};
    if (IsPointInPolygon(Position(p), polygon, plane))
        faceVertexCrossings[face][p] = p;
}

// Tests both ends against the face first. An end lying on the face is recorded there as a
// face-vertex crossing, and the side test below then rejects the edge because that end has class
// 1.
void GeometryJobBoolean::CheckFaceEdgeCrossing(int32_t face, const Math::DoublePlane& plane, int32_t edge)
{
    const BooleanFace& record = faces[size_t(face)];
    for (int k = 0; k < 3; ++k)
        if (record.edges[k] == edge)
            return;
    const int32_t s = edges[size_t(edge)].start;
    const int32_t e = edges[size_t(edge)].end;
    CheckFaceVertexCrossing(face, plane, s);
    CheckFaceVertexCrossing(face, plane, e);
    // The edge already meets the border of the face here. A piercing point computed as well would
    // double that contact.
    for (int k = 0; k < 3; ++k)
        if (Holds(edgeEdgeCrossings, record.edges[k], edge) ||
            Holds(edgeVertexCrossings, edge, int32_t(record.Vertex(k))))
            return;
    const int sideS = Math::ClassifyDoublePointByPlane(plane, Position(s), epsilon);
    const int sideE = Math::ClassifyDoublePointByPlane(plane, Position(e), epsilon);
    // The ends must lie strictly on opposite sides: classes 0 and 2 pass in either order, while 0
    // and 1, 1 and 1 or 2 and 2 do not. This also keeps edges that run within the plane away from
    // the intersection below.
    if (!((sideS == 0 && sideE == 2) || (sideS == 2 && sideE == 0)))
        return;
    const Math::DoublePoint q = Math::IntersectDoublePlaneWithLine(plane, Position(s), Position(e));
    const std::vector<int32_t> polygon{int32_t(record.Vertex(0)), int32_t(record.Vertex(1)),
                                       int32_t(record.Vertex(2))};
    if (!IsPointInPolygon(q, polygon, plane))
        return;
    // The same vertex goes into two maps: under the face it becomes an inner cut point, under the
    // edge it splits the outline of the faces that own that edge.
    const int32_t crossing = AddVertex(q);
    faceEdgeCrossings[face][edge] = crossing;
    edgeFaceCrossings[edge][face] = crossing;
}

// Adds the angles under which the point sees each side, signed by the side of that edge it lies
// on. From the centre of an equilateral triangle these are three angles of 120 degrees with one
// sign, a full turn. From outside the signs differ and cancel. Fewer than two corners leave the
// sum at 0 and give false.
bool GeometryJobBoolean::IsPointInPolygon(const Math::DoublePoint& point, const std::vector<int32_t>& polygon,
                                          const Math::DoublePlane& plane) const
{
    double sum = 0.0;
    const size_t n = polygon.size();
    if (n >= 2) {
        const Math::DoublePoint projected = Math::ProjectDoublePointOnPlane(plane, point);
        for (size_t i = 0; i < n; ++i) {
            const Math::DoublePoint u = Math::ProjectDoublePointOnPlane(plane, Position(polygon[i]));
            const Math::DoublePoint w =
                Math::ProjectDoublePointOnPlane(plane, Position(polygon[(i + 1) % n]));
            Math::DoublePoint toU = u - projected;
            Math::DoublePoint toW = w - projected;
            toU.NormalizeDoublePoint();
            toW.NormalizeDoublePoint();
            const double dot = Math::DoublePointDotProduct(toU, toW);
            // Rounding can push the dot product of two unit vectors slightly past 1, where acos
            // gives no number and would spoil the whole sum.
            const double angle = dot > 1.0 ? 0.0 : (dot < -1.0 ? 3.141592653589793 : std::acos(dot));
            Math::DoublePlane side;
            // This plane holds the side u-w and stands upright on the polygon's plane, so it
            // splits that plane along the side.
            side.SetDoublePlaneFromPoints(u, w, w + plane.normal);
            if (Math::IsDoublePointAbovePlane(side, projected, epsilon))
                sum += angle;
            else
                sum -= angle;
        }
    }
    // Either sign is accepted, so the corners may run in either direction around the normal.
    return std::fabs(sum - kTwoPi) < 0.01 || std::fabs(sum + kTwoPi) < 0.01;
}

// Gathers the faces of the other operand that meet f at its corners, on its edges or in its
// inside. PrepareEdgeFaces must have run after the crossings were recorded, because
// AddFacesAroundEdge finds nothing for an edge missing from its index.
void GeometryJobBoolean::CollectTouchingFaces(int32_t f, std::vector<int32_t>& touching,
                                              std::map<int32_t, bool>& parallel) const
{
    touching.clear();
    parallel.clear();
    const BooleanFace& record = faces[size_t(f)];
    const int32_t fromB = record.fromB;
    for (int k = 0; k < 3; ++k) {
        const auto it = vertexVertexCrossings.find(int32_t(record.Vertex(k)));
        if (it != vertexVertexCrossings.end())
            for (const auto& entry : it->second)
                AddParentFacesForVertex(entry.first, touching, fromB);
    }
    for (int k = 0; k < 3; ++k) {
        const auto it = edgeVertexCrossings.find(record.edges[k]);
        if (it != edgeVertexCrossings.end())
            for (const auto& entry : it->second)
                AddParentFacesForVertex(entry.first, touching, fromB);
    }
    for (int k = 0; k < 3; ++k) {
        const auto it = edgeEdgeCrossings.find(record.edges[k]);
        if (it != edgeEdgeCrossings.end())
            for (const auto& entry : it->second)
                AddFacesAroundEdge(entry.first, touching, fromB);
    }
    // The inner keys of this map are faces, so they are taken directly. Removed faces are not
    // filtered here as they are in the two helpers; ConnectFaceCutVertices skips them itself.
    for (int k = 0; k < 3; ++k) {
        const auto it = edgeFaceCrossings.find(record.edges[k]);
        if (it != edgeFaceCrossings.end())
            for (const auto& entry : it->second)
                if (int32_t(faces[size_t(entry.first)].fromB) != fromB)
                    touching.push_back(entry.first);
    }
    {
        const auto it = faceEdgeCrossings.find(f);
        if (it != faceEdgeCrossings.end())
            for (const auto& entry : it->second)
                AddFacesAroundEdge(entry.first, touching, fromB);
    }
    {
        const auto it = faceVertexCrossings.find(f);
        if (it != faceVertexCrossings.end())
            for (const auto& entry : it->second)
                AddParentFacesForVertex(entry.first, touching, fromB);
    }
    // One face is often reached through several crossings and, from a vertex, once for each of its
    // edges there.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    for (int32_t g : touching)
        parallel[g] = AreFacesParallel(f, g);
}

// True means that both faces lie in one plane within epsilon; two parallel faces some distance
// apart give false. Three common vertices settle it without looking at the planes.
bool GeometryJobBoolean::AreFacesParallel(int32_t f, int32_t g) const
{
    auto faceVertexSet = [this](int32_t face) {
        std::set<int32_t> set;
        const auto it = faceCutData.find(face);
        // A cut face is compared by its cut points and outline, since there a corner may have been
        // replaced by the coinciding vertex of the other operand. The set counts a vertex once
        // even if it stands in both lists.
        if (it == faceCutData.end()) {
            for (int k = 0; k < 3; ++k)
                set.insert(FaceVertex(face, k));
        } else {
            set.insert(it->second.cutVertices.begin(), it->second.cutVertices.end());
            set.insert(it->second.outline.begin(), it->second.outline.end());
        }
        return set;
    };
    const std::set<int32_t> own = faceVertexSet(f);
    const std::set<int32_t> other = faceVertexSet(g);
    int shared = 0;
    for (int32_t v : other)
        if (own.count(v) != 0)
            ++shared;
    if (shared >= 3)
        return true;

    Math::DoublePlane planeF;
    planeF.SetDoublePlaneFromPoints(Position(FaceVertex(f, 0)), Position(FaceVertex(f, 1)),
                                    Position(FaceVertex(f, 2)));
    Math::DoublePlane planeG;
    planeG.SetDoublePlaneFromPoints(Position(FaceVertex(g, 0)), Position(FaceVertex(g, 1)),
                                    Position(FaceVertex(g, 2)));
    // Both directions are needed because a small tilt grows with distance. With epsilon 0.01 and a
    // tilt of 0.005 per unit, the corners of a face one unit wide stay near the other plane, while
    // a corner of the large face 100 units away is 0.5 off.
    for (int k = 0; k < 3; ++k) {
        if (Math::ClassifyDoublePointByPlane(planeF, Position(FaceVertex(g, k)), epsilon) != 1)
            return false;
        if (Math::ClassifyDoublePointByPlane(planeG, Position(FaceVertex(f, k)), epsilon) != 1)
            return false;
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
