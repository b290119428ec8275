#pragma once
// The options of a mesh import as the "STL Import options" dialog fills them: offset,
// centre, invert and scale. They are the importers' own options record.
#include "geometry/importers/meshimportsettings.h"

namespace Mivo {
namespace Geometry {

using GeometryObjectImportSettings = Importers::MeshImportSettings;

} // namespace Geometry
} // namespace Mivo
