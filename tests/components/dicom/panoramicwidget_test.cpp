// The panoramic image widget: its refit as one undo step (also from the unfitted -1 scale),
// centring on the curve's height, the columns as cells that send "Add implant" to the
// clicked place, and a left click on an implant's axis naming that implant.
#include "components/dicom/panoramicwidget.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::PanoramicWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A 64-voxel cube of 0.5 mm voxels (32 mm a side about the origin), dark, with a bright bar
// along x at height barY (the volume's y) and depth 0.
void PanoramicWidgetTestFillVolume(Mivo::Layers::LayerContainer& volume, float barY)
{
    for (int k = 0; k < 64; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer(64, 64, 16);
        ASSERT_NE(layer, nullptr);
        for (int row = 0; row < 64; ++row) {
            const float y = float(row - 32) * 0.5f, z = float(k - 32) * 0.5f;
            const bool bar = std::fabs(y - barY) <= 0.75f && std::fabs(z) <= 0.75f;
            for (int column = 0; column < 64; ++column)
                layer->GetSamples()[size_t(row) * 64 + size_t(column)] = bar ? 4000 : 100;
        }
    }
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 4095;
}

class PanoramicWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        PanoramicWidgetTestFillVolume(study->GetLayers(), -3.0f);
        // The jaw plane x-z, its normal along -y (down the image); a straight curve of 20 mm
        // through the middle.
        Mivo::Layers::ToothPositions& record = study->GetLayers().parameters.toothPositions;
        record.referencePoints[0][0] = Point(1, 0, 0);
        record.referencePoints[0][1] = Point(0, 0, 1);
        record.curves[0] = {Point(-10, 0, 0), Point(10, 0, 0)};
        widget.reset(new PanoramicWidget());
        widget->resize(400, 200);
        widget->SetStudy(study.get());
    }
    void TearDown() override
    {
        widget.reset();
        HistoryManager::Instance().Clear();
    }

    Mivo::Implants::Implant* AddImplant(const Point& neck)
    {
        Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
        auto* implant = new Mivo::Implants::Implant(scene);
        Mivo::Math::Matrix placement;
        placement.Translate(neck.x, neck.y, neck.z);
        implant->GetParameters().transform = placement;
        scene->implants.push_back(implant);
        return implant;
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    std::unique_ptr<PanoramicWidget> widget;
};

TEST_F(PanoramicWidgetTest, RefitIsOneUndoStepFromTheUnfittedScale)
{
    HistoryManager& history = HistoryManager::Instance();
    EXPECT_FLOAT_EQ(widget->GetScale(), -1.0f);
    // 32 mm over 200 pixels beats 32 mm over 400.
    widget->Refit(nullptr);
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.16f);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Undo();
    EXPECT_FLOAT_EQ(widget->GetScale(), -1.0f);
    history.Redo();
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.16f);

    // Into a set with the pan moved: one step brings back scale and pan together.
    widget->CenterVerticalOffset();
    study->GetLayers().parameters.axes[0].position = Point(0, -3, 0);
    widget->CenterVerticalOffset();
    const Point panned = widget->GetPanOffset();
    ASSERT_NE(panned.y, 0.0f);
    widget->resize(800, 100);
    auto* set = new Mivo::History::HistorySet();
    widget->Refit(set);
    EXPECT_FALSE(set->IsEmpty());
    history.AddSet(set);
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.32f);
    EXPECT_EQ(widget->GetPanOffset(), Point(0, 0, 0));
    EXPECT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.16f);
    EXPECT_EQ(widget->GetPanOffset(), panned);

    // Unrecorded, and nothing at all without a curve to fit.
    widget->Refit(nullptr, false);
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.32f);
    EXPECT_EQ(history.GetUndoCount(), 1);
    study->GetLayers().parameters.toothPositions.curves[0].resize(1);
    widget->Refit(nullptr);
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.32f);
}

// The bar lies 3 mm along the normal: 19 rows below the middle at 0.16 mm per pixel. On a
// frame lifted to it, centring brings it to the middle row.
TEST_F(PanoramicWidgetTest, CentringPutsTheCurvesHeightInTheMiddle)
{
    const auto grey = [](const QImage& image, int y) { return qGray(image.pixel(200, y)); };
    QImage image = widget->grab().toImage();
    EXPECT_FLOAT_EQ(widget->GetScale(), 0.16f) << "the first paint fits the unfitted scale";
    EXPECT_GT(grey(image, 100 + 19), 200);
    EXPECT_LT(grey(image, 100), 20);

    study->GetLayers().parameters.axes[0].position = Point(0, -3, 0);
    const int undo = HistoryManager::Instance().GetUndoCount();
    widget->CenterVerticalOffset();
    EXPECT_NEAR(widget->GetPanOffset().y, -3.0f / 0.16f, 1e-3f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    image = widget->grab().toImage();
    EXPECT_GT(grey(image, 100), 200);
    EXPECT_LT(grey(image, 100 + 19), 20);

    // Without a study, or without a curve, nothing moves and nothing is drawn.
    PanoramicWidget empty;
    empty.resize(200, 100);
    empty.CenterVerticalOffset();
    EXPECT_EQ(empty.GetPanOffset(), Point(0, 0, 0));
    empty.grab();
    EXPECT_TRUE(empty.GetCells().empty());
    study->GetLayers().parameters.toothPositions.curves[0].resize(1);
    widget->grab();
    EXPECT_TRUE(widget->GetCells().empty());
    EXPECT_TRUE(widget->GetImplantMarks().empty());
}

// A cell per drawn column; "Add implant" at the place of an implant's neck asks for an
// implant at that very place of the scene.
TEST_F(PanoramicWidgetTest, ColumnCellsSendAddImplantToTheClickedPlace)
{
    Mivo::Implants::Implant* implant = AddImplant(Point(4, 2, 0));
    widget->grab();
    // 20 mm of curve at 0.16 mm per pixel.
    ASSERT_GE(widget->GetCells().size(), 125u);
    ASSERT_LE(widget->GetCells().size(), 127u);
    const std::vector<PanoramicWidget::ImplantMark> marks = widget->GetImplantMarks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].implant, implant);
    // 4 mm from the middle of the curve, 2 mm up.
    EXPECT_NEAR(marks[0].neck.x(), 200.0 + 4.0 / 0.16, 1e-2);
    EXPECT_NEAR(marks[0].neck.y(), 100.0 - 2.0 / 0.16, 1e-2);

    Point asked(0, 0, 0);
    int requests = 0;
    QObject::connect(widget.get(), &PanoramicWidget::AddImplantRequested,
                     [&](Mivo::Studies::Study*, Vector, Vector, Point p, bool, QWidget*) {
                         asked = p;
                         ++requests;
                     });
    widget->SetLastMousePosition(int(std::lround(marks[0].neck.x())), int(std::lround(marks[0].neck.y())));
    widget->AddImplantActionTriggered();
    ASSERT_EQ(requests, 1);
    EXPECT_NEAR(asked.x, 4.0f, 0.16f);
    EXPECT_NEAR(asked.y, 2.0f, 0.16f);
    EXPECT_NEAR(asked.z, 0.0f, 1e-4f);
    // Beside the curve there is no cell.
    widget->SetLastMousePosition(5, 100);
    widget->AddImplantActionTriggered();
    EXPECT_EQ(requests, 1);
}

TEST_F(PanoramicWidgetTest, LeftClickOnAnImplantNamesIt)
{
    Mivo::Implants::Implant* near = AddImplant(Point(-5, 1, 2));
    AddImplant(Point(5, 1, 14)); // 14 mm off the curve: beyond half the 20 mm slice
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get(), TestUtil::kWindowWaitMs));
    std::vector<Mivo::Implants::Implant*> named;
    QObject::connect(widget.get(), &PanoramicWidget::ImplantSelected,
                     [&named](Mivo::Implants::Implant* implant) { named.push_back(implant); });
    const std::vector<PanoramicWidget::ImplantMark> marks = widget->GetImplantMarks();
    ASSERT_EQ(marks.size(), 1u);
    ASSERT_EQ(marks[0].implant, near);
    const QPoint on(int(std::lround(marks[0].neck.x())), int(std::lround(marks[0].neck.y())) + 1);

    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, on);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], near);
    // Away from every implant, with the other button, or where the far one would be: none.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, on + QPoint(20, 0));
    QTest::mouseClick(widget.get(), Qt::MiddleButton, Qt::NoModifier, on);
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(std::lround(200 + 5 / 0.16)), on.y()));
    EXPECT_EQ(named.size(), 1u);
}

} // namespace
