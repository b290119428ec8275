/*
 * Loads binary STL files, either as a new object or over the mesh of an existing one. Both ways
 * first compare the file size with the triangle count, before any mesh memory is requested, and
 * then read the fixed-size records in blocks from where that check left the file. One reader gives
 * each triangle three vertices of its own; the other looks every corner up in a hash table and
 * stores equal positions once. Import picks the reader by callerMergesVertices, while ImportInto
 * uses the plain one and builds the topology itself.
 */
#include "geometry/importers/stlimporter.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "geometry/geometryobject.h"
#include "utils/log.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

namespace {

// 80 bytes that are skipped, then the 4-byte triangle count.
constexpr qint64 kHeaderSize = 84;
// Twelve floats, for the normal and three corners, make 48 bytes; the last two bytes are not used.
constexpr qint64 kRecordSize = 50;
// Triangles read per block: the records are small and many.
constexpr uint32_t kBlockTriangles = 20000;

// Little-endian, put together by shifts, so neither the machine's byte order nor the alignment of
// the pointer matters.
uint32_t ReadUInt32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

float ReadFloat(const unsigned char* p)
{
    const uint32_t bits = ReadUInt32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Progress values are 32-bit; for files of 2 GB and more they stay at 2147483647.
int32_t CapToInt32(qint64 v)
{
    return int32_t(std::min<qint64>(v, std::numeric_limits<int32_t>::max()));
}

// Sets the final progress value on every way out of an import.
struct FinalProgress
{
    Utils::Progress* progress;
    int32_t value;
    ~FinalProgress()
    {
        if (progress)
            progress->SetValue(value);
    }
};

} // namespace

// On success the file stands at byte 84, the first record, and both readers go on from there
// without seeking. The count is meaningful only when the result is true.
bool STLImporter::OpenAndCheck(QFile& file, uint32_t& count)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    unsigned char word[4];
    if (!file.seek(80) || file.read(reinterpret_cast<char*>(word), 4) != 4)
        return false;
    // The size must match to the byte: 12 triangles need 12 * 50 + 84 = 684 bytes, and a file with
    // extra data at the end is refused too.
    count = ReadUInt32(word);
    // 64-bit arithmetic: a huge count must not wrap round to the size of a short file.
    if (count == 0 || qint64(count) * kRecordSize + kHeaderSize != size) {
        Utils::Log("Geometry::LoadSTLFile Not valid STL file");
        return false;
    }
    return true;
}

// Vertices are not shared: triangle i owns vertices 3i to 3i + 2. On failure the object may be
// left partly filled.
bool STLImporter::ReadTriangles(QFile& file, uint32_t count, GeometryObject* object)
{
    // Vertex numbers are 32-bit, which limits a mesh to 1431655765 triangles.
    if (uint64_t(count) * 3 > std::numeric_limits<uint32_t>::max())
        return false;
    if (!object->CreateFaces(count))
        return false;
    if (!object->CreateVertices(count * 3)) {
        // New faces over the old vertices could name vertices that do not exist.
        object->CreateFaces(0);
        return false;
    }

    Vertex* vertices = object->GetVertices();
    Face* faces = object->GetFaces();
    // Small files get a buffer of just their size, larger ones a full block of 1000000 bytes that
    // is used again for each read.
    std::vector<unsigned char> block(size_t(std::min(count, kBlockTriangles)) * kRecordSize);
    qint64 bytes = kHeaderSize;
    uint32_t i = 0;
    while (i < count) {
        // 45000 triangles are read as 20000, 20000 and 5000.
        const uint32_t n = std::min(count - i, kBlockTriangles);
        const qint64 want = qint64(n) * kRecordSize;
        if (file.read(reinterpret_cast<char*>(block.data()), want) != want) {
            Utils::Log("Geometry::LoadSTLFile error");
            return false;
        }
        const unsigned char* record = block.data();
        for (uint32_t k = 0; k < n; ++k, ++i, record += kRecordSize) {
            Face& face = faces[i];
            face.normal = Math::Vector(ReadFloat(record), ReadFloat(record + 4), ReadFloat(record + 8));
            for (uint32_t corner = 0; corner < 3; ++corner) {
                // The normal fills bytes 0 to 11 of a record, so the corners start at 12, 24 and
                // 36.
                const unsigned char* p = record + 12 + 12 * corner;
                vertices[3 * i + corner].position =
                    ConvertPosition(ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8));
            }
            SetCorners(face, 3 * i, 3 * i + 1, 3 * i + 2);
            face.flags = Face::SmoothFlag;
            bytes += kRecordSize;
            if (progress && i % 1000 == 0)
                progress->SetValue(CapToInt32(bytes));
        }
    }
    return true;
}

namespace {

// Open-addressing table from a position's bits to its vertex index.
class PositionTable
{
public:
    // The capacity stays a power of two so that a mask can replace the division, and at least
    // twice the expected number: 1000 expected points give 2048 buckets.
    explicit PositionTable(uint32_t expected)
    {
        size_t capacity = 1024;
        while (capacity < size_t(expected) * 2)
            capacity *= 2;
        buckets.assign(capacity, kEmpty);
        mask = capacity - 1;
        points.reserve(size_t(expected));
    }

    // The index of the position, added as a new vertex when it is not there yet.
    uint32_t Find(const Math::Point& p)
    {
        // Positions are compared by their bits, not as numbers. Thus 0.0 and -0.0 are two
        // different vertices, and nearly equal positions are not merged.
        uint32_t key[3];
        std::memcpy(key, &p, sizeof key);
        size_t slot = Hash(key) & mask;
        // Walks on from the hashed slot to the position or to an empty bucket. It must end because
        // Grow keeps at least half of the buckets empty.
        for (;;) {
            const uint32_t index = buckets[slot];
            if (index == kEmpty)
                break;
            // Different positions can meet in the same slot, so the stored point itself decides.
            if (std::memcmp(&points[index], key, sizeof key) == 0)
                return index;
            slot = (slot + 1) & mask;
        }
        // Indices follow first appearance, so an index is also the place in the point list and
        // later the vertex number.
        const uint32_t index = uint32_t(points.size());
        buckets[slot] = index;
        points.push_back(p);
        // With 1024 buckets the 513th point doubles the table.
        if (points.size() * 2 > buckets.size())
            Grow();
        return index;
    }

    const std::vector<Math::Point>& Points() const { return points; }

private:
    // Cannot clash with a real index: the triangle limit in ReadTrianglesMerged allows at most
    // 4294967295 corners, so the highest index is one less.
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    // A product carries changes only towards its high bits, while the mask keeps the low ones. The
    // right shifts bring the high bits back down.
    static size_t Hash(const uint32_t key[3])
    {
        uint64_t h = uint64_t(key[0]) * 0x9E3779B97F4A7C15ull;
        h ^= (uint64_t(key[1]) + (h >> 29)) * 0xC2B2AE3D27D4EB4Full;
        h ^= (uint64_t(key[2]) + (h >> 31)) * 0x165667B19E3779F9ull;
        return size_t(h ^ (h >> 32));
    }

    // A slot depends on the mask, so every index is placed anew. The points are already distinct
    // and need no comparison, only a free bucket.
    void Grow()
    {
        buckets.assign(buckets.size() * 2, kEmpty);
        mask = buckets.size() - 1;
        for (uint32_t index = 0; index < uint32_t(points.size()); ++index) {
            uint32_t key[3];
            std::memcpy(key, &points[index], sizeof key);
            size_t slot = Hash(key) & mask;
            while (buckets[slot] != kEmpty)
                slot = (slot + 1) & mask;
            buckets[slot] = index;
        }
    }

    // Each bucket holds an index into the points or kEmpty, never a position itself.
    std::vector<uint32_t> buckets;
    size_t mask = 0;
    std::vector<Math::Point> points;
};

static_assert(sizeof(Math::Point) == 12, "a position is compared as its three floats");

} // namespace

// Corner indices are known as soon as a record is read, but the number of vertices only after the
// last one. Faces are therefore filled first and vertices allocated last.
bool STLImporter::ReadTrianglesMerged(QFile& file, uint32_t count, GeometryObject* object)
{
    if (uint64_t(count) * 3 > std::numeric_limits<uint32_t>::max())
        return false;
    // The face records are written once, in place, while the file is read; the vertices
    // follow from the table at the end.
    Face* faces = object->AllocateFaces(count);
    if (!faces)
        return false;
    // Until the vertices exist the faces name nothing: on every failure they go again.
    struct DropFaces
    {
        GeometryObject* object;
        bool keep = false;
        // Runs on early returns and on exceptions alike, so no failure path needs its own cleanup.
        ~DropFaces()
        {
            if (!keep)
                object->CreateFaces(0);
        }
    } dropFaces{object};
    try {
        // A closed scan has about half as many vertices as triangles.
        PositionTable table(count / 2 + 16);
        std::vector<unsigned char> block(size_t(std::min(count, kBlockTriangles)) * kRecordSize);
        qint64 bytes = kHeaderSize;
        uint32_t i = 0;
        while (i < count) {
            const uint32_t n = std::min(count - i, kBlockTriangles);
            const qint64 want = qint64(n) * kRecordSize;
            if (file.read(reinterpret_cast<char*>(block.data()), want) != want) {
                Utils::Log("Geometry::LoadSTLFile error");
                return false;
            }
            const unsigned char* record = block.data();
            for (uint32_t k = 0; k < n; ++k, ++i, record += kRecordSize) {
                // The record is constructed in the allocated memory before its fields are set.
                Face* face = new (&faces[i]) Face;
                face->normal = Math::Vector(ReadFloat(record), ReadFloat(record + 4), ReadFloat(record + 8));
                uint32_t corners[3];
                for (uint32_t corner = 0; corner < 3; ++corner) {
                    const unsigned char* p = record + 12 + 12 * corner;
                    corners[corner] =
                        table.Find(ConvertPosition(ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8)));
                }
                SetCorners(*face, corners[0], corners[1], corners[2]);
                face->flags = Face::SmoothFlag;
                bytes += kRecordSize;
                if (progress && i % 1000 == 0)
                    progress->SetValue(CapToInt32(bytes));
            }
        }

        // A cube of 12 triangles has 36 corners but leaves only 8 points here, if its shared
        // corners have equal bits.
        const std::vector<Math::Point>& points = table.Points();
        Vertex* vertices = object->AllocateVertices(uint32_t(points.size()));
        if (!vertices)
            return false;
        for (size_t v = 0; v < points.size(); ++v)
            new (&vertices[v]) Vertex{points[v]};
    } catch (const std::bad_alloc&) {
        // Running out of memory in the table or the block becomes an ordinary failed import.
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    // Set only once the vertices the faces refer to are in place.
    dropFaces.keep = true;
    return true;
}

std::vector<GeometryObject*> STLImporter::Import()
{
    std::vector<GeometryObject*> result;
    QFile file(QString::fromStdWString(fileName));
    const int32_t size = CapToInt32(file.size());
    if (progress) {
        progress->SetRange(0, size);
        progress->SetValue(0);
    }
    // Declared before the first check, so that every return below also completes the progress.
    FinalProgress finalProgress{progress, size};

    uint32_t count = 0;
    if (!CheckScale() || !OpenAndCheck(file, count))
        return result;
    GeometryObject* object = NewObject();
    if (!object) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return result;
    }
    const bool merged = callerMergesVertices;
    // An object that fails either step is deleted here; a good one passes to the caller with the
    // result.
    if (!(merged ? ReadTrianglesMerged(file, count, object) : ReadTriangles(file, count, object)) ||
        !CheckCoordinates({object})) {
        delete object;
        return result;
    }
    file.close();
    // The topology is built when it is first asked for, after the caller's merge.
    topologyLeftToCaller = merged;
    result.push_back(object);
    return result;
}

// The target stays the caller's and is never deleted here.
void STLImporter::ImportInto(GeometryObject* target)
{
    QFile file(QString::fromStdWString(fileName));
    const int32_t size = CapToInt32(file.size());
    if (progress) {
        progress->SetRange(0, size);
        progress->SetValue(0);
    }
    FinalProgress finalProgress{progress, size};

    // These checks come before the target is touched, so a file they refuse leaves the old mesh as
    // it was.
    uint32_t count = 0;
    if (!CheckScale() || !OpenAndCheck(file, count))
        return;
    if (!target) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return;
    }
    if (!ReadTriangles(file, count, target))
        return;
    if (!CheckCoordinates({target})) {
        // The old mesh is already replaced; an empty mesh is safer than a broken one.
        target->CreateFaces(0);
        target->CreateVertices(0);
        return;
    }
    file.close();
    // Comes last, when faces and vertices are final and their coordinates have been checked.
    target->CreateMeshTopology();
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
