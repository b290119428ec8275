#pragma once
// FTP client with the command interface of the Qt FTP add-on, built on libcurl.
//
// Every command is queued and returns its id at once; the commands run one after another on
// a thread owned by the client, so the caller's event loop never blocks. Results come back
// as signals delivered in the client's own thread: listInfo for each listing entry,
// dataTransferProgress during transfers and commandFinished when a command ends. A device
// handed to get() or put() is used from the client's thread until its command finishes and
// must not be touched by the caller before that.
//
// libcurl opens the connection together with the log-in, so connectToHost() only records the
// server and login() connects. Every wait ends: connecting (with the log-in) after the connect
// time-out, any later command after the command time-out without progress.
#include "ftpclient/urlinfo.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace Mivo {
namespace Platform {

class FtpClientWorker;

class FtpClient : public QObject
{
    Q_OBJECT

public:
    // Production limits of the waits, in milliseconds.
    static constexpr int kConnectTimeoutMs = 30000;
    static constexpr int kCommandTimeoutMs = 60000;

    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user, const QString& password);
    int cd(const QString& dir);
    int mkdir(const QString& dir);
    // Lists the current directory: MLSD, or LIST when the server refuses MLSD.
    int list();
    int get(const QString& file, QIODevice* device);
    int put(QIODevice* device, const QString& file);
    int rename(const QString& oldName, const QString& newName);
    int remove(const QString& file);
    int close();

    // Explicit TLS (AUTH TLS) for the control and the data connections, the server's
    // certificate and host name verified. Required by default: a server that offers no TLS
    // is refused before the account is sent. Not required, TLS is still used whenever the
    // server offers it and the connection falls back to plain, unencrypted FTP only when it
    // does not. Takes effect at the next login.
    void setRequireTls(bool require);
    // A PEM file of certificate authorities trusted in addition to the system's store (and
    // to SSL_CERT_FILE / SSL_CERT_DIR when set). Takes effect at the next login.
    void setExtraCaFile(const QString& path);

    // The failed FTP command of the last command that failed (never with its argument for
    // USER and PASS) and the server's reply or the transfer library's error text.
    QString failedCommand() const;
    QString errorString() const;
    // The code of the server's refusal of the last command that failed (550 for a directory
    // that is not there); 0 when it failed otherwise (the connection, TLS, a time-out, or an
    // answer that is not an FTP reply).
    int replyCode() const;

    // Receives the conversation with the server, one line at a time, on the client's worker
    // thread. The account name and the password are masked.
    void setTraceHandler(std::function<void(const QString&)> handler);

    // Process-wide settings of every client created afterwards. Tests shorten the waits and
    // add their own certificate authority; the program keeps the defaults.
    static void SetTimeouts(int connectMs, int commandMs);
    static int ConnectTimeout();
    static int CommandTimeout();
    // A PEM file of trusted certificate authorities used in place of the system's store;
    // empty: the system's store.
    static void SetCaCertificatesFile(const QString& path);

    // The reasons a connection failed, as errorString() begins with them.
    static QString UntrustedText();
    static QString WrongHostText();
    static QString ExpiredText();
    static QString RefusedText();
    static QString TimedOutText();
    static QString NoTlsText();
    static QString MalformedText();

signals:
    void commandFinished(int id, bool error);
    void listInfo(const Mivo::Platform::UrlInfo& info);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    friend class FtpClientWorker;
    int Queue(int kind, const QString& a, const QString& b, QIODevice* device);

    std::unique_ptr<FtpClientWorker> m_worker;
};

} // namespace Platform
} // namespace Mivo
