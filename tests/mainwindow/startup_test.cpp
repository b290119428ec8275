// Start-up helpers: themes, language choice and translators, disc mode, command line.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/languagedialog.h"
#include "mainwindow/startuputils.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using MainWindowTest::Settings;
using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::LanguageDialog;
namespace Startup = Mivo::Startup;

namespace {

// The Language value stored in the settings file on disc, -1 when absent.
int StoredLanguage()
{
    // Reads the file itself, not the settings object, so a check on the result shows that the
    // value really reached the disc.
    QFile file(QString::fromStdWString(Settings().GetSettingsFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return -1;
    // A missing Language element gives a null element whose attribute is an empty string. That
    // fails the number conversion and ends as -1, which keeps it apart from a stored 0.
    const QDomElement element = doc.documentElement().firstChildElement(QStringLiteral("Language"));
    bool ok = false;
    const int value = element.attribute(QStringLiteral("Value")).toInt(&ok);
    return ok ? value : -1;
}

// Picks a row of the language dialog and presses one of its buttons.
std::function<void(QWidget*)> AnswerLanguageDialog(int row, const QString& button)
{
    // Row and button text are copied into the lambda, since it runs later, when the dialog is
    // already open. A window of another type is just closed, so it cannot block the test.
    return [row, button](QWidget* widget) {
        auto* dialog = qobject_cast<LanguageDialog*>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        dialog->findChild<QListWidget*>()->setCurrentRow(row);
        for (QPushButton* push : dialog->findChildren<QPushButton*>())
            if (push->text() == button)
                push->click();
    };
}

// Shared by the tests that use embedded resources, settings or translators.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override { TestEnv::InitResources(); }
    void TearDown() override
    {
        // Translators are installed for the whole application, so they are taken out again or the
        // next test would see translated texts. removeTranslator does nothing for one that is null
        // or not installed, which suits the tests that install none.
        QCoreApplication::removeTranslator(Settings().programTranslator);
        QCoreApplication::removeTranslator(Settings().qtTranslator);
    }
};

} // namespace

TEST_F(StartupTest, ThemeStyleSheets)
{
    // Codes 2 to 5 have resource names of their own but read as empty sheets. The codes 7 and -1
    // give the light theme.
    struct Case
    {
        int layout;
        const char* resource;
        bool styled;
    } cases[] = {{0, ":/dark.qss", true},   {1, ":/light.qss", true},  {2, ":/beige.qss", false},
                 {3, ":/moon.qss", false},  {4, ":/grey.qss", false},  {5, ":/pelor.qss", false},
                 {7, ":/light.qss", true},  {-1, ":/light.qss", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Startup::GetThemeStyleSheetResource(c.layout), QString::fromLatin1(c.resource)) << c.layout;
        EXPECT_EQ(!Startup::ReadThemeStyleSheet(c.layout).isEmpty(), c.styled) << c.layout;
    }
    // Two sheets that are merely not empty could still be the same text, so they are compared as
    // well.
    EXPECT_NE(Startup::ReadThemeStyleSheet(0), Startup::ReadThemeStyleSheet(1));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/resources/splash.png")));
}

TEST_F(StartupTest, TranslationNamesAndEmbeddedFiles)
{
    // The codes 0, 15 and -3 give English, as 1 does. An empty third column means that no Qt
    // translation is named for the language. The two name schemes differ, for example surgery_svk
    // beside qtbase_sk, so one cannot be derived from the other.
    struct Case
    {
        int code;
        const char* program;
        const char* qt;
    } cases[] = {{0, "surgery_en", ""},         {1, "surgery_en", ""},          {2, "surgery_pl", "qtbase_pl"},
                 {3, "surgery_it", "qtbase_it"}, {4, "surgery_ar", ""},          {5, "surgery_rus", "qtbase_ru"},
                 {6, "surgery_uk", "qtbase_uk"}, {7, "surgery_svk", "qtbase_sk"}, {8, "surgery_cz", ""},
                 {9, "surgery_dk", ""},          {10, "surgery_vn", ""},         {11, "surgery_fr", ""},
                 {12, "surgery_es", ""},         {13, "surgery_tr", ""},         {14, "surgery_de", ""},
                 {15, "surgery_en", ""},         {-3, "surgery_en", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Startup::GetProgramTranslationName(c.code), QString::fromLatin1(c.program)) << c.code;
        EXPECT_EQ(Startup::GetQtTranslationName(c.code), QString::fromLatin1(c.qt)) << c.code;
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/language/%1.qm").arg(QLatin1String(c.program)))) << c.code;
        // Without a Qt name there is no file to look for.
        if (*c.qt) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/language/%1.qm").arg(QLatin1String(c.qt)))) << c.code;
        }
    }
}

TEST_F(StartupTest, UnsetLanguageAsksAndStoresTheChoice)
{
    // 0 means that no language has been chosen yet, the state in which ChooseLanguage asks.
    Settings().language = 0;
    {
        // The watcher has to exist before the call, because the modal dialog blocks until it is
        // answered. Row 13 stands for code 14, as rows count from 0 and codes from 1.
        ModalWatcher watcher(AnswerLanguageDialog(13, QStringLiteral("Apply")));
        Startup::ChooseLanguage();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Change language"));
    }
    EXPECT_EQ(Settings().language, 14);
    EXPECT_EQ(StoredLanguage(), 14); // written at once

    // German: the program's texts change, Qt's own stay English.
    Startup::InstallTranslators();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Loading error"), QStringLiteral("Ladefehler"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // A chosen language is not asked again.
    {
        // Stands ready to close a window that should not come; the event processing afterwards
        // lets a late one show itself before Seen() is read.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        Startup::ChooseLanguage();
        QCoreApplication::processEvents();
        EXPECT_FALSE(watcher.Seen());
    }
}

// Cancel must drop the row that was picked: neither the setting nor the file may change, and the
// texts stay English.
TEST_F(StartupTest, CancelledLanguageDialogLeavesTheLanguageUnsetAndEnglishInUse)
{
    // The file is expected to hold 0 as well, so the start value is set through SetLanguage and
    // not in the bare field.
    Settings().SetLanguage(0);
    {
        ModalWatcher watcher(AnswerLanguageDialog(1, QStringLiteral("Cancel")));
        Startup::ChooseLanguage();
        EXPECT_TRUE(watcher.Seen());
    }
    EXPECT_EQ(Settings().language, 0);
    EXPECT_EQ(StoredLanguage(), 0);
    Startup::InstallTranslators();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Loading error"), QStringLiteral("Loading error"));
}

TEST_F(StartupTest, RussianIsRewrittenToEnglishAndPolishInstallsQtsTranslation)
{
    // Code 5 counts as chosen, so no dialog is expected and no watcher is set up. ChooseLanguage
    // changes it to 1 and saves that at once.
    Settings().language = 5;
    Startup::ChooseLanguage();
    EXPECT_EQ(Settings().language, 1);
    EXPECT_EQ(StoredLanguage(), 1);

    // Set directly, without ChooseLanguage: InstallTranslators works from the current setting.
    // Polish has a file for Qt's own texts too, so Cancel changes here, unlike in the German case.
    Settings().language = 2;
    Startup::InstallTranslators();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Loading error"), QStringLiteral("Błąd wczytywania"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

TEST_F(StartupTest, LanguageDialogRowsAndCodes)
{
    // Unset, English and unknown codes share row 0. The other codes sit one row above their
    // number, so 7 is row 6.
    for (int code : {0, 1, 99, -4})
        EXPECT_EQ(LanguageDialog::RowForCode(code), 0) << code;
    EXPECT_EQ(LanguageDialog::RowForCode(7), 6);
    EXPECT_EQ(LanguageDialog::RowForCode(14), 13);
    // -1 is what a Qt list reports when no row is current; it counts as English.
    EXPECT_EQ(LanguageDialog::CodeForRow(-1), 1);
    EXPECT_EQ(LanguageDialog::CodeForRow(0), 1);
    EXPECT_EQ(LanguageDialog::CodeForRow(13), 14);
    EXPECT_EQ(LanguageDialog::LanguageNames().at(6), QStringLiteral("Slovakian"));

    Settings().language = 7;
    LanguageDialog dialog;
    EXPECT_EQ(dialog.findChild<QListWidget*>()->currentItem()->text(), QStringLiteral("Slovakian"));
    // Equal minimum and maximum mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(250, 300));
    EXPECT_EQ(dialog.maximumSize(), QSize(250, 300));
    // The settings object is shared, so Slovakian is not left behind for the tests that follow.
    Settings().language = 1;
}

TEST(StartupDisc, ReadOnlyDiscFolderRule)
{
    // Two things must hold together. The program folder has to be the folder named software
    // directly below the volume's root, with or without a closing slash on either path. The volume
    // also has to be unwritable: marked read-only, or with both the available and the free count
    // at zero.
    struct Case
    {
        const char* program;
        const char* root;
        bool readOnly;
        qint64 available;
        qint64 free;
        bool disc;
    } cases[] = {
        {"/media/cdrom/software/", "/media/cdrom", true, 0, 0, true},
        {"/media/cdrom/software", "/media/cdrom/", false, 0, 0, true},     // full volume
        {"/media/usb/software/", "/media/usb", false, 1024, 1024, false},  // writable with free space
        {"/media/usb/software/", "/media/usb", false, 0, 1024, false},     // both counts must be zero
        {"/media/cdrom/apps/software/", "/media/cdrom", true, 0, 0, false}, // not at the root
        {"/media/cdrom/softwares/", "/media/cdrom", true, 0, 0, false},
        {"/software/", "/", true, 0, 0, true},
        {"", "/", true, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Startup::IsReadOnlyDiscFolder(QString::fromLatin1(c.program), QString::fromLatin1(c.root),
                                                c.readOnly, c.available, c.free),
                  c.disc)
            << c.program << " on " << c.root;

    // The test program itself does not run from a disc container.
    EXPECT_FALSE(Startup::IsReadOnlyDiscMode());
    EXPECT_TRUE(Startup::GetDiscStudyPath().endsWith(QStringLiteral("/study/study.mvs")));
    // The relative part is appended without a slash, so this relies on GetProgramFolder() ending
    // in one.
    EXPECT_EQ(Startup::GetDiscStudyPath(),
              QDir::cleanPath(Startup::GetProgramFolder() + QStringLiteral("../study/study.mvs")));
}

TEST(StartupCommandLine, OnlyTheFirstFileArgumentIsOpened)
{
    // The first entry is the program's own name, so a list of one holds no file and the result is
    // empty.
    EXPECT_EQ(Startup::GetCommandLineFile({QStringLiteral("velunda")}), QString());
    EXPECT_EQ(Startup::GetCommandLineFile({QStringLiteral("velunda"), QStringLiteral("/data/a b.qel")}),
              QStringLiteral("/data/a b.qel"));
    // Further files are ignored, and letters outside ASCII come through unchanged.
    EXPECT_EQ(Startup::GetCommandLineFile(
                  {QStringLiteral("velunda"), QStringLiteral("/data/één.mvs"), QStringLiteral("/data/b.qel")}),
              QStringLiteral("/data/één.mvs"));
}

TEST(StartupLocale, DecimalSeparatorSettingChoosesTheCLocale)
{
    // The default locale applies to the whole process, so it is kept here and put back at the end
    // of the test.
    const QLocale before = QLocale();
    const QLocale c = Startup::ApplyDefaultLocale(1);
    EXPECT_EQ(c.language(), QLocale::C);
    // A QLocale made without arguments takes the default, so these checks show that the default
    // itself was changed and not only the returned value.
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1Char('.'));
    EXPECT_EQ(QLocale().toString(2.5, 'f', 1), QStringLiteral("2.5"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(QLocale().toDouble(QStringLiteral("0.25"), &ok), 0.25);
    EXPECT_TRUE(ok);

    EXPECT_EQ(Startup::ApplyDefaultLocale(0), QLocale::system());
    QLocale::setDefault(before);
}
