// The note page of a custom-layout cell: "Edit note" finds the note the cell stands for,
// fills the note editor with it, writes an accepted edit back as one undo step and
// refreshes the page's text.
#include "components/widgets/scrolltextwidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/noteinfodialog.h"
#include "history/historymanager.h"
#include "opengl/scenefixture.h"
#include "studies/customviewlayout.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"

using Mivo::Components::NoteInfoDialog;
using Mivo::Components::ScrollTextWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::CustomViewLayout;
using Mivo::Studies::RegionNote;
using Mivo::Studies::Study;

namespace {

// What the editor was given when it opened.
struct Opened
{
    // Rises with each opening and is not reset by AnswerEditor, so 0 means no editor opened since
    // the struct was created.
    int count = 0;
    QString header;
    QString text;
    int year = 0, month = 0, day = 0;
    // Both flags start as the opposite of what the tests expect, so an editor that never opened
    // cannot pass those checks.
    bool staysOnTop = false;
    bool hasParent = true;
};

// Gives each test an empty history, a study with notes in two models and a page standing for cell
// 1. Editing goes through the static note editor runner, so no dialog has to be answered by hand.
class ScrollTextWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process, and steps left by an earlier test would
        // belong to a study that is gone.
        HistoryManager::Instance().Clear();
        // Also shared. It is set here because the menu test switches it off.
        Mivo::ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget = true;
        study = SceneFixture::MakeStudy();
        study->CreateGeometry();
        // Ids run against dates: note 5 is the oldest, note 2 the newest of the first model.
        AddNote(0, 2, 2016, 3, 7, L"Second header", L"Second");
        // Id 5 with the earlier date and id 2 with the later one make a choice by id give a
        // different note from a choice by date.
        AddNote(0, 5, 2015, 1, 1, L"First header", L"First");
        AddNote(1, 2, 2020, 1, 1, L"Other header", L"Other model");
        widget.reset(new ScrollTextWidget(nullptr, 0));
        widget->cell = 1;
        // The page gets a plain pointer; the fixture keeps ownership of the study.
        widget->study = study.get();
    }
    void TearDown() override
    {
        // The runner is static and holds a pointer to an Opened that was local to the finished
        // test, so it must not survive into the next one.
        ScrollTextWidget::SetNoteEditorRunner(nullptr);
        // The page goes first, while the study it points to still exists; the study itself is
        // freed only with the fixture.
        widget.reset();
        HistoryManager::Instance().Clear();
    }

    // Writes the note straight into the model's map, without going through the history, so the
    // setup adds no undo step of its own. Use each id once per model: a second note with the same
    // id would replace the first pointer in the map.
    RegionNote* AddNote(int model, uint8_t id, int year, int month, int day, const wchar_t* header,
                        const wchar_t* text)
    {
        Mivo::Geometry::Geometry* scene = study->GetGeometry(model);
        auto* note = new RegionNote(scene);
        note->id = id;
        note->year = year;
        note->month = month;
        note->day = day;
        note->header = header;
        note->text = text;
        scene->GetRegionNotes()[id] = note;
        return note;
    }

    // at() throws when the id is missing, so a test that removes a note fetches its pointer
    // beforehand.
    RegionNote* Note(int model, uint8_t id) { return study->GetGeometry(model)->GetRegionNotes().at(id); }

    // The editor records what it was given, then the answer changes it and gives the result.
    void AnswerEditor(Opened* opened, int result,
                      const std::function<void(NoteInfoDialog&)>& answer = nullptr)
    {
        // Takes the place of running the dialog. The callback gets the editor already filled, and
        // its return value serves as the dialog's result. opened is captured as a pointer and must
        // outlive each edit made with this runner; answer is copied.
        ScrollTextWidget::SetNoteEditorRunner([opened, result, answer](NoteInfoDialog& dialog) {
            ++opened->count;
            opened->header = dialog.GetHeader();
            opened->text = dialog.GetText();
            opened->year = dialog.GetYear();
            opened->month = dialog.GetMonth();
            opened->day = dialog.GetDay();
            opened->staysOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            opened->hasParent = dialog.parentWidget() != nullptr;
            // Called after the recording, so opened holds what the page put in and not what the
            // answer typed.
            if (answer)
                answer(dialog);
            return result;
        });
    }

    // Changes the layout directly, with no undo step. The code is either a note id or one of the
    // kOldestNote and kNewestNote values.
    void ShowCode(uint8_t code) { study->customViewLayout.SetCustomViewCellNote(widget->cell, code, 0); }

    std::unique_ptr<Study> study;
    std::unique_ptr<ScrollTextWidget> widget;
};

} // namespace

// Each edit is cancelled, so the rows share one study without affecting each other and only the
// choice of note is tested.
TEST_F(ScrollTextWidgetTest, EditNoteOpensOnTheNoteTheCellStandsFor)
{
    struct Case
    {
        const char* what;
        int active;
        // A note id or one of the two special codes.
        uint8_t code;
        const char* text; // the editor's text; null: no editor opens
        const char* header;
        int year;
    };
    // Id 2 exists in both models, so the active index decides between 2016 and 2020. The newest
    // note ignores that index: with model 1 active it is still the 2016 note of model 0, although
    // model 1 has one from 2020.
    const Case cases[] = {
        {"oldest by date, not by id", 0, CustomViewLayout::kOldestNote, "First", "First header", 2015},
        {"newest by date", 0, CustomViewLayout::kNewestNote, "Second", "Second header", 2016},
        {"an id in the active model", 0, 2, "Second", "Second header", 2016},
        {"the same id in another active model", 1, 2, "Other model", "Other header", 2020},
        {"the newest always from the first model", 1, CustomViewLayout::kNewestNote, "Second",
         "Second header", 2016},
        {"an id no model has", 0, 7, nullptr, nullptr, 0},
        {"an id only another model has", 1, 5, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        study->activeGeometryIndex = c.active;
        ShowCode(c.code);
        // A marker text, so it shows whether the page was refreshed.
        widget->SetText(QStringLiteral("stale"));
        Opened opened;
        AnswerEditor(&opened, QDialog::Rejected);
        // Taken anew in each row; neither a cancelled edit nor a missing note may add a step.
        const int undo = HistoryManager::Instance().GetUndoCount();
        widget->EditNoteAction();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo) << c.what;
        if (!c.text) {
            // With no note found the page is left alone: the marker stays, where a cancelled edit
            // would have replaced it.
            EXPECT_EQ(opened.count, 0) << c.what;
            EXPECT_EQ(widget->GetText(), QStringLiteral("stale")) << c.what;
            continue;
        }
        // The fields below mean something only if the editor opened exactly once.
        ASSERT_EQ(opened.count, 1) << c.what;
        EXPECT_EQ(opened.text, QString::fromLatin1(c.text)) << c.what;
        EXPECT_EQ(opened.header, QString::fromLatin1(c.header)) << c.what;
        EXPECT_EQ(opened.year, c.year) << c.what;
        EXPECT_TRUE(opened.staysOnTop);
        EXPECT_FALSE(opened.hasParent);
        // Cancelled, the page still shows the note text afresh.
        EXPECT_EQ(widget->GetText(), study->GetRegionNoteText(static_cast<int8_t>(c.code))) << c.what;
        EXPECT_EQ(widget->GetTextBox()->toPlainText(), widget->GetText());
    }
    // After all the cancelled rows the note itself still has its first text.
    EXPECT_EQ(Note(0, 2)->text, L"Second");
}

// Goes through the ways a cell can end up with no note: no notes in the study, no study, no active
// model and notes removed. One counter runs through them all and must stay 0.
TEST_F(ScrollTextWidgetTest, EditNoteDoesNothingWithoutANote)
{
    Opened opened;
    // The answer is Accepted, so if an editor did open, nothing would stop the edit from going on
    // to be written.
    AnswerEditor(&opened, QDialog::Accepted);
    // A study without notes: neither the oldest nor the newest can be edited.
    std::unique_ptr<Study> empty = SceneFixture::MakeStudy();
    widget->study = empty.get();
    for (uint8_t code : {CustomViewLayout::kOldestNote, CustomViewLayout::kNewestNote}) {
        empty->customViewLayout.SetCustomViewCellNote(widget->cell, code, 0);
        widget->EditNoteAction();
    }
    // No study, and a study without an active model.
    widget->study = nullptr;
    widget->EditNoteAction();
    Study bare(false);
    bare.customViewLayout.SetCustomViewCellNote(widget->cell, 2, 0);
    widget->study = &bare;
    widget->EditNoteAction();
    EXPECT_EQ(opened.count, 0);

    // The cell's only note removed: the cell falls back to "the oldest", of which there is none.
    widget->study = study.get();
    ShowCode(2);
    // The study is passed along so that cells showing the removed note can be changed; the cell
    // moves from id 2 to the oldest-note code.
    Mivo::Studies::RemoveRegionNote(*study->GetGeometry(0), 2, study.get());
    // Note 5 has to go as well, or "the oldest" would find it and open the editor.
    Mivo::Studies::RemoveRegionNote(*study->GetGeometry(0), 5, study.get());
    // Confirms the fallback first, so the check below tests a search for the oldest among no notes
    // and not a leftover id.
    ASSERT_EQ(study->customViewLayout.GetCustomViewCellNote(widget->cell), CustomViewLayout::kOldestNote);
    widget->EditNoteAction();
    EXPECT_EQ(opened.count, 0);
}

// Three edits in a row on the same note: all fields, the header alone and nothing. Each of the
// first two is undone before the next, so every edit starts from the original note.
TEST_F(ScrollTextWidgetTest, AcceptedEditIsOneUndoStepOfHeaderTextAndDate)
{
    ShowCode(2);
    // Cleared so that IsModified below can only be true because of this edit.
    study->modified = 0;
    Opened opened;
    AnswerEditor(&opened, QDialog::Accepted, [](NoteInfoDialog& dialog) {
        dialog.SetTexts(QStringLiteral("New header"), QStringLiteral("New text"));
        dialog.SetDate(2017, 5, 6);
    });
    const int undo = HistoryManager::Instance().GetUndoCount();
    widget->EditNoteAction();
    // The edit changes the note in place, so this pointer stays good through the undo and redo
    // below.
    RegionNote* note = Note(0, 2);
    EXPECT_EQ(note->header, L"New header");
    EXPECT_EQ(note->text, L"New text");
    EXPECT_EQ(note->year, 2017);
    EXPECT_EQ(note->month, 5);
    EXPECT_EQ(note->day, 6);
    // Header, text and date changed together, yet the count rises by one: a single undo must bring
    // them all back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_TRUE(study->IsModified());
    // The page shows date, header and text with a blank line between them. The date is
    // year.month.day without leading zeros, so 2017, 5, 6 reads 2017.5.6.
    EXPECT_EQ(widget->GetText(), QStringLiteral("2017.5.6\n\nNew header\n\nNew text"));
    EXPECT_EQ(widget->GetTextBox()->toPlainText(), widget->GetText());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(note->header, L"Second header");
    EXPECT_EQ(note->text, L"Second");
    EXPECT_EQ(note->year, 2016);
    EXPECT_EQ(note->day, 7);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(note->header, L"New header");
    EXPECT_EQ(note->text, L"New text");
    // Back to the original note before the next edit.
    HistoryManager::Instance().Undo();

    // The header alone is a change of its own, undone as one step too.
    AnswerEditor(&opened, QDialog::Accepted, [](NoteInfoDialog& dialog) {
        // Fills only the header field; text and date keep what the page put in the editor.
        dialog.GetHeaderEdit()->setPlainText(QStringLiteral("Renamed"));
    });
    // Read again because the undo above lowered the count.
    const int beforeHeader = HistoryManager::Instance().GetUndoCount();
    widget->EditNoteAction();
    EXPECT_EQ(note->header, L"Renamed");
    EXPECT_EQ(note->text, L"Second");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), beforeHeader + 1);
    EXPECT_TRUE(widget->GetText().contains(QStringLiteral("Renamed")));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(note->header, L"Second header");

    // Accepted unchanged: nothing recorded, nothing marked.
    study->modified = 0;
    AnswerEditor(&opened, QDialog::Accepted);
    // Accepting is not enough to record a step: the content has to differ from the note.
    const int beforeSame = HistoryManager::Instance().GetUndoCount();
    widget->EditNoteAction();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), beforeSame);
    EXPECT_FALSE(study->IsModified());
}

// The note disappears while its editor is open. The accepted texts must then go nowhere, neither
// into the removed note nor into the one the cell falls back to.
TEST_F(ScrollTextWidgetTest, AnEditAnsweredAfterItsNoteWasRemovedIsDropped)
{
    ShowCode(2);
    // Fetched now, since looking it up by id would throw once it is removed.
    RegionNote* removed = Note(0, 2);
    Opened opened;
    AnswerEditor(&opened, QDialog::Accepted, [this](NoteInfoDialog& dialog) {
        dialog.SetTexts(QStringLiteral("Late header"), QStringLiteral("Late text"));
        // Runs inside the answer, after the editor opened and before its result is handled.
        Mivo::Studies::RemoveRegionNote(*study->GetGeometry(0), 2, study.get());
    });
    const int undo = HistoryManager::Instance().GetUndoCount();
    widget->EditNoteAction();
    ASSERT_EQ(opened.count, 1);
    // Only the removal was recorded; the other note, now the cell's oldest, is untouched.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_EQ(study->customViewLayout.GetCustomViewCellNote(1), CustomViewLayout::kOldestNote);
    EXPECT_EQ(Note(0, 5)->text, L"First");
    // The page is refreshed from the cell's new code and so shows note 5, the only one left in
    // model 0.
    EXPECT_EQ(widget->GetText(), QStringLiteral("2015.1.1\n\nFirst header\n\nFirst"));
    // Undoing the removal brings the note back as it was.
    HistoryManager::Instance().Undo();
    // The very same object returns, so the removal kept it alive for undo. Its text is still
    // "Second", which shows the late edit never reached it.
    EXPECT_EQ(Note(0, 2), removed);
    EXPECT_EQ(removed->text, L"Second");
}

// Opens the real context menu and chooses the entry by key, so the path from press to editor is
// covered from end to end.
TEST_F(ScrollTextWidgetTest, TheCellMenuEndsWithEditNote)
{
    widget->resize(300, 300);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get(), TestUtil::kWindowWaitMs));
    ShowCode(CustomViewLayout::kOldestNote);
    Opened opened;
    AnswerEditor(&opened, QDialog::Rejected);
    QStringList entries;
    bool seen = false;
    // Set up before the press, so that it is already waiting when the menu opens.
    ContextMenuDriver::Watch watch = ContextMenuDriver::WhenMenuOpens(
        [&](QMenu* menu) {
            QAction* edit = nullptr;
            for (QAction* action : menu->actions()) {
                // Separators are noted as "|", so the comparison below covers their place too.
                entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
                if (action->text() == QStringLiteral("Edit note"))
                    edit = action;
            }
            // Leaves only this callback; the checks after the press still run.
            ASSERT_NE(edit, nullptr);
            menu->setActiveAction(edit);
            QTest::keyClick(menu, Qt::Key_Return);
        },
        &seen, nullptr, true);
    // Pressed on the text box's viewport, which covers the page: the menu has to come up from
    // there too.
    QTest::mousePress(widget->GetTextBox()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(seen);
    // Compares the complete list in order, so a new or moved entry must be entered here as well.
    EXPECT_EQ(entries, (QStringList{"Set model", "Set picture", "Set note", "|", "Edit note"}));
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(opened.text, QStringLiteral("First"));

    // With cell changes switched off a right press opens nothing.
    Mivo::ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget = false;
    // Still true from the first menu; without the reset the check below would fail at once.
    seen = false;
    watch = ContextMenuDriver::WhenMenuOpens([](QMenu*) {}, &seen, nullptr, false, 100);
    QTest::mousePress(widget.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    // Waits a short time, because a menu that opened late would otherwise go unnoticed.
    EXPECT_FALSE(ContextMenuDriver::WaitSeen(seen, 100));
    Mivo::ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget = true;
}

// Calls the handlers behind the menu entries directly. Each case undoes its own change, so every
// one starts from the same layout.
TEST_F(ScrollTextWidgetTest, CellChoicesAreOneUndoStepEachAndMarkTheStudy)
{
    // A model other than 0, so the "Top" case can show that the active model is the one stored in
    // the cell.
    study->activeGeometryIndex = 1;
    // The cell starts on a note id that none of the choices produces, so each choice is a real
    // change.
    ShowCode(5);
    // A copy, not a reference, so it keeps the starting state for comparison after each undo.
    const CustomViewLayout before = study->customViewLayout;
    struct Case
    {
        const char* what;
        std::function<void()> choose;
        std::function<void(const CustomViewLayout&)> check;
    };
    const Case cases[] = {
        {"Top",
         [this]() {
             QAction top;
             // The action's data carries the view direction; the same 5 must turn up in
             // viewDirections.
             top.setData(5);
             widget->SetModelActionTriggered(&top);
         },
         [this](const CustomViewLayout& layout) {
             // The layout's arrays are indexed by slot and not by cell number, so the cell is
             // converted first.
             const int slot = CustomViewLayout::SlotOfCell(widget->cell);
             EXPECT_EQ(layout.kinds[slot], CustomViewLayout::kModelView);
             EXPECT_EQ(layout.viewDirections[slot], 5);
             EXPECT_EQ(layout.GetCustomViewCellModel(widget->cell), 1);
         }},
        {"Set newest note", [this]() { widget->SetNewestNoteActionTriggered(); },
         [this](const CustomViewLayout& layout) {
             EXPECT_EQ(layout.GetCustomViewCellNote(widget->cell), CustomViewLayout::kNewestNote);
         }},
        {"Set oldest note", [this]() { widget->SetOldestNoteActionTriggered(); },
         [this](const CustomViewLayout& layout) {
             EXPECT_EQ(layout.GetCustomViewCellNote(widget->cell), CustomViewLayout::kOldestNote);
         }},
    };
    for (const Case& c : cases) {
        // Cleared in each case, since the previous one left its mark on the study.
        study->modified = 0;
        const int undo = HistoryManager::Instance().GetUndoCount();
        c.choose();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1) << c.what;
        EXPECT_TRUE(study->IsModified()) << c.what;
        c.check(study->customViewLayout);
        // Undo gives the cell back as it was.
        HistoryManager::Instance().Undo();
        // Compares the whole layout and not just this cell, so a change that leaked into another
        // cell would show up.
        EXPECT_TRUE(study->customViewLayout == before) << c.what;
    }

    // "Set picture" without an active model opens nothing and records nothing.
    Study bare(false);
    widget->study = &bare;
    const int undo = HistoryManager::Instance().GetUndoCount();
    widget->SetPictureActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
}

// The box must report a double click without letting the user alter the note's text.
TEST_F(ScrollTextWidgetTest, TheTextBoxIsNarrowReadOnlyAndReportsDoubleClicks)
{
    Mivo::Components::TextEdit* box = widget->GetTextBox();
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->sizeHint(), QSize(150, 0));
    widget->SetText(QStringLiteral("Note"));
    widget->resize(300, 300);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get(), TestUtil::kWindowWaitMs));
    int doubleClicks = 0;
    // The counter is captured by reference; the click below is delivered within this test, while
    // it is still in scope.
    QObject::connect(box, &Mivo::Components::TextEdit::mouseDoubleClicked,
                     [&doubleClicks]() { ++doubleClicks; });
    // Sent to the viewport, where a text edit receives mouse input. The helper also sends the
    // presses and releases around the double click, so a count of 1 shows that those are not
    // reported.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Note"));
}
