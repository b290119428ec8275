/*
 * Picks the mesh reader from the last four characters of the file name and passes it the name,
 * progress, scene and options. The file's content plays no part in the choice, so the name alone
 * decides which reader runs.
 */
#include "geometry/importers/creategeometryobjectimporter.h"

#include <cwctype>

#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/objimporter.h"
#include "geometry/importers/plyimporter.h"
#include "geometry/importers/stlimporter.h"
#include "geometry/importers/vrmlimporter.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

std::unique_ptr<GeometryObjectImporter> CreateGeometryObjectImporter(std::wstring fileName,
                                                                     Utils::Progress* progress,
                                                                     Geometry* geometry,
                                                                     MeshImportSettings* options)
{
    // A shorter name would make size() - 4 wrap around below, and substr would throw.
    if (fileName.size() < 4)
        return nullptr;
    // The lowered copy serves the comparison; the importer gets the name as given, because file
    // systems may tell case apart.
    std::wstring lower = fileName;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    const std::wstring suffix = lower.substr(lower.size() - 4);
    if (suffix == L".obj")
        return std::make_unique<ObjImporter>(fileName, progress, geometry, options);
    if (suffix == L".ply")
        return std::make_unique<PlyImporter>(fileName, progress, geometry, options);
    if (suffix == L".stl")
        return std::make_unique<STLImporter>(fileName, progress, geometry, options);
    if (suffix == L".wrl")
        return std::make_unique<VRMLImporter>(fileName, progress, geometry, options);
    return nullptr;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
