// The guardian list: the working list shown newest first, adding and changing through the
// form, removing, the row each button acts on, Save into the record and Quit.
#include "components/interview/guardiallistdialog.h"

#include "components/interview/guardianformdialog.h"
#include "interviewpanelanswers.h"
#include "studies/guardian.h"
#include "studies/personalinformation.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

using InterviewPanelTest::Answers;
using Mivo::Components::GuardialListDialog;
using Mivo::Components::GuardianFormDialog;
using Mivo::Studies::Guardian;
using Mivo::Studies::PersonalInformation;

namespace {

// The states as the tests use them: 1 is stored and unchanged, 2 added, 3 changed, 4 removed and
// hidden. Apart from the first name and the phone the texts are fixed, so two calls with equal
// arguments give guardians that cannot be told apart by their row.
Guardian GuardialListDialogTestMake(const std::wstring& first, int state, const std::wstring& phone = L"1")
{
    Guardian guardian;
    guardian.firstName = first;
    guardian.lastName = L"Nowak";
    guardian.identificationNumber = L"123";
    guardian.documentType = L"Passport";
    guardian.phone = phone;
    guardian.email = L"a@b.pl";
    guardian.state = state;
    return guardian;
}

// Reads the first column from the top row down, so the result has the order of the view, the
// reverse of the working list, and leaves out hidden guardians.
QStringList FirstNames(const GuardialListDialog& list)
{
    QStringList names;
    for (int row = 0; row < list.Model()->rowCount(); ++row)
        names << list.Model()->item(row, 0)->text();
    return names;
}

void GuardialListDialogTestSelect(GuardialListDialog& list, int row)
{
    // Edit and Remove act on the view's current row, so making an index current stands in for the
    // user's click.
    list.TreeView()->setCurrentIndex(list.Model()->index(row, 0));
}

// Adds a guardian through the Add button and the form, as a user would.
void AddThroughForm(GuardialListDialog& list, const QString& first)
{
    list.AddButton()->click();
    // The form is not modal, so click() returns while it is still open and the test can fill it in
    // directly.
    GuardianFormDialog* form = list.OpenForm();
    // A failed ASSERT leaves just this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_NE(form, nullptr);
    form->FirstNameEdit()->setText(first);
    form->LastNameEdit()->setText(QStringLiteral("Nowak"));
    form->PeselEdit()->setText(QStringLiteral("1"));
    form->PhoneEdit()->setText(QStringLiteral("2"));
    form->EmailEdit()->setText(QStringLiteral("a@b.dental"));
    form->SaveButton()->click();
    // The list lets go of the form during Save, so the next guardian can be added without running
    // the event loop.
    EXPECT_EQ(list.OpenForm(), nullptr);
}

} // namespace

TEST(GuardialListDialogTest, AddedGuardiansShowNewestFirstAndSaveIntoTheRecord)
{
    PersonalInformation record;
    GuardialListDialog list(nullptr, &record);
    QSignalSpy saved(&list, &GuardialListDialog::onSaveButtonClicked);
    EXPECT_FALSE(list.SaveButton()->isEnabled());
    EXPECT_EQ(list.Model()->columnCount(), 7);
    for (const char* name : {"A", "B", "C"})
        AddThroughForm(list, QString::fromLatin1(name));
    // New guardians go to the end of the working list and the view turns it round: A, B, C in the
    // list gives C, B, A in the rows.
    EXPECT_EQ(FirstNames(list), QStringList({"C", "B", "A"}));
    EXPECT_EQ(list.Model()->item(0, 6)->text(), QStringLiteral("a@b.dental"));
    EXPECT_TRUE(list.IsChanged());
    EXPECT_TRUE(list.SaveButton()->isEnabled());
    EXPECT_EQ(list.QuitButton()->text(), QStringLiteral("Quit without saving"));
    // Until Save the additions live in the working list, and the record is untouched.
    EXPECT_TRUE(record.guardians.empty());

    list.SaveButton()->click();
    ASSERT_EQ(record.guardians.size(), 3u);
    EXPECT_EQ(record.guardians[0].firstName, L"A");
    // The record gets the order of adding, not that of the view, so index 2 is C. Saving leaves
    // the state at 2.
    EXPECT_EQ(record.guardians[2].state, 2);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(list.SaveButton()->isEnabled());
    EXPECT_EQ(list.QuitButton()->text(), QStringLiteral("Quit"));

    // Quit right after Save closes with true.
    QSignalSpy closed(&list, &GuardialListDialog::onDialogClose);
    list.QuitButton()->click();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_EQ(closed.count(), 1);
    // The spy's first index is the emission, the second the argument. Save has cleared the change
    // mark, so Quit closes without asking.
    EXPECT_TRUE(closed[0][0].toBool());
}

// A guardian with state 2 is erased from the working list, while one with state 1 or 3 stays in it
// with state 4 and loses its row.
TEST(GuardialListDialogTest, RemovingDropsAddedGuardiansAndHidesStoredOnes)
{
    PersonalInformation record;
    record.guardians = {GuardialListDialogTestMake(L"Stored", 1), GuardialListDialogTestMake(L"Added", 2), GuardialListDialogTestMake(L"Edited", 3)};
    GuardialListDialog list(nullptr, &record);
    EXPECT_EQ(FirstNames(list), QStringList({"Edited", "Added", "Stored"}));

    // With three visible guardians row 1 is list index 3 - 1 - 1 = 1.
    GuardialListDialogTestSelect(list, 1); // "Added"
    list.RemoveButton()->click();
    EXPECT_EQ(FirstNames(list), QStringList({"Edited", "Stored"}));
    ASSERT_EQ(list.WorkingList().size(), 2u);
    // Until a row is selected again, Remove and Edit do nothing.
    list.RemoveButton()->click();
    // Removing has left no current row, so a second click cannot hit the guardian that moved up
    // into the freed place.
    list.EditButton()->click();
    EXPECT_EQ(list.OpenForm(), nullptr);
    EXPECT_EQ(FirstNames(list), QStringList({"Edited", "Stored"}));

    GuardialListDialogTestSelect(list, 1); // "Stored"
    list.RemoveButton()->click();
    // "Stored" is hidden but still in the list, so row 0 is now the sole row and stands for list
    // index 1.
    GuardialListDialogTestSelect(list, 0); // "Edited"
    list.RemoveButton()->click();
    EXPECT_TRUE(FirstNames(list).isEmpty());
    ASSERT_EQ(list.WorkingList().size(), 2u);
    EXPECT_EQ(list.WorkingList()[0].state, 4);
    EXPECT_EQ(list.WorkingList()[1].state, 4);

    list.SaveButton()->click();
    // Hidden guardians are saved too, with state 4, so the record keeps the mark of their removal.
    ASSERT_EQ(record.guardians.size(), 2u);
    EXPECT_EQ(record.guardians[0].firstName, L"Stored");
    EXPECT_EQ(record.guardians[0].state, 4);
    EXPECT_EQ(record.guardians[1].state, 4);
}

TEST(GuardialListDialogTest, TwinsActOnTheClickedRowAndNeverOnAHiddenTwin)
{
    PersonalInformation record;
    // A removed guardian, then two visible ones, all with the same texts.
    record.guardians = {GuardialListDialogTestMake(L"Twin", 4), GuardialListDialogTestMake(L"Twin", 1), GuardialListDialogTestMake(L"Twin", 3)};
    GuardialListDialog list(nullptr, &record);
    // Three guardians give two rows because the one with state 4 has none. Counting visible
    // guardians from the end, row 0 is list index 2 and row 1 is index 1; a search by text would
    // hit the hidden index 0 first.
    ASSERT_EQ(FirstNames(list), QStringList({"Twin", "Twin"}));

    // Row 1 stands for the second guardian of the list (the view shows the newest first).
    GuardialListDialogTestSelect(list, 1);
    list.EditButton()->click();
    GuardianFormDialog* form = list.OpenForm();
    ASSERT_NE(form, nullptr);
    form->FirstNameEdit()->setText(QStringLiteral("Changed"));
    form->SaveButton()->click();
    EXPECT_EQ(list.WorkingList()[0].firstName, L"Twin");
    EXPECT_EQ(list.WorkingList()[0].state, 4);
    EXPECT_EQ(list.WorkingList()[1].firstName, L"Changed");
    // A stored guardian goes from 1 to 3 when changed.
    EXPECT_EQ(list.WorkingList()[1].state, 3);
    EXPECT_EQ(list.WorkingList()[2].firstName, L"Twin");
    // The changed guardian keeps its place in the list and therefore its row.
    EXPECT_EQ(FirstNames(list), QStringList({"Twin", "Changed"}));

    // Removing the top row hides the third guardian; the hidden first one stays as it was.
    GuardialListDialogTestSelect(list, 0);
    list.RemoveButton()->click();
    EXPECT_EQ(FirstNames(list), QStringList({"Changed"}));
    EXPECT_EQ(list.WorkingList()[2].state, 4);
    EXPECT_EQ(list.WorkingList()[1].state, 3);
    EXPECT_EQ(list.WorkingList()[0].firstName, L"Twin");

    // Two added twins: removing the lower row takes out the first of them, the other stays.
    PersonalInformation added;
    added.guardians = {GuardialListDialogTestMake(L"Same", 2, L"9"), GuardialListDialogTestMake(L"Same", 2, L"9")};
    // The texts and states of the two are equal, so the identifier is what shows which one
    // survived. Row 1 of two is list index 0, so the one with 7 must remain.
    added.guardians[1].identifier = 7;
    GuardialListDialog second(nullptr, &added);
    GuardialListDialogTestSelect(second, 1);
    second.RemoveButton()->click();
    ASSERT_EQ(second.WorkingList().size(), 1u);
    EXPECT_EQ(second.WorkingList()[0].identifier, 7);
}

TEST(GuardialListDialogTest, AnOpenFormLocksTheList)
{
    // No answers are queued, so any window opened through ModalRunner during this test is reported
    // as a failure.
    Answers answers;
    PersonalInformation record;
    record.guardians = {GuardialListDialogTestMake(L"Stored", 1)};
    GuardialListDialog list(nullptr, &record);
    GuardialListDialogTestSelect(list, 0);
    list.EditButton()->click();
    // The guarded pointer turns null when the form is destroyed, which a plain pointer could not
    // show.
    QPointer<GuardianFormDialog> form = list.OpenForm();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Add new guardian"));
    EXPECT_FALSE(form->isModal());
    EXPECT_TRUE(form->testAttribute(Qt::WA_DeleteOnClose));
    // A disabled button ignores click(), so the steps after these checks call the slots directly
    // to reach the list's own guards.
    EXPECT_FALSE(list.RemoveButton()->isEnabled());
    EXPECT_FALSE(list.AddButton()->isEnabled());
    EXPECT_FALSE(list.EditButton()->isEnabled());

    // A removal asked for while the form is open changes nothing under it.
    list.onRemoveGuardianPushButtonClick();
    ASSERT_EQ(list.WorkingList().size(), 1u);
    EXPECT_EQ(list.WorkingList()[0].state, 1);
    // Add brings the open form forward and makes no second one.
    list.onAddGuardianPushButtonClick();
    EXPECT_EQ(list.OpenForm(), form.data());

    form->FirstNameEdit()->setText(QStringLiteral("Renamed"));
    form->SaveButton()->click();
    // Deletion on close is deferred to the event loop, which does not run here, so the pending
    // deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(list.RemoveButton()->isEnabled());
    EXPECT_EQ(list.WorkingList()[0].firstName, L"Renamed");
    EXPECT_EQ(list.WorkingList()[0].state, 3);
    EXPECT_TRUE(answers.AllUsed());
}

TEST(GuardialListDialogTest, LeavingAnAddFormAndQuitting)
{
    Answers answers;
    PersonalInformation record;
    record.guardians = {GuardialListDialogTestMake(L"Stored", 1)};
    GuardialListDialog list(nullptr, &record);
    list.AddButton()->click();
    ASSERT_NE(list.OpenForm(), nullptr);
    // Leaving the form asks nothing, or the empty answer queue would fail the test, and no
    // half-made guardian is left in the list.
    list.OpenForm()->QuitButton()->click();
    EXPECT_EQ(list.OpenForm(), nullptr);
    EXPECT_FALSE(list.IsChanged());
    EXPECT_EQ(list.WorkingList().size(), 1u);
    EXPECT_TRUE(list.AddButton()->isEnabled());

    // Save, then a change: Quit asks; No keeps the dialog, Yes closes with false.
    list.SaveButton()->click();
    GuardialListDialogTestSelect(list, 0);
    list.RemoveButton()->click();
    QSignalSpy closed(&list, &GuardialListDialog::onDialogClose);
    // The answer is queued before the click because the question opens and is answered inside
    // click().
    answers.ThenButton(QMessageBox::No);
    list.QuitButton()->click();
    EXPECT_EQ(closed.count(), 0);
    answers.ThenButton(QMessageBox::Yes);
    list.QuitButton()->click();
    ASSERT_EQ(closed.count(), 1);
    // The argument tells the receiver that the dialog was left without saving, in contrast to the
    // true that follows a Save.
    EXPECT_FALSE(closed[0][0].toBool());
    EXPECT_EQ(list.result(), QDialog::Rejected);
    EXPECT_EQ(answers.titles, QStringList({"Confirm quiting", "Confirm quiting"}));
    EXPECT_EQ(answers.texts.first(), QStringLiteral("Are you sure you want to quit without saving?"));
    // The record keeps what was last saved.
    ASSERT_EQ(record.guardians.size(), 1u);
    // The removal set state 4 in the working list alone, so the record still has 1.
    EXPECT_EQ(record.guardians[0].state, 1);
}
