/*
 * Edits a treatment schedule record on five topic pages and a first page that shows all five
 * together. The page builders fill their controls from the record; typing and the yes/no answers
 * run change slots that store the controls back and recolour the tree from the record. Leaving a
 * page or closing the dialog stores the shown page once more through SaveTopicPage. The control
 * pointers are shared state: a builder overwrites those of its topic, and a save method reads
 * through them, so it should run only while a page with those controls is shown. One index means
 * the same topic in the tree, the builders and the colours.
 */
#include "components/interview/treatmentschedulewizard.h"

#include "components/interview/interviewtoothpicker.h"
#include "components/widgets/createicon.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace Mivo {
namespace Components {

using Interview::TreatmentSchedule;

namespace {

// Values of the answers in the record, with 0 for no answer yet. They are not the ids of the radio
// buttons, which are 0 for yes and 1 for no and are never stored.
constexpr int32_t kAnswerNo = 1;
constexpr int32_t kAnswerYes = 2;
constexpr int kTextAreaWidth = 540;

// The record's text as the area holds it; only what the user changed is given back, so a
// text the edit would normalise (a non-breaking space) survives opening and closing a page.
void StoreText(const QTextEdit* area, std::wstring& text)
{
    // Relies on MakeTextArea clearing the modified mark after loading. A null area leaves the
    // record's text as it is.
    if (area && area->document()->isModified())
        text = area->toPlainText().toStdWString();
}

int32_t Answer(const QRadioButton* yes, const QRadioButton* no)
{
    // A null button counts as not chosen, so absent controls give 0; callers check for their
    // button group first.
    if (yes && yes->isChecked())
        return kAnswerYes;
    if (no && no->isChecked())
        return kAnswerNo;
    return 0;
}

} // namespace

// The order of the steps matters: the record must exist before colours and pages are made from it,
// and BuildFrame must have made the tree and the scroll area. The first page is put in directly
// because ReDrawItem does nothing while the area is empty.
TreatmentScheduleWizard::TreatmentScheduleWizard(TreatmentSchedule* givenRecord, QWidget* parent,
                                                 bool readOnlyFlag)
    : TopicTreeWizard(parent, readOnlyFlag), record(givenRecord)
{
    // A read-only wizard shows the caller's record; an editing one owns what it edits.
    if (!record)
        record = new TreatmentSchedule;
    // An editing wizard takes over the record it is given, so that record must come from new and
    // the caller must not delete it. A read-only wizard owns just the empty record it makes when
    // given null.
    ownsRecord = !readOnly || !givenRecord;

    setWindowTitle(tr("Treatment schedule"));
    // The desktop is all screens together.
    BuildFrame({SizeForDesktop(DesktopSize(true)), tr("Accept"), tr("Cancel"), QMargins(5, 5, 5, 5)});

    // QT_TR_NOOP only marks the literals for translation; tr looks them up in the loop. Their
    // order is the page order used by BuildTopicPage and UpdateItemColors, so a new topic needs an
    // entry in all three places.
    const char* const texts[] = {QT_TR_NOOP("Treatment schedule"),
                                 QT_TR_NOOP("1. Main problem"),
                                 QT_TR_NOOP("2. Do this person need pre-treatment orthodontic?"),
                                 QT_TR_NOOP("3. Diagnosis"),
                                 QT_TR_NOOP("4. Treatment schedule"),
                                 QT_TR_NOOP("5. Other info")};
    for (size_t i = 0; i < treeItems.size(); ++i) {
        treeItems[i] = new QTreeWidgetItem(QStringList(tr(texts[i])));
        tree->addTopLevelItem(treeItems[i]);
    }
    tree->setHeaderLabel(tr("Treatment schedule"));
    tree->setCurrentItem(treeItems[0]);
    tree->expandAll();
    UpdateItemColors();
    // Connected after the first item became current, so that no page switch happens here.
    connect(tree, &QTreeWidget::currentItemChanged, this, &TreatmentScheduleWizard::myItemChanged,
            Qt::DirectConnection);

    // All items are top-level here, so the topic steps and the item steps do the same.
    navigationItems.assign(treeItems.begin(), treeItems.end());

    // Matches the tree item made current above, so tree, page and shownIndex agree from the start.
    QWidget* page = CreateWholeSchedulePage(scrollArea);
    scrollArea->setWidget(page);
    shownPage = page;
    shownIndex = WholeSchedulePage;
}

TreatmentScheduleWizard::~TreatmentScheduleWizard()
{
    // False after TakeRecord, when the record belongs to the caller.
    if (ownsRecord)
        delete record;
    // The page's widgets still exist at this point; a null record makes the save methods return at
    // once.
    record = nullptr;
}

TreatmentSchedule* TreatmentScheduleWizard::TakeRecord()
{
    // A read-only wizard gives nothing away, not even the empty record it made itself.
    if (!ownsRecord || readOnly)
        return nullptr;
    // The wizard keeps using the record after this, so the caller must keep it alive while the
    // wizard can still store or recolour. A second call returns null.
    ownsRecord = false;
    return record;
}

QTreeWidgetItem* TreatmentScheduleWizard::TreeItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(treeItems.size()))
        return nullptr;
    return treeItems[size_t(index)];
}

void TreatmentScheduleWizard::mouseMoveEvent(QMouseEvent* /*event*/) {}

void TreatmentScheduleWizard::enterEvent(QEvent* /*event*/) {}

// This wizard has no colour options: its tree is always coloured.
void TreatmentScheduleWizard::ShowColorClickedSlot(int /*state*/) {}

void TreatmentScheduleWizard::ShowOnlyCompletedClickedSlot(int /*state*/) {}

void TreatmentScheduleWizard::allowchange() {}

QWidget* TreatmentScheduleWizard::BuildTopicPage(int index, QWidget* parent)
{
    using Builder = QWidget* (TreatmentScheduleWizard::*)(QWidget*);
    // Indexed by navigation index: 3 calls CreateDiagnosisPage. An index outside the table gives
    // no page, and ReDrawItem then leaves the area empty.
    static const Builder builders[] = {
        &TreatmentScheduleWizard::CreateWholeSchedulePage, &TreatmentScheduleWizard::CreateMainProblemPage,
        &TreatmentScheduleWizard::CreatePreTreatmentPage,  &TreatmentScheduleWizard::CreateDiagnosisPage,
        &TreatmentScheduleWizard::CreateSchedulePage,      &TreatmentScheduleWizard::CreateOtherInfoPage};
    if (index < 0 || index >= static_cast<int>(std::size(builders)))
        return nullptr;
    return (this->*builders[index])(parent);
}

void TreatmentScheduleWizard::SaveTopicPage(int index)
{
    switch (index) {
    // The first page is made by the same builders as the single pages, so the same control
    // pointers and save methods serve it.
    case WholeSchedulePage:
        SaveMainProblem();
        SavePreTreatment();
        SaveSchedule();
        SaveOtherInfo();
        SaveDiagnosis();
        break;
    case MainProblemPage:
        SaveMainProblem();
        break;
    case PreTreatmentPage:
        SavePreTreatment();
        break;
    case DiagnosisPage:
        SaveDiagnosis();
        break;
    case SchedulePage:
        SaveSchedule();
        break;
    case OtherInfoPage:
        SaveOtherInfo();
        break;
    default:
        break;
    }
}

// Pages.

QWidget* TreatmentScheduleWizard::MakePage(QWidget* parent, const QString& title, QGroupBox** group)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    *group = new QGroupBox(title, page);
    layout->addWidget(*group);
    // The empty widget's large stretch takes the spare height, which keeps the group box at the
    // top of the page.
    layout->addWidget(new QWidget(page), 5000);
    return page;
}

QTextEdit* TreatmentScheduleWizard::MakeTextArea(QWidget* parent, const std::wstring& text)
{
    auto* area = new QTextEdit(parent);
    area->setFixedWidth(kTextAreaWidth);
    // Loading is no edit the user could undo.
    area->setUndoRedoEnabled(false);
    // Plain text both ways: a text that looks like markup is the patient's text, not markup.
    area->setPlainText(QString::fromStdWString(text));
    // The selection spans the whole document, so the merge centres all paragraphs of the loaded
    // text and not just the one holding the cursor.
    QTextCursor cursor(area->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    area->setAlignment(Qt::AlignHCenter);
    area->setUndoRedoEnabled(true);
    // Centring counts as a change of the document, so the mark is cleared after it. Otherwise
    // StoreText would write back texts nobody edited.
    area->document()->setModified(false);
    area->setReadOnly(readOnly);
    return area;
}

QWidget* TreatmentScheduleWizard::CreateWholeSchedulePage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("Treatment schedule"), &group);
    auto* layout = new QVBoxLayout(group);
    // Each call points the members for its topic at the controls nested in this page, in place of
    // those of a page shown earlier.
    layout->addWidget(CreateMainProblemPage(group));
    layout->addWidget(CreatePreTreatmentPage(group));
    layout->addWidget(CreateDiagnosisPage(group));
    layout->addWidget(CreateSchedulePage(group));
    layout->addWidget(CreateOtherInfoPage(group));
    return page;
}

QWidget* TreatmentScheduleWizard::CreateMainProblemPage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("1. Main problem"), &group);
    auto* layout = new QVBoxLayout(group);
    mainProblemText = MakeTextArea(group, record->MainProblem);
    layout->addWidget(mainProblemText, 1, Qt::AlignHCenter);
    // Connected after the text is loaded, so that building the page does not run the slot.
    connect(mainProblemText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::MedicalReasonsDescriptionChanged);
    return page;
}

QWidget* TreatmentScheduleWizard::CreatePreTreatmentPage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("2. Do this person need pre-treatment orthodontic?"), &group);
    auto* layout = new QVBoxLayout(group);
    auto* answers = new QWidget(group);
    auto* answersLayout = new QHBoxLayout(answers);
    preTreatmentYes = new QRadioButton(tr("YES"), answers);
    preTreatmentNo = new QRadioButton(tr("NO"), answers);
    answersLayout->addWidget(preTreatmentYes);
    answersLayout->addWidget(preTreatmentNo);
    // The page is the parent, so the group goes away with the buttons it manages when the page is
    // replaced.
    preTreatmentGroup = new QButtonGroup(page);
    preTreatmentGroup->setExclusive(true);
    preTreatmentGroup->addButton(preTreatmentYes, 0);
    preTreatmentGroup->addButton(preTreatmentNo, 1);
    layout->addWidget(answers);

    preTreatmentText = MakeTextArea(group, record->PreTreatmentDescription);
    layout->addWidget(preTreatmentText, 1, Qt::AlignHCenter);
    preTreatmentTeeth = new InterviewToothPicker(group, 1.0f);
    layout->addWidget(preTreatmentTeeth, 0, Qt::AlignHCenter);

    // A stored 0 leaves both buttons unchecked, so an unanswered question stays visibly
    // unanswered. From the first click on, the exclusive group keeps one of them checked.
    preTreatmentYes->setChecked(record->PreTreatment == kAnswerYes);
    preTreatmentNo->setChecked(record->PreTreatment == kAnswerNo);
    // The description and the teeth belong to a yes answer and stay hidden for no and for no
    // answer.
    const bool details = record->PreTreatment == kAnswerYes;
    preTreatmentText->setVisible(details);
    preTreatmentTeeth->setVisible(details);
    preTreatmentTeeth->SetSelectedTeeth(record->PreTreatmentTeeth.data());
    // The text area is already read-only from MakeTextArea. The tooth picker is not disabled;
    // PreTreatmentToothPicked ignores its clicks in this mode.
    if (readOnly) {
        preTreatmentYes->setEnabled(false);
        preTreatmentNo->setEnabled(false);
    }

    connect(preTreatmentGroup, &QButtonGroup::idClicked, this,
            &TreatmentScheduleWizard::PreTreatmentButtonGroupClicked);
    connect(preTreatmentText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::PreTreatmentDescirptionChanged);
    connect(preTreatmentTeeth, &InterviewToothPicker::clicked, this,
            &TreatmentScheduleWizard::PreTreatmentToothPicked);
    return page;
}

QWidget* TreatmentScheduleWizard::CreateDiagnosisPage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("3. Diagnosis"), &group);
    auto* layout = new QVBoxLayout(group);
    diagnosisText = MakeTextArea(group, record->Diagnosis);
    layout->addWidget(diagnosisText, 1, Qt::AlignHCenter);
    connect(diagnosisText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::DiagnosisDescriptionChanged);
    return page;
}

QWidget* TreatmentScheduleWizard::CreateSchedulePage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("4. Treatment schedule"), &group);
    auto* layout = new QVBoxLayout(group);

    // Adds a titled box to the page at the point of the call, so the order of the calls is the
    // order on the screen. It returns the text area for the caller to keep in its member.
    auto textGroup = [this, group, layout](const QString& title, const std::wstring& text) {
        auto* box = new QGroupBox(title, group);
        auto* boxLayout = new QVBoxLayout(box);
        QTextEdit* area = MakeTextArea(box, text);
        boxLayout->addWidget(area, 1, Qt::AlignHCenter);
        layout->addWidget(box);
        return area;
    };
    treatmentGoalText = textGroup(tr("Treatment goal"), record->TreatmentGoal);
    treatmentMainText = textGroup(tr("Treatment main description"), record->TreatmentMainDescription);

    auto* bracketsBox = new QGroupBox(tr("Used brackets"), group);
    auto* bracketsLayout = new QVBoxLayout(bracketsBox);
    auto* bracketsRow = new QWidget(bracketsBox);
    auto* bracketsRowLayout = new QHBoxLayout(bracketsRow);
    bracketsGroup = new QButtonGroup(page);
    bracketsGroup->setExclusive(true);
    const char* const bracketNames[] = {QT_TR_NOOP("Aria ROTH 22"), QT_TR_NOOP("Cariere SLX ROTH 22"),
                                        QT_TR_NOOP("NeoLucent ROTH 22")};
    for (size_t i = 0; i < bracketButtons.size(); ++i) {
        bracketButtons[i] = new QRadioButton(tr(bracketNames[i]), bracketsRow);
        bracketsRowLayout->addWidget(bracketButtons[i]);
        bracketsGroup->addButton(bracketButtons[i], static_cast<int>(i));
        // The record holds the button's index plus one, and 0 for none: a stored 2 checks the
        // button at index 1. SaveSchedule does the reverse.
        bracketButtons[i]->setChecked(record->Brackets == static_cast<int32_t>(i) + 1);
        bracketButtons[i]->setEnabled(!readOnly);
    }
    bracketsLayout->addWidget(bracketsRow);
    bracketsText = MakeTextArea(bracketsBox, record->BracketsDescription);
    bracketsLayout->addWidget(bracketsText, 1, Qt::AlignHCenter);
    layout->addWidget(bracketsBox);

    layout->addWidget(MakeList(group, DeviceList));
    layout->addWidget(MakeList(group, WireList));
    visitFrequencyText = textGroup(tr("Visits frequency"), record->VisitFrequency);
    layout->addWidget(MakeList(group, TreatmentList));
    treatmentRecommendationsText =
        textGroup(tr("Treatment recomendations"), record->TreatmentRecommendations);
    retentionRecommendationsText =
        textGroup(tr("Retention recomendations"), record->RetentionRecommendations);

    // Read-only: the lists cannot be started at all.
    for (ListControls& controls : lists)
        controls.box->setEnabled(!readOnly);

    // Connected once all controls of the page exist, because SaveSchedule reads all the texts and
    // the bracket buttons whichever text has changed. The bracket buttons get no connection here:
    // their choice reaches the record with the next text change or when the page is left.
    connect(treatmentGoalText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::TreatmentGoalDescriptionChanged);
    connect(treatmentMainText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::TreatmentMainDescriptionChanged);
    connect(bracketsText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::BracketsDescriptionChanged);
    connect(visitFrequencyText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::VisitFrequencyDescriptionChanged);
    connect(treatmentRecommendationsText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::TreatmentRecomendationsDescriptionChanged);
    connect(retentionRecommendationsText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::RetentionRecomendationsDescriptionChanged);
    return page;
}

QWidget* TreatmentScheduleWizard::CreateOtherInfoPage(QWidget* parent)
{
    QGroupBox* group = nullptr;
    QWidget* page = MakePage(parent, tr("5. Other info"), &group);
    auto* layout = new QVBoxLayout(group);
    auto* answers = new QWidget(group);
    auto* answersLayout = new QHBoxLayout(answers);
    otherInfoYes = new QRadioButton(tr("YES"), answers);
    otherInfoNo = new QRadioButton(tr("NO"), answers);
    answersLayout->addWidget(otherInfoYes);
    answersLayout->addWidget(otherInfoNo);
    otherInfoGroup = new QButtonGroup(page);
    otherInfoGroup->setExclusive(true);
    otherInfoGroup->addButton(otherInfoYes, 0);
    otherInfoGroup->addButton(otherInfoNo, 1);
    layout->addWidget(answers);
    otherNotesText = MakeTextArea(group, record->OtherNotes);
    otherNotesText->setMaximumWidth(kTextAreaWidth);
    layout->addWidget(otherNotesText, 1, Qt::AlignHCenter);

    // Works as on the pre-treatment page: 0 checks neither button, and the notes show only for a
    // yes.
    otherInfoYes->setChecked(record->OtherInfo == kAnswerYes);
    otherInfoNo->setChecked(record->OtherInfo == kAnswerNo);
    otherNotesText->setVisible(record->OtherInfo == kAnswerYes);
    if (readOnly) {
        otherInfoYes->setEnabled(false);
        otherInfoNo->setEnabled(false);
    }

    connect(otherInfoGroup, &QButtonGroup::idClicked, this,
            &TreatmentScheduleWizard::OtherInfoButtonGroupClicked);
    connect(otherNotesText, &QTextEdit::textChanged, this,
            &TreatmentScheduleWizard::OtherNotesDescriptionChanged);
    return page;
}

// Save operations: each takes its page's controls into the record, never in read-only mode.

void TreatmentScheduleWizard::SaveMainProblem()
{
    if (readOnly || !record)
        return;
    StoreText(mainProblemText, record->MainProblem);
}

void TreatmentScheduleWizard::SavePreTreatment()
{
    // Without the group, Answer would return 0 and wipe the stored answer. The teeth are not saved
    // here because PreTreatmentToothPicked writes them straight into the record.
    if (readOnly || !record || !preTreatmentGroup)
        return;
    record->PreTreatment = Answer(preTreatmentYes, preTreatmentNo);
    StoreText(preTreatmentText, record->PreTreatmentDescription);
}

void TreatmentScheduleWizard::SaveDiagnosis()
{
    if (readOnly || !record)
        return;
    StoreText(diagnosisText, record->Diagnosis);
}

void TreatmentScheduleWizard::SaveSchedule()
{
    if (readOnly || !record)
        return;
    // Starts from 0, so the record says none when no button is checked; the third button gives 3.
    // The texts below are stored with or without the group.
    if (bracketsGroup) {
        record->Brackets = 0;
        for (size_t i = 0; i < bracketButtons.size(); ++i)
            if (bracketButtons[i]->isChecked())
                record->Brackets = static_cast<int32_t>(i) + 1;
    }
    // Each text goes by its own modified mark, so a change in one does not rewrite the others.
    StoreText(treatmentGoalText, record->TreatmentGoal);
    StoreText(treatmentMainText, record->TreatmentMainDescription);
    StoreText(bracketsText, record->BracketsDescription);
    StoreText(visitFrequencyText, record->VisitFrequency);
    StoreText(treatmentRecommendationsText, record->TreatmentRecommendations);
    StoreText(retentionRecommendationsText, record->RetentionRecommendations);
}

void TreatmentScheduleWizard::SaveOtherInfo()
{
    // As with the pre-treatment answer, a missing group must not turn a stored answer into 0.
    if (readOnly || !record || !otherInfoGroup)
        return;
    record->OtherInfo = Answer(otherInfoYes, otherInfoNo);
    StoreText(otherNotesText, record->OtherNotes);
}

void TreatmentScheduleWizard::UpdateItemColors()
{
    // In the order of the tree items: the overall colour goes to the first item, then one colour
    // to each topic. The colours come from the record and not from the controls, so callers store
    // first.
    const QColor colours[] = {record->GetOverallColor(),      record->GetMainProblemColor(),
                              record->GetPreTreatmentColor(), record->GetDiagnosisColor(),
                              record->GetScheduleColor(),     record->GetOtherInfoColor()};
    for (size_t i = 0; i < treeItems.size(); ++i)
        treeItems[i]->setForeground(0, colours[i]);
}

// Change slots.

void TreatmentScheduleWizard::MedicalReasonsDescriptionChanged()
{
    // Stored before recolouring, as the colours are worked out from the record; the other text
    // slots keep the same order.
    SaveMainProblem();
    UpdateItemColors();
}

void TreatmentScheduleWizard::PreTreatmentDescirptionChanged()
{
    SavePreTreatment();
    UpdateItemColors();
}

void TreatmentScheduleWizard::PreTreatmentButtonGroupClicked(int /*id*/)
{
    // Brings the record up to date first, as the visibility below is taken from it and not from
    // the button id.
    SavePreTreatment();
    const bool details = record->PreTreatment == kAnswerYes;
    // Hiding clears nothing: after a change to no, the description and the teeth stay in the
    // record and show again on yes.
    if (preTreatmentText)
        preTreatmentText->setVisible(details);
    if (preTreatmentTeeth)
        preTreatmentTeeth->setVisible(details);
    UpdateItemColors();
}

void TreatmentScheduleWizard::PreTreatmentToothPicked(Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth)
{
    if (readOnly || !record)
        return;
    // The tooth's enum value is the index into the record's list; a value outside the list is
    // ignored.
    const int index = static_cast<int>(tooth);
    if (index < 0 || index >= static_cast<int>(record->PreTreatmentTeeth.size()))
        return;
    int32_t& value = record->PreTreatmentTeeth[size_t(index)];
    // Toggles the mark: 0 becomes 1, and 1 becomes (1 + 1) % 2 = 0.
    value = (value + 1) % 2;
    // The picker is set from the record again, so it shows what was stored.
    if (preTreatmentTeeth)
        preTreatmentTeeth->SetSelectedTeeth(record->PreTreatmentTeeth.data());
}

void TreatmentScheduleWizard::DiagnosisDescriptionChanged()
{
    SaveDiagnosis();
    UpdateItemColors();
}

void TreatmentScheduleWizard::TreatmentGoalDescriptionChanged()
{
    // Stores the whole schedule page, including a bracket choice made since the last save; the
    // other schedule texts do the same.
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::TreatmentMainDescriptionChanged()
{
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::BracketsDescriptionChanged()
{
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::VisitFrequencyDescriptionChanged()
{
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::TreatmentRecomendationsDescriptionChanged()
{
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::RetentionRecomendationsDescriptionChanged()
{
    SaveSchedule();
    UpdateItemColors();
}

void TreatmentScheduleWizard::OtherNotesDescriptionChanged()
{
    // Takes the yes/no answer along with the notes, so the two stay in step in the record.
    SaveOtherInfo();
    UpdateItemColors();
}

void TreatmentScheduleWizard::OtherInfoButtonGroupClicked(int /*id*/)
{
    SaveOtherInfo();
    UpdateItemColors();
    // Comes after the save, so it follows the new answer. The notes stay in the record when
    // hidden.
    if (otherNotesText)
        otherNotesText->setVisible(record->OtherInfo == kAnswerYes);
}

} // namespace Components
} // namespace Mivo
