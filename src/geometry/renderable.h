#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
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

    // Loads an image file as the texture; a file that does not load changes nothing.
    void LoadTexture(const std::wstring& path);
    void SetTextureImage(const QImage& image);
    // Makes the OpenGL texture from the image; needs a current OpenGL context.
    void CreateTexture();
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
    bool FindLowestHit(float x, float y, float& bestHeight, const Math::Matrix& frame,
                       Math::GeometryObjectPoint& hit, const std::function<bool(const Math::Point&)>& filter);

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
    std::vector<uint8_t> encodedTexture;
};

} // namespace Geometry
} // namespace Mivo
