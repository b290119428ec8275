#pragma once

// What the scene's own code asks of the measurements' records it holds (the custom planes, the
// measurement lists, the symmetry and macro records). Declared here and defined by the
// measurements' code (measurements/measurementsceneforwards.cpp), which knows those records,
// so that the scene's files need no measurements header.

namespace Mivo {
namespace Math {
class Point;
struct GeometryObjectPoint;
} // namespace Math
namespace Measurements {
class Measurement;
}
namespace Geometry {

class Geometry;
struct CustomPlaneRecord;

// A distance measurement of scene between two given points, both marked set, with the given
// name (the kind's own without one) and visible flag; made without undo records or
// notifications, as a loaded model gets it. Null when it could not be made.
Measurements::Measurement* MakeDistanceMeasurement(Geometry& scene, const Math::GeometryObjectPoint& first,
                                                   const Math::GeometryObjectPoint& second,
                                                   const wchar_t* name, bool visible);
// Whether the symmetry tool works on the upper jaw (also without a symmetry record).
bool IsSymetryOnUpperJaw(const Geometry& scene);
// Moves point index of the running macro step to point (nothing without a macro record).
void MoveMacroPoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point);
// The defining points in world coordinates of the custom plane at index and its record; false
// for no such plane or one that is not defined.
bool GetCustomPlaneCut(const Geometry& scene, int index, Math::Point (&points)[3], CustomPlaneRecord* record);
// The defining points in world coordinates of a plane with the data of record, as the objects
// stand now; false when the record's points do not give them.
bool GetRecordPlanePoints(Geometry& scene, const CustomPlaneRecord& record, Math::Point (&points)[3]);

} // namespace Geometry
} // namespace Mivo
