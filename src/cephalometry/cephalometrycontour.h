#pragma once

#include <cstdint>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Cephalometry {

class Cephalometry;

// Where a traced contour lies: its placement and its centre of rotation, exchanged whole by
// its undo command.
struct CephalometryContourParameters
{
    // Maps the stored points into the scene.
    Math::Matrix placement;
    // Centre of rotation, in scene coordinates.
    Math::Point centre{0.0f, 0.0f, 0.0f};

    bool operator==(const CephalometryContourParameters& o) const
    {
        for (int i = 0; i < 16; ++i)
            if (placement.m[i] != o.placement.m[i])
                return false;
        return centre.x == o.centre.x && centre.y == o.centre.y && centre.z == o.centre.z;
    }
};

// An outline traced on an X-ray picture (a soft-tissue outline), movable and rotatable as a
// whole. Each point is stored in the contour's own frame with its two reference values.
class CephalometryContour
{
public:
    explicit CephalometryContour(Cephalometry* owner = nullptr) : owner(owner) {}

    Cephalometry* GetOwner() const { return owner; }

    // Appends the picked point (taken into the contour's own frame); its undo record goes
    // into set.
    void AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // Takes the point at the position out as one undo step; nothing out of range.
    void RemovePoint(int index);
    // The point at the position follows the scene position; false out of range.
    bool MovePoint(const Math::Point& position, int index, bool record);
    // Distance from position to the nearest point in the scene (the first on ties) and its
    // position; 9999999 and 0 without points.
    float FindNearestPoint(const Math::Point& position, int* index) const;
    // The scene position of the point; (0,0,0) out of range.
    Math::Point GetPoint(int index) const;
    // Whether position lies on the rotation handle (within 1 mm of the circle).
    bool IsOnCircle(const Math::Point& position) const;
    // The outline moves by exactly delta in the scene, and its centre with it.
    void Move(const Math::Vector& delta, bool record);
    // Only the centre of rotation moves.
    void MoveCentre(const Math::Vector& delta, bool record);
    // A rotation drag on the handle: with record it starts (one undo step), without it
    // each further step turns the outline about x through the centre.
    void Rotate(const Math::Point& position, bool record);
    // The accumulated rotation about x (degrees) and the y and z of the translation.
    void GetPlacement(float* rotation, float* y, float* z) const;
    // Draws the outline, its points and, when asked, the handle and the centre cross.
    void Draw(bool placed, bool current, bool circle, bool cross) const;

    // The angle in (0, 360] of the direction from the centre, as the rotation measures it.
    static float DirectionAngle(const Math::Vector& direction);

    float radius = 7.0f; // of the rotation handle, mm
    float startAngle = 0.0f;
    float currentAngle = 0.0f;
    Math::Point dragPoint{0.0f, 0.0f, 0.0f};
    CephalometryContourParameters parameters;
    std::vector<Math::GeometryObjectPoint> points;

private:
    void NotifyViews() const;
    void NotifyActions() const;

    Cephalometry* owner;
};

} // namespace Cephalometry
} // namespace Mivo
