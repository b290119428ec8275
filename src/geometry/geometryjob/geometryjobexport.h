#pragma once
// Writes every shown mesh object of a scene into one binary STL file, in world
// coordinates, as a job that runs behind the scene's progress.
#include "geometry/geometryjob/geometryjob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;

class GeometryJobExport : public GeometryJob
{
public:
    explicit GeometryJobExport(Geometry* scene);

    // The target file; the two values are kept for the callers that pass them and are
    // not read by the writer.
    void SetParams(const std::wstring& file, int32_t kind = 0, int32_t flag = 0);
    // Writes the file through a ".tmpsave" beside it that replaces the target only when
    // it is complete; on failure the target stays as it was and IsOk is false.
    void DoThreadJob() override;

    // The objects the export writes, in the scene's order: every visible object with faces
    // that is in no group or in a visible one. Visibility includes the jaw switches of the
    // view drawn last.
    static std::vector<GeometryObject*> GetExportedObjects(const Geometry& scene);

private:
    bool ExportToSTL();

    std::wstring target;
    int32_t exportKind = 0;
    int32_t exportFlag = 0;
};

} // namespace Geometry
} // namespace Mivo
