/*
 * Declares a view widget that fills in the BaseViewWidget interface for exactly two GL views. Some
 * overrides are answered right here because the fixed layout leaves them nothing to do; the others
 * forward to both views, the focused one or one chosen by index. The private helpers at the end
 * make that choice, so the public methods need not test which view is meant.
 */
#pragma once

#include "components/baseviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

// Only pointers to these are used here, so their headers are needed in the .cpp alone.
class QHBoxLayout;
class QSplitter;

namespace Mivo {
namespace Components {

// Two GL views side by side in a splitter: the models seen from the left and from the right.
class DoubleViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);
    ~DoubleViewWidget() override;

    // The getters lend their pointers; the objects stay owned by the Qt parent chain and must not
    // be deleted by callers.
    GLWidget* GetFirstView() const { return firstView; }
    GLWidget* GetSecondView() const { return secondView; }
    QSplitter* GetSplitter() const { return splitter; }

    bool IsPickingInProgress() override;
    // Neither view can be locked, so the argument is not looked at.
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetStudy(Studies::Study* value) override;
    void SetActive(bool active) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    // Deliberately empty, like OnLayersChanged: no state kept here depends on the objects or
    // layers.
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override;
    void RetranslateUi() override;
    bool CanShowPlanes() override { return false; }
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;
    // The two views are fixed, with no cells to rearrange or refill.
    void UpdateLayoutContents() override {}
    void UpdateLayoutCell(int) override {}
    void GetCamera(Math::Point* centre, Math::Point* angles, float* zoom) override;
    void SetCameraZYX(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set) override;
    void SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set) override;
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

signals:
    // Emitted for a double click in either view, before that view is sent its release.
    void ViewDoubleClick(Mivo::Components::GLWidget* view);

public slots:
    void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                             Mivo::Math::Vector direction);
    void VolumePointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::VolumePoint point);
    void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                       Mivo::Math::GeometryObjectPoint point);
    void AdditionalPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point point);
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view);

private:
    // Builds a new vector on each call, left view first; ViewAt uses the same order for its
    // indices.
    std::vector<GLWidget*> Views() const { return {firstView, secondView}; }
    // Can be null, so each use tests the result first.
    GLWidget* Focused() const { return FocusedViewAmong(Views()); }
    // The view of the list at index, null past its end.
    GLWidget* ViewAt(int index) const;

    // Plain pointers without ownership, set once in the constructor.
    QSplitter* splitter;
    GLWidget* firstView;
    GLWidget* secondView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
