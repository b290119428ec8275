#pragma once

#include "math/geometryobjectpoint.h"
#include "utils/colorrgba.h"

#include <cstdint>
#include <string>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {
class Geometry;
}
namespace Math {
class Matrix;
class Plane;
}

namespace Measurements {

// A user plane of the scene ("Sagittal plane", "Frontal plane", "Horizontal plane" or picked).
class CustomPlane
{
public:
    CustomPlane(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point,
                int planeType);
    virtual ~CustomPlane();

    // Types 0 and 1 need their first point, type 2 all three; other types never.
    bool IsDefined() const;
    bool IsComplete() const { return IsDefined(); }
    bool IsActive() const { return measurementsProjectionPlane; }
    std::wstring GetName() const { return name; }
    bool IsVisible() const { return visible; }
    // Undoable; an equal value records and notifies nothing.
    void SetVisible(bool value);
    void SetName(const std::wstring& value);
    // Point 0 while unset; for type 2 then points 1 and 2. False (nothing recorded) when the
    // plane takes no further point. The previous record goes into set, else alone into the
    // history.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // Defining point i (0 to 2) of the plane in world coordinates: the picked points of a
    // type 2 plane, or the picked point and two points along the scene's axes for types 0
    // and 1. False when i or the plane's points do not give one.
    bool GetPlanePoint(int i, Math::Point& out) const;
    // The plane through the three defining points (normal (P2 - P0) x (P1 - P0)); a cleared
    // plane and false while the plane is not complete.
    bool GetPlane(Math::Plane& out) const;
    // Moves the plane by distance millimetres along its normal, undoably.
    void MoveAlongNormal(float distance);
    // Index of the set point on a shown object within 0.01 of (x, y), -1 when none; a hit
    // with record is recorded first.
    int PickPoint(float x, float y, const Math::Matrix& toView, bool record);
    void MovePoint(int index, const Math::GeometryObjectPoint& point, bool record);
    // Stores point index (0 to 2), marks it set, shows the plane, notifies; no undo record.
    void SetPoint(int index, const Math::GeometryObjectPoint& point);
    // The three projection roles; an equal value records nothing.
    void SetMeasurementsProjectionPlane(bool value, History::HistorySet* set);
    void SetMaxillaProjectionPlane(bool value, History::HistorySet* set);
    void SetMandibleProjectionPlane(bool value, History::HistorySet* set);
    bool IsMeasurementsProjectionPlane() const { return measurementsProjectionPlane; }
    bool IsMaxillaProjectionPlane() const { return maxillaProjectionPlane; }
    bool IsMandibleProjectionPlane() const { return mandibleProjectionPlane; }
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    void ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set);
    // Draws the points, their outline and, once complete, the plane as a 160 mm square.
    void Draw(bool highlighted);
    // The corners of the drawn square; false while the plane is not complete.
    bool GetSquare(Math::Point corners[4]) const;

    std::wstring name;
    Math::GeometryObjectPoint points[3];
    bool pointSet[3];
    bool visible;
    Geometry::ColorRGBA colour;
    bool measurementsProjectionPlane; // the plane free measurements are projected on
    bool maxillaProjectionPlane; // the plane upper-jaw tooth measurements are projected on
    bool mandibleProjectionPlane; // the plane lower-jaw tooth measurements are projected on
    Geometry::Geometry* geometry;
    int32_t planeType;
    int32_t trailingValues[2];

private:
    void Record(History::HistorySet* set);
    void SetRole(bool CustomPlane::*role, bool value, History::HistorySet* set);
};

} // namespace Measurements
} // namespace Mivo
