#pragma once
// Small drawing helpers shared by the tracing, its contours and its help lines.

#include "math/point.h"

namespace Mivo {
namespace Cephalometry {

// The colour through the stereo colour table (the anaglyph views tint it).
void SetColor(float r, float g, float b, float a);
// A shaded sphere: a fresh quadric of 16 slices and stacks, drawn at the centre.
void DrawSphere(const Math::Point& centre, float radius);

} // namespace Cephalometry
} // namespace Mivo
