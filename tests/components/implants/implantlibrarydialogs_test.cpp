// The library import-option dialogs and the scan-bodies library dialog: the import mode
// each choice gives, the waiting scan-body files imported when the library dialog is built,
// the search over every column and the choice of a scan body by its library index.
#include "components/dialogs/modalrunner.h"
#include "components/implants/importimplantslibrarydialog.h"
#include "components/implants/importscanbodiesdialog.h"
#include "components/implants/scanbodieslibrarydialog.h"

#include "applicationsettings/applicationsettings.h"
#include "implants/scanbodieslibrary.h"
#include "utils/archivefile.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "support/testutil.h"

using Mivo::Components::ImportImplantsLibraryDialog;
using Mivo::Components::ImportScanBodiesDialog;
using Mivo::Components::ModalRunner;
using Mivo::Components::ScanBodiesLibraryDialog;
using Mivo::Implants::ScanBodiesLibrary;

namespace {

// The mode the implants library dialog takes from the implants option dialog.
int ImplantsMode(const ImportImplantsLibraryDialog& d)
{
    // The overwrite button is asked first, so it gives 2 whatever the skip button says. Neither of
    // the two checked means the first row, overwrite library, and gives 0.
    return d.IsOverwriteExistingChecked() ? 2 : d.IsSkipExistingChecked() ? 1 : 0;
}

// Runs a dialog modally and presses one of its buttons once the event loop runs.
template <class Dialog> int RunAndPress(Dialog& dialog, QPushButton* button)
{
    // The click is queued before exec() starts and delivered by the dialog's own event loop, so it
    // arrives while exec() is waiting. Clicked any earlier, the button would close nothing and
    // exec() would then block for ever. The button is also the timer's context object, so the
    // click is dropped if the button is destroyed first.
    QTimer::singleShot(0, button, [button]() { QTest::mouseClick(button, Qt::LeftButton); });
    return dialog.exec();
}

} // namespace

TEST(ImportOptionDialogsTest, ImplantsDialogGivesTheModeOfTheCheckedButton)
{
    {
        ImportImplantsLibraryDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Import implants library options");
        EXPECT_EQ(dialog.minimumSize(), QSize(600, 150));
        EXPECT_EQ(dialog.maximumSize(), QSize(600, 150));
        EXPECT_EQ(dialog.GetRadioButton(0)->text(),
                  "Overwrite library (delete current library and import new library)");
        EXPECT_EQ(dialog.GetRadioButton(1)->text(), "Append library (overwrite existing implants)");
        EXPECT_EQ(dialog.GetRadioButton(2)->text(), "Append library (skip existing implants)");
        // Untouched and accepted: append, skipping existing implants.
        ASSERT_EQ(RunAndPress(dialog, dialog.GetOkButton()), QDialog::Accepted);
        EXPECT_EQ(ImplantsMode(dialog), 1);
    }
    // The mode is not the row number: row 1, overwrite existing, gives 2 and row 2, skip existing,
    // gives 1.
    const int modes[3] = {0, 2, 1};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        ImportImplantsLibraryDialog dialog(nullptr);
        dialog.GetRadioButton(row)->click();
        // Each isChecked() adds 0 or 1, so a sum of 1 proves that the click on one row unchecked
        // the default row.
        int checked = 0;
        for (int i = 0; i < 3; ++i)
            checked += dialog.GetRadioButton(i)->isChecked();
        EXPECT_EQ(checked, 1);
        ASSERT_EQ(RunAndPress(dialog, dialog.GetOkButton()), QDialog::Accepted);
        // The mode is read after exec() has returned, so the buttons have to keep their state once
        // the dialog is closed.
        EXPECT_EQ(ImplantsMode(dialog), modes[row]);
    }
    ImportImplantsLibraryDialog cancelled(nullptr);
    EXPECT_EQ(RunAndPress(cancelled, cancelled.GetCancelButton()), QDialog::Rejected);
}

TEST(ImportOptionDialogsTest, ScanBodiesDialogGivesTheModeOfTheCheckedButton)
{
    {
        ImportScanBodiesDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Import scan bodies library options");
        EXPECT_EQ(dialog.minimumSize(), QSize(400, 150));
        EXPECT_EQ(dialog.maximumSize(), QSize(400, 150));
        EXPECT_EQ(dialog.GetRadioButton(1)->text(), "Append library (overwrite existing scan bodies)");
        EXPECT_EQ(dialog.GetRadioButton(2)->text(), "Append library (skip existing scan bodies)");
        ASSERT_EQ(RunAndPress(dialog, dialog.GetOkButton()), QDialog::Accepted);
        EXPECT_EQ(dialog.GetImportMode(), 1);
    }
    const int modes[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        ImportScanBodiesDialog dialog(nullptr);
        dialog.GetRadioButton(i)->click();
        // No exec() here: the mode follows from the checked button alone and does not wait for the
        // dialog to be accepted.
        EXPECT_EQ(dialog.GetImportMode(), modes[i]) << i;
    }
    ImportScanBodiesDialog cancelled(nullptr);
    EXPECT_EQ(RunAndPress(cancelled, cancelled.GetCancelButton()), QDialog::Rejected);
}

namespace {

// Runs the library dialog with nobody at the screen. The dialog opens its boxes and the option
// dialog while it is being built, so a test must write its files and set acceptOptions before
// constructing it. Answer() then replies to each window and records it. The library and the modal
// runner are shared by the whole process, so SetUp and TearDown put them into a known state.
class ScanBodiesLibraryDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // File names are appended to this path directly, as in folder + name, so it has to end
        // with a separator.
        folder = QString::fromStdWString(
            Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder());
        ASSERT_TRUE(QDir().mkpath(folder));
        // A leftover .sbl file would be offered for import by the next dialog and upset the counts
        // of boxes and scan bodies.
        for (const QString& name : QDir(folder).entryList({"*.sbl"}, QDir::Files))
            QFile::remove(folder + name);
        // Every test starts from an empty library.
        ASSERT_TRUE(TestUtil::WriteAll(folder + "empty.xml", "<ScanBodies/>"));
        // Mode 0 replaces the whole library, so importing an empty list clears what an earlier
        // test left in the shared instance. The file is named .xml to keep it out of the *.sbl
        // files that wait for import.
        ASSERT_TRUE(
            ScanBodiesLibrary::Instance().ImportLibrary((folder + "empty.xml").toStdWString(), 0, false));
        ModalRunner::SetRunner([this](QDialog& dialog) { return Answer(dialog); });
    }
    // The runner holds a pointer to this fixture, so it must go before the fixture does; a later
    // dialog would otherwise call into a destroyed object.
    void TearDown() override { ModalRunner::SetRunner(nullptr); }

    // Stands in for exec() and returns the dialog's result. Message boxes are recorded and
    // answered with Ok without being shown, while the option dialog really runs and gets its
    // button pressed. Any other window fails the test but still returns Rejected, so the code that
    // opened it can go on.
    int Answer(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            boxes << box->windowTitle() + ": " + box->text();
            return QMessageBox::Ok;
        }
        auto* options = qobject_cast<ImportScanBodiesDialog*>(&dialog);
        if (!options) {
            ADD_FAILURE() << "unexpected window " << dialog.metaObject()->className();
            return QDialog::Rejected;
        }
        // Counted before the answer, so a cancelled option dialog counts as well.
        ++optionDialogs;
        if (!acceptOptions)
            return RunAndPress(*options, options->GetCancelButton());
        return RunAndPress(*options, options->GetOkButton());
    }

    // A plain XML exchange file of scan bodies (supplier, type, name, description each).
    void WritePlain(const QString& name, const QList<QStringList>& bodies)
    {
        // The values go into the attributes unescaped, so they must not contain quotes, ampersands
        // or angle brackets. Each body needs at least four entries, because b[0] to b[3] are read
        // without a check.
        QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScanBodies>";
        for (const QStringList& b : bodies)
            xml += QString(
                       "<ScanBody Supplier=\"%1\" Type=\"%2\" Name=\"%3\" Description=\"%4\" FileName=\"\"/>")
                       .arg(b[0], b[1], b[2], b[3]);
        xml += "</ScanBodies>\n";
        ASSERT_TRUE(TestUtil::WriteAll(folder + name, xml.toUtf8()));
    }
    // Begins with the container header and breaks off in the first chunk.
    void WriteCorrupt(const QString& name)
    {
        // The length is given because the literal holds a zero byte: without the 7, the array
        // would end after the three letters.
        ASSERT_TRUE(TestUtil::WriteAll(folder + name, QByteArray("EIL\0\x01\xff\xff", 7)));
    }
    void WriteGenerated(const QString& name)
    {
        // The script writes an implants library next to the scan bodies, and that one is deleted
        // again since only the .sbl file is wanted. Needs python3 on the search path;
        // waitForFinished() also fails if the program cannot be started or runs longer than a
        // minute.
        QProcess python;
        python.start("python3", {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants",
                                 folder + "generated.il", "--scan-bodies", folder + name});
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        QFile::remove(folder + "generated.il");
    }
    // Sorted by name, so the result can be compared with a literal list.
    QStringList Waiting() const { return QDir(folder).entryList({"*.sbl"}, QDir::Files, QDir::Name); }

    QString folder;
    // One entry per message box in the order they came up, written as "title: text".
    QStringList boxes;
    int optionDialogs = 0;
    bool acceptOptions = true;
};

} // namespace

TEST_F(ScanBodiesLibraryDialogTest, WaitingFilesAreImportedAndOnlyTheImportedOnesDeleted)
{
    WriteGenerated("a-generated.sbl");
    WritePlain("b-plain.sbl", {{"Kappa", "PEEK", "K1", "first"}, {"Lumen", "Ti", "L1", "second"}});
    WriteCorrupt("c-corrupt.sbl");
    ScanBodiesLibraryDialog dialog(nullptr);
    // One option dialog serves all three files, so the chosen mode holds for the whole batch.
    EXPECT_EQ(optionDialogs, 1);
    ASSERT_EQ(boxes.size(), 3) << boxes.join(" | ").toStdString();
    // The 3 counts files, not scan bodies: the summary below reports 4 bodies, two from the plain
    // file and so two from the generated one.
    EXPECT_EQ(boxes[0], "Scan bodies import: Found 3 scan bodies ready to import");
    EXPECT_EQ(boxes.filter("Import error: Error during importing library").size(), 1);
    EXPECT_EQ(boxes[2], "Import finished succesfully: Imported 4 scan bodies.\nSkiped 0 scan "
                        "bodies.\nOverwritten 0 scan bodies.");
    // The corrupt file does not stop the others. The two good files are deleted after their import
    // and the bad one stays in the folder.
    EXPECT_EQ(Waiting(), QStringList{"c-corrupt.sbl"});
    EXPECT_EQ(ScanBodiesLibrary::Instance().GetScanBodiesCount(), 4u);
    EXPECT_EQ(dialog.GetModel()->rowCount(), 4);
    EXPECT_FALSE(dialog.GetUseButton()->isEnabled());
    // 0 is also the value before any choice, so the index means something only once the dialog has
    // been accepted.
    EXPECT_EQ(dialog.GetChosenIndex(), 0);

    // Built again, the corrupt file alone is offered: the summary says nothing came in.
    boxes.clear();
    ScanBodiesLibraryDialog again(nullptr);
    ASSERT_EQ(boxes.size(), 3) << boxes.join(" | ").toStdString();
    EXPECT_EQ(boxes[0], "Scan bodies import: Found 1 scan bodies ready to import");
    EXPECT_EQ(boxes[1], "Import error: Error during importing library");
    EXPECT_EQ(boxes[2],
              "Scan bodies import: No scan bodies were imported.\nImported 0 scan bodies.\nSkiped 0 scan "
              "bodies.\nOverwritten 0 scan bodies.");
    EXPECT_EQ(Waiting(), QStringList{"c-corrupt.sbl"});
}

TEST_F(ScanBodiesLibraryDialogTest, NoFilesNoBoxesAndCancelLeavesTheFiles)
{
    {
        ScanBodiesLibraryDialog dialog(nullptr);
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(optionDialogs, 0);
        EXPECT_EQ(dialog.windowTitle(), "Scan bodies library");
        EXPECT_EQ(dialog.minimumSize(), QSize(950, 600));
        EXPECT_EQ(dialog.maximumSize(), QSize(1100, 700));
    }
    WritePlain("one.sbl", {{"Kappa", "PEEK", "K1", "first"}});
    WritePlain("two.sbl", {{"Lumen", "Ti", "L1", "second"}});
    acceptOptions = false;
    ScanBodiesLibraryDialog dialog(nullptr);
    EXPECT_EQ(optionDialogs, 1);
    EXPECT_EQ(boxes, QStringList{"Scan bodies import: Found 2 scan bodies ready to import"});
    // Cancelling the options ends the import without a summary box and without deleting anything,
    // so both files go on waiting.
    EXPECT_EQ(Waiting(), (QStringList{"one.sbl", "two.sbl"}));
    EXPECT_EQ(dialog.GetModel()->rowCount(), 0);
}

TEST_F(ScanBodiesLibraryDialogTest, SearchAnyColumnAndChooseByLibraryIndex)
{
    WritePlain("lib.sbl", {{"delta", "Titanium", "D-1", "short neck"},
                           {"Alpha", "PEEK", "A-7", "conical"},
                           {"Gamma", "Titanium", "G-2", "Tall CONE"},
                           {"beta", "Hybrid", "B-3", "wide"}});
    ScanBodiesLibraryDialog dialog(nullptr);
    ASSERT_EQ(dialog.GetModel()->rowCount(), 4);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    QTreeView* view = dialog.GetView();
    QSortFilterProxyModel* proxy = dialog.GetProxyModel();
    // Reads the supplier column through the proxy, so only rows that pass the filter are seen.
    // Sorting without regard to case makes the result independent of the view's order; the
    // expected lists below must be written in that same order.
    auto visible = [&]() {
        QStringList suppliers;
        for (int r = 0; r < proxy->rowCount(); ++r)
            suppliers << proxy->index(r, 1).data().toString();
        suppliers.sort(Qt::CaseInsensitive);
        return suppliers;
    };
    struct Case
    {
        const char* text;
        QStringList rows;
    };
    // The search finds a piece of text anywhere in a column, ignoring case: "con" matches
    // "conical" of Alpha and "Tall CONE" of Gamma, but nothing in delta or beta.
    const Case cases[] = {
        {"", {"Alpha", "beta", "delta", "Gamma"}},
        {"ALPHA", {"Alpha"}},          // supplier, any case
        {"titan", {"delta", "Gamma"}}, // type
        {"b-3", {"beta"}},             // name
        {"cone", {"Gamma"}},           // description
        {"con", {"Alpha", "Gamma"}},
        {"2", {"Gamma"}}, // the index kept as user data takes no part
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        // Empties the field as a user would. Without it the texts would run together, for example
        // "ALPHA" and "titan" into "ALPHAtitan".
        QTest::keyClick(dialog.GetSearchLineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.GetSearchLineEdit(), Qt::Key_Delete);
        QTest::keyClicks(dialog.GetSearchLineEdit(), c.text);
        EXPECT_EQ(visible(), c.rows) << c.text;
    }
    // The last case left no visible row, so the filter has to be lifted before a row can be
    // picked.
    dialog.GetSearchLineEdit()->clear();

    // Sorted by supplier, descending: the screen order is not the library order.
    view->sortByColumn(1, Qt::DescendingOrder);
    const QModelIndex top = proxy->index(1, 1);
    const QString supplier = top.data().toString();
    uint32_t expected = 0;
    // Finds the library index by supplier, which is unique in this data, so the test does not
    // depend on the order in which the library keeps its bodies.
    for (uint32_t i = 0; i < ScanBodiesLibrary::Instance().GetScanBodiesCount(); ++i)
        if (QString::fromStdWString(ScanBodiesLibrary::Instance().GetScanBody(i).Supplier) == supplier)
            expected = i;
    ASSERT_NE(expected, 1u); // neither the row on screen nor the row in the model
    // One click selects and enables the button; the double click chooses and accepts.
    const QPoint at = view->visualRect(top).center();
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(dialog.GetUseButton()->isEnabled());
    // Look at the dialog as the user sees it.
    dialog.grab().save(QDir::tempPath() + "/scanbodieslibrarydialog.png");
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenIndex(), int32_t(expected));

    // "Use Scan body" without a selection keeps the dialog open.
    ScanBodiesLibraryDialog other(nullptr);
    // The slot is called directly, since the button is disabled while nothing is selected. The
    // result stays at its starting value 0, which is not Accepted.
    other.UseScanBodyClickSlot();
    EXPECT_EQ(other.result(), 0);
    EXPECT_EQ(other.GetChosenIndex(), 0);
}
