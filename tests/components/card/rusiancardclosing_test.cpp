// The card pages of items 21.4 to 29: the findings of the occlusion against each other and
// against their normal boxes, the X-ray dates and ages, the functional tests, the diagnosis
// code, the consent, the diary form, and a record of every field of 21.4 to 29 that comes
// back from its pages and from the study file.
#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "geometry/geometry.h"
#include "rusiancardpagesupport.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"
#include "studies/writer_support.h"
#include "support/testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Mivo::Components::RusianCardDateEdit;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RussianGroupBox;
using Mivo::Components::RussianJurnalPicture;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;
namespace CardPages = Mivo::Components::CardPages;
namespace O = Mivo::Studies::RusianCardOcclusion;

using RusianCardPagesTest::E;
using RusianCardPagesTest::Group;
using RusianCardPagesTest::LoadInto;
using RusianCardPagesTest::SaveStudy;
using RusianCardPagesTest::Serialised;
using RusianCardPagesTest::Show;

namespace {

using RusianCardClosingTestC = RusianCardData;

// Leaves the shown page for a page that stores nothing, so only the shown page is written.
void LeaveForQuietPage(RusianCardWizard& wizard)
{
    // The wizard writes a page back when the tree's current item moves away from it, so tests that
    // edit controls call this before they read the card. The diary form differs: its marks reach
    // the card with the press itself.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("21.2.4")));
}

// The text must match exactly. The comparison comes first in the condition, so nth counts down on
// matching boxes alone: nth 0 takes the first match, nth 1 the second. The search goes through
// nested widgets too, so a page with several sections should be narrowed to one section first when
// a label such as "в норме" repeats. A label that is not found records a failure and gives null,
// which most callers dereference at once.
QCheckBox* BoxNamed(QWidget* page, const char* text, int nth = 0)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QString::fromUtf8(text) && nth-- == 0)
            return box;
    ADD_FAILURE() << "no check box " << text;
    return nullptr;
}

// A user click on a group's title tick, through the keyboard path QGroupBox offers.
void ClickGroupTitle(QGroupBox* box)
{
    // A fatal assertion in a helper returns from the helper only; the calling test records the
    // failure and goes on.
    ASSERT_NE(box, nullptr);
    // The space key makes Qt toggle the group and emit its clicked signal, as a user would.
    // Calling setChecked instead would emit toggled alone and pass by slots that listen for
    // clicks.
    QTest::keyClick(box, Qt::Key_Space);
}

// Buttons and group boxes share no base class with isChecked, so the control is passed as a
// QObject and tried as each in turn. A null pointer fails both casts and ends in the recorded
// failure with false.
bool Ticked(QObject* control)
{
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        return box->isChecked();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->isChecked();
    ADD_FAILURE() << "no control";
    return false;
}

// Named controls of a page: clicked by name, their ticks compared with the names expected.
struct Controls
{
    // The pointers are borrowed from the page, so a Controls must not be used once its page has
    // been replaced. The short names are those used in the click sequences; the map order has no
    // meaning.
    std::map<std::string, QObject*> byName;

    // A control that is neither a group nor a button, null included, is passed over here without a
    // message and is reported later, when TickedNames asks for its tick.
    void Click(const std::string& name)
    {
        // at() throws for a name that the page's list does not hold, so a typing error in a
        // sequence fails the test instead of adding an empty entry.
        QObject* control = byName.at(name);
        if (auto* group = qobject_cast<QGroupBox*>(control))
            ClickGroupTitle(group);
        else if (auto* box = qobject_cast<QAbstractButton*>(control))
            box->click();
    }
    // The whole set is compared with the expected one, so a sequence checks the controls that must
    // be unticked as well as those that must be ticked.
    std::set<std::string> TickedNames() const
    {
        std::set<std::string> out;
        for (const auto& named : byName)
            if (Ticked(named.second))
                out.insert(named.first);
        return out;
    }
};

// One run of clicks and the exact set of names ticked after the last of them. A name given twice
// is clicked twice: {"D", "1/3", "1/3"} ends with "D" alone, because the second click takes the
// tick off again.
struct Sequence
{
    std::vector<std::string> clicks;
    std::set<std::string> ticked;
};

// Each sequence starts from an empty card and a new wizard, so nothing carries over from the one
// before. The controls are looked up afresh through controlsOf because each wizard builds its own
// widgets. Only the state after the last click is compared; to check a state halfway, add a
// shorter sequence.
void RunSequences(const char* key, const std::function<Controls(QWidget*)>& controlsOf,
                  const std::vector<Sequence>& sequences)
{
    for (const Sequence& sequence : sequences) {
        std::string trace = key;
        for (const std::string& click : sequence.clicks)
            trace += " " + click;
        SCOPED_TRACE(trace);
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, key);
        Controls controls = controlsOf(page);
        for (const std::string& click : sequence.clicks)
            controls.Click(click);
        EXPECT_EQ(controls.TickedNames(), sequence.ticked);
    }
}

} // namespace

// A new record opens the sagittal sections ticked and the cross-bite section unticked with its
// table locked; leaving the occlusion changes no field, the unshown ones included.
TEST(RusianCardClosing, NewOcclusionPageAndLeavingIt)
{
    RusianCardData card;
    // Fields no page shows keep whatever they hold.
    for (int number : {1, 2, 15, 20, 26, 28})
        card.occlusion[number - 1].flag = true;
    // These are array indexes, so the fields are numbers 7 and 30; the O:: constants count from 1,
    // which is why they are used with "- 1" throughout. The negative code shows that a value is
    // not brought into some range on the way.
    card.occlusion[6].code = 7;
    card.occlusion[29].code = -3;
    // The serialised bytes stand for the whole card, so one comparison also catches a change in a
    // field that the test does not name.
    const QByteArray before = Serialised(card);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.4");
    for (const char* key : {"21.4.1", "21.4.1.1", "21.4.1.2", "21.4.2", "21.4.2.1", "21.4.2.2", "21.4.3",
                            "21.4.3.1", "21.4.3.2"}) {
        ASSERT_NE(wizard.EntryPage(E(key)), nullptr) << key;
        // The page of 21.4 stacks the pages of its sections inside itself, so one visit builds,
        // and on leaving writes, all nine of them.
        EXPECT_TRUE(page->isAncestorOf(wizard.EntryPage(E(key)))) << key;
    }
    EXPECT_TRUE(Group(page, "21.4.1.1. Передний отдел")->isChecked());
    EXPECT_TRUE(Group(page, "21.4.1.2. Боковой отдел")->isChecked());
    RussianGroupBox* crossbite = Group(page, "21.4.3.2. Боковой отдел зубных рядов ");
    EXPECT_FALSE(crossbite->isChecked());
    // Qt disables the children of a checkable group box while its title is unticked, which is what
    // locks the table.
    for (QCheckBox* box : crossbite->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isEnabled());
    // Group titles are not QCheckBox objects, so the two sagittal sections that open ticked do not
    // disturb this loop.
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    LeaveForQuietPage(wizard);
    EXPECT_EQ(Serialised(card).toHex(), before.toHex());

    // Unticking a sagittal section stores it as normal, with what it holds.
    card.occlusion[O::ReverseIncisalOcclusion - 1].flag = true;
    // The flag was set in the card while another page was shown, so this page is built with the
    // box ticked. Setting it while the page is open would not reach the widgets, and leaving would
    // write the widgets' state over it.
    page = Show(wizard, "21.4.1.1");
    ClickGroupTitle(Group(page, "21.4.1.1. Передний отдел"));
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::SagittalAnteriorNormal - 1].flag);
    EXPECT_FALSE(card.occlusion[O::ReverseIncisalOcclusion - 1].flag); // the untick clears the box
}

// A gap is usable only while its disocclusion is ticked and keeps its value when it is not.
TEST(RusianCardClosing, GapFollowsItsFinding)
{
    RusianCardData card;
    // The stored case is the reverse gap, the sagittal one starts empty. That shows both ways to
    // unlock a gap: from the card while the page is built, and by a click afterwards.
    card.occlusion[O::ReverseIncisalDisocclusion - 1].flag = true;
    card.occlusion[O::ReverseIncisalDisocclusionMm - 1].value = 1.25f;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.4.1.1");
    const RusianCardWizard::ClosingControls& c = wizard.GetClosingControls();
    ASSERT_TRUE(c.sagittalGap && c.reverseGap);
    EXPECT_FALSE(c.sagittalGap->isEnabled());
    EXPECT_TRUE(c.reverseGap->isEnabled());
    // 1.25 has an exact binary form, so the float in the card and the double in the spin box
    // compare equal without a tolerance.
    EXPECT_DOUBLE_EQ(c.reverseGap->value(), 1.25);

    QCheckBox* sagittal = BoxNamed(page, "сагиттальная резцовая дизокклюзия");
    sagittal->click();
    EXPECT_TRUE(c.sagittalGap->isEnabled());
    c.sagittalGap->setValue(3.5);
    sagittal->click();
    EXPECT_FALSE(c.sagittalGap->isEnabled());
    EXPECT_DOUBLE_EQ(c.sagittalGap->value(), 3.5);
    LeaveForQuietPage(wizard);
    EXPECT_FALSE(card.occlusion[O::SagittalIncisalDisocclusion - 1].flag);
    EXPECT_FLOAT_EQ(card.occlusion[O::SagittalIncisalDisocclusionMm - 1].value, 3.5f);
    EXPECT_FLOAT_EQ(card.occlusion[O::ReverseIncisalDisocclusionMm - 1].value, 1.25f);
}

// The five findings of the front vertical section: whichever is ticked unticks the others;
// ">1/3" and ">1/2" exclude each other.
TEST(RusianCardClosing, FrontVerticalClickSequences)
{
    // The groups V, D and DD are clicked by their titles, the rest are plain boxes. The lambda is
    // called again for each sequence with that sequence's page.
    const auto controls = [](QWidget* page) {
        Controls c;
        c.byName = {{"V", Group(page, "вертикальная резцовая дизокклюзия")},
                    {"D", Group(page, "глубокая резцовая окклюзия")},
                    {"DD", Group(page, "глубокая резцовая дизокклюзия")},
                    {"P", BoxNamed(page, "прямая резцовая окклюзия")},
                    {"N", BoxNamed(page, "в норме")},
                    {"1/3", BoxNamed(page, ">1/3")},
                    {"1/2", BoxNamed(page, ">1/2")},
                    {"T", BoxNamed(page, "травмирующая окклюзия")}};
        return c;
    };
    // A finding can also be taken off with nothing in its place, as {"P", "P"} shows, so these are
    // not radio buttons. What a group holds goes with it: in {"D", "1/2", "N"} the overlap is
    // cleared together with "D", while {"D", "1/2", "1/3"} only swaps the overlap and leaves the
    // group ticked.
    RunSequences("21.4.2.1", controls,
                 {
                     {{"V"}, {"V"}},
                     {{"V", "N"}, {"N"}},
                     {{"N", "D"}, {"D"}},
                     {{"V", "D"}, {"D"}},
                     {{"D", "1/2", "1/3"}, {"D", "1/3"}},
                     {{"D", "1/3", "1/3"}, {"D"}},
                     {{"D", "1/2", "N"}, {"N"}},
                     {{"DD", "T", "P"}, {"P"}},
                     {{"P", "DD"}, {"DD"}},
                     {{"N", "P"}, {"P"}},
                     {{"P", "P"}, {}},
                 });

    // "в норме" clears what the groups held.
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.4.2.1");
    ClickGroupTitle(Group(page, "вертикальная резцовая дизокклюзия"));
    const QList<QSpinBox*> spins =
        Group(page, "вертикальная резцовая дизокклюзия")->findChildren<QSpinBox*>();
    // The two boxes are reached by index below, so the test stops here if the group holds another
    // number of them.
    ASSERT_EQ(spins.size(), 2);
    spins[0]->setValue(4);
    spins[1]->setValue(6);
    BoxNamed(page, "в норме")->click();
    EXPECT_EQ(spins[0]->value(), 0);
    EXPECT_EQ(spins[1]->value(), 0);
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::VerticalAnteriorNormal - 1].flag);
    EXPECT_FALSE(card.occlusion[O::VerticalIncisalDisocclusion - 1].flag);
    EXPECT_EQ(card.occlusion[O::VerticalGapMm - 1].code, 0);

    // "глубокая" unticks a ticked vertical group and zeroes its boxes.
    page = Show(wizard, "21.4.2.1");
    ClickGroupTitle(Group(page, "вертикальная резцовая дизокклюзия"));
    // value(0) gives null for an empty list where operator[] would assert, so the next line can
    // report a missing box.
    QSpinBox* gap = Group(page, "вертикальная резцовая дизокклюзия")->findChildren<QSpinBox*>().value(0);
    ASSERT_NE(gap, nullptr);
    gap->setValue(5);
    ClickGroupTitle(Group(page, "глубокая резцовая окклюзия"));
    EXPECT_FALSE(Group(page, "вертикальная резцовая дизокклюзия")->isChecked());
    EXPECT_EQ(gap->value(), 0);
    BoxNamed(page, ">1/2")->click();
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::DeepIncisalOcclusion - 1].flag);
    EXPECT_TRUE(card.occlusion[O::DeepOverlapHalf - 1].flag);
    EXPECT_FALSE(card.occlusion[O::DeepOverlapThird - 1].flag);
    // The card still held this flag from the first half of the test, so the page opened with "в
    // норме" ticked. Its false value here shows that ticking a finding also clears a normal state
    // that came from the card.
    EXPECT_FALSE(card.occlusion[O::VerticalAnteriorNormal - 1].flag);
}

// Lateral disocclusion against its normal box; the cross-bite columns, one finding per side,
// against theirs, which stores nothing.
TEST(RusianCardClosing, LateralSectionsClickSequences)
{
    // Right and left may be ticked together here, so {"G", "R", "L"} keeps all three. Ticking "N"
    // clears the group with its sides, and ticking "G" after "N" brings the group back without a
    // side.
    RunSequences("21.4.2.2",
                 [](QWidget* page) {
                     Controls c;
                     c.byName = {{"G", Group(page, "дизокклюзия")},
                                 {"R", BoxNamed(page, "справа")},
                                 {"L", BoxNamed(page, "слева")},
                                 {"N", BoxNamed(page, "в норме")}};
                     return c;
                 },
                 {
                     {{"G", "R", "L"}, {"G", "R", "L"}},
                     {{"G", "R", "N"}, {"N"}},
                     {{"N", "G"}, {"G"}},
                     {{"N", "G", "L"}, {"G", "L"}},
                 });
    const auto crossbite = [](QWidget* page) {
        Controls c;
        // The eight cells are told apart by their position in the child list: first the four of
        // the right side, then the four of the left. A change in the order in which the page
        // creates them would mix up the names below. The ninth box is not named by position; "в
        // норме" is found by its text.
        const QList<QCheckBox*> table =
            Group(page, "21.4.3.2. Боковой отдел зубных рядов ")->findChildren<QCheckBox*>();
        EXPECT_EQ(table.size(), 9);
        const char* const names[8] = {"Rpal", "Rling", "Rvu", "Rvl", "Lpal", "Lling", "Lvu", "Lvl"};
        // The bound on table.size() keeps the loop inside the list when the count check above has
        // failed, since that check does not stop the lambda.
        for (int i = 0; i < 8 && i < table.size(); ++i)
            c.byName[names[i]] = table[i];
        c.byName["N"] = BoxNamed(page, "в норме");
        c.byName["S"] = Group(page, "21.4.3.2. Боковой отдел зубных рядов ");
        return c;
    };
    // The sides are independent: "Rling" then "Rpal" leaves "Rpal", but "Rling" and "Lling" stay
    // together. "N" empties both columns and leaves the section ticked, so "S" remains in the
    // result. Unticking the section itself clears its table, which gives the empty set in the last
    // sequence.
    RunSequences("21.4.3.2", crossbite,
                 {
                     {{"S", "Rling", "Rpal"}, {"S", "Rpal"}},
                     {{"S", "Rling", "Lling"}, {"S", "Rling", "Lling"}},
                     {{"S", "Rvu", "Lvl", "N"}, {"S", "N"}},
                     {{"S", "N", "Lvu"}, {"S", "Lvu"}},
                     {{"S", "Rvl", "S"}, {}},
                 });

    // The section and the table are stored.
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.4.3.2");
    Controls c = crossbite(page);
    c.Click("S");
    c.Click("Lling");
    c.Click("Rvu");
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::Crossbite - 1].flag);
    // The order in the card is that of the names above: "Lling" is the second of its side, so i is
    // 1, and "Rvu" the third, so i is 2. The checks of the other offsets prove that no
    // neighbouring field was written.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(card.occlusion[O::CrossbiteLeft + i - 1].flag, i == 1) << i;
        EXPECT_EQ(card.occlusion[O::CrossbiteRight + i - 1].flag, i == 2) << i;
    }
    // "в норме" is not stored: over an empty table it changes no field, and it comes back
    // unticked.
    RusianCardData empty;
    // The section has to open ticked, because its boxes are disabled otherwise and click() does
    // nothing on a disabled button.
    empty.occlusion[O::Crossbite - 1].flag = true;
    const QByteArray before = Serialised(empty);
    RusianCardWizard other(nullptr, &empty, QStringLiteral("T"), nullptr);
    page = Show(other, "21.4.3.2");
    BoxNamed(page, "в норме")->click();
    EXPECT_TRUE(BoxNamed(page, "в норме")->isChecked());
    LeaveForQuietPage(other);
    EXPECT_EQ(Serialised(empty), before);
    page = Show(other, "21.4.3.2");
    EXPECT_FALSE(BoxNamed(page, "в норме")->isChecked());
}

// The offset of the aesthetic centre: a title click resets and locks both offsets; an offset
// takes a value while a direction of its arch is ticked, one direction per arch.
TEST(RusianCardClosing, OffsetsFollowTheirDirections)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.4.3.1");
    // The reference stays valid while the wizard lives and names the controls of the page shown
    // last, so c is used again below after the page has been rebuilt. Pointers copied out of it
    // have to be fetched again after each Show.
    const RusianCardWizard::ClosingControls& c = wizard.GetClosingControls();
    ASSERT_TRUE(c.upperOffset && c.lowerOffset && c.upperDirection[0] && c.upperDirection[1] &&
                c.lowerDirection[0] && c.lowerDirection[1]);
    RussianGroupBox* group = Group(page, "Cмещение косметического центра ");
    ClickGroupTitle(group);
    EXPECT_TRUE(group->isChecked());
    for (QSpinBox* offset : {c.upperOffset.data(), c.lowerOffset.data()}) {
        EXPECT_EQ(offset->value(), 0);
        EXPECT_FALSE(offset->isEnabled());
    }
    c.upperDirection[0]->click();
    EXPECT_TRUE(c.upperOffset->isEnabled());
    EXPECT_FALSE(c.lowerOffset->isEnabled());
    c.upperOffset->setValue(3);
    // Changing the direction within an arch keeps the 3 and leaves the offset open, since the arch
    // still has a direction. Clicking the same direction twice, as done for the lower arch below,
    // leaves none, and then the offset is zeroed and locked.
    c.upperDirection[1]->click();
    EXPECT_FALSE(c.upperDirection[0]->isChecked());
    EXPECT_TRUE(c.upperOffset->isEnabled());
    EXPECT_EQ(c.upperOffset->value(), 3);
    c.lowerDirection[0]->click();
    c.lowerOffset->setValue(2);
    c.lowerDirection[0]->click();
    EXPECT_EQ(c.lowerOffset->value(), 0);
    EXPECT_FALSE(c.lowerOffset->isEnabled());
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::MidlineShift - 1].flag);
    // Index 1 of upperDirection was ticked last, so index 0 is the right direction and index 1 the
    // left one.
    EXPECT_TRUE(card.occlusion[O::MidlineShiftUpperLeft - 1].flag);
    EXPECT_FALSE(card.occlusion[O::MidlineShiftUpperRight - 1].flag);
    EXPECT_EQ(card.occlusion[O::MidlineShiftUpperMm - 1].code, 3);

    // "в норме" unticks the group and clears its boxes and offsets.
    page = Show(wizard, "21.4.3.1");
    // The lock is worked out from the stored directions when the page is built: the upper arch has
    // one in the card, the lower has none.
    EXPECT_TRUE(c.upperOffset->isEnabled());
    EXPECT_FALSE(c.lowerOffset->isEnabled());
    BoxNamed(page, "в норме")->click();
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(card.occlusion[O::TransverseAnteriorNormal - 1].flag);
    // All four directions are checked besides the group's own flag, because a direction left
    // behind would come back ticked when the group is used again.
    for (int number : {O::MidlineShift, O::MidlineShiftUpperLeft, O::MidlineShiftUpperRight,
                       O::MidlineShiftLowerLeft, O::MidlineShiftLowerRight})
        EXPECT_FALSE(card.occlusion[number - 1].flag) << number;
    EXPECT_EQ(card.occlusion[O::MidlineShiftUpperMm - 1].code, 0);

    // Ticking the normal box after the group again; ticking the group unticks the normal box.
    RunSequences(
        "21.4.3.1",
        [](QWidget* p) {
            Controls s;
            s.byName = {{"G", Group(p, "Cмещение косметического центра ")}, {"N", BoxNamed(p, "в норме")}};
            return s;
        },
        {{{"G", "N"}, {"N"}}, {{"N", "G"}, {"G"}}});
}

// Pages whose stored values tick both a finding and its normal box show both: the option
// slots do not run while a page is built.
TEST(RusianCardClosing, StoredFindingAndNormalBothShow)
{
    // The seeds write both flags into the card directly, since clicking would untick one of them.
    // The place of "нет" depends on the array: index 3 in jawAsymmetry, but index 0 in cleft.
    const struct
    {
        const char* key;
        std::function<void(RusianCardClosingTestC&)> seed;
        const char* finding; // a box, or a group when group is set
        bool group;
        const char* normal;
    } cases[] = {
        {"21.4.2.1",
         [](RusianCardClosingTestC& c) {
             c.occlusion[O::VerticalIncisalDisocclusion - 1].flag =
                 c.occlusion[O::VerticalAnteriorNormal - 1].flag = true;
         },
         "вертикальная резцовая дизокклюзия", true, "в норме"},
        {"21.4.2.1",
         [](RusianCardClosingTestC& c) {
             c.occlusion[O::DirectIncisalOcclusion - 1].flag =
                 c.occlusion[O::VerticalAnteriorNormal - 1].flag = true;
         },
         "прямая резцовая окклюзия", false, "в норме"},
        {"21.4.2.2",
         [](RusianCardClosingTestC& c) {
             c.occlusion[O::LateralDisocclusion - 1].flag = c.occlusion[O::VerticalLateralNormal - 1].flag =
                 true;
         },
         "дизокклюзия", true, "в норме"},
        {"21.4.3.1",
         [](RusianCardClosingTestC& c) {
             c.occlusion[O::MidlineShift - 1].flag = c.occlusion[O::TransverseAnteriorNormal - 1].flag = true;
         },
         "Cмещение косметического центра ", true, "в норме"},
        {"22.1.1", [](RusianCardClosingTestC& c) { c.jawAsymmetry[0] = c.jawAsymmetry[3] = true; }, "верхний", false, "нет"},
        {"22.1.2", [](RusianCardClosingTestC& c) { c.cleft[2] = c.cleft[0] = true; }, "нёба", false, "нет"},
        {"22.1.2", [](RusianCardClosingTestC& c) { c.cleft[1] = c.cleft[0] = true; }, "альвеолярного отростка", true, "нет"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.key) + " " + one.finding);
        RusianCardData card;
        one.seed(card);
        const QByteArray before = Serialised(card);
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        // Alone and inside the page that holds it.
        for (const char* key : {one.key, "card"}) {
            QWidget* page = Show(wizard, key);
            // Labels such as "в норме" occur in several sections of the whole card, so the boxes
            // are searched inside the entry's own page and not in the page that was shown.
            QWidget* sub = wizard.EntryPage(E(one.key));
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(one.group ? Group(sub, one.finding)->isChecked()
                                  : BoxNamed(sub, one.finding)->isChecked());
            EXPECT_TRUE(BoxNamed(sub, one.normal)->isChecked());
            (void)page;
            LeaveForQuietPage(wizard);
            // Both flags must also survive the write back: opening and leaving a page must not
            // settle a contradiction that the user has not touched.
            EXPECT_EQ(Serialised(card), before);
        }
    }
}

// The age is the completed years between the birth date and the picture date, empty when it
// cannot be told; it follows the date as it is entered and is stored as shown.
TEST(RusianCardClosing, XrayAges)
{
    // -1 stands for an age that cannot be told: a date is null or the birth comes after the
    // picture. From 2008-12-31 to 2015-01-01 the years differ by 7, but the birthday is still to
    // come, so the age is 6. Someone born on 29 February completes the eighth year on 2020-02-29,
    // not the day before. The 115 years of the last row are held at 99.
    const struct
    {
        QDate birth, picture;
        int age;
    } ages[] = {
        {QDate(), QDate(2015, 1, 1), -1},
        {QDate(2008, 6, 15), QDate(), -1},
        {QDate(2008, 12, 31), QDate(2015, 1, 1), 6},
        {QDate(2008, 1, 1), QDate(2015, 1, 1), 7},
        {QDate(2008, 1, 2), QDate(2015, 1, 1), 6},
        {QDate(2012, 2, 29), QDate(2020, 2, 28), 7},
        {QDate(2012, 2, 29), QDate(2020, 2, 29), 8},
        {QDate(2020, 1, 1), QDate(2015, 1, 1), -1},
        {QDate(1900, 1, 1), QDate(2015, 1, 1), 99},
    };
    for (const auto& one : ages)
        EXPECT_EQ(RusianCardWizard::CompletedYears(one.birth, one.picture), one.age)
            << one.birth.toString().toStdString() << " " << one.picture.toString().toStdString();

    for (const char* key : {"22.1", "22.2"}) {
        SCOPED_TRACE(key);
        // Items 22.1 and 22.2 follow the same rules on different fields, and this flag picks the
        // pair of fields and controls for the whole pass.
        const bool optg = std::string(key) == "22.1";
        RusianCardData card;
        card.birthDate = QDate(2008, 12, 31);
        (optg ? card.orthopantomogramDate : card.lateralDate) = QDate(2015, 1, 1);
        (optg ? card.orthopantomogramCode : card.lateralCode) = 44; // stale
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        Show(wizard, key);
        const RusianCardWizard::ClosingControls& c = wizard.GetClosingControls();
        QSpinBox* age = optg ? c.optgAge : c.lateralAge;
        RusianCardDateEdit* date = optg ? c.optgDate : c.lateralDate;
        ASSERT_TRUE(age && date);
        EXPECT_TRUE(age->isReadOnly());
        // The page works the age out from the two dates, 6 here, and pays no attention to the 44
        // stored in the card.
        EXPECT_EQ(age->value(), 6);
        // 2015-12-31 is the seventh birthday, so the age changes on this very day. It must follow
        // the editor at once, before anything is written to the card.
        date->setDate(QDate(2015, 12, 31));
        EXPECT_EQ(age->value(), 7);
        LeaveForQuietPage(wizard);
        EXPECT_EQ(optg ? card.orthopantomogramCode : card.lateralCode, 7);
        EXPECT_EQ(optg ? card.orthopantomogramDate : card.lateralDate, QDate(2015, 12, 31));

        // Without a birth date the age is empty and stored as 0.
        card.birthDate = QDate();
        Show(wizard, key);
        // Show has built a new page, so the pointer taken from the first one must be replaced
        // before use.
        age = optg ? c.optgAge : c.lateralAge;
        ASSERT_NE(age, nullptr);
        EXPECT_EQ(age->text().trimmed(), QString());
        LeaveForQuietPage(wizard);
        // The -1 for an unknown age is not written: the empty box is stored as 0, although the
        // picture date is still set.
        EXPECT_EQ(optg ? card.orthopantomogramCode : card.lateralCode, 0);
    }
}

// Dates never entered stay null through a visit of item 22; a null lateral date counts as filled.
TEST(RusianCardClosing, NullXrayDatesStayNull)
{
    RusianCardData card;
    card.birthDate = QDate(2010, 5, 5);
    const QByteArray before = Serialised(card);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    // The list takes the X-ray pages alone and inside the pages that stack them. Qt's date editors
    // hold no null date, so "not set" has to survive as a state of its own; without it a mere
    // visit would store a date nobody entered.
    for (const char* key : {"22", "22.1", "22.2", "frontal", "card"}) {
        SCOPED_TRACE(key);
        Show(wizard, key);
        LeaveForQuietPage(wizard);
        EXPECT_TRUE(card.orthopantomogramDate.isNull());
        EXPECT_TRUE(card.lateralDate.isNull());
        EXPECT_TRUE(card.frontalDate.isNull());
        EXPECT_EQ(Serialised(card), before);
    }
    // The state starts as Empty so that Filled can only come from SectionState, whose return value
    // tells whether the entry has a state at all.
    RusianCardData::FillState state = RusianCardData::Empty;
    ASSERT_TRUE(RusianCardWizard::SectionState(card, E("22.2"), state));
    EXPECT_EQ(state, RusianCardData::Filled);
    EXPECT_EQ(wizard.EntryItem(E("22.2"))->foreground(0).color(),
              RusianCardWizard::SectionColor(card, E("22.2")));

    // The frontal date set on its own page is stored by that page alone.
    QWidget* page = Show(wizard, "frontal");
    auto* edit = page->findChild<RusianCardDateEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setDate(QDate(2021, 4, 9));
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.frontalDate, QDate(2021, 4, 9));
}

// The cleft and the bone findings: "нет" against the findings, one side at most.
TEST(RusianCardClosing, XrayFindings)
{
    // A side can be taken off while the group stays ticked, as {"A", "L", "L"} shows. "N" clears
    // the palate, the group and its side in one click.
    RunSequences("22.1.2",
                 [](QWidget* page) {
                     Controls c;
                     c.byName = {{"P", BoxNamed(page, "нёба")},
                                 {"A", Group(page, "альвеолярного отростка")},
                                 {"R", BoxNamed(page, "правосторонняя")},
                                 {"L", BoxNamed(page, "левосторонняя")},
                                 {"B", BoxNamed(page, "двусторонняя")},
                                 {"N", BoxNamed(page, "нет")}};
                     return c;
                 },
                 {
                     {{"P", "A", "L", "N"}, {"N"}},
                     {{"A", "R", "L"}, {"A", "L"}},
                     {{"A", "L", "L"}, {"A"}},
                     {{"N", "P"}, {"P"}},
                     {{"N", "A"}, {"A"}},
                 });
    // Several findings may stand together, "U" and "T" for instance, and only "N" excludes them.
    RunSequences("22.1.1",
                 [](QWidget* page) {
                     Controls c;
                     c.byName = {{"U", BoxNamed(page, "верхний")},
                                 {"D", BoxNamed(page, "нижний")},
                                 {"T", BoxNamed(page, "ВНЧС")},
                                 {"N", BoxNamed(page, "нет")}};
                     return c;
                 },
                 {{{"U", "T", "N"}, {"N"}}, {{"N", "D"}, {"D"}}, {{"U", "U"}, {}}});

    for (const char* key : {"22.1.3", "22.1.4"}) {
        SCOPED_TRACE(key);
        const bool destruction = std::string(key) == "22.1.3";
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, key);
        auto* area = page->findChild<QLineEdit*>();
        ASSERT_NE(area, nullptr);
        // Typing through key events works only on an enabled editor, so this also shows that the
        // field is open on a new card.
        QTest::keyClicks(area, QStringLiteral("1.6, 2.6"));
        BoxNamed(page, "нет")->click();
        EXPECT_TRUE(area->text().isEmpty());
        EXPECT_FALSE(area->isEnabled());
        // Unticking "нет" opens the field again but does not bring back the text: the clearing is
        // final, not a way of hiding it.
        BoxNamed(page, "нет")->click();
        EXPECT_TRUE(area->isEnabled());
        EXPECT_TRUE(area->text().isEmpty());

        LeaveForQuietPage(wizard);
        EXPECT_TRUE((destruction ? card.boneDestructionText : card.septumAtrophyText).empty());
        EXPECT_FALSE(destruction ? card.boneDestruction : card.septumAtrophy);

        // A stored "нет" beside a stored text opens empty and locked, and stores the empty text.
        (destruction ? card.boneDestruction : card.septumAtrophy) = true;
        (destruction ? card.boneDestructionText : card.septumAtrophyText) = L"3.6";
        // This is a case where a visit alone changes the card: "3.6" is dropped because the stored
        // "нет" wins over the text. A record that is to come back unchanged must therefore not
        // hold both.
        page = Show(wizard, key);
        area = page->findChild<QLineEdit*>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->text().isEmpty());
        EXPECT_FALSE(area->isEnabled());
        LeaveForQuietPage(wizard);
        EXPECT_TRUE((destruction ? card.boneDestructionText : card.septumAtrophyText).empty());
        EXPECT_TRUE(destruction ? card.boneDestruction : card.septumAtrophy);
    }
}

// The functional tests: one choice per row, codes 1 to n, 0 for none or a code out of range.
TEST(RusianCardClosing, FunctionalTests)
{
    RusianCardData card;
    // Each of the first three codes is one above its row's last choice: the rows have 4, 2 and 3
    // choices. The fourth code, 2, is valid and opens "без напряжения" ticked.
    card.functionalTests[0] = 5;
    card.functionalTests[1] = 3;
    card.functionalTests[2] = 4;
    card.functionalTests[3] = 2;
    card.verticalGap[0] = 3.456f;
    card.verticalGap[1] = 120.0f;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "23");
    for (const char* text :
         {"улучшился", "не изменился", "ухудшился", "выдвижение невозможно", "возможен:", "невозможен",
          "выравнивается", "не изменяется", "смещение усиливается", "с напряжением"})
        EXPECT_FALSE(BoxNamed(page, text)->isChecked()) << text;
    EXPECT_TRUE(BoxNamed(page, "без напряжения")->isChecked());
    BoxNamed(page, "улучшился")->click();
    BoxNamed(page, "ухудшился")->click();
    EXPECT_FALSE(BoxNamed(page, "улучшился")->isChecked());
    BoxNamed(page, "невозможен")->click();
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.functionalTests[0], 3);
    EXPECT_EQ(card.functionalTests[1], 2);
    // Nobody clicked in this row: the 4 matched no box when the page was built, and leaving wrote
    // 0 for a row without a tick.
    EXPECT_EQ(card.functionalTests[2], 0);
    EXPECT_EQ(card.functionalTests[3], 2);
    // The spin boxes round to two decimals and stop at 99.99, and leaving stores what they show,
    // so 3.456 becomes 3.46 and 120 becomes 99.99 without an edit.
    EXPECT_FLOAT_EQ(card.verticalGap[0], 3.46f);
    EXPECT_FLOAT_EQ(card.verticalGap[1], 99.99f);

    page = Show(wizard, "23.1.1");
    // The row holds 3 from the visit before, so this click takes the tick off. The boxes exclude
    // each other but, unlike radio buttons, can be left without a choice, which is stored as 0.
    BoxNamed(page, "ухудшился")->click();
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.functionalTests[0], 0);
}

// The diagnosis code, the plan and the consent with its date, time and two answers.
TEST(RusianCardClosing, DiagnosisAndConsent)
{
    RusianCardData card;
    card.examinationTexts[2] = L"основной";
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "25");
    const RusianCardWizard::ClosingControls& c = wizard.GetClosingControls();
    ASSERT_TRUE(c.diagnosisCode);
    EXPECT_EQ(c.diagnosisCode->currentIndex(), 0);
    c.diagnosisCode->setCurrentIndex(
        c.diagnosisCode->findText(QStringLiteral("K07.3 Аномалии положения зубов")));
    const QList<QTextEdit*> texts = page->findChildren<QTextEdit*>();
    // The first editor belongs to examinationTexts[2] and the second to examinationTexts[4]; the
    // entries between and around them are not shown on this page.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0]->toPlainText(), QStringLiteral("основной"));
    texts[1]->setPlainText(QStringLiteral("сопутствующий"));
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.diagnosisCode, 16);
    EXPECT_EQ(card.examinationTexts[2], L"основной");
    EXPECT_EQ(card.examinationTexts[4], L"сопутствующий");
    Show(wizard, "25");
    ASSERT_TRUE(c.diagnosisCode);
    EXPECT_EQ(c.diagnosisCode->currentText(), QStringLiteral("K07.3 Аномалии положения зубов"));
    c.diagnosisCode->setCurrentIndex(0);
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.diagnosisCode, 0);

    // A new consent: nothing ticked, the date not set; leaving stores nothing.
    const QByteArray before = Serialised(card);
    page = Show(wizard, "27");
    ASSERT_TRUE(c.consentDate && c.consentTime);
    // The card has no consent time yet, and the editor must carry that as a state of its own.
    // Otherwise leaving the page would store a date and time that nobody chose, and the byte
    // comparison below would fail.
    EXPECT_TRUE(c.consentDate->IsNotSet());
    EXPECT_FALSE(BoxNamed(page, "Получено согласие")->isChecked());
    EXPECT_FALSE(BoxNamed(page, "Получен отказ")->isChecked());
    LeaveForQuietPage(wizard);
    EXPECT_EQ(Serialised(card), before);
    EXPECT_TRUE(card.consentDateTime.isNull());

    page = Show(wizard, "27");
    c.consentDate->setDate(QDate(2021, 3, 5));
    c.consentTime->setTime(QTime(14, 30));
    BoxNamed(page, "Получено согласие")->click();
    // The two answers do not exclude each other, unlike the "нет" boxes of the X-ray pages, so
    // both flags are expected to be set.
    BoxNamed(page, "Получен отказ")->click();
    LeaveForQuietPage(wizard);
    EXPECT_EQ(card.consentDateTime, QDateTime(QDate(2021, 3, 5), QTime(14, 30)));
    // The answers live in the diary array, which they share with the marks of the diary form. Code
    // that writes one group must leave the other's slots alone.
    EXPECT_TRUE(card.diary[RusianCardData::kConsentGivenFlag]);
    EXPECT_TRUE(card.diary[RusianCardData::kConsentRefusedFlag]);
    page = Show(wizard, "27");
    EXPECT_EQ(c.consentDate->date(), QDate(2021, 3, 5));
    EXPECT_EQ(c.consentTime->time(), QTime(14, 30));
    EXPECT_TRUE(BoxNamed(page, "Получено согласие")->isChecked());
    EXPECT_TRUE(BoxNamed(page, "Получен отказ")->isChecked());
    LeaveForQuietPage(wizard);
}

// The diary form: a press in a box inverts its mark in the card at once and crosses the box.
TEST(RusianCardClosing, JournalPresses)
{
    RusianCardData card;
    card.diary[0] = true; // the consent's flags stay as they are
    // The picture keeps working on this card through the pointer, so the card is declared first
    // and outlives it.
    RussianJurnalPicture picture(&card, nullptr);
    picture.resize(850, 330);
    EXPECT_EQ(picture.minimumSize(), QSize(850, 330));
    EXPECT_EQ(picture.focusPolicy(), Qt::StrongFocus);
    // QRect built from two points includes both corners, so a box covers 13 by 12 pixels: x from
    // 430 to 442 and y from 49 to 60.
    EXPECT_EQ(RussianJurnalPicture::Box(1), QRect(QPoint(430, 49), QPoint(442, 60)));
    EXPECT_EQ(RussianJurnalPicture::Box(48), QRect(QPoint(746, 291), QPoint(758, 302)));
    EXPECT_TRUE(RussianJurnalPicture::Box(0).isEmpty());
    // No two boxes overlap.
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 48; ++b)
            EXPECT_FALSE(RussianJurnalPicture::Box(a).intersects(RussianJurnalPicture::Box(b)))
                << a << " " << b;

    // The points are in widget coordinates; (436, 55), for example, lies inside box 1. The numbers
    // do not simply run down the form: mark 43 is at y 240 and mark 40 further down at 270. The
    // button makes no difference, and the rows with mark 0 press beside the boxes.
    const struct
    {
        QPoint at;
        Qt::MouseButton button;
        int mark; // 0: none
    } presses[] = {
        {{436, 55}, Qt::LeftButton, 1},     {{470, 150}, Qt::LeftButton, 25},
        {{450, 100}, Qt::LeftButton, 0},    {{401, 79}, Qt::RightButton, 4},
        {{786, 185}, Qt::MiddleButton, 36}, {{436, 240}, Qt::LeftButton, 43},
        {{436, 270}, Qt::LeftButton, 40},   {{414, 79}, Qt::LeftButton, 0},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.mark);
        const RusianCardData before = card;
        QTest::mousePress(&picture, press.button, {}, press.at);
        QTest::mouseRelease(&picture, press.button, {}, press.at);
        // Between two bools != works as exclusive or, so the expected value is the old one,
        // inverted for the pressed mark alone. With mark 0 the right side is false for each flag,
        // and JournalFlag is not called for a mark that does not exist.
        for (int flag = 0; flag < 50; ++flag)
            EXPECT_EQ(card.diary[flag],
                      before.diary[flag] != (press.mark && flag == RusianCardData::JournalFlag(press.mark)))
                << flag;
    }
    // The cross of mark 1 over its box, none over an unticked box.
    const QImage image = picture.grab().toImage();
    // Widget positions are used as pixel positions in the image, which holds at a device pixel
    // ratio of 1.
    const auto dark = [&image](QPoint p) { return qGray(image.pixel(p)) < 80; };
    // The middle of 49 to 60 is 54.5, between two rows of pixels, so either row may carry the
    // crossing. The two points after it lie one pixel inside the upper corners and catch the ends
    // of both strokes.
    EXPECT_TRUE(dark(QPoint(436, 54)) || dark(QPoint(436, 55)));
    EXPECT_TRUE(dark(QPoint(431, 50)));
    EXPECT_TRUE(dark(QPoint(441, 50)));
    EXPECT_FALSE(dark(RussianJurnalPicture::Box(2).center()));
    if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
        image.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") + QStringLiteral("/journal.png"));
    // A second press unticks.
    QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(436, 55));
    EXPECT_FALSE(card.diary[RusianCardData::JournalFlag(1)]);
    EXPECT_TRUE(card.diary[0]);
    EXPECT_FALSE(card.diary[1]);

    // On its page, the marks go into the card with the press and stay after the page is left.
    RusianCardData other;
    other.diary[0] = true;
    other.diary[1] = false;
    RusianCardWizard wizard(nullptr, &other, QStringLiteral("T"), nullptr);
    Show(wizard, "29");
    RussianJurnalPicture* journal = wizard.GetClosingControls().journal;
    ASSERT_NE(journal, nullptr);
    QTest::mousePress(journal, Qt::LeftButton, {}, QPoint(436, 55));
    // Mark 1 is kept in slot 2, behind the two consent answers. It is read before the page is
    // left, to show that the press alone stored it.
    EXPECT_TRUE(other.diary[2]);
    LeaveForQuietPage(wizard);
    // The whole card holds both the consent page and the diary form, so leaving it writes the
    // consent answers with the marks present. Neither may overwrite the other.
    Show(wizard, "card");
    LeaveForQuietPage(wizard);
    EXPECT_TRUE(other.diary[0]);
    EXPECT_FALSE(other.diary[1]);
    EXPECT_TRUE(other.diary[2]);
}

namespace {

// Every field of items 21.4 to 29 with a value of its own that its pages show as stored.
void RusianCardClosingTestSeed(RusianCardClosingTestC& c)
{
    for (int i = 0; i < RusianCardClosingTestC::kOcclusionFieldCount; ++i) {
        // The codes stay within 0 to 49 (index 8 gives 56 % 50 = 6) and the values between 0.25
        // and 10.25 in steps of 1 from a quarter. A value that a spin box had to round or limit
        // would come back changed and break the comparison.
        c.occlusion[i].flag = i % 3 == 0;
        c.occlusion[i].code = (i * 7) % 50;
        c.occlusion[i].value = static_cast<float>(i % 11) + 0.25f;
    }
    // One finding per exclusive pair or column.
    c.occlusion[O::DeepOverlapHalf - 1].flag = true;
    c.occlusion[O::DeepOverlapThird - 1].flag = false;
    c.occlusion[O::MidlineShiftUpperLeft - 1].flag = true;
    c.occlusion[O::MidlineShiftUpperRight - 1].flag = false;
    c.occlusion[O::MidlineShiftLowerLeft - 1].flag = false;
    c.occlusion[O::MidlineShiftLowerRight - 1].flag = true;
    for (int i = 0; i < 4; ++i) {
        c.occlusion[O::CrossbiteLeft + i - 1].flag = i == 2;
        c.occlusion[O::CrossbiteRight + i - 1].flag = i == 0;
    }
    // The ages below must be the ones that the pages work out, because leaving stores the computed
    // age. The first picture is one day before the thirteenth birthday, so its code is 12; the
    // second is on the birthday, so its code is 13.
    c.birthDate = QDate(2006, 7, 20);
    c.orthopantomogramDate = QDate(2019, 7, 19);
    c.orthopantomogramCode = 12;
    c.lateralDate = QDate(2019, 7, 20);
    c.lateralCode = 13;
    c.frontalDate = QDate(2020, 2, 29);
    c.jawAsymmetry[1] = c.jawAsymmetry[2] = true;
    c.cleft[1] = c.cleft[2] = c.cleft[5] = true;
    // The two findings take opposite forms: a text without "нет", and "нет" with an empty text.
    // Both together would not come back, since the page drops the text when "нет" is set.
    c.boneDestruction = false;
    c.boneDestructionText = L"1.6, 2.6";
    c.septumAtrophy = true;
    c.septumAtrophyText.clear();
    for (int i = 0; i < 36; ++i)
        c.lateralValues[i] = static_cast<float>(i) * 0.5f;
    c.lateralGroupFlags[4] = true;
    // Each code lies within its row's choices, and the gaps have at most two decimals; other
    // values would be altered by a visit.
    c.functionalTests[0] = 4;
    c.functionalTests[1] = 1;
    c.functionalTests[2] = 3;
    c.functionalTests[3] = 2;
    c.verticalGap[0] = 4.5f;
    c.verticalGap[1] = 1.75f;
    // The line break checks that a text of several lines survives the editor and the study file.
    c.examinationTexts[0] = L"КТ\nТРГ";
    c.examinationTexts[1] = L"не показан";
    c.examinationTexts[2] = L"дистальная окклюзия";
    c.examinationTexts[3] = L"тоже не показан";
    c.examinationTexts[4] = L"гингивит";
    c.examinationTexts[5] = L"и этот";
    c.diagnosisCode = 16;
    c.planTexts[0] = L"не показан";
    c.planTexts[1] = L"брекет-система";
    c.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(14, 30));
    for (int i = 0; i < 50; ++i)
        c.diary[i] = i % 4 == 1 || i == 0;
    c.textBlockC[3] = L"не показан";
}

} // namespace

// Every page of 21.4 to 29, alone and stacked in its sections and in the whole card, writes
// back what it was built from; the study then saves, loads and saves again the same.
TEST(RusianCardClosing, EveryFieldComesBack)
{
    std::vector<const char*> keys;
    for (const CardPages::Page& page : CardPages::PagesOfItems21_4To29())
        keys.push_back(page.key);
    // The count guards the coverage of the loop below, so it has to be raised when a page is added
    // to these items.
    ASSERT_EQ(keys.size(), 28u);
    keys.push_back("frontal");
    keys.push_back("21");
    keys.push_back("card");
    RusianCardData seeded;
    RusianCardClosingTestSeed(seeded);
    // The expected bytes come from a second card that no page ever touches.
    const QByteArray expected = Serialised(seeded);

    Study study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
    scene->rusianCardData = new RusianCardData();
    RusianCardData& card = *scene->rusianCardData;
    RusianCardClosingTestSeed(card);
    {
        // The block ends the wizard's life before the study is saved.
        RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            Show(wizard, key);
            LeaveForQuietPage(wizard);
            // One wizard goes through all the keys on the same card, and comparing after each
            // visit makes the trace name the first page that altered something.
            EXPECT_EQ(Serialised(card).toHex(), expected.toHex());
        }
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray first = SaveStudy(study, dir.filePath(QStringLiteral("first.qel")));
    Study reopened(false);
    ASSERT_TRUE(LoadInto(reopened, dir.filePath(QStringLiteral("first.qel"))));
    ASSERT_GE(reopened.GetGeometryCount(), 1);
    RusianCardData* back = reopened.GetGeometry(0)->rusianCardData;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Serialised(*back).toHex(), expected.toHex());
    {
        // Reopened, the pages show it again and write it back the same.
        RusianCardWizard wizard(&reopened, back, QStringLiteral("T"), nullptr);
        Show(wizard, "card");
        LeaveForQuietPage(wizard);
        EXPECT_EQ(Serialised(*back).toHex(), expected.toHex());
    }
    const QByteArray again = SaveStudy(reopened, dir.filePath(QStringLiteral("again.qel")));
    const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(first);
    const std::vector<WriterTest::Chunk> b = WriterTest::ListChunks(again);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Chunks are compared by position, so the order of the ids must agree before the payloads
        // can mean anything; a mismatch ends the test.
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700) // the save history
            continue;
        if (a[i].id == 0xb00) { // the checksum counter first
            // The first four bytes are the counter, which may differ between two saves; the rest
            // of the payload has to agree.
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload.toHex(), b[i].payload.toHex()) << "chunk " << std::hex << a[i].id;
    }
}
