// The superimposition layout on its own, with a study of a moved jaw copy and the original
// as reference model: pairs through the layout's picking slots, the action states, the pair
// check, the volume sections and the common transformation of the two small views.
#include "../../geometry/superimposition/superimpositionscene.h"
#include "applicationsettings/applicationsettings.h"
#include "comparisonfixture.h"
#include "components/views/glwidget.h"
#include "components/views/superimpositionviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "../testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "geometry/scenepicking.h"
#include "geometry/scenesuperimposition.h"
#include "support/testutil.h"
#include <cmath>
#include <memory>

using Mivo::Components::GLWidget;
using Mivo::Components::SuperimpositionViewWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// The type code decides which view draws an object: 0x0001 falls in the upper view's ordinary
// range, 0x20201 in the lower view's, which starts at 0x20000.
constexpr int kUpperJaw = 0x0001;
constexpr int kReference = 0x20201;

// Makes the pick a view would report, without any rendering. The point is in the object's own
// coordinates, before its matrix is applied, and the offset shifts it there. The face index is a
// fixed 0, not a face that touches the vertex.
GeometryObjectPoint Pick(const GeometryObject* object, uint32_t vertex, const Point& offset = Point(0, 0, 0))
{
    GeometryObjectPoint p;
    p.point = object->GetVertices()[vertex].position + offset;
    p.typeCode = object->GetType();
    p.faceIndex = 0;
    return p;
}

// Both objects are built from the same mesh, so vertex i of the moved copy and vertex i of the
// reference are the same spot on the jaw. The tests use this to form exact pairs by index alone.
class SuperimpositionLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        HistoryManager::Instance().Clear();
        jaw = SuperimpositionTest::ReadStlMesh(TestUtil::DataPath("sample_upper_10k.stl"));
        ASSERT_FALSE(jaw.points.empty());
        study.reset(new Study(true));
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        moved = SuperimpositionTest::AddMesh(*scene, kUpperJaw, jaw, ComparisonTest::KnownMove());
        reference = SuperimpositionTest::AddMesh(*scene, kReference, jaw);
        ASSERT_TRUE(moved && reference);
        // The sink is a static hook shared by the whole program. It captures this fixture, so
        // TearDown has to reset it or a later message would reach a destroyed object. Only titles
        // are recorded.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink =
            [this](const QString& title, const QString&) { asked << title; };
        layout.reset(new SuperimpositionViewWidget());
        layout->resize(1000, 800);
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get(), TestUtil::kWindowWaitMs));
        layout->SetStudy(study.get());
        layout->UpdateActions();
    }
    void TearDown() override
    {
        // The layout was given a bare pointer to the study, so it is destroyed first.
        layout.reset();
        study.reset();
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = nullptr;
        HistoryManager::Instance().Clear();
    }

    SuperimpositionTest::Mesh jaw;
    std::unique_ptr<Study> study;
    // This and the two object pointers below are borrowed from the study and must not be used
    // after it is reset.
    Geometry* scene = nullptr;
    GeometryObject* moved = nullptr;
    GeometryObject* reference = nullptr;
    std::unique_ptr<SuperimpositionViewWidget> layout;
    // Titles of the messages raised so far, in order; an empty list means the pair check had no
    // objection.
    QStringList asked;
};

TEST_F(SuperimpositionLayoutTest, NewLayoutFocusesTheBigViewAndDrawsTheOrdinaryRanges)
{
    SuperimpositionViewWidget fresh;
    EXPECT_EQ(fresh.GetFocusedGLWidget(), fresh.GetBigView());
    EXPECT_FALSE(fresh.GetCommonTransformationAction()->isChecked());
    // The lists are compared element by element, so the order of the toolbar buttons counts as
    // well as their presence.
    EXPECT_EQ(fresh.GetToolBar()->actions(),
              QList<QAction*>({fresh.GetSuperimposeAction(), fresh.GetClearPointsAction(),
                               fresh.GetClearLastUpAction(), fresh.GetClearLastDownAction()}));
    // Ordinary study: own objects above, compared models below, everything in the big view.
    EXPECT_EQ(layout->GetFirstDrawnType(layout->GetUpperView()), 0);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetUpperView()), 0x20000);
    EXPECT_EQ(layout->GetFirstDrawnType(layout->GetLowerView()), 0x20000);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetLowerView()), -2);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetBigView()), -2);
    EXPECT_FALSE(layout->IsVolumeShown(layout->GetUpperView()));
    // Single mode lifts the upper view's limit of 0x20000 and gives it the same last type as the
    // big view.
    scene->Superimposition().SetSuperimpositionSingleMode(true);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetUpperView()), -2);
    // Comparison study: the first compared study above, the second below.
    study->comparison = 1;
    // Each compared study takes 0x200 codes: 0x20001 to 0x20200, then 0x20201 to 0x20400 with no
    // gap or overlap. Single mode is still on here, yet the upper view ends at 0x20200, so the
    // comparison ranges take precedence.
    EXPECT_EQ(layout->GetFirstDrawnType(layout->GetUpperView()), 0x20001);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetUpperView()), 0x20200);
    EXPECT_EQ(layout->GetFirstDrawnType(layout->GetLowerView()), 0x20201);
    EXPECT_EQ(layout->GetLastDrawnType(layout->GetLowerView()), 0x20400);
    // The enabled states are brought up to date by this call, so it has to follow the change of
    // the study and precede the checks.
    layout->UpdateActions();
    EXPECT_FALSE(layout->GetFrontSectionAction()->isEnabled());
    EXPECT_FALSE(layout->GetSingleModeAction()->isEnabled());
}

TEST_F(SuperimpositionLayoutTest, ThreeExactPairsThroughTheSlotsSuperimposeTheCopy)
{
    const uint32_t n = moved->GetVertexCount();
    // Spread over the vertex list so the picks do not sit together: with 9000 vertices they would
    // be 5, 3000 and 6000.
    const uint32_t picks[] = {5, n / 3, (2 * n) / 3};
    for (uint32_t i : picks)
        layout->GeometryObjectPointPickedSlot(layout->GetUpperView(), Pick(moved, i));
    // A mesh pick in the big view adds nothing.
    layout->GeometryObjectPointPickedSlot(layout->GetBigView(), Pick(moved, 9));
    // One target is held back on purpose. With 3 model points against 2 targets Superimpose must
    // stay disabled, and it becomes available only once the third target makes the counts equal.
    for (int k = 0; k < 2; ++k)
        layout->GeometryObjectPointPickedSlot(layout->GetLowerView(), Pick(reference, picks[k]));
    layout->UpdateActions();
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount(), 3u);
    EXPECT_EQ(scene->GetSuperimpositionVolumePointCount(), 2u);
    EXPECT_FALSE(layout->GetSuperimposeAction()->isEnabled());
    // Single mode can be switched only while no points are set; the last test finds the same
    // action enabled in a scene without points.
    EXPECT_FALSE(layout->GetSingleModeAction()->isEnabled());
    EXPECT_TRUE(layout->GetClearLastDownAction()->isEnabled());
    layout->GeometryObjectPointPickedSlot(layout->GetLowerView(), Pick(reference, picks[2]));
    // Finishing a pick is what runs the pair check, and exact pairs must pass it without a
    // message.
    layout->FinishGeometryObjectPointPickedSlot(layout->GetLowerView());
    EXPECT_TRUE(asked.isEmpty());
    layout->UpdateActions();
    ASSERT_TRUE(layout->GetSuperimposeAction()->isEnabled());

    layout->GetSuperimposeAction()->trigger();
    // Superimposing changes the object's placement, so each vertex goes through the current matrix
    // before it is compared with the same vertex of the original mesh. Taking the worst of all
    // vertices, not just the three picked ones, catches an error that grows away from the picks.
    double worst = 0.0;
    for (uint32_t i = 0; i < n; ++i) {
        const Point placed =
            moved->GetVertices()[i].position.Transform(scene->Picking().GetGeometryObjectMatrix(kUpperJaw));
        worst = std::max(worst, double((placed - jaw.points[i]).Length()));
    }
    EXPECT_LT(worst, 0.01);
    layout->UpdateActions();
    // Both actions go off again after superimposing, so the same pairs cannot be applied a second
    // time.
    EXPECT_FALSE(layout->GetSuperimposeAction()->isEnabled());
    EXPECT_FALSE(layout->GetClearPointsAction()->isEnabled());
}

TEST_F(SuperimpositionLayoutTest, CloseAgreeingPairsPassAndTheLastPointsCanGo)
{
    layout->GeometryObjectPointPickedSlot(layout->GetUpperView(), Pick(moved, 0));
    layout->GeometryObjectPointPickedSlot(layout->GetLowerView(), Pick(reference, 0));
    layout->GeometryObjectPointPickedSlot(layout->GetUpperView(), Pick(moved, 3000));
    // There are two model points but only one target here, so the second pair is incomplete and
    // the check has to stay silent.
    layout->FinishGeometryObjectPointPickedSlot(layout->GetUpperView());
    EXPECT_TRUE(asked.isEmpty());
    // A target shifted by 0.5 mm changes its distance to the other target by at most 0.5 mm, which
    // the check tolerates; the next test shows that 6 mm is too much.
    layout->GeometryObjectPointPickedSlot(layout->GetLowerView(), Pick(reference, 3000, Point(0.5f, 0, 0)));
    layout->FinishGeometryObjectPointPickedSlot(layout->GetLowerView());
    EXPECT_TRUE(asked.isEmpty());
    // The points stay; the user removes the wrong one.
    EXPECT_EQ(scene->GetSuperimpositionVolumePointCount(), 2u);
    // Each of the two clear-last actions shortens only its own list: the targets go from 2 to 1,
    // then the model points from 2 to 1.
    layout->GetClearLastDownAction()->trigger();
    EXPECT_EQ(scene->GetSuperimpositionVolumePointCount(), 1u);
    layout->GetClearLastUpAction()->trigger();
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount(), 1u);
    layout->GetClearPointsAction()->trigger();
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount() + scene->GetSuperimpositionVolumePointCount(), 0u);
    // Clearing both lists is a single history step, so one Undo brings back the point on each
    // side.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount(), 1u);
    EXPECT_EQ(scene->GetSuperimpositionVolumePointCount(), 1u);
}

TEST_F(SuperimpositionLayoutTest, APairSixMillimetresOffIsSuspicious)
{
    // The second target 6 mm farther along the pair's direction: the distances differ by 6 mm.
    GeometryObjectPoint first = Pick(moved, 0);
    // The copy keeps the type code, so both points go through the same matrix. The second need not
    // lie on the mesh, since only the distance of 20 mm matters.
    GeometryObjectPoint second = first;
    second.point = first.point + Point(20, 0, 0);
    layout->GeometryObjectPointPickedSlot(layout->GetUpperView(), first);
    layout->GeometryObjectPointPickedSlot(layout->GetUpperView(), second);
    Point target;
    ASSERT_TRUE(scene->Picking().TransformGeometryObjectPoint(first, &target));
    // The targets go straight into the scene, past the layout's slots, so no check happens before
    // the finish slot is called below.
    scene->Superimposition().AddSuperimpositionTargetPoint(target);
    Point farTarget;
    ASSERT_TRUE(scene->Picking().TransformGeometryObjectPoint(second, &farTarget));
    // The shift must run along the line between the targets. There it turns 20 mm into 26 mm,
    // while 6 mm sideways would give only about 20.9 mm, a difference of less than 1 mm.
    const Point direction = (farTarget - target) / (farTarget - target).Length();
    scene->Superimposition().AddSuperimpositionTargetPoint(farTarget + direction * 6.0f);
    // The finish slot for volume picks runs the pair check too, just as the one for mesh picks
    // does.
    layout->FinishVolumePointPickedSlot(layout->GetLowerView());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Suspicious points"));
}

TEST_F(SuperimpositionLayoutTest, SectionsToggleAndCommonTransformationCouplesTheSmallViews)
{
    QAction* front = layout->GetFrontSectionAction();
    front->trigger();
    EXPECT_EQ(layout->GetLowerView()->GetViewState().volumeClipSide, 3);
    EXPECT_EQ(layout->GetBigView()->GetViewState().volumeClipSide, 3);
    // The check mark follows the view state only after this call.
    layout->UpdateActions();
    EXPECT_TRUE(front->isChecked());
    // The left section replaces the front one rather than adding to it, since a view holds a
    // single clip side.
    layout->GetLeftSectionAction()->trigger();
    EXPECT_EQ(layout->GetLowerView()->GetViewState().volumeClipSide, 1);
    // Each trigger toggles its own section, so the clip side goes from 1 to 0, to 3 with the front
    // section on, and back to 0.
    layout->GetLeftSectionAction()->trigger();
    front->trigger();
    front->trigger();
    EXPECT_EQ(layout->GetLowerView()->GetViewState().volumeClipSide, 0);
    EXPECT_EQ(layout->GetBigView()->GetViewState().volumeClipSide, 0);
    layout->UpdateActions();
    EXPECT_FALSE(front->isChecked());

    // Emptied here so that the undo count below covers the wheel turn alone.
    HistoryManager::Instance().Clear();
    layout->GetCommonTransformationAction()->setChecked(true);
    GLWidget* upper = layout->GetUpperView();
    GLWidget* lower = layout->GetLowerView();
    GLWidget* big = layout->GetBigView();
    const float upperZoom = upper->GetViewState().zoom;
    const float lowerZoom = lower->GetViewState().zoom;
    const float bigZoom = big->GetViewState().zoom;
    const QPoint centre(upper->width() / 2, upper->height() / 2);
    // An angle delta of 120 is one notch of an ordinary wheel. sendEvent delivers it before
    // returning, so the zooms can be read at once.
    QWheelEvent wheel(centre, upper->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(upper, &wheel);
    EXPECT_NE(upper->GetViewState().zoom, upperZoom);
    EXPECT_NE(lower->GetViewState().zoom, lowerZoom);
    // Only the direction of the two zooms is compared, not the amount.
    EXPECT_EQ((upper->GetViewState().zoom > upperZoom), (lower->GetViewState().zoom > lowerZoom));
    EXPECT_EQ(big->GetViewState().zoom, bigZoom);
    // The coupled zoom of two views is recorded as one step, so a single Undo has to restore both.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(upper->GetViewState().zoom, upperZoom);
    EXPECT_EQ(lower->GetViewState().zoom, lowerZoom);

    // Zooming the big view changes only the big view.
    QWheelEvent bigWheel(QPoint(big->width() / 2, big->height() / 2), big->mapToGlobal(QPoint(10, 10)),
                         QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The common transformation is still switched on here, which shows that the coupling leaves
    // the big view out in both directions.
    QApplication::sendEvent(big, &bigWheel);
    EXPECT_NE(big->GetViewState().zoom, bigZoom);
    EXPECT_EQ(upper->GetViewState().zoom, upperZoom);
    EXPECT_EQ(lower->GetViewState().zoom, lowerZoom);
}

TEST_F(SuperimpositionLayoutTest, SingleModeActionSetsTheSceneFlag)
{
    layout->UpdateActions();
    QAction* single = layout->GetSingleModeAction();
    ASSERT_TRUE(single->isEnabled());
    single->trigger();
    EXPECT_TRUE(scene->Superimposition().IsSuperimpositionSingleMode());
    // The mode is part of the undo history, so Undo resets the scene flag; the action's check mark
    // catches up with the next UpdateActions.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene->Superimposition().IsSuperimpositionSingleMode());
    layout->UpdateActions();
    EXPECT_FALSE(single->isChecked());
}

} // namespace
