/*
 * Keeps the placement and scale of an item's record. A scaling drag goes from AddScale to
 * ComputeScaledMatrix, which builds the whole new scale matrix, and then to IsScaleWithinBounds;
 * the record changes only if both accept.
 */
#include "geometry/moveableparameters.h"

namespace Mivo {
namespace Geometry {

MoveableParameters::MoveableParameters() = default;

void InitMoveableParameters(MoveableParameters& parameters)
{
    parameters = MoveableParameters();
}

void CopyMoveableParameters(MoveableParameters& destination, const MoveableParameters& source)
{
    destination = source;
}

void MoveableParameters::SetMatrix(const Math::Matrix& m)
{
    transform = m;
}

Math::Matrix GetRotationPart(const Math::Matrix& m)
{
    Math::Matrix r;
    // Elements are stored by column, so the translation in 12 to 14 is skipped; any scale in the
    // block is kept.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            r.m[4 * column + row] = m.m[4 * column + row];
    return r;
}

bool ComputeScaledMatrix(const Math::Vector& v, const Math::Point& pivot, int handle,
                         const Math::Matrix& rotation, const Math::Matrix& scale, Math::Matrix& result)
{
    // The z factor grows the other way: dragging along the axial arrow shrinks.
    const float fx = v.x + 1.0f;
    const float fy = v.y + 1.0f;
    const float fz = 1.0f - v.z;
    // All three factors are tested, including those the handle discards below.
    if (fx <= 0.0f || fy <= 0.0f || fz <= 0.0f)
        return false;
    float sx = fx, sy = fy, sz = fz;
    // The lowest set bit wins; without any, all three factors apply. Handle 4 with v.z = 0.25
    // scales z by 0.75.
    if (handle & 1) {
        sy = 1.0f;
        sz = 1.0f;
    } else if (handle & 2) {
        sx = 1.0f;
        sz = 1.0f;
    } else if (handle & 4) {
        sx = 1.0f;
        sy = 1.0f;
    }
    Math::Matrix n = rotation;
    if (!n.Invert())
        return false;
    n.Translate(pivot.x, pivot.y, pivot.z);
    n.Scale(sx, sy, sz);
    n.Translate(-pivot.x, -pivot.y, -pivot.z);
    n.Multiply(rotation);
    n.Multiply(scale);
    result = n;
    return true;
}

bool IsScaleWithinBounds(const Math::Matrix& m)
{
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    m.GetScale(sx, sy, sz);
    auto inside = [](float s) { return s >= 0.2f && s <= 5.0f; };
    return inside(sx) && inside(sy) && inside(sz);
}

void MoveableParameters::AddScale(const Math::Vector& v, const Math::Point& pivot, int handle)
{
    Math::Matrix n;
    if (!ComputeScaledMatrix(v, pivot, handle, GetRotationPart(transform), scaleMatrix, n))
        return;
    // The limit applies to the accumulated scale: 4 times 1.5 is refused and stays 4, not clamped
    // to 5.
    if (IsScaleWithinBounds(n))
        scaleMatrix = n;
}

} // namespace Geometry
} // namespace Mivo
