#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryGroup;
class GeometryObject;
class GridSettings;
} // namespace Geometry
namespace Utils {
class Progress;
}

namespace Studies {

class StudyFileWriter;
struct SceneFileState;
struct StoredChunk;

// Writes the chunk block of one scene: FC_NEXTGEOMETRY, the mesh objects with their side
// chunks, the groups, the scene's own records and the scene-level chunks that follow.
// The mesh buffers live as long as the writer and only grow, so a study of many meshes
// allocates a handful of times.
class StudySceneWriter
{
public:
    StudySceneWriter(StudyFileWriter& out, Utils::Progress* progress, bool omitPatientData);
    ~StudySceneWriter();

    // The whole block of one scene; the CHECKSUM counter written is the state's counter
    // plus one (the caller raises the counter itself once the save has succeeded).
    bool WriteScene(Geometry::Geometry& scene, bool setupScene, const SceneFileState& state);
    // Chunks this program does not know, as they were read.
    static bool WriteStoredChunks(StudyFileWriter& out, const std::vector<StoredChunk>& chunks);

    // Single chunks (each writes its frame and payload; false on failure).
    bool WriteNextGeometry(const Geometry::Geometry& scene, bool setupScene);
    // GEOMETRYOBJECT, or with AUX_GEOMETRYOBJECT's id the auxiliary form of the same payload.
    bool WriteGeometryObject(uint32_t id, Geometry::GeometryObject& object);
    bool WriteSurgeryScale(const Geometry::GeometryObject& object);
    bool WriteAttachmentVectors(const Geometry::GeometryObject& object);
    bool WriteSpecialPoint(const Geometry::GeometryObject& object);
    bool WriteBeforeTreatment(const Geometry::GeometryObject& object);
    bool WriteObjectNamedMatrices(const Geometry::GeometryObject& object);
    bool WriteTextures(Geometry::GeometryObject& object);
    bool WriteGeometryGroup(const Geometry::GeometryGroup& group);
    bool WriteGeometry(const Geometry::Geometry& scene);
    bool WriteGeometryPictures(const Geometry::Geometry& scene);
    bool WriteInsertParameters(const SceneFileState& state);
    bool WriteStudyLocks(const Geometry::Geometry& scene);
    bool WriteSceneNamedMatrices(const Geometry::Geometry& scene);
    bool WriteModelState(const Geometry::Geometry& scene);
    bool WriteGrid(const Geometry::GridSettings& grid);
    bool WriteChecksum(Geometry::Geometry& scene);
    bool WriteIpa(const SceneFileState& state);
    bool WriteSegmentationStep(const Geometry::Geometry& scene);
    bool WriteConeSize(const Geometry::Geometry& scene);
    bool WriteBracketsOnWire(const Geometry::Geometry& scene);
    bool WritePivotPoints(const Geometry::Geometry& scene);
    bool WritePhantoms(const Geometry::Geometry& scene);

    // The uncompressed mesh blob of an object: every face (three uint32 indices, the low
    // and the high flag byte), then every vertex position, into destination, which holds
    // at least MeshBlobSize bytes.
    static uint64_t MeshBlobSize(const Geometry::GeometryObject& object);
    static void BuildMeshBlob(const Geometry::GeometryObject& object, uint8_t* destination);

    // Starts compressing the mesh blobs of objects, in the order their chunks will be
    // written, on helper threads while the writer goes on; WriteGeometryObject then takes
    // each object's blob when its turn comes (an object not on the list, or out of turn,
    // is compressed on the spot). Each blob is still one deflate stream of its own, so
    // the file's bytes do not depend on how many threads took part.
    void StartMeshBlobs(const std::vector<Geometry::GeometryObject*>& objects);
    // Waits for the helpers and drops the blobs not written.
    void StopMeshBlobs();

    StudySceneWriter(const StudySceneWriter&) = delete;
    StudySceneWriter& operator=(const StudySceneWriter&) = delete;

private:
    // A byte buffer that only grows and is never cleared (every byte used is written).
    struct Buffer
    {
        std::unique_ptr<uint8_t[]> data;
        uint64_t capacity = 0;
        bool Reserve(uint64_t size);
    };
    struct MeshPacking;

    // Compresses size bytes of source into the compressed buffer; false with the log
    // texts of the scene save on failure.
    bool CompressInto(const uint8_t* source, uint32_t size, uint32_t& compressedSize, const char* errorText);
    // Compresses the mesh blob of object into the compressed buffer (the bytes Compress
    // gives for the whole blob); false with the log texts of the scene save on failure.
    bool CompressMeshBlob(const Geometry::GeometryObject& object, uint32_t& compressedSize);

    // The mesh blob of object compressed through slice (a few thousand records) into packed;
    // false with the text to log (helpers do not log themselves).
    static bool PackMeshBlob(const Geometry::GeometryObject& object, Buffer& slice, Buffer& packed,
                             uint32_t& packedSize, const char*& errorText);

    StudyFileWriter& out;
    Utils::Progress* progress;
    bool omitPatientData;
    Buffer rawBuffer;
    Buffer compressedBuffer;
    std::unique_ptr<MeshPacking> packing;
};

} // namespace Studies
} // namespace Mivo
