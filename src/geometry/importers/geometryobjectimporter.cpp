#include "geometry/importers/geometryobjectimporter.h"

#include <new>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

GeometryObjectImporter::GeometryObjectImporter(std::wstring fileName_, Utils::Progress* progress_,
                                               Geometry* geometry_, MeshImportSettings* options_)
    : fileName(std::move(fileName_)), progress(progress_), geometry(geometry_), options(options_)
{
}

GeometryObjectImporter::~GeometryObjectImporter() = default;

void GeometryObjectImporter::ImportInto(GeometryObject*) {}

GeometryObject* GeometryObjectImporter::NewObject() const
{
    return new (std::nothrow) GeometryObject(geometry, false);
}

Math::Point GeometryObjectImporter::ConvertPosition(float x, float y, float z) const
{
    const float scale = options->scale;
    Math::Point p(static_cast<float>(-static_cast<double>(x)), y, z);
    p.x *= scale;
    p.y *= scale;
    p.z *= scale;
    p.x += options->offset.x;
    p.y += options->offset.y;
    p.z += options->offset.z;
    return p;
}

bool GeometryObjectImporter::IsInverted() const
{
    return options->invert;
}

void GeometryObjectImporter::SetCorners(Face& face, uint32_t a, uint32_t b, uint32_t c) const
{
    if (options->invert) {
        face.a = c;
        face.b = b;
        face.c = a;
    } else {
        face.a = a;
        face.b = b;
        face.c = c;
    }
}

std::wstring GeometryObjectImporter::ResolveSideFile(const std::wstring& directory, const std::wstring& name)
{
    // A model file comes from outside: a name such as "../../x" or "/etc/y" must not
    // reach files elsewhere.
    const size_t separator = name.find_last_of(L"/\\");
    const std::wstring part = separator == std::wstring::npos ? name : name.substr(separator + 1);
    if (part.empty() || part == L"." || part == L"..")
        return std::wstring();
    return directory + part;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
