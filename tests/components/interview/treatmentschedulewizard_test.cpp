// The treatment schedule wizard: its tree and navigation, the pages that edit the record in
// place, the section colours of the tree, the read-only opening that locks every control
// and leaves the stored record byte for byte as it was, and the two endings of the dialog.
#include "components/interview/interviewtoothpicker.h"
#include "interview/sectioncolors.h"
#include "treatmentscheduletestsupport.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMetaMethod>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>

// The directive stays inside this file's namespace: in a unity batch a file-scope one would
// reach the files compiled beside this one.
namespace TreatmentScheduleWizardTests {

using namespace ScheduleTest;
using Mivo::Components::InterviewToothPicker;
using Mivo::Geometry::GeometryParameters;
using Mivo::Interview::CompleteSectionColor;
using Mivo::Interview::EmptySectionColor;
using Mivo::Interview::PartialSectionColor;

namespace {

// The titles serve both as tree texts and as group titles. Tree item 0 is the whole schedule, so
// item i goes with entry i - 1: item 2 is the pre-treatment question.
const char* const kSectionTitles[] = {"1. Main problem", "2. Do this person need pre-treatment orthodontic?",
                                      "3. Diagnosis", "4. Treatment schedule", "5. Other info"};

// The state of a section is read from the text colour of its item's first column.
QColor ItemColour(TreatmentScheduleWizard& wizard, int index)
{
    return wizard.TreeItem(index)->foreground(0).color();
}

// Emits the chart's own signal instead of simulating a mouse click, so the tests do not depend on
// where a tooth is drawn. A failed ASSERT returns from this helper alone; the calling test goes
// on.
void TreatmentScheduleWizardTestPick(TreatmentScheduleWizard& wizard, int tooth)
{
    InterviewToothPicker* picker = wizard.ShownPage()->findChild<InterviewToothPicker*>();
    ASSERT_NE(picker, nullptr);
    emit picker->clicked(static_cast<GeometryParameters::eTOOTH_MEASUREMENT>(tooth));
}

} // namespace

// The large size needs a desktop both wider than 1366 and higher than 768. 1367 x 769 just passes,
// while 1367 x 768 fails on height and 1366 x 1200 on width; an empty desktop size falls back to
// the small one.
TEST(TreatmentScheduleWizard, SizeFollowsTheDesktop)
{
    const struct
    {
        QSize desktop, size;
    } cases[] = {{{1366, 768}, {800, 600}},  {{1367, 769}, {1366, 768}},  {{1367, 768}, {800, 600}},
                 {{1366, 1200}, {800, 600}}, {{1920, 1080}, {1366, 768}}, {{0, 0}, {800, 600}}};
    for (const auto& c : cases)
        EXPECT_EQ(TreatmentScheduleWizard::SizeForDesktop(c.desktop), c.size) << c.desktop.width();
}

TEST(TreatmentScheduleWizard, OpensOnTheWholeScheduleAndStepsThroughTheTree)
{
    TreatmentScheduleWizard wizard(nullptr, nullptr, false);
    EXPECT_EQ(wizard.windowTitle(), "Treatment schedule");
    EXPECT_FALSE(wizard.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(wizard.windowModality(), Qt::ApplicationModal);
    // One item for the whole schedule and one for each of the five sections.
    ASSERT_EQ(wizard.Tree()->topLevelItemCount(), 6);
    EXPECT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(0));
    EXPECT_EQ(wizard.Tree()->headerItem()->text(0), "Treatment schedule");
    // The whole schedule holds all five sections, in order.
    QWidget* whole = wizard.ShownPage();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(wizard.ScrollArea()->widget(), whole);
    QGroupBox* all = Group(whole, "Treatment schedule");
    ASSERT_TRUE(all && all->layout());
    ASSERT_EQ(all->layout()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // Group does not match the widget it starts from, so each layout entry has to be a widget
        // that contains the titled box. Checking by position also fixes the order of the sections.
        QWidget* section = all->layout()->itemAt(i)->widget();
        EXPECT_NE(Group(section, kSectionTitles[i]), nullptr) << kSectionTitles[i];
    }
    EXPECT_EQ(wizard.TreeItem(0)->text(0), "Treatment schedule");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(wizard.TreeItem(i)->text(0), kSectionTitles[i - 1]);

    // Each button steps one item, both ways, and stops at the ends; each step shows one page.
    const struct
    {
        // Member pointers let one loop walk the tree with both pairs of slots. Item steps and
        // topic steps must visit the same items here.
        void (TreatmentScheduleWizard::*forward)();
        void (TreatmentScheduleWizard::*back)();
    } buttons[] = {
        {&TreatmentScheduleWizard::NextItemClickedSlot, &TreatmentScheduleWizard::PrevItemClickedSlot},
        {&TreatmentScheduleWizard::NextTopicClickedSlot, &TreatmentScheduleWizard::PrevTopicClickedSlot}};
    // The first step back is taken on item 0 and must stay there. Each round ends on item 0 again,
    // which is where the next pair has to start.
    for (const auto& b : buttons) {
        (wizard.*b.back)();
        EXPECT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(0));
        for (int i = 1; i <= 5; ++i) {
            (wizard.*b.forward)();
            ASSERT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(i));
            QWidget* page = wizard.ShownPage();
            ASSERT_NE(page, nullptr);
            EXPECT_NE(Group(page, kSectionTitles[i - 1]), nullptr) << i;
            EXPECT_EQ(Group(page, "Treatment schedule"), nullptr) << "only one section is shown";
        }
        (wizard.*b.forward)();
        // This is the sixth step forward, taken on the last item, so the selection must not move
        // or wrap round.
        EXPECT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(5));
        for (int i = 4; i >= 0; --i) {
            (wizard.*b.back)();
            ASSERT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(i));
        }
    }
    // Only the shown page lives in the scroll area.
    EXPECT_EQ(wizard.ScrollArea()->findChildren<QTextEdit*>().size(), 10);
}

TEST(TreatmentScheduleWizard, TypingAndAnswersGoIntoTheRecordAndColourTheTree)
{
    TreatmentScheduleWizard wizard(nullptr, nullptr, false);
    // Opened with a null record, the wizard supplies one of its own and edits it in place, so this
    // reference sees the changes across all the page switches below.
    TreatmentSchedule& record = *wizard.Record();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ItemColour(wizard, i), EmptySectionColor()) << i;

    QWidget* page = ShowSection(wizard, 1);
    QTextEdit* problem = Area(page, "1. Main problem");
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->width(), 540);
    // Real key events reach the area, and the record is compared while the page is still shown, so
    // the text cannot have come from a write on leaving.
    QTest::keyClicks(problem, "Open bite");
    EXPECT_EQ(record.MainProblem, L"Open bite"); // with every change
    EXPECT_EQ(ItemColour(wizard, 1), CompleteSectionColor());
    // Item 0 sums up the sections: one complete section among empty ones makes it partial.
    EXPECT_EQ(ItemColour(wizard, 0), PartialSectionColor());

    // Page 2: "YES" shows the description and the chart and is partial until a tooth or a
    // word; "NO" hides them and is complete.
    page = ShowSection(wizard, 2);
    QTextEdit* description = Area(page, kSectionTitles[1]);
    InterviewToothPicker* picker = page->findChild<InterviewToothPicker*>();
    ASSERT_TRUE(description && picker);
    // The dialog is never shown in this test, so isVisible would be false for every control.
    // isHidden tells whether the control itself was hidden.
    EXPECT_TRUE(description->isHidden());
    EXPECT_TRUE(picker->isHidden());
    Radio(page, "YES")->click();
    EXPECT_EQ(record.PreTreatment, 2);
    EXPECT_FALSE(description->isHidden());
    EXPECT_FALSE(picker->isHidden());
    EXPECT_EQ(ItemColour(wizard, 2), PartialSectionColor());
    TreatmentScheduleWizardTestPick(wizard, 31);
    // The tooth's enum value is also its index in the record's array.
    EXPECT_EQ(record.PreTreatmentTeeth[31], 1);
    // A pick alone does not recolour; the next colour update does.
    EXPECT_EQ(ItemColour(wizard, 2), PartialSectionColor());
    // A second pick of the same tooth takes it back, so the section has no tooth again before
    // tooth 4 is picked.
    TreatmentScheduleWizardTestPick(wizard, 31);
    EXPECT_EQ(record.PreTreatmentTeeth[31], 0);
    TreatmentScheduleWizardTestPick(wizard, 4);
    // Typing triggers the colour update that the picks did not; by now the section has both a
    // tooth and a word.
    QTest::keyClicks(description, "a");
    EXPECT_EQ(record.PreTreatmentDescription, L"a");
    EXPECT_EQ(ItemColour(wizard, 2), CompleteSectionColor());
    Radio(page, "NO")->click();
    EXPECT_EQ(record.PreTreatment, 1);
    EXPECT_TRUE(description->isHidden());
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(ItemColour(wizard, 2), CompleteSectionColor());
    Radio(page, "YES")->click();
    // Still picked: the tooth and the description stay in the record.
    EXPECT_EQ(record.PreTreatmentTeeth[4], 1);

    page = ShowSection(wizard, 3);
    QTest::keyClicks(Area(page, "3. Diagnosis"), "Class III");
    EXPECT_EQ(record.Diagnosis, L"Class III");
    EXPECT_EQ(ItemColour(wizard, 3), CompleteSectionColor());

    // Page 4: the goal alone is partial; the bracket choice reaches the record on leaving.
    page = ShowSection(wizard, 4);
    QTest::keyClicks(Area(page, "Treatment goal"), "g");
    EXPECT_EQ(ItemColour(wizard, 4), PartialSectionColor());
    QTest::keyClicks(Area(page, "Treatment main description"), "m");
    // The goal and the main description are enough for a complete section: no bracket system is
    // chosen yet and the three lists are still empty.
    EXPECT_EQ(ItemColour(wizard, 4), CompleteSectionColor());
    // Area matches group titles exactly, so these strings must be spelled as the page spells them.
    const struct
    {
        const char* group;
        std::wstring TreatmentSchedule::*field;
    } texts[] = {{"Visits frequency", &TreatmentSchedule::VisitFrequency},
                 {"Treatment recomendations", &TreatmentSchedule::TreatmentRecommendations},
                 {"Retention recomendations", &TreatmentSchedule::RetentionRecommendations},
                 {"Used brackets", &TreatmentSchedule::BracketsDescription}};
    for (const auto& t : texts) {
        QTest::keyClicks(Area(page, t.group), "x");
        EXPECT_EQ(record.*t.field, L"x") << t.group;
    }

    // Page 5: the notes only with "YES".
    page = ShowSection(wizard, 5);
    QTextEdit* notes = Area(page, "5. Other info");
    EXPECT_TRUE(notes->isHidden());
    Radio(page, "YES")->click();
    EXPECT_FALSE(notes->isHidden());
    EXPECT_EQ(ItemColour(wizard, 5), PartialSectionColor());
    QTest::keyClicks(notes, "n");
    EXPECT_EQ(record.OtherNotes, L"n");
    EXPECT_EQ(ItemColour(wizard, 5), CompleteSectionColor());
    // All five sections are complete at this point, the second through its kept tooth and
    // description, so the whole schedule turns complete too.
    EXPECT_EQ(ItemColour(wizard, 0), CompleteSectionColor());
    Radio(page, "NO")->click();
    EXPECT_EQ(record.OtherInfo, 1);
    EXPECT_TRUE(notes->isHidden());
}

TEST(TreatmentScheduleWizard, EachBracketSystemSurvivesLeavingThePage)
{
    TreatmentScheduleWizard wizard(nullptr, nullptr, false);
    // The order matters: the record stores the position counted from 1, so "Aria ROTH 22" is 1 and
    // "NeoLucent ROTH 22" is 3.
    const char* const names[] = {"Aria ROTH 22", "Cariere SLX ROTH 22", "NeoLucent ROTH 22"};
    for (int b = 0; b < 3; ++b) {
        QWidget* page = ShowSection(wizard, 4);
        Radio(page, names[b])->click();
        // Leaving page 4 is what stores the choice, so the record is read after this switch. Going
        // back then shows that the page takes its checked button from the record.
        page = ShowSection(wizard, 3);
        EXPECT_EQ(wizard.Record()->Brackets, b + 1);
        page = ShowSection(wizard, 4);
        for (int o = 0; o < 3; ++o)
            EXPECT_EQ(Radio(page, names[o])->isChecked(), o == b) << b << o;
        // The whole schedule page writes the choice back as well.
        ShowSection(wizard, 0);
        EXPECT_EQ(wizard.Record()->Brackets, b + 1);
    }
}

// Opening and switching pages without typing changes nothing, texts that look like markup or
// hold a non-breaking space included; so does every control of a read-only opening.
TEST(TreatmentScheduleWizard, PagesLeaveAFilledRecordAsItWas)
{
    // This copy never meets a wizard and supplies the expected bytes. FilledRecord gives the same
    // contents on each call, so the second record below starts out equal to it.
    std::unique_ptr<TreatmentSchedule> original(FilledRecord());
    const QByteArray stored = Chunk(*original);
    ASSERT_FALSE(stored.isEmpty());
    {
        // The test does not delete this record or take it back from the wizard, so the chunks are
        // compared inside the block, while the wizard still exists.
        auto* record = FilledRecord();
        TreatmentScheduleWizard wizard(record, nullptr, false);
        // The order leaves page 4 three times, for the whole schedule and for a single section,
        // and passes through every page, so each kind of write on leaving gets a chance to alter
        // the record.
        for (int i : {4, 0, 2, 4, 1, 5, 3, 4, 0})
            ShowSection(wizard, i);
        EXPECT_EQ(Chunk(*record), stored);
        QWidget* page = ShowSection(wizard, 4);
        // The area shows a plain space; the record keeps its non-breaking one.
        EXPECT_EQ(Area(page, "Treatment goal")->toPlainText(), "class I");
        // Had the area read the text as markup, the tags would be missing here.
        EXPECT_EQ(Area(ShowSection(wizard, 1), "1. Main problem")->toPlainText(),
                  "<b>crowding</b> in the front");
        // Closing stores the page shown, here the main problem, so the bytes are compared once
        // more afterwards.
        wizard.onCloseDialog();
        EXPECT_EQ(Chunk(*record), stored);
    }
}

TEST(TreatmentScheduleWizard, ReadOnlyLocksEveryControlAndChangesNothing)
{
    // The unique_ptr stays the owner and the wizard borrows the record. TakeRecord therefore gives
    // null in a read-only wizard; handing the pointer out would give the record two owners.
    std::unique_ptr<TreatmentSchedule> record(FilledRecord());
    const QByteArray stored = Chunk(*record);
    {
        TreatmentScheduleWizard wizard(record.get(), nullptr, true);
        EXPECT_EQ(wizard.TakeRecord(), nullptr);
        for (int section = 0; section <= 5; ++section) {
            QWidget* page = ShowSection(wizard, section);
            ASSERT_NE(page, nullptr);
            for (QTextEdit* area : page->findChildren<QTextEdit*>()) {
                EXPECT_TRUE(area->isReadOnly());
                QTest::keyClicks(area, "typed");
            }
            for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
                EXPECT_FALSE(radio->isEnabled()) << radio->text().toStdString();
                radio->click();
            }
            // The lists exist on the whole schedule and on page 4; on the other pages Group
            // returns null and the check is skipped.
            for (const char* list : {"Used medical devices", "Wires", "Additional treatments"})
                if (QGroupBox* box = Group(page, list)) {
                    EXPECT_FALSE(box->isEnabled()) << list;
                    for (QPushButton* button : box->findChildren<QPushButton*>())
                        EXPECT_FALSE(button->isEnabled());
                }
            // The chart stays enabled, but a pick changes nothing.
            if (InterviewToothPicker* picker = page->findChild<InterviewToothPicker*>()) {
                EXPECT_TRUE(picker->isEnabled());
                // Tooth 1 is not set in the filled record, as 1 % 5 is not 0, so an accepted pick
                // would show in the stored bytes.
                emit picker->clicked(static_cast<GeometryParameters::eTOOTH_MEASUREMENT>(1));
            }
        }
        // Called directly, the list operations are refused too.
        ShowSection(wizard, 4);
        // Direct calls bypass the disabled buttons, so the refusal has to come from the slots. The
        // crowding sequence would replace the record's two wires with four, and tooth 0, set in
        // the record, would be cleared.
        wizard.SelectDeviceOnClick(0);
        wizard.MoveDeviceDownClickedSlot();
        wizard.RemoveTreatmentClickedSlot();
        wizard.CrowdingMore4ClickedSlot();
        wizard.PreTreatmentToothPicked(static_cast<GeometryParameters::eTOOTH_MEASUREMENT>(0));
        // Ends the dialog through its normal cancel path, so the close is covered by the final
        // comparison as well.
        wizard.reject();
    }
    // Still the caller's, untouched.
    EXPECT_EQ(Chunk(*record), stored);
}

TEST(TreatmentScheduleWizard, CancelKeepsTheEditsAndAcceptAccepts)
{
    for (const char* ending : {"Cancel", "Accept"}) {
        TreatmentScheduleWizard wizard(nullptr, nullptr, false);
        // exec blocks in its own event loop, so the user's steps are queued first and run once
        // that loop starts. The captured references stay valid because the loop ends with the
        // button click, before this iteration does.
        QTimer::singleShot(0, &wizard, [&] {
            QTest::keyClicks(Area(ShowSection(wizard, 3), "3. Diagnosis"), "open bite");
            ShowSection(wizard, 5);
            Radio(wizard.ShownPage(), "NO")->click();
            // The search starts at the dialog, since the ending buttons lie outside the section
            // page.
            Push(&wizard, ending)->click();
        });
        const int result = wizard.exec();
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(result, std::string(ending) == "Accept" ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(wizard.Record()->Diagnosis, L"open bite");
        EXPECT_EQ(wizard.Record()->OtherInfo, 1);
        // Closing wrote back and removed the page.
        EXPECT_EQ(wizard.ShownPage(), nullptr);
        EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
        // The caller may take the record over; the wizard then leaves it alive.
        std::unique_ptr<TreatmentSchedule> taken(wizard.TakeRecord());
        ASSERT_TRUE(taken);
        // The record can be taken once. From then on the unique_ptr owns it and, being declared
        // later, frees it before the wizard is destroyed, so the wizard must not touch the record
        // after giving it up.
        EXPECT_EQ(wizard.TakeRecord(), nullptr);
    }
}

// Callers that connect by name find the slots in the order the dialog has always declared them.
TEST(TreatmentScheduleWizard, MetaObjectDeclaresTheSlotsInOrder)
{
    // These are normalised signatures, the form a connect by name is matched against, so a renamed
    // slot or a changed parameter type shows up here as well as a changed order.
    const QStringList expected = {
        "NextItemClickedSlot()",
        "NextTopicClickedSlot()",
        "PrevItemClickedSlot()",
        "PrevTopicClickedSlot()",
        "myItemClicked(QTreeWidgetItem*,int)",
        "myItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)",
        "ShowColorClickedSlot(int)",
        "ShowOnlyCompletedClickedSlot(int)",
        "allowchange()",
        "onCloseDialog()",
        "ValidateAndAccept()",
        "MedicalReasonsDescriptionChanged()",
        "PreTreatmentDescirptionChanged()",
        "PreTreatmentToothPicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT)",
        "PreTreatmentButtonGroupClicked(int)",
        "TreatmentGoalDescriptionChanged()",
        "TreatmentMainDescriptionChanged()",
        "BracketsDescriptionChanged()",
        "VisitFrequencyDescriptionChanged()",
        "TreatmentRecomendationsDescriptionChanged()",
        "RetentionRecomendationsDescriptionChanged()",
        "MoveDeviceUpClickedSlot()",
        "MoveDeviceDownClickedSlot()",
        "AddDeviceClickedSlot()",
        "SaveDeviceClickedSlot()",
        "SelectDeviceOnClick(int)",
        "RemoveDeviceClickedSlot()",
        "MoveWireUpClickedSlot()",
        "MoveWireDownClickedSlot()",
        "AddWireClickedSlot()",
        "SaveWireClickedSlot()",
        "SelectWireOnClick(int)",
        "RemoveWireClickedSlot()",
        "MoveTreatmentUpClickedSlot()",
        "MoveTreatmentDownClickedSlot()",
        "AddTreatmentClickedSlot()",
        "SaveTreatmentClickedSlot()",
        "SelectTreatmentOnClick(int)",
        "RemoveTreatmentClickedSlot()",
        "OtherNotesDescriptionChanged()",
        "OtherInfoButtonGroupClicked(int)",
        "DiagnosisDescriptionChanged()",
        "CrowdingLess4ClickedSlot()",
        "CrowdingMore4ClickedSlot()"};
    const QMetaObject& meta = TreatmentScheduleWizard::staticMetaObject;
    QStringList slotList;
    // Starting at methodOffset leaves out the methods inherited from base class meta-objects.
    // Signals are reported as failures, and methods that are not slots are kept out of the list.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        EXPECT_NE(method.methodType(), QMetaMethod::Signal) << method.methodSignature().constData();
        if (method.methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(method.methodSignature());
    }
    // The lists are compared element by element, so a new slot must be added above at the place
    // where the class declares it.
    EXPECT_EQ(slotList, expected);
}

} // namespace TreatmentScheduleWizardTests
