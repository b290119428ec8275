#pragma once

#include <memory>
#include <string>

namespace Mivo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;

namespace Importers {

class GeometryObjectImporter;
struct MeshImportSettings;

// The importer for the file name's extension (".obj", ".ply", ".stl", ".wrl", any case);
// null for any other name. The file is not opened here.
std::unique_ptr<GeometryObjectImporter> CreateGeometryObjectImporter(std::wstring fileName,
                                                                     Utils::Progress* progress,
                                                                     Geometry* geometry,
                                                                     MeshImportSettings* options);

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
