#include "utils/emailiutils.h"

#include "utils/apiutils.h"
#include "utils/log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace Mivo {
namespace Utils {

namespace {

const QByteArray kSent = QByteArrayLiteral("Message sent");

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool IsAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')))
            return false;
    return true;
}

// CR LF, a lone CR and a lone LF all become one LF here (CR LF on the wire).
QString NormaliseLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Base64 in lines of at most 76 characters, as MIME requires; each line ends in LF.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (int i = 0; i < encoded.size(); i += 76)
        lines += encoded.mid(i, 76) + '\n';
    return lines;
}

// Header text: unchanged when plain ASCII, else UTF-8 encoded words of at most 75 characters,
// split between characters and folded onto continuation lines.
QByteArray HeaderText(const QString& text)
{
    if (IsAscii(text))
        return text.toLatin1();
    QList<QByteArray> words;
    QByteArray chunk;
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const QByteArray bytes = QString::fromUcs4(&code, 1).toUtf8();
        // 39 bytes make 52 base64 characters: with "=?UTF-8?B?", "?=" and the header's name
        // a line stays within 78 characters.
        if (chunk.size() + bytes.size() > 39) {
            words << chunk;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << chunk;
    QByteArray header;
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            header += "\n ";
        header += "=?UTF-8?B?" + words[i].toBase64() + "?=";
    }
    return header;
}

// The file name parameter: a plain token as it is, other ASCII names quoted, other names in
// the UTF-8 form of extended parameters.
QByteArray FileNameParameter(const QString& name)
{
    static const QString special = QStringLiteral("()<>@,;:\\\"/[]?= ");
    bool token = !name.isEmpty() && IsAscii(name);
    for (const QChar c : name)
        if (special.contains(c) || c.unicode() < 0x20)
            token = false;
    if (token)
        return "filename=" + name.toLatin1();
    if (IsAscii(name) && !name.contains(QLatin1Char('\n'))) {
        QString quoted = name;
        quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        quoted.replace(QLatin1String("\""), QLatin1String("\\\""));
        return "filename=\"" + quoted.toLatin1() + "\"";
    }
    return "filename*=UTF-8''" + QUrl::toPercentEncoding(name);
}

// Letters and digits from the system's random source.
QByteArray RandomToken(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray token;
    for (int i = 0; i < length; ++i)
        token += alphabet[QRandomGenerator::system()->bounded(static_cast<int>(sizeof(alphabet) - 1))];
    return token;
}

} // namespace

EmailIUtils::EmailIUtils(const QString& user_, const QString& password_, const QString& host_, int port_,
                         int timeout_)
    : timeout(timeout_), socket(new QSslSocket(this)), user(user_), password(password_), host(host_),
      port(port_), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &EmailIUtils::timedOut);
    connect(socket, &QSslSocket::readyRead, this, &EmailIUtils::readyRead);
    connect(socket, &QSslSocket::connected, this, &EmailIUtils::connected);
    connect(socket, &QSslSocket::errorOccurred, this, &EmailIUtils::errorReceived);
    connect(socket, &QSslSocket::stateChanged, this, &EmailIUtils::stateChanged);
    connect(socket, &QSslSocket::disconnected, this, &EmailIUtils::disconnected);
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError>& errors) {
                tlsErrors += errors;
                for (const QSslError& error : errors)
                    Log("TLS error %s", error.errorString().toUtf8().constData());
            });
}

EmailIUtils::~EmailIUtils()
{
    delete socket;
}

QByteArray EmailIUtils::ComposeMessage(const QString& from, const QString& to, const QString& subject,
                                       const QString& body, const QStringList& files, QString* error)
{
    // A line break in a header would start a header or a command of the sender's choosing.
    if (HasLineBreak(from) || HasLineBreak(to) || HasLineBreak(subject)) {
        if (error)
            *error = QStringLiteral("A line break in the sender, recipient or subject");
        return QByteArray();
    }
    // The parts come first: the boundary must be a line that none of them holds.
    QList<QByteArray> parts;
    const QString lines = NormaliseLineEnds(body);
    if (IsAscii(lines)) {
        parts << "Content-Type: text/plain\n\n" + lines.toLatin1() + "\n\n";
    } else {
        QByteArray canonical = lines.toUtf8();
        canonical.replace("\n", "\r\n");
        parts << "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: base64\n\n" +
                     Base64Lines(canonical) + "\n";
    }
    for (const QString& name : files) {
        // A file that is not there is left out, as before.
        if (!QFileInfo::exists(name))
            continue;
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Couldn't open the file");
            return QByteArray();
        }
        parts << "Content-Type: application/octet-stream\nContent-Disposition: attachment; " +
                     FileNameParameter(QFileInfo(name).fileName()) +
                     ";\nContent-Transfer-Encoding: base64\n\n" + Base64Lines(file.readAll());
    }
    QByteArray boundary;
    for (;;) {
        boundary = "=_" + RandomToken(24);
        bool inside = false;
        for (const QByteArray& part : parts)
            inside = inside || part.contains(boundary);
        if (!inside)
            break;
    }
    const int at = from.lastIndexOf(QLatin1Char('@'));
    QByteArray domain = at >= 0 ? from.mid(at + 1).trimmed().toUtf8() : QByteArray();
    domain.replace('>', "");
    if (domain.isEmpty() || domain.contains(' '))
        domain = "localhost";

    QByteArray text;
    text += "To: " + to.toUtf8() + "\n";
    text += "From: " + from.toUtf8() + "\n";
    text += "Subject: " + HeaderText(subject) + "\n";
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\n";
    text += "Message-ID: <" + RandomToken(32) + "@" + domain + ">\n";
    text += "MIME-Version: 1.0\n";
    text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\n\n";
    for (const QByteArray& part : parts)
        text += "--" + boundary + "\n" + part;
    text += "--" + boundary + "--\n";

    // CR LF line ends, and a "." at the start of any line doubled, so that no line of the body
    // can end the data early; the server takes the added dot away again.
    const QList<QByteArray> wireLines = text.split('\n');
    QByteArray message;
    for (int i = 0; i + 1 < wireLines.size(); ++i) {
        if (wireLines[i].startsWith('.'))
            message += '.';
        message += wireLines[i] + "\r\n";
    }
    return message;
}

void EmailIUtils::sendMail(const QString& from, const QString& to, const QString& subject,
                           const QString& body, const QStringList& files)
{
    QString error;
    message = ComposeMessage(from, to, subject, body, files, &error);
    if (files.isEmpty())
        Log("No attachments found");
    else
        Log("Files to be sent: %d", static_cast<int>(files.size()));
    sender = from;
    recipient = to;
    state = AwaitGreeting;
    errorString.clear();
    tlsErrors.clear();
    if (message.isEmpty()) {
        Log("%s", error.toUtf8().constData());
        if (error == QLatin1String("Couldn't open the file"))
            QMessageBox::warning(nullptr, tr("E-mail"), tr("Couldn't open the file\n\n"));
        QMetaObject::invokeMethod(
            this, [this, error]() { Fail(error, false); }, Qt::QueuedConnection);
        return;
    }
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535) {
        QMetaObject::invokeMethod(
            this, [this]() { Fail(tr("no mail server is set"), false); }, Qt::QueuedConnection);
        return;
    }
    socket->setSslConfiguration(APIUtils::TlsConfiguration());
    // The connection is awaited in the event loop: a slow or absent server never blocks the
    // caller; the timer ends a dialogue that stalls anywhere.
    timer->start(timeout);
    socket->connectToHostEncrypted(host, static_cast<quint16>(port));
}

void EmailIUtils::readyRead()
{
    if (state == Closing && reported && !socket->isOpen())
        return;
    timer->start(timeout);
    pending += socket->readAll();
    // A reply may come in pieces: its lines are collected until the last one (a space, not a
    // "-", after the code), however many reads that takes.
    for (;;) {
        const int end = pending.indexOf('\n');
        if (end < 0)
            return;
        const QByteArray line = pending.left(end + 1);
        pending.remove(0, end + 1);
        response += QString::fromUtf8(line);
        const QByteArray bare = line.trimmed();
        if (bare.size() > 3 && bare.at(3) == '-')
            continue;
        const QByteArray code = bare.left(3);
        Log("Server response code: %s", code.constData());
        HandleReply(code);
        response.clear();
        if (reported && state == Closing && !socket->isOpen())
            return;
    }
}

void EmailIUtils::HandleReply(const QByteArray& code)
{
    switch (state) {
    case AwaitGreeting:
        if (code == "220") {
            Send("EHLO localhost");
            state = AwaitHello;
            return;
        }
        break;
    case AwaitHello:
        if (code == "250") {
            // The connection was opened encrypted; a plain one goes no further.
            if (!socket->isEncrypted()) {
                Fail(tr("the connection is not encrypted"), false);
                return;
            }
            Send("EHLO localhost");
            state = AwaitSecureHello;
            return;
        }
        break;
    case AwaitSecureHello:
        if (code == "250") {
            Log("Auth");
            Send("AUTH LOGIN");
            state = AwaitAuthPrompt;
            return;
        }
        break;
    case AwaitAuthPrompt:
        if (code == "334") {
            Log("Username");
            Send(user.toUtf8().toBase64());
            state = AwaitUserAccepted;
            return;
        }
        break;
    case AwaitUserAccepted:
        if (code == "334") {
            Log("Pass");
            Send(password.toUtf8().toBase64());
            state = AwaitPasswordAccepted;
            return;
        }
        break;
    case AwaitPasswordAccepted:
        if (code == "235") {
            const QByteArray line = "MAIL FROM:<" + sender.toUtf8() + ">";
            Log("%s", line.constData());
            Send(line);
            state = AwaitSenderAccepted;
            return;
        }
        break;
    case AwaitSenderAccepted:
        if (code == "250") {
            Send("RCPT TO:<" + recipient.toUtf8() + ">");
            state = AwaitRecipientAccepted;
            return;
        }
        break;
    case AwaitRecipientAccepted:
        if (code == "250") {
            Send("DATA");
            state = AwaitDataPrompt;
            return;
        }
        break;
    case AwaitDataPrompt:
        if (code == "354") {
            socket->write(message + "\r\n.\r\n");
            socket->flush();
            state = AwaitMessageAccepted;
            return;
        }
        break;
    case AwaitMessageAccepted:
        if (code == "250") {
            Send("QUIT");
            state = Closing;
            reported = true;
            emit status(QString::fromLatin1(kSent));
            return;
        }
        break;
    case Closing:
        Finish();
        return;
    }
    Fail(tr("the mail server answered: %1").arg(response.trimmed()), true);
}

void EmailIUtils::Send(const QByteArray& line)
{
    socket->write(line + "\r\n");
    socket->flush();
}

void EmailIUtils::Fail(const QString& why, bool showReply)
{
    if (reported)
        return;
    reported = true;
    state = Closing;
    timer->stop();
    errorString = why;
    Log("Mail not sent: %s", why.toUtf8().constData());
    // The connection ends now: the server has nothing more to say that would change the outcome.
    Finish();
    if (showReply && showReplies)
        QMessageBox::warning(nullptr, tr("E-mail"), tr("Unexpected reply from SMTP server:\n\n") + response);
    emit status(tr("Failed to send message"));
}

void EmailIUtils::Finish()
{
    timer->stop();
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
}

void EmailIUtils::connected()
{
    Log("Connected");
}

void EmailIUtils::disconnected()
{
    Log("disconneted");
    Log("error %s", socket->errorString().toUtf8().constData());
    if (!reported)
        Fail(tr("the mail server closed the connection"), false);
}

void EmailIUtils::errorReceived(QAbstractSocket::SocketError error)
{
    Log("error %d", static_cast<int>(error));
    if (reported)
        return;
    const QString tls = APIUtils::DescribeTlsErrors(tlsErrors);
    Fail(tls.isEmpty() ? APIUtils::DescribeSocketError(error, socket->errorString()) : tls, false);
}

void EmailIUtils::stateChanged(QAbstractSocket::SocketState socketState)
{
    Log("stateChanged %d", static_cast<int>(socketState));
}

void EmailIUtils::timedOut()
{
    if (reported) {
        Finish();
        return;
    }
    Fail(APIUtils::DescribeSocketError(QAbstractSocket::SocketTimeoutError, QString()), false);
}

} // namespace Utils
} // namespace Mivo
