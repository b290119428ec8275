#include "arches/arch.h"

namespace Mivo {
namespace Arches {

Arch::Arch(Geometry::Geometry* geometry) : geometry(geometry) {}

Arch::~Arch() = default;

} // namespace Arches
} // namespace Mivo
