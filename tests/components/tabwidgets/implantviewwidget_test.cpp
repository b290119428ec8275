// The implant view: the rotate bar (clamped, one undo step per drag), the move bar over the
// selected implant's height (one undo step per drag), the axis that follows an implant
// without its own turn about Z, and swapping the two views.
#include "components/tabwidgets/implantviewwidget.h"

#include "components/panoramicsliceswidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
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
#include <vector>

using Mivo::Components::ImplantViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

class ImplantView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        ASSERT_NE(study->GetActiveGeometry(), nullptr);
    }
    void TearDown() override
    {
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
    layers.parameters.sliceRotation = 200;
    view.SetStudy(study.get());
    EXPECT_EQ(layers.parameters.sliceRotation, 180);
    EXPECT_EQ(view.GetRotateScrollBar()->value(), 36);
    EXPECT_EQ(view.GetRotateScrollBar()->maximum(), 36);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo()); // written back unrecorded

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
    placement.RotateZ(30.0f);
    placement.RotateX(20.0f);
    ASSERT_TRUE(scene->CreateImplant(&settings, placement));
    Mivo::Implants::Implant* implant = scene->implants.back();
    HistoryManager::Instance().Clear();

    ImplantViewWidget view(nullptr);
    view.SetStudy(study.get());
    view.ImplantSelectedSlot(implant);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    Matrix m = scene->GetViewMatrix(implant);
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

TEST_F(ImplantView, MoveBarSpansTheSelectedImplantAndADragIsOneUndoStep)
{
    ImplantViewWidget view(nullptr);
    Mivo::Layers::LayerContainer& layers = study->GetLayers();
    // Without a selected implant the bar has no span to move over.
    view.SetStudy(study.get());
    EXPECT_FALSE(view.GetMoveScrollBar()->isEnabled());
    EXPECT_TRUE(view.GetMoveScrollBar()->isVisibleTo(&view));

    // A body 10 high with an insert 2.5 high above it.
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    Mivo::Implants::ImplantSettings settings;
    settings.ClearLayers();
    for (uint32_t kind : {0u, 1u, 2u, 8u}) {
        auto* layer = new Mivo::Implants::ImplantLayer;
        layer->SetNumberOfSegments(2);
        layer->SetRadiusVector({1.0, 1.0});
        layer->SetHeightVector(kind == 8 ? std::vector<double>{1.0, 1.5} : std::vector<double>{4.0, 6.0});
        settings.SetLayer(kind, layer);
    }
    ASSERT_TRUE(scene->CreateImplant(&settings, Matrix()));
    Mivo::Implants::Implant* implant = scene->implants.back();
    scene->GetParameters().showInserts = true;
    const double body = implant->GetBodyHeight(true);
    const double insert = implant->GetInsertHeight();
    ASSERT_GT(body, 0.0);
    ASSERT_GT(insert, 0.0);
    // Tenths of the height unit, from the insert's top to the body's tip; a part not shown
    // adds nothing.
    const struct
    {
        bool implants, inserts;
        int minimum, maximum;
    } spans[] = {
        {true, true, int(-10.0 * insert), int(10.0 * body)},
        {true, false, 0, int(10.0 * body)},
        {false, true, int(-10.0 * insert), 0},
    };
    for (const auto& c : spans) {
        SCOPED_TRACE(testing::Message() << "implants " << c.implants << ", inserts " << c.inserts);
        scene->GetParameters().showImplants = c.implants;
        scene->GetParameters().showInserts = c.inserts;
        view.UpdateScrollbars();
        EXPECT_TRUE(view.GetMoveScrollBar()->isEnabled());
        EXPECT_EQ(view.GetMoveScrollBar()->minimum(), c.minimum);
        EXPECT_EQ(view.GetMoveScrollBar()->maximum(), c.maximum);
    }
    // The bar shows the volume's offset; filling it records nothing.
    scene->GetParameters().showImplants = true;
    scene->GetParameters().showInserts = true;
    layers.parameters.slicesOffset = 7;
    HistoryManager::Instance().Clear();
    view.UpdateScrollbars();
    EXPECT_EQ(view.GetMoveScrollBar()->value(), 7);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // A drag from 3 to 10 is one step back to where it started.
    view.GetMoveScrollBar()->setValue(3);
    HistoryManager::Instance().Clear();
    for (int v = 4; v <= 10; ++v)
        view.GetMoveScrollBar()->setValue(v);
    EXPECT_EQ(layers.parameters.slicesOffset, 10);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layers.parameters.slicesOffset, 3);

    // Without a study the bar moves nothing.
    view.SetStudy(nullptr);
    EXPECT_FALSE(view.GetMoveScrollBar()->isEnabled());
    view.PanoramicSlicesMoveScrollBarValueChangedSlot(20);
    EXPECT_EQ(layers.parameters.slicesOffset, 3);
}

TEST_F(ImplantView, SwapViewsExchangesTheirPlaces)
{
    ImplantViewWidget view(nullptr);
    view.SetStudy(study.get());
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
