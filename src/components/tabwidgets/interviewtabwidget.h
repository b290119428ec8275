#pragma once
// The side panel of the patient-interview records of the open study: answered
// questionnaires, doctor interviews, treatment schedules and diagnoses. It creates,
// lists, views and changes them; records are only ever appended to the study's lists.
#include "components/settings/tabvisibility.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QAction;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Mivo {
namespace Interview {
class TreatmentSchedule;
}
namespace Studies {
class Study;
}
namespace Components {

class InterviewTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // parent is the owner window of every dialog the panel opens, except the questionnaire
    // editor, which belongs to the panel.
    explicit InterviewTabWidget(QWidget* parent);
    ~InterviewTabWidget() override;

    void SetTabActive(bool value) override { active = value; }

    // Takes the study (or none) and fills the questionnaire files and the four lists again.
    void Refresh(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }

    // A deep copy: the schedule record itself cannot be copied.
    static Interview::TreatmentSchedule* CopySchedule(const Interview::TreatmentSchedule& source);

    QComboBox* InterviewFileComboBox() const { return interviewComboBox; }
    QListWidget* DoneInterviewList() const { return doneList; }
    QListWidget* DoctorInterviewList() const { return doctorList; }
    QListWidget* TreatmentScheduleList() const { return scheduleList; }
    QListWidget* DiagnosticList() const { return diagnosticList; }
    QPushButton* CreateInterviewButton() const { return createInterviewButton; }
    QPushButton* StartInterviewButton() const { return startInterviewButton; }
    QPushButton* DoctorInterviewButton() const { return doctorInterviewButton; }
    QPushButton* TreatmentScheduleButton() const { return treatmentScheduleButton; }
    QPushButton* DiagnosticButton() const { return diagnosticButton; }
    // The context-menu actions: answered questionnaire, doctor interview, treatment
    // schedule and diagnosis, each changing the record of its list.
    QAction* EditInterviewAction() const { return editInterviewAction; }
    QAction* EditDoctorInterviewAction() const { return editDoctorInterviewAction; }
    QAction* EditTreatmentScheduleAction() const { return editTreatmentScheduleAction; }
    QAction* EditDiagnosticAction() const { return editDiagnosticAction; }
    // The menu shown by the last context-menu request; null before the first.
    QMenu* LastContextMenu() const { return lastMenu.data(); }
    int ContextMenuRow() const { return contextRow; }

public slots:
    void CreateInterviewActionTriggered();
    void StartSelectedInterviewClickedSlot();
    void DoneItemDoubleClicked(QListWidgetItem* item);
    void DoneDoctorItemDoubleClicked(QListWidgetItem* item);
    void DoctorInterViewActionTrigered();
    void contextMenuRequestedSlot(QPoint point);
    void doctorContextMenuRequestedSlot(QPoint point);
    void openInterviewToEdit();
    void openDoctorInterviewToEdit();
    void TreatmentScheduleActionTrigered();
    void openTreatmentScheduleToEdit();
    void DoneTreatmentScheduleDoubleClicked(QListWidgetItem* item);
    void DoneTreatmentScheduleMenuRequestedSlot(QPoint point);
    void DiagnosticActionTrigered();
    void DoneDiagnosticDoubleClicked(QListWidgetItem* item);
    void DoneDiagnosticMenuRequestedSlot(QPoint point);
    void openDiagnosticToEdit();

private:
    QWidget* Owner() const { return parentWidget(); }
    void RefreshInterviewFiles();
    void ShowContextMenu(QListWidget* list, const QPoint& point, QAction* action);
    // The study's lists changed: it is marked modified and its observers learn it.
    void StudyChanged();

    Studies::Study* study = nullptr;
    QStringList interviewFiles;
    QComboBox* interviewComboBox = nullptr;
    QListWidget* doneList = nullptr;
    QListWidget* doctorList = nullptr;
    QListWidget* scheduleList = nullptr;
    QListWidget* diagnosticList = nullptr;
    QPushButton* createInterviewButton = nullptr;
    QPushButton* startInterviewButton = nullptr;
    QPushButton* doctorInterviewButton = nullptr;
    QPushButton* treatmentScheduleButton = nullptr;
    QPushButton* diagnosticButton = nullptr;
    QAction* editInterviewAction = nullptr;
    QAction* editDoctorInterviewAction = nullptr;
    QAction* editTreatmentScheduleAction = nullptr;
    QAction* editDiagnosticAction = nullptr;
    // Guarded: the menu deletes itself when it closes.
    QPointer<QMenu> lastMenu;
    int contextRow = -1;
};

} // namespace Components
} // namespace Mivo
