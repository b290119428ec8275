// Closing a boundary loop the advancing front could not close: a wall hangs from the loop
// straight down to a flat base beyond the whole mesh, and the base is triangulated.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "utils/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
    loop.clear();
    return true;
}

} // namespace Geometry
} // namespace Mivo
