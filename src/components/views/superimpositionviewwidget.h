/*
 * Declares a MultiViewWidget made of three GLWidget views, two splitters and a toolbar with nine
 * actions. View events arrive through the overridden handlers, which receive the view concerned as
 * a pointer, so one object can answer differently for each view. Picked points come in through the
 * slots, by value. The toolbar actions end in slots without arguments, and UpdateActions brings
 * the actions back in line with the study and its active scene.
 */
#pragma once

#include "components/views/multiviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

// Forward declarations are enough for classes used here only through pointers. The point and
// vector headers are included in full because the slots take those types by value, and the code
// moc generates needs their complete definitions.
class QAction;
class QHBoxLayout;
class QSplitter;
class QToolBar;

namespace Mivo {
namespace Geometry {
// The class has the same name as its namespace, hence the spelling Geometry::Geometry below.
class Geometry;
}
namespace Components {

// The layout in which one set of models is superimposed onto a reference by picked point
// pairs: an upper view of the models to move, a lower view of the reference (the volume or
// the compared models) under the point toolbar, and a big view of everything.
class SuperimpositionViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    explicit SuperimpositionViewWidget(QWidget* parent = nullptr);
    ~SuperimpositionViewWidget() override;

    // The getters hand out the widget's own pointers, not copies, so a change made through them
    // acts on the live view or action.
    GLWidget* GetUpperView() const { return upperView; }
    GLWidget* GetLowerView() const { return lowerView; }
    GLWidget* GetBigView() const { return bigView; }
    QToolBar* GetToolBar() const { return toolBar; }
    QAction* GetLeftSectionAction() const { return leftSectionAction; }
    QAction* GetFrontSectionAction() const { return frontSectionAction; }
    QAction* GetRightSectionAction() const { return rightSectionAction; }
    QAction* GetSuperimposeAction() const { return superimposeAction; }
    QAction* GetClearPointsAction() const { return clearPointsAction; }
    QAction* GetClearLastUpAction() const { return clearLastUpAction; }
    QAction* GetClearLastDownAction() const { return clearLastDownAction; }
    QAction* GetSingleModeAction() const { return singleModeAction; }
    QAction* GetCommonTransformationAction() const { return commonTransformationAction; }

    // Enables and checks the nine actions from the study and its active scene.
    void UpdateActions();

    // Returned by value, so a caller may reorder or trim the list without affecting the widget.
    std::vector<GLWidget*> Views() const override;

    // Both answers are fixed and do not depend on the study or on the active scene.
    bool CanDragObjects() override { return false; }
    bool CanDragManipulator() override { return false; }
    void OnViewScaled(float* delta, GLWidget* sender) override;
    void OnViewTranslated(Math::Point* delta, GLWidget* sender) override;
    void OnViewStateRecorded(History::HistorySet* set, GLWidget* sender) override;
    void OnViewRotated(Math::Matrix* rotation, GLWidget* sender) override;
    void OnViewDirectionSet(int direction, GLWidget* sender) override;
    bool CanZoomView(GLWidget* sender) override;
    void OnViewZoomRecorded(History::HistorySet* set, GLWidget* sender) override;
    void SetStudy(Studies::Study* value) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    void RetranslateUi() override;
    bool IsVolumeShown(GLWidget* view) override;
    // The view is ignored: planes are shown in none of them, which agrees with CanShowPlanes
    // below. The volume differs, being allowed in general and then decided for each view by
    // IsVolumeShown.
    bool ArePlanesShown(GLWidget*) override { return false; }
    bool AreObjectsShown(GLWidget* view) override;
    int GetFirstDrawnType(GLWidget* view) override;
    int GetLastDrawnType(GLWidget* view) override;
    bool CanShowVolume() override { return true; }
    bool CanShowPlanes() override { return false; }
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

public slots:
    // Parameter types carry their full namespaces because moc records signatures as text, and a
    // string-based connection must match that text.
    void FinishVolumePointPickedSlot(Mivo::Components::GLWidget* sender);
    void FinishGeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender);
    void VolumePointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::VolumePoint point) override;
    void GeometryObjectPointPickedSlot(Mivo::Components::GLWidget* sender,
                                       Mivo::Math::GeometryObjectPoint point) override;
    void ViewPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point origin,
                             Mivo::Math::Vector direction) override;
    void AdditionalPointPickedSlot(Mivo::Components::GLWidget* sender, Mivo::Math::Point point) override;
    // This slot and the other action slots take no arguments, as the member pointer in MakeAction
    // requires. The checked state of an action is therefore not passed in.
    void ShowVolumeLeftSectionActionTriggered();
    void ShowVolumeRightSectionActionTriggered();
    void ShowVolumeFrontSectionActionTriggered();
    void SuperimposeActionTriggered();
    void ClearPointsActionTriggered();
    void ClearLastPointUpActionTriggered();
    void ClearLastPointDownActionTriggered();
    void SingleModeActionTriggered();
    void SetCommonTransformationActionTriggered();
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view) override;

private:
    // The method is const, but the pointer it returns is not, so the scene can be changed through
    // it.
    Geometry::Geometry* ActiveScene() const;
    bool IsComparison() const;
    // The other small view while the common transformation couples them; null otherwise.
    GLWidget* CoupledView(GLWidget* sender) const;
    void ToggleVolumeSection(int side);
    // The slot's type is checked at compile time: only a member of this class that returns void
    // and takes no arguments fits.
    QAction* MakeAction(const char* text, const char* icon, bool checkable,
                        void (SuperimpositionViewWidget::*slot)());

    // None of these pointers has a default value, so the constructor must set each one before a
    // getter or UpdateActions reads it.
    QSplitter* outerSplitter;
    QSplitter* leftColumn;
    GLWidget* upperView;
    GLWidget* lowerView;
    GLWidget* bigView;
    QHBoxLayout* boxLayout;
    QAction* leftSectionAction;
    QAction* frontSectionAction;
    QAction* rightSectionAction;
    QAction* superimposeAction;
    QAction* clearPointsAction;
    QAction* clearLastUpAction;
    QAction* clearLastDownAction;
    QAction* singleModeAction;
    QAction* commonTransformationAction;
    QToolBar* toolBar;
};

} // namespace Components
} // namespace Mivo
