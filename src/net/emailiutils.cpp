#include "net/emailiutils.h"

#include "net/apiutils.h"
#include "utils/log.h"

#include <ftpclient/curlapi.h>
#include <ftpclient/ftpclient.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace Mivo {
namespace Utils {

namespace {

namespace Curl = Platform::Curl;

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

QByteArray ComposeMessageText(const QString& from, const QString& to, const QString& subject,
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

    // CR LF line ends.
    const QList<QByteArray> wireLines = text.split('\n');
    QByteArray message;
    for (int i = 0; i + 1 < wireLines.size(); ++i)
        message += wireLines[i] + "\r\n";
    return message;
}

// Dot-stuffing as the message goes after DATA: a "." at the start of any line doubled, so
// that no line of the body can end the data early; the server takes the added dot away.
QByteArray DotStuffed(const QByteArray& text)
{
    QByteArray message;
    int from = 0;
    while (from < text.size()) {
        int end = text.indexOf('\n', from);
        end = end < 0 ? text.size() : end + 1;
        if (text.at(from) == '.')
            message += '.';
        message += text.mid(from, end - from);
        from = end;
    }
    return message;
}

// The authorities the laboratory's HTTPS API trusts, as one PEM bundle; empty: libcurl's
// own store, which is the system's.
QByteArray TrustedAuthoritiesPem()
{
    QByteArray pem;
    for (const QSslCertificate& certificate : APIUtils::TlsConfiguration().caCertificates())
        pem += certificate.toPem();
    return pem;
}

// X.509 verification results that tell why a certificate was refused (OpenSSL's numbers,
// which libcurl hands through unchanged).
constexpr long kMailCertificateExpired = 10;
constexpr long kMailHostNameMismatch = 62;

} // namespace

// Runs one libcurl SMTP transfer on a thread of its own and posts the outcome back.
class EmailIUtilsWorker
{
public:
    struct Job
    {
        QByteArray url;
        QByteArray user;
        QByteArray password;
        QByteArray from;
        QByteArray to;
        QByteArray message;
        QByteArray authorities;
        int timeoutMs = 30000;
    };

    EmailIUtilsWorker(EmailIUtils* owner, Job job) : owner(owner), job(std::move(job))
    {
        thread = std::thread([this] { Run(); });
    }

    ~EmailIUtilsWorker()
    {
        abort = true;
        thread.join();
    }

private:
    void Run()
    {
        QString why;
        QString reply;
        const bool sent = Perform(&why, &reply);
        // Delivered in the owner's thread; dropped with the owner if it is gone by then.
        QMetaObject::invokeMethod(
            owner, [owner = owner, sent, why, reply] { owner->Finished(sent, why, reply); },
            Qt::QueuedConnection);
    }

    bool Perform(QString* why, QString* reply)
    {
        // The library is loaded at the first transfer; without it no mail can be sent.
        if (!Curl::Load(why))
            return false;
        CURL* e = Curl::EasyInit();
        if (!e) {
            *why = QStringLiteral("out of memory");
            return false;
        }
        curl_slist* recipients = Curl::SlistAppend(nullptr, ("<" + job.to + ">").constData());
        const QByteArray from = "<" + job.from + ">";
        const long seconds = (job.timeoutMs + 999) / 1000;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        Curl::SetOpt(e, CURLOPT_URL, job.url.constData());
        Curl::SetOpt(e, CURLOPT_NOSIGNAL, 1L);
        Curl::SetOpt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.timeoutMs));
        Curl::SetOpt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        Curl::SetOpt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl::SetOpt(e, CURLOPT_LOW_SPEED_TIME, seconds);
        // smtps:// is encrypted from the start; smtp:// must be upgraded with STARTTLS before
        // anything else is said, or the mail is not sent.
        Curl::SetOpt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        Curl::SetOpt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl::SetOpt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.authorities.isEmpty()) {
            curl_blob blob;
            blob.data = job.authorities.data();
            blob.len = static_cast<size_t>(job.authorities.size());
            blob.flags = CURL_BLOB_NOCOPY;
            Curl::SetOpt(e, CURLOPT_CAINFO_BLOB, &blob);
        }
        Curl::SetOpt(e, CURLOPT_USERNAME, job.user.constData());
        Curl::SetOpt(e, CURLOPT_PASSWORD, job.password.constData());
        Curl::SetOpt(e, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
        Curl::SetOpt(e, CURLOPT_MAIL_FROM, from.constData());
        Curl::SetOpt(e, CURLOPT_MAIL_RCPT, recipients);
        Curl::SetOpt(e, CURLOPT_UPLOAD, 1L);
        Curl::SetOpt(e, CURLOPT_READFUNCTION, &EmailIUtilsWorker::ReadCallback);
        Curl::SetOpt(e, CURLOPT_READDATA, this);
        Curl::SetOpt(e, CURLOPT_ERRORBUFFER, errorBuffer);
        Curl::SetOpt(e, CURLOPT_VERBOSE, 1L);
        Curl::SetOpt(e, CURLOPT_DEBUGFUNCTION, &EmailIUtilsWorker::DebugCallback);
        Curl::SetOpt(e, CURLOPT_DEBUGDATA, this);
        Curl::SetOpt(e, CURLOPT_NOPROGRESS, 0L);
        Curl::SetOpt(e, CURLOPT_XFERINFOFUNCTION, &EmailIUtilsWorker::ProgressCallback);
        Curl::SetOpt(e, CURLOPT_XFERINFODATA, this);

        const CURLcode rc = Curl::Perform(e);
        bool sent = rc == CURLE_OK;
        if (!sent) {
            long code = 0;
            Curl::GetInfo(e, CURLINFO_RESPONSE_CODE, &code);
            const QString detail = errorBuffer[0] ? QString::fromLocal8Bit(errorBuffer)
                                                  : QString::fromLatin1(Curl::StrError(rc));
            const QString reason = Reason(e, rc, detail);
            if (!reason.isEmpty()) {
                *why = reason;
            } else if (code >= 400 && !lastReply.isEmpty()) {
                // The server refused: its own words say why.
                *reply = lastReply;
                *why = EmailIUtils::tr("the mail server answered: %1").arg(lastReply.trimmed());
            } else {
                *why = detail;
            }
        }
        Curl::SlistFreeAll(recipients);
        Curl::EasyCleanup(e);
        return sent;
    }

    // The reason a connection failed in the user's words, or empty for a server's refusal.
    static QString Reason(CURL* e, CURLcode rc, const QString& detail)
    {
        switch (rc) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR: {
            long verify = 0;
            Curl::GetInfo(e, CURLINFO_SSL_VERIFYRESULT, &verify);
            if (verify == kMailCertificateExpired)
                return Platform::FtpClient::ExpiredText();
            // libcurl checks the name itself, after a chain that verified.
            if (verify == kMailHostNameMismatch || detail.contains(QLatin1String("subject name")) ||
                detail.contains(QLatin1String("host name"), Qt::CaseInsensitive))
                return Platform::FtpClient::WrongHostText();
            return Platform::FtpClient::UntrustedText();
        }
        case CURLE_COULDNT_CONNECT: {
            long osError = 0;
            Curl::GetInfo(e, CURLINFO_OS_ERRNO, &osError);
            return osError == ECONNREFUSED || detail.contains(QLatin1String("refused"), Qt::CaseInsensitive)
                       ? Platform::FtpClient::RefusedText()
                       : QString();
        }
        case CURLE_OPERATION_TIMEDOUT:
            return APIUtils::DescribeSocketError(QAbstractSocket::SocketTimeoutError, QString());
        case CURLE_USE_SSL_FAILED:
            return Platform::FtpClient::NoTlsText();
        default:
            return QString();
        }
    }

    static size_t ReadCallback(char* buffer, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<EmailIUtilsWorker*>(user);
        if (self->abort)
            return CURL_READFUNC_ABORT;
        const size_t left = static_cast<size_t>(self->job.message.size()) - self->sent;
        const size_t n = std::min(left, size * count);
        std::memcpy(buffer, self->job.message.constData() + self->sent, n);
        self->sent += n;
        return n;
    }

    static int ProgressCallback(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<EmailIUtilsWorker*>(user)->abort ? 1 : 0;
    }

    // The dialogue goes to the debug log without the account: the lines after AUTH carry
    // the name and the password.
    static int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        auto* self = static_cast<EmailIUtilsWorker*>(user);
        if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
            return 0;
        const QString text = QString::fromUtf8(data, static_cast<int>(size));
        for (const QString& raw : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            if (type == CURLINFO_HEADER_IN) {
                // A new reply starts after the last line of the previous one.
                if (self->replyComplete)
                    self->lastReply.clear();
                self->lastReply += raw + QLatin1Char('\n');
                self->replyComplete = !(line.size() > 3 && line.at(3) == QLatin1Char('-'));
                Log("SMTP < %s", line.toUtf8().constData());
                continue;
            }
            const QString verb = line.section(QLatin1Char(' '), 0, 0).toUpper();
            static const QStringList shown = {"EHLO", "HELO", "STARTTLS", "MAIL", "RCPT",
                                              "DATA", "QUIT", "RSET",     "NOOP"};
            if (verb == QLatin1String("AUTH"))
                Log("SMTP > AUTH %s", line.section(QLatin1Char(' '), 1, 1).toUtf8().constData());
            else if (shown.contains(verb))
                Log("SMTP > %s", line.toUtf8().constData());
            else
                Log("SMTP > ***");
        }
        return 0;
    }

    EmailIUtils* owner;
    Job job;
    std::atomic<bool> abort{false};
    size_t sent = 0;
    QString lastReply;
    bool replyComplete = true;
    std::thread thread;
};

EmailIUtils::EmailIUtils(const QString& user_, const QString& password_, const QString& host_, int port_,
                         int timeout_)
    : security(SecurityForPort(port_)), timeout(timeout_), user(user_), password(password_), host(host_),
      port(port_)
{
}

EmailIUtils::~EmailIUtils() = default;

EmailIUtils::Security EmailIUtils::SecurityForPort(int port)
{
    // The submission ports speak plain SMTP first and are upgraded; 465 and any other port
    // the settings name are taken as encrypted from the start.
    return port == 587 || port == 25 ? Security::StartTls : Security::ImplicitTls;
}

QByteArray EmailIUtils::ComposeMessage(const QString& from, const QString& to, const QString& subject,
                                       const QString& body, const QStringList& files, QString* error)
{
    return DotStuffed(ComposeMessageText(from, to, subject, body, files, error));
}

void EmailIUtils::sendMail(const QString& from, const QString& to, const QString& subject,
                           const QString& body, const QStringList& files)
{
    QString error;
    const QByteArray message = ComposeMessageText(from, to, subject, body, files, &error);
    if (files.isEmpty())
        Log("No attachments found");
    else
        Log("Files to be sent: %d", static_cast<int>(files.size()));
    state = AwaitGreeting;
    reported = false;
    errorString.clear();
    worker.reset();
    if (message.isEmpty()) {
        Log("%s", error.toUtf8().constData());
        if (error == QLatin1String("Couldn't open the file"))
            QMessageBox::warning(nullptr, tr("E-mail"), tr("Couldn't open the file\n\n"));
        QMetaObject::invokeMethod(
            this, [this, error]() { Fail(error, QString()); }, Qt::QueuedConnection);
        return;
    }
    // The addresses go into the envelope commands: a line break or a bracket there would
    // start a command of the sender's choosing.
    const auto unsafeAddress = [](const QString& address) {
        return address.contains(QLatin1Char('\r')) || address.contains(QLatin1Char('\n')) ||
               address.contains(QLatin1Char('<')) || address.contains(QLatin1Char('>'));
    };
    if (unsafeAddress(from) || unsafeAddress(to)) {
        QMetaObject::invokeMethod(
            this, [this]() { Fail(tr("the sender or recipient address cannot be used"), QString()); },
            Qt::QueuedConnection);
        return;
    }
    // The host becomes part of a URL: only a plain name or address, never a path or account.
    const QString server = host.trimmed();
    const bool plainHost =
        !server.isEmpty() && !server.contains(QRegularExpression(QStringLiteral("[/@?#\\s]")));
    const QByteArray hostPart = !plainHost ? QByteArray()
                                : server.contains(QLatin1Char(':')) && !server.startsWith(QLatin1Char('['))
                                    ? '[' + server.toLatin1() + ']'
                                    : QUrl::toAce(server);
    if (hostPart.isEmpty() || port <= 0 || port > 65535) {
        QMetaObject::invokeMethod(
            this, [this]() { Fail(tr("no mail server is set"), QString()); }, Qt::QueuedConnection);
        return;
    }
    EmailIUtilsWorker::Job job;
    job.url = (security == Security::ImplicitTls ? QByteArray("smtps://") : QByteArray("smtp://")) +
              hostPart + ':' + QByteArray::number(port) +
              // The name given in EHLO: the same as ever, and not the machine's own name.
              "/localhost";
    job.user = user.toUtf8();
    job.password = password.toUtf8();
    job.from = from.trimmed().toUtf8();
    job.to = to.trimmed().toUtf8();
    // The data as the old dialogue sent it: the message and one more line end before the ".".
    job.message = message + "\r\n";
    job.authorities = TrustedAuthoritiesPem();
    job.timeoutMs = timeout;
    worker = std::make_unique<EmailIUtilsWorker>(this, std::move(job));
}

void EmailIUtils::Finished(bool sent, const QString& why, const QString& reply)
{
    if (reported)
        return;
    if (sent) {
        reported = true;
        state = Closing;
        emit status(QStringLiteral("Message sent"));
        return;
    }
    Fail(why, reply);
}

void EmailIUtils::Fail(const QString& why, const QString& reply)
{
    if (reported)
        return;
    reported = true;
    state = Closing;
    errorString = why;
    Log("Mail not sent: %s", why.toUtf8().constData());
    if (!reply.isEmpty() && showReplies)
        QMessageBox::warning(nullptr, tr("E-mail"), tr("Unexpected reply from SMTP server:\n\n") + reply);
    emit status(tr("Failed to send message"));
}

} // namespace Utils
} // namespace Mivo
