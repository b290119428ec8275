#pragma once
// Stripping: setting the gap between two neighbouring teeth of the set-up.
#include <cstdint>

namespace Mivo {
namespace Geometry {

class Geometry;

// Re-spaces the teeth along the arch (the tooth arch when valid, else the wire arch of the
// pair's jaw) so that the gap of the contact that starts at the tooth code exceeds the
// wanted value (millimetres); nothing without such a contact.
void ApplyStripping(Geometry* geometry, int32_t code, float gap);

} // namespace Geometry
} // namespace Mivo
