// The card pages of items 1 to 20: every field comes back from its page as it went in, codes
// and numbers outside their ranges, the savers of sections and single items, the ICD-10 list
// of 17.1, the face photographs and the birth date that stays null.
#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/dialogs/modalrunner.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "rusiancardpagesupport.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"
#include "studies/writer_support.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Mivo::Components::ModalRunner;
using Mivo::Components::PictureListView;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RussianGroupBox;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;
namespace CardPages = Mivo::Components::CardPages;

using RusianCardPagesTest::E;
using RusianCardPagesTest::LoadInto;
using RusianCardPagesTest::Serialised;

namespace {

// Shows the page of key and then an entry outside items 1 to 20, so the page is written back.
void VisitAndLeave(RusianCardWizard& wizard, const char* key)
{
    // Selecting a tree entry is what moves the wizard: it shows the page of the new entry, and the
    // page being left writes its fields to the record. No save call is needed.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E(key)));
    // A fatal assertion in a helper ends the helper alone. After a failure here entry 29 is not
    // selected, and the calling test still runs its own checks on a page that was not left.
    ASSERT_EQ(wizard.CurrentPage(), wizard.EntryPage(E(key))) << key;
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
}

// The text must match exactly and the first hit wins. The result is null when nothing matches, so
// callers check it before clicking.
template <typename T> T* RusianCardPagesTestFind(QWidget* page, const QString& text)
{
    // findChildren searches the whole subtree, so widgets nested inside group boxes are found from
    // the page itself.
    for (T* widget : page->findChildren<T*>())
        if (widget->text() == text)
            return widget;
    return nullptr;
}

// Titles are compared in full, with item number, bullet and final colon, so a changed caption
// makes this return null and the caller's ASSERT_NE fail.
RussianGroupBox* RusianCardPagesTestFindBox(QWidget* page, const QString& title)
{
    for (RussianGroupBox* box : page->findChildren<RussianGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

// Every field of items 1 to 20 set, each to a value of its own; with groupsOn false every
// checkable group is unticked while the ticks inside it stay set.
void RusiancardpagesSeed(RusianCardData& c, bool groupsOn)
{
    c.fillDate = QDate(2019, 3, 4);
    c.lastName = L"Иванова";
    // A name of blanks alone must survive the trip; trimming it on reading or writing would turn
    // it into an empty string and break the comparison.
    c.firstName = L"   ";
    c.patronymic = L"Ёлкина-Петрова";
    c.sex = 2;
    c.birthDate = QDate(2008, 12, 31);
    // The first part ends in a blank and the fourth is empty, so trimming, or skipping an empty
    // part and shifting the rest, changes the result.
    const wchar_t* places[8] = {L"Московская обл. ", L"Район", L"г. Химки", L"",
                                L"ул. Ленина",       L"5/1",   L"12",       L"+7 (495) 000-00-00"};
    for (int i = 0; i < 8; ++i)
        c.registration[i] = places[i];
    c.locality = 2;
    // Codes seeded here have to be ones the page offers, because others come back as 0. For this
    // field 2 is not accepted while 3 is, as the table in OutOfRangeCodesBecomeZeroAndNumbersClamp
    // shows.
    c.maritalStatus = 4;
    c.education = 8;
    c.employment = 6;
    c.workPlace = L"школа № 5, ученица";
    c.insurancePolicy[0] = L"АБ";
    c.insurancePolicy[1] = L"1234567890";
    c.insuranceAccount = L"123-456-789 00";
    c.insuranceOrganisation = L"СОГАЗ-Мед";
    c.passport[0] = L"45 10";
    c.passport[1] = L"654321";
    c.passport[2] = L"ОВД района, 01.02.2020";
    c.paymentKind = 4;
    c.benefitCode = L" 062 ";
    // This tick follows groupsOn, as do complaints 2 and 7 and the Apply and treatedBefore flags
    // below. The fields inside those groups are set in both runs.
    c.referred = groupsOn;
    // Line breaks, a last line of blanks and a non-ASCII list entry in one text: the page must
    // neither trim nor join the lines.
    c.mainDiagnosis = L"первая строка\nK07.2 Аномалии соотношений зубных дуг\n  ";
    // The list of 17.1 returns to its first row after a pick, and 0 is what gets stored, so 0 is
    // the value that can come back unchanged.
    c.referralSecondCode = 0;
    c.complications = L"осложнений\n\nнет";
    c.complaints[0] = true;
    c.complaints[1] = false;
    c.complaints[2] = groupsOn;
    c.complaints[3] = true;
    c.complaints[4] = false;
    c.complaints[5] = true;
    c.complaints[6] = true;
    c.complaints[7] = groupsOn;
    c.complaintText = L"р, л";
    c.moreComplaints[0] = true;
    c.moreComplaints[1] = false;
    c.moreComplaints[2] = true;
    c.moreComplaints[3] = true;
    c.moreComplaints[4] = true;
    c.otherFunctionalComplaint = L"храп по ночам";
    // Elements 0 and 2 are codes, where 5 and 4 are already too high. Elements 3 and 4 are numbers
    // limited to 99. The values here stay inside those limits so that nothing is altered on the
    // way back.
    c.anamnesis[0] = 3;
    c.anamnesis[1] = 2;
    c.anamnesis[2] = 1;
    c.anamnesis[3] = 5;
    c.anamnesis[4] = 7;
    c.anamnesis[5] = 6;
    c.habitsApply = groupsOn;
    // Set even when habitsApply is false: a disabled group must keep the ticks inside it, and
    // clearing them would show up as a difference in the second run.
    c.habits[1] = c.habits[4] = true;
    c.congenitalAnomaliesApply = groupsOn;
    c.congenitalAnomalies[0] = c.congenitalAnomalies[3] = true;
    c.diseasesApply = groupsOn;
    // Sets the even elements 0, 2, up to 12, seven of thirteen, so neighbouring flags differ and
    // an index that is off by one is noticed.
    for (int i = 0; i < 13; i += 2)
        c.diseases[i] = true;
    c.diseasesText = L"пыльца берёзы";
    // Sets elements 1, 3 and 5; element 7 follows separately and the even ones stay false.
    for (int i = 1; i < 7; i += 2)
        c.moreDiseases[i] = true;
    c.moreDiseases[7] = true;
    c.otherDiseasesText = L"ОРВИ\nчасто";
    c.treatedBefore = groupsOn;
    c.earlierTreatmentDuration = 2;
    c.earlierTreatmentAppliance = 2;
    // Measurements come first and choice codes follow. Element 0 may reach 300 and element 1 may
    // reach 1000, while element 4 accepts 1 but turns 3 into 0.
    const int32_t front[9] = {140, 120, 55, 65, 1, 3, 2, 1, 2};
    for (int i = 0; i < 9; ++i)
        c.frontFace[i] = front[i];
    const int32_t profile[4] = {2, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        c.profileFace[i] = profile[i];
}

std::vector<const char*> PageKeys()
{
    // The vector holds the key pointers and does not copy the text, so it relies on the page
    // table's strings staying alive while the test runs.
    std::vector<const char*> keys;
    for (const CardPages::Page& page : CardPages::Pages())
        keys.push_back(page.key);
    return keys;
}

} // namespace

// Every page of items 1 to 20, alone and stacked in the sections, the passport part and the
// whole card, writes back exactly what it was built from, enabled groups and disabled ones.
TEST(RusianCardPages, EveryFieldComesBack)
{
    // Guards the loop below, which would pass without checking anything if the table were empty.
    // Adding or removing a page means changing this number too.
    ASSERT_EQ(PageKeys().size(), 49u);
    for (bool groupsOn : {true, false}) {
        SCOPED_TRACE(groupsOn ? "groups ticked" : "groups unticked, ticks inside");
        // The expected bytes come from a second record that the wizard never sees, so a page that
        // alters its record cannot alter the expectation as well.
        RusianCardData seeded;
        RusiancardpagesSeed(seeded, groupsOn);
        // Comparing the serialised form checks the fields kept in the file in one step, without
        // naming them here. A field that is not serialised needs its own check.
        const QByteArray expected = Serialised(seeded);
        RusianCardData card;
        RusiancardpagesSeed(card, groupsOn);
        // The wizard works on the record through this pointer, so the record is declared first and
        // outlives it. No study is passed here; the photograph tests are the ones that supply one.
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        std::vector<const char*> keys = PageKeys();
        // The stacked pages run after the single ones, on the same wizard and record. Damage done
        // by one page stays for the later keys, so the first key reported is the one to look at.
        keys.push_back("passport");
        keys.push_back("card");
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            VisitAndLeave(wizard, key);
            EXPECT_EQ(Serialised(card).toHex(), expected.toHex());
            // Not kept in the file, so checked here.
            EXPECT_EQ(card.moreDiseases[6], seeded.moreDiseases[6]);
        }
        // Literal values are checked as well, so these names do not depend on the serialiser
        // treating both records alike.
        EXPECT_EQ(card.lastName, L"Иванова");
        EXPECT_EQ(card.firstName, L"   ");
        EXPECT_EQ(card.mainDiagnosis, seeded.mainDiagnosis);
    }
}

TEST(RusianCardPages, OutOfRangeCodesBecomeZeroAndNumbersClamp)
{
    // Two rules are tested: a code that the page does not offer is written as 0, and a number
    // outside its range is moved to the nearest limit. For frontFace[1], 1001 becomes 1000; for
    // anamnesis[3], -4 becomes 0 and 150 becomes 99.
    const struct
    {
        const char* page;
        // Returning a reference lets one function both store the value and read the result. The
        // lambdas spell out their return type because they would otherwise return a plain int by
        // value, which cannot bind to int32_t&.
        std::function<int32_t&(RusianCardData&)> field;
        int32_t stored, written;
    } cases[] = {
        {"3", [](RusianCardData& c) -> int32_t& { return c.sex; }, 5, 0},
        {"3", [](RusianCardData& c) -> int32_t& { return c.sex; }, -1, 0},
        {"6", [](RusianCardData& c) -> int32_t& { return c.locality; }, -2, 0},
        {"7", [](RusianCardData& c) -> int32_t& { return c.maritalStatus; }, 2, 0},
        {"7", [](RusianCardData& c) -> int32_t& { return c.maritalStatus; }, 3, 3},
        {"8", [](RusianCardData& c) -> int32_t& { return c.education; }, 10, 0},
        {"15", [](RusianCardData& c) -> int32_t& { return c.paymentKind; }, 7, 0},
        {"19.1", [](RusianCardData& c) -> int32_t& { return c.anamnesis[0]; }, 5, 0},
        {"19.3", [](RusianCardData& c) -> int32_t& { return c.anamnesis[2]; }, 4, 0},
        {"19.3", [](RusianCardData& c) -> int32_t& { return c.anamnesis[3]; }, 150, 99},
        {"19.3", [](RusianCardData& c) -> int32_t& { return c.anamnesis[3]; }, -4, 0},
        {"19.4", [](RusianCardData& c) -> int32_t& { return c.anamnesis[4]; }, 100, 99},
        {"19.9.2", [](RusianCardData& c) -> int32_t& { return c.earlierTreatmentAppliance; }, -3, 0},
        {"19.9.1", [](RusianCardData& c) -> int32_t& { return c.earlierTreatmentDuration; }, 1000, 99},
        {"20.1.1", [](RusianCardData& c) -> int32_t& { return c.frontFace[0]; }, 301, 300},
        {"20.1.2", [](RusianCardData& c) -> int32_t& { return c.frontFace[1]; }, 1001, 1000},
        {"20.1.2", [](RusianCardData& c) -> int32_t& { return c.frontFace[3]; }, -9, 0},
        {"20.1.3", [](RusianCardData& c) -> int32_t& { return c.frontFace[4]; }, 3, 0},
        {"20.2.4", [](RusianCardData& c) -> int32_t& { return c.profileFace[3]; }, 4, 0},
        {"17.1", [](RusianCardData& c) -> int32_t& { return c.referralSecondCode; }, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " stored " + std::to_string(c.stored));
        RusianCardData card;
        // The value goes in before the wizard exists, so the page is built from it. Set after the
        // page was shown, it would just be overwritten by what the page displays.
        c.field(card) = c.stored;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        VisitAndLeave(wizard, c.page);
        EXPECT_EQ(c.field(card), c.written);
    }
}

// A section's saver stores all its sub-items; a sub-item's saver only its own fields.
TEST(RusianCardPages, SectionAndItemSavers)
{
    RusianCardData card;
    RusiancardpagesSeed(card, true);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);

    // The page shows the seeded values; the record changes behind it and the saver puts back
    // what the page shows.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("19")));
    // The changed fields belong to different sub-items of 19, so their return to the seeded values
    // shows that leaving the section ran the savers of all of these sub-items.
    card.anamnesis[0] = 1;
    card.anamnesis[4] = 50;
    card.diseasesText = L"x";
    card.earlierTreatmentAppliance = 1;
    card.earlierTreatmentDuration = 9;
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(card.anamnesis[0], 3);
    EXPECT_EQ(card.anamnesis[4], 7);
    EXPECT_EQ(card.diseasesText, L"пыльца берёзы");
    EXPECT_EQ(card.earlierTreatmentAppliance, 2);
    EXPECT_EQ(card.earlierTreatmentDuration, 2);

    // Now the single item is left instead of the section. anamnesis[4] goes from 50 back to the
    // displayed 7, while anamnesis[0] and the duration keep the values put in behind the page.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("19.4")));
    card.anamnesis[0] = 1;
    card.anamnesis[4] = 50;
    card.earlierTreatmentDuration = 9;
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(card.anamnesis[4], 7);
    EXPECT_EQ(card.anamnesis[0], 1);
    EXPECT_EQ(card.earlierTreatmentDuration, 9);

    // "в т.ч. ДМС – 4" clicked stores 4; clicking it again leaves none and stores 0.
    card.paymentKind = 0;
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("15")));
    QCheckBox* insurance = RusianCardPagesTestFind<QCheckBox>(wizard.CurrentPage(), QStringLiteral("в т.ч. ДМС – 4"));
    ASSERT_NE(insurance, nullptr);
    // Clicks near the left edge because a check box reacts on its indicator and label; the default
    // centre point can miss both when the layout makes the widget wider than its text.
    QTest::mouseClick(insurance, Qt::LeftButton, {}, QPoint(5, insurance->height() / 2));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(card.paymentKind, 4);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("15")));
    // Looked up again on the current page, so the test does not depend on the widget from the
    // earlier visit still existing.
    insurance = RusianCardPagesTestFind<QCheckBox>(wizard.CurrentPage(), QStringLiteral("в т.ч. ДМС – 4"));
    ASSERT_TRUE(insurance && insurance->isChecked());
    // Ticking this box unticks the insurance box, since the choices exclude each other. The second
    // click unticks this box too, which leaves no choice and stores 0.
    QCheckBox* budget = RusianCardPagesTestFind<QCheckBox>(wizard.CurrentPage(), QStringLiteral("бюджет – 2"));
    QTest::mouseClick(budget, Qt::LeftButton, {}, QPoint(5, budget->height() / 2));
    EXPECT_FALSE(insurance->isChecked());
    QTest::mouseClick(budget, Qt::LeftButton, {}, QPoint(5, budget->height() / 2));
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(card.paymentKind, 0);
}

TEST(RusianCardPages, NamesSetTheTitle)
{
    const struct
    {
        const wchar_t *last, *first, *patronymic;
        const char* title;
    } cases[] = {{L"Петров", L"Иван", L"Сергеевич", "МЕДИЦИНСКАЯ КАРТА - Петров Иван Сергеевич"},
                 {L"", L"", L"", "МЕДИЦИНСКАЯ КАРТА -   "}};
    for (const auto& c : cases) {
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("X"), nullptr);
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("2")));
        QWidget* page = wizard.CurrentPage();
        // The tests below index this list by position, so the order of the edits on the page
        // matters, and the count is checked before any element is used.
        const auto edits = page->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 3);
        edits[0]->setText(QString::fromStdWString(c.last)); // "Фамилия" first
        edits[1]->setText(QString::fromStdWString(c.first));
        edits[2]->setText(QString::fromStdWString(c.patronymic));
        // Leaving for entry 3 stores the names; the record and the title are checked after that
        // and not while typing.
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("3")));
        EXPECT_EQ(card.lastName, c.last);
        EXPECT_EQ(card.firstName, c.first);
        EXPECT_EQ(card.patronymic, c.patronymic);
        // The names are joined by single blanks even when empty. With three empty names the title
        // ends in three blanks: one after the dash and two between the names.
        EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8(c.title));
    }
}

// Tab cycles through the three names: surname, first name, patronymic and back to the surname.
TEST(RusianCardPages, TabCyclesThroughTheNames)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("X"), nullptr);
    // A widget reports focus only inside the active window, so the dialog has to be shown and
    // activated before hasFocus means anything.
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("2")));
    QWidget* page = wizard.CurrentPage();
    auto* last = page->findChild<QLineEdit*>(QStringLiteral("lastName"));
    auto* first = page->findChild<QLineEdit*>(QStringLiteral("firstName"));
    auto* patronymic = page->findChild<QLineEdit*>(QStringLiteral("patronymic"));
    ASSERT_TRUE(last && first && patronymic);
    last->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(last->hasFocus());
    // Starting from the surname, the third step must come back to it, and the fourth shows that
    // the cycle goes on from there.
    for (QLineEdit* next : {first, patronymic, last, first}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }
}

// Unticking 18.3 by the user empties its flags and the speech text but not "Дополнительно:".
TEST(RusianCardPages, UntickingFunctionalComplaintsKeepsTheMoreField)
{
    RusianCardData card;
    RusiancardpagesSeed(card, true);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("18.3")));
    RussianGroupBox* box =
        RusianCardPagesTestFindBox(wizard.CurrentPage(), QStringLiteral("18.3. •функциональные (со слов родителей):"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChecked());
    // setChecked changes the state but does not emit clicked, and the clearing belongs to the
    // user's click. The state is set first so that a handler finds the box already unticked.
    box->setChecked(false);
    emit box->clicked(false); // what a click on the title's box does
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    // Elements 2 to 7 are the flags of 18.3; element 0 belongs to 18.1 and must stay set.
    for (int i = 2; i < 8; ++i)
        EXPECT_FALSE(card.complaints[i]) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(card.moreComplaints[i]) << i;
    EXPECT_EQ(card.complaintText, L"");
    EXPECT_EQ(card.otherFunctionalComplaint, L"храп по ночам");
    EXPECT_TRUE(card.complaints[0]); // 18.1 is outside
}

TEST(RusianCardPages, IcdListAndPicks)
{
    QFile file(TestUtil::DataPath(QStringLiteral("rusiancard/icd10.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray reference = file.readAll();
    QComboBox combo;
    // This row has to disappear: filling replaces the contents, so the count is 22 and not 23.
    combo.addItem(QStringLiteral("old"));
    RusianCardWizard::FillCodeComboBox(&combo);
    ASSERT_EQ(combo.count(), 22);
    QByteArray rows;
    // Each row gets a line feed, the last one too, so the reference file must end with one. It is
    // opened without text mode, which keeps its bytes as they are.
    for (int i = 0; i < combo.count(); ++i)
        rows += combo.itemText(i).toUtf8() + '\n';
    EXPECT_EQ(rows, reference);

    RusianCardData card;
    card.referred = true;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("17.1")));
    auto* list = wizard.CurrentPage()->findChild<QComboBox*>();
    auto* text = wizard.CurrentPage()->findChild<QTextEdit*>();
    ASSERT_TRUE(list && text);
    EXPECT_EQ(list->currentIndex(), 0);
    // A pick appends a line break and the row's text, then puts the list back on row 0. The empty
    // text therefore begins with a line break after the first pick, and the second pick adds
    // another line below it.
    list->setCurrentIndex(15);
    const QString k072 = QStringLiteral("K07.2 Аномалии соотношений зубных дуг");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("\n") + k072);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), QStringLiteral("Выбрать"));
    list->setCurrentIndex(1);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("\n") + k072 + QStringLiteral("\nK00.0 Адентия"));
    // Leaving the page stores the collected text as the main diagnosis. The picked row itself
    // leaves no code behind, because the list is on row 0 again.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_EQ(QString::fromStdWString(card.mainDiagnosis), QStringLiteral("\n") + k072 + "\nK00.0 Адентия");
    EXPECT_EQ(card.referralSecondCode, 0);

    // Unticking item 17 empties both texts and returns the list to its first row, adding
    // nothing to the text.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("17")));
    RussianGroupBox* box =
        RusianCardPagesTestFindBox(wizard.CurrentPage(),
                QStringLiteral("17. Диагноз, установленный направившей медицинской организацией"));
    ASSERT_NE(box, nullptr);
    box->setChecked(false);
    emit box->clicked(false);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
    EXPECT_FALSE(card.referred);
    EXPECT_EQ(card.mainDiagnosis, L"");
    EXPECT_EQ(card.complications, L"");
}

namespace {

// A study of one scene with two pictures, the second red; the first may be corrupt.
struct PhotoStudy
{
    Study study{false};
    // The same object as the scene's rusianCardData, not a copy. It is not deleted here and is
    // usable only while the scene keeps it.
    RusianCardData* card = nullptr;
    explicit PhotoStudy(bool secondCorrupt = false)
    {
        std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
        scene->rusianCardData = card = new RusianCardData();
        for (int i = 0; i < 2; ++i) {
            auto* picture = new Mivo::Images::InternalImage(-1);
            if (secondCorrupt && i == 1) {
                // The call is expected to succeed, so the picture enters the list like any other,
                // and the trouble appears only when it is picked as a photograph.
                EXPECT_TRUE(picture->SetData(16, L"broken", L""));
            } else {
                // The pictures differ in width and colour, so a test can tell which one was
                // stored: position 0 is 30 wide and blue, position 1 is 40 wide and red.
                QImage image(30 + 10 * i, 20, QImage::Format_RGB32);
                image.fill(i == 0 ? Qt::blue : Qt::red);
                EXPECT_TRUE(picture->LoadFromFile(image, L"Photo", L""));
            }
            scene->internalImages.push_back(picture);
        }
    }
};

// Answers the pick dialog: picks the picture at position (none: -1) and presses the button.
void AnswerPick(int position, bool apply, int* dialogs = nullptr)
{
    // The runner stands in for the modal loop and stays installed until it is replaced or reset
    // with nullptr. It copies its arguments, but dialogs is a pointer, so that counter must live
    // as long as the runner may be called.
    ModalRunner::SetRunner([=](QDialog& dialog) {
        if (dialogs)
            ++*dialogs;
        // EXPECT is used throughout because the lambda returns a value; the ASSERT macros contain
        // a bare return and would not compile here.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pick picture"));
        EXPECT_GE(dialog.minimumWidth(), 300);
        EXPECT_GE(dialog.minimumHeight(), 500);
        auto* view = dialog.findChild<PictureListView*>();
        EXPECT_NE(view, nullptr);
        // With -1 nothing is selected, which gives the case of a confirmed dialog with an empty
        // selection. The sign is tested before the cast to unsigned.
        if (view && position >= 0)
            view->Select(static_cast<unsigned>(position), false);
        return apply ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

QPushButton* PickButton(QWidget* page, int index)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Pick photo from model pictures"))
            buttons.push_back(button);
    // value returns a null pointer when the index is out of range, where operator[] would be
    // undefined.
    return buttons.value(index);
}

} // namespace

TEST(RusianCardPages, FacePhotographs)
{
    PhotoStudy s;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The inner scope destroys the wizard before the study is saved, and the study is declared
        // first so that it outlives the wizard.
        RusianCardWizard wizard(&s.study, s.card, QStringLiteral("T"), nullptr);
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("20.1")));
        int dialogs = 0;
        AnswerPick(1, true, &dialogs);
        QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
        EXPECT_EQ(dialogs, 1);
        // Stored at once and shown, without leaving the page.
        ASSERT_FALSE(s.card->frontPhotograph.isNull());
        EXPECT_EQ(s.card->frontPhotograph.size(), QSize(40, 20));
        EXPECT_GT(s.card->frontPhotograph.pixelColor(1, 1).red(), 240); // kept as JPEG
        EXPECT_LT(s.card->frontPhotograph.pixelColor(1, 1).blue(), 16);
        // The second picture widget on this page is the one that shows the chosen photograph;
        // value gives null if there are fewer.
        auto* view = wizard.CurrentPage()->findChildren<Mivo::Components::PictureWidget*>().value(1);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetSourceImage().size(), QSize(40, 20));
        EXPECT_TRUE(s.card->profilePhotograph.isNull()); // 20.2 is independent

        // Cancel and an empty selection change nothing.
        AnswerPick(0, false);
        // The rejected dialog selects the other picture, 30 wide. Had the cancel been ignored, the
        // stored width would no longer be 40.
        QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
        AnswerPick(-1, true);
        QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
        EXPECT_EQ(s.card->frontPhotograph.size(), QSize(40, 20));

        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("20.2")));
        AnswerPick(0, true);
        QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
        EXPECT_EQ(s.card->profilePhotograph.size(), QSize(30, 20));
        EXPECT_EQ(s.card->frontPhotograph.size(), QSize(40, 20));
        // The wizard closes on this page.
        wizard.reject();
        // The runner is global, so it is removed here to keep it from answering dialogs opened
        // later.
        ModalRunner::SetRunner(nullptr);
    }
    const QString path = dir.filePath(QStringLiteral("photos.qel"));
    s.study.SetSaveFile(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(s.study.Save());
    // Keeps the bytes of the first save for the chunk comparison with the second file.
    const QByteArray first = TestUtil::ReadAll(path);
    Study reopened(false);
    ASSERT_TRUE(LoadInto(reopened, path));
    ASSERT_GE(reopened.GetGeometryCount(), 1);
    RusianCardData* back = reopened.GetGeometry(0)->rusianCardData;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->frontPhotograph.size(), QSize(40, 20));
    EXPECT_EQ(back->profilePhotograph.size(), QSize(30, 20));
    // Saving the reopened study again gives the same card chunk.
    EXPECT_EQ(Serialised(*back).toHex(), Serialised(*s.card).toHex());
    const QString again = dir.filePath(QStringLiteral("again.qel"));
    reopened.SetSaveFile(again.toStdWString(), nullptr, false);
    ASSERT_TRUE(reopened.Save());
    // The same chunks with the same payloads, apart from the save history and the checksum
    // counter.
    const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(first);
    const std::vector<WriterTest::Chunk> b = WriterTest::ListChunks(TestUtil::ReadAll(again));
    // The chunks are paired by position, so equal counts are required before b is indexed with a's
    // range.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700)
            continue;
        // The first four bytes of this chunk are left out of the comparison; the rest has to match
        // exactly.
        if (a[i].id == 0xb00) {
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload.toHex(), b[i].payload.toHex()) << "chunk " << std::hex << a[i].id;
    }
}

TEST(RusianCardPages, CorruptPictureKeepsThePhotograph)
{
    PhotoStudy s(true);
    RusianCardWizard wizard(&s.study, s.card, QStringLiteral("T"), nullptr);
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("20")));
    // A good picture is picked first. Without it, keeping the old photograph could not be told
    // from never having stored one.
    AnswerPick(0, true);
    QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
    ASSERT_EQ(s.card->frontPhotograph.size(), QSize(30, 20));
    AnswerPick(1, true);
    QTest::mouseClick(PickButton(wizard.CurrentPage(), 0), Qt::LeftButton);
    EXPECT_EQ(s.card->frontPhotograph.size(), QSize(30, 20));
    // The size alone would not show damaged contents, so the colour is checked too. The margins
    // allow for small colour shifts.
    EXPECT_GT(s.card->frontPhotograph.pixelColor(1, 1).blue(), 240);
    EXPECT_LT(s.card->frontPhotograph.pixelColor(1, 1).red(), 16);
    ModalRunner::SetRunner(nullptr);
}

// The patient's birth date and name are not the log's business: opening the card, leaving
// its pages and closing it log nothing at all.
TEST(RusianCardPages, BirthDateStaysNullAndIsNotLogged)
{
    std::vector<std::string> logged;
    // The handler writes to the local vector by reference, so it must be replaced before the
    // vector goes out of scope. The previous handler is kept to be put back.
    const Mivo::Utils::LogHandler before =
        Mivo::Utils::SetLogHandler([&logged](const std::string& text) { logged.push_back(text); });
    {
        RusianCardData card;
        card.lastName = L"Секретова";
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        wizard.Tree()->setCurrentItem(wizard.EntryItem(E("4")));
        // Closes the dialog while the birth date page is open. The date was never set, and the
        // page must not replace the null with whatever its editor shows.
        wizard.reject();
        EXPECT_TRUE(card.birthDate.isNull());
        EXPECT_TRUE(card.lastName == L"Секретова");

        card.birthDate = QDate(2011, 5, 6);
        RusianCardWizard again(nullptr, &card, QStringLiteral("T"), nullptr);
        VisitAndLeave(again, "4");
        VisitAndLeave(again, "passport");
        EXPECT_EQ(card.birthDate, QDate(2011, 5, 6));
    }
    // Restored after the inner scope ends, so messages from the destructors of both wizards are
    // captured as well.
    Mivo::Utils::SetLogHandler(before);
    // One failure for each captured message, so the output lists them; with nothing logged the
    // loop does not run and the test passes.
    for (const std::string& text : logged)
        ADD_FAILURE() << "logged: " << text;
}
