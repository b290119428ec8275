#pragma once

#include <vector>

#include "math/plane.h"
#include "math/point.h"

namespace Mivo {
namespace Math {
class BoundBox;
class Matrix;
} // namespace Math
namespace Geometry {

// The marked base of a drill guide: points 0-2 picked on the model define the guide
// plane, points 3 and on form the outline of the guide's rim in drawing order (closed from
// the last point back to point 3). Lives in the scene's parameter record, so the scene's
// undo snapshots cover it; the drill-guide job takes a copy.
class DrillGuideSettings
{
public:
    DrillGuideSettings();

    // No points, height 10, offset 1, third value 2.
    void ResetDrillGuideSettings();

    // Appends an outline point unless the plane is still missing or the new segment from
    // the last point would cross the outline; false when refused.
    bool AddOutlinePoint(const Math::Point& p);
    // Moves plane point k (0-2) and lays every outline point onto the new guide plane.
    void MovePlanePoint(int k, const Math::Point& p);
    // Moves outline point k (3 or more) unless one of its two segments would cross the
    // outline.
    void MoveOutlinePoint(int k, const Math::Point& p);
    // Whether the closing segment (last point to point 3) leaves the outline uncrossed;
    // false with fewer than six points.
    bool CanCloseOutline() const;
    // The plane point (0-2) or outline point (3 on, laid onto the outline plane) that m
    // carries to within 0.01 of (x, y); -1 for none.
    int FindPlanePoint(float x, float y, const Math::Matrix& m) const;
    int FindOutlinePoint(float x, float y, const Math::Matrix& m) const;

    // The plane through points 0, 1, 2 and the same plane moved by -offset along its
    // normal; both need the three plane points.
    Math::Plane GetGuidePlane() const;
    Math::Plane GetOutlinePlane() const;

    // Draws the plane points, the outline points, the base quad under the model's box and
    // the rim walls into the current OpenGL state.
    void OGLRender(const Math::BoundBox& box, const Math::Matrix& model) const;

    std::vector<Math::Point> points;
    float height;     // of the rim walls above the outline, along the plane normal
    float offset;     // of the outline plane below the guide plane
    float thirdValue; // for the drill-guide job

private:
    // Whether the segment a->b crosses the outline segment (j, j + 1) seen along normal.
    bool Crosses(const Math::Point& a, const Math::Point& b, int j, const Math::Point& normal) const;
};

} // namespace Geometry
} // namespace Mivo
