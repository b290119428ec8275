#pragma once

// The scene's reference planes and guide lines, and the sections of the models by a plane or
// by an overbite or overjet measurement: how the measuring tools make them and how the
// scene's commands move and cut with them. The scene's names for these (geometry.h) hand
// their calls here (measurements/measurementsceneforwards.cpp).

namespace Mivo {
namespace Math {
class Point;
struct GeometryObjectPoint;
} // namespace Math
namespace Geometry {
class Geometry;
struct CustomPlaneRecord;
} // namespace Geometry

namespace Measurements {

// Reference planes (tool modes 12-14: sagittal, frontal, horizontal), one undo step each; a
// horizontal plane's pick first completes a plane that still needs points. False for another
// mode or when nothing could be made.
bool AddCustomPlane(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point);
// The three coordinate planes XZ, XY and YZ through the origin, those not yet in the scene;
// one undo step.
void AddCoordinatePlanes(Geometry::Geometry& scene);
// The pick completes an unfinished guide line or starts a new one; one undo step.
bool AddGuideLine(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point);

// Gives the projection roles to the planes at the three indices (-1 none) and takes them from
// the others; one undo step.
void SetProjectionPlanes(Geometry::Geometry& scene, int first, int second, int third);
// Moves the selected plane by distance along its normal; one undo step.
void MovePlane(Geometry::Geometry& scene, float distance);

// The defining points of the plane at index in world coordinates and its record; false for no
// such plane or one that is not defined.
bool GetCustomPlaneCut(const Geometry::Geometry& scene, int index, Math::Point (&points)[3],
                       Geometry::CustomPlaneRecord* record);
// The defining points in world coordinates of a plane with the data of record, as the objects
// stand now; false when the record's points do not give them.
bool GetRecordPlanePoints(Geometry::Geometry& scene, const Geometry::CustomPlaneRecord& record,
                          Math::Point (&points)[3]);

// Sections every object at x = const through the first point of the n-th overbite or overjet
// measurement (or of the overjet measurement the models were last sectioned by); one undo
// step. Nothing for no such measurement or one whose points are not all set.
void SectionByOverbiteMeasurement(Geometry::Geometry& scene, int n);
void SectionByOverjetMeasurement(Geometry::Geometry& scene, int n);
void RefreshOverjetSection(Geometry::Geometry& scene);

} // namespace Measurements
} // namespace Mivo
