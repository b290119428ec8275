/*
 * Holds what the view layouts have in common: the shown-or-hidden flags and the focused view in
 * viewState, their undo records, and helpers for repainting, screenshots and picking. A recorded
 * change follows a fixed order: return if nothing changes, call Record while the old state is
 * still in place, then assign and, where needed, repaint. Passing a HistorySet groups the change
 * with others, while the quiet variants leave history alone. Picks made in a view are passed on to
 * the study's active scene and dropped if there is none.
 */
#include "components/views/baseviewwidget.h"

#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "history/historycommandbaseviewwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/log.h"

namespace Mivo {
namespace Components {

// The pending flag makes the first Activate prepare and reset the views.
BaseViewWidget::BaseViewWidget(QWidget* parent)
    : QWidget(parent), firstActivationPending(true), study(nullptr)
{
}

BaseViewWidget::~BaseViewWidget() = default;

bool BaseViewWidget::CanDragObjects()
{
    return true;
}

bool BaseViewWidget::CanDragManipulator()
{
    return true;
}

bool BaseViewWidget::CanDragInSingleView()
{
    return false;
}

// Slice views (the volume's 2D views) bring their own modes; until one has the focus the
// answer is the GL view's or none.
int BaseViewWidget::GetMouseMode()
{
    if (viewState.focusedGLWidget)
        return viewState.focusedGLWidget->GetViewState().mouseMode;
    return 0;
}

// Like GetMouseMode, it asks the focused GL view and answers 0 when no view has the focus.
int BaseViewWidget::GetObjectMouseMode()
{
    if (viewState.focusedGLWidget)
        return viewState.focusedGLWidget->GetViewState().objectMouseMode;
    return 0;
}

// The base does nothing on these view changes and never touches the pointers it is given.
void BaseViewWidget::OnViewScaled(float*, GLWidget*) {}
void BaseViewWidget::OnViewTranslated(Math::Point*, GLWidget*) {}
void BaseViewWidget::OnViewStateRecorded(History::HistorySet*, GLWidget*) {}
void BaseViewWidget::OnViewRotated(Math::Matrix*, GLWidget*) {}
void BaseViewWidget::OnViewDirectionSet(int, GLWidget*) {}

bool BaseViewWidget::CanZoomView(GLWidget*)
{
    return true;
}

void BaseViewWidget::OnViewZoomRecorded(History::HistorySet*, GLWidget*) {}

void BaseViewWidget::SetStudy(Studies::Study* value)
{
    study = value;
}

// Call it before changing viewState, because the command is built from the state as it is now.
// With a set, the command joins that set and nothing is signalled. Without one it becomes a step
// of its own and UpdateComponentsSignal goes out, still ahead of the caller's assignment;
// SetOutlineShown and the focus methods emit again afterwards, so listeners can read the new
// state.
void BaseViewWidget::Record(History::HistorySet* set, Studies::Study* carriedStudy)
{
    auto* command =
        new History::Components::HistoryCommandBaseViewWidget(set, carriedStudy, 0, this, viewState);
    if (set) {
        set->Add(command);
        return;
    }
    History::HistoryManager::Instance().AddCommand(command);
    emit UpdateComponentsSignal();
}

// With a set, the change is recorded into it and the repaint is left to the caller. Without one,
// it becomes its own undo step through the overload below, which also repaints the volume views.
void BaseViewWidget::SetVolumeShown(bool value, History::HistorySet* set)
{
    // An unchanged value returns before Record, so that no undo step without effect is added.
    if (value == viewState.volumeShown)
        return;
    if (!set) {
        SetVolumeShown(value);
        return;
    }
    Record(set);
    viewState.volumeShown = value;
}

void BaseViewWidget::SetVolumeShown(bool value)
{
    if (value == viewState.volumeShown)
        return;
    Record(nullptr);
    viewState.volumeShown = value;
    RepaintVolumeViews();
}

// Repaints the model views as well as the volume views, unlike SetVolumeShown.
void BaseViewWidget::SetPlanesShown(bool value)
{
    if (value == viewState.planesShown)
        return;
    Record(nullptr);
    viewState.planesShown = value;
    RepaintVolumeViews();
    RepaintModelViews();
}

void BaseViewWidget::SetObjectsShown(bool value)
{
    if (value == viewState.objectsShown)
        return;
    Record(nullptr);
    viewState.objectsShown = value;
    RepaintViews();
}

// Changes the flag without an undo step, signal or repaint request of its own. The focused view
// gets both jaws set to shown, whichever value was passed.
void BaseViewWidget::SetObjectsShownQuietly(bool value)
{
    if (value == viewState.objectsShown)
        return;
    viewState.objectsShown = value;
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetJawsShownQuietly(true, true);
}

// Follows the pattern of SetVolumeShown: a set means record only, null means a separate step with
// repaint and signal.
void BaseViewWidget::SetOutlineShown(bool value, History::HistorySet* set)
{
    if (value == viewState.outlineShown)
        return;
    if (!set) {
        SetOutlineShown(value);
        return;
    }
    Record(set);
    viewState.outlineShown = value;
}

void BaseViewWidget::SetOutlineShown(bool value)
{
    if (value == viewState.outlineShown)
        return;
    Record(nullptr);
    viewState.outlineShown = value;
    RepaintViews();
    emit UpdateComponentsSignal();
}

// Here a null set means that nothing is recorded, unlike in SetVolumeShown, where it means a
// separate undo step. Repainting is left to the caller in both cases.
void BaseViewWidget::SetPerspective(bool value, History::HistorySet* set)
{
    if (value == viewState.perspective)
        return;
    if (set)
        Record(set);
    viewState.perspective = value;
}

// As in SetPerspective, only a given set leads to a record. carriedStudy goes into that record and
// is otherwise unused.
void BaseViewWidget::SetStereo(Studies::Study* carriedStudy, bool value, History::HistorySet* set)
{
    if (value == viewState.stereo)
        return;
    if (set)
        Record(set, carriedStudy);
    viewState.stereo = value;
}

// This and the next three answer from the shared flags and ignore the view, so the base gives the
// same answer for each view.
bool BaseViewWidget::IsVolumeShown(GLWidget*)
{
    return viewState.volumeShown;
}

bool BaseViewWidget::ArePlanesShown(GLWidget*)
{
    return viewState.planesShown;
}

bool BaseViewWidget::AreObjectsShown(GLWidget*)
{
    return viewState.objectsShown;
}

bool BaseViewWidget::IsOutlineShown(GLWidget*)
{
    return viewState.outlineShown;
}

// Together with GetLastDrawnType this gives the range of object types to draw; the base covers 0
// up to the highest type.
int BaseViewWidget::GetFirstDrawnType(GLWidget*)
{
    return 0;
}

int BaseViewWidget::GetLastDrawnType(GLWidget*)
{
    return Geometry::GeometryObjectTypes::GetMaxType();
}

bool BaseViewWidget::CanShowVolume()
{
    return true;
}

bool BaseViewWidget::CanShowPlanes()
{
    return true;
}

bool BaseViewWidget::CanShowObjects()
{
    return true;
}

// The flag alone is not enough: it can stay set in a layout that cannot show a volume.
bool BaseViewWidget::IsVolumeShownAndAvailable()
{
    return viewState.volumeShown && CanShowVolume();
}

bool BaseViewWidget::CanShowOutline()
{
    return false;
}

bool BaseViewWidget::CanHideSides()
{
    return true;
}

// ScreenShot returns a heap image that this method takes over and frees. No image means false,
// with nothing written.
bool BaseViewWidget::SaveScreenShot(int width, int height, int quality, const QString& path)
{
    std::unique_ptr<QImage> image(ScreenShot(width, height));
    if (!image)
        return false;
    // The format follows the file name; a failed write is a failed save.
    return image->save(path, nullptr, quality);
}

// The view's release handler is called with a null event, so it must not read the event without a
// check.
void BaseViewWidget::FocusInGLWidgetSlot(GLWidget* view)
{
    FocusGLWidget(view, nullptr);
    // The press that raised the focus signal ends here, as if released.
    if (view)
        view->mouseReleaseEvent(nullptr);
}

// Moves the focus to a GL view, or clears it with null. At most one kind of view stays focused, so
// the image focus is dropped too. The early return compares GL views only: with an image view
// focused and no GL view, a call with null changes nothing.
void BaseViewWidget::FocusGLWidget(GLWidget* view, History::HistorySet* set)
{
    if (view == viewState.focusedGLWidget)
        return;
    Record(set);
    GLWidget* previous = viewState.focusedGLWidget;
    viewState.focusedGLWidget = view;
    // The old and the new view are both redrawn, as both change their focus state.
    if (previous)
        previous->update();
    if (view) {
        view->update();
        // Comes after the focus has been assigned, so the view is already the focused one when its
        // jaws are applied.
        view->ApplyJawVisibility();
    }
    viewState.focusedImageWidget = nullptr;
    if (!set)
        emit UpdateComponentsSignal();
}

void BaseViewWidget::FocusInImageWidgetSlot(ImageWidget* view)
{
    FocusImageWidget(view, nullptr);
}

// The counterpart of FocusGLWidget: it records, takes the focus from the GL view and redraws that
// view. The image view itself is not asked to repaint here.
void BaseViewWidget::FocusImageWidget(ImageWidget* view, History::HistorySet* set)
{
    if (view == viewState.focusedImageWidget)
        return;
    Record(set);
    GLWidget* previous = viewState.focusedGLWidget;
    viewState.focusedGLWidget = nullptr;
    if (previous)
        previous->update();
    viewState.focusedImageWidget = view;
    if (!set)
        emit UpdateComponentsSignal();
}

// Sets the pointer and nothing else: no undo step, no repaint, no signal, and the image focus
// stays as it was.
void BaseViewWidget::SetFocusedGLWidgetQuietly(GLWidget* view)
{
    viewState.focusedGLWidget = view;
}

// Mode changes go to the focused view only. Without one the request is dropped, not remembered for
// the next view to get the focus.
void BaseViewWidget::SetMouseMode(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetMouseMode(mode, true);
}

void BaseViewWidget::SetMouseModeQuietly(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetMouseMode(mode, false);
}

void BaseViewWidget::SetObjectMouseMode(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetObjectMouseMode(mode, true);
}

void BaseViewWidget::SetObjectMouseModeQuietly(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetObjectMouseMode(mode, false);
}

// Turns the focused view only, and a locked view keeps its direction.
void BaseViewWidget::SetViewDirection(int direction, bool record)
{
    GLWidget* view = viewState.focusedGLWidget;
    if (!view || IsViewLocked(view))
        return;
    view->TurnToDirection(direction, record);
}

void BaseViewWidget::SetViewDirectionNoJaws(int direction, bool record)
{
    GLWidget* view = viewState.focusedGLWidget;
    if (!view || IsViewLocked(view))
        return;
    view->TurnToDirectionNoJaws(direction, record);
}

// The first call prepares the views and resets them, in that order; later calls keep the views as
// the user left them and only repaint. Either way the focused view's jaw visibility is applied
// again at the end.
void BaseViewWidget::Activate()
{
    if (firstActivationPending) {
        // The first reset is set-up, not a user step: its record is thrown away.
        History::HistorySet discarded;
        PrepareViews();
        ResetViews(&discarded);
        firstActivationPending = false;
    } else {
        RepaintViews();
    }
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void BaseViewWidget::UpdateComponents()
{
    emit UpdateComponentsSignal();
}

// Brings the display in line after the layout state was exchanged. The colour factors and vertex
// buffers are touched only if stereo changed; the signal and the repaints happen every time.
void BaseViewWidget::OnHistoryLayoutStateExchanged(bool stereoChanged, Studies::Study* carriedStudy)
{
    if (stereoChanged) {
        OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
        if (viewState.stereo) {
            const ApplicationSettings::ApplicationSettings& s =
                ApplicationSettings::ApplicationSettings::Instance();
            // Settings from 0 to 255 become factors from 0 to 1, so 255 gives 1.0 and 51 gives
            // 0.2. The cyan value is used twice because cyan is green and blue together.
            gl->SetStereoColorFactors(s.maximumRedColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f);
        } else {
            gl->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
        }
        // The factors are set first, so a buffer rebuild that reads them gets the new ones.
        if (carriedStudy)
            carriedStudy->UpdateVertexBuffers();
    }
    emit UpdateComponentsSignal();
    RepaintViews();
    RepaintModelViews();
}

// ---------------------------------------------------------------- shared ways of the GL layouts

namespace {

// The view of the first view line; never reset, the next first line sets it again.
GLWidget* firstViewLineWidget = nullptr;

// Whether the scene already stores a view line, which decides if the first view's claim still
// holds. The scene must not be null.
bool SceneHasViewLines(Geometry::Geometry* scene)
{
    return !scene->GetParameters().viewLinePoints.empty();
}

} // namespace

// The value is shared by all layouts, not kept per widget, since it lives in a file-level
// variable.
GLWidget* BaseViewWidget::GetFirstViewLineWidget()
{
    return firstViewLineWidget;
}

void BaseViewWidget::SetFirstViewLineWidget(GLWidget* view)
{
    firstViewLineWidget = view;
}

// Returns the focused view if it belongs to the given list, and null if no view is focused or the
// focused one is not in the list.
GLWidget* BaseViewWidget::FocusedViewAmong(const std::vector<GLWidget*>& views) const
{
    GLWidget* focused = viewState.focusedGLWidget;
    if (!focused)
        return nullptr;
    for (GLWidget* view : views)
        if (view == focused)
            return focused;
    return nullptr;
}

void BaseViewWidget::RepaintViewList(const std::vector<GLWidget*>& views)
{
    // Queued, not drawn here: the several repaints one user action raises (objects, layers,
    // volume, history) fold into one frame per view when control returns to the event loop.
    for (GLWidget* view : views)
        view->update();
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void BaseViewWidget::HandStudyToViews(const std::vector<GLWidget*>& views, Studies::Study* value)
{
    for (GLWidget* view : views)
        view->SetStudy(value, -1);
}

// A null view simply has no target.
bool BaseViewWidget::ViewHasPickTarget(GLWidget* view)
{
    return view && view->HasPickTarget();
}

// While the scene has no view lines, any view may take the first one. After that only the view
// that took it may add more, the same rule HandViewLineToScene applies.
bool BaseViewWidget::CanPickViewLineIn(GLWidget* view) const
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return false;
    return !SceneHasViewLines(scene) || view == firstViewLineWidget;
}

// Draws the cells' views into one image of the wanted size, each at its place in the layout scaled
// from composition to image. The caller owns the returned image. The result is null if the image
// or its painter cannot be set up, which includes a width or height of zero or less, as negative
// sizes are raised to 0 and give a null QImage.
QImage* BaseViewWidget::ComposeScreenShot(int width, int height, int compositionWidth, int compositionHeight,
                                          const std::vector<ScreenShotCell>& cells,
                                          const char* imageErrorText, const char* painterErrorText)
{
    const unsigned w = static_cast<unsigned>(std::max(width, 0));
    const unsigned h = static_cast<unsigned>(std::max(height, 0));
    // A layout whose views all collapsed has no composition to scale by.
    const unsigned W = static_cast<unsigned>(std::max(compositionWidth, 1));
    const unsigned H = static_cast<unsigned>(std::max(compositionHeight, 1));

    // GL calls act on the current context, so a view has to be made current before the read buffer
    // is chosen.
    if (!cells.empty() && cells.front().view) {
        cells.front().view->makeCurrent();
        glReadBuffer(GL_BACK);
    }

    std::unique_ptr<QImage> image(new QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32));
    if (image->isNull()) {
        if (imageErrorText)
            Utils::Log("%s", imageErrorText);
        return nullptr;
    }
    // The background is filled first because gaps between cells and collapsed views are never
    // painted over.
    if (OpenGL::GetPrintRenderFlags().whiteBackground) {
        image->fill(QColor(255, 255, 255));
    } else {
        const ApplicationSettings::ApplicationSettings::ColorRGBA c =
            ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
        image->fill(QColor::fromRgbF(c.red, c.green, c.blue, 1.0));
    }

    // Declared after the image, so an early return destroys the painter first, while the image it
    // paints on still exists.
    std::unique_ptr<QPainter> painter(new QPainter(image.get()));
    if (!painter->isActive()) {
        if (painterErrorText)
            Utils::Log("%s", painterErrorText);
        return nullptr;
    }

    const bool withAlpha = !OpenGL::GetPrintRenderFlags().opaqueGrab;
    for (const ScreenShotCell& cell : cells) {
        GLWidget* view = cell.view;
        // A collapsed view has nothing to draw and would give a cell of size zero.
        if (!view || view->width() < 1 || view->height() < 1)
            continue;
        const unsigned vw = static_cast<unsigned>(view->width());
        const unsigned vh = static_cast<unsigned>(view->height());
        // Multiplies before dividing, as whole-number division drops the remainder. For an image
        // 1500 wide and a composition of 1000, an offset of 500 gives 1500 * 500 / 1000 = 750;
        // dividing first would give 1 * 500 = 500.
        const int x = static_cast<int>(w * static_cast<unsigned>(cell.offsetX) / W);
        const int y = static_cast<int>(h * static_cast<unsigned>(cell.offsetY) / H);
        const int cellWidth = static_cast<int>(w * vw / W);
        const int cellHeight = static_cast<int>(h * vh / H);
        // A cell can be larger than the view on screen, so it is rendered in tiles: the view is
        // drawn and grabbed once per tile, and each tile lands at the cell's corner plus the
        // tile's own offset. The loop tests at the end, so at least one tile is drawn.
        OpenGL::BeginTileRendering(cellWidth, cellHeight, static_cast<int>(vw), static_cast<int>(vh));
        do {
            view->updateGL();
            // Made current again after drawing, so that the read buffer is set in this view's
            // context.
            view->makeCurrent();
            glReadBuffer(GL_BACK);
            const QImage tile = view->grabFrameBuffer(withAlpha);
            painter->drawImage(x + OpenGL::GetTileX(), y + OpenGL::GetTileY(), tile);
        } while (OpenGL::NextTile());
    }

    glReadBuffer(GL_FRONT);
    // Ends the painting before the image is handed to the caller.
    painter.reset();
    return image.release();
}

// The first line of a scene claims the view it was picked in, and lines from other views are then
// ignored. The claim is made before the line is added, because the test looks at the lines already
// stored. Once the scene's lines are gone, the next pick claims anew.
void BaseViewWidget::HandViewLineToScene(GLWidget* view, const Math::Point& origin,
                                         const Math::Vector& direction)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (!SceneHasViewLines(scene))
        firstViewLineWidget = view;
    else if (view != firstViewLineWidget)
        return;
    scene->Picking().AddViewLine(origin, direction);
}

// Only the position of the volume point is passed on; the rest of the structure is not used here.
void BaseViewWidget::HandVolumePointToScene(GLWidget*, const Math::VolumePoint& point)
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Picking().AddViewPoint(point.point);
}

// Passes the whole object point on, unlike the volume variant. Without an active scene the pick is
// dropped.
void BaseViewWidget::HandGeometryObjectPointToScene(GLWidget*, const Math::GeometryObjectPoint& point)
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Picking().AddGeometryObjectPoint(point);
}

void BaseViewWidget::HandAdditionalPointToScene(GLWidget*, const Math::Point& point)
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Picking().AddAdditionalPoint(point);
}

// Ends picking in the scene and reports a change only if the history moved meanwhile, found by
// comparing it before and after.
void BaseViewWidget::FinishGeometryObjectPointPickingInScene(GLWidget*)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // A release that ends a painting click commits the painted faces as an undo step here,
    // without telling the window: its Undo entry, greyed out after an earlier undo, would
    // stay so. The window refreshes its actions whenever a step was added.
    History::HistoryManager& history = History::HistoryManager::Instance();
    const History::HistorySet* top = history.GetTopUndoSet();
    const int steps = history.GetUndoCount();
    scene->Picking().FinishGeometryObjectPointPicking();
    // Both marks are compared because either can stay the same: if a new step took the place of
    // another, the count would be equal but the top set would differ.
    if (history.GetTopUndoSet() != top || history.GetUndoCount() != steps)
        scene->Changed1();
}

} // namespace Components
} // namespace Mivo
