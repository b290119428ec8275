/*
 * Declares a page whose one view serves both as the focused view and as the view at index 0. The
 * private helpers wrap that view in a list, so the base class functions written for lists of views
 * work here unchanged. Overrides with empty bodies or fixed answers mark what this layout has no
 * use for.
 */
#pragma once

#include "components/views/baseviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

// A forward declaration is enough, because the header only holds a pointer to the layout.
class QHBoxLayout;

namespace Mivo {
namespace Components {

// The layout of one GL view that fills the whole page.
class OneViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    // Leaves the view created, connected, focused and registered, ready for SetStudy.
    explicit OneViewWidget(QWidget* parent = nullptr);
    ~OneViewWidget() override;

    // The view takes over the source view's whole view state (camera, mouse modes, jaws),
    // recorded into set (or as an undo entry of its own without one).
    void CopyView(GLWidget* source, History::HistorySet* set);
    // The view stays owned by this widget; callers must not delete it or keep it beyond the
    // widget's life.
    GLWidget* GetView() const { return view; }

    bool CanDragInSingleView() override { return true; }
    bool IsPickingInProgress() override;
    bool IsViewLocked(GLWidget*) override { return false; }
    // Also hands the study to the view, so callers need only this one call.
    void SetStudy(Studies::Study* value) override;
    void SetActive(bool active) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override;
    void RetranslateUi() override;
    bool CanShowPlanes() override { return false; }
    // True only while the active scene reports a held outline handle.
    bool CanShowOutline() override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;
    void UpdateLayoutContents() override {}
    void UpdateLayoutCell(int) override {}
    void GetCamera(Math::Point* centre, Math::Point* angles, float* zoom) override;
    void SetCameraZYX(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set) override;
    void SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set) override;
    // Acts on index 0 only.
    void SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                       History::HistorySet* set) override;
    void ResetViews(History::HistorySet* set) override;
    void PrepareViews() override;
    void SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set) override;
    void SetJawsShown(bool upper, bool lower, History::HistorySet* set) override;
    bool IsUpperJawShown() override;
    bool IsLowerJawShown() override;
    void SetGridShown(bool value, History::HistorySet* set) override;
    bool IsGridShown() override;
    bool CanPickViewLine(GLWidget* sender) override;

public slots:
    void VolumePointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::VolumePoint point);
    void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                       Mivo::Math::GeometryObjectPoint point);
    void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                             Mivo::Math::Vector direction);
    void AdditionalPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point point);
    // Signals the end of a mesh point pick; the point itself arrives through
    // GeometryObjectPointPickedSlot.
    void FinishGeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender);

private:
    // Built anew on each call from the current pointer, so it must not be used before the
    // constructor has set view.
    std::vector<GLWidget*> Views() const { return {view}; }
    GLWidget* Focused() const { return FocusedViewAmong(Views()); }

    // Set once in the constructor and not replaced afterwards, which is why most methods skip a
    // null check.
    GLWidget* view;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
