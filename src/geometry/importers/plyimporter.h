#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/importers/facepropertyreader.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/vertexpropertyreader.h"
#include "geometry/texturecoordinate.h"

class QFile;

namespace Mivo {
namespace Geometry {
namespace Importers {

class PlyBodyReader;

// Reads a PLY polygon file (ASCII, binary little- or big-endian) into one object:
// positions, triangles and quadrilaterals, texture coordinates per face and the texture a
// "comment TextureFile name" header line names. Only the vertex and face elements with
// the property names and value types below are read; anything else in them ends the
// import with an empty result.
class PlyImporter : public GeometryObjectImporter
{
public:
    PlyImporter(std::wstring fileName, Utils::Progress* progress, Geometry* geometry,
                MeshImportSettings* options);

    std::vector<GeometryObject*> Import() override;

private:
    // Parse errors are thrown as std::runtime_error inside the import and end it there.
    void ReadHeader(QFile& file, GeometryObject* object);
    void ReadBody(PlyBodyReader& reader, GeometryObject* object);
    void ReadFaceItem(PlyBodyReader& reader, const FacePropertyReader& property, uint32_t vertexCount);

    std::wstring directory;
    int32_t format;
    uint32_t faceCount;
    uint32_t vertexCount;
    std::vector<Face> faceList;
    std::vector<TextureCoordinate> faceTextureList;
    std::vector<VertexPropertyReader> vertexReaders;
    std::vector<FacePropertyReader> faceReaders;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
