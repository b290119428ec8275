#pragma once

#include "components/views/baseviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

namespace Mivo {
namespace Components {

// A layout of several GL views. Camera, jaw and grid requests go to the focused view,
// the by-index requests to the view at that place in Views(), and repaints, resets and
// activation to every view; picks are handed on to the scene.
class MultiViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    explicit MultiViewWidget(QWidget* parent = nullptr);

    // The views in the order of the all-views and by-index operations.
    virtual std::vector<GLWidget*> Views() const = 0;

    bool IsPickingInProgress() override;
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetActive(bool active) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override;
    void RetranslateUi() override;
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
    void ViewDoubleClick(Mivo::Components::GLWidget* view);

public slots:
    virtual void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                                     Mivo::Math::Vector direction);
    virtual void VolumePointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::VolumePoint point);
    virtual void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                               Mivo::Math::GeometryObjectPoint point);
    virtual void AdditionalPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point point);
    virtual void ViewDoubleClickSlot(Mivo::Components::GLWidget* view);

protected:
    GLWidget* Focused() const { return FocusedViewAmong(Views()); }
    // The view of the list at index, null outside it.
    GLWidget* ViewAt(int index) const;
};

} // namespace Components
} // namespace Mivo
