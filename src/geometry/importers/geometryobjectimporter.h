#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/point.h"

class QByteArray;
class QIODevice;

namespace Mivo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;
class GeometryObject;
struct Face;

namespace Importers {

struct MeshImportSettings;

// The longest line the text readers (OBJ, its material library, VRML) accept, in bytes
// (characters for VRML). Real lines are far shorter; a file without line breaks is refused
// instead of being read into memory as one line.
constexpr int64_t kMaxTextLineLength = 4 * 1024 * 1024;

// Turns one mesh file into new GeometryObjects that belong to no scene yet. Used once:
// construct, Import (or ImportInto), destroy.
//
// Every importer stores a file vertex (x, y, z) as (-x * scale, y * scale, z * scale) +
// offset: imported meshes are mirrored in x, and the STL writer mirrors them back.
class GeometryObjectImporter
{
public:
    // progress may be null; options must stay valid until Import returns.
    GeometryObjectImporter(std::wstring fileName, Utils::Progress* progress, Geometry* geometry,
                           MeshImportSettings* options);
    virtual ~GeometryObjectImporter();

    // The new objects, owned by the caller; empty when the file could not be read.
    virtual std::vector<GeometryObject*> Import() = 0;
    // Fills an existing object instead of creating one; nothing here.
    virtual void ImportInto(GeometryObject* target);

    const std::wstring& GetFileName() const { return fileName; }
    // Set before Import by a caller that merges duplicate vertices itself afterwards: an
    // importer may then merge positions that are equal to the bit while reading (the
    // caller's merge gives the same mesh from fewer vertices). The result tells whether it
    // did. No importer builds the mesh topology: it is made on first use.
    void SetCallerMergesVertices(bool value) { callerMergesVertices = value; }
    bool LeftTopologyToCaller() const { return topologyLeftToCaller; }

    GeometryObjectImporter(const GeometryObjectImporter&) = delete;
    GeometryObjectImporter& operator=(const GeometryObjectImporter&) = delete;

protected:
    // A new object for the scene, not added to it.
    GeometryObject* NewObject() const;
    // The stored position of a file vertex.
    Math::Point ConvertPosition(float x, float y, float z) const;
    // True when the options' scale is above 0. A scale of 0 puts every vertex on one point
    // and a negative one mirrors the mesh through the origin, turning it inside out; such
    // an import is refused before the file is read, with "Invalid import scale" in the log.
    bool CheckScale() const;
    // Corners in file order, or reversed with the invert option.
    void SetCorners(Face& face, uint32_t a, uint32_t b, uint32_t c) const;
    bool IsInverted() const;
    // True when every stored vertex position of the objects is finite. A NaN or infinite
    // coordinate (in the file, or made by the scale) would corrupt the vertex merge and
    // every box and grid built later; the import is then refused with "Invalid
    // coordinates in file" in the log.
    static bool CheckCoordinates(const std::vector<GeometryObject*>& objects);
    // Reads the next line (line break included) into line through buffer, which holds one
    // line of the longest length accepted and is reused from line to line. 1: a line; 0: the
    // end of the input; -1: a line longer than kMaxTextLineLength (nothing more of it read).
    static int ReadBoundedLine(QIODevice& device, std::vector<char>& buffer, QByteArray& line);
    // The path of a texture or material file a model names: only the name's last part
    // is taken, so that a file can only point next to itself; empty for a name that
    // has no usable file part.
    static std::wstring ResolveSideFile(const std::wstring& directory, const std::wstring& name);

    std::wstring fileName;
    Utils::Progress* progress;
    Geometry* geometry;
    MeshImportSettings* options;
    bool callerMergesVertices = false;
    bool topologyLeftToCaller = false;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
