// The view's side of working on the scene with the mouse: at each press the view asks the
// scene a fixed sequence of questions, routes later movements to the drag the press
// started and finishes every drag at the release. The view decides nothing about the
// scene's tools itself.
#include "arches/archscenepart.h"
#include "brackets/bracketscenepart.h"
#include "cephalometry/cephalometryscenepart.h"
#include "components/views/glwidget.h"
#include "components/views/glwidgetbaseorientation.h"

#include <QCursor>

#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/moveable.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "implants/implantscenepart.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// Indices of the view cursors.
enum CursorIndex
{
    // The numbers go to GetCursor as they stand, so a value here must keep matching the cursor
    // stored under that index; 6 and 9 have no name here.
    CursorMain = 0,
    CursorMouseBoth = 1,
    CursorMouseLeft = 2,
    CursorMouseRight = 3,
    CursorMouseBothBlue = 4,
    CursorMouseLeftBlue = 5,
    CursorMouseBothRed = 7,
    CursorMouseLeftRed = 8,
    CursorMouseBothYellow = 10,
    CursorMouseLeftYellow = 11,
    // Not an index: SetHoverCursor turns this value into Qt's own hand shape before it would ask
    // GetCursor.
    CursorPointingHand = -1
};

// Handle bits of the X axis (arrow, ring), the Z axis and the Y axis.
constexpr int kRedHandles = 1 | 8;
// Each mask joins an arrow bit with a ring bit: 2 is the arrow and 16 the ring. SceneWheelHandles
// relies on the same split, moving for 1, 2 and 4 and turning for 8, 16 and 32.
constexpr int kBlueHandles = 2 | 16;
constexpr int kYellowHandles = 4 | 32;

// The left-button cursor in the colour of the handle's axis; -2 for none of them.
int LeftHandleCursor(int bits)
{
    // The masks are tested in a fixed order, so with bits of several axes the first match wins: 2
    // | 32 = 34 gives the blue cursor, not the yellow one.
    if (bits & kRedHandles)
        return CursorMouseLeftRed;
    if (bits & kBlueHandles)
        return CursorMouseLeftBlue;
    if (bits & kYellowHandles)
        return CursorMouseLeftYellow;
    // Negative, so that the callers' test for cursor >= 0 fails and they go on to their next
    // question, and different from -1, which already means the pointing hand.
    return -2;
}

bool ControlAndShift(Qt::KeyboardModifiers modifiers)
{
    // Both keys must be down; further modifiers such as Alt do not matter.
    return (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
}

const ::Mivo::Geometry::ColorRGBA kGLWidgetInteractionWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The manipulator handle of the item under the device point, kept as the item's current
// handle.
int HandleUnderPointer(::Mivo::Geometry::Moveable* item, const Math::Matrix& view, const Math::Point& device,
                       bool rings)
{
    // A missing item gives 0, which matches none of the handle codes that SceneWheelHandles acts
    // on.
    return item ? item->Move(view, device, rings) : 0;
}

} // namespace

float GLWidget::DeviceDepth(const Math::Matrix& m, const Math::Point& p)
{
    // A smaller result is nearer to the user, and the press and move picks compare candidates on
    // that basis. The matrix must lead from the point's own coordinates to the device, so a point
    // on an object needs the object's matrix multiplied into the view first.
    return p.Transform(m).z;
}

void GLWidget::GetDrawnTypeRange(int* first, int* last)
{
    // A view without an owner draws no limited range, so it gets 0 up to the highest type. Both
    // pointers are written unconditionally and must not be null.
    if (owner) {
        *first = owner->GetFirstDrawnType(this);
        *last = owner->GetLastDrawnType(this);
    } else {
        *first = 0;
        *last = ::Mivo::Geometry::GeometryObjectTypes::GetMaxType();
    }
}

// Gathers what a pick needs in one place: the pointer in device coordinates, the matrix to pick
// with and the range of drawn types. The press, hover and point-drag methods start from it, so
// they agree on what lies under the pointer.
GLWidget::ScenePointer GLWidget::GetScenePointer(int px, int py)
{
    ScenePointer pointer;
    // The scene picks for this view as it draws for it.
    if (Geometry::Geometry* scene = GetViewGeometry())
        scene->Picking().SetUseBaseOrientation(kUseBaseOrientation);
    ToDeviceXY(px, py, &pointer.x, &pointer.y);
    // The pointer is placed on the picture the user sees: when the camera has changed
    // since the frame on screen was drawn and its new frame is not drawn yet, the press
    // still means the point under it in the frame on screen.
    QSize shownSize;
    // The camera's present matrix is used when there is no frame on screen, when that frame was
    // drawn for another widget size, or when the widget is hidden. In these cases the old frame
    // says nothing reliable about the pixel under the pointer.
    if (!GetFrameOnScreen(&pointer.view, &shownSize) || shownSize != size() || !isVisible())
        GetViewMatrix(&pointer.view, true, true, true);
    GetDrawnTypeRange(&pointer.first, &pointer.last);
    return pointer;
}

// ---------------------------------------------------------------- press

bool GLWidget::ScenePressPointDrags(int px, int py)
{
    // Asks only for points that can be dragged; the first pick that takes one ends the search. Its
    // order must stay in step with SceneHoverCursor, or the cursor would announce something other
    // than what a press takes.
    Geometry::Geometry* scene = GetViewGeometry();
    if (!study || !scene)
        return false;
    // Saved before any pick, so the values are kept even when this method returns false and a
    // later step starts the drag. A translation in SceneMoveDrags makes the gingiva half
    // transparent, and SceneRelease needs these alphas to put it back.
    scene->Picking().GetGingivaAlphas(&savedLowerGingivaAlpha, &savedUpperGingivaAlpha);
    gingivaAlphasSaved = true;
    scene->SetSuperimpositionApplied(applySuperimposition);

    const ScenePointer pointer = GetScenePointer(px, py);
    const float x = pointer.x;
    const float y = pointer.y;
    const Math::Matrix& view = pointer.view;
    const int first = pointer.first;
    const int last = pointer.last;
    // Without an owner there is nobody to hide the objects, so they count as shown.
    const bool objectsShown = !owner || owner->AreObjectsShown(this);

    // The editable points of the panels and contour tools: the press that takes one starts
    // its edit.
    if (objectsShown && scene->Picking().PickEditPoint(x, y, view, true))
        return true;
    // The model point is asked first and needs visible objects. The target point depends on
    // superimposeVolumePicking instead, so it can be taken while the objects are hidden.
    if (pickAlways) {
        if (objectsShown && scene->Picking().PickSuperimpositionPoint(x, y, view, first, last, true))
            return true;
        if (superimposeVolumePicking && scene->Picking().PickSuperimpositionTargetPoint(x, y, view, true))
            return true;
    }
    if (objectsShown && scene->Picking().PickOrientationPoint(x, y, view, first, last, true))
        return true;
    // The outline is picked with a ray, not with the device point. The direction is end minus
    // start and so has the ray's full length, not length one; without a ray nothing is picked.
    if (objectsShown && scene->Picking().IsToolMode1()) {
        Math::Point start;
        Math::Point end;
        if (GetPickRay(x, y, &view, &start, &end) &&
            scene->Picking().PickOutlineHandle(view, start, Math::Vector(end - start), true))
            return true;
    }
    return false;
}

// Decides which manipulator a press grabs. The result is left in dragKind (2 the selected object,
// 3 the implant, 4 the picture overlay) or in toolDragActive, and SceneMoveDrags and SceneRelease
// act on it.
bool GLWidget::ScenePressObjectDrags(int px, int py)
{
    if (!study)
        return false;
    // Reset at each press, before anything is grabbed, so that a kind left from an earlier drag
    // cannot steer this one.
    dragKind = 0;
    const ScenePointer pointer = GetScenePointer(px, py);
    const float x = pointer.x;
    const float y = pointer.y;
    const Math::Matrix& view = pointer.view;
    const int mode = viewState.objectMouseMode;
    Geometry::Geometry* scene = GetViewGeometry();
    Geometry::Geometry* active = study->GetActiveGeometry();

    // Puts the view into the dragging state. The position is kept in widget pixels as the start of
    // the first step, and historyPending stays true until that step is done, so only the first
    // movement of a drag asks for an undo entry.
    auto arm = [&](int kind) {
        lastMouseX = px;
        lastMouseY = py;
        dragActive = true;
        historyPending = true;
        dragKind = kind;
    };

    // Prepares both ways a selection can follow the mouse. An attachment without free movement
    // slides on its tooth and needs its start recorded; for anything else the scene remembers
    // whether a ring was hit, which later decides between turning and translating in mode 1.
    if ((mode == 1 || mode == 2) && owner && active) {
        Geometry::GeometryObject* selected = active->GetSelectedGeometryObject();
        if (selected && selected->IsAttachment() && !selected->IsFreeMovementAllowed())
            Brackets::PartOf(active).StartAttachmentMove(view, Math::Point(x, y, 0.0f));
        else
            active->Picking().rotationHandleGrabbed =
                manipulatorRingsShown && active->Picking().HitRotationHandle(view, x, y);
    }
    // The order is the priority where handles overlap: picture overlay, then implant, then
    // selected object. Each needs its own permission from the owner, and the first handle hit ends
    // the search.
    if (mode >= 1 && mode <= 4 && owner && scene) {
        if (owner->CanDragInSingleView() &&
            scene->Picking().BeginXRayOverlayDrag(view, x, y, mode == 1) != 0) {
            arm(4);
            return true;
        }
        if (owner->CanDragManipulator() &&
            Implants::PartOf(scene).PickImplantManipulator(view, x, y, mode == 1) != 0) {
            arm(3);
            return true;
        }
        // Only handles that the last frame drew can be grabbed.
        if (manipulatorShown && owner->AreObjectsShown(this) && owner->CanDragObjects() &&
            scene->Picking().PickObjectManipulator(view, x, y, manipulatorRingsShown, mode == 4) != 0) {
            arm(2);
            // The states before the drag go on the undo list first.
            bool isObject = true;
            // The code is filled in by GetSelection and passed on at once, while the items still
            // stand where they were before the drag.
            int selected = -1;
            scene->GetSelection(&isObject, &selected);
            scene->Placement().RecordItemPositions(selected);
            return true;
        }
    }
    const bool objectsShown = !owner || owner->AreObjectsShown(this);
    // Open in every mouse mode and also without an owner. It sets toolDragActive and leaves
    // dragKind at 0, which is why SceneMoveDrags must look at toolDragActive before it looks at
    // the kind.
    if (scene && objectsShown && scene->Picking().IsApplianceDragPossible() &&
        scene->Picking().PickHandle(x, y, view, width(), height(), false)) {
        toolDragActive = true;
        lastMouseX = px;
        lastMouseY = py;
        dragActive = true;
        historyPending = true;
        return true;
    }
    return false;
}

// Works out what a click does to the temporary selection group and then refreshes the collision
// colours. With Control an object joins or leaves the group; a plain click dissolves it. It runs
// from ScenePressPick for each object hit, before the signals are sent.
void GLWidget::SelectPickedObject(const Math::GeometryObjectPoint& candidate, bool control)
{
    Geometry::Geometry* scene = GetViewGeometry();
    if (!scene)
        return;
    // Undo the collision colours first.
    for (Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        // Attachments are skipped although the type test would accept them, so of these types only
        // the teeth are reset. The test for a negative type comes first, so the lookup is not
        // asked about such a code.
        if (!object || object->IsAttachment() || object->GetType() < 0 ||
            !Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            continue;
        // Only an object whose colour really differs is marked out of date, so unchanged teeth are
        // not recoloured at each click.
        if (object->GetParameters().color.ColorDiffers(kGLWidgetInteractionWhite)) {
            object->GetParameters().color = kGLWidgetInteractionWhite;
            object->colorsOutOfDate = true;
        }
    }
    // Groups carry no collision colours of their own yet (the scene's group collision
    // colouring is inert), so there is nothing to give back to them.

    Geometry::GeometryObject* picked = scene->GetGeometryObjectOfType(candidate.typeCode);
    if (!picked)
        return;
    const int code = picked->GetType();
    const bool jawBase = Geometry::GeometryObjectTypes::IsMaxillaBase(code) ||
                         Geometry::GeometryObjectTypes::IsMandibleBase(code);
    // Jaw bases take no part in group selection: clicking one neither joins nor dissolves the
    // temporary group, with or without Control.
    if (!jawBase) {
        Geometry::GeometryGroup* temporary = scene->Picking().GetTemporarySelectionGroup();
        if (control) {
            if (temporary) {
                // Must come before groupId changes below, or the recorded state would already hold
                // the new membership. A grouped object is recorded under its group's id, a single
                // one under its own type code.
                scene->Picking().RecordSelectionState(picked->IsInGroup() ? picked->GetGroupId() : code);
                // While the group is the selection its members are the selected objects: a
                // member leaves, any other object joins.
                if (picked->GetGroupId() == temporary->GetId())
                    picked->AccessParameters().groupId = Geometry::GeometryObjectTypes::GetNoType();
                else
                    picked->AccessParameters().groupId = temporary->GetId();
                // The group's centre and pivot are the averages of its members'.
                std::vector<Geometry::GeometryObject*> members =
                    scene->GetGeometryObjectsOfGroup(temporary->GetId());
                // An empty group would divide by zero, so its points stay as they are. For two
                // members at x = 2 and x = 6 the sum is 8, and 8 * 1/2 puts the group at x = 4.
                if (!members.empty()) {
                    // Both centre points are averaged separately, so the second must not be
                    // derived from the first.
                    for (int i = 0; i < 2; ++i) {
                        Math::Point sum(0.0f, 0.0f, 0.0f);
                        for (Geometry::GeometryObject* member : members)
                            sum += member->GetParameters().centerPoints[i];
                        temporary->GetParameters().centerPoints[i] =
                            sum * (1.0f / static_cast<float>(members.size()));
                    }
                }
                // A group of one is no group: when Control takes one of two members away, the
                // remaining one is released too. In the other cases the group stays and its
                // collisions are found anew for the changed membership.
                if (members.size() == 1) {
                    scene->RemoveSelectionGroups();
                    temporary = nullptr;
                } else {
                    scene->Picking().DetectCollisionsOfGroup(temporary);
                }
            } else if (picked != scene->GetSelectedGeometryObject()) {
                // With no temporary group yet, one is built from the present selection and the
                // object clicked. A selected object has to be a tooth for this, and a Control
                // click on the selection itself changes nothing.
                if (Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject()) {
                    if (selected->IsTooth()) {
                        // The picked object must join first, because the next call finds the group
                        // through the picked object's group id.
                        scene->Picking().AddToTemporaryGroup(picked, selected);
                        scene->Picking().DetectCollisionsOfGroup(
                            scene->FindGeometryGroup(picked->GetGroupId()));
                    }
                } else if (Geometry::GeometryGroup* group = scene->GetSelectedGeometryGroup()) {
                    // A selected group is represented by its first member, which is passed on as
                    // the partner of the clicked object. An empty group, or a click on that first
                    // member, leaves the selection alone.
                    std::vector<Geometry::GeometryObject*> members =
                        scene->GetGeometryObjectsOfGroup(group->GetId());
                    if (!members.empty() && members.front() != picked) {
                        scene->Picking().AddToTemporaryGroup(picked, members.front());
                        scene->Picking().DetectCollisionsOfGroup(
                            scene->FindGeometryGroup(picked->GetGroupId()));
                    }
                }
            }
        } else if (temporary) {
            scene->RemoveSelectionGroups();
        }
    }
    // The temporary group's collisions were found as a whole above. An object that Control has
    // just taken out is no longer a member, so it goes on and gets its own test.
    if (picked->IsInTemporaryGroup())
        return;
    if (picked->IsInGroup()) {
        scene->Picking().DetectCollisionsOfGroup(scene->FindGeometryGroup(picked->GetGroupId()));
    } else {
        // Penetration depth is worked out for a single object only; a group gets just its
        // collisions.
        scene->Picking().DetectCollisionsOfObject(picked);
        scene->Picking().CalculatePenetrationDepth(picked);
    }
}

// Handles a press that grabbed nothing to drag. All candidates are picked first, the nearest is
// kept, and then the scene's modes are asked in turn who wants it. True means that the press is
// used up.
bool GLWidget::ScenePressPick(int px, int py, Qt::KeyboardModifiers modifiers)
{
    // Set before the early returns, so it holds even when nothing is hit. SceneHoverCursor asks
    // the scene nothing while it is set.
    pickActive = true;
    if (!study)
        return false;
    Geometry::Geometry* scene = GetViewGeometry();
    if (!scene)
        return false;
    const ScenePointer pointer = GetScenePointer(px, py);
    const float x = pointer.x;
    const float y = pointer.y;
    const Math::Matrix& view = pointer.view;
    const bool objectsShown = !owner || owner->AreObjectsShown(this);
    const bool volumeShown = owner && owner->IsVolumeShown(this);

    Math::GeometryObjectPoint objectPoint;
    bool objectHit = objectsShown && PickGeometryObjectPoint(x, y, &view, &objectPoint);
    Math::VolumePoint volumePoint;
    bool volumeHit = volumeShown && PickVolumePoint(x, y, &view, &volumePoint);
    Math::Point additionalPoint(0.0f, 0.0f, 0.0f);
    bool additionalHit = false;
    if (owner) {
        const bool placed = Brackets::PartOf(scene).PlaceCurrentBracket(x, y, view);
        additionalHit = scene->Picking().PickAdditionalPoint(x, y, view, &additionalPoint);
        // A press that places a bracket ends here, so it neither changes the selection nor sends a
        // picked point.
        if (placed)
            return true;
    }

    // Uses the raw hit, before the depths are compared, so the selection group follows the model
    // even where a volume point turns out to be nearer.
    if (objectHit)
        SelectPickedObject(objectPoint, modifiers & Qt::ControlModifier);

    // Only the nearest candidate survives; on equal depths the volume point beats the
    // model point and the additional point beats both.
    if (objectHit || volumeHit || additionalHit) {
        // The object's point is in the object's own coordinates and needs its matrix before the
        // depths can be compared. The volume and additional points are measured with the view
        // alone.
        Math::Matrix objectView = view;
        objectView.Multiply(scene->Picking().GetGeometryObjectMatrix(objectPoint.typeCode));
        const float objectDepth = objectHit ? DeviceDepth(objectView, objectPoint.point) : 0.0f;
        const float volumeDepth = volumeHit ? DeviceDepth(view, volumePoint.point) : 0.0f;
        const float additionalDepth = additionalHit ? DeviceDepth(view, additionalPoint) : 0.0f;
        // The pairs are settled in turn, and a loser drops out of the later tests. With object
        // 0.4, volume 0.2 and additional 0.3 the object falls to the volume point, the second test
        // is skipped, and 0.2 < 0.3 removes the additional point. With three equal depths only the
        // additional point is left.
        if (objectHit && volumeHit) {
            if (objectDepth >= volumeDepth)
                objectHit = false;
            else
                volumeHit = false;
        }
        if (objectHit && additionalHit) {
            if (objectDepth >= additionalDepth)
                objectHit = false;
            else
                additionalHit = false;
        }
        if (volumeHit && additionalHit) {
            if (volumeDepth >= additionalDepth)
                volumeHit = false;
            else
                additionalHit = false;
        }
    }

    const int toolMode = scene->GetParameters().toolMode;
    if ((pickAlways || scene->Picking().IsCurrentModeComplete()) && objectHit) {
        // Set before the signal and kept until SceneRelease, which then sends the matching finish
        // signal.
        objectPickDrag = true;
        emit GeometryObjectPointPicked(this, objectPoint);
        // A drag after the pick turns the camera freely, except while a note region or
        // a cut outline is drawn.
        if (toolMode != 21 && toolMode != 31) {
            // Arms a camera drag from this pixel. forceRotateDrag keeps SceneMoveDrags from taking
            // the movement for an object or implant drag, so it returns false unless Control and
            // Shift are held or an overlay drag is set.
            lastMouseX = px;
            lastMouseY = py;
            dragActive = true;
            forceRotateDrag = true;
            freeRotate = true;
            historyPending = true;
        }
        return true;
    }
    if ((pickAlways || scene->Picking().AcceptsVolumePoints()) && volumeShown && volumeHit) {
        volumePickDrag = true;
        emit VolumePointPicked(this, volumePoint);
        return true;
    }
    // This mode uses up the press even when no ray can be formed; only the signal is left out
    // then.
    if (objectsShown && scene->Picking().IsToolMode1()) {
        Math::Point start;
        Math::Point end;
        if (GetPickRay(x, y, &view, &start, &end))
            emit ViewPointPicked(this, start, Math::Vector(end - start));
        return true;
    }
    if (scene->Picking().IsPointPickingActive() && additionalHit) {
        emit AdditionalPointPicked(this, additionalPoint);
        return true;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    Math::GeometryObjectPoint bracketHit;
    if (owner && Brackets::PartOf(scene).PickBracketAt(x, y, view, &bracketHit)) {
        // The bracket's tooth is selected, whatever mesh lies under the pointer.
        scene->Picking().SetShiftPressed(shift);
        // The hit carries the bracket's own code, so it is turned into the tooth's code. The Shift
        // state has to be set beforehand, while SelectObject has yet to run.
        scene->Picking().SelectObject(Geometry::Geometry::GetToothTypeCode(bracketHit.typeCode));
        if (!IsUpdating())
            owner->UpdateComponents();
        return true;
    }
    // Selects the object found by the first pick. objectPoint keeps its code even when the depth
    // comparison has switched objectHit off.
    if (owner && Brackets::PartOf(scene).PickWireAt(view, x, y)) {
        scene->Picking().SetShiftPressed(shift);
        scene->Picking().SelectObject(objectPoint.typeCode);
        if (!IsUpdating())
            owner->UpdateComponents();
        return true;
    }
    // Here only a tooth or attachment of the active geometry uses up the press, and it just passes
    // the Shift state on. Anything else falls through to the end.
    if (scene->Picking().IsSegmentationFinished()) {
        Math::GeometryObjectPoint fresh;
        Geometry::Geometry* active = study->GetActiveGeometry();
        if (active && PickGeometryObjectPoint(x, y, &view, &fresh)) {
            Geometry::GeometryObject* object = active->GetGeometryObjectOfType(fresh.typeCode);
            if (object && (object->IsTooth() || object->IsAttachment())) {
                scene->Picking().SetShiftPressed(shift);
                return true;
            }
        }
    }
    // Nobody took the press, so a Shift state from an earlier click must not linger in the scene.
    scene->Picking().SetShiftPressed(false);
    return false;
}

// ---------------------------------------------------------------- move

bool GLWidget::SceneMovePointDrags(int px, int py)
{
    // Continues the point drags begun in ScenePressPointDrags. Once a drag is recognised the
    // movement is used up even if the pointer is over nothing; the point then stays where it was.
    Geometry::Geometry* scene = GetViewGeometry();
    if (!study || !owner || !scene)
        return false;
    const ScenePointer pointer = GetScenePointer(px, py);
    const float x = pointer.x;
    const float y = pointer.y;
    const Math::Matrix& view = pointer.view;
    const int first = pointer.first;
    const int last = pointer.last;
    const bool objectsShown = owner->AreObjectsShown(this);
    const bool volumeShown = owner->IsVolumeShown(this);

    // A nonzero code means that a point is held. It follows the nearer of model and volume, and on
    // equal depths the strict comparison lets the volume win, as at the press.
    if (objectsShown && scene->Picking().IsPointEditingActive() && scene->Picking().pointDragCode != 0) {
        Math::GeometryObjectPoint objectPoint;
        Math::VolumePoint volumePoint;
        bool objectHit = PickGeometryObjectPoint(x, y, &view, &objectPoint);
        bool volumeHit = volumeShown && PickVolumePoint(x, y, &view, &volumePoint);
        if (objectHit && volumeHit) {
            Math::Matrix objectView = view;
            objectView.Multiply(scene->Picking().GetGeometryObjectMatrix(objectPoint.typeCode));
            if (DeviceDepth(objectView, objectPoint.point) < DeviceDepth(view, volumePoint.point))
                volumeHit = false;
            else
                objectHit = false;
        }
        if (objectHit)
            scene->Picking().MoveGeometryObjectPoint(x, y, view, first, last);
        else if (volumeHit)
            scene->Picking().MovePointToVolumePoint(volumePoint.point);
        return true;
    }
    if (pickAlways && scene->Picking().superimpositionPointDrag) {
        scene->Picking().MoveSuperimpositionPoint(x, y, view, first, last);
        return true;
    }
    if (pickAlways && scene->Picking().superimpositionVolumePointDrag && superimposeVolumePicking) {
        Math::Point point;
        bool hit = false;
        if (volumeShown) {
            Math::VolumePoint volumePoint;
            hit = PickVolumePoint(x, y, &view, &volumePoint);
            point = volumePoint.point;
        } else if (objectsShown) {
            // A model point stands in for the volume point, in the same scene coordinates.
            Math::GeometryObjectPoint objectPoint;
            // The model point is carried into scene coordinates only after a successful pick; if
            // either step fails, hit is false and point is not used.
            hit = PickGeometryObjectPoint(x, y, &view, &objectPoint) &&
                  scene->Picking().TransformGeometryObjectPoint(objectPoint, &point);
        }
        if (hit)
            scene->Picking().MoveSuperimpositionVolumePoint(this, x, view, point);
        return true;
    }
    if (scene->Picking().objectPointDrag) {
        scene->Picking().MoveObjectPoint(x, y, view, first, last);
        return true;
    }
    if (scene->Picking().viewLineDrag) {
        Math::Point start;
        Math::Point end;
        if (GetPickRay(x, y, &view, &start, &end))
            scene->Picking().MoveViewLinePoint(view, start, Math::Vector(end - start));
        return true;
    }
    return false;
}

// Carries out one step of a drag armed at the press. True means that the movement is used up;
// false leaves it to the caller, with lastMouseX, lastMouseY and historyPending untouched.
bool GLWidget::SceneMoveDrags(int px, int py, Qt::KeyboardModifiers modifiers)
{
    if (!dragActive || (owner && owner->IsViewLocked(this)))
        return false;
    Geometry::Geometry* scene = GetViewGeometry();
    Math::Matrix view;
    // Takes the camera's present matrix, unlike GetScenePointer. Both ends of a step go through
    // this one matrix, so their difference stays consistent.
    GetViewMatrix(&view, true, true, true);
    const bool bothKeys = ControlAndShift(modifiers);
    const int mode = viewState.objectMouseMode;

    // Makes this position the start of the next step, so the steps add up: moving from 100 to 104
    // and then to 110 gives 4 and 6. Branches that could move nothing end here too, or the skipped
    // distance would arrive in one jump later.
    auto finish = [&]() {
        lastMouseX = px;
        lastMouseY = py;
        historyPending = false;
        return true;
    };

    if (toolDragActive) {
        if (scene) {
            const Math::Point previous = ToDeviceCoordinates(lastMouseX, lastMouseY, 0.0f);
            const Math::Point current = ToDeviceCoordinates(px, py, 0.0f);
            // The scene moves handles by the displacement in scene coordinates.
            const Math::Vector displacement(UnprojectAtOriginDepth(view, current.x, current.y) -
                                            UnprojectAtOriginDepth(view, previous.x, previous.y));
            scene->Picking().DragAppliance(view, previous, current, displacement, historyPending);
        }
        return finish();
    }
    const bool implantDrag = dragKind == 3 && !forceRotateDrag;
    // Control and Shift make any armed drag move the selection, even one that grabbed no handle or
    // was forced to turn the camera; only an implant drag goes before them. With dragKind 0 and no
    // keys the result is false and the caller gets the movement.
    const bool selectionDrag =
        !implantDrag && ((dragKind == 2 && !forceRotateDrag && mode >= 1 && mode <= 4) || bothKeys);
    if (!implantDrag && !selectionDrag && dragKind != 4)
        return false;

    // Both positions at the depth of the scene origin; the model drag vector is their
    // difference carried back through the view and the reference orientation.
    const float originDepth = DeviceDepth(view, Math::Point(0.0f, 0.0f, 0.0f));
    const Math::Point previous = ToDeviceCoordinates(lastMouseX, lastMouseY, originDepth);
    const Math::Point current = ToDeviceCoordinates(px, py, originDepth);
    const Math::Vector deviceDrag(current - previous);
    Math::Vector modelDrag(0.0f, 0.0f, 0.0f);
    if (scene) {
        // The view and the reference orientation are multiplied first and inverted together. The
        // two points are transformed and then subtracted, so a translation in the matrix cancels
        // out. Without a scene the drag stays zero.
        Math::Matrix inverse = view;
        inverse.Multiply(scene->Picking().GetReferenceOrientation());
        inverse.Invert();
        modelDrag = Math::Vector(current.Transform(inverse) - previous.Transform(inverse));
    }

    // The implant's handle grabbed at the press: its arrow moves the implant, its ring turns it.
    if (implantDrag) {
        if (owner && study && scene)
            Implants::PartOf(scene).DragImplantManipulator(view, previous, current, modelDrag,
                                                           historyPending);
        return finish();
    }

    if (selectionDrag) {
        if (owner && study && scene && owner->AreObjectsShown(this)) {
            Geometry::Geometry* active = study->GetActiveGeometry();
            Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject();
            // The same condition as in ScenePressObjectDrags, which called StartAttachmentMove for
            // it; the two must change together.
            const bool slides = selected && selected->IsAttachment() && !selected->IsFreeMovementAllowed();
            // The attachment follows the pick ray of the pointer over its tooth.
            auto slide = [&]() {
                // Sliding uses the pointer's present position, not the distance moved, so it needs
                // neither the previous point nor historyPending.
                Math::Point rayStart;
                Math::Point rayEnd;
                if (GetPickRay(current.x, current.y, &view, &rayStart, &rayEnd))
                    Brackets::PartOf(scene).MoveAttachment(view, rayStart, rayEnd);
            };
            auto translate = [&]() {
                // Repeated at each translating step and undone once in SceneRelease.
                if (active)
                    active->Picking().SetGingivaTransparency(0.5f, nullptr);
                scene->Placement().MoveSelectionWithMouse(
                    view, previous, Math::Point(modelDrag.x, modelDrag.y, modelDrag.z), historyPending);
            };
            // Control and Shift act like mode 1 whatever the mode is. Sliding is tested first,
            // because rotationHandleGrabbed is not refreshed at the press of a sliding attachment.
            if (mode == 1 || bothKeys) {
                if (slides)
                    slide();
                else if (active && active->Picking().rotationHandleGrabbed)
                    scene->Placement().RotateSelectionWithMouse(view, previous, current,
                                                    Math::Point(modelDrag.x, modelDrag.y, modelDrag.z),
                                                    historyPending);
                else
                    translate();
            } else if (mode == 2) {
                // Mode 2 has no turning branch, so a grabbed ring makes no difference here.
                if (slides)
                    slide();
                else
                    translate();
            } else if (mode == 4) {
                scene->Placement().ManipulateSelection(
                    view, previous, Math::Point(modelDrag.x, modelDrag.y, modelDrag.z), historyPending);
            } else if (mode == 3) {
                scene->Picking().MoveSelectionPivot(view, previous, modelDrag, historyPending);
            }
        }
        return finish();
    }

    // Picture-overlay drag.
    if (owner && study && scene) {
        // The mode is read at each step, not remembered from the press.
        if (mode == 1)
            scene->Picking().RotateXRayOverlay(view, previous, modelDrag, historyPending);
        else if (mode == 2)
            scene->Picking().TranslateXRayOverlay(view, previous, modelDrag, historyPending);
        else if (mode == 3)
            scene->Picking().MoveXRayOverlayPivot(view, previous, modelDrag, historyPending);
    }
    return finish();
}

// ---------------------------------------------------------------- hover cursors

bool GLWidget::IsOverHotSpot(int x, int y) const
{
    const QPoint p(x, y);
    // Runs through the hot spots by index, so the names of a group must stay contiguous and in
    // order between the two ends given below. A group that is switched off does not count,
    // whatever its rectangles hold.
    auto inRange = [&](int begin, int end) {
        for (int i = begin; i <= end; ++i)
            if (hotSpots[i].contains(p))
                return true;
        return false;
    };
    return (showOrientationLetters && inRange(LetterA, LetterF)) ||
           (showViewIcons && inRange(IconFront, IconBottom)) ||
           (showLayoutIcons && inRange(LayoutFullView, Layout1x3));
}

void GLWidget::SetHoverCursor(int index)
{
    // The index is remembered even if GetCursor has no cursor for it; the widget then keeps the
    // one it shows.
    hoverCursor = index;
    if (index == CursorPointingHand) {
        setCursor(Qt::PointingHandCursor);
        return;
    }
    if (const QCursor* cursor = GetCursor(index))
        setCursor(*cursor);
}

void GLWidget::SceneHoverCursor(int px, int py, Qt::KeyboardModifiers modifiers)
{
    Geometry::Geometry* scene = GetViewGeometry();
    // During a press or a drag the scene is not asked at all, and the choice falls to the last
    // line.
    if (study && scene && owner && !pickActive && !dragActive) {
        const ScenePointer pointer = GetScenePointer(px, py);
        const float x = pointer.x;
        const float y = pointer.y;
        const Math::Matrix& view = pointer.view;
        const int first = pointer.first;
        const int last = pointer.last;
        const bool objectsShown = owner->AreObjectsShown(this);
        const bool bothKeys = ControlAndShift(modifiers);
        const int mode = viewState.objectMouseMode;

        // A hit here means that a right press opens the menu of HookToothDistanceMenu, which makes
        // the same pick under the same lock, hence the right-button cursor.
        if (scene->Picking().AreObjectMovementsLocked() && objectsShown) {
            int code = Geometry::GeometryObjectTypes::GetNoType();
            int kind = 0;
            scene->Picking().PickToothDistanceOrArchPoint(x, y, view, &code, &kind);
            if (code != Geometry::GeometryObjectTypes::GetNoType()) {
                SetHoverCursor(CursorMouseRight);
                return;
            }
        }
        // The point picks are those of the press with the last argument false, so hovering looks
        // without starting an edit.
        if (objectsShown && scene->Picking().PickEditPoint(x, y, view, false)) {
            SetHoverCursor(CursorMouseBoth);
            return;
        }
        // Rings count in mode 1 or while both keys are held, since that is when SceneMoveDrags can
        // turn the selection. With no handle under the pointer the search goes on.
        if (((mode >= 1 && mode <= 3) || bothKeys) && owner->CanDragObjects()) {
            const int cursor = LeftHandleCursor(
                scene->Picking().PickObjectManipulator(view, x, y, mode == 1 || bothKeys, mode == 4));
            if (cursor >= 0) {
                SetHoverCursor(cursor);
                return;
            }
        }
        // For this pick the last argument runs the other way: true while hovering, false at the
        // press.
        if (objectsShown && scene->Picking().IsApplianceDragPossible() &&
            scene->Picking().PickHandle(x, y, view, width(), height(), true)) {
            const int bits = scene->Picking().GetApplianceHandleBits();
            // A hit without axis bits still gets a cursor, the plain left-button one. Only bits
            // that belong to no axis lead on to the next question.
            const int cursor = bits == 0 ? int(CursorMouseLeft) : LeftHandleCursor(bits);
            if (cursor >= 0) {
                SetHoverCursor(cursor);
                return;
            }
        }
        bool overPoint = false;
        if (pickAlways) {
            overPoint =
                objectsShown && scene->Picking().PickSuperimpositionPoint(x, y, view, first, last, false);
            if (!overPoint && superimposeVolumePicking)
                overPoint = scene->Picking().PickSuperimpositionTargetPoint(x, y, view, false);
        }
        if (overPoint ||
            (objectsShown && scene->Picking().PickOrientationPoint(x, y, view, first, last, false))) {
            SetHoverCursor(CursorMouseBoth);
            return;
        }
        if (objectsShown && scene->Picking().IsToolMode1()) {
            Math::Point start;
            Math::Point end;
            if (GetPickRay(x, y, &view, &start, &end) &&
                scene->Picking().PickOutlineHandle(view, start, Math::Vector(end - start), false)) {
                // Compares the whole value, not single bits: 8 gives red, while 8 | 16 = 24
                // matches no case and gives the uncoloured cursor.
                switch (scene->Picking().GetViewLineHandleBits()) {
                case 8:
                    SetHoverCursor(CursorMouseBothRed);
                    break;
                case 16:
                    SetHoverCursor(CursorMouseBothBlue);
                    break;
                case 32:
                    SetHoverCursor(CursorMouseBothYellow);
                    break;
                default:
                    SetHoverCursor(CursorMouseBoth);
                    break;
                }
                return;
            }
        }
        // Mode 4 without the keys is asked only here, after the points and tool handles, so these
        // win over the manipulator in that mode.
        if (mode >= 1 && mode <= 4 && owner->CanDragObjects()) {
            const int cursor =
                LeftHandleCursor(scene->Picking().PickObjectManipulator(view, x, y, mode == 1, mode == 4));
            if (cursor >= 0) {
                SetHoverCursor(cursor);
                return;
            }
        }
    }
    SetHoverCursor(IsOverHotSpot(px, py) ? int(CursorPointingHand) : int(CursorMain));
}

// ---------------------------------------------------------------- release

void GLWidget::SceneRelease()
{
    if (!OpenGL::DrawingEnabled() || !study)
        return;
    if (volumePickDrag) {
        // Cleared before the signal, so a slot that leads back here does not send it twice.
        volumePickDrag = false;
        emit FinishVolumePointPicked(this);
    }
    if (objectPickDrag) {
        objectPickDrag = false;
        emit FinishGeometryObjectPointPicked(this);
    }
    Geometry::Geometry* scene = GetViewGeometry();
    if (scene) {
        Geometry::Geometry* active = study->GetActiveGeometry();
        Geometry::GeometryObject* selected = active ? active->GetSelectedGeometryObject() : nullptr;
        // EndAttachmentMove closes what the press started for a sliding attachment. The change is
        // confirmed only if the attachment was really moved or turned, so a mere click does not
        // count as one.
        if (selected && selected->IsAttachment()) {
            if (!selected->IsFreeMovementAllowed())
                Brackets::PartOf(active).EndAttachmentMove();
            if (selected->translating || selected->rotating)
                Arches::PartOf(active).ConfirmAttachmentChange();
        }
        // The implant's drag ends whatever object the selection holds.
        if (dragKind == 3)
            Implants::PartOf(scene).EndImplantManipulatorDrag();
        // The mode chooses which drag is finished, and it is the mode at the release that counts.
        switch (viewState.objectMouseMode) {
        case 1:
            scene->Placement().EndSelectionDrag();
            scene->Picking().FinishXRayOverlayRotation();
            // The press sets this flag on the active geometry, which may differ from the view's
            // own scene, so it is cleared on both.
            scene->Picking().rotationHandleGrabbed = false;
            if (active)
                active->Picking().rotationHandleGrabbed = false;
            break;
        case 2:
            scene->Placement().EndSelectionDrag();
            break;
        case 3:
            scene->Picking().FinishPivotMove();
            break;
        default:
            break;
        }
        scene->Picking().FinishToolDrag();
        Cephalometry::PartOf(scene).CephalometryMouseRelease();
        scene->Picking().ClearViewLineDrag();
        // Comes after the calls that end the drags, so the history is committed once their changes
        // are in place.
        scene->Picking().CommitDragHistory();
        scene->Picking().ClearSuperimpositionPointDrags();
        scene->Picking().ClearObjectPointDrag();
        // Undoes the half transparency of a translation; only alphas this view saved.
        if (gingivaAlphasSaved) {
            // Both geometries are restored, because the translation made the active one
            // transparent and that need not be the view's scene. Clearing the flag means that a
            // release without a new press does not write old alphas again.
            gingivaAlphasSaved = false;
            scene->Picking().SetGingivaAlphas(savedLowerGingivaAlpha, savedUpperGingivaAlpha, false);
            if (active && active != scene)
                active->Picking().SetGingivaAlphas(savedLowerGingivaAlpha, savedUpperGingivaAlpha, false);
        }
    }
    update();
}

// ---------------------------------------------------------------- Alt + wheel

bool GLWidget::SceneWheelHandles(int px, int py, int steps)
{
    // Turns a wheel step over a handle of the selection into a small move or turn. It works only
    // in modes 1 and 2, and false leaves the wheel to the caller.
    if (!study)
        return false;
    Geometry::Geometry* active = study->GetActiveGeometry();
    if (!active)
        return false;
    const int mode = viewState.objectMouseMode;
    if (mode != 1 && mode != 2)
        return false;
    Geometry::Moveable* item = nullptr;
    // A selected object goes before a group. If it is neither a tooth nor an attachment the search
    // ends, and no group is tried in its place.
    if (Geometry::GeometryObject* selected = active->GetSelectedGeometryObject()) {
        if (!selected->IsTooth() && !selected->IsAttachment())
            return false;
        item = selected;
    } else {
        item = active->GetSelectedGeometryGroup();
    }
    if (!item)
        return false;
    Math::Matrix view;
    GetViewMatrix(&view, true, true, true);
    // The mouse gives no depth, so the pointer is put at the depth of the scene origin, as for the
    // drags.
    const Math::Point device = ToDeviceCoordinates(px, py, DeviceDepth(view, Math::Point(0.0f, 0.0f, 0.0f)));
    const int code = HandleUnderPointer(item, view, device, mode == 1);
    // Compares whole codes, so a result that combined several handles would do nothing. The sign
    // of steps sets the direction: steps = -2 moves by -2 * WheelNotch along the handle's axis.
    if (code == 1 || code == 2 || code == 4) {
        active->Placement().MoveSelectionByWheel(code, steps * WheelNotch);
        return true;
    }
    // Ring codes turn the selection; code 8 does so in mode 1 only.
    if (code == 16 || code == 32 || (code == 8 && mode == 1)) {
        active->Placement().RotateSelectionByWheel(code, steps * WheelNotch);
        return true;
    }
    return false;
}

} // namespace Components
} // namespace Mivo
