/*
 * Computes, extends and draws a measurement taken along a fixed axis from its second point to its
 * third. AppendPoint fills the three slots in order, recording the old state for undo before each
 * write, and the first point also cuts the scene and turns the camera. Value and Draw both convert
 * the stored points to world positions and use the plane through the second point with the axis as
 * normal, so the line drawn matches the distance reported.
 */
#include "measurements/incisoroverlap.h"

#include <new>

#include "brackets/drawplanesquare.h"
#include "geometry/geometry.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/measurementgl.h"
#include "measurements/pointpicking.h"

namespace Mivo {
namespace Measurements {
namespace IncisorOverlap {

namespace Gl = MeasurementGl;

float Value(const Measurement& measurement, const AngleMeasurement::Data& data, const Math::Vector& axis)
{
    if (!data.pointSet[0] || !data.pointSet[1] || !data.pointSet[2])
        return 0.0f;
    Geometry::Geometry* geometry = measurement.GetGeometry();
    const Math::Point w2 = WorldPointOf(geometry, data.points[1]);
    const Math::Point w3 = WorldPointOf(geometry, data.points[2]);
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(w2, axis);
    return static_cast<float>(plane.GetPlanePointDistance(w3));
}

bool AppendPoint(AngleMeasurement& measurement, const Math::GeometryObjectPoint& point, History::HistorySet* set,
                 const std::function<void(History::HistorySet*)>& record)
{
    Geometry::Geometry* geometry = measurement.GetGeometry();
    AngleMeasurement::Data& data = measurement.data;
    // Once all three points are set, a further point replaces the third.
    int index = 2;
    if (!data.pointSet[0]) {
        index = 0;
        // Without a set from the caller, the snapshot, the cut and the camera change share one new
        // set and so form a single undo step. If that allocation fails, the point is still stored,
        // but nothing is recorded or cut.
        History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
        History::HistorySet* target = set ? set : own;
        if (target) {
            record(target);
            if (geometry) {
                // The section goes through the point where the user sees it: a moved
                // object's stored position is not its place in the scene.
                const Math::Point p = WorldPointOf(geometry, point);
                // The three points span a plane of constant x: a point at (3, 5, 7) gives (3, 6,
                // 7) and (3, 5, 8) as the others, so the cut lies at x = 3.
                geometry->Sections().CutObjectsByPlane(p, p + Math::Point(0.0f, 1.0f, 0.0f),
                                                       p + Math::Point(0.0f, 0.0f, 1.0f), target);
                // The halves are new objects: the views need their buffers.
                geometry->UpdateVertexBuffers(1);
                geometry->SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f),
                                              0.6f, target);
            }
        }
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    } else {
        if (!data.pointSet[1])
            index = 1;
        // Later points record only the measurement; the section made by the first one stays as it
        // is.
        History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
        if (set || own)
            record(set ? set : own);
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    // Written after record has run, so that the snapshot holds the measurement without this point.
    data.points[index] = point;
    data.pointSet[index] = true;
    measurement.visible = true;
    measurement.unavailable = false;
    if (geometry) {
        geometry->Modified();
        // These two notifications are left out when the caller supplied the set.
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

void Draw(const Measurement& measurement, const AngleMeasurement::Data& data, bool current,
          const Math::Vector& axis)
{
    Geometry::Geometry* geometry = measurement.GetGeometry();
    if (!measurement.visible || !geometry)
        return;
    bool any = false;
    // One set point on a shown object is enough to draw every set point.
    for (int i = 0; i < 3; ++i)
        any = any || (data.pointSet[i] && Gl::Shown(geometry, data.points[i]));
    if (!any)
        return;
    Math::Point w[3];
    // Unset slots are converted too, but their marks are skipped below.
    for (int i = 0; i < 3; ++i)
        w[i] = WorldPointOf(geometry, data.points[i]);
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(w[1], axis);
    // Foot of the perpendicular from the third point, the far end of the measured line.
    const Math::Point q = plane.ProjectPointOnPlane(w[2]);
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    Gl::StateGuard guard;
    glLineWidth(Gl::VisibleWidth());
    // Lines and points are drawn over the models, even where a surface would hide them; the test
    // is back on before the square is drawn.
    glDisable(GL_DEPTH_TEST);
    Gl::Colour(colour, 0.5f);
    if (data.pointSet[2]) {
        glBegin(GL_LINES);
        Gl::Line(w[2], q);
        glEnd();
    }
    glPointSize(4.0f);
    glBegin(GL_POINTS);
    if (data.pointSet[0])
        Gl::Vertex(w[0]);
    if (data.pointSet[1])
        Gl::Vertex(w[1]);
    if (data.pointSet[2]) {
        Gl::Vertex(w[2]);
        Gl::Vertex(q);
    }
    glEnd();
    glEnable(GL_DEPTH_TEST);
    if (data.pointSet[1] && current) {
        // The plane of the second point, the level the third is measured from.
        Gl::Colour(colour, 0.5f);
        Brackets::DrawPlaneSquare(w[1] + Math::Point(axis), w[1], false, true, 20.0f);
    }
}

} // namespace IncisorOverlap
} // namespace Measurements
} // namespace Mivo
