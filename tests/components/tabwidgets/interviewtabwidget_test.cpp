// The interviews panel: questionnaires written in the editor and answered in the form, the
// four lists of the study's records, the wizards each row and button opens, and the rows
// that no longer stand for a record.
#include "components/tabwidgets/interviewtabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/interview/diagnosticwizard.h"
#include "components/interview/doctorinterviewwizard.h"
#include "components/interview/interviewpanelanswers.h"
#include "components/interview/questionnaireeditor.h"
#include "components/interview/questionnaireform.h"
#include "components/interview/treatmentschedulewizard.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/study.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using InterviewPanelTest::Answers;
using Mivo::Components::DiagnosticWizard;
using Mivo::Components::DoctorInterviewWizard;
using Mivo::Components::DynamicInterviewWidget;
using Mivo::Components::InterviewTabWidget;
using Mivo::Components::InterviewWizard;
using Mivo::Components::ModalRunner;
using Mivo::Components::TreatmentScheduleWizard;
using Mivo::Studies::Study;
namespace I = Mivo::Interview;

namespace {

// Drives the interviews panel as a user would, with scripted answers in place of modal windows. A
// test queues what the next windows should do in an Answers object, then clicks a button,
// double-clicks a row or triggers a menu action; the panel opens its window, the queued step fills
// it in and returns a dialog result, and the test checks the study's records and the list rows.
// The queue must be filled before the action, since the window is answered while the action runs.
// The questionnaire folder and the runner's clock are shared between tests, so the fixture resets
// both. File names are appended straight to the folder path, which therefore has to end in a
// separator.
QString InterviewTabWidgetTestFolder()
{
    return QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder());
}

// Returns the texts in display order, so one comparison covers the number of rows, their order and
// their wording.
QStringList InterviewTabWidgetTestRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Opens the context menu of a list on its row, as a right click would.
void RequestMenu(QListWidget* list, int row)
{
    // The row must exist, because its item supplies the point. The signal carries a position and
    // not a row, so the panel has to find the row from the centre of the item's rectangle.
    list->setCurrentRow(row);
    const QPoint point = list->visualItemRect(list->item(row)).center();
    emit list->customContextMenuRequested(point);
}

// Gives each test a new study and a panel already refreshed with it. The study is declared before
// the panel, so it outlives the panel even when members are destroyed in the default order.
class InterviewTabWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Questionnaires saved by an earlier test would appear in the combo box and upset the
        // counts. Clearing here and not in TearDown also covers a run that stopped halfway; the
        // folder itself is then absent until something creates it.
        QDir folder(InterviewTabWidgetTestFolder());
        if (folder.exists())
            folder.removeRecursively();
        // Fixes the day the panel puts on answered interviews, so rows can be compared with the
        // literal text 2024-05-06.
        ModalRunner::SetClock([] { return QDate(2024, 5, 6); });
        study.reset(new Study(true));
        panel.reset(new InterviewTabWidget(nullptr));
        panel->resize(300, 900);
        panel->Refresh(study.get());
    }
    void TearDown() override
    {
        // The panel goes while its study still exists; the study follows when the fixture is
        // destroyed. The clock is static, so without the reset the fixed date would carry over
        // into other tests.
        panel.reset();
        ModalRunner::SetClock(nullptr);
    }

    std::unique_ptr<Study> study;
    std::unique_ptr<InterviewTabWidget> panel;
};

// The editor's steps for a questionnaire "Ankieta" of three questions.
int ComposeAnkieta(QDialog& dialog, const QString& name)
{
    auto* editor = dynamic_cast<InterviewWizard*>(&dialog);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is noted here
    // and the function then leaves by hand before the pointer is used.
    EXPECT_NE(editor, nullptr);
    if (!editor)
        return QDialog::Rejected;
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("New interview"));
    // Questions are typed only into an empty editor. When the editor reopens after a failed save
    // it still holds its three questions, and typing them again would make six.
    if (editor->GetInterview()->questions.empty())
        for (int i = 1; i <= 3; ++i) {
            editor->QuestionBox()->setPlainText(QStringLiteral("Question %1").arg(i));
            editor->TemplateBox()->setPlainText(QStringLiteral("Template %1").arg(i));
            editor->AddButton()->click();
        }
    editor->NameEdit()->setText(name);
    // The click runs the editor's own accept path, and result() then holds the code it closed
    // with. Returning that code, and not a fixed Accepted, lets the panel see what the editor
    // really decided.
    editor->CreateButton()->click();
    return editor->result();
}

} // namespace

TEST_F(InterviewTabWidgetTest, QuestionnaireWrittenAnsweredAndChanged)
{
    Answers answers;
    // Queued before the click because the click does not return until the editor has been
    // answered.
    answers.Then([](QDialog& dialog) { return ComposeAnkieta(dialog, QStringLiteral("Ankieta")); });
    panel->CreateInterviewButton()->click();
    EXPECT_TRUE(QFile::exists(InterviewTabWidgetTestFolder() + QStringLiteral("Ankieta.xml")));
    ASSERT_EQ(panel->InterviewFileComboBox()->count(), 1);
    EXPECT_EQ(panel->InterviewFileComboBox()->currentText(), QStringLiteral("Ankieta.xml"));

    // Answering: the template answers are the starting texts; a cancelled form adds nothing.
    answers.ThenButton(QDialog::Rejected);
    panel->StartInterviewButton()->click();
    EXPECT_EQ(panel->DoneInterviewList()->count(), 0);
    answers.Then([](QDialog& dialog) {
        auto* form = dynamic_cast<DynamicInterviewWidget*>(&dialog);
        EXPECT_TRUE(form && !form->IsReadOnly());
        if (!form)
            return static_cast<int>(QDialog::Rejected);
        // Only the first answer is filled in. The other questions stay unanswered, which matters
        // for the starting texts when the interview is changed later.
        form->AnswerBoxes()[0]->setPlainText(QStringLiteral("Answer 1"));
        form->OkButton()->click();
        return form->result();
    });
    panel->StartInterviewButton()->click();
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DoneInterviewList()), QStringList({"Ankieta : 2024-05-06"}));
    ASSERT_EQ(study->interviews.size(), 1u);
    EXPECT_TRUE(study->IsModified());
    EXPECT_EQ(study->interviews[0]->questions[0]->answer, L"Answer 1");
    // The typed answer does not replace the starting text: the record keeps both "Answer 1" and
    // "Template 1".
    EXPECT_EQ(study->interviews[0]->questions[0]->startingText, L"Template 1");
    EXPECT_EQ(study->interviews[0]->questions[2]->question, L"Question 3");

    // Changing it: a new row, the old one renamed and kept.
    RequestMenu(panel->DoneInterviewList(), 0);
    ASSERT_NE(panel->LastContextMenu(), nullptr);
    // The menu is inspected through the last one the panel built, and it must offer the edit
    // action alone. That action takes no row, so the menu request before it decides which record
    // is edited.
    EXPECT_EQ(panel->LastContextMenu()->actions(), QList<QAction*>({panel->EditInterviewAction()}));
    answers.Then([](QDialog& dialog) {
        auto* form = dynamic_cast<DynamicInterviewWidget*>(&dialog);
        if (!form)
            return static_cast<int>(QDialog::Rejected);
        // When an interview is changed, the earlier answer becomes the starting text shown for
        // that question. The second question had no earlier answer, so its starting text is still
        // "Template 2" in the new record.
        EXPECT_EQ(form->StartingTextBoxes()[0]->toPlainText(), QStringLiteral("Answer 1"));
        form->AnswerBoxes()[1]->setPlainText(QStringLiteral("Answer 2"));
        form->OkButton()->click();
        return form->result();
    });
    panel->EditInterviewAction()->trigger();
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DoneInterviewList()),
              QStringList({"Ankieta zmieniony : 2024-05-06", "Ankieta : 2024-05-06"}));
    ASSERT_EQ(study->interviews.size(), 2u);
    // The old record keeps index 0 and is only marked; the new version is appended at index 1.
    // Rows and records therefore stay in the same order.
    EXPECT_TRUE(study->interviews[0]->superseded);
    EXPECT_EQ(study->interviews[1]->questions[1]->answer, L"Answer 2");
    EXPECT_EQ(study->interviews[1]->questions[1]->startingText, L"Template 2");

    // The superseded one changes no more: its form produces nothing.
    RequestMenu(panel->DoneInterviewList(), 0);
    // Accepting this form must not add a third interview, although the OK button is really
    // clicked.
    answers.Then([](QDialog& dialog) {
        static_cast<DynamicInterviewWidget&>(dialog).OkButton()->click();
        return dialog.result();
    });
    panel->EditInterviewAction()->trigger();
    EXPECT_EQ(study->interviews.size(), 2u);

    // Viewing is read-only.
    answers.Then([](QDialog& dialog) {
        auto* form = dynamic_cast<DynamicInterviewWidget*>(&dialog);
        EXPECT_TRUE(form && form->IsReadOnly());
        return static_cast<int>(QDialog::Accepted);
    });
    // Row 1 is the newer version. Even with the window returning Accepted, a read-only view must
    // leave the two records as they are.
    panel->DoneInterviewList()->setCurrentRow(1);
    emit panel->DoneInterviewList()->itemDoubleClicked(panel->DoneInterviewList()->item(1));
    EXPECT_EQ(study->interviews.size(), 2u);
    // Shows that every queued window was opened. Without this check a step that never ran, with
    // the expectations inside it, would go unnoticed.
    EXPECT_TRUE(answers.AllUsed());
}

TEST_F(InterviewTabWidgetTest, UnsavableQuestionnaireReopensTheEditorWithItsContents)
{
    Answers answers;
    // The slash makes the name a path into a folder "bad" that does not exist, so the file cannot
    // be written. The panel must then show a message and open the editor again, which is why three
    // answers are queued.
    answers.Then([](QDialog& dialog) { return ComposeAnkieta(dialog, QStringLiteral("bad/name")); });
    answers.ThenButton(QMessageBox::Ok); // "Can not save interview file"
    answers.Then([](QDialog& dialog) {
        auto* editor = dynamic_cast<InterviewWizard*>(&dialog);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_EQ(editor->NameEdit()->text(), QStringLiteral("bad/name"));
        EXPECT_EQ(editor->GetInterview()->questions.size(), 3u);
        EXPECT_EQ(editor->QuestionList()->count(), 3);
        // The second pass changes only the name, since the questions are still there, and this
        // time the save succeeds.
        return ComposeAnkieta(dialog, QStringLiteral("Good"));
    });
    panel->CreateInterviewButton()->click();
    // Index 1 is the second window, the message box; the first was the editor.
    EXPECT_EQ(answers.texts.value(1), QStringLiteral("Can not save interview file"));
    EXPECT_TRUE(QFile::exists(InterviewTabWidgetTestFolder() + QStringLiteral("Good.xml")));
    // The failed attempt must leave no entry behind, so only Good.xml is listed.
    EXPECT_EQ(panel->InterviewFileComboBox()->count(), 1);
    EXPECT_TRUE(answers.AllUsed());
}

TEST_F(InterviewTabWidgetTest, QuestionnaireFilesAreListedByNameWithTheIndexKept)
{
    Answers answers;
    // No files: the combo box is empty and starting reports the file cannot be opened.
    EXPECT_EQ(panel->InterviewFileComboBox()->count(), 0);
    answers.ThenButton(QMessageBox::Ok);
    panel->StartInterviewButton()->click();
    EXPECT_EQ(answers.texts, QStringList({"Can not open interview file"}));
    EXPECT_EQ(answers.titles, QStringList({"Interview"}));
    EXPECT_TRUE(study->interviews.empty());

    // The fixture removed the folder, so it has to be made before files can be opened in it.
    ASSERT_TRUE(QDir().mkpath(InterviewTabWidgetTestFolder()));
    // Written out of order to show that the list is sorted by name, with a text file that must be
    // left out.
    for (const char* name : {"c.xml", "a.xml", "b.xml", "notes.txt"}) {
        QFile file(InterviewTabWidgetTestFolder() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Interview Name=\"x\"><Questions/></Interview>");
    }
    // A folder whose name ends in .xml must not be listed as a questionnaire.
    ASSERT_TRUE(QDir().mkpath(InterviewTabWidgetTestFolder() + QStringLiteral("folder.xml")));
    panel->Refresh(study.get());
    QStringList items;
    for (int i = 0; i < panel->InterviewFileComboBox()->count(); ++i)
        items << panel->InterviewFileComboBox()->itemText(i);
    EXPECT_EQ(items, QStringList({"a.xml", "b.xml", "c.xml"}));
    EXPECT_EQ(panel->InterviewFileComboBox()->currentIndex(), 0);
    // Index 2 is the last of three files. After a.xml is removed only indexes 0 and 1 remain, so
    // the kept index is lowered to 1, the new last entry.
    panel->InterviewFileComboBox()->setCurrentIndex(2);
    QFile::remove(InterviewTabWidgetTestFolder() + QStringLiteral("a.xml"));
    panel->Refresh(study.get());
    EXPECT_EQ(panel->InterviewFileComboBox()->count(), 2);
    EXPECT_EQ(panel->InterviewFileComboBox()->currentIndex(), 1);
    EXPECT_TRUE(answers.AllUsed());
}

TEST_F(InterviewTabWidgetTest, ListsFollowTheStudyAndNoStudyDisablesThePanel)
{
    // Records are put straight into the study, past the panel, so they show up only after the next
    // Refresh.
    auto* first = new I::DoctorInterview();
    first->name = L"Doctor";
    first->date = QDate(2021, 1, 2);
    study->doctorInterviews.push_back(first);
    auto* schedule = new I::TreatmentSchedule();
    schedule->Name = L"Plan";
    schedule->Date = QDate(2022, 3, 4);
    study->treatmentSchedules.push_back(schedule);
    auto* diagnosis = new I::Diagnostic();
    diagnosis->name = L"Diagnosis";
    // A default QDate is null. The row keeps its separator and shows nothing after it.
    diagnosis->date = QDate();
    study->diagnostics.push_back(diagnosis);
    auto* answered = new I::Interview();
    answered->name = L"Old";
    // An interview stores day, month and year as separate numbers, so it can hold a date that does
    // not exist. 31 February must give an empty text, not a date moved into March.
    answered->day = 31;
    answered->month = 2;
    answered->year = 2020;
    study->interviews.push_back(answered);
    panel->Refresh(study.get());
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DoctorInterviewList()), QStringList({"Doctor : 2021-01-02"}));
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->TreatmentScheduleList()), QStringList({"Plan : 2022-03-04"}));
    // Invalid dates give an empty date text.
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DiagnosticList()), QStringList({"Diagnosis : "}));
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DoneInterviewList()), QStringList({"Old : "}));
    EXPECT_TRUE(panel->DiagnosticButton()->isEnabled());

    // Detaches the panel from the study: the rows must go, and the lists and buttons must be
    // disabled, although the study still holds its records.
    panel->Refresh(nullptr);
    for (QListWidget* list : {panel->DoneInterviewList(), panel->DoctorInterviewList(),
                              panel->TreatmentScheduleList(), panel->DiagnosticList()}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(list->isEnabled());
    }
    for (QPushButton* button :
         {panel->CreateInterviewButton(), panel->StartInterviewButton(), panel->DoctorInterviewButton(),
          panel->TreatmentScheduleButton(), panel->DiagnosticButton()})
        EXPECT_FALSE(button->isEnabled());
    // Slots without a study do nothing (an opened window would fail the runner).
    Answers answers;
    // Called directly because a disabled button would not pass the click on, so the slots' own
    // handling of a missing study is what gets tested.
    panel->DoctorInterViewActionTrigered();
    panel->DiagnosticActionTrigered();
    panel->TreatmentScheduleActionTrigered();
    panel->openDiagnosticToEdit();
}

TEST_F(InterviewTabWidgetTest, RowsOpenTheirWizardsAndNewRecordsAreAppended)
{
    Answers answers;
    // Fixed answers for windows whose contents do not matter at that point.
    auto accept = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    auto cancel = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };

    // New records: accepted adds one row each, cancelled none.
    answers.Then([](QDialog& dialog) {
        auto* wizard = dynamic_cast<DiagnosticWizard*>(&dialog);
        EXPECT_TRUE(wizard && !wizard->IsReadOnly());
        if (wizard)
            wizard->Record()->name = L"Made";
        return static_cast<int>(QDialog::Accepted);
    });
    panel->DiagnosticButton()->click();
    answers.Then(cancel);
    panel->DiagnosticButton()->click();
    answers.Then([](QDialog& dialog) {
        auto* wizard = dynamic_cast<TreatmentScheduleWizard*>(&dialog);
        EXPECT_TRUE(wizard && !wizard->IsReadOnly());
        if (wizard)
            wizard->Record()->Name = L"Schedule";
        return static_cast<int>(QDialog::Accepted);
    });
    panel->TreatmentScheduleButton()->click();
    answers.Then(cancel);
    panel->TreatmentScheduleButton()->click();
    answers.Then([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<DoctorInterviewWizard*>(&dialog), nullptr);
        return static_cast<int>(QDialog::Accepted);
    });
    panel->DoctorInterviewButton()->click();
    answers.Then(cancel);
    panel->DoctorInterviewButton()->click();
    // Each button was used twice, once accepted and once cancelled, so one record of each kind
    // shows that a cancelled one was dropped.
    ASSERT_EQ(study->diagnostics.size(), 1u);
    ASSERT_EQ(study->treatmentSchedules.size(), 1u);
    ASSERT_EQ(study->doctorInterviews.size(), 1u);
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DiagnosticList()).size(), 1);
    // A new schedule is dated the day the wizard made it.
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->TreatmentScheduleList()),
              QStringList({QStringLiteral("Schedule : ") +
                           study->treatmentSchedules[0]->Date.toString("yyyy-MM-dd")}));
    EXPECT_TRUE(study->IsModified());

    // Double-clicks open the right wizard read-only on the row's record.
    answers.Then([this](QDialog& dialog) {
        auto* wizard = dynamic_cast<DiagnosticWizard*>(&dialog);
        // Viewing hands the wizard the study's own record, so the pointers must be equal; the edit
        // steps further down expect them to differ.
        EXPECT_TRUE(wizard && wizard->IsReadOnly() && wizard->Record() == study->diagnostics[0]);
        return static_cast<int>(QDialog::Rejected);
    });
    panel->DiagnosticList()->setCurrentRow(0);
    emit panel->DiagnosticList()->itemDoubleClicked(panel->DiagnosticList()->item(0));
    answers.Then([this](QDialog& dialog) {
        auto* wizard = dynamic_cast<TreatmentScheduleWizard*>(&dialog);
        EXPECT_TRUE(wizard && wizard->IsReadOnly() && wizard->Record() == study->treatmentSchedules[0]);
        return static_cast<int>(QDialog::Rejected);
    });
    panel->TreatmentScheduleList()->setCurrentRow(0);
    emit panel->TreatmentScheduleList()->itemDoubleClicked(panel->TreatmentScheduleList()->item(0));
    answers.Then([this](QDialog& dialog) {
        auto* wizard = dynamic_cast<DoctorInterviewWizard*>(&dialog);
        EXPECT_TRUE(wizard && wizard->IsReadOnly() &&
                    wizard->GetDoctorInterview() == study->doctorInterviews[0]);
        return static_cast<int>(QDialog::Rejected);
    });
    panel->DoctorInterviewList()->setCurrentRow(0);
    emit panel->DoctorInterviewList()->itemDoubleClicked(panel->DoctorInterviewList()->item(0));

    // "Change" edits a copy; the changed version is added and the old one stays.
    RequestMenu(panel->DiagnosticList(), 0);
    EXPECT_EQ(panel->LastContextMenu()->actions(), QList<QAction*>({panel->EditDiagnosticAction()}));
    answers.Then([this](QDialog& dialog) {
        auto* wizard = dynamic_cast<DiagnosticWizard*>(&dialog);
        // The wizard must work on a copy. If it held the study's record, setting the name to
        // "Changed" would also overwrite "Made" at index 0.
        EXPECT_TRUE(wizard && !wizard->IsReadOnly() && wizard->Record() != study->diagnostics[0]);
        if (wizard)
            wizard->Record()->name = L"Changed";
        return static_cast<int>(QDialog::Accepted);
    });
    panel->EditDiagnosticAction()->trigger();
    ASSERT_EQ(study->diagnostics.size(), 2u);
    EXPECT_EQ(study->diagnostics[0]->name, L"Made");
    EXPECT_EQ(study->diagnostics[1]->name, L"Changed");

    // Added to the original before the edit so that the copy has a nested item to bring along.
    auto* wire = new I::TreatmentScheduleItem();
    wire->Name = L"NiTi";
    wire->Weeks = 6;
    study->treatmentSchedules[0]->Wires.push_back(wire);
    RequestMenu(panel->TreatmentScheduleList(), 0);
    EXPECT_EQ(panel->LastContextMenu()->actions(), QList<QAction*>({panel->EditTreatmentScheduleAction()}));
    answers.Then([this](QDialog& dialog) {
        auto* wizard = dynamic_cast<TreatmentScheduleWizard*>(&dialog);
        EXPECT_TRUE(wizard && wizard->Record() != study->treatmentSchedules[0]);
        if (wizard)
            wizard->Record()->Name = L"Schedule 2";
        return static_cast<int>(QDialog::Accepted);
    });
    panel->EditTreatmentScheduleAction()->trigger();
    ASSERT_EQ(study->treatmentSchedules.size(), 2u);
    EXPECT_EQ(study->treatmentSchedules[0]->Name, L"Schedule");
    ASSERT_EQ(study->treatmentSchedules[1]->Wires.size(), 1u);
    // The copy needs its own wire with the same contents. A shared pointer would let a change to
    // the new schedule alter the old one.
    EXPECT_NE(study->treatmentSchedules[1]->Wires[0], wire);
    EXPECT_EQ(study->treatmentSchedules[1]->Wires[0]->Name, L"NiTi");

    RequestMenu(panel->DoctorInterviewList(), 0);
    EXPECT_EQ(panel->LastContextMenu()->actions(), QList<QAction*>({panel->EditDoctorInterviewAction()}));
    // Accepting without a change still adds a second version.
    answers.Then(accept);
    panel->EditDoctorInterviewAction()->trigger();
    EXPECT_EQ(study->doctorInterviews.size(), 2u);
    EXPECT_EQ(panel->DoctorInterviewList()->count(), 2);
    EXPECT_TRUE(answers.AllUsed());
}

TEST_F(InterviewTabWidgetTest, StaleAndOutOfRangeRowsDoNothing)
{
    Answers answers; // any window opened fails the test
    // Two records of each kind give the lists a row 1, so the later steps use an index that is
    // valid for the widget but not for the emptied study.
    for (int i = 0; i < 2; ++i) {
        study->diagnostics.push_back(new I::Diagnostic());
        study->treatmentSchedules.push_back(new I::TreatmentSchedule());
        study->doctorInterviews.push_back(new I::DoctorInterview());
        study->interviews.push_back(new I::Interview());
    }
    panel->Refresh(study.get());
    // The records go behind the panel's back; its rows are stale.
    for (auto* record : study->diagnostics)
        delete record;
    // Clearing after the deletes keeps the study from holding pointers to freed records. The panel
    // is not refreshed, so its lists still show two rows each.
    study->diagnostics.clear();
    for (auto* record : study->treatmentSchedules)
        delete record;
    study->treatmentSchedules.clear();
    for (auto* record : study->doctorInterviews)
        delete record;
    study->doctorInterviews.clear();
    for (auto* record : study->interviews)
        delete record;
    study->interviews.clear();
    // Tries both ways of reaching a record, a double-click and the context menu, on a row whose
    // index is past the end of the empty record list.
    for (QListWidget* list : {panel->DoneInterviewList(), panel->DoctorInterviewList(),
                              panel->TreatmentScheduleList(), panel->DiagnosticList()}) {
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
        RequestMenu(list, 1);
    }
    // The menu requests above left row 1 remembered, so these actions look up a record that no
    // longer exists and must stop without opening a window.
    for (QAction* action : {panel->EditInterviewAction(), panel->EditDoctorInterviewAction(),
                            panel->EditTreatmentScheduleAction(), panel->EditDiagnosticAction()})
        action->trigger();
    // A request on empty space shows no menu and keeps the remembered row.
    emit panel->DiagnosticList()->customContextMenuRequested(QPoint(5, 800));
    // The point (5, 800) lies below the two rows, so no item is found there and the row from the
    // last real request, 1, stays.
    EXPECT_EQ(panel->ContextMenuRow(), 1);
    EXPECT_TRUE(study->diagnostics.empty());
    EXPECT_TRUE(study->interviews.empty());
}

TEST_F(InterviewTabWidgetTest, ASchedulesDefaultNameListsItAsATreatmentSchedule)
{
    // A new record, as the wizard makes it, and one saved earlier under the doctor
    // interview's default; a named schedule keeps its name.
    auto* fresh = new I::TreatmentSchedule();
    // Only the date is set, so the row shows what the untouched default name turns into.
    fresh->Date = QDate(2023, 5, 6);
    auto* older = new I::TreatmentSchedule();
    // This stored name must be listed as "Treatment schedule", since in this list it stands for an
    // unnamed schedule.
    older->Name = L"Doctor interview";
    older->Date = QDate(2020, 1, 2);
    auto* named = new I::TreatmentSchedule();
    named->Name = L"Phase 2";
    named->Date = QDate(2024, 7, 8);
    study->treatmentSchedules = {fresh, older, named};
    // The counterpart: an unnamed doctor interview must still be listed as "Doctor interview", so
    // the replacement applies to the schedule list alone.
    auto* interview = new I::DoctorInterview();
    interview->date = QDate(2021, 1, 2);
    study->doctorInterviews.push_back(interview);
    panel->Refresh(study.get());
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->TreatmentScheduleList()),
              QStringList({"Treatment schedule : 2023-05-06", "Treatment schedule : 2020-01-02",
                           "Phase 2 : 2024-07-08"}));
    EXPECT_EQ(InterviewTabWidgetTestRows(panel->DoctorInterviewList()), QStringList({"Doctor interview : 2021-01-02"}));
}
