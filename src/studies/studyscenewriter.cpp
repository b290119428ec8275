#include "studies/studyscenewriter.h"

#include "arches/arch.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "images/internalimage.h"
#include "math/md5.h"
#include "studies/customviewlayout.h"
#include "studies/scenefilestate.h"
#include "studies/study.h"
#include "studies/studyappliancechunks.h"
#include "studies/studybracketchunks.h"
#include "studies/studycephalometrychunks.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilewriter.h"
#include "studies/studyimplantchunks.h"
#include "studies/studymeasurementchunks.h"
#include "studies/studynotechunks.h"
#include "studies/studypatientchunks.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;
using Geometry::GeometryGroup;
using Geometry::GeometryObject;

namespace {

inline void PutU32(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
}

inline void PutFloat(uint8_t* at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutU32(at, bits);
}

// The mesh blob records of count faces: three uint32 indices, the low and the high flag byte.
void PutFaceRecords(const Geometry::Face* faces, uint64_t count, uint8_t* at)
{
    for (uint64_t i = 0; i < count; ++i, at += Chunks::kMeshFaceSize) {
        const Geometry::Face& face = faces[i];
        PutU32(at, face.a);
        PutU32(at + 4, face.b);
        PutU32(at + 8, face.c);
        at[12] = face.flags;  // low byte of the 16-bit face flags
        at[13] = face.flags2; // high byte
    }
}

// The mesh blob records of count vertices: the position.
void PutVertexRecords(const Geometry::Vertex* vertices, uint64_t count, uint8_t* at)
{
    for (uint64_t i = 0; i < count; ++i, at += Chunks::kMeshVertexSize) {
        const Math::Point& p = vertices[i].position;
        PutFloat(at, p.x);
        PutFloat(at + 4, p.y);
        PutFloat(at + 8, p.z);
    }
}

// Records per slice of a streamed mesh blob: a slice stays in the cache from being written
// to being read by deflate.
constexpr uint64_t kMeshSliceRecords = 4096;

// Mesh bytes of a scene from which its blobs are compressed on helper threads.
constexpr uint64_t kParallelMeshBytes = 1u << 20;

// The 3D arch: its two curves and its measured points (all three empty while the arch is
// not built), then the spacing values of both jaws, each entry stored as first stripping,
// space, second stripping.
bool WriteFiorelliArchChunks(StudyFileWriter& out, const Arches::FiorelliArch& arch)
{
    const bool built = arch.IsValid();
    for (const bool upper : {true, false}) {
        const std::vector<Math::Point>& curve = upper ? arch.m_vUpperCurve : arch.m_vLowerCurve;
        const uint64_t length = built ? Chunks::kPointSize * uint64_t(curve.size()) : 0;
        if (length > 0xFFFFFFFFull)
            return false;
        out.BeginChunk(upper ? Chunks::FIORELLIARCH_UPPER : Chunks::FIORELLIARCH_LOWER, uint32_t(length));
        if (built) {
            for (const Math::Point& point : curve)
                out.WritePoint(point);
        }
        if (!out.EndChunk())
            return false;
    }

    uint64_t count = 0;
    if (built) {
        for (const std::vector<Math::Point>& list : arch.m_vToothPoints)
            count += list.size();
    }
    if ((Chunks::kPointSize + 1) * count > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::FIORELLIARCH_POINTS, uint32_t((Chunks::kPointSize + 1) * count));
    if (built) {
        for (uint8_t kind = 0; kind < 4; ++kind) {
            for (const Math::Point& point : arch.m_vToothPoints[kind]) {
                out.WriteByte(kind);
                out.WritePoint(point);
            }
        }
    }
    if (!out.EndChunk())
        return false;

    out.BeginChunk(Chunks::FIORELLIARCH_TOOTH_PARAMETERS, 2 * Arches::ArchToothParameters::kEntryCount * 12);
    for (const Arches::ArchToothParameters* record : {&arch.m_UpperParameters, &arch.m_LowerParameters}) {
        for (const Arches::ArchToothParameters::Entry& entry : record->m_aEntries) {
            out.WriteFloat(entry.fStripping1);
            out.WriteFloat(entry.fSpace);
            out.WriteFloat(entry.fStripping2);
        }
    }
    return out.EndChunk();
}

// The object whose chunks are written in place of this one: its pending replacement.
GeometryObject& Stored(GeometryObject& object)
{
    GeometryObject* replacement = object.GetAlternativeObject();
    return replacement ? *replacement : object;
}

// MAXILLAARCH / MANDIBLEARCH: the arch's parameter block, its current form as a position
// in its list of forms.
bool WriteArchChunk(StudyFileWriter& out, uint32_t id, const Arches::Arch& arch)
{
    constexpr uint32_t kArchLength = 122;
    out.BeginChunk(id, kArchLength);
    const int32_t form = arch.GetCurrentShapeIndex();
    out.WriteI32(form < 0 ? 0 : form);
    out.WriteFlag(arch.m_bLocked);
    out.WriteFloat(arch.m_fBeginClipping);
    out.WriteFloat(arch.m_fEndClipping);
    out.WritePoint(arch.m_ptScale);
    out.WritePoint(arch.m_ptPosition);
    out.WritePoint(arch.m_ptRotation);
    out.WriteFlag(arch.m_bShowBolton);
    out.WriteFloat(arch.m_fMiddlePointOffset);
    out.WriteI32(arch.m_nBoltonMode);
    for (float offset : arch.m_fToothOffsets)
        out.WriteFloat(offset);
    return out.EndChunk();
}

} // namespace

StudySceneWriter::StudySceneWriter(StudyFileWriter& out, Utils::Progress* progress, bool omitPatientData)
    : out(out), progress(progress), omitPatientData(omitPatientData)
{
}

StudySceneWriter::~StudySceneWriter()
{
    StopMeshBlobs();
}

bool StudySceneWriter::Buffer::Reserve(uint64_t size)
{
    if (size <= capacity)
        return true;
    if (size > 0xFFFFFFFFull)
        return false; // beyond what the uint32 size fields can describe
    // Grown to the need of the largest object so far; the old contents are not kept.
    data.reset();
    capacity = 0;
    data.reset(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!data)
        return false;
    capacity = size;
    return true;
}

uint64_t StudySceneWriter::MeshBlobSize(const GeometryObject& object)
{
    return Chunks::kMeshFaceSize * static_cast<uint64_t>(object.GetFaceCount()) +
           Chunks::kMeshVertexSize * static_cast<uint64_t>(object.GetVertexCount());
}

void StudySceneWriter::BuildMeshBlob(const GeometryObject& object, uint8_t* destination)
{
    const uint64_t faceCount = object.GetFaceCount();
    PutFaceRecords(object.GetFaces(), faceCount, destination);
    PutVertexRecords(object.GetVertices(), object.GetVertexCount(), destination + Chunks::kMeshFaceSize * faceCount);
}

bool StudySceneWriter::PackMeshBlob(const GeometryObject& object, Buffer& slice, Buffer& packed,
                                    uint32_t& packedSize, const char*& errorText)
{
    const uint64_t rawSize = MeshBlobSize(object);
    if (rawSize > 0xFFFFFFFFull ||
        !slice.Reserve(kMeshSliceRecords * std::max(Chunks::kMeshFaceSize, Chunks::kMeshVertexSize))) {
        errorText = "Study::SaveGeometry Memory allocation error (2)";
        return false;
    }
    const uint64_t capacity = rawSize + Utils::GetCompressReserve(static_cast<uint32_t>(rawSize));
    if (!packed.Reserve(capacity)) {
        errorText = "Study::SaveGeometry Memory allocation error";
        return false;
    }
    // The blob goes through deflate a slice at a time instead of being built whole first:
    // the same bytes, without a second copy of the mesh to write and read back.
    Utils::PieceCompressor compressor(packed.data.get(), static_cast<uint32_t>(capacity));
    uint8_t* at = slice.data.get();
    bool ok = true;
    const uint64_t faceCount = object.GetFaceCount();
    for (uint64_t first = 0; ok && first < faceCount; first += kMeshSliceRecords) {
        const uint64_t count = std::min(kMeshSliceRecords, faceCount - first);
        PutFaceRecords(object.GetFaces() + first, count, at);
        ok = compressor.Add(at, static_cast<uint32_t>(count * Chunks::kMeshFaceSize));
    }
    const uint64_t vertexCount = object.GetVertexCount();
    for (uint64_t first = 0; ok && first < vertexCount; first += kMeshSliceRecords) {
        const uint64_t count = std::min(kMeshSliceRecords, vertexCount - first);
        PutVertexRecords(object.GetVertices() + first, count, at);
        ok = compressor.Add(at, static_cast<uint32_t>(count * Chunks::kMeshVertexSize));
    }
    if (!ok || !compressor.Finish(packedSize)) {
        errorText = "Study::SaveGeometry compression error";
        return false;
    }
    return true;
}

bool StudySceneWriter::CompressMeshBlob(const GeometryObject& object, uint32_t& compressedSize)
{
    const char* errorText = nullptr;
    if (PackMeshBlob(object, rawBuffer, compressedBuffer, compressedSize, errorText))
        return true;
    Utils::Log("%s", errorText);
    return false;
}

// The mesh blobs of one scene, compressed ahead of the writer. Helpers and the writer take
// blobs in list order; the writer, when it needs a blob no one has taken yet, packs the
// blobs up to it itself, so the save goes on even where no helper could be started.
struct StudySceneWriter::MeshPacking
{
    struct Item
    {
        const GeometryObject* object = nullptr;
        Buffer packed;
        uint32_t packedSize = 0;
        const char* errorText = nullptr;
        bool ok = false;
        bool done = false; // under the mutex
    };

    std::vector<Item> items; // sized before any helper starts, never resized while they run
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    size_t written = 0; // items handed to the writer
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> helpers;

    // Packs the first item no thread has taken; false when none is left.
    bool PackNext(Buffer& slice)
    {
        if (stop.load())
            return false;
        const size_t index = next.fetch_add(1);
        if (index >= items.size())
            return false;
        Item& item = items[index];
        bool ok = false;
        uint32_t size = 0;
        const char* errorText = nullptr;
        try {
            ok = PackMeshBlob(*item.object, slice, item.packed, size, errorText);
        } catch (...) {
            errorText = "Study::SaveGeometry Memory allocation error";
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            item.ok = ok;
            item.packedSize = size;
            item.errorText = errorText;
            item.done = true;
        }
        finished.notify_all();
        return true;
    }

    // The packed blob of object when it is the next one on the list, waited for; null when
    // object is not the next one.
    Item* Take(const GeometryObject& object, Buffer& slice)
    {
        if (written >= items.size() || items[written].object != &object)
            return nullptr;
        const size_t index = written++;
        while (next.load() <= index && PackNext(slice)) {
        }
        Item& item = items[index];
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [&item] { return item.done; });
        return &item;
    }

    void Stop()
    {
        stop = true;
        for (std::thread& helper : helpers)
            helper.join();
        helpers.clear();
    }
};

void StudySceneWriter::StartMeshBlobs(const std::vector<GeometryObject*>& objects)
{
    StopMeshBlobs();
    uint64_t total = 0;
    size_t count = 0;
    for (const GeometryObject* object : objects) {
        if (object) {
            total += MeshBlobSize(*object);
            ++count;
        }
    }
    // Below a few megabytes of mesh the threads would cost about what they save; a thread
    // that runs beside others of its kind keeps to its limit.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    size_t threads = std::min<size_t>({cores, size_t(8), count});
    const size_t limit = Utils::ThreadPartsLimit();
    if (limit > 0)
        threads = std::min(threads, limit);
    if (total < kParallelMeshBytes || threads < 2)
        return;
    std::unique_ptr<MeshPacking> started(new (std::nothrow) MeshPacking);
    if (!started)
        return;
    started->items.resize(count);
    size_t index = 0;
    for (const GeometryObject* object : objects)
        if (object)
            started->items[index++].object = object;
    MeshPacking* shared = started.get();
    for (size_t helper = 1; helper < threads; ++helper) {
        try {
            shared->helpers.emplace_back([shared] {
                Buffer slice;
                while (shared->PackNext(slice)) {
                }
            });
        } catch (...) {
            break; // the writer packs what the helpers started so far leave
        }
    }
    packing = std::move(started);
}

void StudySceneWriter::StopMeshBlobs()
{
    if (!packing)
        return;
    packing->Stop();
    packing.reset();
}

bool StudySceneWriter::CompressInto(const uint8_t* source, uint32_t size, uint32_t& compressedSize,
                                    const char* errorText)
{
    const uint64_t capacity = static_cast<uint64_t>(size) + Utils::GetCompressReserve(size);
    if (!compressedBuffer.Reserve(capacity)) {
        Utils::Log("Study::SaveGeometry Memory allocation error");
        return false;
    }
    compressedSize = static_cast<uint32_t>(capacity);
    // zlib wants a readable source even for zero bytes.
    static const uint8_t empty = 0;
    if (!Utils::Compress(compressedBuffer.data.get(), compressedSize, size ? source : &empty, size)) {
        Utils::Log("%s", errorText);
        return false;
    }
    return true;
}

bool StudySceneWriter::WriteNextGeometry(const Geometry::Geometry& scene, bool setupScene)
{
    const std::wstring name = scene.GetName();
    const std::wstring notes = scene.GetNotes();
    out.BeginChunk(Chunks::FC_NEXTGEOMETRY,
                   StudyFileWriter::WStringSize(name) + StudyFileWriter::WStringSize(notes) + 4);
    out.WriteWString(name);
    out.WriteWString(notes);
    out.WriteU32(setupScene ? 1 : 0);
    return out.EndChunk();
}

bool StudySceneWriter::WriteGeometryObject(uint32_t id, GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetParameters();
    Utils::Log("Saving object '%s' type %d", QString::fromStdWString(parameters.name).toUtf8().constData(),
               static_cast<int>(object.GetType()));

    const uint64_t rawSize = MeshBlobSize(object);
    uint32_t compressedSize = 0;
    const uint8_t* packed = nullptr;
    MeshPacking::Item* ahead = packing ? packing->Take(object, rawBuffer) : nullptr;
    if (ahead) {
        if (!ahead->ok) {
            Utils::Log("%s", ahead->errorText);
            return false;
        }
        compressedSize = ahead->packedSize;
        packed = ahead->packed.data.get();
    } else {
        if (!CompressMeshBlob(object, compressedSize))
            return false;
        packed = compressedBuffer.data.get();
    }

    out.BeginChunk(id, StudyFileWriter::WStringSize(parameters.name) + compressedSize +
                           Chunks::kGeometryObjectFixedLength);
    out.WriteFlag(object.GetVisibleFlag());
    out.WriteI32(object.GetType());
    out.WriteColour(parameters.color);
    out.WriteWString(parameters.name);
    out.WriteMatrix(object.GetMatrix());
    out.WritePoint(parameters.centerPoints[0]);
    out.WriteI32(object.GetGroupId());
    out.WriteU32(object.GetFaceCount());
    out.WriteU32(object.GetVertexCount());
    out.WriteU32(static_cast<uint32_t>(rawSize));
    out.WriteU32(compressedSize);
    out.WriteBytes(packed, compressedSize);
    // The first flag byte of the parameter record (its visible flag).
    out.WriteFlag(parameters.visible);
    if (ahead) {
        ahead->packed.data.reset(); // written: its memory goes at once
        ahead->packed.capacity = 0;
    }
    return out.EndChunk();
}

bool StudySceneWriter::WriteSurgeryScale(const GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetParameters();
    out.BeginChunk(Chunks::GEOMETRYOBJECT_SURGERY_SCALE, Chunks::kSurgeryScaleLength);
    out.WriteI32(object.GetType());
    out.WriteFlag(parameters.manipulable);
    // The second transform of the record (the surgery transform).
    out.WriteMatrix(parameters.supportMatrix);
    out.WriteFlag(parameters.locked);
    return out.EndChunk();
}

bool StudySceneWriter::WriteAttachmentVectors(const GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetParameters();
    out.BeginChunk(Chunks::GEOMETRYOBJECT_ATTACHMENTVECTORS, Chunks::kAttachmentVectorsLength);
    out.WriteI32(object.GetType());
    // The placement block: offset point, scale matrix, the three attachment vectors and the
    // seat value.
    out.WritePoint(object.furtherPoints[0]);
    out.WriteMatrix(parameters.scaleMatrix);
    out.WritePoint(object.furtherPoints[1]);
    out.WritePoint(object.furtherPoints[2]);
    out.WritePoint(object.furtherPoints[3]);
    out.WriteFloat(object.furtherPoints[4].x);
    return out.EndChunk();
}

bool StudySceneWriter::WriteSpecialPoint(const GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetParameters();
    const uint32_t count = static_cast<uint32_t>(parameters.curvePoints.size());
    out.BeginChunk(Chunks::GEOMETRYOBJECT_SPECIALPOINT, 13 + Chunks::kPointSize * count);
    out.WriteI32(object.GetType());
    out.WriteByte(1);
    out.WriteFloat(parameters.curveThickness);
    out.WriteU32(count);
    for (const Math::Point& point : parameters.curvePoints)
        out.WritePoint(point);
    return out.EndChunk();
}

bool StudySceneWriter::WriteBeforeTreatment(const GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetParameters();
    out.BeginChunk(Chunks::GEOMETRYOBJECT_BEFORETREATMENT, Chunks::kBeforeTreatmentLength);
    out.WriteI32(object.GetType());
    out.WriteFlag(parameters.beforeTreatment);
    out.WriteFlag(parameters.afterTreatment);
    return out.EndChunk();
}

bool StudySceneWriter::WriteObjectNamedMatrices(const GeometryObject& object)
{
    const NamedMatrices::NamedMatrixMap& matrices = object.GetNamedMatrices();
    const uint32_t count = static_cast<uint32_t>(matrices.size());
    out.BeginChunk(Chunks::GEOMETRYOBJECT_NAMEDMATRICES, 8 + (4 + Chunks::kMatrixSize) * count);
    out.WriteI32(object.GetType());
    out.WriteU32(count);
    for (const auto& entry : matrices) { // a std::map: ascending ids
        out.WriteU32(entry.first);
        out.WriteMatrix(entry.second);
    }
    return out.EndChunk();
}

bool StudySceneWriter::WriteTextures(GeometryObject& object)
{
    const uint32_t count = object.GetTextureCoordinateCount();
    const uint64_t rawSize = static_cast<uint64_t>(Chunks::kTextureCoordinateSize) * count;
    if (!rawBuffer.Reserve(rawSize)) {
        Utils::Log("Study::SaveGeometry Memory allocation error (2)");
        return false;
    }
    const Geometry::TextureCoordinate* coordinates = object.GetTextureCoordinates();
    uint8_t* at = rawBuffer.data.get();
    for (uint32_t i = 0; i < count; ++i)
        for (int corner = 0; corner < 3; ++corner)
            for (int k = 0; k < 2; ++k, at += 4)
                PutFloat(at, coordinates[i].uv[corner][k]);
    uint32_t compressedSize = 0;
    if (!CompressInto(rawBuffer.data.get(), static_cast<uint32_t>(rawSize), compressedSize,
                      "Study::SaveGeometry texture coords compression error"))
        return false;

    // The picture as it was read or, for a texture set from pixels, encoded once.
    if (!object.EncodeTexture()) {
        Utils::Log("Study::SaveGeometry internal image load error");
        return false;
    }
    const std::vector<uint8_t>& picture = object.GetEncodedTexture();
    if (picture.size() > 0xFFFFFFFFull - compressedSize - 20) {
        Utils::Log("Study::SaveGeometry internal image creation error");
        return false;
    }
    const uint32_t pictureSize = static_cast<uint32_t>(picture.size());

    out.BeginChunk(Chunks::GEOMETRYOBJECT_TEXTURES, compressedSize + pictureSize + 20);
    out.WriteI32(object.GetType());
    out.WriteU32(count);
    out.WriteU32(static_cast<uint32_t>(rawSize));
    out.WriteU32(compressedSize);
    out.WriteBytes(compressedBuffer.data.get(), compressedSize);
    out.WriteU32(pictureSize);
    out.WriteBytes(picture.data(), pictureSize);
    return out.EndChunk();
}

bool StudySceneWriter::WriteGeometryGroup(const GeometryGroup& group)
{
    const Geometry::GeometryGroupParameters& parameters = group.GetParameters();
    out.BeginChunk(Chunks::GEOMETRYGROUP,
                   StudyFileWriter::WStringSize(parameters.name) + Chunks::kGeometryGroupFixedLength);
    out.WriteFlag(parameters.visible);
    out.WriteColour(parameters.color);
    out.WriteWString(parameters.name);
    out.WritePoint(parameters.centerPoints[0]);
    out.WriteI32(parameters.ownId);
    // The first flag byte of the parameter record, as for the objects.
    out.WriteFlag(parameters.visible);
    out.WriteFlag(parameters.beforeTreatment);
    out.WriteFlag(parameters.afterTreatment);
    out.WriteI32(parameters.groupId);
    out.WriteFlag(parameters.locked);
    out.WriteFlag(parameters.manipulable);
    return out.EndChunk();
}

bool StudySceneWriter::WriteGeometry(const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = scene.GetParameters();
    out.BeginChunk(Chunks::GEOMETRY, Chunks::kGeometryLength);
    out.WriteMatrix(p.sceneMatrix);
    out.WriteFloat(p.rotationAroundCondyles);
    out.WritePoint(p.rightCondylePoint);
    out.WritePoint(p.leftCondylePoint);
    out.WriteFloat(p.rotationAroundLeftCondyle);
    out.WriteFloat(p.rotationAroundRightCondyle);
    out.WriteFloat(p.leftCondyleEminenceAngle);
    out.WriteFloat(p.rightCondyleEminenceAngle);
    out.WriteFloat(p.protrusion);
    out.WriteI32(p.virtualArticulatorMode);
    out.WriteI32(p.xRayIndex);
    // Scene values 1 to 6, then 8, then 7: the placement values of the two X-ray pictures.
    out.WriteI32(p.secondPictureIndex);
    for (int32_t value : p.pictureValues1)
        out.WriteI32(value);
    out.WriteFloat(p.pictureScale1);
    out.WriteI32(p.pictureIndex);
    out.WriteI32(p.pictureCount);
    return out.EndChunk();
}

bool StudySceneWriter::WriteGeometryPictures(const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = scene.GetParameters();
    out.BeginChunk(Chunks::GEOMETRY_PICTURES, Chunks::kGeometryPicturesLength);
    for (int32_t index : p.pictureIndices)
        out.WriteI32(index);
    for (int i = 0; i < 4; ++i)
        out.WriteMatrix(scene.GetPlacedPictureMatrix(i));
    return out.EndChunk();
}

bool StudySceneWriter::WriteInsertParameters(const SceneFileState& state)
{
    out.BeginChunk(Chunks::GEOMETRY_INSERT_PARAMETERS, Chunks::kInsertParametersLength);
    out.WriteI32(state.insertParameters[0]);
    out.WriteI32(state.insertParameters[1]);
    return out.EndChunk();
}

bool StudySceneWriter::WriteStudyLocks(const Geometry::Geometry& scene)
{
    // Implant-movement, object-movement and object-grouping lock, then the companion
    // string of each lock in the same order.
    const std::string* locks = scene.lockTexts;
    uint32_t length = 0;
    for (int i = 0; i < 6; ++i)
        length += StudyFileWriter::AStringSize(locks[i]);
    out.BeginChunk(Chunks::STUDY_LOCKS, length);
    for (int i = 0; i < 6; ++i)
        out.WriteAString(locks[i]);
    return out.EndChunk();
}

bool StudySceneWriter::WriteSceneNamedMatrices(const Geometry::Geometry& scene)
{
    const NamedMatrices::NamedMatricesRecord& record = scene.GetNamedMatricesRecord();
    uint32_t length = 12;
    for (const auto& entry : record.names)
        length += 4 + StudyFileWriter::WStringSize(entry.second);
    out.BeginChunk(Chunks::GEOMETRY_NAMEDMATRICES, length);
    out.WriteU32(static_cast<uint32_t>(record.names.size()));
    // The "Initial position" and the "Manual setup" set (all bits set, -1, when absent).
    out.WriteU32(record.initialId);
    out.WriteU32(record.activeId);
    for (const auto& entry : record.names) {
        out.WriteU32(entry.first);
        out.WriteWString(entry.second);
    }
    return out.EndChunk();
}

bool StudySceneWriter::WriteModelState(const Geometry::Geometry& scene)
{
    out.BeginChunk(Chunks::MODEL_STATE, Chunks::kModelStateLength);
    out.WriteI32(scene.Segmentation().GetSegmentationStage());
    return out.EndChunk();
}

bool StudySceneWriter::WriteGrid(const Geometry::GridSettings& grid)
{
    out.BeginChunk(Chunks::GRID, Chunks::kGridLength);
    out.WriteByte(grid.state.planeXY ? 1 : 0);
    out.WriteByte(grid.state.planeYZ ? 1 : 0);
    out.WriteByte(grid.state.planeZX ? 1 : 0);
    out.WritePoint(grid.state.position);
    out.WritePoint(grid.state.rotation);
    return out.EndChunk();
}

bool StudySceneWriter::WriteChecksum(Geometry::Geometry& scene)
{
    // A scene without a digest gets the one of its model state now, so that the file
    // reopens as the model it was saved as.
    static const uint8_t none[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (std::memcmp(scene.modelSignature, none, 16) == 0) {
        Math::MD5 md5;
        scene.CalculateMD5(md5);
        md5.Final(scene.modelSignature);
    }
    out.BeginChunk(Chunks::CHECKSUM, Chunks::kChecksumLength);
    out.WriteU32(scene.modificationCounter + 1);
    out.WriteBytes(scene.modelSignature, sizeof(scene.modelSignature));
    return out.EndChunk();
}

bool StudySceneWriter::WriteIpa(const SceneFileState& state)
{
    out.BeginChunk(Chunks::IPA, Chunks::kIpaLength);
    out.WriteU32(state.ipa);
    return out.EndChunk();
}

bool StudySceneWriter::WriteSegmentationStep(const Geometry::Geometry& scene)
{
    out.BeginChunk(Chunks::SEGMENTATION_STEP, Chunks::kSegmentationStepLength);
    out.WriteI32(scene.Segmentation().GetSegmentationStep());
    out.WriteFlag(scene.Segmentation().GetSegmentationStepFlag());
    return out.EndChunk();
}

bool StudySceneWriter::WriteConeSize(const Geometry::Geometry& scene)
{
    out.BeginChunk(Chunks::CONESIZE, Chunks::kConeSizeLength);
    out.WriteI32(scene.Segmentation().GetConeSize());
    return out.EndChunk();
}

bool StudySceneWriter::WriteBracketsOnWire(const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = scene.GetParameters();
    out.BeginChunk(Chunks::BRACKETSONWIRE, Chunks::kBracketsOnWireLength);
    out.WriteFlag(p.secondWireFlag);
    out.WriteFlag(p.wirePlacementFlag);
    return out.EndChunk();
}

bool StudySceneWriter::WritePivotPoints(const Geometry::Geometry& scene)
{
    const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
    uint32_t count = 0;
    for (const GeometryObject* object : objects)
        count += object ? 1 : 0;
    out.BeginChunk(Chunks::FC_PIVOTPOINTS, Chunks::kPivotPointRecordSize * count);
    for (const GeometryObject* object : objects) {
        if (!object)
            continue;
        const Geometry::GeometryObjectParameters& p = object->GetParameters();
        out.WriteByte(static_cast<uint8_t>(p.pivotIndex));
        out.WritePoint(p.centerPoints[0]);
        out.WritePoint(p.centerPoints[1]);
    }
    return out.EndChunk();
}

bool StudySceneWriter::WritePhantoms(const Geometry::Geometry& scene)
{
    std::vector<int32_t> phantoms;
    for (const GeometryObject* object : scene.GetGeometryObjects())
        if (object && object->IsPhantom())
            phantoms.push_back(object->GetType());
    out.BeginChunk(Chunks::GEOMETRYOBJECT_PHANTOMS,
                   4 + Chunks::kPhantomRecordSize * static_cast<uint32_t>(phantoms.size()));
    out.WriteU32(static_cast<uint32_t>(phantoms.size()));
    for (int32_t type : phantoms) {
        out.WriteI32(type);
        out.WriteByte(1);
    }
    return out.EndChunk();
}

bool StudySceneWriter::WriteStoredChunks(StudyFileWriter& out, const std::vector<StoredChunk>& chunks)
{
    for (const StoredChunk& chunk : chunks) {
        if (chunk.bytes.size() > 0xFFFFFFFFull)
            return false;
        out.BeginChunk(chunk.id, static_cast<uint32_t>(chunk.bytes.size()));
        out.WriteBytes(chunk.bytes.data(), chunk.bytes.size());
        if (!out.EndChunk())
            return false;
    }
    return true;
}

bool StudySceneWriter::WriteScene(Geometry::Geometry& scene, bool setupScene, const SceneFileState& state)
{
    // The meshes of the scene, in the order of their chunks below, are compressed side by
    // side while the chunks before and between them are written.
    std::vector<GeometryObject*> meshes;
    for (GeometryObject* listed : scene.GetGeometryObjects())
        if (listed)
            meshes.push_back(&Stored(*listed));
    for (GeometryObject* listed : scene.extraObjects)
        if (listed)
            meshes.push_back(&Stored(*listed));
    StartMeshBlobs(meshes);
    struct StopOnReturn
    {
        StudySceneWriter& writer;
        ~StopOnReturn() { writer.StopMeshBlobs(); }
    } stopOnReturn{*this};

    // 1. The block header.
    if (!WriteNextGeometry(scene, setupScene))
        return false;

    // 2. The mesh objects and their side chunks (from the pending replacement, if any).
    for (GeometryObject* listed : scene.GetGeometryObjects()) {
        if (!listed)
            continue;
        GeometryObject& object = Stored(*listed);
        if (!WriteGeometryObject(Chunks::GEOMETRYOBJECT, object) || !WriteSurgeryScale(object))
            return false;
        if (ApplianceChunks::IsStoredAttachment(object) && !WriteAttachmentVectors(object))
            return false;
        if (object.IsCurveObject() && !WriteSpecialPoint(object))
            return false;
        if (!WriteBeforeTreatment(object) || !WriteObjectNamedMatrices(object))
            return false;
        if (object.GetTextureCoordinateCount() > 0 && !WriteTextures(object))
            return false;
        if (progress)
            progress->Step();
    }

    // 3. The groups.
    for (const GeometryGroup* group : scene.GetGeometryGroups())
        if (group && !WriteGeometryGroup(*group))
            return false;

    // 4. Region and consultation notes (not when omitting patient data).
    if (!NoteChunks::WriteNotes(out, scene, omitPatientData))
        return false;

    // 5. The scene's own records.
    if (!WriteGeometry(scene) || !WriteGeometryPictures(scene) || !WriteInsertParameters(state) ||
        !WriteStudyLocks(scene) || !WriteSceneNamedMatrices(scene))
        return false;

    // 6. Planes and measurements.
    if (!MeasurementChunks::WritePlanesAndMeasurements(out, scene))
        return false;
    // 7. Pictures and attached files.
    if (!NoteChunks::WritePicturesAndFiles(out, scene, omitPatientData))
        return false;
    // 8. Contours and the bonded brackets with their motion appliances.
    if (!MeasurementChunks::WriteToothContours(out, scene))
        return false;
    if (!BracketChunks::WriteLabBrackets(out, scene) || !BracketChunks::WriteMotions(out, scene))
        return false;

    // 9. The segmentation stage.
    if (!WriteModelState(scene))
        return false;

    // 10. Arches.
    if (scene.archMaxilla && !WriteArchChunk(out, Chunks::MAXILLAARCH, *scene.archMaxilla))
        return false;
    if (scene.archMandible && !WriteArchChunk(out, Chunks::MANDIBLEARCH, *scene.archMandible))
        return false;

    if (!WriteFiorelliArchChunks(out, Arches::ItemsOf(scene).fiorelliArch))
        return false;

    // 11. The grid.
    if (scene.Placement().GetGridSettings() && !WriteGrid(*scene.Placement().GetGridSettings()))
        return false;

    // 12. The notes text, guide lines, CHECKSUM, the laboratory model name and IPA.
    if (!NoteChunks::WriteNotesText(out, scene) || !MeasurementChunks::WriteGuideLines(out, scene))
        return false;
    if (!WriteChecksum(scene) || !NoteChunks::WriteLabModelName(out, scene) || !WriteIpa(state))
        return false;

    // 13. Implants, the jaw motion and the study's custom layout (the same record in every
    //     scene block).
    if (!ImplantChunks::WriteImplants(out, scene) || !ImplantChunks::WriteZebrisData(out, scene))
        return false;
    if (!NoteChunks::WriteCustomViewLayout(out, scene.GetStudy() ? scene.GetStudy()->customViewLayout
                                                                 : CustomViewLayout()))
        return false;

    // 14. Cephalometry (not when omitting patient data).
    if (!CephalometryChunks::WriteCephalometry(out, scene, omitPatientData))
        return false;

    // 15. Segmentation step, auxiliary objects, cone size.
    if (!WriteSegmentationStep(scene))
        return false;
    for (GeometryObject* listed : scene.extraObjects) {
        if (!listed)
            continue;
        GeometryObject& object = Stored(*listed);
        if (!WriteGeometryObject(Chunks::AUX_GEOMETRYOBJECT, object))
            return false;
        if (object.IsCurveObject() && !WriteSpecialPoint(object))
            return false;
    }
    if (!MeasurementChunks::WriteAuxToothContours(out, scene))
        return false;
    if (!WriteConeSize(scene))
        return false;

    // 16. Brackets on the wire, the pivots, the attachment files and the lengths from
    //     before the set-up.
    if (!WriteBracketsOnWire(scene) || !WritePivotPoints(scene) || !NoteChunks::WriteAttachmentFiles(out, scene))
        return false;
    if (!ApplianceChunks::WriteBeforeSetupLengths(out, scene))
        return false;

    // 17.-18. Arch curves, aligner tables, phantom teeth, attachments and smile design.
    if (!ApplianceChunks::WriteArchCurves(out, scene) || !ApplianceChunks::WriteAlignersMatrices(out, scene) ||
        !WritePhantoms(scene) || !ApplianceChunks::WriteAlignersDistances(out, scene) ||
        !ApplianceChunks::WriteSetupDistances(out, scene) || !ApplianceChunks::WriteAttachmentTypes(out, scene) ||
        !BracketChunks::WriteAttachmentBrackets(out, scene) ||
        !ApplianceChunks::WriteDsdAdditionalAttachments(out, scene))
        return false;

    // 19. The diagnosis field (not when omitting patient data); 20. the aligner parameters.
    if (!CephalometryChunks::WriteDiagnosisField(out, scene, omitPatientData) ||
        !ApplianceChunks::WriteAlignersParameters(out, scene))
        return false;

    // Chunks of a newer version read with the scene; left out of an upload, as nothing
    // tells whether they hold the patient's data.
    if (!omitPatientData && !WriteStoredChunks(out, state.unknownChunks))
        return false;

    // The scene's medical card closes its block.
    if (scene.rusianCardData && !omitPatientData &&
        !PatientChunks::WriteRusianData(out, *scene.rusianCardData))
        return false;
    return !out.Failed();
}

} // namespace Studies
} // namespace Mivo
