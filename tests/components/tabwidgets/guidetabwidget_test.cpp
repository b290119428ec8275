// The guide and surgery panels' buttons against a real study: the jaw buttons, removing
// hidden objects, the split and picking tools, and the cut's refusal message.
#include "components/tabwidgets/guidetabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Components::GuideTabWidget;
using Mivo::Components::SurgeryTabWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Fixture with a fresh study holding one scene. The study owns the scene, so the raw pointer is
// valid only until TearDown resets the study.
class GuideAndSurgery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is a singleton that outlives the test, so steps left in it would upset the
        // exact undo counts below.
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        // The sink is static and the surgery test's lambda captures a local vector by reference;
        // left installed, it would write to a destroyed object.
        SurgeryTabWidget::errorSink = nullptr;
        // Emptied while the study still exists, so no recorded step outlives the scene it was made
        // on.
        HistoryManager::Instance().Clear();
        study.reset();
    }
    GeometryObject* Add(int code)
    {
        auto* object = new GeometryObject(scene, false);
        object->SetTypeCode(code);
        scene->AppendGeometryObject(object);
        return object;
    }
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
};

} // namespace

TEST_F(GuideAndSurgery, GuideJawButtonsShowOneJawAndRemoveTheHiddenOnes)
{
    GeometryObject* upper = Add(0x0100);
    // The codes differ in bit 0x10000 alone: the mandible button leaves visible the object that
    // has it, the maxilla button the one without it.
    GeometryObject* lower = Add(0x10100);
    GuideTabWidget panel(nullptr);
    EXPECT_EQ(panel.GetTabWidget()->count(), 9);
    // Without a window the series button has no action to run.
    EXPECT_FALSE(panel.GetOpenDICOMSButton()->isVisibleTo(&panel));
    panel.SetStudy(study.get());

    panel.GetMandibleButton()->click();
    EXPECT_FALSE(upper->IsVisible());
    EXPECT_TRUE(lower->IsVisible());
    panel.GetMaxillaButton()->click();
    EXPECT_TRUE(upper->IsVisible());
    EXPECT_FALSE(lower->IsVisible());
    // Drops whatever the jaw clicks recorded, so the count of 1 belongs to the removal.
    HistoryManager::Instance().Clear();
    panel.GetRemoveHiddenObjectsButton()->click();
    // The maxilla click came last and hid the lower object, so the upper one is left.
    EXPECT_EQ(scene->GetGeometryObjects(), (std::vector<GeometryObject*>{upper}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    panel.GetSplitObjectButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 6);
    // Pages do nothing without the window.
    panel.GetTabWidget()->setCurrentIndex(4);
    EXPECT_EQ(scene->GetToolMode(), 6);
}

TEST_F(GuideAndSurgery, SurgeryButtonsPickCancelAndReportAFailedCut)
{
    SurgeryTabWidget panel(nullptr);
    panel.UpdateTab(study.get());
    EXPECT_TRUE(panel.GetPickButton()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.GetCutButton()->isVisibleTo(&panel));
    std::vector<QString> messages;
    // Title and text are joined, so one comparison checks both.
    SurgeryTabWidget::errorSink = [&](const QString& title, const QString& text) {
        messages.push_back(title + QStringLiteral(" | ") + text);
    };

    panel.GetPickButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 1);
    panel.UpdateTab(study.get());
    // No point picked: the message, and the scene as it was.
    HistoryManager::Instance().Clear();
    // The slot is called directly, so it runs whether or not the button is enabled.
    panel.CutSurgeryPointsButtonClickedSlot();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              QStringLiteral("Cutting 3D object error | Check if plane 'back' and 'front' positions "
                             "are outside object structure"));
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    panel.CutOutsideSurgeryPointsButtonClickedSlot();
    // The choice of the outside cut is stored in the scene even though this cut is refused as
    // well.
    EXPECT_TRUE(scene->Jobs().IsSurgeryCutOutside());
    EXPECT_EQ(messages.size(), 2u);

    // Two points written straight into the parameters give Cancel something to remove.
    scene->GetParameters().viewLinePoints = {Point(0, 0, 0), Point(1, 0, 0)};
    panel.UpdateTab(study.get());
    panel.GetCancelButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_TRUE(scene->GetParameters().viewLinePoints.empty());
    // Counted since the Clear before the first cut, so the refused cuts must add no step to the
    // one expected from Cancel.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Without a study nothing happens.
    panel.UpdateTab(nullptr);
    panel.PickSurgeryPointsButtonClickedSlot();
    EXPECT_EQ(scene->GetToolMode(), 0);
}
