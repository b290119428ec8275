#include "components/interview/doctorinterviewwizard.h"

#include "components/widgets/createicon.h"
#include "components/widgets/wizardnavigationbuttons.h"
#include "interview/doctorinterview.h"
#include "utils/log.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

// The navigation icons live in the interview pictures.
static void InitDoctorInterviewResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(interview);
        done = true;
    }
}

namespace Mivo {
namespace Components {

namespace {

constexpr int kItemCount = 15;

const char* const kItemTexts[kItemCount] = {
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Clinical study"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "1. Speech"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "2. Face proportion"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "3. Gingival smile"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "4. During smile"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "5. Black corridors"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "6. Mandible motion range"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "7. Proportions of teeth"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "8. Gingiva construction"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "9. Oral hygiene"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "10. Professional hygienisation"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "11. Necessary medical treatment"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "12. Inflammations"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "13. Other notes"),
    QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "14. RTG"),
};

// Sets the redraw flag and stops the scroll area's updates for a page switch, and undoes
// both however the switch ends, so that a failed switch does not lock the wizard for good.
class InterviewRedrawGuard
{
public:
    InterviewRedrawGuard(bool& flag, QWidget* area) : flag(flag), area(area)
    {
        flag = true;
        area->setUpdatesEnabled(false);
    }
    ~InterviewRedrawGuard()
    {
        area->setUpdatesEnabled(true);
        flag = false;
    }
    InterviewRedrawGuard(const InterviewRedrawGuard&) = delete;
    InterviewRedrawGuard& operator=(const InterviewRedrawGuard&) = delete;

private:
    bool& flag;
    QWidget* area;
};

} // namespace

DoctorInterviewWizard::DoctorInterviewWizard(Interview::DoctorInterview* givenRecord, QWidget* parent,
                                             bool readOnlyFlag)
    : QDialog(parent), record(givenRecord), readOnly(readOnlyFlag)
{
    InitDoctorInterviewResources();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A record made here is always the wizard's own, read-only or not; a given one only when
    // the wizard edits it.
    if (!record) {
        ownedRecord = std::make_unique<Interview::DoctorInterview>();
        record = ownedRecord.get();
    } else if (!readOnly)
        ownedRecord.reset(record);

    QSize desktop(0, 0);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->geometry().size();
    const QSize size = SizeForDesktop(desktop);
    setMinimumSize(size);
    resize(size);

    toothChartScale = readOnly ? 0.92f : 1.0f;

    setWindowTitle(tr("Clinical study"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    auto* central = new QWidget(this);
    tree = new QTreeWidget(central);
    scrollArea = new QScrollArea(central);
    scrollArea->setWidgetResizable(true);
    scrollArea->setContentsMargins(1, 5, 1, 5);

    auto* navigation = new QWidget(central);
    const WizardNavigationButtons navigationButtons = WizardNavigationButtons::Create(navigation);
    navigationButtons.ConnectTo(this);
    prevTopicButton = navigationButtons.prevTopic;
    prevItemButton = navigationButtons.prevItem;
    nextItemButton = navigationButtons.nextItem;
    nextTopicButton = navigationButtons.nextTopic;

    auto* buttons = new QWidget(central);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    acceptButton = new QPushButton(tr("Accept"), buttons);
    cancelButton = new QPushButton(tr("Cancel"), buttons);
    buttonsLayout->addWidget(acceptButton);
    buttonsLayout->addWidget(cancelButton);
    connect(acceptButton, &QPushButton::clicked, this, &DoctorInterviewWizard::ValidateAndAccept);
    connect(cancelButton, &QPushButton::clicked, this, &DoctorInterviewWizard::reject);

    auto* grid = new QGridLayout(central);
    grid->addWidget(tree, 0, 0, 9, 2);
    grid->addWidget(scrollArea, 0, 2, 9, 8);
    grid->addWidget(navigation, 9, 0, 1, 2);
    grid->addWidget(buttons, 9, 2, 1, 8);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(central);

    std::vector<QTreeWidgetItem*> created;
    for (const char* text : kItemTexts) {
        auto* item = new QTreeWidgetItem(QStringList(tr(text)));
        tree->addTopLevelItem(item);
        created.push_back(item);
    }
    tree->setHeaderLabel(tr("Clinical study"));
    tree->setCurrentItem(created.front());
    tree->expandAll();

    itemList = created;
    UpdateItemColors();

    connect(tree, &QTreeWidget::currentItemChanged, this, &DoctorInterviewWizard::myItemChanged,
            Qt::DirectConnection);

    for (QPointer<QWidget>& page : pages)
        page = nullptr;
    QWidget* overview = CreateClinicalStudyPage(scrollArea);
    scrollArea->setWidget(overview);
    activePage = overview;
    activeTopic = 0;

    connect(this, &QDialog::accepted, this, &DoctorInterviewWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &DoctorInterviewWizard::onCloseDialog);
}

DoctorInterviewWizard::~DoctorInterviewWizard() = default;

QSize DoctorInterviewWizard::SizeForDesktop(const QSize& desktop)
{
    if (desktop.width() > 1366 && desktop.height() > 768)
        return QSize(1366, 768);
    return QSize(800, 600);
}

Interview::DoctorInterview* DoctorInterviewWizard::GetDoctorInterview() const
{
    return record;
}

// Navigation: every item is top-level, so the topic steps move like the item steps.

void DoctorInterviewWizard::NextItemClickedSlot()
{
    const int n = static_cast<int>(itemList.size());
    for (int i = 0; i + 1 < n; ++i)
        if (itemList[i] == tree->currentItem()) {
            tree->setCurrentItem(itemList[i + 1]);
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DoctorInterviewWizard::PrevItemClickedSlot()
{
    const int n = static_cast<int>(itemList.size());
    for (int i = 1; i < n; ++i)
        if (itemList[i] == tree->currentItem()) {
            tree->setCurrentItem(itemList[i - 1]);
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DoctorInterviewWizard::NextTopicClickedSlot()
{
    const int n = static_cast<int>(itemList.size());
    for (int i = 0; i + 1 < n; ++i)
        if (itemList[i] == tree->currentItem()) {
            for (int j = i + 1; j < n; ++j)
                if (!itemList[j]->parent()) {
                    tree->setCurrentItem(itemList[j]);
                    break;
                }
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DoctorInterviewWizard::PrevTopicClickedSlot()
{
    const int n = static_cast<int>(itemList.size());
    for (int i = 1; i < n; ++i)
        if (itemList[i] == tree->currentItem()) {
            for (int k = i - 1; k >= 0; --k)
                if (!itemList[k]->parent()) {
                    tree->setCurrentItem(itemList[k]);
                    break;
                }
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DoctorInterviewWizard::myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    ReDrawItem(current);
}

void DoctorInterviewWizard::myItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    ReDrawItem(item);
}

void DoctorInterviewWizard::ValidateAndAccept()
{
    // The answers are in the record already; nothing is required before accepting.
    accept();
}

void DoctorInterviewWizard::onCloseDialog()
{
    // Stores the page shown and leaves the scroll area empty: no page switch after closing.
    ReDrawItem(nullptr);
}

void DoctorInterviewWizard::ShowColorClickedSlot(int) {}

void DoctorInterviewWizard::ShowOnlyCompletedClickedSlot(int) {}

void DoctorInterviewWizard::allowchange() {}

void DoctorInterviewWizard::mouseMoveEvent(QMouseEvent*) {}

void DoctorInterviewWizard::enterEvent(QEvent*) {}

void DoctorInterviewWizard::ReDrawItem(QTreeWidgetItem* item)
{
    if (redrawing || !scrollArea->widget())
        return;
    try {
        {
            InterviewRedrawGuard guard(redrawing, scrollArea);
            if (activePage) {
                if (activeTopic == 0)
                    SaveAllTopics();
                else
                    SaveTopic(activeTopic);
            }
            delete scrollArea->takeWidget();
            for (QPointer<QWidget>& page : pages)
                page = nullptr;
            activePage = nullptr;

            int position = -1;
            for (int i = 0; i < static_cast<int>(itemList.size()); ++i)
                if (item && itemList[i] == item)
                    position = i;
            if (position < 0)
                Utils::Log("Brak itemu w 2 %s %d", __FILE__, __LINE__);
            else {
                QWidget* page = BuildPage(position, scrollArea);
                scrollArea->setWidget(page);
                activePage = page;
                activeTopic = position;
            }
        }
        UpdateItemColors();
    } catch (...) {
    }
    if (!activePage)
        Utils::Log("Active item not set %s %d", __FILE__, __LINE__);
}

QWidget* DoctorInterviewWizard::BuildPage(int position, QWidget* parent)
{
    switch (position) {
    case 0:
        return CreateClinicalStudyPage(parent);
    case 1:
        return CreateSpeechPage(parent);
    case 2:
        return CreateFaceProportionPage(parent);
    case 3:
        return CreateGingivalSmilePage(parent);
    case 4:
        return CreateDuringSmilePage(parent);
    case 5:
        return CreateBlackSmilePage(parent);
    case 6:
        return CreateMandibleMotionPage(parent);
    case 7:
        return CreateTeethProportionPage(parent);
    case 8:
        return CreateGingivaConstructionPage(parent);
    case 9:
        return CreateOralHygienePage(parent);
    case 10:
        return CreateProfessionalHygienisationPage(parent);
    case 11:
        return CreateNeseseryTreatmentPage(parent);
    case 12:
        return CreateInflammationsPage(parent);
    case 13:
        return CreateOtherNotesPage(parent);
    case 14:
        return CreateRtgPage(parent);
    default:
        return nullptr;
    }
}

void DoctorInterviewWizard::SaveTopic(int topic)
{
    switch (topic) {
    case 1:
        SaveSpeech();
        break;
    case 2:
        SaveFaceProportion();
        break;
    case 3:
        SaveGingivalSmile();
        break;
    case 4:
        SaveDuringSmile();
        break;
    case 5:
        SaveBlackSmile();
        break;
    case 6:
        SaveMandibleMotion();
        break;
    case 7:
        SaveTeethProportion();
        break;
    case 8:
        SaveGingivaConstruction();
        break;
    case 9:
        SaveOralHygiene();
        break;
    case 10:
        SaveProfessionalHygienisation();
        break;
    case 11:
        SaveNeseseryTreatment();
        break;
    case 12:
        SaveInflammations();
        break;
    case 13:
        SaveOtherNotes();
        break;
    case 14:
        SaveRtg();
        break;
    default:
        break;
    }
}

void DoctorInterviewWizard::SaveAllTopics()
{
    for (int topic = 1; topic <= 14; ++topic)
        SaveTopic(topic);
}

void DoctorInterviewWizard::UpdateItemColors()
{
    if (!record || itemList.size() != kItemCount)
        return;
    const Interview::DoctorInterview& r = *record;
    const QColor colours[kItemCount] = {
        r.GetInterviewColor(),
        r.GetSpeechColor(),
        r.GetFaceProportionColor(),
        r.GetGingivalSmileColor(),
        r.GetDuringSmileColor(),
        r.GetBlackCorridorsColor(),
        r.GetMandibleMotionColor(),
        r.GetTeethProportionColor(),
        r.GetGingivaConstructionColor(),
        r.GetOralHygieneColor(),
        r.GetProfessionalHygienisationColor(),
        r.GetNecessaryTreatmentColor(),
        r.GetInflammationColor(),
        r.GetOtherNotesColor(),
        r.GetRtgColor(),
    };
    for (int i = 0; i < kItemCount; ++i)
        itemList[i]->setForeground(0, QBrush(colours[i]));
}

} // namespace Components
} // namespace Mivo
