// The panoramic layout's controls over the volume's slices: the rotation bar and the slices
// bar with their merged undo steps, the implant positionings (rotation clamped without a
// step of its own), an implant or a tooth position chosen, and the splitter's refit.
#include "components/dicom/panoramicviewwidget.h"

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "components/dicom/panoramicsliceswidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/toothposition.h"
#include "math/matrix.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::PanoramicViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// As in the slices widget's tests: 20 mm of voxels about the origin, a jaw plane across y
// and a straight curve of 16 mm (15 slice positions).
void FillTwoJawVolume(LayerContainer& volume)
{
    // The samples grow by 100 per voxel along x and by 1 per layer, and do not depend on y. The
    // largest is 100 * 39 + 39 = 3939, which fits a uint16_t.
    for (int z = 0; z < 40; ++z) {
        Mivo::Layers::Layer* layer = volume.AddLayer(40, 40, 16);
        // A failed ASSERT leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_NE(layer, nullptr);
        std::vector<uint16_t>& samples = layer->GetSamples();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                samples[size_t(y) * 40 + size_t(x)] = uint16_t(100 * x + z);
    }
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.UpdateRanges(65535, 65535, 65535, 65535, true);
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    // Both jaws get the same curve, so the maxilla and the mandible positioning each have one to
    // follow.
    for (int jaw = 0; jaw < 2; ++jaw) {
        record.referencePoints[jaw][0] = Point(1, 0, 0);
        record.referencePoints[jaw][1] = Point(0, 0, 1);
        record.curves[jaw] = {Point(-8, 0, 0), Point(8, 0, 0)};
    }
}

class PanoramicViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance for the whole process, so steps left by an earlier test
        // would spoil the undo counts.
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        FillTwoJawVolume(study->GetLayers());
        layout.reset(new PanoramicViewWidget());
        layout->resize(1200, 900);
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get(), TestUtil::kWindowWaitMs));
        // The study is set once the window is exposed and has its size. The second Clear below
        // then drops whatever the setup recorded, so each test counts from zero.
        layout->SetStudy(study.get());
        QApplication::processEvents();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The layout holds a plain pointer to the study, so it goes first. The history is emptied
        // while the study is still alive.
        layout.reset();
        HistoryManager::Instance().Clear();
    }
    LayerContainer& Volume() { return study->GetLayers(); }
    HistoryManager& History() { return HistoryManager::Instance(); }
    Mivo::Geometry::Geometry* Scene() { return study->GetActiveGeometry(); }
    // Creates an implant of three layers with two segments each at the given placement. Returns
    // null when the scene refuses it, otherwise the last entry of the scene's list. Callers clear
    // the history afterwards, so that only the action under test is counted.
    Mivo::Implants::Implant* AddImplant(const Matrix& placement)
    {
        Mivo::Implants::ImplantSettings settings;
        settings.ClearLayers();
        for (uint32_t kind = 0; kind < 3; ++kind) {
            auto* layer = new Mivo::Implants::ImplantLayer;
            layer->SetNumberOfSegments(2);
            settings.SetLayer(kind, layer);
        }
        if (!Mivo::Implants::ItemsOf(Scene()).CreateImplant(&settings, placement))
            return nullptr;
        return Scene()->implants.back();
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    // Declared after the study, so it is also destroyed before it if TearDown has not reset it.
    std::unique_ptr<PanoramicViewWidget> layout;
};

} // namespace

TEST_F(PanoramicViewTest, ARotationDragIsOneStepAndTheNextDragAfterAnotherActionAnother)
{
    QScrollBar* bar = layout->GetSlicesRotationScrollBar();
    ASSERT_TRUE(bar->isEnabled());
    // One bar unit is 5 degrees: value 30 gives 150. The thirty changes must merge into a single
    // undo step.
    for (int v = 1; v <= 30; ++v)
        bar->setValue(v);
    EXPECT_EQ(Volume().parameters.sliceRotation, 150);
    EXPECT_EQ(History().GetUndoCount(), 1);

    // Another recorded action in between ends the merging, so the drag back to 20 (100 degrees)
    // becomes a third step instead of joining the first.
    layout->GetSlicesWidget()->Nuber2x1SlicesActionTriggered();
    ASSERT_EQ(History().GetUndoCount(), 2);
    for (int v = 29; v >= 20; --v)
        bar->setValue(v);
    EXPECT_EQ(Volume().parameters.sliceRotation, 100);
    EXPECT_EQ(History().GetUndoCount(), 3);
    // The undo takes back the whole second drag, to 150, and not just its last change from 21 to
    // 20.
    History().Undo();
    EXPECT_EQ(Volume().parameters.sliceRotation, 150);
    // These two undo the slices layout and then the first drag, which ends at the initial 0.
    History().Undo();
    History().Undo();
    EXPECT_EQ(Volume().parameters.sliceRotation, 0);

    // While the layout fills its bars, the slots stay quiet.
    History().Clear();
    layout->SetUpdating(true);
    // Outside of updating, this value would set the rotation to 25 and record a step.
    bar->setValue(5);
    layout->SetUpdating(false);
    EXPECT_EQ(Volume().parameters.sliceRotation, 0);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(PanoramicViewTest, TheSlicesBarMovesAlongTheCurveOrFollowsAnImplant)
{
    QScrollBar* bar = layout->GetSlicesScrollBar();
    // 15 slice positions are numbered 0 to 14.
    EXPECT_EQ(bar->maximum(), 14);
    for (int v = 1; v <= 6; ++v)
        bar->setValue(v);
    EXPECT_EQ(Volume().parameters.currentSlice, 6);
    EXPECT_EQ(History().GetUndoCount(), 1);

    // In an implant positioning the bar chooses the implant the slices follow, and the
    // implant axis goes onto it.
    Matrix first, second;
    first.Translate(2, 1, 0);
    second.Translate(-3, 2, 1);
    second.RotateX(15.0f);
    ASSERT_NE(AddImplant(first), nullptr);
    Mivo::Implants::Implant* implant = AddImplant(second);
    ASSERT_NE(implant, nullptr);
    layout->ImplantPositioningMaxillaTriggered();
    EXPECT_EQ(Volume().parameters.slicesMode, 1);
    // Two implants give the bar the indices 0 and 1.
    EXPECT_EQ(bar->maximum(), 1);
    // Drops the steps of the slice drag, the new implants and the positioning, so the count below
    // belongs to the bar alone.
    History().Clear();
    // Going there, back and there again must still be one step. It ends on index 1, the implant
    // added second.
    bar->setValue(1);
    bar->setValue(0);
    bar->setValue(1);
    EXPECT_EQ(Volume().parameters.selectedImplant, implant);
    EXPECT_EQ(History().GetUndoCount(), 1);
    // The expected place is the centre of the implant's bounding box, carried into the scene by
    // its view matrix. The volume's axis has x and z with the opposite sign to the scene's, hence
    // the negations.
    const Point centre = implant->GetBoundBox().GetBoundBoxCenter().Transform(
        Mivo::Implants::ItemsOf(Scene()).GetViewMatrix(implant));
    EXPECT_EQ(Volume().GetAxis(false).position, Point(-centre.x, centre.y, -centre.z));
    History().Undo();
    EXPECT_EQ(Volume().parameters.selectedImplant, nullptr);
    EXPECT_EQ(Volume().GetAxis(false).position, Point(0, 0, 0));
}

TEST_F(PanoramicViewTest, PositioningClampsTheRotationWithoutAStepOfItsOwn)
{
    // The rotation is limited to 180 in both jaws, and a value within the limit, such as 45, stays
    // as it is.
    const struct
    {
        bool upper;
        int rotation;
        int expected;
    } cases[] = {{true, 200, 180}, {false, 200, 180}, {true, 45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.upper ? "maxilla " : "mandible ") << c.rotation);
        History().Clear();
        Volume().SetSlicesLayout(0, 3, 2);
        // Written straight into the parameters, because the bar's slot would record a step.
        Volume().parameters.sliceRotation = c.rotation;
        History().Clear();
        if (c.upper)
            layout->ImplantPositioningMaxillaTriggered();
        else
            layout->ImplantPositioningMandibleTriggered();
        // The one step is the change of layout. The clamp from 200 to 180 happens outside it, so
        // the undo below brings back mode 0 and three columns but leaves 180.
        EXPECT_EQ(History().GetUndoCount(), 1);
        EXPECT_EQ(Volume().parameters.sliceRotation, c.expected);
        // With 5 degrees per unit, 180 puts the bar at 36 and 45 puts it at 9.
        EXPECT_EQ(layout->GetSlicesRotationScrollBar()->value(), c.expected / 5);
        EXPECT_EQ(Volume().parameters.slicesMode, c.upper ? 1 : 2);
        EXPECT_EQ(Volume().parameters.sliceColumns, 2);
        EXPECT_EQ(Volume().parameters.sliceRows, 1);
        EXPECT_FALSE(layout->GetViewState().volumeShown);
        auto* slices = layout->GetSlicesWidget();
        EXPECT_FLOAT_EQ(slices->GetScale(),
                        Volume().GetSlicesScale(uint32_t(slices->width()), uint32_t(slices->height())));
        slices->RenderSlices();
        // Two columns by one row make two cells.
        EXPECT_EQ(slices->GetCells().size(), 2u);
        History().Undo();
        EXPECT_EQ(Volume().parameters.slicesMode, 0);
        EXPECT_EQ(Volume().parameters.sliceColumns, 3);
        EXPECT_EQ(Volume().parameters.sliceRotation, c.expected) << "the clamp is no step";
    }
}

TEST_F(PanoramicViewTest, AnImplantChosenIsFollowedInTheJawsPositioningAsOneStep)
{
    Matrix placement;
    placement.Translate(1, 2, 3);
    // A first implant at the origin makes sure the slot picks the one it is given and not simply
    // the only one.
    ASSERT_NE(AddImplant(Matrix()), nullptr);
    Mivo::Implants::Implant* implant = AddImplant(placement);
    ASSERT_NE(implant, nullptr);
    implant->GetParameters().tooth = 36;
    Mivo::Layers::ToothPositions& record = Volume().parameters.toothPositions;
    record.currentJaw = 1;
    Mivo::Layers::ToothPosition entry;
    entry.toothNumber = 36;
    // The slice is the whole part of the distance: 7.8 selects slice 7, where rounding would give
    // 8.
    entry.distance = 7.8f;
    record.teeth[1] = {entry};
    // Starts from a null selection, so the slot itself has to select the implant and the undo has
    // another state to return to.
    Scene()->DrillGuide().SelectImplant(0, nullptr);
    History().Clear();

    layout->ImplantSelectedSlot(implant);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(Volume().parameters.sliceSize, 45.0f);
    EXPECT_EQ(Volume().parameters.slicesMode, 2) << "the record names the lower jaw";
    EXPECT_EQ(Scene()->GetSelectedImplant(), implant);
    EXPECT_EQ(Volume().parameters.currentSlice, 7);
    auto* slices = layout->GetSlicesWidget();
    EXPECT_FLOAT_EQ(slices->GetScale(), slices->FitScale());
    slices->RenderSlices();
    EXPECT_EQ(slices->GetCells().size(), 2u);

    // Slice size, mode, current slice and selection all come back with this single undo.
    History().Undo();
    EXPECT_FLOAT_EQ(Volume().parameters.sliceSize, 20.0f);
    EXPECT_EQ(Volume().parameters.slicesMode, 0);
    EXPECT_EQ(Volume().parameters.currentSlice, 0);
    EXPECT_NE(Scene()->GetSelectedImplant(), implant);

    // An implant of no scene: nothing.
    layout->ImplantSelectedSlot(nullptr);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(PanoramicViewTest, AToothPositionTurnsTheAxisByTheAngleToTheSecondAxis)
{
    Volume().GetAxis(false).angles = Point(0, 0, 20);
    Vector a(1, 0, 0), b(0, 0, 1);
    Matrix axis;
    // The cases below are built from a and b as they stand after this call, so it has to come
    // before the table.
    Volume().GetAxisMatrix(axis, a, b, false);
    // The expected degrees are converted from radians with 3.1415 as pi, so a half turn is about
    // 180.0053. An exact 180 would differ by more than the 1e-3 tolerance below.
    const struct
    {
        const char* name;
        Vector direction;
        double degrees;
    } cases[] = {
        {"along the turned second axis", b, 0.0},
        {"against it", b * -1.0f, 180.0 * 3.141592653589793 / 3.1415},
        {"along the first axis: above the plane", a, 90.0 * 3.141592653589793 / 3.1415},
        {"against the first axis: below it", a * -1.0f, -90.0 * 3.141592653589793 / 3.1415},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        History().Clear();
        // The slot turns the axis, so every case puts it back to 20 degrees about z first.
        Volume().GetAxis(false).angles = Point(0, 0, 20);
        Volume().GetAxis(false).viewRotations = Point(0, 0, 20);
        Mivo::Layers::ToothPosition entry;
        entry.point = Point(1, 2, 3);
        entry.direction = Point(c.direction.x, c.direction.y, c.direction.z);
        entry.toothNumber = 21;
        entry.distance = 4.9f;
        Volume().parameters.toothPositions.teeth[0] = {entry};
        // Starting in mode 2 makes the slot's switch to mode 0 visible, and the undo must return
        // to 2.
        Volume().SetSlicesLayout(2, 3, 2);
        History().Clear();

        layout->ToothPositionSelectedSlot(21);
        EXPECT_EQ(History().GetUndoCount(), 1);
        // The turn is applied to the starting matrix and read back as angles, so both sides are
        // compared in the same decomposition.
        Matrix turned = axis;
        turned.RotateZ(float(c.degrees));
        Point expected;
        turned.GetRotationAngles(expected);
        const Point angles = Volume().GetAxis(false).angles;
        EXPECT_NEAR(angles.x, expected.x, 1e-3);
        EXPECT_NEAR(angles.y, expected.y, 1e-3);
        EXPECT_NEAR(angles.z, expected.z, 1e-3);
        EXPECT_EQ(Volume().parameters.slicesMode, 0);
        EXPECT_EQ(Volume().parameters.sliceColumns, 1);
        EXPECT_EQ(Volume().parameters.sliceRows, 1);
        EXPECT_FLOAT_EQ(Volume().parameters.sliceSize, 20.0f);
        // The distance 4.9 is cut down to slice 4, not rounded to 5.
        EXPECT_EQ(Volume().parameters.currentSlice, 4);
        History().Undo();
        EXPECT_EQ(Volume().parameters.slicesMode, 2);
    }
}

TEST_F(PanoramicViewTest, ASplitterDragRefitsTheSlicesAsOneStep)
{
    layout->GetSlicesWidget()->Nuber3x2SlicesActionTriggered();
    History().Clear();
    QSplitter* splitter = layout->GetSplitter();
    auto* slices = layout->GetSlicesWidget();
    const float before = slices->GetScale();
    // Four positions, 300 to 360, stand for one drag. setSizes does not emit splitterMoved, so the
    // slot is called by hand, after the events have given the slices widget its new size.
    for (int y = 300; y <= 360; y += 20) {
        splitter->setSizes({y, 900 - y});
        QApplication::processEvents();
        layout->SplitterMovedSlot(y, 1);
    }
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(slices->GetScale(),
                    Volume().GetSlicesScale(uint32_t(slices->width()), uint32_t(slices->height())));
    // Returns to the scale from before the first of the four moves, though the splitter itself
    // stays at 360.
    History().Undo();
    EXPECT_FLOAT_EQ(slices->GetScale(), before);
}
