/*
 * Holds the steps the mesh readers share: checking the options, converting positions, ordering
 * face corners, reading text lines of limited length and placing side files. CheckScale has to
 * come first, since it refuses null options, which ConvertPosition, IsInverted and SetCorners then
 * use without a test. CheckCoordinates belongs at the end, when the objects hold their vertices.
 */
#include "geometry/importers/geometryobjectimporter.h"

#include <QByteArray>
#include <QIODevice>
#include <cmath>
#include <new>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/vertex.h"
#include "utils/log.h"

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
    // Gives null when the memory for the object cannot be had, so callers test the result.
    return new (std::nothrow) GeometryObject(geometry, false);
}

Math::Point GeometryObjectImporter::ConvertPosition(float x, float y, float z) const
{
    const float scale = options->scale;
    // The order is mirror, scale, offset, so the offset is neither mirrored nor scaled. With scale
    // 2 and offset (10, 0, 0), the file's (1, 2, 3) becomes (8, 4, 6).
    Math::Point p(static_cast<float>(-static_cast<double>(x)), y, z);
    p.x *= scale;
    p.y *= scale;
    p.z *= scale;
    p.x += options->offset.x;
    p.y += options->offset.y;
    p.z += options->offset.z;
    return p;
}

bool GeometryObjectImporter::CheckScale() const
{
    // Written so that a scale that is not a number is refused too.
    if (options && options->scale > 0.0f)
        return true;
    Utils::Log("Invalid import scale");
    return false;
}

bool GeometryObjectImporter::IsInverted() const
{
    return options->invert;
}

bool GeometryObjectImporter::CheckCoordinates(const std::vector<GeometryObject*>& objects)
{
    for (const GeometryObject* object : objects) {
        if (!object || !object->GetVertices())
            continue;
        const Vertex* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            const Math::Point& p = vertices[i].position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                Utils::Log("Invalid coordinates in file");
                return false;
            }
        }
    }
    return true;
}

int GeometryObjectImporter::ReadBoundedLine(QIODevice& device, std::vector<char>& buffer, QByteArray& line)
{
    line.clear();
    if (device.atEnd())
        return 0;
    // Room for the longest line, its line break and the terminating zero.
    buffer.resize(size_t(kMaxTextLineLength) + 2);
    const qint64 n = device.readLine(buffer.data(), qint64(buffer.size()));
    if (n <= 0)
        return 0;
    // readLine stores at most one byte less than the buffer's size. A line of exactly the longest
    // length plus its break gives n = limit + 1 and passes; the same n without a final '\n' means
    // that the line goes on.
    if (n > kMaxTextLineLength && buffer[size_t(n) - 1] != '\n')
        return -1;
    line = QByteArray(buffer.data(), int(n));
    return 1;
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
    // Both kinds of slash count on every platform: "maps\skin/a.png" gives "a.png".
    const std::wstring part = separator == std::wstring::npos ? name : name.substr(separator + 1);
    if (part.empty() || part == L"." || part == L"..")
        return std::wstring();
    // Joined without a separator, so a directory that is not empty has to end in one.
    return directory + part;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
