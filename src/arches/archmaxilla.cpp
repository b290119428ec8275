#include "arches/archmaxilla.h"

namespace Mivo {
namespace Arches {

ArchMaxilla::ArchMaxilla(Geometry::Geometry* geometry) : Arch(geometry) {}

ArchMaxilla::~ArchMaxilla() = default;

} // namespace Arches
} // namespace Mivo
