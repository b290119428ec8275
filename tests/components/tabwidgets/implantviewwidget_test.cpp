// The implant view: the rotate bar (clamped, one undo step per drag), the move bar (range
// from the implant's heights, one undo step per drag), the axis that follows an implant
// without its own turn about Z, and swapping the two views.
#include "components/tabwidgets/implantviewwidget.h"

#include "components/dicom/panoramicsliceswidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "studies/study.h"

#include <QBoxLayout>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Mivo::Components::ImplantViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Checks that the two scroll bars and the selected implant drive the study's layer parameters, and
// that the shared undo history records a user action once. The fixture builds a study with an
// active geometry. A test then sets parameters or adds an implant, attaches a view with SetStudy,
// acts through the bars or slots, and compares the parameters with the undo count. Tests that
// count steps clear the history after their preparation, so that the count covers only the action
// under test.
class ImplantView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is a singleton, so steps left by another test would show up in the counts
        // here.
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the active
        // geometry without checking it again.
        ASSERT_NE(study->GetActiveGeometry(), nullptr);
    }
    void TearDown() override
    {
        // The history outlives the study, so it is emptied first and keeps no steps made on a
        // study that is gone.
        HistoryManager::Instance().Clear();
        study.reset();
    }
    std::unique_ptr<Mivo::Studies::Study> study;
};

} // namespace

TEST_F(ImplantView, RotationIsClampedAndADragIsOneUndoStep)
{
    ImplantViewWidget view(nullptr);
    Mivo::Layers::LayerContainer& layers = study->GetLayers();
    // Out of range on purpose: SetStudy must bring 200 down to 180. One bar step stands for 5 of
    // rotation, so the bar ends at 180 / 5 = 36.
    layers.parameters.sliceRotation = 200;
    view.SetStudy(study.get());
    EXPECT_EQ(layers.parameters.sliceRotation, 180);
    EXPECT_EQ(view.GetRotateScrollBar()->value(), 36);
    EXPECT_EQ(view.GetRotateScrollBar()->maximum(), 36);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo()); // written back unrecorded

    // Starts the drag from a known rotation, 3 * 5 = 15, and then drops that step. The loop makes
    // seven changes and ends at 10 * 5 = 50; a single Undo must return to 15, not to the 45 before
    // the last change.
    view.GetRotateScrollBar()->setValue(3);
    HistoryManager::Instance().Clear();
    for (int v = 4; v <= 10; ++v)
        view.GetRotateScrollBar()->setValue(v);
    EXPECT_EQ(layers.parameters.sliceRotation, 50);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layers.parameters.sliceRotation, 15);
}

TEST_F(ImplantView, SelectedImplantSetsTheAxisWithoutItsTurnAboutZ)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    Mivo::Implants::ImplantSettings settings;
    settings.ClearLayers();
    for (uint32_t kind = 0; kind < 3; ++kind) {
        auto* layer = new Mivo::Implants::ImplantLayer;
        layer->SetNumberOfSegments(2);
        settings.SetLayer(kind, layer);
    }
    Matrix placement;
    placement.Translate(3.0f, 4.0f, 5.0f);
    // The turn about Z is what the axis must leave out. With no such turn the full and the reduced
    // angles would agree, and the last comparison could not tell them apart.
    placement.RotateZ(30.0f);
    placement.RotateX(20.0f);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&settings, placement));
    Mivo::Implants::Implant* implant = scene->implants.back();
    HistoryManager::Instance().Clear();

    ImplantViewWidget view(nullptr);
    view.SetStudy(study.get());
    view.ImplantSelectedSlot(implant);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Works out the expected axis separately: take the view matrix's Z angle, turn back by it, and
    // read the angles again. The axis holds x and z with the opposite sign and y unchanged.
    Matrix m = Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant);
    Point angles;
    m.GetRotationAngles(angles);
    Matrix turned = m;
    turned.RotateZ(-angles.z);
    Point expected;
    turned.GetRotationAngles(expected);
    const Point axis = study->GetLayers().GetAxis(false).angles;
    EXPECT_NEAR(axis.x, -expected.x, 1e-3);
    EXPECT_NEAR(axis.y, expected.y, 1e-3);
    EXPECT_NEAR(axis.z, -expected.z, 1e-3);
    // The full view matrix's angles differ from it by the implant's turn about Z.
    EXPECT_GT(std::fabs(angles.z), 1.0f);
    EXPECT_FALSE(Point(-angles.x, angles.y, -angles.z) == axis);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->GetLayers().GetAxis(false).angles, Point(0, 0, 0));
}

TEST_F(ImplantView, MoveBarSpansTheImplantAndADragIsOneUndoStep)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    Mivo::Implants::ImplantSettings settings;
    settings.ClearLayers();
    for (uint32_t kind = 0; kind < 3; ++kind) {
        auto* layer = new Mivo::Implants::ImplantLayer;
        layer->SetNumberOfSegments(2); // two segments of 1.0: a body 2.0 high
        settings.SetLayer(kind, layer);
    }
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&settings, Matrix()));
    Mivo::Implants::Implant* implant = scene->implants.back();
    // An insert 4.5 high.
    auto* insert = new Mivo::Implants::ImplantLayer;
    insert->SetHeightVector({4.5});
    implant->GetSettings()->SetLayer(8, insert);
    Mivo::Layers::LayerContainer& layers = study->GetLayers();
    layers.parameters.slicesOffset = 7;

    ImplantViewWidget view(nullptr);
    view.SetStudy(study.get());
    view.ImplantSelectedSlot(implant);
    HistoryManager::Instance().Clear();
    QScrollBar* bar = view.GetMoveScrollBar();
    // Bar steps are tenths of a height unit: the 4.5 insert gives -45 while sleeves show, the 2.0
    // body gives 20 while implants show, and a hidden part puts its end at 0. In the third row the
    // bar can show only 0, yet the stored offset must stay 7.
    struct Row
    {
        bool sleeves;
        bool implants;
        int minimum;
        int maximum;
        int value;
    } rows[] = {{true, true, -45, 20, 7}, {false, true, 0, 20, 7}, {true, false, -45, 0, 0}};
    for (const Row& row : rows) {
        scene->GetParameters().showSleeves = row.sleeves;
        scene->GetParameters().showImplants = row.implants;
        view.UpdateScrollbars();
        EXPECT_EQ(bar->minimum(), row.minimum) << row.sleeves << row.implants;
        EXPECT_EQ(bar->maximum(), row.maximum) << row.sleeves << row.implants;
        // The volume's offset, shown (within the range) without a step.
        EXPECT_EQ(bar->value(), row.value) << row.sleeves << row.implants;
        EXPECT_EQ(layers.parameters.slicesOffset, 7);
    }
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // The last row left the implants hidden. Showing them again restores the range -45 to 20,
    // which the drag from 8 to 15 needs.
    scene->GetParameters().showImplants = true;
    view.UpdateScrollbars();
    for (int v = 8; v <= 15; ++v)
        bar->setValue(v);
    EXPECT_EQ(layers.parameters.slicesOffset, 15);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Another step in between starts a new drag.
    layers.SetSlicesRotation(10, true);
    // Three steps now stand: the drag to 15, the rotation and this move to -3. Undone in reverse,
    // the first gives 15 again, the second touches only the rotation, and the third gives 7.
    bar->setValue(-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layers.parameters.slicesOffset, 15);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layers.parameters.slicesOffset, 7);
    // The same value again records nothing.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(layers.SetSlicesOffset(7, true), 0u);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}

TEST_F(ImplantView, SwapViewsExchangesTheirPlaces)
{
    ImplantViewWidget view(nullptr);
    view.SetStudy(study.get());
    // indexOf returns -1 for a widget the layout does not hold, so a result of 0 or more means
    // present and a negative one absent.
    EXPECT_GE(view.GetFirstLayout()->indexOf(view.GetFirstView()), 0);
    view.SwapViews();
    EXPECT_GE(view.GetFirstLayout()->indexOf(view.GetSecondView()), 0);
    EXPECT_EQ(view.GetSecondLayout()->indexOf(view.GetFirstView()), 0);
    EXPECT_LT(view.GetFirstLayout()->indexOf(view.GetFirstView()), 0);
    view.SwapViews();
    EXPECT_GE(view.GetFirstLayout()->indexOf(view.GetFirstView()), 0);
    EXPECT_EQ(view.GetSecondLayout()->indexOf(view.GetSecondView()), 0);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}
