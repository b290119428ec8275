// The orientation panel: buttons that mirror the scene's Frankfurt picking state, Done that
// orients the scene only with exactly four points (by the chosen method, through each
// point's object), Cancel as one undo step, and the natural-head requests.
#include "components/tabwidgets/orientationtabwidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"

using Mivo::Components::OrientationTabWidget;

namespace {

constexpr int kJaw = 0x0B00;

class OrientationPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(true));
        scene = study->GetActiveGeometry();
        // The points are picked on a jaw lifted by 10 mm: they count in world coordinates.
        Mivo::Geometry::GeometryObject* jaw = scene->AddGeometryObject(kJaw, L"Upper jaw");
        Mivo::Math::Matrix lift;
        lift.Translate(0.0f, 0.0f, 10.0f);
        jaw->SetMatrix(lift);
        panel.reset(new OrientationTabWidget(nullptr));
        panel->SetStudy(study.get());
    }
    void TearDown() override
    {
        panel.reset();
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // Orbitale in front, the two porions either side, the fourth point 5 mm to the right.
    void Pick(int count)
    {
        const Mivo::Math::Point points[5] = {{0, 50, 0}, {40, 0, 0}, {-40, 0, 0}, {5, 20, 7}, {1, 1, 1}};
        scene->GetParameters().pickedPoints.clear();
        for (int i = 0; i < count; ++i) {
            Mivo::Math::GeometryObjectPoint p;
            p.point = points[i];
            p.typeCode = kJaw;
            scene->GetParameters().pickedPoints.push_back(p);
        }
        panel->SetStudy(study.get());
    }
    Mivo::Math::Point Mapped(const Mivo::Math::Point& p) const
    {
        return p.Transform(scene->GetParameters().sceneMatrix);
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::unique_ptr<OrientationTabWidget> panel;
};

void ExpectNear(const Mivo::Math::Point& actual, const Mivo::Math::Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

} // namespace

TEST_F(OrientationPanel, ButtonsFollowThePickingStateAndNoStudyDisablesAll)
{
    struct Row
    {
        bool pick, cancel, done;
    };
    auto expect = [&](Row row, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(panel->GetPickButton()->isEnabled(), row.pick);
        EXPECT_EQ(panel->GetCancelButton()->isEnabled(), row.cancel);
        EXPECT_EQ(panel->GetDoneButton()->isEnabled(), row.done);
        for (QPushButton* b : {panel->GetFrontButton(), panel->GetLeftButton(), panel->GetRightButton()})
            EXPECT_TRUE(b->isEnabled());
    };
    expect({true, false, false}, "not picking");
    panel->GetPickButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 2);
    panel->SetStudy(study.get());
    expect({false, true, false}, "picking, no points");
    Pick(3);
    expect({false, true, false}, "three points");
    Pick(4);
    expect({false, true, true}, "four points");
    Pick(5);
    expect({false, true, false}, "five points");

    panel->SetStudy(nullptr);
    for (QPushButton* b : {panel->GetPickButton(), panel->GetCancelButton(), panel->GetDoneButton(),
                           panel->GetFrontButton(), panel->GetLeftButton(), panel->GetRightButton()})
        EXPECT_FALSE(b->isEnabled());
    // Slots without a study do nothing.
    panel->PickFrankfurtPointsButtonClickedSlot();
    panel->DonePickFrankfurtPointsButtonClickedSlot();
    panel->CancelPickFrankfurtPointsButtonClickedSlot();
    EXPECT_EQ(scene->GetToolMode(), 2);
}

TEST_F(OrientationPanel, DoneOrientsOnlyWithExactlyFourPoints)
{
    panel->GetPickButton()->click();
    const Mivo::Math::Matrix before = scene->GetParameters().sceneMatrix;
    for (int count : {3, 5}) {
        SCOPED_TRACE(count);
        Pick(count);
        const int undo = Mivo::History::HistoryManager::Instance().GetUndoCount();
        panel->DonePickFrankfurtPointsButtonClickedSlot();
        EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undo);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(scene->GetParameters().sceneMatrix.m[i], before.m[i]);
        EXPECT_EQ(scene->GetToolMode(), 2);
    }

    // First method: the porions (second and third point) are the pair; the fourth point puts
    // the origin on their line at x = 5, at the jaw's height. z follows the plane's normal,
    // y the normal of the upright plane through the pair.
    Pick(4);
    ASSERT_EQ(panel->GetMethodBox()->currentIndex(), 0);
    panel->GetDoneButton()->click();
    ExpectNear(Mapped({0, 0, 0}), {5, 0, 10});
    ExpectNear(Mapped({0, 0, 1}), {5, 0, 11});
    ExpectNear(Mapped({0, 1, 0}), {5, -1, 10});
    ExpectNear(Mapped({1, 0, 0}), {4, 0, 10});
    EXPECT_EQ(scene->GetToolMode(), 0);
}

TEST_F(OrientationPanel, SecondMethodPairsTheFirstAndThirdPoint)
{
    panel->GetMethodBox()->setCurrentIndex(1);
    EXPECT_EQ(panel->GetMethodPages()->currentIndex(), 1);
    panel->GetPickButton()->click();
    Pick(4);
    panel->GetDoneButton()->click();
    // The line from (0, 50) to (-40, 0) meets the plane through (5, 20) across it at
    // t = 13/41.
    const float t = 13.0f / 41.0f;
    ExpectNear(Mapped({0, 0, 0}), {-40 * t, 50 - 50 * t, 10});
    ExpectNear(Mapped({0, 0, 1}), {-40 * t, 50 - 50 * t, 11});
}

TEST_F(OrientationPanel, CancelEmptiesThePointsAsOneUndoStep)
{
    panel->GetPickButton()->click();
    Pick(2);
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    const int undo = history.GetUndoCount();
    panel->GetCancelButton()->click();
    EXPECT_EQ(history.GetUndoCount(), undo + 1);
    EXPECT_TRUE(scene->GetParameters().pickedPoints.empty());
    EXPECT_EQ(scene->GetToolMode(), 0);
    history.Undo();
    EXPECT_EQ(scene->GetParameters().pickedPoints.size(), 2u);
    EXPECT_EQ(scene->GetToolMode(), 2);
}

TEST_F(OrientationPanel, NaturalHeadButtonsEmitTheirAngleAndShowOnlyWithAReceiver)
{
    EXPECT_TRUE(panel->GetNaturalHeadBox()->isHidden());
    QSignalSpy spy(panel.get(), &OrientationTabWidget::SetNaturalHeadPositioningFromCurrentView);
    panel->SetStudy(study.get());
    EXPECT_FALSE(panel->GetNaturalHeadBox()->isHidden());
    panel->GetLeftButton()->click();
    panel->GetRightButton()->click();
    panel->GetFrontButton()->click();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].toFloat(), 90.0f);
    EXPECT_EQ(spy[1][0].toFloat(), -90.0f);
    EXPECT_EQ(spy[2][0].toFloat(), 0.0f);
}
