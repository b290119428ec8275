/*
 * Declares a widget that arranges six GL views in nested splitters and answers the common view
 * interface for them. The overrides fall into groups: some act on all six views, some on the
 * focused view, and those with an index on one place in Views(). Callers that store an index
 * depend on the order of that list, so changing it changes which view they reach.
 */
#pragma once

#include "components/baseviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

class QHBoxLayout;
class QSplitter;

namespace Mivo {
namespace Components {

// Six GL views in three columns of two, one per preset direction: right, front and left
// above top, back and bottom.
class SixViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    explicit SixViewWidget(QWidget* parent = nullptr);
    ~SixViewWidget() override;

    // The getters return the widget's own children: callers may configure them but must not delete
    // them.
    GLWidget* GetFrontView() const { return frontView; }
    GLWidget* GetRightView() const { return rightView; }
    GLWidget* GetLeftView() const { return leftView; }
    GLWidget* GetTopView() const { return topView; }
    GLWidget* GetBackView() const { return backView; }
    GLWidget* GetBottomView() const { return bottomView; }
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetInnerSplitter() const { return innerSplitter; }
    QSplitter* GetFirstColumn() const { return firstColumn; }
    QSplitter* GetSecondColumn() const { return secondColumn; }
    QSplitter* GetThirdColumn() const { return thirdColumn; }

    // The views in the order of the all-views and by-index operations.
    std::vector<GLWidget*> Views() const;
    // Called right after the window switched to this layout: schedules a repaint of the
    // six views; answers false.
    bool UpdateViews();

    bool IsPickingInProgress() override;
    // No view of this layout can be locked, whichever one is asked about.
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetStudy(Studies::Study* value) override;
    void SetActive(bool active) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    // This layout keeps nothing that depends on the object or layer lists, so these notifications
    // need no work here; the two layout-cell methods below are empty as well.
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override;
    void RetranslateUi() override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;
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
    // The parameter types carry their full namespaces because moc records them as spelled, and
    // string-based connections compare that spelling.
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
    // Can be null, so each caller tests it: setters then do nothing and the getters for jaws and
    // grid answer true.
    GLWidget* Focused() const { return FocusedViewAmong(Views()); }
    // The view of the list at index, null outside it.
    GLWidget* ViewAt(int index) const;

    // The views, splitters and layout belong to Qt's parent-child tree, and these pointers only
    // refer to them. Members are initialised in this order, which the constructor's list repeats.
    GLWidget* frontView;
    QSplitter* outerSplitter;
    QSplitter* innerSplitter;
    QSplitter* firstColumn;
    QSplitter* secondColumn;
    QSplitter* thirdColumn;
    GLWidget* rightView;
    GLWidget* leftView;
    GLWidget* topView;
    GLWidget* backView;
    GLWidget* bottomView;
    QHBoxLayout* boxLayout;
};

} // namespace Components
} // namespace Mivo
