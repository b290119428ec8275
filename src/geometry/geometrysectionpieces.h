#pragma once
// Cutting one scene object in two by a plane, shared by the sections of the scene.
#include <cstddef>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
class PlaneClipper;
} // namespace Math
namespace Geometry {

class Geometry;

// Replaces objects[index] by the first of its two pieces and keeps the second as that
// piece's alternative (exchanged first when asked); both remember the uncut source. An
// object the plane does not divide into exactly two pieces stays. With a set the change is
// recorded there.
void ReplaceByPieces(Geometry& scene, size_t index, const Math::Matrix& sceneMatrix,
                     const Math::Matrix& placement, const Math::PlaneClipper& clipper,
                     History::HistorySet* set, bool exchange);

} // namespace Geometry
} // namespace Mivo
