// Help, the user manual and the partner laboratory's commands of the main window: which
// page opens, the manual printed from the help page, the upload rules, the uploads'
// questions and the laboratory windows.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhelp.h"
#include "mainwindow/mainwindowlab.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// Builds the answer to one text question. The text is captured by value, so the returned function
// still holds it after this call's argument is gone. A window that is not a QInputDialog is closed
// rather than ignored: the command under test is blocked inside it, and leaving it open would hang
// the test instead of failing its later checks.
std::function<void(QWidget*)> Type(const QString& text)
{
    return [text](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        if (!input) {
            modal->close();
            return;
        }
        // The value has to be set before accept(), which closes the dialog and lets the waiting
        // command read it.
        input->setTextValue(text);
        input->accept();
    };
}

// Answers a window the way Cancel or Escape does. reject() gives the dialog a definite Rejected
// result; a modal that is no QDialog has no such result and is just closed.
std::function<void(QWidget*)> Reject()
{
    return [](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
}

// Clicks the box's own button instead of closing the box, so the code behind it sees that button
// as the answer. A box without the wanted button, or another kind of window, is closed so that the
// waiting command can go on; the checks on titles and texts then show that the wrong window came.
std::function<void(QWidget*)> Press(QMessageBox::StandardButton which)
{
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(which))
            box->button(which)->click();
        else
            modal->close();
    };
}

// Reads a mesh file and appends it to the scene as a jaw. Returns null, with nothing appended,
// when no importer is made for the file or when the import does not give exactly one object. The
// scene passed in must stay alive during the import, as the importer gets its address.
GeometryObject* ImportJaw(Geometry& scene, const QString& file, int jaw)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr,
                                                                            &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    if (objects.size() != 1)
        return nullptr;
    // The jaw number sits above the low 16 bits of the type code: jaw 1 becomes 0x10000, with the
    // low bits left at zero. It is set before the object is appended, so the scene gets it already
    // typed.
    objects[0]->SetTypeCode(jaw << 16);
    scene.AppendGeometryObject(objects[0]);
    return objects[0];
}

// A study with the lower sample jaw, saved nowhere yet.
Mivo::Studies::Study* JawStudy(GeometryObject** jaw = nullptr)
{
    auto* study = new Mivo::Studies::Study(false);
    std::shared_ptr<Geometry> scene = study->CreateGeometry();
    GeometryObject* lower = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1);
    // A failed import arrives here as null, so a caller that depends on the mesh asks for the
    // pointer and tests it.
    if (jaw)
        *jaw = lower;
    return study;
}

// Runs a command line tool to its end and returns its standard output read as UTF-8. The result is
// empty when the tool cannot start, crashes or needs more than 60 seconds; a non-zero exit code
// alone does not empty it. Callers look for expected words in the text, so an empty result fails
// their checks.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Triggers the help command under three language settings and compares the URL it asks to open
// with the page expected beside the program.
TEST(HelpWindow, HelpMenuOpensThePageOfTheLanguage)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    QList<QUrl> opened;
    // URLs are collected instead of being passed to the desktop, so no browser starts. Returning
    // true reports the page as opened. The function refers to the local list, which is why the
    // previous opener is kept for putting back.
    const MainWindowHelp::UrlOpener previous = MainWindowHelp::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    MainWindow window;
    window.show();
    window.ReleasePendingActionsForTest();
    QAction* help = window.GetFileAction("HelpAction");
    ASSERT_TRUE(help);
    const int savedLanguage = settings.language;

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    struct Case
    {
        int language;
        const char* page;
    };
    // Language 2 has a page of its own, while 1 and 3 both lead to help.html, so 3 stands for a
    // language without a translated page. The list is emptied before each case, which makes a size
    // of 1 mean one opening for this language alone.
    for (const Case& c : {Case{2, "help_pl.html"}, Case{1, "help.html"}, Case{3, "help.html"}}) {
        settings.language = c.language;
        opened.clear();
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, help)) << c.language;
        ASSERT_EQ(opened.size(), 1) << c.language;
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder + QLatin1String(c.page))) << c.language;
    }
    settings.language = savedLanguage;

    // Without a manual beside the program or a help page to print it from, nothing opens.
    opened.clear();
    window.OpenPDFWithInstructions();
    // The result depends on the folder the test program runs from. With help.html present there, a
    // manual may be printed and opened, so the empty list is expected only when the page is
    // absent.
    if (!QFile::exists(folder + QStringLiteral("help.html"))) {
        EXPECT_TRUE(opened.isEmpty());
    }
    MainWindowHelp::SetUrlOpener(previous);
}

// Prints both help pages to PDF and reads the text back with pdftotext, so the test proves
// readable content and not merely that a file was written.
TEST(HelpWindow, ManualIsPrintedFromTheHelpPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        SKIP_OR_FAIL("poppler-utils is missing");
    }
    QTemporaryDir dir;
    // The pages are taken from the source tree, two levels above the test data folder, and so do
    // not have to be copied beside the test program.
    const QString docs = TestUtil::DataPath(QStringLiteral("../../src/resources/docs/"));
    for (const char* page : {"help.html", "help_pl.html"}) {
        const QString pdf = dir.filePath(QLatin1String(page) + QStringLiteral(".pdf"));
        ASSERT_TRUE(MainWindowHelp::WriteManual(docs + QLatin1String(page), pdf)) << page;
        // The dash makes pdftotext write to standard output, where RunTool picks the text up.
        const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Real pages: the menus and panels are described, in the page's language.
        EXPECT_TRUE(text.contains(QStringLiteral("Velunda"))) << page;
        // Either wording is accepted for either page, so one check serves both languages.
        EXPECT_TRUE(text.contains(QStringLiteral("Teeth Segmentation")) ||
                    text.contains(QStringLiteral("Segmentacja zębów")))
            << page;
        // After a successful print the temporary file next to the PDF must be gone as well.
        EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".tmpsave")));
    }
    // A missing page or an unwritable PDF is a failure, and leaves no file behind.
    EXPECT_FALSE(MainWindowHelp::WriteManual(dir.filePath(QStringLiteral("none.html")),
                                             dir.filePath(QStringLiteral("none.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
}

// Checks the text rules of the upload without opening a window, then the request made from a study
// in memory and from the same study after a save and a load.
TEST(LaboratoryRules, UploadNamesBarcodesAndClientIds)
{
    struct BarcodeCase
    {
        const char* text;
        const char* digits;
    };
    // The barcode keeps the digits and drops the rest: "AB-12/34" gives "1234". It stays a text
    // and not a number, so " 0 1 2 " gives "012" with its leading zero, and a text without digits
    // gives an empty barcode.
    for (const BarcodeCase& c : {BarcodeCase{"AB-12/34", "1234"}, BarcodeCase{"ABC-/x", ""},
                                 BarcodeCase{" 0 1 2 ", "012"}, BarcodeCase{"", ""}})
        EXPECT_EQ(MainWindow::GetModelBarcode(QLatin1String(c.text)), QLatin1String(c.digits)) << c.text;

    struct NameCase
    {
        const char* first;
        const char* last;
        const char* full;
    };
    // The two names are joined without a space, and a missing half empties the whole result: "Jan"
    // without a last name gives "" and not "Jan".
    for (const NameCase& c : {NameCase{"Jan", "Kowalski", "JanKowalski"}, NameCase{"Jan", "", ""},
                              NameCase{"", "Kowalski", ""}, NameCase{"", "", ""}})
        EXPECT_EQ(MainWindowLab::PatientFullName(QLatin1String(c.first), QLatin1String(c.last)),
                  QLatin1String(c.full));

    struct IdCase
    {
        QString id;
        bool valid;
    };
    // An ID must be usable as one folder name. Slashes, backslashes, tabs and line breaks are
    // refused, and so are an empty ID and the path steps "." and "..". Dots inside a longer name
    // are harmless to that rule, so "a..b" passes, as does a name with a space.
    for (const IdCase& c : {IdCase{"client42", true}, IdCase{"Jan Kowalski", true}, IdCase{"a..b", true},
                            IdCase{"", false}, IdCase{".", false}, IdCase{"..", false},
                            IdCase{"../other", false}, IdCase{"a/b", false}, IdCase{"a\\b", false},
                            IdCase{QStringLiteral("a\tb"), false}, IdCase{QStringLiteral("a\nb"), false}})
        EXPECT_EQ(MainWindowLab::IsValidClientId(c.id), c.valid) << qPrintable(c.id);

    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    struct ExportCase
    {
        const char* entered;
        const char* path;
    };
    // The path is the folder, an underscore, the date and time, another underscore, the cleaned
    // name and ".stl". For "a,b (1) v2.old.stl" the ending is taken off first, then the comma,
    // spaces, brackets and the remaining dot each become an underscore, which gives
    // "a_b__1__v2_old". Of "../../etc/passwd" only the part after the last slash is used, so the
    // file stays in the upload folder. An empty name still gives a path, told apart by its time.
    for (const ExportCase& c : {
             ExportCase{"my case.stl", "/up/_20260304_050607_my_case.stl"},
             ExportCase{"a,b (1) v2.old.stl", "/up/_20260304_050607_a_b__1__v2_old.stl"},
             ExportCase{"../../etc/passwd", "/up/_20260304_050607_passwd.stl"},
             ExportCase{"", "/up/_20260304_050607_.stl"},
         })
        EXPECT_EQ(MainWindowLab::UploadExportPath(QStringLiteral("/up/"), when, QLatin1String(c.entered)),
                  QLatin1String(c.path))
            << c.entered;

    // The study's own file, barcode and patient as the upload sends them.
    Mivo::Studies::Study study(false);
    // The scene has to exist before the comment is set, because the barcode is read from the
    // active scene's comment.
    study.CreateGeometry();
    study.fileName = L"/cases/anna/case 7.qel";
    study.GetActiveGeometry()->comment = L"AB-12/34";
    study.GetPersonalInformation()->firstName = L"Anna";
    study.GetPersonalInformation()->lastName = L"Nowak";
    const MainWindowLab::UploadRequest request = MainWindowLab::MakeUploadRequest(study);
    // The study's path is split after its last slash: the folder keeps that slash, and the file
    // name keeps its space and extension.
    EXPECT_EQ(request.localFolder, QStringLiteral("/cases/anna/"));
    EXPECT_EQ(request.localFileName, QStringLiteral("case 7.qel"));
    EXPECT_EQ(request.barcode, QStringLiteral("1234"));
    EXPECT_EQ(request.patientFullName, QStringLiteral("AnnaNowak"));

    // The barcode of a study read back from its file: the laboratory's model text is stored
    // with the scene, and the upload must find it there.
    QTemporaryDir saved;
    const QString path = saved.filePath(QStringLiteral("case.qel"));
    // The file name set above points to a folder that need not exist, so the study is directed
    // into the temporary folder before it is saved.
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());
    Mivo::Studies::Study loaded(false);
    loaded.fileName = path.toStdWString();
    // The scene is made, observed and marked as pending before the load. If the mark is still set
    // afterwards, the test itself adds the scene to the study's list.
    loaded.currentGeometry = loaded.MakeScene();
    loaded.currentGeometry->AddObserver(&loaded);
    loaded.firstGeometryPending = 1;
    ASSERT_TRUE(loaded.LoadStudyFile(false));
    if (loaded.firstGeometryPending)
        loaded.geometries.push_back(loaded.currentGeometry);
    EXPECT_EQ(MainWindowLab::MakeUploadRequest(loaded).barcode, QStringLiteral("1234"));
}

// Drives the upload command through its client ID question: first with answers that are refused,
// then with one that lets the upload begin.
TEST(LaboratoryWindow, ClientIdIsAskedAgainUntilItNamesOneFolder)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    // No laboratory server is set: the upload itself ends with the handler's error.
    settings.labFtpHost.clear();
    QTemporaryDir dir;
    MainWindow window;
    window.show();
    Mivo::Studies::Study* study = JawStudy();
    study->fileName = dir.filePath(QStringLiteral("case.qel")).toStdWString();
    study->GetActiveGeometry()->comment = L"AB-12/34";
    window.SetStudy(study, true);
    // Cleared after SetStudy so that the command goes straight to the client ID. For a modified
    // study the save question comes first and would use up the first answer in the sequence.
    study->modified = 0;

    // Empty and path-like IDs are asked again; cancelling ends with no progress left open.
    {
        // The answers are used one per window, in order. Three refused IDs and a cancel therefore
        // need four windows, all titled "Client ID"; if a bad ID were accepted, another window or
        // none would follow and a check below would fail.
        ModalSequence sequence(
            {Type(QString()), Type(QStringLiteral("../x")), Type(QStringLiteral("a/b")), Reject()});
        // The command blocks in its dialogs, so it is started from the event loop that WaitDone
        // runs. The sequence must already exist by then, or nobody would answer the first
        // question.
        QTimer::singleShot(0, &window, &MainWindow::UploadModelForClientToCheck);
        ASSERT_TRUE(sequence.WaitDone());
        for (const QString& title : sequence.titles)
            EXPECT_EQ(title, QStringLiteral("Client ID"));
        EXPECT_EQ(sequence.texts.value(0),
                  QStringLiteral("Enter CLIENT ID to which you want to upload this model: "));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.GetProgressDialog()->isVisible(); }, 30000))
            << "the progress window stayed";
    }
    // A good ID starts the upload on its thread; its failure comes back as the error box.
    {
        ModalSequence sequence({Type(QStringLiteral("client42")), Press(QMessageBox::Ok)});
        QTimer::singleShot(0, &window, &MainWindow::UploadModelForClientToCheck);
        ASSERT_TRUE(sequence.WaitDone());
        // value() gives an empty text when the second window never came, so the check fails
        // without reading past the end of the list.
        EXPECT_EQ(sequence.titles.value(1), QStringLiteral("Error"));
        EXPECT_TRUE(sequence.texts.value(1).contains(QStringLiteral("FTP server")))
            << qPrintable(sequence.texts.value(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.GetProgressDialog()->isVisible(); }, 30000))
            << "the progress window stayed";
    }
}

// Cancelling the save question of a modified study must stop the upload command altogether.
TEST(LaboratoryWindow, ModifiedStudyIsSavedFirstOrTheUploadStops)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    MainWindow window;
    window.show();
    Mivo::Studies::Study* study = JawStudy();
    study->fileName = dir.filePath(QStringLiteral("case.qel")).toStdWString();
    window.SetStudy(study, true);
    // Marked after SetStudy, so that whatever setting the study does to the flag cannot hide the
    // question.
    study->SetModified();
    ASSERT_TRUE(study->IsModified());

    // The second answer is a guard for a window that should not come. If the client ID were asked
    // after all, it would be closed and its title counted, and the test would fail instead of
    // hanging.
    ModalSequence sequence({Press(QMessageBox::Cancel), Reject()});
    QTimer::singleShot(0, &window, &MainWindow::UploadModelForClientToCheck);
    // Waits for the first title and not for the end of the sequence, since the second answer is
    // expected to stay unused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sequence.titles.isEmpty(); }, 30000)) << "no question";
    // Cancelling the save question ends the command before the client ID is asked.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return sequence.titles.size() == 1; }, 1500));
    ASSERT_GE(sequence.titles.size(), 1);
    EXPECT_EQ(sequence.titles[0], QStringLiteral("Question"));
    EXPECT_EQ(sequence.titles.size(), 1);
}

// Follows the upload command from the offered name to the STL file on disk, then checks that it
// does nothing without a study.
TEST(LaboratoryWindow, UploadCopyIsExportedIntoTheUploadFolder)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    MainWindow window;
    window.show();
    GeometryObject* jaw = nullptr;
    Mivo::Studies::Study* study = JawStudy(&jaw);
    ASSERT_TRUE(jaw);
    study->fileName = L"/cases/anna/case 7.qel";
    window.SetStudy(study, true);
    const QDir upload(QString::fromStdWString(settings.GetUploadFolder()));
    // The upload folder belongs to the application settings and may already hold files, so they
    // are listed first and taken out of the later listing. What remains is what this upload wrote.
    const QStringList before = upload.entryList({QStringLiteral("*.stl")}, QDir::Files);

    QString offered;
    ModalSequence sequence({[&](QWidget* modal) {
                                auto* input = qobject_cast<QInputDialog*>(modal);
                                ASSERT_TRUE(input);
                                // The offered name must be read before Type replaces it. For "case
                                // 7.qel" it is the file name without folder and extension.
                                offered = input->textValue();
                                Type(QStringLiteral("my case.stl"))(modal);
                            },
                            Press(QMessageBox::Ok)});
    QTimer::singleShot(0, &window, &MainWindow::UploadMIVOActionTriggered);
    ASSERT_TRUE(sequence.WaitDone(30000));
    EXPECT_EQ(sequence.titles.value(0), QStringLiteral("Upload model file name"));
    EXPECT_EQ(offered, QStringLiteral("case 7"));
    EXPECT_EQ(sequence.titles.value(1), QStringLiteral("File upload")) << qPrintable(sequence.texts.value(1));

    QStringList written = upload.entryList({QStringLiteral("*.stl")}, QDir::Files);
    for (const QString& name : before)
        written.removeAll(name);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^_\\d{8}_\\d{6}_my_case\\.stl$")).match(written[0]).hasMatch())
        << qPrintable(written[0]);
    // A binary STL has an 80-byte header, a 4-byte triangle count and 50 bytes for each triangle,
    // so a mesh of 10 faces would take 84 + 500 = 584 bytes. An equal size shows that the whole
    // jaw was exported.
    EXPECT_EQ(QFileInfo(upload.filePath(written[0])).size(), 84 + 50 * qint64(jaw->GetFaceCount()));

    // No study: nothing is asked.
    window.SetStudy(nullptr, true);
    // Kept ready in case a question does come. The command can be called directly because without
    // a study it has no dialog to wait in; Done() staying at 0 shows that no answer was used.
    ModalSequence none({Reject()});
    window.UploadMIVOActionTriggered();
    QTest::qWait(200);
    EXPECT_EQ(none.Done(), 0u);
}

namespace {

// A stand-in laboratory window with the signals the main window listens to.
class FakeLabDialog : public QDialog
{
    Q_OBJECT
public:
    FakeLabDialog(QWidget* parent, bool loginOnly_) : QDialog(parent), loginOnly(loginOnly_)
    {
        // The two fields are children of the dialog so that the feedback part of the test can find
        // them by type, fill them in and see whether they were emptied.
        new QLineEdit(this);
        new QPlainTextEdit(this);
    }
    bool loginOnly;
signals:
    void OpenModel(QString path);
    void OpenReadyOnlyModel(QString path);
};

} // namespace

// Replaces the makers of the laboratory windows and checks how long each window lives: account
// windows are made anew, the FTP management and feedback windows are kept, and the version history
// is deleted after use.
TEST(LaboratoryWindow, LaboratoryWindowsAreMadeKeptAndCleared)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    MainWindow window;
    window.show();

    int made = 0;
    std::vector<bool> loginOnly;
    QPointer<QDialog> version;
    // The first three makers count in "made", and the first also notes its login flag. The last
    // stores its window in "version" instead, since its deletion is what matters. They all refer
    // to local variables, so the previous set is kept and put back at the end.
    const MainWindowLab::Windows previous =
        MainWindowLab::SetWindows({[&](QWidget* parent, bool login) {
                                       ++made;
                                       loginOnly.push_back(login);
                                       return new FakeLabDialog(parent, login);
                                   },
                                   [&](QWidget* parent) {
                                       ++made;
                                       return new FakeLabDialog(parent, false);
                                   },
                                   [&](QWidget* parent) {
                                       ++made;
                                       return new FakeLabDialog(parent, false);
                                   },
                                   [&](QWidget* parent) {
                                       version = new FakeLabDialog(parent, false);
                                       return version.data();
                                   }});

    // Two account windows; the window remembers the second, the first closes by itself.
    window.OpenAccountWindowActionTriggered();
    // A QPointer turns null when its window is deleted, which lets the test watch for that without
    // touching freed memory.
    QPointer<QDialog> first = MainWindowLab::CurrentAccountDialog(window);
    window.OpenAccountWindowActionTriggered();
    QPointer<QDialog> second = MainWindowLab::CurrentAccountDialog(window);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(loginOnly, std::vector<bool>({false, false}));
    first->reject();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Processing events outside an event loop does not carry out deleteLater(), so pending
            // deletions are sent by hand until the first window is gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !first;
        },
        30000))
        << "the first account window stayed";
    EXPECT_EQ(MainWindowLab::CurrentAccountDialog(window), second.data());

    // A model asked for from the account window opens in the main window.
    emit static_cast<FakeLabDialog*>(second.data())
        ->OpenReadyOnlyModel(TestUtil::DataPath(QStringLiteral("studies/two_scenes.qel")));
    // This test sets no study itself, so one appearing in the window has come from the emitted
    // signal.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetStudy() != nullptr; }, 30000)) << "the model did not open";
    second->reject();

    // One FTP management window per run.
    made = 0;
    window.OpenFTPManagementDialog();
    QDialog* management = MainWindowLab::FtpManagementDialog();
    ASSERT_TRUE(management);
    management->hide();
    window.OpenFTPManagementDialog();
    EXPECT_EQ(MainWindowLab::FtpManagementDialog(), management);
    EXPECT_TRUE(management->isVisible());
    EXPECT_EQ(made, 1);
    management->hide();

    // The feedback form is kept and starts empty on every use.
    made = 0;
    window.SendFeedbackActionTriggered();
    // The command returns while its form is still open, so the test can reach the form as the
    // active modal window and needs no timer.
    QDialog* feedback = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(feedback);
    EXPECT_TRUE(feedback->isModal());
    feedback->findChild<QLineEdit*>()->setText(QStringLiteral("Anna"));
    feedback->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("The scan is too dark."));
    feedback->reject();
    window.SendFeedbackActionTriggered();
    EXPECT_EQ(QApplication::activeModalWidget(), feedback);
    EXPECT_TRUE(feedback->findChild<QLineEdit*>()->text().isEmpty());
    EXPECT_TRUE(feedback->findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
    EXPECT_EQ(made, 1);
    feedback->reject();

    // The version history runs modally and is gone afterwards.
    QTimer::singleShot(100, [&]() {
        if (version)
            version->accept();
    });
    window.VersionHistoryActionTriggered();
    EXPECT_FALSE(version);

    // Without the laboratory's windows the commands open nothing.
    MainWindowLab::SetWindows(MainWindowLab::Windows());
    window.VersionHistoryActionTriggered();
    window.OpenAccountWindowActionTriggered();
    EXPECT_EQ(MainWindowLab::CurrentAccountDialog(window), second.data());
    MainWindowLab::SetWindows(previous);
    // The history is shared by the whole program, so steps left here would reach the tests that
    // follow.
    Mivo::History::HistoryManager::Instance().Clear();
}

#include "helplab_window_test.moc"
