// Display modes of the scene that turn the view to what the user picks next, and the
// display switches the panels and views set.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenedrillguide.h"
#include "geometry/sceneflagcommand.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesections.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenevisibility.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/point.h"
#include "utils/log.h"

#include <QString>

#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// The point lists and the drill guide settings are emptied before the mode changes, so that picks
// left by the previous tool are not taken as the first picks of the new one. Nothing is recorded
// here: the caller takes its snapshot first.
void StartPointPicking(GeometryParameters& p, int toolMode)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings.ResetDrillGuideSettings();
    p.toolMode = toolMode;
}

// The view on the teeth of a tooth measurement: elevation and azimuth in degrees and the
// jaw shown (1 upper, 2 lower); false for ids without a view of their own.
bool GetToothMeasurementView(int a, float* elevation, float* azimuth, int* jaw)
{
    // One inclusive range of ids sharing an elevation and a jaw; within it the azimuth changes
    // linearly from its value at the first id.
    struct Row
    {
        int first;
        int last;
        float elevation;
        float base;  // azimuth at first
        float slope; // per id
        int jaw;
    };
    // The ranges do not overlap, so their order is free. Ids 0 to 147 are covered except 135.
    static const Row rows[] = {
        {0, 7, -30.0f, 180.0f, -15.0f, 1},     {8, 15, -30.0f, 180.0f, 15.0f, 1},
        {16, 23, 210.0f, 180.0f, 15.0f, 2},    {24, 31, 210.0f, 180.0f, -15.0f, 2},
        {32, 34, -30.0f, 112.5f, 30.0f, 1},    {35, 37, -30.0f, 187.5f, 30.0f, 1},
        {38, 40, 210.0f, 247.5f, -30.0f, 2},   {41, 43, 210.0f, 172.5f, -30.0f, 2},
        {44, 44, -30.0f, 142.5f, 0.0f, 1},     {45, 45, -30.0f, 217.5f, 0.0f, 1},
        {46, 46, 210.0f, 217.5f, 0.0f, 2},     {47, 47, 210.0f, 142.5f, 0.0f, 2},
        {48, 49, 0.0f, 180.0f, 0.0f, 1},       {53, 64, 0.0f, 180.0f, 0.0f, 1},
        {108, 112, 0.0f, 180.0f, 0.0f, 1},     {120, 122, 0.0f, 180.0f, 0.0f, 1},
        {128, 132, 0.0f, 180.0f, 0.0f, 1},     {50, 52, 180.0f, 180.0f, 0.0f, 2},
        {65, 75, 180.0f, 180.0f, 0.0f, 2},     {133, 134, 180.0f, 180.0f, 0.0f, 2},
        {76, 83, -70.0f, 180.0f, -15.0f, 1},   {84, 91, -70.0f, 180.0f, 15.0f, 1},
        {92, 99, 250.0f, 180.0f, 15.0f, 2},    {100, 107, 250.0f, 180.0f, -15.0f, 2},
        {113, 113, -90.0f, 180.0f, 0.0f, 1},   {126, 126, -90.0f, 180.0f, 0.0f, 1},
        {114, 114, -90.0f, 180.0f, 0.0f, 2},   {127, 127, -90.0f, 180.0f, 0.0f, 2},
        {115, 119, 180.0f, 180.0f, 0.0f, 2},   {123, 125, 180.0f, 180.0f, 0.0f, 2},
        {136, 138, -30.0f, 112.5f, 30.0f, 1},  {139, 141, -30.0f, 187.5f, 30.0f, 1},
        {142, 144, 210.0f, 247.5f, -30.0f, 2}, {145, 147, 210.0f, 172.5f, -30.0f, 2},
    };
    for (const Row& row : rows) {
        // Id 10 falls in the row 8 to 15: elevation -30, azimuth 180 + 15 * (10 - 8) = 210, jaw 1.
        if (a < row.first || a > row.last)
            continue;
        *elevation = row.elevation;
        *azimuth = row.base + row.slope * static_cast<float>(a - row.first);
        *jaw = row.jaw;
        return true;
    }
    // The outputs are left untouched here, so the caller reads them only after a true result.
    return false;
}

} // namespace

// Without a set the method makes an undo step of its own and announces the change. With a set it
// only adds its records, and committing and announcing are left to the caller.
void SceneToolModes::SetToothMeasurementMode(int id, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    // The snapshot comes before the first change, since StartPointPicking is about to clear points
    // that undo has to bring back.
    if (target)
        target->Add(new (std::nothrow)
                        History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
    Self().mode = 2;
    StartPointPicking(Self().parameters, 15);
    Self().parameters.currentToothMeasurement = id;
    float elevation = 0.0f;
    float azimuth = 0.0f;
    int jaw = 0;
    // An id without a view still starts the measurement; camera and jaws stay as the user left
    // them.
    if (GetToothMeasurementView(id, &elevation, &azimuth, &jaw)) {
        Self().SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(elevation, 0.0f, azimuth), 0.6f,
                                   target);
        // The camera and the jaws get the same set as the snapshot, so that one undo step covers
        // them all.
        Self().SetActiveViewJaws(jaw == 1, jaw == 2, target);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Self().Changed2();
    Self().Changed1();
}

// Changes only a gingiva that exists, is visible and has another alpha; a hidden one keeps its old
// transparency. With a set the change joins that undo step and the object sends its own
// notifications.
void ScenePicking::SetGingivaTransparency(float alpha, History::HistorySet* set)
{
    for (int32_t code : {0x10700, 0x0700}) {
        GeometryObject* gingiva = Self().GetGeometryObjectOfType(code);
        // The exact comparison keeps a repeated call with the same alpha from adding an empty
        // change to the set.
        if (!gingiva || !gingiva->IsVisible() || gingiva->GetParameters().color.alpha == alpha)
            continue;
        if (!set) {
            gingiva->SetTransparency(alpha, false);
            continue;
        }
        gingiva->SetTransparencyInSet(alpha, set);
        gingiva->NotifyModified();
        gingiva->NotifyChange0();
        gingiva->NotifyChange5();
    }
}

// A set counts only together with undoable: when undoable is false nothing is written to it, and
// just the switch and the selection change.
void SceneDisplay::SetShowBrackets(bool show, bool undoable, History::HistorySet* set)
{
    // Brackets are shown on the closed teeth only, and not while the segmentation steps
    // run.
    const int32_t step = Self().parameters.segmentationStep;
    // Outside the allowed stage the call does nothing at all, so hiding is ignored as well as
    // showing.
    if (Self().parameters.segmentationStage != 5 || (step >= 1 && step <= 7))
        return;
    History::HistorySet* own = undoable && !set ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (undoable) {
        AddSceneSnapshot(&Self(), target);
        if (target)
            target->Add(new (std::nothrow) SceneFlagCommand(target, &Self(), &Self().bracketsShown));
        // Runs before the selection is reset below, so it still works with the object selected
        // until now.
        Self().Visibility().ShowOnlySelectedObject(false, true, target);
    }
    Self().bracketsShown = show ? 1 : 0;
    // The selection is reset in both cases, with or without undo.
    Self().parameters.selectionIsObject = true;
    Self().parameters.selectedObjectType = -1;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
}

namespace {

// One undo step for a switch kept on the scene: the record and the switch.
void SetSceneFlagWithUndo(Geometry& scene, uint8_t* flag, bool value)
{
    // The switch is a field of the scene itself rather than of its parameters, so it gets a record
    // of its own beside the snapshot. Both are made before the value is written, while the old
    // state still stands.
    History::HistorySet* set = NewSetWithSceneSnapshot(&scene);
    if (set)
        set->Add(new (std::nothrow) SceneFlagCommand(set, &scene, flag));
    *flag = value ? 1 : 0;
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

void SceneDisplay::SetShowCurves(bool value)
{
    // Recorded even when unchanged: the panel's switch makes one undo step per click.
    SetSceneFlagWithUndo(Self(), &Self().curvesShown, value);
    Self().Changed2();
    Self().Changed1();
}

void SceneDisplay::SetShowCurvesInGlobalScope(bool value)
{
    // Like SetShowCurves, this makes an undo step even when the value stays the same.
    SetSceneFlagWithUndo(Self(), &Self().curvesGlobalScope, value);
    Self().Changed2();
    Self().Changed1();
}

void SceneSettersMembers::SetSuperimpositionMode(bool value)
{
    // The flag is a byte, so it is reduced to true or false before comparing. Unlike the curve
    // switches, an unchanged value makes no undo step.
    if ((Self().comparisonFlag != 0) == value)
        return;
    SetSceneFlagWithUndo(Self(), &Self().comparisonFlag, value);
    Self().Changed1();
    Self().Changed2();
}

// A tool switch outside the undo history: it is written and announced on each call, changed or
// not.
void SceneSettersMembers::EnableTransformTool(bool value)
{
    transformToolOn = value ? 1 : 0;
    Self().Changed0();
    Self().Changed2();
}

void SceneDrillGuide::SetShowImplantsSafetyZones(bool show, History::HistorySet* set)
{
    // A reference into the parameters, so that the test and the later write use the same element.
    bool& shown = Self().parameters.implantDisplayFlags[6];
    if (shown == show)
        return;
    // With a set the snapshot joins the caller's undo step; without one it goes straight into the
    // history as a step of its own.
    if (set)
        AddSceneSnapshot(&Self(), set);
    else
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    shown = show;
    Self().Modified();
    // The scene is marked modified either way, but with a set the caller sends the notifications
    // once its whole step is done.
    if (set)
        return;
    Self().Changed2();
    Self().Changed1();
}

void SceneDisplay::SetContactPalette(bool value)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Undo and redo recompute a shown map, so that its colours follow the palette.
    Self().AddOcclusionRefreshCommand(set);
    AddSceneSnapshot(&Self(), set);
    History::HistoryManager::Instance().AddSet(set);
    // Written after the snapshot, which therefore holds the old palette.
    Self().parameters.contactPalette = value;
    // Only a shown occlusion map is recomputed (on this thread, without progress).
    Self().UpdateOcclusionNow();
}

// The set is not used: the change leaves no undo record and sends no notification.
void SceneSettersMembers::SetSetupPictureControl(bool value, History::HistorySet*)
{
    Self().parameters.tiltFlag = value;
}

// Only a call that makes its own undo step notifies; with a set, or when not undoable, announcing
// the new mode is up to the caller.
void SceneArticulator::SetVirtualArticulatorMode(int value, History::HistorySet* set, bool undoable)
{
    if (Self().parameters.virtualArticulatorMode == value)
        return;
    History::HistorySet* own = !set && undoable ? new (std::nothrow) History::HistorySet() : nullptr;
    AddSceneSnapshot(&Self(), set ? set : own);
    Self().parameters.virtualArticulatorMode = value;
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Self().Changed1();
    Self().Changed2();
}

void SceneSections::SetSectionDistances(float front, float back)
{
    // The slab around the cutting plane: the front distance along the plane's normal, the
    // back one against it.
    History::HistorySet* set = NewSetWithSceneSnapshot(&Self());
    // ApplyClipPlanes places its planes at p0 - n * back and p0 + n * front: with a unit normal,
    // front 2 and back 3 bound a slab 5 thick.
    Self().parameters.planeValue1 = front;
    Self().parameters.planeValue2 = back;
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed0();
}

void SceneXRay::SetXRayIndex(int index, bool undoable, bool texturesChanged, History::HistorySet* set)
{
    Utils::Log("Set Xray: %d", index);
    const uint8_t mark = texturesChanged ? 1 : 0;
    // The same index makes no undo step and no notification. The marks are overwritten, not
    // merged, so passing false clears what MarkPictureTexturesChanged set.
    if (index == Self().parameters.xRayIndex) {
        Self().pictureTexturesDirty[0] = mark;
        Self().pictureTexturesDirty[1] = mark;
        return;
    }
    History::HistorySet* own = nullptr;
    if (undoable) {
        own = set ? nullptr : new (std::nothrow) History::HistorySet();
        // The tracing of the picture shown so far redraws with it.
        const int current = Self().parameters.xRayIndex;
        // A negative index means that no picture was shown, so there is no tracing to notify. The
        // test also makes the unsigned comparison below valid.
        if (Self().owner && current >= 0) {
            const std::vector<Images::InternalImage*> pictures =
                Images::PictureListCreator::GetInternalImageList(Self().owner, false, QString(), false);
            // The index can lie beyond the present list of pictures, so it is checked before use.
            if (static_cast<size_t>(current) < pictures.size() && pictures[current])
                NotifyXRayPictureLeft(Self(), pictures[current]);
        }
        // Has to come before the index is written, or undo would return to the new picture.
        AddSceneSnapshot(&Self(), set ? set : own);
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    Self().pictureTexturesDirty[0] = mark;
    Self().pictureTexturesDirty[1] = mark;
    Self().parameters.xRayIndex = index;
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

// The tab switch itself is not recorded; only the jaw changes of the views go into the undo step.
void ScenePanels::ShowCephalometryTab(bool visible, bool setViews, History::HistorySet* set)
{
    Self().cephalometryTabVisible = visible ? 1 : 0;
    if (setViews) {
        // The tracing panel shows the X-ray alone: no jaw in any view while it is open.
        History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
        History::HistorySet* target = set ? set : own;
        // Closing the tab shows both jaws in all six views, whatever was hidden before it was
        // opened.
        for (int view = 0; view < 6; ++view)
            Self().SetViewJaws(!visible, !visible, view, target);
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    Self().Changed0();
    Self().Changed1();
}

void SceneXRay::MarkPictureTexturesChanged()
{
    Self().pictureTexturesDirty[0] = 1;
    Self().pictureTexturesDirty[1] = 1;
}

// A null or negative step counts as no movement.
bool SceneSetupSteps::HasUpperTeethMovementInStep(const int* step) const
{
    if (!step || *step < 0)
        return false;
    // The smallest float step: anything above it is a real movement.
    constexpr float kNoMovement = 1.1920929e-07f;
    for (const GeometryObject* object : Self().objects) {
        const int code = object->GetType();
        // The second test lets attachments through, so they are excluded separately: only the
        // upper teeth count.
        if (!GeometryObjectTypes::IsUpperJawObject(code) || !GeometryObjectTypes::IsToothOrAttachment(code) ||
            object->IsAttachment())
            continue;
        // The step is checked against the number of stored distances before either lookup: with
        // three entries, steps 0 to 2 are looked up and step 3 is skipped.
        if (static_cast<size_t>(*step) >= object->stepDistances.size())
            continue;
        const auto distance = object->stepDistances.find(*step);
        const auto angle = object->stepAngles.find(*step);
        // Either a shift or a turn is enough, and a missing entry counts as none.
        if ((distance != object->stepDistances.end() && distance->second > kNoMovement) ||
            (angle != object->stepAngles.end() && angle->second > kNoMovement))
            return true;
    }
    return false;
}

} // namespace Geometry
} // namespace Mivo
