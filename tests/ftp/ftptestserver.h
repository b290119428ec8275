#pragma once
// A real FTP server (pyftpdlib) on 127.0.0.1 with a root folder of its own, its command log
// and the laboratory settings pointed at it.
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace FtpTest {

constexpr char kUser[] = "lab-account-7";
constexpr char kPassword[] = "Pa55-w0rd-never-logged";

struct ServerOptions
{
    bool mlsd = true;
    QString certificate; // PEM certificate and key: explicit TLS
    QString key;
    qint64 cutAfter = 0;   // the server ends abruptly after a download sent this many bytes
    qint64 throttle = 0;   // bytes a second
    qint64 shortSend = -1; // no SIZE, and each download ends cleanly after this many bytes
    QStringList extraDirs; // "FOLDER|NAME": listed in FOLDER as a folder that is not there
    bool sizeFact = true;  // MLSD gives each file's size
};

class FtpTestServer
{
public:
    FtpTestServer();
    ~FtpTestServer();

    // Starts the server; false (with the reason in Error()) when Python or pyftpdlib is missing.
    bool Start(const ServerOptions& options = ServerOptions());
    void Stop();
    // Points the laboratory settings (host, port, account, password) at this server: over
    // TLS as the program does by default, or with plain FTP allowed for a server without TLS.
    void Configure(bool tls = false) const;

    quint16 Port() const { return m_port; }
    QString Root() const { return m_dir.path() + QStringLiteral("/root"); }
    QString Work() const { return m_dir.path(); }
    // Commands received so far, one per line; with names only when verbsOnly.
    QStringList Log() const;
    QStringList Verbs() const;
    QString Error() const { return m_error; }

    // Python with pyftpdlib, or empty.
    static QString Python();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

// Writes bytes into a file below the server root (folders made as needed) and sets its time.
void PutServerFile(const FtpTestServer& server, const QString& relative, const QByteArray& bytes,
                   const QDateTime& modified = QDateTime());

} // namespace FtpTest

// Starts the server or leaves the test (skipped on a developer's machine, failed under CI).
#define START_FTP_SERVER(server, ...)                                                                        \
    do {                                                                                                     \
        if (!(server).Start(__VA_ARGS__)) {                                                                  \
            SKIP_OR_FAIL((server).Error().toStdString());                                                    \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)
