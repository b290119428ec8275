// The laboratory account in the real main window: Help offers "Account" only when the
// laboratory's API host is set; the window it opens logs in against the HTTPS stub and lists
// the user's orders.
#include "applicationsettings/applicationsettings.h"
#include "components/lab/accountdialog.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"
#include "menudriver.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

namespace {

// The visible entries of the Help menu, without their mnemonics.
QStringList HelpEntries(MainWindow& window)
{
    QStringList entries;
    for (QAction* top : window.menuBar()->actions()) {
        // text() returns a copy, so stripping the mnemonic leaves the menu's own label alone:
        // "&Help" compares as "Help". Top level actions without a menu are passed over.
        if (!top->menu() || top->text().remove(QLatin1Char('&')) != QStringLiteral("Help"))
            continue;
        for (QAction* entry : top->menu()->actions())
            if (entry->isVisible() && !entry->isSeparator())
                entries << entry->text().remove(QLatin1Char('&'));
    }
    return entries;
}

} // namespace

// Goes through two states of one window: first without an API host, where the entry must be
// missing, then with the stub as host, where the entry leads to the login and on to the order
// table.
TEST(LabAccountWindow, HelpAccountOpensOnlyWithAnApiHostAndListsTheOrders)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    // The settings are a single shared instance, so a login left by another test would otherwise
    // still count here.
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.rememberLaboratoryLogin = false;
    LabTest::ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    // Two answers are registered for the same address. This one names no request body and carries
    // no token; the next one is tied to the exact form body and hands out the token W1. The @ of
    // the typed login appears there percent-encoded as %40.
    stub.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"message":"Missing"})"});
    stub.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"token":"W1"})"},
               QStringLiteral("email=doc%40clinic.org&password=pw"));
    stub.Route("GET", "/api/users/info", LabTest::Response{200, R"({"name":"no id"})"});
    // The older order, B7 of April, is sent before B8 of May. The table is expected to show them
    // the other way round, Bob in row 0 and Ann in row 1, so the rows cannot simply follow the
    // reply.
    stub.Route("GET", "/api/model/models",
               LabTest::Response{200, R"([{"barcode":"B7","patient_number":"PN-7","order":{"id":7,)"
                                      R"("created_at":"2024-04-01T09:00:00Z"},"model":{"file_name":"jaw.qel",)"
                                      R"("status":1,"patient_name":"Ann Example"}},)"
                                      R"({"barcode":"B8","patient_number":"PN-8","order":{"id":8,)"
                                      R"("created_at":"2024-05-01T09:00:00Z"},"model":{"file_name":"jaw2.qel",)"
                                      R"("status":2,"patient_name":"Bob Example"}}])"});

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.ReleasePendingActionsForTest();
    QAction* account = window.GetFileAction("AccountAction");
    ASSERT_TRUE(account);

    // No API host: no "Account" in Help, and nothing reaches the server.
    settings.labApiHost.clear();
    // The host is only a setting; the actions are brought up to date with it here, and again after
    // the host changes below.
    window.UpdateActions();
    EXPECT_FALSE(account->isVisible());
    EXPECT_FALSE(HelpEntries(window).contains(QStringLiteral("Account")));
    // The stub has been listening since before the window was made. The 300 ms give a delayed
    // request time to appear in its log.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return stub.LogText().isEmpty(); }, 300)) << "a request went out";

    // With the stub as the host, Help -> Account opens the account window.
    LabTest::UseApi(stub.Port());
    window.UpdateActions();
    EXPECT_TRUE(HelpEntries(window).contains(QStringLiteral("Account")));
    // Must exist before the account window opens, because the login raises a message box while the
    // test is waiting for the table.
    LabTest::ModalAnswerer answerer;
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, account));
    // The guarded pointer turns null when the dialog is destroyed. The waits below rely on this,
    // both to avoid a dead dialog and to notice that it has gone.
    QPointer<QDialog> dialog = MainWindowLab::CurrentAccountDialog(window);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(qobject_cast<Mivo::Components::AccountDialog*>(dialog.data()));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    auto* login = dialog->findChild<QLineEdit*>("loginLineEdit");
    auto* password = dialog->findChild<QLineEdit*>("passwordLineEdit");
    ASSERT_TRUE(login && password);
    QTest::keyClicks(login, QStringLiteral("doc@clinic.org"));
    QTest::keyClicks(password, QStringLiteral("pw"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    QTableWidget* table = nullptr;
    // The table is looked up again on each poll, since it may not be there yet. When the wait
    // succeeds, the pointer found last is the one the checks below use.
    ASSERT_TRUE(LabTest::WaitFor([&] {
        table = dialog ? dialog->findChild<QTableWidget*>("modelTableWidget") : nullptr;
        return table && table->rowCount() == 2;
    }));
    EXPECT_TRUE(answerer.SawBox(QStringLiteral("Log in successful!")));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Bob Example"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Ann Example"));
    QTest::qWait(200);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // The main window with the account window drawn where it stands on the screen.
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        // A grab of the main window does not include other top level windows, so the dialog is
        // painted in at its offset. With the dialog at (300, 200) and the window at (100, 50) on
        // the screen, it lands at (200, 150).
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        // Painting has to finish before the image is saved.
        painter.end();
        shot.save(QDir(shots).filePath(QStringLiteral("labaccount_window.png")));
    }

    dialog->close();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Deletions asked for with deleteLater() are not carried out by plain event processing
            // outside an event loop, so they are sent explicitly on each poll until the guarded
            // pointer is null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !dialog;
        },
        30000))
        << "the account window stayed";
    // The shared settings are put back only after the dialog is gone, so it never sees them change
    // and later tests start logged out.
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
    settings.labApiHost.clear();
}
