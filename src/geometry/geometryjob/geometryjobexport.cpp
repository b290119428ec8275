#include "geometry/geometryjob/geometryjobexport.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// An object in a group goes out only while that group is shown; a group id that names
// no group hides nothing.
bool GroupVisible(const Geometry& scene, const Item3D* item)
{
    if (!item->IsInGroup())
        return true;
    const GeometryGroup* group = scene.FindGeometryGroup(item->GetGroupId());
    return !group || group->IsVisible();
}

void PutUInt32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

void PutFloat(unsigned char* p, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    PutUInt32(p, bits);
}

void PutPoint(unsigned char* p, const Math::Point& v)
{
    PutFloat(p, v.x);
    PutFloat(p + 4, v.y);
    PutFloat(p + 8, v.z);
}

// World position as the file holds it: the program keeps meshes mirrored in x (the STL
// reader negates x as well), so a written file reads back to the same scene.
Math::Point FilePoint(const Math::Point& p, const Math::Matrix& matrix)
{
    Math::Point t = p.Transform(matrix);
    t.x = float(-double(t.x));
    return t;
}

// Unit normal of the triangle as written (right-hand rule), zero when degenerate. The
// stored normal would face inwards after the mirroring and ignores the object's rotation.
Math::Point TriangleNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0.0))
        return Math::Point(0.0f, 0.0f, 0.0f);
    return Math::Point(float(nx / length), float(ny / length), float(nz / length));
}

QByteArray NativePath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path));
}

} // namespace

GeometryJobExport::GeometryJobExport(Geometry* scene) : GeometryJob(scene) {}

void GeometryJobExport::SetParams(const std::wstring& file, int32_t kind, int32_t flag)
{
    target = file;
    exportKind = kind;
    exportFlag = flag;
}

std::vector<GeometryObject*> GeometryJobExport::GetExportedObjects(const Geometry& scene)
{
    std::vector<GeometryObject*> result;
    for (GeometryObject* object : scene.GetGeometryObjects())
        if (object && object->IsVisible() && object->GetFaceCount() != 0 && object->GetVertices() &&
            object->GetFaces() && GroupVisible(scene, object))
            result.push_back(object);
    return result;
}

void GeometryJobExport::DoThreadJob()
{
    ok = false;
    if (!owner)
        return;
    ok = ExportToSTL();
}

bool GeometryJobExport::ExportToSTL()
{
    // Without a target the temporary name would be a bare ".tmpsave" in the working folder.
    if (target.empty())
        return false;
    // A file without a facet is no export of anything the user sees: refused, and an
    // existing file keeps what it holds.
    if (GetExportedObjects(*owner).empty()) {
        Utils::Log("GeometryJobExport::ExportToSTL Nothing visible to export");
        return false;
    }
    const std::wstring temporaryPath = Utils::ChangeFileExtension(target, L".tmpsave");
    const QByteArray temporaryName = NativePath(temporaryPath);
    FILE* file = std::fopen(temporaryName.constData(), "wb");
    if (!file) {
        Utils::Log("GeometryJobExport::ExportToSTL Can not open file '%ls' for writting",
                   temporaryPath.c_str());
        return false;
    }
    // Records are gathered in blocks of their own; a stream buffer would only copy them.
    std::setvbuf(file, nullptr, _IONBF, 0);
    auto fail = [&](const char* text) {
        Utils::Log("%s", text);
        std::fclose(file);
        std::remove(temporaryName.constData());
        return false;
    };

    const std::vector<GeometryObject*> exported = GetExportedObjects(*owner);
    uint64_t total = 0;
    for (const GeometryObject* object : exported)
        total += object->GetFaceCount();
    // The file's facet count is 32 bits wide.
    if (total > UINT32_MAX)
        return fail("GeometryJobExport::ExportToSTL Write error");
    const uint32_t count = uint32_t(total);

    unsigned char header[84];
    std::memset(header, 0, sizeof header);
    PutUInt32(header + 80, count);
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header)
        return fail("GeometryJobExport::ExportToSTL Write error");

    const int32_t finalValue = int32_t(count / 1000);
    if (progress) {
        progress->SetRange(0, finalValue);
        progress->SetValue(0);
    }
    // Every path from here on ends with the final progress value.
    struct FinalProgress
    {
        Utils::Progress* progress;
        int32_t value;
        ~FinalProgress()
        {
            if (progress)
                progress->SetValue(value);
        }
    } finalProgress{progress, finalValue};

    static const char* const recordErrors[] = {
        "GeometryJobExport::ExportToSTL Write error (1)", "GeometryJobExport::ExportToSTL Write error (2)",
        "GeometryJobExport::ExportToSTL Write error (3)", "GeometryJobExport::ExportToSTL Write error (4)",
        "GeometryJobExport::ExportToSTL Write error (5)"};
    const uint32_t blockFaces = 8192;
    std::vector<unsigned char> block;
    try {
        block.resize(size_t(blockFaces) * 50);
    } catch (const std::bad_alloc&) {
        return fail("GeometryJobExport::ExportToSTL Write error");
    }
    uint32_t inBlock = 0;
    // -1 when the block went out whole, else the index of the field a short write ended in.
    auto writeBlock = [&]() {
        const size_t size = size_t(inBlock) * 50;
        const size_t written = std::fwrite(block.data(), 1, size, file);
        inBlock = 0;
        if (written == size)
            return -1;
        const size_t field = written % 50;
        return int(field < 48 ? field / 12 : 4);
    };

    uint32_t k = 0;
    std::vector<Math::Point> corners;
    for (const GeometryObject* object : exported) {
        const Math::Matrix matrix = object->GetCurrentMatrix();
        const Vertex* vertices = object->GetVertices();
        const uint32_t vertexCount = object->GetVertexCount();
        // Each vertex is transformed once (about six faces share one); without memory for
        // that the faces transform their corners themselves.
        try {
            corners.resize(vertexCount);
            for (uint32_t i = 0; i < vertexCount; ++i)
                corners[i] = FilePoint(vertices[i].position, matrix);
        } catch (const std::bad_alloc&) {
            corners.clear();
            corners.shrink_to_fit();
        }
        const bool pretransformed = corners.size() == vertexCount;
        auto corner = [&](uint32_t index) {
            return pretransformed ? corners[index] : FilePoint(vertices[index].position, matrix);
        };
        const Face* faces = object->GetFaces();
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i, ++k) {
            const Face& face = faces[i];
            // A corner outside its own object would read another object's memory.
            if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                return fail(recordErrors[1]);
            const Math::Point a = corner(face.a);
            const Math::Point b = corner(face.b);
            const Math::Point c = corner(face.c);
            unsigned char* record = block.data() + size_t(inBlock) * 50;
            PutPoint(record, TriangleNormal(a, b, c));
            PutPoint(record + 12, a);
            PutPoint(record + 24, b);
            PutPoint(record + 36, c);
            record[48] = 0;
            record[49] = 0;
            if (++inBlock == blockFaces) {
                const int error = writeBlock();
                if (error >= 0)
                    return fail(recordErrors[error]);
            }
            if (progress && k % 1000 == 0)
                progress->SetValue(int32_t(k / 1000));
        }
    }
    if (inBlock != 0) {
        const int error = writeBlock();
        if (error >= 0)
            return fail(recordErrors[error]);
    }
    // A full disk may show only here.
    if (std::fflush(file) != 0)
        return fail("GeometryJobExport::ExportToSTL Write error");
    if (std::fclose(file) != 0) {
        Utils::Log("GeometryJobExport::ExportToSTL Write error");
        std::remove(temporaryName.constData());
        return false;
    }
    // One step: the old target stays whole until the new file takes its place.
    if (!Utils::ReplaceFile(temporaryPath, target)) {
        Utils::Log("GeometryJobExport::ExportToSTL Can not replace file '%ls'", target.c_str());
        std::remove(temporaryName.constData());
        return false;
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
