// The CBCT layout: its three arrangements with the splitter sizes, a layout change and a
// splitter drag as one undo step each, and the implant axis turned onto an implant.
#include "components/dicom/dicomviewwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "components/dicom/dicomwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/toothposition.h"
#include "math/matrix.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::DICOMViewWidget;
using Mivo::Components::DICOMWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Tests a widget that arranges three slice views and a 3D view in nested splitters over a small
// generated volume. The fixture shows the widget at a real size, gives it the study and then
// empties the undo history, so the counts in the tests begin at zero. Each test acts through a
// layout change, a splitter drag or a slot and checks the views or the study. Most then undo
// through the shared HistoryManager and look for the old state. Layout events are partly posted,
// so processEvents comes before sizes are read.
void DICOMViewWidgetTestFillVolume(Mivo::Layers::LayerContainer& volume)
{
    for (int z = 0; z < 30; ++z) {
        Mivo::Layers::Layer* layer = volume.AddLayer(32, 32, 16);
        ASSERT_NE(layer, nullptr);
        std::vector<uint16_t>& samples = layer->GetSamples();
        // Values rise by 40 per column and by 1 per slice. The largest is 40 * 31 + 29 = 1269,
        // well within 16 bits.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = uint16_t(40 * (i % 32) + z);
    }
    volume.SetVoxelSize(0.6f, 0.6f, 0.6f);
    volume.UpdateRanges(65535, 65535, 65535, 65535, true);
}

class DICOMViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one object for the whole process and may still hold steps from an earlier
        // test.
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        DICOMViewWidgetTestFillVolume(study->GetLayers());
        layout.reset(new DICOMViewWidget());
        layout->resize(1200, 900);
        // Shown before the study is set, so the views already have their real sizes when they
        // receive it.
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get(), TestUtil::kWindowWaitMs));
        layout->SetStudy(study.get());
        QApplication::processEvents();
        // Drops any steps made while setting up, so that a count of 1 in a test means one action.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The layout goes first because it works on the study, which is still alive at this point.
        // The steps recorded during the test are dropped after it.
        layout.reset();
        HistoryManager::Instance().Clear();
    }

    // Drags the splitter's first handle by dx pixels, as the mouse does.
    static void DragHandle(QSplitter* splitter, int dx, int dy)
    {
        // Qt numbers a hidden handle 0 at the splitter's start; handle 1 is the one between the
        // first two widgets.
        QSplitterHandle* handle = splitter->handle(1);
        ASSERT_NE(handle, nullptr);
        const QPoint start(handle->width() / 2, handle->height() / 2);
        // The global position is passed along because a splitter handle works out its new place
        // from it, not from the local one.
        QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        // The unused direction is passed as 0: a splitter with parts side by side moves by dx, one
        // with stacked parts by dy.
        const QPoint end = start + QPoint(dx, dy);
        QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
        QApplication::processEvents();
    }

    static void ExpectSizes(QSplitter* splitter, std::vector<int> expected)
    {
        const QList<int> sizes = splitter->sizes();
        // A different number of parts ends the helper here, before the loop could read past the
        // expected list.
        ASSERT_EQ(sizes.size(), int(expected.size()));
        // The handles take their pixels off the parts.
        for (int i = 0; i < sizes.size(); ++i)
            EXPECT_NEAR(sizes[i], expected[size_t(i)], 3) << i;
    }

    // Declared before the layout, so it is also destroyed after it if TearDown has not reset the
    // layout.
    std::unique_ptr<Mivo::Studies::Study> study;
    std::unique_ptr<DICOMViewWidget> layout;
};

} // namespace

TEST_F(DICOMViewWidgetTest, ArrangementsAndSplitterSizes)
{
    // 2 x 2: A holds slice views 1 and 3, B slice view 2 and the 3D view.
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout2x2);
    EXPECT_EQ(layout->GetSplitterA()->widget(0), layout->GetSliceView1());
    EXPECT_EQ(layout->GetSplitterA()->widget(1), layout->GetSliceView3());
    EXPECT_EQ(layout->GetSplitterB()->widget(0), layout->GetSliceView2());
    EXPECT_EQ(layout->GetSplitterB()->widget(1), layout->GetView3D());
    layout->UpdateSplitterSizes();
    QApplication::processEvents();
    // The window is 1200 x 900, so even halves are 600 across and 450 down.
    ExpectSizes(layout->GetOuterSplitter(), {600, 600});
    ExpectSizes(layout->GetSplitterA(), {450, 450});

    // 1 + 3 with the 3D view big: B holds slice view 1 and A, A slice views 3 and 2.
    layout->SetLayout(DICOMViewWidget::Layout1x3, layout->GetView3D(), layout->GetView3D(), true);
    QApplication::processEvents();
    EXPECT_EQ(layout->GetOuterSplitter()->widget(0), layout->GetView3D());
    EXPECT_EQ(layout->GetOuterSplitter()->widget(1), layout->GetSplitterB());
    EXPECT_EQ(layout->GetSplitterB()->widget(0), layout->GetSliceView1());
    EXPECT_EQ(layout->GetSplitterB()->widget(1), layout->GetSplitterA());
    EXPECT_EQ(layout->GetSplitterA()->widget(0), layout->GetSliceView3());
    EXPECT_EQ(layout->GetSplitterA()->widget(1), layout->GetSliceView2());
    // The big view gets three quarters of the 1200 pixels. B splits its height of 900 into 300 and
    // 600, and A halves the 600, so the three small views end up equally high.
    ExpectSizes(layout->GetOuterSplitter(), {900, 300});
    ExpectSizes(layout->GetSplitterB(), {300, 600});
    ExpectSizes(layout->GetSplitterA(), {300, 300});
    EXPECT_EQ(layout->GetFocusedGLWidget(), layout->GetView3D());

    // Full screen shows the one widget alone.
    layout->SetLayout(DICOMViewWidget::LayoutFullScreen, layout->GetSliceView2(), layout->GetSliceView2(),
                      true);
    QApplication::processEvents();
    EXPECT_TRUE(layout->GetSliceView2()->isVisible());
    EXPECT_FALSE(layout->GetOuterSplitter()->isVisible());
    EXPECT_EQ(layout->GetSliceView2()->size(), layout->size());
    // The cast brings both sides to QWidget pointers, so the same object is compared whatever view
    // type the getters return.
    EXPECT_EQ(static_cast<QWidget*>(layout->GetFocusedImageWidget()), layout->GetSliceView2());
    // Two layout changes make two steps; the call to UpdateSplitterSizes further up added none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Each change is one undo step: back to 1 + 3, then to 2 x 2.
    HistoryManager::Instance().Undo();
    QApplication::processEvents();
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout1x3);
    // Undoing restores the big widget and the focus along with the arrangement, not just the
    // layout type.
    EXPECT_EQ(layout->GetBigWidget(), layout->GetView3D());
    EXPECT_TRUE(layout->GetOuterSplitter()->isVisible());
    EXPECT_EQ(layout->GetOuterSplitter()->widget(0), layout->GetView3D());
    EXPECT_EQ(layout->GetFocusedGLWidget(), layout->GetView3D());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout2x2);
    EXPECT_EQ(layout->GetSplitterB()->widget(1), layout->GetView3D());
    // An undone change can be applied again, leading from 2 x 2 back to 1 + 3.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout1x3);
}

TEST_F(DICOMViewWidgetTest, SplitterDragsMakeOneUndoStep)
{
    // Each view gets values of its own: zoom 0.10, 0.11 and 0.12, pan (5, -3), (6, -4) and (7,
    // -5). Values restored to the wrong view would show.
    DICOMWidget* views[] = {layout->GetSliceView1(), layout->GetSliceView2(), layout->GetSliceView3()};
    // Each view zoomed and panned by the user before the drags.
    for (int i = 0; i < 3; ++i)
        views[i]->SetZoomAndPan(0.1f + 0.01f * float(i), Point(float(5 + i), float(-3 - i), 0), nullptr);
    // Taken after zooming and panning, so any steps those made are not counted as drags.
    const int before = HistoryManager::Instance().GetUndoCount();

    DragHandle(layout->GetOuterSplitter(), 40, 0);
    DragHandle(layout->GetOuterSplitter(), 30, 0);
    DragHandle(layout->GetSplitterA(), 0, -25);
    // Three drags on two different splitters are joined into a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    // The views were refitted: no pan, the fit zoom of their new sizes.
    for (DICOMWidget* view : views) {
        EXPECT_EQ(view->GetPan().x, 0.0f);
        EXPECT_GT(view->GetZoom(), 0.0f);
    }

    // One undo goes back to before the first drag and returns the zoom and pan that the refitting
    // had replaced.
    HistoryManager::Instance().Undo();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(views[i]->GetZoom(), 0.1f + 0.01f * float(i));
        EXPECT_FLOAT_EQ(views[i]->GetPan().x, float(5 + i));
        EXPECT_FLOAT_EQ(views[i]->GetPan().y, float(-3 - i));
    }
}

TEST_F(DICOMViewWidgetTest, ImplantSelectionTurnsTheImplantAxisAsOneStep)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto* implant = new Mivo::Implants::Implant(scene);
    Mivo::Math::Matrix placement;
    placement.Translate(3.0f, 2.0f, -1.0f);
    placement.RotateZ(30.0f);
    implant->GetParameters().transform = placement;
    implant->GetParameters().mandibular = 1;
    scene->implants.push_back(implant);
    // A copy, because the axis itself is about to change and the undo check needs the old angles
    // and position.
    const auto axis = study->GetLayers().GetAxis(false);

    layout->ImplantSelectedSlot(implant);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The expected angles are worked out here from the implant's view matrix with a further
    // quarter turn about z.
    Mivo::Math::Matrix m = Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant);
    m.RotateZ(90.0f);
    Point angles;
    m.GetRotationAngles(angles);
    // A reference this time, so it reads the axis as the slot left it.
    const auto& turned = study->GetLayers().GetAxis(false);
    // The axis takes the x and z angles with the opposite sign and y as it is.
    EXPECT_NEAR(turned.angles.x, -angles.x, 1e-3);
    EXPECT_NEAR(turned.angles.y, angles.y, 1e-3);
    EXPECT_NEAR(turned.angles.z, -angles.z, 1e-3);
    // A check with a fixed number: the implant's 30 degrees plus the 90 added make 120, with the
    // sign reversed.
    EXPECT_NEAR(turned.angles.z, -120.0f, 1e-3);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->GetLayers().GetAxis(false).angles, axis.angles);
    EXPECT_EQ(study->GetLayers().GetAxis(false).position, axis.position);
}

TEST_F(DICOMViewWidgetTest, ToothPositionCentresTheFirstTwoViewsAsOneStep)
{
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    Mivo::Layers::ToothPosition tooth;
    tooth.point = Point(2.0f, -1.0f, 0.5f);
    tooth.direction = Point(0.0f, 1.0f, 0.0f);
    tooth.toothNumber = 21;
    // The slot is given the tooth number 21, not a place in the list, so the entry has to be
    // findable by its number.
    volume.parameters.toothPositions.teeth[0] = {tooth};
    // The views are centred on the position of this axis, while the turning is checked on the one
    // from GetAxis(false).
    volume.GetAxis(true).position = Point(3.0f, -2.0f, 1.0f);
    const Point anglesBefore = volume.GetAxis(false).angles;

    layout->ToothPositionSelectedSlot(21);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FALSE(volume.GetAxis(false).angles == anglesBefore);
    // Views 1 and 2 bring the axis position to their middle; view 3 keeps its pan.
    for (DICOMWidget* view : {layout->GetSliceView1(), layout->GetSliceView2()}) {
        // Projects the axis position to pixels with an identity matrix. The middle is an integer
        // half, so a view 599 pixels wide is centred on 299.
        const Point s = view->VolumeToScreen(volume.GetAxis(true).position, Mivo::Math::Matrix());
        EXPECT_NEAR(s.x, float(view->width() / 2), 0.01f);
        EXPECT_NEAR(s.y, float(view->height() / 2), 0.01f);
    }
    EXPECT_EQ(layout->GetSliceView3()->GetPan().x, 0.0f);

    // One step holds both the turned axis and the pans of the two views, so a single undo returns
    // them together.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(volume.GetAxis(false).angles, anglesBefore);
    EXPECT_EQ(layout->GetSliceView1()->GetPan().x, 0.0f);
    EXPECT_EQ(layout->GetSliceView2()->GetPan().y, 0.0f);
}

TEST_F(DICOMViewWidgetTest, ScreenShotHasTheAskedSize)
{
    // The picture comes back as a raw pointer that the caller has to delete, so it is wrapped at
    // once.
    std::unique_ptr<QImage> shot(layout->ScreenShot(300, 200));
    ASSERT_TRUE(shot);
    // The size follows the request, not the 1200 x 900 of the window.
    EXPECT_EQ(shot->size(), QSize(300, 200));
    EXPECT_EQ(layout->GetScreenShotWidth(), layout->width());
    // A width of 0 gives a null pointer rather than an empty image, so callers have to check
    // before using it.
    EXPECT_EQ(layout->ScreenShot(0, 10), nullptr);
}

TEST_F(DICOMViewWidgetTest, TheThreeDViewAloneAndAStrangerFallBackToTwoByTwo)
{
    layout->SetFullScreenViewSlot(layout->GetView3D());
    QApplication::processEvents();
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::LayoutFullScreen);
    EXPECT_EQ(layout->GetView3D()->size(), layout->size());
    // The slice views are hidden, not just covered by the 3D view.
    EXPECT_FALSE(layout->GetSliceView1()->isVisible());

    // A widget that is not one of the layout's views cannot be the big one.
    QWidget stranger;
    layout->Set1x3ViewSlot(&stranger);
    QApplication::processEvents();
    // The unknown widget is not ignored: the layout leaves full screen and goes to 2 x 2, which
    // needs no big view, and the other views show again.
    EXPECT_EQ(layout->GetLayoutType(), DICOMViewWidget::Layout2x2);
    EXPECT_EQ(layout->GetSplitterB()->widget(1), layout->GetView3D());
    EXPECT_TRUE(layout->GetSliceView1()->isVisible());
    // Full screen is one step and the fallback to 2 x 2 is another, so it can be undone like a
    // requested change.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}
