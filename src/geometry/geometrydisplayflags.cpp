// Display modes of the scene that turn the view to what the user picks next, and the
// display switches the panels and views set.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenemeasurementforwards.h"
#include "geometry/sceneflagcommand.h"
#include "geometry/scenepart.h"
#include "geometry/scenesetterrecords.h"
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
    struct Row
    {
        int first;
        int last;
        float elevation;
        float base;  // azimuth at first
        float slope; // per id
        int jaw;
    };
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
        if (a < row.first || a > row.last)
            continue;
        *elevation = row.elevation;
        *azimuth = row.base + row.slope * static_cast<float>(a - row.first);
        *jaw = row.jaw;
        return true;
    }
    return false;
}

} // namespace

void Geometry::SetSymetryMode(History::HistorySet* set, bool record)
{
    History::HistorySet* own = !set && record ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    StartPointPicking(parameters, 16);
    const bool upper = IsSymetryOnUpperJaw(*this);
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    SetActiveViewCamera(centre, upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 0.0f),
                        0.6f, target);
    SetActiveViewJaws(upper, !upper, target);
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::SetToothMeasurementMode(int id, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    mode = 2;
    StartPointPicking(parameters, 15);
    parameters.currentToothMeasurement = id;
    float elevation = 0.0f;
    float azimuth = 0.0f;
    int jaw = 0;
    if (GetToothMeasurementView(id, &elevation, &azimuth, &jaw)) {
        SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(elevation, 0.0f, azimuth), 0.6f,
                            target);
        SetActiveViewJaws(jaw == 1, jaw == 2, target);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::SetGingivaTransparency(float alpha, History::HistorySet* set)
{
    for (int32_t code : {0x10700, 0x0700}) {
        GeometryObject* gingiva = GetGeometryObjectOfType(code);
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

void Geometry::SetShowBrackets(bool show, bool undoable, History::HistorySet* set)
{
    // Brackets are shown on the closed teeth only, and not while the segmentation steps
    // run.
    const int32_t step = parameters.segmentationStep;
    if (parameters.segmentationStage != 5 || (step >= 1 && step <= 7))
        return;
    History::HistorySet* own = undoable && !set ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (undoable) {
        AddSceneSnapshot(this, target);
        if (target)
            target->Add(new (std::nothrow) SceneFlagCommand(target, this, &bracketsShown));
        ShowOnlySelectedObject(false, true, target);
    }
    bracketsShown = show ? 1 : 0;
    parameters.selectionIsObject = true;
    parameters.selectedObjectType = -1;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
}

namespace {

// One undo step for a switch kept on the scene: the record and the switch.
void SetSceneFlagWithUndo(Geometry& scene, uint8_t* flag, bool value)
{
    History::HistorySet* set = NewSetWithSceneSnapshot(&scene);
    if (set)
        set->Add(new (std::nothrow) SceneFlagCommand(set, &scene, flag));
    *flag = value ? 1 : 0;
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

void Geometry::SetShowCurves(bool value)
{
    // Recorded even when unchanged: the panel's switch makes one undo step per click.
    SetSceneFlagWithUndo(*this, &curvesShown, value);
    Changed2();
    Changed1();
}

void Geometry::SetShowCurvesInGlobalScope(bool value)
{
    SetSceneFlagWithUndo(*this, &curvesGlobalScope, value);
    Changed2();
    Changed1();
}

void Geometry::SetSuperimpositionMode(bool value)
{
    if ((comparisonFlag != 0) == value)
        return;
    SetSceneFlagWithUndo(*this, &comparisonFlag, value);
    Changed1();
    Changed2();
}

void Geometry::EnableTransformTool(bool value)
{
    transformToolOn = value ? 1 : 0;
    Changed0();
    Changed2();
}

void Geometry::SetShowImplantsSafetyZones(bool show, History::HistorySet* set)
{
    bool& shown = parameters.implantDisplayFlags[6];
    if (shown == show)
        return;
    if (set)
        AddSceneSnapshot(this, set);
    else
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, this, nullptr));
    shown = show;
    Modified();
    if (set)
        return;
    Changed2();
    Changed1();
}

void Geometry::SetContactPalette(bool value)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Undo and redo recompute a shown map, so that its colours follow the palette.
    AddOcclusionRefreshCommand(set);
    AddSceneSnapshot(this, set);
    History::HistoryManager::Instance().AddSet(set);
    parameters.contactPalette = value;
    // Only a shown occlusion map is recomputed (on this thread, without progress).
    UpdateOcclusionNow();
}

void Geometry::SetSetupPictureControl(bool value, History::HistorySet*)
{
    parameters.tiltFlag = value;
}

void Geometry::SetVirtualArticulatorMode(int value, History::HistorySet* set, bool undoable)
{
    if (parameters.virtualArticulatorMode == value)
        return;
    History::HistorySet* own = !set && undoable ? new (std::nothrow) History::HistorySet() : nullptr;
    AddSceneSnapshot(this, set ? set : own);
    parameters.virtualArticulatorMode = value;
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed1();
    Changed2();
}

void Geometry::SetSectionDistances(float front, float back)
{
    // The slab around the cutting plane: the front distance along the plane's normal, the
    // back one against it.
    History::HistorySet* set = NewSetWithSceneSnapshot(this);
    parameters.planeValue1 = front;
    parameters.planeValue2 = back;
    History::HistoryManager::Instance().AddSet(set);
    Changed0();
}

void Geometry::SetXRayIndex(int index, bool undoable, bool texturesChanged, History::HistorySet* set)
{
    Utils::Log("Set Xray: %d", index);
    const uint8_t mark = texturesChanged ? 1 : 0;
    if (index == parameters.xRayIndex) {
        pictureTexturesDirty[0] = mark;
        pictureTexturesDirty[1] = mark;
        return;
    }
    History::HistorySet* own = nullptr;
    if (undoable) {
        own = set ? nullptr : new (std::nothrow) History::HistorySet();
        // The tracing of the picture shown so far redraws with it.
        const int current = parameters.xRayIndex;
        if (study && current >= 0) {
            const std::vector<Images::InternalImage*> pictures =
                Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
            if (static_cast<size_t>(current) < pictures.size() && pictures[current])
                NotifyXRayPictureLeft(*this, pictures[current]);
        }
        AddSceneSnapshot(this, set ? set : own);
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    pictureTexturesDirty[0] = mark;
    pictureTexturesDirty[1] = mark;
    parameters.xRayIndex = index;
    Modified();
    Changed1();
    Changed2();
}

void Geometry::ShowCephalometryTab(bool visible, bool setViews, History::HistorySet* set)
{
    cephalometryTabVisible = visible ? 1 : 0;
    if (setViews) {
        // The tracing panel shows the X-ray alone: no jaw in any view while it is open.
        History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
        History::HistorySet* target = set ? set : own;
        for (int view = 0; view < 6; ++view)
            SetViewJaws(!visible, !visible, view, target);
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    Changed0();
    Changed1();
}

void Geometry::MarkPictureTexturesChanged()
{
    pictureTexturesDirty[0] = 1;
    pictureTexturesDirty[1] = 1;
}

bool Geometry::HasUpperTeethMovementInStep(const int* step) const
{
    if (!step || *step < 0)
        return false;
    // The smallest float step: anything above it is a real movement.
    constexpr float kNoMovement = 1.1920929e-07f;
    for (const GeometryObject* object : objects) {
        const int code = object->GetType();
        if (!GeometryObjectTypes::IsUpperJawObject(code) || !GeometryObjectTypes::IsToothOrAttachment(code) ||
            object->IsAttachment())
            continue;
        if (static_cast<size_t>(*step) >= object->stepDistances.size())
            continue;
        const auto distance = object->stepDistances.find(*step);
        const auto angle = object->stepAngles.find(*step);
        if ((distance != object->stepDistances.end() && distance->second > kNoMovement) ||
            (angle != object->stepAngles.end() && angle->second > kNoMovement))
            return true;
    }
    return false;
}

} // namespace Geometry
} // namespace Mivo
