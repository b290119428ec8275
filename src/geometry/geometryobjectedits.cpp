// Setters and small edits of a mesh object, with their undo records and notifications.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <new>

#include "geometry/geometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/nameandtoothnumber.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

namespace {

// Changes an object's stored properties, from colour and name to curve points and placement, and
// tells the rest of the program about it. Undoable edits create their history record before
// writing the new value, then mark the buffers stale, rebuild the mesh or notify as the property
// needs. When a caller passes a HistorySet, the record joins that set and some or all of the
// notifications are left out. Plain setters only write their field, without undo or notification.
// The step functions at the end only read the stored matrices.
bool SameRGB(const ColorRGBA& p, const ColorRGBA& q)
{
    return p.PackColorRGB() == q.PackColorRGB();
}

// Red, green and blue from the packed form of color; alpha stays.
void TakeRGB(ColorRGBA& target, const ColorRGBA& color)
{
    target.SetColorFromRGB(color.PackColorRGB());
}

// A kind-8 snapshot (its exchange also rebuilds the tube) as one undo step.
void RecordCurveChange(GeometryObject* object, Geometry* owner)
{
    History::HistoryManager::Instance().AddCommand(new (
        std::nothrow) History::Geometry::HistoryCommandGeometryObject(nullptr, 8, owner, object, nullptr));
}

} // namespace

void GeometryObject::SetColor(const ColorRGBA& color, History::HistorySet* set)
{
    // The comparison leaves alpha out, so a colour that differs only in alpha changes nothing
    // here.
    if (SameRGB(color, parameters.color))
        return;
    if (set) {
        // The record joins the caller's undo step. Without a set, one is made and handed to the
        // history manager; if it cannot be allocated, the colour still changes but cannot be
        // undone.
        CreateHistoryCommand(set);
    } else if (auto* own = new (std::nothrow) History::HistorySet()) {
        CreateHistoryCommand(own);
        History::HistoryManager::Instance().AddSet(own);
    }
    TakeRGB(parameters.color, color);
    buffersOutOfDate = true;
    // A grouped edit sends no notification from here; the flag set above still has the buffer
    // refilled at the next visible draw.
    if (set)
        return;
    NotifyModified();
    NotifyChange0();
    NotifyChange5();
}

void GeometryObject::SetColorWithoutHistory(const ColorRGBA& color)
{
    // Sets neither out-of-date flag, so a filled vertex buffer is not refilled on this account;
    // SetColorAndRebuild asks for that.
    if (!SameRGB(color, parameters.color))
        TakeRGB(parameters.color, color);
}

void GeometryObject::SetColorAndRebuild(const ColorRGBA& color)
{
    if (SameRGB(color, parameters.color))
        return;
    TakeRGB(parameters.color, color);
    buffersOutOfDate = true;
    // Makes the next visible draw refresh the selection colours before it refills the buffer.
    colorsOutOfDate = true;
}

void GeometryObject::SetTransparency(float alpha, bool record)
{
    // There is no test for an unchanged alpha, so a call with record set asks for an undo record
    // even when the value stays the same.
    if (record)
        CreateHistoryCommand(nullptr);
    parameters.color.alpha = alpha;
    buffersOutOfDate = true;
    NotifyModified();
    NotifyChange0();
    NotifyChange5();
}

void GeometryObject::SetTransparencyInSet(float alpha, History::HistorySet* set)
{
    // A null set means no undo record at all here, whereas SetColor would make a set of its own.
    if (set)
        CreateHistoryCommand(set);
    parameters.color.alpha = alpha;
    buffersOutOfDate = true;
}

void GeometryObject::SetName(const std::wstring& name, bool record)
{
    if (name == parameters.name)
        return;
    if (record)
        CreateHistoryCommand(nullptr);
    parameters.name = name;
    NotifyChange0();
    NotifyModified();
}

void GeometryObject::SetNameWithoutHistory(const std::wstring& name)
{
    parameters.name = name;
}

void GeometryObject::SetNameAndToothNumber(const NameAndToothNumber& record)
{
    parameters.name = record.name;
    // The tooth number goes above the low eight bits, which become zero: tooth 11 gives 2816.
    // Whatever the code held before is lost.
    typeCode = record.toothNumber * 256;
}

void GeometryObject::SetType(int32_t code)
{
    typeCode = code;
}

void GeometryObject::SetPhantom(bool value)
{
    parameters.phantom = value;
}

void GeometryObject::SetAttachmentsMerged(bool value)
{
    parameters.attachmentsMerged = value;
}

void GeometryObject::SetCutWithAttachments(bool value)
{
    parameters.cutWithAttachments = value;
}

namespace {

// The shared body of the three undoable flags of the surgical-guide choice.
template <class Object> void SetRecordedFlag(Object& object, bool& flag, bool value, History::HistorySet* set)
{
    if (flag == value)
        return;
    // own stays null when the caller gave a set, and also when the allocation fails; in that case
    // the flag changes without an undo step.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    if (set || own)
        object.CreateHistoryCommand(set ? set : own);
    // flag refers to a field of object itself, so writing it any earlier would create the history
    // record with the new value already in place.
    flag = value;
    if (set)
        return;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    object.NotifyModified();
    object.NotifyChange5();
    object.NotifyChange0();
}

} // namespace

void GeometryObject::SetFollowsBaseMatrix(bool value, History::HistorySet* set)
{
    SetRecordedFlag(*this, parameters.followsBaseMatrix, value, set);
}

void GeometryObject::SetBeforeTreatment(bool value, History::HistorySet* set)
{
    SetRecordedFlag(*this, parameters.beforeTreatment, value, set);
}

void GeometryObject::SetAfterTreatment(bool value, History::HistorySet* set)
{
    SetRecordedFlag(*this, parameters.afterTreatment, value, set);
}

void GeometryObject::SetMoveAxis(int32_t handle)
{
    activeHandle = handle;
}

void GeometryObject::SetCurveThickness(float thickness)
{
    if (!curveObject)
        return;
    RecordCurveChange(this, owner);
    parameters.curveThickness = thickness;
    // The rebuild comes before the notifications, so that listeners find the mesh at its new
    // thickness.
    RebuildCurveMesh();
    NotifyModified();
    NotifyChange4();
    NotifyChange1();
    NotifyChange0();
}

void GeometryObject::InsertCurvePoint(int32_t index, int32_t mode)
{
    std::vector<Math::Point>& points = parameters.curvePoints;
    // The index must name an existing point in every mode, so an empty curve cannot get its first
    // point here. Testing for a negative index first keeps the cast to size_t meaningful.
    if (!curveObject || index < 0 || size_t(index) >= points.size())
        return;
    RecordCurveChange(this, owner);
    const size_t i = size_t(index);
    // Mode 0 removes the point, 1 inserts before it and 2 after it. With points A, B, C and index
    // 1, mode 1 gives A, mid(A, B), B, C and mode 2 gives A, B, mid(B, C), C.
    switch (mode) {
    case 0:
        points.erase(points.begin() + index);
        break;
    case 1: {
        // The first point has no neighbour before it, so it is doubled instead of averaged.
        const Math::Point inserted = i == 0 ? points[0] : (points[i - 1] + points[i]) * 0.5f;
        points.insert(points.begin() + index, inserted);
        break;
    }
    case 2:
        // The last point has no neighbour after it and is likewise doubled.
        if (i + 1 == points.size()) {
            const Math::Point copy = points[i];
            points.push_back(copy);
        } else {
            const Math::Point inserted = (points[i] + points[i + 1]) * 0.5f;
            points.insert(points.begin() + index + 1, inserted);
        }
        break;
    default:
        break;
    }
    RebuildCurveMesh();
    NotifyModified();
    NotifyChange4();
    NotifyChange1();
    NotifyChange0();
}

void GeometryObject::ResetPlacement(History::HistorySet* set)
{
    CreateHistoryCommand(set);
    Math::Matrix inverse;
    if (owner) {
        inverse = owner->GetSceneMatrix();
        // A scene matrix without an inverse leaves the object where its own frame puts it.
        if (!inverse.Invert())
            inverse.SetIdentity();
    }
    // The scene matrix and its inverse cancel out, so the object loses its earlier placement.
    parameters.transform = inverse;
    // Only the active pivot's centre is reset; the other one keeps its position.
    parameters.centerPoints[parameters.pivotIndex == 1 ? 1 : 0] = Math::Point(0.0f, 0.0f, 0.0f);
    if (!set) {
        NotifyChange0();
        NotifyChange5();
    }
    // Sent even inside a set, unlike the two notifications above.
    NotifyModified();
}

void GeometryObject::SwapSpecialPoints()
{
    std::vector<Math::GeometryObjectPoint>& points = parameters.specialPoints;
    if (points.size() < 2)
        return;
    CreateHistoryCommand(nullptr);
    std::swap(points[0], points[1]);
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
}

void GeometryObject::RemoveCollision(int32_t code)
{
    const auto found = collisions.find(code);
    if (found != collisions.end())
        collisions.erase(found);
}

void GeometryObject::MoveCentrePoints(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                      const Math::Vector& q, bool first)
{
    // The first call of a drag picks the handle and asks for the one undo record of the whole
    // drag. It then goes on to move the points, just as later calls do.
    if (first) {
        activeHandle = HitTestManipulator(viewProjection, pointer, false);
        CreateHistoryCommand(nullptr);
        NotifyChange0();
        translating = true;
        if (activeHandle == 1)
            dragDistance = q.x;
        else if (activeHandle == 2)
            dragDistance = q.y;
        else if (activeHandle == 4)
            dragDistance = q.z;
    } else if (activeHandle == 1) {
        // Keeps a running value: q.x of 2 and then 0.5 leaves 1.5 on handle 1, while handle 4
        // adds, so the same figures in q.z leave 2.5.
        dragDistance -= q.x;
    } else if (activeHandle == 2) {
        dragDistance -= q.y;
    } else if (activeHandle == 4) {
        dragDistance += q.z;
    }
    const Math::Vector axis = GetAxis(activeHandle);
    // No axis under the pointer (none or a ring): there is no direction to move along.
    if (axis.Length() == 0.0f)
        return;
    Math::Vector unit = axis;
    unit.Normalize();
    const Math::Vector v = unit * ProjectOnAxis(axis, q);

    Math::Matrix jaw;
    if (owner && IsLowerJawItem())
        jaw = owner->Placement().GetJawModelMatrix();
    // The translation is placed between the jaw matrix and its inverse, so the shift is made in
    // the jaw's frame and the points return to their own.
    Math::Matrix t = jaw;
    if (!t.Invert())
        t.SetIdentity();
    t.Translate(v.x, v.y, v.z);
    t.Multiply(jaw);
    // Every centre point moves, not just the active pivot's.
    for (Math::Point& p : parameters.centerPoints)
        p = p.Transform(t);
    NotifyChange5();
    NotifyModified();
}

int32_t GeometryObject::GetStepCount() const
{
    const auto& steps = parameters.stepMatrices;
    if (steps.empty())
        return 0;
    // Counts runs of equal neighbouring matrices, not distinct ones: A, A, B, A gives 3, as the
    // return to A is a change too.
    int32_t count = 1;
    const Math::Matrix* previous = nullptr;
    // entry has to stay a reference, because previous keeps the address of its matrix for the next
    // pass.
    for (const auto& entry : steps) {
        if (previous && entry.second != *previous)
            ++count;
        previous = &entry.second;
    }
    return count;
}

std::vector<int32_t> GeometryObject::GetStepNumbers() const
{
    std::vector<int32_t> numbers;
    int32_t changes = 0;
    const Math::Matrix* previous = nullptr;
    for (const auto& entry : parameters.stepMatrices) {
        // Gives each stored step the number of changes before it: A, A, B, A yields 0, 0, 1, 2.
        // The last number is therefore GetStepCount() - 1, and an empty map yields an empty list.
        if (previous && entry.second != *previous)
            ++changes;
        numbers.push_back(previous ? changes : 0);
        previous = &entry.second;
    }
    return numbers;
}

} // namespace Geometry
} // namespace Mivo
