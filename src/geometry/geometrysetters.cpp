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
    return new (std::nothrow) HistoryCommandGeometry(set, 0, scene, nullptr);
}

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
    HistorySet* set = new (std::nothrow) HistorySet();
    scene->AddOcclusionRefreshCommand(set);
    AddSnapshotToSet(scene, set);
    GeometryParameters& p = scene->parameters;
    if (p.colourMapOn) {
        p.colourMapOn = false;
        p.colourMapMode = 0;
    }
    HistoryManager::Instance().AddSet(set);
}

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
    AddSnapshotToSet(scene, set);
    HistoryManager::Instance().AddSet(set);
    return set;
}

void ToggleToolMode(Geometry* scene, int mode)
{
    BeginToolModeChange(scene);
    GeometryParameters& p = scene->parameters;
    ClearPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
}

} // namespace

void Geometry::SelectImplant(int index, History::HistorySet* set)
{
    if (index < 0 || static_cast<size_t>(index) >= implants.size() || index == parameters.selectedImplant)
        return;
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshotToSet(this, set ? set : own);
    parameters.selectedImplant = index;
    // The implants panel follows the selection.
    for (GeometryObserver* observer : observers)
        if (observer)
            observer->OnSpare(index);
    if (set)
        return;
    HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::SelectImplantObject(Implants::Implant* implant, History::HistorySet* set)
{
    const auto it = std::find(implants.begin(), implants.end(), implant);
    if (!implant || it == implants.end())
        return;
    SelectImplant(static_cast<int>(it - implants.begin()), set);
}

void Geometry::SelectMeasurement(int index)
{
    if (index == parameters.selectedMeasurement)
        return;
    RecordSnapshot(this);
    parameters.selectedMeasurement = index;
    Changed2();
    Modified();
    Changed1();
}

void Geometry::SelectPlane(int index)
{
    if (index == parameters.selectedPlane)
        return;
    RecordSnapshot(this);
    parameters.selectedPlane = index;
    Changed2();
    Modified();
    Changed1();
}

int Geometry::SelectAnalysis(int index)
{
    const int count = static_cast<int>(analyses.size());
    if (index < 0 || index >= count)
        return count;
    SetCurrentAnalyse(index);
    return index;
}

void Geometry::ToggleAngleMeasurementMode()
{
    ToggleToolMode(this, 10);
    Changed2();
    Changed1();
}

void Geometry::ToggleFrontalPlaneMode()
{
    ToggleToolMode(this, 13);
    Modified();
    Changed2();
    Changed1();
}

void Geometry::ToggleHorizontalPlaneMode()
{
    ToggleToolMode(this, 14);
    Modified();
    Changed2();
    Changed1();
}

namespace {

// Overbite and overjet: the toggle, then the view from the front on both jaws and the
// uncut models, all in the toggle's undo step.
void ToggleBiteMode(Geometry* scene, int mode)
{
    HistorySet* set = BeginToolModeChange(scene);
    GeometryParameters& p = scene->parameters;
    ClearPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
    p.pendingMeasurement = nullptr;
    scene->SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, 0.0f), 0.6f, set);
    scene->SetActiveViewJaws(true, true, set);
    scene->ReplaceModifiedGeometryObjects(set, true);
}

} // namespace

void Geometry::ToggleOverbiteMode()
{
    ToggleBiteMode(this, 17);
    Changed2();
    Changed1();
}

void Geometry::ToggleOverjetMode()
{
    ToggleBiteMode(this, 18);
    Changed2();
    Changed1();
}

void Geometry::ClearPickedPoints()
{
    BeginToolModeChange(this);
    ClearPickedPointLists(parameters);
    parameters.toolMode = 2;
    Modified();
    Changed2();
    Changed1();
}

void Geometry::StartToolMode24(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshotToSet(this, set ? set : own);
    ClearPickedPointLists(parameters);
    parameters.toolMode = 24;
    if (set)
        return;
    HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::StartToolMode27()
{
    BeginToolModeChange(this);
    parameters.toolTargetType = parameters.selectionIsObject ? parameters.selectedObjectType : -1;
    ClearPickedPointLists(parameters);
    parameters.toolMode = 27;
    Modified();
    Changed2();
    Changed1();
}

void Geometry::StartToolMode30()
{
    BeginToolModeChange(this);
    ClearPickedPointLists(parameters);
    parameters.toolMode = 30;
    articulatorMatricesDirty = 0;
    Modified();
    Changed2();
    Changed1();
}

void Geometry::SetZebrisFrameIndex(int index, bool record)
{
    if (record)
        RecordWithContactMap(this);
    parameters.zebrisFrameIndex = index;
    Modified();
    Changed0();
    Changed1();
}

bool Geometry::SetZebrisRecordIndex(int index, bool record)
{
    if (record)
        RecordWithContactMap(this);
    parameters.zebrisRecordIndex = index;
    Modified();
    Changed0();
    Changed1();
    return true;
}

void Geometry::SetProtrusion(float millimetres, bool record)
{
    if (record)
        RecordWithContactMap(this);
    parameters.protrusion = millimetres;
    articulatorMatricesDirty = 1;
    Modified();
    Changed0();
    Changed1();
}

void Geometry::SetLeftCondyleEminenceAngle(float degrees, bool record)
{
    if (record)
        RecordWithContactMap(this);
    parameters.leftCondyleEminenceAngle = degrees;
    articulatorMatricesDirty = 1;
    Modified();
    Changed0();
    Changed1();
}

void Geometry::SetConeSize(int size, bool commit)
{
    HistorySet* set = new (std::nothrow) HistorySet();
    AddSnapshotToSet(this, set);
    parameters.coneSize = std::min(10, std::max(0, size));
    if (commit)
        HistoryManager::Instance().AddSet(set);
    else
        delete set;
    // The preference keeps what the user typed.
    ApplicationSettings::ApplicationSettings::Instance().SetConeSize(static_cast<uint32_t>(size));
    Modified();
    Changed0();
    Changed1();
}

void Geometry::SetFlag(bool* flag, bool value)
{
    // Only switches of the scene's own record can be set, so that the snapshot covers them.
    const char* begin = reinterpret_cast<const char*>(&parameters);
    const char* address = reinterpret_cast<const char*>(flag);
    if (!flag || address < begin || address >= begin + sizeof(parameters) || *flag == value)
        return;
    RecordSnapshot(this);
    *flag = value;
    Modified();
    Changed2();
    Changed1();
}

void Geometry::SetToothPositionFromFlag(bool value)
{
    if (parameters.toothPositionFrom == value)
        return;
    RecordSnapshot(this);
    parameters.toothPositionFrom = value;
    Changed1();
}

void Geometry::SetTeethFlag(bool value)
{
    const bool changed = parameters.detectCollisions != value;
    if (changed) {
        RecordSnapshot(this);
        parameters.detectCollisions = value;
    }
    if (!value) {
        ResetTeethColors();
    } else if (parameters.selectionIsObject) {
        GeometryObject* object = GetGeometryObjectOfType(parameters.selectedObjectType);
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
            DetectCollisionsOfObject(object);
            CalculatePenetrationDepth(object);
        }
    }
    if (!changed)
        return;
    Changed1();
    Changed2();
}

void Geometry::SetCalculatePenetration(bool value)
{
    if (parameters.calculatePenetration == value)
        return;
    RecordSnapshot(this);
    parameters.calculatePenetration = value;
    Changed1();
    Changed2();
}

namespace {

// The selected object when it is an attachment of the kind; null otherwise.
GeometryObject* SelectedAttachmentOfKind(const Geometry* scene, int kind)
{
    const GeometryParameters& p = scene->parameters;
    if (!p.selectionIsObject)
        return nullptr;
    GeometryObject* object = scene->GetGeometryObjectOfType(p.selectedObjectType);
    if (!object || !object->IsAttachment() || object->GetParameters().attachmentKind != kind)
        return nullptr;
    return object;
}

void ClearSelection(GeometryParameters& p)
{
    p.selectedObjectType = -1;
    p.selectionIsObject = false;
}

} // namespace

void Geometry::SetAttachmentsDisabled(bool value)
{
    if (parameters.attachmentsDisabled == value)
        return;
    RecordSnapshot(this);
    parameters.attachmentsDisabled = value;
    parameters.objectListDirty = true;
    if (SelectedAttachmentOfKind(this, 1))
        ClearSelection(parameters);
    Changed1();
    Changed2();
}

void Geometry::SetOtherAttachmentsDisabled(bool value)
{
    if (parameters.otherAttachmentsDisabled == value)
        return;
    RecordSnapshot(this);
    parameters.otherAttachmentsDisabled = value;
    parameters.objectListDirty = true;
    if (SelectedAttachmentOfKind(this, 3))
        ClearSelection(parameters);
    Changed1();
    Changed2();
}

void Geometry::SetDrillGuideHeight(float value, bool record)
{
    if (record)
        RecordSnapshot(this);
    parameters.drillGuideHeight = value;
    Changed0();
}

void Geometry::SetDrillGuideAdditionalHeight(float value, bool record)
{
    if (record)
        RecordSnapshot(this);
    parameters.drillGuideAdditionalHeight = value;
    Changed0();
}

void Geometry::SetDrillGuideThickness(float value, bool record)
{
    if (record)
        RecordSnapshot(this);
    parameters.drillGuideThickness = value;
    Changed0();
}

void Geometry::SetDrillGuideInsertDiameter(float value, bool record)
{
    if (record)
        RecordSnapshot(this);
    parameters.insertDiameter = value;
    RebuildImplants();
}

void Geometry::SetDrillGuideInsertHeightToStopper(float value, bool record)
{
    if (record)
        RecordSnapshot(this);
    parameters.insertHeightToStopper = value;
    RebuildImplants();
}

namespace {

// Pattern B with the 0.001 guard of the picture placement values.
void SetPicturePlacementValue(Geometry* scene, float GeometryParameters::*field, float value, bool record)
{
    GeometryParameters& p = scene->parameters;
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

void Geometry::SetFrontXRayImagePositionX(float value, bool record)
{
    SetPicturePlacementValue(this, &GeometryParameters::frontXRayImagePositionX, value, record);
}

void Geometry::SetFrontXRayImagePositionY(float value, bool record)
{
    SetPicturePlacementValue(this, &GeometryParameters::frontXRayImagePositionY, value, record);
}

void Geometry::SetFrontXRayImagePositionZ(float value, bool record)
{
    SetPicturePlacementValue(this, &GeometryParameters::frontXRayImagePositionZ, value, record);
}

void Geometry::SetFrontXRayImageRotation(float value, bool record)
{
    SetPicturePlacementValue(this, &GeometryParameters::frontXRayImageRotation, value, record);
}

void Geometry::SetXRayAdjustments(int a, int b, int c, int d, int e, bool record)
{
    if (record) {
        HistorySet* set = new (std::nothrow) HistorySet();
        if (set)
            ReplaceModifiedGeometryObjects(set, true);
        AddSnapshotToSet(this, set);
        HistoryManager::Instance().AddSet(set);
    }
    // Stored as (c, a, b, d, e), so that the reset call (0, 100, 100, 100, 100) gives back
    // the values of a new scene (100, 0, 100, 100, 100).
    int32_t* values = parameters.pictureDisplayValues;
    values[0] = c;
    values[1] = a;
    values[2] = b;
    values[3] = d;
    values[4] = e;
    pictureTexturesDirty[0] = 1;
    pictureTexturesDirty[1] = 1;
}

void Geometry::SetPlacedPicture(int position, int id, bool record, History::HistorySet* set, bool shown)
{
    if (position < 0 || position > 3)
        return;
    if (parameters.pictureIndices[position] == id) {
        placedPicturesShown = shown ? 1 : 0;
        return;
    }
    if (record) {
        if (set) {
            AddSnapshotToSet(this, set);
        } else {
            HistorySet* own = new (std::nothrow) HistorySet();
            AddSnapshotToSet(this, own);
            HistoryManager::Instance().AddSet(own);
        }
    }
    parameters.pictureIndices[position] = id;
    placedPicturesShown = shown ? 1 : 0;
    Modified();
    Changed1();
    Changed2();
}

void Geometry::SetSegmentationStepFlag(bool value, History::HistorySet* set)
{
    if (set)
        AddSnapshotToSet(this, set);
    else
        RecordSnapshot(this);
    parameters.segmentationStepFlag = value;
    Modified();
}

void Geometry::SetContourTabVisible(bool value)
{
    if ((contourTabVisible != 0) == value)
        return;
    contourTabVisible = value ? 1 : 0;
    Changed2();
    Changed1();
}

void Geometry::SetNegativeAttachmentsDisabled(bool value)
{
    if (parameters.negativeAttachmentsDisabled == value)
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    AddSnapshotToSet(this, set);
    parameters.negativeAttachmentsDisabled = value;
    parameters.objectListDirty = true;
    if (GeometryObject* attachment = SelectedAttachmentOfKind(this, 2)) {
        ClearSelection(parameters);
        // The tooth was shown see-through while its attachment was worked on.
        if (GeometryObject* tooth = attachment->GetAttachmentTooth())
            tooth->SetTransparencyInSet(1.0f, set);
    }
    HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
}

void Geometry::ResetTeethColors()
{
    const ColorRGBA white{1.0f, 1.0f, 1.0f, 1.0f};
    for (GeometryObject* object : objects) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        if (object->GetParameters().color.ColorDiffers(white)) {
            object->SetColorWithoutHistory(white);
            object->colorsOutOfDate = true;
        }
    }
}

void SetObjectsColor(const std::vector<GeometryObject*>& objects, const ColorRGBA& colour,
                     History::HistorySet* set)
{
    for (GeometryObject* object : objects)
        if (object)
            object->SetColor(colour, set);
    // Only the colours of the vertex buffers change.
    for (GeometryObject* object : objects)
        if (object)
            object->colorsOutOfDate = true;
}

} // namespace Geometry
} // namespace Mivo
