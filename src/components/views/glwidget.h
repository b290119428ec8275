#pragma once

#include <QGLWidget>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

#include "geometry/viewmodelsource.h"
#include "history/glviewstate.h"
#include "history/historyglwidgettarget.h"
#include "history/historyupdatecounter.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

class QAction;
class QCursor;
class QGestureEvent;
class QHideEvent;
class QWindow;
class QMenu;
class QMouseEvent;
class QTimer;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Implants {
class Implant;
}
namespace Studies {
class Study;
}
namespace Components {

class BaseViewWidget;

// One OpenGL view of a scene of the open study, seen from its own camera.
class GLWidget : public QGLWidget,
                 public History::HistoryUpdateCounter,
                 public History::Components::HistoryGLWidgetTarget,
                 public Geometry::ViewModelSource
{
    Q_OBJECT

public:
    // Hot-spot rectangles of the overlay letters and icons, in widget pixels.
    enum HotSpot
    {
        LetterA,
        LetterP,
        LetterL,
        LetterR,
        LetterH,
        LetterF,
        IconFront,
        IconBack,
        IconLeft,
        IconRight,
        IconTop,
        IconBottom,
        LayoutFullView,
        Layout2x2,
        Layout1x3,
        HotSpotCount
    };

    // Camera constants (model units are millimetres).
    static constexpr float NearPlane = 1.0f;
    static constexpr float FarPlane = 50.0f;
    static constexpr float EyeDistance = 10.0f;
    static constexpr float BaseScale = 0.05f;
    static constexpr float MinimumZoom = 0.1f;
    static constexpr float MaximumZoom = 5.0f;
    static constexpr float FitStart = 0.1f;
    static constexpr float FitStep = 0.05f;
    static constexpr float FitTarget = 2.0f;
    static constexpr float FitMinimumExtent = 0.001f;

    GLWidget(QWidget* parent, BaseViewWidget* owner, int defaultViewDirection, float initialZoom,
             int viewIndex);
    ~GLWidget() override;

    // --- Configuration (each stores one flag). ---
    void SetSceneEnabled(bool value) { sceneEnabled = value; }
    void SetShowOrientationMarks(bool value) { showOrientationMarks = value; }
    void SetSuperimposeModelPicking(bool value) { superimposeModelPicking = value; }
    void SetSuperimposeVolumePicking(bool value) { superimposeVolumePicking = value; }
    void SetShowOrientationPoints(bool value) { showOrientationPoints = value; }
    void SetShowCondylePrompts(bool value) { showCondylePrompts = value; }
    void SetApplySuperimposition(bool value) { applySuperimposition = value; }
    void SetPickAlways(bool value) { pickAlways = value; }
    void SetShowTransformText(bool value) { showTransformText = value; }
    void SetShowSceneOverlays(bool value) { showSceneOverlays = value; }
    void SetShowLayoutIcons(bool value) { showLayoutIcons = value; }

    // --- View state and its undo. ---
    int RecordViewState(History::HistorySet* set);
    void AddViewStateCommand(History::HistorySet* set);
    void RecordViewStateId(History::HistorySet* set);
    bool IsLastViewStateOnTop() const;
    void CopyView(const GLWidget* other, History::HistorySet* set);
    void ResetView(History::HistorySet* set);
    void GetCamera(Math::Point* translation, Math::Point* angles, float* zoom) const;
    void RetranslateUi();

    // --- Camera and projection. ---
    void SetupProjection();
    void GetViewMatrix(Math::Matrix* out, bool rotate, bool scale, bool translate) const;
    // The camera's own part of the view matrix: zoom, pan and turn, without projection.
    Math::Matrix GetOwnModelMatrix() const override;
    void SetViewDirection(int direction, bool repaint);
    void SetViewDirection(int direction) { SetViewDirection(direction, true); }
    void SetViewDirectionNoJaws(int direction);
    void FitToScene();
    void ZoomBy(const float* delta);
    void PanBy(const Math::Point* delta);
    void RotateBy(const Math::Matrix& change);

    // Whether this view projects orthographically now (owner's switch, tiles, print flags).
    bool IsOrthographic() const;
    // Projection of a view of the given aspect (width / height) with the depth flip, narrowed
    // to the current tile while a tiled render runs.
    static Math::Matrix ComputeProjection(bool orthographic, float aspect);
    // The turns of a view direction (0 front, 1 back, 2 left, 3 right, 4 bottom, 5 top,
    // 6 oblique) and its jaws; false, nothing written, for any other value.
    static bool ComputeDirectionTurns(int direction, float tilt, float sideViewTilt, Math::Matrix* rotation,
                                      bool* upper, bool* lower);

    // Scene handed the view's jaw switches.
    void ApplyJawVisibility();
    void SetJawsShownQuietly(bool upper, bool lower);
    // Mode setters; record = make an undo entry first. Setting the current mouse mode again
    // switches picking (6) off; setting the current object mode again switches it to 0.
    void SetMouseMode(int mode, bool record);
    void SetObjectMouseMode(int mode, bool record);
    // A direction turn, recorded when asked.
    void TurnToDirection(int direction, bool record);
    void TurnToDirectionNoJaws(int direction, bool record);
    // The scene this view shows, null without a study.
    Geometry::Geometry* GetViewGeometry() const;

    // --- Accessors. ---
    GLViewState& GetViewState() { return viewState; }
    const GLViewState& GetViewState() const { return viewState; }
    BaseViewWidget* GetOwner() const { return owner; }
    Studies::Study* GetStudy() const { return study; }
    void SetStudyPointer(Studies::Study* value);
    int GetViewIndex() const { return viewIndex; }
    int GetGeometryIndex() const { return geometryIndex; }
    int GetDefaultViewDirection() const { return defaultViewDirection; }
    float GetPresetZoom() const { return presetZoom; }
    float GetSideViewTilt() const { return sideViewTilt; }
    void SetSideViewTilt(float value) { sideViewTilt = value; }
    int GetLastHistoryCommandId() const { return lastHistoryCommandId; }
    bool IsSceneEnabled() const { return sceneEnabled; }
    QMenu* GetContextMenu() const { return contextMenu; }
    const QList<QAction*>& GetViewActions() const { return viewActions; }
    const QList<QAction*>& GetNoteActions() const { return noteActions; }
    void SetCustomCell(bool value) { customCell = value; }
    bool IsCustomCell() const { return customCell; }
    // The stripping side of a tooth type code: distal is side 1 for the upper left and lower
    // right quadrants, side 2 elsewhere; mesial is the other side.
    static int StrippingSide(int typeCode, bool distal);
    bool IsDragActive() const { return dragActive; }
    bool IsPanDragActive() const { return panDragActive; }
    bool IsPickActive() const { return pickActive; }
    bool IsFreeRotate() const { return freeRotate; }
    // Ends a press in progress (the drag and pick flags), as a release without an event.
    void EndPress();

    // Process-wide: the first view ever made (shares its context with all others), the
    // number of live views and the view cursors.
    static GLWidget* GetShareWidget();
    static int GetLiveViewCount();
    static const QCursor* GetCursor(int index);
    static constexpr int CursorCount = 13;

    // HistoryGLWidgetTarget
    GLViewState& GetHistoryViewState() override { return viewState; }
    History::HistoryUpdateCounter& GetHistoryUpdateCounter() override { return *this; }
    void OnHistoryViewStateExchanged() override;

signals:
    void SetProgressDialogValue(int);
    void SetProgressDialogRange(int, int);
    void VolumePointPicked(GLWidget*, Mivo::Math::VolumePoint);
    void GeometryObjectPointPicked(GLWidget*, Mivo::Math::GeometryObjectPoint);
    void FinishVolumePointPicked(GLWidget*);
    void FinishGeometryObjectPointPicked(GLWidget*);
    void SelectToothContour(GLWidget*, Mivo::Math::GeometryObjectPoint);
    void ViewPointPicked(GLWidget*, Mivo::Math::Point, Mivo::Math::Vector);
    void AdditionalPointPicked(GLWidget*, Mivo::Math::Point);
    void FocusIn(GLWidget*);
    void DoubleClick(Mivo::Components::GLWidget*);
    void SetFullScreenView(Mivo::Components::GLWidget*);
    void Set2x2View(Mivo::Components::GLWidget*);
    void Set1x3View(Mivo::Components::GLWidget*);
    void ImplantSelected(Mivo::Implants::Implant*);

public slots:
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();
    void SetMinimumToothDistanceTriggered();
    void SetToothDistalStrippingTriggered();
    void SetToothMesialStrippingTriggered();

    // --- Drawing ---
public:
    // One frame of the view: lights, material, the scene's passes, then the pixel
    // overlays and the painter's texts. Sets up the projection itself.
    void DrawScene();
    // Texts of the scene's labels, painted on the view that is drawing. Pixel y counts
    // from the bottom; DrawTextAtPixel takes the colour as 0x00RRGGBB, the others as
    // 0x00BBGGRR. Nothing while OpenGL drawing is off.
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize);
    void DrawTextAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize);
    void DrawLabelBubbles(double anchorX, double anchorY, double labelX, double labelY,
                          const std::vector<std::wstring>& lines, int textColour, int fontSize, int bubbleColour);
    // Width of the text in an 11-pixel font of the view's family; 0 when no font can be had.
    static int GetTextWidth(const std::wstring& text);
    // The view drawn into an image of any size, tile by tile; null when it cannot be made.
    // *pixelsPerMillimetre gets the view's scale at the scene origin (also on failure).
    virtual QImage* ScreenShot(unsigned int width, unsigned int height, float* pixelsPerMillimetre);
    // The anaglyph eye shift of SetupProjection (only with the owner's stereo switch).
    void ApplyStereoEyeShift();
    // Sideways shift s and toe-in angle (degrees) of one eye for the eye sign (-1 left,
    // +1 right, 0 mono) and the eye distance in mm.
    static void ComputeStereoEyeShift(float eyeSign, int eyeDistance, float* shift, float* angle);
    float GetStereoEyeSign() const { return stereoEyeSign; }
    // Ruler step in mm and minor intervals for r, the model width of 1024 pixels in mm.
    static void GetRulerStep(float r, int* step, int* minor);
    // Views do not paint while a worker thread holds the GL context; the main window
    // installs the question that says so (null: never held).
    static void SetContextHeldByJobQuery(bool (*query)());
    static bool IsContextHeldByJob();
    // Frames drawn by paintGL (for tests and the frame-time benchmark).
    int GetPaintedFrameCount() const { return paintedFrames; }
    // Whether a frame was asked for while the view could not draw and is drawn as soon as
    // it can.
    bool IsFrameOwed() const { return frameOwed; }
    // Times the frame on screen was put back from its kept copy instead of drawn anew (the
    // view uncovered with nothing changed).
    int GetRestoredFrameCount() const { return restoredFrames; }
    // The full view matrix and the size the frame on screen was drawn with; false before
    // the first frame.
    bool GetFrameOnScreen(Math::Matrix* view, QSize* size) const;

protected:
    void initializeGL() override;
    void paintGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool IsPaintingPossible() const;
    // A frame that was asked for (an update, a paint event) while the view could not draw
    // is drawn once it can: the toolkit counts the swallowed request as done and would not
    // send another for a later update of the same area, so the picture would stay as it was.
    void OweFrame();
    void DrawOwedFrame();
    bool frameOwed = false;
    QTimer* owedFrameTimer = nullptr;
    // The projection of the frame on screen, for the presses that come before the next one.
    bool frameShown = false;
    Math::Matrix frameView;
    QSize frameSize;
    void DrawPixelOverlays(bool hasScene);
    void DrawAxesIndicator(QPainter* painter);
    void DrawRuler(QPainter* painter);
    void DrawOcclusionLegend(QPainter* painter);
    void DrawTransformationTexts(QPainter* painter, int* y);
    void DrawPickPrompts(QPainter* painter, int* y);
    void DrawManipulatorHint(QPainter* painter);
    void DrawOrientationLetters(QPainter* painter);
    void DrawLayoutIcons(QPainter* painter);
    int paintedFrames = 0;
    // A copy of the frame on screen, put back when the window system asks for the view's
    // area again with nothing changed (see eventFilter).
    QSize FramePixels() const;
    void KeepShownFrame();
    void DropShownFrame();
    void WatchExposes();
    bool ShowKeptFrame();
    // The frame's pixels as 0xAARRGGBB, rows from the bottom.
    std::vector<unsigned int> shownFramePixels;
    QSize shownFrameKeptSize;
    bool shownFrameKept = false;
    // A window the toolkit may replace (a view moved to another native parent).
    QPointer<QWindow> exposeWatched;
    bool exposedSinceShown = false;
    int restoredFrames = 0;

public slots:
    // --- end of drawing ---

    // --- Input and navigation ---
public:
    // The lines of the selected object's or group's turn and move drawn over the view.
    QStringList GetTransformationTexts();
    // The wheel zooms further than the drags and the pinch.
    static constexpr float MaximumWheelZoom = 15.0f;
    // One wheel notch in the toolkit's angle units (eighths of a degree).
    static constexpr int WheelNotch = 120;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Also called with no event by the layouts when the focus moves: ends every drag.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Pan and pinch gestures; true when the event held one of them.
    virtual bool HandleGestureEvent(QGestureEvent* event);

    // --- State commands of the layouts. ---
    // Attaches the study (null: repaint only) and turns to direction (negative: the default).
    void SetStudy(Studies::Study* value, int direction);
    void SetGeometryIndex(int index) { geometryIndex = index; }
    void SetShowViewIcons(bool value) { showViewIcons = value; }
    // Rotation built Z, then Y, then X.
    void SetCameraZYX(Math::Point translation, Math::Point angles, float zoom, History::HistorySet* set);
    // Rotation built X, then Y, then Z; a zoom of 0 or less fits the scene.
    void SetCamera(Math::Point translation, Math::Point angles, float zoom, History::HistorySet* set);
    void SetJawsShown(bool upper, bool lower, History::HistorySet* set);
    void SetShowGrid(bool value, History::HistorySet* set);
    void SetVolumeClipSide(int side, History::HistorySet* set);
    void SetViewDirectionRecorded(int direction, History::HistorySet* set);
    // Tells the layout that an undo or redo changed the view state.
    void NotifyViewStateChanged();
    // The layouts' preparation hook; nothing to prepare in a plain view.
    void PrepareView() {}

private:
    // Records into set when given, else as an undo entry of its own.
    void RecordViewStateInto(History::HistorySet* set);
    // The device point (x, y) at the depth of the scene origin carried back through the
    // inverse of m.
    Math::Point UnprojectAtOriginDepth(const Math::Matrix& m, float x, float y) const;
    // One step of a camera drag from the stored position to (px, py).
    void RotateDragStep(int px, int py);
    void PanDragStep(int px, int py);
    void ZoomDragStep(int px, int py);
    // The overlay hot spots of a press; true when one acted.
    bool PressHotSpots(const QPoint& position);
    void TurnFromHotSpot(int direction);
    void NudgeSelection(int key, Qt::KeyboardModifiers modifiers);

    // The rotation pivot under the pointer: the nearer of a model point and a volume point
    // (the volume point on equal depths), in scene coordinates; false when none is hit.
    bool PickRotationPivot(float x, float y, Math::Point* pivot);
    // A double click on a tooth adds an attachment, on an attachment with a kind edits it.
    void SceneDoubleClick(float x, float y);

    // What the handlers ask of the view's menus and of the selection's own turn; they answer
    // "not handled" until those are in place (glwidgetinputhooks.cpp).
    bool HookToothDistanceMenu(const QPoint& position);
    void HookCellMenu(const QPoint& position);
    void HookSceneRotateSelection(float degrees, bool newEntry);

    // Wheel angle not yet spent on a whole notch (high-resolution wheels and touchpads
    // send fractions of a notch).
    int wheelAngleRemainder = 0;

public slots:
    // --- end of input and navigation ---

    // --- Picking and scene interaction ---
public:
    // Device point of the widget pixel (x from the left, y from the top) with depth z.
    Math::Point ToDeviceCoordinates(int x, int y, float z) const;
    void ToDeviceXY(int x, int y, float* deviceX, float* deviceY) const;
    // The two scene points on the line of sight through a device point (start nearer the
    // eye); always true.
    bool GetPickRay(float x, float y, const Math::Matrix* view, Math::Point* rayStart,
                    Math::Point* rayEnd) const;
    // The point of the view's models under a device point; true on a hit.
    bool PickGeometryObjectPoint(float x, float y, const Math::Matrix* view, Math::GeometryObjectPoint* out);
    // The point of the study's volume under a device point; true on a hit.
    bool PickVolumePoint(float x, float y, const Math::Matrix* view, Math::VolumePoint* out);
    // Whether a right click would pick something now.
    bool HasPickTarget();

    // The scene side of the mouse handlers; positions in widget pixels. Each "consumes"
    // result tells the handler to stop.
    // Any button but the middle one: point, superimposition and view-line drags.
    bool ScenePressPointDrags(int x, int y);
    // Left button after the pivot: handle drags of the object modes and appliance drags.
    bool ScenePressObjectDrags(int x, int y);
    // Right button or pick mode: the pick, the click selection and the pick signals; false
    // when nothing took the press (the cell menu and the hot spots come next).
    bool ScenePressPick(int x, int y, Qt::KeyboardModifiers modifiers);
    // Moves of the scene's point and tool drags.
    bool SceneMovePointDrags(int x, int y);
    // Appliance, manipulator, selection and picture-overlay drags; false leaves the move
    // to the camera drag.
    bool SceneMoveDrags(int x, int y, Qt::KeyboardModifiers modifiers);
    // The hover cursor when no drag took the move.
    void SceneHoverCursor(int x, int y, Qt::KeyboardModifiers modifiers);
    // The scene's finishing steps at a release (after the drag flags were cleared).
    void SceneRelease();
    // Alt + wheel: steps the selection along or about the handle under the pointer.
    bool SceneWheelHandles(int x, int y, int steps);
    // The cursor the hover rules chose last: a view cursor index, or -1 the pointing hand.
    int GetHoverCursor() const { return hoverCursor; }

private:
    bool IsOverHotSpot(int x, int y) const;
    void SetHoverCursor(int index);
    // Device depth of p (scene coordinates) through m.
    static float DeviceDepth(const Math::Matrix& m, const Math::Point& p);
    // The scene's type range of this view.
    void GetDrawnTypeRange(int* first, int* last);
    // A widget position as the scene operations take it: device coordinates, the view's
    // full matrix and the type range this view draws.
    struct ScenePointer
    {
        float x = 0.0f;
        float y = 0.0f;
        Math::Matrix view;
        int first = 0;
        int last = 0;
    };
    ScenePointer GetScenePointer(int px, int py);
    // The click selection of an object candidate (collision colours, Control groups).
    void SelectPickedObject(const Math::GeometryObjectPoint& candidate, bool control);

public:
    int hoverCursor = 0;
    // The gingiva alphas were saved by a press of this view (a release without one must
    // not overwrite the scene's values with stale ones).
    bool gingivaAlphasSaved = false;
    // --- end of picking and scene interaction ---

protected:
    void resizeGL(int width, int height) override;

private:
    void CreateCursors();
    void CreateActions();

public:
    // Members, in the order of the view's record.
    bool forceRotateDrag;
    bool sceneEnabled;
    bool showOrientationMarks;
    bool superimposeModelPicking;
    bool superimposeVolumePicking;
    bool showOrientationPoints;
    bool showCondylePrompts;
    bool applySuperimposition;
    bool customCell;
    bool pickAlways;
    bool showTransformText;
    bool showSceneOverlays;
    BaseViewWidget* owner;
    // Gesture state.
    float lastPinchAngle;
    QPointF pinchCentre;
    QPointF lastPanOffset;
    bool gestureHistoryPending;
    int activeGestures;
    QList<QAction*> viewActions;
    QList<QAction*> noteActions;
    int viewIndex;
    int geometryIndex;
    float savedLowerGingivaAlpha;
    float savedUpperGingivaAlpha;
    int dragViewMode;
    // Study of the cross-section outline drawer (the drawer itself comes with scene drawing).
    Studies::Study* crossSectionOutlineStudy;
    int lastKeyCommandId;
    float stereoEyeSign;
    QRect hotSpots[HotSpotCount];
    bool showLayoutIcons;
    bool showOrientationLetters;
    bool showViewIcons;
    Studies::Study* study;
    int lastHistoryCommandId;
    float sideViewTilt;
    bool volumePickDrag;
    bool objectPickDrag;
    GLViewState viewState;
    int defaultViewDirection;
    // Mouse state.
    bool dragActive;
    int dragKind;
    bool panDragActive;
    bool toolDragActive;
    bool pickActive;
    bool historyPending;
    int lastMouseX;
    int lastMouseY;
    float presetZoom;
    bool freeRotate;
    bool pivotShown;
    Math::Point rotationPivot;
    QMenu* contextMenu;
    int contextObjectType;
    // What the last frame drew of the selection's manipulator: a press grabs only
    // handles that are on screen.
    bool manipulatorShown = false;
    bool manipulatorRingsShown = false;
};

} // namespace Components
} // namespace Mivo
