#include "geometry/geometry.h"

#include "geometry/scenepart.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

// The scene's own long operations run as its ThreadJob: the launching operation stores
// its code in pendingOperation (and the title) and starts the job; this only dispatches.
// Codes whose operations this build does not have run nothing.
void Geometry::DoThreadJob()
{
    switch (pendingOperation) {
    case 0:
        Jobs().waferResult = Jobs().ThreadCreateWafer();
        break;
    case 1:
        Jobs().cuttingResult = Jobs().ThreadCutObjects();
        break;
    case 2:
        Jobs().ThreadFindBestOcclusion();
        break;
    case 3:
        Jobs().ThreadCalculateOcclusion();
        break;
    case 4:
        Jobs().ThreadCalculateCollisions();
        break;
    default:
        // The other codes belong to the parts (5: the arches lay the brackets out).
        for (const auto& part : sceneParts)
            if (part->DoSceneJob(pendingOperation))
                break;
        break;
    }
}

void SceneArchesMembers::SetProgressAndTitle(Utils::Progress* value, const std::wstring& text)
{
    Self().progress = value;
    Self().SetTitle(text);
}

void SceneArchesMembers::RunSceneJob()
{
    if (Self().progress)
        Self().progress->ExecuteJob(&Self());
    else
        Self().DoThreadJob();
}

} // namespace Geometry
} // namespace Mivo
