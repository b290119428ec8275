// Managing the study's models: the list, the buttons each selection enables, renaming,
// moving and removing models, with the first model kept first.
#include "components/setup/menagemodelwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "components/dialogs/yesnodialog.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"

using Mivo::Components::MenageModelWidget;
using Mivo::Geometry::Geometry;
using Mivo::Studies::Study;

namespace {

// Makes one model for each name. The fixture's study already holds the first model, so creation
// starts at index 1, while naming starts at 0 and covers that first model too.
std::unique_ptr<Study> MenageModelWidgetTestMakeStudy(const std::vector<std::wstring>& names)
{
    std::unique_ptr<Study> study = SceneFixture::MakeStudy();
    for (size_t i = 1; i < names.size(); ++i)
        study->CreateGeometry();
    for (size_t i = 0; i < names.size(); ++i)
        study->GetGeometry(static_cast<int>(i))->SetName(names[i]);
    // Clears whatever the set-up left in the flag, so that a later IsModified() reports only what
    // the widget did.
    study->modified = 0;
    return study;
}

QStringList MenageModelWidgetTestItems(const MenageModelWidget& widget)
{
    QStringList items;
    for (int i = 0; i < widget.GetList()->count(); ++i)
        items << widget.GetList()->item(i)->text();
    return items;
}

// Rename, Remove selected, up, down.
std::vector<bool> Enabled(const MenageModelWidget& widget)
{
    return {widget.GetRenameButton()->isEnabled(), widget.GetRemoveButton()->isEnabled(),
            widget.GetUpButton()->isEnabled(), widget.GetDownButton()->isEnabled()};
}

// The history manager is one instance shared by the whole process. Clearing it before and after
// each test keeps entries from one test's study out of the next.
class MenageModelWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(MenageModelWidgetTest, ItemsNameEachModelByLetter)
{
    // The index counts from 0, so 2 gives the letter C.
    EXPECT_EQ(MenageModelWidget::ItemText(2, QStringLiteral("Set-up")), QStringLiteral("Model C - Set-up"));
    std::unique_ptr<Study> study = MenageModelWidgetTestMakeStudy({L"ORIGINAL", L"Copy", L"Set-up"});
    MenageModelWidget widget(study.get(), nullptr);
    EXPECT_EQ(MenageModelWidgetTestItems(widget), (QStringList{"Model A - ORIGINAL", "Model B - Copy", "Model C - Set-up"}));
    // Filling the list selects no row, so no button applies and the name field stays blank until a
    // row is chosen.
    EXPECT_EQ(Enabled(widget), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(widget.GetNameEdit()->text().isEmpty());
    EXPECT_FALSE(widget.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // Without a study nothing is listed and nothing acts.
    MenageModelWidget none(nullptr, nullptr);
    EXPECT_EQ(none.GetList()->count(), 0);
    // The slots are called directly, because with no selection the buttons would not pass a click
    // on. Each has to cope with the missing study itself.
    none.SaveClickedSlot();
    none.RemoveClickedSlotStep2();
}

TEST_F(MenageModelWidgetTest, SelectionEnablesTheButtonsThatApply)
{
    struct Case
    {
        int models;
        int row;
        std::vector<bool> enabled; // Rename, Remove selected, up, down
    };
    // The first model can only be renamed, however many there are. Row 1 cannot go up, as it would
    // take the first place, and the last row cannot go down. Hence four models are the fewest in
    // which some row, here row 2, can move both ways.
    const Case cases[] = {
        {1, 0, {true, false, false, false}}, {3, 0, {true, false, false, false}},
        {3, 1, {true, true, false, true}},   {3, 2, {true, true, true, false}},
        {4, 2, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Study> study = MenageModelWidgetTestMakeStudy(std::vector<std::wstring>(size_t(c.models), L"m"));
        // Named before the widget is built, because the constructor fills the list. The other
        // models are all called "m", so the name field shows that the right row was read.
        study->GetGeometry(c.row)->SetName(L"picked");
        MenageModelWidget widget(study.get(), nullptr);
        widget.GetList()->setCurrentRow(c.row);
        EXPECT_EQ(Enabled(widget), c.enabled) << c.models << " models, row " << c.row;
        EXPECT_EQ(widget.GetNameEdit()->text(), QStringLiteral("picked"));
    }
}

TEST_F(MenageModelWidgetTest, RenamingNeedsTheButtonAndMarksTheStudyModified)
{
    std::unique_ptr<Study> study = MenageModelWidgetTestMakeStudy({L"ORIGINAL", L"Copy"});
    MenageModelWidget widget(study.get(), nullptr);
    widget.GetList()->setCurrentRow(0);
    // Selecting the row has put "ORIGINAL" in the field, and the keys are added at its end. Typing
    // alone must leave the model and the modified flag untouched.
    QTest::keyClicks(widget.GetNameEdit(), QStringLiteral(" 2020"));
    EXPECT_EQ(study->GetGeometry(0)->GetName(), L"ORIGINAL");
    EXPECT_FALSE(study->IsModified());
    widget.GetRenameButton()->click();
    EXPECT_EQ(study->GetGeometry(0)->GetName(), L"ORIGINAL 2020");
    EXPECT_TRUE(study->IsModified());
    EXPECT_EQ(MenageModelWidgetTestItems(widget), (QStringList{"Model A - ORIGINAL 2020", "Model B - Copy"}));
    // An empty name is allowed.
    widget.GetList()->setCurrentRow(1);
    widget.GetNameEdit()->clear();
    widget.GetRenameButton()->click();
    EXPECT_EQ(study->GetGeometry(1)->GetName(), L"");
}

TEST_F(MenageModelWidgetTest, MovingSwapsTheStudysModelsButNeverPastTheFirst)
{
    std::unique_ptr<Study> study = MenageModelWidgetTestMakeStudy({L"ORIGINAL", L"Copy", L"Set-up"});
    // The models are followed by pointer, since their letters and rows change when they move.
    Geometry* first = study->GetGeometry(0);
    Geometry* second = study->GetGeometry(1);
    Geometry* third = study->GetGeometry(2);
    MenageModelWidget widget(study.get(), nullptr);
    widget.GetList()->setCurrentRow(2);
    // Swaps rows 2 and 1 in both the study and the list. The selection goes along to row 1, so the
    // same model stays selected after the move.
    widget.GetUpButton()->click();
    EXPECT_EQ(study->GetGeometry(1), third);
    EXPECT_EQ(study->GetGeometry(2), second);
    EXPECT_EQ(widget.GetList()->currentRow(), 1);
    // The moved item keeps its letter until the list is filled again.
    EXPECT_EQ(MenageModelWidgetTestItems(widget), (QStringList{"Model A - ORIGINAL", "Model C - Set-up", "Model B - Copy"}));
    EXPECT_TRUE(study->IsModified());
    // Letters are derived from the row when the list is filled, so "Set-up", now in row 1, changes
    // from C to B.
    widget.FillList();
    EXPECT_EQ(MenageModelWidgetTestItems(widget), (QStringList{"Model A - ORIGINAL", "Model B - Set-up", "Model C - Copy"}));

    // Row 1 cannot pass the first model, the last cannot go down, the first cannot move.
    for (int row : {1, 0}) {
        // The buttons for these moves are disabled, so the slots are called directly to show that
        // they check the limits themselves. The order on entry is first, third, second, and it
        // must come out the same.
        widget.GetList()->setCurrentRow(row);
        widget.MoveUpClickedSlot();
    }
    widget.GetList()->setCurrentRow(2);
    widget.MoveDownClickedSlot();
    widget.GetList()->setCurrentRow(0);
    widget.MoveDownClickedSlot();
    EXPECT_EQ(study->GetGeometry(0), first);
    EXPECT_EQ(study->GetGeometry(1), third);
    EXPECT_EQ(study->GetGeometry(2), second);

    // Moving down from row 1 undoes the earlier swap, which brings back the order first, second,
    // third.
    widget.GetList()->setCurrentRow(1);
    widget.GetDownButton()->click();
    EXPECT_EQ(study->GetGeometry(1), second);
    EXPECT_EQ(study->GetGeometry(2), third);
    EXPECT_EQ(widget.GetList()->currentRow(), 2);
}

TEST_F(MenageModelWidgetTest, RemovalAsksAndTheLastCopyIsRenewed)
{
    // The first model is deliberately not called ORIGINAL, otherwise the renaming after the
    // removal could not be seen.
    std::unique_ptr<Study> study = MenageModelWidgetTestMakeStudy({L"Scan", L"Copy"});
    Geometry* first = study->GetGeometry(0);
    MenageModelWidget widget(study.get(), nullptr);
    widget.GetList()->setCurrentRow(1);

    // No keeps the study as it is.
    widget.GetRemoveButton()->click();
    // The click returns while the question is still open; the answer arrives later through the
    // dialog's own buttons. So the study must be unchanged until Yes is pressed.
    Mivo::Components::YesNoDialog* question = widget.GetConfirmationDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Warning!"));
    EXPECT_EQ(question->GetLabel()->text(),
              QStringLiteral("This operation will delete all notes and photos. Do you want to continue?"));
    question->GetNoButton()->click();
    EXPECT_EQ(study->GetGeometryCount(), 2);
    EXPECT_FALSE(study->IsModified());
    // The same question is asked again.
    widget.GetRemoveButton()->click();
    EXPECT_EQ(widget.GetConfirmationDialog(), question);

    // Yes removes the second; the one left is named ORIGINAL and gets a working copy.
    question->GetYesButton()->click();
    EXPECT_EQ(widget.GetConfirmationDialog(), nullptr);
    // The count is 2 again although a model went: 2 - 1 leaves a single model, and a new copy is
    // added to it.
    ASSERT_EQ(study->GetGeometryCount(), 2);
    EXPECT_EQ(study->GetGeometry(0), first);
    EXPECT_EQ(first->GetName(), L"ORIGINAL");
    EXPECT_NE(study->GetGeometry(1), nullptr);
    // The name of the new copy is read back from the study, so this test does not fix what it is
    // called.
    EXPECT_EQ(MenageModelWidgetTestItems(widget), (QStringList{"Model A - ORIGINAL",
                                          QStringLiteral("Model B - ") +
                                              QString::fromStdWString(study->GetGeometry(1)->GetName())}));
    // The list was filled again, which drops the selection and with it every enabled button.
    EXPECT_EQ(widget.GetList()->currentRow(), -1);
    EXPECT_EQ(Enabled(widget), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(study->IsModified());
    // Runs the event loop briefly, so that anything posted during the removal is handled before
    // the test goes on.
    QTest::qWait(1);

    // The first model is never removed.
    widget.GetList()->setCurrentRow(0);
    // Calls the step behind the confirmation directly, past both the disabled button and the
    // question, so the refusal has to come from the slot itself.
    widget.RemoveClickedSlotStep2();
    EXPECT_EQ(study->GetGeometry(0), first);
}
