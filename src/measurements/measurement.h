#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Point;
class Matrix;
class Plane;
struct GeometryObjectPoint;
}

namespace Measurements {

// Base of every measurement kind of a scene.
class Measurement
{
public:
    explicit Measurement(Geometry::Geometry* geometry);
    virtual ~Measurement();

    // The value text, with "(PROJECTED) " in front while a distance or an open polyline is
    // shown projected.
    virtual std::wstring GetLabel() const;
    // The value with 2 decimals, the unit word and the name.
    virtual std::wstring GetValueText() const;
    std::wstring GetName() const { return name; }
    virtual std::wstring GetUnit() const;
    virtual float GetValue() const;
    bool IsVisible() const { return visible; }
    // Undoable; an equal value records and notifies nothing.
    void SetVisible(bool value);
    // The flag only: no undo record, no notification.
    void SetVisibleFlag(bool value) { visible = value; }
    // Undoable; an equal name records and notifies nothing.
    void SetName(const std::wstring& value);
    bool IsUnavailable() const { return unavailable; }
    // Marks the measurement as not measured: its points are forgotten (zeroed and unset).
    // The previous record goes into set, else becomes an undo step of its own.
    virtual void SetUnavailable(History::HistorySet* set);
    // True when the measurement is unavailable or holds every point it needs.
    virtual bool IsComplete() const;
    // Draws the measurement in the current OpenGL context; current for the scene's current
    // measurement. The base draws nothing.
    virtual void Draw(bool current);
    // Distance of the first two points with both z set to 0.
    virtual float GetPlanarDistance() const;
    // World position of set point index; false when out of range, unset or without a scene.
    virtual bool GetPoint(int index, Math::Point& point) const;
    // Stored position of set point index, without any matrix.
    virtual bool GetLocalPoint(int index, Math::Point& point) const;
    // Index of the first set point on a shown object within 0.01 of (x, y) once transformed
    // by toView, -1 when none. A hit with beginDrag records the state before the drag.
    virtual int PickPoint(float x, float y, const Math::Matrix& toView, bool beginDrag);
    // SetPoint, recorded as an undo step of its own when undoable.
    void MovePoint(int index, const Math::GeometryObjectPoint& point, bool undoable);
    // Stores point index, marks it set and the measurement visible, notifies; no undo record.
    virtual void SetPoint(int index, const Math::GeometryObjectPoint& point);
    virtual int GetPointCount() const;
    // Unsets every point (positions stay); recorded into set, else as a step of its own.
    virtual void ClearPoints(History::HistorySet* set);
    // Moves points on jaw objects to the new jaw objects' codes and zeroes every point's
    // face or vertex index; recorded only into a given set; no notification.
    virtual void ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set);
    // An independent copy of the same kind and scene; the caller owns it.
    virtual Measurement* Clone() const;
    // 0 none; 1 the measurements' projection plane; 2 and 3 the upper and lower jaw's.
    virtual int32_t GetSelector() const { return 0; }
    // Records the measurement (into set, else as an undo step of its own) and clears its
    // two display flags, then notifies the scene. Kinds without an undo record of their
    // own change nothing.
    virtual void ClearFlags(History::HistorySet* set);
    // Unless its points are unset already: records the measurement and unsets its points,
    // then notifies the scene.
    virtual void ResetPoints(History::HistorySet* set);
    // Offers a picked point as the measurement's next one: true when taken. The previous
    // record goes into set, or becomes an undo step of its own without one; the scene is
    // notified. The base takes no point.
    virtual bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr);

    Geometry::Geometry* GetGeometry() const { return geometry; }
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }

    std::wstring name;
    bool visible;
    bool unavailable;
    // Shown projected on the selector's plane; outside the undo record.
    bool projected = false;

    Measurement(const Measurement&) = default;
    Measurement& operator=(const Measurement&) = default;

protected:
    // The stored point index and its set flag; null for an index the kind does not have.
    virtual Math::GeometryObjectPoint* StoredPoint(int index, bool** set);
    const Math::GeometryObjectPoint* StoredPoint(int index, const bool** set) const;
    // Records the state before a change into set or, without one, alone in the history.
    virtual void RecordSnapshot(History::HistorySet* set);
    // Tells the scene (when there is one) that the measurement changed.
    void NotifyChange();
    // World position of a stored point (its stored position without a scene).
    Math::Point WorldPosition(const Math::GeometryObjectPoint& point) const;
    // Whether the selector's plane exists; plane receives it.
    bool GetSelectorPlane(Math::Plane& plane) const;

    Geometry::Geometry* geometry;
};

} // namespace Measurements
} // namespace Mivo
