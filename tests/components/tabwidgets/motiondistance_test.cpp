// The motion panel's distance-to-previous field on two first molars that carry a glued
// bracket and a motion appliance each: a value stepped in the field becomes the active
// appliance's own distance to the previous appliance, the tooth's bracket stays as it
// was, and the field shows each appliance's value when its tooth is chosen.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/appliancecatalogs.h"
#include "components/tabwidgets/motiontabwidget.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Brackets::Bracket;
using Mivo::Brackets::Motion;
using Mivo::Components::MotionTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Teeth 16 and 26 (indices 5 and 13) as boxes, each with a complete bracket glued on it
// and a used motion appliance on the same tooth points.
struct MotionDistanceStudy
{
    Mivo::Studies::Study study{true};
    Geometry* scene = nullptr;

    MotionDistanceStudy()
    {
        scene = study.GetActiveGeometry();
        for (int i : {5, 13}) {
            const float dx = 20.0f * static_cast<float>(i);
            GeometryObject* tooth = BracketFixtures::MakeBox(Point(-4 + dx, 10, -5), Point(4 + dx, 18, 5), 4).release();
            tooth->SetTypeCode(Geometry::GetToothTypeCode(i));
            scene->AppendGeometryObject(tooth);
            auto* bracket = new Bracket(scene, i, 0);
            auto& s = bracket->GetSettings();
            s.SetLibraryID(1);
            s.SetBracketNr(i);
            s.RestoreToothPoint(0, BracketFixtures::Picked(-4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(1, BracketFixtures::Picked(4 + dx, 14, -3.5f), true);
            s.RestoreToothPoint(2, BracketFixtures::Picked(dx, 10, 3.0f), true);
            s.RestoreToothPoint(3, BracketFixtures::Picked(dx, 18, 3.0f), true);
            s.SetPlanePoint(BracketFixtures::Picked(dx, 10, -0.5f), 0);
            s.SetPlanePoint(BracketFixtures::Picked(dx, 14, -5), 1);
            s.SetPlanePoint(BracketFixtures::Picked(dx, 18, -0.5f), 2);
            s.SetPlanePoint(BracketFixtures::Picked(dx, 14, 5), 3);
            s.CompleteAnteriorPlane();
            s.SetSectionPosition(0.5f);
            s.SetEdgeDistance(1.0f);
            s.SetUsed(true);
            Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(i, bracket);
            bracket->GlueBracket(tooth, false);
            auto* motion = new Motion(scene, i, nullptr);
            for (unsigned k = 0; k < 4; ++k)
                motion->GetSettings().RestoreToothPoint(k, s.GetToothObjectPoint(k), true);
            motion->GetSettings().SetUseBracket(true);
            Mivo::Brackets::ItemsOf(scene).motions[i] = motion;
        }
    }
};

void MotionDistanceFocus(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
}

} // namespace

TEST(MotionDistance, TheFieldSetsTheAppliancesDistanceToThePreviousOneAndLeavesTheBracket)
{
    if (!ApplianceCatalogs::Load()) {
        SKIP_OR_FAIL("the stand-in catalogue libraries are not built beside the program");
    }
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const int numbering = settings.GetToothNumbering();
    settings.SetToothNumbering(0);
    HistoryManager::Instance().Clear();
    {
        MotionDistanceStudy fixture;
        Bracket* bracket = Mivo::Brackets::ItemsOf(fixture.scene).GetToothBracketByIndex(5);
        ASSERT_NE(bracket, nullptr);
        ASSERT_TRUE(bracket->IsGlued());
        Motion* motion = Mivo::Brackets::ItemsOf(fixture.scene).GetMotionByIndex(5);
        ASSERT_NE(motion, nullptr);
        EXPECT_LT(motion->GetSettings().GetWireValue(), 0.0f) << "none given yet";

        MotionTabWidget panel(nullptr);
        panel.show();
        panel.UpdateFromStudy(&fixture.study);
        panel.SetTabActive(true);
        panel.EditFocusInSlot(panel.GetToothField(5));
        ASSERT_EQ(fixture.scene->GetParameters().activeMotion, 5);
        Mivo::Components::DoubleSpinBox* field = panel.GetDistanceToPreviousEdit();
        ASSERT_TRUE(field->isEnabled());
        EXPECT_DOUBLE_EQ(field->value(), 0.0);

        const Mivo::Math::Matrix bracketBase = bracket->GetBaseMatrix();
        const int undo = HistoryManager::Instance().GetUndoCount();
        fixture.study.modified = 0;
        // Twenty-five steps of 0.1 up, as the arrow key gives them.
        MotionDistanceFocus(field);
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(field, Qt::Key_Up);
        EXPECT_NEAR(field->value(), 2.5, 1e-9);
        EXPECT_NEAR(motion->GetSettings().GetWireValue(), 2.5f, 1e-5f);
        EXPECT_TRUE(fixture.study.IsModified());
        // The bracket of the same tooth is neither moved nor taken off its place.
        EXPECT_TRUE(bracket->IsGlued());
        EXPECT_EQ(bracket->GetBaseMatrix(), bracketBase);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
        // The other appliance keeps its own value.
        EXPECT_LT(Mivo::Brackets::ItemsOf(fixture.scene).GetMotionByIndex(13)->GetSettings().GetWireValue(),
                  0.0f);

        // Each tooth chosen shows its appliance's value.
        Mivo::Brackets::ItemsOf(fixture.scene).GetMotionByIndex(13)->GetSettings().SetWireValue(4.0f);
        panel.EditFocusInSlot(panel.GetToothField(13));
        ASSERT_EQ(fixture.scene->GetParameters().activeMotion, 13);
        EXPECT_NEAR(field->value(), 4.0, 1e-6);
        panel.EditFocusInSlot(panel.GetToothField(5));
        EXPECT_NEAR(field->value(), 2.5, 1e-6);
        panel.SetTabActive(false);
    }
    HistoryManager::Instance().Clear();
    settings.SetToothNumbering(numbering);
}
