// The partner laboratory's upload, mail and management window in the real main window, with
// a real FTP server (pyftpdlib), the HTTPS API stub and an SMTP server over TLS (aiosmtpd).
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/lab/accountdialog.h"
#include "components/lab/ftpmanagementdialog.h"
#include "ftp/ftptestserver.h"
#include "geometry/geometry.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"
#include "menudriver.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <ftpclient/curlapi.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

namespace {

// Every visible entry of the menus and toolbars, without mnemonics.
QStringList VisibleEntries(MainWindow& window)
{
    // findChildren() walks the whole object tree, so submenus are read as well. A menu's own
    // visibility is not asked, because a closed menu counts as hidden while its entries are still
    // on offer.
    QStringList entries;
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
    // A toolbar is permanently on screen when shown, so here a hidden bar does hide its entries.
    // An action that sits in a menu and on a bar is listed twice, which does not matter to callers
    // that use contains().
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->isVisible())
            for (QAction* action : bar->actions())
                if (action->isVisible())
                    entries << action->text().remove(QLatin1Char('&'));
    return entries;
}

// Puts the process-wide settings back to "no laboratory, nobody logged in". It changes the fields
// in memory and saves nothing.
void ClearLaboratory()
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.labFtpHost.clear();
    settings.labApiHost.clear();
    settings.labSmtpHost.clear();
    settings.labSmtpUser.clear();
    settings.labSmtpPassword.clear();
    settings.labOrderMailbox.clear();
    settings.labFtpManagement = false;
    // The log-in state goes together with the hosts; a token left from an earlier test would let
    // an upload start without the log-in window.
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
}

// Raw SHA-256 of the whole file, used to show that the uploaded copy is byte for byte the local
// one.
QByteArray LabUploadSha256(const QString& path)
{
    return QCryptographicHash::hash(TestUtil::ReadAll(path), QCryptographicHash::Sha256);
}

// Answers the log-in window and the message boxes; grabs the window with the box that
// carries the given text.
class Answerer : public QObject
{
public:
    // shotText is compared with the whole text of a box, and an empty shotPath turns the
    // screenshot off. Boxes are answered and recorded in either case.
    Answerer(MainWindow& window, const QString& shotText, const QString& shotPath)
        : window(window), shotText(shotText), shotPath(shotPath)
    {
        // A modal dialog runs its own event loop, in which this timer keeps firing; that is how a
        // box gets answered while the code that opened it is still blocked. Connecting by member
        // pointer needs no Q_OBJECT, so the class can stay in this source file.
        connect(&timer, &QTimer::timeout, this, &Answerer::Poll);
        timer.start(20);
    }
    QStringList boxes; // "title|text"

private:
    // One tick handles at most one window. With no modal window both casts give null and the tick
    // does nothing.
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->isVisible())
                return;
            // Recorded before the click, since the click closes the box and its owner may destroy
            // it right after.
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            if (box->text() == shotText && !shotPath.isEmpty()) {
                // Grabbing the main window leaves out other top-level windows, so the box is
                // grabbed by itself and painted on top.
                QImage shot = window.grab().toImage();
                QPainter painter(&shot);
                // The difference of the two global origins is the box's place inside the window's
                // picture: a window at (100, 50) and a box at (500, 350) give (400, 300).
                painter.drawPixmap(box->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), box->grab());
                painter.end();
                shot.save(shotPath);
            }
            // Yes comes before Ok, so questions are confirmed and plain messages acknowledged. A
            // box with neither button is closed, which keeps the test from hanging on it.
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->close();
            return;
        }
        // The log-in window can stay open for several ticks while its request runs. The mark is
        // kept on the dialog itself, so each dialog is filled in once and a new one starts
        // unmarked.
        if (auto* login = qobject_cast<Mivo::Components::AccountDialog*>(modal)) {
            if (login->property("answered").toBool())
                return;
            // The fields are found by object name. If one is missing the dialog is left alone, and
            // the test then fails by running out of its waiting time.
            auto* user = login->findChild<QLineEdit*>("loginLineEdit");
            auto* password = login->findChild<QLineEdit*>("passwordLineEdit");
            auto* button = login->findChild<QPushButton*>("logInPushButton");
            if (!user || !password || !button)
                return;
            // Set before the click, because the click may run an event loop in which Poll() is
            // entered again for the same dialog.
            login->setProperty("answered", true);
            user->setText(QStringLiteral("doc@clinic.org"));
            password->setText(QStringLiteral("pw"));
            button->click();
        }
    }

    // Held by reference, so the window must outlive this object. Both tests declare the answerer
    // after the window, and it is therefore destroyed first.
    MainWindow& window;
    QString shotText;
    QString shotPath;
    QTimer timer;
};

} // namespace

// The stages build on one another: the folders and the mails of the first upload stay on the
// servers, and the later checks count on them.
TEST(LabUploadWindow, UploadModelLogsInUploadsMailsAndManagementBrowses)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    ClearLaboratory();
    // Created before the window, so that all output up to the password check at the end is
    // captured.
    LabTest::OutputCapture output;

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.ReleasePendingActionsForTest();
    QAction* upload = window.GetFileAction("UploadModelAction");
    QAction* management = window.GetFileAction("FTPManagementAction");
    ASSERT_TRUE(upload && management);

    // Nothing configured: none of the laboratory's commands is offered anywhere.
    window.UpdateActions();
    // The search goes by visible text rather than by action, so an entry offered from an
    // unexpected menu or toolbar fails the check too.
    for (const char* entry : {"Upload model", "Account", "Open management dialog"})
        EXPECT_FALSE(VisibleEntries(window).contains(QString::fromLatin1(entry))) << entry;

    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    LabTest::ApiStub api;
    LabTest::SmtpStub smtp;
    // If the API stub fails to start, the mail stub is not started at all; the joined error texts
    // cover either case.
    if (!api.Start() || !smtp.Start()) {
        SKIP_OR_FAIL((api.Error() + smtp.Error()).toStdString());
        return;
    }
    // The two replies the log-in needs. The id 777 comes back below as the stored user id, as the
    // top folder on the FTP server and in the text of the mail.
    api.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"token":"W1"})"});
    api.Route("GET", "/api/users/info", LabTest::Response{200, R"({"id":777,"name":"Doc"})"});
    ftp.Configure();
    LabTest::UseApi(api.Port());
    settings.labSmtpHost = QStringLiteral("127.0.0.1:%1").arg(smtp.Port());
    settings.labSmtpUser = QString::fromLatin1(LabTest::kSmtpUser);
    settings.labSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
    // Each of the four is needed: with one missing the command stays hidden.
    settings.labOrderMailbox.clear();
    // The settings are changed by plain assignment, so each change is followed by UpdateActions()
    // to work out the visibility again.
    window.UpdateActions();
    EXPECT_FALSE(upload->isVisible());
    settings.labOrderMailbox = QStringLiteral("orders@lab-test.example");
    window.UpdateActions();
    EXPECT_TRUE(VisibleEntries(window).contains(QStringLiteral("Upload model")));
    // Complete upload settings do not bring up the management window's entry, which has its own
    // switch, labFtpManagement.
    EXPECT_FALSE(VisibleEntries(window).contains(QStringLiteral("Open management dialog")));

    // The open study, saved: its file is what travels.
    QTemporaryDir dir;
    // The pointer is used long after SetStudy(), so this study has to stay the open one until the
    // end of the test.
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    // The digits of this text make the barcode: "AB-12/34" gives 1234.
    study->GetActiveGeometry()->comment = L"AB-12/34";
    study->GetPersonalInformation()->firstName = L"Anna";
    study->GetPersonalInformation()->lastName = L"Nowak";
    const QString studyFile = dir.filePath(QStringLiteral("case.qel"));
    // 12 + 5000 = 5012 bytes that are no real study. The upload has to send the file as it lies on
    // disk for the digests to match.
    ASSERT_TRUE(TestUtil::WriteAll(studyFile, QByteArray("study bytes ") + QByteArray(5000, 'q')));
    study->fileName = studyFile.toStdWString();
    window.SetStudy(study, true);
    // Cleared after SetStudy(), so the study counts as saved when the upload starts. A new save
    // would replace the prepared bytes.
    study->modified = 0;

    // The fallback folder is used when the variable is not set.
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR", QStringLiteral("/tmp"));
    QDir().mkpath(shots);
    {
        // Must exist before the command is triggered, as the log-in window may open inside that
        // call. The block ends its life before the next answerer starts, so two of them do not
        // compete for the same box.
        Answerer answerer(window, QStringLiteral("Model upload was successful."),
                          QDir(shots).filePath(QStringLiteral("labupload_success.png")));
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, upload));
        ASSERT_TRUE(LabTest::WaitFor(
            [&] { return answerer.boxes.contains(QStringLiteral("Upload|Model upload was successful.")); },
            30000))
            << answerer.boxes.join("\n").toStdString();
        EXPECT_TRUE(settings.laboratoryLoggedIn);
        EXPECT_EQ(settings.laboratoryUserId, QStringLiteral("777"));
        // The path is user id, barcode, then the barcode again in the file name: 777, 1234,
        // 1234_aligner_locked.qel.
        const QString uploaded = ftp.Root() + QStringLiteral("/777/1234/1234_aligner_locked.qel");
        ASSERT_TRUE(QFile::exists(uploaded));
        EXPECT_EQ(LabUploadSha256(uploaded), LabUploadSha256(studyFile));
        // The mail is awaited separately, because the success box alone does not show that the
        // mail server has taken it in.
        ASSERT_TRUE(LabTest::WaitFor([&] { return smtp.Messages().size() == 1; }, 30000));
        EXPECT_TRUE(smtp.Messages().at(0).contains("Klient ID: 777 - barcode: 1234"));
        // The line end is part of the search, so the header must end right after this one address.
        EXPECT_TRUE(smtp.Messages().at(0).contains("To: orders@lab-test.example\r\n"));
        EXPECT_FALSE(window.GetProgressDialog()->isVisible());
    }

    // A model text without digits: the handler's error, and nothing more on the server.
    {
        // "ABC" leaves an empty barcode. The user is still logged in from the first upload.
        study->GetActiveGeometry()->comment = L"ABC";
        Answerer answerer(window, QString(), QString());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, upload));
        ASSERT_TRUE(LabTest::WaitFor([&] { return !answerer.boxes.isEmpty(); }, 30000));
        EXPECT_TRUE(answerer.boxes.first().startsWith(QStringLiteral("Error|")))
            << answerer.boxes.first().toStdString();
        // The folder of the first upload is still the single one, so the refused upload created
        // none, not even one without a name.
        EXPECT_EQ(QDir(ftp.Root() + QStringLiteral("/777")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{"1234"});
        // That no mail comes cannot be waited for, so a late one is given 300 ms to show up before
        // the count.
        QTest::qWait(300);
        EXPECT_EQ(smtp.Messages().size(), 1);
    }

    // The management window: shown only when switched on, opened from its menu entry.
    settings.labFtpManagement = true;
    window.UpdateActions();
    EXPECT_TRUE(VisibleEntries(window).contains(QStringLiteral("Open management dialog")));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, management));
    QDialog* dialog = MainWindowLab::FtpManagementDialog();
    ASSERT_TRUE(dialog);
    auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("FTPManagementTreeWidget"));
    ASSERT_TRUE(tree);
    // topLevelItem(0) and child(0) are null until their rows have arrived, so each level is
    // awaited before the next one is opened. The expected counts of 1, 1 and 2 rest on the first
    // upload being the one that left anything on the server.
    ASSERT_TRUE(LabTest::WaitFor([&] { return tree->topLevelItemCount() == 1; }));
    tree->topLevelItem(0)->setExpanded(true);
    ASSERT_TRUE(LabTest::WaitFor([&] { return tree->topLevelItem(0)->childCount() == 1; }));
    tree->topLevelItem(0)->child(0)->setExpanded(true);
    ASSERT_TRUE(LabTest::WaitFor([&] { return tree->topLevelItem(0)->child(0)->childCount() == 2; }));
    QTest::qWait(200);
    {
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        painter.end();
        shot.save(QDir(shots).filePath(QStringLiteral("labmanagement_window.png")));
    }
    // The same window comes back on the next request.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, management));
    // The same pointer shows that the existing window was reused rather than a second one created.
    EXPECT_EQ(MainWindowLab::FtpManagementDialog(), dialog);
    dialog->close();

    // The stripped order: a copy without the patient's data goes up as the accepted model;
    // the open study keeps its file and its modified state.
    {
        const QByteArray utf8("Nowak");
        // The length is given by hand, 5 characters of 2 bytes here and of 4 bytes in the next
        // line. Without it QByteArray would stop at the first zero byte, just after the "N".
        const QByteArray utf16(reinterpret_cast<const char*>(u"Nowak"), 10);
        const QByteArray utf32(reinterpret_cast<const char*>(U"Nowak"), 20);
        auto holdsName = [&](const QByteArray& bytes) {
            return bytes.contains(utf8) || bytes.contains(utf16) || bytes.contains(utf32);
        };
        // A full save holds the name in one of these forms.
        const QString full = dir.filePath(QStringLiteral("full.qel"));
        study->SetSaveFile(full.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
        // This proves that the search can find the name at all; without it the later check for its
        // absence could pass for the wrong reason.
        const QByteArray fullBytes = TestUtil::ReadAll(full);
        ASSERT_TRUE(holdsName(fullBytes));

        // Changed after the full save, so this order gets the barcode 56 and a folder apart from
        // 1234. The modified flag is raised to see that the order leaves it alone.
        study->GetActiveGeometry()->comment = L"AB-56";
        study->modified = 1;
        const std::wstring ownFile = study->fileName;
        Answerer answerer(window, QString(), QString());
        // Runs from the event loop once WaitFor() handles events, and the answerer deals with the
        // boxes it opens.
        QTimer::singleShot(0, &window, &MainWindow::AcceptAndUploadStrippedModel);
        ASSERT_TRUE(LabTest::WaitFor(
            [&] { return answerer.boxes.contains(QStringLiteral("Upload|Order placed successfully.")); },
            30000))
            << answerer.boxes.join("\n").toStdString();
        // The accepted model ends in _aligner_ok.qel, where the plain upload ends in
        // _aligner_locked.qel.
        const QByteArray sent = TestUtil::ReadAll(ftp.Root() + QStringLiteral("/777/56/56_aligner_ok.qel"));
        // An empty file would pass the check for the missing name, so it is ruled out first.
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_FALSE(holdsName(sent));
        EXPECT_EQ(study->fileName, ownFile);
        EXPECT_EQ(study->modified, 1);
        // Two in all: one from the first upload, none from the refused one, one from this order.
        ASSERT_TRUE(LabTest::WaitFor([&] { return smtp.Messages().size() == 2; }, 30000));
        EXPECT_TRUE(smtp.Messages().at(1).contains("Klient ID: 777 - barcode: 56"));
        // The flag was raised by the test itself; with it cleared the window is destroyed without
        // unsaved changes.
        study->modified = 0;
    }

    // No password in the log or the settings file.
    EXPECT_FALSE(output.Text().contains(QString::fromLatin1(LabTest::kSmtpPassword)));
    // SMTP log-in can send the password as Base64, so a trace of the mail session could show it in
    // that form.
    EXPECT_FALSE(output.Text().contains(QString::fromLatin1(QByteArray(LabTest::kSmtpPassword).toBase64())));
    QTemporaryDir documents;
    {
        // A second settings object with its own folder, so that Save() does not write over the
        // file of the shared instance.
        ApplicationSettings saved(documents.path().toStdWString());
        saved.labSmtpPassword = settings.labSmtpPassword;
        ASSERT_TRUE(saved.Save());
        EXPECT_FALSE(TestUtil::ReadAll(QString::fromStdWString(saved.GetSettingsFilePath()))
                         .contains(LabTest::kSmtpPassword));
    }
    ClearLaboratory();
}

// Without libcurl the program still runs: File > Upload model logs in over the API, then the
// transfer fails with a box that names the missing library, and nothing reaches the FTP or
// the mail server.
TEST(LabUploadWindow, WithoutLibcurlTheUploadFailsWithTheReasonAndSendsNothing)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    ClearLaboratory();
    // Set before the upload, the first step here that needs the library. The same name has to
    // appear in the error box below.
    Mivo::Platform::Curl::Testing::SetLibraryName("libcurl-not-installed.so.4");
    // The destructor runs on every way out, a failed ASSERT or a skip included. Being declared
    // first, it is destroyed last, after the window and the servers are gone.
    struct PutBack
    {
        ~PutBack()
        {
            Mivo::Platform::Curl::Testing::SetLibraryName(QByteArray());
            ClearLaboratory();
        }
    } putBack;

    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    LabTest::ApiStub api;
    LabTest::SmtpStub smtp;
    if (!api.Start() || !smtp.Start()) {
        SKIP_OR_FAIL((api.Error() + smtp.Error()).toStdString());
        return;
    }
    api.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"token":"W1"})"});
    api.Route("GET", "/api/users/info", LabTest::Response{200, R"({"id":777,"name":"Doc"})"});
    ftp.Configure();
    LabTest::UseApi(api.Port());
    settings.labSmtpHost = QStringLiteral("127.0.0.1:%1").arg(smtp.Port());
    settings.labSmtpUser = QString::fromLatin1(LabTest::kSmtpUser);
    settings.labSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
    settings.labOrderMailbox = QStringLiteral("orders@lab-test.example");

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.ReleasePendingActionsForTest();
    // The settings are complete by now, so this call brings up the upload entry that the test
    // picks from the menu.
    window.UpdateActions();
    QAction* upload = window.GetFileAction("UploadModelAction");
    ASSERT_TRUE(upload);

    QTemporaryDir dir;
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    // A text with a valid barcode, so the upload gets past that check and fails at the transfer.
    study->GetActiveGeometry()->comment = L"AB-12/34";
    const QString studyFile = dir.filePath(QStringLiteral("case.qel"));
    ASSERT_TRUE(TestUtil::WriteAll(studyFile, QByteArray("study bytes ") + QByteArray(5000, 'q')));
    study->fileName = studyFile.toStdWString();
    window.SetStudy(study, true);
    study->modified = 0;

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR", QStringLiteral("/tmp"));
    QDir().mkpath(shots);
    // Only the start of the message is fixed; after the library's name comes the system loader's
    // own reason, which differs between systems.
    const QString expected = QStringLiteral(
        "FTP error: connect (The network library libcurl could not be loaded: libcurl-not-installed.so.4: ");
    // glibc's words for the missing file complete the box that is grabbed.
    Answerer answerer(window,
                      expected + QStringLiteral("cannot open shared object file: No such file or directory)"),
                      QDir(shots).filePath(QStringLiteral("labupload_nolibcurl.png")));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, upload));
    ASSERT_TRUE(LabTest::WaitFor(
        [&] {
            // Compares the beginning for that reason, and goes through all boxes because others
            // may have come before the error.
            for (const QString& box : answerer.boxes)
                if (box.startsWith(QStringLiteral("Error|") + expected))
                    return true;
            return false;
        },
        30000))
        << answerer.boxes.join("\n").toStdString();
    EXPECT_FALSE(answerer.boxes.contains(QStringLiteral("Upload|Model upload was successful.")));
    // Not a single FTP command arrived, so the failure came before any talk with the server,
    // log-in included.
    EXPECT_TRUE(ftp.Verbs().isEmpty()) << ftp.Verbs().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(smtp.Messages().isEmpty());
    // The progress window may close a little after the error box, so its closing is awaited and
    // not checked at once.
    EXPECT_TRUE(LabTest::WaitFor([&] { return !window.GetProgressDialog()->isVisible(); }, 10000));
}
