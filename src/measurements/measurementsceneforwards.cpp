// The scene's names for its reference planes, guide lines, projection planes and the sections
// by a measurement, and what the scene's own code asks of the measurements' records, kept for
// the panels, tools and the scene's code that call them: each hands the call to the
// measurements' code or reads the measurements' records itself.
#include "geometry/customplanerecord.h"
#include "geometry/geometry.h"
#include "geometry/scenemeasurementforwards.h"
#include "measurements/customplane.h"
#include "measurements/macro.h"
#include "measurements/measurementsceneplanes.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/symetry.h"

#include <new>

namespace Mivo {
namespace Geometry {

Measurements::Measurement* MakeDistanceMeasurement(Geometry& scene, const Math::GeometryObjectPoint& first,
                                                   const Math::GeometryObjectPoint& second,
                                                   const wchar_t* name, bool visible)
{
    auto* measurement = new (std::nothrow) Measurements::PointToPointMeasurement(&scene, int32_t(0));
    if (!measurement)
        return nullptr;
    measurement->data.kind = 0;
    measurement->data.points[0] = first;
    measurement->data.points[1] = second;
    measurement->data.pointSet[0] = true;
    measurement->data.pointSet[1] = true;
    if (name)
        measurement->name = name;
    measurement->SetVisibleFlag(visible);
    return measurement;
}

bool IsSymetryOnUpperJaw(const Geometry& scene)
{
    const Measurements::Symetry* symetry = scene.GetMeasurementRecord();
    return !symetry || symetry->parameters.jaw == 0;
}

void MoveMacroPoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point)
{
    if (Measurements::Macro* macro = scene.GetMacroRecord())
        macro->MovePoint(index, point);
}

bool GetCustomPlaneCut(const Geometry& scene, int index, Math::Point (&points)[3], CustomPlaneRecord* record)
{
    return Measurements::GetCustomPlaneCut(scene, index, points, record);
}

bool GetRecordPlanePoints(Geometry& scene, const CustomPlaneRecord& record, Math::Point (&points)[3])
{
    return Measurements::GetRecordPlanePoints(scene, record, points);
}

Measurements::CustomPlane* Geometry::GetActiveCustomPlane() const
{
    for (Measurements::CustomPlane* plane : planes) {
        if (plane && plane->measurementsProjectionPlane)
            return plane;
    }
    return nullptr;
}

Measurements::CustomPlane* Geometry::GetUpperProjectionPlane() const
{
    for (Measurements::CustomPlane* plane : planes) {
        if (plane && plane->maxillaProjectionPlane)
            return plane;
    }
    return nullptr;
}

Measurements::CustomPlane* Geometry::GetLowerProjectionPlane() const
{
    for (Measurements::CustomPlane* plane : planes) {
        if (plane && plane->mandibleProjectionPlane)
            return plane;
    }
    return nullptr;
}

bool SceneMeasurementsMembers::AddCustomPlane(const Math::GeometryObjectPoint& point)
{
    return Measurements::AddCustomPlane(Self(), point);
}

void SceneMeasurementsMembers::AddCoordinatePlanes()
{
    Measurements::AddCoordinatePlanes(Self());
}

bool SceneMeasurementsMembers::AddGuideLine(const Math::GeometryObjectPoint& point)
{
    return Measurements::AddGuideLine(Self(), point);
}

void SceneSettersMembers::SetProjectionPlanes(int first, int second, int third)
{
    Measurements::SetProjectionPlanes(Self(), first, second, third);
}

void SceneJobsMembers::MovePlane(float distance)
{
    Measurements::MovePlane(Self(), distance);
}

void SceneJobsMembers::SectionByOverbiteMeasurement(int n)
{
    Measurements::SectionByOverbiteMeasurement(Self(), n);
}

void SceneJobsMembers::SectionByOverjetMeasurement(int n)
{
    Measurements::SectionByOverjetMeasurement(Self(), n);
}

void SceneJobsMembers::RefreshOverjetSection()
{
    Measurements::RefreshOverjetSection(Self());
}

} // namespace Geometry
} // namespace Mivo
