// Flat closures of boundary loops: a loop the advancing front could not close gets a wall
// hanging from it straight down to a flat base beyond the whole mesh; a loop that lies in a
// plane is closed in that plane before the filling passes start.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// The base lies this far beyond the farthest vertex of the mesh.
constexpr double kBaseMargin = 1.0;
// Rows of the wall are at most this tall, so that its faces do not become needles.
constexpr double kWallRowHeight = 1.0;

using Vec3 = std::array<double, 3>;
using Vec2 = std::array<double, 2>;

Vec3 ToVec(const Math::Point& p)
{
    return {double(p.x), double(p.y), double(p.z)};
}

Vec3 Sub(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Six times the signed volume of the tetrahedron a, b, c, d.
double Orient(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d)
{
    return Dot(Cross(Sub(b, a), Sub(c, a)), Sub(d, a));
}

// Whether the segment p-q passes through the inside of the triangle a, b, c.
bool SegmentCrossesTriangle(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b, const Vec3& c)
{
    const double op = Orient(a, b, c, p);
    const double oq = Orient(a, b, c, q);
    if ((op > 0.0 && oq > 0.0) || (op < 0.0 && oq < 0.0) || (op == 0.0 && oq == 0.0))
        return false;
    const double s1 = Orient(p, q, a, b);
    const double s2 = Orient(p, q, b, c);
    const double s3 = Orient(p, q, c, a);
    return (s1 >= 0.0 && s2 >= 0.0 && s3 >= 0.0) || (s1 <= 0.0 && s2 <= 0.0 && s3 <= 0.0);
}

bool TrianglesCross(const std::array<Vec3, 3>& t, const std::array<Vec3, 3>& u)
{
    for (int k = 0; k < 3; ++k) {
        if (SegmentCrossesTriangle(t[k], t[(k + 1) % 3], u[0], u[1], u[2]) ||
            SegmentCrossesTriangle(u[k], u[(k + 1) % 3], t[0], t[1], t[2]))
            return true;
    }
    return false;
}

double Turn2(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// Whether the segments a-b and c-d share a point, touching included.
bool SidesMeet(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
{
    const double t1 = Turn2(a, b, c), t2 = Turn2(a, b, d), t3 = Turn2(c, d, a), t4 = Turn2(c, d, b);
    if (((t1 > 0.0 && t2 < 0.0) || (t1 < 0.0 && t2 > 0.0)) &&
        ((t3 > 0.0 && t4 < 0.0) || (t3 < 0.0 && t4 > 0.0)))
        return true;
    auto within = [](const Vec2& p, const Vec2& q, const Vec2& x) {
        return std::min(p[0], q[0]) <= x[0] && x[0] <= std::max(p[0], q[0]) && std::min(p[1], q[1]) <= x[1] &&
               x[1] <= std::max(p[1], q[1]);
    };
    return (t1 == 0.0 && within(a, b, c)) || (t2 == 0.0 && within(a, b, d)) ||
           (t3 == 0.0 && within(c, d, a)) || (t4 == 0.0 && within(c, d, b));
}

// Whether x lies inside the triangle a, b, c (turning left) or on its sides.
bool InsideOrOn(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& x)
{
    return Turn2(a, b, x) >= 0.0 && Turn2(b, c, x) >= 0.0 && Turn2(c, a, x) >= 0.0;
}

// Ear clipping of a simple polygon. Every triangle keeps the polygon's order of its corners,
// so each side of the polygon is run by one triangle in the polygon's own direction. Empty
// when the polygon could not be cut (it is not simple).
std::vector<std::array<size_t, 3>> ClipEars(const std::vector<Vec2>& points)
{
    const size_t n = points.size();
    std::vector<std::array<size_t, 3>> triangles;
    if (n < 3)
        return triangles;
    double area = 0.0;
    for (size_t i = 0; i < n; ++i)
        area += Turn2(points[0], points[i], points[(i + 1) % n]);
    if (area == 0.0)
        return triangles;
    // The tests below assume a polygon turning left: one turning right is read mirrored.
    const double sense = area > 0.0 ? 1.0 : -1.0;
    std::vector<Vec2> p(points);
    for (Vec2& v : p)
        v[1] *= sense;
    std::vector<size_t> prev(n), next(n);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    auto convex = [&](size_t i) { return Turn2(p[prev[i]], p[i], p[next[i]]) > 0.0; };
    auto isEar = [&](size_t i) {
        if (!convex(i))
            return false;
        const size_t a = prev[i], c = next[i];
        for (size_t j = next[c]; j != a; j = next[j]) {
            // Only corners that do not turn left can lie inside a left-turning polygon's ear.
            if (!convex(j) && InsideOrOn(p[a], p[i], p[c], p[j]))
                return false;
        }
        return true;
    };
    size_t left = n;
    size_t current = 0;
    size_t tried = 0;
    triangles.reserve(n - 2);
    while (left > 3) {
        if (isEar(current)) {
            triangles.push_back({prev[current], current, next[current]});
            const size_t a = prev[current], c = next[current];
            next[a] = c;
            prev[c] = a;
            --left;
            current = a;
            tried = 0;
            continue;
        }
        current = next[current];
        if (++tried > left) {
            triangles.clear();
            return triangles;
        }
    }
    if (Turn2(p[prev[current]], p[current], p[next[current]]) <= 0.0) {
        triangles.clear();
        return triangles;
    }
    triangles.push_back({prev[current], current, next[current]});
    return triangles;
}

} // namespace

bool GeometryJobFillHoles::CloseLoopWithBase(ClosedShape& loop)
{
    if (loop.size() < 3)
        return false;
    std::vector<uint32_t> ring;
    ring.reserve(loop.size());
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        auto following = std::next(edge) == loop.end() ? loop.begin() : std::next(edge);
        if (edge->end != following->start || edge->start >= vertices.size())
            return false;
        ring.push_back(edge->start);
    }

    // Down is the side of the pick plane on which the loop lies: the open base of a scan lies
    // away from the picked crowns, whichever way the mesh is wound.
    Vec3 down = ToVec(Math::Point(pickPlane.normal.x, pickPlane.normal.y, pickPlane.normal.z));
    const double downLength = std::sqrt(Dot(down, down));
    if (!(downLength > 0.0))
        return false;
    for (double& c : down)
        c /= downLength;
    double side = 0.0;
    for (uint32_t v : ring)
        side += pickPlane.GetPlaneSignedDistance(vertices[v].vertex.position);
    if (side < 0.0)
        for (double& c : down)
            c = -c;

    // The base lies beyond every vertex a face of the result uses.
    double deepest = -std::numeric_limits<double>::infinity();
    for (const WorkFace& work : faces) {
        if (work.removed || work.kind != 10)
            continue;
        for (uint32_t v : {work.face.a, work.face.b, work.face.c})
            if (v < vertices.size())
                deepest = std::max(deepest, Dot(ToVec(vertices[v].vertex.position), down));
    }
    for (uint32_t v : ring)
        deepest = std::max(deepest, Dot(ToVec(vertices[v].vertex.position), down));
    const double baseLevel = deepest + kBaseMargin;

    // The loop seen along the down direction must be a simple polygon: then the wall never
    // meets itself and the base is one flat piece.
    Vec3 across = std::fabs(down[0]) < 0.9 ? Vec3{1.0, 0.0, 0.0} : Vec3{0.0, 1.0, 0.0};
    const double along = Dot(across, down);
    for (int k = 0; k < 3; ++k)
        across[size_t(k)] -= down[size_t(k)] * along;
    const double acrossLength = std::sqrt(Dot(across, across));
    for (double& c : across)
        c /= acrossLength;
    const Vec3 up = Cross(down, across);
    const size_t n = ring.size();
    std::vector<Vec2> outline(n);
    std::vector<double> height(n);
    double tallest = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = ToVec(vertices[ring[i]].vertex.position);
        outline[i] = {Dot(p, across), Dot(p, up)};
        height[i] = baseLevel - Dot(p, down);
        tallest = std::max(tallest, height[i]);
    }
    const std::vector<std::array<size_t, 3>> baseTriangles = ClipEars(outline);
    if (baseTriangles.size() != n - 2) {
        Utils::Log("Base: the loop crosses itself seen from below");
        return false;
    }
    // The wall must not pass through the mesh: every face of the result near the loop, seen
    // from below, is tested against the wall below each loop edge that could reach it.
    double cell = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        cell += std::hypot(b[0] - a[0], b[1] - a[1]);
    }
    cell = std::max(4.0 * cell / double(n), 1e-3);
    auto key = [cell](double x, double y) {
        const int64_t cx = int64_t(std::floor(x / cell));
        const int64_t cy = int64_t(std::floor(y / cell));
        return (uint64_t(cx) * 0x9E3779B97F4A7C15ull) ^ uint64_t(cy);
    };
    std::unordered_map<uint64_t, std::vector<size_t>> edgesInCell;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        for (double x = std::floor(std::min(a[0], b[0]) / cell); x <= std::floor(std::max(a[0], b[0]) / cell);
             ++x)
            for (double y = std::floor(std::min(a[1], b[1]) / cell);
                 y <= std::floor(std::max(a[1], b[1]) / cell); ++y)
                edgesInCell[key((x + 0.5) * cell, (y + 0.5) * cell)].push_back(i);
    }
    // Seen from below, no two sides of the loop may meet but neighbours at their common end:
    // then the wall never meets itself and the base is one flat piece.
    for (const auto& entry : edgesInCell) {
        const std::vector<size_t>& sides = entry.second;
        for (size_t x = 0; x < sides.size(); ++x)
            for (size_t y = x + 1; y < sides.size(); ++y) {
                const size_t i = sides[x], j = sides[y];
                if (i == j || (i + 1) % n == j || (j + 1) % n == i)
                    continue;
                if (SidesMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
                    Utils::Log("Base: the loop crosses itself seen from below");
                    return false;
                }
            }
    }
    std::vector<size_t> candidates;
    for (const WorkFace& work : faces) {
        if (work.removed || work.kind != 10)
            continue;
        const uint32_t corner[3] = {work.face.a, work.face.b, work.face.c};
        std::array<Vec3, 3> face;
        double lowX = 1e300, highX = -1e300, lowY = 1e300, highY = -1e300;
        for (int k = 0; k < 3; ++k) {
            face[size_t(k)] = ToVec(vertices[corner[k]].vertex.position);
            const double x = Dot(face[size_t(k)], across), y = Dot(face[size_t(k)], up);
            lowX = std::min(lowX, x);
            highX = std::max(highX, x);
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
        candidates.clear();
        for (double x = std::floor(lowX / cell); x <= std::floor(highX / cell); ++x)
            for (double y = std::floor(lowY / cell); y <= std::floor(highY / cell); ++y) {
                const auto found = edgesInCell.find(key((x + 0.5) * cell, (y + 0.5) * cell));
                if (found != edgesInCell.end())
                    candidates.insert(candidates.end(), found->second.begin(), found->second.end());
            }
        for (size_t i : candidates) {
            const size_t j = (i + 1) % n;
            const uint32_t s = ring[i], t = ring[j];
            // Faces at the loop's own vertices meet the wall there and nowhere else.
            if (corner[0] == s || corner[1] == s || corner[2] == s || corner[0] == t || corner[1] == t ||
                corner[2] == t)
                continue;
            const Vec3 ps = ToVec(vertices[s].vertex.position);
            const Vec3 pt = ToVec(vertices[t].vertex.position);
            Vec3 bs = ps, bt = pt;
            for (int k = 0; k < 3; ++k) {
                bs[size_t(k)] += down[size_t(k)] * height[i];
                bt[size_t(k)] += down[size_t(k)] * height[j];
            }
            if (TrianglesCross({ps, pt, bt}, face) || TrianglesCross({ps, bt, bs}, face)) {
                Utils::Log("Base: the wall would cut the mesh");
                return false;
            }
        }
    }

    // The wall: a column of vertices under each loop vertex, the same number of rows in all.
    const uint32_t firstVertex = uint32_t(vertices.size());
    const uint32_t rows = uint32_t(std::max(1.0, std::ceil(tallest / kWallRowHeight)));
    std::vector<std::vector<uint32_t>> columns(n);
    for (size_t i = 0; i < n; ++i) {
        columns[i].push_back(ring[i]);
        const Vec3 top = ToVec(vertices[ring[i]].vertex.position);
        for (uint32_t r = 1; r <= rows; ++r) {
            const double drop = height[i] * double(r) / double(rows);
            WorkVertex vertex;
            vertex.vertex.position =
                Math::Point(float(top[0] + down[0] * drop), float(top[1] + down[1] * drop),
                            float(top[2] + down[2] * drop));
            vertices.push_back(vertex);
            columns[i].push_back(uint32_t(vertices.size() - 1));
        }
    }
    auto addFace = [this](uint32_t a, uint32_t b, uint32_t c) {
        WorkFace face;
        face.face.a = a;
        face.face.b = b;
        face.face.c = c;
        face.face.normal = CalculateFaceNormal(a, b, c);
        face.kind = 10;
        faces.push_back(face);
    };
    // Each loop edge s to t is run backwards by the wall face on it, as a neighbour's face
    // must; each row runs the next one's top forwards, so the base runs its ring backwards.
    for (size_t i = 0; i < n; ++i) {
        const std::vector<uint32_t>& s = columns[i];
        const std::vector<uint32_t>& t = columns[(i + 1) % n];
        for (uint32_t r = 0; r < rows; ++r) {
            addFace(t[r], s[r], s[r + 1]);
            addFace(t[r], s[r + 1], t[r + 1]);
        }
    }
    for (const auto& triangle : baseTriangles)
        addFace(columns[triangle[2]][rows], columns[triangle[1]][rows], columns[triangle[0]][rows]);
    // The wall and the base keep their exact shape: smoothing would pull the base towards the
    // far corners its long triangles reach.
    fixedVertices.emplace_back(firstVertex, uint32_t(vertices.size()));
    // The loop's own vertices stay too: moved by the smoothing while the wall's rows below
    // them stay, they would turn the wall's top faces over onto the surface beside them.
    wallTops.insert(wallTops.end(), ring.begin(), ring.end());
    loop.clear();
    return true;
}

// ---- Loops in a plane ----
// Boundary loops that lie in a plane (a crown or a model cut straight across) are closed in
// that plane: the loop is triangulated as a polygon, the triangles are made Delaunay, long
// inner edges are split and the inner points evened out. The patch is the flat one of least
// area, and it cannot fold or run off the way a front advancing from the rim can.
namespace {
namespace FillHolesPlanar {

// A loop counts as planar when no vertex lies farther from its plane than this share of
// the loop's size: a cut leaves only the rounding of its cut points.
constexpr double kPlanarShare = 0.01;
// At most this many faces per patch: the inner edges are made longer to stay below it.
constexpr double kMaximumPatchFaces = 2.0e6;
// Evening-out passes over the inner points.
constexpr int kSmoothingPasses = 4;
// How fast a patch's sides may grow away from its rim: by this share of the distance.
constexpr double kPatchGrading = 0.25;
// Passes that relax the heights of a curved loop's patch (Gauss-Seidel, so a few hundred
// carry the rim's heights across a patch of some thousand points).
constexpr int kHeightRelaxingPasses = 300;

using P2 = std::array<double, 2>;

// The sign of the turn a, b, c, 0 when rounding could hide it.
int Turn(const P2& a, const P2& b, const P2& c)
{
    const double l = (b[0] - a[0]) * (c[1] - a[1]);
    const double r = (b[1] - a[1]) * (c[0] - a[0]);
    const double det = l - r;
    const double bound = 8.0 * DBL_EPSILON * (std::fabs(l) + std::fabs(r));
    return det > bound ? 1 : (det < -bound ? -1 : 0);
}

double Area2(const P2& a, const P2& b, const P2& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

double Distance2(const P2& a, const P2& b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

// Whether a, b, c turn left and stand clear of a sliver: the triangle's least height is at
// least minHeight. The patch's points end up as float positions, whose rounding turns a
// sliver over or flattens it, and the result's crossing check would then find it folded.
bool Sound(const P2& a, const P2& b, const P2& c, double minHeight)
{
    if (Turn(a, b, c) <= 0)
        return false;
    const double longest = std::sqrt(std::max({Distance2(a, b), Distance2(b, c), Distance2(c, a)}));
    return Area2(a, b, c) > minHeight * longest;
}

bool Within(const P2& a, const P2& b, const P2& x)
{
    return std::min(a[0], b[0]) <= x[0] && x[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= x[1] &&
           x[1] <= std::max(a[1], b[1]);
}

// Whether the sides a-b and c-d share a point (touching, or too near to tell, included).
bool SidesMeet(const P2& a, const P2& b, const P2& c, const P2& d)
{
    const int t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    if (t1 * t2 < 0 && t3 * t4 < 0)
        return true;
    return (t1 == 0 && Within(a, b, c)) || (t2 == 0 && Within(a, b, d)) || (t3 == 0 && Within(c, d, a)) ||
           (t4 == 0 && Within(c, d, b));
}

// Whether the closed polygon is simple: no side meets another but its neighbours at their
// common corner, and no corner turns straight back.
bool IsSimple(const std::vector<P2>& points)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    const auto left = [&](size_t i) { return std::min(points[i][0], points[(i + 1) % n][0]); };
    const auto right = [&](size_t i) { return std::max(points[i][0], points[(i + 1) % n][0]); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return left(a) < left(b); });
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        const P2& a = points[i];
        const P2& b = points[(i + 1) % n];
        for (size_t l = k + 1; l < n && left(order[l]) <= right(i); ++l) {
            const size_t j = order[l];
            const P2& c = points[j];
            const P2& d = points[(j + 1) % n];
            if (j == (i + 1) % n || i == (j + 1) % n) {
                const P2& shared = j == (i + 1) % n ? b : a;
                const P2& p = j == (i + 1) % n ? a : b;
                const P2& q = j == (i + 1) % n ? d : c;
                if (Turn(p, shared, q) == 0 &&
                    (p[0] - shared[0]) * (q[0] - shared[0]) + (p[1] - shared[1]) * (q[1] - shared[1]) > 0.0)
                    return false;
                continue;
            }
            if (SidesMeet(a, b, c, d))
                return false;
        }
    }
    return true;
}

// Buckets of points for the searches of the ear clipping.
class PointGrid
{
public:
    PointGrid(const std::vector<P2>& pts) : points(pts)
    {
        low = high = points[0];
        for (const P2& p : points)
            for (int k = 0; k < 2; ++k) {
                low[size_t(k)] = std::min(low[size_t(k)], p[size_t(k)]);
                high[size_t(k)] = std::max(high[size_t(k)], p[size_t(k)]);
            }
        const double w = std::max(high[0] - low[0], 1e-12), h = std::max(high[1] - low[1], 1e-12);
        const double cellsWanted = std::max(1.0, double(points.size()));
        cell = std::sqrt(w * h / cellsWanted);
        cell = std::max(cell, std::max(w, h) / 4096.0);
        columns = std::max<int64_t>(1, int64_t(w / cell) + 1);
        rows = std::max<int64_t>(1, int64_t(h / cell) + 1);
        buckets.assign(size_t(columns * rows), {});
        for (size_t i = 0; i < points.size(); ++i)
            buckets[size_t(Index(points[i]))].push_back(uint32_t(i));
    }

    template <class Visit> bool Any(const P2& lo, const P2& hi, Visit visit) const
    {
        const int64_t c0 = Column(lo[0]), c1 = Column(hi[0]), r0 = Row(lo[1]), r1 = Row(hi[1]);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                for (uint32_t i : buckets[size_t(r * columns + c)])
                    if (visit(i))
                        return true;
        return false;
    }

private:
    int64_t Column(double x) const
    {
        return std::max<int64_t>(0, std::min<int64_t>(columns - 1, int64_t((x - low[0]) / cell)));
    }
    int64_t Row(double y) const
    {
        return std::max<int64_t>(0, std::min<int64_t>(rows - 1, int64_t((y - low[1]) / cell)));
    }
    int64_t Index(const P2& p) const { return Row(p[1]) * columns + Column(p[0]); }

    const std::vector<P2>& points;
    P2 low{}, high{};
    double cell = 1.0;
    int64_t columns = 1, rows = 1;
    std::vector<std::vector<uint32_t>> buckets;
};

using Triangle = std::array<uint32_t, 3>;

// Ear clipping of a simple polygon turning left, the best-shaped ear first. Empty when no
// ear could be found (a polygon too near to degenerate to tell its ears).
std::vector<Triangle> ClipEars(const std::vector<P2>& points, double minHeight)
{
    const size_t n = points.size();
    std::vector<Triangle> triangles;
    std::vector<uint32_t> prev(n), next(n);
    std::vector<uint32_t> stamp(n, 0);
    std::vector<uint8_t> gone(n, 0);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = uint32_t((i + n - 1) % n);
        next[i] = uint32_t((i + 1) % n);
    }
    const PointGrid grid(points);
    // A corner that hardly turns (a straight run of the rim) is no ear: its triangle would be
    // a sliver. It is cut off later from a corner that sees it.
    const auto convex = [&](uint32_t i) {
        return Sound(points[prev[i]], points[i], points[next[i]], minHeight);
    };
    // An ear: a convex corner whose triangle holds no other corner of the polygon, not even
    // on its sides. Only corners that do not turn left can lie in it.
    const auto ear = [&](uint32_t i) {
        if (!convex(i))
            return false;
        const uint32_t a = prev[i], c = next[i];
        const P2 &pa = points[a], &pi = points[i], &pc = points[c];
        const P2 lo{std::min({pa[0], pi[0], pc[0]}), std::min({pa[1], pi[1], pc[1]})};
        const P2 hi{std::max({pa[0], pi[0], pc[0]}), std::max({pa[1], pi[1], pc[1]})};
        return !grid.Any(lo, hi, [&](uint32_t j) {
            if (gone[j] || j == a || j == i || j == c || convex(j))
                return false;
            // Inside, on a side or within a sliver's height of one: the ear would leave a
            // sliver beside it.
            const P2& p = points[j];
            const auto clear = [&](const P2& from, const P2& to) {
                const double length = std::sqrt(Distance2(from, to));
                return Area2(from, to, p) < -minHeight * length;
            };
            return !clear(pa, pi) && !clear(pi, pc) && !clear(pc, pa);
        });
    };
    // 1 for an equilateral ear, falling towards 0 for slivers.
    const auto shape = [&](uint32_t i) {
        const P2 &pa = points[prev[i]], &pi = points[i], &pc = points[next[i]];
        const double sides = Distance2(pa, pi) + Distance2(pi, pc) + Distance2(pc, pa);
        return sides > 0.0 ? 2.0 * std::sqrt(3.0) * Area2(pa, pi, pc) / sides : 0.0;
    };
    using Entry = std::pair<double, std::pair<uint32_t, uint32_t>>; // shape, corner, stamp
    std::priority_queue<Entry> ears;
    const auto offer = [&](uint32_t i) {
        ++stamp[i];
        if (ear(i))
            ears.push({shape(i), {i, stamp[i]}});
    };
    for (uint32_t i = 0; i < n; ++i)
        offer(i);
    size_t left = n;
    bool rescanned = false;
    triangles.reserve(n - 2);
    while (left > 3) {
        if (ears.empty()) {
            // A corner can turn into an ear when a far corner is cut off: look at all once.
            if (rescanned)
                return {};
            rescanned = true;
            for (uint32_t i = 0; i < n; ++i)
                if (!gone[i])
                    offer(i);
            continue;
        }
        const Entry top = ears.top();
        ears.pop();
        const uint32_t i = top.second.first;
        if (gone[i] || top.second.second != stamp[i] || !ear(i))
            continue;
        rescanned = false;
        const uint32_t a = prev[i], c = next[i];
        triangles.push_back({a, i, c});
        gone[i] = 1;
        next[a] = c;
        prev[c] = a;
        --left;
        offer(a);
        offer(c);
    }
    uint32_t i = 0;
    while (gone[i])
        ++i;
    if (!convex(i))
        return {};
    triangles.push_back({prev[i], i, next[i]});
    return triangles;
}

// A triangulation of the polygon with the neighbour across each side (-1 across the
// polygon's own sides), for the flips and splits.
struct Patch
{
    std::vector<P2> points;
    std::vector<double> heights;
    std::vector<Triangle> triangles;
    std::vector<std::array<int64_t, 3>> neighbours;
    size_t rimCount = 0;
    // No triangle made by a flip, a split or a move may be thinner than this.
    double minHeight = 0.0;

    bool Link()
    {
        neighbours.assign(triangles.size(), {-1, -1, -1});
        std::unordered_map<uint64_t, std::pair<uint32_t, int>> open;
        open.reserve(triangles.size() * 2);
        for (uint32_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)];
                const auto found = open.find(uint64_t(b) << 32 | a);
                if (found != open.end()) {
                    neighbours[t][size_t(k)] = found->second.first;
                    neighbours[found->second.first][size_t(found->second.second)] = t;
                    open.erase(found);
                } else if (!open.emplace(uint64_t(a) << 32 | b, std::make_pair(t, k)).second) {
                    return false;
                }
            }
        return true;
    }

    int SideOf(uint32_t t, uint32_t a, uint32_t b) const
    {
        for (int k = 0; k < 3; ++k)
            if (triangles[t][size_t(k)] == a && triangles[t][size_t((k + 1) % 3)] == b)
                return k;
        return -1;
    }

    void Relink(int64_t t, uint32_t a, uint32_t b, int64_t to)
    {
        if (t < 0)
            return;
        const int k = SideOf(uint32_t(t), a, b);
        if (k >= 0)
            neighbours[size_t(t)][size_t(k)] = to;
    }

    // Whether the side k of t is not Delaunay: the corner across it lies inside t's circle.
    bool ShouldFlip(uint32_t t, int k) const
    {
        const int64_t u = neighbours[t][size_t(k)];
        if (u < 0)
            return false;
        const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)],
                       c = triangles[t][size_t((k + 2) % 3)];
        const int j = SideOf(uint32_t(u), b, a);
        if (j < 0)
            return false;
        const uint32_t d = triangles[size_t(u)][size_t((j + 2) % 3)];
        const P2 &pa = points[a], &pb = points[b], &pc = points[c], &pd = points[d];
        // Both new triangles must turn left: the four corners make a convex quad.
        if (!Sound(pa, pd, pc, minHeight) || !Sound(pd, pb, pc, minHeight))
            return false;
        const double adx = pa[0] - pd[0], ady = pa[1] - pd[1];
        const double bdx = pb[0] - pd[0], bdy = pb[1] - pd[1];
        const double cdx = pc[0] - pd[0], cdy = pc[1] - pd[1];
        const double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
        const double det =
            adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
        const double scale = (ad + bd + cd) * (ad + bd + cd);
        return det > 1e-12 * scale;
    }

    // Turns the side k of t into the other diagonal of its quad.
    void Flip(uint32_t t, int k)
    {
        const uint32_t u = uint32_t(neighbours[t][size_t(k)]);
        const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)],
                       c = triangles[t][size_t((k + 2) % 3)];
        const int j = SideOf(u, b, a);
        const uint32_t d = triangles[u][size_t((j + 2) % 3)];
        const int64_t nbc = neighbours[t][size_t((k + 1) % 3)], nca = neighbours[t][size_t((k + 2) % 3)];
        const int64_t nad = neighbours[u][size_t((j + 1) % 3)], ndb = neighbours[u][size_t((j + 2) % 3)];
        triangles[t] = {a, d, c};
        neighbours[t] = {nad, int64_t(u), nca};
        triangles[u] = {d, b, c};
        neighbours[u] = {ndb, nbc, int64_t(t)};
        Relink(nad, d, a, t);
        Relink(nbc, c, b, u);
    }

    // Flips until every side reachable from the stack is Delaunay.
    void Legalize(std::vector<std::pair<uint32_t, int>>& stack)
    {
        size_t budget = 64 * triangles.size() + 1024;
        while (!stack.empty() && budget-- > 0) {
            const auto top = stack.back();
            stack.pop_back();
            const uint32_t t = top.first;
            const int k = top.second;
            if (!ShouldFlip(t, k))
                continue;
            const uint32_t u = uint32_t(neighbours[t][size_t(k)]);
            Flip(t, k);
            for (int s = 0; s < 3; ++s) {
                stack.push_back({t, s});
                stack.push_back({u, s});
            }
        }
        stack.clear();
    }

    void LegalizeAll()
    {
        std::vector<std::pair<uint32_t, int>> stack;
        for (uint32_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                stack.push_back({t, k});
        Legalize(stack);
    }

    // The distance from p to the nearest rim point (the first rimCount points), through a
    // tree of the rim points made on the first call. The rim points lie on the patch's
    // outline, so a grid of them is empty in the middle, where a search would walk nearly
    // all its cells; the tree's search costs a logarithm of the rim wherever p lies.
    double RimDistance(const P2& p)
    {
        if (rimTree.empty() && rimCount > 0) {
            rimTree.resize(rimCount);
            for (uint32_t i = 0; i < uint32_t(rimCount); ++i)
                rimTree[i] = i;
            BuildRimTree(0, rimTree.size(), 0);
        }
        double best = DBL_MAX;
        NearestOnRim(p, 0, rimTree.size(), 0, best);
        return best < DBL_MAX ? std::sqrt(best) : 0.0;
    }

    // Orders rimTree[begin, end) as a k-d tree: the median by x (depth even) or y at the
    // middle, the halves before and after it.
    void BuildRimTree(size_t begin, size_t end, int depth)
    {
        if (end - begin < 2)
            return;
        const size_t middle = begin + (end - begin) / 2;
        const size_t axis = size_t(depth & 1);
        std::nth_element(rimTree.begin() + std::ptrdiff_t(begin), rimTree.begin() + std::ptrdiff_t(middle),
                         rimTree.begin() + std::ptrdiff_t(end),
                         [&](uint32_t a, uint32_t b) { return points[a][axis] < points[b][axis]; });
        BuildRimTree(begin, middle, depth + 1);
        BuildRimTree(middle + 1, end, depth + 1);
    }

    void NearestOnRim(const P2& p, size_t begin, size_t end, int depth, double& best) const
    {
        if (begin >= end)
            return;
        const size_t middle = begin + (end - begin) / 2;
        const P2& at = points[rimTree[middle]];
        best = std::min(best, Distance2(p, at));
        const size_t axis = size_t(depth & 1);
        const double offset = p[axis] - at[axis];
        const bool lowFirst = offset < 0.0;
        if (lowFirst)
            NearestOnRim(p, begin, middle, depth + 1, best);
        else
            NearestOnRim(p, middle + 1, end, depth + 1, best);
        if (offset * offset < best) {
            if (lowFirst)
                NearestOnRim(p, middle + 1, end, depth + 1, best);
            else
                NearestOnRim(p, begin, middle, depth + 1, best);
        }
    }

    std::vector<uint32_t> rimTree;

    // Splits inner sides longer than the size at their middle until none is left, or until
    // the point budget is spent. The size is length at the rim and grows by grade times the
    // distance from the rim, so that a patch's faces grow towards its middle and their
    // number with the rim's length rather than its square.
    void Refine(double length, size_t pointBudget, double grade = 0.0)
    {
        const double limit = length * length;
        const auto longerThanSize = [&](double l2, uint32_t a, uint32_t b) {
            if (l2 <= limit)
                return false;
            if (grade <= 0.0)
                return true;
            const P2 middle{(points[a][0] + points[b][0]) * 0.5, (points[a][1] + points[b][1]) * 0.5};
            const double size = length + grade * RimDistance(middle);
            return l2 > size * size;
        };
        std::vector<std::pair<uint32_t, int>> stack;
        for (int sweep = 0; sweep < 64; ++sweep) {
            std::vector<std::pair<double, std::pair<uint32_t, int>>> longSides;
            for (uint32_t t = 0; t < triangles.size(); ++t)
                for (int k = 0; k < 3; ++k) {
                    const int64_t u = neighbours[t][size_t(k)];
                    if (u < int64_t(t))
                        continue; // the polygon's side, or seen from the other triangle
                    const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)];
                    const double l = Distance2(points[a], points[b]);
                    if (longerThanSize(l, a, b))
                        longSides.push_back({l, {t, k}});
                }
            if (longSides.empty())
                return;
            std::sort(longSides.begin(), longSides.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
            for (const auto& side : longSides) {
                if (points.size() >= pointBudget)
                    return;
                const uint32_t t = side.second.first;
                const int k = side.second.second;
                const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)];
                // Earlier splits and flips may have changed the side.
                if (neighbours[t][size_t(k)] < 0 || Distance2(points[a], points[b]) != side.first)
                    continue;
                Split(t, k, stack);
                Legalize(stack);
            }
        }
    }

    // False, nothing changed, when a half would be a sliver (a side along a straight run).
    bool Split(uint32_t t, int k, std::vector<std::pair<uint32_t, int>>& stack)
    {
        const uint32_t u = uint32_t(neighbours[t][size_t(k)]);
        const uint32_t a = triangles[t][size_t(k)], b = triangles[t][size_t((k + 1) % 3)],
                       c = triangles[t][size_t((k + 2) % 3)];
        const int j = SideOf(u, b, a);
        const uint32_t d = triangles[u][size_t((j + 2) % 3)];
        const int64_t nbc = neighbours[t][size_t((k + 1) % 3)], nca = neighbours[t][size_t((k + 2) % 3)];
        const int64_t nad = neighbours[u][size_t((j + 1) % 3)], ndb = neighbours[u][size_t((j + 2) % 3)];
        const P2 middle{(points[a][0] + points[b][0]) * 0.5, (points[a][1] + points[b][1]) * 0.5};
        if (!Sound(points[a], middle, points[c], minHeight) ||
            !Sound(middle, points[b], points[c], minHeight) ||
            !Sound(points[b], middle, points[d], minHeight) ||
            !Sound(middle, points[a], points[d], minHeight))
            return false;
        const uint32_t m = uint32_t(points.size());
        points.push_back(middle);
        heights.push_back((heights[a] + heights[b]) * 0.5);
        const uint32_t t2 = uint32_t(triangles.size()), u2 = t2 + 1;
        // t: a, m, c   t2: m, b, c   u: b, m, d   u2: m, a, d
        triangles[t] = {a, m, c};
        triangles.push_back({m, b, c});
        triangles[u] = {b, m, d};
        triangles.push_back({m, a, d});
        neighbours[t] = {int64_t(u2), int64_t(t2), nca};
        neighbours.push_back({int64_t(u), nbc, int64_t(t)});
        neighbours[u] = {int64_t(t2), int64_t(u2), ndb};
        neighbours.push_back({int64_t(t), nad, int64_t(u)});
        Relink(nbc, c, b, t2);
        Relink(nad, d, a, u2);
        for (uint32_t x : {t, t2, u, u2})
            for (int s = 0; s < 3; ++s)
                stack.push_back({x, s});
        return true;
    }

    // Sets each inner point's height to the mean of its neighbours' heights, passes times;
    // the rim's heights stay.
    void RelaxHeights(int passes)
    {
        if (points.size() <= rimCount)
            return;
        std::vector<std::vector<uint32_t>> around(points.size());
        for (const Triangle& t : triangles)
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = t[size_t(k)], w = t[size_t((k + 1) % 3)];
                if (v >= rimCount)
                    around[v].push_back(w);
                if (w >= rimCount)
                    around[w].push_back(v);
            }
        for (int pass = 0; pass < passes; ++pass)
            for (uint32_t v = uint32_t(rimCount); v < points.size(); ++v) {
                if (around[v].empty())
                    continue;
                double sum = 0.0;
                for (uint32_t w : around[v])
                    sum += heights[w];
                heights[v] = sum / double(around[v].size());
            }
    }

    // Moves each inner point towards the mean of its neighbours, where no triangle around it
    // would turn over or shrink to a sliver.
    void Smooth(int passes)
    {
        if (points.size() <= rimCount)
            return;
        std::vector<std::vector<uint32_t>> around(points.size());
        for (uint32_t t = 0; t < triangles.size(); ++t)
            for (uint32_t v : triangles[t])
                if (v >= rimCount)
                    around[v].push_back(t);
        for (int pass = 0; pass < passes; ++pass) {
            for (uint32_t v = uint32_t(rimCount); v < points.size(); ++v) {
                double x = 0.0, y = 0.0, h = 0.0;
                size_t count = 0;
                for (uint32_t t : around[v])
                    for (uint32_t w : triangles[t])
                        if (w != v) {
                            x += points[w][0];
                            y += points[w][1];
                            h += heights[w];
                            ++count;
                        }
                if (count == 0)
                    continue;
                const P2 old = points[v];
                const double oldHeight = heights[v];
                double smallest = 1e300;
                for (uint32_t t : around[v])
                    smallest = std::min(smallest, Area2(points[triangles[t][0]], points[triangles[t][1]],
                                                        points[triangles[t][2]]));
                points[v] = {x / double(count), y / double(count)};
                heights[v] = h / double(count);
                for (uint32_t t : around[v]) {
                    const Triangle& tri = triangles[t];
                    if (!Sound(points[tri[0]], points[tri[1]], points[tri[2]], minHeight) ||
                        Area2(points[tri[0]], points[tri[1]], points[tri[2]]) < 0.5 * smallest) {
                        points[v] = old;
                        heights[v] = oldHeight;
                        break;
                    }
                }
            }
        }
    }
};

} // namespace FillHolesPlanar
} // namespace

bool GeometryJobFillHoles::FillPlanarLoop(const ClosedShape& loop, bool curved)
{
    if (!curved)
        return SpanLoop(loop, false, false);
    // A curved loop is spanned seen along the pick normal first, the axis the crowns stand
    // on, along which their walls rise; then along the loop's mean normal, which a rim cut
    // along a wavy gum line can tilt until the walls lean across it. A patch that would
    // cross the mesh is taken back before the next try.
    for (const bool alongPick : {true, false}) {
        const size_t firstVertex = vertices.size();
        const size_t firstFace = faces.size();
        const size_t fixedRanges = fixedVertices.size();
        if (!SpanLoop(loop, true, alongPick))
            continue;
        std::vector<uint8_t> flagged(faces.size(), 0);
        std::fill(flagged.begin() + std::ptrdiff_t(firstFace), flagged.end(), uint8_t(1));
        if (FindCrossingFaces(flagged).empty())
            return true;
        Utils::Log("Curved patch of %d faces would cross the mesh", int(faces.size() - firstFace));
        vertices.resize(firstVertex);
        faces.resize(firstFace);
        fixedVertices.resize(fixedRanges);
    }
    return false;
}

bool GeometryJobFillHoles::SpanLoop(const ClosedShape& loop, bool curved, bool alongPick)
{
    namespace fp = FillHolesPlanar;
    const size_t n = loop.size();
    if (n < 3)
        return false;
    std::vector<uint32_t> ring;
    ring.reserve(n);
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        const auto following = std::next(edge) == loop.end() ? loop.begin() : std::next(edge);
        if (edge->end != following->start || edge->start >= vertices.size())
            return false;
        ring.push_back(edge->start);
    }
    // A loop through one vertex twice (a pinched rim) has no polygon of its own.
    std::vector<uint32_t> sorted(ring);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;

    // The loop's plane: through its centre, normal by Newell's sums, which turn the loop
    // left about it.
    std::vector<std::array<double, 3>> at(n);
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    for (size_t i = 0; i < n; ++i) {
        const Math::Point& p = vertices[ring[i]].vertex.position;
        at[i] = {double(p.x), double(p.y), double(p.z)};
        if (!std::isfinite(at[i][0]) || !std::isfinite(at[i][1]) || !std::isfinite(at[i][2]))
            return false;
        for (int k = 0; k < 3; ++k)
            centre[size_t(k)] += at[i][size_t(k)] / double(n);
    }
    std::array<double, 3> normal{0.0, 0.0, 0.0};
    double size = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const auto& p = at[i];
        const auto& q = at[(i + 1) % n];
        normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
        normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
        normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
        for (size_t j = 0; j < 3; ++j)
            size = std::max(size, std::fabs(p[j] - centre[j]));
    }
    const double normalLength =
        std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (!(normalLength > 0.0) || !(size > 0.0))
        return false;
    for (double& c : normal)
        c /= normalLength;
    double farthest = 0.0;
    for (const auto& p : at)
        farthest =
            std::max(farthest, std::fabs((p[0] - centre[0]) * normal[0] + (p[1] - centre[1]) * normal[1] +
                                         (p[2] - centre[2]) * normal[2]));
    if (!curved && farthest > fp::kPlanarShare * 2.0 * size)
        return false;

    fp::Patch patch;
    patch.rimCount = n;
    patch.points.resize(n);
    patch.heights.resize(n);
    std::vector<double> rimLengths(n);
    for (size_t i = 0; i < n; ++i) {
        const auto& q = at[(i + 1) % n];
        rimLengths[i] =
            std::sqrt((q[0] - at[i][0]) * (q[0] - at[i][0]) + (q[1] - at[i][1]) * (q[1] - at[i][1]) +
                      (q[2] - at[i][2]) * (q[2] - at[i][2]));
    }
    std::array<double, 3> across{0.0, 0.0, 0.0}, up{0.0, 0.0, 0.0};
    double area = 0.0;
    // The loop seen along the normal, in a frame in which it runs left; false when it is no
    // simple polygon there.
    const auto project = [&](const std::array<double, 3>& towards) {
        normal = towards;
        across = std::fabs(normal[0]) < 0.9 ? std::array<double, 3>{1.0, 0.0, 0.0}
                                            : std::array<double, 3>{0.0, 1.0, 0.0};
        const double along = across[0] * normal[0] + across[1] * normal[1] + across[2] * normal[2];
        for (size_t k = 0; k < 3; ++k)
            across[k] -= normal[k] * along;
        const double acrossLength =
            std::sqrt(across[0] * across[0] + across[1] * across[1] + across[2] * across[2]);
        for (double& c : across)
            c /= acrossLength;
        up = {normal[1] * across[2] - normal[2] * across[1], normal[2] * across[0] - normal[0] * across[2],
              normal[0] * across[1] - normal[1] * across[0]};
        for (size_t i = 0; i < n; ++i) {
            const std::array<double, 3> d{at[i][0] - centre[0], at[i][1] - centre[1], at[i][2] - centre[2]};
            patch.points[i] = {d[0] * across[0] + d[1] * across[1] + d[2] * across[2],
                               d[0] * up[0] + d[1] * up[1] + d[2] * up[2]};
            patch.heights[i] = d[0] * normal[0] + d[1] * normal[1] + d[2] * normal[2];
        }
        area = 0.0;
        for (size_t i = 0; i < n; ++i)
            area += fp::Area2(patch.points[0], patch.points[i], patch.points[(i + 1) % n]);
        area *= 0.5;
        return area > 0.0 && fp::IsSimple(patch.points);
    };
    bool simple = false;
    if (!alongPick) {
        simple = project(normal);
    } else {
        // The loop must run left about the direction it is seen along.
        std::array<double, 3> pick{double(pickPlane.normal.x), double(pickPlane.normal.y),
                                   double(pickPlane.normal.z)};
        const double pickLength = std::sqrt(pick[0] * pick[0] + pick[1] * pick[1] + pick[2] * pick[2]);
        if (pickLength > 0.0) {
            const double sense =
                pick[0] * normal[0] + pick[1] * normal[1] + pick[2] * normal[2] < 0.0 ? -1.0 : 1.0;
            for (double& c : pick)
                c *= sense / pickLength;
            simple = project(pick);
        }
    }
    if (!simple) {
        Utils::Log("%s loop of %d edges is no simple polygon", curved ? "Curved" : "Planar", int(n));
        return false;
    }
    // Slivers are kept out: a triangle must stand several float roundings of the positions
    // high, so that storing the patch in floats cannot turn it over.
    double reach = 0.0;
    for (const auto& p : at)
        reach = std::max({reach, std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
    patch.minHeight = 16.0 * double(FLT_EPSILON) * reach;
    patch.triangles = fp::ClipEars(patch.points, patch.minHeight);
    if (patch.triangles.size() != n - 2) {
        // A rim edge shorter than the margin makes every triangle on it a sliver: the rim
        // is taken as it is, and only the refinement keeps the margin.
        Utils::Log("Planar loop of %d edges needs slivers at its rim", int(n));
        patch.triangles = fp::ClipEars(patch.points, 0.0);
    }
    if (patch.triangles.size() != n - 2 || !patch.Link()) {
        Utils::Log("Planar loop of %d edges could not be triangulated", int(n));
        return false;
    }
    patch.LegalizeAll();

    // Inner edges as long as the rim's typical edge, so the patch matches the mesh around it.
    std::nth_element(rimLengths.begin(), rimLengths.begin() + std::ptrdiff_t(n / 2), rimLengths.end());
    double length = std::max(rimLengths[n / 2], 1e-6 * size);
    const double faceArea = 0.433 * length * length;
    if (area / faceArea > fp::kMaximumPatchFaces)
        length *= std::sqrt(area / faceArea / fp::kMaximumPatchFaces);
    patch.Refine(length * 1.5, size_t(fp::kMaximumPatchFaces / 2), fp::kPatchGrading);
    patch.Smooth(fp::kSmoothingPasses);
    patch.LegalizeAll();
    // Over a curved loop the inner points' heights are relaxed to the mean of their
    // neighbours', so that the patch spans the rim's heights as a taut membrane.
    if (curved)
        patch.RelaxHeights(fp::kHeightRelaxingPasses);

    // Inner points go in the plane, lifted by their heights; the faces run the rim's edges
    // backwards, as a neighbour of the rim's faces must.
    const uint32_t firstVertex = uint32_t(vertices.size());
    std::vector<uint32_t> index(patch.points.size());
    for (size_t i = 0; i < n; ++i)
        index[i] = ring[i];
    for (size_t i = n; i < patch.points.size(); ++i) {
        const fp::P2& p = patch.points[i];
        const double h = patch.heights[i];
        WorkVertex vertex;
        vertex.vertex.position =
            Math::Point(float(centre[0] + across[0] * p[0] + up[0] * p[1] + normal[0] * h),
                        float(centre[1] + across[1] * p[0] + up[1] * p[1] + normal[1] * h),
                        float(centre[2] + across[2] * p[0] + up[2] * p[1] + normal[2] * h));
        vertices.push_back(vertex);
        index[i] = uint32_t(vertices.size() - 1);
    }
    for (const fp::Triangle& t : patch.triangles) {
        WorkFace face;
        face.face.a = index[t[0]];
        face.face.b = index[t[2]];
        face.face.c = index[t[1]];
        face.face.normal = CalculateFaceNormal(face.face.a, face.face.b, face.face.c);
        face.kind = 10;
        faces.push_back(face);
    }
    // The patch keeps its shape: the job's smoothing would pull it off the plane.
    if (uint32_t(vertices.size()) > firstVertex)
        fixedVertices.emplace_back(firstVertex, uint32_t(vertices.size()));
    return true;
}

bool GeometryJobFillHoles::LoopEnclosesItsFaces(const ClosedShape& loop) const
{
    Math::Vector normal(pickPlane.normal);
    if (!(normal.Length() > 0.0f) || loop.size() < 3)
        return false;
    normal.Normalize();
    Math::Vector across, up;
    DirectionsAcross(normal, across, up);
    const auto flat = [&](uint32_t v) {
        const Math::Vector at(vertices[v].vertex.position);
        return Vec2{double(at.DotProduct(across)), double(at.DotProduct(up))};
    };
    std::vector<Vec2> polygon;
    polygon.reserve(loop.size());
    for (const ShapeEdge& edge : loop) {
        if (edge.start >= vertices.size())
            return false;
        polygon.push_back(flat(edge.start));
    }
    std::vector<uint8_t> used(vertices.size(), 0);
    std::vector<uint32_t> usedList;
    for (const WorkFace& work : faces) {
        if (work.removed || work.kind != 10)
            continue;
        for (uint32_t v : {work.face.a, work.face.b, work.face.c})
            if (v < used.size() && !used[v]) {
                used[v] = 1;
                usedList.push_back(v);
            }
    }
    if (usedList.empty())
        return false;
    // A sample of the mesh's vertices is enough to tell: nine in ten inside.
    const size_t stride = std::max<size_t>(1, usedList.size() / 2048);
    size_t tested = 0, inside = 0;
    for (size_t k = 0; k < usedList.size(); k += stride) {
        const Vec2 x = flat(usedList[k]);
        bool in = false;
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vec2& a = polygon[i];
            const Vec2& b = polygon[j];
            if ((a[1] > x[1]) != (b[1] > x[1]) && x[0] < a[0] + (b[0] - a[0]) * (x[1] - a[1]) / (b[1] - a[1]))
                in = !in;
        }
        ++tested;
        inside += in ? 1 : 0;
    }
    return inside * 10 >= tested * 9;
}

void GeometryJobFillHoles::FillPlanarLoops(bool curved)
{
    std::vector<VertexConnections> lists(vertices.size());
    for (VertexConnections& record : lists)
        record.pool = pool.get();
    RebuildConnections(lists);
    ShapeEdgeList edges;
    FindSingleEdges(lists, edges);
    std::vector<VertexConnections>().swap(lists);
    ClosedShapeList loops;
    FindClosedShapes(edges, loops);

    // Curved loops are spanned only where the passes would fill: the loops of the largest
    // size.
    const size_t largest = LargestShapeSize(loops);
    const uint32_t firstFace = uint32_t(faces.size());
    std::vector<std::pair<uint32_t, uint32_t>> patches;
    for (const ClosedShape& loop : loops) {
        if (curved && loop.size() != largest)
            continue;
        const uint32_t before = uint32_t(faces.size());
        // A curved loop round its own mesh (the open base of a scan) is left to the base,
        // which closes it flat beyond the mesh as a model base is made; a membrane across it
        // would cut the model's volume short.
        if (curved && !spanLoopsAroundFaces && LoopEnclosesItsFaces(loop)) {
            skippedLoopAroundFaces = true;
            continue;
        }
        if (FillPlanarLoop(loop, curved))
            patches.emplace_back(before, uint32_t(faces.size()));
    }
    if (patches.empty())
        return;
    // A patch that would pass through the mesh (a rim whose faces lean in over the plane) is
    // taken back; its loop is left to the filling passes.
    std::vector<uint8_t> flagged(faces.size(), 0);
    for (uint32_t f = firstFace; f < faces.size(); ++f)
        flagged[f] = 1;
    const std::vector<uint32_t> crossing = FindCrossingFaces(flagged);
    for (const auto& patch : patches) {
        const auto hit = std::lower_bound(crossing.begin(), crossing.end(), patch.first);
        if (hit == crossing.end() || *hit >= patch.second)
            continue;
        Utils::Log("Planar patch of %d faces would cross the mesh", int(patch.second - patch.first));
        for (uint32_t f = patch.first; f < patch.second; ++f)
            faces[f].removed = 1;
    }
    Utils::Log("Closed %d %s loops", int(patches.size()), curved ? "curved" : "planar");
}

} // namespace Geometry
} // namespace Mivo
