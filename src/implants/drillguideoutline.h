#pragma once
// Ear clipping of the closed outline the user draws around the teeth for a drill guide.
#include <cstdint>
#include <vector>

#include "math/point.h"

namespace Mivo {
namespace Geometry {
struct Face;
} // namespace Geometry
namespace Implants {

// Cuts the closed outline (a cyclic list of indices into points, consumed) into triangles,
// judged against the reference direction (normalised here): an ear counts only when its
// corners turn counter-clockwise about the reference. Every ear adds two faces, one in
// each vertex order, with zero normals and flags. A first pass refuses ears with a corner
// within about 3 degrees of straight or folded back; when no ear is found in a whole
// round the test is relaxed. True when the outline was reduced to its last triangle;
// false at once for fewer than three entries, or when no ear can be found (the list is
// then partly consumed and faces holds the ears found so far).
bool TriangulateOutline(const std::vector<Math::Point>& points, std::vector<int32_t>& outline,
                        std::vector<Geometry::Face>& faces, Math::Point reference);

} // namespace Implants
} // namespace Mivo
