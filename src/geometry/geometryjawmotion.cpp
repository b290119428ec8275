// The scene's jaw-motion recording as read from the device's text file.
#include "geometry/geometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

// The file is loaded into a separate object first, so a failed load returns false with the current
// recording and indices untouched.
bool SceneArticulator::ImportZebrisFile(const std::wstring& path, Utils::Progress* progress)
{
    if (progress) {
        progress->SetRange(0, 100);
        progress->SetValue(0);
    }
    std::unique_ptr<Zebris::Zebris> recording(new (std::nothrow) Zebris::Zebris());
    if (!recording || !recording->Load(path))
        return false;

    // The set takes the previous recording, which the scene gets back on undo.
    auto* set = new (std::nothrow) History::HistorySet();
    auto* command =
        set ? new (std::nothrow)
                  History::Geometry::HistoryCommandGeometryObject(set, 9, &Self(), Self().zebrisData)
            : nullptr;
    if (set && command) {
        // The snapshot goes into the set before the record and frame indices are reset below.
        AddSceneSnapshot(&Self(), set);
        set->Add(command);
        History::HistoryManager::Instance().AddSet(set);
    } else {
        // No undo step could be made: the change stands without one.
        delete set;
        // Without a command to hold it, the previous recording has no other owner here and must be
        // deleted. On the undo path it must stay alive, since the command was given its pointer.
        delete Self().zebrisData;
    }
    // From here the scene's raw pointer owns the recording.
    Self().zebrisData = recording.release();
    // Both positions referred to the previous recording, so the new one starts at its beginning.
    Self().parameters.zebrisRecordIndex = 0;
    Self().parameters.zebrisFrameIndex = 0;
    Self().articulatorMatricesDirty = 1;
    Self().Modified();
    if (progress)
        progress->SetValue(100);
    return true;
}

} // namespace Geometry
} // namespace Mivo

namespace Mivo {
namespace Geometry {

namespace {

// The frontal picture's placement is kept as the bits of floats in the scene's record.
float BitsToFloat(int32_t bits)
{
    // Copying the bytes keeps the bit pattern, where a cast would convert the number: 1065353216
    // (0x3F800000) becomes 1.0.
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t FloatToBits(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

// The undo step is added before the lists are emptied and the mode changes. If no set can be made,
// picking still starts, without an undo step.
void SceneArticulator::StartPickingCondylePoints()
{
    if (History::HistorySet* set = NewSetWithSceneSnapshot(&Self()))
        History::HistoryManager::Instance().AddSet(set);
    EmptyPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 3;
    Self().pickingAllowed = 1;
    Self().Modified();
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

// Leaves the picked point lists as they are; only starting a new picking empties them.
void SceneArticulator::CancelPickingCondylePoints()
{
    if (History::HistorySet* set = NewSetWithSceneSnapshot(&Self()))
        History::HistoryManager::Instance().AddSet(set);
    Self().parameters.toolMode = 0;
    Self().Modified();
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

void SceneArticulator::SetFrontalPictureIndex(int index, bool record)
{
    // Returning before the snapshot keeps an unchanged index from adding an undo step.
    if (Self().parameters.secondPictureIndex == index)
        return;
    if (record)
        if (History::HistorySet* set = NewSetWithSceneSnapshot(&Self()))
            History::HistoryManager::Instance().AddSet(set);
    Self().parameters.secondPictureIndex = index;
    Self().XRay().MarkPictureTexturesChanged();
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

float SceneArticulator::GetFrontalPicturePlacement(int component) const
{
    // Valid components are 0 to 3; others read as 0 here and are ignored by the setter.
    if (component < 0 || component > 3)
        return 0.0f;
    return BitsToFloat(Self().parameters.pictureValues1[component]);
}

void SceneArticulator::SetFrontalPicturePlacement(int component, float value, bool record)
{
    if (component < 0 || component > 3)
        return;
    // With 1.0 stored, 1.0005 is ignored and 1.002 is taken. The negated comparison also turns
    // away NaN, for which a plain "<=" test would be false and let it through.
    if (!(std::fabs(value - GetFrontalPicturePlacement(component)) > 0.001f))
        return;
    if (record)
        if (History::HistorySet* set = NewSetWithSceneSnapshot(&Self()))
            History::HistoryManager::Instance().AddSet(set);
    Self().parameters.pictureValues1[component] = FloatToBits(value);
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
