// The diagnostic wizard: its frame and tree, the answers it stores as record codes, the tree
// items they unfold and the decision path that ends in one DIAGNOSIS box. The path tables of
// the wizard drive the walks below, so every page of the tree is clicked at least once.
#include "components/interview/diagnosticwizard.h"
#include "components/interview/diagnosticwizardtables.h"
#include "interview/diagnostic.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

using Mivo::Components::DiagnosticWizard;
using Mivo::Interview::Diagnostic;
namespace T = Mivo::Components::DiagnosticTables;

namespace {

// Runs the deferred deletion of replaced summaries, as the event loop would after a click.
void Settle()
{
    // Deferred deletions have to be sent explicitly, because processEvents does not deliver them
    // by itself. Without this line replaced pages would stay alive, and a test could go on using
    // stale widgets without noticing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Searches at any depth and keeps the order of the children, so index 0 is the first option of a
// question page. A null page gives an empty vector, and callers that index the result must know
// that the page is shown.
std::vector<QRadioButton*> Radios(QWidget* page)
{
    std::vector<QRadioButton*> radios;
    if (page)
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            radios.push_back(radio);
    return radios;
}

// Clicks the option of a page shown in the summary; fails the test when it is not there.
void ClickOption(DiagnosticWizard& wizard, const std::string& stem, const QString& text)
{
    // The page is looked up by name on each call, because an answer may replace the whole summary
    // and with it any pointer kept from before.
    QWidget* page = wizard.PageWidget(stem);
    ASSERT_NE(page, nullptr) << stem;
    for (QRadioButton* radio : Radios(page))
        if (radio->text() == text) {
            // Returns straight after the click: once Settle has run, the remaining pointers in the
            // loop may belong to deleted widgets.
            radio->click();
            Settle();
            return;
        }
    // This ends the helper but not the test that called it, so later checks of that test still run
    // and may fail as a consequence.
    FAIL() << "no option " << text.toStdString() << " on " << stem;
}

// Works like ClickOption but for check boxes, where a second call with the same text unticks the
// box again.
void ClickCheck(DiagnosticWizard& wizard, const std::string& stem, const QString& text)
{
    QWidget* page = wizard.PageWidget(stem);
    ASSERT_NE(page, nullptr) << stem;
    for (QCheckBox* check : page->findChildren<QCheckBox*>())
        if (check->text() == text) {
            check->click();
            Settle();
            return;
        }
    FAIL() << "no check box " << text.toStdString() << " on " << stem;
}

// A user click on the tick box of a checkable group box.
void DiagnosticWizardTestUserToggle(QGroupBox* box)
{
    // Space goes through the box's own key handling and so emits clicked as well as toggled.
    // Calling setChecked would emit toggled alone and miss whatever is connected to clicked.
    QTest::keyClick(box, Qt::Key_Space);
    Settle();
}

// Returns the first box with exactly this title, or null. An empty title is a valid search and
// finds the untitled origin row on the "Problems" page. The page itself must not be null.
QGroupBox* DiagnosticWizardTestFindBox(QWidget* page, const QString& title)
{
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

// Looks at the last page of the path alone, where a diagnosis stands if there is one. An empty
// string means that the path ends on an unanswered page, so the tables below use "" for that.
QString DiagnosisLabel(DiagnosticWizard& wizard)
{
    QWidget* last = wizard.PageWidget(wizard.SummaryPath().back());
    auto* label = last ? last->findChild<QLabel*>(QStringLiteral("DiagnosisLabel")) : nullptr;
    return label ? label->text() : QString();
}

// Covers the item numbers 1 to 125. The hidden flag is the item's own, so an item counts as
// visible here even when its parent is collapsed or hidden.
std::vector<int> VisibleItems(DiagnosticWizard& wizard)
{
    std::vector<int> visible;
    for (int number = 1; number <= 125; ++number)
        if (!wizard.TreeItem(number)->isHidden())
            visible.push_back(number);
    return visible;
}

// The kid skeletal answers that lead to the "Defect type" page.
void KidToDefectType(Diagnostic& r)
{
    // The defect type itself is left unanswered, so with these values alone the path stops on the
    // "DefectType" page. Cases add skeletalDefectType and further answers to go on from there.
    r.patient = 2;
    r.defect = 2;
    r.childGrowthAffectsTreatment = 1;
    r.childGrowthEnded = 2;
    r.childSurgeryDuringGrowth = 2;
    r.childOrthopedicTreatment = 1;
}

} // namespace

// Covers the two ways to open an editable wizard, without a record and with one that already holds
// answers.
TEST(DiagnosticWizardTest, NullRecordGivesAnOwnedDefaultRecordTheTopicsAndTwoPages)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    ASSERT_NE(wizard.Record(), nullptr);
    EXPECT_EQ(wizard.windowTitle(), "Diagnosis made by:");
    // The expected size is computed from the current screen, so the check holds on a small test
    // display as well as on a large one.
    const QSize expected =
        DiagnosticWizard::SizeForDesktop(QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(wizard.size(), expected);
    EXPECT_EQ(wizard.minimumSize(), expected);
    EXPECT_EQ(wizard.Record()->patient, 0);
    EXPECT_EQ(VisibleItems(wizard), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wizard.Tree()->currentItem(), wizard.TreeItem(1));
    // The trailing space is part of the item's text, and the comparison is exact.
    EXPECT_EQ(wizard.TreeItem(107)->text(0), "Treat ");
    EXPECT_EQ(wizard.TreeItem(83)->parent(), wizard.TreeItem(70));
    EXPECT_EQ(wizard.SummaryPath(), (std::vector<std::string>{"Problems", "Age"}));
    for (QRadioButton* radio : Radios(wizard.PageWidget("Age")))
        EXPECT_FALSE(radio->isChecked());
    EXPECT_NE(wizard.ActivePage(), nullptr);

    // The tree shows only what is answered while the dialog is open, whatever the record holds.
    auto* answered = new Diagnostic;
    answered->author = L"Dr. Nowak";
    KidToDefectType(*answered);
    // Answers from the record drive the summary at once, which is why the path already reaches
    // "DefectType", while the tree still starts with its three topics. The record comes from new
    // and is handed over: the test does not delete it.
    DiagnosticWizard reopened(answered, nullptr, false);
    EXPECT_EQ(reopened.windowTitle(), "Diagnosis made by:Dr. Nowak");
    EXPECT_EQ(VisibleItems(reopened), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reopened.SummaryPath().back(), "DefectType");
}

// With nothing answered just items 1 to 3 are visible, so stepping by item and stepping by topic
// walk over the same three rows.
TEST(DiagnosticWizardTest, NavigationMovesOverTheTopicsAndStopsAtTheEnds)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    QTreeWidget* tree = wizard.Tree();
    wizard.PrevItemClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(1));
    wizard.PrevTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(1));
    wizard.NextItemClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(2));
    wizard.NextTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(3));
    // Item 3 is the last visible row, so neither kind of step may move on or wrap round to the
    // top.
    wizard.NextItemClickedSlot();
    wizard.NextTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(3));
    wizard.PrevTopicClickedSlot();
    EXPECT_EQ(tree->currentItem(), wizard.TreeItem(2));

    // Changing the current item rebuilds the summary without changing it.
    const std::vector<std::string> before = wizard.SummaryPath();
    // Kept for comparing addresses and not to be dereferenced: Settle deletes the replaced
    // summary.
    QWidget* oldSummary = wizard.ActivePage();
    tree->setCurrentItem(wizard.TreeItem(1));
    Settle();
    EXPECT_NE(wizard.ActivePage(), oldSummary);
    EXPECT_EQ(wizard.SummaryPath(), before);
}

// Both sides have to reach 1366 x 768 to get the large size, and one missing pixel in either gives
// 800 x 600. A larger desktop does not enlarge the wizard, and an empty size falls back to the
// small one.
TEST(DiagnosticWizardTest, SizeFollowsTheDesktop)
{
    const struct
    {
        QSize desktop;
        QSize expected;
    } cases[] = {
        {{1366, 768}, {1366, 768}}, {{1920, 1080}, {1366, 768}}, {{1365, 768}, {800, 600}},
        {{1366, 767}, {800, 600}},  {{0, 0}, {800, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagnosticWizard::SizeForDesktop(c.desktop), c.expected) << c.desktop.width();
}

TEST(DiagnosticWizardTest, ReadOnlyDisablesEveryPageAndLeavesTheRecordToTheCaller)
{
    // Lives on the stack, so a read-only wizard that deleted its record would crash here. Editable
    // wizards in the other tests get theirs from new.
    Diagnostic record;
    KidToDefectType(record);
    record.skeletalDefectType = 3;
    record.class2OrthopedicEffect = 2;
    record.crossbite = true;
    record.crossbiteKind = 1;
    {
        DiagnosticWizard wizard(&record, nullptr, true);
        // Defect type 3 with orthopedic effect 2 leads directly to the treat box, so the loop
        // below covers question pages and a diagnosis page.
        ASSERT_EQ(wizard.SummaryPath().back(), T::kTreat);
        for (const std::string& stem : wizard.SummaryPath())
            EXPECT_FALSE(wizard.PageWidget(stem)->isEnabled()) << stem;
        // The stored code 2 is the second option, index 1. A disabled page must still show the
        // answer.
        EXPECT_TRUE(Radios(wizard.PageWidget("ItemClass2Orto"))[1]->isChecked());
    }
    // Still the caller's and unchanged after the wizard is gone.
    EXPECT_EQ(record.class2OrthopedicEffect, 2);
    EXPECT_EQ(record.skeletalDefectType, 3);
    EXPECT_TRUE(record.crossbite);
    EXPECT_EQ(record.crossbiteKind, 1);
}

// Answers a complete adult path by clicks, saves, and then reads the codes from the record. A
// second wizard covers the way out without saving.
TEST(DiagnosticWizardTest, SaveAcceptsWithEveryAnswerAndCancelRejects)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    wizard.show();
    ClickOption(wizard, "Problems", "Class III");
    // Must follow the choice of a class, because the row for the origin is hidden while no class
    // is set. ClickOption takes the first radio button with this text, and frontBackKind below
    // confirms that it was the one meant.
    ClickOption(wizard, "Problems", "skeletal");
    ClickOption(wizard, "Age", "mature");
    ClickOption(wizard, "MatureDefect", "skeletal defect");
    ClickOption(wizard, "MatureSkeletalSurgery", "NO");
    ClickOption(wizard, "MatureSkeletalNoSurgeryTreatment", "Only brackets");
    EXPECT_EQ(wizard.SummaryPath().back(), T::kTreat);
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
    // The wizard offers no accessor for these buttons, so they are found by their text.
    for (QPushButton* button : wizard.findChildren<QPushButton*>()) {
        if (button->text() == "Save")
            save = button;
        if (button->text() == "Cancel")
            cancel = button;
    }
    ASSERT_TRUE(save && cancel);
    save->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    const Diagnostic& r = *wizard.Record();
    // Codes count from 1 and 0 stands for unanswered. "Class III" is 4 because Class II takes two
    // codes, one for each group.
    EXPECT_EQ(r.frontBackClass, 4);
    EXPECT_EQ(r.frontBackKind, 1);
    EXPECT_EQ(r.patient, 1);
    EXPECT_EQ(r.defect, 2);
    EXPECT_EQ(r.adultSurgery, 2);
    EXPECT_EQ(r.adultCamouflageTreatment, 1);

    DiagnosticWizard other(nullptr, nullptr, false);
    // Shown first, so that being invisible at the end is the effect of Cancel and not of never
    // having been opened.
    other.show();
    for (QPushButton* button : other.findChildren<QPushButton*>())
        if (button->text() == "Cancel")
            button->click();
    EXPECT_EQ(other.result(), QDialog::Rejected);
    EXPECT_FALSE(other.isVisible());
}

// Fills a record for each case and lets the constructor build the path, without a click. This pins
// the decision rules separately from the handling of answers.
TEST(DiagnosticWizardTest, DecisionPathEndsInOneDiagnosisBox)
{
    const struct
    {
        const char* name;
        std::function<void(Diagnostic&)> answers;
        const char* lastPage;
        // Empty for cases that end on a page still waiting for an answer.
        const char* label;
    } cases[] = {
        {"new record ends after the age", [](Diagnostic&) {}, "Age", ""},
        {"kid dental growing, nothing ticked",
         [](Diagnostic& r) {
             // The list of dental defects is reached with code 2 for the end of growth, and with
             // no defect ticked it gives no diagnosis.
             r.patient = 2;
             r.defect = 1;
             r.childDentalGrowthEnded = 2;
         },
         "Item5", ""},
        {"kid dental growing, diastema",
         [](Diagnostic& r) {
             r.patient = 2;
             r.defect = 1;
             r.childDentalGrowthEnded = 2;
             r.dentalDefectTypes[Diagnostic::Diastema] = true;
         },
         T::kTreat, "TREAT"},
        {"kid dental growing, diastema and transposition",
         [](Diagnostic& r) {
             // The previous case plus one flag: Diastema alone gives "TREAT", and adding
             // Transposition turns the result into "NO Treat". One defect that rules treatment out
             // outweighs those that allow it.
             r.patient = 2;
             r.defect = 1;
             r.childDentalGrowthEnded = 2;
             r.dentalDefectTypes[Diagnostic::Diastema] = true;
             r.dentalDefectTypes[Diagnostic::Transposition] = true;
         },
         T::kNoTreat, "NO Treat"},
        {"kid with diseases, other devices",
         [](Diagnostic& r) {
             // With diseases the path reads the two fields ending in WithDiseases, and other
             // devices lead to "NO Treat".
             r.patient = 2;
             r.defect = 1;
             r.childDentalGrowthEnded = 1;
             r.childDentalAdditionalDiseases = 1;
             r.childDentalTreatmentWithDiseases = 2;
             r.childDentalDevicesWithDiseases = 2;
         },
         T::kNoTreat, "NO Treat"},
        {"kid without diseases, other devices",
         [](Diagnostic& r) {
             // The same choice of devices without diseases is stored in different fields and ends
             // in a different box, "NO Treat device". The two branches must not be merged.
             r.patient = 2;
             r.defect = 1;
             r.childDentalGrowthEnded = 1;
             r.childDentalAdditionalDiseases = 2;
             r.childDentalTreatment = 2;
             r.childDentalDevices = 2;
         },
         T::kNoDevice, "NO Treat device"},
        {"adult with disease, other devices",
         [](Diagnostic& r) {
             // An adult with a disease gets the device box, unlike the kid with diseases above.
             r.patient = 1;
             r.defect = 1;
             r.adultAdditionalDisease = 1;
             r.adultDentalTreatmentWithDisease = 2;
             r.adultDentalDevicesWithDisease = 2;
         },
         T::kNoDevice, "NO Treat device"},
        {"adult skeletal, surgery",
         [](Diagnostic& r) {
             // Choosing surgery ends the path at once, with no further question.
             r.patient = 1;
             r.defect = 2;
             r.adultSurgery = 1;
         },
         T::kNoTreat, "NO Treat"},
        {"narrow jaw 11-15, hyrax and palatal implants",
         [](Diagnostic& r) {
             // Hyrax together with palatal implants gives "NO Treat", while the next case with
             // Hyrax alone gives "TREAT". The page therefore decides on the combination and not
             // box by box.
             KidToDefectType(r);
             r.skeletalDefectType = 1;
             r.narrowJawOrthopedicEffect = 1;
             r.narrowJawAge = 2;
             r.hyrax = true;
             r.palatalImplants = true;
         },
         T::kNoTreat, "NO Treat"},
        {"narrow jaw 11-15, hyrax alone",
         [](Diagnostic& r) {
             KidToDefectType(r);
             r.skeletalDefectType = 1;
             r.narrowJawOrthopedicEffect = 1;
             r.narrowJawAge = 2;
             r.hyrax = true;
         },
         T::kTreat, "TREAT"},
        {"narrow jaw over 15, nothing ticked",
         [](Diagnostic& r) {
             // Check-box pages with nothing ticked stay last in the path, just like an unanswered
             // question.
             KidToDefectType(r);
             r.skeletalDefectType = 1;
             r.narrowJawOrthopedicEffect = 1;
             r.narrowJawAge = 3;
         },
         "ItemNarowJawOrtoAge15", ""},
        {"class II without orthopedic effect",
         [](Diagnostic& r) {
             // Code 2 for the effect skips the questions about puberty, which the next case has to
             // answer.
             KidToDefectType(r);
             r.skeletalDefectType = 3;
             r.class2OrthopedicEffect = 2;
         },
         T::kTreat, "TREAT"},
        {"class II, puberty not yet",
         [](Diagnostic& r) {
             // Puberty is neither now nor past, both answered with 2, so the path ends in advice
             // to wait and not in a final decision.
             KidToDefectType(r);
             r.skeletalDefectType = 3;
             r.class2OrthopedicEffect = 1;
             r.class2DuringPuberty = 2;
             r.class2PubertyWas = 2;
         },
         "DiagnosisWaitForPuberty", "NO Treat temporary"},
        {"class III mandible, family, camouflage",
         [](Diagnostic& r) {
             // The deepest class III case: jaw 2, then the family question with 2, then a ticked
             // box on the page that follows.
             KidToDefectType(r);
             r.skeletalDefectType = 2;
             r.class3OrthopedicEffect = 1;
             r.class3Jaw = 2;
             r.familyDefect = 2;
             r.camouflageAfterGrowth = true;
         },
         T::kNoTemporary, "NO Treat temporary"},
        {"short face without orthopedic effect",
         [](Diagnostic& r) {
             // The label here is "Treat" and not "TREAT" as on the common box, and the comparison
             // is case-sensitive.
             KidToDefectType(r);
             r.skeletalDefectType = 4;
             r.verticalOrthopedicEffect = 2;
         },
         "DiagnosisAnteriorCrossbite", "Treat"},
        {"an unknown defect type ends the path",
         [](Diagnostic& r) {
             // Types 1 to 4 have a branch. A stored 5 matches none, so the path must stop on the
             // page itself and not fail.
             KidToDefectType(r);
             r.skeletalDefectType = 5;
         },
         "DefectType", ""},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps answers from leaking between cases. It is handed to the
        // wizard, so the test does not delete it.
        auto* record = new Diagnostic;
        c.answers(*record);
        DiagnosticWizard wizard(record, nullptr, false);
        EXPECT_EQ(wizard.SummaryPath().back(), c.lastPage) << c.name;
        EXPECT_EQ(DiagnosisLabel(wizard), QString(c.label)) << c.name;
        int boxes = 0;
        // Counts the pages of the path that are in the diagnosis table. Cases that stop at a
        // question have none, hence at most one and not exactly one.
        for (const std::string& stem : wizard.SummaryPath())
            boxes += T::FindDiagnosis(stem.c_str()) ? 1 : 0;
        EXPECT_LE(boxes, 1) << c.name;
    }

    // The wait-for-puberty advice is worded for "Class II, gr. 2".
    for (int frontBackClass : {2, 3}) {
        // Both records are alike except for the class: 3, the code of "Class II, gr. 2", must
        // bring the advice about the incisors, while 2 must keep the plain title.
        auto* record = new Diagnostic;
        KidToDefectType(*record);
        record->skeletalDefectType = 3;
        record->class2OrthopedicEffect = 1;
        record->class2DuringPuberty = 2;
        record->class2PubertyWas = 2;
        record->frontBackClass = frontBackClass;
        DiagnosticWizard wizard(record, nullptr, false);
        QWidget* page = wizard.PageWidget("DiagnosisWaitForPuberty");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QGroupBox*>()->title(),
                  frontBackClass == 3 ? "DIAGNOSIS - Adjust the position of the incisors and wait for puberty"
                                      : "DIAGNOSIS - wait for puberty");
    }
}

// On this page a tick rebuilds the summary immediately, so the diagnosis can be read right after
// each click. The test moves from no defect to one, to two, and back to none.
TEST(DiagnosticWizardTest, DentalDefectListDecidesAtOnce)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    ClickOption(wizard, "Age", "kid");
    ClickOption(wizard, "ItemKidDefect", "dental defect");
    ClickOption(wizard, "ItemKidDentalEndGrowth", "NO");
    EXPECT_EQ(wizard.SummaryPath().back(), "Item5");
    ClickCheck(wizard, "Item5", "Diastema");
    EXPECT_EQ(DiagnosisLabel(wizard), "TREAT");
    // Items 28 and 29 follow the result: the first shows with "TREAT", and the second takes its
    // place when Transposition changes it to "NO Treat".
    EXPECT_FALSE(wizard.TreeItem(28)->isHidden());
    ClickCheck(wizard, "Item5", "Transposition");
    EXPECT_EQ(DiagnosisLabel(wizard), "NO Treat");
    EXPECT_TRUE(wizard.TreeItem(28)->isHidden());
    EXPECT_FALSE(wizard.TreeItem(29)->isHidden());
    ClickCheck(wizard, "Item5", "Transposition");
    ClickCheck(wizard, "Item5", "Diastema");
    EXPECT_EQ(wizard.SummaryPath().back(), "Item5");

    // Crowding with "Different" sends elsewhere; unticking the box forgets the device.
    QGroupBox* crowding = DiagnosticWizardTestFindBox(wizard.PageWidget("Item5"), "Crowding");
    ASSERT_NE(crowding, nullptr);
    DiagnosticWizardTestUserToggle(crowding);
    EXPECT_TRUE(wizard.Record()->crowding);
    // The box is looked up again because the toggle has replaced the page. Index 1 is "Different",
    // stored as code 2.
    Radios(DiagnosticWizardTestFindBox(wizard.PageWidget("Item5"), "Crowding"))[1]->click();
    Settle();
    EXPECT_EQ(wizard.Record()->crowdingTreatment, 2);
    EXPECT_EQ(DiagnosisLabel(wizard), "NO Treat");
    DiagnosticWizardTestUserToggle(DiagnosticWizardTestFindBox(wizard.PageWidget("Item5"), "Crowding"));
    EXPECT_FALSE(wizard.Record()->crowding);
    // Clearing the device matters for the next tick: a remaining 2 would bring back "NO Treat"
    // before anything was chosen.
    EXPECT_EQ(wizard.Record()->crowdingTreatment, 0);
    EXPECT_EQ(wizard.SummaryPath().back(), "Item5");
    QWidget* page = wizard.PageWidget("Item5");
    EXPECT_FALSE(DiagnosticWizardTestFindBox(page, "Crowding")->isChecked());
    for (QRadioButton* radio : DiagnosticWizardTestFindBox(page, "Crowding")->findChildren<QRadioButton*>())
        EXPECT_FALSE(radio->isChecked());
}

// Follows the tree items and the summary through answering, clearing and changing the age, to show
// which answers survive when their branch is left.
TEST(DiagnosticWizardTest, AnswersUnfoldTheTreeAndClearingEndsTheSummary)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    ClickOption(wizard, "Age", "kid");
    EXPECT_FALSE(wizard.TreeItem(24)->isHidden());
    EXPECT_FALSE(wizard.TreeItem(25)->isHidden());
    EXPECT_TRUE(wizard.TreeItem(4)->isHidden());
    ClickOption(wizard, "ItemKidDefect", "skeletal defect");
    EXPECT_EQ(wizard.Record()->defect, 2);
    EXPECT_FALSE(wizard.TreeItem(41)->isHidden());
    ClickOption(wizard, "ItemKidSkeletalTreatmentEffectivnes", "YES");
    ClickOption(wizard, "ItemKidSkeletalTreatmentEffectivnesEndGrowth", "YES");
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery");

    // Clicking the selected option again clears it, hides its row and ends the summary there.
    ClickOption(wizard, "ItemKidSkeletalTreatmentEffectivnes", "YES");
    // Back to 0, unanswered. The later answer about the end of growth is not clicked away here,
    // and the path simply no longer reaches it.
    EXPECT_EQ(wizard.Record()->childGrowthAffectsTreatment, 0);
    EXPECT_TRUE(wizard.TreeItem(42)->isHidden());
    EXPECT_TRUE(wizard.TreeItem(113)->isHidden());
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemKidSkeletalTreatmentEffectivnes");

    // Kid to mature and back: the kid answers and their items come back.
    ClickOption(wizard, "ItemKidSkeletalTreatmentEffectivnes", "YES");
    ClickOption(wizard, "Age", "mature");
    EXPECT_TRUE(wizard.TreeItem(24)->isHidden());
    EXPECT_FALSE(wizard.TreeItem(4)->isHidden());
    EXPECT_EQ(wizard.SummaryPath().back(), "MatureSkeletalSurgery"); // the shared defect answer
    ClickOption(wizard, "Age", "kid");
    // Just one question was answered again after the clearing, yet the path runs two pages
    // further. The answer about the end of growth was kept in the record all along.
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery");
    EXPECT_FALSE(wizard.TreeItem(42)->isHidden());
    EXPECT_TRUE(Radios(wizard.PageWidget("ItemKidSkeletalTreatmentEffectivnesEndGrowth"))[0]->isChecked());
}

// Switches between the four defect types in one wizard, so each click also has to take back what
// the previous type had unfolded.
TEST(DiagnosticWizardTest, EachDefectTypeShowsOneBranchItemAndSwitchingBackRestoresClassTwo)
{
    auto* record = new Diagnostic;
    KidToDefectType(*record);
    DiagnosticWizard wizard(record, nullptr, false);
    const struct
    {
        const char* option;
        int item;
    } cases[] = {{"Narrow jaw", 71},
                 {"Defects class 3", 92},
                 {"Defects class 2", 83},
                 {"Overbite/short face, Openbite/long face", 106}};
    for (const auto& c : cases) {
        ClickOption(wizard, "DefectType", c.option);
        // Compares all four branch items on each turn: with "Narrow jaw" item 71 must be visible
        // and 92, 83 and 106 hidden.
        for (int item : {71, 92, 83, 106})
            EXPECT_EQ(wizard.TreeItem(item)->isHidden(), item != c.item) << c.option << " " << item;
    }

    ClickOption(wizard, "DefectType", "Defects class 2");
    ClickOption(wizard, "ItemClass2Orto", "YES");
    ClickOption(wizard, "ItemClass2OrtoDuringPuberty", "NO");
    ASSERT_EQ(wizard.SummaryPath().back(), "ItemClass2OrtoDuringNoPubertyWas");
    ClickOption(wizard, "DefectType", "Narrow jaw");
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemNarowJawOrto");
    // A page outside the current path has no widget, even though its answers are still in the
    // record.
    EXPECT_EQ(wizard.PageWidget("ItemClass2Orto"), nullptr);
    ClickOption(wizard, "DefectType", "Defects class 2");
    // The two class II answers given before the switch were kept, so the path returns to the same
    // page without another click.
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemClass2OrtoDuringNoPubertyWas");
}

TEST(DiagnosticWizardTest, BiteProblemsStoreTheirCodes)
{
    DiagnosticWizard wizard(nullptr, nullptr, false);
    // The visibility checks below use isVisibleTo, which asks whether a box would show within its
    // page and so detects a box hidden explicitly.
    wizard.show();
    QWidget* page = wizard.PageWidget("Problems");
    EXPECT_FALSE(DiagnosticWizardTestFindBox(page, QString())->isVisibleTo(page)); // no origin row for no class
    ClickOption(wizard, "Problems", "Class II, gr. 2");
    EXPECT_EQ(wizard.Record()->frontBackClass, 3);
    // Fetched again, since the click on the class has replaced the page.
    page = wizard.PageWidget("Problems");
    EXPECT_TRUE(DiagnosticWizardTestFindBox(page, QString())->isVisibleTo(page));

    // Tick "Overbite", choose "dental", untick: the next click stores the flag off, the kind kept.
    DiagnosticWizardTestUserToggle(DiagnosticWizardTestFindBox(page, "Overbite"));
    EXPECT_FALSE(wizard.Record()->overbite); // a tick alone stores nothing
    // The old page pointer is still used after the tick. That holds as long as ticking this box
    // alone does not rebuild the summary; the click on a radio button further down does, so the
    // pointer is fetched again after it.
    std::vector<QRadioButton*> overbite = Radios(DiagnosticWizardTestFindBox(page, "Overbite"));
    overbite[1]->click();
    Settle();
    EXPECT_TRUE(wizard.Record()->overbite);
    EXPECT_EQ(wizard.Record()->overbiteKind, 2);
    page = wizard.PageWidget("Problems");
    DiagnosticWizardTestUserToggle(DiagnosticWizardTestFindBox(page, "Overbite"));
    ClickOption(wizard, "Problems", "Class I");
    EXPECT_FALSE(wizard.Record()->overbite);
    EXPECT_EQ(wizard.Record()->overbiteKind, 2);
    EXPECT_EQ(wizard.Record()->frontBackClass, 1);
    page = wizard.PageWidget("Problems");
    EXPECT_FALSE(DiagnosticWizardTestFindBox(page, QString())->isVisibleTo(page));

    // A class outside 1 to 4 shows as none.
    auto* odd = new Diagnostic;
    // A code out of range must neither select a radio button nor show the origin row.
    odd->frontBackClass = 7;
    DiagnosticWizard oddWizard(odd, nullptr, false);
    QWidget* oddPage = oddWizard.PageWidget("Problems");
    for (QRadioButton* radio : Radios(DiagnosticWizardTestFindBox(oddPage, "Front-back")))
        EXPECT_FALSE(radio->isChecked());
    EXPECT_FALSE(DiagnosticWizardTestFindBox(oddPage, QString())->isVisibleTo(oddPage));
}

// These pages differ from the dental list: a tick stores the flag and updates the tree, but the
// summary follows with the next rebuild.
TEST(DiagnosticWizardTest, CheckBoxPagesStoreFlagsAndShowTheirLeafAtOnce)
{
    auto* record = new Diagnostic;
    KidToDefectType(*record);
    record->skeletalDefectType = 1;
    record->narrowJawOrthopedicEffect = 1;
    record->narrowJawAge = 2;
    DiagnosticWizard wizard(record, nullptr, false);
    ClickCheck(wizard, "ItemNarowJawOrtoAge1115", "Hyrax");
    EXPECT_TRUE(wizard.Record()->hyrax);
    EXPECT_FALSE(wizard.TreeItem(79)->isHidden());
    // The box is added with the next rebuild, not by the tick itself.
    EXPECT_EQ(wizard.SummaryPath().back(), "ItemNarowJawOrtoAge1115");
    ClickCheck(wizard, "ItemNarowJawOrtoAge1115", "Palatal implants");
    // Item 79 belongs to Hyrax alone. With the second box ticked item 80 replaces it, in line with
    // the change of the diagnosis.
    EXPECT_TRUE(wizard.TreeItem(79)->isHidden());
    EXPECT_FALSE(wizard.TreeItem(80)->isHidden());
    // Called directly to force the rebuild. The null argument is enough, as no tree item is needed
    // for it.
    wizard.ReDrawItem(nullptr);
    Settle();
    EXPECT_EQ(DiagnosisLabel(wizard), "NO Treat");
    // The age over 15 shares the palatal implants flag.
    ClickOption(wizard, "ItemNarowJawOrtoAge", ">15");
    QWidget* page = wizard.PageWidget("ItemNarowJawOrtoAge15");
    ASSERT_NE(page, nullptr);
    // Ticked on the page for 11 to 15 and shown here as the first box, since both pages are bound
    // to one flag of the record.
    EXPECT_TRUE(page->findChildren<QCheckBox*>()[0]->isChecked());
}

// Depth first over the whole decision tree by clicks alone: every option of every question,
// every box of every check-box page, each answer cleared again on the way back. Every page of
// the tables is reached, the tree items of each answer show, and each answer replaces the
// summary that holds the clicked button.
TEST(DiagnosticWizardTest, ClickWalkReachesEveryPage)
{
    // Starts with an empty record, so the walk begins at "Age", the last page of the initial path.
    // "Problems" stands before it and is not walked.
    DiagnosticWizard wizard(nullptr, nullptr, false);
    std::set<std::string> seen;
    // The named slots called by name once each, the first time their page shows.
    std::set<std::string> invoked;
    // Held in a std::function because the lambda has to call itself by name. Each call must leave
    // the record as it found it, or the caller's next option would start from a different path.
    std::function<void(int)> walk = [&](int depth) {
        // Stops the recursion if an answer fails to lengthen the path or the path runs in a
        // circle. It leaves this level alone, and the levels above carry on.
        ASSERT_LT(depth, 40);
        // The last page decides what is done next. A diagnosis page matches none of the branches
        // below, so the call returns and the walk turns back.
        const std::string last = wizard.SummaryPath().back();
        seen.insert(last);
        if (const T::QuestionPage* row = T::FindQuestion(last.c_str())) {
            for (size_t i = 0; i < row->options.size(); ++i) {
                // Looked up by index for each option, because the widgets of the previous round
                // were deleted when the summary was rebuilt.
                QRadioButton* option = Radios(wizard.PageWidget(last))[i];
                const std::string slot = last + "ButtonGroupClicked";
                // The insertion succeeds once per page, so the first option goes through the slot
                // by name and the others through a real click. Both ways have to store the same
                // kind of result.
                if (invoked.insert(slot).second) {
                    // What a click does, through the page's named answer slot.
                    option->setChecked(true);
                    // The call fails when no slot has this name. The direct connection runs it
                    // before the next line, and setting the radio button above does not emit
                    // clicked, so the stored answer comes from this call.
                    ASSERT_TRUE(QMetaObject::invokeMethod(&wizard, slot.c_str(), Qt::DirectConnection,
                                                          Q_ARG(QAbstractButton*, option)))
                        << slot;
                } else
                    option->click();
                Settle();
                const int32_t code = row->options[i].code;
                EXPECT_EQ(wizard.Record()->*row->field, code) << last;
                // The lists of items are indexed by code and not by position: code 1 uses
                // items[0], code 2 items[1].
                for (int item : row->items[code - 1])
                    EXPECT_FALSE(wizard.TreeItem(item)->isHidden()) << last << " item " << item;
                walk(depth + 1);
                // By now the deeper levels have cleared their answers, so this page is last again
                // with the option still selected. Clicking it a second time sets the field back to
                // 0.
                Radios(wizard.PageWidget(last))[i]->click(); // clears it again
                Settle();
                EXPECT_EQ(wizard.Record()->*row->field, 0) << last;
            }
        } else if (const T::CheckPage* page = T::FindCheckPage(last.c_str())) {
            // One index runs over both lists, the outer boxes first. With two outer boxes and one
            // inner box, index 2 is innerBoxes[0]; the child order of the page has to match this.
            const size_t boxes = page->boxes.size() + page->innerBoxes.size();
            for (size_t i = 0; i < boxes; ++i) {
                QCheckBox* check = wizard.PageWidget(last)->findChildren<QCheckBox*>()[i];
                const std::string slot = "Save" + last;
                if (invoked.insert(slot).second) {
                    // The tick without its signal, then the page's named save slot by name.
                    {
                        // The blocker ends with its small block, so signals work again for the
                        // call below. Without it the tick would already save the flag, and the
                        // check after the slot would prove nothing.
                        const QSignalBlocker blocker(check);
                        check->setChecked(true);
                    }
                    ASSERT_TRUE(QMetaObject::invokeMethod(&wizard, slot.c_str(), Qt::DirectConnection,
                                                          Q_ARG(int, Qt::Checked)))
                        << slot;
                    const T::CheckBoxEntry& entry =
                        i < page->boxes.size() ? page->boxes[i] : page->innerBoxes[i - page->boxes.size()];
                    EXPECT_TRUE(wizard.Record()->*entry.flag) << slot;
                } else
                    check->click();
                // Needed before going deeper: without the rebuild this page would still be last,
                // and the walk would enter it again instead of its diagnosis.
                wizard.ReDrawItem(nullptr);
                Settle();
                walk(depth + 1);
                // Unticked before the next round, so each box is tried on its own and the path
                // returns to this page.
                wizard.PageWidget(last)->findChildren<QCheckBox*>()[i]->click();
                wizard.ReDrawItem(nullptr);
                Settle();
            }
        } else if (last == T::kItem5) {
            // Two of the defects are enough to visit the boxes behind this page. No explicit
            // redraw is needed, as a tick here rebuilds the summary by itself.
            for (const char* text : {"Diastema", "Transposition"}) {
                ClickCheck(wizard, last, text);
                walk(depth + 1);
                // The diagnosis box sits below: the list page is still in the summary.
                ClickCheck(wizard, last, text);
            }
        }
    };
    walk(0);

    // The pages that must have been seen: the dental list plus whatever the three tables name. A
    // page added to a table is therefore required automatically, and fails here if no answer leads
    // to it.
    std::set<std::string> expected = {T::kItem5};
    for (const T::QuestionPage& page : T::QuestionPages())
        expected.insert(page.stem);
    for (const T::CheckPage& page : T::CheckPages())
        expected.insert(page.stem);
    for (const T::DiagnosisPage& page : T::DiagnosisPages())
        expected.insert(page.stem);
    for (const std::string& stem : expected)
        EXPECT_TRUE(seen.count(stem)) << "never reached: " << stem;
    // Every answer was cleared again.
    EXPECT_EQ(wizard.SummaryPath(), (std::vector<std::string>{"Problems", "Age"}));
    // Every named answer and save slot was called once by its name.
    std::set<std::string> namedSlots;
    for (const DiagnosticWizard::NamedPage& named : DiagnosticWizard::NamedPages()) {
        // "Problems" is left out because the walk starts after it, and the save slot of the dental
        // list because the walk reaches that one through clicks.
        if (named.answer && std::string(named.stem) != T::kProblems)
            namedSlots.insert(std::string(named.stem) + "ButtonGroupClicked");
        if (named.save && std::string(named.stem) != T::kItem5)
            namedSlots.insert("Save" + std::string(named.stem));
    }
    // Compared as whole sets, so both a named slot that was not called and a called name missing
    // from the list are reported.
    EXPECT_EQ(invoked, namedSlots);
}

// Every page of the tables has its named builder, and every question and check-box page its
// named slot, declared as a slot under its own name. Each builder builds its own page, and
// the page's options are wired to that slot: clicking one stores the answer.
TEST(DiagnosticWizardTest, EveryPageHasItsNamedBuilderAndSlot)
{
    // These two are added by hand, and the rest comes from the tables.
    std::set<std::string> stems = {T::kProblems, T::kItem5};
    for (const T::QuestionPage& page : T::QuestionPages())
        stems.insert(page.stem);
    for (const T::CheckPage& page : T::CheckPages())
        stems.insert(page.stem);
    for (const T::DiagnosisPage& page : T::DiagnosisPages())
        stems.insert(page.stem);
    std::set<std::string> named;
    for (const DiagnosticWizard::NamedPage& entry : DiagnosticWizard::NamedPages()) {
        EXPECT_TRUE(named.insert(entry.stem).second) << "twice: " << entry.stem;
        ASSERT_NE(entry.builder, nullptr) << entry.stem;
        const bool question = T::FindQuestion(entry.stem) != nullptr;
        const bool check = T::FindCheckPage(entry.stem) != nullptr;
        // Must hold in both directions: a page that takes no answer may not name an answer slot
        // either. The stem is compared as a string, since comparing two char pointers would
        // compare addresses.
        EXPECT_EQ(entry.answer != nullptr, question || entry.stem == std::string(T::kProblems)) << entry.stem;
        EXPECT_EQ(entry.save != nullptr, check || entry.stem == std::string(T::kItem5)) << entry.stem;
        const QMetaObject& meta = DiagnosticWizard::staticMetaObject;
        if (question) {
            // Looks the slot up by its full signature. A missing or differently typed slot gives
            // -1, which would otherwise show up only when it is called by name.
            EXPECT_GE(
                meta.indexOfSlot((std::string(entry.stem) + "ButtonGroupClicked(QAbstractButton*)").c_str()),
                0)
                << entry.stem;
        }
        if (check) {
            EXPECT_GE(meta.indexOfSlot(("Save" + std::string(entry.stem) + "(int)").c_str()), 0)
                << entry.stem;
        }
    }
    // Equality catches a table page without a builder as well as a builder for a page that no
    // table knows.
    EXPECT_EQ(named, stems);

    // Each builder on its own: the page it returns carries its name, and a question page's first
    // option, clicked, stores its code through the wiring.
    for (const DiagnosticWizard::NamedPage& entry : DiagnosticWizard::NamedPages()) {
        // A new wizard for each entry, so the answer stored by one page cannot influence the next.
        DiagnosticWizard wizard(nullptr, nullptr, false);
        QWidget holder;
        // Builds the page outside the summary, whatever the current path is. The holder is its
        // parent and is declared after the wizard, so it deletes the page while the wizard its
        // signals are connected to still exists.
        QWidget* page = (wizard.*entry.builder)(&holder);
        ASSERT_NE(page, nullptr) << entry.stem;
        // For the stem "Age" this is "CreateAgePage".
        EXPECT_EQ(page->objectName().toStdString(), "Create" + std::string(entry.stem) + "Page");
        if (const T::QuestionPage* row = T::FindQuestion(entry.stem)) {
            Radios(page)[0]->click();
            // The field and the code come from the table row, so a page wired to the slot of
            // another question would leave this field at 0 and fail.
            EXPECT_EQ(wizard.Record()->*row->field, row->options[0].code) << entry.stem;
        }
    }
}
