// The medical card wizard: its tree and frame, navigation by item and topic, the page life
// (which savers run when a page is left, a builder that fails), the tree colours and the
// "show only unfilled" option, and that opening and closing the card changes no stored byte.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "geometry/geometry.h"
#include "rusiancardpagesupport.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"
#include "studies/writer_support.h"
#include "support/testutil.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using Mivo::Components::RusianCardDateEdit;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RussianGroupBox;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;
using WriterTest::Chunk;
using WriterTest::ListChunks;

using RusianCardPagesTest::E;
using RusianCardPagesTest::LoadInto;
using RusianCardPagesTest::SaveStudy;
using RusianCardPagesTest::Serialised;

namespace {

// Turns an entry index into its key so that a failed comparison prints a readable name. A negative
// index, which stands for no entry, gives "(none)" instead of reading before the start of the
// table.
std::string KeyOf(int entry)
{
    return entry >= 0 ? RusianCardWizard::Entries()[entry].key : "(none)";
}

// Goes from the tree's current item to its entry index and from there to the key, so the tests
// check what the tree has selected. The page shown is a separate matter, which they compare
// through CurrentPage and EntryPage.
std::string CurrentKey(const RusianCardWizard& wizard)
{
    return KeyOf(wizard.EntryOf(wizard.Tree()->currentItem()));
}

// Counts the savers every entry runs, in the order they run.
struct SaverSpy
{
    // Keys are appended in call order. Moving to a page also leaves the one before it and so
    // records savers, which is why the tests clear this list just before the step they measure.
    std::vector<std::string> calls;
    // Gives each entry a saver that logs its key. The lambdas hold a pointer to this spy, so it
    // must stay at the same address for as long as the wizard can still leave a page.
    void Install(RusianCardWizard& wizard)
    {
        // The index is captured by value, so each saver logs its own entry and not the final value
        // of the loop counter.
        for (int i = 0; i < RusianCardWizard::kEntryCount; ++i)
            wizard.SetPageSaver(i, [this, i] { calls.push_back(KeyOf(i)); });
    }
};

// Makes std::string values out of the literals, so that comparing with the spy's list goes by
// content. Vectors of char pointers would compare addresses.
std::vector<std::string> Keys(std::initializer_list<const char*> keys)
{
    return std::vector<std::string>(keys.begin(), keys.end());
}

// Without a study and without a card the wizard has to make a card itself and still open
// completely. The counts below pin the shape of the tree, so adding or removing an entry means
// changing them too.
TEST(RusianCardWizard, TreeFrameAndFirstPage)
{
    RusianCardWizard wizard(nullptr, nullptr, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    ASSERT_NE(wizard.Card(), nullptr); // a new card of its own
    // The test takes ownership of the card the wizard made and deletes it at the end of the scope,
    // so the wizard must not delete it as well.
    std::unique_ptr<RusianCardData> owned(wizard.Card());
    // Three empty names leave the two separating blanks.
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА -   "));
    EXPECT_EQ(wizard.windowModality(), Qt::ApplicationModal);

    QTreeWidget* tree = wizard.Tree();
    // The heading starts with a Latin P, which looks the same as the Cyrillic letter U+0420. The
    // check after this one compares the code point, because retyping the heading on a Russian
    // keyboard would change it without any visible difference.
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Pазделы медицинской карты"));
    EXPECT_EQ(tree->headerItem()->text(0).at(0), QChar(0x50)); // Latin capital P
    EXPECT_EQ(tree->topLevelItemCount(), 12);
    int count = 0, toolTips = 0;
    // The iterator visits items at every depth, so the 103 below includes the sub-items, while the
    // 12 above counts only the top level.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        ++count;
        toolTips += (*it)->toolTip(0).isEmpty() ? 0 : 1;
        // An item with children must start expanded. A leaf passes through the first half of the
        // condition, since being expanded means nothing for it.
        EXPECT_TRUE(!(*it)->childCount() || (*it)->isExpanded()) << (*it)->text(0).toStdString();
    }
    EXPECT_EQ(count, 103);
    EXPECT_EQ(toolTips, 13);
    // The label must hold exactly three U+00AC characters. They are part of the expected text and
    // have to survive any editing of the labels.
    EXPECT_EQ(wizard.EntryItem(E("21.3.4"))->text(0).count(QChar(0xAC)), 3);
    EXPECT_EQ(wizard.EntryItem(E("25"))->text(0), QStringLiteral("25.  КЛИНИЧЕСКИЙ ДИАГНОЗ"));
    // The key "frontal" has no number, so its place in the tree can't be read from it: it belongs
    // under item 22, beside 22.1 and 22.2.
    EXPECT_EQ(wizard.EntryItem(E("frontal"))->parent(), wizard.EntryItem(E("22")));

    // The whole card is current and shown, stacking the item pages 1 to 27 and 29.
    EXPECT_EQ(CurrentKey(wizard), "card");
    ASSERT_NE(wizard.CurrentPage(), nullptr);
    EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E("card")));
    EXPECT_EQ(wizard.PageArea()->widget(), wizard.CurrentPage());
    // findChild returns the match nearest to the page, so this is the outer box, although the item
    // pages stacked inside have group boxes of their own.
    auto* box = wizard.CurrentPage()->findChild<RussianGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("Медицинская карта"));
    EXPECT_FALSE(box->isCheckable());
    // Entries 0 and 1 are the whole card and the passport part. From index 2 on each entry,
    // sub-items included, has its page while the whole card is shown.
    for (int entry = 2; entry < RusianCardWizard::kEntryCount; ++entry)
        EXPECT_NE(wizard.EntryPage(entry), nullptr) << KeyOf(entry);
    // The passport part stacks the same items on a page of its own. That page isn't built along
    // with the whole card, so its entry has none here.
    EXPECT_EQ(wizard.EntryPage(E("passport")), nullptr);
    // An item page not written yet: its titled empty box.
    auto* item3 = wizard.EntryPage(E("3"))->findChild<RussianGroupBox*>();
    ASSERT_NE(item3, nullptr);
    EXPECT_EQ(item3->title(), QStringLiteral("3. Пол"));
    // The options start with colours on and nothing hidden. The colour and hiding tests further
    // down rely on this starting state.
    EXPECT_TRUE(wizard.ShowColorsBox()->isChecked());
    EXPECT_FALSE(wizard.ShowOnlyUnfilledBox()->isChecked());
}

// The passport part stacks the pages of items 1 to 18 (with their sub-items) in one box.
TEST(RusianCardWizard, PassportPartStacksItems1To18)
{
    // Here the caller supplies the card, so it stays on the stack of the test and the wizard works
    // on it directly.
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("passport")));
    QWidget* page = wizard.CurrentPage();
    ASSERT_NE(page, nullptr);
    // The search stops at direct children, so that the boxes of the single items, which lie
    // deeper, can't be taken for the box of the passport part.
    auto* box = page->findChild<RussianGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("ПАСПОРТНАЯ ЧАСТЬ"));
    std::vector<std::string> stacked;
    // QObject lists children in the order they were added, so this loop checks the sequence of the
    // pages as well as their presence. Children that are no entry's page, such as a layout, match
    // nothing and are passed over, while a page stacked twice would appear twice.
    for (QObject* child : box->children())
        for (int entry = 0; entry < RusianCardWizard::kEntryCount; ++entry)
            if (child == wizard.EntryPage(entry))
                stacked.push_back(KeyOf(entry));
    EXPECT_EQ(stacked, Keys({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                             "16", "17", "18"}));
    // The sub-items are missing from the list above because they are no direct children of the
    // box. They must still exist somewhere inside the page, within the page of their item.
    for (const char* key : {"17.1", "17.2", "18.1", "18.2", "18.3"})
        EXPECT_TRUE(wizard.EntryPage(E(key)) && page->isAncestorOf(wizard.EntryPage(E(key)))) << key;
    // An entry has a page only while that page is part of what is shown. The whole card was shown
    // when the wizard opened, but its page is gone after the switch to the passport part.
    EXPECT_EQ(wizard.EntryPage(E("19")), nullptr);
    EXPECT_EQ(wizard.EntryPage(E("card")), nullptr);
}

// The large size is chosen only when the desktop is larger than it in both directions.
TEST(RusianCardWizard, SizeFollowsTheDesktop)
{
    // The rows stand on both sides of the limit. 1367x769 exceeds 1366x768 by one pixel each way
    // and gets the large size, while exactly 1366x768 gets 800x600. 1920x768 fails by its height
    // alone and 1366x1200 by its width alone.
    const struct
    {
        QSize desktop, size;
    } cases[] = {{{1367, 769}, {1366, 768}},
                 {{1366, 768}, {800, 600}},
                 {{1920, 768}, {800, 600}},
                 {{1366, 1200}, {800, 600}},
                 {{1920, 1080}, {1366, 768}}};
    for (const auto& c : cases)
        EXPECT_EQ(RusianCardWizard::SizeForDesktop(c.desktop), c.size)
            << c.desktop.width() << "x" << c.desktop.height();
}

// Covers the four navigation buttons, including both ends of the tree, where a click must leave
// the current entry as it is.
TEST(RusianCardWizard, NavigationByItemAndTopic)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    const struct
    {
        const char* from;
        const char* button; // "<<", "<", ">", ">>"
        const char* to;
    } cases[] = {
        {"29", ">", "29"},         {"card", "<", "card"},      {"19.3", "<<", "19"},
        {"19", "<<", "passport"},  {"1", "<<", "passport"},    {"passport", "<<", "card"},
        {"card", "<<", "card"},    {"18.2", ">>", "19"},       {"passport", ">>", "19"},
        {"27", ">>", "29"},        {"29", ">>", "29"},         {"18.3", ">", "19"},
        {"19", "<", "18.3"},       {"22.2", ">", "frontal"},   {"frontal", ">", "23"},
        {"card", ">", "passport"}, {"card", ">>", "passport"}, {"21.4.3.2", ">>", "22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.button);
        // Each row selects its own start, so the rows don't depend on one another. The assertion
        // after this line makes sure that the click is measured from that start.
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E(c.from)));
        ASSERT_EQ(CurrentKey(wizard), c.from);
        const std::string b = c.button;
        QPushButton* button = b == "<<"  ? wizard.PrevTopicButton()
                              : b == "<" ? wizard.PrevItemButton()
                              : b == ">" ? wizard.NextItemButton()
                                         : wizard.NextTopicButton();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(CurrentKey(wizard), c.to);
        // The page shown is the new entry's.
        EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E(c.to)));
        // Needed beside the comparison above, which would also hold if both pointers were null.
        EXPECT_NE(wizard.CurrentPage(), nullptr);
    }
    // The row of the current entry within its parent is kept in the card's first field.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("19.3")));
    // Rows count from zero, so 19.3, the third child of 19, gives 2. Moving through the tree
    // therefore writes to the card even when no page changes a value.
    EXPECT_EQ(card.headerValue, 2);
}

// Hiding an entry affects the view of the tree and not the order used by the buttons, so stepping
// on from 2 must land on the hidden 3 and build its page.
TEST(RusianCardWizard, HiddenEntriesAreStillReached)
{
    RusianCardData card;
    card.sex = 1; // item 3 filled
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.ShowOnlyUnfilledBox()->setChecked(true);
    // The rest of the test means nothing unless item 3 is really hidden at this point, hence the
    // assertion that stops it.
    ASSERT_TRUE(wizard.EntryItem(E("3"))->isHidden());
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("2")));
    QTest::mouseClick(wizard.NextItemButton(), Qt::LeftButton);
    EXPECT_EQ(CurrentKey(wizard), "3");
    ASSERT_NE(wizard.CurrentPage(), nullptr);
    EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E("3")));
}

// Each page left runs exactly its savers, in order; a page is rebuilt when it is shown again.
TEST(RusianCardWizard, LeavingAPageRunsItsSavers)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    SaverSpy spy;
    spy.Install(wizard);
    // A page doesn't simply run the saver of its own entry. The whole card runs those of items 1
    // to 27 and none for 29 or for sub-items, 21.4.1 and 21.4.3 run those of their two parts, 23.1
    // runs the one of its parent 23, and 17 runs its own without 17.1 or 17.2. The pages of 29 and
    // 21.2.4 run none.
    const struct
    {
        const char* shown;
        std::vector<std::string> savers;
    } cases[] = {
        {"card", Keys({"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                       "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})},
        {"passport", Keys({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                           "16", "17", "18"})},
        {"29", {}},
        {"21.2.4", {}},
        {"frontal", Keys({"frontal"})},
        {"21.4.1", Keys({"21.4.1.1", "21.4.1.2"})},
        {"21.4.3", Keys({"21.4.3.1", "21.4.3.2"})},
        {"23", Keys({"23"})},
        {"23.1", Keys({"23"})},
        {"17", Keys({"17"})},
        {"19.9.1", Keys({"19.9.1"})},
    };
    // The first row uses the page that the wizard showed on opening, so nothing is selected for
    // it. This also covers leaving the opening page.
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (!first) {
            wizard.Tree()->setCurrentItem(wizard.EntryItem(E(c.shown)));
            ASSERT_EQ(wizard.CurrentPage(), wizard.EntryPage(E(c.shown)));
        }
        first = false;
        // Cleared after arriving, because from the second row on the move here has just left page
        // 12 and logged its savers.
        spy.calls.clear();
        // Item 12 is the common destination. No row starts from it, so this is a real change of
        // page each time.
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("12")));
        EXPECT_EQ(spy.calls, c.savers);
    }

    // Redrawing the entry shown (as the unfilled option does) saves its page and builds it anew.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("5")));
    // QPointer becomes null when the widget is destroyed. A plain pointer would not show that, and
    // the new page could even be given the same address.
    QPointer<QWidget> before = wizard.CurrentPage();
    spy.calls.clear();
    wizard.ShowOnlyUnfilledBox()->setChecked(true);
    EXPECT_EQ(spy.calls, Keys({"5"}));
    // No event loop runs between the change of the option and this check, so the old page has to
    // be deleted at once and not through deleteLater.
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E("5")));
}

// The date of the frontal page is checked in both directions: a date left unset must stay null,
// and a date entered must reach the card without changing another stored field.
TEST(RusianCardWizard, FrontalPageStoresOnlyItsDate)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("frontal")));
    auto* edit = wizard.CurrentPage()->findChild<RusianCardDateEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("not set"));
    // Taken while the page is open and its date is unset. Leaving the page runs its saver, which
    // must write back a null date and not a date the editor holds internally.
    const QByteArray untouched = Serialised(card);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("22")));
    EXPECT_TRUE(card.frontalDate.isNull());
    EXPECT_EQ(Serialised(card), untouched);

    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("frontal")));
    // The earlier edit went away with its page, so it has to be looked up again on the page built
    // now.
    edit = wizard.CurrentPage()->findChild<RusianCardDateEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setDate(QDate(2024, 3, 5));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(card.frontalDate, QDate(2024, 3, 5));
    // The expected card is a new one with just two dates set. fillDate is copied so that cards
    // made at different moments can't differ by it, which leaves a field written by mistake as the
    // only possible difference.
    RusianCardData expected;
    expected.fillDate = card.fillDate;
    expected.frontalDate = QDate(2024, 3, 5);
    EXPECT_EQ(Serialised(card), Serialised(expected));
}

// The editor has to keep a null date apart from real ones. The text, the date returned and the
// first step are checked because each could reveal a substitute date.
TEST(RusianCardDateEdit, NullShowsNotSetAndComesBackNull)
{
    RusianCardDateEdit edit(nullptr);
    edit.SetCardDate(QDate());
    EXPECT_EQ(edit.text(), QStringLiteral("not set"));
    EXPECT_TRUE(edit.CardDate().isNull());
    // The colour rules treat 1 January 2000 as the date of a new editor, but the editor itself
    // must show it and return it as an ordinary date, not as unset.
    edit.SetCardDate(QDate(2000, 1, 1));
    EXPECT_EQ(edit.CardDate(), QDate(2000, 1, 1));
    EXPECT_EQ(edit.text(), QStringLiteral("01.01.2000"));
    edit.SetCardDate(QDate());
    edit.stepBy(1); // the first step of a field not set goes to today
    EXPECT_EQ(edit.CardDate(), QDate::currentDate());
    // A time without a date gives a null result, so a valid 10:00 can't turn an unset date into a
    // set one.
    EXPECT_TRUE(RusianCardDateEdit::CombineDateTime(QDate(), QTime(10, 0)).isNull());
    EXPECT_EQ(RusianCardDateEdit::CombineDateTime(QDate(2020, 2, 3), QTime(10, 5)),
              QDateTime(QDate(2020, 2, 3), QTime(10, 5)));
}

// An exception in a page builder must stay inside the wizard: the entry becomes current, no page
// is shown, and the buttons go on working from there.
TEST(RusianCardWizard, BuilderThatThrowsLeavesNavigationWorking)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    SaverSpy spy;
    spy.Install(wizard);
    // The builder fails after it has already attached a widget to its parent, which is the case
    // where something could be left behind. Going back to item 6 later in the test makes it fail a
    // second time.
    wizard.SetPageBuilder(E("6"), [](QWidget* parent) -> QWidget* {
        new QWidget(parent); // made before the failure: goes with it
        throw std::runtime_error("page failed");
    });
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("5")));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("6")));
    EXPECT_EQ(CurrentKey(wizard), "6");
    // The selection and the page part ways here: the tree stays on 6 while there is no page, so
    // the buttons must work from the tree item.
    EXPECT_EQ(wizard.CurrentPage(), nullptr);
    // Drops the saver of item 5, logged on the way to 6, so that the next click shows what leaving
    // a failed page runs.
    spy.calls.clear();
    QTest::mouseClick(wizard.NextItemButton(), Qt::LeftButton);
    EXPECT_EQ(CurrentKey(wizard), "7");
    ASSERT_NE(wizard.CurrentPage(), nullptr);
    EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E("7")));
    EXPECT_TRUE(spy.calls.empty()); // the page that failed had nothing to save
    // Leaves the intact page 7, whose saver must run although the page being opened fails again.
    QTest::mouseClick(wizard.PrevItemButton(), Qt::LeftButton);
    EXPECT_EQ(spy.calls, Keys({"7"}));
    // A scroll area has internal child widgets of its own, so the count is compared with that of a
    // fresh one and not with zero. A higher count would be a widget left over from the failed
    // builds.
    EXPECT_EQ(wizard.PageArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
              QScrollArea().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
}

// Esc rejects the dialog, which writes the shown page back exactly like closing the window.
TEST(RusianCardWizard, EscapeSavesLikeClosing)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "close");
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        SaverSpy spy;
        spy.Install(wizard);
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("19.3")));
        spy.calls.clear();
        // exec blocks until the dialog ends, so the closing action is queued beforehand and runs
        // as soon as the dialog's event loop starts.
        QTimer::singleShot(0, &wizard, [&] {
            if (escape)
                QTest::keyClick(&wizard, Qt::Key_Escape);
            else
                wizard.close();
        });
        EXPECT_EQ(wizard.exec(), QDialog::Rejected);
        // Exactly one call: the way out through reject and close must not save the same page
        // twice.
        EXPECT_EQ(spy.calls, Keys({"19.3"}));
        // The page is already gone when exec returns, although the wizard object still exists.
        EXPECT_EQ(wizard.CurrentPage(), nullptr);
        EXPECT_EQ(wizard.PageArea()->widget(), nullptr);
        // With the area empty, later switches do nothing.
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("20")));
        EXPECT_EQ(wizard.CurrentPage(), nullptr);
        EXPECT_EQ(spy.calls, Keys({"19.3"}));
    }
}

// The X-ray findings that exclude each other, on controls made as their pages make them.
TEST(RusianCardWizard, ExclusiveXrayFindings)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    // The controls live on a separate widget and not on a page built by the wizard. The rules
    // depend only on the pointers handed over below.
    QWidget page;
    auto* up = new QCheckBox(QStringLiteral("верхний"), &page);
    auto* down = new QCheckBox(QStringLiteral("нижний"), &page);
    auto* tmj = new QCheckBox(QStringLiteral("ВНЧС"), &page);
    auto* none = new QCheckBox(QStringLiteral("нет"), &page);
    auto* palate = new QCheckBox(QStringLiteral("нёба"), &page);
    auto* cleftNone = new QCheckBox(QStringLiteral("нет"), &page);
    auto* process = new RussianGroupBox(QStringLiteral("альвеолярного отростка"), &page);
    process->setCheckable(true);
    auto* side = new QCheckBox(QStringLiteral("правосторонняя"), process);
    auto* atrophyNone = new QCheckBox(QStringLiteral("нет"), &page);
    auto* area = new QLineEdit(&page);
    // Filled through the reference, so the wizard itself sees the controls. Three of the boxes
    // carry the same caption "нет", so only the field a box is stored in tells which group it
    // clears.
    RusianCardWizard::XrayChoices& x = wizard.GetXrayChoices();
    x.asymmetryUp = up;
    x.asymmetryDown = down;
    x.asymmetryTmj = tmj;
    x.asymmetryNone = none;
    x.cleftPalate = palate;
    x.cleftNone = cleftNone;
    x.cleftProcess = process;
    x.atrophyNone = atrophyNone;
    x.atrophyArea = area;
    // Comes after the assignments, because the connections are made to the controls these fields
    // hold at the time of the call.
    wizard.ConnectXrayChoices();

    up->setChecked(true);
    tmj->setChecked(true);
    // Ticking "нет" has to clear both findings set just before it. The third one, down, was not
    // ticked and must stay so.
    none->setChecked(true);
    EXPECT_FALSE(up->isChecked() || down->isChecked() || tmj->isChecked());
    down->setChecked(true); // unticks "нет" only
    EXPECT_FALSE(none->isChecked());
    EXPECT_TRUE(down->isChecked());
    up->setChecked(true);
    // Only ticking a box acts on the others. Taking a finding back must neither clear a neighbour
    // nor tick "нет" in its place.
    up->setChecked(false); // unticking changes no other box
    EXPECT_TRUE(down->isChecked());
    EXPECT_FALSE(none->isChecked());

    palate->setChecked(true);
    process->SetChecked(true);
    side->setChecked(true);
    cleftNone->setChecked(true);
    EXPECT_FALSE(palate->isChecked());
    EXPECT_FALSE(process->isChecked());
    EXPECT_FALSE(side->isChecked()); // the group's side boxes go with it
    // Qt's group box emits clicked for a user's click but not for setChecked, so the signal is
    // sent by hand here to imitate one.
    process->setChecked(true);
    emit process->clicked(true);
    EXPECT_FALSE(cleftNone->isChecked());

    // Ticking "нет" empties the field and disables it. Unticking enables it again but doesn't
    // bring the 3.6 back, so the cleared text is lost for good.
    area->setText(QStringLiteral("3.6"));
    atrophyNone->setChecked(true);
    EXPECT_TRUE(area->text().isEmpty());
    EXPECT_FALSE(area->isEnabled());
    atrophyNone->setChecked(false);
    EXPECT_TRUE(area->isEnabled());
    EXPECT_TRUE(area->text().isEmpty());
}

// --- Colours. ---

using RusianCardWizardTestState = RusianCardData::FillState;
// Short names keep the tables below readable. With the default colours the tree shows filled as
// green, empty as red, partly filled as orange and not applicable as cyan.
constexpr RusianCardWizardTestState F = RusianCardData::Filled;
constexpr RusianCardWizardTestState Em = RusianCardData::Empty;
constexpr RusianCardWizardTestState RusianCardWizardTestP = RusianCardData::PartlyFilled;
constexpr RusianCardWizardTestState N = RusianCardData::NotApplicable;

// Returns the state through SectionState's output argument. An entry that has no state makes the
// expectation fail, and the preset Em is returned so that the caller can go on.
RusianCardWizardTestState StateOf(const RusianCardData& card, const char* key)
{
    RusianCardWizardTestState s = Em;
    EXPECT_TRUE(RusianCardWizard::SectionState(card, E(key), s)) << key;
    return s;
}

// Sets what items 2 to 16 need to count as filled. Item 4 is left out on purpose, because a null
// birth date already counts as filled.
void FillPassport2To16(RusianCardData& c)
{
    c.firstName = L"И";
    c.lastName = L"П";
    c.patronymic = L"С";
    c.sex = 1;
    // Starts at 1 because the region in element 0 doesn't count towards item 5.
    for (int i = 1; i < 8; ++i)
        c.registration[i] = L"x";
    c.locality = c.maritalStatus = c.education = c.employment = 1;
    c.workPlace = L"w";
    c.insurancePolicy[0] = c.insurancePolicy[1] = L"p";
    c.insuranceAccount = L"a";
    c.insuranceOrganisation = L"o";
    c.passport[0] = c.passport[1] = c.passport[2] = L"d";
    c.paymentKind = 2;
    // Has to be more than a single blank, which would leave item 16 partly filled.
    c.benefitCode = L"7";
}

// One fixture per rule row: the card change, the entry, and the state the tree shows.
TEST(RusianCardWizard, SectionRules)
{
    // Read once and copied into the lambdas, so all rows that depend on the current day use the
    // same one.
    const QDate today = QDate::currentDate();
    // Dates have rules of their own. A null date counts as filled in 4, 22.2 and 27, while 1
    // January 2000, the value of a new editor, counts as empty in 4 and 27. Today is empty for
    // 22.2 but filled for frontal, where a date after today is partly filled. Not applicable parts
    // are left out of a sum, so one filled complaint group is enough for 18.
    const struct
    {
        const char* name;
        std::function<void(RusianCardData&)> change;
        const char* key;
        RusianCardWizardTestState state;
    } cases[] = {
        {"item 1 always", [](RusianCardData& c) { c.fillDate = QDate(); }, "1", F},
        {"new card item 2", [](RusianCardData&) {}, "2", Em},
        {"one name", [](RusianCardData& c) { c.lastName = L"П"; }, "2", RusianCardWizardTestP},
        {"null birth date", [](RusianCardData&) {}, "4", F},
        {"birth date of a new editor", [](RusianCardData& c) { c.birthDate = QDate(2000, 1, 1); }, "4", Em},
        {"region alone does not count", [](RusianCardData& c) { c.registration[0] = L"r"; }, "5", Em},
        {"benefit code one blank", [](RusianCardData& c) { c.benefitCode = L" "; }, "16", RusianCardWizardTestP},
        {"benefit code", [](RusianCardData& c) { c.benefitCode = L"1"; }, "16", F},
        {"not referred 17.1", [](RusianCardData&) {}, "17.1", N},
        {"not referred 17", [](RusianCardData&) {}, "17", Em},
        {"referred, one text",
         [](RusianCardData& c) {
             // The referral makes 17.1 and 17.2 applicable. A main diagnosis without complications
             // then leaves item 17 half done.
             c.referred = true;
             c.mainDiagnosis = L"d";
         },
         "17", RusianCardWizardTestP},
        {"no complaint group", [](RusianCardData&) {}, "18", N},
        {"aesthetic only", [](RusianCardData& c) { c.complaints[0] = true; }, "18", F},
        {"functional ticked, nothing in it",
         [](RusianCardData& c) {
             // Ticking element 2 opens the functional group, which is then expected to have
             // content. Being empty, it pulls 18 down from filled to partly filled, although the
             // aesthetic group is complete.
             c.complaints[0] = true;
             c.complaints[2] = true;
         },
         "18", RusianCardWizardTestP},
        {"functional: mandible shift",
         [](RusianCardData& c) {
             c.complaints[2] = true;
             c.moreComplaints[1] = true;
         },
         "18.3", F},
        {"anamnesis 19.1-19.5 filled, the rest n/a",
         [](RusianCardData& c) {
             // Items 19.1 to 19.5 use elements 0, 1, 2, 4 and 5, so element 3 is skipped. 19.6 to
             // 19.9 don't apply on a new card and don't hold the total back.
             for (int i : {0, 1, 2, 4, 5})
                 c.anamnesis[i] = 1;
         },
         "19", F},
        {"anamnesis 19.9 partly",
         [](RusianCardData& c) {
             for (int i : {0, 1, 2, 4, 5})
                 c.anamnesis[i] = 1;
             // Earlier treatment makes 19.9 applicable. The duration fills 19.9.1 but 19.9.2 stays
             // empty, so 19.9 is partly filled and so is 19, even with the first five items
             // complete.
             c.treatedBefore = true;
             c.earlierTreatmentDuration = 2;
         },
         "19", RusianCardWizardTestP},
        {"anamnesis one filled one empty", [](RusianCardData& c) { c.anamnesis[0] = 1; }, "19", RusianCardWizardTestP},
        {"anamnesis all empty", [](RusianCardData&) {}, "19", Em},
        {"19.8 other without text",
         [](RusianCardData& c) {
             // The tick for another disease needs its text. Alone it counts as nothing, so the
             // state is empty and not partly filled.
             c.diseasesApply = true;
             c.moreDiseases[7] = true;
         },
         "19.8", Em},
        {"20.1 partly, 20.2 empty", [](RusianCardData& c) { c.frontFace[0] = 60; }, "20", RusianCardWizardTestP},
        {"21.3.3 from its diastema", [](RusianCardData& c) { c.upperDiastema = 1.5f; }, "21.3.3", RusianCardWizardTestP},
        {"21.3: partly contact counts as not filled", [](RusianCardData& c) { c.upperDiastema = 1.5f; },
         "21.3", Em},
        {"21.3 one filled", [](RusianCardData& c) { c.archSizes[3] = 30.0f; }, "21.3", RusianCardWizardTestP},
        {"21.4 one part partly",
         [](RusianCardData& c) {
             // One partly filled part makes 21.4 partly filled. Item 21.3 works differently: in
             // the row with the diastema its partly filled part counts as not filled and the
             // result is empty.
             c.occlusion[8].flag = true; /* O9: 21.4.1.1 */
         },
         "21.4", RusianCardWizardTestP},
        {"21.4.3.1 normal", [](RusianCardData& c) { c.occlusion[46].flag = true; }, "21.4.3.1", F},
        {"21.4.3.1 shift without side", [](RusianCardData& c) { c.occlusion[45].flag = true; }, "21.4.3.1",
         Em},
        {"21.4.3.1 shift with a side",
         [](RusianCardData& c) {
             // The shift in element 45 needs a side such as element 47. The row before has the
             // shift alone and gives empty, while "normal" in element 46 needs no companion.
             c.occlusion[45].flag = true;
             c.occlusion[47].flag = true;
         },
         "21.4.3.1", F},
        {"21 one part partly", [](RusianCardData& c) { c.tongue = 1; }, "21", RusianCardWizardTestP},
        {"22.1 partly, 22.2 filled (null date)", [](RusianCardData& c) { c.jawAsymmetry[0] = true; }, "22",
         RusianCardWizardTestP},
        {"22.2 null date", [](RusianCardData&) {}, "22.2", F},
        {"22.2 today", [today](RusianCardData& c) { c.lateralDate = today; }, "22.2", Em},
        {"frontal after today", [today](RusianCardData& c) { c.frontalDate = today.addDays(1); }, "frontal",
         RusianCardWizardTestP},
        {"frontal today", [today](RusianCardData& c) { c.frontalDate = today; }, "frontal", F},
        {"23.1 partly gives 23 partly", [](RusianCardData& c) { c.functionalTests[0] = 1; }, "23", RusianCardWizardTestP},
        {"23 empty", [](RusianCardData&) {}, "23", Em},
        {"25 code and one text",
         [](RusianCardData& c) {
             // Item 25 needs the code and the texts 2 and 4. With text 4 missing it is partly
             // filled.
             c.diagnosisCode = 3;
             c.examinationTexts[2] = L"c";
         },
         "25", RusianCardWizardTestP},
        {"27 null consent", [](RusianCardData&) {}, "27", F},
        {"27 new editor consent",
         [](RusianCardData& c) { c.consentDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0)); }, "27", Em},
        {"29 first two marks do not count", [](RusianCardData& c) { c.diary[0] = c.diary[1] = true; }, "29",
         Em},
        {"29 a mark", [](RusianCardData& c) { c.diary[2] = true; }, "29", F},
        {"passport new card", [](RusianCardData&) {}, "passport", RusianCardWizardTestP},
        {"passport 2-16 filled, 17 orange, 18 cyan",
         [](RusianCardData& c) {
             // The passport part can be filled although 17 is only partly filled and 18 doesn't
             // apply. The row after this one drops the referral, which makes 17 empty, and that is
             // enough to lower the result to partly filled.
             FillPassport2To16(c);
             c.referred = true;
             c.mainDiagnosis = L"d";
         },
         "passport", F},
        {"passport 2-16 filled, 17 red", [](RusianCardData& c) { FillPassport2To16(c); }, "passport", RusianCardWizardTestP},
    };
    // Each row starts from a new card, so no change carries over to the next row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        c.change(card);
        EXPECT_EQ(StateOf(card, c.key), c.state);
    }
    // The whole-card entry has no colour.
    RusianCardData card;
    RusianCardWizardTestState s = F;
    // The false return is what says that there is no state, so s must not be used after it. The
    // matching colour is an invalid QColor, which differs from all the state colours.
    EXPECT_FALSE(RusianCardWizard::SectionState(card, E("card"), s));
    EXPECT_FALSE(RusianCardWizard::SectionColor(card, E("card")).isValid());
}

// The rows decided by one field or one set of fields: a new card gives the row's starting
// state, the change gives filled.
TEST(RusianCardWizard, SingleFieldRows)
{
    using C = RusianCardData;
    // Sections that depend on a flag start as not applicable, and their rows set the flag together
    // with the content. Several rows set an element far into its array, such as
    // dentalFormula[259], diary[49] or toothAnomalies[11][15], so a scan that stops too early
    // leaves the section empty and fails.
    const struct
    {
        const char* key;
        RusianCardWizardTestState start;
        std::function<void(C&)> fill;
    } rows[] = {
        {"3", Em, [](C& c) { c.sex = 2; }},
        {"5", Em,
         [](C& c) {
             // Element 0, the region, stays empty here, and the item is still filled by the other
             // seven.
             for (int i = 1; i < 8; ++i)
                 c.registration[i] = L"x";
         }},
        {"6", Em, [](C& c) { c.locality = 1; }},
        {"7", Em, [](C& c) { c.maritalStatus = 4; }},
        {"8", Em, [](C& c) { c.education = 9; }},
        {"9", Em, [](C& c) { c.employment = 6; }},
        {"10", Em, [](C& c) { c.workPlace = L"w"; }},
        {"11", Em, [](C& c) { c.insurancePolicy[0] = c.insurancePolicy[1] = L"p"; }},
        {"12", Em, [](C& c) { c.insuranceAccount = L"s"; }},
        {"13", Em, [](C& c) { c.insuranceOrganisation = L"o"; }},
        {"14", Em, [](C& c) { c.passport[0] = c.passport[1] = c.passport[2] = L"d"; }},
        {"15", Em, [](C& c) { c.paymentKind = 5; }},
        {"17.2", N,
         [](C& c) {
             c.referred = true;
             c.complications = L"c";
         }},
        {"18.1", N, [](C& c) { c.complaints[0] = true; }},
        {"18.2", N, [](C& c) { c.complaints[1] = true; }},
        {"18.3", N,
         [](C& c) {
             // A free text is enough for the functional group, without a tick in one of its listed
             // complaints.
             c.complaints[2] = true;
             c.otherFunctionalComplaint = L"x";
         }},
        {"19.1", Em, [](C& c) { c.anamnesis[0] = 4; }},
        {"19.2", Em, [](C& c) { c.anamnesis[1] = 1; }},
        {"19.3", Em, [](C& c) { c.anamnesis[2] = 3; }},
        {"19.4", Em, [](C& c) { c.anamnesis[4] = 8; }},
        {"19.5", Em, [](C& c) { c.anamnesis[5] = 6; }},
        {"19.6", N,
         [](C& c) {
             c.habitsApply = true;
             c.habits[4] = true;
         }},
        {"19.7", N,
         [](C& c) {
             c.congenitalAnomaliesApply = true;
             c.congenitalAnomalies[3] = true;
         }},
        {"19.8", N,
         [](C& c) {
             c.diseasesApply = true;
             c.diseases[12] = true;
         }},
        {"19.9", N,
         [](C& c) {
             // The parent needs both the duration and the appliance. The two rows after it set one
             // of them each and fill just the matching sub-item.
             c.treatedBefore = true;
             c.earlierTreatmentDuration = 2;
             c.earlierTreatmentAppliance = 1;
         }},
        {"19.9.1", N,
         [](C& c) {
             c.treatedBefore = true;
             c.earlierTreatmentDuration = 2;
         }},
        {"19.9.2", N,
         [](C& c) {
             c.treatedBefore = true;
             c.earlierTreatmentAppliance = 2;
         }},
        {"20.1.1", Em, [](C& c) { c.frontFace[0] = 120; }},
        {"20.1.2", Em, [](C& c) { c.frontFace[1] = c.frontFace[2] = c.frontFace[3] = 60; }},
        {"20.1.3", Em, [](C& c) { c.frontFace[4] = 1; }},
        {"20.1.7", Em, [](C& c) { c.frontFace[8] = 2; }},
        {"20.2.1", Em, [](C& c) { c.profileFace[0] = 3; }},
        {"20.2.4", Em, [](C& c) { c.profileFace[3] = 1; }},
        {"21.1.1", Em, [](C& c) { c.upperLipFrenulum[3] = true; }},
        {"21.1.2", Em, [](C& c) { c.lowerLipFrenulum[0] = true; }},
        {"21.1.3", Em, [](C& c) { c.tongueFrenulum[2] = true; }},
        {"21.1.4", Em, [](C& c) { c.tongue = 3; }},
        {"21.1.5", Em, [](C& c) { c.vestibule = 2; }},
        {"21.1.6", Em, [](C& c) { c.mucosa[6] = true; }},
        {"21.2.1", Em, [](C& c) { c.occlusionKind = 1; }},
        {"21.2.2", Em, [](C& c) { c.oralHygiene = 3; }},
        {"21.2.3", Em, [](C& c) { c.toothAnomalies[11][15] = 2; }},
        {"21.2.4", Em, [](C& c) { c.dentalFormula[259] = L"К"; }},
        {"21.3.1", Em, [](C& c) { c.archSizes[11] = 31.0f; }},
        {"21.3.2", Em,
         [](C& c) {
             c.archForms[0] = 0;
             c.archForms[1] = 3;
         }},
        {"21.3.3.1", Em, [](C& c) { c.upperDiastema = 2.0f; }},
        {"21.3.3.2", Em, [](C& c) { c.lowerDiastema = 1.0f; }},
        {"21.3.3.3", Em, [](C& c) { c.archGaps[2] = true; }},
        {"21.3.3.4", Em, [](C& c) { c.archGaps[9] = true; }},
        {"21.3.4", Em, [](C& c) { c.teethOrder[1] = true; }},
        {"21.3.5", Em, [](C& c) { c.archSymmetry[0] = true; }},
        {"21.4.1.1", Em, [](C& c) { c.occlusion[13].value = 2.5f; }},
        {"21.4.1.2", Em, [](C& c) { c.occlusion[24].flag = true; }},
        {"21.4.2.1", Em, [](C& c) { c.occlusion[40].flag = true; }},
        {"21.4.2.2", Em, [](C& c) { c.occlusion[44].flag = true; }},
        {"21.4.3.2", Em, [](C& c) { c.occlusion[60].flag = true; }},
        {"22.1.1", Em, [](C& c) { c.jawAsymmetry[3] = true; }},
        {"22.1.2", Em, [](C& c) { c.cleft[5] = true; }},
        {"22.1.3", Em, [](C& c) { c.boneDestructionText = L"1.6"; }},
        {"22.1.4", Em, [](C& c) { c.septumAtrophy = true; }},
        {"23.1.1", Em, [](C& c) { c.functionalTests[0] = 4; }},
        {"23.1.2", Em,
         [](C& c) {
             c.functionalTests[1] = 1;
             c.functionalTests[2] = 3;
         }},
        {"23.1.3", Em, [](C& c) { c.functionalTests[3] = 2; }},
        {"23.1.4", Em,
         [](C& c) {
             c.verticalGap[0] = 40.0f;
             c.verticalGap[1] = 2.0f;
         }},
        {"24", Em, [](C& c) { c.examinationTexts[0] = L"x"; }},
        {"25", Em,
         [](C& c) {
             // The complete counterpart of the row in the test above, where the code with text 2
             // alone gave partly filled.
             c.diagnosisCode = 1;
             c.examinationTexts[2] = c.examinationTexts[4] = L"x";
         }},
        {"26", Em, [](C& c) { c.planTexts[1] = L"x"; }},
        {"29", Em, [](C& c) { c.diary[49] = true; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        C card;
        // Checking the state before the change shows that the change filled the section and not a
        // default of the card.
        EXPECT_EQ(StateOf(card, row.key), row.start);
        row.fill(card);
        EXPECT_EQ(StateOf(card, row.key), F);
    }
}

// The wizard and the card each offer a colour for a section. They must agree on null dates, where
// it would be easy for one of them to report an empty field.
TEST(RusianCardWizard, NullDatesGiveTheSameColourAsTheCard)
{
    RusianCardData card; // null birth, lateral cephalogram and consent dates
    // Each pair holds the wizard's key and the card's key for one section. They are equal for
    // these three.
    for (const auto& k :
         {std::make_pair("4", "4"), std::make_pair("22.2", "22.2"), std::make_pair("27", "27")}) {
        EXPECT_EQ(RusianCardWizard::SectionColor(card, E(k.first)), QColor("green")) << k.first;
        EXPECT_EQ(RusianCardWizard::SectionColor(card, E(k.first)), card.GetItemColor(k.second)) << k.first;
    }
    // The same section with the date of a new editor turns red in both, so the green above comes
    // from the date being null and not from item 4 being green at all times.
    card.birthDate = QDate(2000, 1, 1);
    EXPECT_EQ(RusianCardWizard::SectionColor(card, E("4")), QColor("red"));
    EXPECT_EQ(card.GetItemColor("4"), QColor("red"));
}

TEST(RusianCardWizard, TreeColoursFollowTheOption)
{
    RusianCardData card;
    card.complaints[0] = true;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    // The brush of an item that nobody has coloured. Whole brushes are compared because switching
    // the colours off must take the brush away, and an item painted in the default text colour
    // would not be equal to this.
    const QBrush standard = QTreeWidgetItem().foreground(0);
    auto colour = [&](const char* key) { return wizard.EntryItem(E(key))->foreground(0).color(); };
    EXPECT_EQ(colour("1"), QColor("green"));
    EXPECT_EQ(colour("2"), QColor("red"));
    EXPECT_EQ(colour("16"), QColor("orange"));
    EXPECT_EQ(colour("17.1"), QColor("cyan"));
    EXPECT_EQ(colour("18"), QColor("green"));
    EXPECT_EQ(wizard.EntryItem(E("card"))->foreground(0), standard);

    wizard.ShowColorsBox()->setChecked(false);
    // Goes through all entries, so a single one that keeps its state colour after the option is
    // switched off is found.
    for (int i = 0; i < RusianCardWizard::kEntryCount; ++i)
        EXPECT_EQ(wizard.EntryItem(i)->foreground(0), standard) << KeyOf(i);
    wizard.ShowColorsBox()->setChecked(true);
    EXPECT_EQ(colour("2"), QColor("red"));
    EXPECT_EQ(wizard.EntryItem(E("card"))->foreground(0), standard);

    // A section filled on its page changes colour as soon as the page is left.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("2")));
    // Stands in for a user's input: the card changes only when the page of item 3 is left. That is
    // why the entry is still red while its page is open and green after the move to 4.
    wizard.SetPageSaver(E("3"), [&card] { card.sex = 2; });
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("3")));
    EXPECT_EQ(colour("3"), QColor("red"));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("4")));
    EXPECT_EQ(colour("3"), QColor("green"));
}

// Hiding is decided when the option changes, entry by entry, from the colour of the section. Four
// entries stay visible whatever their state.
TEST(RusianCardWizard, ShowOnlyUnfilledHidesFilledEntries)
{
    // The settings are one object shared by the whole process, so a colour changed here would
    // reach other tests if it were not put back.
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    RusianCardData card;
    card.sex = 1;
    card.complaints[0] = true; // 18 and 18.1 filled, 18.2 and 18.3 not applicable
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.ShowOnlyUnfilledBox()->setChecked(true);
    for (int i = 0; i < RusianCardWizard::kEntryCount; ++i) {
        const std::string key = KeyOf(i);
        // These four are exempt from hiding. Entry 1 and, with its null date, frontal are green
        // here and would vanish without the exemption.
        const bool fixed = key == "card" || key == "passport" || key == "1" || key == "frontal";
        const bool filled = RusianCardWizard::SectionColor(card, i) == QColor("green");
        EXPECT_EQ(wizard.EntryItem(i)->isHidden(), filled && !fixed) << key;
    }
    EXPECT_TRUE(wizard.EntryItem(E("3"))->isHidden());
    EXPECT_TRUE(wizard.EntryItem(E("18"))->isHidden());
    EXPECT_FALSE(wizard.EntryItem(E("2"))->isHidden());
    EXPECT_FALSE(wizard.EntryItem(E("frontal"))->isHidden()); // filled, never hidden
    EXPECT_FALSE(wizard.EntryItem(E("1"))->isHidden());
    // A section filled later is not hidden until the option changes again.
    wizard.SetPageSaver(E("2"), [&card] { card.firstName = card.lastName = card.patronymic = L"x"; });
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("2")));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("5")));
    EXPECT_FALSE(wizard.EntryItem(E("2"))->isHidden());
    wizard.ShowOnlyUnfilledBox()->setChecked(false);
    for (int i = 0; i < RusianCardWizard::kEntryCount; ++i)
        EXPECT_FALSE(wizard.EntryItem(i)->isHidden()) << KeyOf(i);
    wizard.ShowOnlyUnfilledBox()->setChecked(true);
    EXPECT_TRUE(wizard.EntryItem(E("2"))->isHidden());
    wizard.ShowOnlyUnfilledBox()->setChecked(false);

    // Roles set to equal colours match: with the empty colour equal to the filled one, the
    // empty entries go as well.
    const QColor savedEmpty = settings.patientCardColors[RusianCardData::Empty];
    // Shows that the filter compares colours and not states: once empty and filled share a colour,
    // an empty entry such as 5 is hidden like a filled one, while partly filled and not applicable
    // entries stay.
    settings.patientCardColors[RusianCardData::Empty] = settings.patientCardColors[RusianCardData::Filled];
    wizard.ShowOnlyUnfilledBox()->setChecked(true);
    // Put back right after the option is applied. The hiding has been done by then, so the checks
    // below still see its result.
    settings.patientCardColors[RusianCardData::Empty] = savedEmpty;
    EXPECT_TRUE(wizard.EntryItem(E("5"))->isHidden());     // empty
    EXPECT_FALSE(wizard.EntryItem(E("16"))->isHidden());   // partly filled
    EXPECT_FALSE(wizard.EntryItem(E("17.1"))->isHidden()); // not applicable
}

// --- Opening and closing changes nothing. ---

QString RusianCardWizardTestRunScript(const QString& script, const QStringList& arguments, bool& ok)
{
    // The script lies with the card tests and is found relative to the test data folder, so the
    // working directory of the test run doesn't matter.
    const QString path = QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("components/card/") + script);
    QProcess process;
    process.start(QStringLiteral("python3"), QStringList{path} + arguments);
    // A script that can't be started, runs longer than 60 seconds, crashes or returns a non-zero
    // code makes ok false. Both output streams are returned together, so the caller can show the
    // reason.
    ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The same chunks in the same order with the same payloads, apart from the save history and
// the checksum counter.
void ExpectSameSave(const QByteArray& a, const QByteArray& b)
{
    const std::vector<Chunk> ca = ListChunks(a), cb = ListChunks(b);
    // Stops at once on a different number of chunks, because the loop below indexes both lists
    // with the same counter.
    ASSERT_EQ(ca.size(), cb.size());
    for (size_t i = 0; i < ca.size(); ++i) {
        ASSERT_EQ(ca[i].id, cb[i].id) << i;
        // The content of chunk 0x2700 is left out, but its id and its position have been checked
        // by now.
        if (ca[i].id == 0x2700)
            continue;
        // The first four bytes of this chunk may differ between two saves. The rest of its payload
        // must be equal.
        if (ca[i].id == 0xb00) {
            EXPECT_EQ(ca[i].payload.mid(4), cb[i].payload.mid(4));
            continue;
        }
        // Compared as hex text so that a failure prints the differing bytes in readable form.
        EXPECT_EQ(ca[i].payload.toHex(), cb[i].payload.toHex()) << "chunk " << std::hex << ca[i].id;
    }
}

// Walks the whole card, the passport part and every entry once, then closes.
void OpenWalkAndClose(Study& study, RusianCardData* card)
{
    RusianCardWizard wizard(&study, card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    // Queued before exec, which blocks. The Esc at the end of the lambda is what lets exec return.
    QTimer::singleShot(0, &wizard, [&] {
        // One click more than there are steps from the first entry to the last. The surplus click
        // stays on 29, so each entry has been shown and left by the end, except 29, which the next
        // loop leaves.
        for (int i = 0; i < RusianCardWizard::kEntryCount; ++i)
            QTest::mouseClick(wizard.NextItemButton(), Qt::LeftButton);
        // From 29 it takes eleven topic steps back to the whole card: nine to reach 19, one to the
        // passport part and one more. The twelfth click stays there.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(wizard.PrevTopicButton(), Qt::LeftButton);
        QTest::mouseClick(wizard.NextTopicButton(), Qt::LeftButton);
        // The passport part is current at this point, so changing the option saves its page and
        // builds it again, which is one more chance to alter the card.
        wizard.ShowOnlyUnfilledBox()->setChecked(true);
        wizard.ShowColorsBox()->setChecked(false);
        QTest::keyClick(&wizard, Qt::Key_Escape);
    });
    wizard.exec();
    EXPECT_EQ(wizard.Card(), card);
}

// Opening a page fills its controls from the card and leaving it writes them back, so a value that
// a control can't represent would change without any input. The test compares the card's own bytes
// and the whole saved study from before and after the walk.
TEST(RusianCardWizard, OpeningAndClosingChangesNoStoredByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString made = dir.filePath("card.qel");
    bool ok = false;
    // The card file comes from a script and not from the program's writer, so it can hold
    // combinations that the pages themselves would not produce.
    const QString output = RusianCardWizardTestRunScript("rusiancardwizard_chunk.py", {made}, ok);
    ASSERT_TRUE(ok) << output.toStdString();

    struct Case
    {
        const char* name;
        bool fromFile;
    } cases[] = {{"new card", false}, {"card made by Python", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Study study(false);
        if (c.fromFile) {
            ASSERT_TRUE(LoadInto(study, made));
        } else {
            std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
            scene->rusianCardData = new RusianCardData();
        }
        // Stops the test before the first geometry is read if loading or creating left none.
        ASSERT_GE(study.GetGeometryCount(), 1);
        RusianCardData* card = study.GetGeometry(0)->rusianCardData;
        ASSERT_NE(card, nullptr);
        // These checks make sure the file really holds the awkward values. A page that applies its
        // exclusion rules on loading would drop one of two contradicting ticks, and a date editor
        // could put a real date in the place of a null one.
        if (c.fromFile) {
            // A finding stored together with its "в норме", and null dates.
            EXPECT_TRUE(card->upperLipFrenulum[0] && card->upperLipFrenulum[3]);
            EXPECT_TRUE(card->mucosa[0] && card->mucosa[6]);
            EXPECT_TRUE(card->jawAsymmetry[0] && card->jawAsymmetry[3]);
            EXPECT_TRUE(card->birthDate.isNull());
            EXPECT_TRUE(card->frontalDate.isNull());
            EXPECT_TRUE(card->lateralDate.isNull());
            EXPECT_TRUE(card->consentDateTime.isNull());
        }
        // Both reference copies are taken before the wizard opens. The serialised card shows a
        // change in the card alone, while the saved file also shows one elsewhere in the study.
        const QByteArray chunkBefore = Serialised(*card);
        const QByteArray before = SaveStudy(study, dir.filePath(QStringLiteral("before.qel")));
        OpenWalkAndClose(study, card);
        EXPECT_EQ(Serialised(*card).toHex(), chunkBefore.toHex());
        const QByteArray after = SaveStudy(study, dir.filePath(QStringLiteral("after.qel")));
        ExpectSameSave(before, after);
    }
}

// --- The card's pictures. ---

// identify reports every picture of the card at the size at which its widget or document
// places it: the form pages at the paintable area of A4 at 600 dpi, the protocol pictures at
// their cells (2 o and 10 o wide, 1.5 m high), the widget backgrounds at their minimum sizes.
TEST(RusianCardPictures, EveryPictureHasItsSize)
{
    const QString folder =
        QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("../src/resources/rusiancard"));
    // Integer division drops the fractions on purpose of the cell sizes: 4792 / 32 gives 149, 6851
    // / 50 gives 137, and 1.5 * 137 = 205.5 becomes 205. The narrow pictures are thus 298x205 and
    // the wide ones 1490x205. Rounding later would give other widths, such as 299 for the narrow
    // ones.
    const int o = 4792 / 32, m = 6851 / 50, cell = static_cast<int>(1.5 * m);
    std::vector<std::pair<QString, QSize>> pictures;
    for (int n = 1; n <= 9; ++n)
        pictures.push_back({QStringLiteral("rus_pdf/edit-%1.png").arg(n), QSize(4792, 6851)});
    // The number is padded to two digits, so the first pair is 01-a.png and 01-b.png.
    for (int n = 1; n <= 19; ++n) {
        pictures.push_back(
            {QStringLiteral("rus_pdf/%1-a.png").arg(n, 2, 10, QLatin1Char('0')), QSize(2 * o, cell)});
        pictures.push_back(
            {QStringLiteral("rus_pdf/%1-b.png").arg(n, 2, 10, QLatin1Char('0')), QSize(10 * o, cell)});
    }
    pictures.push_back({QStringLiteral("rusiantooth.png"), QSize(874, 393)});
    pictures.push_back({QStringLiteral("rusianmeasurearc.png"), QSize(800, 550)});
    pictures.push_back({QStringLiteral("rusianmeasure.png"), QSize(220, 360)});
    pictures.push_back({QStringLiteral("russianjurnal.PNG"), QSize(850, 330)});
    pictures.push_back({QStringLiteral("rusianfacemeasure.png"), QSize(400, 500)});
    pictures.push_back({QStringLiteral("rusianfacemeasure2.png"), QSize(400, 500)});
    // Nine form pages, 19 pairs of protocol pictures and six single pictures: 9 + 38 + 6 = 53. The
    // count of files at the end must give the same number.
    ASSERT_EQ(pictures.size(), 53u);
    // One run of identify for all the pictures, each line naming its file; -ping reads the
    // size from the header (decoding a full page takes seconds each).
    QStringList arguments{QStringLiteral("-ping"), QStringLiteral("-format"), QStringLiteral("%i|%w %h\n")};
    // The paths are passed in exactly the form used for the lookup below, because the tool prints
    // each name as it was given and that name becomes the key of the map.
    for (const auto& picture : pictures)
        arguments << QDir(folder).filePath(picture.first);
    QProcess identify;
    identify.start(QStringLiteral("identify"), arguments);
    ASSERT_TRUE(identify.waitForFinished(60000)) << "identify did not run";
    // A missing or unreadable picture makes the exit code non-zero, and the error output then
    // names it.
    EXPECT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
    std::map<QString, QString> sizes;
    // The part before the first bar is the file name and the rest is the size. Lines without a
    // bar, such as the empty one after the last line break, are skipped.
    for (const QString& line : QString::fromUtf8(identify.readAllStandardOutput()).split('\n'))
        if (line.contains('|'))
            sizes[line.section('|', 0, 0)] = line.section('|', 1).trimmed();
    // A picture without a line in the output gives an empty string from the map, so it is reported
    // as a mismatch under its own name and the loop goes on.
    for (const auto& picture : pictures)
        EXPECT_EQ(sizes[QDir(folder).filePath(picture.first)],
                  QStringLiteral("%1 %2").arg(picture.second.width()).arg(picture.second.height()))
            << picture.first.toStdString();
    // Nothing else lies in the folder.
    int files = 0;
    // The empty name stands for the folder itself. Neither listing goes into subfolders, so the
    // two add up without counting a file twice: 6 in the folder and 47 in rus_pdf.
    for (const QString& sub : {QString(), QStringLiteral("rus_pdf")})
        files += QDir(QDir(folder).filePath(sub)).entryList(QDir::Files).size();
    EXPECT_EQ(files, 53);
}

} // namespace
