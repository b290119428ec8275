// The part's reference planes, guide lines, projection planes and the sections by a
// measurement, each handing the call to the planes' code (measurementsceneplanes.cpp), and the
// small helpers the measurements' scene code shares.
#include "geometry/customplanerecord.h"
#include "geometry/geometry.h"
#include "measurements/customplane.h"
#include "measurements/macro.h"
#include "measurements/measurementscenepart.h"
#include "measurements/measurementsceneplanes.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/scenemeasurementforwards.h"
#include "measurements/symetry.h"

#include <new>

namespace Mivo {
namespace Measurements {

// Builds finished distance measurements, looks up the jaw and the planes that carry a projection
// flag, and passes the part's plane calls on together with its scene. The measurement made here
// enters no list and gets no undo record, so the caller has to store it; null means the allocation
// failed. A null name leaves the one the constructor gave.
Measurement* MakeDistanceMeasurement(Geometry::Geometry& scene, const Math::GeometryObjectPoint& first,
                                     const Math::GeometryObjectPoint& second, const wchar_t* name,
                                     bool visible)
{
    auto* measurement = new (std::nothrow) PointToPointMeasurement(&scene, int32_t(0));
    if (!measurement)
        return nullptr;
    measurement->data.kind = 0;
    measurement->data.points[0] = first;
    measurement->data.points[1] = second;
    // With both flags set the measurement counts as complete, so AddPointToPointMeasurement passes
    // over it when it looks for one that still needs a point.
    measurement->data.pointSet[0] = true;
    measurement->data.pointSet[1] = true;
    if (name)
        measurement->name = name;
    measurement->SetVisibleFlag(visible);
    return measurement;
}

bool IsSymetryOnUpperJaw(const Geometry::Geometry& scene)
{
    // A scene without a symmetry record is treated as upper jaw, as is jaw 0; any other value
    // means the lower one.
    const Symetry* symetry = PartOf(scene).GetMeasurementRecord();
    return !symetry || symetry->parameters.jaw == 0;
}

bool MeasurementScenePart::GetCustomPlaneCut(int index, Math::Point (&points)[3],
                                             Geometry::CustomPlaneRecord* record) const
{
    // The namespace has to be written out here and in the forwarders below: inside the class the
    // bare name finds the member itself and hides the free function.
    return Measurements::GetCustomPlaneCut(scene, index, points, record);
}

bool MeasurementScenePart::GetRecordPlanePoints(const Geometry::CustomPlaneRecord& record,
                                                Math::Point (&points)[3])
{
    return Measurements::GetRecordPlanePoints(scene, record, points);
}

CustomPlane* MeasurementItems::GetActiveCustomPlane() const
{
    // The choice goes by the plane's own flag, not by the selectedPlane index that
    // AddPointToPlaneMeasurement uses, so the two can name different planes. Null entries are
    // skipped, and if several planes are flagged the first in the list wins.
    for (CustomPlane* plane : planes) {
        if (plane && plane->measurementsProjectionPlane)
            return plane;
    }
    return nullptr;
}

CustomPlane* MeasurementItems::GetUpperProjectionPlane() const
{
    for (CustomPlane* plane : planes) {
        if (plane && plane->maxillaProjectionPlane)
            return plane;
    }
    // Null tells the caller that no plane is flagged for the upper jaw; no other plane is put in
    // its place.
    return nullptr;
}

CustomPlane* MeasurementItems::GetLowerProjectionPlane() const
{
    for (CustomPlane* plane : planes) {
        if (plane && plane->mandibleProjectionPlane)
            return plane;
    }
    return nullptr;
}

bool MeasurementScenePart::AddCustomPlane(const Math::GeometryObjectPoint& point)
{
    return Measurements::AddCustomPlane(scene, point);
}

void MeasurementScenePart::AddCoordinatePlanes()
{
    Measurements::AddCoordinatePlanes(scene);
}

bool MeasurementScenePart::AddGuideLine(const Math::GeometryObjectPoint& point)
{
    return Measurements::AddGuideLine(scene, point);
}

void MeasurementScenePart::SetProjectionPlanes(int first, int second, int third)
{
    Measurements::SetProjectionPlanes(scene, first, second, third);
}

void MeasurementScenePart::MovePlane(float distance)
{
    Measurements::MovePlane(scene, distance);
}

void MeasurementScenePart::SectionByOverbiteMeasurement(int n)
{
    Measurements::SectionByOverbiteMeasurement(scene, n);
}

void MeasurementScenePart::SectionByOverjetMeasurement(int n)
{
    Measurements::SectionByOverjetMeasurement(scene, n);
}

// Unlike SectionByOverjetMeasurement this takes no number, so the function it calls has only the
// scene to tell which section is meant.
void MeasurementScenePart::RefreshOverjetSection()
{
    Measurements::RefreshOverjetSection(scene);
}

} // namespace Measurements
} // namespace Mivo
