/*
 * Lets the user compose a questionnaire in a dialog, with the Interview record as the source of
 * truth and the list widget as a numbered view of it. The slots that add, save, remove or move a
 * question change the record first, then redraw the rows through RebuildList, and finish with the
 * buttons put back by ResetEditState. Selecting a row runs the other way: SelectQuestionOnClick
 * copies the question into the two boxes and enables saving and removing. List rows and record
 * indexes must stay equal, since currentRow is passed straight to the record.
 */
#include "components/interview/questionnaireeditor.h"

#include "components/dialogs/modalrunner.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

InterviewWizard::InterviewWizard(const QString& title, QWidget* parent)
    : QDialog(parent), interview(new Interview::Interview())
{
    setMinimumSize(800, 600);
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameEdit = new QLineEdit(this);
    nameRow->addWidget(new QLabel(tr("Interview name:"), this));
    nameRow->addWidget(nameEdit);
    layout->addLayout(nameRow);

    auto* columns = new QHBoxLayout;
    auto* grid = new QGridLayout;
    questionEdit = new QTextEdit(this);
    questionEdit->setAcceptRichText(false);
    templateEdit = new QTextEdit(this);
    templateEdit->setAcceptRichText(false);
    addButton = new QPushButton(tr("Add question"), this);
    saveButton = new QPushButton(tr("Save question"), this);
    grid->addWidget(new QLabel(tr("Question:"), this), 0, 0);
    grid->addWidget(questionEdit, 0, 1, 2, 2);
    grid->addWidget(new QLabel(tr("Template answear"), this), 2, 0);
    grid->addWidget(templateEdit, 2, 1, 2, 2);
    grid->addWidget(addButton, 4, 0, 1, 3);
    grid->addWidget(saveButton, 5, 0, 1, 3);
    columns->addLayout(grid, 2);

    auto* listColumn = new QVBoxLayout;
    questionList = new QListWidget(this);
    questionList->setWordWrap(true);
    removeButton = new QPushButton(tr("Remove question"), this);
    listColumn->addWidget(questionList);
    listColumn->addWidget(removeButton);
    columns->addLayout(listColumn, 2);

    auto* moveColumn = new QVBoxLayout;
    upButton = new QPushButton(this);
    downButton = new QPushButton(this);
    // The move buttons carry no caption; the standard arrows say what they do.
    upButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    downButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    upButton->setToolTip(tr("Move question up"));
    downButton->setToolTip(tr("Move question down"));
    moveColumn->addStretch(1);
    moveColumn->addWidget(upButton);
    moveColumn->addWidget(downButton);
    moveColumn->addStretch(1);
    columns->addLayout(moveColumn);
    layout->addLayout(columns, 1);

    auto* bottom = new QHBoxLayout;
    createButton = new QPushButton(tr("Create"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    bottom->addWidget(createButton);
    bottom->addWidget(cancelButton);
    layout->addLayout(bottom);

    // The signal also fires for keyboard moves and for setCurrentRow in code, so the move slots
    // load the moved question into the boxes through this connection.
    connect(questionList, &QListWidget::currentRowChanged, this, &InterviewWizard::SelectQuestionOnClick);
    connect(addButton, &QPushButton::clicked, this, &InterviewWizard::AddQuestionClickedSlot);
    connect(saveButton, &QPushButton::clicked, this, &InterviewWizard::SaveQuestionClickedSlot);
    connect(removeButton, &QPushButton::clicked, this, &InterviewWizard::RemoveQuestionClickedSlot);
    connect(upButton, &QPushButton::clicked, this, &InterviewWizard::MoveQuestionUpClickedSlot);
    connect(downButton, &QPushButton::clicked, this, &InterviewWizard::MoveQuestionDownClickedSlot);
    connect(createButton, &QPushButton::clicked, this, &InterviewWizard::CreateClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &InterviewWizard::reject);

    // Runs last, since it touches buttons that must already exist.
    ResetEditState();
}

// Defined here, where Interview is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the record.
InterviewWizard::~InterviewWizard() = default;

// Redraws the rows from the record and leaves none current, so a slot that needs the row must read
// it before calling this. Numbers start at 1: record index 0 shows as "1) ". A null question still
// gets a row, which keeps list rows and record indexes in step.
void InterviewWizard::RebuildList()
{
    // Rebuilding moves the current row; the boxes must not follow it.
    const bool blocked = questionList->blockSignals(true);
    questionList->clear();
    int number = 0;
    for (const Interview::InterviewQuestion* question : interview->questions) {
        ++number;
        questionList->addItem(QString::number(number) + QStringLiteral(") ") +
                              QString::fromStdWString(question ? question->question : std::wstring()));
    }
    questionList->setCurrentRow(-1);
    // Puts back the earlier blocking state, so a caller that had already blocked the list keeps it
    // blocked.
    questionList->blockSignals(blocked);
}

// Sets the buttons for adding a new question. The two boxes are left alone, so Add and Save clear
// them themselves and Remove can keep its texts.
void InterviewWizard::ResetEditState()
{
    addButton->setText(tr("Add question"));
    removeButton->setEnabled(false);
    addButton->setEnabled(true);
    saveButton->setVisible(false);
    saveButton->setEnabled(false);
}

void InterviewWizard::ShowError(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    ModalRunner::Run(box);
}

void InterviewWizard::SelectQuestionOnClick(int row)
{
    const Interview::InterviewQuestion* question = interview->GetQuestion(row);
    // Save and Remove read currentRow themselves, so the boxes are not filled while the list has
    // no current row, even if the given row exists.
    if (questionList->currentRow() < 0 || !question)
        return;
    addButton->setText(tr("Save question as new"));
    questionEdit->setPlainText(QString::fromStdWString(question->question));
    templateEdit->setPlainText(QString::fromStdWString(question->answer));
    removeButton->setEnabled(true);
    addButton->setEnabled(true);
    saveButton->setVisible(true);
    saveButton->setEnabled(true);
}

void InterviewWizard::AddQuestionClickedSlot()
{
    const QString text = questionEdit->toPlainText();
    if (text.isEmpty()) {
        ShowError(tr("Adding question error"), tr("Question is empty"));
        return;
    }
    // The record stores the raw pointer. The new question goes to the end even when another one is
    // selected, and that one stays unchanged.
    interview->questions.push_back(
        new Interview::InterviewQuestion(text.toStdWString(), templateEdit->toPlainText().toStdWString()));
    RebuildList();
    questionEdit->clear();
    templateEdit->clear();
    ResetEditState();
}

void InterviewWizard::SaveQuestionClickedSlot()
{
    // With no selection currentRow is -1, and the slot counts on GetQuestion giving null for it.
    Interview::InterviewQuestion* question = interview->GetQuestion(questionList->currentRow());
    if (!question)
        return;
    const QString text = questionEdit->toPlainText();
    // An empty question stops here with the boxes and the selection intact, so the user can go on
    // typing. An empty template answer is accepted.
    if (text.isEmpty()) {
        ShowError(tr("Saving question error"), tr("Question is empty"));
        return;
    }
    question->question = text.toStdWString();
    question->answer = templateEdit->toPlainText().toStdWString();
    RebuildList();
    questionEdit->clear();
    templateEdit->clear();
    ResetEditState();
}

void InterviewWizard::RemoveQuestionClickedSlot()
{
    const int row = questionList->currentRow();
    const Interview::InterviewQuestion* selected = interview->GetQuestion(row);
    if (!selected)
        return;
    // The texts stay in the boxes, so that the question can be added again.
    questionEdit->setPlainText(QString::fromStdWString(selected->question));
    templateEdit->setPlainText(QString::fromStdWString(selected->answer));
    // The texts had to be copied first, as selected points to the question deleted here.
    // RemoveQuestion hands it back to the caller, who frees it.
    delete interview->RemoveQuestion(row);
    RebuildList();
    ResetEditState();
    questionEdit->setFocus();
}

void InterviewWizard::MoveQuestionUpClickedSlot()
{
    const int row = questionList->currentRow();
    // Row 0 has nothing above it and -1 means no selection.
    if (row <= 0)
        return;
    interview->SwapQuestions(row - 1, row);
    RebuildList();
    // RebuildList dropped the selection, so it is set again on the moved question: from row 2 it
    // goes to 1, and pressing Up again carries the same question to 0.
    questionList->setCurrentRow(row - 1);
    ResetEditState();
}

void InterviewWizard::MoveQuestionDownClickedSlot()
{
    const int row = questionList->currentRow();
    const int count = static_cast<int>(interview->questions.size());
    // With three questions, row 1 swaps with row 2 and row 2 becomes current; from row 2 nothing
    // is swapped.
    if (row >= 0 && row + 1 < count)
        interview->SwapQuestions(row, row + 1);
    RebuildList();
    if (row + 1 < count)
        questionList->setCurrentRow(row + 1);
    ResetEditState();
}

void InterviewWizard::CreateClickedSlot()
{
    if (nameEdit->text().isEmpty()) {
        ShowError(tr("Creating error"), tr("Name is empty"));
        return;
    }
    // The name reaches the record only here. It is the sole condition for Create, so a
    // questionnaire without questions is accepted too.
    interview->name = nameEdit->text().toStdWString();
    accept();
}

} // namespace Components
} // namespace Mivo
