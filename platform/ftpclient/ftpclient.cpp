/*
 * Runs FTP commands one after another on a worker thread, with libcurl doing the protocol. A
 * public call such as list or get only queues a Command and returns its id; Run takes the commands
 * in order, Execute carries them out, mostly through Perform, and the outcome goes back to the
 * owner's thread as queued signals, commandFinished last. The working directory is kept here as
 * path parts and put into the URLs. State shared by the two threads is atomic or behind a mutex. A
 * session needs connectToHost and then login before file commands.
 */
#include "ftpclient/ftpclient.h"

#include "ftpclient/curlapi.h"
#include "ftpclient/ftplisting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QMetaObject>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Mivo {
namespace Platform {

namespace {

// Stored in Command::kind as a plain int; a value outside this list falls through Execute's switch
// and counts as a failure.
enum Kind
{
    kConnect,
    kLogin,
    kCd,
    kMkdir,
    kList,
    kGet,
    kPut,
    kRename,
    kRemove,
    kClose
};

// What one Perform call moves. It decides the libcurl options, where WriteCallback puts the data
// and whether ProgressCallback reports.
enum class Mode
{
    NoBody,
    Listing,
    Download,
    Upload
};

// A hostile server could answer a listing without end; no real directory comes near this.
constexpr int kMaxListingBytes = 64 * 1024 * 1024;

// A worker copies these settings when it is created, so a change reaches only clients made
// afterwards.
std::atomic<int> g_connectTimeoutMs{FtpClient::kConnectTimeoutMs};
std::atomic<int> g_commandTimeoutMs{FtpClient::kCommandTimeoutMs};
std::mutex g_caMutex;
QString g_caFile;

// One queued request. The meaning of a and b depends on the kind: host and port for kConnect, user
// and password for kLogin, old and new name for kRename, otherwise at most one name in a. The
// device is borrowed: it has to stay alive until the command has finished, and the worker thread
// reads or writes it.
struct Command
{
    int id = 0;
    int kind = kClose;
    QString a;
    QString b;
    QIODevice* device = nullptr;
};

// X.509 verification results that tell why a certificate was refused (OpenSSL's numbers,
// which libcurl hands through unchanged).
constexpr long kCertificateExpired = 10;
constexpr long kHostNameMismatch = 62;

// A PEM file, or empty when it cannot be read or is implausibly large for certificates.
QByteArray ReadPem(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return QByteArray();
    return file.readAll();
}

// A curl_slist that frees itself.
class CommandList
{
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList() { Curl::SlistFreeAll(m_list); }
    void Append(const QString& line)
    {
        // Null means that the append failed; storing it would lose the nodes already held.
        if (curl_slist* longer = Curl::SlistAppend(m_list, line.toUtf8().constData()))
            m_list = longer;
    }
    curl_slist* Get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

} // namespace

// Owns the thread, the queue and the libcurl handle. The public methods run on the callers'
// threads and touch only shared state. The private ones run on the worker thread, callbacks
// included, because libcurl calls them from inside the functions the worker calls.
class FtpClientWorker
{
public:
    explicit FtpClientWorker(FtpClient* owner) : m_owner(owner)
    {
        m_connectMs = g_connectTimeoutMs.load();
        m_commandMs = g_commandTimeoutMs.load();
        {
            std::lock_guard<std::mutex> lock(g_caMutex);
            m_caFile = g_caFile;
        }
        // Started in the body and not in the initializer list: m_mutex, m_wake and the other
        // members declared after m_thread exist by now, and the thread can read the settings
        // copied above without a lock.
        m_thread = std::thread([this] { Run(); });
    }

    // Does not work off the queue: commands still waiting are dropped and get no commandFinished.
    // A running transfer stops when one of its callbacks sees m_abort, and the join waits for
    // that.
    ~FtpClientWorker()
    {
        {
            // m_stop changes under the mutex, so the worker cannot miss the wake-up between
            // testing its condition and going to sleep.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_abort = true;
        m_wake.notify_all();
        m_thread.join();
    }

    // Ids count from 1. The result travels through the owner's event loop, so a caller on that
    // thread has the id before commandFinished can arrive.
    int Queue(int kind, const QString& a, const QString& b, QIODevice* device)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Command c;
        c.id = ++m_nextId;
        c.kind = kind;
        c.a = a;
        c.b = b;
        c.device = device;
        m_queue.push_back(c);
        m_wake.notify_all();
        return c.id;
    }

    // Read once at each login; a session already open keeps the setting it was opened with.
    void SetRequireTls(bool value) { m_requireTls = value; }

    // Only parks the path. The next login copies it to m_extraCaFile, which the worker then reads
    // without the lock.
    void SetExtraCaFile(const QString& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_extraCaFileNext = path;
    }

    void SetTrace(std::function<void(const QString&)> handler)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trace = std::move(handler);
    }

    // This and the two getters below describe the latest failure; a command that succeeds does not
    // clear them.
    QString FailedCommand() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failedCommand;
    }

    QString ErrorString() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_errorString;
    }

    int ReplyCode() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failedCode;
    }

private:
    // Holds the lock only while taking a command, so callers can queue more during a long
    // transfer. A failure does not empty the queue: the commands behind it still run.
    void Run()
    {
        for (;;) {
            Command c;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                if (m_stop)
                    break;
                c = m_queue.front();
                m_queue.pop_front();
            }
            const bool ok = Execute(c);
            // Posted after the command's entries and progress reports; queued calls to one object
            // arrive in the order they were posted.
            Post([owner = m_owner, id = c.id, ok] { emit owner->commandFinished(id, !ok); });
        }
        Shutdown();
    }

    // Runs f later on the owner's thread, so f has to capture its values by copy. Qt drops calls
    // still pending when the owner is destroyed.
    template <typename F> void Post(F f)
    {
        QMetaObject::invokeMethod(m_owner, std::move(f), Qt::QueuedConnection);
    }

    bool Execute(const Command& c)
    {
        switch (c.kind) {
        // Only ends an older session and stores the address. Nothing is sent before the login, so
        // an unreachable server shows up there.
        case kConnect:
            Shutdown();
            m_host = c.a;
            m_port = static_cast<quint16>(c.b.toUInt());
            m_path.clear();
            if (m_host.isEmpty())
                return Fail(QStringLiteral("connect"), QStringLiteral("no server given"));
            return true;
        case kLogin:
            if (m_host.isEmpty())
                return Fail(QStringLiteral("USER"), QStringLiteral("not connected"));
            // The old handle has to go first: it may still refer to the certificate bundle rebuilt
            // below, and its connection belongs to the earlier login.
            Shutdown();
            m_user = c.a;
            m_password = c.b;
            m_tlsRequired = m_requireTls;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_extraCaFile = m_extraCaFileNext;
            }
            PrepareCaBundle();
            m_path.clear();
            // The empty path stands for the start directory, so this amounts to connecting and
            // logging in, which tests the account.
            return Perform(DirUrl(m_path), Mode::NoBody);
        case kCd: {
            const QStringList target = Resolve(c.a);
            // The server has to accept the directory before m_path changes; after a failed cd the
            // later commands still use the old one.
            if (!Perform(DirUrl(target), Mode::NoBody))
                return false;
            m_path = target;
            return true;
        }
        case kMkdir:
            return Quote({QStringLiteral("MKD ") + c.a});
        case kList:
            return List();
        case kGet:
            return Transfer(Mode::Download, c.a, c.device);
        case kPut:
            return Transfer(Mode::Upload, c.a, c.device);
        case kRename:
            // Both commands go in one list because RNTO has to follow its RNFR on the same
            // connection; libcurl stops at the first one refused.
            return Quote({QStringLiteral("RNFR ") + c.a, QStringLiteral("RNTO ") + c.b});
        case kRemove:
            return Quote({QStringLiteral("DELE ") + c.a});
        // Host, account and path stay stored, so a command queued after this one opens a new
        // session with them.
        case kClose:
            // Ending the session sends QUIT on the open connection.
            Shutdown();
            return true;
        }
        return false;
    }

    // Path parts after changing into dir: ".." goes up, a leading "/" starts again from the
    // account's start directory, empty parts are skipped.
    QStringList Resolve(const QString& dir) const
    {
        // With m_path at a/b, "../c" gives a/c and "/c" gives c. A ".." with nothing left to
        // remove is kept as a part: from an empty path "../../x" gives "..", "..", "x".
        QStringList parts = dir.startsWith(QLatin1Char('/')) ? QStringList() : m_path;
        for (const QString& part : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("..") && !parts.isEmpty() && parts.last() != QLatin1String(".."))
                parts.removeLast();
            else if (part != QLatin1String("."))
                parts.append(part);
        }
        return parts;
    }

    QByteArray BaseUrl() const
    {
        // A host with a colon in it is taken as a bare IPv6 address and gets brackets; otherwise
        // its colons could not be told from the one before the port.
        QString host = m_host;
        if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
            host = QLatin1Char('[') + host + QLatin1Char(']');
        return "ftp://" + host.toUtf8() + ':' + QByteArray::number(m_port) + '/';
    }

    // Each part is encoded by itself, so that a blank, "#" or "?" stays part of the name: "old
    // parts" becomes "old%20parts/". The closing slash tells libcurl that the URL names a
    // directory.
    QByteArray DirUrl(const QStringList& parts) const
    {
        QByteArray url = BaseUrl();
        for (const QString& part : parts)
            url += QUrl::toPercentEncoding(part) + '/';
        return url;
    }

    // No closing slash here, so libcurl takes the last part as the file to fetch or store.
    QByteArray FileUrl(const QString& file) const { return DirUrl(m_path) + QUrl::toPercentEncoding(file); }

    // Sends raw FTP commands. libcurl first changes into the URL's directory, so plain names in
    // the commands are relative to m_path. It only borrows the list, which therefore has to live
    // until Perform returns.
    bool Quote(const QStringList& commands)
    {
        CommandList list;
        for (const QString& command : commands)
            list.Append(command);
        return Perform(DirUrl(m_path), Mode::NoBody, list.Get());
    }

    // Tries MLSD first, whose format is standardised, and falls back to LIST. Once MLSD has been
    // refused, later listings start with LIST at once.
    bool List()
    {
        m_received.clear();
        if (!m_mlsdRefused) {
            if (Perform(DirUrl(m_path), Mode::Listing, nullptr, "MLSD")) {
                EmitEntries(FtpListing::ParseMlsd(m_received));
                return true;
            }
            long code = 0;
            Curl::GetInfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
            // Only a refusal of MLSD itself leads to LIST. A 550 for MLSD, or a 500 for a command
            // before it, is returned as a failure. Without a handle code stays 0 and ends here as
            // well.
            if (!m_lastCommand.startsWith(QLatin1String("MLSD")) ||
                (code != 500 && code != 501 && code != 502 && code != 504))
                return false;
            // The server does not know MLSD: its LIST gives coarser times.
            m_mlsdRefused = true;
            m_received.clear();
        }
        if (!Perform(DirUrl(m_path), Mode::Listing))
            return false;
        EmitEntries(FtpListing::ParseList(m_received, QDateTime::currentDateTimeUtc()));
        return true;
    }

    // The entries are parsed by now, so the raw text can go before they are posted, one signal for
    // each.
    void EmitEntries(const QVector<UrlInfo>& entries)
    {
        m_received.clear();
        for (const UrlInfo& info : entries)
            Post([owner = m_owner, info] { emit owner->listInfo(info); });
    }

    // Lends the device to the callbacks for one Perform; m_device is null again before
    // commandFinished is posted.
    bool Transfer(Mode mode, const QString& file, QIODevice* device)
    {
        if (!device)
            return Fail(mode == Mode::Upload ? QStringLiteral("STOR ") + file
                                             : QStringLiteral("RETR ") + file,
                        QStringLiteral("no local device"));
        m_device = device;
        m_bytes = 0;
        // No byte count equals -1, so the first report passes the tests in ProgressCallback even
        // at 0 bytes.
        m_lastDone = -1;
        m_progressTimer.start();
        const bool ok = Perform(FileUrl(file), mode);
        m_device = nullptr;
        // The throttled reports may have left out the end. This one gives the exact count as both
        // values, so a progress bar ends full; an empty file gives 0 of 0.
        if (ok)
            Post([owner = m_owner, n = m_bytes] { emit owner->dataTransferProgress(n, n); });
        return ok;
    }

    // All traffic of a session starts here. It sets the handle up afresh, blocks until libcurl is
    // done and on failure stores command, text and code through Fail. listCommand replaces LIST;
    // postQuote is sent after the directory change.
    bool Perform(const QByteArray& url, Mode mode, curl_slist* postQuote = nullptr,
                 const char* listCommand = nullptr)
    {
        if (!m_easy) {
            // The library is loaded at the first transfer; without it nothing can be sent.
            QString error;
            if (!Curl::Load(&error))
                return Fail(QStringLiteral("connect"), error);
            m_easy = Curl::EasyInit();
        }
        if (!m_easy)
            return Fail(QStringLiteral("connect"), QStringLiteral("out of memory"));
        CURL* e = m_easy;
        // Clears the options of the previous command but keeps the open connection, so the
        // commands of a session can share one login. Every option needed has to be set again
        // below.
        Curl::EasyReset(e);
        m_mode = mode;
        m_lastCommand.clear();
        m_lastReply.clear();
        m_replyContinues.clear();
        m_malformedReply.clear();
        // libcurl may fail without writing a text; the empty string then selects the general one
        // from StrError.
        m_errorBuffer[0] = 0;

        // Rounded up because the options take whole seconds: 2500 ms gives 3, and 1 ms gives 1,
        // not 0, which would switch the stall check off.
        const long commandSeconds = (m_commandMs + 999) / 1000;
        Curl::SetOpt(e, CURLOPT_URL, url.constData());
        Curl::SetOpt(e, CURLOPT_NOSIGNAL, 1L);
        Curl::SetOpt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_connectMs));
        Curl::SetOpt(e, CURLOPT_FTP_RESPONSE_TIMEOUT, commandSeconds);
        // Less than one byte a second for the whole of that time counts as a stalled transfer and
        // ends as a time-out.
        Curl::SetOpt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl::SetOpt(e, CURLOPT_LOW_SPEED_TIME, commandSeconds);
        // libcurl copies string options, so these locals need not outlive the call.
        const QByteArray user = m_user.toUtf8();
        const QByteArray password = m_password.toUtf8();
        Curl::SetOpt(e, CURLOPT_USERNAME, user.constData());
        Curl::SetOpt(e, CURLOPT_PASSWORD, password.constData());
        Curl::SetOpt(e, CURLOPT_TRANSFERTEXT, 0L);
        Curl::SetOpt(e, CURLOPT_ERRORBUFFER, m_errorBuffer);
        // libcurl calls DebugCallback only in verbose mode, and the failed command, the last reply
        // and the check for malformed replies all come from there.
        Curl::SetOpt(e, CURLOPT_VERBOSE, 1L);
        Curl::SetOpt(e, CURLOPT_DEBUGFUNCTION, &FtpClientWorker::DebugCallback);
        Curl::SetOpt(e, CURLOPT_DEBUGDATA, this);
        // Switches ProgressCallback on, which is also the way to end a transfer that is waiting
        // and moves no data.
        Curl::SetOpt(e, CURLOPT_NOPROGRESS, 0L);
        Curl::SetOpt(e, CURLOPT_XFERINFOFUNCTION, &FtpClientWorker::ProgressCallback);
        Curl::SetOpt(e, CURLOPT_XFERINFODATA, this);
        // TLS whenever the server offers it; plain only when that is allowed and it does not.
        Curl::SetOpt(e, CURLOPT_USE_SSL, static_cast<long>(m_tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        Curl::SetOpt(e, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        // These do not depend on m_tlsRequired: allowing plain FTP does not loosen the certificate
        // check once TLS is in use.
        Curl::SetOpt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl::SetOpt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_caBundle.isEmpty()) {
            curl_blob blob;
            blob.data = m_caBundle.data();
            blob.len = static_cast<size_t>(m_caBundle.size());
            // libcurl reads m_caBundle in place, so the bundle may change only while no handle
            // uses it; login calls Shutdown before rebuilding it.
            blob.flags = CURL_BLOB_NOCOPY;
            Curl::SetOpt(e, CURLOPT_CAINFO_BLOB, &blob);
        } else if (!m_caFile.isEmpty()) {
            Curl::SetOpt(e, CURLOPT_CAINFO, QFile::encodeName(m_caFile).constData());
        }
        if (!m_caDirectory.isEmpty())
            Curl::SetOpt(e, CURLOPT_CAPATH, m_caDirectory.constData());
        switch (mode) {
        case Mode::NoBody:
            // For FTP this leaves out the data connection; logging in, changing directory and the
            // quoted commands still happen.
            Curl::SetOpt(e, CURLOPT_NOBODY, 1L);
            break;
        case Mode::Listing:
        case Mode::Download:
            Curl::SetOpt(e, CURLOPT_WRITEFUNCTION, &FtpClientWorker::WriteCallback);
            Curl::SetOpt(e, CURLOPT_WRITEDATA, this);
            if (listCommand)
                Curl::SetOpt(e, CURLOPT_CUSTOMREQUEST, listCommand);
            break;
        case Mode::Upload: {
            // Large blocks keep big model files moving at loopback and LAN speed.
            Curl::SetOpt(e, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
            Curl::SetOpt(e, CURLOPT_UPLOAD, 1L);
            Curl::SetOpt(e, CURLOPT_READFUNCTION, &FtpClientWorker::ReadCallback);
            Curl::SetOpt(e, CURLOPT_READDATA, this);
            // The upload starts at the device's present position: 100 bytes with the position at
            // 30 leave 70. A sequential device has no known size, which libcurl is told with -1.
            const qint64 size = m_device->isSequential() ? -1 : m_device->size() - m_device->pos();
            Curl::SetOpt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
            break;
        }
        }
        if (postQuote)
            Curl::SetOpt(e, CURLOPT_POSTQUOTE, postQuote);

        const CURLcode rc = Curl::Perform(e);
        if (rc == CURLE_OK)
            return true;
        long code = 0;
        Curl::GetInfo(e, CURLINFO_RESPONSE_CODE, &code);
        // Before any command the server's answer is its greeting.
        const QString command =
            m_lastCommand.isEmpty() ? QStringLiteral("connect %1:%2").arg(m_host).arg(m_port) : m_lastCommand;
        // Tested before the other causes: ProgressCallback stops the transfer over such a line,
        // and libcurl's own text would speak only of an abort.
        if (!m_malformedReply.isEmpty())
            return Fail(command, FtpClient::MalformedText() + QStringLiteral(": ") + m_malformedReply, 0);
        QString reply;
        // The server's own words are preferred when it refused something, such as a 550 reply to
        // RETR; otherwise libcurl's text is used.
        if (code >= 400 && !m_lastReply.isEmpty())
            reply = m_lastReply;
        else
            reply = m_errorBuffer[0] ? QString::fromLocal8Bit(m_errorBuffer)
                                     : QString::fromLatin1(Curl::StrError(rc));
        const QString reason = Reason(rc, reply);
        if (!reason.isEmpty())
            reply = reason + QStringLiteral(": ") + reply;
        // A reply the server gave and the error it carried; for a timeout the code left from an
        // earlier command says nothing about this one.
        if (reason.isEmpty() && !m_lastReply.isEmpty() && code >= 400 && !reply.contains(m_lastReply))
            reply += QStringLiteral(" (") + m_lastReply + QLatin1Char(')');
        // The code is passed on only for a server's refusal. With a reason found above, such as a
        // time-out, replyCode gives 0.
        return Fail(command, Mask(reply), code >= 400 && reason.isEmpty() ? static_cast<int>(code) : 0);
    }

    // Follows the server's replies line by line: each reply must begin with three digits and
    // a blank or, for a reply of several lines, a hyphen; lines inside such a reply are free
    // text until the line of the same code and a blank. libcurl would wait for a reply line
    // until its time-out; anything else is taken as the server's failure at once.
    void CheckReplyLine(const QByteArray& raw)
    {
        QByteArray line = raw;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // After "220-Welcome" m_replyContinues holds "220": "220-more" and "some text" are passed
        // over, and "220 Ready" ends the reply.
        if (!m_replyContinues.isEmpty()) {
            if (line.startsWith(m_replyContinues) && line.size() > 3 && line.at(3) == ' ')
                m_replyContinues.clear();
            return;
        }
        // "220" alone is too short and "22x ok" lacks the third digit, so both count as malformed.
        // The casts are needed because isdigit is undefined for negative char values.
        const bool start = line.size() >= 4 && line.at(0) >= '1' && line.at(0) <= '6' &&
                           std::isdigit(static_cast<unsigned char>(line.at(1))) &&
                           std::isdigit(static_cast<unsigned char>(line.at(2))) &&
                           (line.at(3) == ' ' || line.at(3) == '-');
        if (!start) {
            // Keeps the first bad line, cut to 200 bytes; once this text is not empty,
            // ProgressCallback stops the transfer.
            if (m_malformedReply.isEmpty())
                m_malformedReply = Mask(Printable(line.left(200)));
            return;
        }
        if (line.at(3) == '-')
            m_replyContinues = line.left(3);
    }

    // Text of a server's line for a message: what cannot be shown becomes "?".
    static QString Printable(const QByteArray& line)
    {
        QString text = QString::fromUtf8(line);
        for (QChar& c : text)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                c = QLatin1Char('?');
        return text;
    }

    // The reason a connection failed in the user's words, or empty for a server's refusal
    // of a command (its own reply says why).
    QString Reason(CURLcode rc, const QString& detail) const
    {
        switch (rc) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR: {
            long verify = 0;
            Curl::GetInfo(m_easy, CURLINFO_SSL_VERIFYRESULT, &verify);
            if (verify == kCertificateExpired)
                return FtpClient::ExpiredText();
            // libcurl checks the name itself, after a chain that verified.
            if (verify == kHostNameMismatch || detail.contains(QLatin1String("subject name")) ||
                detail.contains(QLatin1String("host name"), Qt::CaseInsensitive))
                return FtpClient::WrongHostText();
            return FtpClient::UntrustedText();
        }
        case CURLE_COULDNT_CONNECT: {
            long osError = 0;
            Curl::GetInfo(m_easy, CURLINFO_OS_ERRNO, &osError);
            // Any other connection failure gives an empty reason, so the user sees libcurl's text
            // alone.
            return osError == ECONNREFUSED || detail.contains(QLatin1String("refused"), Qt::CaseInsensitive)
                       ? FtpClient::RefusedText()
                       : QString();
        }
        case CURLE_OPERATION_TIMEDOUT:
            return FtpClient::TimedOutText();
        case CURLE_USE_SSL_FAILED:
            return FtpClient::NoTlsText();
        default:
            return QString();
        }
    }

    // The certificate authorities of the coming session: the test's file, SSL_CERT_FILE or
    // libcurl's own bundle, with the extra file appended; SSL_CERT_DIR as the directory.
    void PrepareCaBundle()
    {
        m_caBundle.clear();
        // A file set for the whole process switches the environment's directory off.
        const QByteArray directory = qgetenv("SSL_CERT_DIR");
        // OpenSSL takes a list of directories; libcurl passes the value through.
        m_caDirectory = m_caFile.isEmpty() ? directory : QByteArray();
        QString base = m_caFile;
        if (base.isEmpty())
            base = QFile::decodeName(qgetenv("SSL_CERT_FILE"));
        // Nothing to join: either libcurl's defaults stay in force or Perform names m_caFile
        // directly.
        if (m_extraCaFile.isEmpty() && base == m_caFile)
            return;
        // The bundle replaces libcurl's default file, so the extra certificates alone would push
        // out the usual authorities. A short-lived handle is asked for the built-in path, and that
        // file becomes the base.
        if (base.isEmpty() && Curl::Load(nullptr)) {
            CURL* probe = Curl::EasyInit();
            char* builtIn = nullptr;
            if (probe && Curl::GetInfo(probe, CURLINFO_CAINFO, &builtIn) == CURLE_OK && builtIn)
                base = QFile::decodeName(builtIn);
            if (probe)
                Curl::EasyCleanup(probe);
        }
        m_caBundle = ReadPem(base);
        const QByteArray extra = ReadPem(m_extraCaFile);
        // Without a line break the end marker of one file and the begin marker of the next would
        // share a line, which PEM does not allow.
        if (!m_caBundle.isEmpty() && !m_caBundle.endsWith('\n'))
            m_caBundle += '\n';
        m_caBundle += extra;
        // Nothing readable: the defaults stay, and a server they do not trust is refused.
        if (m_caBundle.trimmed().isEmpty())
            m_caBundle.clear();
    }

    // Returns false so that a caller can record the failure and leave in one statement. The texts
    // are stored as given; masking is up to the caller.
    bool Fail(const QString& command, const QString& reply, int code = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failedCommand = command;
        m_errorString = reply;
        m_failedCode = code;
        return false;
    }

    // Does nothing without a handle, so it can be repeated. The next Perform makes a new handle
    // and with it a new connection.
    void Shutdown()
    {
        if (!m_easy)
            return;
        if (m_abort) {
            // Leaving: do not wait long for the answer to QUIT.
            Curl::SetOpt(m_easy, CURLOPT_FTP_RESPONSE_TIMEOUT, 1L);
        }
        Curl::EasyCleanup(m_easy);
        m_easy = nullptr;
    }

    // The password, and the account name, never leave the client in a text.
    QString Mask(QString text) const
    {
        // The password goes first: with account "depot" and password "depot77" the other order
        // would leave "***77" in the text.
        if (!m_password.isEmpty())
            text.replace(m_password, QStringLiteral("***"));
        // Very short account names would blank out ordinary words.
        if (m_user.size() >= 3)
            text.replace(m_user, QStringLiteral("***"));
        return text;
    }

    // The handler is copied under the lock and called outside it, so it may itself use client
    // functions that take m_mutex. It runs on the worker thread.
    void Trace(const QString& line)
    {
        std::function<void(const QString&)> trace;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            trace = m_trace;
        }
        if (trace)
            trace(line);
    }

    static int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        auto* self = static_cast<FtpClientWorker*>(user);
        // In verbose mode libcurl also passes file contents and TLS data through here; only
        // commands, replies and its own remarks are wanted.
        if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN && type != CURLINFO_TEXT)
            return 0;
        if (type == CURLINFO_HEADER_IN) {
            // libcurl hands the replies over a line at a time; pieces are split here all the same.
            const QByteArray bytes(data, static_cast<int>(size));
            int from = 0;
            while (from < bytes.size()) {
                // "220 a\r\n230 b" is cut at 7 and at its end, 12: a last piece without a line
                // break is checked as a line too.
                int end = bytes.indexOf('\n', from);
                end = end < 0 ? bytes.size() : end + 1;
                self->CheckReplyLine(bytes.mid(from, end - from));
                from = end;
            }
        }
        const QString text = QString::fromUtf8(data, static_cast<int>(size));
        for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            if (type == CURLINFO_HEADER_OUT) {
                const QString verb = line.section(QLatin1Char(' '), 0, 0).toUpper();
                // The argument is dropped, not masked, because Mask leaves account names under
                // three characters readable.
                if (verb == QLatin1String("USER") || verb == QLatin1String("PASS")) {
                    self->m_lastCommand = verb;
                    self->Trace(QStringLiteral("> ") + verb + QStringLiteral(" ***"));
                } else {
                    self->m_lastCommand = self->Mask(line);
                    self->Trace(QStringLiteral("> ") + self->m_lastCommand);
                }
            } else if (type == CURLINFO_HEADER_IN) {
                self->m_lastReply = self->Mask(line);
                self->Trace(QStringLiteral("< ") + self->m_lastReply);
            } else {
                self->Trace(QStringLiteral("* ") + self->Mask(line));
            }
        }
        return 0;
    }

    // A result other than n makes libcurl end the transfer with a write error; an abort, an
    // oversized listing and a failed write to the device all stop it this way.
    static size_t WriteCallback(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<FtpClientWorker*>(user);
        const size_t n = size * count;
        if (self->m_abort)
            return 0;
        if (self->m_mode == Mode::Listing) {
            if (self->m_received.size() + static_cast<qint64>(n) > kMaxListingBytes)
                return 0;
            self->m_received.append(data, static_cast<int>(n));
            return n;
        }
        if (!self->m_device || self->m_device->write(data, static_cast<qint64>(n)) != static_cast<qint64>(n))
            return 0;
        self->m_bytes += static_cast<qint64>(n);
        return n;
    }

    // A read of 0 bytes ends the upload normally; only a negative result counts as an error and
    // aborts it.
    static size_t ReadCallback(char* buffer, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<FtpClientWorker*>(user);
        if (self->m_abort || !self->m_device)
            return CURL_READFUNC_ABORT;
        const qint64 n = self->m_device->read(buffer, static_cast<qint64>(size * count));
        if (n < 0)
            return CURL_READFUNC_ABORT;
        self->m_bytes += n;
        return static_cast<size_t>(n);
    }

    static int ProgressCallback(void* user, curl_off_t downloadTotal, curl_off_t downloadNow,
                                curl_off_t uploadTotal, curl_off_t uploadNow)
    {
        auto* self = static_cast<FtpClientWorker*>(user);
        // libcurl calls this while it waits, too: a malformed reply ends the wait at once.
        if (self->m_abort || !self->m_malformedReply.isEmpty())
            return 1;
        qint64 done = 0;
        qint64 total = 0;
        if (self->m_mode == Mode::Download) {
            done = downloadNow;
            total = downloadTotal;
        } else if (self->m_mode == Mode::Upload) {
            done = uploadNow;
            total = uploadTotal;
        } else {
            return 0;
        }
        // Calls without new bytes are not reported. Of the others, the end passes even inside the
        // 50 ms limit: 100 of 100 bytes is reported 10 ms after the last report, 60 of 100 is not.
        if (done == self->m_lastDone)
            return 0;
        // A few reports a second are enough for a progress bar.
        if (self->m_lastDone >= 0 && self->m_progressTimer.elapsed() < 50 && !(total > 0 && done >= total))
            return 0;
        self->m_lastDone = done;
        self->m_progressTimer.restart();
        self->Post([owner = self->m_owner, done, total] { emit owner->dataTransferProgress(done, total); });
        return 0;
    }

    FtpClient* m_owner;
    std::thread m_thread;
    // Guards m_queue, m_stop, m_nextId, m_extraCaFileNext, m_trace and the three fields of the
    // last failure.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_queue;
    bool m_stop = false;
    // Separate from m_stop and atomic, because the callbacks read it in the middle of a transfer
    // without the lock.
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_requireTls{true};
    QString m_extraCaFileNext;
    int m_nextId = 0;
    QString m_failedCommand;
    QString m_errorString;
    int m_failedCode = 0;
    std::function<void(const QString&)> m_trace;

    // Worker thread only.
    CURL* m_easy = nullptr;
    QString m_host;
    quint16 m_port = 21;
    QString m_user;
    QString m_password;
    bool m_tlsRequired = true;
    QString m_extraCaFile;
    QByteArray m_caBundle;
    QByteArray m_caDirectory;
    QStringList m_path;
    bool m_mlsdRefused = false;
    int m_connectMs = 0;
    int m_commandMs = 0;
    QString m_caFile;
    Mode m_mode = Mode::NoBody;
    QString m_lastCommand;
    QString m_lastReply;
    QByteArray m_replyContinues; // the code of a reply of several lines still coming
    QString m_malformedReply;
    // libcurl writes here while it works, so the buffer is a member that outlives the call and has
    // the size libcurl expects.
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    QByteArray m_received;
    QIODevice* m_device = nullptr;
    qint64 m_bytes = 0;
    qint64 m_lastDone = -1;
    QElapsedTimer m_progressTimer;
};

FtpClient::FtpClient(QObject* parent) : QObject(parent)
{
    // Lets listInfo be connected across threads as well, where Qt has to copy the argument by its
    // registered type.
    qRegisterMetaType<Mivo::Platform::UrlInfo>("Mivo::Platform::UrlInfo");
    m_worker = std::make_unique<FtpClientWorker>(this);
}

FtpClient::~FtpClient()
{
    // Joins the thread while this object is still whole, since the worker posts to it until it
    // ends.
    m_worker.reset();
}

int FtpClient::Queue(int kind, const QString& a, const QString& b, QIODevice* device)
{
    return m_worker->Queue(kind, a, b, device);
}

// The port travels as text in the second string, and Execute turns it back into a number.
int FtpClient::connectToHost(const QString& host, quint16 port)
{
    return Queue(kConnect, host, QString::number(port), nullptr);
}

int FtpClient::login(const QString& user, const QString& password)
{
    return Queue(kLogin, user, password, nullptr);
}

int FtpClient::cd(const QString& dir)
{
    return Queue(kCd, dir, QString(), nullptr);
}

int FtpClient::mkdir(const QString& dir)
{
    return Queue(kMkdir, dir, QString(), nullptr);
}

int FtpClient::list()
{
    return Queue(kList, QString(), QString(), nullptr);
}

int FtpClient::get(const QString& file, QIODevice* device)
{
    return Queue(kGet, file, QString(), device);
}

int FtpClient::put(QIODevice* device, const QString& file)
{
    return Queue(kPut, file, QString(), device);
}

int FtpClient::rename(const QString& oldName, const QString& newName)
{
    return Queue(kRename, oldName, newName, nullptr);
}

int FtpClient::remove(const QString& file)
{
    return Queue(kRemove, file, QString(), nullptr);
}

int FtpClient::close()
{
    return Queue(kClose, QString(), QString(), nullptr);
}

void FtpClient::setRequireTls(bool require)
{
    m_worker->SetRequireTls(require);
}

void FtpClient::setExtraCaFile(const QString& path)
{
    m_worker->SetExtraCaFile(path);
}

// This text and those below are translated at each call; Perform puts the server's or libcurl's
// detail behind the one that applies.
QString FtpClient::UntrustedText()
{
    return QCoreApplication::translate("FtpClient", "the server's certificate is not trusted");
}

QString FtpClient::WrongHostText()
{
    return QCoreApplication::translate("FtpClient", "the server's certificate is for another host name");
}

QString FtpClient::ExpiredText()
{
    return QCoreApplication::translate("FtpClient", "the server's certificate has expired");
}

QString FtpClient::RefusedText()
{
    return QCoreApplication::translate("FtpClient", "the server refused the connection");
}

QString FtpClient::TimedOutText()
{
    return QCoreApplication::translate("FtpClient", "the server did not answer in time");
}

QString FtpClient::NoTlsText()
{
    return QCoreApplication::translate("FtpClient", "the server does not offer an encrypted connection");
}

QString FtpClient::MalformedText()
{
    return QCoreApplication::translate("FtpClient", "the server's answer is not an FTP reply");
}

int FtpClient::replyCode() const
{
    return m_worker->ReplyCode();
}

QString FtpClient::failedCommand() const
{
    return m_worker->FailedCommand();
}

QString FtpClient::errorString() const
{
    return m_worker->ErrorString();
}

void FtpClient::setTraceHandler(std::function<void(const QString&)> handler)
{
    m_worker->SetTrace(std::move(handler));
}

void FtpClient::SetTimeouts(int connectMs, int commandMs)
{
    g_connectTimeoutMs = connectMs;
    g_commandTimeoutMs = commandMs;
}

int FtpClient::ConnectTimeout()
{
    return g_connectTimeoutMs;
}

int FtpClient::CommandTimeout()
{
    return g_commandTimeoutMs;
}

// An empty path goes back to SSL_CERT_FILE or libcurl's own bundle, again only for clients made
// afterwards.
void FtpClient::SetCaCertificatesFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_caFile = path;
}

} // namespace Platform
} // namespace Mivo
