// Reading of the study file (".mvs") and the model file (".qel"): the header, the chunk
// loop, the chunks read inline, the model-set switch and the scene, mesh-object and group
// chunks. Every field goes through StudyFileReader, which refuses a count, size or block
// that the rest of the file cannot hold, so a damaged file fails cleanly.
//
// The next chunk header is read where a chunk's reader stopped; the declared length is
// used only to skip unknown ids and for the progress value. Files may declare lengths that
// differ from what their chunks hold (the writer counts a wide character outside the Basic
// Multilingual Plane twice) and must still open.
#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/fiorelliarch.h"
#include "geometry/facecross.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/dumbcommandsset.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/largepages.h"
#include "measurements/symetry.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "studies/scenefilestate.h"
#include "studies/studybracketchunks.h"
#include "studies/studycephalometrychunks.h"
#include "studies/studychunkfields.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyimplantchunks.h"
#include "studies/studymeasurementchunks.h"
#include "studies/studynotechunks.h"
#include "studies/studyvolumechunks.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QFile>
#include <QString>

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;
using ChunkFields::ReadNumbered;
using ChunkFields::ReadUnder;

namespace {

// zlib cannot inflate more than about 1032 bytes from one packed byte; a stored mesh size
// beyond that bound is damage and is refused before anything is allocated.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 64;

int32_t ProgressValue(uint64_t value)
{
    return static_cast<int32_t>(std::min<uint64_t>(value, uint64_t(std::numeric_limits<int32_t>::max())));
}

// The byte that follows the packed mesh (and, in a group, the centre and own id) is the
// first flag byte of the item's parameter record, the visibility flag.
void StoreParameterFlagByte(Geometry::MoveableParameters& parameters, uint8_t value)
{
    parameters.visible = value == 1;
}

// Storage of a packed mesh block as read from the file. A jaw's block is megabytes, and
// every 4 kB page of it costs a fault when the read first writes it: a large block is
// placed on 2 MB boundaries and asks for 2 MB pages (a hint only).
struct PackedBlockDelete
{
    static constexpr size_t kLargeBlock = size_t(4) << 20;
    static constexpr size_t kAlignment = size_t(2) << 20;
    bool aligned = false;
    void operator()(uint8_t* bytes) const
    {
        if (aligned)
            ::operator delete[](bytes, std::align_val_t(kAlignment));
        else
            ::operator delete[](bytes);
    }
};
using PackedBlock = std::unique_ptr<uint8_t[], PackedBlockDelete>;

PackedBlock AllocatePackedBlock(uint32_t size)
{
    const size_t bytes = size ? size : 1;
    if (bytes < PackedBlockDelete::kLargeBlock)
        return PackedBlock(static_cast<uint8_t*>(::operator new[](bytes, std::nothrow)));
    PackedBlock block(static_cast<uint8_t*>(
                          ::operator new[](bytes, std::align_val_t(PackedBlockDelete::kAlignment), std::nothrow)),
                      PackedBlockDelete{true});
    Math::AdviseLargePages(block.get(), bytes);
    return block;
}

// The fields of one mesh-object chunk, read and checked before the object is built.
struct ObjectChunk
{
    bool visible = false;
    int32_t typeCode = 0;
    uint32_t colour = 0;
    std::wstring name;
    Math::Matrix transform;
    Math::Point centre{0.0f, 0.0f, 0.0f};
    int32_t groupId = -1;
    uint32_t faceCount = 0;
    uint32_t vertexCount = 0;
    uint32_t meshSize = 0;
    PackedBlock packed; // the block as stored, unless it was left in the file
    uint32_t packedSize = 0;
    // A large block is left in the file (packedFile, from packedOffset) for the thread that
    // makes the mesh to read a piece at a time as it inflates.
    int packedFile = -1;
    uint64_t packedOffset = 0;
    uint8_t parameterFlag = 0;
    // The box of the mesh's vertices as UpdateBoundBox makes it, once InflateMesh made them.
    Math::Point verticesLow{0.0f, 0.0f, 0.0f};
    Math::Point verticesHigh{0.0f, 0.0f, 0.0f};
    bool nerve = false;
    float nerveDiameter = 1.5f;
    std::vector<Math::Point> nervePoints;
};

enum class ObjectForm
{
    Current, // GEOMETRYOBJECT versions 0 to 2 and the segmentation backup
    Old,     // GEOMETRYOBJECT_OLD: 8-bit name, 13-byte faces
    Surgery  // GEOMETRYOBJECT_SURGERY: vertices before faces
};

// Mesh blocks of this many bytes or more are inflated and made into arrays on a thread of
// their own while the reader goes on with the next chunks (the two jaws of a model file
// then inflate side by side); smaller ones are made at once.
constexpr uint32_t kDeferredMeshBytes = 1u << 20;

// The study file as a second handle for the threads that make the meshes, which read their
// packed blocks from it with pread while the reader's stream goes on. Opened with the
// reader's stream, so both name the same file even if another is moved over its name.
class PackedFile
{
public:
    explicit PackedFile(const std::string& path)
    {
#if defined(__unix__)
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#else
        (void)path;
#endif
    }
    ~PackedFile()
    {
#if defined(__unix__)
        if (descriptor >= 0)
            ::close(descriptor);
#endif
    }
    PackedFile(const PackedFile&) = delete;
    PackedFile& operator=(const PackedFile&) = delete;

    // The handle, -1 when there is none (the blocks are then read with the chunks).
    int Descriptor() const { return descriptor; }
    // The stream whose chunks the blocks may be left in the file for.
    std::istream* stream = nullptr;

private:
    int descriptor = -1;
};

// Reads the counts, the packed block and the byte after it; InflateMesh makes the mesh.
// A block of a mesh large enough for a thread of its own is left in the file when file
// gives a handle for in's stream: only its place is noted and the reader goes past it.
// Texts are numbered as the object chunk numbers its fields.
bool ReadMesh(StudyFileReader& in, ObjectChunk& chunk, uint32_t faceSize, const char* who, bool oldNumbers,
              const PackedFile* file)
{
    if (!in.ReadField(chunk.faceCount, who, oldNumbers ? 6 : 7))
        return false;
    if (!in.ReadField(chunk.vertexCount, who, oldNumbers ? 7 : 8))
        return false;
    if (!in.ReadField(chunk.meshSize, who, oldNumbers ? 8 : 10))
        return false;
    uint32_t packedSize = 0;
    if (!in.ReadField(packedSize, who, oldNumbers ? 9 : 9))
        return false;
    // The block holds exactly the face and vertex records, and no more than the packed
    // bytes the file still holds could inflate to.
    const uint64_t needed = uint64_t(chunk.faceCount) * faceSize + uint64_t(chunk.vertexCount) * 12;
    if (needed != chunk.meshSize || packedSize > in.BytesLeft() ||
        uint64_t(chunk.meshSize) > uint64_t(packedSize) * kMaxInflateRatio + kInflateSlack) {
        Utils::Log("%s mesh size error", who);
        return false;
    }
    chunk.packedSize = packedSize;
    if (file && file->Descriptor() >= 0 && file->stream == &in.Stream() && chunk.meshSize >= kDeferredMeshBytes) {
        const std::istream::pos_type here = in.Stream().tellg();
        if (here == std::istream::pos_type(-1) || !in.Skip(packedSize)) {
            Utils::Log("%s read error(%d)", who, oldNumbers ? 10 : 11);
            return false;
        }
        chunk.packedFile = file->Descriptor();
        chunk.packedOffset = static_cast<uint64_t>(here);
        return in.ReadField(chunk.parameterFlag, who, oldNumbers ? 11 : 12);
    }
    chunk.packed = AllocatePackedBlock(packedSize);
    if (!chunk.packed) {
        Utils::Log("%s memory error", who);
        return false;
    }
    if (!in.ReadBytes(chunk.packed.get(), packedSize)) {
        Utils::Log("%s read error(%d)", who, oldNumbers ? 10 : 11);
        return false;
    }
    if (!in.ReadField(chunk.parameterFlag, who, oldNumbers ? 11 : 12))
        return false;
    return true;
}

uint32_t ReadLittleEndian32(const uint8_t* b)
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

[[maybe_unused]] float LittleEndianFloat(const uint8_t* b)
{
    const uint32_t raw = ReadLittleEndian32(b);
    float value;
    std::memcpy(&value, &raw, 4);
    return value;
}

// The block inflates straight into the tails of the object's two arrays, where each run's
// raw records stay until the records made from them (four times larger for a vertex, twice
// for a face) take their place, in order. Made in order, record i ends at or before the
// raw record i + 1 starts, so no raw byte is overwritten before it is read; the last
// record also covers its own raw record, which is read whole first. Bytes inflated at a
// time: what each step gives is made into records while it is still in the cache, and at
// the end of each step zlib copies up to its 32 kB window aside, so a step is not smaller.
constexpr size_t kInflateStep = size_t(1) << 17;

// The box of the vertices made so far, as UpdateBoundBox makes it: the first position, grown
// by each later one where a coordinate is strictly beyond it (a NaN never grows it, and
// stays when the first position holds it).
struct VertexBox
{
#if defined(__SSE2__)
    __m128 low = _mm_setzero_ps();
    __m128 high = _mm_setzero_ps();

    void Store(Math::Point& lowOut, Math::Point& highOut) const
    {
        alignas(16) float l[4], h[4];
        _mm_store_ps(l, low);
        _mm_store_ps(h, high);
        lowOut = Math::Point(l[0], l[1], l[2]);
        highOut = Math::Point(h[0], h[1], h[2]);
    }
#else
    Math::BoundBox box;

    void Start(const Math::Point& p)
    {
        box.ResetBoundBox(p);
    }
    void Grow(const Math::Point& p)
    {
        box.ExtendBoundBox(p);
    }
    void Store(Math::Point& lowOut, Math::Point& highOut) const
    {
        lowOut = box.min;
        highOut = box.max;
    }
#endif
};

#if defined(__SSE2__)
static_assert(sizeof(Geometry::Vertex) == 52 && offsetof(Geometry::Vertex, offset) == 12 &&
                  offsetof(Geometry::Vertex, normal) == 24 && offsetof(Geometry::Vertex, color) == 36 &&
                  sizeof(Geometry::ColorRGBA) == 16,
              "vertex records are written as position, zero offset and normal, white");
static_assert(sizeof(Geometry::Face) == 28 && offsetof(Geometry::Face, normal) == 12 &&
                  offsetof(Geometry::Face, flags) == 24 && offsetof(Geometry::Face, flags2) == 25,
              "face records are written as corners, zero normal, flags");
#endif

// The raw record of item i of a run of count records of size bytes at raw. Records are
// read sixteen bytes at a time; the last one ends with the array, so it is copied whole
// into spare first.
const uint8_t* RawRecord(const uint8_t* raw, size_t size, uint32_t i, uint32_t count, uint8_t (&spare)[16])
{
    const uint8_t* bytes = raw + size * i;
    if (i + 1 < count)
        return bytes;
    std::memset(spare, 0, sizeof spare);
    std::memcpy(spare, bytes, size);
    return spare;
}

// Makes vertices [first, first + count) of the vertexCount from their 12-byte raw records
// (little-endian floats) at raw, each as Vertex{position} makes it, and grows the box by
// them. Not inlined: in the inflating loop, which calls zlib between runs, the box would be
// kept in memory through every record.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void MakeVertices(Geometry::Vertex* vertices, uint32_t vertexCount, uint32_t first, uint32_t count,
                  const uint8_t* raw, VertexBox& box)
{
    if (count == 0)
        return;
    uint8_t spare[16];
#if defined(__SSE2__)
    // The fourth float read with each record is cleared.
    const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 zero = _mm_setzero_ps();
    const __m128 normalZAndRgb = _mm_set_ps(1.0f, 1.0f, 1.0f, 0.0f);
    const auto position = [xyz](const uint8_t* bytes) {
        return _mm_and_ps(_mm_loadu_ps(reinterpret_cast<const float*>(bytes)), xyz);
    };
    // The box starts at the first vertex of the mesh; it stays in registers through the run.
    if (first == 0)
        box.low = box.high = position(RawRecord(raw, 12, 0, vertexCount, spare));
    // One record: position with offset.x; offset.y, offset.z, normal.x, normal.y; normal.z,
    // red, green, blue; alpha. min and max keep their second operand unless the first is
    // strictly beyond it.
    const auto make = [zero, normalZAndRgb](float* out, __m128 p) {
        _mm_storeu_ps(out, p);
        _mm_storeu_ps(out + 4, zero);
        _mm_storeu_ps(out + 8, normalZAndRgb);
        out[12] = 1.0f;
    };
    __m128 low = box.low, high = box.high;
    // Each position is read before its record is written: the last record covers its own
    // raw bytes, which are read whole.
    const uint32_t end = first + count, wide = std::min(end, vertexCount - 1);
    const uint8_t* bytes = raw + size_t(first) * 12;
    for (uint32_t i = first; i < wide; ++i, bytes += 12) {
        const __m128 p = position(bytes);
        make(reinterpret_cast<float*>(&vertices[i]), p);
        low = _mm_min_ps(p, low);
        high = _mm_max_ps(p, high);
    }
    if (end == vertexCount) {
        const __m128 p = position(RawRecord(raw, 12, end - 1, vertexCount, spare));
        make(reinterpret_cast<float*>(&vertices[end - 1]), p);
        low = _mm_min_ps(p, low);
        high = _mm_max_ps(p, high);
    }
    box.low = low;
    box.high = high;
#else
    for (uint32_t i = first; i < first + count; ++i) {
        const uint8_t* bytes = RawRecord(raw, 12, i, vertexCount, spare);
        const Math::Point p(LittleEndianFloat(bytes), LittleEndianFloat(bytes + 4),
                            LittleEndianFloat(bytes + 8));
        new (&vertices[i]) Geometry::Vertex{p};
        if (i == 0)
            box.Start(p);
        else
            box.Grow(p);
    }
#endif
}

// Makes faces [first, first + count) of the faceCount from their raw records of size bytes
// (13 or 14) at raw, each as a Face with the record's corners and flags.
void MakeFaces(Geometry::Face* faces, uint32_t faceCount, uint32_t first, uint32_t count, const uint8_t* raw,
               size_t size)
{
#if defined(__SSE2__)
    // The fourth word read with each record is cleared.
    const __m128i abc = _mm_set_epi32(0, -1, -1, -1);
#endif
    // Each record is read whole before its face is written: the last face covers its own raw
    // bytes, which are read apart.
    const auto make = [&](uint32_t i, const uint8_t* bytes) {
        const uint8_t flags2 = size == 14 ? bytes[13] : 0;
#if defined(__SSE2__)
        const __m128i corners = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), abc);
        const __m128i flagWord =
            _mm_slli_si128(_mm_cvtsi32_si128(int(uint32_t(bytes[12]) | (uint32_t(flags2) << 8))), 12);
        uint8_t* out = reinterpret_cast<uint8_t*>(&faces[i]);
        // Corners and a zero normal, then the flags in the word after the normal.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), corners);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), flagWord);
#else
        Geometry::Face face;
        face.a = ReadLittleEndian32(bytes);
        face.b = ReadLittleEndian32(bytes + 4);
        face.c = ReadLittleEndian32(bytes + 8);
        face.flags = bytes[12];
        face.flags2 = flags2;
        new (&faces[i]) Geometry::Face(face);
#endif
    };
    if (count == 0)
        return;
    const uint32_t end = first + count, wide = std::min(end, faceCount - 1);
    const uint8_t* bytes = raw + size * first;
    for (uint32_t i = first; i < wide; ++i, bytes += size)
        make(i, bytes);
    if (end == faceCount) {
        uint8_t spare[16];
        make(end - 1, RawRecord(raw, size, end - 1, faceCount, spare));
    }
}

// Makes a mesh's faces and normals while its records come, as GeometryObject::CalculateNormals
// makes the normals afterwards, to the bit: the faces in order, each as soon as its three
// corners exist, its cross product added to its corners (smooth faces only) and normalised
// for its own normal. The vertices of a scan come in the order its faces first name them, so
// the records are still in the cache when their normals are made, and no pass over the whole
// arrays follows. A vertex normal is normalised once no face still to come names the
// vertex; the vertices' normals start at zero as their records are made.
class NormalsAsTheyCome
{
public:
    // Faces are grouped in blocks of this many for the lowest corner they still name.
    static constexpr uint32_t kBlockShift = 10;
    // Face records made at a time, just before their normals.
    static constexpr uint32_t kFacesAhead = 64;

    NormalsAsTheyCome(Geometry::Face* faceArray, uint32_t faces, const uint8_t* rawFaces, size_t faceSize,
                      Geometry::Vertex* vertexArray)
        : faces(faceArray), faceCount(faces), raw(rawFaces), size(faceSize), vertices(vertexArray)
    {
        lowest.assign((size_t(faces) >> kBlockShift) + 1, UINT32_MAX);
    }

    // Notes the lowest corner named by faces of a block whose raw records came before the
    // face run is complete.
    void NoteLowest(uint32_t block, uint32_t corner)
    {
        uint32_t& low = lowest[block];
        low = std::min(low, corner);
    }

    // The raw records of the first facesIn faces and the first verticesMade vertices exist:
    // makes what they allow.
    void Advance(uint32_t facesIn, uint32_t verticesMade)
    {
        // The run of faces from the next one whose corners all exist, their records made
        // a few at a time just before.
        while (next < facesIn) {
            if (next == made) {
                const uint32_t to = std::min(facesIn, made + kFacesAhead);
                MakeFaces(faces, faceCount, made, to - made, raw, size);
                made = to;
            }
            next = Geometry::AddFaceNormals(vertices, faces, next, made, verticesMade);
            if (next < made)
                break; // a face names a vertex not made yet
        }
        // Which vertices no face still to come names is known once every face exists.
        if (facesIn < faceCount)
            return;
        if (!lowestFromHere) {
            for (size_t i = lowest.size() - 1; i > 0; --i)
                lowest[i - 1] = std::min(lowest[i - 1], lowest[i]);
            lowestFromHere = true;
        }
        const uint32_t settled = next == faceCount ? verticesMade : std::min(verticesMade, lowest[next >> kBlockShift]);
        if (normalised < settled) {
            Geometry::NormalizeVertexNormals(vertices, normalised, settled);
            normalised = settled;
        }
    }

private:
    Geometry::Face* faces;
    uint32_t faceCount;
    const uint8_t* raw;
    size_t size;
    Geometry::Vertex* vertices;
    // Per block of faces, the lowest corner its faces name; once every face exists, the
    // lowest corner of the block's faces and all after them.
    std::vector<uint32_t> lowest;
    bool lowestFromHere = false;
    uint32_t made = 0;       // the first face whose record is not made
    uint32_t next = 0;       // the first face whose normal is not made
    uint32_t normalised = 0; // the first vertex whose normal is not final
};

// Reads the corners of faces [first, first + count) of the faceCount from their raw records
// of size bytes at raw, notes their lowest corners for the normals, and gives the highest
// corner named.
uint32_t ScanFaces(const uint8_t* raw, uint32_t first, uint32_t count, uint32_t faceCount, size_t size,
                   NormalsAsTheyCome* normals)
{
    uint32_t highest = 0;
    const uint32_t end = first + count;
    for (uint32_t i = first; i < end;) {
        // The faces of one block of the normals at a time.
        const uint32_t block = i >> NormalsAsTheyCome::kBlockShift;
        const uint32_t blockEnd = std::min(end, (block + 1) << NormalsAsTheyCome::kBlockShift);
        uint32_t low = UINT32_MAX;
#if defined(__SSE2__)
        // Sixteen bytes a record, its three corners in the first three lanes; the fourth
        // (flags and the next record's first bytes) is left out below. The last record ends
        // with the array and is read apart. Unsigned order is signed order with the top bit
        // flipped.
        const uint32_t wideEnd = std::min(blockEnd, faceCount - 1);
        if (i < wideEnd) {
            const __m128i flip = _mm_set1_epi32(INT32_MIN);
            __m128i high = flip, least = _mm_set1_epi32(INT32_MAX);
            const uint8_t* bytes = raw + size * i;
            for (; i < wideEnd; ++i, bytes += size) {
                const __m128i v =
                    _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), flip);
                const __m128i above = _mm_cmpgt_epi32(v, high), below = _mm_cmplt_epi32(v, least);
                high = _mm_or_si128(_mm_and_si128(above, v), _mm_andnot_si128(above, high));
                least = _mm_or_si128(_mm_and_si128(below, v), _mm_andnot_si128(below, least));
            }
            alignas(16) uint32_t highLanes[4], leastLanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(highLanes), _mm_xor_si128(high, flip));
            _mm_store_si128(reinterpret_cast<__m128i*>(leastLanes), _mm_xor_si128(least, flip));
            highest = std::max(highest, std::max(highLanes[0], std::max(highLanes[1], highLanes[2])));
            low = std::min(leastLanes[0], std::min(leastLanes[1], leastLanes[2]));
        }
#else
        (void)faceCount;
#endif
        for (const uint8_t* bytes = raw + size * i; i < blockEnd; ++i, bytes += size) {
            const uint32_t a = ReadLittleEndian32(bytes);
            const uint32_t b = ReadLittleEndian32(bytes + 4);
            const uint32_t c = ReadLittleEndian32(bytes + 8);
            highest = std::max(highest, std::max(a, std::max(b, c)));
            low = std::min(low, std::min(a, std::min(b, c)));
        }
        if (normals)
            normals->NoteLowest(block, low);
    }
    return highest;
}

// The packed bytes of a chunk's block for zlib, a piece at a time: the block read with the
// chunk in one piece, or a block left in the file read with pread in pieces into one buffer
// that stays in the cache (no copy of the whole block is made).
class PackedInput
{
public:
    static constexpr size_t kPiece = size_t(1) << 18;

    explicit PackedInput(const ObjectChunk& chunk_) : chunk(chunk_) {}

    // Points stream's input at the next piece; false once the block is all given, or when a
    // piece cannot be read (Failed).
    bool Refill(z_stream& stream)
    {
        if (given >= chunk.packedSize || failed)
            return false;
        if (chunk.packedFile < 0) {
            stream.next_in = chunk.packed.get() + given;
            stream.avail_in = uInt(chunk.packedSize - given);
            given = chunk.packedSize;
            return true;
        }
#if defined(__unix__)
        if (!buffer)
            buffer.reset(new (std::nothrow) uint8_t[kPiece]);
        const size_t wanted = std::min<size_t>(kPiece, chunk.packedSize - given);
        size_t got = 0;
        while (buffer && got < wanted) {
            const ssize_t read = ::pread(chunk.packedFile, buffer.get() + got, wanted - got,
                                         static_cast<off_t>(chunk.packedOffset + given + got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break; // an error, or the file is shorter than when the chunk was read
            got += size_t(read);
        }
        if (got < wanted) {
            failed = true;
            return false;
        }
        stream.next_in = buffer.get();
        stream.avail_in = uInt(wanted);
        given += wanted;
        return true;
#else
        failed = true;
        return false;
#endif
    }

    bool Failed() const { return failed; }

private:
    const ObjectChunk& chunk;
    std::unique_ptr<uint8_t[]> buffer;
    uint32_t given = 0; // bytes of the block handed to zlib
    bool failed = false;
};

// Inflates the packed block of a chunk read by ReadMesh and builds the object's face and
// vertex arrays from it as it comes (with the normals when makeNormals is set); false when
// the block does not inflate to exactly its stored size or a face names a vertex the block
// does not hold (no half-built mesh stays). It touches the chunk and the object's arrays
// only, so it may run on any thread.
bool InflateMesh(Geometry::GeometryObject& object, ObjectChunk& chunk, uint32_t faceSize, bool verticesFirst,
                 bool makeNormals, const char* who)
{
    // The arrays are not cleared first: every record is made once, from the block.
    Geometry::Face* faces = chunk.faceCount ? object.AllocateFaces(chunk.faceCount) : nullptr;
    if (chunk.faceCount ? !faces : !object.CreateFaces(0)) {
        Utils::Log("%s create faces error", who);
        return false;
    }
    Geometry::Vertex* vertices = chunk.vertexCount ? object.AllocateVertices(chunk.vertexCount) : nullptr;
    if (chunk.vertexCount ? !vertices : !object.CreateVertices(0)) {
        object.CreateFaces(0);
        Utils::Log("%s create vertices error", who);
        return false;
    }
    // Records not yet made may be bytes the allocator left: nothing may stay behind.
    const auto fail = [&object, who](const char* what) {
        object.CreateFaces(0);
        object.CreateVertices(0);
        Utils::Log("%s %s", who, what);
        return false;
    };
    if (chunk.meshSize == 0 && chunk.packedSize == 0) {
        chunk.packed.reset();
        return true;
    }
    uint8_t* faceRaw = faces ? reinterpret_cast<uint8_t*>(faces) +
                                   size_t(chunk.faceCount) * (sizeof(Geometry::Face) - faceSize)
                             : nullptr;
    uint8_t* vertexRaw = vertices ? reinterpret_cast<uint8_t*>(vertices) +
                                        size_t(chunk.vertexCount) * (sizeof(Geometry::Vertex) - 12)
                                  : nullptr;
    std::unique_ptr<NormalsAsTheyCome> normals;
    if (makeNormals)
        normals.reset(new NormalsAsTheyCome(faces, chunk.faceCount, faceRaw, faceSize, vertices));
    // The zlib stream is inflated raw: its two-byte header and its checksum are checked
    // here, the checksum taken over each step's bytes while they are in the cache.
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    PackedInput input(chunk);
    if (chunk.packedSize < 2 || !input.Refill(stream))
        return fail(input.Failed() ? "read error" : "uncompress error");
    const uint8_t* header = stream.next_in;
    if ((header[0] & 0x0F) != 8 || (header[0] >> 4) > 7 || (uint32_t(header[0]) * 256 + header[1]) % 31 != 0 ||
        (header[1] & 0x20) != 0)
        return fail("uncompress error");
    stream.next_in += 2;
    stream.avail_in -= 2;
    if (inflateInit2(&stream, -15) != Z_OK)
        return fail("memory error");
    uint32_t checksum = 1;

    // The block is two runs of records, faces then vertices (vertices first in the older
    // form). A record cut by the end of a step is finished by the next one, in place.
    struct Run
    {
        uint8_t* raw;
        uint32_t count;
        size_t size;
        bool faces;
    };
    const Run faceRun{faceRaw, chunk.faceCount, faceSize, true},
        vertexRun{vertexRaw, chunk.vertexCount, 12, false};
    const Run runs[2] = {verticesFirst ? vertexRun : faceRun, verticesFirst ? faceRun : vertexRun};
    int run = 0;
    size_t done = 0; // bytes of the current run inflated
    const auto skipFinishedRuns = [&] {
        while (run < 2 && done == size_t(runs[run].count) * runs[run].size) {
            ++run;
            done = 0;
        }
    };
    skipFinishedRuns();
    uint32_t facesIn = 0, verticesIn = 0;
    VertexBox box;
    bool badIndex = false;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // The next piece of a block read from the file once the last one is used up; at
        // the block's end nothing more comes, and zlib then reports the stream cut short.
        if (stream.avail_in == 0)
            input.Refill(stream);
        if (run == 2) {
            // Every record is there: the stream must end without another byte (a piece
            // may end before the stream does).
            uint8_t spare[16];
            stream.next_out = spare;
            stream.avail_out = uInt(sizeof spare);
            result = inflate(&stream, Z_NO_FLUSH);
            if (stream.avail_out != sizeof spare || (result != Z_STREAM_END && result != Z_OK)) {
                result = Z_DATA_ERROR;
                break;
            }
            continue;
        }
        const Run& r = runs[run];
        const size_t step = std::min(kInflateStep, size_t(r.count) * r.size - done);
        stream.next_out = r.raw + done;
        stream.avail_out = uInt(step);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const size_t produced = step - stream.avail_out;
        checksum = Utils::Adler32(checksum, r.raw + done, produced);
        done += produced;
        const uint32_t whole = uint32_t(done / r.size);
        if (r.faces) {
            const uint32_t highest = ScanFaces(faceRaw, facesIn, whole - facesIn, chunk.faceCount, faceSize, normals.get());
            if (whole > facesIn && highest >= chunk.vertexCount) {
                badIndex = true;
                break;
            }
            if (!normals)
                MakeFaces(faces, chunk.faceCount, facesIn, whole - facesIn, faceRaw, faceSize);
            facesIn = whole;
        } else {
            MakeVertices(vertices, chunk.vertexCount, verticesIn, whole - verticesIn, vertexRaw, box);
            verticesIn = whole;
        }
        if (normals)
            normals->Advance(facesIn, verticesIn);
        skipFinishedRuns();
    }
    // The checksum follows the deflate data, most significant byte first (across the end
    // of a piece, too).
    uint8_t trailer[4];
    size_t trailerBytes = 0;
    while (result == Z_STREAM_END && trailerBytes < 4) {
        if (stream.avail_in == 0 && !input.Refill(stream))
            break;
        const size_t take = std::min<size_t>(4 - trailerBytes, stream.avail_in);
        std::memcpy(trailer + trailerBytes, stream.next_in, take);
        trailerBytes += take;
        stream.next_in += take;
        stream.avail_in -= uInt(take);
    }
    const bool checked = result == Z_STREAM_END && trailerBytes == 4 &&
                         ((uint32_t(trailer[0]) << 24) | (uint32_t(trailer[1]) << 16) | (uint32_t(trailer[2]) << 8) |
                          uint32_t(trailer[3])) == checksum;
    inflateEnd(&stream);
    if (badIndex)
        return fail("face index error");
    if (input.Failed())
        return fail("read error");
    if (!checked || run < 2)
        return fail("uncompress error");
    if (chunk.vertexCount)
        box.Store(chunk.verticesLow, chunk.verticesHigh);
    chunk.packed.reset();
    return true;
}

// Releases the reader's reference of an object that did not make it into the scene.
void Discard(Geometry::GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Scene settings.

bool Study::LoadChunkGEOMETRY(std::istream& stream, uint32_t length, uint32_t id)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    StudyFileReader in(stream);
    Geometry::GeometryParameters& p = geometry->GetParameters();
    const char* who = "Study::LoadChunkGEOMETRY";
    if (!ReadNumbered(in, who, 1, p.sceneMatrix, p.rotationAroundCondyles, p.rightCondylePoint,
                      p.leftCondylePoint))
        return false;
    if (length == Chunks::kGeometryLength156)
        return true;
    if (!ReadNumbered(in, who, 5, p.rotationAroundLeftCondyle, p.rotationAroundRightCondyle,
                      p.leftCondyleEminenceAngle))
        return false;
    int32_t mode = 0;
    if (!ReadUnder(in, who, 8, p.rightCondyleEminenceAngle, p.protrusion, mode))
        return false;
    p.virtualArticulatorMode = (mode == 1 || mode == 2) ? mode : 1;
    if (length == Chunks::kGeometryLength180)
        return true;
    // The X-ray index, then the placement values of the two X-ray pictures in the order the
    // writer stores them; the last one only in the second form.
    if (!ReadNumbered(in, who, 9, p.xRayIndex, p.secondPictureIndex, p.pictureValues1[0], p.pictureValues1[1],
                      p.pictureValues1[2], p.pictureValues1[3], p.pictureScale1, p.pictureIndex))
        return false;
    return id < Chunks::GEOMETRY || ReadUnder(in, who, 15, p.pictureCount);
}

// ---------------------------------------------------------------------------------------
// Mesh objects.

namespace {

bool ReadObjectChunk(StudyFileReader& in, ObjectChunk& chunk, ObjectForm form, uint32_t version,
                     const char* who, const PackedFile* file = nullptr)
{
    const bool old = form == ObjectForm::Old;
    if (!ReadNumbered(in, who, 1, chunk.visible, chunk.typeCode, chunk.colour))
        return false;
    const bool nameRead = old ? in.ReadShortLocalString(chunk.name) : in.ReadWString(chunk.name);
    if (!nameRead)
        return ChunkFields::Failed(who, 4);
    if (!ReadUnder(in, who, old ? 5 : 6, chunk.transform, chunk.centre, chunk.groupId))
        return false;
    const uint32_t faceSize = (old || version == 0) ? 13 : 14;
    if (!ReadMesh(in, chunk, faceSize, who, old, file))
        return false;
    if (form == ObjectForm::Current && version == 2) {
        uint32_t count = 0;
        if (!ReadNumbered(in, who, 13, chunk.nerve, chunk.nerveDiameter))
            return false;
        if (!in.ReadU32(count) || uint64_t(count) * 12 > in.BytesLeft())
            return ChunkFields::Failed(who, 15);
        chunk.nervePoints.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            if (!in.ReadField(chunk.nervePoints[i], who, 16))
                return false;
        }
    }
    return true;
}

// Builds the object of a chunk read whole; null on failure (nothing added to a scene).
Geometry::GeometryObject* BuildObject(Geometry::Geometry* geometry, ObjectChunk& chunk, ObjectForm form,
                                      uint32_t version, bool surgeryMatrix, const char* who,
                                      bool withMesh = true, bool makeNormals = true)
{
    std::unique_ptr<Geometry::GeometryObject, void (*)(Geometry::GeometryObject*)> object(
        new (std::nothrow) Geometry::GeometryObject(geometry, chunk.nerve), &Discard);
    if (!object) {
        Utils::Log("%s memory error", who);
        return nullptr;
    }
    Geometry::GeometryObjectParameters& p = object->GetParameters();
    object->SetTypeCode(chunk.typeCode);
    p.name = chunk.name;
    p.visible = chunk.visible;
    p.color.SetColorFromRGBA(chunk.colour);
    if (surgeryMatrix)
        object->SetMatrixCopy(chunk.transform);
    else
        object->SetMatrix(chunk.transform);
    p.centerPoints[0] = chunk.centre;
    p.groupId = chunk.groupId;
    const uint32_t faceSize = (form == ObjectForm::Old || version == 0) ? 13 : 14;
    if (withMesh) {
        if (!InflateMesh(*object, chunk, faceSize, form == ObjectForm::Surgery, makeNormals, who))
            return nullptr;
    }
    StoreParameterFlagByte(p, chunk.parameterFlag);
    if (chunk.nerve) {
        p.curveThickness = chunk.nerveDiameter;
        p.curvePoints = std::move(chunk.nervePoints);
    }
    return object.release();
}

// Most meshes under way at once.
constexpr size_t kMostPendingMeshes = 4;

// The meshes under way during one file read. Their objects are in the scene already (the
// side chunks after an object set its parameters, never its mesh); the reader waits for
// them (Finish) before any other chunk and at the end of the file.
class PendingMeshes
{
public:
    // Blocks may be left in file (which outlives the meshes under way) for the threads.
    explicit PendingMeshes(const PackedFile* file_) : previous(current), file(file_) { current = this; }
    ~PendingMeshes()
    {
        Wait();
        current = previous;
    }
    PendingMeshes(const PendingMeshes&) = delete;
    PendingMeshes& operator=(const PendingMeshes&) = delete;

    // The reader of this thread's file, if any.
    static PendingMeshes* Current() { return current; }
    // The file's second handle, for the blocks of meshes made on threads.
    const PackedFile* File() const { return file; }

    // Starts the mesh of an object already in geometry's list; false when no thread could
    // be started (the chunk is then left as it was, for the caller to make the mesh).
    bool Start(Geometry::Geometry* geometry, Geometry::GeometryObject* object,
               std::unique_ptr<ObjectChunk>& chunk, uint32_t faceSize, const char* who)
    {
        if (running >= kMostPendingMeshes)
            Wait();
        std::unique_ptr<Item> item(new (std::nothrow) Item);
        if (!item)
            return false;
        item->geometry = geometry;
        item->object = object;
        item->chunk = std::move(chunk);
        Item* work = item.get();
        try {
            item->thread = std::thread([work, faceSize, who] {
                // The meshes under way already keep the cores busy side by side: each
                // is made on its own thread alone, its normals as its records come.
                const Utils::ScopedPartsLimit oneThread(1);
                try {
                    work->ok = InflateMesh(*work->object, *work->chunk, faceSize, false, true, who);
                    if (work->ok)
                        work->object->UpdateBoundBox(work->chunk->verticesLow, work->chunk->verticesHigh);
                    work->chunk.reset();
                } catch (...) {
                    // Out of memory or threads: the load fails, the object leaves the scene.
                    work->ok = false;
                    work->chunk.reset();
                }
            });
        } catch (...) {
            chunk = std::move(item->chunk);
            return false;
        }
        items.push_back(std::move(item));
        ++running;
        return true;
    }

    // Waits for every mesh under way; false when one of them failed, whose object then
    // leaves its scene (no half-made object stays).
    bool Finish()
    {
        Wait();
        bool ok = true;
        for (const std::unique_ptr<Item>& item : items) {
            if (item->ok)
                continue;
            ok = false;
            std::vector<Geometry::GeometryObject*>& list = item->geometry->objects;
            const auto at = std::find(list.begin(), list.end(), item->object);
            if (at != list.end()) {
                list.erase(at);
                Discard(item->object);
            }
        }
        items.clear();
        return ok;
    }

private:
    struct Item
    {
        Geometry::Geometry* geometry = nullptr;
        Geometry::GeometryObject* object = nullptr;
        std::unique_ptr<ObjectChunk> chunk;
        std::thread thread;
        bool ok = false;
    };

    void Wait()
    {
        for (const std::unique_ptr<Item>& item : items)
            if (item->thread.joinable())
                item->thread.join();
        running = 0;
    }

    static thread_local PendingMeshes* current;
    PendingMeshes* previous;
    const PackedFile* file;
    std::vector<std::unique_ptr<Item>> items;
    size_t running = 0;
};

thread_local PendingMeshes* PendingMeshes::current = nullptr;

// Chunks that may follow a mesh object while its mesh is still being made: they set the
// object's parameters only.
bool KeepsMeshesPending(uint32_t id)
{
    return (id >= Chunks::GEOMETRYOBJECT_FIRST && id <= Chunks::GEOMETRYOBJECT_LAST) ||
           id == Chunks::GEOMETRYOBJECT_SURGERY_SCALE || id == Chunks::GEOMETRYOBJECT_NAMEDMATRICES ||
           id == Chunks::GEOMETRYOBJECT_BEFORETREATMENT_FIRST || id == Chunks::GEOMETRYOBJECT_BEFORETREATMENT;
}

} // namespace

bool Study::LoadChunkGEOMETRYOBJECT(std::istream& stream, uint32_t /*length*/, uint32_t version,
                                    bool toBackup)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    const char* who = "Study::LoadChunkGEOMETRYOBJECT";
    StudyFileReader in(stream);
    std::unique_ptr<ObjectChunk> chunk(new (std::nothrow) ObjectChunk);
    if (!chunk)
        return false;
    PendingMeshes* pending = PendingMeshes::Current();
    // A block left in the file is always made on a thread, or here should none be had.
    if (!ReadObjectChunk(in, *chunk, ObjectForm::Current, version, who,
                         pending && !toBackup ? pending->File() : nullptr))
        return false;
    const bool deferred = pending && !toBackup && chunk->meshSize >= kDeferredMeshBytes;
    Geometry::GeometryObject* object =
        BuildObject(geometry, *chunk, ObjectForm::Current, version, false, who, !deferred);
    if (!object)
        return false;
    // A lower-jaw object always follows the scene's base matrix.
    if (Geometry::GeometryObjectTypes::IsLowerJawObject(chunk->typeCode))
        object->GetParameters().followsBaseMatrix = true;
    object->AddObserver(geometry);
    if (deferred) {
        geometry->AppendGeometryObject(object);
        const uint32_t faceSize = version == 0 ? 13 : 14;
        if (pending->Start(geometry, object, chunk, faceSize, who))
            return true;
        // No thread to be had: made here after all.
        if (!InflateMesh(*object, *chunk, faceSize, false, true, who)) {
            geometry->objects.pop_back();
            Discard(object);
            return false;
        }
        object->UpdateBoundBox(chunk->verticesLow, chunk->verticesHigh);
        return true;
    }
    object->UpdateBoundBox();
    if (toBackup) {
        geometry->AppendExtraObject(object);
        Discard(object);
    } else {
        geometry->AppendGeometryObject(object);
    }
    return true;
}

namespace {

// A mesh-object chunk of the two older forms, read and made whole (never on a thread of its
// own) and added to the scene. The surgery form keeps its matrix as a copy; the box is made
// with the normals.
bool LoadOlderObject(Geometry::Geometry* geometry, std::istream& stream, ObjectForm form, const char* who,
                     bool makeNormals)
{
    if (!geometry)
        return false;
    const bool surgery = form == ObjectForm::Surgery;
    const uint32_t version = surgery ? 1 : 0;
    StudyFileReader in(stream);
    ObjectChunk chunk;
    if (!ReadObjectChunk(in, chunk, form, version, who))
        return false;
    Geometry::GeometryObject* object =
        BuildObject(geometry, chunk, form, version, surgery, who, true, makeNormals);
    if (!object)
        return false;
    if (surgery)
        object->SetSurgery(true);
    if (makeNormals)
        object->UpdateBoundBox();
    object->AddObserver(geometry);
    geometry->AppendGeometryObject(object);
    return true;
}

} // namespace

bool Study::LoadChunkGEOMETRYOBJECT_OLD(std::istream& stream, uint32_t /*length*/)
{
    return LoadOlderObject(currentGeometry.get(), stream, ObjectForm::Old,
                           "Study::LoadChunkGEOMETRYOBJECT_OLD", !skipOldObjectNormals);
}

bool Study::LoadChunkGEOMETRYOBJECT_SURGERY(std::istream& stream, uint32_t /*length*/, uint32_t /*version*/)
{
    return LoadOlderObject(currentGeometry.get(), stream, ObjectForm::Surgery,
                           "Study::LoadChunkGEOMETRYOBJECT_SURGERY", true);
}

// ---------------------------------------------------------------------------------------
// Groups.

namespace {

// A group chunk: read fills the parameters of a new group of the scene, which joins the
// scene only when the whole chunk has been read.
template <class Read> bool LoadGroup(Geometry::Geometry* geometry, Read read)
{
    if (!geometry)
        return false;
    std::unique_ptr<Geometry::GeometryGroup> group(new (std::nothrow) Geometry::GeometryGroup(geometry));
    if (!group || !read(group->GetParameters()))
        return false;
    group->AddObserver(geometry);
    geometry->groups.push_back(group.release());
    return true;
}

// A group's colour; its second colour starts as the same.
void SetGroupColour(Geometry::GeometryGroupParameters& p, uint32_t colour)
{
    p.color.SetColorFromRGBA(colour);
    p.secondColor = p.color;
}

} // namespace

bool Study::LoadChunkGEOMETRYGROUP(std::istream& stream, uint32_t length, uint32_t version)
{
    return LoadGroup(currentGeometry.get(), [&](Geometry::GeometryGroupParameters& p) {
        StudyFileReader in(stream);
        // Fields after the name are read only while the declared payload has bytes left, so a
        // shorter chunk of an older writer leaves them at the values of a new group.
        const char* who = "Study::LoadChunkGEOMETRYGROUP";
        ChunkFields::TolerantFields f(in, length);
        p.visible = false;
        uint32_t colour = 0;
        if (!f.Optional(p.visible, who, 1) || !f.Optional(colour, who, 2))
            return false;
        SetGroupColour(p, colour);
        if (!in.ReadWString(p.name))
            return ChunkFields::Failed(who, 3);
        // Other installations declare 4 bytes more than they write for each character of the
        // name outside the Basic Multilingual Plane; this program declares what it writes and
        // always writes the whole record of the current version. A count of exactly that tail
        // is taken as it stands, any other follows the other installations' sizing.
        const uint64_t tail =
            12 + 4 + 1 + (version >= 1 ? 1 : 0) + (version >= 2 ? 1 : 0) + (version >= 3 ? 4 : 0) + 2;
        f.SetRemaining(length > in.Consumed() ? length - in.Consumed() : 0);
        if (f.Remaining() != tail)
            f.SetRemaining(in.LeftOf(length));
        // The flag bytes start from the group's values, which a field the chunk does not hold
        // leaves as they are.
        const int pivot = p.pivotIndex == 1 ? 1 : 0;
        uint8_t flag = p.visible ? 1 : 0, locked = p.locked ? 1 : 0, manipulable = p.manipulable ? 1 : 0;
        if (!f.Optional(p.centerPoints[pivot], who, 4) || !f.Optional(p.ownId, who, 5) ||
            !f.Optional(flag, who, 6))
            return false;
        if ((version >= 1 && !f.Optional(p.beforeTreatment, who, 7)) ||
            (version >= 2 && !f.Optional(p.afterTreatment, who, 8)) ||
            (version >= 3 && !f.Optional(p.groupId, who, 9)))
            return false;
        if (!f.Optional(locked, who, 10) || !f.Optional(manipulable, who, 11))
            return false;
        StoreParameterFlagByte(p, flag);
        p.locked = locked != 0;
        p.manipulable = manipulable != 0;
        // A longer chunk of a newer writer: skip what is left of its declared length.
        return f.SkipRest() || ChunkFields::Failed(who, 12);
    });
}

bool Study::LoadChunkGEOMETRYGROUP_OLD(std::istream& stream, uint32_t /*length*/)
{
    return LoadGroup(currentGeometry.get(), [&](Geometry::GeometryGroupParameters& p) {
        StudyFileReader in(stream);
        const char* who = "Study::LoadChunkGEOMETRYGROUP_OLD";
        uint32_t colour = 0;
        uint8_t flag = 0;
        if (!ReadUnder(in, who, 1, p.visible) || !ReadUnder(in, who, 3, colour))
            return false;
        SetGroupColour(p, colour);
        if (!in.ReadShortLocalString(p.name))
            return ChunkFields::Failed(who, 4);
        const int pivot = p.pivotIndex == 1 ? 1 : 0;
        if (!ReadNumbered(in, who, 5, p.centerPoints[pivot], p.ownId, flag))
            return false;
        StoreParameterFlagByte(p, flag);
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// Model sets.

bool Study::LoadChunkFC_NEXTGEOMETRY(std::istream& stream, uint32_t /*length*/, uint32_t id,
                                     bool dropPicturesAndNotes)
{
    firstGeometryPending = 0;
    currentCephalometry = -1;
    if (dropPicturesAndNotes && currentGeometry)
        DropPicturesAndNotes(*currentGeometry);
    std::shared_ptr<Geometry::Geometry> geometry = MakeScene();
    currentGeometry = geometry;
    geometry->AddObserver(this);
    geometry->SetProgress(progress);

    StudyFileReader in(stream);
    if (!in.ReadWString(geometry->GetParameters().name)) {
        Utils::Log("Study::FC_NEXTGEOMETRY read error(1)");
        return false;
    }
    if (id >= Chunks::FC_NEXTGEOMETRY_FIRST + 1 && !in.ReadWString(geometry->notes)) {
        Utils::Log("Study::FC_NEXTGEOMETRY read error(2)");
        return false;
    }
    geometry->setupScene = 0;
    if (id >= Chunks::FC_NEXTGEOMETRY_FIRST + 2) {
        uint32_t setup = 0;
        if (!in.ReadU32(setup)) {
            Utils::Log("Study::FC_NEXTGEOMETRY read error(3)");
            return false;
        }
        geometry->setupScene = setup == 1 ? 1 : 0;
    }
    geometries.push_back(geometry);
    Utils::Log("New geometry, size: %d", static_cast<int>(geometries.size()));
    return true;
}

// ---------------------------------------------------------------------------------------
// Inline chunks.

namespace {

enum class Inline
{
    NotInline,
    Ok,
    Failed
};

// MAXILLAARCH / MANDIBLEARCH into the arch, field by field; a form index out of range
// keeps the current form.
bool ReadArchChunk(StudyFileReader& in, Arches::Arch& arch, const char* who)
{
    uint32_t form = 0;
    if (!ReadUnder(in, who, 1, form))
        return false;
    if (form < arch.m_vShapes.size())
        arch.m_pCurrentShape = arch.m_vShapes[form];
    if (!ReadNumbered(in, who, 2, arch.m_bLocked, arch.m_fBeginClipping, arch.m_fEndClipping, arch.m_ptScale,
                      arch.m_ptPosition, arch.m_ptRotation, arch.m_bShowBolton, arch.m_fMiddlePointOffset,
                      arch.m_nBoltonMode))
        return false;
    // The tooth offsets of the two halves of the arch.
    for (int i = 0; i < 16; ++i) {
        if (!ChunkFields::Read(in, arch.m_fToothOffsets[i]))
            return ChunkFields::Failed(who, i < 8 ? 11 : 12);
    }
    return true;
}

// A chunk of a few values of the scene being filled, numbered from first on: all of them
// are read before store hands them to the scene, so a chunk cut short changes nothing.
template <class... Values, class Store>
Inline ReadSceneValues(Geometry::Geometry* geometry, StudyFileReader& in, const char* who, int first,
                       Store store)
{
    if (!geometry)
        return Inline::Failed;
    std::tuple<Values...> values;
    const bool read =
        std::apply([&](Values&... fields) { return ReadNumbered(in, who, first, fields...); }, values);
    if (!read)
        return Inline::Failed;
    std::apply([&](Values&... fields) { store(*geometry, fields...); }, values);
    return Inline::Ok;
}

Inline ReadInlineChunk(Study& study, StudyFileReader& in, uint32_t id, uint32_t length)
{
    Geometry::Geometry* geometry = study.currentGeometry.get();
    auto fail = [](const char* text, int n) {
        Utils::Log("Study::LoadChunk%s read error(%d)", text, n);
        return Inline::Failed;
    };
    // Chunks that fill a model set need one.
    auto needsGeometry = [&]() { return geometry != nullptr; };

    switch (id) {
    case Chunks::VOXELSIZE: {
        float v[3];
        if (!ReadNumbered(in, "Study::LoadChunkVOXELSIZE", 1, v[0], v[1], v[2]))
            return Inline::Failed;
        for (int i = 0; i < 3; ++i)
            study.layers.voxelSize[i] = v[i];
        Utils::Log("Voxel sizes %.4f x %.4f x %.4f", double(v[0]), double(v[1]), double(v[2]));
        return Inline::Ok;
    }
    case Chunks::FILTERRANGE: {
        uint16_t low = 0, high = 0;
        if (!ReadNumbered(in, "Study::LoadChunkFILTERRANGE", 1, low, high))
            return Inline::Failed;
        study.imageRange[0] = study.imageRange[2] = static_cast<int16_t>(low);
        study.imageRange[1] = study.imageRange[3] = static_cast<int16_t>(high);
        return Inline::Ok;
    }
    case Chunks::FILTERRANGE2: {
        uint16_t values[4];
        if (!ReadNumbered(in, "Study::LoadChunkFILTERRANGE2", 1, values[0], values[1], values[2], values[3]))
            return Inline::Failed;
        for (int i = 0; i < 4; ++i)
            study.imageRange[i] = static_cast<int16_t>(values[i]);
        return Inline::Ok;
    }
    case Chunks::COMPARISON: {
        uint32_t v = 0;
        if (!ReadUnder(in, "Study::LoadChunkCOMPARISON", 1, v))
            return Inline::Failed;
        study.comparison = v == 1 ? 1 : 0;
        if (v == 1 && geometry)
            geometry->comparisonScene = 1;
        return Inline::Ok;
    }
    case Chunks::FIRSTNAME:
    case Chunks::LASTNAME:
    case Chunks::BIRTHDATE: {
        const char* name = id == Chunks::FIRSTNAME  ? "FIRSTNAME"
                           : id == Chunks::LASTNAME ? "LASTNAME"
                                                    : "BIRTHDATE";
        if (length > in.BytesLeft())
            return fail(name, 1);
        std::string bytes(length, '\0');
        if (!in.ReadBytes(&bytes[0], length))
            return fail(name, 1);
        const size_t zero = bytes.find('\0');
        if (zero != std::string::npos)
            bytes.resize(zero);
        const std::wstring text = QString::fromLocal8Bit(bytes.data(), int(bytes.size())).toStdWString();
        std::wstring& target = id == Chunks::FIRSTNAME  ? study.layers.patientFirstName
                               : id == Chunks::LASTNAME ? study.layers.patientLastName
                                                        : study.layers.patientBirthDate;
        target = text;
        return Inline::Ok;
    }
    case Chunks::MODEL_STATE:
        return ReadSceneValues<int32_t>(geometry, in, "Study::LoadChunkMODEL_STATE", 0,
                                        [](Geometry::Geometry& scene, int32_t stage) {
                                            scene.GetParameters().segmentationStage = stage;
                                        });
    case Chunks::GRID: {
        if (!needsGeometry())
            return Inline::Failed;
        uint8_t flags[3];
        Math::Point position, rotation;
        if (!ReadNumbered(in, "Study::LoadChunkGRID", 1, flags[0], flags[1], flags[2], position, rotation))
            return Inline::Failed;
        Geometry::GridSettings* grid = geometry->Placement().GetGridSettings();
        if (!grid)
            return fail("GRID", 1);
        grid->state.planeXY = flags[0] == 1;
        grid->state.planeYZ = flags[1] == 1;
        grid->state.planeZX = flags[2] == 1;
        grid->state.position = position;
        grid->state.rotation = rotation;
        return Inline::Ok;
    }
    case Chunks::NOTES_TEXT:
        return ReadSceneValues<std::wstring>(
            geometry, in, "Study::LoadChunkGEOMETRY_TEXT", 1,
            [](Geometry::Geometry& scene, std::wstring& text) { scene.notes = std::move(text); });
    case Chunks::LAB_MODEL_NAME:
        return ReadSceneValues<std::wstring>(
            geometry, in, "Study::LoadChunkGEOMETRY_COMMENT", 1,
            [](Geometry::Geometry& scene, std::wstring& text) { scene.comment = std::move(text); });
    case Chunks::CHECKSUM: {
        if (!needsGeometry())
            return Inline::Failed;
        uint32_t counter = 0;
        uint8_t digest[16];
        if (!ReadUnder(in, "Study::LoadChunkCHECKSUM", 1, counter))
            return Inline::Failed;
        if (!in.ReadBytes(digest, 16))
            return fail("CHECKSUM", 2);
        geometry->modificationCounter = counter;
        std::copy(digest, digest + 16, geometry->modelSignature);
        return Inline::Ok;
    }
    case Chunks::MAXILLAARCH:
    case Chunks::MANDIBLEARCH: {
        const bool upper = id == Chunks::MAXILLAARCH;
        const char* name = upper ? "MAXILLAARCH" : "MANDIBLEARCH";
        Arches::Arch* arch = nullptr;
        if (geometry)
            arch = upper ? static_cast<Arches::Arch*>(geometry->archMaxilla) : geometry->archMandible;
        if (!arch) {
            Utils::Log("Study::LoadChunk%s arch not found", name);
            return Inline::Failed;
        }
        return ReadArchChunk(in, *arch,
                             upper ? "Study::LoadChunkMAXILLAARCH" : "Study::LoadChunkMANDIBLEARCH")
                   ? Inline::Ok
                   : Inline::Failed;
    }
    case Chunks::FIORELLIARCH_UPPER:
    case Chunks::FIORELLIARCH_LOWER: {
        const char* name = id == Chunks::FIORELLIARCH_UPPER ? "FIORELLIARCH_UPPER" : "FIORELLIARCH_LOWER";
        if (!geometry) {
            Utils::Log("Study::LoadChunk%s geometry not found", name);
            return Inline::Failed;
        }
        std::vector<Math::Point>& list = id == Chunks::FIORELLIARCH_UPPER
                                             ? Arches::ItemsOf(geometry).fiorelliArch.m_vUpperCurve
                                             : Arches::ItemsOf(geometry).fiorelliArch.m_vLowerCurve;
        for (int64_t left = length; left > 0; left -= 12) {
            Math::Point point;
            if (!in.ReadPoint(point))
                return fail(name, 1);
            list.push_back(point);
        }
        return Inline::Ok;
    }
    case Chunks::FIORELLIARCH_POINTS: {
        if (!geometry) {
            Utils::Log("Study::LoadChunkFIORELLIARCH_POINTS geometry not found");
            return Inline::Failed;
        }
        for (int64_t left = length; left > 0; left -= 13) {
            uint8_t kind = 0;
            Math::Point point;
            if (!ReadNumbered(in, "Study::LoadChunkFIORELLIARCH_POINTS", 1, kind, point))
                return Inline::Failed;
            if (kind < 4)
                Arches::ItemsOf(geometry).fiorelliArch.m_vToothPoints[kind].push_back(point);
        }
        Arches::ItemsOf(geometry).fiorelliArch.Calculate();
        return Inline::Ok;
    }
    case Chunks::FIORELLIARCH_TOOTH_PARAMETERS: {
        // Tolerant of short chunks: values the chunk does not hold stay as they are.
        if (!geometry)
            return in.Skip(length) ? Inline::Ok : Inline::Failed;
        Arches::FiorelliArch& arch = Arches::ItemsOf(geometry).fiorelliArch;
        Arches::ArchToothParameters* records[2] = {&arch.m_UpperParameters, &arch.m_LowerParameters};
        uint32_t remaining = length;
        // Four sets of eight entries: the upper record's two halves, then the lower one's.
        for (int set = 0; set < 4; ++set) {
            for (int tooth = 0; tooth < 8; ++tooth) {
                Arches::ArchToothParameters::Entry& entry =
                    records[set / 2]->m_aEntries[(set % 2) * 8 + tooth];
                // Stored as first stripping, space, second stripping.
                float* values[3] = {&entry.fStripping1, &entry.fSpace, &entry.fStripping2};
                for (int v = 0; v < 3 && remaining >= 4; ++v) {
                    if (!in.ReadFloat(*values[v]))
                        return fail("FIORELLIARCH_TOOTH_PARAMETERS", set * 3 + v + 1);
                    remaining -= 4;
                }
            }
        }
        // A declared length that runs past the end of the file fails here.
        if (remaining != 0 && !in.Skip(remaining))
            return fail("FIORELLIARCH_TOOTH_PARAMETERS", 12);
        // The layout follows the spacing values just read.
        arch.Calculate();
        return Inline::Ok;
    }
    case Chunks::IPA:
        return ReadSceneValues<uint32_t>(geometry, in, "Study::LoadChunkIPA", 1,
                                         [&study](Geometry::Geometry&, uint32_t value) {
                                             study.GetSceneFileState(study.currentGeometry).ipa = value;
                                         });
    case Chunks::GEOMETRYOBJECT_BEFORETREATMENT_FIRST:
    case Chunks::GEOMETRYOBJECT_BEFORETREATMENT: {
        if (!needsGeometry())
            return Inline::Failed;
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT";
        int32_t typeCode = 0;
        bool first = false, second = false;
        if (!ReadNumbered(in, who, 1, typeCode, first) ||
            (id == Chunks::GEOMETRYOBJECT_BEFORETREATMENT && !ReadUnder(in, who, 3, second)))
            return Inline::Failed;
        Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
        if (!object) {
            Utils::Log("Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT object not found");
            return Inline::Failed;
        }
        object->GetParameters().beforeTreatment = first;
        if (id == Chunks::GEOMETRYOBJECT_BEFORETREATMENT)
            object->GetParameters().afterTreatment = second;
        return Inline::Ok;
    }
    case Chunks::SEGMENTATION_STEP:
        return ReadSceneValues<int32_t, uint8_t>(geometry, in, "Study::LoadChunkSEGMENTATION_STEP", 1,
                                                 [](Geometry::Geometry& scene, int32_t step, uint8_t flag) {
                                                     scene.GetParameters().segmentationStep = step;
                                                     scene.GetParameters().segmentationStepFlag = flag != 0;
                                                 });
    case Chunks::LAB_BRACKET_VALUES: {
        if (!needsGeometry())
            return Inline::Failed;
        return BracketChunks::ReadLabBracketValues(*geometry, in) ? Inline::Ok : Inline::Failed;
    }
    case Chunks::BRACKETSONWIRE:
        return ReadSceneValues<bool, bool>(geometry, in, "Study::LoadChunkBRACKETSONWIRE", 1,
                                           [](Geometry::Geometry& scene, bool second, bool placement) {
                                               scene.GetParameters().secondWireFlag = second;
                                               scene.GetParameters().wirePlacementFlag = placement;
                                           });
    case Chunks::CONESIZE:
        return ReadSceneValues<int32_t>(
            geometry, in, "Study::LoadChunkCONESIZE", 1,
            [](Geometry::Geometry& scene, int32_t value) { scene.GetParameters().coneSize = value; });
    case Chunks::FC_PIVOTPOINTS: {
        if (!needsGeometry())
            return Inline::Failed;
        // One record per object of the model set at this point of the file; no count.
        for (Geometry::GeometryObject* object : geometry->objects) {
            if (!object)
                continue;
            bool flag = false;
            Math::Point first, second;
            if (!ReadNumbered(in, "Study::LoadChunkFC_PIVOTPOINTS", 1, flag, first, second))
                return Inline::Failed;
            Geometry::GeometryObjectParameters& p = object->GetParameters();
            p.pivotIndex = flag ? 1 : 0;
            p.centerPoints[0] = first;
            p.centerPoints[1] = second;
        }
        return Inline::Ok;
    }
    case Chunks::FC_ZEROMODEL: {
        uint32_t v = 0;
        if (!ReadUnder(in, "Study::LoadChunkFC_ZEROMODEL", 1, v))
            return Inline::Failed;
        study.zeroModel = v == 1 ? 1 : 0;
        return Inline::Ok;
    }
    case Chunks::GEOMETRY_INSERT_PARAMETERS:
        return ReadSceneValues<int32_t, int32_t>(
            geometry, in, "Study::LoadChunkGEOMETRY_INSERT_PARAMETERS", 1,
            [&study](Geometry::Geometry&, int32_t first, int32_t second) {
                SceneFileState& state = study.GetSceneFileState(study.currentGeometry);
                state.insertParameters[0] = first;
                state.insertParameters[1] = second;
            });
    case Chunks::STUDY_LOCKS: {
        if (!needsGeometry())
            return Inline::Failed;
        std::string texts[6];
        for (std::string& text : texts) {
            if (!in.ReadByteString(text)) {
                Utils::Log("Study::LoadChunkLOCKS read error");
                return Inline::Failed;
            }
        }
        for (int i = 0; i < 6; ++i)
            geometry->lockTexts[i] = texts[i];
        return Inline::Ok;
    }
    case Chunks::LAYER_CONTAINER_FILES: {
        uint32_t count = 0;
        // Each name takes at least its 4-byte count.
        if (!in.ReadU32(count) || uint64_t(count) * 4 > in.BytesLeft())
            return fail("LAYER_CONTAINER_FILES", 1);
        for (uint32_t i = 0; i < count; ++i) {
            std::wstring name;
            if (!in.ReadWString(name))
                return fail("LAYER_CONTAINER_FILES", 2);
            study.layers.sourceFiles.push_back(name);
        }
        return Inline::Ok;
    }
    case Chunks::GEOMETRYOBJECT_PHANTOMS:
    case Chunks::ATTACHMENT_TYPES: {
        if (!needsGeometry())
            return Inline::Failed;
        const bool phantoms = id == Chunks::GEOMETRYOBJECT_PHANTOMS;
        const char* name = phantoms ? "GEOMETRYOBJECT_PHANTOMS" : "ATTACHMENT_TYPES";
        const uint64_t recordSize = phantoms ? 5 : 8;
        uint32_t count = 0;
        if (!in.ReadU32(count) || uint64_t(count) * recordSize > in.BytesLeft())
            return fail(name, 1);
        if (count == 0 && length > 4) {
            if (!in.Skip(length - 4))
                return fail(name, 1);
            return Inline::Ok;
        }
        for (uint32_t i = 0; i < count; ++i) {
            int32_t typeCode = 0;
            if (!in.ReadI32(typeCode)) {
                Utils::Log("Study::LoadChunk%s read error(2 - %s)", name,
                           phantoms ? "object type" : "object type");
                return Inline::Failed;
            }
            Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
            if (!object) {
                Utils::Log("Study::LoadChunk%s object not found", name);
                return Inline::Failed;
            }
            if (phantoms) {
                uint8_t flag = 0;
                if (!in.ReadU8(flag)) {
                    Utils::Log("Study::LoadChunk%s read error(2 - phantom bool)", name);
                    return Inline::Failed;
                }
                object->GetParameters().phantom = flag != 0;
            } else {
                int32_t type = 0;
                if (!in.ReadI32(type)) {
                    Utils::Log("Study::LoadChunk%s read error(2 - attachment type)", name);
                    return Inline::Failed;
                }
                object->GetParameters().attachmentKind = type;
            }
        }
        return Inline::Ok;
    }
    case Chunks::ALIGNERS_PARAMETERS: {
        if (!needsGeometry())
            return Inline::Failed;
        float values[3];
        for (int i = 0; i < 3; ++i) {
            if (!in.ReadFloat(values[i])) {
                Utils::Log("Geometry::LoadMIVOAlignersParameters read error (%d)", i + 1);
                return Inline::Failed;
            }
        }
        std::copy(values, values + 3, Arches::ItemsOf(geometry).alignersData.parameters);
        return Inline::Ok;
    }
    default:
        return Inline::NotInline;
    }
}

bool IsRange(uint32_t id, uint32_t first, uint32_t last)
{
    return id >= first && id <= last;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The chunk loop.

bool Study::LoadStudyFile(bool dropPicturesAndNotes)
{
    saveForUpload = 0;
    // The cephalometry list chunks name their analysis through this index: one left from an
    // earlier load or scene would hang them on a picture of another scene.
    currentCephalometry = -1;
    // Everything read here takes effect without becoming an undo step.
    History::DumbCommandsSet quiet;

    if (fileName.empty()) {
        Utils::Log("Study name not set");
        return false;
    }
    const QString path = QString::fromStdWString(fileName);
    const std::string encodedPath = QFile::encodeName(path).toStdString();
    std::ifstream stream(encodedPath, std::ios::binary);
    // The threads that make large meshes read their blocks through a handle of their own.
    PackedFile packedFile(encodedPath);
    packedFile.stream = &stream;
    uint64_t size = 0;
    if (stream.is_open()) {
        stream.seekg(0, std::ios::end);
        const std::istream::pos_type end = stream.tellg();
        stream.seekg(0);
        size = end == std::istream::pos_type(-1) ? 0 : static_cast<uint64_t>(end);
    }
    Utils::Log("File size '%d'", ProgressValue(size));
    Utils::ProgressGuard guard(progress, ProgressValue(size));
    if (progress && size != 0)
        progress->SetRange(0, ProgressValue(size));

    if (!stream.is_open() || !stream.good()) {
        Utils::Log("Can not open file '%s' for reading", path.toLocal8Bit().constData());
        if (progress && size == 0) {
            progress->SetRange(0, 100);
            guard.finalValue = 100;
        }
        return false;
    }
    Utils::Log("Loading study from '%ls'", fileName.c_str());

    StudyFileReader header(stream, size);
    uint32_t word = 0;
    bool known = header.ReadU32(word);
    if (known) {
        known = false;
        for (int32_t tag : ApplicationSettings::ApplicationSettings::Instance().GetKnownFileTags()) {
            const uint32_t kind = static_cast<uint32_t>(tag) & Chunks::kFileKindMask;
            if (kind != 0 && kind == (word & Chunks::kFileKindMask))
                known = true;
        }
    }
    if (!known) {
        Utils::Log("Unknown study file");
        return false;
    }

    // Large meshes are made on threads of their own while the chunks after them are read.
    PendingMeshes pendingMeshes(&packedFile);
    // Unknown chunks before the first scene block belong to the study; they become its own
    // only when the whole file has been read.
    std::vector<StoredChunk> leadingChunks;
    bool sceneBegun = false;
    uint64_t offset = 4;
    for (;;) {
        const std::istream::pos_type here = stream.tellg();
        if (here == std::istream::pos_type(-1) || static_cast<uint64_t>(here) > size) {
            Utils::Log("Study::LoadStudyFile stream error");
            return false;
        }
        StudyFileReader in(stream, size - static_cast<uint64_t>(here));
        if (in.BytesLeft() == 0)
            break; // the end of the file
        uint32_t id = 0, length = 0;
        if (!in.ReadU32(id) || !in.ReadU32(length)) {
            // A chunk header cut off: the file ends inside it.
            Utils::Log("Study::LoadStudyFile chunk header cut off");
            return false;
        }
        Utils::Log("Chunk %x length %d", id, static_cast<int>(length));
        Utils::Log("Loading chunk %d\t%d", static_cast<int>(id), static_cast<int>(length));

        // Meshes still being made are complete before any chunk that might look at them.
        if (!KeepsMeshesPending(id) && !pendingMeshes.Finish()) {
            Utils::Log("Study::LoadStudyFile mesh failed");
            return false;
        }
        bool ok = true;
        const Inline inlineResult = ReadInlineChunk(*this, in, id, length);
        int family = -1;
        if (inlineResult == Inline::Failed) {
            ok = false;
        } else if (inlineResult == Inline::NotInline &&
                   (family = NoteChunks::ReadChunk(*this, in, id, length)) >= 0) {
            // Notes, pictures, files, the custom layout, save history, case record, volume.
            ok = family == 1;
        } else if (inlineResult == Inline::NotInline) {
            const uint32_t form = id & 0xF;
            if (IsRange(id, Chunks::GEOMETRY_FIRST, Chunks::GEOMETRY))
                ok = LoadChunkGEOMETRY(stream, length, id);
            else if (IsRange(id, Chunks::GEOMETRYOBJECT_FIRST, Chunks::GEOMETRYOBJECT_LAST))
                ok = LoadChunkGEOMETRYOBJECT(stream, length, form, false);
            else if (id == Chunks::AUX_GEOMETRYOBJECT)
                ok = LoadChunkGEOMETRYOBJECT(stream, length, 1, true);
            else if (id == Chunks::GEOMETRYOBJECT_OLD)
                ok = LoadChunkGEOMETRYOBJECT_OLD(stream, length);
            else if (id == Chunks::GEOMETRYOBJECT_SURGERY)
                ok = LoadChunkGEOMETRYOBJECT_SURGERY(stream, length, form);
            else if (IsRange(id, Chunks::GEOMETRYGROUP_FIRST, Chunks::GEOMETRYGROUP))
                ok = LoadChunkGEOMETRYGROUP(stream, length, form);
            else if (id == Chunks::GEOMETRYGROUP_OLD)
                ok = LoadChunkGEOMETRYGROUP_OLD(stream, length);
            else if (IsRange(id, Chunks::FC_NEXTGEOMETRY_FIRST, Chunks::FC_NEXTGEOMETRY))
                ok = LoadChunkFC_NEXTGEOMETRY(stream, length, id, dropPicturesAndNotes);
            else if (IsRange(id, Chunks::PERSONAL_INFORMATION_FIRST, Chunks::PERSONAL_INFORMATION))
                ok = LoadChunkPersonalInformation(stream, length, id);
            else if (id == Chunks::GUARDIANS)
                ok = LoadGuardians(in);
            else if (id == Chunks::RUSSIAN_CARD_0 || id == Chunks::RUSSIAN_CARD_1 ||
                     id == Chunks::RUSSIAN_CARD_3)
                ok = LoadRusianData(in, id);
            else if (id == Chunks::INTERVIEW_FIRST || id == Chunks::INTERVIEW)
                ok = LoadInterview(in, id);
            else if (IsRange(id, Chunks::DOCTOR_INTERVIEW_FIRST, Chunks::DOCTOR_INTERVIEW))
                ok = LoadDoctorInterview(in, id);
            else if (IsRange(id, Chunks::DOCTOR_INTERVIEW_2_FIRST, Chunks::DOCTOR_INTERVIEW_2))
                ok = LoadTreatmentSchedule(in);
            else if (IsRange(id, Chunks::DIAGNOSTICS_FIRST, Chunks::DIAGNOSTICS))
                ok = LoadDiagnostics(in, id);
            else if (IsRange(id, Chunks::LAB_BRACKET_OLD_FIRST, Chunks::LAB_BRACKET_OLD_LAST) ||
                     IsRange(id, Chunks::LAB_BRACKET_FIRST, Chunks::LAB_BRACKET))
                ok = currentGeometry && BracketChunks::ReadLabBracket(*currentGeometry, in, id);
            else if (id == Chunks::MOTION)
                ok = currentGeometry && BracketChunks::ReadMotion(*currentGeometry, in);
            else if (IsApplianceOrSideChunk(id))
                ok = LoadApplianceOrSideChunk(stream, id, length);
            else if (MeasurementChunks::IsMeasurementChunk(id))
                ok = MeasurementChunks::Read(currentGeometry.get(), in, id, length);
            else if (IsRange(id, Chunks::IMPLANT_OLD_FIRST, Chunks::IMPLANT))
                ok = ImplantChunks::ReadImplant(currentGeometry.get(), in, id, length);
            else if (id == Chunks::ZEBRIS_DATA)
                ok = ImplantChunks::ReadZebrisData(currentGeometry.get(), in, length);
            else if (CephalometryChunks::IsCephalometryChunk(id))
                ok = CephalometryChunks::ReadChunk(currentGeometry.get(), in, id, length, currentCephalometry);
            else if (!Chunks::IsKnownChunk(id)) {
                // A chunk of a newer version: kept as read, with the scene whose block holds
                // it (before the first block, with the study), and written back on save.
                Utils::Log("Skipped chunk %x", id);
                StoredChunk chunk;
                chunk.id = id;
                ok = length <= in.BytesLeft();
                if (ok) {
                    chunk.bytes.resize(length);
                    ok = in.ReadBytes(chunk.bytes.data(), length);
                }
                if (ok && sceneBegun && currentGeometry)
                    GetSceneFileState(currentGeometry).unknownChunks.push_back(std::move(chunk));
                else if (ok)
                    leadingChunks.push_back(std::move(chunk));
            } else {
                // The volume slices while the volume is skipped, and the chunk kinds without
                // a reader in this program yet: moved over by length.
                if (!(id == Chunks::DICOMBITMAP && skipVolume))
                    Utils::Log("Skipped chunk %x", id);
                ok = in.Skip(length);
            }
        }
        // A read that ran into the end of the file is a cut-off file, never a success.
        if (!ok || stream.fail()) {
            Utils::Log("Study::LoadStudyFile chunk %x failed", id);
            return false;
        }
        if (IsRange(id, Chunks::FC_NEXTGEOMETRY_FIRST, Chunks::FC_NEXTGEOMETRY))
            sceneBegun = true;
        offset += uint64_t(length) + Chunks::kFrameSize;
        if (progress)
            progress->SetValue(ProgressValue(std::min(offset, size)));
    }

    if (!pendingMeshes.Finish()) {
        Utils::Log("Study::LoadStudyFile mesh failed");
        return false;
    }
    // The end of the file: finish the model set being filled.
    Geometry::Geometry* geometry = currentGeometry.get();
    if (geometry) {
        if (dropPicturesAndNotes)
            DropPicturesAndNotes(*geometry);
        for (Geometry::GeometryObject* object : geometry->objects) {
            if (object)
                object->CalculateAxes();
        }
        // The first shown object outside any group is selected, else the first shown group.
        Geometry::GeometryParameters& p = geometry->GetParameters();
        bool selected = false;
        for (Geometry::GeometryObject* object : geometry->objects) {
            if (object && !object->IsInGroup() && object->IsVisible()) {
                p.selectedObjectType = object->GetType();
                p.selectionIsObject = true;
                selected = true;
                break;
            }
        }
        if (!selected) {
            for (Geometry::GeometryGroup* group : geometry->groups) {
                if (group && group->IsVisible()) {
                    p.selectedGroupId = group->GetParameters().ownId;
                    p.selectionIsObject = false;
                    break;
                }
            }
        }
    }
    VolumeChunks::RestoreWindows(layers, imageRange);
    for (StoredChunk& chunk : leadingChunks)
        leadingUnknownChunks.push_back(std::move(chunk));
    Utils::Log("Study loaded");
    return true;
}

} // namespace Studies
} // namespace Mivo
