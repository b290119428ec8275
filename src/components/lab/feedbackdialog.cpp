/*
 * Lays out the feedback form and mails what was typed to the configured mailbox. Pressing Send
 * checks the email address, reads mailbox and server from the shared settings, and starts one to
 * three separate mails, which report back to mailSent. The three counters tie this together: a
 * sending gets its own number, the number of mails to expect, and a count of successes. When the
 * last two meet, the dialog closes.
 */
#include "components/lab/feedbackdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "net/emailiutils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

constexpr int kSmtpPort = 465;
constexpr int kSmtpTimeout = 30000;
// StartMail stamps this property on each mailer, and mailSent reads it back to tell which sending
// a report belongs to.
const char* const kSendingProperty = "feedbackSending";

ApplicationSettings::ApplicationSettings& FeedbackDialogSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// "host[:port]" of the setting; false when it is not a plain host with an optional port.
bool FeedbackDialogSplitHostPort(const QString& text, QString* host, int* port)
{
    // For example " mail:587 " gives host "mail" and port 587, while "mail" alone gives 465. The
    // four refused characters would bring in a path, user info, a query or a fragment, none of
    // which belongs in this setting.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('@')) ||
        trimmed.contains(QLatin1Char('?')) || trimmed.contains(QLatin1Char('#')))
        return false;
    QUrl url;
    url.setAuthority(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    *host = url.host();
    *port = url.port(kSmtpPort);
    // Port 0 ends here with false although host and port have been written by then, so callers
    // must use them only on true.
    return *port > 0 && *port < 65536;
}

} // namespace

SendFeedbackDialog::SendFeedbackDialog(QWidget* parent) : QDialog(parent)
{
    // In this order: the maximum width lies below the minimum, so the minimum width holds.
    setMinimumSize(600, 450);
    setMaximumSize(400, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* container = new QWidget(this);
    auto* grid = new QGridLayout(container);

    userGroupBox = new QGroupBox(container);
    auto* userGrid = new QGridLayout(userGroupBox);
    nameLabel = new QLabel(userGroupBox);
    emailLabel = new QLabel(userGroupBox);
    phoneLabel = new QLabel(userGroupBox);
    nameLineEdit = new QLineEdit(userGroupBox);
    nameLineEdit->setObjectName(QStringLiteral("NameLineEdit"));
    emailLineEdit = new QLineEdit(userGroupBox);
    emailLineEdit->setObjectName(QStringLiteral("EmailLineEdit"));
    phoneLineEdit = new QLineEdit(userGroupBox);
    phoneLineEdit->setObjectName(QStringLiteral("PhoneLineEdit"));
    // With a mask set, text() still returns the fixed "+" and spaces, so an untouched phone field
    // does not read as an empty string.
    phoneLineEdit->setInputMask(QStringLiteral("+999 999 999 999"));
    userGrid->addWidget(nameLabel, 0, 0);
    userGrid->addWidget(nameLineEdit, 0, 1, 1, 3);
    userGrid->addWidget(emailLabel, 1, 0);
    userGrid->addWidget(emailLineEdit, 1, 1, 1, 3);
    userGrid->addWidget(phoneLabel, 2, 0);
    userGrid->addWidget(phoneLineEdit, 2, 1, 1, 3);
    // Rows 0 to 3 hold this group, 5 to 8 the feedback group and 10 the buttons; the skipped rows
    // hold nothing.
    grid->addWidget(userGroupBox, 0, 0, 4, 2);

    feedbackGroupBox = new QGroupBox(container);
    auto* feedbackGrid = new QGridLayout(feedbackGroupBox);
    subjectLabel = new QLabel(feedbackGroupBox);
    subjectLineEdit = new QLineEdit(feedbackGroupBox);
    subjectLineEdit->setObjectName(QStringLiteral("SubjectLineEdit"));
    feedbackTextEdit = new QPlainTextEdit(feedbackGroupBox);
    feedbackTextEdit->setObjectName(QStringLiteral("FeedbackTextEdit"));
    copyCheckBox = new QCheckBox(feedbackGroupBox);
    copyCheckBox->setObjectName(QStringLiteral("CopyCheckBox"));
    feedbackGrid->addWidget(subjectLabel, 0, 0);
    feedbackGrid->addWidget(subjectLineEdit, 0, 1, 1, 3);
    feedbackGrid->addWidget(feedbackTextEdit, 1, 0, 5, 4);
    feedbackGrid->addWidget(copyCheckBox, 6, 0, 1, 3);
    grid->addWidget(feedbackGroupBox, 5, 0, 4, 2);

    cancelPushButton = new QPushButton(container);
    cancelPushButton->setObjectName(QStringLiteral("CancelPushButton"));
    sendPushButton = new QPushButton(container);
    sendPushButton->setObjectName(QStringLiteral("SendPushButton"));
    grid->addWidget(cancelPushButton, 10, 0);
    grid->addWidget(sendPushButton, 10, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(container);

    connect(sendPushButton, &QPushButton::clicked, this, &SendFeedbackDialog::SendClickedSlot);
    connect(cancelPushButton, &QPushButton::clicked, this, &SendFeedbackDialog::CancelClickedSlot);
    // The widgets have no visible text until this call, which uses the label, group, button and
    // check box pointers and so must follow their creation.
    RetranslateUi();
}

// The widgets go with their parents. Mailers have no parent, so one still at work outlives the
// dialog and deletes itself after its report.
SendFeedbackDialog::~SendFeedbackDialog() = default;

void SendFeedbackDialog::RetranslateUi()
{
    setWindowTitle(tr("Send feedback"));
    userGroupBox->setTitle(tr(" User info "));
    feedbackGroupBox->setTitle(tr(" Feedback info "));
    nameLabel->setText(tr("Name:"));
    emailLabel->setText(tr("Email:"));
    phoneLabel->setText(tr("Telephone:"));
    subjectLabel->setText(tr("Subject:"));
    copyCheckBox->setText(tr("Send this feedback also to my email"));
    sendPushButton->setText(tr("Send"));
    cancelPushButton->setText(tr("Cancel"));
}

// The counters stay as they are, so mails already under way are still counted after the fields are
// emptied.
void SendFeedbackDialog::ClearForm()
{
    nameLineEdit->clear();
    emailLineEdit->clear();
    phoneLineEdit->clear();
    subjectLineEdit->clear();
    feedbackTextEdit->clear();
    copyCheckBox->setChecked(false);
    RetranslateUi();
}

bool SendFeedbackDialog::IsValidEmail(const QString& address)
{
    // Top-level domains run to 63 letters today (".dental", ".photography"), so the old limit
    // of four letters would refuse real addresses.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,63}\\b)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    // The anchors \A and \z make the pattern cover the whole text, so surrounding spaces or a
    // trailing line break fail, as does an empty field. The leading \b also demands a letter,
    // digit or underscore as the first character.
    return pattern.match(address).hasMatch();
}

QString SendFeedbackDialog::ComposeBody(const QString& name, const QString& email, const QString& phone,
                                        const QString& subject, const QString& feedback)
{
    QString body;
    body += QStringLiteral("Name: ") + name + QLatin1Char('\n');
    body += QStringLiteral("Email: ") + email + QLatin1Char('\n');
    body += QStringLiteral("Phone: ") + phone + QStringLiteral("\n\n");
    body += QStringLiteral("Project: Velunda\n\n");
    body += QString(43, QLatin1Char('-')) + QLatin1Char('\n');
    body += QStringLiteral("Subject: ") + subject + QStringLiteral("\n\n");
    body += feedback;
    return body;
}

// Only emptiness is tested. A host such as "mail/x" passes here and is refused later by
// FeedbackDialogSplitHostPort, when Send is pressed.
bool SendFeedbackDialog::IsConfigured()
{
    const auto& settings = FeedbackDialogSettings();
    return !settings.feedbackMailbox.trimmed().isEmpty() && !settings.feedbackSmtpHost.trimmed().isEmpty();
}

void SendFeedbackDialog::ShowServerBox(const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Server"), text, QMessageBox::Ok, this);
    ModalRunner::Run(box);
}

void SendFeedbackDialog::SendClickedSlot()
{
    // Checked before any counter changes, so a refused address leaves the form and an earlier
    // sending untouched.
    if (!IsValidEmail(emailLineEdit->text())) {
        QMessageBox box(QMessageBox::Critical, tr("Email error"),
                        tr("Email is incorrect. Please check and enter again"), QMessageBox::Ok, this);
        ModalRunner::Run(box);
        return;
    }

    const auto& settings = FeedbackDialogSettings();
    const QString mailbox = settings.feedbackMailbox.trimmed();
    QString host;
    int port = kSmtpPort;
    // The command is offered only with both settings filled; they may have been emptied since.
    if (mailbox.isEmpty() || !FeedbackDialogSplitHostPort(settings.feedbackSmtpHost, &host, &port)) {
        ShowServerBox(Utils::EmailIUtils::tr("Failed to send message"));
        return;
    }

    // Must come before the first StartMail, which stamps this number on its mailer.
    ++sending;
    // The base is one mail, or two with the copy ticked; a recipient different from the mailbox
    // adds one below. Ticked and different therefore gives 3.
    expectedCount = copyCheckBox->isChecked() ? 2 : 1;
    sentCount = 0;
    const QString subject = subjectLineEdit->text();
    const QString body = ComposeBody(nameLineEdit->text(), emailLineEdit->text(), phoneLineEdit->text(),
                                     subject, feedbackTextEdit->toPlainText());

    const QString recipient = settings.GetFeedbackEmail();
    StartMail(host, port, recipient, subject, body);
    // When both addresses are the same text, the mailbox gets one mail instead of two.
    if (recipient != mailbox) {
        ++expectedCount;
        StartMail(host, port, mailbox, subject, body);
    }
    if (copyCheckBox->isChecked())
        StartMail(host, port, emailLineEdit->text(), subject, body);
}

void SendFeedbackDialog::StartMail(const QString& host, int port, const QString& to, const QString& subject,
                                   const QString& body)
{
    const auto& settings = FeedbackDialogSettings();
    const QString mailbox = settings.feedbackMailbox.trimmed();
    // Created without a parent so that closing the dialog does not cut off a mail in progress.
    auto* mail = new Utils::EmailIUtils(mailbox, settings.feedbackSmtpPassword, host, port, kSmtpTimeout);
    mail->setProperty(kSendingProperty, sending);
    connect(mail, &Utils::EmailIUtils::status, this, &SendFeedbackDialog::mailSent);
    // Every mailer reports exactly once; it goes once the report is delivered.
    connect(mail, &Utils::EmailIUtils::status, mail, &QObject::deleteLater);
    mail->sendMail(mailbox, to, subject, body, QStringList());
}

// Mails already started are not stopped by this.
void SendFeedbackDialog::CancelClickedSlot()
{
    reject();
}

void SendFeedbackDialog::mailSent(QString text)
{
    // The untranslated text is the success signal; anything else is taken as an error message and
    // shown, leaving the dialog open for another try.
    if (text == QLatin1String("Message sent")) {
        const QObject* mail = sender();
        // A direct call has no sender and counts towards the current sending.
        if (mail && mail->property(kSendingProperty).toInt() != sending)
            return;
        ++sentCount;
        // With three mails expected, the first two reports only raise the count and the third
        // closes the dialog. One failure keeps the count short, so the dialog stays open.
        if (sentCount == expectedCount) {
            ShowServerBox(tr("Message sent!\n\n"));
            accept();
        }
        return;
    }
    ShowServerBox(text);
}

} // namespace Components
} // namespace Mivo
