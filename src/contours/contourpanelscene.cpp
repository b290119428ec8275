// What the contour panel asks of the scene beside the segmentation steps: the contour value
// of point drags, the two contour-point tool modes, and gluing imported attachment meshes.
#include "contours/segmentationscene.h"

#include <algorithm>
#include <deque>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenesegmentation.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

using Geometry::GeometryObject;

namespace {

constexpr int kMaximumAttachmentsPerTooth = 9;

// Several finished undo steps replayed as one: undo toggles them newest first, redo oldest
// first, as one set does with its commands.
class NestedSetsCommand : public History::HistoryCommand
{
public:
    NestedSetsCommand(History::HistorySet* owner, std::deque<History::HistorySet*> newestFirst)
        : HistoryCommand(owner), sets(std::move(newestFirst))
    {
    }
    ~NestedSetsCommand() override
    {
        for (History::HistorySet* set : sets)
            delete set;
    }
    void BeforeSwap() override {}
    void Swap() override
    {
        for (History::HistorySet* set : sets)
            set->Toggle();
        std::reverse(sets.begin(), sets.end());
    }
    void AfterSwap() override {}
    void Release() override {}

private:
    std::deque<History::HistorySet*> sets;
};

void Discard(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

void SetContourValue(Geometry::Geometry& scene, int32_t value)
{
    scene.Segmentation().contourValue = std::max(0, std::min(10, value));
}

void StartAddingContourPoints(Geometry::Geometry& scene)
{
    scene.SetToolMode(19, nullptr);
}

void StartRemovingContourPoints(Geometry::Geometry& scene)
{
    scene.SetToolMode(20, nullptr);
}

bool CancelContourPointMode(Geometry::Geometry& scene)
{
    const int32_t toolMode = scene.GetParameters().toolMode;
    if (toolMode != 19 && toolMode != 20)
        return false;
    scene.SetToolMode(0, nullptr);
    return true;
}

int GlueAttachmentsToTooth(Geometry::Geometry& scene, GeometryObject* tooth,
                           const std::vector<GeometryObject*>& attachments)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    const int undoBefore = history.GetUndoCount();
    int glued = 0;
    for (GeometryObject* attachment : attachments) {
        if (!attachment)
            continue;
        const bool room =
            tooth && tooth->GetAttachments().size() < static_cast<size_t>(kMaximumAttachmentsPerTooth);
        const bool mesh = attachment->GetVertexCount() > 0 && attachment->GetFaceCount() > 0;
        if (room && mesh && scene.Jobs().CreateAttachment(tooth, attachment)) {
            ++glued;
            continue;
        }
        // Never part of the scene: nothing else refers to it.
        Discard(attachment);
    }
    // Each glued attachment made an undo step of its own; they become one.
    const int added = history.GetUndoCount() - undoBefore;
    if (added > 1) {
        std::deque<History::HistorySet*> newestFirst;
        for (int i = 0; i < added; ++i)
            newestFirst.push_back(history.TakeTopUndoSet());
        auto* set = new (std::nothrow) History::HistorySet();
        if (set) {
            set->Add(new (std::nothrow) NestedSetsCommand(set, std::move(newestFirst)));
            history.AddSet(set);
        } else {
            for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
                history.AddSet(*it);
        }
    }
    return glued;
}

} // namespace Contours
} // namespace Mivo
