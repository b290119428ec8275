// The guardian form: required fields, the e-mail check, the question about an empty
// e-mail, the document kinds, the statuses it writes and leaving without saving.
#include "components/interview/guardianformdialog.h"

#include "interviewpanelanswers.h"
#include "studies/guardian.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using InterviewPanelTest::Answers;
using Mivo::Components::GuardianFormDialog;
using Mivo::Studies::Guardian;

namespace {

// Fills the four required fields and the card number with valid texts and leaves the e-mail to the
// caller. The document kind is not touched, so a test that needs another one has to choose it
// itself.
void GuardianFormDialogTestFill(GuardianFormDialog& form, const QString& email)
{
    form.FirstNameEdit()->setText(QStringLiteral("Anna"));
    form.LastNameEdit()->setText(QStringLiteral("Nowak"));
    form.PeselEdit()->setText(QStringLiteral("80010112345"));
    form.PhoneEdit()->setText(QStringLiteral("600100200"));
    form.IDCardNumberEdit()->setText(QStringLiteral("ABC123"));
    form.EmailEdit()->setText(email);
}

} // namespace

TEST(GuardianFormDialogTest, EveryRequiredFieldIsChecked)
{
    // Declared outside the loop so that the titles of all four rounds add up in one list.
    Answers answers;
    for (int missing = 0; missing < 4; ++missing) {
        SCOPED_TRACE(missing);
        Guardian guardian;
        GuardianFormDialog form(nullptr, &guardian, false);
        QSignalSpy closed(&form, &GuardianFormDialog::onDialogClose);
        GuardianFormDialogTestFill(form, QStringLiteral("a@b.pl"));
        QLineEdit* required[] = {form.FirstNameEdit(), form.LastNameEdit(), form.PeselEdit(),
                                 form.PhoneEdit()};
        // Each round empties one field after all were filled, so the refusal can come from that
        // field alone.
        required[missing]->clear();
        answers.ThenButton(QMessageBox::Ok);
        form.SaveButton()->click();
        // This is the check that shows the form did not close: the result is 0 both before closing
        // and after a rejection, so it cannot tell the two apart.
        EXPECT_EQ(closed.count(), 0);
        EXPECT_TRUE(guardian.firstName.empty());
        // A new guardian starts with state 1; the state is written together with the texts, so a
        // refused Save leaves both alone.
        EXPECT_EQ(guardian.state, 1);
        EXPECT_EQ(form.result(), 0);
    }
    EXPECT_EQ(answers.titles, QStringList({"Fill form", "Fill form", "Fill form", "Fill form"}));
    EXPECT_EQ(answers.texts.first(), QStringLiteral("Please fill required fields"));
    EXPECT_TRUE(answers.AllUsed());

    // One space each counts as filled.
    Guardian guardian;
    GuardianFormDialog form(nullptr, &guardian, false);
    for (QLineEdit* edit : {form.FirstNameEdit(), form.LastNameEdit(), form.PeselEdit(), form.PhoneEdit()})
        edit->setText(QStringLiteral(" "));
    form.EmailEdit()->setText(QStringLiteral("x@y.pl"));
    form.SaveButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(guardian.firstName, L" ");
    EXPECT_EQ(guardian.phone, L" ");
    // The combo box was not touched, so the kind selected from the start is stored.
    EXPECT_EQ(guardian.documentType, L"Identity card");
}

TEST(GuardianFormDialogTest, EmailCases)
{
    // These two lengths mark the upper limit of the last part of the address: 63 letters pass and
    // 64 do not. At the lower end "pl" passes and "p" does not.
    const QString tld63(63, QLatin1Char('a'));
    const QString tld64(64, QLatin1Char('a'));
    const struct
    {
        QString email;
        bool accepted;
    } cases[] = {
        {QStringLiteral("Jan.Kowalski@Poczta.Example.PL"), true},
        {QStringLiteral("a@b.pl"), true},
        {QStringLiteral("a@b.dental"), true},
        {QStringLiteral("a@b.") + tld63, true},
        {QStringLiteral("a@b.p"), false},
        {QStringLiteral("a@b.") + tld64, false},
        {QStringLiteral("jan kowalski@b.pl"), false},
        {QStringLiteral("a@b.pl "), false},
        {QStringLiteral(".a@b.pl"), false},
        {QStringLiteral("%a@b.pl"), false},
        {QStringLiteral("+a@b.pl"), false},
        {QStringLiteral("-a@b.pl"), false},
        {QStringLiteral("ab.pl"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email.toStdString());
        // The check is tested directly and then through Save, so the form cannot accept an address
        // that the check refuses, or the reverse.
        EXPECT_EQ(GuardianFormDialog::IsValidEmail(c.email), c.accepted);
        // A fresh object in each round starts with empty titles, and its destructor takes the
        // runner out before the next round installs its own.
        Answers answers;
        Guardian guardian;
        GuardianFormDialog form(nullptr, &guardian, false);
        GuardianFormDialogTestFill(form, c.email);
        // An answer is queued just for refused addresses, so a window opened for an accepted one
        // fails the test.
        if (!c.accepted)
            answers.ThenButton(QMessageBox::Ok);
        form.SaveButton()->click();
        EXPECT_EQ(form.result(), c.accepted ? QDialog::Accepted : 0);
        // An accepted address is stored as typed, capitals included; a refused one leaves the
        // guardian's e-mail empty.
        EXPECT_EQ(guardian.email, c.accepted ? c.email.toStdWString() : std::wstring());
        if (!c.accepted) {
            EXPECT_EQ(answers.titles, QStringList({"Email error"}));
            EXPECT_EQ(answers.texts, QStringList({"Email is incorrect. Please check and enter again"}));
        }
        // An answer left over would mean that a refused address brought up no message.
        EXPECT_TRUE(answers.AllUsed());
    }
}

TEST(GuardianFormDialogTest, EmptyEmailIsAskedAbout)
{
    Answers answers;
    Guardian guardian;
    GuardianFormDialog form(nullptr, &guardian, false);
    QSignalSpy closed(&form, &GuardianFormDialog::onDialogClose);
    // An empty e-mail takes a different path from a malformed one: the user is asked and may save
    // without it.
    GuardianFormDialogTestFill(form, QString());
    answers.ThenButton(QMessageBox::No);
    form.SaveButton()->click();
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(guardian.firstName.empty());
    // After No the typed texts are still in the form, and the guardian has received none of them.
    EXPECT_EQ(form.FirstNameEdit()->text(), QStringLiteral("Anna"));

    answers.ThenButton(QMessageBox::Yes);
    form.SaveButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(guardian.firstName, L"Anna");
    EXPECT_TRUE(guardian.email.empty());
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed[0][0].toBool(), true);
    // The first argument says whether the guardian was saved. The second matches the flag given to
    // the constructor: false here for adding, true in the Escape test for editing.
    EXPECT_EQ(closed[0][1].toBool(), false);
    EXPECT_EQ(answers.titles, QStringList({"Field left empty", "Field left empty"}));
    EXPECT_EQ(answers.texts.first(), QStringLiteral("Do you want add guradian without email?"));
}

TEST(GuardianFormDialogTest, StatusesWritten)
{
    const struct
    {
        bool edit;
        int before;
        int after;
    } cases[] = {{false, 1, 2}, {false, 2, 2}, {true, 1, 3}, {true, 3, 3}, {true, 2, 2}};
    // Adding gives 2 whatever the state was. Editing turns 1 into 3 but leaves 2 as it is, so a
    // guardian added and then edited still counts as added, and the guardian list drops it on
    // removal instead of hiding it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Guardian guardian;
        guardian.firstName = L"Old";
        guardian.state = c.before;
        GuardianFormDialog form(nullptr, &guardian, c.edit);
        GuardianFormDialogTestFill(form, QStringLiteral("a@b.pl"));
        form.SaveButton()->click();
        EXPECT_EQ(guardian.state, c.after);
        EXPECT_EQ(guardian.firstName, L"Anna");
    }
}

TEST(GuardianFormDialogTest, DocumentKinds)
{
    Guardian passport;
    passport.documentType = L"Passport";
    GuardianFormDialog known(nullptr, &passport, true);
    // The stored text is looked up among the kinds of the combo box; "Passport" is found at index
    // 2.
    EXPECT_EQ(known.IDCardTypeComboBox()->currentIndex(), 2);
    // The form has not been shown, so isVisible() would be false in either case. isHidden() tells
    // whether the field itself was hidden.
    EXPECT_TRUE(known.OtherTypeEdit()->isHidden());
    EXPECT_FALSE(known.OtherTypeLabel()->isEnabled());

    Guardian other;
    other.documentType = L"Paszport"; // stored under another interface language
    other.firstName = L"Jan";
    GuardianFormDialog unknown(nullptr, &other, true);
    // A text that matches no kind selects the last entry, "Different", and goes into the free
    // field, so it is not lost.
    EXPECT_EQ(unknown.IDCardTypeComboBox()->currentIndex(), 3);
    EXPECT_EQ(unknown.OtherTypeEdit()->text(), QStringLiteral("Paszport"));
    EXPECT_FALSE(unknown.OtherTypeEdit()->isHidden());
    EXPECT_TRUE(unknown.OtherTypeEdit()->isEnabled());
    EXPECT_EQ(unknown.FirstNameEdit()->text(), QStringLiteral("Jan"));

    // "Different", a kind typed, then "Passport": the row hides and Passport is stored.
    Guardian fresh;
    GuardianFormDialog form(nullptr, &fresh, false);
    // isVisible() needs a visible window, so the form has to be shown before the field can be
    // checked that way.
    form.show();
    GuardianFormDialogTestFill(form, QStringLiteral("a@b.pl"));
    QComboBox* combo = form.IDCardTypeComboBox();
    combo->setCurrentIndex(3);
    // Setting the index from code does not emit activated(), which Qt sends for a user's choice,
    // so the test emits it itself.
    emit combo->activated(3);
    EXPECT_TRUE(form.OtherTypeEdit()->isVisible());
    form.OtherTypeEdit()->setText(QStringLiteral("Seaman's book"));
    form.SaveButton()->click();
    // With "Different" chosen, the typed text is stored and not the name of the entry.
    EXPECT_EQ(fresh.documentType, L"Seaman's book");

    Guardian second;
    GuardianFormDialog again(nullptr, &second, false);
    again.show();
    GuardianFormDialogTestFill(again, QStringLiteral("a@b.pl"));
    again.IDCardTypeComboBox()->setCurrentIndex(3);
    emit again.IDCardTypeComboBox()->activated(3);
    again.OtherTypeEdit()->setText(QStringLiteral("Seaman's book"));
    again.IDCardTypeComboBox()->setCurrentIndex(2);
    emit again.IDCardTypeComboBox()->activated(2);
    EXPECT_FALSE(again.OtherTypeEdit()->isVisible());
    // Hiding the field keeps its text, so what is stored has to follow the chosen entry and not
    // whether the field is empty.
    EXPECT_EQ(again.OtherTypeEdit()->text(), QStringLiteral("Seaman's book"));
    again.SaveButton()->click();
    EXPECT_EQ(second.documentType, L"Passport");
}

TEST(GuardianFormDialogTest, EscapeLeavesWithoutSavingAndOtherKeysAreConsumed)
{
    Guardian guardian;
    guardian.firstName = L"Kept";
    guardian.state = 3;
    GuardianFormDialog form(nullptr, &guardian, true);
    QSignalSpy closed(&form, &GuardianFormDialog::onDialogClose);
    form.show();
    GuardianFormDialogTestFill(form, QStringLiteral("a@b.pl"));
    // In a plain QDialog, Return can press the default button. Here the form stays open and sends
    // no signal.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(closed.count(), 0);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    // The result after Escape equals the value it had from the start, so the signal count is what
    // proves that the form was left.
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed[0][0].toBool(), false);
    EXPECT_EQ(closed[0][1].toBool(), true);
    // The fields were filled with "Anna", but the texts reach the guardian on Save, so the old
    // name and state remain.
    EXPECT_EQ(guardian.firstName, L"Kept");
    EXPECT_EQ(guardian.state, 3);
}
