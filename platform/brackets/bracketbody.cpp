#include "bracketbody.h"

#include <algorithm>
#include <cmath>

namespace VelundaCatalogue {

namespace {

struct Vec2
{
    float x; // away from the tooth: library -x
    float z; // library z
};

// Side profile in the x-z plane, counter-clockwise (x to the right, z up).
std::vector<Vec2> SideProfile(const BodySize& size)
{
    const float pad = 0.3f;                          // base pad thickness
    const float half = size.height * 0.5f;           // pad half-height
    const float neck = std::max(half - 0.5f, 0.45f); // half-height of the neck under the wings
    const float wingStart = std::max(size.depth * 0.55f, pad + 0.2f);
    const float slotHalf = 0.28f; // a .022 inch slot
    const float slotBottom = size.depth - std::min(0.71f, size.depth * 0.5f);
    const float top = size.depth;
    return {{0.0f, -half},          {pad, -half},    {pad, -neck},     {wingStart, -neck},
            {wingStart, -half},     {top, -half},    {top, -slotHalf}, {slotBottom, -slotHalf},
            {slotBottom, slotHalf}, {top, slotHalf}, {top, half},      {wingStart, half},
            {wingStart, neck},      {pad, neck},     {pad, half},      {0.0f, half}};
}

float Cross(const Vec2& o, const Vec2& a, const Vec2& b)
{
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

bool InsideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon; the triangles keep its orientation.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& polygon)
{
    std::vector<int> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<int>(i);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()];
            const int b = left[i];
            const int c = left[(i + 1) % left.size()];
            if (Cross(polygon[a], polygon[b], polygon[c]) <= 0.0f)
                continue; // reflex or straight corner
            bool empty = true;
            for (int k : left) {
                if (k == a || k == b || k == c)
                    continue;
                if (InsideTriangle(polygon[k], polygon[a], polygon[b], polygon[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped)
            break; // not a simple polygon; the fixed profile never gets here
    }
    if (left.size() == 3)
        triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

std::array<float, 3> FaceNormal(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                const std::array<float, 3>& c)
{
    const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
    std::array<float, 3> n = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length > 0.0f)
        for (float& v : n)
            v /= length;
    return n;
}

} // namespace

BodyMesh MakeBracketBody(const BodySize& size)
{
    const std::vector<Vec2> profile = SideProfile(size);
    const int n = static_cast<int>(profile.size());
    const float y0 = -size.width * 0.5f; // mesial end
    const float y1 = size.width * 0.5f;  // distal end

    BodyMesh mesh;
    // Points 0..n-1 on the mesial end, n..2n-1 on the distal end; built outward-wound with
    // the body towards +x, then mirrored in x below.
    for (const Vec2& p : profile)
        mesh.points.push_back({p.x, y0, p.z});
    for (const Vec2& p : profile)
        mesh.points.push_back({p.x, y1, p.z});

    // The counter-clockwise profile faces -y (x cross z = -y): the mesial end keeps its
    // order, the distal end is reversed.
    for (const auto& t : Triangulate(profile)) {
        mesh.faces.push_back({t[0], t[1], t[2]});
        mesh.faces.push_back({n + t[0], n + t[2], n + t[1]});
    }
    // One quad per profile edge; its outward side is to the right of the edge.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        mesh.faces.push_back({i, n + j, j});
        mesh.faces.push_back({i, n + i, n + j});
    }
    for (auto& p : mesh.points)
        p[0] = 0.0f - p[0]; // the base stays at +0
    for (const auto& f : mesh.faces)
        mesh.normals.push_back(FaceNormal(mesh.points[f[0]], mesh.points[f[1]], mesh.points[f[2]]));
    return mesh;
}

BodyMesh MakePadBody(const BodySize& size)
{
    const float w = size.width * 0.5f;
    const float h = size.height * 0.5f;
    const float d = size.depth;
    BodyMesh mesh;
    // Built outward-wound towards +x like the bracket body, then mirrored in x.
    for (int k = 0; k < 8; ++k)
        mesh.points.push_back({(k & 4) ? d : 0.0f, (k & 1) ? w : -w, (k & 2) ? h : -h});
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        mesh.faces.push_back({q[0], q[1], q[2]});
        mesh.faces.push_back({q[0], q[2], q[3]});
    }
    for (auto& p : mesh.points)
        p[0] = 0.0f - p[0];
    for (const auto& f : mesh.faces)
        mesh.normals.push_back(FaceNormal(mesh.points[f[0]], mesh.points[f[1]], mesh.points[f[2]]));
    return mesh;
}

std::vector<std::array<float, 3>> MakeContactPoints(const BodySize& size)
{
    const float inset = 0.25f;
    const float y = size.width * 0.5f - inset;
    const float z = size.height * 0.5f - inset;
    std::vector<std::array<float, 3>> points = {{0.0f, -y, -z}, {0.0f, y, -z}, {0.0f, y, z}, {0.0f, -y, z}};
    if (size.width >= 3.5f) {
        points.push_back({0.0f, 0.0f, -z});
        points.push_back({0.0f, 0.0f, z});
    }
    return points;
}

} // namespace VelundaCatalogue
