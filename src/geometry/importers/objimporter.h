#pragma once

#include <QByteArray>
#include <QList>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/texturecoordinate.h"
#include "geometry/vertex.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// Reads a Wavefront OBJ file into one object per "o " line (one object when there is
// none): positions, triangles and quadrilaterals, texture coordinates per face corner and
// one texture per object from the material library. Normals, groups and material colours
// are not read. Vertex numbers count through the whole file; negative ones count back from
// the last vertex read.
class ObjImporter : public GeometryObjectImporter
{
public:
    struct Material
    {
        std::wstring name;
        std::wstring textureFileName;
    };

    ObjImporter(std::wstring fileName, Utils::Progress* progress, Geometry* geometry,
                MeshImportSettings* options);

    std::vector<GeometryObject*> Import() override;

private:
    void ReadMaterialLibrary(const std::wstring& path);
    void ReadFace(const QList<QByteArray>& parts);
    // One corner "v[/t[/n]]": the object-local vertex index and, when given and valid,
    // the texture pair; false when the number names no vertex of the object.
    bool ReadCorner(const QByteArray& part, uint32_t& index, float uv[2], bool& textured) const;
    void FinishObject(std::vector<GeometryObject*>& objects);

    std::wstring directory;
    std::vector<Vertex> vertexList;
    uint32_t vertexBase;
    std::vector<Face> faceList;
    std::vector<std::pair<float, float>> textureCoordinateList;
    // One record per face of the object being read, and whether any face had texture
    // numbers: textured objects get a record for every face, so that records and faces
    // stay paired by index.
    std::vector<TextureCoordinate> faceTextureList;
    bool objectTextured;
    std::vector<Material> materialList;
    Material currentMaterial;
    // Set when the material library holds a line longer than the reader accepts.
    bool materialLineTooLong;
    // Set when a face names no vertex of its object (0, past the vertices read, an earlier
    // object's vertex, or no number): the file is refused.
    bool badFaceIndex;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
