#pragma once
// Sends one e-mail through an SMTP server over TLS (libcurl's SMTP, the server's certificate
// and host name verified against the same authorities as the laboratory's HTTPS API) with
// AUTH LOGIN: implicit TLS, or STARTTLS required before the account is sent. The message is
// a MIME multipart text with optional attachments; the dialogue runs on a thread of its own
// and ends with exactly one status() signal, delivered in the object's thread.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace Mivo {
namespace Utils {

class EmailIUtilsWorker;

class EmailIUtils : public QObject
{
    Q_OBJECT

public:
    enum SmtpState : int32_t
    {
        AwaitGreeting,
        AwaitHello,
        AwaitSecureHello,
        AwaitAuthPrompt,
        AwaitUserAccepted,
        AwaitPasswordAccepted,
        AwaitSenderAccepted,
        AwaitRecipientAccepted,
        AwaitDataPrompt,
        AwaitMessageAccepted,
        Closing
    };

    enum class Security
    {
        ImplicitTls, // TLS from the first byte ("smtps", port 465)
        StartTls     // plain greeting, then STARTTLS, required (ports 587 and 25)
    };

    // timeout: the longest wait, in milliseconds, for the connection, the encryption and each
    // reply of the server. The security follows the port: STARTTLS on the submission ports 587
    // and 25, implicit TLS on any other.
    EmailIUtils(const QString& user, const QString& password, const QString& host, int port, int timeout);
    ~EmailIUtils() override;

    void SetSecurity(Security value) { security = value; }
    Security GetSecurity() const { return security; }
    static Security SecurityForPort(int port);

    // Composes the message and starts the dialogue; returns at once (the connection is not
    // awaited). A refused header, an unreadable attachment or any later failure ends in
    // status("Failed to send message").
    void sendMail(const QString& from, const QString& to, const QString& subject, const QString& body,
                  const QStringList& files);

    // The message as it goes after DATA (without the closing "."): CRLF line ends, lines
    // starting with "." doubled. Empty with the reason in error when a header holds CR or LF
    // or an attachment cannot be read.
    static QByteArray ComposeMessage(const QString& from, const QString& to, const QString& subject,
                                     const QString& body, const QStringList& files, QString* error);

    // Closing once the message was sent or the dialogue failed, AwaitGreeting before.
    SmtpState State() const { return state; }
    // Why the last mail failed, in the user's words (the server's reply when it refused).
    QString ErrorString() const { return errorString; }
    // Whether an unexpected reply of the server is shown in a message box of its own (the
    // default); a caller that reports ErrorString() itself turns it off.
    void SetShowReplies(bool show) { showReplies = show; }

signals:
    void status(QString text);

private:
    friend class EmailIUtilsWorker;
    void Finished(bool sent, const QString& why, const QString& reply);
    void Fail(const QString& why, const QString& reply);

    SmtpState state = AwaitGreeting;
    Security security = Security::ImplicitTls;
    int timeout = 30000;
    QString user;
    QString password;
    QString host;
    int port = 465;
    bool reported = false;
    bool showReplies = true;
    QString errorString;
    std::unique_ptr<EmailIUtilsWorker> worker;
};

} // namespace Utils
} // namespace Mivo
