#pragma once

#include <QWidget>

#include <vector>

#include "history/baseviewwidgetstate.h"
#include "history/historybaseviewwidgettarget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

class QImage;

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
} // namespace Math
namespace Studies {
class Study;
}
namespace Components {

class GLWidget;
class ImageWidget;

// Base of every view layout: the focused view, the layout's display flags with their
// undo, and the operations through which the main window drives the current layout.
class BaseViewWidget : public QWidget, public History::Components::HistoryBaseViewWidgetTarget
{
    Q_OBJECT

public:
    explicit BaseViewWidget(QWidget* parent = nullptr);
    ~BaseViewWidget() override;

    virtual bool CanDragObjects();
    virtual bool CanDragManipulator();
    virtual bool CanDragInSingleView();
    virtual int GetMouseMode();
    virtual int GetObjectMouseMode();
    virtual bool IsPickingInProgress() = 0;
    virtual void OnViewScaled(float* delta, GLWidget* sender);
    virtual void OnViewTranslated(Math::Point* delta, GLWidget* sender);
    virtual void OnViewStateRecorded(History::HistorySet* set, GLWidget* sender);
    virtual void OnViewRotated(Math::Matrix* rotation, GLWidget* sender);
    virtual void OnViewDirectionSet(int direction, GLWidget* sender);
    virtual bool CanZoomView(GLWidget* sender);
    virtual void OnViewZoomRecorded(History::HistorySet* set, GLWidget* sender);
    virtual bool IsViewLocked(GLWidget* view) = 0;
    virtual void SetStudy(Studies::Study* study);
    virtual void SetActive(bool active) = 0;
    virtual void RepaintModelViews() = 0;
    virtual void RepaintVolumeViews() = 0;
    virtual void OnObjectsChanged() = 0;
    virtual void OnLayersChanged() = 0;
    virtual void RepaintViews() = 0;
    virtual void RetranslateUi() = 0;
    virtual void SetVolumeShown(bool value, History::HistorySet* set);
    virtual void SetVolumeShown(bool value);
    virtual void SetPlanesShown(bool value);
    virtual void SetObjectsShown(bool value);
    virtual void SetObjectsShownQuietly(bool value);
    virtual void SetOutlineShown(bool value, History::HistorySet* set);
    virtual void SetOutlineShown(bool value);
    virtual void SetPerspective(bool value, History::HistorySet* set);
    virtual void SetStereo(Studies::Study* study, bool value, History::HistorySet* set);
    virtual bool IsVolumeShown(GLWidget* view);
    virtual bool ArePlanesShown(GLWidget* view);
    virtual bool AreObjectsShown(GLWidget* view);
    virtual bool IsOutlineShown(GLWidget* view);
    virtual int GetFirstDrawnType(GLWidget* view);
    virtual int GetLastDrawnType(GLWidget* view);
    virtual bool CanShowVolume();
    virtual bool CanShowPlanes();
    virtual bool CanShowObjects();
    virtual bool IsVolumeShownAndAvailable();
    virtual bool CanShowOutline();
    virtual bool CanHideSides();
    virtual bool SaveScreenShot(int width, int height, int quality, const QString& path);
    virtual QImage* ScreenShot(int width, int height) = 0;
    virtual int GetScreenShotWidth() = 0;
    virtual int GetScreenShotHeight() = 0;
    virtual void UpdateLayoutContents() = 0;
    virtual void UpdateLayoutCell(int cell) = 0;
    virtual void GetCamera(Math::Point* centre, Math::Point* angles, float* zoom) = 0;
    virtual void SetCameraZYX(Math::Point centre, Math::Point angles, float zoom,
                              History::HistorySet* set) = 0;
    virtual void SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set) = 0;
    virtual void SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int view,
                               History::HistorySet* set) = 0;
    virtual void ResetViews(History::HistorySet* set) = 0;
    virtual void PrepareViews() = 0;
    virtual void SetViewJawsShown(bool upper, bool lower, int view, History::HistorySet* set) = 0;
    virtual void SetJawsShown(bool upper, bool lower, History::HistorySet* set) = 0;
    virtual bool IsUpperJawShown() = 0;
    virtual bool IsLowerJawShown() = 0;
    virtual void SetGridShown(bool value, History::HistorySet* set) = 0;
    virtual bool IsGridShown() = 0;
    virtual bool CanPickViewLine(GLWidget* view) = 0;

    void FocusGLWidget(GLWidget* view, History::HistorySet* set);
    void FocusImageWidget(ImageWidget* view, History::HistorySet* set);
    void SetFocusedGLWidgetQuietly(GLWidget* view);
    void SetMouseMode(int mode);
    void SetMouseModeQuietly(int mode);
    void SetObjectMouseMode(int mode);
    void SetObjectMouseModeQuietly(int mode);
    void SetViewDirection(int direction, bool record);
    void SetViewDirectionNoJaws(int direction, bool record);
    void Activate();
    void UpdateComponents();

    GLWidget* GetFocusedGLWidget() const { return viewState.focusedGLWidget; }
    ImageWidget* GetFocusedImageWidget() const { return viewState.focusedImageWidget; }
    bool IsPerspective() const { return viewState.perspective; }
    bool IsStereo() const { return viewState.stereo; }
    bool IsFirstActivationPending() const { return firstActivationPending; }
    Studies::Study* GetStudy() const { return study; }
    const BaseViewWidgetState& GetViewState() const { return viewState; }

    // The view in which the first view line of the active scene was picked; one for the
    // whole program, shared by every layout.
    static GLWidget* GetFirstViewLineWidget();
    static void SetFirstViewLineWidget(GLWidget* view);

    // HistoryBaseViewWidgetTarget
    BaseViewWidgetState& GetHistoryLayoutState() override { return viewState; }
    void OnHistoryLayoutStateExchanged(bool stereoChanged, Studies::Study* study) override;

signals:
    void UpdateComponentsSignal();

public slots:
    void FocusInGLWidgetSlot(Mivo::Components::GLWidget* view);
    void FocusInImageWidgetSlot(Mivo::Components::ImageWidget* view);

protected:
    // One view of a composed screenshot: its offset in the composition, in view pixels
    // (the widths of the views left of it, the heights of the views above it).
    struct ScreenShotCell
    {
        GLWidget* view;
        int offsetX;
        int offsetY;
    };

    // The ways every GL layout implements the layout operations, over its list of views.
    // The focused view when it is one of views, else null.
    GLWidget* FocusedViewAmong(const std::vector<GLWidget*>& views) const;
    // Repaints each view, then lets the focused one hand its jaws to the scene.
    void RepaintViewList(const std::vector<GLWidget*>& views);
    // Hands the study to each view, turning it to its own default direction.
    void HandStudyToViews(const std::vector<GLWidget*>& views, Studies::Study* value);
    bool CanPickViewLineIn(GLWidget* view) const;
    // Whether a right click in the view would pick something now.
    static bool ViewHasPickTarget(GLWidget* view);
    // Draws the views tile by tile into a new width x height picture laid out over the
    // composition size; null (after the log text) when the picture or its painter cannot
    // be had; null texts log nothing. The caller owns the picture.
    QImage* ComposeScreenShot(int width, int height, int compositionWidth, int compositionHeight,
                              const std::vector<ScreenShotCell>& cells, const char* imageErrorText,
                              const char* painterErrorText);
    // The bodies of the layouts' picking slots: the picked item goes to the active scene.
    void HandViewLineToScene(GLWidget* view, const Math::Point& origin, const Math::Vector& direction);
    void HandVolumePointToScene(GLWidget* view, const Math::VolumePoint& point);
    void HandGeometryObjectPointToScene(GLWidget* view, const Math::GeometryObjectPoint& point);
    void HandAdditionalPointToScene(GLWidget* view, const Math::Point& point);
    void FinishGeometryObjectPointPickingInScene(GLWidget* view);

    // Records the layout's state: into set when given (no signal), else as an undo entry of
    // its own followed by UpdateComponentsSignal.
    void Record(History::HistorySet* set, Studies::Study* carriedStudy = nullptr);

    // The first eight fields of the layout's record.
    BaseViewWidgetState viewState;
    bool firstActivationPending;
    Studies::Study* study;
};

} // namespace Components
} // namespace Mivo
