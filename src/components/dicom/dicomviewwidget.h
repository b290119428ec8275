#pragma once

#include "components/views/multiviewwidget.h"
#include "history/historydicomviewwidgettarget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

class QHBoxLayout;
class QSplitter;

namespace Mivo {
namespace History {
class HistoryCommand;
class HistorySet;
} // namespace History
namespace Implants {
class Implant;
}
namespace Components {

class DICOMWidget;

// The CBCT layout: three slice views of the volume and one 3D view, shown full screen,
// two by two or one big beside three small, in splitters. Picks of the 3D view go to the
// scene; the implant axis of the volume is turned onto a selected implant or tooth.
class DICOMViewWidget : public MultiViewWidget, public History::Components::HistoryDICOMViewWidgetTarget
{
    Q_OBJECT

public:
    // Layout types.
    enum
    {
        Layout2x2 = 0,
        Layout1x3 = 1,
        LayoutFullScreen = 2
    };

    explicit DICOMViewWidget(QWidget* parent = nullptr, int layoutType = Layout2x2);
    ~DICOMViewWidget() override;

    DICOMWidget* GetSliceView1() const { return sliceView1; }
    DICOMWidget* GetSliceView2() const { return sliceView2; }
    DICOMWidget* GetSliceView3() const { return sliceView3; }
    GLWidget* GetView3D() const { return view3D; }
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetSplitterA() const { return splitterA; }
    QSplitter* GetSplitterB() const { return splitterB; }
    int GetLayoutType() const { return layoutType; }
    QWidget* GetBigWidget() const { return bigWidget; }

    // Arranges the views (see the layout types); with record the change is one undo step
    // followed by the components update, without it nothing is recorded.
    void SetLayout(int type, QWidget* widget, QWidget* focusWidget, bool record);
    void UpdateSplitterSizes();
    // Refits the three slice views after a splitter move; a continuous drag is one step.
    void FitSliceViews();

    std::vector<GLWidget*> Views() const override;
    void SetStudy(Studies::Study* value) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    void RepaintViews() override;
    void OnLayersChanged() override;
    void ResetViews(History::HistorySet* set) override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;

    // HistoryDICOMViewWidgetTarget
    History::Components::DICOMViewLayoutPair& GetHistoryLayoutPair() override { return pair; }
    QWidget* ArrangeForMode(int32_t mode, QWidget* pictureWidget) override;
    void OnHistoryLayoutExchanged() override;

signals:
    void CreatePanoramicView(Mivo::Components::DICOMWidget* widget);

public slots:
    // The picks of the 3D view go to the scene as in every layout (MultiViewWidget); view
    // lines are taken from one view only.
    void CreatePanoramicViewSlot(Mivo::Components::DICOMWidget* widget);
    void SplitterMovedSlot(int position, int index);
    void SetFullScreenViewSlot(QWidget* widget);
    void Set2x2ViewSlot(QWidget* widget);
    void Set1x3ViewSlot(QWidget* widget);
    void ImplantSelectedSlot(Mivo::Implants::Implant* implant);
    void ToothPositionSelectedSlot(int tooth);

private:
    // Takes the splitters and the views out of the layout and out of each other.
    void DetachAll();
    void Arrange(int type, QWidget* widget);
    std::vector<DICOMWidget*> SliceViews() const;

    DICOMWidget* sliceView1;
    DICOMWidget* sliceView2;
    DICOMWidget* sliceView3;
    GLWidget* view3D;
    QSplitter* outerSplitter;
    QSplitter* splitterA;
    QSplitter* splitterB;
    QHBoxLayout* boxLayout;
    int layoutType;
    QWidget* bigWidget;
    // The undo command's view of the layout (type and big widget).
    History::Components::DICOMViewLayoutPair pair;
    // The id of the command this layout recorded last for a splitter move (merging a
    // drag); -1 none.
    int lastSplitterCommand;
    bool arranging;
};

} // namespace Components
} // namespace Mivo
