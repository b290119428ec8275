#pragma once

#include "geometry/importers/geometryobjectimporter.h"

class QFile;

namespace Mivo {
namespace Geometry {
namespace Importers {

// Reads a binary STL file (80-byte header, 32-bit triangle count, 50 bytes per triangle)
// into one object with three vertices per triangle (or, when the caller merges vertices
// itself, one per distinct position); shared corners are merged later by the scene's
// import. Qt resource paths (":/...") are read directly.
class STLImporter : public GeometryObjectImporter
{
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
    void ImportInto(GeometryObject* target) override;

private:
    // Opens the file and checks its triangle count against its size; false (with the
    // log text when there is one) when the file is not a binary STL file.
    bool OpenAndCheck(QFile& file, uint32_t& count);
    // Fills the object's arrays with count triangles; false on a failed allocation or read.
    bool ReadTriangles(QFile& file, uint32_t count, GeometryObject* object);
    // The same with corners at bit-equal positions shared while reading: vertices in the
    // order of their first corner, so the scene's merge that follows gives the mesh it
    // gives from three vertices per triangle.
    bool ReadTrianglesMerged(QFile& file, uint32_t count, GeometryObject* object);
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
