// The CBCT slice view: the clamped arc cosine, the panoramic-curve and nerve-point actions
// of its context menu with their undo steps, and its view state's undo.
#include "components/dicom/dicomwidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"

using Mivo::Components::ClampedAcos;
using Mivo::Components::DICOMWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A 40 x 40 x 40 volume of 0.5 mm voxels (20 mm a side about the origin) whose values grow
// along x, so that a slice is not one grey.
void FillGradientVolume(Mivo::Layers::LayerContainer& volume)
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
}

class DICOMWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        FillGradientVolume(study->GetLayers());
        // Slice view 1 of the CBCT layout: the plane of the layers.
        widget.reset(new DICOMWidget(nullptr, Vector(1, 0, 0), Vector(0, 1, 0), true));
        widget->resize(400, 300);
        widget->SetStudy(study.get());
        widget->FitView(nullptr);
    }
    void TearDown() override
    {
        widget.reset();
        HistoryManager::Instance().Clear();
    }

    std::vector<Point>& Curve()
    {
        auto& record = study->GetLayers().parameters.toothPositions;
        return record.curves[record.currentJaw == 1 ? 1 : 0];
    }
    // Puts the mouse on the curve point with that index.
    void MouseOn(const Point& p)
    {
        const Point s = widget->VolumeToScreen(p, Mivo::Math::Matrix());
        widget->SetMousePosition(int(std::lround(s.x)), int(std::lround(s.y)));
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    std::unique_ptr<DICOMWidget> widget;
};

} // namespace

TEST(ClampedAcosTest, ClampsJustOutsideTheDomain)
{
    EXPECT_EQ(ClampedAcos(1.0000001), 0.0);
    EXPECT_EQ(ClampedAcos(-1.0000001), 3.141592653589793);
    EXPECT_EQ(ClampedAcos(5.0), 0.0);
    EXPECT_DOUBLE_EQ(ClampedAcos(0.5), std::acos(0.5));
    EXPECT_DOUBLE_EQ(ClampedAcos(-1.0), std::acos(-1.0));
    EXPECT_DOUBLE_EQ(ClampedAcos(0.0), std::acos(0.0));
}

TEST_F(DICOMWidgetTest, CurvePointActionsFollowTheCurveRules)
{
    const std::vector<Point> four = {{-6, -4, 0}, {-2, 4, 0}, {2, 4, 0}, {6, -4, 0}};
    const std::vector<Point> five = {{-6, -4, 0}, {-2, 4, 0}, {0, 4, 0}, {2, 4, 0}, {6, -4, 0}};
    using Slot = void (DICOMWidget::*)();
    struct Case
    {
        const char* name;
        std::vector<Point> start;
        int under; // curve point under the mouse
        Slot slot;
        std::vector<Point> expected; // empty: unchanged
    } cases[] = {
        {"four takes one insertion after",
         four,
         1,
         &DICOMWidget::AddPointAfterPanoramicPointActionTriggered,
         {{-6, -4, 0}, {-2, 4, 0}, {0, 4, 0}, {2, 4, 0}, {6, -4, 0}}},
        {"four takes one insertion before",
         four,
         1,
         &DICOMWidget::AddPointBeforePanoramicPointActionTriggered,
         {{-6, -4, 0}, {-4, 0, 0}, {-2, 4, 0}, {2, 4, 0}, {6, -4, 0}}},
        {"after the last duplicates it",
         four,
         3,
         &DICOMWidget::AddPointAfterPanoramicPointActionTriggered,
         {{-6, -4, 0}, {-2, 4, 0}, {2, 4, 0}, {6, -4, 0}, {6, -4, 0}}},
        {"before the first prepends a copy",
         four,
         0,
         &DICOMWidget::AddPointBeforePanoramicPointActionTriggered,
         {{-6, -4, 0}, {-6, -4, 0}, {-2, 4, 0}, {2, 4, 0}, {6, -4, 0}}},
        {"five takes no insertion after",
         five,
         2,
         &DICOMWidget::AddPointAfterPanoramicPointActionTriggered,
         {}},
        {"five takes no insertion before",
         five,
         2,
         &DICOMWidget::AddPointBeforePanoramicPointActionTriggered,
         {}},
        {"five still removes", five, 2, &DICOMWidget::RemovePanoramicPointActionTriggered, four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        Curve() = c.start;
        MouseOn(c.start[size_t(c.under)]);
        ASSERT_EQ(widget->GetCurvePointIndex(), c.under);
        (widget.get()->*c.slot)();
        const std::vector<Point>& expected = c.expected.empty() ? c.start : c.expected;
        ASSERT_EQ(Curve().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(Curve()[i], expected[i]) << i;
        // A change is one undo step, which brings the curve back.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.expected.empty() ? 0 : 1);
        if (!c.expected.empty()) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(Curve().size(), c.start.size());
        }
    }
}

TEST_F(DICOMWidgetTest, ContextMenuOffersTheCurveActionsOnlyOverAPoint)
{
    Curve() = {{-6, -4, 0}, {-2, 4, 0}, {2, 4, 0}, {6, -4, 0}};
    const auto texts = [&]() {
        std::unique_ptr<QMenu> menu(widget->CreateContextMenu());
        QStringList list;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                list << action->text() + (action->isEnabled() ? "" : " (off)");
        return list;
    };
    widget->SetMousePosition(5, 5);
    // Outside the CBCT layout nothing answers the arrangement entries: they are left out.
    EXPECT_FALSE(texts().contains("1 + 3 views"));
    EXPECT_FALSE(texts().contains("Create panoramic view"));
    widget->SetLayoutActionsShown(true);
    EXPECT_TRUE(texts().contains("1 + 3 views"));
    EXPECT_TRUE(texts().contains("Create panoramic view"));
    EXPECT_FALSE(texts().contains("Add point after"));
    EXPECT_TRUE(texts().contains("Add implant"));
    EXPECT_TRUE(texts().contains("Remove all points"));
    MouseOn(Curve()[2]);
    EXPECT_TRUE(texts().contains("Add point after"));
    Curve().insert(Curve().begin(), Point(-8, -6, 0));
    EXPECT_TRUE(texts().contains("Add point after (off)"));

    // Remove all empties the curve as one undo step.
    widget->RemoveAllPanoramicPointActionTriggered();
    EXPECT_TRUE(Curve().empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Curve().size(), 5u);
}

TEST_F(DICOMWidgetTest, NervePointEditsNeedASelectedCurveObject)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto* nerve = new Mivo::Geometry::GeometryObject(scene, true);
    nerve->SetTypeCode(4711);
    // Scene coordinates: the volume's x and z turned half a turn about y.
    nerve->GetParameters().curvePoints = {{4, -2, 0}, {0, 2, 0}, {-4, -2, 0}};
    nerve->RebuildCurveMesh();
    scene->AppendGeometryObject(nerve);
    std::vector<Point>& points = nerve->GetParameters().curvePoints;

    // Without a selection the point under the mouse is not taken and nothing changes.
    const Point onScreen = widget->VolumeToScreen(Point(0, 2, 0), Mivo::Math::Matrix());
    widget->SetMousePosition(int(onScreen.x), int(onScreen.y));
    EXPECT_EQ(widget->GetSpecialPointIndex(), -1);
    widget->AddPointAfterSpecialPointActionTriggered();
    widget->RemoveSpecialPointActionTriggered();
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene->GetParameters().selectionIsObject = true;
    scene->GetParameters().selectedObjectType = 4711;
    widget->SetMousePosition(int(onScreen.x), int(onScreen.y));
    ASSERT_EQ(widget->GetSpecialPointIndex(), 1);
    struct Step
    {
        void (DICOMWidget::*slot)();
        std::vector<Point> expected;
    } steps[] = {
        {&DICOMWidget::AddPointAfterSpecialPointActionTriggered,
         {{4, -2, 0}, {0, 2, 0}, {-2, 0, 0}, {-4, -2, 0}}},
        {&DICOMWidget::AddPointBeforeSpecialPointActionTriggered,
         {{4, -2, 0}, {2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {-4, -2, 0}}},
        {&DICOMWidget::RemoveSpecialPointActionTriggered, {{4, -2, 0}, {2, 0, 0}, {-2, 0, 0}, {-4, -2, 0}}},
    };
    int undo = 0;
    for (const Step& step : steps) {
        // The mouse stays on the same point, whose index follows the insertions.
        widget->SetMousePosition(int(onScreen.x), int(onScreen.y));
        (widget.get()->*step.slot)();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), ++undo);
        ASSERT_EQ(points.size(), step.expected.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(points[i], step.expected[i]) << i;
    }
    HistoryManager::Instance().Undo();
    EXPECT_EQ(points.size(), 5u);
}

TEST_F(DICOMWidgetTest, FinishingNervePointsEndsThePointToolAsOneStep)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto& p = scene->GetParameters();
    // No tool and nothing picked: nothing to finish, no step.
    widget->FinishSetNerveObjectPointsActionTriggered();
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // Whatever a point tool left behind goes, the drill-guide region included.
    p.toolMode = 26;
    p.toolPoints = {Point(1, 2, 3)};
    p.planePoints = {Point(2, 3, 4)};
    p.viewLinePoints = {Point(3, 4, 5)};
    p.drillGuideSettings.points = {Point(4, 5, 6)};
    widget->FinishSetNerveObjectPointsActionTriggered();
    EXPECT_EQ(p.toolMode, 0);
    EXPECT_TRUE(p.toolPoints.empty());
    EXPECT_TRUE(p.planePoints.empty());
    EXPECT_TRUE(p.viewLinePoints.empty());
    EXPECT_TRUE(p.drillGuideSettings.points.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetParameters().toolMode, 26);
    EXPECT_EQ(scene->GetParameters().drillGuideSettings.points.size(), 1u);
}

TEST_F(DICOMWidgetTest, ViewStateChangesUndoWhole)
{
    const float fitted = widget->GetZoom();
    EXPECT_GT(fitted, 0.0f);
    widget->SetZoomAndPan(0.05f, Point(12, -7, 0), nullptr);
    EXPECT_FLOAT_EQ(widget->GetZoom(), 0.05f);
    widget->SetPlane(Point(0, 1, 0), Vector(0, 0, -1), 1, false, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_FALSE(widget->IsCurrentAxisPlane());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(widget->IsCurrentAxisPlane());
    EXPECT_EQ(widget->GetPlanePoint(), Point(1, 0, 0));
    EXPECT_FLOAT_EQ(widget->GetPan().x, 12.0f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(widget->GetZoom(), fitted);
    EXPECT_FLOAT_EQ(widget->GetPan().x, 0.0f);

    // The view-point setter of the panoramic layout records into the set it is given.
    Mivo::History::HistorySet set;
    widget->SetViewPoints(Point(0, 1, 0), Point(0, 0, 1), &set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(widget->GetPlaneDirection(), Vector(0, 0, 1));
}

TEST_F(DICOMWidgetTest, SliceShowsTheVolumeThroughTheWindow)
{
    const QImage image = widget->RenderSlice();
    ASSERT_EQ(image.size(), QSize(400, 300));
    // Values grow along x: the left of the volume darker than its right, black outside.
    const QRgb left = image.pixel(200 - 60, 150), right = image.pixel(200 + 60, 150);
    EXPECT_LT(qGray(left), qGray(right));
    EXPECT_EQ(qGray(image.pixel(2, 150)), 0);
    // Without a study the widget draws nothing of a volume.
    widget->SetStudy(nullptr);
    EXPECT_EQ(qGray(widget->RenderSlice().pixel(200 + 60, 150)), 0);
}

TEST_F(DICOMWidgetTest, WheelTurnsAreOneStepEach)
{
    const auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
        for (int i = 0; i < notches; ++i) {
            QWheelEvent event(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget.get(), &event);
        }
    };
    // The plain wheel moves the plane of the layers along its normal by whole voxels.
    turn(3, Qt::NoModifier);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_NEAR(std::fabs(study->GetLayers().GetAxis(true).position.z), 1.5f, 1e-4f);
    // With Ctrl it zooms about the middle: three notches, one more step.
    const float zoom = widget->GetZoom();
    turn(3, Qt::ControlModifier);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_NEAR(widget->GetZoom(), zoom / (1.1f * 1.1f * 1.1f), 1e-5f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(widget->GetZoom(), zoom);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->GetLayers().GetAxis(true).position.z, 0.0f);
}

TEST_F(DICOMWidgetTest, AddImplantAsksForTheVolumePointUnderTheMouse)
{
    int requests = 0;
    Point asked;
    bool flag = true;
    QObject::connect(widget.get(), &DICOMWidget::AddImplantRequested,
                     [&](Mivo::Studies::Study* s, Vector, Vector, Point p, bool upperJaw, QWidget* from) {
                         ++requests;
                         EXPECT_EQ(s, study.get());
                         EXPECT_EQ(from, widget.get());
                         asked = p;
                         flag = upperJaw;
                     });
    widget->SetMousePosition(260, 120);
    const Point volume = widget->ScreenToVolume(260, 120);
    widget->AddImplantActionTriggered(false);
    ASSERT_EQ(requests, 1);
    // Scene coordinates: x and z turned.
    EXPECT_EQ(asked, Point(-volume.x, volume.y, -volume.z));
    EXPECT_NEAR(volume.x, 60.0f * widget->GetZoom(), 1e-3f);
    EXPECT_FALSE(flag);
    EXPECT_EQ(widget->GetPendingClick(), -1);
    // The slot without a flag places into the upper jaw; without a study nothing is asked.
    widget->AddImplantActionTriggered();
    EXPECT_TRUE(flag);
    widget->SetStudy(nullptr);
    widget->AddImplantActionTriggered();
    EXPECT_EQ(requests, 2);
}
