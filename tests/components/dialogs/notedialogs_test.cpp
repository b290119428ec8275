// The note editor and the two choice dialogs: what each shows at start, what its buttons
// and swatches answer, and how it measures itself; driven with real clicks.
#include "components/dialogs/noteinfodialog.h"
#include "components/dialogs/yesnodialog.h"
#include "components/setup/whereaddresources.h"
#include "components/widgets/colorpickwidget.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QColorDialog>
#include <QDate>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "opengl/scenefixture.h"
#include "support/testutil.h"

using Mivo::Components::NoteInfoDialog;
using Mivo::Components::WhereAddResources;
using Mivo::Components::YesNoDialog;

namespace {

// Drives a note editor and two choice dialogs and checks both their result and the choice they
// report. Dialogs opened with open() return at once and are clicked directly, while those that
// block in a loop of their own are answered by a zero timer queued beforehand. In the note editor
// the radio buttons hold the choice and the swatches hold the colours, so GetColor depends on
// both. In the choice dialogs acceptance and choice are separate answers, and the cases cover
// combinations where one alone would mislead.
const QColor kPresets[7] = {QColor(255, 0, 0),    QColor(0, 255, 0),   QColor(0, 0, 255),
                            QColor(255, 255, 0),  QColor(255, 0, 255), QColor(0, 255, 255),
                            QColor(255, 255, 255)};

// Returns the number of the one checked button, 0 for none and -1 for several. With 2 and 5
// checked it becomes 2, then -1, and further checked buttons keep it there because it is no longer
// 0.
int CheckedRadio(const NoteInfoDialog& dialog)
{
    int checked = 0;
    for (int i = 1; i <= 7; ++i)
        if (dialog.GetRadioButton(i)->isChecked())
            checked = checked == 0 ? i : -1;
    return checked;
}

// Answers the colour dialog that the next press on the free swatch opens.
void WhenColorDialogOpens(QColor* shown, const QColor& pick, bool accept)
{
    // A zero timer fires once an event loop runs, and the colour dialog's own loop is the next to
    // do so. It therefore has to be queued before the press. The pointer is copied, so the colour
    // it names must outlive the dialog.
    QTimer::singleShot(0, [=]() {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // Without a modal colour dialog the cast gives null; the assertion then ends this lambda,
        // not the test that queued it.
        ASSERT_NE(dialog, nullptr);
        *shown = dialog->currentColor();
        // Set after the starting colour has been read, and also before a reject, so a cancelled
        // dialog really has a different colour to discard.
        dialog->setCurrentColor(pick);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

TEST(NoteInfoDialogTest, StartsOnTodayEmptyUncolouredAndFixedInSize)
{
    NoteInfoDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Note information"));
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    // Equal minimum and maximum sizes are what stop the window from being resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 600));
    EXPECT_EQ(dialog.maximumSize(), QSize(800, 600));
    EXPECT_EQ(dialog.GetDateEdit()->date(), QDate::currentDate());
    EXPECT_TRUE(dialog.GetDateEdit()->calendarPopup());
    EXPECT_EQ(dialog.GetHeader(), QString());
    EXPECT_EQ(dialog.GetText(), QString());
    EXPECT_EQ(dialog.target, 0);
    EXPECT_EQ(CheckedRadio(dialog), 0);
    // With nothing chosen the colour is invalid, which a caller can tell apart from black.
    EXPECT_FALSE(dialog.GetColor().isValid());
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral(" Ok "));
    EXPECT_EQ(dialog.GetCancelButton()->text(), QStringLiteral(" Cancel "));
    EXPECT_EQ(dialog.GetOkButton()->width(), 100);
    for (int i = 1; i <= 7; ++i) {
        // Swatches and buttons are numbered from 1, the array from 0.
        EXPECT_EQ(dialog.GetSwatch(i)->GetColor(), kPresets[i - 1]) << i;
        // Only the free colour asks for a colour of its own.
        EXPECT_EQ(dialog.GetSwatch(i)->IsEditable(), i == 7) << i;
        EXPECT_EQ(dialog.GetRadioButton(i)->maximumWidth(), i == 1 ? 20 : 15) << i;
    }

    // Shown, the window keeps its size.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    // Qt limits the request to the maximum size, so 1000 x 900 stays 800 x 600.
    dialog.resize(1000, 900);
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(800, 600));
}

TEST(NoteInfoDialogTest, EachSwatchChecksItsOwnRadioButtonAndGivesItsColour)
{
    NoteInfoDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    // Swatch 3 first, then the others: each click leaves exactly its own button checked.
    for (int i : {3, 1, 6, 2, 5, 4, 3}) {
        QTest::mouseClick(dialog.GetSwatch(i), Qt::LeftButton);
        // Clicking swatch 3 at the start and again at the end also covers returning to a button
        // that had been unchecked in between.
        EXPECT_EQ(CheckedRadio(dialog), i);
        EXPECT_EQ(dialog.GetColor(), kPresets[i - 1]) << i;
        EXPECT_EQ(dialog.GetColor().alpha(), 255);
    }
    EXPECT_EQ(dialog.GetColor(), QColor(0, 0, 255));

    // The free swatch opens the colour dialog on its own colour; a cancelled dialog keeps
    // the colour and still chooses the swatch, an accepted one gives the picked colour.
    QColor shown;
    // The pick is cancelled, so (10, 20, 30) must not turn up in the checks that follow.
    WhenColorDialogOpens(&shown, QColor(10, 20, 30), false);
    // The press opens the dialog and does not return until the queued timer has answered it, so
    // the result can be checked on the next line.
    QTest::mousePress(dialog.GetSwatch(7), Qt::LeftButton);
    // White is the seventh preset, the colour the free swatch starts with.
    EXPECT_EQ(shown, QColor(255, 255, 255));
    EXPECT_EQ(CheckedRadio(dialog), 7);
    EXPECT_EQ(dialog.GetColor(), QColor(255, 255, 255));
    WhenColorDialogOpens(&shown, QColor(10, 20, 30), true);
    QTest::mousePress(dialog.GetSwatch(7), Qt::LeftButton);
    EXPECT_EQ(dialog.GetColor(), QColor(10, 20, 30));
    // An accepted colour is stored in the swatch itself; the presets, swatch 3 for one, stay as
    // they were.
    EXPECT_EQ(dialog.GetSwatch(7)->GetColor(), QColor(10, 20, 30));
    EXPECT_EQ(dialog.GetSwatch(3)->GetColor(), QColor(0, 0, 255));
}

TEST(NoteInfoDialogTest, CustomColourIsClampedAndDoesNotChooseItself)
{
    NoteInfoDialog dialog(nullptr);
    // Each part is limited by itself: 300 becomes 255, -5 becomes 0 and 128 stays. Passed straight
    // to QColor, such values would give an invalid colour.
    dialog.SetCustomColor(300, -5, 128);
    EXPECT_EQ(dialog.GetSwatch(7)->GetColor(), QColor(255, 0, 128));
    // Setting the colour leaves the radio buttons alone, so GetColor still has no choice to
    // report.
    EXPECT_EQ(CheckedRadio(dialog), 0);
    EXPECT_FALSE(dialog.GetColor().isValid());
    // The opener shows a note's free colour by checking the seventh button itself.
    dialog.GetRadioButton(7)->setChecked(true);
    // Checking the button is enough: the colour is taken from the swatch that goes with it.
    EXPECT_EQ(dialog.GetColor(), QColor(255, 0, 128, 255));
    // A preset checked by the opener wins over nothing else: one button at a time.
    dialog.GetRadioButton(6)->setChecked(true);
    EXPECT_EQ(CheckedRadio(dialog), 6);
    EXPECT_EQ(dialog.GetColor(), QColor(0, 255, 255));
}

TEST(NoteInfoDialogTest, TextsAndDateComeBackAsPlainValues)
{
    NoteInfoDialog dialog(nullptr);
    dialog.SetDate(2016, 3, 7);
    EXPECT_EQ(dialog.GetYear(), 2016);
    EXPECT_EQ(dialog.GetMonth(), 3);
    EXPECT_EQ(dialog.GetDay(), 7);

    // Markup given by the opener is text, not formatting.
    dialog.SetTexts(QStringLiteral("<b>Midline</b>"), QStringLiteral("line 1\n<i>line 2</i>"));
    // Read as markup, the text would come back as "Midline" without its tags.
    EXPECT_EQ(dialog.GetHeader(), QStringLiteral("<b>Midline</b>"));
    EXPECT_EQ(dialog.GetText(), QStringLiteral("line 1\n<i>line 2</i>"));

    // Formatted text pasted into the note keeps only its characters.
    auto* mime = new QMimeData;
    // The clipboard offers both forms, as a word processor does. An edit that accepts rich text
    // would take the HTML, so the plain result shows that it was passed over.
    mime->setHtml(QStringLiteral("<b>Bold</b> and <span style=\"color:#ff0000\">red</span>"));
    mime->setText(QStringLiteral("Bold and red"));
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);
    QTextEdit* note = dialog.GetNoteEdit();
    // Removes the text set above, so that what is read back is the pasted text alone.
    note->clear();
    note->paste();
    EXPECT_EQ(dialog.GetText(), QStringLiteral("Bold and red"));
    QTextCursor cursor(note->document());
    // charFormat describes the character before the cursor, so position 2 looks at the "o" of
    // "Bold", which would carry the bold weight if the HTML had been inserted.
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(note->acceptRichText());
    EXPECT_FALSE(dialog.GetHeaderEdit()->acceptRichText());
}

TEST(NoteInfoDialogTest, OkAcceptsAndCancelRejects)
{
    for (bool ok : {true, false}) {
        NoteInfoDialog dialog(nullptr);
        // open() shows the dialog and returns, unlike exec(), so the buttons can be clicked from
        // here.
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
        QTest::mouseClick(ok ? dialog.GetOkButton() : dialog.GetCancelButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // 1 and 0 are the values of QDialog::Accepted and QDialog::Rejected.
        EXPECT_EQ(dialog.result(), ok ? 1 : 0) << ok;
    }
}

TEST(WhereAddResourcesTest, LettersTheActiveModelAndAnswersWithItsChoice)
{
    std::unique_ptr<Mivo::Studies::Study> study = SceneFixture::MakeStudy();
    // Further geometries let the active index go up to 2, which is letter C.
    study->CreateGeometry();
    study->CreateGeometry();
    struct LetterCase
    {
        bool withStudy;
        int active;
        QString text;
    };
    const LetterCase cases[] = {{true, 2, QStringLiteral("Active model - C")},
                                {true, 1, QStringLiteral("Active model - B")},
                                {true, 0, QStringLiteral("Active model - A")},
                                {false, 0, QStringLiteral("Active model - ")}};
    for (const LetterCase& c : cases) {
        // Set before the dialog is built, since the button's text is already expected right after
        // construction. Index 0 gives A, 1 gives B and 2 gives C; without a study the letter is
        // left out and the prefix stays.
        study->activeGeometryIndex = c.active;
        WhereAddResources dialog(c.withStudy ? study.get() : nullptr, nullptr);
        EXPECT_EQ(dialog.GetActiveModelButton()->text(), c.text);
        EXPECT_EQ(dialog.GetMainModelButton()->text(), QStringLiteral("Main model - A"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Where to add?"));
        EXPECT_EQ(dialog.GetLabel()->text(), QStringLiteral("Where do you want to add resources?"));
        EXPECT_EQ(dialog.minimumSize(), QSize(400, 100));
        EXPECT_EQ(dialog.maximumSize(), QSize(400, 100));
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        // Before an answer the choice is 0, the main model.
        EXPECT_EQ(dialog.IsActiveMode(), 0);
    }

    // The buttons accept with their choice; the window's close button rejects and leaves 0.
    enum Answer
    {
        Main,
        Active,
        Close
    };
    struct AnswerCase
    {
        Answer answer;
        int result;
        int choice;
    };
    // Main and Close both leave the choice at 0, so the result of exec is what tells a chosen main
    // model from a closed window.
    const AnswerCase answers[] = {
        {Active, QDialog::Accepted, 1}, {Main, QDialog::Accepted, 0}, {Close, QDialog::Rejected, 0}};
    study->activeGeometryIndex = 2;
    for (const AnswerCase& c : answers) {
        WhereAddResources dialog(study.get(), nullptr);
        // exec() blocks, so the answer is queued first and runs inside its loop. The references
        // stay valid because the dialog and the case both outlive the call.
        QTimer::singleShot(0, [&dialog, &c]() {
            if (c.answer == Close)
                dialog.close();
            else
                QTest::mouseClick(c.answer == Main ? dialog.GetMainModelButton()
                                                   : dialog.GetActiveModelButton(),
                                  Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.answer;
        EXPECT_EQ(dialog.IsActiveMode(), c.choice) << c.answer;
    }
}

TEST(YesNoDialogTest, YesAcceptsNoAndClosingRejectAndTheWidthFollowsTheQuestion)
{
    // One dialog serves the whole test, because its choice carries over from one opening to the
    // next and the last case relies on that.
    YesNoDialog dialog(nullptr);
    EXPECT_EQ(dialog.IsActiveMode(), 1);
    EXPECT_EQ(dialog.GetYesButton()->text(), QStringLiteral("Yes"));
    EXPECT_EQ(dialog.GetNoButton()->text(), QStringLiteral("No"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    // The width is the question's width in the label's bold font plus 100; the height 100.
    const QString shortQuestion = QStringLiteral("Continue?");
    const QString longQuestion =
        QStringLiteral("This operation will delete all notes and photos. Do you want to continue?");
    // A bold copy of the label's font; measuring with the plain one would give a narrower text and
    // a wrong expected width.
    QFont bold = dialog.GetLabel()->font();
    bold.setBold(true);
    // The long question comes first, so the second pass shows that the dialog also shrinks again.
    for (const QString& question : {longQuestion, shortQuestion}) {
        dialog.SetTexts(QStringLiteral("Warning!"), question);
        const int width = QFontMetrics(bold).horizontalAdvance(question) + 100;
        EXPECT_EQ(dialog.GetLabel()->text(), question);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Warning!"));
        EXPECT_EQ(dialog.minimumSize(), QSize(width, 100)) << question.toStdString();
        EXPECT_EQ(dialog.maximumSize(), QSize(width, 100));
    }
    // The two questions differ by more than 200 pixels, so a fixed width could not meet both size
    // checks above.
    EXPECT_GT(QFontMetrics(bold).horizontalAdvance(longQuestion),
              QFontMetrics(bold).horizontalAdvance(shortQuestion) + 200);

    // Used again and again as its callers do: set the texts, open, answer.
    struct AnswerCase
    {
        int button; // 0 yes, 1 no, 2 the window's close button
        bool accepted;
        int choice;
    };
    // Yes gives 0 and no gives 1. Closing the window leaves the choice untouched: in the last case
    // it is still 0 from the yes before, although the dialog was rejected. The acceptance
    // therefore has to be looked at before the choice.
    const AnswerCase answers[] = {{0, true, 0}, {1, false, 1}, {0, true, 0}, {2, false, 0}};
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    for (const AnswerCase& c : answers) {
        // The spy collects over all openings, so it is emptied to count this one alone.
        accepted.clear();
        dialog.SetTexts(QStringLiteral("Warning!"), longQuestion);
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
        if (c.button == 2)
            dialog.close();
        else
            QTest::mouseClick(c.button == 0 ? dialog.GetYesButton() : dialog.GetNoButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(accepted.count(), c.accepted ? 1 : 0) << c.button;
        EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.button;
        EXPECT_EQ(dialog.IsActiveMode(), c.choice) << c.button;
    }
}
