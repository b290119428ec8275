#pragma once

#include "math/point.h"

class QPointF;

namespace Mivo {
namespace Math {
class Matrix;
}

namespace OpenGL {

// Three coloured axes with arrow heads at the centre of a picture placed in 3D, and the
// test which axis lies under the mouse, so that the scene can drag the picture along it.
// The axes always point along the world axes; only their start follows the placement.
class AxesManipulator
{
public:
    AxesManipulator();

    // Called inside the owner's drawing with lighting off; nothing while hidden.
    void Draw(float alpha) const;
    // 1, 2 or 3 for the second, third or first axis (tested in that order), 0 for none.
    // view maps model coordinates to the view's normalised coordinates (-1 to 1); m is
    // the mouse point in those coordinates.
    int HitTest(const Math::Matrix& view, const QPointF& m) const;

    // The start of the axes: the owner's centre under its placement.
    Math::Point GetStart() const;

    const Math::Matrix* matrix;
    const Math::Point* centre;
    bool visible;
    float length;
    Math::Point firstAxis;
    Math::Point secondAxis;
    Math::Point thirdAxis;

private:
    bool HitsAxis(const Math::Matrix& view, const Math::Point& axis, const QPointF& m) const;
};

} // namespace OpenGL
} // namespace Mivo
