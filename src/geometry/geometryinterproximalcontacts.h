#pragma once
// The gaps between neighbouring teeth of the set-up, measured across their brackets.
#include "geometry/geometryparameters.h"

#include <cstdint>

namespace Mivo {
namespace Math {
class Matrix;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// The gap of a pair that cannot be measured (a tooth without bracket); never stored.
constexpr float kNoInterproximalGap = 3.4028235e38f;

// The tooth index that follows index along a jaw's walk (upper 28..21, 11..18; lower
// 48..41, 31..38); -1 after the third molars 18 and 38 and for indices outside 0..31.
int NextToothWalkIndex(int index);
// Tooth index 0..31 of a tooth type code; -1 for other codes.
int ToothIndexOfTypeCode(int32_t code);

// The contact of tooth a (placed by ma) with its walk neighbour b (placed by mb): the point
// between their brackets and the gap across the plane between them, positive when they
// stand apart, negative when they overlap; kNoInterproximalGap unless both are teeth with
// brackets.
GeometryParameters::ContactRecord FindInterproximalContact(Geometry* geometry, GeometryObject* a,
                                                           const Math::Matrix& ma, GeometryObject* b,
                                                           const Math::Matrix& mb);
// Adds the contacts of the walk from the start index to the scene's cache.
void ToothWalk(Geometry* geometry, int start);
// Empties the cache and fills it from both jaws.
void FindInterproximalContacts(Geometry* geometry);
// The first tooth code of the contact whose label lies under the device point (x, y) in
// the view, both its teeth visible; the no-type code when none does.
int32_t PickInterproximalContact(Geometry* geometry, float x, float y, const Math::Matrix& view);
// The gap of the first contact that starts at the tooth code; 0 without one.
float GetInterproximalDistance(const Geometry* geometry, int32_t code);

} // namespace Geometry
} // namespace Mivo
