#pragma once
// Texts that belong to points of the 3D scene are painted by the view, not drawn as
// geometry: these work out where the text goes in the view's device coordinates and hand
// it up the scene's label notifications. Both run inside a GL draw, with the view's
// projection and model-view matrices current.
#include <string>
#include <vector>

namespace Mivo {
namespace Math {
class Point;
}
namespace Geometry {

class Geometry;

// One text below a point, moved left by 0.01 eye units per character.
void DrawLabel(const Math::Point& position, const wchar_t* text, int colour, Geometry* scene);
// Text lines that belong to two points; a and b are passed on unchanged.
void DrawTwoPointLabel(const Math::Point& first, const Math::Point& second,
                       const std::vector<std::wstring>* lines, int colour, Geometry* scene, int a, int b);

} // namespace Geometry
} // namespace Mivo
