// The questionnaire form: the rows it builds for fresh, superseded and read-only records,
// the dated result it makes on acceptance and the record it renames and supersedes.
#include "components/interview/questionnaireform.h"

#include "components/dialogs/modalrunner.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::DynamicInterviewWidget;
using Mivo::Components::ModalRunner;
using Mivo::Interview::Interview;
using Mivo::Interview::InterviewQuestion;

namespace {

// The tests compare this with the label's whole style sheet as a string, so a change of spacing or
// property order in the form's style has to be made here too.
const char* const kDynamicinterviewwidgetRed = "QLabel { background-color: red; color: white }";

// The starting text is set after construction because the constructor is given just the question
// and its answer. The raw pointer goes straight into a record's question list, and the tests do
// not delete it themselves.
InterviewQuestion* Question(const std::wstring& text, const std::wstring& answer,
                            const std::wstring& starting)
{
    auto* question = new InterviewQuestion(text, answer);
    question->startingText = starting;
    return question;
}

// The date, 2 March 2020, differs from the fixture's clock in day, month and year, so a copied
// date cannot pass for a stamped one. Both questions have an empty starting text, as in a record
// that nobody has answered yet.
std::unique_ptr<Interview> DynamicInterviewWidgetTestRecord(const std::wstring& name)
{
    std::unique_ptr<Interview> record(new Interview());
    record->name = name;
    record->day = 2;
    record->month = 3;
    record->year = 2020;
    record->questions.push_back(Question(L"Allergies?", L"none", L""));
    record->questions.push_back(Question(L"Smoker?", L"no", L""));
    return record;
}

class DynamicInterviewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is fixed so that the date put on a result can be compared with a constant
        // instead of the day of the run.
        ModalRunner::SetClock([] { return QDate(2024, 5, 6); });
    }
    // The clock is set through a static call and would outlast the test, so it is taken out again
    // for whatever runs next in the same program.
    void TearDown() override { ModalRunner::SetClock(nullptr); }
};

} // namespace

TEST_F(DynamicInterviewWidgetTest, AnsweringAFreshRecordMakesADatedResultAndSupersedesTheRecord)
{
    // The name ends in a space to show that it is not trimmed: the suffix brings a space of its
    // own, so two stand before "zmieniony". The record is declared before the form, which holds a
    // plain pointer to it, and so is destroyed after it.
    std::unique_ptr<Interview> record = DynamicInterviewWidgetTestRecord(L"Ankieta ");
    DynamicInterviewWidget form(record.get(), nullptr, false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Interview"));
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.minimumSize(), QSize(800, 600));
    ASSERT_EQ(form.StartingTextBoxes().size(), 2);
    ASSERT_EQ(form.AnswerBoxes().size(), 2);
    // Labels count from one while the lists count from zero, so index 1 carries "2)".
    EXPECT_EQ(form.QuestionLabels()[1]->text(), QStringLiteral("2) Smoker?"));
    // A fresh record shows its template answer on both sides; only the right one is editable.
    EXPECT_EQ(form.StartingTextBoxes()[0]->toPlainText(), QStringLiteral("none"));
    EXPECT_TRUE(form.StartingTextBoxes()[0]->isReadOnly());
    EXPECT_FALSE(form.AnswerBoxes()[0]->isReadOnly());
    // The date box shows the record's date and takes no input.
    EXPECT_EQ(form.DateBox()->date(), QDate(2020, 3, 2));
    EXPECT_TRUE(form.DateBox()->isReadOnly());
    // Typing is sent to the box as well, since the flag alone would not show that the date
    // withstands input.
    QTest::keyClicks(form.DateBox(), "1999");
    EXPECT_EQ(form.DateBox()->date(), QDate(2020, 3, 2));

    // The second answer stays untouched, so the result must also carry over answers nobody edited.
    form.AnswerBoxes()[0]->setPlainText(QStringLiteral("penicillin"));
    form.OkButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The caller takes over the returned record, hence the owning pointer.
    std::unique_ptr<Interview> result(form.GetResult());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, L"Ankieta ");
    EXPECT_EQ(QDate(result->year, result->month, result->day), QDate(2024, 5, 6));
    EXPECT_FALSE(result->superseded);
    ASSERT_EQ(result->questions.size(), 2u);
    EXPECT_EQ(result->questions[0]->question, L"Allergies?");
    EXPECT_EQ(result->questions[0]->answer, L"penicillin");
    // What was the answer becomes the starting text of the result: "none" moves there while
    // "penicillin" takes its place as the answer.
    EXPECT_EQ(result->questions[0]->startingText, L"none");
    EXPECT_EQ(result->questions[1]->answer, L"no");
    // The given record keeps its texts; a trailing space stays before the suffix.
    EXPECT_TRUE(record->superseded);
    EXPECT_EQ(record->name, L"Ankieta  zmieniony");
    EXPECT_EQ(record->questions[0]->answer, L"none");

    // A second form on the same record finds it superseded and makes nothing.
    DynamicInterviewWidget again(record.get(), nullptr, false);
    // The left box now shows the record's own starting text, which is empty, and no longer falls
    // back on the answer as it did for the fresh record.
    EXPECT_EQ(again.StartingTextBoxes()[0]->toPlainText(), QString());
    again.OkButton()->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    // Acceptance does not promise a result, so callers have to test the pointer as well as the
    // dialog's result.
    EXPECT_EQ(again.GetResult(), nullptr);
    EXPECT_EQ(record->name, L"Ankieta  zmieniony");
}

TEST_F(DynamicInterviewWidgetTest, SupersededRecordShowsItsStartingTextsOnTheLeft)
{
    std::unique_ptr<Interview> record = DynamicInterviewWidgetTestRecord(L"Ankieta");
    record->questions[0]->startingText = L"before";
    // This flag decides what the left box shows. Without it the form would treat the record as
    // fresh and show "none" on both sides.
    record->superseded = true;
    DynamicInterviewWidget form(record.get(), nullptr, false);
    EXPECT_EQ(form.StartingTextBoxes()[0]->toPlainText(), QStringLiteral("before"));
    EXPECT_EQ(form.AnswerBoxes()[0]->toPlainText(), QStringLiteral("none"));
}

TEST_F(DynamicInterviewWidgetTest, ReadOnlyMarksChangedAnswersAndWritesNothing)
{
    std::unique_ptr<Interview> record = DynamicInterviewWidgetTestRecord(L"Ankieta");
    record->questions[0]->startingText = L"none";                       // unchanged
    record->questions[1]->startingText = L"No";                         // letter case differs
    record->questions.push_back(Question(L"Sports?", L"ski ", L"ski")); // trailing space
    record->questions.push_back(Question(L"Notes", L"free", L""));      // no starting text
    DynamicInterviewWidget form(record.get(), nullptr, true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Interview - READONLY"));
    ASSERT_EQ(form.QuestionLabels().size(), 4);
    EXPECT_EQ(form.QuestionLabels()[0]->styleSheet(), QString());
    // The comparison is exact: "no" against "No" counts as a change, and so does "ski " against
    // "ski" in the next row.
    EXPECT_EQ(form.QuestionLabels()[1]->styleSheet(), QString::fromLatin1(kDynamicinterviewwidgetRed));
    EXPECT_EQ(form.QuestionLabels()[2]->styleSheet(), QString::fromLatin1(kDynamicinterviewwidgetRed));
    // An empty starting text means there is nothing to compare with, so the row stays unmarked
    // although "free" differs from it.
    EXPECT_EQ(form.QuestionLabels()[3]->styleSheet(), QString());
    // Three rows of two boxes and one single box, all read-only.
    EXPECT_EQ(form.StartingTextBoxes().size(), 4);
    // The single box of the last row is counted with the starting boxes, which gives 3 + 1 = 4
    // there and 3 here. An index into one list therefore need not be valid in the other.
    EXPECT_EQ(form.AnswerBoxes().size(), 3);
    EXPECT_EQ(form.StartingTextBoxes()[1]->toPlainText(), QStringLiteral("No"));
    // The single box holds the answer, even though it is found in the list of starting texts.
    EXPECT_EQ(form.StartingTextBoxes()[3]->toPlainText(), QStringLiteral("free"));
    for (QTextEdit* box : form.StartingTextBoxes() + form.AnswerBoxes())
        EXPECT_TRUE(box->isReadOnly());
    form.OkButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetResult(), nullptr);
    // Accepting an editable form would have set this flag and added the suffix to the name.
    EXPECT_FALSE(record->superseded);
    EXPECT_EQ(record->name, L"Ankieta");
}

TEST_F(DynamicInterviewWidgetTest, RecordWithoutQuestionsAndNoRecord)
{
    Interview empty;
    empty.name = L"Empty";
    DynamicInterviewWidget form(&empty, nullptr, false);
    EXPECT_TRUE(form.StartingTextBoxes().isEmpty());
    EXPECT_TRUE(form.QuestionLabels().isEmpty());
    ASSERT_NE(form.DateBox(), nullptr);
    form.OkButton()->click();
    std::unique_ptr<Interview> result(form.GetResult());
    // Having no questions does not stop the form from making a result; the record is superseded
    // and renamed like one with questions.
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->questions.empty());
    EXPECT_TRUE(empty.superseded);
    EXPECT_EQ(empty.name, L"Empty zmieniony");

    // Without a record the form builds no date box, so DateBox() has to be checked for null before
    // use. OK still closes the form as accepted.
    DynamicInterviewWidget none(nullptr, nullptr, false);
    EXPECT_EQ(none.DateBox(), nullptr);
    none.OkButton()->click();
    EXPECT_EQ(none.result(), QDialog::Accepted);
    EXPECT_EQ(none.GetResult(), nullptr);

    // The record is already superseded by the first form, so this part checks just the dialog's
    // result.
    DynamicInterviewWidget cancelled(&empty, nullptr, false);
    cancelled.CancelButton()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}
