/*
 * Gives the arch shape's four drawing hooks empty bodies, so calling one draws nothing and leaves
 * the GL state unchanged.
 */
#include "arches/archshape.h"

namespace Mivo {
namespace Arches {

void ArchShape::Render(const Arch*, float) {}

void ArchShape::RenderClippingMarkers(const Arch*) {}

void ArchShape::DrawMarkerPlate(const Math::Point&, const Math::Point&, bool, bool, float) {}

void ArchShape::DrawEndCap(const Math::Point&, const Math::Point&, const Math::Point&, const Math::Point&) {}

} // namespace Arches
} // namespace Mivo
