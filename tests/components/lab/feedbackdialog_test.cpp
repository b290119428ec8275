// The feedback form: its window, the address check, the mail it composes, and whole sendings
// against a real SMTP server over implicit TLS (aiosmtpd), with the copy to the user, a
// stopped server, and the feedback settings on the settings dialog's Laboratory page.
#include "components/lab/feedbackdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/settings/applicationsettingsdialog.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"
#include "net/apiutils.h"
#include "net/emailiutils.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ModalRunner;
using Mivo::Components::SendFeedbackDialog;

namespace {

// There is one settings object for the whole process, so whatever a test writes through this
// reference stays for the next test unless SetUp or TearDown resets it.
ApplicationSettings& FeedbackdialogSettings()
{
    return ApplicationSettings::Instance();
}

// Widgets are looked up by object name and type, so renaming one in a dialog breaks the tests
// here. A miss is recorded with the name, and the null pointer is returned all the same, because
// EXPECT_NE does not stop the test.
template <typename T> T* FeedbackDialogTestField(QWidget& dialog, const char* name)
{
    T* field = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// No modal window really opens in these tests: the runner installed by SetUp records and answers
// message boxes, so a click on Send runs through without waiting for a user.
class FeedbackDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three feedback fields are cleared after the defaults are set, so a test starts with
        // no feedback account whatever SetDefaults puts there.
        FeedbackdialogSettings().SetDefaults();
        FeedbackdialogSettings().feedbackMailbox.clear();
        FeedbackdialogSettings().feedbackSmtpHost.clear();
        FeedbackdialogSettings().feedbackSmtpPassword.clear();
        // The runner is called in place of a modal loop. A message box is noted as title, colon
        // and text, for example "Server: Failed to send message", and is answered with Ok at once.
        ModalRunner::SetRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                // The hook runs after the box is noted and before its answer is returned, so a
                // test can look at the form as it is while the box is still up.
                if (onBox)
                    onBox();
                return static_cast<int>(QMessageBox::Ok);
            }
            // Other dialogs count as cancelled and leave no trace in boxes.
            return static_cast<int>(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The runner's lambda holds a pointer to this fixture, so it has to be removed before the
        // fixture is destroyed.
        ModalRunner::SetRunner(nullptr);
        FeedbackdialogSettings().SetDefaults();
        FeedbackdialogSettings().feedbackMailbox.clear();
        FeedbackdialogSettings().feedbackSmtpHost.clear();
        FeedbackdialogSettings().feedbackSmtpPassword.clear();
    }

    // Points the feedback settings at the test server, trusting only the test's CA.
    void UseServer(quint16 port)
    {
        Mivo::Utils::APIUtils::SetTrustedCertificates(
            QSslCertificate::fromPath(LabTest::Certificates().caPem));
        // The mailbox is also the account's user name on the test server, and the mail tests
        // expect it as both sender and recipient.
        FeedbackdialogSettings().feedbackMailbox = QString::fromLatin1(LabTest::kSmtpUser);
        FeedbackdialogSettings().feedbackSmtpHost = QStringLiteral("127.0.0.1:") + QString::number(port);
        FeedbackdialogSettings().feedbackSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
    }

    // Fills in the complete form; the tests vary just the address and the copy box. Name, phone,
    // subject and text are fixed because the mail checks compare against them.
    static void Fill(SendFeedbackDialog& dialog, const QString& email, bool copy)
    {
        FeedbackDialogTestField<QLineEdit>(dialog, "NameLineEdit")->setText(QStringLiteral("Anna Nowak"));
        FeedbackDialogTestField<QLineEdit>(dialog, "EmailLineEdit")->setText(email);
        // The digits are typed as key presses, so they go through the input mask as a user's
        // would: 481234567890 becomes +481 234 567 890.
        QTest::keyClicks(FeedbackDialogTestField<QLineEdit>(dialog, "PhoneLineEdit"), QStringLiteral("481234567890"));
        FeedbackDialogTestField<QLineEdit>(dialog, "SubjectLineEdit")->setText(QStringLiteral("Grid"));
        // The line break inside the text lets the mail test see how line ends change on the way to
        // the server.
        FeedbackDialogTestField<QPlainTextEdit>(dialog, "FeedbackTextEdit")->setPlainText(QStringLiteral("Line one\nLine two"));
        FeedbackDialogTestField<QCheckBox>(dialog, "CopyCheckBox")->setChecked(copy);
    }

    // The boxes shown so far, oldest first. Comparing the whole list also proves that no further
    // box came up.
    QStringList boxes;
    // Empty unless a test sets it. It may refer to a test's local variables, so no box may be
    // shown after those are gone.
    std::function<void()> onBox;
};

// This is a macro because its return must leave the test body itself, which a helper function
// could not do. The do-while makes it a single statement that takes a semicolon.
#define START_SMTP(stub)                                                                                     \
    do {                                                                                                     \
        if (!(stub).Start()) {                                                                               \
            SKIP_OR_FAIL((stub).Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

} // namespace

TEST_F(FeedbackDialogTest, WindowHoldsTheFormAndClearFormEmptiesIt)
{
    SendFeedbackDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Send feedback"));
    EXPECT_EQ(dialog.minimumSize(), QSize(600, 450));
    EXPECT_EQ(dialog.maximumSize(), QSize(400, 600));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    QStringList titles;
    // The titles are compared in the order findChildren gives them, so a group that is added,
    // dropped or moved fails the check. The blanks around each title belong to the text.
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        titles << box->title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral(" User info "), QStringLiteral(" Feedback info ")}));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{"Name:", "Email:", "Telephone:", "Subject:"}));
    // In a Qt input mask each 9 is a required digit, so a full number has twelve digits after the
    // plus sign.
    EXPECT_EQ(FeedbackDialogTestField<QLineEdit>(dialog, "PhoneLineEdit")->inputMask(), QStringLiteral("+999 999 999 999"));
    EXPECT_EQ(FeedbackDialogTestField<QCheckBox>(dialog, "CopyCheckBox")->text(),
              QStringLiteral("Send this feedback also to my email"));
    EXPECT_EQ(FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->text(), QStringLiteral("Send"));

    // The copy box is ticked too, so that each field holds something ClearForm has to remove.
    Fill(dialog, QStringLiteral("anna@clinic.dental"), true);
    dialog.ClearForm();
    for (const char* name : {"NameLineEdit", "EmailLineEdit", "SubjectLineEdit"})
        EXPECT_TRUE(FeedbackDialogTestField<QLineEdit>(dialog, name)->text().isEmpty()) << name;
    // The mask's literals stay; no digit is left.
    EXPECT_FALSE(FeedbackDialogTestField<QLineEdit>(dialog, "PhoneLineEdit")->text().contains(QLatin1Char('4')));
    EXPECT_TRUE(FeedbackDialogTestField<QPlainTextEdit>(dialog, "FeedbackTextEdit")->toPlainText().isEmpty());
    EXPECT_FALSE(FeedbackDialogTestField<QCheckBox>(dialog, "CopyCheckBox")->isChecked());

    // The form is shown first, since otherwise the check that Cancel hides it would pass without
    // Cancel doing anything.
    dialog.show();
    FeedbackDialogTestField<QPushButton>(dialog, "CancelPushButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(FeedbackDialogTest, AddressCheckTakesLongTopLevelDomainsAndRefusesTheRest)
{
    const struct
    {
        const char* address;
        bool valid;
    } cases[] = {
        {"a@b.dental", true},
        {"ANNA.NOWAK@CLINIC.COM", true},
        {"first.last+tag@mail.example.photography", true},
        {"a@b.abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabc", true}, // 63 letters
        {"a@b.abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcd", false},
        {"a@b", false},
        {"a@b.c", false},
        {"a@b.c0m", false},
        {"anna.clinic.com", false},
        {" a@b.com", false},
        {"a@b.com ", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendFeedbackDialog::IsValidEmail(QString::fromLatin1(c.address)), c.valid) << c.address;

    // A refused address keeps the form and sends nothing.
    SendFeedbackDialog dialog(nullptr);
    dialog.show();
    // The other fields are filled properly, so the address alone is the reason for the refusal.
    Fill(dialog, QStringLiteral("a@b"), false);
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Email error: Email is incorrect. Please check and enter again")});
    EXPECT_TRUE(dialog.isVisible());
    // The count of mails to wait for is still zero, so the refusal came before a sending was set
    // up.
    EXPECT_EQ(dialog.ExpectedCount(), 0);
    EXPECT_EQ(FeedbackDialogTestField<QLineEdit>(dialog, "NameLineEdit")->text(), QStringLiteral("Anna Nowak"));
}

TEST_F(FeedbackDialogTest, BodyHoldsTheFormInItsLines)
{
    // An empty subject keeps its line, including the blank after the colon, and the dividing line
    // is 43 dashes long. Line ends are plain \n here; the carriage returns are seen once the mail
    // has reached the server.
    EXPECT_EQ(SendFeedbackDialog::ComposeBody(QStringLiteral("Anna"), QStringLiteral("a@b.pl"),
                                              QStringLiteral("+48 123"), QString(), QStringLiteral("Text")),
              QStringLiteral("Name: Anna\nEmail: a@b.pl\nPhone: +48 123\n\nProject: Velunda\n\n") +
                  QString(43, QLatin1Char('-')) + QStringLiteral("\nSubject: \n\nText"));
}

TEST_F(FeedbackDialogTest, OneMailArrivesAndTheSuccessBoxClosesTheForm)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    UseServer(server.Port());
    // The capture begins before the form is created, so the password check at the end covers what
    // is printed during the whole sending.
    LabTest::OutputCapture output;

    SendFeedbackDialog dialog(nullptr);
    dialog.show();
    Fill(dialog, QStringLiteral("anna@clinic.dental"), false);
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    // The number of expected mails is fixed by the time the click returns, while the mail itself
    // goes out later. That is why the test then waits for the form to close.
    EXPECT_EQ(dialog.ExpectedCount(), 1);
    ASSERT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Server: Message sent!\n\n")});

    // This has to stop the test on failure, because the next line reads the first message.
    ASSERT_EQ(server.Messages().size(), 1);
    const QString message = QString::fromUtf8(server.Messages().at(0));
    EXPECT_TRUE(message.contains(QStringLiteral("Subject: Grid\r\n")));
    // The body composed with \n arrives with \r\n, the line end SMTP uses, and the phone number
    // keeps the plus and the blanks of the mask.
    EXPECT_TRUE(message.contains(QStringLiteral("Name: Anna Nowak\r\nEmail: anna@clinic.dental\r\n"
                                                "Phone: +481 234 567 890\r\n\r\nProject: Velunda\r\n\r\n") +
                                 QString(43, QLatin1Char('-')) +
                                 QStringLiteral("\r\nSubject: Grid\r\n\r\nLine one\r\nLine two")))
        << message.toStdString();
    const QString mailbox = QString::fromLatin1(LabTest::kSmtpUser);
    // The user's address appears in the body, while the envelope carries the feedback mailbox on
    // both sides.
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("MAIL FROM:<") + mailbox + QLatin1Char('>')));
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("RCPT TO:<") + mailbox + QLatin1Char('>')));
    EXPECT_FALSE(output.Text().contains(QString::fromLatin1(LabTest::kSmtpPassword)));
}

TEST_F(FeedbackDialogTest, CopyToTheUserSendsTwoMailsAndClosesOnlyAfterTheSecond)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    UseServer(server.Port());

    SendFeedbackDialog dialog(nullptr);
    dialog.show();
    // Minus one cannot be a real count, so the checks below also fail if the box is never shown.
    int sentWhenBoxShown = -1;
    int arrivedWhenBoxShown = -1;
    bool visibleWhenBoxShown = false;
    // The state is taken at the moment of the box because the form closes right after the answer,
    // when it would be too late to see the order.
    onBox = [&] {
        sentWhenBoxShown = dialog.SentCount();
        arrivedWhenBoxShown = server.Messages().size();
        visibleWhenBoxShown = dialog.isVisible();
    };
    Fill(dialog, QStringLiteral("anna@clinic.dental"), true);
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    // One mail goes to the feedback mailbox and one to the user.
    EXPECT_EQ(dialog.ExpectedCount(), 2);
    ASSERT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }));
    // Two mails still give a single box, which comes when both have been reported.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Server: Message sent!\n\n")});
    EXPECT_EQ(sentWhenBoxShown, 2);
    EXPECT_EQ(arrivedWhenBoxShown, 2);
    EXPECT_TRUE(visibleWhenBoxShown);
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("RCPT TO:<anna@clinic.dental>")));

    // Reopened, the form is empty again.
    dialog.ClearForm();
    EXPECT_TRUE(FeedbackDialogTestField<QLineEdit>(dialog, "EmailLineEdit")->text().isEmpty());
    EXPECT_FALSE(FeedbackDialogTestField<QCheckBox>(dialog, "CopyCheckBox")->isChecked());
}

TEST_F(FeedbackDialogTest, StoppedServerShowsTheFailureAndTheFormStaysOpen)
{
    quint16 port = 0;
    {
        // Starting and stopping a server yields a port number that was in use a moment ago and now
        // has no listener, so the connection fails. The port is kept outside the block because the
        // server object ends with it.
        LabTest::SmtpStub server;
        START_SMTP(server);
        port = server.Port();
        server.Stop();
    }
    UseServer(port);
    SendFeedbackDialog dialog(nullptr);
    dialog.show();
    Fill(dialog, QStringLiteral("anna@clinic.dental"), false);
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    // The limit is raised above the default wait, since a failed connection may take longer to be
    // reported than a delivered mail.
    ASSERT_TRUE(LabTest::WaitFor([&] { return !boxes.isEmpty(); }, 40000));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Server: Failed to send message")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.SentCount(), 0);

    // FeedbackdialogSettings emptied while the form was open: nothing is started.
    boxes.clear();
    // Without a host the box must appear during the click itself, so there is no waiting before
    // the check. The list was emptied first because the text is the same as that of the first
    // failure.
    FeedbackdialogSettings().feedbackSmtpHost.clear();
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Server: Failed to send message")});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FeedbackDialogTest, LateReportOfAnEarlierSendingIsNotCounted)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    UseServer(server.Port());
    SendFeedbackDialog dialog(nullptr);
    dialog.show();
    Fill(dialog, QStringLiteral("anna@clinic.dental"), true);

    // A mailer of an earlier sending (number 0) reporting while the current one runs.
    Mivo::Utils::EmailIUtils earlier(QString(), QString(), QString(), 465, 1000);
    earlier.setProperty("feedbackSending", 0);
    QObject::connect(&earlier, &Mivo::Utils::EmailIUtils::status, &dialog, &SendFeedbackDialog::mailSent);
    FeedbackDialogTestField<QPushButton>(dialog, "SendPushButton")->click();
    // Both objects live in the same thread, so mailSent has run by the time emit returns. The text
    // reports success, so it is the sending number that has to keep it from being counted.
    emit earlier.status(QStringLiteral("Message sent"));
    EXPECT_EQ(dialog.SentCount(), 0);
    ASSERT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }));
    // Two mails were sent and three reports came in, so a count of two shows that the late one was
    // left out to the end.
    EXPECT_EQ(dialog.SentCount(), 2);
    EXPECT_EQ(server.Messages().size(), 2);
}

TEST_F(FeedbackDialogTest, LaboratoryPageStoresTheFeedbackKeysAndThePasswordApart)
{
    EXPECT_FALSE(SendFeedbackDialog::IsConfigured());
    const QString password = QStringLiteral("feedbackpassword42");
    {
        // The block destroys the dialog before the settings are read back, so the values have to
        // come from the store and not from its fields.
        Mivo::Components::ApplicationSettingsDialog dialog(nullptr, nullptr);
        // The blanks around the address are deliberate: it must be stored without them.
        FeedbackDialogTestField<QLineEdit>(dialog, "FeedbackMailbox")->setText(QStringLiteral(" feedback@velunda.example "));
        FeedbackDialogTestField<QLineEdit>(dialog, "FeedbackSmtpHost")->setText(QStringLiteral("smtp.velunda.example"));
        auto* secret = FeedbackDialogTestField<QLineEdit>(dialog, "FeedbackSmtpPassword");
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        secret->setText(password);
        // The button is found by its caption, with surrounding blanks ignored. The loop ends after
        // the click, as the dialog is done by then.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().trimmed() == QStringLiteral("Ok")) {
                button->click();
                break;
            }
    }
    EXPECT_TRUE(SendFeedbackDialog::IsConfigured());
    EXPECT_EQ(FeedbackdialogSettings().GetFeedbackEmail(), QStringLiteral("feedback@velunda.example"));

    const QString settingsPath = QString::fromStdWString(FeedbackdialogSettings().GetSettingsFilePath());
    const QString credentialsPath = QString::fromStdWString(FeedbackdialogSettings().GetCredentialsFilePath());
    // The mailbox and host belong in the settings file, and the password belongs in the
    // credentials file alone.
    const QByteArray settingsText = TestUtil::ReadAll(settingsPath);
    EXPECT_TRUE(settingsText.contains("FeedbackMailbox"));
    EXPECT_TRUE(settingsText.contains("smtp.velunda.example"));
    EXPECT_FALSE(settingsText.contains(password.toUtf8()));
    EXPECT_TRUE(TestUtil::ReadAll(credentialsPath).contains(password.toUtf8()));
    // Neither the group nor other users may read or write the credentials file; the mask leaves
    // the owner's rights out of the comparison.
    EXPECT_EQ(QFileInfo(credentialsPath).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());

    // A second settings object has to load its values from disk, so nothing can be carried over
    // from the shared object in memory.
    ApplicationSettings next;
    next.Load();
    EXPECT_EQ(next.feedbackMailbox, QStringLiteral("feedback@velunda.example"));
    EXPECT_EQ(next.feedbackSmtpHost, QStringLiteral("smtp.velunda.example"));
    EXPECT_EQ(next.feedbackSmtpPassword, password);
    // The dialog shows them again.
    Mivo::Components::ApplicationSettingsDialog again(nullptr, nullptr);
    EXPECT_EQ(FeedbackDialogTestField<QLineEdit>(again, "FeedbackSmtpPassword")->text(), password);
}

#undef START_SMTP
