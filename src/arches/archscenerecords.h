#pragma once

// The arches' records that every scene holds, and the values of them that the scene's own
// code reads (the stripping labels, the wires' placement, the aligner steps' depths). The
// scene's names for these are one-line forwards in archscenerecordsforwards.cpp.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "math/matrix.h"

namespace Mivo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Arches {

// The tooth whose stripping label lies under the device point (x, y) of a view whose full
// matrix is view: the Fiorelli arch's labels when that arch is valid, otherwise those of the
// upper and then the lower arch curve; no type when the pointer meets none.
int32_t FindStrippingToothAt(const Geometry::Geometry& scene, float x, float y, const Math::Matrix& view);

// The stripping of tooth code on one side: from the Fiorelli arch when it is valid, otherwise
// from the arch curve of the tooth's jaw (0 without one).
float GetArchStripping(const Geometry::Geometry& scene, int code, int side);

// The placement of the jaw's arch wire (lower: the mandible's); the identity without a wire.
Math::Matrix GetWirePlacement(const Geometry::Geometry& scene, bool lower);

// The penetration depths of the tooth pairs at each aligner step, in step order.
std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
GetAlignerStepDistances(const Geometry::Geometry& scene);

} // namespace Arches
} // namespace Mivo
