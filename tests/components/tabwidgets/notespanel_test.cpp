// The notes panel on a study built in memory: rows, their order and text, the note editor
// it opens, adding with its model-set choice, the printed and saved text, attachments and
// the notes folder. Modal windows are answered through ModalRunner.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/setup/whereaddresources.h"
#include "components/tabwidgets/notestabwidget.h"
#include "components/widgets/colorpickwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/recordingstudyobserver.h"
#include "studies/attachedfile.h"
#include "studies/regionnote.h"
#include "studies/study.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <unistd.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ModalRunner;
using Mivo::Components::NoteInfoDialog;
using Mivo::Components::NotesTabWidget;
using Mivo::Components::WhereAddResources;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Studies::AttachedFile;
using Mivo::Studies::RegionNote;
using Mivo::Studies::Study;

namespace {

// Stands in for the main window: every "actions changed" rebuilds the panel.
class NotesPanelTestRefreshingObserver : public TestSupport::RecordingStudyObserver
{
public:
    // Stays null until the fixture links it, so an update that arrives earlier is counted but
    // rebuilds nothing.
    NotesTabWidget* panel = nullptr;
    Study* study = nullptr;
    int refreshes = 0;
    // The base class records the call first, then the count goes up, and only then is the panel
    // filled again. Tests that read a row after an action therefore see the rebuilt list without
    // calling SetStudy themselves.
    void UpdateActions() override
    {
        RecordingStudyObserver::UpdateActions();
        ++refreshes;
        if (panel)
            panel->SetStudy(study);
    }
};

// Puts a note straight into the model set's map, past the panel and its editor, so the id is the
// caller's choice. The raw pointer is returned so that a colour or header can be set in the same
// statement. It is valid only until the same id is put again, because the old note is deleted
// then.
RegionNote* PutNote(Geometry& scene, bool consultation, uint8_t id, int year, int month, int day,
                    const wchar_t* text, int hour = 0, int minute = 0, int second = 0)
{
    auto* note = new RegionNote(&scene);
    note->year = year;
    note->month = month;
    note->day = day;
    note->hour = hour;
    note->minute = minute;
    note->second = second;
    note->text = text;
    note->visible = true;
    auto& notes = consultation ? scene.GetConsultationNotes() : scene.GetRegionNotes();
    // Indexing the map inserts a null pointer for an id that is not there yet, and deleting null
    // does nothing, so the same two lines both add a note and replace one.
    delete notes[id];
    notes[id] = note;
    return note;
}

// Base of the tests here: a study in memory, the panel that shows it, and an observer that ties
// the two together. The history, the modal runner and the clock are shared by the whole process,
// so SetUp and TearDown bring them back to a known state around each test.
class NotesPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        study.AddObserver(&observer);
        observer.study = &study;
        observer.panel = &panel;
        // A fixed today makes the date of a new note predictable; the test of new region notes
        // expects the year 2020 in its editor.
        ModalRunner::SetClock([] { return QDate(2020, 5, 17); });
    }
    // The runners set by the tests capture the fixture or local variables by reference, and those
    // are gone after the test. Clearing the runner and the clock here keeps a later test from
    // calling into them.
    void TearDown() override
    {
        ModalRunner::SetRunner(nullptr);
        ModalRunner::SetClock(nullptr);
        HistoryManager::Instance().Clear();
    }
    Geometry& Scene(int index = 0) { return *study.GetGeometry(index); }

    // Declared first and so destroyed last, which keeps the folder on disk until the study and the
    // panel are gone.
    QTemporaryDir dir;
    Study study{true};
    NotesTabWidget panel{nullptr};
    NotesPanelTestRefreshingObserver observer;
};

TEST_F(NotesPanel, RowsStandInDateOrderAndOperationsFollowTheRowNotTheId)
{
    // Ids run against the dates: id 0 is the later note.
    PutNote(Scene(), false, 0, 2016, 11, 20, L"later");
    // This note has id 1 but the earlier date, so it must stand in row 0. Its one-digit hour parts
    // also check the zero padding: 14, 5, 9 is shown as 14:05:09.
    PutNote(Scene(), false, 1, 2016, 3, 7, L"text", 14, 5, 9)->colour = {0.0f, 1.0f, 1.0f, 1.0f};
    panel.SetStudy(&study);
    QListWidget* list = panel.GetRegionList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("2016-03-07 14:05:09 text"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("2016-11-20 00:00:00 later"));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);

    // The icon: a black frame around the note's colour.
    const QImage icon = list->item(0)->icon().pixmap(64, 64).toImage();
    // The corner pixel lies on the frame and pixel 32,32 is the middle of the 64 by 64 image. The
    // colour parts 0, 1, 1 become 0, 255, 255 there.
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(icon.pixelColor(32, 32), QColor(0, 255, 255));

    list->setCurrentRow(0);
    EXPECT_TRUE(panel.GetPrintSelectedNoteAction()->isEnabled());
    // The runner gets the dialog in place of a user, and its return value is taken as the dialog's
    // result. A dialog of another type is rejected, so an unexpected window cannot pass for an
    // accepted edit.
    ModalRunner::SetRunner([](QDialog& dialog) {
        auto* editor = qobject_cast<NoteInfoDialog*>(&dialog);
        if (!editor)
            return int(QDialog::Rejected);
        EXPECT_EQ(editor->GetText(), QStringLiteral("text"));
        editor->SetTexts(QStringLiteral("Head"), QStringLiteral("edited"));
        return int(QDialog::Accepted);
    });
    panel.ChangeNoteActionTriggered();
    EXPECT_EQ(Scene().GetRegionNote(1)->text, L"edited");
    EXPECT_EQ(Scene().GetRegionNote(1)->header, L"Head");
    // Row 0 holds note 1. Code that took the row number for the id would have changed this note
    // instead.
    EXPECT_EQ(Scene().GetRegionNote(0)->text, L"later");

    // Unticking a row hides its note; the state survives a rebuild because it is read back.
    list->item(1)->setCheckState(Qt::Unchecked);
    // The second row belongs to id 0, so the tick has to be traced from the row back to its note
    // here too.
    EXPECT_FALSE(Scene().GetRegionNote(0)->visible);
    panel.SetStudy(&study);
    EXPECT_EQ(panel.GetRegionList()->item(1)->checkState(), Qt::Unchecked);

    // Removing the selected row removes the note of that row.
    panel.GetRegionList()->setCurrentRow(1);
    // The runner from the edit above is still set and rejects whatever is not a note editor, so
    // this removal has to succeed without a confirmed question.
    panel.RemoveNoteActionTriggered();
    EXPECT_EQ(Scene().GetRegionNote(0), nullptr);
    EXPECT_NE(Scene().GetRegionNote(1), nullptr);
    EXPECT_EQ(panel.GetRegionList()->count(), 1);
}

TEST_F(NotesPanel, RowTextKeepsSixLinesAndCutsLongOnes)
{
    const QString thirty(30, QLatin1Char('x'));
    const QString twentyNine(29, QLatin1Char('y'));
    // Each case pairs a note's text with what its row shows after the date. Eight lines become the
    // first six and a line with [...], while exactly six stay whole. The limit within a line is
    // reached at 30 characters, not above it: 30 already get the three dots, with 31 the last one
    // is dropped as well, and 29 pass unchanged. Empty lines are kept and count as lines.
    struct Case
    {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7"), QStringLiteral("0\n1\n2\n3\n4\n5\n[...]")},
        {QStringLiteral("0\n1\n2\n3\n4\n5"), QStringLiteral("0\n1\n2\n3\n4\n5")},
        {thirty + QStringLiteral("z"), thirty + QStringLiteral("...")},
        {thirty, thirty + QStringLiteral("...")},
        {twentyNine, twentyNine},
        {QStringLiteral("a\n\nb"), QStringLiteral("a\n\nb")},
    };
    for (const Case& c : cases) {
        RegionNote note;
        note.year = 2016;
        note.month = 3;
        note.day = 7;
        // With the time at zero all cases share the prefix "2016-03-07 00:00:00 ", so only the
        // text part differs.
        note.hour = note.minute = note.second = 0;
        note.text = c.text.toStdWString();
        EXPECT_EQ(NotesTabWidget::RowText(note), QStringLiteral("2016-03-07 00:00:00 ") + c.shown)
            << c.text.toStdString();
    }
}

TEST_F(NotesPanel, EditorShowsThePresetOrTheFreeColourOfTheNote)
{
    struct Case
    {
        float red, green, blue;
        // The number of the radio button that must be checked, counted from 1. Button 7 is the
        // free colour, taken when the note's colour matches no preset, as with 10, 20, 30.
        int radio;
        // The colour expected on swatch 7. It stays white while a preset is chosen and takes the
        // note's own colour otherwise.
        QColor swatch;
    } cases[] = {
        {0.0f, 1.0f, 1.0f, 6, QColor(255, 255, 255)},
        {1.0f, 0.0f, 0.0f, 1, QColor(255, 255, 255)},
        {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 7, QColor(10, 20, 30)},
    };
    for (const Case& c : cases) {
        // Id 4 is used again in each round, so PutNote replaces the previous note and the
        // consultation list keeps a single row, which is why row 0 is always the right one.
        PutNote(Scene(), true, 4, 2019, 1, 2, L"c")->colour = {c.red, c.green, c.blue, 1.0f};
        panel.SetStudy(&study);
        panel.GetConsultationList()->setCurrentRow(0);
        // No button has the number 0 and a default QColor is invalid, so both checks after the
        // call fail if the editor was never shown.
        int checked = 0;
        QColor swatch;
        ModalRunner::SetRunner([&](QDialog& dialog) {
            auto* editor = qobject_cast<NoteInfoDialog*>(&dialog);
            for (int i = 1; editor && i <= NoteInfoDialog::kColors; ++i)
                if (editor->GetRadioButton(i)->isChecked())
                    checked = i;
            if (editor)
                swatch = editor->GetSwatch(7)->GetColor();
            return int(QDialog::Rejected);
        });
        panel.ChangeConsultationNoteActionTriggered();
        EXPECT_EQ(checked, c.radio);
        EXPECT_EQ(swatch, c.swatch);
    }
}

TEST_F(NotesPanel, NewRegionNoteCancelledOrWithoutFreeIdAddsNothingButRefreshes)
{
    PutNote(Scene(), false, 0, 2016, 1, 1, L"a");
    panel.SetStudy(&study);

    // The editor for a new region note is not modal: the call returns while it is still open, no
    // runner is needed, and the test presses its buttons directly. The panel lists such editors
    // until they are closed.
    panel.AddNoteActionTriggered();
    ASSERT_EQ(panel.GetOpenNoteEditors().size(), 1u);
    NoteInfoDialog* editor = panel.GetOpenNoteEditors()[0];
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->GetYear(), 2020);
    // Taken just before the click, so that only refreshes caused by cancelling count. The test
    // asks for growth and not for an exact number.
    const int before = observer.refreshes;
    editor->GetCancelButton()->click();
    EXPECT_EQ(Scene().GetRegionNotes().size(), 1u);
    EXPECT_GT(observer.refreshes, before);

    // Accepted with a colour, a header and a text: the row of the new note becomes current
    // and the header is remembered for the next note of that model set.
    panel.AddNoteActionTriggered();
    // The cancelled editor must have left the list by now, otherwise index 0 would give the old
    // one.
    editor = panel.GetOpenNoteEditors().at(0);
    editor->SetTexts(QStringLiteral("Kontrola"), QStringLiteral("new"));
    editor->Color3();
    editor->GetOkButton()->click();
    ASSERT_EQ(Scene().GetRegionNotes().size(), 2u);
    // Id 0 is taken, so the new note is looked for under 1, the lowest free id.
    const RegionNote* added = Scene().GetRegionNote(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->header, L"Kontrola");
    EXPECT_EQ(added->colour.blue, 1.0f);
    EXPECT_EQ(Scene().GetNotes(), L"Kontrola");
    ASSERT_EQ(panel.GetRegionList()->count(), 2);
    EXPECT_TRUE(panel.GetRegionList()->currentItem()->text().endsWith(QStringLiteral("new")));

    // Fills the ids 0 to 254, which makes 255 notes. Ids 0 and 1 are replaced on the way, so the
    // pointer added must not be used after this loop. Accepting the editor then has to leave the
    // count at 255, which means that 255 is not handed out as an id.
    for (int id = 0; id < 255; ++id)
        PutNote(Scene(), false, static_cast<uint8_t>(id), 2016, 1, 1, L"full");
    panel.AddNoteActionTriggered();
    panel.GetOpenNoteEditors().at(0)->GetOkButton()->click();
    EXPECT_EQ(Scene().GetRegionNotes().size(), 255u);
}

TEST_F(NotesPanel, NewRegionNoteGoesToTheModelSetChosenWhenTheEditorOpened)
{
    study.CreateGeometry();
    study.CreateGeometry();
    ASSERT_EQ(study.GetGeometryCount(), 3);
    // The first pass keeps the chosen model set and the second removes it while the editor is
    // open. The order matters: the note added in the first pass lies in set 2 and disappears with
    // it, so the second pass can expect every remaining set to be empty.
    for (int removeFirst = 0; removeFirst < 2; ++removeFirst) {
        // Needed in both passes, because the body makes set 1 active further down.
        study.SetActiveGeometry(2);
        panel.SetStudy(&study);
        ModalRunner::SetRunner([](QDialog& dialog) {
            auto* question = qobject_cast<WhereAddResources*>(&dialog);
            if (!question)
                return int(QDialog::Rejected);
            // Calls the button's slot directly and passes on the result the dialog set for itself,
            // so the answer is the one a real click would give.
            question->ActiveModePushButtonClickedSlot();
            return question->result();
        });
        // Taken before the active set changes, and read again only in the pass that does not
        // remove the set.
        Geometry* chosen = study.GetGeometry(2);
        panel.AddNoteActionTriggered();
        ASSERT_EQ(panel.GetOpenNoteEditors().size(), 1u);
        NoteInfoDialog* editor = panel.GetOpenNoteEditors()[0];
        // Switching the active set while the editor is open shows that the target was fixed at
        // opening: the note must land in set 2 although set 1 is active when OK is pressed.
        study.SetActiveGeometry(1);
        if (removeFirst)
            study.RemoveModelSet(2);
        editor->GetOkButton()->click();
        if (!removeFirst) {
            EXPECT_EQ(chosen->GetRegionNotes().size(), 1u);
            EXPECT_TRUE(study.GetGeometry(1)->GetRegionNotes().empty());
        } else {
            for (int i = 0; i < study.GetGeometryCount(); ++i)
                EXPECT_TRUE(study.GetGeometry(i)->GetRegionNotes().empty()) << i;
        }
    }

    // Closing "Where to add?" abandons the note.
    study.SetActiveGeometry(1);
    // Rejecting the question must stop the action before an editor is made, so the list of open
    // editors stays empty.
    ModalRunner::SetRunner([](QDialog&) { return int(QDialog::Rejected); });
    panel.AddNoteActionTriggered();
    EXPECT_TRUE(panel.GetOpenNoteEditors().empty());
}

TEST_F(NotesPanel, ConsultationNoteIsAddedToTheActiveModelSet)
{
    panel.SetStudy(&study);
    ModalRunner::SetRunner([](QDialog& dialog) {
        auto* editor = qobject_cast<NoteInfoDialog*>(&dialog);
        if (!editor)
            return int(QDialog::Rejected);
        // Unlike the editor for a region note, this one is modal and is answered by the runner
        // inside the call, so the note is already there when the action returns.
        EXPECT_TRUE(editor->isModal());
        editor->SetTexts(QStringLiteral("H"), QStringLiteral("consulted"));
        return int(QDialog::Accepted);
    });
    panel.AddConsultationNoteActionTriggered();
    ASSERT_EQ(Scene().GetConsultationNotes().size(), 1u);
    // The first entry of the map is read, so the test does not depend on which id the note was
    // given.
    EXPECT_EQ(Scene().GetConsultationNotes().begin()->second->text, L"consulted");
    EXPECT_EQ(panel.GetConsultationList()->currentRow(), 0);
    EXPECT_TRUE(panel.GetSaveAllNotesAction()->isEnabled());
}

// The notes text as the owner's example lays it out.
QByteArray ExampleText()
{
    // The separator follows each note, the last one included. Dates here have no leading zeros,
    // 2016/3/7, while the rows of the list show 2016-03-07.
    const QByteArray separator = "\n\n" + QByteArray(124, '-') + "\n\n";
    return "2016/3/7\n\nFirst\nalpha" + separator + "2016/11/20\n\nSecond\nbeta" + separator;
}

// Adds two dated notes with headers and a study file name to the panel fixture, together with a
// runner that plays the save dialog and keeps what it was offered.
class SavingNotes : public NotesPanel
{
protected:
    void SetUp() override
    {
        NotesPanel::SetUp();
        PutNote(Scene(), false, 0, 2016, 3, 7, L"alpha")->header = L"First";
        PutNote(Scene(), false, 1, 2016, 11, 20, L"beta")->header = L"Second";
        // The file itself is never written; its name is what the save dialog's suggestion,
        // patient.txt, is made from. It is set before SetStudy so that the panel is filled with it
        // in place.
        study.fileName = dir.filePath(QStringLiteral("patient.qel")).toStdWString();
        panel.SetStudy(&study);
    }
    // Answers the save dialog with path (cancels it when empty) and records message boxes.
    void Answer(const QString& path)
    {
        // The path is captured by value because the runner is called after Answer has returned.
        ModalRunner::SetRunner([this, path](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                // Read before selectFile replaces the selection, so it holds the name the panel
                // proposed. An empty selection gives an empty string.
                suggested = files->selectedFiles().value(0);
                if (path.isEmpty())
                    return int(QDialog::Rejected);
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
            return int(QMessageBox::Ok);
        });
    }
    QString suggested;
    QStringList messages;
};

TEST_F(SavingNotes, AllNotesAndTheSelectedNoteAreWrittenAsTheExampleShows)
{
    const QString target = dir.filePath(QStringLiteral("all.txt"));
    Answer(target);
    panel.SaveAllNotesActionTriggered();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ExampleText());
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("patient.txt"))) << suggested.toStdString();
    // The folder is remembered with a slash at the end, hence the added character. The setting
    // belongs to the whole process, not to the panel.
    EXPECT_EQ(ApplicationSettings::Instance().workingDirectory, dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(messages.isEmpty());

    const QString one = dir.filePath(QStringLiteral("one.txt"));
    Answer(one);
    panel.GetRegionList()->setCurrentRow(1);
    panel.SaveSelectedNoteActionTriggered();
    QFile single(one);
    ASSERT_TRUE(single.open(QIODevice::ReadOnly));
    // A single note is written without the separator, which appears only in the text of all notes.
    EXPECT_EQ(single.readAll(), QByteArray("2016/11/20\n\nSecond\nbeta"));

    // Cancelling writes nothing and forgets the working folder.
    Answer(QString());
    panel.SaveAllNotesActionTriggered();
    EXPECT_TRUE(ApplicationSettings::Instance().workingDirectory.isEmpty());
}

TEST_F(SavingNotes, AnUnwritableTargetIsReportedAndTheOldFileKept)
{
    // A name at the file-system limit leaves no room for the temporary file beside it; this
    // fails for every user, root included. A read-only folder only for others than root.
    QStringList targets{dir.filePath(QString(251, QLatin1Char('n')) + QStringLiteral(".txt"))};
    const QString locked = dir.filePath(QStringLiteral("locked"));
    if (geteuid() != 0) {
        QDir().mkpath(locked);
        targets << locked + QStringLiteral("/notes.txt");
    }
    for (const QString& target : targets) {
        {
            // The old file is written first, while the folder still allows it, and the inner scope
            // closes it before the panel tries to save over it.
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << target.toStdString();
            old.write("old content");
        }
        // For root the folder was never made and the call just fails. Otherwise it takes away the
        // right to create files in it, and the end of the round gives that right back so that the
        // next round can write its old file there.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        messages.clear();
        Answer(target);
        panel.SaveAllNotesActionTriggered();
        EXPECT_EQ(messages, QStringList{QStringLiteral("Error|Unable to open selected file to write")});
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old content"));
        // One file left means that no temporary file stayed behind. Only files are listed, so the
        // locked folder beside the first target does not count.
        EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files).size(), 1);
        QFile::setPermissions(locked,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// Returns only the standard output. A tool that is not installed gives an empty string, so the
// comparisons fail instead of being skipped; pdfinfo and pdftotext must be on the path.
QString NotesPanelTestRunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(NotesPanel, OneHundredThirtyLinesPrintOnThreePages)
{
    // Date line, empty line, header and 127 text lines.
    QStringList lines;
    for (int i = 0; i < 127; ++i)
        lines << QStringLiteral("row%1").arg(i, 3, 10, QLatin1Char('0'));
    PutNote(Scene(), false, 0, 2016, 3, 7, lines.join(QLatin1Char('\n')).toStdWString().c_str())->header =
        L"Head";
    panel.SetStudy(&study);
    panel.GetRegionList()->setCurrentRow(0);
    ASSERT_EQ(panel.NotesText(false, false).split(QLatin1Char('\n')).size(), 130);

    const QString pdf = dir.filePath(QStringLiteral("notes.pdf"));
    {
        // The inner scope ends the printer's life before the tools read the file.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        panel.paintSelectedNote(&printer);
    }
    EXPECT_TRUE(NotesPanelTestRunTool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    // First and last line expected on each page, at 64 lines a page. Page 1 has the date, the
    // empty line, the header and row000 to row060, which is 3 + 61 = 64. Page 2 has row061 to
    // row124, again 64, and the last two rows go to page 3.
    const QString expected[3][2] = {{QStringLiteral("2016/3/7"), QStringLiteral("row060")},
                                    {QStringLiteral("row061"), QStringLiteral("row124")},
                                    {QStringLiteral("row125"), QStringLiteral("row126")}};
    const int counts[3] = {63, 64, 2}; // page 1 also holds the empty line after the date
    for (int page = 1; page <= 3; ++page) {
        const QString text =
            NotesPanelTestRunTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The layout option indents lines and pdftotext ends a page with a form feed. Trimming
        // removes both, and what is left empty has to be dropped before the lines are counted.
        QStringList shown = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : shown)
            line = line.trimmed();
        shown.removeAll(QString());
        shown.removeAll(QStringLiteral("\f"));
        ASSERT_EQ(shown.size(), counts[page - 1]) << page << text.toStdString();
        EXPECT_EQ(shown.first(), expected[page - 1][0]);
        EXPECT_EQ(shown.last(), expected[page - 1][1]);
    }
}

TEST_F(NotesPanel, PrintingNeedsAnActiveModelSetAndReportsAPrinterThatDoesNotStart)
{
    PutNote(Scene(), false, 0, 2016, 3, 7, L"x");
    panel.SetStudy(&study);
    QStringList messages;
    ModalRunner::SetRunner([&](QDialog& dialog) {
        messages << dialog.windowTitle();
        return int(QMessageBox::Ok);
    });
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folders in this path do not exist, so the printer cannot open its output and painting
    // cannot start. One error message must come of it.
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/notes.pdf")));
    panel.paintAllNotes(&printer);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error")});
    // A null printer is ignored without a message, so the count stays at 1.
    panel.paintAllNotes(nullptr);
    EXPECT_EQ(messages.size(), 1);
}

class Attachments : public NotesPanel
{
protected:
    void SetUp() override
    {
        NotesPanel::SetUp();
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // As 7 and 256 have no common factor, the first 256 steps give each byte value once. Zero
        // bytes and line ends are thus among the content, and a copy that treats it as text would
        // not match.
        for (int i = 0; i < 300; ++i)
            file.putChar(static_cast<char>(i * 7));
        file.close();
        panel.SetStudy(&study);
        // Replaces the program that would show the file; the paths are only collected.
        panel.SetOpener([this](const QString& path) { opened << path; });
    }
    // An empty path cancels the file dialog. All other dialogs get removeAnswer, which is how the
    // question before a removal is answered with Yes or No.
    void AnswerFiles(const QString& path, int removeAnswer = QMessageBox::Yes)
    {
        ModalRunner::SetRunner([path, removeAnswer](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                if (path.isEmpty())
                    return int(QDialog::Rejected);
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            return removeAnswer;
        });
    }
    QString pdf;
    QStringList opened;
};

TEST_F(Attachments, AddTwiceRemoveTheSecondAndKeepTheBytesThroughSaving)
{
    AnswerFiles(pdf);
    panel.AddAtachementActionTriggered();
    panel.AddAtachementActionTriggered();
    auto& files = Scene().attachedFiles;
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(panel.GetAttachmentList()->count(), 2);
    EXPECT_EQ(panel.GetAttachmentList()->item(1)->text(), QStringLiteral("report.pdf"));
    // Both attachments have the same name, so only the pointer can tell which one is left after
    // the removal.
    const AttachedFile* first = files[0];

    panel.GetAttachmentList()->setCurrentRow(1);
    AnswerFiles(pdf, QMessageBox::No);
    panel.RemoveAttachementActionTriggered();
    EXPECT_EQ(files.size(), 2u);
    AnswerFiles(pdf, QMessageBox::Yes);
    panel.RemoveAttachementActionTriggered();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], first);
    EXPECT_EQ(panel.GetAttachmentList()->count(), 1);

    // Cancelling adds nothing and forgets the working folder.
    AnswerFiles(QString());
    panel.AddAtachementActionTriggered();
    EXPECT_EQ(files.size(), 1u);
    EXPECT_TRUE(ApplicationSettings::Instance().workingDirectory.isEmpty());

    // Saved with the study and read back, then opened from the list: the same bytes.
    const QString saved = dir.filePath(QStringLiteral("study.qel"));
    study.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());
    // Loads the saved file into a second study, so the bytes compared below come from disk. The
    // scene is made and linked by hand before loading. If the pending flag is still set
    // afterwards, the test adds the scene to the list itself.
    Study reopened(false);
    reopened.fileName = saved.toStdWString();
    reopened.currentGeometry = reopened.MakeScene();
    reopened.currentGeometry->AddObserver(&reopened);
    reopened.firstGeometryPending = 1;
    ASSERT_TRUE(reopened.LoadStudyFile(false));
    if (reopened.firstGeometryPending)
        reopened.geometries.push_back(reopened.currentGeometry);
    panel.SetStudy(&reopened);
    ASSERT_EQ(panel.GetAttachmentList()->count(), 1);
    panel.GetAttachmentList()->setCurrentRow(0);
    panel.AttachementDoubleClickedSlot(panel.GetAttachmentList()->item(0));
    const QString temporary = QString::fromStdWString(ApplicationSettings::Instance().GetTemporaryFolder());
    ASSERT_EQ(opened, QStringList{QDir(temporary).filePath(QStringLiteral("report.pdf"))});
    QFile written(opened[0]), source(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), source.readAll());
    // The reopened study is local and ends before the fixture's panel, so the panel has to let go
    // of it here.
    panel.SetStudy(nullptr);
}

TEST_F(Attachments, TheOpenedFileStaysInsideTheTemporaryFolder)
{
    const QString temporary = QString::fromStdWString(ApplicationSettings::Instance().GetTemporaryFolder());
    struct Case
    {
        // The name as stored in the attachment. Only the part after the last slash or backslash is
        // used, and .pdf is added unless the name already ends so in either case: ../../x.desktop
        // becomes x.desktop.pdf, and evil.PDF stays. A name of two dots or an empty one opens
        // nothing.
        const wchar_t* name;
        QString written; // empty: nothing is opened
    } cases[] = {
        {L"report.pdf", QStringLiteral("report.pdf")},
        {L"../../x.desktop", QStringLiteral("x.desktop.pdf")},
        {L"..\\..\\evil.PDF", QStringLiteral("evil.PDF")},
        {L"..", QString()},
        {L"", QString()},
    };
    for (const Case& c : cases) {
        opened.clear();
        Scene().attachedFiles.push_back(new AttachedFile);
        Scene().attachedFiles.back()->name = c.name;
        Scene().attachedFiles.back()->buffer = {'%', 'P', 'D', 'F'};
        panel.SetStudy(&study);
        // Attachments pile up from case to case, so the newest is in the last row.
        panel.GetAttachmentList()->setCurrentRow(panel.GetAttachmentList()->count() - 1);
        // Without an item the slot goes by the current row.
        panel.AttachementDoubleClickedSlot(nullptr);
        if (c.written.isEmpty()) {
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opened, QStringList{QDir(temporary).filePath(c.written)});
        EXPECT_EQ(QFileInfo(opened[0]).size(), 4);
    }

    // A file in the place of the temporary folder: nothing can be written, nothing opens.
    const QString place = QDir::cleanPath(temporary);
    QDir(place).removeRecursively();
    QFile blocker(place);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    opened.clear();
    // Row 0 is report.pdf, which opened without trouble in the first case, so an empty result here
    // comes from the blocked folder alone.
    panel.GetAttachmentList()->setCurrentRow(0);
    panel.AttachementDoubleClickedSlot(nullptr);
    EXPECT_TRUE(opened.isEmpty());
    // Frees the path again, so that the temporary folder can be made anew.
    QFile::remove(place);
}

TEST_F(NotesPanel, NotesFolderListsTextFilesByNameAndShowsTheChosenOne)
{
    auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Written in the order b, a, so sorting by name differs from the order of creation. The .dat
    // file and the folder named folder.txt must both be left out: one has the wrong ending, the
    // other is no file.
    write(dir.filePath(QStringLiteral("b.txt")), "second");
    write(dir.filePath(QStringLiteral("a.txt")), "first");
    write(dir.filePath(QStringLiteral("c.dat")), "other");
    QDir().mkpath(dir.filePath(QStringLiteral("folder.txt")));
    const QString other = dir.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    write(other + QStringLiteral("/z.txt"), "zet");
    study.fileName = dir.filePath(QStringLiteral("patient.qel")).toStdWString();
    // The doctor note is the model set's notes text, read from model and study files.
    Scene().notes = L"Doctor says";

    panel.SetStudy(&study);
    QListWidget* list = panel.GetFolderList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a.txt"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("b.txt"));
    // Nothing has been selected by the test yet; filling the list already shows its first file.
    EXPECT_EQ(panel.GetNoteContentView()->toPlainText(), QStringLiteral("first"));
    EXPECT_EQ(panel.GetDoctorNoteView()->toPlainText(), QStringLiteral("Doctor says"));
    list->setCurrentRow(1);
    EXPECT_EQ(panel.GetNoteContentView()->toPlainText(), QStringLiteral("second"));

    ModalRunner::SetRunner([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files)
            return int(QDialog::Rejected);
        files->setDirectory(other);
        files->selectFile(other);
        return int(QDialog::Accepted);
    });
    panel.SelectDirectoryClicked();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(panel.GetNoteContentView()->toPlainText(), QStringLiteral("zet"));

    // A rebuild for the same study keeps the chosen folder; another study brings its own.
    panel.SetStudy(&study);
    EXPECT_EQ(list->count(), 1);
    Study second(true);
    // Only the folder part of this name matters, as the file does not exist. It leads back to the
    // first folder, so a.txt and b.txt are listed again instead of the chosen folder's z.txt.
    second.fileName = dir.filePath(QStringLiteral("second.qel")).toStdWString();
    panel.SetStudy(&second);
    EXPECT_EQ(list->count(), 2);
    // Clears the lists and views, and also releases the local study before it is destroyed at the
    // end of the test.
    panel.SetStudy(nullptr);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(panel.GetNoteContentView()->toPlainText().isEmpty());
    EXPECT_FALSE(panel.GetRegionList()->isEnabled());
}

} // namespace
