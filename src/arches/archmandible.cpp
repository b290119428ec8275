#include "arches/archmandible.h"

namespace Mivo {
namespace Arches {

ArchMandible::ArchMandible(Geometry::Geometry* geometry) : Arch(geometry) {}

ArchMandible::~ArchMandible() = default;

} // namespace Arches
} // namespace Mivo
