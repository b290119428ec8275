// The laboratory's notice after an order upload: a mail the SMTP server refuses after the
// model went up is reported to the user with the server's reason and can be sent again.
#include "applicationsettings/applicationsettings.h"
#include "ftp/ftphandler.h"
#include "ftp/ftptestserver.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindowlab.h"
#include "support/testutil.h"
#include "net/apiutils.h"

#include <QDir>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& NoticeSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Places the order of model "56" for client "777" on the FTP server as the main window does,
// its notice mailed through the main window's sender; true when the upload finished.
bool PlaceOrder(const QString& folder)
{
    QDir().mkpath(QString::fromStdWString(NoticeSettings().GetTemporaryFolder()));
    auto* handler = new Mivo::FTP::FtpHandler(folder, QStringLiteral("order.qel"), QStringLiteral("777"),
                                              QStringLiteral("56"));
    QThread thread;
    handler->moveToThread(&thread);
    bool ended = false;
    bool finished = false;
    QObject::connect(handler, &Mivo::FTP::FtpHandler::finished, &thread, [&] { ended = finished = true; });
    QObject::connect(handler, &Mivo::FTP::FtpHandler::returnError, &thread, [&](const QString& m) {
        ADD_FAILURE() << m.toStdString();
        ended = true;
    });
    QObject::connect(handler, &Mivo::FTP::FtpHandler::sendMail, &thread,
                     [](const QString& subject, const QString& body) {
                         MainWindowLab::SendLabNotice(nullptr, subject, body);
                     });
    thread.start();
    QMetaObject::invokeMethod(handler, &Mivo::FTP::FtpHandler::UploadStrippedModelAndAccept,
                              Qt::QueuedConnection);
    EXPECT_TRUE(LabTest::WaitFor([&] { return ended; }, 30000)) << "the upload did not end";
    thread.quit();
    thread.wait(10000);
    delete handler;
    return finished;
}

} // namespace

TEST(LabNotice, RefusedOrderMailIsReportedWithItsReasonAndCanBeSentAgain)
{
    QTemporaryDir local;
    ASSERT_TRUE(TestUtil::WriteAll(local.filePath(QStringLiteral("order.qel")), "ordered model"));
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(LabTest::Certificates().caPem));
    auto& settings = NoticeSettings();
    settings.laboratoryUserId = QStringLiteral("777");
    settings.labSmtpUser = QString::fromLatin1(LabTest::kSmtpUser);
    settings.labSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
    settings.labOrderMailbox = QStringLiteral("orders@lab-test.example");

    // Yes sends the mail again, which the server now takes; No leaves it unsent.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        const bool again = answer == QMessageBox::Yes;
        FtpTest::FtpTestServer ftp;
        START_FTP_SERVER(ftp);
        ftp.Configure();
        LabTest::SmtpStub smtp;
        if (!smtp.Start(QStringLiteral("refuse-first"))) {
            SKIP_OR_FAIL(smtp.Error().toStdString());
            return;
        }
        settings.labSmtpHost = QStringLiteral("127.0.0.1:%1").arg(smtp.Port());
        LabTest::ModalAnswerer answerer;
        answerer.questionAnswer = answer;

        ASSERT_TRUE(PlaceOrder(local.path())) << again;
        EXPECT_EQ(TestUtil::ReadAll(ftp.Root() + QStringLiteral("/777/56/56_aligner_ok.qel")),
                  QByteArray("ordered model"));
        ASSERT_TRUE(LabTest::WaitFor([&] { return !answerer.boxes.isEmpty(); }, 30000)) << again;
        const LabTest::ModalAnswerer::Seen box = answerer.boxes.first();
        EXPECT_EQ(box.title, QStringLiteral("Laboratory mail"));
        EXPECT_TRUE(box.text.contains(QStringLiteral("554"))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("refused by the test server")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("Send the mail again?"))) << box.text.toStdString();
        EXPECT_TRUE(smtp.Commands().contains(QStringLiteral("REFUSED")));

        if (again) {
            ASSERT_TRUE(LabTest::WaitFor([&] { return smtp.Messages().size() == 1; }, 30000));
            EXPECT_TRUE(smtp.Messages().at(0).contains("Klient ID: 777 - barcode: 56"));
        } else {
            EXPECT_TRUE(TestUtil::StaysTrue([&] { return smtp.Messages().isEmpty(); }, 1500))
                << "a mail went after \"No\"";
        }
        // One question for the one failure, and nothing after a mail that went.
        EXPECT_TRUE(TestUtil::StaysTrue([&] { return answerer.boxes.size() == 1; }, 500)) << again;
    }
    settings.labSmtpHost.clear();
    settings.labSmtpUser.clear();
    settings.labSmtpPassword.clear();
    settings.labOrderMailbox.clear();
    settings.laboratoryUserId.clear();
}
