// Changes of one setting of a bracket, and the small queries asked before acting on one.
#include "brackets/bracket.h"

#include <cmath>
#include <new>

#include "brackets/bracketcatalog.h"
#include "brackets/historycommandbracketsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepart.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Brackets {

using History::Brackets::HistoryCommandBracketSettings;

// Carries a change of a bracket's settings through to the undo history, the placement on the tooth
// and the notices sent by its geometry. Undo commands take the settings as they stand, so each
// must be made while the old values are still in place. A new catalogue choice also drops the
// cached mesh, which the next pick builds again. Plain values are applied through GlueBracket,
// refined ones are first tried with ApplyRefinedValues, whose refusal can bring the old value
// back. A history set passed in by a caller lets several changes form one undo step.
void Bracket::AssignLastLibrary(History::HistorySet* set)
{
    RecordSettings(set);
    // A library chosen earlier stays, together with its tork index; only the unset id -1 is
    // replaced.
    if (settings.GetLibraryID() != -1)
        return;
    settings.SetLibraryID(BracketSettings::GetLastUsedLibraryID());
    settings.SetTorkIndex(0);
}

// --- Queries ---

bool Bracket::IsLingual() const
{
    if (lingual)
        return true;
    // The namespace must be spelled out: inside the class the member of the same name hides the
    // free function.
    return Brackets::IsLingual(settings.GetLibraryID(), settings.GetBracketNr(), settings.GetTorkIndex());
}

bool Bracket::IsAnteriorBracket() const
{
    return IsAnterior(settings.GetBracketNr());
}

// Anterior numbers need plane points 0 to 2 only, the others need point 3 as well.
bool Bracket::ArePlanePointsComplete() const
{
    return settings.ArePlanePointsComplete(IsAnteriorBracket());
}

// Everything outside 0..15 counts as mandible, so a tooth index of -1 gives true here, while
// IsMandibleBracket answers false for a bracket number of -1.
bool Bracket::IsMandible() const
{
    const int32_t index = settings.GetToothIndex();
    return index < 0 || index > 15;
}

bool Bracket::IsMandibleBracket() const
{
    const int32_t number = settings.GetBracketNr();
    return number >= 16 && number <= 31;
}

// Covers the two outer quarters of the numbering, 0..7 and 24..31; an index outside 0..31 gives
// false.
bool Bracket::IsRightQuadrant() const
{
    const int32_t index = settings.GetToothIndex();
    return (index >= 0 && index <= 7) || (index >= 24 && index <= 31);
}

// Needs all four tooth points. The mesh is created on the first pick and kept for later ones until
// DeleteMesh drops it; if none can be created, the pick reports no hit.
bool Bracket::PickPoint(float x, float y, float* nearestDepth, const Math::Matrix& view,
                        Math::GeometryObjectPoint& hit, const std::function<bool(const Math::Point&)>& accept)
{
    if (!settings.IsComplete())
        return false;
    if (geometry)
        geometry->SetMode(1);
    if (!mesh)
        mesh = CreateMesh(GetBaseMatrix());
    if (!mesh)
        return false;
    return mesh->PickPoint(x, y, nearestDepth, view, hit, accept);
}

// --- Undo records and notifications ---

void Bracket::RecordPlain()
{
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) HistoryCommandBracketSettings(nullptr, 0, this, settings));
}

void Bracket::RecordWithTooth(Geometry::GeometryObject* tooth)
{
    // The kind with tooth exchanges nothing without a tooth: keep the change undoable.
    if (!tooth) {
        RecordPlain();
        return;
    }
    History::HistoryManager::Instance().AddCommand(new (std::nothrow) HistoryCommandBracketSettings(
        nullptr, 1, tooth, this, settings, settings.GetBracketNr()));
}

// Must run whenever library, number or tork index changes, or PickPoint would go on testing the
// mesh of the former choice. Resetting the pointer is what makes PickPoint create a new one.
void Bracket::DeleteMesh()
{
    delete mesh;
    mesh = nullptr;
}

// This and the three notices below do nothing while the bracket has no geometry, so the setters
// can call them unconditionally.
void Bracket::NotifyChanged() const
{
    if (geometry)
        geometry->Changed2();
}

void Bracket::NotifyActionsChanged() const
{
    if (geometry)
        geometry->Changed1();
}

void Bracket::NotifyRedraw() const
{
    if (geometry)
        geometry->Changed0();
}

void Bracket::NotifyModified() const
{
    if (geometry)
        geometry->Modified();
}

// --- Catalogue choice ---

void Bracket::ReloadAvailableBracketNumbers(int library)
{
    availableBracketNumbers.clear();
    // The last number of each quadrant is never offered.
    for (int number = 0; number < 31; ++number) {
        // Leaves out 7, 15 and 23; 31 is already excluded by the loop's end.
        if (number % 8 == 7)
            continue;
        if (Brackets::IsBracketAvalible(library, number, 0))
            availableBracketNumbers.push_back(number);
    }
}

// With a set, the change is only stored: the method returns before gluing and notifying, which is
// then up to the caller. Without one, the record goes straight to the history manager and the
// bracket is glued at once.
void Bracket::SetLibrary(int library, Geometry::GeometryObject* tooth, bool record, History::HistorySet* set)
{
    if (record) {
        if (set)
            RecordSettings(set);
        else
            RecordPlain();
    }
    DeleteMesh();
    settings.SetLibraryID(library);
    ReloadAvailableBracketNumbers(library);
    // With no number available in the new library, the current bracket number is left as it is.
    if (!availableBracketNumbers.empty()) {
        // The largest offered number not above the current one; the first when all lie above.
        const std::vector<int32_t>& v = availableBracketNumbers;
        const int32_t current = settings.GetBracketNr();
        // Starting from the last entry covers a current number at or above all offered ones. With
        // 0..6 and 8..14 offered, a current 7 stops at 8 and takes 6, a current 20 finds nothing
        // larger and takes 14, and -1 stops at 1 and takes 0.
        int32_t chosen = v.back();
        for (size_t i = 1; i < v.size(); ++i) {
            if (current < v[i]) {
                chosen = v[i - 1];
                break;
            }
        }
        settings.SetBracketNr(chosen);
    }
    settings.SetTorkIndex(0);
    settings.SetAccepted(false);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    if (set)
        return;
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

void Bracket::SetBracketNumber(int number, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        RecordPlain();
    DeleteMesh();
    settings.SetBracketNr(number);
    // The tork index is looked up together with library and number, so one chosen for the former
    // number is not carried over.
    settings.SetTorkIndex(0);
    settings.SetAccepted(false);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

void Bracket::SetTorkIndex(int tork, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        RecordPlain();
    DeleteMesh();
    settings.SetTorkIndex(tork);
    settings.SetAccepted(false);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

// --- Modes and switches ---

void Bracket::SetUseBracket(bool use, History::HistorySet* set, bool commit)
{
    // A set is allocated only when the caller brings none, and own stays null otherwise, so the
    // delete below can never destroy the caller's set.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    RecordSettings(target);
    // Without commit, a record in the method's own set is discarded and the change cannot be
    // undone by itself; a record in the caller's set stays there. No notices are sent either.
    if (!commit) {
        delete own;
        settings.SetUsed(use);
        return;
    }
    if (target)
        History::HistoryManager::Instance().AddSet(target);
    settings.SetUsed(use);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

// Accepting turns the handles off and withdrawing it turns them on again. The two ring switches
// follow only in refined mode, since SetRefined keeps them off outside it.
void Bracket::SetAccepted(bool accepted)
{
    RecordPlain();
    settings.SetAccepted(accepted);
    settings.SetXAxis(!accepted);
    settings.SetYAxis(!accepted);
    settings.SetZAxis(!accepted);
    if (settings.IsRefined()) {
        settings.SetFirstRingSwitch(!accepted);
        settings.SetSecondRingSwitch(!accepted);
    }
    NotifyChanged();
    NotifyActionsChanged();
    NotifyModified();
}

// Turns object point 3 about object point 1 by the catalogue torque, within the plane spanned by
// the present direction and the normal of points 3, 1 and 0. The point ends at distance 1 from
// point 1, whatever its distance was before.
void Bracket::ApplyTorqueToObjectPoint()
{
    Math::GeometryObjectPoint o3 = settings.GetObjectPoint(3);
    const Math::Point o0 = settings.GetObjectPoint(0).point;
    const Math::Point o1 = settings.GetObjectPoint(1).point;
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, o3.point, o1, o0);
    const Math::Vector n(plane.normal);
    float torque = GetTorkValue(settings.GetLibraryID(), settings.GetBracketNr(), settings.GetTorkIndex());
    // Lingual brackets turn the opposite way: with a unit normal, a torque of 30 gives 0.866 d +
    // 0.5 h, but 0.866 d - 0.5 h when lingual.
    if (IsLingual())
        torque = -torque;
    const float radians = torque * 3.1415f / 180.0f;
    Math::Vector d(o3.point - o1);
    d.Normalize();
    // The order of the three points fixes the side the normal points to, and so the sense of a
    // positive torque; swapping them would reverse the turn.
    const Math::Vector h = n.GetNegated();
    Math::Vector turned = d * std::cos(radians) + h * std::sin(radians);
    turned.Normalize();
    o3.point = o1 + turned;
    settings.SetObjectPoint(3, o3);
}

void Bracket::SetRefined(bool refined, Geometry::GeometryObject* tooth)
{
    RecordPlain();
    settings.SetRefined(refined);
    settings.SetFirstRingSwitch(refined);
    settings.SetSecondRingSwitch(refined);
    if (refined) {
        // Starting from the base points each time keeps the torque from adding up when refined
        // mode is entered repeatedly.
        for (unsigned j = 0; j < 4; ++j)
            settings.SetObjectPoint(j, settings.GetBasePoint(j));
        ApplyTorqueToObjectPoint();
    }
    if (tooth)
        GlueBracket(tooth, false);
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::SetXAxis(bool on)
{
    RecordPlain();
    settings.SetXAxis(on);
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::SetYAxis(bool on)
{
    RecordPlain();
    settings.SetYAxis(on);
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::SetZAxis(bool on)
{
    RecordPlain();
    settings.SetZAxis(on);
    NotifyChanged();
    NotifyActionsChanged();
}

// --- Positioning values ---

void Bracket::SetAngulation(Geometry::GeometryObject* tooth, float angle, bool record)
{
    if (record)
        RecordWithTooth(tooth);
    if (settings.IsRefined()) {
        // In refined mode both calls address the refined angulation, so a refused angle restores
        // that field and leaves the plain one untouched.
        const float old = settings.GetAngulation();
        settings.SetAngulation(angle);
        if (!ApplyRefinedValues(tooth)) {
            settings.SetAngulation(old);
            return;
        }
        NotifyModified();
        NotifyRedraw();
        NotifyActionsChanged();
        return;
    }
    settings.SetAngulation(angle);
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

void Bracket::SetEdgeDistance(Geometry::GeometryObject* tooth, float value, bool record)
{
    if (record)
        RecordWithTooth(tooth);
    // The setter raises small values, so 0.4 is stored and glued as 1.0.
    settings.SetEdgeDistance(value);
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

void Bracket::SetSectionPosition(Geometry::GeometryObject* tooth, float value, bool record)
{
    if (record)
        RecordWithTooth(tooth);
    // The setter clamps to 0.01..0.99, so a request for 0 is stored as 0.01.
    settings.SetSectionPosition(value);
    GlueBracket(tooth, false);
    NotifyModified();
    NotifyRedraw();
    NotifyActionsChanged();
}

// Resets only the values of the current mode. The angulation setter likewise clears just that
// mode's field, so the other mode's angle survives.
void Bracket::ResetPlacement(Geometry::GeometryObject* tooth)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    RecordSettings(set);
    settings.SetAccepted(false);
    if (settings.IsRefined()) {
        settings.SetValueAroundSagittal(0.0f);
        settings.SetValueAroundAxial(0.0f);
        settings.SetAngulation(0.0f);
        settings.SetOffset(0.0f);
        settings.SetMesioDistalShift(0.0f);
        settings.SetVerticalShift(0.0f);
        settings.SetFirstRingSwitch(true);
        settings.SetSecondRingSwitch(true);
        GlueBracket(tooth, false);
    } else {
        settings.SetSectionPosition(0.5f);
        settings.SetAngulation(0.0f);
        settings.SetXAxis(true);
        settings.SetYAxis(true);
        settings.SetZAxis(true);
        const float distance = GetDistansToEdge();
        if (settings.IsComplete() && tooth) {
            // Reposition gets the same set, which is handed to the history manager only at the
            // end, so the whole reset is one undo step.
            Reposition(tooth, distance, true, set);
            GlueBracket(tooth, false);
            UpdatePositionMeasures();
        }
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    NotifyModified();
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::SetOffset(Geometry::GeometryObject* tooth, float value, bool keepInvalid, bool record)
{
    const float old = settings.GetOffset();
    settings.SetOffset(value);
    const bool valid = ApplyRefinedValues(tooth);
    if (valid && record) {
        // The command must hold the value before the change.
        settings.SetOffset(old);
        RecordPlain();
        settings.SetOffset(value);
    }
    if (!valid && !keepInvalid)
        settings.SetOffset(old);
    GlueBracket(tooth, false);
    NotifyChanged();
    NotifyActionsChanged();
}

// Makes no undo record, so a caller that wants one must record beforehand. The setter normalises,
// so 190 is tried as -170.
void Bracket::SetValueAroundAxial(float value, Geometry::GeometryObject* tooth, bool keepInvalid)
{
    const float old = settings.GetValueAroundAxial();
    settings.SetValueAroundAxial(value);
    if (!ApplyRefinedValues(tooth) && !keepInvalid)
        settings.SetValueAroundAxial(old);
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::SetValueAroundSagittal(float value, Geometry::GeometryObject* tooth, bool keepInvalid)
{
    const float old = settings.GetValueAroundSagittal();
    settings.SetValueAroundSagittal(value);
    if (!ApplyRefinedValues(tooth) && !keepInvalid)
        settings.SetValueAroundSagittal(old);
    NotifyChanged();
    NotifyActionsChanged();
}

// --- Placement along the arch ---

void Bracket::SetArchSpacingRecorded(float value, bool record, bool refresh)
{
    if (record)
        RecordPlain();
    settings.SetWireValue(value);
    // Without refresh the value is only stored; laying the brackets on the wires and sending
    // notices are left to the caller.
    if (!refresh)
        return;
    if (geometry)
        Geometry::LayBracketsOnWires(*geometry, false, false, nullptr);
    NotifyChanged();
    NotifyActionsChanged();
}

void Bracket::RecalculateMidPoints()
{
    // Rebuilds only mid points that are already built and both away from the origin, so a bracket
    // without them does not gain any here.
    if (settings.IsMidPointDefined())
        settings.RecalculateMidPoints();
}

} // namespace Brackets
} // namespace Mivo
