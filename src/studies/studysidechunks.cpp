// The chunks that add data to a mesh object already read (found by its type code): its
// surgery matrix and locks, named matrices, texture, curve points and attachment vectors;
// and the scene's names of its named-matrix sets. Each reader works on the chunk's own
// bytes only (a reader bounded by the declared length), so no count or size it reads can
// make it allocate or read beyond the chunk.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "utils/compression.h"
#include "utils/log.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;

namespace {

// zlib cannot inflate more than about 1032 bytes from one packed byte.
constexpr uint64_t kSideMaxInflateRatio = 1032;
constexpr uint64_t kSideInflateSlack = 64;

// The fields of a tolerant chunk: each is read only while the declared payload has bytes
// left, so a shorter chunk of an older writer leaves the later fields at their defaults.
class TolerantFields
{
public:
    TolerantFields(std::istream& stream, uint32_t length)
        : in(stream, std::min<uint64_t>(length, StreamBytesLeft(stream))), remaining(length)
    {
    }

    bool Has() const { return remaining != 0; }
    void Take(uint64_t size) { remaining = remaining > size ? remaining - size : 0; }
    uint64_t Remaining() const { return remaining; }
    // Passes over what the chunk holds beyond the fields read. A chunk whose declared
    // length runs past the end of the file is a cut-off file: passing over only what is
    // there would end the load at the end of the file as if it were complete.
    bool SkipRest() { return remaining == 0 || in.Skip(remaining); }

    StudyFileReader in;

private:
    uint64_t remaining;
};

} // namespace

bool Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(%d)", n);
        return false;
    };
    TolerantFields f(stream, length);
    int32_t typeCode = 0;
    if (f.Has()) {
        if (!f.in.ReadI32(typeCode))
            return fail(1);
        f.Take(4);
    }
    Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
    if (!object)
        return fail(1);
    uint8_t movable = 0;
    if (f.Has()) {
        if (!f.in.ReadU8(movable))
            return fail(2);
        f.Take(1);
    }
    Math::Matrix matrix; // the identity when the chunk ends first
    if (f.Has()) {
        if (!f.in.ReadMatrix(matrix))
            return fail(3);
        f.Take(Chunks::kMatrixSize);
    }
    uint8_t locked = 0;
    if (f.Has()) {
        if (!f.in.ReadU8(locked))
            return fail(4);
        f.Take(1);
    }
    Geometry::GeometryObjectParameters& p = object->GetParameters();
    // Teeth and attachments can always be moved.
    p.manipulable = Geometry::GeometryObjectTypes::IsToothOrAttachment(typeCode) || movable == 1;
    p.supportMatrix = matrix;
    p.locked = locked == 1;
    return f.SkipRest() || fail(4);
}

bool Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](const char* what, int n) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES read %serror(%d)", what, n);
        return false;
    };
    TolerantFields f(stream, length);
    int32_t typeCode = 0;
    uint32_t count = 0;
    if (f.Has()) {
        if (!f.in.ReadI32(typeCode))
            return fail("", 1);
        f.Take(4);
    }
    if (length != 4 && f.Has()) {
        if (!f.in.ReadU32(count))
            return fail("", 2);
        f.Take(4);
    }
    Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
    if (!object) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES object not found");
        return false;
    }
    uint32_t id = 0;
    Math::Matrix matrix;
    bool any = false;
    for (uint32_t i = 0; i < count; ++i) {
        if (!f.Has()) {
            // The entries the chunk does not hold repeat the last one read: storing it
            // again changes nothing, so only a chunk without any entry stores (0, identity).
            if (!any)
                object->SetNamedMatrix(id, matrix, nullptr);
            break;
        }
        if (!f.in.ReadU32(id))
            return fail("matrix ", 1);
        f.Take(4);
        if (f.Has()) {
            if (!f.in.ReadMatrix(matrix))
                return fail("matrix ", 2);
            f.Take(Chunks::kMatrixSize);
        }
        object->SetNamedMatrix(id, matrix, nullptr);
        any = true;
    }
    return true;
}

bool Study::LoadChunkGEOMETRY_NAMEDMATRICES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkGEOMETRY_NAMEDMATRICES read error(%d)", n);
        return false;
    };
    TolerantFields f(stream, length);
    uint32_t count = 0, first = NamedMatrices::NamedMatricesRecord::NoId,
             second = NamedMatrices::NamedMatricesRecord::NoId;
    if (f.Has()) {
        if (!f.in.ReadU32(count))
            return fail(1);
        f.Take(4);
    }
    if (f.Has()) {
        if (!f.in.ReadU32(first))
            return fail(2);
        f.Take(4);
    }
    if (f.Has()) {
        if (!f.in.ReadU32(second))
            return fail(3);
        f.Take(4);
    }
    // Each entry holds at least its id and the count of its name.
    if (uint64_t(count) * 8 > f.in.BytesLeft())
        return fail(1);
    NamedMatrices::NamedMatricesRecord& record = geometry->GetNamedMatricesRecord();
    record.initialId = first;
    record.activeId = second;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        std::wstring name;
        if (!f.in.ReadU32(id) || !f.in.ReadWString(name)) {
            Utils::Log("Study::LoadChunkGEOMETRY_NAMEDMATRICES read error(4)");
            return false;
        }
        record.names[id] = name;
    }
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_TEXTURES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(%d)", n);
        return false;
    };
    TolerantFields f(stream, length);
    int32_t typeCode = 0;
    uint32_t count = 0, coordinatesSize = 0, packedSize = 0;
    if (f.Has()) {
        if (!f.in.ReadI32(typeCode))
            return fail(1);
        f.Take(4);
    }
    Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
    if (!object)
        return fail(2);
    uint32_t* sizes[3] = {&count, &coordinatesSize, &packedSize};
    for (int i = 0; i < 3; ++i) {
        if (f.Has()) {
            if (!f.in.ReadU32(*sizes[i]))
                return fail(3 + i);
            f.Take(4);
        }
    }
    // The coordinates must fill the records the count names, from no more packed bytes
    // than the chunk holds; anything else is damage, refused before allocating.
    const uint64_t needed = uint64_t(count) * Chunks::kTextureCoordinateSize;
    if (needed > coordinatesSize || packedSize > f.in.BytesLeft() ||
        uint64_t(coordinatesSize) > uint64_t(packedSize) * kSideMaxInflateRatio + kSideInflateSlack)
        return fail(6);
    std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[packedSize ? packedSize : 1]());
    std::unique_ptr<uint8_t[]> coordinates(new (std::nothrow)
                                               uint8_t[coordinatesSize ? coordinatesSize : 1]());
    if (!packed || !coordinates)
        return fail(6);
    if (!f.in.ReadBytes(packed.get(), packedSize))
        return fail(7);
    f.Take(packedSize);
    uint32_t inflated = coordinatesSize;
    if (packedSize > 0 &&
        (!Utils::Uncompress(coordinates.get(), inflated, packed.get(), packedSize) || inflated < needed))
        return fail(8);
    if (packedSize == 0 && needed > 0)
        return fail(8);
    if (!object->CreateTextureCooridnates(count))
        return fail(9);
    Geometry::TextureCoordinate* target = object->GetTextureCoordinates();
    const uint8_t* at = coordinates.get();
    for (uint32_t i = 0; i < count; ++i)
        for (int corner = 0; corner < 3; ++corner)
            for (int k = 0; k < 2; ++k, at += 4)
                std::memcpy(&target[i].uv[corner][k], at, 4);

    uint32_t pictureSize = 0;
    if (!f.in.ReadU32(pictureSize))
        return fail(10);
    f.Take(4);
    if (pictureSize > f.in.BytesLeft())
        return fail(12);
    std::vector<uint8_t> picture;
    try {
        picture.resize(pictureSize);
    } catch (const std::bad_alloc&) {
        return fail(12);
    }
    if (pictureSize > 0 && !f.in.ReadBytes(picture.data(), pictureSize))
        return fail(13);
    f.Take(pictureSize);
    // The bytes are kept as stored: the next save writes them unchanged.
    object->SetTextureFromEncoded(std::move(picture));
    return f.SkipRest() || fail(13);
}

bool Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT read error(%d)", n);
        return false;
    };
    StudyFileReader in(stream, std::min<uint64_t>(length, StreamBytesLeft(stream)));
    int32_t typeCode = 0;
    if (!in.ReadI32(typeCode))
        return fail(1);
    Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
    if (!object) {
        // An auxiliary object's curve follows its own chunk.
        for (Geometry::GeometryObject* extra : geometry->extraObjects) {
            if (extra && extra->GetType() == typeCode)
                object = extra;
        }
    }
    if (!object) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT object not found");
        return false;
    }
    bool curve = false;
    float thickness = 0.0f;
    uint32_t count = 0;
    if (!in.ReadFlag(curve))
        return fail(2);
    if (!in.ReadFloat(thickness))
        return fail(3);
    if (!in.ReadU32(count) || uint64_t(count) * Chunks::kPointSize > in.BytesLeft())
        return fail(4);
    std::vector<Math::Point> points(count);
    for (Math::Point& point : points) {
        if (!in.ReadPoint(point))
            return fail(5);
    }
    Geometry::GeometryObjectParameters& p = object->GetParameters();
    object->SetCurveObject(curve);
    p.curveThickness = thickness;
    p.curvePoints.insert(p.curvePoints.end(), points.begin(), points.end());
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS read error(%d)", n);
        return false;
    };
    StudyFileReader in(stream, std::min<uint64_t>(length, StreamBytesLeft(stream)));
    int32_t typeCode = 0;
    if (!in.ReadI32(typeCode))
        return fail(1);
    Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
    if (!object) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS object not found");
        return false;
    }
    // A shorter block is passed over: the attachment's vectors are reset when it is linked.
    if (length < Chunks::kAttachmentVectorsLength)
        return length <= 4 || in.Skip(length - 4) || fail(2);
    Math::Point offset, sagittal, axial, coronal;
    Math::Matrix scale;
    float last = 0.0f;
    if (!in.ReadPoint(offset))
        return fail(2);
    if (!in.ReadMatrix(scale))
        return fail(3);
    if (!in.ReadPoint(sagittal))
        return fail(4);
    if (!in.ReadPoint(axial))
        return fail(5);
    if (!in.ReadPoint(coronal))
        return fail(6);
    if (!in.ReadFloat(last))
        return fail(7);
    if (length > Chunks::kAttachmentVectorsLength && !in.Skip(length - Chunks::kAttachmentVectorsLength))
        return fail(7);
    // The attachment's placement block: offset point, three vectors and the seat value,
    // whose 32 bits are kept as they were stored.
    object->furtherPoints[0] = offset;
    object->GetParameters().scaleMatrix = scale;
    object->furtherPoints[1] = sagittal;
    object->furtherPoints[2] = axial;
    object->furtherPoints[3] = coronal;
    object->furtherPoints[4] = Math::Point(last, 0.0f, 0.0f);
    object->attachmentVectorsLoaded = true;
    return true;
}

} // namespace Studies
} // namespace Mivo
