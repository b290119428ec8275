#pragma once
// Arch ends at the first molars, for one jaw at a time.

namespace Mivo {
namespace Geometry {

class Geometry;

// Cuts the jaw's arch wire at the planes through its first molars' bracket points (15/16
// and 25/26 upper, 45/46 and 35/36 lower); the arch stays as it is unless all four teeth
// have brackets and objects (or jaw objects) to place their points by.
void FitArchEndsToFirstMolars(Geometry& scene, bool upper);

} // namespace Geometry
} // namespace Mivo
