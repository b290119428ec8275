// Mouse, wheel, key and gesture input of a view: the routing of each event, the camera
// drags, wheel zoom with its merged undo entries, the gestures, the keys and the overlay
// hot spots. What a press or a drag does to the scene itself goes through the hooks.
#include "brackets/bracketscenepart.h"
#include "cephalometry/cephalometryscenepart.h"
#include "components/views/glwidget.h"

#include <QApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectparameters.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenetoolmodes.h"
#include "history/historycommandglwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "opengl/scenequeries.h"
#include "studies/study.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Components {

namespace {

// The upper limit is applied last, so it wins if the limits ever cross. Clamp(5, 1, 3) gives
// max(1, 5) = 5, then min(3, 5) = 3.
float Clamp(float value, float low, float high)
{
    return std::min(high, std::max(low, value));
}

// Bits of activeGestures.
constexpr int PanGestureBit = 1;
// Each gesture owns one bit, so pan and pinch can run together (value 3) and end in either order.
// The mouse handlers stay off until the value is back at 0.
constexpr int PinchGestureBit = 2;

} // namespace

// ---------------------------------------------------------------- coordinates

Math::Point GLWidget::UnprojectAtOriginDepth(const Math::Matrix& m, float x, float y) const
{
    // A pointer position has no depth of its own, so it borrows the depth at which the model
    // origin appears under m. Two positions converted with the same m therefore lie at the same
    // depth, and their difference is a usable movement.
    const float z = OpenGL::TransformPoint(m, Math::Point(0.0f, 0.0f, 0.0f)).z;
    Math::Matrix inverse = m;
    inverse.Invert();
    return OpenGL::TransformPoint(inverse, Math::Point(x, y, z));
}

// ---------------------------------------------------------------- routing

bool GLWidget::event(QEvent* e)
{
    // While a job holds the GL context nothing may touch it: every event is swallowed.
    if (!OpenGL::DrawingEnabled()) {
        // A paint asked for now is drawn once the context is back.
        if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest || e->type() == QEvent::UpdateLater)
            OweFrame();
        // Accepting the event and returning true also keeps Qt from passing it on to the parent
        // widget.
        e->accept();
        return true;
    }
    if (e->type() == QEvent::Gesture)
        return HandleGestureEvent(static_cast<QGestureEvent*>(e));
    // The handler is called directly because the base class would use Tab to change the focus
    // before any key handler saw it. The accepted flag that keyPressEvent leaves on the event
    // still decides whether Qt offers the key to the parent.
    if (e->type() == QEvent::KeyPress) {
        // Tab and the arrows never move the focus away from a view.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QGLWidget::event(e);
}

// ---------------------------------------------------------------- press

void GLWidget::mousePressEvent(QMouseEvent* e)
{
    // Touch input can also arrive as mouse events; while a gesture runs they must not start a drag
    // on top of it.
    if (activeGestures != 0)
        return;
    if (owner && owner->GetFocusedGLWidget() != this)
        emit FocusIn(this);
    if (!OpenGL::DrawingEnabled())
        return;
    // These two flags belong to one press. They are cleared before the hooks below run, so a hook
    // may set them again for the new drag.
    toolDragActive = false;
    forceRotateDrag = false;

    const QPoint position = e->pos();
    const Qt::MouseButton button = e->button();
    // The middle button pans in every mouse mode and returns before any picking or hot spot is
    // tried.
    if (button == Qt::MiddleButton) {
        lastMouseX = position.x();
        lastMouseY = position.y();
        panDragActive = true;
        // The undo entry is not written yet: the first drag step writes it, so a click without
        // movement leaves none.
        historyPending = true;
        return;
    }

    float x = 0.0f;
    float y = 0.0f;
    ToDeviceXY(position.x(), position.y(), &x, &y);

    // The order of the following attempts is their priority: point drags of the scene, the
    // tracing, object drags, the camera, then picking and hot spots. A hook that returns true has
    // taken the press and ends the search.
    if (study && GetViewGeometry() && ScenePressPointDrags(position.x(), position.y()))
        return;

    // A press on a point of the tracing of the current picture takes it for dragging: a
    // drag of no kind of its own, which only the tracing mode moves.
    if (button == Qt::LeftButton && study) {
        if (Geometry::Geometry* scene = GetViewGeometry()) {
            Math::Matrix view;
            GetViewMatrix(&view, true, true, true);
            Math::Point start;
            Math::Point end;
            // The ray must exist before the tracing is asked. Any answer other than 8 means that
            // no point was taken here, and the press goes on to the object and camera drags.
            if (GetPickRay(x, y, &view, &start, &end) && Cephalometry::PartOf(scene).CephalometryMousePress(
                                                             start, Math::Vector(end - start), true) == 8) {
                // Kind 0 keeps the camera branch of mouseMoveEvent, which asks for kind 1, away
                // from this drag.
                dragKind = 0;
                dragActive = true;
                historyPending = true;
                lastMouseX = position.x();
                lastMouseY = position.y();
                return;
            }
        }
    }

    if (button == Qt::LeftButton) {
        const int w = width();
        const int h = height();
        // A press in the middle half of the view in both directions turns freely; nearer the edges
        // it rolls. In a view of 800 by 600 that is 200 < x < 600 and 150 < y < 450. It is settled
        // at the press, so crossing the border during a drag does not change the kind of turning.
        freeRotate = w / 4 < position.x() && position.x() < w - w / 4 && h / 4 < position.y() &&
                     position.y() < h - h / 4;
        pivotShown = false;
        // With Alt held the drag turns about the point under the pointer. If nothing is hit,
        // pivotShown stays false and the turn is about the origin.
        if (study && (QApplication::keyboardModifiers() & Qt::AltModifier)) {
            Math::Point pivot;
            if (PickRotationPivot(x, y, &pivot)) {
                rotationPivot = pivot;
                pivotShown = true;
            }
        }

        // The kind is reset before the hook so that an object drag does not inherit the camera
        // kind of an earlier press.
        dragKind = 0;
        if (study && ScenePressObjectDrags(position.x(), position.y()))
            return;
        // Mouse mode 6 starts no camera drag; its presses go to the picking below, like those of
        // the right button.
        if (viewState.mouseMode != 6) {
            lastMouseX = position.x();
            lastMouseY = position.y();
            dragActive = true;
            historyPending = true;
            dragKind = 1;
            // The mode is copied, so the running drag keeps its meaning even if the view's mode
            // changes before the release.
            dragViewMode = viewState.mouseMode;
        }
    }

    // The distance menu comes before picking; once it takes the click, neither the scene nor the
    // hot spots see it.
    if (button == Qt::RightButton && HookToothDistanceMenu(e->globalPos()))
        return;

    if (button == Qt::RightButton || viewState.mouseMode == 6) {
        pickActive = true;
        if (study) {
            if (GetViewGeometry() &&
                ScenePressPick(position.x(), position.y(), QApplication::keyboardModifiers()))
                return;
            // The cell menu is offered when the scene's picking did not take the press, or when
            // there is no scene to pick in.
            HookCellMenu(e->globalPos());
        }
    }

    // A left press can get here with a camera drag already started. That does no harm to a plain
    // click, since the drag changes nothing until the pointer moves.
    PressHotSpots(position);
}

// ---------------------------------------------------------------- hot spots

bool GLWidget::PressHotSpots(const QPoint& position)
{
    // The letters act as the main switch: with them off, the view icons and layout icons do not
    // react either.
    if (!showOrientationLetters)
        return false;
    // Letters A, P, L, R, H, F: front, back, left, right, bottom, top.
    for (int i = 0; i < 6; ++i) {
        // The loop index is also the direction handed to TurnFromHotSpot, so the six letter
        // entries of hotSpots must stay consecutive and in the order of the directions.
        if (hotSpots[LetterA + i].contains(position)) {
            TurnFromHotSpot(i);
            return true;
        }
    }
    if (showViewIcons) {
        // The icons show the front, back, left, right, top-view and bottom-view pictures;
        // the top-view picture turns the view from below (4), the bottom-view one from above (5).
        for (int i = 0; i < 6; ++i) {
            // The same coupling holds here: the order of the six icon entries is the order of the
            // direction numbers.
            if (hotSpots[IconFront + i].contains(position)) {
                TurnFromHotSpot(i);
                return true;
            }
        }
    }
    if (showLayoutIcons) {
        if (hotSpots[LayoutFullView].contains(position)) {
            emit SetFullScreenView(this);
            return true;
        }
        if (hotSpots[Layout2x2].contains(position)) {
            emit Set2x2View(this);
            return true;
        }
        if (hotSpots[Layout1x3].contains(position)) {
            emit Set1x3View(this);
            return true;
        }
    }
    return false;
}

// Turns the view to one of the six directions as a single undoable step. A view locked by its
// owner is left alone, although the caller still treats the click as used.
void GLWidget::TurnFromHotSpot(int direction)
{
    if (owner && owner->IsViewLocked(this))
        return;
    // Recorded before the direction changes, so that undo leads back to the view as it was.
    RecordViewState(nullptr);
    SetViewDirection(direction, true);
    if (owner) {
        // The owner is told after this view has turned, so it can bring other parts in line with
        // the new direction.
        owner->OnViewDirectionSet(direction, this);
        owner->UpdateComponents();
    }
}

// ---------------------------------------------------------------- move

void GLWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (activeGestures != 0)
        return;
    // The shared key state is refreshed from Qt on every move, because a key pressed or released
    // while another window had the focus never reached this view's key handlers.
    Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    keys.shift = modifiers & Qt::ShiftModifier;
    keys.control = modifiers & Qt::ControlModifier;
    keys.alt = modifiers & Qt::AltModifier;
    Geometry::Geometry* scene = GetViewGeometry();
    // This has to follow the refresh above, as the picking is being told that the key state may
    // have changed.
    if (scene)
        scene->Picking().UpdateModifierKeys();
    e->accept();

    // A release that never arrived (the pointer left the window) ends the press here.
    if ((pickActive || dragActive) && e->buttons() == Qt::NoButton) {
        pickActive = false;
        dragActive = false;
    }
    if (!OpenGL::DrawingEnabled())
        return;
    // The scene gets this view's own setting before any of the picking or dragging below works
    // with it.
    if (scene)
        scene->SetSuperimpositionApplied(applySuperimposition);

    const QPoint position = e->pos();
    // In a locked view the middle-button drag is not carried out, and the move falls through to
    // the later branches.
    if (panDragActive && !(owner && owner->IsViewLocked(this))) {
        PanDragStep(position.x(), position.y());
        return;
    }

    // This is the drag that mousePressEvent started with kind 0 on a tracing point. The excluded
    // flags mark drags that have a handler of their own further on.
    if (dragActive && dragKind == 0 && !toolDragActive && !forceRotateDrag && !panDragActive && scene &&
        scene->ToolModes().IsToolMode33()) {
        // The taken point follows the pointer over the picture; the first move records it.
        Math::Matrix view;
        GetViewMatrix(&view, true, true, true);
        float x = 0.0f;
        float y = 0.0f;
        ToDeviceXY(position.x(), position.y(), &x, &y);
        Math::Point start;
        Math::Point end;
        if (GetPickRay(x, y, &view, &start, &end)) {
            Cephalometry::PartOf(scene).CephalometryMouseMoveOnPicture(start, Math::Vector(end - start),
                                                                       start, historyPending);
            // Cleared only once a ray was found, so a move without a ray leaves the recording to
            // the next one.
            historyPending = false;
        }
        update();
        return;
    }

    if (study && owner && scene && SceneMovePointDrags(position.x(), position.y()))
        return;

    // A locked view skips this whole block, the scene's own drags included, and just gets its
    // hover cursor.
    if (dragActive && !(owner && owner->IsViewLocked(this))) {
        // Appliance, manipulator, selection and picture-overlay drags first; Control and
        // Shift held turn any drag into a selection drag.
        if (SceneMoveDrags(position.x(), position.y(), modifiers))
            return;
        if (dragKind == 1 || forceRotateDrag) {
            // A forced rotation overrides the mode remembered at the press. Of the remembered
            // modes, 1 rotates, 2 pans and 3 zooms.
            const int mode = forceRotateDrag ? 1 : dragViewMode;
            if (mode == 1) {
                RotateDragStep(position.x(), position.y());
                return;
            }
            if (mode == 2) {
                PanDragStep(position.x(), position.y());
                return;
            }
            if (mode == 3) {
                ZoomDragStep(position.x(), position.y());
                return;
            }
            // Modes 0, 4 and 5 leave the camera as it is.
        }
    }

    // Reached when no drag has used the move.
    SceneHoverCursor(position.x(), position.y(), modifiers);
}

// Turns the camera by the pointer's movement since the last step, one unit of angle per pixel in
// free rotation. The first step of a drag also writes the undo entry, before viewState is touched,
// so the entry holds the view from before the drag.
void GLWidget::RotateDragStep(int px, int py)
{
    if (historyPending) {
        historyPending = false;
        RecordViewState(nullptr);
    }
    const float dx = static_cast<float>(px - lastMouseX);
    const float dy = static_cast<float>(py - lastMouseY);
    const int w = width();
    const int h = height();
    const float W = static_cast<float>(w);
    const float H = static_cast<float>(h);

    Math::Matrix increment;
    Math::Point pivot(0.0f, 0.0f, 0.0f);
    if (pivotShown) {
        // The pivot is stored in model coordinates, while the increment acts after the present
        // rotation. It is therefore carried through that rotation anew in each step.
        pivot = OpenGL::TransformPoint(viewState.rotation, rotationPivot);
        increment.Translate(pivot.x, pivot.y, pivot.z);
    }
    // Moving up or down turns about the X axis, moving sideways about the Y axis.
    if (freeRotate) {
        increment.RotateX(-dy);
        increment.RotateY(-dx);
    } else {
        // Along the edges a drag turns the model about the line of sight like a wheel;
        // the effect fades to nothing on the centre lines.
        float horizontal;
        // Sideways movement rolls one way above the centre line and the other way below it. With H
        // = 400 the factor on dx is 1 at py = 50, 0.5 at py = 150, 0 at py = 200, -0.5 at py = 250
        // and -1 at py = 350.
        if (py > h / 2 && py < h / 2 + h / 4)
            horizontal = -(static_cast<float>(py) - 0.5f * H) * dx / (0.25f * H);
        else if (py > h / 2)
            horizontal = -dx;
        else if (py > h / 4)
            horizontal = (1.0f - (static_cast<float>(py) - 0.25f * H) / (0.25f * H)) * dx;
        else
            horizontal = dx;
        float vertical;
        // The same weighting for vertical movement, by distance from the vertical centre line.
        // With W = 800 the factor on dy is -0.5 at px = 300, 0 at px = 400 and 0.5 at px = 500.
        if (px > w / 2 && px < w / 2 + w / 4)
            vertical = (static_cast<float>(px) - 0.5f * W) * dy / (0.25f * W);
        else if (px > w / 2)
            vertical = dy;
        else if (px > w / 4)
            vertical = -(1.0f - (static_cast<float>(px) - 0.25f * W) / (0.25f * W)) * dy;
        else
            vertical = -dy;
        // The mean of both parts is the roll. Near the top edge, dx = 10 and dy = 0 give
        // horizontal = 10 and vertical = 0, hence a turn of -5.
        increment.RotateZ(-(horizontal + vertical) / 2.0f);
    }
    if (pivotShown)
        increment.Translate(-pivot.x, -pivot.y, -pivot.z);

    // The product is built in a copy, because the owner is later handed the increment by itself.
    Math::Matrix product = increment;
    product.Multiply(viewState.rotation);
    // The shift that keeps the pivot in place goes to the panning; the rotation is rebuilt
    // from its angles so that no drift accumulates.
    viewState.translation += product.GetTranslation();
    Math::Point angles;
    product.GetRotationAngles(angles);
    Math::Matrix rebuilt;
    // The order Z, Y, X belongs to the way the angles were taken apart; another order would build
    // a different rotation.
    rebuilt.RotateZ(angles.z);
    rebuilt.RotateY(angles.y);
    rebuilt.RotateX(angles.x);
    viewState.rotation = rebuilt;

    // Each step measures from the previous one, so the starting point has to move along.
    lastMouseX = px;
    lastMouseY = py;
    update();
    if (owner)
        owner->OnViewRotated(&increment, this);
}

// Moves the camera so that the model follows the pointer. The old and new pointer positions are
// unprojected through one matrix, and their difference is added to the translation; the owner gets
// the same difference.
void GLWidget::PanDragStep(int px, int py)
{
    if (historyPending) {
        historyPending = false;
        RecordViewState(nullptr);
    }
    Math::Matrix m;
    GetViewMatrix(&m, false, true, true);
    float x0, y0, x1, y1;
    ToDeviceXY(lastMouseX, lastMouseY, &x0, &y0);
    ToDeviceXY(px, py, &x1, &y1);
    Math::Point delta = UnprojectAtOriginDepth(m, x1, y1) - UnprojectAtOriginDepth(m, x0, y0);
    viewState.translation += delta;
    lastMouseX = px;
    lastMouseY = py;
    update();
    if (owner)
        owner->OnViewTranslated(&delta, this);
}

// Zooms by the pointer's movement. The components of the unprojected difference are summed and
// scaled by -0.02: a difference of (1, 2, 0) gives -0.06, which takes a zoom of 1.0 to 0.94 if the
// limits allow it. Unlike the wheel, this adds to the zoom instead of multiplying it.
void GLWidget::ZoomDragStep(int px, int py)
{
    if (historyPending) {
        historyPending = false;
        RecordViewState(nullptr);
    }
    Math::Matrix m;
    GetViewMatrix(&m, false, false, true);
    float x0, y0, x1, y1;
    ToDeviceXY(lastMouseX, lastMouseY, &x0, &y0);
    ToDeviceXY(px, py, &x1, &y1);
    const Math::Point d = UnprojectAtOriginDepth(m, x1, y1) - UnprojectAtOriginDepth(m, x0, y0);
    float s = (d.x + d.y + d.z) * -0.02f;
    viewState.zoom = Clamp(viewState.zoom + s, MinimumZoom, MaximumZoom);
    lastMouseX = px;
    lastMouseY = py;
    update();
    if (owner)
        owner->OnViewScaled(&s, this);
}

// ---------------------------------------------------------------- release and double click

void GLWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (const QCursor* main = GetCursor(0))
        setCursor(*main);
    // Releasing any button ends every kind of drag. The flags are down before SceneRelease runs,
    // so its steps already see the view at rest.
    dragActive = false;
    toolDragActive = false;
    pickActive = false;
    panDragActive = false;
    pivotShown = false;
    // The scene's finishing steps, then a repaint (both need drawing on and a study).
    SceneRelease();
}

void GLWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    // Sent before the check for a study, so that listeners also hear of a double click in an empty
    // view.
    emit DoubleClick(this);
    if (!study || !study->GetActiveGeometry())
        return;
    float x = 0.0f;
    float y = 0.0f;
    ToDeviceXY(e->pos().x(), e->pos().y(), &x, &y);
    SceneDoubleClick(x, y);
}

// Finds the point a rotation should turn about, among the shown objects and the shown volume. The
// result is false when neither is hit, and then *pivot is untouched. Without an owner objects can
// still be hit, but the volume cannot.
bool GLWidget::PickRotationPivot(float x, float y, Math::Point* pivot)
{
    Geometry::Geometry* active = study ? study->GetActiveGeometry() : nullptr;
    Math::Matrix view;
    GetViewMatrix(&view, true, true, true);
    Math::Point objectPoint;
    bool objectHit = false;
    if ((!owner || owner->AreObjectsShown(this)) && active) {
        Math::GeometryObjectPoint picked;
        objectHit = PickGeometryObjectPoint(x, y, &view, &picked) &&
                    active->Picking().TransformGeometryObjectPoint(picked, &objectPoint);
    }
    Math::VolumePoint volumePoint;
    bool volumeHit = owner && owner->IsVolumeShown(this) && PickVolumePoint(x, y, &view, &volumePoint);
    if (objectHit && volumeHit) {
        // The nearer one; the volume point on equal depths.
        const float objectDepth = OpenGL::TransformPoint(view, objectPoint).z;
        const float volumeDepth = OpenGL::TransformPoint(view, volumePoint.point).z;
        // A smaller depth is nearer: 0.4 for the object against 0.6 for the volume keeps the
        // object. Exactly one hit survives this step.
        if (objectDepth < volumeDepth)
            volumeHit = false;
        else
            objectHit = false;
    }
    if (objectHit)
        *pivot = objectPoint;
    else if (volumeHit)
        *pivot = volumePoint.point;
    return objectHit || volumeHit;
}

// Adds an attachment to a double-clicked tooth, or opens an existing attachment for editing. The
// caller must have checked study. The object is looked up in the scene this view shows, while the
// change is made in the active scene.
void GLWidget::SceneDoubleClick(float x, float y)
{
    Geometry::Geometry* active = study->GetActiveGeometry();
    Geometry::Geometry* scene = GetViewGeometry();
    if (!active || !scene)
        return;
    Math::Matrix view;
    GetViewMatrix(&view, true, true, true);
    // A miss leaves the point untouched: its type code 0 is looked up like any other.
    Math::GeometryObjectPoint picked;
    PickGeometryObjectPoint(x, y, &view, &picked);
    Geometry::GeometryObject* object = scene->GetGeometryObjectOfType(picked.typeCode);
    if (!object)
        return;
    // Attachments of kind 0 and all other objects ignore the double click.
    if (object->IsTooth())
        Brackets::PartOf(active).AddAttachment(object);
    else if (object->IsAttachment() && object->GetParameters().attachmentKind != 0)
        Brackets::PartOf(active).EditAttachment(object);
}

// ---------------------------------------------------------------- wheel

void GLWidget::wheelEvent(QWheelEvent* e)
{
    if (e->buttons() != Qt::NoButton || !OpenGL::DrawingEnabled())
        return;
    e->accept();
    // High-resolution wheels and touchpads deliver fractions of a notch: they add up until
    // a whole notch is reached, and the rest waits for the next event.
    wheelAngleRemainder += e->angleDelta().y();
    // Integer division cuts toward zero, so both directions behave alike. If a notch is 120, three
    // events of 50 add up to 150: one step, with 30 carried over; -150 gives -1 and carries -30.
    const int steps = wheelAngleRemainder / WheelNotch;
    wheelAngleRemainder -= steps * WheelNotch;
    if (steps == 0)
        return;

    const QPointF position = e->position();
    float x = 0.0f;
    float y = 0.0f;
    ToDeviceXY(static_cast<int>(position.x()), static_cast<int>(position.y()), &x, &y);
    if (Utils::IsModifierKeyPressed(Qt::Key_Alt) && study && study->GetActiveGeometry() &&
        SceneWheelHandles(static_cast<int>(position.x()), static_cast<int>(position.y()), steps)) {
        // The scene used these steps, so the remainder is dropped and cannot leak into a later
        // zoom.
        wheelAngleRemainder = 0;
        return;
    }

    // Steps are taken in the logarithm of the zoom, so each multiplies it by about 1.051 and a
    // step back undoes a step forward. Three steps from 1.0 give exp(0.15), about 1.16. This needs
    // a zoom above 0.
    float s = static_cast<float>(steps) * 0.05f;
    const float zoom = Clamp(std::exp(std::log(viewState.zoom) + s), MinimumZoom, MaximumWheelZoom);
    // A step against a limit changes nothing and leaves no undo entry behind.
    if (zoom == viewState.zoom)
        return;

    History::HistoryManager& history = History::HistoryManager::Instance();
    // Successive wheel steps share one undo entry as long as the last one written is still on top
    // of the history. A view that its owner does not let zoom gets a new entry each time.
    if (!history.TopUndoSetContains(lastHistoryCommandId) || (owner && !owner->CanZoomView(this))) {
        auto* set = new History::HistorySet;
        // The owner adds its part to the same set, so that one undo takes back everything that
        // this zoom changed.
        if (owner)
            owner->OnViewZoomRecorded(set, this);
        // The command must be made before viewState.zoom is assigned below, or undo would have no
        // old zoom to return to.
        auto* command = new History::Components::HistoryCommandGLWidget(set, 0, this, viewState);
        set->Add(command);
        history.AddSet(set);
        lastHistoryCommandId = static_cast<int>(command->GetId());
        if (!IsUpdating() && owner)
            owner->UpdateComponents();
    }

    viewState.zoom = zoom;
    if (owner)
        owner->OnViewScaled(&s, this);
    update();
}

// ---------------------------------------------------------------- gestures

bool GLWidget::HandleGestureEvent(QGestureEvent* e)
{
    if (!OpenGL::DrawingEnabled())
        return false;
    bool handled = false;
    // Both gestures share this. It has to run before an update changes viewState, and it writes at
    // most one entry until it is armed again.
    auto recordOnce = [this] {
        if (gestureHistoryPending) {
            gestureHistoryPending = false;
            RecordViewState(nullptr);
        }
    };

    if (QGesture* gesture = e->gesture(Qt::PanGesture)) {
        auto* pan = static_cast<QPanGesture*>(gesture);
        handled = true;
        switch (pan->state()) {
        case Qt::GestureStarted:
            lastPanOffset = pan->lastOffset();
            // Only the first of overlapping gestures arms the recording. A pinch that begins
            // during a pan finds activeGestures at 1 and joins the pan's undo entry.
            if (activeGestures == 0)
                gestureHistoryPending = true;
            activeGestures |= PanGestureBit;
            break;
        case Qt::GestureUpdated: {
            recordOnce();
            Math::Matrix m;
            GetViewMatrix(&m, false, true, true);
            const QPointF offset = pan->lastOffset();
            float x0, y0, x1, y1;
            // Each offset is cut to whole pixels by itself, not their difference, so fractions are
            // not lost: offsets of 0.6, 1.2 and 1.8 give steps of 0, 1 and 0 pixels.
            ToDeviceXY(static_cast<int>(lastPanOffset.x()), static_cast<int>(lastPanOffset.y()), &x0, &y0);
            ToDeviceXY(static_cast<int>(offset.x()), static_cast<int>(offset.y()), &x1, &y1);
            Math::Point delta = UnprojectAtOriginDepth(m, x1, y1) - UnprojectAtOriginDepth(m, x0, y0);
            viewState.translation += delta;
            lastPanOffset = offset;
            if (owner)
                owner->OnViewTranslated(&delta, this);
            break;
        }
        // A cancelled gesture ends like a finished one: what it has moved so far stays, and undo
        // can take it back.
        case Qt::GestureFinished:
        case Qt::GestureCanceled:
            activeGestures &= ~PanGestureBit;
            break;
        default:
            break;
        }
        update();
    }

    // Not an alternative to the pan branch, since one event can carry both gestures.
    if (QGesture* gesture = e->gesture(Qt::PinchGesture)) {
        auto* pinch = static_cast<QPinchGesture*>(gesture);
        handled = true;
        switch (pinch->state()) {
        case Qt::GestureStarted:
            lastPinchAngle = 0.0f;
            pinchCentre = pinch->centerPoint();
            if (activeGestures == 0)
                gestureHistoryPending = true;
            activeGestures |= PinchGestureBit;
            break;
        case Qt::GestureUpdated: {
            recordOnce();
            const QPinchGesture::ChangeFlags changes = pinch->changeFlags();
            if (changes & QPinchGesture::ScaleFactorChanged) {
                const float before = viewState.zoom;
                // The factor multiplies the present zoom: 2.0 with a factor of 1.1 becomes 2.2,
                // unless a limit cuts it.
                viewState.zoom = Clamp(viewState.zoom * static_cast<float>(pinch->scaleFactor()), MinimumZoom,
                                       MaximumZoom);
                // Taken after the clamping, so at a limit the owner is told of a change of 0.
                float delta = viewState.zoom - before;
                if (owner)
                    owner->OnViewScaled(&delta, this);
            }
            if (changes & QPinchGesture::RotationAngleChanged) {
                const float angle = static_cast<float>(pinch->rotationAngle());
                Math::Matrix increment;
                // Only the change since the last handled angle is applied: after 10, an angle of
                // 15 turns by -5.
                increment.RotateZ(-(angle - lastPinchAngle));
                Math::Matrix product = increment;
                product.Multiply(viewState.rotation);
                viewState.rotation = product;
                lastPinchAngle = angle;
                if (owner)
                    owner->OnViewRotated(&increment, this);
            }
            break;
        }
        case Qt::GestureFinished:
        case Qt::GestureCanceled:
            activeGestures &= ~PinchGestureBit;
            break;
        default:
            break;
        }
        update();
    }

    if (handled)
        e->accept();
    // False sends nothing further: event() returns it to Qt as an unhandled gesture.
    return handled;
}

// ---------------------------------------------------------------- keys

void GLWidget::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control) {
        Utils::SetModifierKeyPressed(key, true);
        if (study)
            if (Geometry::Geometry* scene = GetViewGeometry())
                scene->Picking().UpdateModifierKeys();
        e->accept();
        return;
    }
    // Alt is noted but left unaccepted, so that the surrounding window can still use it, for
    // instance for its menu.
    if (key == Qt::Key_Alt) {
        Utils::SetModifierKeyPressed(key, true);
        e->ignore();
    }

    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Other modifier bits are masked out, because some platforms mark arrow keys with the keypad
    // modifier and the exact comparisons below would then fail.
    const Qt::KeyboardModifiers modifiers =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The combination must match exactly: Control+Alt moves the selection, Shift+Alt rotates it,
    // and all three together do neither. The arrow still goes on to the picking below.
    if (study && arrow && GetViewGeometry() &&
        (modifiers == (Qt::ControlModifier | Qt::AltModifier) ||
         modifiers == (Qt::ShiftModifier | Qt::AltModifier)))
        NudgeSelection(key, modifiers);

    if (arrow || key == Qt::Key_Tab) {
        Geometry::Geometry* scene = study ? GetViewGeometry() : nullptr;
        if (scene) {
            switch (key) {
            case Qt::Key_Up:
                scene->Picking().TurnBracketUp();
                break;
            case Qt::Key_Down:
                scene->Picking().TurnBracketDown();
                break;
            case Qt::Key_Left:
                scene->Picking().OnKeyLeft();
                break;
            case Qt::Key_Right:
                scene->Picking().OnKeyRight();
                break;
            default:
                scene->Picking().OnKeyTab();
                break;
            }
        }
        // Accepted even without a scene, so these keys never reach the base class.
        e->accept();
        return;
    }
    if (key == Qt::Key_Return)
        update();
    QGLWidget::keyPressEvent(e);
}

// Moves or rotates the selection by one small step. It relies on the caller for a study, an arrow
// key and one of the two modifier combinations, which is why the default cases can stand for Down
// and the else branch for Shift+Alt.
void GLWidget::NudgeSelection(int key, Qt::KeyboardModifiers modifiers)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // A burst of nudges is one undo entry: a new one only when another change came between.
    const bool newEntry = !history.TopUndoSetContains(lastKeyCommandId);
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
        // The step is fixed in device coordinates, so a nudge looks equally large on screen
        // whatever distance it covers in the model.
        float dx = 0.0f;
        float dy = 0.0f;
        switch (key) {
        case Qt::Key_Left:
            dx = -0.005f;
            break;
        case Qt::Key_Up:
            dy = 0.005f;
            break;
        case Qt::Key_Right:
            dx = 0.005f;
            break;
        default:
            dy = -0.005f;
            break;
        }
        Math::Matrix m;
        GetViewMatrix(&m, true, true, true);
        const Math::Point origin = OpenGL::TransformPoint(m, Math::Point(0.0f, 0.0f, 0.0f));
        // Starting from the origin's own device position keeps both points at its depth; their
        // difference is the step in model space.
        const Math::Point moved = UnprojectAtOriginDepth(m, origin.x + dx, origin.y + dy);
        const Math::Point still = UnprojectAtOriginDepth(m, origin.x, origin.y);
        const Math::Point v = moved - still;
        Math::Matrix translation;
        translation.Translate(v.x, v.y, v.z);
        // The nudge acts on the active scene's selection.
        if (Geometry::Geometry* active = study->GetActiveGeometry())
            active->Placement().MoveSelectionByKey(translation, newEntry);
    } else {
        // Left and Right turn by one degree for fine work, Up and Down by five.
        float degrees = 0.0f;
        switch (key) {
        case Qt::Key_Left:
            degrees = -1.0f;
            break;
        case Qt::Key_Right:
            degrees = 1.0f;
            break;
        case Qt::Key_Up:
            degrees = -5.0f;
            break;
        default:
            degrees = 5.0f;
            break;
        }
        HookSceneRotateSelection(degrees, newEntry);
    }
    // Read after the change, when its entry is on top of the history. The next nudge compares
    // against this id to decide whether it may join the entry.
    if (newEntry)
        lastKeyCommandId = static_cast<int>(history.GetTopUndoCommandId());
}

void GLWidget::keyReleaseEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) {
        Utils::SetModifierKeyPressed(key, false);
        e->accept();
        // As on the press, the picking is told of Shift and Control but not of Alt. The state
        // above is cleared first, so it sees the key as released.
        if (key != Qt::Key_Alt && study)
            if (Geometry::Geometry* scene = GetViewGeometry())
                scene->Picking().UpdateModifierKeys();
        return;
    }
    QGLWidget::keyReleaseEvent(e);
}

} // namespace Components
} // namespace Mivo
