// What the set-up page of the contour panel keeps in the scene: the study picture laid over
// the set-up and the penetration records that travel with the positions.
#include "geometry/geometry.h"

#include "geometry/historycommandgeometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenesegmentation.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace Mivo {
namespace Geometry {

namespace {

// The offsets and the rotation are kept as the stored bits of floats.
float FloatOfBits(int32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

int32_t BitsOfFloat(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Exchanges the scene's penetration list with the copy taken when it was recorded.
class HistoryCommandPenetrationDepths : public History::HistoryCommand
{
public:
    HistoryCommandPenetrationDepths(History::HistorySet* set, Geometry* scene)
        : HistoryCommand(set), scene(scene), depths(scene->penetrationDepths)
    {
    }
    void BeforeSwap() override {}
    void Swap() override { std::swap(scene->penetrationDepths, depths); }
    void AfterSwap() override {}
    void Release() override {}

private:
    Geometry* scene;
    std::vector<PenetrationDepthEntry> depths;
};

} // namespace

void SceneSegmentation::SetSetupPicture(int index, bool record, bool reload, History::HistorySet* set)
{
    History::HistorySet* own = record && !set ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (record && target)
        target->Add(new (std::nothrow)
                        History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
    Self().parameters.secondPictureIndex = index;
    if (reload)
        Self().Drawing().subDrawState.setupPictureChanged = 1;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Self().Modified();
    Self().Changed2();
}

float SceneSegmentation::GetSetupPictureOffset(int axis) const
{
    return axis >= 0 && axis < 3 ? FloatOfBits(Self().parameters.pictureValues1[axis]) : 0.0f;
}

void SceneSegmentation::SetSetupPictureOffset(int axis, float value)
{
    if (axis >= 0 && axis < 3)
        Self().parameters.pictureValues1[axis] = BitsOfFloat(value);
}

float SceneSegmentation::GetSetupPictureRotation() const
{
    return FloatOfBits(Self().parameters.pictureValues1[3]);
}

void SceneSegmentation::SetSetupPictureRotation(float degrees)
{
    Self().parameters.pictureValues1[3] = BitsOfFloat(degrees);
}

void SceneSegmentation::RecordPenetrationDepths(History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) HistoryCommandPenetrationDepths(set, &Self()));
}

PenetrationDepthEntry* SceneSegmentation::FindPenetrationDepths(int32_t positionId)
{
    for (PenetrationDepthEntry& entry : Self().penetrationDepths)
        if (entry.step == positionId)
            return &entry;
    return nullptr;
}

} // namespace Geometry
} // namespace Mivo
