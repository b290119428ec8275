// The cross-section grid of the panoramic layout: its slice layouts with their scale rule
// and undo step, the cells it draws from the volume's slices, the implant sections of the
// positioning layouts and of a turn of its own, "Add implant" through the cell under the
// mouse, the merged moves along the curve and the selected curve's points under the mouse.
#include "components/dicom/panoramicsliceswidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "layers/crosssection.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"

using Mivo::Components::PanoramicSlicesWidget;
using Mivo::History::HistoryManager;
using Mivo::Layers::CrossSection;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A 40 x 40 x 40 volume of 0.5 mm voxels (20 mm a side about the origin) whose values grow
// along x, a jaw plane across y and a straight curve of 16 mm along x: 15 slices 1 mm apart,
// each showing a different grey.
void PanoramicSlicesTestFillVolume(LayerContainer& volume)
{
    for (int z = 0; z < 40; ++z) {
        Mivo::Layers::Layer* layer = volume.AddLayer(40, 40, 16);
        ASSERT_NE(layer, nullptr);
        std::vector<uint16_t>& samples = layer->GetSamples();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                samples[size_t(y) * 40 + size_t(x)] = uint16_t(100 * x + z);
    }
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.UpdateRanges(65535, 65535, 65535, 65535, true);
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Point(1, 0, 0);
    record.referencePoints[0][1] = Point(0, 0, 1);
    record.curves[0] = {Point(-8, 0, 0), Point(8, 0, 0)};
}

class PanoramicSlicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        PanoramicSlicesTestFillVolume(study->GetLayers());
        widget.reset(new PanoramicSlicesWidget());
        widget->resize(301, 200);
        widget->SetStudy(study.get());
    }
    void TearDown() override
    {
        widget.reset();
        HistoryManager::Instance().Clear();
    }
    LayerContainer& Volume() { return study->GetLayers(); }
    HistoryManager& History() { return HistoryManager::Instance(); }
    void MouseMove(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &event);
    }
    // The grey of widget pixel (x, y) as last rendered.
    int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

    std::unique_ptr<Mivo::Studies::Study> study;
    std::unique_ptr<PanoramicSlicesWidget> widget;
};

} // namespace

TEST_F(PanoramicSlicesTest, SliceLayoutsFillTheirGridWithTheScaleRuleAsOneStep)
{
    using Slot = void (PanoramicSlicesWidget::*)();
    const struct
    {
        Slot slot;
        int columns, rows;
    } cases[] = {{&PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered, 1, 1},
                 {&PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered, 2, 1},
                 {&PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered, 3, 2},
                 {&PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered, 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        History().Clear();
        const float before = widget->GetScale();
        (widget.get()->*c.slot)();
        EXPECT_EQ(History().GetUndoCount(), 1);
        EXPECT_EQ(Volume().parameters.sliceColumns, c.columns);
        EXPECT_EQ(Volume().parameters.sliceRows, c.rows);
        // The larger of slice size / (width / columns) and slice size / (height / rows).
        const float expected = std::max(20.0f / float(301 / c.columns), 20.0f / float(200 / c.rows));
        EXPECT_FLOAT_EQ(widget->GetScale(), expected);
        const QImage image = widget->RenderSlices().copy();
        ASSERT_EQ(widget->GetCells().size(), size_t(c.columns * c.rows));
        const int w = 301 / c.columns, h = 200 / c.rows;
        std::vector<int> greys;
        for (int i = 0; i < c.columns * c.rows; ++i) {
            const auto& cell = widget->GetCells()[size_t(i)];
            EXPECT_EQ(cell.x, w * (i % c.columns));
            EXPECT_EQ(cell.y, h * (i / c.columns));
            EXPECT_EQ(cell.width, w);
            EXPECT_EQ(cell.height, h);
            greys.push_back(Grey(image, cell.x + w / 2, cell.y + h / 2));
            EXPECT_GT(greys.back(), 0) << "cell " << i << " is drawn";
        }
        // Each cell shows its own slice along the curve: the greys change along x.
        if (greys.size() > 1) {
            EXPECT_NE(greys.front(), greys.back());
        }
        History().Undo();
        EXPECT_FLOAT_EQ(widget->GetScale(), before);
    }
    // The cells follow the volume's slices: the first is the current one.
    std::vector<CrossSection> all;
    Volume().ComputeCrossSections(nullptr, 1.0f, nullptr, all, 0, false);
    Volume().parameters.currentSlice = 4;
    widget->RenderSlices();
    ASSERT_FALSE(widget->GetCells().empty());
    // The cells hold the slice in the volume's own sense (x and z negated).
    const auto toVolume = [](const Point& p) { return Point(-p.x, p.y, -p.z); };
    EXPECT_EQ(widget->GetCells()[0].points[0], toVolume(all[4].centre));
    EXPECT_EQ(widget->GetCells()[0].points[1], toVolume(all[4].across));
    EXPECT_EQ(widget->GetCells()[0].points[2], toVolume(all[4].up));
}

TEST_F(PanoramicSlicesTest, AddImplantMapsTheMouseInItsCellAndNothingOutside)
{
    widget->Nuber3x2SlicesActionTriggered();
    widget->RenderSlices();
    ASSERT_EQ(widget->GetCells().size(), 6u);
    Mivo::Math::RegisterMathMetaTypes();
    qRegisterMetaType<Mivo::Studies::Study*>("Mivo::Studies::Study*");
    QSignalSpy spy(widget.get(), &PanoramicSlicesWidget::AddImplantRequested);
    // The column left over right of the grid, and outside the widget: no cell, no implant.
    for (const QPoint& outside : {QPoint(300, 50), QPoint(-1, 10), QPoint(10, 200)}) {
        widget->SetLastMousePosition(outside.x(), outside.y());
        widget->AddImplantActionTriggered();
        EXPECT_EQ(spy.count(), 0) << outside.x() << ", " << outside.y();
    }
    // Cell 4 (second row, middle), 7 right of and 9 above its centre, pan (2, -3): the
    // offset (7 - 2, -9 + 3) through the cell's points and the scale, half a turn about y.
    widget->GetHistoryPanoramicRecord().pan[0] = 2.0;
    widget->GetHistoryPanoramicRecord().pan[1] = -3.0;
    widget->RenderSlices();
    const auto cell = widget->GetCells()[4];
    widget->SetLastMousePosition(cell.x + cell.width / 2 + 7, cell.y + cell.height / 2 - 9);
    widget->AddImplantActionTriggered(false);
    ASSERT_EQ(spy.count(), 1);
    const QList<QVariant> args = spy.takeFirst();
    Point expected;
    Volume().GetOffsetPoint(expected, cell.points[0], Vector(cell.points[1]), Vector(cell.points[2]), 5, -6,
                            widget->GetScale());
    EXPECT_EQ(args.at(3).value<Point>(), Point(-expected.x, expected.y, -expected.z));
    EXPECT_EQ(args.at(1).value<Vector>(), Vector(cell.points[1]));
    EXPECT_EQ(args.at(2).value<Vector>(), Vector(cell.points[2]));
    EXPECT_FALSE(args.at(4).toBool());
}

TEST_F(PanoramicSlicesTest, MovesAlongTheCurveMergeWhileTheirStepIsOnTop)
{
    for (int v = 1; v <= 5; ++v)
        widget->MoveSlicesTo(v);
    EXPECT_EQ(Volume().parameters.currentSlice, 5);
    EXPECT_EQ(History().GetUndoCount(), 1);
    widget->MoveSlicesTo(500); // the volume clamps it to its last slice
    EXPECT_EQ(Volume().parameters.currentSlice, 14);
    EXPECT_EQ(History().GetUndoCount(), 1);

    widget->Nuber2x1SlicesActionTriggered(); // another step in between
    widget->MoveSlicesTo(3);
    widget->MoveSlicesTo(2);
    EXPECT_EQ(History().GetUndoCount(), 3);
    History().Undo();
    EXPECT_EQ(Volume().parameters.currentSlice, 14);
    History().Undo();
    History().Undo();
    EXPECT_EQ(Volume().parameters.currentSlice, 0);
}

TEST_F(PanoramicSlicesTest, ImplantSectionsShowInThePositioningLayoutsAndOnATurnOfItsOwn)
{
    Volume().GetAxis(false).angles = Point(10, 20, 30);
    Volume().parameters.sliceRotation = 15;
    // Positioning in the upper jaw: two cells side by side, the section and the one across.
    Volume().SetSlicesLayout(1, 2, 1);
    widget->Refit(nullptr, false);
    EXPECT_FLOAT_EQ(widget->GetScale(), std::max(20.0f / 150.0f, 20.0f / 200.0f));
    QImage image = widget->RenderSlices().copy();
    ASSERT_EQ(widget->GetCells().size(), 2u);
    for (int k = 0; k < 2; ++k) {
        CrossSection section;
        ASSERT_TRUE(Volume().ComputeImplantSection(nullptr, 1.0f, nullptr, section, 90 * k));
        const auto& cell = widget->GetCells()[size_t(k)];
        EXPECT_EQ(cell.x, 150 * k);
        EXPECT_EQ(cell.width, 150);
        EXPECT_EQ(cell.height, 200);
        EXPECT_EQ(cell.points[0], section.centre);
        EXPECT_EQ(cell.points[1], section.across) << k;
        EXPECT_EQ(cell.points[2], section.up);
        EXPECT_GT(Grey(image, cell.x + 75, 100), 0);
    }

    // A turn of its own: one cell filling the widget, whatever the volume's layout.
    widget->SetImplantSectionTurn(90);
    widget->Refit(nullptr, false);
    EXPECT_FLOAT_EQ(widget->GetScale(), std::max(20.0f / 301.0f, 20.0f / 200.0f));
    image = widget->RenderSlices().copy();
    ASSERT_EQ(widget->GetCells().size(), 1u);
    CrossSection turned;
    ASSERT_TRUE(Volume().ComputeImplantSection(nullptr, 1.0f, nullptr, turned, 90));
    EXPECT_EQ(widget->GetCells()[0].points[1], turned.across);
    EXPECT_EQ(widget->GetCells()[0].width, 301);
    EXPECT_GT(Grey(image, 150, 100), 0);
    // No volume, no cell.
    widget->SetStudy(nullptr);
    widget->RenderSlices();
    EXPECT_TRUE(widget->GetCells().empty());
}

TEST_F(PanoramicSlicesTest, TheSelectedCurvesPointUnderTheMouseIsTheSpecialPoint)
{
    widget->Nuber1x1SlicesActionTriggered();
    widget->RenderSlices();
    ASSERT_EQ(widget->GetCells().size(), 1u);
    const auto cell = widget->GetCells()[0];
    // A nerve through the first slice's centre, 2 mm along its up direction, plus a point
    // far from the slice.
    const Point onSlice = cell.points[0] + cell.points[2] * 2.0f;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto* nerve = new Mivo::Geometry::GeometryObject(scene, true);
    nerve->SetTypeCode(4711);
    nerve->GetParameters().curvePoints = {Point(-5, 0, 0), Point(-onSlice.x, onSlice.y, -onSlice.z)};
    nerve->RebuildCurveMesh();
    scene->AppendGeometryObject(nerve);
    const QPoint at(cell.x + cell.width / 2, cell.y + cell.height / 2 + int(2.0f / widget->GetScale()));

    MouseMove(at);
    EXPECT_EQ(widget->GetSpecialPointIndex(), -1) << "not while the nerve is not selected";
    scene->GetParameters().selectionIsObject = true;
    scene->GetParameters().selectedObjectType = 4711;
    MouseMove(at + QPoint(1, 0));
    EXPECT_EQ(widget->GetSpecialPointIndex(), 1);
    MouseMove(at + QPoint(20, 0));
    EXPECT_EQ(widget->GetSpecialPointIndex(), -1);
    MouseMove(at);
    ASSERT_EQ(widget->GetSpecialPointIndex(), 1);
    widget->AddPointBeforeSpecialPointActionTriggered();
    EXPECT_EQ(nerve->GetParameters().curvePoints.size(), 3u);
    EXPECT_EQ(History().GetUndoCount(), 2);
}
