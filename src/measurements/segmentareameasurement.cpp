/*
 * Sums the area of the mesh faces that lie inside a ring of picked points. The ring is collected,
 * stored and drawn by the segment measurement it derives from; this class replaces the value, the
 * clone and the undo record. GetValue turns the ring into planes, classifies each vertex once and
 * then adds up the faces whose three corners all passed.
 */
#include "measurements/segmentareameasurement.h"
#include "measurements/recordcommand.h"

#include <new>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/historycommandsegmentareameasurement.h"

namespace Mivo {
namespace Measurements {

SegmentAreaMeasurement::SegmentAreaMeasurement(Geometry::Geometry* geometry) : SegmentMeasurement(geometry) {}

SegmentAreaMeasurement::SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : SegmentMeasurement(geometry, name_)
{
}

SegmentAreaMeasurement::SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                               const Math::GeometryObjectPoint& first, int32_t selector)
    : SegmentMeasurement(geometry, name_, first, selector)
{
}

SegmentAreaMeasurement::~SegmentAreaMeasurement() = default;

float SegmentAreaMeasurement::GetValue() const
{
    const size_t n = data.points.size();
    if (n < 3 || !geometry)
        return 0.0f;
    // Ring points and mesh vertices are compared as stored, with no object matrix applied, so the
    // result has meaning only while the ring was picked on the selected object.
    const Geometry::GeometryObject* object = geometry->GetSelectedGeometryObject();
    if (!object)
        return 0.0f;
    // One plane through every three consecutive points of the closed ring.
    std::vector<Math::Plane> planes(n);
    // The modulo closes the ring: with four points the planes go through 0-1-2, 1-2-3, 2-3-0 and
    // 3-0-1.
    for (size_t i = 0; i < n; ++i)
        planes[i].SetPlaneFromPoints(data.points[i].point.point, data.points[(i + 1) % n].point.point,
                                     data.points[(i + 2) % n].point.point);
    const double tolerance = 2.220446049250313e-16;
    // A face counts when none of its corners lies on or above any plane; testing each
    // vertex once gives the same faces as testing them face by face.
    const uint32_t vertexCount = object->GetVertexCount();
    const Geometry::Vertex* vertices = object->GetVertices();
    std::vector<char> inside(vertexCount, 0);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        bool below = true;
        // One plane with the vertex on its upper side is enough to reject it, so the loop stops
        // there.
        for (const Math::Plane& plane : planes)
            if (plane.IsPointAbovePlane(vertices[v].position, tolerance)) {
                below = false;
                break;
            }
        inside[v] = below ? 1 : 0;
    }
    const Geometry::Face* faces = object->GetFaces();
    double area = 0.0;
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f) {
        const Geometry::Face& face = faces[f];
        // The range tests come first because the corner indices are used to read the inside array.
        // A face that crosses the border has a rejected corner and adds nothing, not even a part
        // of its area.
        if (face.a < vertexCount && face.b < vertexCount && face.c < vertexCount && inside[face.a] &&
            inside[face.b] && inside[face.c])
            area += object->GetFaceArea(f);
    }
    return static_cast<float>(area);
}

Measurement* SegmentAreaMeasurement::Clone() const
{
    return new (std::nothrow) SegmentAreaMeasurement(*this);
}

void SegmentAreaMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandSegmentAreaMeasurement(
                           set, 0, geometry, this, nullptr));
}

} // namespace Measurements
} // namespace Mivo
