// Settings > Change language while the program runs, Tools > Import, Export and Delete
// cephalometry, and the stripping helpers of the main window.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/cephalometry/exportcephalometrydialog.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "languagedriver.h"
#include "menudriver.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ExportCephalometryDialog;

using MainWindowTest::ChooseLanguage;
using MainWindowTest::Settings;

namespace {

// Does nothing unless the screenshot folder is set, so a normal run neither waits nor writes
// pictures.
void SaveScreen(const QString& name)
{
    const QByteArray folder = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    // Window 0 stands for the whole screen, which also catches open menus and dialogs, as these
    // are top-level windows of their own.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QFile::decodeName(folder) + '/' + name + QStringLiteral(".png"));
}

QString FileMenuText(MainWindow& window, const char* member)
{
    return window.GetAction(QLatin1String(member))->text();
}

// Gives the digest as 64 hex characters, which keeps a failed comparison readable.
QByteArray Sha256(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which differs from the digest of any file that
    // could be read, even an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// Replaces what the file held before. The ASSERT leaves just this helper and not the calling test.
// The file is closed on return, so the bytes are on disk for the next step.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the next message box with the given button.
std::function<void(QWidget*)> Answer(QMessageBox::StandardButton button)
{
    // The button is captured by value, since the function is called after Answer() has returned.
    // The box must really have that button. Any other window is closed, so that it cannot block
    // the test.
    return [button](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->button(button)->click();
        else
            widget->close();
    };
}

// Gives each test an empty definition folder, so the tests can expect exact lists and row numbers.
class LanguageAndCephalometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        // File names are appended straight to this path in the tests, so it has to end with a
        // separator.
        cephFolder = QString::fromStdWString(Settings().GetCephalometryFolder());
        // Removes what an earlier, broken-off run may have left. The folder is then created again,
        // because the tests write into it directly.
        QDir(cephFolder).removeRecursively();
        QDir().mkpath(cephFolder);
    }
    // Runs after a failed ASSERT in the test body too, so no definition is carried over to the
    // next test.
    void TearDown() override { QDir(cephFolder).removeRecursively(); }

    QString cephFolder;
};

// One window goes through all the languages without a restart, so each step also shows that
// nothing of the language before it remains.
TEST_F(LanguageAndCephalometryTest, ChangingLanguageRetranslatesActionsToolbarsMenusAndQtTexts)
{
    MainWindow window;
    window.show();
    QAction* language = window.GetAction(QStringLiteral("LanguageChangingAction"));
    ASSERT_TRUE(language->isVisible());
    // The starting point is English, stored as 1. The test ends on the same value, so later tests
    // find the shared settings unchanged.
    ASSERT_EQ(Settings().language, 1);
    // Remembered instead of written out, so that the way back to English is compared with what the
    // window showed at the start.
    const QString englishOpen = FileMenuText(window, "LoadMIVOFileAction");

    // Cancel stores nothing and touches no text.
    ASSERT_TRUE(ChooseLanguage(window, QString()));
    // The empty name made the driver cancel the dialog. Both the stored number and a visible text
    // are checked, as either could change without the other.
    EXPECT_EQ(Settings().language, 1);
    EXPECT_EQ(FileMenuText(window, "LoadMIVOFileAction"), englishOpen);

    // Polish: the program's and Qt's own translations.
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("Polish")));
    EXPECT_EQ(Settings().language, 2);
    EXPECT_EQ(FileMenuText(window, "LoadMIVOFileAction"), QStringLiteral("Otwórz plik modelu"));
    EXPECT_EQ(FileMenuText(window, "CloseStudyAction"), QStringLiteral("Zamknij plik modelu"));
    EXPECT_EQ(FileMenuText(window, "ExitAction"), QStringLiteral("Zakończ"));
    // A toolbar's toggle action takes its text from the bar's title, so this checks the title and
    // the entry that shows or hides the bar.
    EXPECT_EQ(window.GetToolbar(0)->toggleViewAction()->text(), QStringLiteral("Edycja"));
    EXPECT_EQ(window.GetToolbar(2)->toggleViewAction()->text(), QStringLiteral("Modele"));
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Zakładki"));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("&Plik"));
    // This text comes from Qt's own catalogue, in the context Qt uses for standard buttons. It
    // turns Polish only if Qt's translation is installed beside the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    // The built texts: translated kind, untranslated size.
    EXPECT_EQ(FileMenuText(window, "LoadAttachementBall05Action"), QStringLiteral("Wczytaj kulę 0.5 mm"));
    // The size is a number put into the text, so it must read the same in each language: 5.0 stays
    // 5.0 beside the Polish word.
    EXPECT_EQ(FileMenuText(window, "LoadAttachmentTrapezoid50Action"), QStringLiteral("Wczytaj trapez 5.0 mm"));
    // popup() returns at once, where exec() would block, so the open menu can be photographed and
    // then hidden again.
    window.menuBar()->actions().first()->menu()->popup(window.mapToGlobal(QPoint(10, 30)));
    SaveScreen(QStringLiteral("language-polish-file-menu"));
    window.menuBar()->actions().first()->menu()->hide();

    // German has no Qt translation of its own: Qt's texts are English again.
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("German")));
    EXPECT_EQ(Settings().language, 14);
    EXPECT_EQ(FileMenuText(window, "LoadMIVOFileAction"), QStringLiteral("Modelldatei öffnen"));
    // A Polish Qt translator that was left installed would still answer "Anuluj" here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Back to English; the texts that differ from the creation texts take the new ones.
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("English")));
    EXPECT_EQ(Settings().language, 1);
    EXPECT_EQ(FileMenuText(window, "LoadMIVOFileAction"), englishOpen);
    // Switching back cannot just drop the translations for these entries: their shown English
    // differs from the text they were created with, so it has to be set anew.
    EXPECT_EQ(FileMenuText(window, "LoadAttachementBall05Action"), QStringLiteral("Load sphere 0.5 mm"));
    EXPECT_EQ(FileMenuText(window, "LoadAttachmentTrapezoid30Action"), QStringLiteral("Load trapezoid 3.0 mm"));
    EXPECT_EQ(FileMenuText(window, "LoadAttachmentTrapezoid40Action"), QStringLiteral("Load trapezoid 4.0 mm"));
    EXPECT_EQ(FileMenuText(window, "ImportCefalometryAction"), QStringLiteral("Import cephalometry"));
    EXPECT_EQ(FileMenuText(window, "ShowMIPVolumeQualityAction"), QStringLiteral("Show MIP"));
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Tabs"));
    EXPECT_EQ(window.GetPanelTitle(MainWindow::ContoursPanel), QStringLiteral("Teeth Segmentation"));
    // The ampersand marks the shortcut letter and must survive the change of language, as it did
    // in "&Plik".
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("&File"));
}

TEST_F(LanguageAndCephalometryTest, ListDialogShowsTheDefinitionFilesOfTheFolder)
{
    // Two definitions with different case in the suffix, one file of another type and one folder
    // with a matching name; the list may show the first two and nothing else.
    Write(cephFolder + "Steiner.xml", "<a/>");
    Write(cephFolder + "Ricketts.XML", "<b/>");
    Write(cephFolder + "notes.txt", "x");
    QDir().mkpath(cephFolder + "folder.xml");

    // The flag selects the use of the dialog: true gives the Delete button, false, as in the last
    // check of this test, the Export button.
    ExportCephalometryDialog dialog(nullptr, true);
    EXPECT_EQ(dialog.GetActionButton()->text(), QStringLiteral("Delete"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export cephalometry"));
    // No row is chosen yet, so there is nothing to act on, and the selected path further down is
    // empty for the same reason.
    EXPECT_FALSE(dialog.GetActionButton()->isEnabled());
    QStringList shown;
    for (int i = 0; i < dialog.GetFileList()->count(); ++i)
        shown << dialog.GetFileList()->item(i)->text();
    // Sorted by name: Steiner was written first but comes second.
    EXPECT_EQ(shown, QStringList({"Ricketts.XML", "Steiner.xml"}));
    EXPECT_TRUE(dialog.GetSelectedPath().isEmpty());

    // The row is looked up by its text, so this step does not depend on the sort order.
    const int steiner = dialog.GetFileList()->row(dialog.GetFileList()->findItems("Steiner.xml", Qt::MatchExactly)[0]);
    dialog.GetFileList()->setCurrentRow(steiner);
    EXPECT_TRUE(dialog.GetActionButton()->isEnabled());
    EXPECT_EQ(dialog.GetSelectedPath(), cephFolder + "Steiner.xml");

    // The file is removed without the dialog's knowledge, so Refresh() has to read the folder
    // again to drop the row.
    QFile::remove(cephFolder + "Steiner.xml");
    dialog.Refresh();
    EXPECT_EQ(dialog.GetFileList()->count(), 1);
    EXPECT_EQ(dialog.GetFileList()->item(0)->text(), QStringLiteral("Ricketts.XML"));
    EXPECT_EQ(ExportCephalometryDialog(nullptr, false).GetActionButton()->text(), QStringLiteral("Export"));
}

TEST_F(LanguageAndCephalometryTest, ToolsImportExportAndDeleteCephalometryFiles)
{
    // The source lies outside the definition folder, so a file found there later can only have got
    // there by the import.
    QTemporaryDir outside;
    const QString source = outside.filePath("Steiner.xml");
    Write(source, "<analysis name=\"Steiner\"/>");
    const QString target = cephFolder + "Steiner.xml";

    MainWindow window;
    window.show();
    for (const char* name : {"ImportCefalometryAction", "ExportCefalometryAction", "DeleteCefalometryAction"})
        EXPECT_TRUE(window.GetAction(QLatin1String(name))->isVisible()) << name;

    // A new definition is copied without a question.
    window.GetAction(QStringLiteral("ImportCefalometryAction"))->trigger();
    // The file dialog stays open after the trigger has returned, so the test can look at it before
    // a file is chosen. The argument is false for the import dialog and true for the export one.
    QFileDialog* import = window.GetCephalometryFileDialog(false);
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->windowTitle(), QStringLiteral("Pick cefalometry file"));
    ASSERT_TRUE(MainWindowTest::Choose(window, source));
    EXPECT_EQ(Sha256(target), Sha256(source));

    // The same name again: No keeps the folder's file, Yes replaces it.
    Write(source, "<analysis name=\"Steiner\" version=\"2\"/>");
    // The source has new contents by now, so this digest and the source's differ and tell keeping
    // from replacing.
    const QByteArray before = Sha256(target);
    // No has to come first. After Yes both files are equal, and a kept file could no longer be
    // told from a replaced one.
    for (QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Yes}) {
        window.GetAction(QStringLiteral("ImportCefalometryAction"))->trigger();
        // Has to be in place before the file is chosen, because the question may open, and block,
        // inside Choose().
        ModalWatcher watcher(Answer(button));
        ASSERT_TRUE(MainWindowTest::Choose(window, source));
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Cephalometry"));
        EXPECT_EQ(Sha256(target), button == QMessageBox::Yes ? Sha256(source) : before);
    }
    // No helper file with this ending may stay behind, whether the answer was No or Yes.
    EXPECT_FALSE(QFile::exists(target + ".part"));

    // Export: the chosen definition goes to the chosen path, '/' kept.
    window.GetAction(QStringLiteral("ExportCefalometryAction"))->trigger();
    ExportCephalometryDialog* list = window.GetCephalometryListDialog(false);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    // The folder was emptied in SetUp() and both imports used one name, so row 0 is that single
    // definition.
    ASSERT_EQ(list->GetFileList()->count(), 1);
    list->GetFileList()->setCurrentRow(0);
    list->GetActionButton()->click();
    QFileDialog* save = window.GetCephalometryFileDialog(true);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->windowTitle(), QStringLiteral("Export picture"));
    const QString exported = outside.filePath("out/a.xml");
    // The subfolder is created before the path is chosen, so the export finds it there.
    QDir().mkpath(outside.filePath("out"));
    ASSERT_TRUE(MainWindowTest::Choose(window, exported));
    EXPECT_EQ(Sha256(exported), Sha256(target));

    // Delete: No keeps the file, Yes removes it.
    for (QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Yes}) {
        window.GetAction(QStringLiteral("DeleteCefalometryAction"))->trigger();
        ExportCephalometryDialog* remove = window.GetCephalometryListDialog(true);
        ASSERT_NE(remove, nullptr);
        ASSERT_EQ(remove->GetFileList()->count(), 1);
        remove->GetFileList()->setCurrentRow(0);
        ModalWatcher watcher(Answer(button));
        remove->GetActionButton()->click();
        // Handles events that are still waiting, so that a question put off to the event loop is
        // answered before the checks.
        QCoreApplication::processEvents();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Remove?"));
        EXPECT_EQ(QFile::exists(target), button == QMessageBox::No);
    }
}

// The rows of a definition list, top to bottom.
QStringList Rows(const ExportCephalometryDialog* dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog->GetFileList()->count(); ++i)
        rows << dialog->GetFileList()->item(i)->text();
    return rows;
}

TEST_F(LanguageAndCephalometryTest, ToolsDefinitionListsAreSortedAndForgetDeletedFiles)
{
    // Names and suffixes mix upper and lower case, and they are not written in the expected order.
    for (const char* name : {"b.xml", "C.XML", "a.Xml", "notes.txt"})
        Write(cephFolder + QLatin1String(name), "<analysis/>");
    QDir().mkpath(cephFolder + "d.xml");

    MainWindow window;
    window.show();
    // The commands are picked through the real menus here, which needs the window to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // Export lists the definitions by name, whatever the case of the name or its suffix.
    ASSERT_TRUE(
        MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("ExportCefalometryAction"))));
    ExportCephalometryDialog* list = window.GetCephalometryListDialog(false);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(MenuDriver::WaitVisible(list));
    // Sorting by character code would put C.XML first, since capitals come before small letters;
    // ignoring case gives a, b, C.
    EXPECT_EQ(Rows(list), QStringList({"a.Xml", "b.xml", "C.XML"}));
    list->GetCancelButton()->click();

    // Delete b.xml; the list opened again no longer has it, and rows still name their files.
    ASSERT_TRUE(
        MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("DeleteCefalometryAction"))));
    ExportCephalometryDialog* remove = window.GetCephalometryListDialog(true);
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(MenuDriver::WaitVisible(remove));
    ASSERT_EQ(Rows(remove), QStringList({"a.Xml", "b.xml", "C.XML"}));
    // Row 1 is b.xml, the middle one, so its removal moves the row below it up.
    remove->GetFileList()->setCurrentRow(1);
    SaveScreen(QStringLiteral("cephalometry_delete_list"));
    {
        ModalWatcher watcher(Answer(QMessageBox::Yes));
        QTest::mouseClick(remove->GetActionButton(), Qt::LeftButton);
        // Waits at most 100 times 20 ms, about 2 seconds, and stops as soon as the question has
        // been seen.
        for (int i = 0; i < 100 && !watcher.Seen(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(watcher.Seen());
    }
    EXPECT_FALSE(QFile::exists(cephFolder + "b.xml"));
    ASSERT_TRUE(
        MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("DeleteCefalometryAction"))));
    // The pointer from the first opening is used again, so the delete list has to be the same
    // dialog, filled anew each time it opens.
    ASSERT_TRUE(MenuDriver::WaitVisible(remove));
    EXPECT_EQ(Rows(remove), QStringList({"a.Xml", "C.XML"}));
    // Row 1 meant b.xml before the deletion and means C.XML now. A path still taken from the old
    // list would name the deleted file.
    remove->GetFileList()->setCurrentRow(1);
    EXPECT_EQ(remove->GetSelectedPath(), cephFolder + "C.XML");
    SaveScreen(QStringLiteral("cephalometry_delete_list_after"));
    remove->GetCancelButton()->click();
    EXPECT_TRUE(QFileInfo(cephFolder + "d.xml").isDir()) << "a folder is never offered nor touched";
}

TEST(StrippedModelUpload, BarcodeIsTheModelTextsDigits)
{
    // The digits are joined in their order and all else is dropped: "7a8b9" gives 789. The barcode
    // is text and not a number, so "0042" keeps its zeros, and a text without digits gives an
    // empty barcode.
    const struct
    {
        const char* text;
        const char* barcode;
    } kCases[] = {{"AB-12 34", "1234"}, {"no digits", ""}, {"", ""}, {"0042", "0042"}, {"7a8b9", "789"}};
    for (const auto& row : kCases)
        EXPECT_EQ(MainWindow::GetModelBarcode(QString::fromUtf8(row.text)), QLatin1String(row.barcode)) << row.text;
    const QString folder = QString::fromStdWString(Settings().GetTemporaryFolder());
    // The path is folder, barcode and ".qel" simply joined. An empty barcode is not refused here
    // and leaves just the ending after the folder.
    EXPECT_EQ(MainWindow::GetStrippedModelUploadPath(QString()), folder + ".qel");
    EXPECT_EQ(MainWindow::GetStrippedModelUploadPath("1234"), folder + "1234.qel");
}

TEST_F(LanguageAndCephalometryTest, SetupStrippingWithoutAStudyPutsEveryLayoutInPerspective)
{
    MainWindow window;
    QStackedLayout* stack = window.GetCentralStack();
    int layouts = 0;
    // Pages of the stack that are not view layouts fail the cast and are skipped, here and in the
    // checking loop.
    for (int i = 0; i < stack->count(); ++i)
        if (auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(stack->widget(i))) {
            // Turned off first, so that a layout found in perspective afterwards must have been
            // switched by the call under test.
            layout->SetPerspective(false, nullptr);
            ++layouts;
        }
    // Without at least one layout the checking loop would pass without having checked anything.
    ASSERT_GT(layouts, 0);
    // A null study is allowed here and must still reach every layout in the stack, not just the
    // one on show.
    window.CheckSetupStripping(nullptr);
    for (int i = 0; i < stack->count(); ++i) {
        if (auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(stack->widget(i))) {
            EXPECT_TRUE(layout->IsPerspective()) << i;
        }
    }
}

} // namespace
