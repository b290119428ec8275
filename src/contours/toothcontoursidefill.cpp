// Filling a crown's side towards its neighbour: the contour ran through the contact area,
// so the border there lies well inside the crown's outline. New rows of surface grow from
// that part of the border towards the plane the tooth shares with its neighbour.
#include "contours/toothcontour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "contours/workmeshhelpers.h"
#include "math/doubleplane.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using WorkMesh::Distance;
using WorkMesh::Unit;

namespace {

// The most rows one side can get; FillToothSide stops sooner once GrowSideRow reports that the row
// has arrived.
constexpr int kFillCycles = 10;
// An edge shorter than this is walked together with its neighbour as one step, so that short edges
// do not multiply from row to row.
constexpr double kShortEdge = 0.18;
// A new row edge longer than this is divided by FanDivideEdge, which keeps the next row's faces
// from growing too wide.
constexpr double kRowEdgeLimit = 0.4;
// A new vertex whose triangle with its side edge has less area than this counts as arrived and
// gets no face of its own.
constexpr double kSmallArea = 0.003;


// The bridging and the row growth share this one tolerance, so both judge a point close to a plane
// alike.
bool AboveFillPlane(const Math::DoublePlane& plane, const DoublePoint& p)
{
    return plane.IsDoublePointAbovePlane(p, Math::kPlaneSideTolerance);
}

Math::DoublePlane PlaneThrough(const DoublePoint& p, const DoublePoint& q, const DoublePoint& r)
{
    Math::DoublePlane plane;
    plane.SetDoublePlaneFromPoints(p, q, r);
    return plane;
}

// Half the length of the cross product of two sides; zero when the three points lie on one line.
double TriangleArea(const DoublePoint& p, const DoublePoint& q, const DoublePoint& r)
{
    return Math::DoublePointLength(Math::DoublePointCrossProduct(q - p, r - p)) / 2.0;
}

// Drops the faces that hang on the side by a single vertex between two of its edges (a
// spike of the border: the crown's clean-up takes such faces once, and the removal can
// leave the next face of a strip hanging the same way) and lets the side run along their
// base instead. Rows grown from both edges of a spike close a pocket over its face, with a
// rim from one end of the base to the other; the corner of that rim, once closed, gives the
// base a third face. A spike whose base has no other face is kept: without it the side
// would have no surface there to grow from.
void DropSideSpikes(std::vector<WorkFace>& faces, std::vector<BorderEdge>& side)
{
    // The faces at each side vertex. The empty lists are made first, so the pass over the faces
    // below collects for side vertices and skips the rest of the crown.
    std::unordered_map<uint32_t, std::vector<uint32_t>> around;
    for (const BorderEdge& e : side) {
        around[uint32_t(e.first)];
        around[uint32_t(e.second)];
    }
    for (uint32_t f = 0; f < faces.size(); ++f) {
        const WorkFace& face = faces[f];
        if (face.removed || face.excluded)
            continue;
        for (uint32_t v : {face.a, face.b, face.c}) {
            const auto found = around.find(v);
            if (found != around.end() &&
                std::find(found->second.begin(), found->second.end(), f) == found->second.end())
                found->second.push_back(f);
        }
    }
    const auto holds = [&faces](uint32_t f, uint32_t v) {
        return faces[f].a == v || faces[f].b == v || faces[f].c == v;
    };
    // A worked case: edges 4-5 and 5-6, with face 4,5,6 the sole face at 5 and a second face
    // holding 4 and 6. The face is dropped and the two edges become the single edge 4-6.
    for (size_t i = 0; i + 1 < side.size();) {
        const uint32_t A = uint32_t(side[i].first), X = uint32_t(side[i].second);
        const uint32_t B = uint32_t(side[i + 1].second);
        const std::vector<uint32_t>& ofX = around[X];
        // Passed over: a side that turns straight back on itself (A equals B), and a middle vertex
        // with several faces or with one face that does not span both edges.
        if (A == B || ofX.size() != 1 || !holds(ofX[0], A) || !holds(ofX[0], B)) {
            ++i;
            continue;
        }
        const uint32_t spike = ofX[0];
        std::vector<uint32_t>& ofA = around[A];
        std::vector<uint32_t>& ofB = around[B];
        if (std::none_of(ofA.begin(), ofA.end(), [&](uint32_t f) { return f != spike && holds(f, B); })) {
            ++i;
            continue;
        }
        // Excluded as well, so that the connections built from here on pass it by.
        faces[spike].removed = 1;
        faces[spike].excluded = 1;
        // The lists follow the removal at once, because the walk steps back and counts the faces
        // at the base's ends again.
        for (std::vector<uint32_t>* list : {&ofA, &ofB, &around[X]})
            list->erase(std::remove(list->begin(), list->end(), spike), list->end());
        side[i].second = int32_t(B);
        side.erase(side.begin() + std::ptrdiff_t(i + 1));
        // The base's ends may now be spikes in turn.
        if (i > 0)
            --i;
    }
}

} // namespace

bool ToothContour::SideNeedsFilling(const std::vector<WorkVertex>& vertices, const DoublePoint& P,
                                    int side) const
{
    const std::vector<BorderEdge>& edges = side == 0 ? m_vPrevSideEdges : m_vNextSideEdges;
    if (edges.size() < 10)
        return false;
    const DoublePoint& F = vertices[size_t(edges.front().first)].position;
    const DoublePoint& L = vertices[size_t(edges.back().second)].position;
    // P is shifted along the chord F-L until it lies level with F. The shift stays within the
    // plane through F, P and L, so the plane is unchanged, but its three points now span a right
    // angle at F.
    Math::DoublePlane across;
    across.SetDoublePlaneFromPointAndNormal(F, L - F);
    const Math::DoublePlane chord = PlaneThrough(F, across.ProjectDoublePointOnPlane(P), L);
    // Starts at the second edge because F itself lies in the plane; the other end, L, is the last
    // edge's second vertex and is not read here.
    for (size_t i = 1; i < edges.size(); ++i)
        if (chord.GetDoublePlanePointDistance(vertices[size_t(edges[i].first)].position) > 0.8)
            return true;
    return false;
}

// One step of a new vertex: a push of 0.05 times w against the frame direction, plus a fifth of
// the way to S and to T and a fortieth of the way to C. The pulls fade as the point nears the
// planes. A point 2.0 from S would be pulled 0.4 by S alone, so the sum is cut to 0.3 with its
// direction kept.
DoublePoint ToothContour::MoveTowardPlanes(const Math::DoublePlane& S, const Math::DoublePlane& C,
                                           const Math::DoublePlane& T, const DoublePoint& X,
                                           const DoublePoint& d, double w)
{
    DoublePoint step = Unit(-d) * (0.05 * w) + (S.ProjectDoublePointOnPlane(X) - X) * 0.2 +
                       (T.ProjectDoublePointOnPlane(X) - X) * 0.2 +
                       (C.ProjectDoublePointOnPlane(X) - X) * 0.025;
    const double length = Math::DoublePointLength(step);
    if (length > 0.3)
        step = step * (0.3 / length);
    return X + step;
}

// Grows rows on a copy of the side's edges, so the member lists keep the border as it was. True
// means filled or nothing to fill; false means an unknown side number, no side plane or no border
// frames. A false from a later cycle leaves the faces and vertices added up to then in place, and
// spikes already dropped stay dropped.
bool ToothContour::FillToothSide(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                 std::vector<int32_t>& sideFaces, const DoublePoint& P, int side)
{
    if (side != 0 && side != 1)
        return false;
    if (!SideNeedsFilling(vertices, P, side))
        return true;
    const Math::DoublePlane* sidePlane = side == 0 ? m_pPrevSidePlane.get() : m_pNextSidePlane.get();
    if (!sidePlane)
        return false;
    SideFill fill;
    fill.side = side == 0 ? m_vPrevSideEdges : m_vNextSideEdges;
    DropSideSpikes(faces, fill.side);
    fill.S = *sidePlane;
    // The normal is turned round for the next side, which turns C round too. GrowSideRow reads the
    // signed distance to C, so this sign decides on which side of the chord a vertex counts as too
    // far.
    const DoublePoint s = side == 0 ? sidePlane->normal : -sidePlane->normal;
    const DoublePoint F = vertices[size_t(fill.side.front().first)].position;
    const DoublePoint L = vertices[size_t(fill.side.back().second)].position;
    fill.C = PlaneThrough(F, L, L + s);
    // J is the side vertex farthest from C. T is laid through it, the chord's middle and that
    // middle's foot on S. S, C and T come from the side as it first was and stay fixed through the
    // cycles, while the frames are built anew.
    DoublePoint J;
    double farthest = 0.0;
    for (const BorderEdge& e : fill.side) {
        const DoublePoint& p = vertices[size_t(e.first)].position;
        const double d = fill.C.GetDoublePlanePointDistance(p);
        if (d > farthest) {
            farthest = d;
            J = p;
        }
    }
    const DoublePoint M = (F + L) * 0.5;
    fill.T = PlaneThrough(M, J, fill.S.ProjectDoublePointOnPlane(M));

    // The cosine of 130 degrees, about -0.643. A corner up to that angle is bridged: a right angle
    // gives 0 and qualifies, a straight run gives -1 and does not.
    const float bridgeLimit = float(std::cos(2.2689280275926285));
    for (int cycle = 0; cycle < kFillCycles; ++cycle) {
        // The last row replaced the side, so directions and planes must be rebuilt before they are
        // indexed by its edges again.
        if (!BuildBorderFrames(faces, vertices, fill.side, fill.directions, fill.planes, false))
            return false;
        // The weight of the outward push runs 1, 1, 1/2, 1/3 and so on to 1/9, so that later rows
        // are led more and more by the planes.
        const double w = cycle == 0 ? 1.0 : double(float(1.0 / cycle));
        BridgeSideCorners(faces, vertices, sideFaces, fill, bridgeLimit, w);
        if (GrowSideRow(faces, vertices, sideFaces, fill, w))
            break;
    }
    return true;
}

// Closes the tight corners of the side before a row is grown, since new vertices from both arms of
// such a corner would run into each other. Side, directions and planes are parallel lists:
// whatever is erased or inserted in one goes into the other two at the same place.
void ToothContour::BridgeSideCorners(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     std::vector<int32_t>& sideFaces, SideFill& fill, float limit, double w)
{
    std::vector<BorderEdge>& side = fill.side;
    std::vector<DoublePoint>& dirs = fill.directions;
    std::vector<Math::DoublePlane>& planes = fill.planes;
    // Within this call a label of 1 marks an edge made by closing a corner with one triangle;
    // marks from an earlier cycle must not count.
    for (BorderEdge& e : side)
        e.label = 0;
    // Each bridge shortens the side or straightens a corner; the budget only stops a side
    // that would keep folding into itself.
    size_t budget = 8 * side.size() + 64;
    bool bridged = true;
    while (bridged && budget-- > 0) {
        bridged = false;
        // Stops at the first bridge and lets the outer loop start again from the front, because
        // the bridge shifts the indices and may make a new tight corner with the edge before it.
        for (size_t i = 0; i + 1 < side.size() && !bridged; ++i) {
            const uint32_t A = uint32_t(side[i].first), B = uint32_t(side[i].second);
            const uint32_t C = uint32_t(side[i + 1].second);
            // Copies, not references: new vertices are appended below, and the growing vector may
            // move its storage.
            const DoublePoint pa = vertices[A].position, pb = vertices[B].position, pc = vertices[C].position;
            if (Distance(pa, pb) == 0.0 || Distance(pb, pc) == 0.0 || A == C)
                continue;
            if (Math::DoublePointDotProduct(Unit(pa - pb), Unit(pc - pb)) < double(limit))
                continue;
            const DoublePoint Ni = planes[i].normal, Nj = planes[i + 1].normal;
            // The wall stands on edge A-B along its frame normal. When C lies above it, the corner
            // opens away from the side the rows grow into, and there is nothing to bridge.
            if (AboveFillPlane(PlaneThrough(pa, pb, pa + Ni), pc))
                continue;
            bridged = true;
            const bool tagged = side[i].label != 0 || side[i + 1].label != 0;
            const double opening = Distance(pa, pc);
            // A narrow opening takes the single triangle A, B, C: B leaves the side and edge A-C
            // stands for both edges, with their two frames merged.
            if (opening <= 0.3) {
                AddWorkFace(faces, vertices, A, B, C, true);
                sideFaces.push_back(int32_t(faces.size() - 1));
                side[i].second = int32_t(C);
                side[i].label = 1;
                dirs[i] = Unit(dirs[i] + dirs[i + 1]);
                planes[i].SetDoublePlaneFromPointAndNormal(pa, Ni + Nj);
                side.erase(side.begin() + std::ptrdiff_t(i + 1));
                dirs.erase(dirs.begin() + std::ptrdiff_t(i + 1));
                planes.erase(planes.begin() + std::ptrdiff_t(i + 1));
                continue;
            }
            // The new vertices between A and C, and the faces from B over them.
            std::vector<uint32_t> row{A};
            std::vector<std::array<uint32_t, 3>> made;
            // For an opening of 1.0, k is 2: two new vertices at a third and two thirds of the way
            // from A to C, and three faces fanned from B.
            if (opening > 0.4) {
                const int k = int(std::floor(opening / 0.4));
                const DoublePoint step = (pc - pa) * (1.0 / double(k + 1));
                for (int j = 1; j <= k; ++j) {
                    WorkVertex v;
                    v.position = pa + step * double(j);
                    // Next to a corner just closed by one triangle the vertices stay on the
                    // straight line A-C; elsewhere they are moved on towards the planes.
                    if (!tagged)
                        v.position = MoveTowardPlanes(fill.S, fill.C, fill.T, v.position, dirs[i], w);
                    vertices.push_back(v);
                    row.push_back(uint32_t(vertices.size() - 1));
                }
                row.push_back(C);
                for (size_t j = 1; j < row.size(); ++j)
                    made.push_back({row[j - 1], B, row[j]});
            } else {
                // Between 0.3 and 0.4 one new vertex is enough. It is B moved on by one step, or
                // the middle of A-C when that step would land above the wall on A-B or an arm is
                // labelled.
                DoublePoint p = (pa + pc) * 0.5;
                if (!tagged) {
                    const DoublePoint moved =
                        MoveTowardPlanes(fill.S, fill.C, fill.T, pb, Unit(dirs[i] + dirs[i + 1]), w);
                    if (!AboveFillPlane(PlaneThrough(pa, pb, pa + Ni), moved))
                        p = moved;
                }
                WorkVertex v;
                v.position = p;
                vertices.push_back(v);
                const uint32_t V = uint32_t(vertices.size() - 1);
                row.push_back(V);
                row.push_back(C);
                made.push_back({A, B, V});
                made.push_back({B, C, V});
            }
            std::vector<BorderEdge> edges;
            std::vector<DoublePoint> newDirs;
            std::vector<Math::DoublePlane> newPlanes;
            // Entry j of made is the face under row edge j. The faces run from A to B to C along
            // the old side, so the new edges from A to C again run against their faces, as the
            // border edges do.
            for (size_t j = 0; j + 1 < row.size(); ++j) {
                const std::array<uint32_t, 3>& g = made[j];
                AddWorkFace(faces, vertices, g[0], g[1], g[2], true);
                sideFaces.push_back(int32_t(faces.size() - 1));
                const DoublePoint& u = vertices[row[j]].position;
                const DoublePoint& u2 = vertices[row[j + 1]].position;
                const Math::DoublePlane gp =
                    PlaneThrough(vertices[g[0]].position, vertices[g[1]].position, vertices[g[2]].position);
                // The new edge's frame blends the normals of both old edges with that of its own
                // face. The direction is then built as in BuildBorderFrames, so later bridges of
                // this pass can use these edges without a rebuild.
                const DoublePoint normal = Unit(Ni + Nj + gp.normal);
                Math::DoublePlane plane;
                plane.SetDoublePlaneFromPointAndNormal(u, normal);
                BorderEdge e;
                e.first = int32_t(row[j]);
                e.second = int32_t(row[j + 1]);
                edges.push_back(e);
                newDirs.push_back(PlaneThrough(u, u2, u + normal).normal);
                newPlanes.push_back(plane);
            }
            // Two edges give way to as many as the row holds: the side keeps its length with one
            // new vertex and gets longer with more.
            side.erase(side.begin() + std::ptrdiff_t(i), side.begin() + std::ptrdiff_t(i + 2));
            dirs.erase(dirs.begin() + std::ptrdiff_t(i), dirs.begin() + std::ptrdiff_t(i + 2));
            planes.erase(planes.begin() + std::ptrdiff_t(i), planes.begin() + std::ptrdiff_t(i + 2));
            side.insert(side.begin() + std::ptrdiff_t(i), edges.begin(), edges.end());
            dirs.insert(dirs.begin() + std::ptrdiff_t(i), newDirs.begin(), newDirs.end());
            planes.insert(planes.begin() + std::ptrdiff_t(i), newPlanes.begin(), newPlanes.end());
        }
    }
}

// Divides the edge a-b into k + 1 equal parts and joins each part to the apex, adding the parts to
// the row in order. With a length of 1.0 and a limit of 0.4, k is 2: two vertices, three faces and
// three row edges of about 0.33. Under the limit it makes the one face a, apex, b.
void ToothContour::FanDivideEdge(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                 std::vector<int32_t>& sideFaces, uint32_t a, uint32_t b, uint32_t apex,
                                 double limit, std::vector<BorderEdge>& row)
{
    const DoublePoint pa = vertices[a].position, pb = vertices[b].position;
    const int k = int(std::floor(Distance(pa, pb) / limit));
    uint32_t previous = a;
    const auto edge = [&](uint32_t from, uint32_t to) {
        BorderEdge e;
        e.first = int32_t(from);
        e.second = int32_t(to);
        row.push_back(e);
    };
    for (int j = 1; j <= k; ++j) {
        WorkVertex v;
        v.position = pa + (pb - pa) * (double(j) / double(k + 1));
        vertices.push_back(v);
        const uint32_t index = uint32_t(vertices.size() - 1);
        AddWorkFace(faces, vertices, previous, apex, index, true);
        sideFaces.push_back(int32_t(faces.size() - 1));
        edge(previous, index);
        previous = index;
    }
    AddWorkFace(faces, vertices, previous, apex, b, true);
    sideFaces.push_back(int32_t(faces.size() - 1));
    edge(previous, b);
}

// Works in three passes: the side is divided into steps, a new vertex is tried for each step's
// end, then the strip between is closed with faces and the new row becomes the side. A vertex that
// has reached its goal stays out of the strip, and the old border vertex takes its place. True
// tells FillToothSide to stop.
bool ToothContour::GrowSideRow(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                               std::vector<int32_t>& sideFaces, SideFill& fill, double w)
{
    std::vector<BorderEdge>& side = fill.side;
    const size_t n = side.size();
    // Too short to carry a row. The emptied side makes BuildBorderFrames fail if another cycle
    // follows, which ends the fill with false.
    if (n < 5) {
        side.clear();
        return false;
    }
    // Returns a copy, so a position read here outlives the vertices appended later.
    const auto pos = [&](int32_t v) { return vertices[size_t(v)].position; };
    const auto length = [&](size_t e) { return Distance(pos(side[e].first), pos(side[e].second)); };

    // The walk in steps of one edge, or two where the vertex between them ends a short edge.
    struct Step
    {
        size_t first, last; // edges of the step
        int32_t made = -1;  // new vertex for the step's end
        bool reached = false;
    };
    std::vector<Step> steps;
    for (size_t e = 0; e < n;) {
        Step step;
        step.first = e;
        // With edge lengths 0.3, 0.1, 0.25 and 0.5 the steps are edges 0-1, then 2, then 3: the
        // second edge is under 0.18 and is taken together with the first.
        step.last = e + 1 < n && (length(e) < kShortEdge || length(e + 1) < kShortEdge) ? e + 1 : e;
        steps.push_back(step);
        e = step.last + 1;
    }

    // Where the segment from border vertex b to its new vertex passes through the strip that
    // another side edge sweeps inwards along its frame direction.
    const auto crossesStrip = [&](int32_t b, const DoublePoint& v, size_t skipFirst, size_t skipLast) {
        const DoublePoint pb = pos(b);
        const auto test = [&](size_t f) {
            // The step's own edges and those meeting at b touch the segment's start anyway and
            // would give false hits.
            if ((f >= skipFirst && f <= skipLast) || side[f].first == b || side[f].second == b)
                return false;
            const DoublePoint p = pos(side[f].first), q = pos(side[f].second);
            const Math::DoublePlane wall = PlaneThrough(p, q, p + fill.planes[f].normal);
            const double sb = Math::GetDoublePlaneSignedDistance(wall, pb);
            const double sv = Math::GetDoublePlaneSignedDistance(wall, v);
            if ((sb > 0.0) == (sv > 0.0) || sb == sv)
                return false;
            // The point where the segment meets the wall, from the two signed distances: with 0.2
            // at b and -0.1 at the new vertex it lies two thirds of the way along.
            const DoublePoint x = pb + (v - pb) * (sb / (sb - sv));
            const DoublePoint along = q - p;
            const double l2 = Math::DoublePointDotProduct(along, along);
            if (l2 <= 0.0)
                return false;
            const double t = Math::DoublePointDotProduct(x - p, along) / l2;
            const double depth = Math::DoublePointDotProduct(x - p, -fill.directions[f]);
            return t >= 0.0 && t <= 1.0 && depth >= 0.0 && depth <= 0.3;
        };
        for (size_t f = skipLast + 1; f < n; ++f)
            if (test(f))
                return true;
        for (size_t f = skipFirst; f-- > 0;)
            if (test(f))
                return true;
        return false;
    };
    // A new vertex may pass the chord plane on its negative side by up to 1.05 before it counts as
    // arrived.
    const auto belowChord = [&](const DoublePoint& v) {
        return Math::GetDoublePlaneSignedDistance(fill.C, v) < -1.05;
    };
    // Above its own edge's wall the new vertex would lie back over the crown, and its face would
    // fold onto the surface it grows from.
    const auto outside = [&](size_t e, const DoublePoint& v) {
        const DoublePoint p = pos(side[e].first);
        return AboveFillPlane(PlaneThrough(p, pos(side[e].second), p + fill.planes[e].normal), v);
    };
    // The vertex is added even when it has reached its goal, with its mark set. No face uses it
    // then, but the next step still measures against its position.
    const auto newVertex = [&](int32_t from, const DoublePoint& d, bool reached) {
        WorkVertex v;
        v.position = MoveTowardPlanes(fill.S, fill.C, fill.T, pos(from), d, w);
        v.mark = reached ? 1 : 0;
        vertices.push_back(v);
        return int32_t(vertices.size() - 1);
    };

    // The first vertex of the side.
    int32_t startMade;
    bool startReached;
    size_t reachedCount = 0;
    {
        const int32_t F = side[0].first;
        const DoublePoint v = MoveTowardPlanes(fill.S, fill.C, fill.T, pos(F), fill.directions[0], w);
        startReached = outside(0, v) || belowChord(v) || crossesStrip(F, v, 0, 0);
        startMade = newVertex(F, fill.directions[0], startReached);
        reachedCount += startReached ? 1 : 0;
    }
    int32_t previousMade = startMade;
    for (Step& step : steps) {
        const int32_t A = side[step.first].first, B = side[step.last].second;
        // The end vertex moves along the frame of the edge that follows it; the last one has no
        // such edge and takes its own.
        const DoublePoint& d =
            step.last + 1 < n ? fill.directions[step.last + 1] : fill.directions[step.last];
        const DoublePoint v = MoveTowardPlanes(fill.S, fill.C, fill.T, pos(B), d, w);
        const DoublePoint pa = pos(A), pb = pos(B), prev = pos(previousMade);
        const size_t e = step.first;
        // Besides the tests used for the first vertex, a step also ends when the new vertex is not
        // above the wall from A through the previous new vertex, where the row would run
        // backwards, or when either triangle of the strip would be a sliver.
        bool reached = outside(e, v) || (step.last != e && outside(step.last, v)) || belowChord(v) ||
                       !AboveFillPlane(PlaneThrough(pa, prev, pa + fill.planes[e].normal), v) ||
                       TriangleArea(pa, pb, v) < kSmallArea || TriangleArea(pa, pb, prev) < kSmallArea ||
                       crossesStrip(B, v, step.first, step.last);
        step.made = newVertex(B, d, reached);
        step.reached = reached;
        reachedCount += reached ? 1 : 0;
        previousMade = step.made;
    }

    // The strip between the side and the new row, faces wound like the crown.
    std::vector<BorderEdge> row;
    const auto addFace = [&](int32_t a, int32_t b, int32_t c) {
        AddWorkFace(faces, vertices, uint32_t(a), uint32_t(b), uint32_t(c), true);
        sideFaces.push_back(int32_t(faces.size() - 1));
    };
    const auto rowEdge = [&](int32_t from, int32_t to) {
        BorderEdge e;
        e.first = from;
        e.second = to;
        row.push_back(e);
    };
    // From here on madeBefore is the row's present end: the new vertex, or the old border vertex
    // where the new one had reached its goal. Each step goes on from it, so the row edges join
    // without a gap.
    int32_t madeBefore = startReached ? side[0].first : startMade;
    bool reachedBefore = startReached;
    for (const Step& step : steps) {
        const int32_t A = side[step.first].first, B = side[step.last].second;
        const int32_t X = step.last != step.first ? side[step.first].second : -1; // the vertex skipped
        const int32_t A2 = madeBefore, B2 = step.made;
        if (!reachedBefore && !step.reached) {
            if (X < 0) {
                // The four-cornered patch A, B, B2, A2 is cut along its shorter diagonal: with
                // B-A2 at 0.5 and A-B2 at 0.4 the cut is A-B2. That diagonal's end on the old side
                // is then the apex if A2-B2 has to be divided.
                const bool firstSplit = Distance(pos(B), pos(A2)) > Distance(pos(A), pos(B2));
                if (firstSplit)
                    addFace(A, B, B2);
                else
                    addFace(A, B, A2);
                const int32_t apex = firstSplit ? A : B;
                if (Distance(pos(A2), pos(B2)) > kRowEdgeLimit) {
                    FanDivideEdge(faces, vertices, sideFaces, uint32_t(A2), uint32_t(B2), uint32_t(apex),
                                  kRowEdgeLimit, row);
                } else {
                    if (firstSplit)
                        addFace(A, B2, A2);
                    else
                        addFace(A2, B, B2);
                    rowEdge(A2, B2);
                }
            } else {
                // With a skipped vertex X the patch has five corners: one face on each old edge,
                // and the rest over A2-B2 from X, divided when that edge is long.
                addFace(A, X, A2);
                addFace(X, B, B2);
                if (Distance(pos(A2), pos(B2)) > kRowEdgeLimit) {
                    FanDivideEdge(faces, vertices, sideFaces, uint32_t(A2), uint32_t(B2), uint32_t(X),
                                  kRowEdgeLimit, row);
                } else {
                    addFace(X, B2, A2);
                    rowEdge(A2, B2);
                }
            }
        } else if (!reachedBefore) {
            // B stays on the row.
            if (X < 0) {
                addFace(A2, A, B);
            } else {
                addFace(A, X, A2);
                addFace(A2, X, B);
            }
            // The row comes back to the old border at B, so the strip closes to a point there.
            rowEdge(A2, B);
        } else if (!step.reached) {
            // A stays on the row.
            if (X < 0) {
                addFace(A, B, B2);
            } else {
                addFace(A, X, B2);
                addFace(X, B, B2);
            }
            rowEdge(A, B2);
        } else {
            // Nothing grows over this step: its old edges go into the row as they are, the skipped
            // vertex included.
            for (size_t e = step.first; e <= step.last; ++e)
                rowEdge(side[e].first, side[e].second);
        }
        madeBefore = step.reached ? B : step.made;
        reachedBefore = step.reached;
    }
    // The row's ends never run along the old border: those edges stay outside the side.
    size_t front = 0, back = row.size();
    const auto isBorderVertex = [&](int32_t v) {
        for (const BorderEdge& e : side)
            if (e.first == v || e.second == v)
                return true;
        return false;
    };
    // For a row 10-21, 21-22, 22-14 with 10 and 14 on the old side, the first and last edges are
    // dropped and 21-22 remains. The test reads the old side, so the trimming must come before the
    // swap.
    while (front < back && isBorderVertex(row[front].first))
        ++front;
    while (back > front && isBorderVertex(row[back - 1].second))
        --back;
    std::vector<BorderEdge> next(row.begin() + std::ptrdiff_t(front), row.begin() + std::ptrdiff_t(back));
    side.swap(next);
    // Done when the vertices that arrived make up at least half of the n + 1 vertices the old side
    // had, or when fewer than six edges are left. With 20 edges 11 arrivals are enough and 10 are
    // not.
    return 2 * reachedCount >= n + 1 || side.size() < 6;
}

} // namespace Contours
} // namespace Mivo
