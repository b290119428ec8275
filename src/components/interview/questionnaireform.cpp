/*
 * Shows a questionnaire record question by question and, on OK, turns the edited answers into a
 * new record. The constructor picks the boxes for each question from the read-only state and the
 * record's superseded flag. OkButtonClickedSlot then pairs the two box lists by index with the
 * record's questions, so their order must match it. The source record is changed as well: it gets
 * a new name and is marked as superseded.
 */
#include "components/interview/questionnaireform.h"

#include "components/dialogs/modalrunner.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace Mivo {
namespace Components {

namespace {

QTextEdit* QuestionnaireFormMakeBox(const std::wstring& text, bool editable, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setAcceptRichText(false);
    box->setPlainText(QString::fromStdWString(text));
    box->setReadOnly(!editable);
    box->setMinimumHeight(60);
    return box;
}

} // namespace

DynamicInterviewWidget::DynamicInterviewWidget(Interview::Interview* record, QWidget* parent, bool readOnly_)
    : QDialog(parent), interview(record), readOnly(readOnly_)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setMinimumSize(800, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(readOnly ? tr("Interview - READONLY") : tr("Interview"));

    auto* layout = new QVBoxLayout(this);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    layout->addWidget(scrollArea, 1);
    auto* buttons = new QHBoxLayout;
    okButton = new QPushButton(tr("OK"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &DynamicInterviewWidget::OkButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &DynamicInterviewWidget::reject);

    auto* content = new QWidget(scrollArea);
    auto* column = new QVBoxLayout(content);
    // The content widget already has its layout at this point, as QScrollArea requires; the rows
    // added below still show because the area resizes its widget.
    scrollArea->setWidget(content);
    // Without a record the dialog opens with an empty area, and OK simply accepts.
    if (!interview) {
        column->addStretch(1);
        return;
    }

    auto* dateRow = new QHBoxLayout;
    dateLabel = new QLabel(tr("Interview date:"), content);
    dateEdit = new QDateEdit(QDate(interview->year, interview->month, interview->day), content);
    dateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The result is always dated the day it is made; an editable date would be ignored.
    dateEdit->setReadOnly(true);
    dateEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(dateEdit);
    dateRow->addStretch(1);
    column->addLayout(dateRow);

    int number = 0;
    for (const Interview::InterviewQuestion* question : interview->questions) {
        ++number;
        // A null question is shown as a blank one, so it keeps its number and its place in the box
        // lists.
        const Interview::InterviewQuestion empty;
        const Interview::InterviewQuestion& q = question ? *question : empty;
        auto* label = new QLabel(
            QString::number(number) + QStringLiteral(") ") + QString::fromStdWString(q.question), content);
        label->setWordWrap(true);
        questionLabels.append(label);
        column->addWidget(label);
        // Without a starting text there is nothing to compare, so one box shows the answer. It
        // joins startingTextBoxes alone, which may leave the lists unequal in length; OK returns
        // before pairing them in read-only mode.
        if (readOnly && q.startingText.empty()) {
            QTextEdit* box = QuestionnaireFormMakeBox(q.answer, false, content);
            startingTextBoxes.append(box);
            column->addWidget(box);
            continue;
        }
        auto* row = new QHBoxLayout;
        // While a record is open for editing and not superseded, both boxes begin with its answer:
        // with "none" stored, the left keeps "none" and the right can become "asthma". Otherwise
        // the left shows the stored starting text.
        QTextEdit* left =
            QuestionnaireFormMakeBox(interview->superseded || readOnly ? q.startingText : q.answer, false, content);
        QTextEdit* right = QuestionnaireFormMakeBox(q.answer, !readOnly, content);
        startingTextBoxes.append(left);
        answerBoxes.append(right);
        row->addWidget(left);
        row->addWidget(right);
        column->addLayout(row);
        // A changed answer stands out in the read-only view: starting text "none" against answer
        // "asthma" turns the label red.
        if (readOnly && q.answer != q.startingText)
            label->setStyleSheet(QStringLiteral("QLabel { background-color: red; color: white }"));
    }
    column->addStretch(1);
}

DynamicInterviewWidget::~DynamicInterviewWidget() = default;

void DynamicInterviewWidget::OkButtonClickedSlot()
{
    // In these cases no new record is made and resultRecord is left as it was.
    if (readOnly || !interview || interview->superseded) {
        accept();
        return;
    }
    interview->superseded = true;
    auto* made = new Interview::Interview();
    // Must be copied before the suffix is added: "Intake" goes to the new record, while the source
    // becomes "Intake zmieniony".
    made->name = interview->name;
    // The suffix is part of the stored record, the same in every language.
    interview->name += L" zmieniony";
    // Outside read-only mode the constructor adds one box to each list per question, so index i
    // means the same question in both lists and in the record.
    const int rows = std::min(startingTextBoxes.size(), answerBoxes.size());
    for (int i = 0; i < rows; ++i) {
        const Interview::InterviewQuestion* source = interview->GetQuestion(i);
        auto* question = new Interview::InterviewQuestion(source ? source->question : std::wstring(),
                                                          answerBoxes[i]->toPlainText().toStdWString());
        // Keeping the left text beside the new answer is what lets a later read-only view show the
        // change.
        question->startingText = startingTextBoxes[i]->toPlainText().toStdWString();
        made->questions.push_back(question);
    }
    const QDate today = ModalRunner::Today();
    made->day = today.day();
    made->month = today.month();
    made->year = today.year();
    resultRecord = made;
    accept();
}

} // namespace Components
} // namespace Mivo
