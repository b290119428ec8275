// The surgical guide dialog: its fixed frame and text limits, the three lists filled from
// the scene (a group once, standing for its members; ungrouped objects after all groups),
// the ticked ids read back per list, the plan type, and the scene's flags written back in
// one undo step that is empty when nothing changed.
#include "components/implants/surgicalguidedialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

using Mivo::Components::SurgicalGuideDialog;

namespace {

// Group "Guide" (id 7) holding "Upper jaw"; then the ungrouped "Lower jaw" and "Implant".
struct SurgicalGuideDialogTestScene
{
    // The order of the Add calls fixes the rows the tests rely on: the group stands in row 0,
    // "Lower jaw" in row 1 and "Implant" in row 2 of each list, while "Upper jaw" gets no row of
    // its own.
    SurgicalGuideDialogTestScene() : scene(new TestUtil::SceneWithParts(nullptr))
    {
        // Added first, so it is element 0 of the scene's objects, which is how the undo test finds
        // it again without a pointer here.
        Mivo::Geometry::GeometryObject* upper = scene->AddGeometryObject(0x0B00, L"Upper jaw");
        guide = scene->AddGeometryGroup();
        guide->SetId(7);
        guide->SetName(L"Guide");
        // The group's flag differs on purpose from its member's, which is set to true below. The
        // "Lower jaw objects" row for the group must therefore show unchecked, which proves that
        // the row reads the group and not the object inside it.
        guide->GetParameters().followsBaseMatrix = false;
        guide->GetParameters().afterTreatment = true;
        // Membership is by id alone, so this number must equal the one given to SetId above.
        upper->GetParameters().groupId = 7;
        upper->GetParameters().followsBaseMatrix = true;
        upper->GetParameters().beforeTreatment = true;
        lower = scene->AddGeometryObject(0x11F00, L"Lower jaw");
        lower->GetParameters().followsBaseMatrix = true;
        lower->GetParameters().beforeTreatment = true;
        lower->GetParameters().afterTreatment = false;
        implant = scene->AddGeometryObject(0x20000, L"Implant");
        implant->GetParameters().beforeTreatment = false;
        implant->GetParameters().followsBaseMatrix = false;
        implant->GetParameters().afterTreatment = false;
        guide->GetParameters().beforeTreatment = true;
    }
    // Keeps the scene alive. The raw pointers below are plain handles into it and must not be used
    // once this struct is gone.
    std::unique_ptr<Mivo::Geometry::Geometry> scene;
    Mivo::Geometry::GeometryGroup* guide = nullptr;
    Mivo::Geometry::GeometryObject* lower = nullptr;
    Mivo::Geometry::GeometryObject* implant = nullptr;
};

// Row texts from top to bottom, so a comparison checks the order as well as the content.
QStringList SurgicalGuideDialogTestTexts(const Mivo::Components::ListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Check states in the same row order as the texts, so element 1 belongs to the second name.
std::vector<Qt::CheckState> States(const Mivo::Components::ListWidget* list)
{
    std::vector<Qt::CheckState> states;
    for (int row = 0; row < list->count(); ++row)
        states.push_back(list->item(row)->checkState());
    return states;
}

} // namespace

// Needs neither a parent nor a scene: what is checked here is set up by the dialog's constructor
// alone.
TEST(SurgicalGuideDialogTest, FrameTextsAndLimits)
{
    SurgicalGuideDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Surgical Guide"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    // An equal minimum and maximum is what makes the frame fixed.
    EXPECT_EQ(dialog.minimumSize(), QSize(700, 500));
    EXPECT_EQ(dialog.maximumSize(), QSize(700, 500));
    // The titles are compared as a sequence, so adding a group box or changing the order of the
    // boxes among the dialog's children breaks this check too.
    QStringList titles;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        titles << box->title();
    EXPECT_EQ(titles, QStringList({"Information", "Virtual surgery plan type", "Lower jaw objects",
                                   "Before treatment objects", "After treatment objects"}));
    EXPECT_EQ(dialog.GetPrintButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(dialog.GetCancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.GetPrintButton()->width(), 100);
    EXPECT_EQ(dialog.GetCancelButton()->width(), 100);

    // A new dialog plans the maxilla; the plan type is always exactly one of the three.
    EXPECT_TRUE(dialog.IsMaxillaChecked());
    EXPECT_FALSE(dialog.IsMandibleChecked());
    EXPECT_FALSE(dialog.IsBothJawsChecked());
    dialog.GetBothJawsButton()->click();
    EXPECT_FALSE(dialog.IsMaxillaChecked());
    EXPECT_TRUE(dialog.IsBothJawsChecked());
    dialog.GetMandibleButton()->click();
    EXPECT_TRUE(dialog.IsMandibleChecked());
    EXPECT_FALSE(dialog.IsBothJawsChecked());

    // Typed text stops at 50 and 30 characters.
    QTest::keyClicks(dialog.GetPatientNameEdit(), QString(60, QLatin1Char('n')));
    QTest::keyClicks(dialog.GetClientReferenceEdit(), QString(40, QLatin1Char('r')));
    EXPECT_EQ(dialog.GetPatientName(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(dialog.GetClientReference(), QString(30, QLatin1Char('r')));
}

// Follows the flags from the scene into the check states and from there into the id lists, then
// fills the same dialog again to show that nothing is left over from an earlier fill.
TEST(SurgicalGuideDialogTest, ListsShowGroupsOnceThenUngroupedObjectsWithTheirFlags)
{
    // The history is one object shared by the whole process, so steps left by another test are
    // dropped first. The inner block destroys the dialog and the scene before the closing Clear.
    Mivo::History::HistoryManager::Instance().Clear();
    {
        SurgicalGuideDialogTestScene s;
        SurgicalGuideDialog dialog(nullptr);
        dialog.FillObjectLists(s.scene.get());
        const QStringList expected({"Guide", "Lower jaw", "Implant"});
        EXPECT_EQ(SurgicalGuideDialogTestTexts(dialog.GetLowerJawList()), expected);
        EXPECT_EQ(SurgicalGuideDialogTestTexts(dialog.GetBeforeTreatmentList()), expected);
        EXPECT_EQ(SurgicalGuideDialogTestTexts(dialog.GetAfterTreatmentList()), expected);
        using S = std::vector<Qt::CheckState>;
        // One row per group or free object: the group is unchecked here although its member has
        // the flag, and the next two lists show the group's own two true flags.
        EXPECT_EQ(States(dialog.GetLowerJawList()), S({Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
        EXPECT_EQ(States(dialog.GetBeforeTreatmentList()), S({Qt::Checked, Qt::Checked, Qt::Unchecked}));
        EXPECT_EQ(States(dialog.GetAfterTreatmentList()), S({Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
        // The id behind a row travels in the user role: the group's id for a group row, the
        // object's id otherwise. The id getters below return these same numbers.
        EXPECT_EQ(dialog.GetLowerJawList()->item(0)->data(Qt::UserRole).toUInt(), 7u);
        EXPECT_EQ(dialog.GetLowerJawList()->item(1)->data(Qt::UserRole).toUInt(), 0x11F00u);
        // Optional picture for a human to look at; without the environment variable this step is
        // skipped and no check depends on it.
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            dialog.grab().save(shots + QStringLiteral("/surgicalguidedialog.png"));

        // Starts with a stray 99 to show that the getter replaces the content of the vector
        // instead of appending to it.
        std::vector<uint32_t> ids = {99};
        dialog.GetLowerJawObjectIds(ids);
        EXPECT_EQ(ids, std::vector<uint32_t>({0x11F00}));
        dialog.GetBeforeTreatmentObjectIds(ids);
        EXPECT_EQ(ids, std::vector<uint32_t>({7, 0x11F00}));
        dialog.GetAfterTreatmentObjectIds(ids);
        EXPECT_EQ(ids, std::vector<uint32_t>({7}));

        // Refilling starts from empty lists; no scene leaves them empty.
        dialog.FillObjectLists(s.scene.get());
        // Three rows after the second fill, not six.
        EXPECT_EQ(dialog.GetLowerJawList()->count(), 3);
        dialog.FillObjectLists(nullptr);
        EXPECT_EQ(dialog.GetAfterTreatmentList()->count(), 0);
        dialog.GetAfterTreatmentObjectIds(ids);
        EXPECT_TRUE(ids.empty());
    }
    Mivo::History::HistoryManager::Instance().Clear();
}

// Makes the full round trip twice, first with untouched answers and then with four changed flags,
// and finally undoes the second one.
TEST(SurgicalGuideDialogTest, AnswersGoBackToTheSceneAsOneUndoStep)
{
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    {
        SurgicalGuideDialogTestScene s;
        SurgicalGuideDialog dialog(nullptr);
        dialog.FillObjectLists(s.scene.get());
        std::vector<uint32_t> lower, before, after;
        // Does what a caller does after the dialog: reads the three lists and hands them to the
        // scene in one call. The vectors can be reused between calls because the getters replace
        // their content.
        auto apply = [&]() {
            dialog.GetLowerJawObjectIds(lower);
            dialog.GetBeforeTreatmentObjectIds(before);
            dialog.GetAfterTreatmentObjectIds(after);
            s.scene->SetSurgicalGuideSets(lower, before, after);
        };

        // Unchanged answers record nothing and keep every flag, the grouped object's too.
        const Mivo::Geometry::GeometryObject* grouped = s.scene->GetGeometryObjects()[0];
        // Counted relative to this point, so steps that building the scene may have recorded do
        // not matter.
        const int start = history.GetUndoCount();
        apply();
        EXPECT_EQ(history.GetUndoCount(), start);
        EXPECT_TRUE(grouped->GetParameters().followsBaseMatrix);
        EXPECT_TRUE(grouped->GetParameters().beforeTreatment);

        // The implant ticked in all three lists; the group taken out of "after".
        for (Mivo::Components::ListWidget* list :
             {dialog.GetLowerJawList(), dialog.GetBeforeTreatmentList(), dialog.GetAfterTreatmentList()})
            list->item(2)->setCheckState(Qt::Checked);
        // Row 0 is the group. Together with the three ticks on the implant this makes four flags
        // that change, and they must still count as a single step.
        dialog.GetAfterTreatmentList()->item(0)->setCheckState(Qt::Unchecked);
        apply();
        EXPECT_EQ(history.GetUndoCount(), start + 1);
        const auto& implant = s.implant->GetParameters();
        EXPECT_TRUE(implant.followsBaseMatrix && implant.beforeTreatment && implant.afterTreatment);
        EXPECT_FALSE(s.guide->GetParameters().afterTreatment);
        EXPECT_TRUE(s.lower->GetParameters().followsBaseMatrix);

        // One Undo has to bring back all four flags, on the implant and on the group alike.
        history.Undo();
        EXPECT_FALSE(s.implant->GetParameters().followsBaseMatrix);
        EXPECT_FALSE(s.implant->GetParameters().beforeTreatment);
        EXPECT_FALSE(s.implant->GetParameters().afterTreatment);
        EXPECT_TRUE(s.guide->GetParameters().afterTreatment);
    }
    history.Clear();
}

// Both buttons are pressed inside a real modal run, since the returned dialog code is what a
// caller acts on.
TEST(SurgicalGuideDialogTest, PrintAcceptsAndCancelRejects)
{
    {
        SurgicalGuideDialog dialog(nullptr);
        // The click has to be queued before exec, which blocks until the dialog closes. A zero
        // timer fires as soon as the dialog's own event loop runs.
        QTimer::singleShot(0, &dialog, [&]() { QTest::mouseClick(dialog.GetPrintButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    {
        SurgicalGuideDialog dialog(nullptr);
        QTimer::singleShot(0, &dialog,
                           [&]() { QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}
