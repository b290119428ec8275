/*
 * Sets up the clinical study window, settles who owns the record, and ties each tree position to
 * the page, saver and colour of its topic. The constructor picks the record first, then builds the
 * frame, fills the tree and shows the overview page, which holds all the topics at once. From then
 * on the position, 0 to 14, is the key: BuildTopicPage turns it into a page, SaveTopicPage into a
 * save of that page's controls, and UpdateItemColors into a text colour taken from the record. The
 * tables behind these methods have to keep the same order.
 */
#include "components/interview/doctorinterviewwizard.h"

#include "components/interview/interviewtoothpicker.h"
#include "components/widgets/createicon.h"
#include "interview/doctorinterview.h"

#include <QScrollArea>
#include <QTreeWidget>

namespace Mivo {
namespace Components {

namespace {

// The overview at position 0 plus fourteen topics. A text, builder or saver table with too few
// entries still compiles and ends in null pointers, so a new topic needs a line in each.
constexpr int kItemCount = 15;

// Marked for translation here and passed to tr() in the constructor, so the texts follow the
// language in force when the wizard is created.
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

} // namespace

DoctorInterviewWizard::DoctorInterviewWizard(Interview::DoctorInterview* givenRecord, QWidget* parent,
                                             bool readOnlyFlag)
    : TopicTreeWizard(parent, readOnlyFlag), record(givenRecord)
{
    // The navigation icons live in the interview pictures.
    InterviewToothPicker::LinkPictures();
    // A record made here is always the wizard's own, read-only or not; a given one only when
    // the wizard edits it.
    if (!record) {
        ownedRecord = std::make_unique<Interview::DoctorInterview>();
        record = ownedRecord.get();
    } else if (!readOnly)
        ownedRecord.reset(record);

    // Has to be set before the overview is built below, because the pages hand it to their tooth
    // charts on creation.
    toothChartScale = readOnly ? 0.92f : 1.0f;
    setWindowTitle(tr("Clinical study"));

    BuildFrame({SizeForDesktop(DesktopSize(false)), tr("Accept"), tr("Cancel"), QMargins(1, 5, 1, 5)});

    for (const char* text : kItemTexts) {
        auto* item = new QTreeWidgetItem(QStringList(tr(text)));
        tree->addTopLevelItem(item);
        navigationItems.push_back(item);
    }
    tree->setHeaderLabel(tr("Clinical study"));
    // Selected before the signal is connected, so this first selection does not reach
    // myItemChanged.
    tree->setCurrentItem(navigationItems.front());
    tree->expandAll();
    UpdateItemColors();

    connect(tree, &QTreeWidget::currentItemChanged, this, &DoctorInterviewWizard::myItemChanged,
            Qt::DirectConnection);

    // The first page is put up by hand because no selection change announces it; shownPage and
    // shownIndex are set to match the selected item.
    QWidget* overview = CreateClinicalStudyPage(scrollArea);
    scrollArea->setWidget(overview);
    shownPage = overview;
    shownIndex = 0;
}

// Defined here, where DoctorInterview is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
DoctorInterviewWizard::~DoctorInterviewWizard() = default;

Interview::DoctorInterview* DoctorInterviewWizard::GetDoctorInterview() const
{
    return record;
}

void DoctorInterviewWizard::ShowColorClickedSlot(int) {}

void DoctorInterviewWizard::ShowOnlyCompletedClickedSlot(int) {}

void DoctorInterviewWizard::allowchange() {}

void DoctorInterviewWizard::mouseMoveEvent(QMouseEvent*) {}

void DoctorInterviewWizard::enterEvent(QEvent*) {}

// Gives null for a position outside 0 to 14. Position 12, for example, gives the inflammations
// page with its two halves.
QWidget* DoctorInterviewWizard::BuildTopicPage(int position, QWidget* parent)
{
    using W = DoctorInterviewWizard;
    static const std::array<QWidget* (W::*)(QWidget*), kItemCount> builders = {
        &W::CreateClinicalStudyPage,
        &W::CreateSpeechPage,
        &W::CreateFaceProportionPage,
        &W::CreateGingivalSmilePage,
        &W::CreateDuringSmilePage,
        &W::CreateBlackSmilePage,
        &W::CreateMandibleMotionPage,
        &W::CreateTeethProportionPage,
        &W::CreateGingivaConstructionPage,
        &W::CreateOralHygienePage,
        &W::CreateProfessionalHygienisationPage,
        &W::CreateNeseseryTreatmentPage,
        &W::CreateInflammationsPage,
        &W::CreateOtherNotesPage,
        &W::CreateRtgPage,
    };
    if (position < 0 || position >= kItemCount)
        return nullptr;
    return (this->*builders[size_t(position)])(parent);
}

void DoctorInterviewWizard::SaveTopicPage(int topic)
{
    using W = DoctorInterviewWizard;
    // Entry 0 is null and is not called: topic 0 takes the loop below, which calls this method
    // again for 1 to 14.
    static const std::array<void (W::*)(), kItemCount> savers = {
        nullptr,
        &W::SaveSpeech,
        &W::SaveFaceProportion,
        &W::SaveGingivalSmile,
        &W::SaveDuringSmile,
        &W::SaveBlackSmile,
        &W::SaveMandibleMotion,
        &W::SaveTeethProportion,
        &W::SaveGingivaConstruction,
        &W::SaveOralHygiene,
        &W::SaveProfessionalHygienisation,
        &W::SaveNeseseryTreatment,
        &W::SaveInflammations,
        &W::SaveOtherNotes,
        &W::SaveRtg,
    };
    // The overview holds every topic.
    if (topic == 0)
        for (int each = 1; each < kItemCount; ++each)
            SaveTopicPage(each);
    else if (topic > 0 && topic < kItemCount)
        (this->*savers[size_t(topic)])();
}

void DoctorInterviewWizard::UpdateItemColors()
{
    // Does nothing until all fifteen items exist, which keeps the indexing below in range.
    if (!record || navigationItems.size() != kItemCount)
        return;
    const Interview::DoctorInterview& r = *record;
    // Colour i goes to item i, so swapping two lines here would colour the wrong topics.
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
        navigationItems[size_t(i)]->setForeground(0, QBrush(colours[i]));
}

} // namespace Components
} // namespace Mivo
