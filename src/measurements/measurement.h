#pragma once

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
struct GeometryObjectPoint;
}

namespace Measurements {

// Base of every measurement kind of a scene.
class Measurement
{
public:
    explicit Measurement(Geometry::Geometry* geometry);
    virtual ~Measurement();

    // True when the measurement is complete or marked unavailable.
    virtual bool IsComplete() const;
    virtual float GetValue() const;
    // Both points of a tooth's measurement are set or the tooth is marked missing.
    virtual bool IsDefined() const;
    // The tooth is marked missing (the measurement's unavailable flag).
    bool IsMissingTooth() const { return unavailable; }
    // Distance of the first two points with both z set to 0.
    virtual float GetPlanarDistance() const;
    // Point index (0 or 1) of the measurement; false when it is not set.
    virtual bool GetPoint(int index, Math::Point& point) const;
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
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr);

    Geometry::Geometry* GetGeometry() const { return geometry; }
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }

    std::wstring name;
    bool visible;
    bool unavailable;

    Measurement(const Measurement&) = default;
    Measurement& operator=(const Measurement&) = default;

protected:
    Geometry::Geometry* geometry;
};

} // namespace Measurements
} // namespace Mivo
