// The study's small setters: the active model set, the set-up model set, the order of the
// model sets and the pending load request.
#include "studies/study.h"

#include "geometry/geometry.h"

#include <utility>

namespace Mivo {
namespace Studies {

void Study::SetActiveGeometry(uint32_t index)
{
    activeGeometryIndex = static_cast<int32_t>(index);
    // Through the study's own relay: views, actions, then the contents.
    OnViewsChanged();
    NotifyActionsChanged();
    OnContentsChanged();
    // The scene's vertex buffers and view marks belong to the view layer, which rebuilds
    // them when it repaints the views just notified.
}

void Study::ActivateSetupGeometry()
{
    int32_t chosen = -1;
    const Geometry::Geometry* active = GetActiveGeometry();
    if (active && active->setupScene) {
        chosen = activeGeometryIndex;
    } else {
        for (size_t i = 0; i < geometries.size(); ++i) {
            if (geometries[i] && geometries[i]->setupScene) {
                chosen = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (chosen < 0)
        return;
    activeGeometryIndex = chosen;
    OnModelViewsChanged();
}

void Study::SwapGeometries(int first, int second)
{
    if (static_cast<uint32_t>(first) >= geometries.size() || static_cast<uint32_t>(second) >= geometries.size())
        return;
    std::swap(geometries[static_cast<size_t>(first)], geometries[static_cast<size_t>(second)]);
}

void Study::SetStudyFile(const std::wstring& path, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 1;
    fileName = path;
    requestPath = path;
}

void Study::SetOldModelFile(const std::wstring& path, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 2;
    requestPath = path;
}

void Study::SetModelFile(const std::wstring& path, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 3;
    requestPath = path;
}

void Study::SetArticulatorFile(const std::wstring& path, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 6;
    motionPath = path;
}

void Study::SetSecondModelFile(const std::wstring& path, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 8;
    requestPath = path;
}

} // namespace Studies
} // namespace Mivo
