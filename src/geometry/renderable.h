#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/texturecoordinate.h"
#include "geometry/vertex.h"
#include "math/matrix.h"

namespace Mivo {
namespace Math {
struct GeometryObjectPoint;
}
namespace Utils {
class Progress;
}
namespace Mesh {
class TriangleBoxTree;
}
namespace Geometry {

// The raw triangle mesh of a drawable thing: vertex, face and texture-coordinate arrays
// (fixed-length heap arrays replaced whole), one texture and the STL export target.
class Renderable
{
public:
    Renderable();
    virtual ~Renderable();

    // Writes the mesh as binary STL to the export file name (through a ".tmpsave" file
    // that replaces the target only when complete). The progress may be null.
    virtual bool ExportToSTL(Utils::Progress* progress);
    virtual int GetGuideKind() const { return 0; }
    virtual int GetType() const { return 0; }
    // World placement with which the mesh is exported.
    virtual Math::Matrix GetExportMatrix() const = 0;

    // Replace an array by a new one of count default records; count 0 installs none.
    // On allocation failure the previous array stays and the result is false.
    bool CreateVertices(uint32_t count);
    bool CreateFaces(uint32_t count);
    bool CreateTextureCooridnates(uint32_t count);
    // Replace an array by storage for count records that are not made yet: the caller
    // constructs every record in place (placement new) before anything reads the array.
    // For readers that write each record once instead of clearing it first. Null (the
    // previous array stays) on allocation failure or for count 0.
    Vertex* AllocateVertices(uint32_t count);
    Face* AllocateFaces(uint32_t count);

    // Loads an image file as the texture; a file that does not load changes nothing.
    // Both only decode the picture (importers run them on their own thread, where no
    // OpenGL context is current); the texture is made at the next draw.
    void LoadTexture(const std::wstring& path);
    void SetTextureImage(const QImage& image);
    // Makes the OpenGL texture from the image; needs a current OpenGL context.
    void CreateTexture();
    // Makes the texture of a picture set since the last draw; called by the drawing, on
    // the thread whose context is current.
    void UploadPendingTexture();
    bool IsTextureUploadPending() const { return textureUploadPending; }
    // The texture as the study file holds it: the encoded picture is kept and the decoded
    // one shown (made into an OpenGL texture at the next drawing). A texture set from
    // pixels has no stored bytes until EncodeTexture makes them once (JPEG, quality 100),
    // so saving a study again never re-encodes (and degrades) a texture.
    void SetTextureFromEncoded(std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& GetEncodedTexture() const { return encodedTexture; }
    bool EncodeTexture();

    // The lowest point where the vertical line through (x, y) of the frame meets the mesh,
    // below bestHeight. On success bestHeight becomes the hit's height and hit receives
    // the point in the mesh's own coordinates and the face index.
    // The line is followed in the mesh's own coordinates and every face is tested exactly
    // against it (in double precision, edges and corners included, never slipping between
    // two faces): the nearest hit along it wins, the lower face index among equal
    // distances; behind the eye of a perspective frame nothing counts. No hit when the
    // frame cannot be inverted.
    // The search walks a box tree over the faces (built at the first search after a mesh
    // change), nearest boxes first, and answers exactly as the scan of every face below.
    bool FindLowestHit(float x, float y, float& bestHeight, const Math::Matrix& frame,
                       Math::GeometryObjectPoint& hit, const std::function<bool(const Math::Point&)>& filter);
    bool FindLowestHitByScan(float x, float y, float& bestHeight, const Math::Matrix& frame,
                             Math::GeometryObjectPoint& hit,
                             const std::function<bool(const Math::Point&)>& filter);
    // The change counter of the vertex and face arrays. Every writer of positions or face
    // corners calls MarkMeshChanged (replacing or releasing an array does it itself); the
    // search keeps its tree without looking at the mesh while the counter stands where it
    // stood at the build. After a change the next search compares a digest of positions
    // and corners with the tree's (a writer that left them as they were, a recomputation
    // of the normals say, keeps the tree) and rebuilds it when they differ.
    void MarkMeshChanged() { ++meshRevision; }
    void InvalidatePickTree() { MarkMeshChanged(); }
    uint64_t GetMeshRevision() const { return meshRevision; }
    // How often a search compared the mesh with its tree's digest (each a pass over the
    // arrays); for checking that nothing marks a change where none was.
    uint64_t GetPickTreeMeshChecks() const { return pickTreeMeshChecks; }
    // Builds the search tree now (an importer's worker may call it); false when the mesh is
    // empty or memory runs out.
    bool PreparePickTree();

    uint32_t GetVertexCount() const { return vertexCount; }
    uint32_t GetFaceCount() const { return faceCount; }
    uint32_t GetTextureCoordinateCount() const { return textureCoordinateCount; }
    Vertex* GetVertices() { return vertices; }
    const Vertex* GetVertices() const { return vertices; }
    Face* GetFaces() { return faces; }
    const Face* GetFaces() const { return faces; }
    TextureCoordinate* GetTextureCoordinates() { return textureCoordinates; }
    const TextureCoordinate* GetTextureCoordinates() const { return textureCoordinates; }

    const std::wstring& GetExportFileName() const { return exportFileName; }
    void SetExportFileName(const std::wstring& path) { exportFileName = path; }
    const QImage& GetTextureImage() const { return textureImage; }
    unsigned int GetTextureName() const { return textureName; }

    // The temporary file an export to path writes first.
    static std::wstring GetTemporaryExportPath(const std::wstring& path);

    Renderable(const Renderable&) = delete;
    Renderable& operator=(const Renderable&) = delete;

protected:
    // The owning class releases the vertex and face arrays (its destructor runs first).
    void ReleaseVertices();
    void ReleaseFaces();
    void ReleaseTextureCoordinates();

    uint32_t vertexCount;
    uint32_t faceCount;
    uint32_t textureCoordinateCount;
    Vertex* vertices;
    Face* faces;
    TextureCoordinate* textureCoordinates;
    std::wstring exportFileName;
    QImage textureImage;
    unsigned int textureName;
    bool textureUploadPending = false;
    std::vector<uint8_t> encodedTexture;

private:
    // Brings the tree up to date; called with pickTreeMutex held.
    bool UpdatePickTree();

    std::unique_ptr<Mesh::TriangleBoxTree> pickTree;
    std::mutex pickTreeMutex;
    uint64_t pickTreeDigest = 0;
    const void* pickTreeVertices = nullptr;
    const void* pickTreeFaces = nullptr;
    uint32_t pickTreeVertexCount = 0;
    uint32_t pickTreeFaceCount = 0;
    // The counter when the tree was built or last checked; the counter starts above it.
    uint64_t pickTreeRevision = 0;
    uint64_t meshRevision = 1;
    uint64_t pickTreeMeshChecks = 0;
};

} // namespace Geometry
} // namespace Mivo
