#pragma once
// The working mesh of one jaw object for the cutting tests, filled as the scene fills it
// for the jaw clipping, and the region of faces around a contour.
#include <QFile>
#include <QString>

#include <cstring>
#include <vector>

#include "contours/toothcontour.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

namespace ContourTest {

using Mivo::Contours::WorkFace;
using Mivo::Contours::WorkVertex;

// Faces (indices, normal, flags; the rest 0) and vertices (widened; mark 0, used false).
inline void FillWorkingMesh(const Mivo::Geometry::GeometryObject& object, std::vector<WorkFace>& faces,
                            std::vector<WorkVertex>& vertices)
{
    faces.clear();
    vertices.clear();
    faces.resize(object.GetFaceCount());
    vertices.resize(object.GetVertexCount());
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        faces[i].a = f.a;
        faces[i].b = f.b;
        faces[i].c = f.c;
        faces[i].normal = Mivo::Math::Point(f.normal.x, f.normal.y, f.normal.z);
        faces[i].flags = uint16_t(f.flags | (f.flags2 << 8));
    }
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Geometry::Vertex& v = object.GetVertices()[i];
        vertices[i].position = Mivo::Math::InitDoublePointFromPoint(v.position);
        vertices[i].normal = Mivo::Math::InitDoublePointFromPoint(v.normal);
    }
}

// The faces whose corners all lie within three times the contour's spread of its centre.
inline std::vector<int32_t> RegionAroundContour(const Mivo::Contours::ToothContour& contour,
                                                const std::vector<WorkFace>& faces,
                                                const std::vector<WorkVertex>& vertices)
{
    const Mivo::Math::DoublePoint centre = Mivo::Contours::ToothContour::GetPointsCenter(contour.points);
    double spread = 0.0;
    for (const auto& p : contour.points)
        spread = std::max(
            spread, Mivo::Math::DoublePointLength(Mivo::Math::InitDoublePointFromPoint(p.point) - centre));
    const double radius = 3.0 * spread;
    std::vector<int32_t> region;
    for (size_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        bool inside = !f.removed;
        for (uint32_t v : {f.a, f.b, f.c})
            inside = inside && Mivo::Math::DoublePointLength(vertices[v].position - centre) < radius;
        if (inside)
            region.push_back(int32_t(k));
    }
    return region;
}

// Makes the points wind against the tooth axis (the first point stays first), as the
// clipping sequence does before it cuts.
inline void OrientAgainstAxis(Mivo::Contours::ToothContour& contour, const Mivo::Math::DoublePoint& axis)
{
    using Mivo::Math::DoublePoint;
    const size_t n = contour.points.size();
    DoublePoint normal;
    for (size_t i = 0; i < n; ++i) {
        const auto p = [&](size_t k) {
            return Mivo::Math::InitDoublePointFromPoint(contour.points[k % n].point);
        };
        normal += Mivo::Math::DoublePointCrossProduct(p(i + 1) - p(i), p(i + 2) - p(i + 1));
    }
    if (Mivo::Math::DoublePointDotProduct(normal, axis) > 0.0)
        std::reverse(contour.points.begin() + 1, contour.points.end());
}

// Writes a mesh for the Python checks: counts, float positions, int32 faces.
inline bool WriteMeshForPython(const QString& path, const Mivo::Geometry::GeometryObject& object)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int32_t counts[2] = {int32_t(object.GetVertexCount()), int32_t(object.GetFaceCount())};
    file.write(reinterpret_cast<const char*>(counts), sizeof counts);
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const auto& p = object.GetVertices()[i].position;
        const float xyz[3] = {p.x, p.y, p.z};
        file.write(reinterpret_cast<const char*>(xyz), sizeof xyz);
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        const int32_t abc[3] = {int32_t(f.a), int32_t(f.b), int32_t(f.c)};
        file.write(reinterpret_cast<const char*>(abc), sizeof abc);
    }
    return true;
}

} // namespace ContourTest
