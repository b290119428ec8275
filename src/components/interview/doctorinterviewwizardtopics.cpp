// The fourteen topics of the clinical study: page builders, savers and the slots that store
// an answer the moment it is given.
#include "components/interview/doctorinterviewwizard.h"

#include "components/interview/interviewtoothpicker.h"
#include "interview/doctorinterview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

using Interview::DoctorInterview;
using DoctorInterviewWizardTopicsTooth = Geometry::GeometryParameters::eTOOTH_MEASUREMENT;

// One answer with option buttons: its box title, options (code = position), the record
// fields it fills, the code that shows its description (and tooth chart), and its slots.
struct ChoiceSpec
{
    // Untranslated; the page builders pass it to tr() when they create the group box.
    const char* title;
    // Position i stands for code i + 1, so reordering the options changes the meaning of records
    // already stored.
    std::vector<const char*> options;
    // Holds 0 while no option is chosen.
    int32_t DoctorInterview::*code;
    // Null for an answer with options alone. That also changes the layout of its box and the way
    // it is locked in a read-only wizard.
    std::wstring DoctorInterview::*description;
    // Compared with the answer's code, so it counts from 1: with YES and NO, 1 opens the text on
    // YES. It stays 0 where there is no description.
    int32_t showWhen;
    // Null when the answer has no tooth chart. The chart is built inside the description branch of
    // FillChoiceBox, so an entry with teeth needs a description as well.
    DoctorInterview::TeethList DoctorInterview::*teeth;
    // Connected to the button group for every answer, so this one must not be null.
    void (DoctorInterviewWizard::*answerSlot)(int);
    // When null, typing alone stores nothing; the text is picked up the next time SaveChoice runs
    // for the answer.
    void (DoctorInterviewWizard::*textSlot)();
    // Connected only when the wizard is editable and the answer has a chart.
    void (DoctorInterviewWizard::*toothSlot)(DoctorInterviewWizardTopicsTooth);
};

// In the order of the wizard's answers: topics 1 to 11, the two halves of topic 12, topic 13.
const std::vector<ChoiceSpec>& Choices()
{
    using W = DoctorInterviewWizard;
    // YES is code 1 and NO is code 2; entries that use this list with a description open it on 1.
    static const std::vector<const char*> yesNo = {
        QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "YES"),
        QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "NO")};
    // The description belongs to the second option here, so these entries use 2 as the code that
    // shows it.
    static const std::vector<const char*> correct = {
        QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Correct"),
        QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Incorrect")};
    // Indexed directly by the Choice enum, with no lookup by title, so an entry added or moved
    // here needs the same change in the enum. The list is built once, on the first call, and
    // shared by all wizards.
    static const std::vector<ChoiceSpec> choices = {
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "1. Speech"),
         {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Speech correct"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Spech i\tncorrect")},
         &DoctorInterview::speech,
         &DoctorInterview::speechDescription,
         2,
         nullptr,
         &W::SpeechButtonGroupClicked,
         &W::SpeechDescriptionChanged,
         nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "2. Face proportion"), correct,
         &DoctorInterview::faceProportion, &DoctorInterview::faceProportionDescription, 2, nullptr,
         &W::FaceProportionButtonGroupClicked, &W::FaceProportionDescriptionChanged, nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "3. Gingival smile"), yesNo,
         &DoctorInterview::gingivalSmile, &DoctorInterview::gingivalSmileDescription, 1, nullptr,
         &W::GingivalSmileButtonGroupClicked, &W::GingivalSmileDescriptionChanged, nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard",
                           "4. During smile are lip excessively covers the upper incisors?"),
         yesNo, &DoctorInterview::lipCoversIncisors, nullptr, 0, nullptr, &W::DuringSmileButtonGroupClicked,
         nullptr, nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "5. Black corridors"), yesNo,
         &DoctorInterview::blackCorridors, nullptr, 0, nullptr, &W::BlackSmileButtonGroupClicked, nullptr,
         nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "6. Mandible motion range"),
         {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "In norm"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Limited")},
         &DoctorInterview::mandibleMotion,
         &DoctorInterview::mandibleMotionDescription,
         2,
         nullptr,
         &W::MandibleMotionButtonGroupClicked,
         &W::MandibleMotionDescriptionChanged,
         nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "7. Proportions of teeth"), correct,
         &DoctorInterview::teethProportion, &DoctorInterview::teethProportionDescription, 2, nullptr,
         &W::TeethProportionButtonGroupClicked, &W::TeethProportionDescriptionChanged, nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "8. Gingiva construction"),
         {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Gingiva correct"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Gingiva incorrect")},
         &DoctorInterview::gingivaConstruction,
         &DoctorInterview::gingivaConstructionDescription,
         2,
         nullptr,
         &W::GingivaConstructionButtonGroupClicked,
         &W::GingivaConstructionDescriptionChanged,
         nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "9. Oral hygiene"),
         {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "1 - bad"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "2"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "3"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "4"),
          QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "5 - good")},
         &DoctorInterview::oralHygiene,
         nullptr,
         0,
         nullptr,
         &W::OralHygieneGroupClicked,
         nullptr,
         nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard",
                           "10. Is required professional hygienisation?"),
         yesNo, &DoctorInterview::professionalHygienisation,
         &DoctorInterview::professionalHygienisationDescription, 1, nullptr,
         &W::ProfessionalHygienisationButtonGroupClicked, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "11. Necessary medical treatment"),
         yesNo, &DoctorInterview::treatmentNeeded, &DoctorInterview::treatmentDescription, 1,
         &DoctorInterview::treatmentTeeth, &W::NeseseryTreatmentGroupClicked,
         &W::NeseseryTreatmentDescriptionChanged, &W::NeseseryTreatmentToothPicked},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Gingivitis"), yesNo,
         &DoctorInterview::gingivitis, &DoctorInterview::gingivitisDescription, 1,
         &DoctorInterview::gingivitisTeeth, &W::GingivitisButtonGroupClicked,
         &W::GingivitisDescriptionChanged, &W::GingivitisToothPicked},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "Periodontitis"), yesNo,
         &DoctorInterview::periodontitis, &DoctorInterview::periodontitisDescription, 1,
         &DoctorInterview::periodontitisTeeth, &W::PeriodontitisButtonGroupClicked,
         &W::PeriodontitisDescriptionChanged, &W::PeriodontitisToothPicked},
        {QT_TRANSLATE_NOOP("Mivo::Components::DoctorInterviewWizard", "13. Other notes?"), yesNo,
         &DoctorInterview::otherNotes, &DoctorInterview::otherNotesText, 1, nullptr,
         &W::OtherNotesButtonGroupClicked, nullptr, nullptr},
    };
    return choices;
}

// Adds an empty widget under the box that takes the spare height, keeping the box at the top.
void AddFiller(QWidget* page, QVBoxLayout* layout)
{
    // The box is added without a stretch factor, so this widget with its large one takes the extra
    // height.
    layout->addWidget(new QWidget(page), 5000);
}

} // namespace

// The common guard of the savers. A read-only wizard still has its signals connected to the answer
// and text slots, and this check is what keeps those from writing to the record.
bool DoctorInterviewWizard::CanSave() const
{
    return record && !readOnly;
}

QWidget* DoctorInterviewWizard::NewPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // Constructing the layout with the page as parent installs it. Callers cast page->layout()
    // back to QVBoxLayout, so the type has to stay the same.
    new QVBoxLayout(page);
    return page;
}

// Creates the controls of one answer, loads them from the record, and connects the signals last.
// With that order, filling in the stored values does not trigger a save while the box is half
// built.
void DoctorInterviewWizard::FillChoiceBox(Choice choice, QGroupBox* box)
{
    const ChoiceSpec& spec = Choices()[choice];
    ChoiceControls& controls = choices[choice];
    // Drops the pointers to an earlier page's controls. An answer has one set of controls whether
    // it sits on its own page or in the overview, and the box built last is the one that gets
    // saved.
    controls = ChoiceControls();
    controls.box = box;

    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // A button group is exclusive by default, so at most one option is checked at a time.
    auto* group = new QButtonGroup(box);
    controls.group = group;
    for (const char* text : spec.options) {
        auto* option = new QRadioButton(tr(text), row);
        rowLayout->addWidget(option);
        // Automatic ids; the id the group reports is not used.
        group->addButton(option);
        // The position in this list is what SaveChoice turns back into a code, so options are
        // appended in the order of the spec.
        controls.options.push_back(option);
    }
    rowLayout->addStretch(1);

    // A code of 0, or one beyond the options, leaves every button unchecked. For oral hygiene,
    // code 5 checks options[4], while 6 would fail the range test instead of reading past the end.
    const int32_t code = record ? record->*spec.code : 0;
    if (code >= 1 && code <= static_cast<int32_t>(controls.options.size()))
        controls.options[static_cast<size_t>(code - 1)]->setChecked(true);

    // With a description the box stacks the option row, the text and the chart; without one the
    // row is all there is.
    auto* boxLayout = spec.description ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                       : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    boxLayout->addWidget(row);
    if (spec.description) {
        // For Speech the text shows on code 2 and is hidden on 1. An unanswered topic has code 0,
        // which matches no entry that has a description, so its text starts hidden.
        const bool shown = code == spec.showWhen;
        auto* edit = new QTextEdit(box);
        // The record keeps plain text, so formatting pasted from elsewhere is refused at the start
        // rather than lost on saving.
        edit->setAcceptRichText(false);
        if (record)
            edit->setPlainText(QString::fromStdWString(record->*spec.description));
        // The edit is created and filled even when hidden, so text stored under another answer is
        // still there if the user switches back.
        edit->setVisible(shown);
        boxLayout->addWidget(edit);
        controls.description = edit;
        if (spec.teeth) {
            // Uses the wizard's common scale, so a chart has the same size on its own page and in
            // the overview.
            auto* chart = new InterviewToothPicker(box, toothChartScale);
            if (record)
                chart->SetSelectedTeeth((record->*spec.teeth).data());
            // The chart follows the same condition as the text; ShowDescriptionFor later switches
            // the two together.
            chart->setVisible(shown);
            boxLayout->addWidget(chart, 0, Qt::AlignLeft);
            controls.chart = chart;
        }
    }

    // Chains the five marks in tab order. The modulo makes the last pair 4 to 0 instead of
    // indexing past the end.
    if (choice == OralHygieneChoice)
        for (size_t i = 0; i < controls.options.size(); ++i)
            setTabOrder(controls.options[i], controls.options[(i + 1) % controls.options.size()]);

    // idClicked reports clicks, not setChecked(), so loading a stored answer does not count as
    // answering.
    connect(group, &QButtonGroup::idClicked, this, spec.answerSlot);
    // textChanged also fires for setPlainText(), which is why this connection comes after the
    // stored text has been loaded.
    if (spec.textSlot && controls.description)
        connect(controls.description.data(), &QTextEdit::textChanged, this, spec.textSlot);
    // In a read-only wizard the chart is left unconnected as well as disabled.
    if (spec.toothSlot && controls.chart && !readOnly)
        connect(controls.chart.data(), &InterviewToothPicker::clicked, this, spec.toothSlot);

    // Locks only answers with a description; CreateChoicePage disables the page of the others. The
    // text is made read-only instead of disabled, so a long description can still be scrolled and
    // selected.
    if (readOnly && spec.description) {
        for (auto& option : controls.options)
            option->setEnabled(false);
        controls.description->setReadOnly(true);
        if (controls.chart)
            controls.chart->setEnabled(false);
    }
}

// Wraps a single answer in a page of its own. The caller records the page in pages, because a
// Choice value is not always the tree position.
QWidget* DoctorInterviewWizard::CreateChoicePage(Choice choice, QWidget* parent)
{
    QWidget* page = NewPage(parent);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* box = new QGroupBox(tr(Choices()[choice].title), page);
    layout->addWidget(box);
    FillChoiceBox(choice, box);
    AddFiller(page, layout);
    // Answers without a description are locked as a whole.
    if (readOnly && !Choices()[choice].description)
        page->setEnabled(false);
    return page;
}

// Runs the ordinary topic builders with the overview's box as parent. They fill choices and pages
// as they do for single pages, so the savers and slots work on the overview without special cases.
QWidget* DoctorInterviewWizard::CreateClinicalStudyPage(QWidget* parent)
{
    QWidget* page = NewPage(parent);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* box = new QGroupBox(tr("Clinical study"), page);
    auto* boxLayout = new QVBoxLayout(box);
    using Builder = QWidget* (DoctorInterviewWizard::*)(QWidget*);
    // Order here is the order from top to bottom on the overview. The overview's own builder must
    // stay out of the list, or it would call itself without end.
    static const Builder builders[] = {&DoctorInterviewWizard::CreateSpeechPage,
                                       &DoctorInterviewWizard::CreateFaceProportionPage,
                                       &DoctorInterviewWizard::CreateGingivalSmilePage,
                                       &DoctorInterviewWizard::CreateDuringSmilePage,
                                       &DoctorInterviewWizard::CreateBlackSmilePage,
                                       &DoctorInterviewWizard::CreateMandibleMotionPage,
                                       &DoctorInterviewWizard::CreateTeethProportionPage,
                                       &DoctorInterviewWizard::CreateGingivaConstructionPage,
                                       &DoctorInterviewWizard::CreateOralHygienePage,
                                       &DoctorInterviewWizard::CreateProfessionalHygienisationPage,
                                       &DoctorInterviewWizard::CreateNeseseryTreatmentPage,
                                       &DoctorInterviewWizard::CreateInflammationsPage,
                                       &DoctorInterviewWizard::CreateOtherNotesPage,
                                       &DoctorInterviewWizard::CreateRtgPage};
    for (Builder builder : builders)
        boxLayout->addWidget((this->*builder)(box));
    layout->addWidget(box);
    AddFiller(page, layout);
    // Entries 1 to 14 were already set by the builders called above.
    pages[0] = page;
    return page;
}

// As in the builders below, the page goes into the entry of its tree position and the assignment
// passes the same pointer on to the caller. The entry is a QPointer, so it turns null by itself
// when the page is deleted.
QWidget* DoctorInterviewWizard::CreateSpeechPage(QWidget* parent)
{
    return pages[1] = CreateChoicePage(SpeechChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateFaceProportionPage(QWidget* parent)
{
    return pages[2] = CreateChoicePage(FaceProportionChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateGingivalSmilePage(QWidget* parent)
{
    return pages[3] = CreateChoicePage(GingivalSmileChoice, parent);
}

// This answer has no description, so the page holds just the option row and is disabled as a whole
// when read-only.
QWidget* DoctorInterviewWizard::CreateDuringSmilePage(QWidget* parent)
{
    return pages[4] = CreateChoicePage(DuringSmileChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateBlackSmilePage(QWidget* parent)
{
    return pages[5] = CreateChoicePage(BlackSmileChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateMandibleMotionPage(QWidget* parent)
{
    return pages[6] = CreateChoicePage(MandibleMotionChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateTeethProportionPage(QWidget* parent)
{
    return pages[7] = CreateChoicePage(TeethProportionChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateGingivaConstructionPage(QWidget* parent)
{
    return pages[8] = CreateChoicePage(GingivaConstructionChoice, parent);
}

// The one answer with five options; its codes 1 to 5 equal the marks shown.
QWidget* DoctorInterviewWizard::CreateOralHygienePage(QWidget* parent)
{
    return pages[9] = CreateChoicePage(OralHygieneChoice, parent);
}

QWidget* DoctorInterviewWizard::CreateProfessionalHygienisationPage(QWidget* parent)
{
    return pages[10] = CreateChoicePage(ProfessionalHygienisationChoice, parent);
}

// The first of the answers with a tooth chart: YES reveals the text and the chart together.
QWidget* DoctorInterviewWizard::CreateNeseseryTreatmentPage(QWidget* parent)
{
    return pages[11] = CreateChoicePage(NeseseryTreatmentChoice, parent);
}

// Puts two answers on one page, so it cannot go through CreateChoicePage. Both have descriptions,
// which means FillChoiceBox does the read-only locking for each half.
QWidget* DoctorInterviewWizard::CreateInflammationsPage(QWidget* parent)
{
    QWidget* page = NewPage(parent);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* box = new QGroupBox(tr("12. Inflammation"), page);
    auto* boxLayout = new QVBoxLayout(box);
    for (Choice half : {GingivitisChoice, PeriodontitisChoice}) {
        auto* inner = new QGroupBox(tr(Choices()[half].title), box);
        boxLayout->addWidget(inner);
        FillChoiceBox(half, inner);
    }
    inflammationsBox = box;
    layout->addWidget(box);
    AddFiller(page, layout);
    return pages[12] = page;
}

// Position and Choice value are both 13 here, while topics 1 to 11 have a Choice value one below
// their position; the split of topic 12 makes up the difference.
QWidget* DoctorInterviewWizard::CreateOtherNotesPage(QWidget* parent)
{
    return pages[13] = CreateChoicePage(OtherNotesChoice, parent);
}

// Built by hand because RTG is a set of independent check boxes, a chart and a line of text, not
// one choice among options. Its controls therefore live in their own members instead of in
// choices.
QWidget* DoctorInterviewWizard::CreateRtgPage(QWidget* parent)
{
    QWidget* page = NewPage(parent);
    auto* box = new QGroupBox(tr("14. RTG"), page);
    page->layout()->addWidget(box);
    rtgBox = box;
    auto* boxLayout = new QVBoxLayout(box);

    // Sets the stored value before returning the box, thus before the signals are connected
    // further down.
    auto check = [this](const QString& text, bool value, QWidget* parent) {
        auto* checkBox = new QCheckBox(text, parent);
        checkBox->setChecked(value);
        return checkBox;
    };
    // Used when there is no record, so the code below can read its fields without testing for null
    // each time.
    const DoctorInterview empty;
    const DoctorInterview& r = record ? *record : empty;

    rtgPantomogram = check(tr("Pantomogram"), r.pantomogram, box);
    rtgCephalogram = check(tr("Cephalogram"), r.cephalogram, box);
    boxLayout->addWidget(rtgPantomogram);
    boxLayout->addWidget(rtgCephalogram);

    auto* teethBox = new QGroupBox(tr("Teeth RTG"), box);
    auto* teethLayout = new QVBoxLayout(teethBox);
    rtgTeethChart = new InterviewToothPicker(teethBox, toothChartScale);
    // The chart shows the record's list directly; later picks change that list first and then
    // refresh the chart from it.
    rtgTeethChart->SetSelectedTeeth(r.teethRtg.data());
    teethLayout->addWidget(rtgTeethChart, 0, Qt::AlignLeft);
    boxLayout->addWidget(teethBox);

    auto* jointsBox = new QGroupBox(tr("Temporomandibular joints"), box);
    auto* jointsLayout = new QHBoxLayout(jointsBox);
    rtgJointsClosed = check(tr("In close"), r.tmjInClose, jointsBox);
    rtgJointsOpen = check(tr("In open"), r.tmjInOpen, jointsBox);
    jointsLayout->addWidget(rtgJointsClosed);
    jointsLayout->addWidget(rtgJointsOpen);
    boxLayout->addWidget(jointsBox);

    auto* volumeBox = new QGroupBox(tr("Volumetric tomography"), box);
    auto* volumeLayout = new QHBoxLayout(volumeBox);
    rtgVolumetricMaxilla = check(tr("Maxilla"), r.tomographyMaxilla, volumeBox);
    rtgVolumetricMandible = check(tr("Mandible"), r.tomographyMandible, volumeBox);
    volumeLayout->addWidget(rtgVolumetricMaxilla);
    volumeLayout->addWidget(rtgVolumetricMandible);
    boxLayout->addWidget(volumeBox);

    auto* differentBox = new QGroupBox(tr("Different"), box);
    auto* differentLayout = new QVBoxLayout(differentBox);
    differentRtg = new QLineEdit(QString::fromStdWString(r.otherRtg), differentBox);
    differentLayout->addWidget(differentRtg);
    boxLayout->addWidget(differentBox);

    // Connected once all the controls exist and hold their stored values. SaveRtg reads every box
    // at once, so an earlier signal could write a mix of new and not yet loaded values.
    for (QCheckBox* checkBox :
         {rtgPantomogram.data(), rtgCephalogram.data(), rtgJointsClosed.data(), rtgJointsOpen.data(),
          rtgVolumetricMaxilla.data(), rtgVolumetricMandible.data()})
        connect(checkBox, &QCheckBox::stateChanged, this, &DoctorInterviewWizard::RtgButtonGroupClicked);
    connect(differentRtg.data(), &QLineEdit::textChanged, this,
            &DoctorInterviewWizard::DifferentRtgTextChanged);
    // Teeth have a slot of their own because SaveRtg does not read the chart.
    if (!readOnly)
        connect(rtgTeethChart.data(), &InterviewToothPicker::clicked, this,
                &DoctorInterviewWizard::RtgToothPicked);

    // No description rule applies here, so the controls are locked one by one; the text stays
    // selectable, as in the choice boxes.
    if (readOnly) {
        differentRtg->setReadOnly(true);
        for (QCheckBox* checkBox :
             {rtgPantomogram.data(), rtgCephalogram.data(), rtgJointsClosed.data(), rtgJointsOpen.data(),
              rtgVolumetricMaxilla.data(), rtgVolumetricMandible.data()})
            checkBox->setEnabled(false);
        rtgTeethChart->setEnabled(false);
    }
    return pages[14] = page;
}

// Savers.

void DoctorInterviewWizard::SaveChoice(Choice choice)
{
    // Reads the answer back from the controls. Teeth are not handled here, since ToothPicked
    // writes them to the record as they are picked.
    if (!CanSave())
        return;
    const ChoiceSpec& spec = Choices()[choice];
    const ChoiceControls& controls = choices[choice];
    // The group is null if the box was not built or has been deleted. Leaving then keeps the
    // stored answer, where going on would overwrite it with 0.
    if (!controls.group)
        return;
    // Stays 0 when no option is checked, which records the topic as unanswered.
    int32_t code = 0;
    for (size_t i = 0; i < controls.options.size(); ++i)
        if (controls.options[i] && controls.options[i]->isChecked()) {
            // With YES and NO, a checked NO is at position 1 and gives code 2.
            code = static_cast<int32_t>(i) + 1;
            break;
        }
    record->*spec.code = code;
    // The text is kept while the edit is hidden, so a changed answer loses nothing typed.
    if (spec.description && controls.description)
        record->*spec.description = controls.description->toPlainText().toStdWString();
}

void DoctorInterviewWizard::SaveSpeech()
{
    SaveChoice(SpeechChoice);
}

void DoctorInterviewWizard::SaveFaceProportion()
{
    SaveChoice(FaceProportionChoice);
}

void DoctorInterviewWizard::SaveGingivalSmile()
{
    SaveChoice(GingivalSmileChoice);
}

void DoctorInterviewWizard::SaveDuringSmile()
{
    SaveChoice(DuringSmileChoice);
}

void DoctorInterviewWizard::SaveBlackSmile()
{
    SaveChoice(BlackSmileChoice);
}

void DoctorInterviewWizard::SaveMandibleMotion()
{
    SaveChoice(MandibleMotionChoice);
}

void DoctorInterviewWizard::SaveTeethProportion()
{
    SaveChoice(TeethProportionChoice);
}

void DoctorInterviewWizard::SaveGingivaConstruction()
{
    SaveChoice(GingivaConstructionChoice);
}

void DoctorInterviewWizard::SaveOralHygiene()
{
    SaveChoice(OralHygieneChoice);
}

void DoctorInterviewWizard::SaveProfessionalHygienisation()
{
    SaveChoice(ProfessionalHygienisationChoice);
}

void DoctorInterviewWizard::SaveNeseseryTreatment()
{
    SaveChoice(NeseseryTreatmentChoice);
}

// Topic 12 is two answers in the record. Each call has its own guard, so a half without controls
// is skipped and the other is still stored.
void DoctorInterviewWizard::SaveInflammations()
{
    SaveChoice(GingivitisChoice);
    SaveChoice(PeriodontitisChoice);
}

void DoctorInterviewWizard::SaveOtherNotes()
{
    SaveChoice(OtherNotesChoice);
}

void DoctorInterviewWizard::SaveRtg()
{
    // All or nothing: if any of these controls is gone, no field is touched. The chart is left out
    // of the test because the teeth are stored by RtgToothPicked.
    if (!CanSave() || !rtgPantomogram || !rtgCephalogram || !rtgJointsClosed || !rtgJointsOpen ||
        !rtgVolumetricMaxilla || !rtgVolumetricMandible || !differentRtg)
        return;
    record->pantomogram = rtgPantomogram->isChecked();
    record->cephalogram = rtgCephalogram->isChecked();
    record->tmjInClose = rtgJointsClosed->isChecked();
    record->tmjInOpen = rtgJointsOpen->isChecked();
    record->tomographyMaxilla = rtgVolumetricMaxilla->isChecked();
    record->tomographyMandible = rtgVolumetricMandible->isChecked();
    record->otherRtg = differentRtg->text().toStdWString();
}

// Answer, text and tooth slots.

void DoctorInterviewWizard::ShowDescriptionFor(Choice choice)
{
    const ChoiceSpec& spec = Choices()[choice];
    const ChoiceControls& controls = choices[choice];
    // Answers without a description have nothing to switch, and without a record there is no code
    // to compare.
    if (!spec.description || !record)
        return;
    // Reads the code from the record, not from the buttons, so the answer has to be saved before
    // this is called.
    const bool shown = record->*spec.code == spec.showWhen;
    if (controls.description)
        controls.description->setVisible(shown);
    if (controls.chart)
        controls.chart->setVisible(shown);
}

// The common path of the answer slots. Saving comes first because both the visibility of the
// description and the tree colours are worked out from the record.
void DoctorInterviewWizard::ChoiceAnswered(Choice choice)
{
    // The two halves of topic 12 are stored together, through the same saver the tree uses.
    if (choice == GingivitisChoice || choice == PeriodontitisChoice)
        SaveInflammations();
    else
        SaveChoice(choice);
    ShowDescriptionFor(choice);
    UpdateItemColors();
}

// Runs on each edit of the text. The chosen option has not changed, so visibility is left alone,
// but the colours are worked out again from the new text.
void DoctorInterviewWizard::DescriptionChanged(Choice choice)
{
    if (choice == GingivitisChoice || choice == PeriodontitisChoice)
        SaveInflammations();
    else
        SaveChoice(choice);
    UpdateItemColors();
}

// Writes to the record at once, without going through SaveChoice, and needs its own read-only test
// for that reason.
void DoctorInterviewWizard::ToothPicked(Choice choice, int tooth)
{
    const ChoiceSpec& spec = Choices()[choice];
    if (readOnly || !record || !spec.teeth)
        return;
    // A reference, so the toggle changes the record's own list and not a copy.
    DoctorInterview::TeethList& teeth = record->*spec.teeth;
    DoctorInterview::ToggleTooth(teeth, tooth);
    // The chart is set from the updated list, which keeps what is drawn equal to what is stored.
    if (choices[choice].chart)
        choices[choice].chart->SetSelectedTeeth(teeth.data());
}

// The id is ignored here and in the slots below: automatic ids of a QButtonGroup are negative, so
// the code comes from the position of the checked button instead.
void DoctorInterviewWizard::SpeechButtonGroupClicked(int)
{
    ChoiceAnswered(SpeechChoice);
}

void DoctorInterviewWizard::FaceProportionButtonGroupClicked(int)
{
    ChoiceAnswered(FaceProportionChoice);
}

void DoctorInterviewWizard::GingivalSmileButtonGroupClicked(int)
{
    ChoiceAnswered(GingivalSmileChoice);
}

void DoctorInterviewWizard::DuringSmileButtonGroupClicked(int)
{
    ChoiceAnswered(DuringSmileChoice);
}

void DoctorInterviewWizard::BlackSmileButtonGroupClicked(int)
{
    ChoiceAnswered(BlackSmileChoice);
}

void DoctorInterviewWizard::MandibleMotionButtonGroupClicked(int)
{
    ChoiceAnswered(MandibleMotionChoice);
}

void DoctorInterviewWizard::TeethProportionButtonGroupClicked(int)
{
    ChoiceAnswered(TeethProportionChoice);
}

void DoctorInterviewWizard::GingivaConstructionButtonGroupClicked(int)
{
    ChoiceAnswered(GingivaConstructionChoice);
}

void DoctorInterviewWizard::OralHygieneGroupClicked(int)
{
    ChoiceAnswered(OralHygieneChoice);
}

void DoctorInterviewWizard::ProfessionalHygienisationButtonGroupClicked(int)
{
    ChoiceAnswered(ProfessionalHygienisationChoice);
}

void DoctorInterviewWizard::NeseseryTreatmentGroupClicked(int)
{
    ChoiceAnswered(NeseseryTreatmentChoice);
}

// Saving goes through SaveInflammations, but the description shown or hidden is the one of this
// half alone.
void DoctorInterviewWizard::GingivitisButtonGroupClicked(int)
{
    ChoiceAnswered(GingivitisChoice);
}

void DoctorInterviewWizard::PeriodontitisButtonGroupClicked(int)
{
    ChoiceAnswered(PeriodontitisChoice);
}

void DoctorInterviewWizard::OtherNotesButtonGroupClicked(int)
{
    ChoiceAnswered(OtherNotesChoice);
}

// The signal carries no text; this slot and the ones like it pass on which answer was edited, and
// the saver reads the edit itself.
void DoctorInterviewWizard::SpeechDescriptionChanged()
{
    DescriptionChanged(SpeechChoice);
}

void DoctorInterviewWizard::FaceProportionDescriptionChanged()
{
    DescriptionChanged(FaceProportionChoice);
}

void DoctorInterviewWizard::GingivalSmileDescriptionChanged()
{
    DescriptionChanged(GingivalSmileChoice);
}

void DoctorInterviewWizard::MandibleMotionDescriptionChanged()
{
    DescriptionChanged(MandibleMotionChoice);
}

void DoctorInterviewWizard::TeethProportionDescriptionChanged()
{
    DescriptionChanged(TeethProportionChoice);
}

void DoctorInterviewWizard::GingivaConstructionDescriptionChanged()
{
    DescriptionChanged(GingivaConstructionChoice);
}

void DoctorInterviewWizard::NeseseryTreatmentDescriptionChanged()
{
    DescriptionChanged(NeseseryTreatmentChoice);
}

void DoctorInterviewWizard::GingivitisDescriptionChanged()
{
    DescriptionChanged(GingivitisChoice);
}

void DoctorInterviewWizard::PeriodontitisDescriptionChanged()
{
    DescriptionChanged(PeriodontitisChoice);
}

// The text argument is not needed because SaveRtg reads the line edit along with the check boxes.
void DoctorInterviewWizard::DifferentRtgTextChanged(const QString&)
{
    SaveRtg();
    UpdateItemColors();
}

// Receives stateChanged from all six check boxes. The state is ignored, since SaveRtg reads every
// box again whichever one changed.
void DoctorInterviewWizard::RtgButtonGroupClicked(int)
{
    SaveRtg();
    UpdateItemColors();
}

// The tooth value converts to int here, so one ToothPicked can serve the three answers with
// charts.
void DoctorInterviewWizard::NeseseryTreatmentToothPicked(DoctorInterviewWizardTopicsTooth tooth)
{
    ToothPicked(NeseseryTreatmentChoice, tooth);
}

void DoctorInterviewWizard::GingivitisToothPicked(DoctorInterviewWizardTopicsTooth tooth)
{
    ToothPicked(GingivitisChoice, tooth);
}

void DoctorInterviewWizard::PeriodontitisToothPicked(DoctorInterviewWizardTopicsTooth tooth)
{
    ToothPicked(PeriodontitisChoice, tooth);
}

// Does the same as ToothPicked for the RTG teeth, which have no Choice entry to look up their list
// and chart.
void DoctorInterviewWizard::RtgToothPicked(DoctorInterviewWizardTopicsTooth tooth)
{
    if (readOnly || !record)
        return;
    DoctorInterview::ToggleTooth(record->teethRtg, tooth);
    if (rtgTeethChart)
        rtgTeethChart->SetSelectedTeeth(record->teethRtg.data());
}

} // namespace Components
} // namespace Mivo
