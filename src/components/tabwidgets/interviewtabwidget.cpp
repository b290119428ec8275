/*
 * Lists a study's answered questionnaires, doctor interviews, treatment schedules and diagnoses,
 * and opens the dialogs that create, show or change them. Refresh sets the current study and
 * rebuilds the lists from its record vectors; the slots then use a list row as an index into the
 * same vectors. A double click opens a record for viewing, while the context menu leads to an edit
 * whose result is appended as a new entry. After most additions StudyChanged marks the study as
 * modified, sends its notice and refreshes the panel. Questionnaire templates are XML files in the
 * interview folder and do not depend on the study.
 */
#include "components/tabwidgets/interviewtabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/interview/diagnosticwizard.h"
#include "components/interview/doctorinterviewwizard.h"
#include "components/interview/questionnaireeditor.h"
#include "components/interview/questionnaireform.h"
#include "components/interview/treatmentschedulewizard.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewmessages.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/study.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace Mivo {
namespace Components {

namespace {

// The questionnaire file's failures as the user sees them: a critical box without a
// parent window.
class MessageBoxInterviewMessages : public Interview::InterviewMessages
{
public:
    void Critical(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
        ModalRunner::Run(box);
    }
};

// Installs the message boxes unless a receiver (a test's) is in place already.
void InstallInterviewMessages()
{
    // The object is static because its address stays registered with Interview after this function
    // returns.
    static MessageBoxInterviewMessages boxes;
    // SetMessages hands back the receiver it replaced, and a receiver that was there is put back.
    // When a second panel is built, that receiver is this same object, so nothing changes.
    if (Interview::InterviewMessages* previous = Interview::Interview::SetMessages(&boxes))
        Interview::Interview::SetMessages(previous);
}

QString InterviewTabWidgetRowText(const std::wstring& name, const QDate& date)
{
    // An invalid date, such as one built from year, month and day zero, leaves the part after the
    // colon empty instead of failing.
    return QString::fromStdWString(name) + QStringLiteral(" : ") +
           (date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

// A new schedule record carries the doctor interview's default name (and studies saved so
// far keep it): such a schedule is listed under its own kind's name instead.
std::wstring ScheduleName(const Interview::TreatmentSchedule& schedule)
{
    // The default name is compared both untranslated and in the current language, since a record
    // may carry either form. Only the listed text changes; the record keeps its name.
    const QString name = QString::fromStdWString(schedule.Name);
    if (name.isEmpty() || name == QLatin1String("Doctor interview") ||
        name == QCoreApplication::translate("QLabel", "Doctor interview"))
        return QCoreApplication::translate("InterviewTabWidget", "Treatment schedule").toStdWString();
    return schedule.Name;
}

// Guards each use of a list row as a vector index. A list without a current row gives -1, which is
// refused before the cast to size_t could turn it into a huge index. A null record is refused as
// well.
template <class Record> bool InterviewTabWidgetInRange(const std::vector<Record*>& records, int row)
{
    return row >= 0 && row < static_cast<int>(records.size()) && records[static_cast<size_t>(row)];
}

QListWidget* InterviewTabWidgetMakeList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    // With this policy Qt emits customContextMenuRequested, on which the context menu slots
    // depend.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Makes a new object for each item, so that source and copy can be changed and freed
// independently. Null items are dropped, so the copy may be shorter than the source. The caller
// owns the new items.
std::vector<Interview::TreatmentScheduleItem*>
CopyItems(const std::vector<Interview::TreatmentScheduleItem*>& items)
{
    std::vector<Interview::TreatmentScheduleItem*> copies;
    copies.reserve(items.size());
    for (const Interview::TreatmentScheduleItem* item : items)
        if (item)
            copies.push_back(new Interview::TreatmentScheduleItem(*item));
    return copies;
}

} // namespace

InterviewTabWidget::InterviewTabWidget(QWidget* parent) : TabVisibility(parent)
{
    // The receiver is installed before any button can load or save a questionnaire, so a failure
    // at that point already has somewhere to go.
    InstallInterviewMessages();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* questionnaires = new QGroupBox(tr("Questionnaires"), this);
    auto* questionnaireLayout = new QVBoxLayout(questionnaires);
    interviewComboBox = new QComboBox(questionnaires);
    startInterviewButton = new QPushButton(tr("Start interview"), questionnaires);
    createInterviewButton = new QPushButton(tr("New questionnaire"), questionnaires);
    auto* questionnaireRow = new QHBoxLayout;
    questionnaireRow->addWidget(interviewComboBox, 1);
    questionnaireRow->addWidget(startInterviewButton);
    questionnaireLayout->addLayout(questionnaireRow);
    questionnaireLayout->addWidget(createInterviewButton);
    doneList = InterviewTabWidgetMakeList(questionnaires);
    questionnaireLayout->addWidget(new QLabel(tr("Answered questionnaires"), questionnaires));
    questionnaireLayout->addWidget(doneList);
    layout->addWidget(questionnaires);

    // Builds one titled group with a button above a list. The button and list are passed as
    // references to the pointers, so the call fills the panel's own members, which the connections
    // below use.
    auto addGroup = [this, layout](const QString& title, const QString& buttonText, QPushButton*& button,
                                   QListWidget*& list) {
        auto* group = new QGroupBox(title, this);
        auto* groupLayout = new QVBoxLayout(group);
        button = new QPushButton(buttonText, group);
        list = InterviewTabWidgetMakeList(group);
        groupLayout->addWidget(button);
        groupLayout->addWidget(list);
        layout->addWidget(group);
    };
    addGroup(tr("Doctor interviews"), tr("New doctor interview"), doctorInterviewButton, doctorList);
    addGroup(tr("Treatment schedules"), tr("New treatment schedule"), treatmentScheduleButton, scheduleList);
    addGroup(tr("Diagnoses"), tr("New diagnosis"), diagnosticButton, diagnosticList);

    // The actions belong to the panel and not to a menu. Each context menu is deleted when it
    // closes, while its action lives on and needs to be connected only once.
    editInterviewAction = new QAction(tr("Change"), this);
    editDoctorInterviewAction = new QAction(tr("Change"), this);
    editTreatmentScheduleAction = new QAction(tr("Change"), this);
    editDiagnosticAction = new QAction(tr("Change"), this);

    connect(createInterviewButton, &QPushButton::clicked, this,
            &InterviewTabWidget::CreateInterviewActionTriggered);
    connect(startInterviewButton, &QPushButton::clicked, this,
            &InterviewTabWidget::StartSelectedInterviewClickedSlot);
    connect(doctorInterviewButton, &QPushButton::clicked, this,
            &InterviewTabWidget::DoctorInterViewActionTrigered);
    connect(treatmentScheduleButton, &QPushButton::clicked, this,
            &InterviewTabWidget::TreatmentScheduleActionTrigered);
    connect(diagnosticButton, &QPushButton::clicked, this, &InterviewTabWidget::DiagnosticActionTrigered);

    connect(doneList, &QListWidget::itemDoubleClicked, this, &InterviewTabWidget::DoneItemDoubleClicked);
    connect(doctorList, &QListWidget::itemDoubleClicked, this,
            &InterviewTabWidget::DoneDoctorItemDoubleClicked);
    connect(scheduleList, &QListWidget::itemDoubleClicked, this,
            &InterviewTabWidget::DoneTreatmentScheduleDoubleClicked);
    connect(diagnosticList, &QListWidget::itemDoubleClicked, this,
            &InterviewTabWidget::DoneDiagnosticDoubleClicked);
    connect(doneList, &QWidget::customContextMenuRequested, this,
            &InterviewTabWidget::contextMenuRequestedSlot);
    connect(doctorList, &QWidget::customContextMenuRequested, this,
            &InterviewTabWidget::doctorContextMenuRequestedSlot);
    connect(scheduleList, &QWidget::customContextMenuRequested, this,
            &InterviewTabWidget::DoneTreatmentScheduleMenuRequestedSlot);
    connect(diagnosticList, &QWidget::customContextMenuRequested, this,
            &InterviewTabWidget::DoneDiagnosticMenuRequestedSlot);

    connect(editInterviewAction, &QAction::triggered, this, &InterviewTabWidget::openInterviewToEdit);
    connect(editDoctorInterviewAction, &QAction::triggered, this,
            &InterviewTabWidget::openDoctorInterviewToEdit);
    connect(editTreatmentScheduleAction, &QAction::triggered, this,
            &InterviewTabWidget::openTreatmentScheduleToEdit);
    connect(editDiagnosticAction, &QAction::triggered, this, &InterviewTabWidget::openDiagnosticToEdit);

    // The panel starts without a study: the template files are read, but the lists stay empty and
    // the controls disabled.
    Refresh(nullptr);
}

InterviewTabWidget::~InterviewTabWidget() = default;

// Copies a schedule field by field, with new objects for the items of its three lists, so that
// editing the copy cannot reach the listed record. The caller owns the result. A field added to
// TreatmentSchedule has to be added here too, or it is lost on every edit.
Interview::TreatmentSchedule* InterviewTabWidget::CopySchedule(const Interview::TreatmentSchedule& source)
{
    auto* copy = new Interview::TreatmentSchedule();
    copy->Name = source.Name;
    copy->Date = source.Date;
    copy->MainProblem = source.MainProblem;
    copy->PreTreatment = source.PreTreatment;
    copy->PreTreatmentDescription = source.PreTreatmentDescription;
    copy->PreTreatmentTeeth = source.PreTreatmentTeeth;
    copy->TreatmentGoal = source.TreatmentGoal;
    copy->TreatmentMainDescription = source.TreatmentMainDescription;
    copy->Brackets = source.Brackets;
    copy->BracketsDescription = source.BracketsDescription;
    copy->Wires = CopyItems(source.Wires);
    copy->Devices = CopyItems(source.Devices);
    copy->VisitFrequency = source.VisitFrequency;
    copy->AdditionalTreatments = CopyItems(source.AdditionalTreatments);
    copy->TreatmentRecommendations = source.TreatmentRecommendations;
    copy->RetentionRecommendations = source.RetentionRecommendations;
    copy->OtherInfo = source.OtherInfo;
    copy->OtherNotes = source.OtherNotes;
    copy->Diagnosis = source.Diagnosis;
    return copy;
}

void InterviewTabWidget::RefreshInterviewFiles()
{
    const QDir folder(
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder()));
    // Hidden files are included, and the order ignores case. The sorted result can therefore be
    // compared directly with the list from the previous refresh.
    const QStringList files = folder.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden,
                                               QDir::Name | QDir::IgnoreCase);
    // Refilled only when the set of files changed; the refresh runs after every action.
    if (files == interviewFiles && interviewComboBox->count() == files.size())
        return;
    interviewFiles = files;
    // The selection is kept by position, not by file name. If index 4 was selected and two files
    // remain, index 1 is selected; with no files the result is -1, which means no selection.
    int previous = interviewComboBox->currentIndex();
    interviewComboBox->clear();
    interviewComboBox->addItems(files);
    if (previous < 0)
        previous = 0;
    if (previous >= files.size())
        previous = files.size() - 1;
    interviewComboBox->setCurrentIndex(previous);
}

// Makes the given study current, or none when it is null, and rebuilds everything that depends on
// it. It is safe to call repeatedly, since the lists are cleared before they are filled.
void InterviewTabWidget::Refresh(Studies::Study* newStudy)
{
    study = newStudy;
    RefreshInterviewFiles();
    const bool hasStudy = study != nullptr;
    // The lists are emptied before the null check below, so records of a closed study do not stay
    // visible.
    for (QListWidget* list : {doneList, doctorList, scheduleList, diagnosticList}) {
        list->clear();
        list->setEnabled(hasStudy);
    }
    for (QPushButton* button : {createInterviewButton, startInterviewButton, doctorInterviewButton,
                                treatmentScheduleButton, diagnosticButton})
        button->setEnabled(hasStudy);
    interviewComboBox->setEnabled(hasStudy);
    if (!study)
        return;
    // The slots use a row number as an index into these vectors, so the rows must be added in
    // vector order. Sorting a list would make a click open a different record.
    for (const Interview::Interview* record : study->interviews)
        if (record)
            doneList->addItem(InterviewTabWidgetRowText(record->name, QDate(record->year, record->month, record->day)));
    for (const Interview::DoctorInterview* record : study->doctorInterviews)
        if (record)
            doctorList->addItem(InterviewTabWidgetRowText(record->name, record->date));
    for (const Interview::TreatmentSchedule* record : study->treatmentSchedules)
        if (record)
            scheduleList->addItem(InterviewTabWidgetRowText(ScheduleName(*record), record->Date));
    for (const Interview::Diagnostic* record : study->diagnostics)
        if (record)
            diagnosticList->addItem(InterviewTabWidgetRowText(record->name, record->date));
}

// Callers must have checked that a study is set, because it is used here without a test. The
// modified mark is set before the notice, so whoever reacts to the notice already finds the study
// modified.
void InterviewTabWidget::StudyChanged()
{
    study->SetModified();
    study->NotifyActionsChanged();
    // The window refreshes its panels on that notice; a panel without a window does it here.
    Refresh(study);
}

void InterviewTabWidget::CreateInterviewActionTriggered()
{
    // The editor lives outside the loop, so what was typed survives a failed save. The loop ends
    // when a save succeeds or the user cancels.
    InterviewWizard editor(tr("New interview"), this);
    // A questionnaire that cannot be saved comes back with its contents.
    while (ModalRunner::Run(editor) == QDialog::Accepted)
        if (editor.GetInterview()->SaveInterview())
            break;
    // The refresh reads the folder again, which brings a newly saved file into the combo box. It
    // also works when no study is set.
    Refresh(study);
}

void InterviewTabWidget::StartSelectedInterviewClickedSlot()
{
    if (!study)
        return;
    const QString folder =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder());
    Interview::Interview questionnaire;
    // Folder and file name are joined without a separator, so the configured folder has to end
    // with one. If loading fails, for example with nothing selected, the slot stops before any
    // form opens.
    if (!questionnaire.LoadInterview((folder + interviewComboBox->currentText()).toStdWString()))
        return;
    // The form works with the address of the local questionnaire, which is declared first and
    // therefore outlives it.
    DynamicInterviewWidget form(&questionnaire, Owner(), false);
    if (ModalRunner::Run(form) != QDialog::Accepted || !form.GetResult())
        return;
    // The result itself goes into the study without a copy, because the form leaves its result to
    // the caller.
    study->interviews.push_back(form.GetResult());
    StudyChanged();
}

void InterviewTabWidget::DoneItemDoubleClicked(QListWidgetItem*)
{
    const int row = doneList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->interviews, row))
        return;
    // The stored record is passed directly, with the last argument true for viewing. Whatever the
    // form returns is ignored, so the study is not marked as modified.
    DynamicInterviewWidget form(study->interviews[static_cast<size_t>(row)], Owner(), true);
    ModalRunner::Run(form);
}

void InterviewTabWidget::DoneDoctorItemDoubleClicked(QListWidgetItem*)
{
    const int row = doctorList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->doctorInterviews, row))
        return;
    DoctorInterviewWizard wizard(study->doctorInterviews[static_cast<size_t>(row)], Owner(), true);
    ModalRunner::Run(wizard);
}

void InterviewTabWidget::DoctorInterViewActionTrigered()
{
    if (!study)
        return;
    // A null record makes the wizard start a new interview.
    DoctorInterviewWizard wizard(nullptr, Owner(), false);
    if (ModalRunner::Run(wizard) != QDialog::Accepted || !wizard.GetDoctorInterview())
        return;
    // The wizard frees its own record when it goes out of scope, so the study gets a separate
    // copy.
    study->doctorInterviews.push_back(new Interview::DoctorInterview(*wizard.GetDoctorInterview()));
    StudyChanged();
}

// Opens a one-entry menu for the item under the pointer; a click on empty space opens nothing. The
// row is stored first because popup returns at once and the action fires later. Of the edit slots,
// openInterviewToEdit reads the stored row, while the other three use their list's current row.
void InterviewTabWidget::ShowContextMenu(QListWidget* list, const QPoint& point, QAction* action)
{
    QListWidgetItem* item = list->itemAt(point);
    if (!item)
        return;
    contextRow = list->row(item);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(action);
    lastMenu = menu;
    // The point is relative to the list's viewport, as itemAt also expects, so the viewport and
    // not the list converts it to screen coordinates.
    menu->popup(list->viewport()->mapToGlobal(point));
}

void InterviewTabWidget::contextMenuRequestedSlot(QPoint point)
{
    ShowContextMenu(doneList, point, editInterviewAction);
}

void InterviewTabWidget::doctorContextMenuRequestedSlot(QPoint point)
{
    ShowContextMenu(doctorList, point, editDoctorInterviewAction);
}

void InterviewTabWidget::DoneTreatmentScheduleMenuRequestedSlot(QPoint point)
{
    ShowContextMenu(scheduleList, point, editTreatmentScheduleAction);
}

void InterviewTabWidget::DoneDiagnosticMenuRequestedSlot(QPoint point)
{
    ShowContextMenu(diagnosticList, point, editDiagnosticAction);
}

void InterviewTabWidget::openInterviewToEdit()
{
    // The list must have a valid current row, and the row stored when the menu opened must be
    // valid too. The stored one decides which record is edited.
    if (!study || !InterviewTabWidgetInRange(study->interviews, doneList->currentRow()) ||
        !InterviewTabWidgetInRange(study->interviews, contextRow))
        return;
    {
        DynamicInterviewWidget form(study->interviews[static_cast<size_t>(contextRow)], Owner(), false);
        if (ModalRunner::Run(form) == QDialog::Accepted && form.GetResult()) {
            // The form's result belongs to this slot: the study receives a copy, and the
            // unique_ptr frees the original at the end of the block. The entry that was opened
            // keeps its place, so editing one of three records leaves four.
            std::unique_ptr<Interview::Interview> result(form.GetResult());
            study->interviews.push_back(new Interview::Interview(*result));
            study->SetModified();
        }
    }
    // The lists are rebuilt after the form is gone, and also when the user cancelled.
    Refresh(study);
}

void InterviewTabWidget::openDoctorInterviewToEdit()
{
    const int row = doctorList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->doctorInterviews, row))
        return;
    // The wizard edits (and frees) a copy; the changed version joins the list as a new entry.
    DoctorInterviewWizard wizard(
        new Interview::DoctorInterview(*study->doctorInterviews[static_cast<size_t>(row)]), Owner(), false);
    if (ModalRunner::Run(wizard) != QDialog::Accepted || !wizard.GetDoctorInterview())
        return;
    // Editing row 0 of two interviews leaves both in place and adds the changed version as row 2.
    // It is copied once more because the wizard still owns its record.
    study->doctorInterviews.push_back(new Interview::DoctorInterview(*wizard.GetDoctorInterview()));
    StudyChanged();
}

void InterviewTabWidget::TreatmentScheduleActionTrigered()
{
    if (!study)
        return;
    TreatmentScheduleWizard wizard(nullptr, Owner(), false);
    if (ModalRunner::Run(wizard) != QDialog::Accepted)
        return;
    // TakeRecord passes ownership out of the wizard, so the pointer goes into the study without a
    // copy, unlike doctor interviews and diagnoses. A null result adds nothing and leaves the
    // study unmodified.
    if (Interview::TreatmentSchedule* record = wizard.TakeRecord()) {
        study->treatmentSchedules.push_back(record);
        StudyChanged();
    }
}

void InterviewTabWidget::openTreatmentScheduleToEdit()
{
    const int row = scheduleList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->treatmentSchedules, row))
        return;
    // The wizard gets a deep copy made by CopySchedule, so neither editing nor cancelling touches
    // the listed schedule. On acceptance the copy comes back through TakeRecord and is appended as
    // a new entry.
    TreatmentScheduleWizard wizard(CopySchedule(*study->treatmentSchedules[static_cast<size_t>(row)]),
                                   Owner(), false);
    if (ModalRunner::Run(wizard) != QDialog::Accepted)
        return;
    if (Interview::TreatmentSchedule* record = wizard.TakeRecord()) {
        study->treatmentSchedules.push_back(record);
        StudyChanged();
    }
}

void InterviewTabWidget::DoneTreatmentScheduleDoubleClicked(QListWidgetItem*)
{
    const int row = scheduleList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->treatmentSchedules, row))
        return;
    // For viewing, the listed schedule itself is passed and TakeRecord is not called, so the study
    // remains its owner.
    TreatmentScheduleWizard wizard(study->treatmentSchedules[static_cast<size_t>(row)], Owner(), true);
    ModalRunner::Run(wizard);
}

void InterviewTabWidget::DiagnosticActionTrigered()
{
    if (!study)
        return;
    // The argument order differs from the other wizards: the viewing flag comes third and the
    // parent last.
    DiagnosticWizard wizard(nullptr, nullptr, false, Owner());
    if (ModalRunner::Run(wizard) != QDialog::Accepted || !wizard.Record())
        return;
    // The study gets its own copy, since the editable wizard frees the record it holds.
    study->diagnostics.push_back(new Interview::Diagnostic(*wizard.Record()));
    StudyChanged();
}

void InterviewTabWidget::DoneDiagnosticDoubleClicked(QListWidgetItem*)
{
    const int row = diagnosticList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->diagnostics, row))
        return;
    // With the viewing flag true the wizard may be given the study's own record; an editable one
    // must get a copy, as in openDiagnosticToEdit.
    DiagnosticWizard wizard(study->diagnostics[static_cast<size_t>(row)], nullptr, true, Owner());
    ModalRunner::Run(wizard);
}

void InterviewTabWidget::openDiagnosticToEdit()
{
    const int row = diagnosticList->currentRow();
    if (!study || !InterviewTabWidgetInRange(study->diagnostics, row))
        return;
    // An editable wizard frees the record it is given: it gets a copy.
    DiagnosticWizard wizard(new Interview::Diagnostic(*study->diagnostics[static_cast<size_t>(row)]), nullptr,
                            false, Owner());
    if (ModalRunner::Run(wizard) != QDialog::Accepted || !wizard.Record())
        return;
    // This is a second copy, separate from the one handed to the wizard: that one ends with the
    // wizard, this one belongs to the study. The diagnosis that was opened stays in the list
    // unchanged.
    study->diagnostics.push_back(new Interview::Diagnostic(*wizard.Record()));
    StudyChanged();
}

} // namespace Components
} // namespace Mivo
