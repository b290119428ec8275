#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The scene's orientation: by the Frankfurt plane, from a frame, or by translation and two
// axes. The scene holds one (Geometry::Orientation()); the code of its members reaches the
// rest of the scene through Self().
class SceneOrientation : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // Frankfurt plane from the four picked points (world coordinates through each point's
    // object): the plane of the first three, the pair (second and third point for the first
    // method, first and third for the second) and the fourth point fixing the origin on the
    // pair's line. Nothing happens unless exactly four points are picked or when the points
    // give no frame.
    void OrientByFrankfurtPlaneFirstMethod();
    void OrientByFrankfurtPlaneSecondMethod();
    // Scene orientation = translation by origin x the inverse of the rotation whose rows are
    // m x n, m and n; one undo step, ends the picking.
    void SetOrientationFromFrame(const Math::Point& origin, const Math::Vector& m, const Math::Vector& n);
    // Ends Frankfurt picking: a scene snapshot as one undo step, the picked points emptied,
    // the tool mode back to 0.
    void CancelPickingFrankfurtPoints();

    void SetSceneOrientation(const Math::Point& translation, const Math::Vector& a, const Math::Vector& b);
};

} // namespace Geometry
} // namespace Mivo
