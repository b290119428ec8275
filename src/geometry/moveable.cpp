/*
 * Moves, turns, scales, hides and locks scene items by rewriting the matrices and flags of their
 * parameter records. A free move or turn changes the transform and reaches a group's members
 * through ForEach, while an attached one changes the support matrix of this item alone. Where
 * history is recorded, the snapshot comes before the write, since it must hold the old state. In
 * Translate, Rotate and SetVisible, passing a history set also holds back some or all of the
 * notifications, so the caller has to send them once its whole action is done.
 */
#include "geometry/moveable.h"

#include <QString>

#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

Math::Point Moved(const Math::Point& p, const Math::Vector& t)
{
    return Math::Point(p.x + t.x, p.y + t.y, p.z + t.z);
}

// R(angles) = Rx . Ry . Rz, post-multiplied onto m.
void ApplyRotation(Math::Matrix& m, const Math::Point& angles)
{
    // Because each call post-multiplies, the Z turn reaches a point first and the X turn last;
    // swapping the calls gives a different orientation.
    m.RotateX(angles.x);
    m.RotateY(angles.y);
    m.RotateZ(angles.z);
}

} // namespace

// The owner is kept as a plain pointer and not deleted here; SetGeometry can replace it.
Moveable::Moveable(Geometry* owner_)
    : translating(false), rotating(false), owner(owner_), startAngle(0.0f), currentAngle(0.0f),
      sweptAngle(0.0f), referenceRotation(0.0f, 0.0f, 0.0f), referenceTranslation(0.0f, 0.0f, 0.0f),
      longAxisRotation(0.0f), axialAxis(0.0f, 0.0f, 0.0f), sagittalAxis(0.0f, 0.0f, 0.0f),
      coronalAxis(0.0f, 0.0f, 0.0f), activeHandle(0), dragDistance(0.0f)
{
    for (Math::Point& p : furtherPoints)
        p = Math::Point(0.0f, 0.0f, 0.0f);
}

Moveable::~Moveable() = default;

bool Moveable::Translate(const Math::Vector& t, bool record, History::HistorySet* set, bool attached)
{
    // A locked item also returns true, so the result does not tell the caller whether anything
    // moved.
    if (IsLocked())
        return true;
    if (attached) {
        if (record)
            CreateHistoryCommand(set);
        const Math::Matrix support = GetSupportMatrix();
        MoveableParameters& parameters = GetParameters();
        parameters.centerPoints[0] = Moved(parameters.centerPoints[0], t);
        parameters.centerPoints[1] = Moved(parameters.centerPoints[1], t);
        // The world translation expressed in the support's frame: P^-1 . T(t) . P . B.
        Math::Matrix m = support;
        // Without an inverse of the support matrix the world step cannot be expressed in its
        // frame, and supportMatrix keeps its value.
        if (m.Invert()) {
            m.Translate(t.x, t.y, t.z);
            m.Multiply(support);
            m.Multiply(parameters.supportMatrix);
            parameters.supportMatrix = m;
        }
    } else {
        ForEach([&](Item3D* item) {
            Moveable* moveable = dynamic_cast<Moveable*>(item);
            if (!moveable)
                return;
            if (record)
                moveable->CreateHistoryCommand(set);
            MoveableParameters& parameters = moveable->GetParameters();
            parameters.centerPoints[0] = Moved(parameters.centerPoints[0], t);
            parameters.centerPoints[1] = Moved(parameters.centerPoints[1], t);
            // T(t) stands to the left of the old transform, so the step runs along the scene's
            // axes however the item is turned.
            Math::Matrix m;
            m.Translate(t.x, t.y, t.z);
            m.Multiply(parameters.transform);
            parameters.transform = m;
        });
    }
    // With a set given, only NotifyModified goes out from here.
    if (!set) {
        NotifyChange0();
        NotifyChange5();
    }
    NotifyModified();
    return true;
}

bool Moveable::Rotate(const Math::Point& angles, bool record, History::HistorySet* set, bool attached)
{
    if (IsLocked())
        return true;
    // Every changed item records its snapshot before it changes, so that undo restores
    // the state from before the rotation.
    if (attached) {
        if (record)
            CreateHistoryCommand(set);
        MoveableParameters& parameters = GetParameters();
        Math::Matrix bc = parameters.supportMatrix;
        bc.Multiply(parameters.scaleMatrix);
        // The centre goes through the scale and then the support matrix, which gives the place it
        // has now; turning about that place leaves the centre where it is.
        const Math::Point c = GetCenter().Transform(bc);
        Math::Matrix m;
        m.Translate(c.x, c.y, c.z);
        ApplyRotation(m, angles);
        m.Translate(-c.x, -c.y, -c.z);
        m.Multiply(parameters.supportMatrix);
        parameters.supportMatrix = m;
    } else {
        // Pivot and rotation are fixed once before the walk, so a group turns as one rigid body
        // about a single point. With the pivot at (10, 0, 0) and 180 degrees about Z, a point at
        // (12, 0, 0) becomes (2, 0, 0), then (-2, 0, 0), and ends at (8, 0, 0).
        const Math::Point p = GetPivotPoint();
        Math::Matrix rotation;
        rotation.Translate(p.x, p.y, p.z);
        ApplyRotation(rotation, angles);
        rotation.Translate(-p.x, -p.y, -p.z);
        ForEach([&](Item3D* item) {
            Moveable* moveable = dynamic_cast<Moveable*>(item);
            if (!moveable)
                return;
            if (record)
                moveable->CreateHistoryCommand(set);
            MoveableParameters& parameters = moveable->GetParameters();
            Math::Matrix m = rotation;
            m.Multiply(parameters.transform);
            parameters.transform = m;
            // The centre points are stored apart from the transform and must follow it, or later
            // pivots would stay at the old place.
            parameters.centerPoints[0] = parameters.centerPoints[0].Transform(rotation);
            parameters.centerPoints[1] = parameters.centerPoints[1].Transform(rotation);
        });
    }
    if (!set) {
        NotifyChange0();
        NotifyChange5();
    }
    NotifyModified();
    return true;
}

bool Moveable::IsVisible() const
{
    return GetParameters().visible;
}

void Moveable::SetVisible(bool value, History::HistorySet* set)
{
    // Compares this item's own flag only; an unchanged value leaves no empty step in the history.
    if (IsVisible() == value)
        return;
    // A set made here is handed to the history manager after the walk, as one undo step for all
    // members; a caller's set stays with the caller, who also sends the notifications.
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    ForEach([&](Item3D* item) {
        Moveable* moveable = dynamic_cast<Moveable*>(item);
        if (!moveable)
            return;
        moveable->CreateHistoryCommand(target);
        moveable->GetParameters().visible = value;
    });
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(ownSet);
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
}

Math::Matrix Moveable::GetCurrentMatrix() const
{
    // A point is scaled first and then placed; the support matrix takes no part here.
    Math::Matrix m;
    m.Multiply(GetParameters().transform);
    m.Multiply(GetParameters().scaleMatrix);
    return m;
}

Math::Matrix Moveable::GetSupportMatrix() const
{
    // With this identity an attached translation reduces to T(t) . B.
    return Math::Matrix();
}

Math::Point Moveable::GetCenter() const
{
    return Math::Point(0.0f, 0.0f, 0.0f);
}

void Moveable::OnTranslated(Math::Vector) {}

Moveable* Moveable::Duplicate(DuplicateContext&)
{
    return nullptr;
}

bool Moveable::IsManipulable() const
{
    return GetParameters().manipulable;
}

void Moveable::SetManipulable(bool value)
{
    GetParameters().manipulable = value;
}

bool Moveable::IsLocked() const
{
    return GetParameters().locked;
}

void Moveable::SetLocked(bool value)
{
    // One set collects the snapshots of all members, and the notifications go through it once
    // after the walk rather than once per item.
    History::CommandsSet set(true);
    ForEach([&](Item3D* item) {
        Moveable* moveable = dynamic_cast<Moveable*>(item);
        if (!moveable)
            return;
        moveable->CreateHistoryCommand(&set);
        moveable->GetParameters().locked = value;
    });
    set.NotifyChange0();
    set.NotifyChange5();
}

void Moveable::SetGeometry(Geometry* geometry)
{
    owner = geometry;
}

bool Moveable::IsLowerJawItem() const
{
    return false;
}

Math::Point Moveable::GetPivotPoint() const
{
    return Math::Point(0.0f, 0.0f, 0.0f);
}

void Moveable::SetMatrixCopy(const Math::Matrix& m)
{
    const Math::Matrix copy = m;
    GetParameters().transform = copy;
}

void Moveable::SetMatrixWithHistory(const Math::Matrix& m, History::HistorySet* set)
{
    // The copy comes before the history call and the write, so m may refer to this item's own
    // matrix.
    const Math::Matrix copy = m;
    CreateHistoryCommand(set);
    GetParameters().transform = copy;
}

void Moveable::SetScaleMatrix(const Math::Matrix& m)
{
    const Math::Matrix copy = m;
    GetParameters().scaleMatrix = copy;
}

Math::Vector Moveable::GetAxis(int handle) const
{
    // Only the arrow codes 1, 2 and 4 match; a ring code such as 8 gives the zero vector, so map
    // it with ManipulatorHandleAxis first.
    switch (handle) {
    case ManipulatorSagittalAxis:
        return sagittalAxis;
    case ManipulatorCoronalAxis:
        return coronalAxis;
    case ManipulatorAxialAxis:
        return axialAxis;
    default:
        return Math::Vector(0.0f, 0.0f, 0.0f);
    }
}

void Moveable::AddAttachmentScale(const Math::Vector& v, int handle)
{
    MoveableParameters& parameters = GetParameters();
    // The factors 1 + x, 1 + y and 1 - z must stay positive, or the item would collapse or be
    // mirrored: x = -1 and z = 1 both give 0 and are refused. Z counts the other way round.
    if (v.x + 1.0f <= 0.0f || v.y + 1.0f <= 0.0f || 1.0f - v.z <= 0.0f)
        return;
    Math::Matrix bc = parameters.supportMatrix;
    bc.Multiply(parameters.scaleMatrix);
    const Math::Point c = GetCenter().Transform(bc);
    Math::Matrix n;
    if (!ComputeScaledMatrix(v, c, handle, GetRotationPart(GetSupportMatrix()), parameters.scaleMatrix, n))
        return;
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    n.GetScale(sx, sy, sz);
    Utils::Log("%g -  %g - %g", static_cast<double>(sx), static_cast<double>(sy), static_cast<double>(sz));
    // A result outside the bounds is dropped whole, not clamped, so the last accepted scale stays.
    if (IsScaleWithinBounds(n))
        parameters.scaleMatrix = n;
}

} // namespace Geometry
} // namespace Mivo
