// The IPA panel's "Send model to server!" in the real window: offered only while the
// laboratory is configured, and its request uploads the open study as the IPA model to the
// laboratory's FTP server (a real server on loopback), ending with the success message.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/appliancecatalogs.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "ftp/ftptestserver.h"
#include "geometry/geometry.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

namespace {

void IpaSendClearLaboratory()
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.labFtpHost.clear();
    settings.labApiHost.clear();
    settings.labSmtpHost.clear();
    settings.labSmtpUser.clear();
    settings.labSmtpPassword.clear();
    settings.labOrderMailbox.clear();
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
}

} // namespace

TEST(IpaSendWindow, TheSendButtonUploadsTheStudyAsTheIpaModel)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    IpaSendClearLaboratory();

    // The bracket catalogues, as the program loads them before its window: without them the panel
    // warns that the IPA cannot work.
    if (!ApplianceCatalogs::Load()) {
        SKIP_OR_FAIL("the stand-in catalogue libraries are not built beside the program");
        return;
    }
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    QTemporaryDir dir;
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    study->GetActiveGeometry()->comment = L"AB-12/34";
    const QString studyFile = dir.filePath(QStringLiteral("case.qel"));
    ASSERT_TRUE(TestUtil::WriteAll(studyFile, QByteArray("ipa study ") + QByteArray(3000, 'i')));
    study->fileName = studyFile.toStdWString();
    window.SetStudy(study, true);
    study->modified = 0;

    // The message boxes are answered as they come: showing the panel warns that the teeth
    // have no measurements, the upload ends with its own message.
    QStringList boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (modal && !box && modal->isVisible()) {
            // Any other window the upload opens is noted and closed, so that a question the
            // test does not expect fails it instead of holding it for ever.
            boxes << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char('|') +
                         modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (!box || !box->isVisible())
            return;
        boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
        else
            box->close();
    });
    answer.start(20);
    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::BracketsPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel =
        qobject_cast<Mivo::Components::BracketsTabWidget*>(window.GetSidePanel(MainWindow::BracketsPanel));
    ASSERT_NE(panel, nullptr);
    QPushButton* send = panel->GetSendButton();
    window.UpdateActions();
    EXPECT_FALSE(send->isVisibleTo(panel)) << "no laboratory: nothing to send to";

    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    LabTest::ApiStub api;
    LabTest::SmtpStub smtp;
    if (!api.Start() || !smtp.Start()) {
        SKIP_OR_FAIL((api.Error() + smtp.Error()).toStdString());
        return;
    }
    ftp.Configure();
    LabTest::UseApi(api.Port());
    settings.labSmtpHost = QStringLiteral("127.0.0.1:%1").arg(smtp.Port());
    settings.labSmtpUser = QString::fromLatin1(LabTest::kSmtpUser);
    settings.labSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
    settings.labOrderMailbox = QStringLiteral("orders@lab-test.example");
    settings.laboratoryLoggedIn = true;
    settings.laboratoryUserId = QStringLiteral("777");
    window.UpdateActions();
    EXPECT_TRUE(send->isVisibleTo(panel));
    EXPECT_EQ(send->text(), QStringLiteral("Send model to server!"));

    // The button's request (enabled once a bracket is accepted) starts the upload.
    panel->OnSendModelOnServerPushButtonClicked();
    ASSERT_TRUE(LabTest::WaitFor(
        [&] { return boxes.contains(QStringLiteral("Upload|Model upload was successful.")); }, 30000))
        << boxes.join("\n").toStdString();
    const QString uploaded = ftp.Root() + QStringLiteral("/777/1234/IPA/1234_IPA.qel");
    ASSERT_TRUE(QFile::exists(uploaded)) << uploaded.toStdString();
    EXPECT_EQ(QCryptographicHash::hash(TestUtil::ReadAll(uploaded), QCryptographicHash::Sha256),
              QCryptographicHash::hash(TestUtil::ReadAll(studyFile), QCryptographicHash::Sha256));
    // The laboratory's notice follows the upload by mail. It is waited for here: a notice
    // still on its way when the mail stub stops would end in a question to send it again,
    // raised in whatever runs next.
    ASSERT_TRUE(LabTest::WaitFor([&] { return !smtp.Messages().isEmpty(); }, 30000))
        << boxes.join("\n").toStdString();
    QApplication::processEvents();
    EXPECT_FALSE(boxes.join("\n").contains(QStringLiteral("Laboratory mail"))) << boxes.join("\n").toStdString();
    answer.stop();
    window.SetStudy(nullptr, true);
    IpaSendClearLaboratory();
}
