#pragma once
// Closed solids for the catalogue libraries: a side profile extruded along y.
//
// Library coordinates, millimetres, as in the brackets catalogue: the base lies on the plane
// x = 0 and faces +x, towards the tooth; the solid stands out from it towards -x. Faces are
// wound like the program's own meshes (imported mirrored in x with their windings kept), so
// the right-hand normal of a face, (b - a) x (c - a), points into the solid: the solid is
// built outward-wound towards +x and then mirrored in x.

#include <array>
#include <cmath>
#include <vector>

namespace VelundaCatalogue {

struct SolidMesh
{
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<int, 3>> faces;
    std::vector<std::array<float, 3>> normals; // right-hand unit normal per face
};

// One corner of a side profile: x away from the tooth (library -x), z across.
struct ProfilePoint
{
    float x;
    float z;
};

namespace SolidDetail {

inline float Cross(const ProfilePoint& o, const ProfilePoint& a, const ProfilePoint& b)
{
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

inline bool Inside(const ProfilePoint& p, const ProfilePoint& a, const ProfilePoint& b, const ProfilePoint& c)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon.
inline std::vector<std::array<int, 3>> Triangulate(const std::vector<ProfilePoint>& polygon)
{
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
        left.push_back(i);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()];
            const int b = left[i];
            const int c = left[(i + 1) % left.size()];
            if (Cross(polygon[a], polygon[b], polygon[c]) <= 0.0f)
                continue;
            bool empty = true;
            for (int k : left)
                if (k != a && k != b && k != c && Inside(polygon[k], polygon[a], polygon[b], polygon[c]))
                    empty = false;
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped)
            break; // not a simple polygon; the fixed profiles never get here
    }
    if (left.size() == 3)
        triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

inline std::array<float, 3> FaceNormal(const std::array<float, 3>& a, const std::array<float, 3>& b,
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

} // namespace SolidDetail

// The profile (counter-clockwise, x to the right, z up, its base edge on x = 0) extruded
// from y0 to y1 > y0. Every edge is shared by exactly two faces.
inline SolidMesh ExtrudeProfile(const std::vector<ProfilePoint>& profile, float y0, float y1)
{
    const int n = static_cast<int>(profile.size());
    SolidMesh mesh;
    for (const ProfilePoint& p : profile)
        mesh.points.push_back({p.x, y0, p.z});
    for (const ProfilePoint& p : profile)
        mesh.points.push_back({p.x, y1, p.z});
    // The counter-clockwise profile faces -y: the y0 end keeps its order, the y1 end is
    // reversed; one quad per profile edge, outward to the right of the edge.
    for (const auto& t : SolidDetail::Triangulate(profile)) {
        mesh.faces.push_back({t[0], t[1], t[2]});
        mesh.faces.push_back({n + t[0], n + t[2], n + t[1]});
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        mesh.faces.push_back({i, n + j, j});
        mesh.faces.push_back({i, n + i, n + j});
    }
    for (auto& p : mesh.points)
        p[0] = 0.0f - p[0]; // the base stays at +0
    for (const auto& f : mesh.faces)
        mesh.normals.push_back(
            SolidDetail::FaceNormal(mesh.points[f[0]], mesh.points[f[1]], mesh.points[f[2]]));
    return mesh;
}

} // namespace VelundaCatalogue
