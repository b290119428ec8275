#pragma once
// The laboratory tests' servers and helpers: certificates made with openssl, the HTTPS stub
// of the laboratory's API (python3 http.server with ssl on 127.0.0.1), and an answerer for
// the message boxes and file dialogs the account window runs modally.
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QTimer;

namespace LabTest {

// Certificates of one test run: the test's CA, a server certificate for 127.0.0.1 signed by
// it, one for another host name signed by it, one for 127.0.0.1 signed by another CA, one for
// 127.0.0.1 signed by the test's CA that expired in 2020, and a self-signed one for 127.0.0.1.
struct Pki
{
    QString caPem;
    QString serverCert, serverKey;
    QString otherHostCert, otherHostKey;
    QString otherCaCert, otherCaKey;
    QString expiredCert, expiredKey;
    QString selfSignedCert, selfSignedKey;
    QString error; // why the certificates could not be made
};
const Pki& Certificates();

// Trusts only the test's CA and points "LabApiHost" at host:port.
void UseApi(quint16 port);

struct Response
{
    Response(int status = 200, const QString& body = QString())
        : status(status)
        , body(body)
    {
    }
    int status = 200;
    QString body;
    QString file;             // the body comes from this file instead
    QString mode = "normal";  // "reset" (cut mid-body), "silent" (never answers), "bare" (empty 200)
};

class ApiStub
{
public:
    ApiStub();
    ~ApiStub();

    // Starts the stub with the given certificate (the test CA's 127.0.0.1 one by default).
    bool Start(const QString& cert = QString(), const QString& key = QString());
    void Stop();
    quint16 Port() const { return port; }
    QString Error() const { return error; }

    // Answers "METHOD path" (the raw path as sent), or, with a body, only that exact body.
    void Route(const QString& method, const QString& path, const Response& response,
               const QString& body = QString());
    // The requests received, oldest first: method, path, headers (object), body.
    QList<QJsonObject> Requests() const;
    QString LogText() const;
    void ClearLog();

private:
    void WriteRoutes() const;

    QTemporaryDir dir;
    std::unique_ptr<QProcess> process;
    QJsonObject routes;
    quint16 port = 0;
    QString error;
};

// The mail account the SMTP stub accepts.
constexpr char kSmtpUser[] = "orders@lab-test.example";
constexpr char kSmtpPassword[] = "Smtp-S3cret-never-logged";

// An SMTP server over implicit TLS on 127.0.0.1 (lab_smtp_server.py): "aiosmtpd" (the real
// server), "split" (a script writing multi-line replies in pieces), "silent" (never answers,
// no TLS either) or "mute" (TLS, then nothing).
class SmtpStub
{
public:
    SmtpStub();
    ~SmtpStub();

    bool Start(const QString& mode = QStringLiteral("aiosmtpd"), const QString& cert = QString(),
               const QString& key = QString());
    void Stop();
    quint16 Port() const { return port; }
    QString Error() const { return error; }
    // The messages received, oldest first, as the server read them after DATA.
    QList<QByteArray> Messages() const;
    QString MessagePath(int index) const;
    // Every command line the server read, oldest first.
    QStringList Commands() const;

private:
    QTemporaryDir dir;
    std::unique_ptr<QProcess> process;
    quint16 port = 0;
    QString error;
};

// Waits, with the event loop running, until done() is true or the time is up; false when the
// time ran out, which the caller reports as a failure.
[[nodiscard]] bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000);

// Answers every modal message box and file dialog from a timer while it lives, recording
// what was shown. File dialogs take the next queued path (an empty one cancels).
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer();
    ~ModalAnswerer() override;

    struct Seen
    {
        QString title;
        QString text;
    };
    QList<Seen> boxes;
    // The file name each file dialog proposed, in order.
    QStringList proposedFiles;
    QStringList fileAnswers;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;

    bool SawBox(const QString& title, const QString& text = QString()) const;

private:
    void Poll();
    QTimer* timer;
};

// Captures Qt's debug output and the program's log while it lives.
class OutputCapture
{
public:
    OutputCapture();
    ~OutputCapture();
    QString Text() const;
};

} // namespace LabTest
