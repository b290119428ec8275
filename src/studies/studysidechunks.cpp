// The chunks that add data to a mesh object already read (found by its type code): its
// surgery matrix and locks, named matrices, texture, curve points and attachment vectors;
// and the scene's names of its named-matrix sets. Each reader works on the chunk's own
// bytes only (a reader bounded by the declared length), so no count or size it reads can
// make it allocate or read beyond the chunk.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "studies/studychunkfields.h"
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
using ChunkFields::Failed;

namespace {

// zlib cannot inflate more than about 1032 bytes from one packed byte.
constexpr uint64_t kSideMaxInflateRatio = 1032;
constexpr uint64_t kSideInflateSlack = 64;

// Reads the type code a side chunk starts with and finds the scene's object of that type
// (with orAuxiliary, else the last auxiliary object of that type). Null, logged, when the
// chunk is cut off before it or the scene holds no such object.
Geometry::GeometryObject* ReadSideChunkObject(Geometry::Geometry& geometry, StudyFileReader& in,
                                              const char* who, bool orAuxiliary)
{
    int32_t typeCode = 0;
    if (!ChunkFields::ReadUnder(in, who, 1, typeCode))
        return nullptr;
    Geometry::GeometryObject* object = geometry.GetGeometryObjectOfType(typeCode);
    if (!object && orAuxiliary) {
        for (Geometry::GeometryObject* extra : geometry.extraObjects) {
            if (extra && extra->GetType() == typeCode)
                object = extra;
        }
    }
    if (!object)
        Utils::Log("%s object not found", who);
    return object;
}

// Reads a chunk that adds to the scene being filled: read gets the scene and the chunk's
// fields, whose reader is bounded by the declared length. False when there is no scene.
template <class Read>
bool ReadSideChunk(Geometry::Geometry* geometry, std::istream& stream, uint32_t length, Read read)
{
    if (!geometry)
        return false;
    StudyFileReader in(stream, ChunkFields::ChunkBytes(stream, length));
    ChunkFields::TolerantFields fields(in, length);
    return read(*geometry, fields);
}

} // namespace

bool Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE";
        int32_t typeCode = 0;
        if (!f.Optional(typeCode, who, 1))
            return false;
        Geometry::GeometryObject* object = scene.GetGeometryObjectOfType(typeCode);
        if (!object)
            return Failed(who, 1);
        uint8_t movable = 0, locked = 0;
        Math::Matrix matrix; // the identity when the chunk ends first
        if (!f.Optional(movable, who, 2) || !f.Optional(matrix, who, 3) || !f.Optional(locked, who, 4))
            return false;
        Geometry::GeometryObjectParameters& p = object->GetParameters();
        // Teeth and attachments can always be moved.
        p.manipulable = Geometry::GeometryObjectTypes::IsToothOrAttachment(typeCode) || movable == 1;
        p.supportMatrix = matrix;
        p.locked = locked == 1;
        return f.SkipRest() || Failed(who, 4);
    });
}

bool Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES";
        auto matrixFailed = [who](int n) {
            Utils::Log("%s read matrix error(%d)", who, n);
            return false;
        };
        int32_t typeCode = 0;
        uint32_t count = 0;
        if (!f.Optional(typeCode, who, 1) || (length != 4 && !f.Optional(count, who, 2)))
            return false;
        Geometry::GeometryObject* object = scene.GetGeometryObjectOfType(typeCode);
        if (!object) {
            Utils::Log("%s object not found", who);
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
            if (!f.Optional(id))
                return matrixFailed(1);
            if (!f.Optional(matrix))
                return matrixFailed(2);
            object->SetNamedMatrix(id, matrix, nullptr);
            any = true;
        }
        return true;
    });
}

bool Study::LoadChunkGEOMETRY_NAMEDMATRICES(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRY_NAMEDMATRICES";
        StudyFileReader& in = f.in;
        uint32_t count = 0, first = NamedMatrices::NamedMatricesRecord::NoId,
                 second = NamedMatrices::NamedMatricesRecord::NoId;
        if (!f.Optional(count, who, 1) || !f.Optional(first, who, 2) || !f.Optional(second, who, 3))
            return false;
        // Each entry holds at least its id and the count of its name.
        if (uint64_t(count) * 8 > in.BytesLeft())
            return Failed(who, 1);
        NamedMatrices::NamedMatricesRecord& record = scene.GetNamedMatricesRecord();
        record.initialId = first;
        record.activeId = second;
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t id = 0;
            std::wstring name;
            if (!ChunkFields::ReadUnder(in, who, 4, id, name))
                return false;
            record.names[id] = name;
        }
        return true;
    });
}

bool Study::LoadChunkGEOMETRYOBJECT_TEXTURES(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_TEXTURES";
        StudyFileReader& in = f.in;
        int32_t typeCode = 0;
        uint32_t count = 0, coordinatesSize = 0, packedSize = 0;
        if (!f.Optional(typeCode, who, 1))
            return false;
        Geometry::GeometryObject* object = scene.GetGeometryObjectOfType(typeCode);
        if (!object)
            return Failed(who, 2);
        if (!f.Optional(count, who, 3) || !f.Optional(coordinatesSize, who, 4) ||
            !f.Optional(packedSize, who, 5))
            return false;
        // The coordinates must fill the records the count names, from no more packed bytes
        // than the chunk holds; anything else is damage, refused before allocating.
        const uint64_t needed = uint64_t(count) * Chunks::kTextureCoordinateSize;
        if (needed > coordinatesSize || packedSize > in.BytesLeft() ||
            uint64_t(coordinatesSize) > uint64_t(packedSize) * kSideMaxInflateRatio + kSideInflateSlack)
            return Failed(who, 6);
        std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[packedSize ? packedSize : 1]());
        std::unique_ptr<uint8_t[]> coordinates(new (std::nothrow)
                                                   uint8_t[coordinatesSize ? coordinatesSize : 1]());
        if (!packed || !coordinates)
            return Failed(who, 6);
        if (!in.ReadBytes(packed.get(), packedSize))
            return Failed(who, 7);
        f.Take(packedSize);
        uint32_t inflated = coordinatesSize;
        if (packedSize > 0 &&
            (!Utils::Uncompress(coordinates.get(), inflated, packed.get(), packedSize) || inflated < needed))
            return Failed(who, 8);
        if (packedSize == 0 && needed > 0)
            return Failed(who, 8);
        if (!object->CreateTextureCooridnates(count))
            return Failed(who, 9);
        Geometry::TextureCoordinate* target = object->GetTextureCoordinates();
        const uint8_t* at = coordinates.get();
        for (uint32_t i = 0; i < count; ++i)
            for (int corner = 0; corner < 3; ++corner)
                for (int k = 0; k < 2; ++k, at += 4)
                    std::memcpy(&target[i].uv[corner][k], at, 4);

        uint32_t pictureSize = 0;
        if (!ChunkFields::ReadUnder(in, who, 10, pictureSize))
            return false;
        f.Take(4);
        if (pictureSize > in.BytesLeft())
            return Failed(who, 12);
        std::vector<uint8_t> picture;
        try {
            picture.resize(pictureSize);
        } catch (const std::bad_alloc&) {
            return Failed(who, 12);
        }
        if (pictureSize > 0 && !in.ReadBytes(picture.data(), pictureSize))
            return Failed(who, 13);
        f.Take(pictureSize);
        // The bytes are kept as stored: the next save writes them unchanged.
        object->SetTextureFromEncoded(std::move(picture));
        return f.SkipRest() || Failed(who, 13);
    });
}

bool Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT";
        StudyFileReader& in = f.in;
        // An auxiliary object's curve follows its own chunk.
        Geometry::GeometryObject* object = ReadSideChunkObject(scene, in, who, true);
        if (!object)
            return false;
        bool curve = false;
        float thickness = 0.0f;
        uint32_t count = 0;
        if (!ChunkFields::ReadNumbered(in, who, 2, curve, thickness))
            return false;
        if (!in.ReadU32(count) || uint64_t(count) * Chunks::kPointSize > in.BytesLeft())
            return Failed(who, 4);
        std::vector<Math::Point> points(count);
        for (Math::Point& point : points) {
            if (!in.ReadPoint(point))
                return Failed(who, 5);
        }
        Geometry::GeometryObjectParameters& p = object->GetParameters();
        object->SetCurveObject(curve);
        p.curveThickness = thickness;
        p.curvePoints.insert(p.curvePoints.end(), points.begin(), points.end());
        return true;
    });
}

bool Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(std::istream& stream, uint32_t length)
{
    return ReadSideChunk(currentGeometry.get(), stream, length, [&](auto& scene, auto& f) {
        const char* who = "Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS";
        StudyFileReader& in = f.in;
        Geometry::GeometryObject* object = ReadSideChunkObject(scene, in, who, false);
        if (!object)
            return false;
        // A shorter block is passed over: the attachment's vectors are reset when it is linked.
        if (length < Chunks::kAttachmentVectorsLength)
            return length <= 4 || in.Skip(length - 4) || Failed(who, 2);
        Math::Point offset, sagittal, axial, coronal;
        Math::Matrix scale;
        float last = 0.0f;
        if (!ChunkFields::ReadNumbered(in, who, 2, offset, scale, sagittal, axial, coronal, last))
            return false;
        if (length > Chunks::kAttachmentVectorsLength && !in.Skip(length - Chunks::kAttachmentVectorsLength))
            return Failed(who, 7);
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
    });
}

} // namespace Studies
} // namespace Mivo
