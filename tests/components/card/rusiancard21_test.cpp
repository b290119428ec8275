// The card pages of item 21: findings against their normal boxes, "Правильный" against the
// contact findings, preserved against broken order and symmetry, the arch form picture, the
// arch sizes and diastemas, what the savers store, and a record of every item-21 field that
// comes back from its pages and from the study file.
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russianarcpicture.h"
#include "components/card/russiangroupbox.h"
#include "components/pictures/viewpicturewidget.h"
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
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Mivo::Components::RusianCardWizard;
using Mivo::Components::RussianArcPicture;
using Mivo::Components::RussianGroupBox;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;
namespace CardPages = Mivo::Components::CardPages;

using RusianCardPagesTest::E;
using RusianCardPagesTest::Group;
using RusianCardPagesTest::LoadInto;
using RusianCardPagesTest::SaveStudy;
using RusianCardPagesTest::Serialised;
using RusianCardPagesTest::Show;

namespace {

using RusianCard21TestC = RusianCardData;

// Leaves the shown page for one outside item 21, so the page is written back.
void RusianCard21TestLeave(RusianCardWizard& wizard)
{
    // Changing the current tree entry is what makes the wizard store the page, so a test must call
    // this before it reads page contents from the record.
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E("29")));
}

// The text must match exactly and the first match wins. When nothing matches, the failure is
// recorded without ending the test and null comes back, so a caller that goes on has to check the
// pointer.
QCheckBox* RusianCard21TestBox(QWidget* page, const char* text)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QString::fromUtf8(text))
            return box;
    ADD_FAILURE() << "no check box " << text;
    return nullptr;
}

// A user click on a group's title tick, through the keyboard path QGroupBox offers.
void ClickTitle(QGroupBox* box)
{
    // The key toggles the title and makes the group emit clicked as a user would. Calling
    // setChecked would emit only toggled, and slots connected to clicked would not run.
    QTest::keyClick(box, Qt::Key_Space);
}

// One pixel decides: the strokes of a cross meet at the centre of the box, and that pixel counts
// as crossed only when red, green and blue are all below 60. A strong single colour such as pure
// red is therefore not a cross.
bool Crossed(const QImage& image, const RussianArcPicture& picture, int box)
{
    const QColor colour = image.pixelColor(picture.GetBox(box).rect.center());
    return colour.red() < 60 && colour.green() < 60 && colour.blue() < 60;
}

// grab paints the widget without showing it on screen. Tests index the image with widget
// coordinates, which holds at a device pixel ratio of 1.
QImage RusianCard21TestRender(QWidget& widget)
{
    return widget.grab().toImage();
}

// The point is in the widget's own coordinates, the same ones GetBox reports.
void RusianCard21TestPress(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&widget, button, {}, at);
    QTest::mouseRelease(&widget, button, {}, at);
}

// The order matters to the tests that index this array: 0 and 1 are the upper and lower diastema,
// 2 the tremas and 3 the crowding.
const char* const kContactTitles[4] = {"21.3.3.1. Диастема между 1.1 и 2.1",
                                       "21.3.3.2. Диастема между 3.1 и 4.1", "21.3.3.3. Тремы",
                                       "21.3.3.4. Скученное положение"};

} // namespace

// Click sequences on the pages with exclusive controls, each from a stored record through the
// tree, with the end state of every control that matters.
TEST(RusianCard21, ExclusiveControlsClickSequences)
{
    struct Click
    {
        const char* target;
        bool title; // the title tick of a group rather than a check box
    };
    // One row of the table. The seed fills a fresh record, the clicks run in order on the page
    // named by key, then the listed boxes and groups are compared. Controls that are not listed
    // are not checked.
    struct Case
    {
        const char* name;
        const char* key;
        std::function<void(RusianCard21TestC&)> seed;
        std::vector<Click> clicks;
        std::vector<std::pair<const char*, bool>> boxes;
        std::vector<std::pair<const char*, bool>> groups;
        std::function<void(QWidget*)> more;
    };
    const char* six[6] = {"гиперемирована", "отечна", "гипертрофирована", "афты", "язвы", "заеды"};
    // Builds the expected state of the whole mucosa page from seven flags, the six findings in
    // record order and then "в норме". With only the fourth flag true, "афты" must be ticked and
    // the other six boxes clear.
    auto mucosa = [&](bool a, bool b, bool c, bool d, bool e, bool f, bool ok) {
        const bool on[7] = {a, b, c, d, e, f, ok};
        std::vector<std::pair<const char*, bool>> out;
        for (int i = 0; i < 6; ++i)
            out.push_back({six[i], on[i]});
        out.push_back({"в норме", on[6]});
        return out;
    };
    // Returns a check for the text inside the "нарушена" group. The page must hold exactly one
    // line edit, and the pointer is captured as it is, so the argument has to be a string literal
    // or something else that outlives the table.
    auto brokenText = [](const wchar_t* text) {
        return [text](QWidget* page) {
            const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 1);
            EXPECT_EQ(edits[0]->text().toStdWString(), text);
        };
    };
    // A case named "then ..." does not continue the one before it. It repeats the seed and the
    // earlier clicks, so cases can be moved or removed independently.
    const std::vector<Case> cases = {
        {"в норме unticks the six findings",
         "21.1.6",
         [](RusianCard21TestC& c) { c.mucosa[0] = c.mucosa[2] = c.mucosa[4] = true; },
         {{"в норме", false}},
         mucosa(false, false, false, false, false, false, true),
         {},
         nullptr},
        {"then афты unticks в норме only",
         "21.1.6",
         [](RusianCard21TestC& c) { c.mucosa[0] = c.mucosa[2] = c.mucosa[4] = true; },
         {{"в норме", false}, {"афты", false}},
         mucosa(false, false, false, true, false, false, false),
         {},
         nullptr},
        {"unticking a finding changes no other box",
         "21.1.6",
         [](RusianCard21TestC& c) { c.mucosa[0] = c.mucosa[1] = true; },
         {{"гиперемирована", false}},
         mucosa(false, true, false, false, false, false, false),
         {},
         nullptr},
        {"a finding stored with в норме stays as stored",
         "21.1.1",
         [](RusianCard21TestC& c) { c.upperLipFrenulum[0] = c.upperLipFrenulum[3] = true; },
         {},
         {{"короткая", true}, {"широкая", false}, {"в норме", true}},
         {},
         nullptr},
        {"then широкая unticks в норме and keeps короткая",
         "21.1.1",
         [](RusianCard21TestC& c) { c.upperLipFrenulum[0] = c.upperLipFrenulum[3] = true; },
         {{"широкая", false}},
         {{"короткая", true}, {"широкая", true}, {"в норме", false}},
         {},
         nullptr},
        {"lower lip: в норме unticks the three findings",
         "21.1.2",
         [](RusianCard21TestC& c) { c.lowerLipFrenulum[1] = c.lowerLipFrenulum[2] = true; },
         {{"в норме", false}},
         {{"короткая", false}, {"широкая", false}, {"прикреплена низко", false}, {"в норме", true}},
         {},
         nullptr},
        {"tongue: both findings load, в норме unticks them",
         "21.1.3",
         [](RusianCard21TestC& c) { c.tongueFrenulum[0] = c.tongueFrenulum[1] = true; },
         {{"в норме", false}},
         {{"короткая", false}, {"широкая", false}, {"в норме", true}},
         {},
         nullptr},
        {"Правильный unchecks the four groups without emptying them",
         "21.3.3",
         [](RusianCard21TestC& c) {
             // archFlags[1] is the tick of the upper diastema group, archGaps[0] that of the
             // tremas and archGaps[3] that of the crowding. archGaps[1] and archGaps[4] are boxes
             // inside the last two groups and must survive the click on "Правильный".
             c.archFlags[1] = true;
             c.upperDiastema = 2.5f;
             c.archGaps[0] = c.archGaps[1] = true;
             c.archGaps[3] = c.archGaps[4] = true;
         },
         {{"Правильный", false}},
         {{"Правильный", true}, {"в.з.р.", true}},
         {{kContactTitles[0], false},
          {kContactTitles[1], false},
          {kContactTitles[2], false},
          {kContactTitles[3], false}},
         [](QWidget* page) {
             const QList<QDoubleSpinBox*> widths = page->findChildren<QDoubleSpinBox*>();
             // Both diastema groups keep a width on this page, the upper one first.
             ASSERT_EQ(widths.size(), 2);
             EXPECT_DOUBLE_EQ(widths[0]->value(), 2.5);
             int ticked = 0;
             // The crowding boxes carry no text of their own, which tells them apart from the
             // labelled ones. Each ticked one adds 1, and the seed sets only archGaps[4], so the
             // sum has to be 1.
             for (QCheckBox* box : page->findChildren<QCheckBox*>())
                 ticked += box->text().isEmpty() && box->isChecked();
             EXPECT_EQ(ticked, 1); // the crowding position stays
         }},
        {"a stored Правильный loads the groups unchecked; checking one unticks it",
         "21.3.3",
         [](RusianCard21TestC& c) { c.archFlags[0] = c.archGaps[0] = c.lowerDiastemaFlag = true; },
         {{kContactTitles[2], true}},
         {{"Правильный", false}},
         {{kContactTitles[0], false},
          {kContactTitles[1], false},
          {kContactTitles[2], true},
          {kContactTitles[3], false}},
         nullptr},
        {"order: сохранена empties and unchecks нарушена",
         "21.3.4",
         [](RusianCard21TestC& c) {
             // Index 0 of teethOrder is "сохранена" and index 1 is "нарушена"; archSymmetry uses
             // the same layout.
             c.teethOrder[1] = true;
             c.teethOrderText = L"1.2, 2.2";
         },
         {{"сохранена", false}},
         {{"сохранена", true}},
         {{"нарушена ", false}},
         brokenText(L"")},
        {"order: checking нарушена unticks сохранена",
         "21.3.4",
         [](RusianCard21TestC& c) { c.teethOrder[0] = true; },
         {{"нарушена ", true}},
         {{"сохранена", false}},
         {{"нарушена ", true}},
         nullptr},
        {"order, loaded both: unchecking нарушена unticks сохранена",
         "21.3.4",
         [](RusianCard21TestC& c) { c.teethOrder[0] = c.teethOrder[1] = true; },
         {{"нарушена ", true}},
         {{"сохранена", false}},
         {{"нарушена ", false}},
         nullptr},
        {"order, loaded both: unticking сохранена unchecks нарушена",
         "21.3.4",
         [](RusianCard21TestC& c) {
             // With both loaded as ticked, a click that unticks "сохранена" still unchecks the
             // broken group and empties its text, so neither state is left. The symmetry page
             // behaves differently for the same start.
             c.teethOrder[0] = c.teethOrder[1] = true;
             c.teethOrderText = L"x";
         },
         {{"сохранена", false}},
         {{"сохранена", false}},
         {{"нарушена ", false}},
         brokenText(L"")},
        {"symmetry, loaded both: unchecking нарушена keeps сохранена",
         "21.3.5",
         [](RusianCard21TestC& c) { c.archSymmetry[0] = c.archSymmetry[1] = true; },
         {{"нарушена ", true}},
         {{"сохранена", true}},
         {{"нарушена ", false}},
         nullptr},
        {"symmetry, loaded both: unticking сохранена keeps нарушена",
         "21.3.5",
         [](RusianCard21TestC& c) {
             // Unlike the tooth order, unticking "сохранена" here leaves the broken group and its
             // text alone. The two pages share their labels but not this rule, so their slots
             // cannot simply be merged.
             c.archSymmetry[0] = c.archSymmetry[1] = true;
             c.archSymmetryText = L"3.3";
         },
         {{"сохранена", false}},
         {{"сохранена", false}},
         {{"нарушена ", true}},
         brokenText(L"3.3")},
        {"symmetry, loaded both: checking нарушена again unticks сохранена",
         "21.3.5",
         [](RusianCard21TestC& c) { c.archSymmetry[0] = c.archSymmetry[1] = true; },
         {{"нарушена ", true}, {"нарушена ", true}},
         {{"сохранена", false}},
         {{"нарушена ", true}},
         nullptr},
        {"symmetry: сохранена empties and unchecks нарушена",
         "21.3.5",
         [](RusianCard21TestC& c) {
             c.archSymmetry[1] = true;
             c.archSymmetryText = L"4.4";
         },
         {{"сохранена", false}},
         {{"сохранена", true}},
         {{"нарушена ", false}},
         brokenText(L"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        // The seed has to come before the page is shown, because the controls take their first
        // state from the record.
        c.seed(card);
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, c.key);
        ASSERT_NE(page, nullptr);
        for (const Click& click : c.clicks) {
            if (click.title) {
                // Titles and check boxes are looked up in different ways. A control that is not
                // found is skipped, so the remaining expectations of the case still run.
                if (RussianGroupBox* group = Group(page, click.target))
                    ClickTitle(group);
            } else if (QCheckBox* box = RusianCard21TestBox(page, click.target))
                box->click();
        }
        for (const auto& expected : c.boxes)
            if (QCheckBox* box = RusianCard21TestBox(page, expected.first)) {
                EXPECT_EQ(box->isChecked(), expected.second) << expected.first;
            }
        for (const auto& expected : c.groups)
            if (RussianGroupBox* group = Group(page, expected.first)) {
                EXPECT_EQ(group->isChecked(), expected.second) << expected.first;
            }
        // Cases without further checks pass nullptr, which makes an empty function; calling that
        // would throw.
        if (c.more)
            c.more(page);
    }
}

// A click that arrives while the wizard switches pages reaches no exclusion slot: the clicked
// box changes, its partners do not.
TEST(RusianCard21, ClicksDuringARedrawChangeNothingElse)
{
    RusianCardData card;
    // Stored here are the partners that an exclusion slot would clear: "в норме" for the upper lip
    // and the mucosa, and the broken tooth order with its text.
    card.upperLipFrenulum[3] = true;
    card.mucosa[6] = true;
    card.teethOrder[1] = true;
    card.teethOrderText = L"1.1";
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    // This must stay a reference. The pointers in it are set as the pages are built, and the
    // builders below have to see the controls of pages created after this line.
    const RusianCardWizard::Item21Controls& c = wizard.GetItem21Controls();
    // The last page of each section is built after the others: clicks on those from there.
    wizard.SetPageBuilder(E("21.1.6"), [&](QWidget* parent) {
        // The upper lip page comes earlier in section 21.1, so its box exists by the time this
        // builder runs within item 21. The check covers a run in which it does not exist yet.
        if (c.upperLip[0])
            c.upperLip[0]->click();
        // The ordinary page is still returned, since the end of the test needs the real mucosa
        // boxes.
        return wizard.CreateItem20_1_6(parent);
    });
    // The same trick for section 21.3: while the symmetry page is being built, the tooth order
    // page before it already has its controls.
    wizard.SetPageBuilder(E("21.3.5"), [&](QWidget* parent) {
        if (c.sequencePreserved)
            c.sequencePreserved->click();
        return wizard.CreateItem20_3_5(parent);
    });
    // Showing the whole item builds its sections in one switch, which brings both builders above
    // into play while the wizard is still busy.
    Show(wizard, "21");
    ASSERT_TRUE(c.upperLip[0] && c.upperLip[3] && c.sequencePreserved && c.sequenceBroken);
    // Outside a switch, ticking the finding would have cleared "в норме". Both being ticked shows
    // that the click arrived and that its slot held back.
    EXPECT_TRUE(c.upperLip[0]->isChecked());
    EXPECT_TRUE(c.upperLip[3]->isChecked());
    EXPECT_TRUE(c.sequencePreserved->isChecked());
    EXPECT_TRUE(c.sequenceBroken->isChecked());
    ASSERT_EQ(c.sequenceBroken->findChildren<QLineEdit*>().size(), 1);
    // Ticking "сохранена" normally empties this text, so the surviving "1.1" is further proof that
    // the slot did nothing.
    EXPECT_EQ(c.sequenceBroken->findChildren<QLineEdit*>()[0]->text(), QStringLiteral("1.1"));
    // After the switch the slots act again.
    c.mucosa[3]->click();
    // "афты" is ticked by an ordinary click now, and that clears "в норме" again.
    EXPECT_FALSE(c.mucosa[6]->isChecked());
}

// The arch form picture on its own: presses choose and take back forms, crosses follow.
TEST(RusianCard21, ArchPicturePressesAndCrosses)
{
    RusianCardData card;
    QCheckBox noForm;
    // The picture works directly on the record and on the given check box, so a press is visible
    // in card.archForms at once, without a page being left. Index 0 holds the upper form and index
    // 1 the lower one.
    RussianArcPicture picture(&card, &noForm, nullptr);
    picture.resize(800, 550);
    ASSERT_FALSE(picture.GetPicture().isNull());
    EXPECT_GE(picture.minimumWidth(), 800);
    EXPECT_EQ(picture.focusPolicy(), Qt::StrongFocus);
    // Boxes come in pairs, one pair per form: form f has its upper box at 2 * (f - 1) and its
    // lower box right after it. Box 4 is thus the upper box of form 3, box 7 the lower box of form
    // 4 and box 9 the lower box of form 5.
    auto centre = [&](int box) { return picture.GetBox(box).rect.center(); };

    // Form 3's upper box with 3: taken back to 0, then chosen again.
    card.archForms[0] = 3;
    card.archForms[1] = 0;
    EXPECT_TRUE(Crossed(RusianCard21TestRender(picture), picture, 4));
    RusianCard21TestPress(picture, centre(4));
    EXPECT_EQ(card.archForms[0], 0);
    EXPECT_FALSE(Crossed(RusianCard21TestRender(picture), picture, 4));
    RusianCard21TestPress(picture, centre(4));
    EXPECT_EQ(card.archForms[0], 3);
    EXPECT_TRUE(Crossed(RusianCard21TestRender(picture), picture, 4));

    // Form 2's lower box while the lower code is 4: the cross moves.
    card.archForms[1] = 4;
    EXPECT_TRUE(Crossed(RusianCard21TestRender(picture), picture, 7));
    RusianCard21TestPress(picture, centre(3));
    // A press on another form in the same row replaces the code, here 4 by 2, instead of clearing
    // it first. One row can therefore show one cross at most.
    EXPECT_EQ(card.archForms[1], 2);
    QImage image = RusianCard21TestRender(picture);
    EXPECT_TRUE(Crossed(image, picture, 3));
    EXPECT_FALSE(Crossed(image, picture, 7));

    // The corners are inside, the pixel beyond is not; a right press acts as a left one.
    card.archForms[0] = 0;
    // Box 0 reaches from (111, 103) to (141, 133) with both corners included. At x = 142 the press
    // misses and the code stays 1; had it counted, it would have taken the form back to 0. The
    // press on the opposite corner then does exactly that.
    RusianCard21TestPress(picture, QPoint(141, 133));
    EXPECT_EQ(card.archForms[0], 1);
    RusianCard21TestPress(picture, QPoint(142, 133));
    EXPECT_EQ(card.archForms[0], 1);
    RusianCard21TestPress(picture, QPoint(111, 103), Qt::RightButton);
    EXPECT_EQ(card.archForms[0], 0);
    RusianCard21TestPress(picture, centre(9), Qt::RightButton);
    EXPECT_EQ(card.archForms[1], 5);

    // The "no form" box: both 0 leaves it ticked; taking a form back does not tick it again;
    // a never chosen code (-1) unticks it even on a press beside the boxes.
    card.archForms[0] = card.archForms[1] = 0;
    noForm.setChecked(true);
    // The point lies outside the boxes, yet the check box is still brought in line with the codes.
    // After a press it is unticked if either code differs from 0, and it is not ticked by a press.
    // That is why 1 clears it, returning to 0 leaves it clear, and -1 clears it as well.
    RusianCard21TestPress(picture, QPoint(5, 5));
    EXPECT_TRUE(noForm.isChecked());
    RusianCard21TestPress(picture, centre(0));
    EXPECT_FALSE(noForm.isChecked());
    RusianCard21TestPress(picture, centre(0));
    EXPECT_EQ(card.archForms[0], 0);
    EXPECT_FALSE(noForm.isChecked());
    noForm.setChecked(true);
    card.archForms[1] = -1;
    RusianCard21TestPress(picture, QPoint(5, 5));
    EXPECT_FALSE(noForm.isChecked());

    // Nothing chosen, or nothing entered: no cross anywhere.
    for (int code : {-1, 0}) {
        // Both codes without a form are tried, as neither -1 nor 0 may be turned into a box index.
        card.archForms[0] = card.archForms[1] = code;
        image = RusianCard21TestRender(picture);
        for (int box = 0; box < RussianArcPicture::kBoxCount; ++box)
            EXPECT_FALSE(Crossed(image, picture, box)) << code << " " << box;
    }
}

TEST(RusianCard21, ArchPictureWithoutItsPictureDrawsOnlyCrosses)
{
    // PictureResource hands out a reference to a shared path, so the old value is kept to be put
    // back.
    const QString resource = RussianArcPicture::PictureResource();
    RussianArcPicture::PictureResource() = QStringLiteral(":/resources/no-such-picture.png");
    RusianCardData card;
    card.archForms[0] = 1;
    card.archForms[1] = -1;
    QCheckBox noForm;
    RussianArcPicture picture(&card, &noForm, nullptr);
    // The picture is read during construction, so the path can be restored at once. Left changed,
    // it would take the picture away from widgets built by later tests.
    RussianArcPicture::PictureResource() = resource;
    // The points sampled below, such as (400, 520), must lie inside the widget, because the
    // grabbed image has the size of the widget.
    picture.resize(800, 550);
    EXPECT_TRUE(picture.GetPicture().isNull());
    const QImage image = RusianCard21TestRender(picture);
    // Crosses are painted from the codes, so the upper form 1 still shows in box 0 without any
    // picture behind it.
    EXPECT_TRUE(Crossed(image, picture, 0));
    // Where the picture has its title and its box frames, only the background.
    const QColor background = image.pixelColor(400, 520);
    for (QPoint at : {QPoint(20, 20), picture.GetBox(2).corners[0], picture.GetBox(9).corners[2]})
        EXPECT_EQ(image.pixelColor(at), background) << at.x() << "," << at.y();
    // Hit testing does not depend on the picture either. The lower code goes from -1 straight to
    // 1.
    RusianCard21TestPress(picture, picture.GetBox(1).rect.center());
    EXPECT_EQ(card.archForms[1], 1);
}

// The arch form page in the wizard: the box, the codes it sets and what leaving stores.
TEST(RusianCard21, ArchFormPage)
{
    {
        SCOPED_TRACE("a new record");
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.3.2");
        // A new record holds -1 in both codes, which means never chosen. The box is ticked only
        // for two zeros, so it starts clear.
        EXPECT_FALSE(RusianCard21TestBox(page, "Форма зубных рядов")->isChecked());
        RusianCard21TestLeave(wizard);
        // Opening and leaving the page without touching it must not turn -1 into 0, since the two
        // are different answers.
        EXPECT_EQ(card.archForms[0], -1);
        EXPECT_EQ(card.archForms[1], -1);
    }
    {
        SCOPED_TRACE("ticking the box, picking, ticking again");
        RusianCardData card;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.3.2");
        QCheckBox* noForm = RusianCard21TestBox(page, "Форма зубных рядов");
        RussianArcPicture* picture = wizard.GetItem21Controls().archPicture;
        ASSERT_TRUE(noForm && picture);
        // Ticking the box writes 0 to both codes immediately, before the page is left.
        noForm->click();
        EXPECT_EQ(card.archForms[0], 0);
        EXPECT_EQ(card.archForms[1], 0);
        RusianCard21TestPress(*picture, picture->GetBox(4).rect.center());
        EXPECT_EQ(card.archForms[0], 3);
        EXPECT_FALSE(noForm->isChecked());
        // The press has just unticked the box, so this click ticks it again and drops form 3.
        noForm->click();
        EXPECT_EQ(card.archForms[0], 0);
        // A form that reaches the record while the box is ticked goes when the page is left.
        card.archForms[1] = 2;
        // With the box ticked, leaving the page stores 0 for both codes again, whatever the record
        // holds by then.
        RusianCard21TestLeave(wizard);
        EXPECT_EQ(card.archForms[0], 0);
        EXPECT_EQ(card.archForms[1], 0);
        // Both 0: the box shows ticked when the page is opened again.
        page = Show(wizard, "21.3.2");
        EXPECT_TRUE(RusianCard21TestBox(page, "Форма зубных рядов")->isChecked());
    }
    {
        SCOPED_TRACE("upper 0, lower 3");
        RusianCardData card;
        // One zero is not enough to tick the box. The pair 0 and 3 must load with the box clear,
        // and leaving must keep the 3.
        card.archForms[0] = 0;
        card.archForms[1] = 3;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.3.2");
        EXPECT_FALSE(RusianCard21TestBox(page, "Форма зубных рядов")->isChecked());
        RussianArcPicture* picture = wizard.GetItem21Controls().archPicture;
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(Crossed(RusianCard21TestRender(*picture), *picture, 5));
        RusianCard21TestLeave(wizard);
        EXPECT_EQ(card.archForms[0], 0);
        EXPECT_EQ(card.archForms[1], 3);
    }
}

// Arch sizes show two decimals within 0 to 999 and store what they show; a diastema keeps its
// width when its group is unchecked.
TEST(RusianCard21, SizesAndDiastemas)
{
    RusianCardData card;
    // As a float this lies slightly above 12.345, so two decimals give 12.35. The other two sizes
    // lie outside the range on either side: 1000 is cut to 999 and -3 is raised to 0.
    card.archSizes[0] = 12.345f;
    card.archSizes[11] = 1000.0f;
    card.archSizes[5] = -3.0f;
    card.archFlags[1] = true;
    card.upperDiastema = 3.5f;
    card.lowerDiastema = 150.0f;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21.3.1");
    const QList<QDoubleSpinBox*> sizes = page->findChildren<QDoubleSpinBox*>();
    // One spin box per entry of archSizes. The test relies on findChildren returning them in
    // record order, with index 11 being the last size.
    ASSERT_EQ(sizes.size(), 12);
    EXPECT_EQ(sizes[0]->text(), QStringLiteral("12.35"));
    EXPECT_EQ(sizes[11]->text(), QStringLiteral("999.00"));
    EXPECT_EQ(sizes[5]->value(), 0.0);
    EXPECT_EQ(sizes[0]->maximumWidth(), 75);
    ASSERT_NE(wizard.GetItem21Controls().measurePicture, nullptr);
    EXPECT_EQ(wizard.GetItem21Controls().measurePicture->maximumWidth(), 270);
    // Leaving stores the rounded and limited values, so merely visiting this page changes a record
    // that holds finer or out-of-range numbers.
    RusianCard21TestLeave(wizard);
    EXPECT_EQ(card.archSizes[0], 12.35f);
    EXPECT_EQ(card.archSizes[11], 999.0f);
    EXPECT_EQ(card.archSizes[5], 0.0f);

    page = Show(wizard, "21.3.3.1");
    RussianGroupBox* diastema = Group(page, kContactTitles[0]);
    ASSERT_NE(diastema, nullptr);
    EXPECT_TRUE(diastema->isChecked());
    // The title click clears only the flag. The width remains in its spin box and is stored with
    // the group unchecked, so checking the group later can bring it back.
    ClickTitle(diastema);
    EXPECT_FALSE(diastema->isChecked());
    EXPECT_DOUBLE_EQ(page->findChild<QDoubleSpinBox*>()->value(), 3.5);
    RusianCard21TestLeave(wizard);
    EXPECT_FALSE(card.archFlags[1]);
    EXPECT_EQ(card.upperDiastema, 3.5f);

    page = Show(wizard, "21.3.3.2");
    // Diastemas have a lower limit than the arch sizes: 150 becomes 99.99. The limited width is
    // stored although this test never sets lowerDiastemaFlag.
    EXPECT_EQ(page->findChild<QDoubleSpinBox*>()->text(), QStringLiteral("99.99"));
    RusianCard21TestLeave(wizard);
    EXPECT_EQ(card.lowerDiastema, 99.99f);
}

// What the savers store: both anomaly tables and never the tooth formula, boxes inside an
// unchecked group, texts as typed, codes outside their range as 0.
TEST(RusianCard21, Savers)
{
    {
        SCOPED_TRACE("21.2 writes both tables and not the formula");
        RusianCardData card;
        // Row 0 belongs to the upper table and row 9 to the lower one, so both savers have to run
        // for the test to pass.
        card.toothAnomalies[0][3] = 1;
        card.toothAnomalies[9][12] = 2;
        card.occlusionKind = 2;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        Show(wizard, "21.2");
        ASSERT_NE(wizard.UpperAnomalyTable(), nullptr);
        ASSERT_NE(wizard.LowerAnomalyTable(), nullptr);
        // Changed behind the page: the tables put back what they show, the formula stays.
        card.toothAnomalies[0][3] = 0;
        card.toothAnomalies[9][12] = 0;
        card.occlusionKind = 0;
        // The formula is changed behind the page in the same way, but this page does not own it.
        // If the saver wrote it back, the new letter would be lost.
        card.dentalFormula[7] = L"К";
        RusianCard21TestLeave(wizard);
        EXPECT_EQ(card.toothAnomalies[0][3], 1);
        EXPECT_EQ(card.toothAnomalies[9][12], 2);
        EXPECT_EQ(card.occlusionKind, 2);
        EXPECT_EQ(card.dentalFormula[7], L"К");
    }
    {
        SCOPED_TRACE("tremas in an unchecked group");
        RusianCardData card;
        // Only the inner box is stored, not the group flag in archGaps[0]. The saver must not drop
        // a tick just because its group is unchecked.
        card.archGaps[1] = true;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.3.3.3");
        EXPECT_FALSE(Group(page, kContactTitles[2])->isChecked());
        EXPECT_TRUE(RusianCard21TestBox(page, "в.з.р.")->isChecked());
        RusianCard21TestLeave(wizard);
        EXPECT_FALSE(card.archGaps[0]);
        EXPECT_TRUE(card.archGaps[1]);
        EXPECT_FALSE(card.archGaps[2]);
    }
    {
        SCOPED_TRACE("texts keep their spaces");
        RusianCardData card;
        card.teethOrder[1] = card.archSymmetry[1] = true;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        for (const char* key : {"21.3.4", "21.3.5"}) {
            QWidget* page = Show(wizard, key);
            QLineEdit* edit = page->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // The spaces at both ends are part of the test: trimming in either saver would change
            // the stored text.
            edit->setText(QStringLiteral("  1.3, 2.3 "));
            RusianCard21TestLeave(wizard);
        }
        EXPECT_EQ(card.teethOrderText, L"  1.3, 2.3 ");
        EXPECT_EQ(card.archSymmetryText, L"  1.3, 2.3 ");
    }
    // One code above the valid range and one below it. Neither matches a box, so nothing is
    // ticked, and a page with nothing ticked stores 0.
    for (int32_t tongue : {4, -1}) {
        SCOPED_TRACE(tongue);
        RusianCardData card;
        card.tongue = tongue;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.1.4");
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        RusianCard21TestLeave(wizard);
        EXPECT_EQ(card.tongue, 0);
    }
    {
        SCOPED_TRACE("a ticked choice clicked again stores 0");
        RusianCardData card;
        card.vestibule = 2;
        RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
        QWidget* page = Show(wizard, "21.1.5");
        QCheckBox* normal = RusianCard21TestBox(page, "в норме");
        ASSERT_TRUE(normal->isChecked());
        // A check box reacts only on its indicator and label, not across its full width. The click
        // is therefore aimed near the left edge at half height, where the indicator is.
        QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(5, normal->height() / 2));
        EXPECT_FALSE(normal->isChecked());
        RusianCard21TestLeave(wizard);
        EXPECT_EQ(card.vestibule, 0);
    }
}

// Unchecking tremas or crowding by its title unticks every box inside; the crowding positions
// lie under the column labels right to left, as the record orders them left to right.
TEST(RusianCard21, UncheckingTremasAndCrowdingEmptiesThem)
{
    RusianCardData card;
    // In archGaps, index 0 is the flag of the tremas group with its two boxes at 1 and 2. Index 3
    // is the flag of the crowding group with its six positions at 4 to 9.
    card.archGaps[0] = card.archGaps[1] = card.archGaps[2] = true;
    card.archGaps[3] = true;
    for (int i = 4; i < 10; ++i)
        card.archGaps[i] = true;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    for (int group = 2; group < 4; ++group) {
        SCOPED_TRACE(kContactTitles[group]);
        QWidget* page = Show(wizard, group == 2 ? "21.3.3.3" : "21.3.3.4");
        RussianGroupBox* box = Group(page, kContactTitles[group]);
        ASSERT_NE(box, nullptr);
        const QList<QCheckBox*> inside = box->findChildren<QCheckBox*>();
        // The boxes are counted first, as the loops below would pass on an empty list without
        // checking anything.
        ASSERT_EQ(inside.size(), group == 2 ? 2 : 6);
        for (QCheckBox* tick : inside)
            EXPECT_TRUE(tick->isChecked());
        // This differs from "Правильный", which unchecks the same groups but keeps the ticks
        // inside them.
        ClickTitle(box);
        for (QCheckBox* tick : inside)
            EXPECT_FALSE(tick->isChecked());
        RusianCard21TestLeave(wizard);
    }
    // Both pages have been left by now, so all ten flags must have been written back as false.
    for (bool gap : card.archGaps)
        EXPECT_FALSE(gap);

    // Upper left lateral is the third box of the first row.
    RusianCardData one;
    one.archGaps[3] = one.archGaps[4] = true;
    RusianCardWizard other(nullptr, &one, QStringLiteral("T"), nullptr);
    QWidget* page = Show(other, "21.3.3.4");
    const QList<QCheckBox*> boxes = page->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 6);
    // findChildren follows the order of creation, so archGaps[4], the first position in the
    // record, has to turn up at index 2. A page that filled its boxes in plain record order would
    // tick index 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boxes[i]->isChecked(), i == 2) << i;
}

namespace {

// Every field of item 21 set to a value of its own. With contact true, "Правильный" is set
// and the four findings are unchecked (as a stored "Правильный" loads them) with their
// contents kept.
void RusianCard21TestSeed(RusianCard21TestC& c, bool contact)
{
    // Findings are stored together with "в норме" on purpose. Such a record must load and be
    // written back as it stands, since only a click may apply the exclusion.
    c.upperLipFrenulum[0] = c.upperLipFrenulum[3] = true;
    c.lowerLipFrenulum[1] = c.lowerLipFrenulum[2] = true;
    c.tongueFrenulum[0] = c.tongueFrenulum[1] = true;
    c.tongue = 2;
    c.vestibule = 1;
    c.mucosa[3] = c.mucosa[5] = c.mucosa[6] = true;
    c.occlusionKind = 3;
    c.oralHygiene = 2;
    // The cells lie in different rows and columns and hold different codes, so a swapped table or
    // a shifted index changes the bytes.
    c.toothAnomalies[0][0] = 1;
    c.toothAnomalies[3][5] = 7;
    c.toothAnomalies[4][15] = 3;
    c.toothAnomalies[11][8] = 2;
    c.dentalFormula[0] = L"К";
    c.dentalFormula[259] = L"П";
    // The values have at most two decimals and stay within 0 to 999, including both limits. The
    // spin boxes can show them unchanged; a value such as 12.345 would come back rounded and fail
    // the comparison.
    const float sizes[12] = {35.5f, 36.25f, 45.0f, 17.75f, 30.0f,  0.0f,
                             48.5f, 26.0f,  15.5f, 44.0f,  26.75f, 999.0f};
    for (int i = 0; i < 12; ++i)
        c.archSizes[i] = sizes[i];
    // Neither code is 0, so the "no form" box stays clear and cannot wipe the forms when the page
    // is left.
    c.archForms[0] = 2;
    c.archForms[1] = 5;
    // The two variants are mirrored because "Правильный" loads the four groups unchecked. If their
    // flags were also set, leaving the page would store them as false and the record would no
    // longer equal its seed.
    c.archFlags[0] = contact;
    c.archFlags[1] = !contact;
    c.upperDiastema = 2.25f;
    c.lowerDiastemaFlag = !contact;
    c.lowerDiastema = 0.5f;
    c.archGaps[0] = !contact;
    // The inner ticks are set in both variants, so with contact true they also test that contents
    // survive in unchecked groups.
    c.archGaps[1] = true;
    c.archGaps[3] = !contact;
    c.archGaps[4] = c.archGaps[6] = c.archGaps[9] = true;
    c.teethOrder[0] = true;
    c.teethOrder[1] = true;
    // The outer spaces check again that the text is not trimmed on its way through the page and
    // the file.
    c.teethOrderText = L" 1.2 и 2.2 ";
    c.archSymmetry[1] = true;
    c.archSymmetryText = L"3.3, 4.3";
}

} // namespace

// Every page of item 21, alone and stacked in its sections, in item 21 and in the whole card,
// writes back what it was built from; the study then saves, loads and saves again the same.
TEST(RusianCard21, EveryFieldComesBack)
{
    std::vector<const char*> keys;
    for (const CardPages::Page& page : CardPages::PagesOfItem21())
        keys.push_back(page.key);
    // A guard on the page list: when a page is added to item 21, this stops the test until the
    // number, and with it the seed, has been looked at again.
    ASSERT_EQ(keys.size(), 21u);
    keys.push_back("21.2.3");
    keys.push_back("card");
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "contact correct" : "contact findings");
        RusianCardData seeded;
        RusianCard21TestSeed(seeded, contact);
        // The expected bytes come from a separate record that no wizard touches, so a page that
        // damages the card cannot damage the reference as well.
        const QByteArray expected = Serialised(seeded);

        Study study(false);
        std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
        // The record is attached to the scene of the study, so the wizard edits the same object
        // that the study file is written from.
        scene->rusianCardData = new RusianCardData();
        RusianCardData& card = *scene->rusianCardData;
        RusianCard21TestSeed(card, contact);
        {
            // The wizard lives only in this block and is gone before the study is saved.
            RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
            for (const char* key : keys) {
                SCOPED_TRACE(key);
                Show(wizard, key);
                RusianCard21TestLeave(wizard);
                // One card passes through all the pages in turn and is compared after each, so the
                // first trace that fails names the page that changed it. Hex text keeps the
                // difference readable in the output.
                EXPECT_EQ(Serialised(card).toHex(), expected.toHex());
            }
        }

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray first = SaveStudy(study, dir.filePath(QStringLiteral("first.qel")));
        Study reopened(false);
        // Loading into a second study makes sure that the values come from the file and not from
        // memory.
        ASSERT_TRUE(LoadInto(reopened, dir.filePath(QStringLiteral("first.qel"))));
        ASSERT_GE(reopened.GetGeometryCount(), 1);
        RusianCardData* back = reopened.GetGeometry(0)->rusianCardData;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Serialised(*back).toHex(), expected.toHex());
        const QByteArray again = SaveStudy(reopened, dir.filePath(QStringLiteral("again.qel")));
        // The two files are compared chunk by chunk, not as a whole, because some bytes
        // legitimately differ between two saves. The number and order of the chunks must still
        // agree.
        const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(first);
        const std::vector<WriterTest::Chunk> b = WriterTest::ListChunks(again);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].id, b[i].id) << i;
            if (a[i].id == 0x2700) // the save history
                continue;
            if (a[i].id == 0xb00) { // the checksum counter first
                // Only the first four bytes of this chunk may differ; everything after them must
                // be equal.
                EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
                continue;
            }
            EXPECT_EQ(a[i].payload.toHex(), b[i].payload.toHex()) << "chunk " << std::hex << a[i].id;
        }
    }
}

// The page of item 21 stacks 21.1 to 21.4 one under the other, with the tables and the formula.
TEST(RusianCard21, ItemPageStacksItsSections)
{
    RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("T"), nullptr);
    QWidget* page = Show(wizard, "21");
    // The keys are samples from different depths: whole sections, single pages, and pages nested
    // two levels below a section.
    for (const char* key :
         {"21.1", "21.1.1", "21.1.6", "21.2", "21.2.3", "21.2.4", "21.3", "21.3.3.4", "21.3.5"}) {
        QWidget* sub = wizard.EntryPage(E(key));
        ASSERT_NE(sub, nullptr) << key;
        // isAncestorOf looks through all levels, so a page inside its section's page counts as
        // well. An entry page that was built but placed elsewhere would fail here.
        EXPECT_TRUE(page->isAncestorOf(sub)) << key;
    }
    // The occlusion is stacked by its entry's own builder.
    QWidget* occlusion = wizard.EntryPage(E("21.4"));
    ASSERT_NE(occlusion, nullptr);
    EXPECT_TRUE(page->isAncestorOf(occlusion));
    EXPECT_NE(wizard.ToothPicture(), nullptr);
    // The title is looked up from the item's page, which shows that the real group was stacked and
    // not an empty holder.
    EXPECT_NE(Group(page, "21.1.2. Уздечка нижней губы: "), nullptr);
    EXPECT_NE(Group(page, "21.3.4. Последовательность расположения зубов:"), nullptr);
}
