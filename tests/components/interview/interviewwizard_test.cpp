// The questionnaire editor: adding, changing, removing and moving questions, the list that
// always follows the record, and the three refusals with their message boxes.
#include "components/interview/questionnaireeditor.h"

#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interviewpanelanswers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using InterviewPanelTest::Answers;
using Mivo::Components::InterviewWizard;

namespace {

// Reads the texts from the record itself and not from the list widget, so a test can compare what
// is stored with what the rows show.
std::vector<std::wstring> Questions(const InterviewWizard& editor)
{
    std::vector<std::wstring> texts;
    for (const auto* question : editor.GetInterview()->questions)
        texts.push_back(question->question);
    return texts;
}

// Returns the visible row texts with their number prefix, so a wrong number after a move or
// removal shows up as well as a wrong text.
QStringList InterviewWizardTestRows(const InterviewWizard& editor)
{
    QStringList rows;
    for (int i = 0; i < editor.QuestionList()->count(); ++i)
        rows << editor.QuestionList()->item(i)->text();
    return rows;
}

// Goes through the boxes and the button as a user would. Both boxes are overwritten first, so
// texts left from an earlier step cannot slip into the new question.
void InterviewWizardTestAdd(InterviewWizard& editor, const QString& question, const QString& answer)
{
    editor.QuestionBox()->setPlainText(question);
    editor.TemplateBox()->setPlainText(answer);
    editor.AddButton()->click();
}

// The state every add, save, remove and move ends in.
void ExpectResetState(const InterviewWizard& editor)
{
    EXPECT_EQ(editor.AddButton()->text(), QStringLiteral("Add question"));
    EXPECT_TRUE(editor.AddButton()->isEnabled());
    EXPECT_FALSE(editor.RemoveButton()->isEnabled());
    // The tests never show the editor, so isVisible() would be false for its buttons in any state;
    // isHidden() tells whether the button itself was hidden.
    EXPECT_TRUE(editor.SaveButton()->isHidden());
    EXPECT_FALSE(editor.SaveButton()->isEnabled());
}

} // namespace

TEST(InterviewWizardTest, AddsSelectsSavesAndRemovesQuestions)
{
    InterviewWizard editor(QStringLiteral("New interview"), nullptr);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("New interview"));
    EXPECT_EQ(editor.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(editor.minimumSize(), QSize(800, 600));
    EXPECT_TRUE(editor.GetInterview()->questions.empty());
    EXPECT_TRUE(editor.UpButton()->text().isEmpty());
    ExpectResetState(editor);

    InterviewWizardTestAdd(editor, QStringLiteral("Allergies?"), QStringLiteral("none"));
    InterviewWizardTestAdd(editor, QStringLiteral("Smoker?"), QString());          // an empty template is allowed
    InterviewWizardTestAdd(editor, QStringLiteral("  "), QStringLiteral("blank")); // blanks are a question
    // The third row is the prefix "3) " followed by the two blanks of the question, so the text is
    // kept untrimmed.
    EXPECT_EQ(InterviewWizardTestRows(editor), QStringList({"1) Allergies?", "2) Smoker?", "3)   "}));
    EXPECT_TRUE(editor.QuestionBox()->toPlainText().isEmpty());
    // No row is current after an add, which is why the next click on the same button adds another
    // question under its plain label.
    EXPECT_EQ(editor.QuestionList()->currentRow(), -1);
    ExpectResetState(editor);

    // Selecting shows the texts and offers saving in place or as new.
    editor.QuestionList()->setCurrentRow(1);
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("Smoker?"));
    EXPECT_EQ(editor.AddButton()->text(), QStringLiteral("Save question as new"));
    EXPECT_TRUE(editor.RemoveButton()->isEnabled());
    EXPECT_FALSE(editor.SaveButton()->isHidden());
    editor.QuestionBox()->setPlainText(QStringLiteral("Smokes?"));
    editor.AddButton()->click();
    // Adding with row 1 selected appends the changed text as a fourth question and leaves
    // "Smoker?" as it was.
    EXPECT_EQ(Questions(editor), std::vector<std::wstring>({L"Allergies?", L"Smoker?", L"  ", L"Smokes?"}));

    // The add before this cleared the selection, so the row has to be chosen again before Save can
    // act on it.
    editor.QuestionList()->setCurrentRow(1);
    editor.QuestionBox()->setPlainText(QStringLiteral("Cigarettes?"));
    editor.TemplateBox()->setPlainText(QStringLiteral("0"));
    editor.SaveButton()->click();
    // List rows and the record's questions share their index: row 1 is questions[1], and saving
    // keeps the question at that place.
    EXPECT_EQ(editor.GetInterview()->questions[1]->question, L"Cigarettes?");
    EXPECT_EQ(editor.GetInterview()->questions[1]->answer, L"0");
    EXPECT_EQ(InterviewWizardTestRows(editor)[1], QStringLiteral("2) Cigarettes?"));
    ExpectResetState(editor);

    // Removing keeps the texts in the boxes and renumbers; adding brings it back at the end.
    editor.QuestionList()->setCurrentRow(0);
    editor.RemoveButton()->click();
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("Allergies?"));
    EXPECT_EQ(editor.TemplateBox()->toPlainText(), QStringLiteral("none"));
    // With row 0 gone the other three move up by one, so "2) Cigarettes?" becomes "1) Cigarettes?"
    // and the blank question goes from 3 to 2.
    EXPECT_EQ(InterviewWizardTestRows(editor), QStringList({"1) Cigarettes?", "2)   ", "3) Smokes?"}));
    ExpectResetState(editor);
    // The boxes still hold the removed texts, so the click alone is enough; three questions are
    // left and the new one gets number 4.
    editor.AddButton()->click();
    EXPECT_EQ(InterviewWizardTestRows(editor).last(), QStringLiteral("4) Allergies?"));
}

TEST(InterviewWizardTest, RefusalsShowTheirBoxesAndChangeNothing)
{
    Answers answers;
    InterviewWizard editor(QStringLiteral("New interview"), nullptr);
    // The answer is queued before the click, because the box opens and is answered while click()
    // is still running.
    answers.ThenButton(QMessageBox::Ok);
    // Only the template is filled, so the refusal comes from the empty question text alone.
    editor.TemplateBox()->setPlainText(QStringLiteral("answer"));
    editor.AddButton()->click();
    EXPECT_TRUE(editor.GetInterview()->questions.empty());

    InterviewWizardTestAdd(editor, QStringLiteral("Q"), QString());
    // Save is enabled only with a question selected, and click() on a disabled button does
    // nothing, so without this line the refusal would not be reached.
    editor.QuestionList()->setCurrentRow(0);
    editor.QuestionBox()->clear();
    answers.ThenButton(QMessageBox::Ok);
    editor.SaveButton()->click();
    EXPECT_EQ(editor.GetInterview()->questions[0]->question, L"Q");

    answers.ThenButton(QMessageBox::Ok);
    editor.CreateButton()->click();
    // Zero is QDialog::Rejected and also the value of a dialog that has not finished, so this
    // shows only that the editor was not accepted.
    EXPECT_EQ(editor.result(), 0);
    EXPECT_TRUE(editor.GetInterview()->name.empty());
    // The lists gathered the boxes of all three refusals in order. Adding and saving share one
    // text, so only the title tells them apart.
    EXPECT_EQ(answers.titles,
              QStringList({"Adding question error", "Saving question error", "Creating error"}));
    EXPECT_EQ(answers.texts, QStringList({"Question is empty", "Question is empty", "Name is empty"}));
    EXPECT_TRUE(answers.AllUsed());

    // A name of blanks is a name; a questionnaire without questions can be created too.
    editor.NameEdit()->setText(QStringLiteral(" "));
    editor.CreateButton()->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.GetInterview()->name, L" ");
}

TEST(InterviewWizardTest, MovesQuestionsUpAndDown)
{
    InterviewWizard editor(QStringLiteral("New interview"), nullptr);
    for (const char* text : {"A", "B", "C"})
        InterviewWizardTestAdd(editor, QString::fromLatin1(text), QString::fromLatin1(text).toLower());
    using Order = std::vector<std::wstring>;

    // First up and last down change nothing.
    editor.QuestionList()->setCurrentRow(0);
    editor.UpButton()->click();
    EXPECT_EQ(Questions(editor), Order({L"A", L"B", L"C"}));
    editor.QuestionList()->setCurrentRow(2);
    editor.DownButton()->click();
    EXPECT_EQ(Questions(editor), Order({L"A", L"B", L"C"}));
    // A move that changes nothing still drops the selection: row 2 was current before the click.
    // The row must therefore be chosen again below.
    EXPECT_EQ(editor.QuestionList()->currentRow(), -1);

    editor.QuestionList()->setCurrentRow(2);
    editor.UpButton()->click();
    EXPECT_EQ(Questions(editor), Order({L"A", L"C", L"B"}));
    // The selection follows the moved question from row 2 to row 1.
    EXPECT_EQ(editor.QuestionList()->currentRow(), 1);
    // The moved question's texts show, with the buttons reset.
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("C"));
    // Although row 1 is current, the remove and save buttons are off, as after an add; a selected
    // row alone does not mean that they are enabled.
    ExpectResetState(editor);
    EXPECT_EQ(InterviewWizardTestRows(editor), QStringList({"1) A", "2) C", "3) B"}));

    // No row is chosen here: the move up left row 1 current, so the click takes C from there back
    // to row 2.
    editor.DownButton()->click();
    EXPECT_EQ(Questions(editor), Order({L"A", L"B", L"C"}));
    EXPECT_EQ(editor.QuestionList()->currentRow(), 2);

    // Without a current row: up does nothing, down makes the first row current.
    editor.QuestionList()->setCurrentRow(-1);
    editor.UpButton()->click();
    EXPECT_EQ(editor.QuestionList()->currentRow(), -1);
    editor.DownButton()->click();
    EXPECT_EQ(Questions(editor), Order({L"A", L"B", L"C"}));
    // The current row goes from -1 to 0 while the order stays, so this click only selects.
    EXPECT_EQ(editor.QuestionList()->currentRow(), 0);
}
