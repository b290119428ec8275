#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/importers/geometryobjectimporter.h"

namespace Mivo {
namespace Geometry {

class Renderable;

namespace Importers {

class VRMLTokenizer;

// Reads the indexed face sets of a VRML text file into one object per "Shape", with
// texture coordinates and one texture per shape. Not a VRML parser: a flat scan finds the
// keywords below, and everything else (transforms, materials, normals, prototypes) is
// passed over, so every shape comes in its own local coordinates.
class VRMLImporter : public GeometryObjectImporter
{
public:
    VRMLImporter(std::wstring fileName, Utils::Progress* progress, Geometry* geometry,
                 MeshImportSettings* options);

    std::vector<GeometryObject*> Import() override;

private:
    using TopHandler = void (VRMLImporter::*)(VRMLTokenizer&);
    using NodeHandler = void (VRMLImporter::*)(VRMLTokenizer&, Renderable*);

    // Parse errors are thrown as std::runtime_error and end the import in Import.
    void ReadShape(VRMLTokenizer& tokenizer);
    void ReadGeometry(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReadAppearance(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReadCoordinates(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReadCoordinateIndices(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReadTextureCoordinates(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReadTextureCoordinateIndices(VRMLTokenizer& tokenizer, Renderable* renderable);
    void SkipOneToken(VRMLTokenizer& tokenizer, Renderable* renderable);
    void ReportPosition(VRMLTokenizer& tokenizer);

    std::vector<GeometryObject*> objectList;
    std::vector<std::pair<float, float>> texturePointList;
    std::vector<uint32_t> textureIndexList; // three per face
    std::wstring directory;
    std::unordered_map<std::string, TopHandler> topLevelTable;
    std::unordered_map<std::string, NodeHandler> shapeTable;
    std::unordered_map<std::string, NodeHandler> geometryTable;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
