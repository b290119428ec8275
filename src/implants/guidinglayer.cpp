#include "implants/guidinglayer.h"

namespace Mivo {
namespace Implants {

void GuidingLayer::Copy(const ImplantLayer& other)
{
    ImplantLayer::Copy(other);
    if (auto* guiding = dynamic_cast<const GuidingLayer*>(&other)) {
        guidingType = guiding->guidingType;
        cylinderDistance = guiding->cylinderDistance;
    }
}

} // namespace Implants
} // namespace Mivo
