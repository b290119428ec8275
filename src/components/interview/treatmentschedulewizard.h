#pragma once

#include "components/interview/topictreewizard.h"
#include "geometry/geometryparameters.h"

#include <QPointer>

#include <array>
#include <vector>

class QButtonGroup;
class QEnterEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QTreeWidgetItem;

namespace Mivo {
namespace Interview {
class TreatmentSchedule;
class TreatmentScheduleItem;
} // namespace Interview

namespace Components {

class InterviewToothPicker;

// Shows one treatment schedule as a tree of its five sections beside the page of the selected
// section, and, unless opened read-only, edits the record in place: every change goes into
// the record at once, so "Cancel" undoes nothing and the caller tells the two endings apart
// by the dialog's result. In editing mode the wizard owns its record (the one given or a new
// one) until a caller takes it over.
class TreatmentScheduleWizard : public TopicTreeWizard
{
    Q_OBJECT

public:
    // The three item lists of the schedule page.
    enum ListKind
    {
        DeviceList = 0,
        WireList = 1,
        TreatmentList = 2
    };

    TreatmentScheduleWizard(Interview::TreatmentSchedule* record, QWidget* parent, bool readOnly);
    ~TreatmentScheduleWizard() override;

    Interview::TreatmentSchedule* Record() const { return record; }
    // Hands an editing wizard's record to the caller, who then owns it; null when read-only
    // (the record was never the wizard's) or when it was taken already. The wizard keeps
    // showing it but no longer destroys it.
    Interview::TreatmentSchedule* TakeRecord();

    // 0 "Treatment schedule", then the sections 1 to 5 in tree order.
    QTreeWidgetItem* TreeItem(int index) const;
    QWidget* ShownPage() const { return shownPage; }
    // The row of a list last selected; negative for none.
    int RememberedPosition(ListKind list) const { return listPositions[size_t(list)]; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

public slots:
    // The frame's slots stand in this dialog's own slot list too, in the order callers that
    // connect by name have always found them.
    void NextItemClickedSlot() { TopicTreeWizard::NextItemClickedSlot(); }
    void NextTopicClickedSlot() { TopicTreeWizard::NextTopicClickedSlot(); }
    void PrevItemClickedSlot() { TopicTreeWizard::PrevItemClickedSlot(); }
    void PrevTopicClickedSlot() { TopicTreeWizard::PrevTopicClickedSlot(); }
    void myItemClicked(QTreeWidgetItem* item, int column) { TopicTreeWizard::myItemClicked(item, column); }
    void myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
    {
        TopicTreeWizard::myItemChanged(current, previous);
    }
    void ShowColorClickedSlot(int state);
    void ShowOnlyCompletedClickedSlot(int state);
    void allowchange();
    void onCloseDialog() { TopicTreeWizard::onCloseDialog(); }
    void ValidateAndAccept() { TopicTreeWizard::ValidateAndAccept(); }
    void MedicalReasonsDescriptionChanged();
    void PreTreatmentDescirptionChanged();
    void PreTreatmentToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);
    void PreTreatmentButtonGroupClicked(int id);
    void TreatmentGoalDescriptionChanged();
    void TreatmentMainDescriptionChanged();
    void BracketsDescriptionChanged();
    void VisitFrequencyDescriptionChanged();
    void TreatmentRecomendationsDescriptionChanged();
    void RetentionRecomendationsDescriptionChanged();
    void MoveDeviceUpClickedSlot();
    void MoveDeviceDownClickedSlot();
    void AddDeviceClickedSlot();
    void SaveDeviceClickedSlot();
    void SelectDeviceOnClick(int row);
    void RemoveDeviceClickedSlot();
    void MoveWireUpClickedSlot();
    void MoveWireDownClickedSlot();
    void AddWireClickedSlot();
    void SaveWireClickedSlot();
    void SelectWireOnClick(int row);
    void RemoveWireClickedSlot();
    void MoveTreatmentUpClickedSlot();
    void MoveTreatmentDownClickedSlot();
    void AddTreatmentClickedSlot();
    void SaveTreatmentClickedSlot();
    void SelectTreatmentOnClick(int row);
    void RemoveTreatmentClickedSlot();
    void OtherNotesDescriptionChanged();
    void OtherInfoButtonGroupClicked(int id);
    void DiagnosisDescriptionChanged();
    void CrowdingLess4ClickedSlot();
    void CrowdingMore4ClickedSlot();

private:
    // The pages by their navigation index.
    enum PageKind
    {
        WholeSchedulePage = 0,
        MainProblemPage,
        PreTreatmentPage,
        DiagnosisPage,
        SchedulePage,
        OtherInfoPage
    };

    // The controls of one item list; they live with the schedule page.
    struct ListControls
    {
        QPointer<QGroupBox> box;
        QLineEdit* name = nullptr;
        QLineEdit* description = nullptr;
        QSpinBox* weeks = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
    };

    QWidget* BuildTopicPage(int index, QWidget* parent) override;
    void SaveTopicPage(int index) override;
    void UpdateItemColors() override;

    QWidget* CreateWholeSchedulePage(QWidget* parent);
    QWidget* CreateMainProblemPage(QWidget* parent);
    QWidget* CreatePreTreatmentPage(QWidget* parent);
    QWidget* CreateDiagnosisPage(QWidget* parent);
    QWidget* CreateSchedulePage(QWidget* parent);
    QWidget* CreateOtherInfoPage(QWidget* parent);

    void SaveMainProblem();
    void SavePreTreatment();
    void SaveDiagnosis();
    void SaveSchedule();
    void SaveOtherInfo();

    // Page pieces shared by the builders.
    QWidget* MakePage(QWidget* parent, const QString& title, QGroupBox** group);
    QTextEdit* MakeTextArea(QWidget* parent, const std::wstring& text);
    QGroupBox* MakeList(QWidget* parent, ListKind kind);
    void FillList(ListKind kind);

    // The list operations behind the eighteen list slots.
    std::vector<Interview::TreatmentScheduleItem*>& Items(ListKind kind) const;
    bool EntryIsValid(ListKind kind);
    void AddItem(ListKind kind);
    void SaveItem(ListKind kind);
    void SelectItem(ListKind kind, int row);
    void RemoveItem(ListKind kind);
    void MoveItem(ListKind kind, int step);
    void ReplaceWires(const std::vector<std::pair<const char*, int>>& sequence);

    // State.
    Interview::TreatmentSchedule* record = nullptr;
    bool ownsRecord = false;

    // In tree order: the whole schedule, then sections 1 to 5.
    std::array<QTreeWidgetItem*, 6> treeItems{};

    // Page 1.
    QPointer<QTextEdit> mainProblemText;
    // Page 2.
    QPointer<QButtonGroup> preTreatmentGroup;
    QPointer<QRadioButton> preTreatmentYes;
    QPointer<QRadioButton> preTreatmentNo;
    QPointer<QTextEdit> preTreatmentText;
    QPointer<InterviewToothPicker> preTreatmentTeeth;
    // Page 4: the nine groups, their text areas, the brackets and the three lists.
    QPointer<QTextEdit> treatmentGoalText;
    QPointer<QTextEdit> treatmentMainText;
    QPointer<QTextEdit> bracketsText;
    QPointer<QTextEdit> visitFrequencyText;
    QPointer<QTextEdit> treatmentRecommendationsText;
    QPointer<QTextEdit> retentionRecommendationsText;
    QPointer<QButtonGroup> bracketsGroup;
    std::array<QRadioButton*, 3> bracketButtons{};
    std::array<ListControls, 3> lists;
    std::array<int, 3> listPositions{{-1, -1, -1}};
    QPointer<QGroupBox> sequencesBox;
    // Page 5.
    QPointer<QTextEdit> otherNotesText;
    QPointer<QButtonGroup> otherInfoGroup;
    QPointer<QRadioButton> otherInfoYes;
    QPointer<QRadioButton> otherInfoNo;
    // Page 3.
    QPointer<QTextEdit> diagnosisText;
};

} // namespace Components
} // namespace Mivo
