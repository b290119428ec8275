// The scene's setters of plain values. Each follows one of five recording patterns:
// A snapshot always (with an equality guard where there is one), B snapshot on request,
// C snapshot on request together with the contact map's refresh record, D snapshot into
// the caller's set (own set and notifications without one), E tool-mode toggle.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobserver.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/point.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

using History::HistoryManager;
using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;

// A copy of the scene's record as it is now; null when it cannot be made (the history
// ignores a null command and the value is still changed).
HistoryCommandGeometry* NewSceneSnapshot(Geometry* scene, HistorySet* set)
{
    // Callers take the snapshot before they write the new value, because it holds the record as it
    // stands at this call.
    return new (std::nothrow) HistoryCommandGeometry(set, 0, scene, nullptr);
}

// Does nothing for a null set, so callers may pass on the result of a failed allocation without
// testing it first.
void AddSnapshotToSet(Geometry* scene, HistorySet* set)
{
    if (set)
        set->Add(NewSceneSnapshot(scene, set));
}

// Pattern A (and B when recording): one snapshot as its own undo step.
void RecordSnapshot(Geometry* scene)
{
    HistoryManager::Instance().AddCommand(NewSceneSnapshot(scene, nullptr));
}

// Pattern C when recording: the contact map's refresh record and a snapshot in one set;
// a shown contact map goes off, since the change makes it stale.
void RecordWithContactMap(Geometry* scene)
{
    // The refresh record and the snapshot share one set, so a single undo step covers both.
    HistorySet* set = new (std::nothrow) HistorySet();
    scene->AddOcclusionRefreshCommand(set);
    AddSnapshotToSet(scene, set);
    GeometryParameters& p = scene->parameters;
    // The snapshot above was taken while the map was still marked as shown, so it keeps the old
    // switch and mode. Clearing them before that line would lose them for undo.
    if (p.colourMapOn) {
        p.colourMapOn = false;
        p.colourMapMode = 0;
    }
    HistoryManager::Instance().AddSet(set);
}

// Empties the four lists that hold picked points, so that points picked for one mode are not taken
// up by the next. It records nothing itself; take the snapshot first if the points should come
// back on undo.
void ClearPickedPointLists(GeometryParameters& p)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
}

// Pattern E: a committed set holding a snapshot. Commands added to it later still belong
// to the same undo step. The caller sets the mode after the lists are emptied.
HistorySet* BeginToolModeChange(Geometry* scene)
{
    HistorySet* set = new (std::nothrow) HistorySet();
    // Taken before the caller empties the lists and writes toolMode, so the snapshot still holds
    // both the old mode and its picked points.
    AddSnapshotToSet(scene, set);
    HistoryManager::Instance().AddSet(set);
    return set;
}

// Switches the mode on, or back to 0 when it is already active. With toolMode 10, a call with 10
// gives 0, while a call with 13 goes straight to 13. The picked points are dropped in both cases.
void ToggleToolMode(Geometry* scene, int mode)
{
    BeginToolModeChange(scene);
    GeometryParameters& p = scene->parameters;
    ClearPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
}

} // namespace

void SceneDrillGuide::SelectImplant(int index, History::HistorySet* set)
{
    // The negative test comes first, so the cast to size_t only sees values from 0 up. An index of
    // -1 is refused, which means this method cannot clear the selection. The current index is
    // refused as well, so picking the same implant again leaves no empty undo step.
    if (index < 0 || static_cast<size_t>(index) >= Self().implants.size() ||
        index == Self().parameters.selectedImplant)
        return;
    // A set of its own is made only when the caller brings none. The snapshot goes into whichever
    // of the two is in use, ahead of the new index.
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshotToSet(&Self(), set ? set : own);
    Self().parameters.selectedImplant = index;
    // The implants panel follows the selection.
    for (GeometryObserver* observer : Self().observers)
        if (observer)
            observer->OnSpare(index);
    // With a caller's set, the caller commits it and sends the change notifications. Only the
    // observers' OnSpare call above happens in both cases.
    if (set)
        return;
    HistoryManager::Instance().AddSet(own);
    Self().Changed2();
    Self().Changed1();
}

// Translates the pointer into its position in the implants list and leaves the range check, the
// snapshot and the notifications to SelectImplant. A null pointer or an implant that is not in the
// list changes nothing.
void SceneDrillGuide::SelectImplantObject(Implants::Implant* implant, History::HistorySet* set)
{
    const auto it = std::find(Self().implants.begin(), Self().implants.end(), implant);
    if (!implant || it == Self().implants.end())
        return;
    SelectImplant(static_cast<int>(it - Self().implants.begin()), set);
}

// Any index other than the current one is stored as given, so the caller answers for its range.
// Selecting the current measurement again returns before the snapshot and adds no undo step.
void SceneSettersMembers::SelectMeasurement(int index)
{
    if (index == Self().parameters.selectedMeasurement)
        return;
    RecordSnapshot(&Self());
    Self().parameters.selectedMeasurement = index;
    Self().Changed2();
    Self().Modified();
    Self().Changed1();
}

// Same rules as SelectMeasurement, applied to selectedPlane: no range check, and no undo step for
// an unchanged index.
void SceneSettersMembers::SelectPlane(int index)
{
    if (index == Self().parameters.selectedPlane)
        return;
    RecordSnapshot(&Self());
    Self().parameters.selectedPlane = index;
    Self().Changed2();
    Self().Modified();
    Self().Changed1();
}

// Mode 10; a second call leaves it again. Unlike the two plane modes below, this one does not call
// Modified.
void SceneToolModes::ToggleAngleMeasurementMode()
{
    ToggleToolMode(&Self(), 10);
    Self().Changed2();
    Self().Changed1();
}

// Mode 13, switched on and off by the same call. Modified runs after the mode is written and
// before the change notifications.
void SceneToolModes::ToggleFrontalPlaneMode()
{
    ToggleToolMode(&Self(), 13);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

// Mode 14, with the same sequence as the frontal plane mode.
void SceneToolModes::ToggleHorizontalPlaneMode()
{
    ToggleToolMode(&Self(), 14);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

namespace {

// Overbite and overjet: the toggle, then the view from the front on both jaws and the
// uncut models, all in the toggle's undo step.
void ToggleBiteMode(Geometry* scene, int mode)
{
    // ToggleToolMode is not used here because it does not hand back its set, and the camera, jaw
    // and model changes below have to go into the same one.
    HistorySet* set = BeginToolModeChange(scene);
    GeometryParameters& p = scene->parameters;
    ClearPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
    // A half-finished measurement is dropped whether the call enters or leaves the mode.
    p.pendingMeasurement = nullptr;
    // The view steps do not look at the resulting mode. With toolMode 17 and mode 17 the tool goes
    // off, yet the camera is still turned and both jaws are shown.
    scene->SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, 0.0f), 0.6f, set);
    scene->SetActiveViewJaws(true, true, set);
    scene->ReplaceModifiedGeometryObjects(set, true);
}

} // namespace

// Mode 17. ToggleBiteMode sends no notifications of the Changed kind itself, so they follow here
// once all its steps are done.
void SceneToolModes::ToggleOverbiteMode()
{
    ToggleBiteMode(&Self(), 17);
    Self().Changed2();
    Self().Changed1();
}

// Mode 18, otherwise the same as overbite. Calling it while mode 17 is active changes directly to
// 18.
void SceneToolModes::ToggleOverjetMode()
{
    ToggleBiteMode(&Self(), 18);
    Self().Changed2();
    Self().Changed1();
}

// Empties the point lists and sets mode 2 whatever mode was active; it is no toggle. The snapshot
// comes first, so undo can give back the points together with the earlier mode.
void SceneSettersMembers::ClearPickedPoints()
{
    BeginToolModeChange(&Self());
    ClearPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 2;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

// Sets mode 24 rather than toggling it. A repeated call stays in the mode, but it empties the
// point lists again and records another snapshot.
void SceneToolModes::StartToolMode24(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshotToSet(&Self(), set ? set : own);
    ClearPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 24;
    // The caller who brought the set commits it and notifies, as with SelectImplant.
    if (set)
        return;
    HistoryManager::Instance().AddSet(own);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::StartToolMode27()
{
    BeginToolModeChange(&Self());
    // The type of the selected object is kept as the tool's target at the moment of starting; -1
    // stands for no selected object. It is written after the snapshot, so undo also gets the
    // previous target back.
    Self().parameters.toolTargetType =
        Self().parameters.selectionIsObject ? Self().parameters.selectedObjectType : -1;
    ClearPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 27;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::StartToolMode30()
{
    BeginToolModeChange(&Self());
    ClearPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 30;
    // Takes back the mark that SetProtrusion and SetLeftCondyleEminenceAngle set. It is no part of
    // parameters.
    Self().articulatorMatricesDirty = 0;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

// There is no equality guard, so a call with record set adds an undo step even for the same index.
// Without record the index changes with no step, and a shown contact map stays on, because only
// RecordWithContactMap switches it off.
void SceneArticulator::SetZebrisFrameIndex(int index, bool record)
{
    if (record)
        RecordWithContactMap(&Self());
    Self().parameters.zebrisFrameIndex = index;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// Handles history and the contact map as SetZebrisFrameIndex does. The result is true for every
// index, so it says nothing about whether the record exists.
bool SceneArticulator::SetZebrisRecordIndex(int index, bool record)
{
    if (record)
        RecordWithContactMap(&Self());
    Self().parameters.zebrisRecordIndex = index;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
    return true;
}

// The matrices depend on this value, so they are marked after it is stored and before the
// notifications go out. The mark is set with or without recording.
void SceneArticulator::SetProtrusion(float millimetres, bool record)
{
    if (record)
        RecordWithContactMap(&Self());
    Self().parameters.protrusion = millimetres;
    Self().articulatorMatricesDirty = 1;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// Follows SetProtrusion step by step, including the mark on the articulator matrices. The angle is
// stored as given, without limits.
void SceneArticulator::SetLeftCondyleEminenceAngle(float degrees, bool record)
{
    if (record)
        RecordWithContactMap(&Self());
    Self().parameters.leftCondyleEminenceAngle = degrees;
    Self().articulatorMatricesDirty = 1;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

void SceneSegmentation::SetConeSize(int size, bool commit)
{
    // The snapshot is built on every call, but it reaches the history only on commit. Otherwise
    // the set is deleted again, and the new size stays in the scene without an undo step.
    HistorySet* set = new (std::nothrow) HistorySet();
    AddSnapshotToSet(&Self(), set);
    // The scene's value is held within 0 to 10: a size of 14 becomes 10 and -3 becomes 0. For 14
    // the preference below still receives 14.
    Self().parameters.coneSize = std::min(10, std::max(0, size));
    if (commit)
        HistoryManager::Instance().AddSet(set);
    else
        delete set;
    // The preference keeps what the user typed.
    ApplicationSettings::ApplicationSettings::Instance().SetConeSize(static_cast<uint32_t>(size));
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// Takes a pointer to a switch inside parameters, so one method can serve all of them. A null
// pointer, an address outside the record or an unchanged value ends the call without an undo step.
void SceneDrillGuide::SetFlag(bool* flag, bool value)
{
    // Only switches of the scene's own record can be set, so that the snapshot covers them.
    const char* begin = reinterpret_cast<const char*>(&Self().parameters);
    // The test works on byte addresses, from the start of parameters up to but not including its
    // end. It stands before the read of the switch, so a pointer from elsewhere is refused without
    // being followed.
    const char* address = reinterpret_cast<const char*>(flag);
    if (!flag || address < begin || address >= begin + sizeof(Self().parameters) || *flag == value)
        return;
    RecordSnapshot(&Self());
    *flag = value;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

// Only Changed1 is sent here; there is no Modified or Changed2 call.
void SceneDisplay::SetToothPositionFromFlag(bool value)
{
    if (Self().parameters.toothPositionFrom == value)
        return;
    RecordSnapshot(&Self());
    Self().parameters.toothPositionFrom = value;
    Self().Changed1();
}

void SceneDisplay::SetTeethFlag(bool value)
{
    // An unchanged value skips the snapshot and the notifications, but not the work in between.
    // Calling with the present value therefore refreshes the colours or the collisions without an
    // undo step.
    const bool changed = Self().parameters.detectCollisions != value;
    if (changed) {
        RecordSnapshot(&Self());
        Self().parameters.detectCollisions = value;
    }
    if (!value) {
        Self().ResetTeethColors();
    } else if (Self().parameters.selectionIsObject) {
        // The lookup can find nothing, so the object is tested before its type is read. Only a
        // selected tooth or attachment is worked on; other teeth are not visited here.
        GeometryObject* object = Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType);
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
            Self().Picking().DetectCollisionsOfObject(object);
            Self().Picking().CalculatePenetrationDepth(object);
        }
    }
    if (!changed)
        return;
    Self().Changed1();
    Self().Changed2();
}

// Stores the switch and notifies, but calculates nothing itself. An unchanged value returns before
// the snapshot.
void SceneDisplay::SetCalculatePenetration(bool value)
{
    if (Self().parameters.calculatePenetration == value)
        return;
    RecordSnapshot(&Self());
    Self().parameters.calculatePenetration = value;
    Self().Changed1();
    Self().Changed2();
}

namespace {

// The selected object when it is an attachment of the kind; null otherwise.
GeometryObject* SelectedAttachmentOfKind(const Geometry* scene, int kind)
{
    const GeometryParameters& p = scene->parameters;
    if (!p.selectionIsObject)
        return nullptr;
    // The selection is kept as a type code, so the object has to be looked up each time and may be
    // missing. That counts as no match, like an object of another kind.
    GeometryObject* object = scene->GetGeometryObjectOfType(p.selectedObjectType);
    if (!object || !object->IsAttachment() || object->GetParameters().attachmentKind != kind)
        return nullptr;
    return object;
}

// Both fields are reset together, because readers test selectionIsObject first and only then use
// selectedObjectType.
void ClearSelection(GeometryParameters& p)
{
    p.selectedObjectType = -1;
    p.selectionIsObject = false;
}

} // namespace

void SceneDisplay::SetAttachmentsDisabled(bool value)
{
    if (Self().parameters.attachmentsDisabled == value)
        return;
    RecordSnapshot(&Self());
    Self().parameters.attachmentsDisabled = value;
    Self().parameters.objectListDirty = true;
    // The check does not depend on the new value, so a selected attachment of kind 1 is deselected
    // when the switch goes either way. The snapshot above was taken earlier and still holds the
    // selection.
    if (SelectedAttachmentOfKind(&Self(), 1))
        ClearSelection(Self().parameters);
    Self().Changed1();
    Self().Changed2();
}

// The same sequence as SetAttachmentsDisabled, for its own switch and for a selected attachment of
// kind 3.
void SceneDisplay::SetOtherAttachmentsDisabled(bool value)
{
    if (Self().parameters.otherAttachmentsDisabled == value)
        return;
    RecordSnapshot(&Self());
    Self().parameters.otherAttachmentsDisabled = value;
    Self().parameters.objectListDirty = true;
    if (SelectedAttachmentOfKind(&Self(), 3))
        ClearSelection(Self().parameters);
    Self().Changed1();
    Self().Changed2();
}

// There is no equality guard: with record set, each call adds an undo step. Only Changed0 is sent,
// and the same holds for the additional height and the thickness below.
void SceneDrillGuide::SetDrillGuideHeight(float value, bool record)
{
    if (record)
        RecordSnapshot(&Self());
    Self().parameters.drillGuideHeight = value;
    Self().Changed0();
}

void SceneDrillGuide::SetDrillGuideAdditionalHeight(float value, bool record)
{
    if (record)
        RecordSnapshot(&Self());
    Self().parameters.drillGuideAdditionalHeight = value;
    Self().Changed0();
}

void SceneDrillGuide::SetDrillGuideThickness(float value, bool record)
{
    if (record)
        RecordSnapshot(&Self());
    Self().parameters.drillGuideThickness = value;
    Self().Changed0();
}

void SceneDrillGuide::SetDrillGuideInsertDiameter(float value, bool record)
{
    if (record)
        RecordSnapshot(&Self());
    Self().parameters.insertDiameter = value;
    // The parts are told after the new value is stored, so a part that reads it while handling the
    // call finds the new diameter. No Changed notification is sent here.
    for (const auto& part : Self().sceneParts)
        part->InsertValuesChanged();
}

void SceneDrillGuide::SetDrillGuideInsertHeightToStopper(float value, bool record)
{
    if (record)
        RecordSnapshot(&Self());
    Self().parameters.insertHeightToStopper = value;
    // As with the diameter, the value has to be in place before the parts are told.
    for (const auto& part : Self().sceneParts)
        part->InsertValuesChanged();
}

namespace {

// Pattern B with the 0.001 guard of the picture placement values.
void SetPicturePlacementValue(Geometry* scene, float GeometryParameters::*field, float value, bool record)
{
    GeometryParameters& p = scene->parameters;
    // The comparison is against the stored value: with 2.0 stored, 2.0005 is ignored, but a
    // following 2.0015 is taken. Written as a negated greater-than, the test also turns away NaN,
    // since every comparison with it is false.
    if (!(std::fabs(value - p.*field) > 0.001f))
        return;
    if (record)
        RecordSnapshot(scene);
    p.*field = value;
    scene->Modified();
    scene->Changed1();
    scene->Changed2();
}

} // namespace

void SceneXRay::SetFrontXRayImagePositionX(float value, bool record)
{
    // The member pointer names the field, so all four placement setters share one guard, one
    // snapshot rule and one order of notifications.
    SetPicturePlacementValue(&Self(), &GeometryParameters::frontXRayImagePositionX, value, record);
}

void SceneXRay::SetFrontXRayImagePositionY(float value, bool record)
{
    SetPicturePlacementValue(&Self(), &GeometryParameters::frontXRayImagePositionY, value, record);
}

void SceneXRay::SetFrontXRayImagePositionZ(float value, bool record)
{
    SetPicturePlacementValue(&Self(), &GeometryParameters::frontXRayImagePositionZ, value, record);
}

// The rotation uses the same 0.001 threshold as the positions, in its own unit.
void SceneXRay::SetFrontXRayImageRotation(float value, bool record)
{
    SetPicturePlacementValue(&Self(), &GeometryParameters::frontXRayImageRotation, value, record);
}

void SceneXRay::SetXRayAdjustments(int a, int b, int c, int d, int e, bool record)
{
    if (record) {
        HistorySet* set = new (std::nothrow) HistorySet();
        // The model replacement joins the snapshot in one set, so both are undone in one step. It
        // is left out when there is no set to hold it.
        if (set)
            Self().ReplaceModifiedGeometryObjects(set, true);
        AddSnapshotToSet(&Self(), set);
        HistoryManager::Instance().AddSet(set);
    }
    // Stored as (c, a, b, d, e), so that the reset call (0, 100, 100, 100, 100) gives back
    // the values of a new scene (100, 0, 100, 100, 100).
    int32_t* values = Self().parameters.pictureDisplayValues;
    values[0] = c;
    values[1] = a;
    values[2] = b;
    values[3] = d;
    values[4] = e;
    // Both textures are marked, whether or not the values differ. This method sends no
    // notification, so redrawing is up to the caller.
    Self().pictureTexturesDirty[0] = 1;
    Self().pictureTexturesDirty[1] = 1;
}

void SceneSettersMembers::SetPlacedPicture(int position, int id, bool record, History::HistorySet* set,
                                           bool shown)
{
    if (position < 0 || position > 3)
        return;
    // When the picture already sits at this position, only its visibility is updated. That path
    // leaves parameters alone, records nothing and notifies nobody.
    if (Self().parameters.pictureIndices[position] == id) {
        placedPicturesShown = shown ? 1 : 0;
        return;
    }
    if (record) {
        // The caller's set is used only when record is true; without record it stays untouched.
        // Unlike SelectImplant, this method notifies in both cases.
        if (set) {
            AddSnapshotToSet(&Self(), set);
        } else {
            HistorySet* own = new (std::nothrow) HistorySet();
            AddSnapshotToSet(&Self(), own);
            HistoryManager::Instance().AddSet(own);
        }
    }
    Self().parameters.pictureIndices[position] = id;
    placedPicturesShown = shown ? 1 : 0;
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

void SceneSegmentation::SetSegmentationStepFlag(bool value, History::HistorySet* set)
{
    // Recording cannot be switched off here, and there is no equality guard, so setting the same
    // value again also takes a snapshot. Only Modified follows.
    if (set)
        AddSnapshotToSet(&Self(), set);
    else
        RecordSnapshot(&Self());
    Self().parameters.segmentationStepFlag = value;
    Self().Modified();
}

void ScenePanels::SetContourTabVisible(bool value)
{
    // The member is an integer, so it is turned into a truth value before the comparison. The
    // tab's visibility gets no undo step.
    if ((contourTabVisible != 0) == value)
        return;
    contourTabVisible = value ? 1 : 0;
    Self().Changed2();
    Self().Changed1();
}

void SceneDisplay::SetNegativeAttachmentsDisabled(bool value)
{
    if (Self().parameters.negativeAttachmentsDisabled == value)
        return;
    // The set stays open until the end, because the tooth's transparency change may have to join
    // the snapshot.
    HistorySet* set = new (std::nothrow) HistorySet();
    AddSnapshotToSet(&Self(), set);
    Self().parameters.negativeAttachmentsDisabled = value;
    Self().parameters.objectListDirty = true;
    // The attachment is fetched before the selection is cleared, since the lookup goes through the
    // selection. Its tooth can then still be reached from the pointer.
    if (GeometryObject* attachment = SelectedAttachmentOfKind(&Self(), 2)) {
        ClearSelection(Self().parameters);
        // The tooth was shown see-through while its attachment was worked on.
        if (GeometryObject* tooth = attachment->GetAttachmentTooth())
            tooth->SetTransparencyInSet(1.0f, set);
    }
    HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed2();
}

void SceneSettersMembers::ResetTeethColors()
{
    const ColorRGBA white{1.0f, 1.0f, 1.0f, 1.0f};
    for (GeometryObject* object : Self().objects) {
        // The type test lets attachments through along with teeth, so they are excluded separately
        // and keep their colours.
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        // Teeth that are already white are passed over, so their colours are not marked out of
        // date for nothing. The change leaves no trace in the history.
        if (object->GetParameters().color.ColorDiffers(white)) {
            object->SetColorWithoutHistory(white);
            object->colorsOutOfDate = true;
        }
    }
}

void SetObjectsColor(const std::vector<GeometryObject*>& objects, const ColorRGBA& colour,
                     History::HistorySet* set)
{
    // Null entries in the list are skipped in both passes. The second pass marks every remaining
    // object, even one that already had this colour.
    for (GeometryObject* object : objects)
        if (object)
            object->SetColor(colour, set);
    // Only the colours of the vertex buffers change.
    for (GeometryObject* object : objects)
        if (object)
            object->colorsOutOfDate = true;
}

// ---------------------------------------------------------------- the appliance panels

void ScenePanels::ShowIPATab(bool shown)
{
    Self().ipaTabVisible = shown ? 1 : 0;
    Self().Changed0();
    Self().Changed1();
}

// Stores the state only. Unlike ShowIPATab it sends no notification, so the caller has to bring
// about any update of the display.
void ScenePanels::ShowMotionTab(bool shown)
{
    Self().motionTabVisible = shown ? 1 : 0;
}

} // namespace Geometry
} // namespace Mivo
