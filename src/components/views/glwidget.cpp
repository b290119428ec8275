/*
 * Implements one OpenGL view's camera, its undo entries and its lifetime bookkeeping. The camera
 * is viewState: a rotation, a translation in model millimetres and a zoom, which GetViewMatrix
 * combines with a projection, and which the direction presets, fitting, panning and zooming
 * rewrite. Methods that replace the camera for the user build a history command first, then change
 * the state, then ask for a repaint. The views share one GL context holder, one cursor set and a
 * live list, all kept in file-level variables by the constructor and destructor. The menu slots at
 * the end pass the view's index or the clicked object's type code on to the study's layout and
 * scene.
 */
#include "components/views/glwidget.h"

#include <QAction>
#include <QCursor>
#include <QInputDialog>
#include <QMenu>
#include <QPixmap>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "arches/archscenepart.h"
#include "components/views/baseviewwidget.h"
#include "components/views/customcellchoice.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historycommandglwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boundbox.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"

// The view cursors live in the views library's own resource file; a static library's
// resources register only when asked to.
static void InitViewCursorResources()
{
    // Stands outside the namespaces because Q_INIT_RESOURCE declares an external function and
    // cannot be used inside one.
    Q_INIT_RESOURCE(cursors);
}

namespace Mivo {
namespace Components {

namespace {

// The view whose context new views share; null while no view is alive.
GLWidget* shareWidget = nullptr;
int liveViewCount = 0;
// Every live view, so that the sharing role can pass on when its holder goes.
QList<GLWidget*> liveViews;
// Filled by the first view and freed with the last one, so a pointer from GetCursor must not be
// kept beyond the last view's life.
QCursor* cursors[GLWidget::CursorCount] = {};

// The position in this table is the index that GetCursor takes, so a reordering changes the
// picture callers get.
const char* const cursorFiles[GLWidget::CursorCount] = {
    ":/resources/cursors/main.png",
    ":/resources/cursors/mouseboth.png",
    ":/resources/cursors/mouseleft.png",
    ":/resources/cursors/mouseright.png",
    ":/resources/cursors/mousebothblue.png",
    ":/resources/cursors/mouseleftblue.png",
    ":/resources/cursors/mouserightblue.png",
    ":/resources/cursors/mousebothred.png",
    ":/resources/cursors/mouseleftred.png",
    ":/resources/cursors/mouserightred.png",
    ":/resources/cursors/mousebothyellow.png",
    ":/resources/cursors/mouseleftyellow.png",
    ":/resources/cursors/mouserightyellow.png",
};

QGLFormat ViewFormat()
{
    return QGLFormat(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba, 0);
}

} // namespace

// The base class reads shareWidget before the body runs: the first view passes null and gets a
// context of its own, later ones share with the holder.
GLWidget::GLWidget(QWidget* parent, BaseViewWidget* owner_, int defaultViewDirection_, float initialZoom,
                   int viewIndex_)
    : QGLWidget(ViewFormat(), parent, shareWidget), forceRotateDrag(false), sceneEnabled(true),
      showOrientationMarks(false), superimposeModelPicking(false), superimposeVolumePicking(false),
      showOrientationPoints(false), showCondylePrompts(false), applySuperimposition(false), customCell(false),
      pickAlways(false), showTransformText(false), showSceneOverlays(false), owner(owner_),
      lastPinchAngle(0.0f), gestureHistoryPending(false), activeGestures(0), viewIndex(viewIndex_),
      geometryIndex(-1), savedLowerGingivaAlpha(1.0f), savedUpperGingivaAlpha(1.0f), dragViewMode(0),
      crossSectionOutlineStudy(nullptr), lastKeyCommandId(0), stereoEyeSign(0.0f), showLayoutIcons(false),
      showOrientationLetters(false), showViewIcons(false), study(nullptr), lastHistoryCommandId(0),
      sideViewTilt(0.0f), volumePickDrag(false), objectPickDrag(false),
      defaultViewDirection(defaultViewDirection_), dragActive(false), dragKind(0), panDragActive(false),
      toolDragActive(false), pickActive(false), historyPending(false), lastMouseX(0), lastMouseY(0),
      presetZoom(0.0f), freeRotate(false), pivotShown(false), contextMenu(nullptr), contextObjectType(0)
{
    if (!shareWidget)
        shareWidget = this;
    ++liveViewCount;
    liveViews.append(this);

    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    viewState.showGrid = settings.showGridAtStartup;

    CreateCursors();

    viewState.zoom = initialZoom;
    // The preset zoom is a quarter of the initial one, so 0.8 gives 0.2. SetViewDirection falls
    // back on it when there is nothing to fit.
    presetZoom = static_cast<float>(static_cast<double>(initialZoom) * 0.25);
    sideViewTilt = static_cast<float>(settings.initialSagitalViewRotation);
    viewState.mouseMode = 1;
    viewState.objectMouseMode = 1;

    setFocusPolicy(Qt::StrongFocus);
    // With automatic swapping off, Qt does not show a finished frame by itself; the drawing code
    // has to call swapBuffers.
    setAutoBufferSwap(false);
    setAutoFillBackground(false);

    CreateActions();

    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_MacNoShadow);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_MouseNoMask);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(1.0);
    // Without tracking, Qt sends move events only while a button is down, and the hover cursor
    // could not follow the pointer.
    setMouseTracking(true);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);

    showLayoutIcons = false;
    showOrientationLetters = false;
    showViewIcons = false;
    // Made without a parent, so the destructor has to delete it.
    contextMenu = new QMenu();
    // Must follow CreateActions, because it indexes both action lists without checking their
    // length.
    RetranslateUi();
}

GLWidget::~GLWidget()
{
    // The support object must not keep a pointer to a view that is gone.
    OpenGL::GetOpenGLFunctions()->UnregisterGLWidget(this);
    --liveViewCount;
    // Leaves the list before a successor is chosen; otherwise first() could return the view being
    // destroyed.
    liveViews.removeAll(this);
    // The program keeps its first view for its whole run; should it go anyway, a live view
    // takes over the sharing role so that later views never share with a dead context.
    if (shareWidget == this)
        shareWidget = liveViews.isEmpty() ? nullptr : liveViews.first();
    // The pointers are reset to null as well as deleted, so that a view made later loads the
    // cursors again.
    if (liveViewCount == 0) {
        for (QCursor*& cursor : cursors) {
            delete cursor;
            cursor = nullptr;
        }
    }
    delete contextMenu;
}

GLWidget* GLWidget::GetShareWidget()
{
    return shareWidget;
}

int GLWidget::GetLiveViewCount()
{
    return liveViewCount;
}

const QCursor* GLWidget::GetCursor(int index)
{
    // The result is also null for a valid index while no view is alive, so callers have to check
    // it.
    if (index < 0 || index >= CursorCount)
        return nullptr;
    return cursors[index];
}

void GLWidget::CreateCursors()
{
    // The static's initialiser runs once per process; the comma expression calls the registration
    // and then yields true. It has to come before the first pixmap is loaded from a resource path.
    static const bool resourcesReady = (InitViewCursorResources(), true);
    Q_UNUSED(resourcesReady);
    // Only empty slots are filled, so every view after the first leaves the shared cursors alone.
    // The hot spot of each cursor is pixel (9, 10).
    for (int i = 0; i < CursorCount; ++i)
        if (!cursors[i])
            cursors[i] = new QCursor(QPixmap(QString::fromLatin1(cursorFiles[i])), 9, 10);
}

void GLWidget::CreateActions()
{
    // Directions in the order top, bottom, left, right, front, back. RetranslateUi sets the texts
    // by the same positions, so the two orders must change together: action 0 carries direction 5
    // and reads "Top".
    static const int directions[6] = {5, 4, 2, 3, 0, 1};
    for (int direction : directions) {
        QAction* action = new QAction(this);
        action->setData(direction);
        viewActions.append(action);
    }
    using Slot = void (GLWidget::*)();
    // In the order of the texts: set picture, set note, newest, oldest, minimal distance,
    // mesial stripping, distal stripping.
    const Slot handlers[7] = {
        &GLWidget::SetPictureActionTriggered,        &GLWidget::SetNoteActionTriggered,
        &GLWidget::SetNewestNoteActionTriggered,     &GLWidget::SetOldestNoteActionTriggered,
        &GLWidget::SetMinimumToothDistanceTriggered, &GLWidget::SetToothMesialStrippingTriggered,
        &GLWidget::SetToothDistalStrippingTriggered};
    // The position in handlers becomes the position in noteActions, which RetranslateUi relies on.
    // The actions belong to this view, so Qt deletes them with it.
    for (Slot slot : handlers) {
        QAction* action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
        noteActions.append(action);
    }
}

void GLWidget::RetranslateUi()
{
    // viewActions: Top, Bottom, Left, Right, Front, Back.
    viewActions[5]->setText(tr("Back"));
    viewActions[4]->setText(tr("Front"));
    viewActions[0]->setText(tr("Top"));
    viewActions[1]->setText(tr("Bottom"));
    viewActions[2]->setText(tr("Left"));
    viewActions[3]->setText(tr("Right"));
    noteActions[1]->setText(tr("Set note"));
    noteActions[0]->setText(tr("Set picture"));
    noteActions[2]->setText(tr("Set newest note"));
    noteActions[3]->setText(tr("Set oldest note"));
    noteActions[4]->setText(tr("Set minimal tooth distance"));
    noteActions[5]->setText(tr("Set tooth mesial stripping"));
    noteActions[6]->setText(tr("Set tooth distal stripping"));
}

void GLWidget::SetStudyPointer(Studies::Study* value)
{
    // Only stores the pointers: the camera stays as it was and no repaint is asked for.
    study = value;
    crossSectionOutlineStudy = value;
}

Geometry::Geometry* GLWidget::GetViewGeometry() const
{
    return study ? study->GetGeometry(geometryIndex) : nullptr;
}

// ---------------------------------------------------------------- view state and undo

int GLWidget::RecordViewState(History::HistorySet* set)
{
    // Without a set from the caller the method makes one and hands it to the history manager
    // itself. With a caller's set it only adds to it, and pushing the set and refreshing the
    // layout stay with the caller.
    const bool ownSet = set == nullptr;
    if (ownSet)
        set = new History::HistorySet;
    // The owner gets its turn before the view's own command goes in, so whatever it adds precedes
    // that command in the set.
    if (owner)
        owner->OnViewStateRecorded(set, this);
    auto* command = new History::Components::HistoryCommandGLWidget(set, 0, this, viewState);
    set->Add(command);
    // The id is read before the set goes to the manager, so the command is not touched after the
    // hand-over.
    const int id = static_cast<int>(command->GetId());
    if (!ownSet)
        return id;
    History::HistoryManager::Instance().AddSet(set);
    // No layout refresh while the view's update counter says that an update is running.
    if (!IsUpdating() && owner)
        owner->UpdateComponents();
    return id;
}

void GLWidget::AddViewStateCommand(History::HistorySet* set)
{
    if (!set)
        return;
    set->Add(new History::Components::HistoryCommandGLWidget(set, 0, this, viewState));
}

// Like AddViewStateCommand, but remembers the command's id, which IsLastViewStateOnTop looks up
// later. The id returned by RecordViewState is not stored there.
void GLWidget::RecordViewStateId(History::HistorySet* set)
{
    // Without a set the remembered id keeps its previous value.
    if (!set)
        return;
    auto* command = new History::Components::HistoryCommandGLWidget(set, 0, this, viewState);
    set->Add(command);
    lastHistoryCommandId = static_cast<int>(command->GetId());
}

bool GLWidget::IsLastViewStateOnTop() const
{
    // Lets a caller find out whether the entry noted by RecordViewStateId is still in the topmost
    // undo set, that is, whether nothing newer was recorded on top of it.
    return History::HistoryManager::Instance().TopUndoSetContains(lastHistoryCommandId);
}

void GLWidget::CopyView(const GLWidget* other, History::HistorySet* set)
{
    if (!other)
        return;
    // The command is built before the assignment below, from the state that is about to be
    // replaced. Without a set it becomes an undo entry of its own.
    if (set)
        AddViewStateCommand(set);
    else
        History::HistoryManager::Instance().AddCommand(
            new History::Components::HistoryCommandGLWidget(nullptr, 0, this, viewState));
    viewState = other->viewState;
    // A drag under way began with the old camera; carrying it on would apply its next step to the
    // copied one.
    dragActive = false;
    panDragActive = false;
    pickActive = false;
    freeRotate = false;
    update();
}

void GLWidget::ResetView(History::HistorySet* set)
{
    if (set)
        AddViewStateCommand(set);
    else
        History::HistoryManager::Instance().AddCommand(
            new History::Components::HistoryCommandGLWidget(nullptr, 0, this, viewState));
    // Comes after the recording above, because it overwrites rotation, zoom, translation and jaw
    // switches.
    SetViewDirection(defaultViewDirection, true);
    viewState.mouseMode = 1;
    viewState.objectMouseMode = 1;
    // With a caller's set the refresh is left out, so the caller can do it once after all its
    // changes.
    if (!set && owner)
        owner->UpdateComponents();
}

void GLWidget::GetCamera(Math::Point* translation, Math::Point* angles, float* zoom) const
{
    // Each output is optional; a null pointer skips that part.
    if (translation)
        *translation = viewState.translation;
    if (angles)
        viewState.rotation.GetRotationAngles(*angles);
    if (zoom)
        *zoom = viewState.zoom;
}

void GLWidget::OnHistoryViewStateExchanged()
{
    // The exchanged state may hold other jaw switches, so the scene gets them before the repaint
    // and before the layout is told.
    ApplyJawVisibility();
    update();
    NotifyViewStateChanged();
}

// Clears the drag and pick flags only; freeRotate, historyPending and the camera keep their
// values.
void GLWidget::EndPress()
{
    dragActive = false;
    panDragActive = false;
    toolDragActive = false;
    pickActive = false;
    volumePickDrag = false;
    objectPickDrag = false;
}

// ---------------------------------------------------------------- camera and projection

bool GLWidget::IsOrthographic() const
{
    // A tiled render with the print flag set is orthographic whatever the owner says. Otherwise
    // the owner's switch decides, and a view without an owner uses perspective.
    if (OpenGL::IsTileRenderingActive() && OpenGL::GetPrintRenderFlags().forceOrthographic)
        return true;
    if (!owner)
        return false;
    return !owner->IsPerspective();
}

// Builds in memory the projection that SetupProjection loads into OpenGL. The two must stay in
// step, or points computed through GetViewMatrix no longer match the picture on screen.
Math::Matrix GLWidget::ComputeProjection(bool orthographic, float aspect)
{
    double left, right, bottom, top;
    if (orthographic) {
        left = -aspect;
        right = aspect;
        bottom = -1.0;
        top = 1.0;
    } else {
        // Half the view's height at the near plane, which lies at distance 1, so the tangent needs
        // no further factor. The vertical angle is 30 degrees divided by the aspect: aspect 1
        // gives tan 15° = 0.268, aspect 2 gives tan 7.5° = 0.132 with a half width of 0.263. The
        // horizontal angle thus stays near 30 degrees however wide the view is.
        const float f = static_cast<float>(std::tan((30.0 / aspect) * 3.14159 / 360.0));
        left = -aspect * f;
        right = aspect * f;
        bottom = -f;
        top = f;
    }
    // Narrows the four bounds in place during a tiled render, so it has to run before the matrix
    // elements are computed from them.
    OpenGL::GetTileBox(left, right, bottom, top);
    const double n = NearPlane;
    const double f = FarPlane;
    // Elements are stored column by column as in OpenGL: 12 to 14 hold the translation and 11 the
    // perspective divisor.
    double e[16] = {};
    if (orthographic) {
        e[0] = 2.0 / (right - left);
        e[5] = 2.0 / (top - bottom);
        e[10] = -2.0 / (f - n);
        e[12] = -(right + left) / (right - left);
        e[13] = -(top + bottom) / (top - bottom);
        e[14] = -(f + n) / (f - n);
        e[15] = 1.0;
    } else {
        e[0] = 2.0 * n / (right - left);
        e[5] = 2.0 * n / (top - bottom);
        e[8] = (right + left) / (right - left);
        e[9] = (top + bottom) / (top - bottom);
        e[10] = -(f + n) / (f - n);
        e[11] = -1.0;
        e[14] = -2.0 * f * n / (f - n);
    }
    Math::Matrix m(e);
    // OpenGL's eye looks along negative z, while the view matrix moves the model to positive z by
    // EyeDistance. The flip brings the model origin to 10 in front of the eye, between the planes
    // at 1 and 50.
    m.Scale(1.0f, 1.0f, -1.0f); // depth flip
    return m;
}

void GLWidget::SetupProjection()
{
    if (!OpenGL::DrawingEnabled())
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The lower limit of 1 avoids a division by zero while the widget has no height.
    const float aspect = static_cast<float>(width()) / static_cast<float>(std::max(height(), 1));
    if (IsOrthographic()) {
        OpenGL::TileOrtho(-aspect, aspect, -1.0, 1.0, NearPlane, FarPlane);
    } else {
        const float f = static_cast<float>(std::tan((30.0 / aspect) * 3.14159 / 360.0));
        OpenGL::TileFrustum(-aspect * f, aspect * f, -f, f, NearPlane, FarPlane);
    }
    glScalef(1.0f, 1.0f, -1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, EyeDistance);
    // Comes before the base scale, so a shift made here is not shrunk by it. GetViewMatrix has no
    // counterpart for this step.
    ApplyStereoEyeShift();
    // One eye unit is 20 mm. An orthographic view is 2 units high, so it shows 40 mm at zoom 1 and
    // 20 mm at zoom 2.
    glScalef(BaseScale, BaseScale, BaseScale);
}

void GLWidget::resizeGL(int w, int h)
{
    if (!OpenGL::DrawingEnabled())
        return;
    // The viewport counts physical pixels and the widget size logical ones: 400 wide at a ratio of
    // 1.5 needs 600.
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, int(w * ratio), int(h * ratio));
    SetupProjection();
    // The toolkit paints a resized view anyway; drawing here as well gave each resize two frames.
    update();
}

void GLWidget::GetViewMatrix(Math::Matrix* out, bool rotate, bool scale, bool translate) const
{
    if (!out)
        return;
    // With drawing switched off the result is the identity, so a caller always gets a defined
    // matrix.
    if (!OpenGL::DrawingEnabled()) {
        out->SetIdentity();
        return;
    }
    const float aspect = static_cast<float>(width()) / static_cast<float>(std::max(height(), 1));
    Math::Matrix m = ComputeProjection(IsOrthographic(), aspect);
    m.Translate(0.0f, 0.0f, EyeDistance);
    m.Scale(BaseScale, BaseScale, BaseScale);
    // A point passes these steps in reverse: it is turned, moved by the translation, then zoomed.
    // The translation is therefore in model millimetres along the view's axes, and the same
    // translation moves the picture further at a higher zoom.
    if (scale)
        m.Scale(viewState.zoom, viewState.zoom, viewState.zoom);
    if (translate)
        m.Translate(viewState.translation.x, viewState.translation.y, viewState.translation.z);
    if (rotate)
        m.Multiply(viewState.rotation);
    *out = m;
}

Math::Matrix GLWidget::GetOwnModelMatrix() const
{
    // Must keep the order zoom, translation, rotation of GetViewMatrix, or the two would describe
    // different cameras.
    Math::Matrix m;
    m.Scale(viewState.zoom, viewState.zoom, viewState.zoom);
    m.Translate(viewState.translation.x, viewState.translation.y, viewState.translation.z);
    m.Multiply(viewState.rotation);
    return m;
}

bool GLWidget::ComputeDirectionTurns(int direction, float tilt, float sideTilt, Math::Matrix* rotation,
                                     bool* upper, bool* lower)
{
    // Turns about (-1, 0, 0) are turns about X by the negated angle; likewise for (0, 0, -1).
    Math::Matrix m;
    // Both jaws are shown except from below, which hides the upper one, and from above, which
    // hides the lower one, so that the view is not blocked.
    bool u = true;
    bool l = true;
    switch (direction) {
    case 0:
        // The turn written last acts on the model first. In directions 0 to 3 the quarter turn
        // about X stands the model's z axis upright, after the turn about Z has chosen the side
        // that faces the eye. The scene tilt enters only in 0 and 6, the side tilt only in 2 and
        // 3.
        m.RotateX(-tilt);
        m.RotateX(-90.0f);
        m.RotateZ(-180.0f);
        break;
    case 1:
        m.RotateX(-90.0f);
        break;
    case 2:
        m.RotateX(-90.0f);
        m.RotateZ(-90.0f);
        m.RotateZ(-sideTilt);
        break;
    case 3:
        m.RotateX(-90.0f);
        m.RotateZ(90.0f);
        m.RotateZ(sideTilt);
        break;
    case 4:
        m.RotateX(-180.0f);
        m.RotateZ(-180.0f);
        u = false;
        break;
    case 5:
        m.RotateZ(-180.0f);
        l = false;
        break;
    case 6:
        m.RotateX(-tilt);
        m.RotateX(-110.0f);
        m.RotateZ(120.0f);
        break;
    default:
        // Leaves before any output is written, so the caller's values survive an unknown
        // direction.
        return false;
    }
    if (rotation)
        *rotation = m;
    if (upper)
        *upper = u;
    if (lower)
        *lower = l;
    return true;
}

void GLWidget::SetViewDirection(int direction, bool repaint)
{
    if (!OpenGL::DrawingEnabled())
        return;
    Geometry::Geometry* scene = GetViewGeometry();
    Math::Matrix turns;
    bool upper = viewState.showUpperJaw;
    bool lower = viewState.showLowerJaw;
    // The result is not checked: for an unknown direction the turns stay the identity and the jaw
    // switches keep their current values.
    ComputeDirectionTurns(direction, OpenGL::GetSceneTilt(scene), sideViewTilt, &turns, &upper, &lower);
    viewState.showUpperJaw = upper;
    viewState.showLowerJaw = lower;
    Math::Point translation(0.0f, 0.0f, 0.0f);
    if (scene) {
        const Math::Matrix reference = OpenGL::GetReferenceOrientation(scene);
        Math::Point angles;
        reference.GetRotationAngles(angles);
        // Takes the scene's reference orientation out, so that the preset is seen relative to it.
        // RotateBy rebuilds a rotation from such angles as Z, Y, X; its inverse therefore needs
        // the negated angles in the order X, Y, Z.
        turns.RotateX(-angles.x);
        turns.RotateY(-angles.y);
        turns.RotateZ(-angles.z);
        translation = reference.GetTranslation();
    }
    viewState.rotation = turns;
    // Stays in force only when FitToScene finds nothing to fit and returns early.
    viewState.zoom = presetZoom;
    viewState.translation = translation;
    ApplyJawVisibility();
    // Measures the scene through the rotation and translation just set, so it has to follow them.
    FitToScene();
    // Leaves a margin around the fitted scene: a fitted zoom of 1.0 becomes 0.95 from the front,
    // back, top or bottom and 0.85 from the sides. Direction 6 keeps the fitted zoom.
    if (direction == 0 || direction == 1 || direction == 4 || direction == 5)
        viewState.zoom -= 0.05f;
    else if (direction == 2 || direction == 3)
        viewState.zoom -= 0.15f;
    if (repaint)
        update();
}

void GLWidget::SetViewDirectionNoJaws(int direction)
{
    if (!OpenGL::DrawingEnabled())
        return;
    Geometry::Geometry* scene = GetViewGeometry();
    Math::Matrix turns;
    // The jaw outputs are not needed because both jaws are hidden here. An unknown direction
    // leaves the switches alone.
    if (ComputeDirectionTurns(direction, 0.0f, sideViewTilt, &turns, nullptr, nullptr)) {
        viewState.showUpperJaw = false;
        viewState.showLowerJaw = false;
    }
    Math::Point translation(0.0f, 0.0f, 0.0f);
    if (scene) {
        const Math::Matrix reference = OpenGL::GetReferenceOrientation(scene);
        Math::Point angles;
        reference.GetRotationAngles(angles);
        turns.RotateX(-angles.x);
        turns.RotateY(-angles.y);
        turns.RotateZ(-angles.z);
        translation = reference.GetTranslation();
    }
    viewState.rotation = turns;
    // There is no fit here; the zoom is fixed. An initial zoom of 0.8 gives a preset of 0.2 and so
    // 0.4.
    viewState.zoom = presetZoom + 0.2f;
    viewState.translation = translation;
    ApplyJawVisibility();
    if (study)
        study->OnContentsChanged();
    update();
}

void GLWidget::FitToScene()
{
    Geometry::Geometry* scene = GetViewGeometry();
    if (!study)
        return;
    // Only the object types that the owner draws in this view count for the fit; without an owner
    // the whole range does.
    const int first = owner ? owner->GetFirstDrawnType(this) : 0;
    const int last = owner ? owner->GetLastDrawnType(this) : Geometry::GeometryObjectTypes::GetMaxType();
    // The scene's own boxes: each object carried by its full world matrix (placement,
    // scene matrix, own transform), so turned scenes and opened articulators fit too.
    int count = 0;
    Math::BoundBox box;
    if (scene)
        box = scene->Placement().GetViewBoundBoxOfTypeRange(first, last, &count, Math::Matrix());
    // A volume without models (a DICOM series imported on its own) has nothing of the scene
    // to fit: the view fits the volume's box, which is drawn about the origin of its frame.
    const bool volumeOnly = count == 0 && study->GetLayers().GetLayer(0) != nullptr;
    // Past this chain, volumeOnly being false means that count is above 0, which needs a scene.
    // The lambda below relies on that when it uses scene unchecked.
    if (volumeOnly)
        study->GetLayers().GetBoundBox(box, Math::Matrix());
    else if (count == 0)
        return;
    // A box that is flat along even one axis is not fitted, and the camera keeps its values.
    if (box.max.x - box.min.x < FitMinimumExtent || box.max.y - box.min.y < FitMinimumExtent ||
        box.max.z - box.min.z < FitMinimumExtent)
        return;

    Math::Point corners[8];
    // Each bit of i picks the maximum or minimum of one axis: i = 5 is maximum x, minimum y,
    // maximum z.
    for (int i = 0; i < 8; ++i)
        corners[i] = Math::Point((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                 (i & 4) ? box.max.z : box.min.z);
    // Gives the extent of the scene in device coordinates through m. Usually the eight corners are
    // enough, but the corners of a box turned at an angle reach beyond its contents. With a side
    // tilt the placement is therefore asked for a box through m itself, which costs a measurement
    // per zoom step.
    auto deviceBox = [&](const Math::Matrix& m) {
        if (!volumeOnly && std::fabs(sideViewTilt) > 0.01f) {
            OpenGL::SceneBox exact;
            const Math::BoundBox b =
                scene->Placement().GetExactViewBoundBoxOfTypeRange(first, last, &exact.count, m);
            exact.min = b.min;
            exact.max = b.max;
            return exact;
        }
        OpenGL::SceneBox out;
        for (int i = 0; i < 8; ++i) {
            const Math::Point p = OpenGL::TransformPoint(m, corners[i]);
            if (i == 0) {
                out.min = out.max = p;
                continue;
            }
            out.min =
                Math::Point(std::min(out.min.x, p.x), std::min(out.min.y, p.y), std::min(out.min.z, p.z));
            out.max =
                Math::Point(std::max(out.max.x, p.x), std::max(out.max.y, p.y), std::max(out.max.z, p.z));
        }
        out.count = 1;
        return out;
    };

    // The zoom grows until the box overfills the view; the largest zoom ends the search so
    // that a scene that never fills the view (an empty or a tiny one) cannot loop forever.
    viewState.zoom = FitStart;
    Math::Matrix full;
    OpenGL::SceneBox device;
    for (;;) {
        GetViewMatrix(&full, true, true, true);
        device = deviceBox(full);
        // Device coordinates run from -1 to 1, so 2 is the full view, and overfilling one axis is
        // enough. A 60 mm cube seen square on in a square orthographic view measures 3 times the
        // zoom: the search stops at 0.7 with 2.1, and the step back below leaves 0.65 with 1.95.
        if (device.max.x - device.min.x > FitTarget || device.max.y - device.min.y > FitTarget)
            break;
        if (viewState.zoom >= MaximumZoom)
            break;
        viewState.zoom += FitStep;
    }

    const Math::Point centre = (device.min + device.max) * 0.5f;
    Math::Matrix back;
    // The rotation is left out because the translation acts after it; the shift found below is
    // then along the axes the translation uses.
    GetViewMatrix(&back, false, true, true);
    // Both points below need one common depth, since in perspective a device distance stands for a
    // different length at each depth. The depth of the model origin serves for that.
    const float z = OpenGL::TransformPoint(full, Math::Point(0.0f, 0.0f, 0.0f)).z;
    if (back.Invert()) {
        const Math::Point a = OpenGL::TransformPoint(back, Math::Point(centre.x, centre.y, z));
        const Math::Point b = OpenGL::TransformPoint(back, Math::Point(0.0f, 0.0f, z));
        // The difference is the move in millimetres that brings the centre of the box to the
        // middle of the view. The old translation is in both points and cancels out.
        viewState.translation += b - a;
    }
    // Goes back to the last zoom that did not overfill the view. When the very first one already
    // did, 0.1 would become 0.05, and the limit restores 0.1.
    viewState.zoom -= FitStep;
    if (viewState.zoom < FitStart)
        viewState.zoom = FitStart;
}

void GLWidget::ZoomBy(const float* delta)
{
    if (!delta)
        return;
    // The change is added, not multiplied, and the sum is held between 0.1 and 5: 4.9 plus 0.3
    // gives 5.
    viewState.zoom = std::min(MaximumZoom, std::max(MinimumZoom, viewState.zoom + *delta));
    update();
}

void GLWidget::PanBy(const Math::Point* delta)
{
    if (!delta)
        return;
    // The change is in model millimetres along the view's axes, the units of the stored
    // translation, so a caller working in pixels has to convert first.
    viewState.translation += *delta;
    update();
}

void GLWidget::RotateBy(const Math::Matrix& change)
{
    // The translation of the change is added as it is, not turned by its rotation.
    viewState.translation += change.GetTranslation();
    Math::Point angles;
    change.GetRotationAngles(angles);
    Math::Matrix r;
    // Rebuilding from the angles keeps only the turn of the change; a translation or scale in it
    // does not reach the rotation. The existing rotation is multiplied in last, so the turn is
    // about the view's axes, not the model's.
    r.RotateZ(angles.z);
    r.RotateY(angles.y);
    r.RotateX(angles.x);
    r.Multiply(viewState.rotation);
    viewState.rotation = r;
    update();
}

// ---------------------------------------------------------------- context-menu slots

// The context menu's note, picture and stripping choices act on the custom layout's cell
// records; they take effect with the custom layout.
// ---------------------------------------------------------------- cell and tooth-distance menus

void GLWidget::SetModelActionTriggered(QAction* action)
{
    // The action's data carries the chosen model as an integer; a null action changes nothing.
    if (action)
        CustomCellChoice::SetModel(study, viewIndex, action->data().toInt());
}

void GLWidget::SetNoteActionTriggered()
{
    CustomCellChoice::PickNote(study, viewIndex);
}

void GLWidget::SetPictureActionTriggered()
{
    CustomCellChoice::PickPicture(study, viewIndex, CustomCellChoice::Page::ModelView);
}

void GLWidget::SetNewestNoteActionTriggered()
{
    // Stores a fixed code in place of a particular note, so no selection dialog is needed as in
    // SetNoteActionTriggered.
    CustomCellChoice::SetNoteCode(study, viewIndex, Studies::CustomViewLayout::kNewestNote);
}

void GLWidget::SetOldestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, viewIndex, Studies::CustomViewLayout::kOldestNote);
}

int GLWidget::StrippingSide(int typeCode, bool distal)
{
    // Both ranges include their ends: 0x1500 has its distal side at 1 and its mesial side at 2,
    // while 0x1D00 lies outside and has them the other way round.
    const bool upperLeft = typeCode >= 0x1500 && typeCode <= 0x1CFF;
    const bool lowerRight = typeCode >= 0x12900 && typeCode <= 0x130FF;
    const int distalSide = upperLeft || lowerRight ? 1 : 2;
    // The sides are 1 and 2, so subtracting from 3 gives the opposite one.
    return distal ? distalSide : 3 - distalSide;
}

namespace {

// The number dialog of a tooth distance: starts at the scene's value, stores an accepted one.
void EditToothDistance(GLWidget* view, Studies::Study* study, int code, int kind, int side, const QString& title,
                       const QString& label, double minimum, double maximum)
{
    // The value is read from and written to the study's active scene, not the one GetViewGeometry
    // returns for this view.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    bool accepted = false;
    // Blocks until the dialog closes. getDouble returns a number after a cancel too, so only the
    // accepted flag tells whether to store it.
    const double value =
        QInputDialog::getDouble(view, title, label, scene->Picking().GetToothDistanceValue(code, kind, side),
                                minimum, maximum, 2, &accepted);
    if (accepted)
        Arches::PartOf(scene).ChangeToothDistance(code, kind, side, static_cast<float>(value));
}

} // namespace

void GLWidget::SetMinimumToothDistanceTriggered()
{
    // Kind 1 is the minimum distance and is used with side 0; the stripping slots use kind 2 with
    // a side of 1 or 2. contextObjectType names the tooth and has to be set before the action
    // fires.
    EditToothDistance(this, study, contextObjectType, 1, 0, tr("Set minimum tooth distance"), tr("Distance:"), 0.0,
                      10000.0);
}

void GLWidget::SetToothDistalStrippingTriggered()
{
    // The side number depends on the quadrant, so it is worked out from the tooth's type code
    // instead of being fixed for distal.
    EditToothDistance(this, study, contextObjectType, 2, StrippingSide(contextObjectType, true),
                      tr("Set tooth distal stripping (-)"), tr("Stripping:"), -2.0, 2.0);
}

void GLWidget::SetToothMesialStrippingTriggered()
{
    EditToothDistance(this, study, contextObjectType, 2, StrippingSide(contextObjectType, false),
                      tr("Set tooth mesial stripping (-)"), tr("Stripping:"), -2.0, 2.0);
}

} // namespace Components
} // namespace Mivo
