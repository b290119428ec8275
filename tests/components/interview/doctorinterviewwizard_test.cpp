// The clinical study wizard: its frame and navigation, the fourteen topics stored from the
// overview and from their own pages, the descriptions and tooth charts an answer shows, the
// tree colours, and a read-only opening that changes nothing.
#include "components/interview/doctorinterviewwizard.h"
#include "components/interview/interviewtoothpicker.h"
#include "interview/doctorinterview.h"
#include "interview/sectioncolors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

using Mivo::Components::DoctorInterviewWizard;
using Mivo::Components::InterviewToothPicker;
using Mivo::Interview::DoctorInterview;

namespace {

// Position is the key that ties these tests together: index 0 is the overview and index n is topic
// n, and the same number picks the entry in wizard.Items() and in the expected colours. These are
// tree labels, not box titles, and the two differ for some topics: the tree says "12.
// Inflammations" and "13. Other notes" where the boxes say "12. Inflammation" and "13. Other
// notes?".
const char* const kItems[] = {"Clinical study",
                              "1. Speech",
                              "2. Face proportion",
                              "3. Gingival smile",
                              "4. During smile",
                              "5. Black corridors",
                              "6. Mandible motion range",
                              "7. Proportions of teeth",
                              "8. Gingiva construction",
                              "9. Oral hygiene",
                              "10. Professional hygienisation",
                              "11. Necessary medical treatment",
                              "12. Inflammations",
                              "13. Other notes",
                              "14. RTG"};

// The box of a topic (or of a half of topic 12) on the page shown.
QGroupBox* DoctorInterviewWizardTestBox(DoctorInterviewWizard& wizard, const QString& title)
{
    // There is no active page after an item foreign to the wizard was clicked or after the dialog
    // closed, so the lookup answers null there instead of dereferencing it.
    if (!wizard.ActivePage())
        return nullptr;
    // findChildren searches the whole subtree, so a box nested in another, such as a half of topic
    // 12, is found by its own title. The title must match exactly, and the first match wins.
    for (QGroupBox* box : wizard.ActivePage()->findChildren<QGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

// The search is confined to one box because texts such as "YES" and "NO" occur in several topics
// of the overview. A missing box or text gives null, and callers that chain a call onto the result
// rely on both being there.
QRadioButton* DoctorInterviewWizardTestOption(DoctorInterviewWizard& wizard, const QString& box, const QString& text)
{
    if (QGroupBox* found = DoctorInterviewWizardTestBox(wizard, box))
        for (QRadioButton* radio : found->findChildren<QRadioButton*>())
            if (radio->text() == text)
                return radio;
    return nullptr;
}

// One edit is returned even if the box holds several, so topic 12 has to be asked for by the title
// of a half, "Gingivitis" or "Periodontitis", and not by the title of the whole topic.
QTextEdit* DoctorInterviewWizardTestDescription(DoctorInterviewWizard& wizard, const QString& box)
{
    QGroupBox* found = DoctorInterviewWizardTestBox(wizard, box);
    return found ? found->findChild<QTextEdit*>() : nullptr;
}

// Looks through the whole page, since tick boxes are told apart by their text alone. Unlike the
// box lookup it does not test for a missing page, so a page must be showing when it is called.
QCheckBox* DoctorInterviewWizardTestCheck(DoctorInterviewWizard& wizard, const QString& text)
{
    for (QCheckBox* check : wizard.ActivePage()->findChildren<QCheckBox*>())
        if (check->text() == text)
            return check;
    return nullptr;
}

// Switches pages the way the tree does, by changing the current item. Asking for the item that is
// already current changes nothing, because Qt reports only real changes of the current item.
void DoctorInterviewWizardTestShow(DoctorInterviewWizard& wizard, int position)
{
    // at() checks the range, and a negative position becomes a huge size_t, so a wrong position
    // throws instead of reading past the list.
    wizard.Tree()->setCurrentItem(wizard.Items().at(static_cast<size_t>(position)));
}

// Every answer field the wizard can touch, for whole-record comparisons.
auto Fields(const DoctorInterview& r)
{
    // A field left out of this tuple escapes the read-only comparison, so a new answer field in
    // the record has to be listed here too.
    return std::make_tuple(
        r.oralHygiene, r.treatmentNeeded, r.treatmentDescription, r.treatmentTeeth, r.gingivitis,
        r.gingivitisDescription, r.gingivitisTeeth, r.periodontitis, r.periodontitisDescription,
        r.periodontitisTeeth, r.legacyAnswer, r.legacyDescription, r.mandibleMotion,
        r.mandibleMotionDescription, r.speech, r.speechDescription, r.faceProportion,
        r.faceProportionDescription, r.gingivalSmile, r.gingivalSmileDescription, r.lipCoversIncisors,
        r.blackCorridors, r.teethProportion, r.teethProportionDescription, r.gingivaConstruction,
        r.gingivaConstructionDescription, r.professionalHygienisation, r.professionalHygienisationDescription,
        r.otherNotes, r.otherNotesText, r.pantomogram, r.cephalogram, r.teethRtg, r.tmjInClose, r.tmjInOpen,
        r.tomographyMaxilla, r.tomographyMandible, r.otherRtg, r.date, r.secondDate, r.name);
}

QColor DoctorInterviewWizardTestColour(DoctorInterviewWizard& wizard, int position)
{
    return wizard.Items().at(static_cast<size_t>(position))->foreground(0).color();
}

// Compares the tree with what the record's own getters return, so it tests that the tree is up to
// date and in the right order, not the rules behind each colour. Marking a tooth does not recolour
// the tree, so a caller that has just changed a topic's colour that way needs a recolouring first.
void ExpectColoursFollowTheRecord(DoctorInterviewWizard& wizard)
{
    const DoctorInterview& r = *wizard.GetDoctorInterview();
    // The order must match kItems, because the loop below uses one index for the tree item, the
    // expected colour and the label printed on failure.
    const QColor expected[] = {r.GetInterviewColor(),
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
                               r.GetRtgColor()};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, i), expected[i]) << kItems[i];
}

// A press on tooth 16 of a chart, wherever the chart is drawn at its scale.
void ClickTooth16(InterviewToothPicker* chart, float scale)
{
    // The point is given at scale 1 and multiplied for smaller charts, with the fraction cut off:
    // at 1.0 it is (85, 255), at 0.92 the products 78.2 and 234.6 give (78, 234). The tests find
    // the result at index 5 of the topic's teeth array.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(85 * scale), static_cast<int>(255 * scale)));
}

} // namespace

TEST(DoctorInterviewWizardTest, OpensOnTheOverviewOfAllFourteenTopics)
{
    // No record is handed in, so the wizard has to supply one itself; the check for a non-null
    // record below guards the later tests that read through it.
    DoctorInterviewWizard wizard(nullptr, nullptr, false);
    EXPECT_EQ(wizard.windowTitle(), "Clinical study");
    EXPECT_FALSE(wizard.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(wizard.windowModality(), Qt::ApplicationModal);
    ASSERT_NE(wizard.GetDoctorInterview(), nullptr);
    EXPECT_FLOAT_EQ(wizard.ToothChartScale(), 1.0f);

    QTreeWidget* tree = wizard.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 15);
    ASSERT_EQ(wizard.Items().size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(tree->topLevelItem(i)->text(0), kItems[i]);
        // Items() and the tree must hold the same pointers in the same order, since the helpers
        // select and read items by position through Items().
        EXPECT_EQ(wizard.Items()[static_cast<size_t>(i)], tree->topLevelItem(i));
    }
    EXPECT_EQ(tree->headerItem()->text(0), "Clinical study");
    EXPECT_EQ(tree->currentItem(), wizard.Items()[0]);

    // The overview stacks every topic; a new record shows nothing answered, every
    // description hidden and every chart empty.
    ASSERT_EQ(wizard.ScrollArea()->widget(), wizard.ActivePage());
    for (const char* title :
         {"1. Speech", "2. Face proportion", "3. Gingival smile",
          "4. During smile are lip excessively covers the upper incisors?", "5. Black corridors",
          "6. Mandible motion range", "7. Proportions of teeth", "8. Gingiva construction", "9. Oral hygiene",
          "10. Is required professional hygienisation?", "11. Necessary medical treatment",
          "12. Inflammation", "Gingivitis", "Periodontitis", "13. Other notes?", "14. RTG"})
        EXPECT_NE(DoctorInterviewWizardTestBox(wizard, title), nullptr) << title;
    for (QRadioButton* radio : wizard.ActivePage()->findChildren<QRadioButton*>())
        EXPECT_FALSE(radio->isChecked()) << radio->text().toStdString();
    // The dialog is not shown in this test, so isVisible() would be false for every widget.
    // isHidden() reads the widget's own state and can tell a hidden description from one that
    // would appear with the dialog.
    for (QTextEdit* edit : wizard.ActivePage()->findChildren<QTextEdit*>())
        EXPECT_TRUE(edit->isHidden());
    // The chart in "Teeth RTG" depends on no answer, so it is the one that must not be hidden. The
    // cast relies on each chart having its group box as direct parent.
    for (InterviewToothPicker* chart : wizard.ActivePage()->findChildren<InterviewToothPicker*>())
        EXPECT_EQ(chart->isHidden(), static_cast<QGroupBox*>(chart->parentWidget())->title() != "Teeth RTG");
    for (QCheckBox* check : wizard.ActivePage()->findChildren<QCheckBox*>())
        EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(wizard.ActivePage()->findChild<QLineEdit*>()->isHidden());
    // The label has a tab inside the second word and is matched character by character, so the
    // tests that pick this option must spell it the same way.
    EXPECT_NE(DoctorInterviewWizardTestOption(wizard, "1. Speech", "Spech i\tncorrect"), nullptr);
    EXPECT_EQ(DoctorInterviewWizardTestOption(wizard, "9. Oral hygiene", "5 - good")->nextInFocusChain(),
              DoctorInterviewWizardTestOption(wizard, "9. Oral hygiene", "1 - bad"));
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 0), Mivo::Interview::EmptySectionColor());

    // Counts buttons that have a picture instead of a text. Asking for a real 16 by 16 pixmap also
    // catches an icon that was set but whose image could not be loaded.
    int withIcon = 0;
    for (QPushButton* button : wizard.findChildren<QPushButton*>())
        if (button->text().isEmpty() && !button->icon().pixmap(16, 16).isNull())
            ++withIcon;
    EXPECT_EQ(withIcon, 4);
}

TEST(DoctorInterviewWizardTest, SizeFollowsTheDesktop)
{
    // Both sides of the desktop must exceed 1366 by 768 before the large size is chosen. So 1367
    // by 769 is the smallest desktop that gets it, while 1367 by 768 and 1366 by 769, each too
    // small on one side, stay at 800 by 600, as does an empty size.
    const struct
    {
        QSize desktop;
        QSize size;
    } cases[] = {{{1366, 768}, {800, 600}}, {{1367, 769}, {1366, 768}},  {{1367, 768}, {800, 600}},
                 {{1366, 769}, {800, 600}}, {{1920, 1080}, {1366, 768}}, {{0, 0}, {800, 600}}};
    for (const auto& c : cases)
        EXPECT_EQ(DoctorInterviewWizard::SizeForDesktop(c.desktop), c.size) << c.desktop.width();
}

TEST(DoctorInterviewWizardTest, NavigationStepsThroughTheItemsAndStopsAtTheEnds)
{
    DoctorInterviewWizard wizard(nullptr, nullptr, false);
    QTreeWidget* tree = wizard.Tree();
    const auto& items = wizard.Items();
    // On the first item both backward steps must leave the selection alone; there is no wrap to
    // the last topic. The same is checked for the forward steps at item 14 below.
    wizard.PrevItemClickedSlot();
    wizard.PrevTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[0]);
    wizard.NextTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[1]);
    wizard.NextItemClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[2]);
    // The new page's box must be present and the old one gone, which shows that the page really
    // was replaced and not just the selection moved.
    EXPECT_NE(DoctorInterviewWizardTestBox(wizard, "2. Face proportion"), nullptr);
    EXPECT_EQ(DoctorInterviewWizardTestBox(wizard, "1. Speech"), nullptr);
    wizard.PrevTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[1]);
    DoctorInterviewWizardTestShow(wizard, 14);
    wizard.NextItemClickedSlot();
    wizard.NextTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[14]);
    EXPECT_NE(DoctorInterviewWizardTestBox(wizard, "14. RTG"), nullptr);
    wizard.PrevItemClickedSlot();
    EXPECT_EQ(tree->currentItem(), items[13]);

    // An item that is none of the fifteen shows no page, and no page switch follows.
    QTreeWidgetItem foreign(QStringList("elsewhere"));
    // The slot is called directly because the item was never added to the tree and so could not
    // become its current item. It lives on the stack, and the test keeps ownership of it.
    wizard.myItemClicked(&foreign, 0);
    EXPECT_EQ(wizard.ActivePage(), nullptr);
    EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
    wizard.NextItemClickedSlot();
    EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
}

TEST(DoctorInterviewWizardTest, LeavingTheOverviewStoresAllFourteenTopics)
{
    DoctorInterviewWizard wizard(nullptr, nullptr, false);
    // The controls are set without their signals, so only the savers can store them.
    for (QRadioButton* radio : wizard.ActivePage()->findChildren<QRadioButton*>()) {
        // One option is picked per question, each the one stored as 2, so a single expected value
        // serves all answers below. setChecked() does not emit clicked(), which is why the radios
        // need no signal blocker here.
        const QString text = radio->text();
        if (text == "Spech i\tncorrect" || text == "Incorrect" || text == "NO" || text == "Limited" ||
            text == "Gingiva incorrect" || text == "2")
            radio->setChecked(true);
    }
    int edits = 0;
    for (QTextEdit* edit : wizard.ActivePage()->findChildren<QTextEdit*>()) {
        // Without the blocker the change of text would itself reach the record for some topics,
        // and the test could no longer tell whether leaving the page stores anything.
        const QSignalBlocker blocker(edit);
        edit->setPlainText(QString("note %1").arg(++edits));
    }
    // Topics 4, 5, 9 and 14 have no description, which leaves ten topics, and topic 12 has one for
    // each half: eleven edits in all.
    EXPECT_EQ(edits, 11);
    for (QCheckBox* check : wizard.ActivePage()->findChildren<QCheckBox*>()) {
        const QSignalBlocker blocker(check);
        check->setChecked(true);
    }
    {
        QLineEdit* line = wizard.ActivePage()->findChild<QLineEdit*>();
        const QSignalBlocker blocker(line);
        line->setText("bite wings");
    }
    const DoctorInterview& r = *wizard.GetDoctorInterview();
    // Still unanswered although the option is checked on the page, which proves that setting the
    // controls stored nothing on its own.
    EXPECT_EQ(r.speech, 0);

    // Changing the item makes the wizard store the overview before the page of topic 3 takes its
    // place. Everything checked after this line comes from that one save.
    DoctorInterviewWizardTestShow(wizard, 3);
    EXPECT_EQ(DoctorInterviewWizardTestBox(wizard, "1. Speech"), nullptr);
    ASSERT_NE(DoctorInterviewWizardTestBox(wizard, "3. Gingival smile"), nullptr);
    EXPECT_EQ(wizard.ActivePage()->findChildren<QGroupBox*>().size(), 1);

    // Fourteen codes, but not one per topic: topic 12 gives two, gingivitis and periodontitis, and
    // topic 14 gives none, as it consists of flags, a text line and tooth marks.
    for (int32_t code :
         {r.speech, r.faceProportion, r.gingivalSmile, r.lipCoversIncisors, r.blackCorridors,
          r.mandibleMotion, r.teethProportion, r.gingivaConstruction, r.oralHygiene,
          r.professionalHygienisation, r.treatmentNeeded, r.gingivitis, r.periodontitis, r.otherNotes})
        EXPECT_EQ(code, 2);
    // Descriptions in page order, hidden ones included.
    const std::wstring descriptions[] = {r.speechDescription,
                                         r.faceProportionDescription,
                                         r.gingivalSmileDescription,
                                         r.mandibleMotionDescription,
                                         r.teethProportionDescription,
                                         r.gingivaConstructionDescription,
                                         r.professionalHygienisationDescription,
                                         r.treatmentDescription,
                                         r.gingivitisDescription,
                                         r.periodontitisDescription,
                                         r.otherNotesText};
    // Counts up in step with the numbering given to the edits above, so "note 1" must be in speech
    // and "note 11" in the other notes. A description saved into the wrong field shows up as a
    // wrong number.
    int n = 0;
    for (const std::wstring& text : descriptions)
        EXPECT_EQ(text, QString("note %1").arg(++n).toStdWString());
    EXPECT_TRUE(r.pantomogram && r.cephalogram && r.tmjInClose && r.tmjInOpen && r.tomographyMaxilla &&
                r.tomographyMandible);
    EXPECT_EQ(r.otherRtg, L"bite wings");
    ExpectColoursFollowTheRecord(wizard);
}

TEST(DoctorInterviewWizardTest, AnswersAreStoredAtOnceAndShowTheirDescription)
{
    DoctorInterviewWizard wizard(nullptr, nullptr, false);
    // A reference to the wizard's own record, so each later check sees what the last click or edit
    // stored without fetching it again.
    const DoctorInterview& r = *wizard.GetDoctorInterview();
    DoctorInterviewWizardTestShow(wizard, 1);
    QTextEdit* description = DoctorInterviewWizardTestDescription(wizard, "1. Speech");
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->isHidden());
    DoctorInterviewWizardTestOption(wizard, "1. Speech", "Spech i\tncorrect")->click();
    EXPECT_EQ(r.speech, 2);
    EXPECT_FALSE(description->isHidden());
    // For this topic a change of text is stored at once, with no further answer or page change.
    // Topics 10 and 13 further down behave differently.
    description->setPlainText("lisps");
    EXPECT_EQ(r.speechDescription, L"lisps");
    DoctorInterviewWizardTestOption(wizard, "1. Speech", "Speech correct")->click();
    EXPECT_EQ(r.speech, 1);
    EXPECT_TRUE(description->isHidden());
    // Going back to the correct answer hides the description but does not erase it, so the text
    // stays in the record.
    EXPECT_EQ(r.speechDescription, L"lisps");
    // The chosen option clicked again stays chosen.
    DoctorInterviewWizardTestOption(wizard, "1. Speech", "Speech correct")->click();
    EXPECT_EQ(r.speech, 1);
    EXPECT_TRUE(DoctorInterviewWizardTestOption(wizard, "1. Speech", "Speech correct")->isChecked());
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 1), Mivo::Interview::CompleteSectionColor());
    // One topic out of fourteen is answered, so topic 1 is complete while the overview item is
    // only partial.
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 0), Mivo::Interview::PartialSectionColor());
    ExpectColoursFollowTheRecord(wizard);

    // Oral hygiene stores the grade's position.
    DoctorInterviewWizardTestShow(wizard, 9);
    DoctorInterviewWizardTestOption(wizard, "9. Oral hygiene", "4")->click();
    EXPECT_EQ(r.oralHygiene, 4);

    // Topic 10's description reaches the record with an answer or when the page is left.
    DoctorInterviewWizardTestShow(wizard, 10);
    const QString title = "10. Is required professional hygienisation?";
    DoctorInterviewWizardTestOption(wizard, title, "YES")->click();
    ASSERT_FALSE(DoctorInterviewWizardTestDescription(wizard, title)->isHidden());
    DoctorInterviewWizardTestDescription(wizard, title)->setPlainText("scaling");
    EXPECT_EQ(r.professionalHygienisationDescription, L"");
    DoctorInterviewWizardTestShow(wizard, 13);
    EXPECT_EQ(r.professionalHygienisationDescription, L"scaling");
    DoctorInterviewWizardTestOption(wizard, "13. Other notes?", "YES")->click();
    DoctorInterviewWizardTestDescription(wizard, "13. Other notes?")->setPlainText("bruxism");
    EXPECT_EQ(r.otherNotesText, L"");
    // Clicking an answer stores the text along with it. What was typed under YES therefore arrives
    // in the record with the NO that hides the field.
    DoctorInterviewWizardTestOption(wizard, "13. Other notes?", "NO")->click();
    EXPECT_EQ(r.otherNotesText, L"bruxism");
    EXPECT_TRUE(DoctorInterviewWizardTestDescription(wizard, "13. Other notes?")->isHidden());
    ExpectColoursFollowTheRecord(wizard);
}

TEST(DoctorInterviewWizardTest, ToothChartsToggleTheirMarks)
{
    DoctorInterviewWizard wizard(nullptr, nullptr, false);
    const DoctorInterview& r = *wizard.GetDoctorInterview();
    DoctorInterviewWizardTestShow(wizard, 11);
    const QString title = "11. Necessary medical treatment";
    auto* chart = DoctorInterviewWizardTestBox(wizard, title)->findChild<InterviewToothPicker*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isHidden());
    DoctorInterviewWizardTestOption(wizard, title, "YES")->click();
    EXPECT_FALSE(chart->isHidden());
    EXPECT_FALSE(DoctorInterviewWizardTestDescription(wizard, title)->isHidden());
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 11), Mivo::Interview::PartialSectionColor());

    // The press must come after YES was chosen, since until then the chart is hidden.
    ClickTooth16(chart, 1.0f);
    EXPECT_EQ(r.treatmentTeeth[5], 1);
    // The tree follows the marks at the next recolouring only.
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 11), Mivo::Interview::PartialSectionColor());
    // The edit triggers the recolouring, and only then does the tooth marked before count in the
    // tree, turning the topic from partial to complete.
    DoctorInterviewWizardTestDescription(wizard, title)->setPlainText("caries");
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 11), Mivo::Interview::CompleteSectionColor());
    ClickTooth16(chart, 1.0f);
    EXPECT_EQ(r.treatmentTeeth[5], 0);
    // Checks the whole array and not just index 5, so a press that also marked a neighbouring
    // tooth would be noticed.
    for (int32_t mark : r.treatmentTeeth)
        EXPECT_EQ(mark, 0);

    // Topic 12: each half has its chart; an answer in one half stores the other as shown.
    DoctorInterviewWizardTestShow(wizard, 12);
    {
        QTextEdit* periodontitis = DoctorInterviewWizardTestDescription(wizard, "Periodontitis");
        // Keeps the text on the page only. Together with setChecked() below, which emits no
        // clicked(), it leaves the periodontitis half filled in but unstored, so only the click in
        // the gingivitis half can carry it into the record.
        const QSignalBlocker blocker(periodontitis);
        periodontitis->setPlainText("pockets");
    }
    DoctorInterviewWizardTestOption(wizard, "Periodontitis", "YES")->setChecked(true);
    DoctorInterviewWizardTestOption(wizard, "Gingivitis", "YES")->click();
    EXPECT_EQ(r.gingivitis, 1);
    EXPECT_EQ(r.periodontitis, 1);
    EXPECT_EQ(r.periodontitisDescription, L"pockets");
    // Only the clicked half's visibility follows at once.
    EXPECT_FALSE(DoctorInterviewWizardTestBox(wizard, "Gingivitis")->findChild<InterviewToothPicker*>()->isHidden());
    EXPECT_TRUE(DoctorInterviewWizardTestBox(wizard, "Periodontitis")->findChild<InterviewToothPicker*>()->isHidden());
    ClickTooth16(DoctorInterviewWizardTestBox(wizard, "Gingivitis")->findChild<InterviewToothPicker*>(), 1.0f);
    EXPECT_EQ(r.gingivitisTeeth[5], 1);
    // The same position in the other half stays empty, which shows that each chart writes to its
    // own array.
    EXPECT_EQ(r.periodontitisTeeth[5], 0);

    // The X-ray topic: a tick or a typed line stores all six flags and the line.
    DoctorInterviewWizardTestShow(wizard, 14);
    {
        QCheckBox* cephalogram = DoctorInterviewWizardTestCheck(wizard, "Cephalogram");
        // The tick is made silently, so the later click on "In open" has to be what stores it. If
        // a click saved just its own flag, the cephalogram would still be false.
        const QSignalBlocker blocker(cephalogram);
        cephalogram->setChecked(true);
    }
    DoctorInterviewWizardTestCheck(wizard, "In open")->click();
    EXPECT_TRUE(r.cephalogram);
    EXPECT_TRUE(r.tmjInOpen);
    EXPECT_FALSE(r.pantomogram);
    // Two flags are enough for this topic to count as complete; the other four stay unticked.
    EXPECT_EQ(DoctorInterviewWizardTestColour(wizard, 14), Mivo::Interview::CompleteSectionColor());
    QTest::keyClicks(wizard.ActivePage()->findChild<QLineEdit*>(), "CBCT");
    EXPECT_EQ(r.otherRtg, L"CBCT");
    ClickTooth16(DoctorInterviewWizardTestBox(wizard, "Teeth RTG")->findChild<InterviewToothPicker*>(), 1.0f);
    EXPECT_EQ(r.teethRtg[5], 1);
    ExpectColoursFollowTheRecord(wizard);
}

TEST(DoctorInterviewWizardTest, ReadOnlyShowsTheAnswersAndChangesNothing)
{
    // The record can live on the stack because a read-only wizard does not take ownership of what
    // it is given.
    DoctorInterview record;
    record.speech = 2;
    record.speechDescription = L"lisps";
    record.treatmentNeeded = 1;
    record.treatmentTeeth[5] = 1;
    record.gingivitis = 1;
    record.oralHygiene = 3;
    record.pantomogram = true;
    record.otherRtg = L"CBCT";
    record.gingivalSmile = 7; // out of range: nothing chosen, description hidden
    // Taken before the wizard exists, so changes made while opening it, paging through it or
    // closing it would all show in the comparison at the end.
    const auto before = Fields(record);
    {
        // The wizard lives in an inner block so that it is destroyed before the record is
        // compared, which brings its destructor into the test as well.
        DoctorInterviewWizard wizard(&record, nullptr, true);
        EXPECT_EQ(wizard.GetDoctorInterview(), &record);
        EXPECT_FLOAT_EQ(wizard.ToothChartScale(), 0.92f);
        // Every page gets clicks, presses and typed letters, and moving on leaves each page in
        // turn, so both direct input and saving on a page change have the chance to alter the
        // record.
        for (int position = 0; position < 15; ++position) {
            DoctorInterviewWizardTestShow(wizard, position);
            QWidget* page = wizard.ActivePage();
            ASSERT_NE(page, nullptr);
            for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
                EXPECT_FALSE(radio->isEnabled()) << radio->text().toStdString();
                QTest::mouseClick(radio, Qt::LeftButton);
            }
            for (QCheckBox* check : page->findChildren<QCheckBox*>()) {
                EXPECT_FALSE(check->isEnabled());
                QTest::mouseClick(check, Qt::LeftButton);
            }
            for (InterviewToothPicker* chart : page->findChildren<InterviewToothPicker*>()) {
                EXPECT_FALSE(chart->isEnabled());
                EXPECT_EQ(chart->minimumSize(), QSize(800, 380));
                ClickTooth16(chart, 0.92f);
            }
            for (QTextEdit* edit : page->findChildren<QTextEdit*>()) {
                EXPECT_TRUE(edit->isReadOnly());
                QTest::keyClicks(edit, "x");
            }
            for (QLineEdit* line : page->findChildren<QLineEdit*>()) {
                EXPECT_TRUE(line->isReadOnly());
                QTest::keyClicks(line, "x");
            }
        }
        // The loop ended on topic 14, so this is a real change of item and builds the overview
        // afresh from the record.
        DoctorInterviewWizardTestShow(wizard, 0);
        EXPECT_TRUE(DoctorInterviewWizardTestOption(wizard, "1. Speech", "Spech i\tncorrect")->isChecked());
        EXPECT_EQ(DoctorInterviewWizardTestDescription(wizard, "1. Speech")->toPlainText(), "lisps");
        EXPECT_FALSE(DoctorInterviewWizardTestDescription(wizard, "1. Speech")->isHidden());
        EXPECT_TRUE(DoctorInterviewWizardTestOption(wizard, "9. Oral hygiene", "3")->isChecked());
        // The stored 7 matches neither option, so both must stay unchecked instead of one being
        // chosen as a fallback.
        EXPECT_FALSE(DoctorInterviewWizardTestOption(wizard, "3. Gingival smile", "YES")->isChecked());
        EXPECT_FALSE(DoctorInterviewWizardTestOption(wizard, "3. Gingival smile", "NO")->isChecked());
        EXPECT_TRUE(DoctorInterviewWizardTestDescription(wizard, "3. Gingival smile")->isHidden());
        EXPECT_TRUE(DoctorInterviewWizardTestCheck(wizard, "Pantomogram")->isChecked());
        wizard.reject();
        EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
    }
    // The wizard left the caller's record alive and as it was.
    EXPECT_TRUE(Fields(record) == before);
}

TEST(DoctorInterviewWizardTest, AcceptAndCancelCloseWithTheAnswersInTheRecord)
{
    // Both ways of closing run through the same steps and the same final checks: Cancel keeps the
    // answers just as Accept does and differs only in the result of exec().
    for (bool accept : {true, false}) {
        // Allocated with new and not deleted here, since the wizard takes it over. The pointer may
        // be read only until the wizard is destroyed at the end of each pass.
        auto* given = new DoctorInterview;
        // Starts from an answer other than the one chosen later, so the final 2 proves that the
        // click was stored and that Cancel did not bring the old value back.
        given->blackCorridors = 1;
        // An editing wizard owns the record handed in.
        DoctorInterviewWizard wizard(given, nullptr, false);
        // exec() blocks until the dialog closes, so the steps are queued first and run inside its
        // event loop. Without a click on one of the two buttons the call would not return.
        QTimer::singleShot(0, &wizard, [&] {
            DoctorInterviewWizardTestShow(wizard, 5);
            DoctorInterviewWizardTestOption(wizard, "5. Black corridors", "NO")->click();
            DoctorInterviewWizardTestShow(wizard, 6);
            DoctorInterviewWizardTestOption(wizard, "6. Mandible motion range", "Limited")->click();
            DoctorInterviewWizardTestDescription(wizard, "6. Mandible motion range")->setPlainText("deviates left");
            // The button is found by its label, so renaming either one would leave the dialog open
            // and the test hanging.
            for (QPushButton* button : wizard.findChildren<QPushButton*>())
                if (button->text() == (accept ? "Accept" : "Cancel"))
                    button->click();
        });
        EXPECT_EQ(wizard.exec(), accept ? QDialog::Accepted : QDialog::Rejected);
        // Closing stored the page shown and emptied the scroll area; no page switch follows.
        EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
        EXPECT_EQ(wizard.ActivePage(), nullptr);
        // Selecting another topic after closing must not bring a page back; the scroll area stays
        // empty.
        DoctorInterviewWizardTestShow(wizard, 1);
        EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
        EXPECT_EQ(given->blackCorridors, 2);
        EXPECT_EQ(given->mandibleMotion, 2);
        EXPECT_EQ(given->mandibleMotionDescription, L"deviates left");
    }
}
