#pragma once
// Writes every shown mesh object of a scene into one binary STL file, in world
// coordinates, as a job that runs behind the scene's progress.
#include "utils/threadjob.h"

#include <cstdint>
#include <string>

namespace Mivo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;
class GeometryObject;

class GeometryJobExport : public Utils::ThreadJob
{
public:
    explicit GeometryJobExport(Geometry* scene);

    // The target file; the two values are kept for the callers that pass them and are
    // not read by the writer.
    void SetParams(const std::wstring& file, int32_t kind = 0, int32_t flag = 0);
    // Runs the job through the progress (on its worker thread), or here without one.
    void Run(Utils::Progress* progress);
    void DoThreadJob() override;
    bool IsOk() const { return ok; }

    // The objects the export writes, in the scene's order: every visible object with faces
    // that is in no group or in a visible one. Visibility includes the jaw switches of the
    // view drawn last.
    static std::vector<GeometryObject*> GetExportedObjects(const Geometry& scene);

private:
    Geometry* scene;
    Utils::Progress* progress = nullptr;
    std::wstring target;
    int32_t exportKind = 0;
    int32_t exportFlag = 0;
    bool ok = false;
};

} // namespace Geometry
} // namespace Mivo
