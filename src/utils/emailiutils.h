#pragma once
// Sends one e-mail through an SMTP server over an implicitly encrypted connection (SMTP over
// TLS, the server's certificate and host name verified) with AUTH LOGIN. The message is a
// MIME multipart text with optional attachments; the dialogue runs in the event loop and
// ends with exactly one status() signal.
#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QStringList>

#include <cstdint>

class QSslSocket;
class QTimer;

namespace Mivo {
namespace Utils {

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

    // timeout: the longest wait, in milliseconds, for the connection, the encryption and each
    // reply of the server.
    EmailIUtils(const QString& user, const QString& password, const QString& host, int port, int timeout);
    ~EmailIUtils() override;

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

    SmtpState State() const { return state; }
    // Why the last mail failed, in the user's words (the server's reply when it refused).
    QString ErrorString() const { return errorString; }
    // Whether an unexpected reply of the server is shown in a message box of its own (the
    // default); a caller that reports ErrorString() itself turns it off.
    void SetShowReplies(bool show) { showReplies = show; }

signals:
    void status(QString text);

private slots:
    void readyRead();
    void connected();
    void disconnected();
    void errorReceived(QAbstractSocket::SocketError error);
    void stateChanged(QAbstractSocket::SocketState socketState);
    void timedOut();

private:
    void HandleReply(const QByteArray& code);
    void Send(const QByteArray& line);
    void Fail(const QString& why, bool showReply);
    void Finish();

    SmtpState state = AwaitGreeting;
    int timeout = 30000;
    QByteArray message;
    QSslSocket* socket = nullptr;
    QString sender;
    QString recipient;
    // Bytes received and not yet part of a complete reply, and the lines of the reply so far.
    QByteArray pending;
    QString response;
    QString user;
    QString password;
    QString host;
    int port = 465;
    QTimer* timer = nullptr;
    bool reported = false;
    bool showReplies = true;
    QString errorString;
    QList<QSslError> tlsErrors;
};

} // namespace Utils
} // namespace Mivo
