#pragma once

namespace Mivo {
namespace Math {
class Point;
}
namespace Brackets {

// Squares of half-side size in the planes perpendicular to the line from a to b, as OpenGL
// triangles in the current colour: with atA one centred on a, with atB one centred 0.01
// beyond b (away from a). Nothing when a and b coincide.
void DrawPlaneSquare(const Math::Point& a, const Math::Point& b, bool atA, bool atB, float size);

} // namespace Brackets
} // namespace Mivo
