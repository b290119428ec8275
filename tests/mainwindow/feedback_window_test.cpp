// Help -> "Send feedback" in the real main window: hidden while the feedback settings are
// empty, and with them set the form opens window-modal over the main window, sends to the
// test's SMTP server (aiosmtpd over implicit TLS) and closes after "Message sent!".
// VELUNDA_SCREENSHOT_DIR, when set, receives the window with the form.
#include "applicationsettings/applicationsettings.h"
#include "components/lab/feedbackdialog.h"
#include "components/settings/applicationsettingsdialog.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "net/apiutils.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSslCertificate>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::SendFeedbackDialog;

namespace {

// The visible entries of the menu bar's menus, submenus included.
QStringList VisibleEntries(QMenu* menu)
{
    // Goes through the menu depth first: an entry's text is followed by the visible entries of its
    // submenu. A hidden entry is dropped together with what lies below it, since the user cannot
    // reach that either.
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        texts << action->text();
        if (action->menu())
            texts << VisibleEntries(action->menu());
    }
    return texts;
}

QStringList AllVisibleEntries(MainWindow& window)
{
    // The titles of the top-level menus are not part of the list, just what they contain.
    QStringList texts;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->menu() && entry->isVisible())
            texts << VisibleEntries(entry->menu());
    return texts;
}

// The settings are one object shared by the whole process, so keys set by one test would still be
// there for the next. This empties them in memory; writing that to disk takes a separate Save().
void ClearFeedbackKeys()
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.feedbackMailbox.clear();
    settings.feedbackSmtpHost.clear();
    settings.feedbackSmtpPassword.clear();
}

} // namespace

TEST(FeedbackWindow, WithoutTheFeedbackKeysHelpHoldsNoSendFeedback)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    ClearFeedbackKeys();
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // Visibility is worked out by this refresh, so it runs before the action is looked at.
    window.UpdateActions();
    QAction* action = window.GetAction(QStringLiteral("SendFeedbackAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isVisible());
    EXPECT_FALSE(AllVisibleEntries(window).contains(QStringLiteral("Send feedback")));
    // Reached some other way, the command opens nothing.
    window.SendFeedbackActionTriggered();
    // Leaves time for a dialog that might be opened from the event loop, so that its absence is a
    // real result.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Settings -> "Application settings", the Laboratory page: the keys typed there, OK runs
    // the refresh, and the command is offered (unless still held back as not finished).
    bool seen = false;
    // Installed before the menu is used, because the settings dialog is modal and is filled in
    // from this callback while it is open.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::ApplicationSettingsDialog*>(modal);
        if (!dialog) {
            // Some other modal window would keep the test waiting, so it is closed. `seen` stays
            // false in that case and the wait below reports it.
            modal->close();
            return;
        }
        seen = true;
        // The page is found by its title and not by position, so adding or moving tabs does not
        // disturb the test.
        QTabWidget* tabs = dialog->GetTabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Laboratory"))
                tabs->setCurrentIndex(i);
        dialog->findChild<QLineEdit*>(QStringLiteral("FeedbackMailbox"))
            ->setText(QStringLiteral("feedback@velunda.example"));
        dialog->findChild<QLineEdit*>(QStringLiteral("FeedbackSmtpHost"))
            ->setText(QStringLiteral("smtp.velunda.example"));
        dialog->findChild<QLineEdit*>(QStringLiteral("FeedbackSmtpPassword"))
            ->setText(QStringLiteral("feedbackpassword42"));
        QTest::qWait(50);
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            dialog->grab().save(QDir(shots).filePath(QStringLiteral("feedback_settings_laboratory.png")));
        }
        // The text is trimmed before the comparison, so spaces around the label do not matter.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().trimmed() == QStringLiteral("Ok"))
                button->click();
    });
    QAction* settingsAction = window.GetAction(QStringLiteral("ApplicationSettingsAction"));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, settingsAction));
    // Both parts are needed: before the dialog opens there is no modal widget either, so the
    // second condition alone could hold too early.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return seen && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not open and close";
    ASSERT_TRUE(seen);
    EXPECT_TRUE(SendFeedbackDialog::IsConfigured());
    // With the keys set, the one thing that may still hide the command is its place among the
    // pending actions, so the expected value follows that list.
    EXPECT_EQ(action->isVisible(), !window.GetPendingActions().contains(action));
    ClearFeedbackKeys();
    // Writes the emptied keys out, so the values typed above do not stay in the stored settings
    // for a later run.
    ApplicationSettings::Instance().Save();
    window.UpdateActions();
    EXPECT_FALSE(action->isVisible());
}

TEST(FeedbackWindow, WithTheKeysTheFormSendsAndClosesAfterMessageSent)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    LabTest::SmtpStub server;
    if (!server.Start()) {
        SKIP_OR_FAIL(server.Error().toStdString());
        return;
    }
    // The server's certificate comes from the test's own authority, which the system does not
    // know. Its certificate has to be trusted before the form connects, or the TLS handshake
    // fails.
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(LabTest::Certificates().caPem));
    settings.feedbackMailbox = QString::fromLatin1(LabTest::kSmtpUser);
    settings.feedbackSmtpHost = QStringLiteral("127.0.0.1:") + QString::number(server.Port());
    settings.feedbackSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.UpdateActions();
    QAction* action = window.GetAction(QStringLiteral("SendFeedbackAction"));
    ASSERT_NE(action, nullptr);
    // Shown by the refresh rule, unless the command is still held back as not finished.
    EXPECT_EQ(action->isVisible(), !window.GetPendingActions().contains(action));

    // Must exist before the message is sent: it answers the box that reports the result, which
    // would otherwise wait for a user, and remembers it for SawBox() below.
    LabTest::ModalAnswerer answerer;
    // A hidden action cannot be reached through the menu, so in that case the command is called
    // directly. Both ways must leave the form open on return, as the next line takes it from the
    // active modal widget.
    if (action->isVisible())
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action));
    else
        window.SendFeedbackActionTriggered();
    auto* dialog = qobject_cast<SendFeedbackDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &window);
    // Window-modal blocks the form's parent window, not the whole application.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    dialog->findChild<QLineEdit*>(QStringLiteral("NameLineEdit"))->setText(QStringLiteral("Anna Nowak"));
    dialog->findChild<QLineEdit*>(QStringLiteral("EmailLineEdit"))
        ->setText(QStringLiteral("anna@clinic.dental"));
    dialog->findChild<QLineEdit*>(QStringLiteral("SubjectLineEdit"))->setText(QStringLiteral("Grid"));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("FeedbackTextEdit"))
        ->setPlainText(QStringLiteral("The grid could be finer."));
    QTest::qWait(100);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // The whole screen: the form is a window of its own over the main window.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QDir(shots).filePath(QStringLiteral("feedback_window.png")));
        dialog->grab().save(QDir(shots).filePath(QStringLiteral("feedback_dialog.png")));
    }
    dialog->findChild<QPushButton*>(QStringLiteral("SendPushButton"))->click();
    // Sending runs through the event loop, so the test waits for the form to hide, up to 40
    // seconds. The form is hidden and not deleted, which is why the pointer can still be used.
    ASSERT_TRUE(LabTest::WaitFor([&] { return !dialog->isVisible(); }, 40000));
    EXPECT_TRUE(answerer.SawBox(QStringLiteral("Server"), QStringLiteral("Message sent!\n\n")));
    // Exactly one message: a second one would mean that a single click was sent twice.
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_TRUE(server.Messages().at(0).contains("Project: Velunda"));

    // The same form again, empty.
    window.SendFeedbackActionTriggered();
    // The same pointer as before, so the form is kept between uses and has to be cleared for the
    // next one. The empty address field shows that this has happened.
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("EmailLineEdit"))->text().isEmpty());
    dialog->reject();
    // Leaves no keys behind that would make the command visible in a test run later in the same
    // process.
    ClearFeedbackKeys();
}
