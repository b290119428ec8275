// One table of server certificates run against the laboratory's protocols (the HTTPS API, the
// order mail over SMTP with implicit TLS and with STARTTLS, the FTP server with explicit TLS): every bad
// certificate is refused with its reason before the password leaves, and the laboratory's
// own authority is trusted through its setting or through SSL_CERT_FILE.
#include "applicationsettings/applicationsettings.h"
#include "ftp/ftphandler.h"
#include "ftp/ftptestserver.h"
#include "lab/labtestsupport.h"
#include "lab/starttlsstub.h"
#include "support/testutil.h"
#include "net/apiutils.h"
#include "net/emailiutils.h"

#include <ftpclient/ftpclient.h>

#include <QSignalSpy>
#include <QSslCertificate>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using Mivo::Utils::APIUtils;
using Mivo::Utils::EmailIUtils;

namespace {

// An unusual text, so that finding it in the stub's log can only mean that the log-in request got
// through.
constexpr char kTlsTablePassword[] = "Tls-table-secret-42";

// The one settings object of the process. What a run writes here stays for the next one, so the
// runs below clear the host and the log-in state they set.
Mivo::ApplicationSettings::ApplicationSettings& TrustSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The ways a case can make the test's authority known. Each case uses one of them, so a connection
// that works proves that way alone.
enum class Trust
{
    LabSetting,       // the "LabCaFile" setting names the test's authority
    CertFileVariable, // SSL_CERT_FILE names it
    SystemOnly        // nothing beyond the system's store
};

// Trust as the program has it (no test-only authorities), with the test's CA added one way,
// restored afterwards.
class TrustScope
{
public:
    // The variable is saved in the initializer list, before the body changes it. qgetenv gives an
    // empty array both for an unset and for an empty variable, so whether it was set is kept
    // separately.
    explicit TrustScope(Trust trust)
        : savedVariable(qgetenv("SSL_CERT_FILE")), hadVariable(qEnvironmentVariableIsSet("SSL_CERT_FILE"))
    {
        // Authorities that an earlier test gave the API or FTP client would make the SystemOnly
        // case connect, so both are emptied first.
        APIUtils::SetTrustedCertificates({});
        Mivo::Platform::FtpClient::SetCaCertificatesFile(QString());
        // Emptied for the other two kinds of trust, just as the variable is unset below unless the
        // case asks for it, so that two ways never act together.
        TrustSettings().labCaFile = trust == Trust::LabSetting ? LabTest::Certificates().caPem : QString();
        if (trust == Trust::CertFileVariable)
            qputenv("SSL_CERT_FILE", QFile::encodeName(LabTest::Certificates().caPem));
        else
            qunsetenv("SSL_CERT_FILE");
    }
    // Unsets the variable if it was not set before, instead of leaving it empty, and empties the
    // CA setting.
    ~TrustScope()
    {
        TrustSettings().labCaFile.clear();
        if (hadVariable)
            qputenv("SSL_CERT_FILE", savedVariable);
        else
            qunsetenv("SSL_CERT_FILE");
    }

private:
    QByteArray savedVariable;
    bool hadVariable;
};

// What one run over one protocol gives back. When started is false only startError means
// something, and the table test skips or fails with it; the other fields keep their defaults.
struct Result
{
    bool started = false;
    QString startError;
    bool ok = false;
    QString text;            // the failure as the user reads it
    bool secretSent = false; // the account or password reached the server
};

// Logs in to a stub that presents the given certificate and reports how the log-in ended.
Result OverHttps(const QString& cert, const QString& key)
{
    Result result;
    LabTest::ApiStub stub;
    if (!stub.Start(cert, key)) {
        result.startError = stub.Error();
        return result;
    }
    result.started = true;
    // The stub would accept the log-in, so a failure comes from the connection and not from the
    // answer.
    stub.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"token":"tls-token"})"});
    TrustSettings().labApiHost = QStringLiteral("127.0.0.1:%1").arg(stub.Port());
    // Cleared before and after the run, so that no token or logged-in state passes from one case
    // to the next.
    TrustSettings().laboratoryLoggedIn = false;
    TrustSettings().laboratoryToken.clear();
    APIUtils client;
    QStringList seen;
    // Success is noted as an empty string and failure as its message. One empty entry therefore
    // means the log-in worked, while a second signal of either kind makes the result not ok.
    QObject::connect(&client, &APIUtils::LogInSuccess, [&] { seen << QString(); });
    QObject::connect(&client, &APIUtils::LogInFailure, [&](const QString& m) { seen << m; });
    client.LogIn(QStringLiteral("tls@lab-test.example"), QString::fromLatin1(kTlsTablePassword));
    EXPECT_TRUE(LabTest::WaitFor([&] { return !seen.isEmpty(); }, 20000)) << "no answer to the log-in";
    result.ok = seen.size() == 1 && seen[0].isEmpty();
    // value(0) gives an empty string when no signal came, where seen[0] would be out of range.
    result.text = seen.value(0);
    result.secretSent = stub.LogText().contains(QLatin1String(kTlsTablePassword));
    TrustSettings().labApiHost.clear();
    TrustSettings().laboratoryLoggedIn = false;
    TrustSettings().laboratoryToken.clear();
    return result;
}

// Sends one mail over implicit TLS, with the server's own account, so a refusal is not due to a
// wrong password.
Result OverSmtp(const QString& cert, const QString& key)
{
    Result result;
    LabTest::SmtpStub stub;
    if (!stub.Start(QStringLiteral("aiosmtpd"), cert, key)) {
        result.startError = stub.Error();
        return result;
    }
    result.started = true;
    EmailIUtils mail(QString::fromLatin1(LabTest::kSmtpUser), QString::fromLatin1(LabTest::kSmtpPassword),
                     QStringLiteral("127.0.0.1"), stub.Port(), 10000);
    QSignalSpy status(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"),
                  QStringLiteral("s"), QStringLiteral("t"), {});
    EXPECT_TRUE(LabTest::WaitFor([&] { return status.count() > 0; }, 20000)) << "no status from the mail";
    // Exactly one status with this text counts as sent; another text or a second status does not.
    result.ok = status.count() == 1 && status[0][0].toString() == QLatin1String("Message sent");
    result.text = mail.ErrorString();
    // The command that opens the log-in is enough to count: it must not be sent to a server whose
    // certificate was refused.
    result.secretSent = stub.Commands().contains(QStringLiteral("AUTH LOGIN"));
    return result;
}

// The same mail over plain SMTP upgraded with STARTTLS: the certificate is checked after
// the upgrade and before the account is sent.
Result OverStartTls(const QString& cert, const QString& key)
{
    Result result;
    LabTest::StartTlsSmtpStub stub;
    if (!stub.Start(cert, key)) {
        result.startError = stub.Error();
        return result;
    }
    result.started = true;
    EmailIUtils mail(QString::fromLatin1(LabTest::kSmtpUser), QString::fromLatin1(LabTest::kSmtpPassword),
                     QStringLiteral("127.0.0.1"), stub.Port(), 10000);
    // Has to be chosen before sendMail, since this server speaks plain SMTP first.
    mail.SetSecurity(EmailIUtils::Security::StartTls);
    QSignalSpy status(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"),
                  QStringLiteral("s"), QStringLiteral("t"), {});
    const bool answered = LabTest::WaitFor([&] { return status.count() > 0; }, 20000);
    result.ok = answered && status.count() == 1 && status[0][0].toString() == QLatin1String("Message sent");
    result.text = mail.ErrorString();
    const QStringList commands = stub.Commands();
    result.secretSent = commands.contains(QStringLiteral("AUTH LOGIN"));
    // The upgrade came before anything else but the greeting's EHLO.
    if (result.ok && commands.mid(0, 2) != QStringList{"EHLO localhost", "STARTTLS"}) {
        // A mail that was delivered but with the wrong first two commands is turned into a
        // failure. The commands become the text, joined by "|", so that the failed check prints
        // what was really sent.
        result.ok = false;
        result.text = commands.join(QLatin1Char('|'));
    }
    return result;
}

// Runs one handler operation on a thread of its own, as the program does.
QString RunFtpOperation(Mivo::FTP::FtpHandler* handler,
                        const std::function<void(Mivo::FTP::FtpHandler*)>& operation, bool* finished)
{
    // The handler is moved before the thread starts. The thread object itself belongs to the
    // calling thread, and as it is the context of both connections, the lambdas run there, inside
    // WaitFor's event loop. That is why message and ended need no lock.
    QThread thread;
    handler->moveToThread(&thread);
    QString message;
    bool ended = false;
    QObject::connect(handler, &Mivo::FTP::FtpHandler::finished, &thread, [&] {
        *finished = true;
        ended = true;
    });
    // Either signal ends the wait, but only finished sets the caller's flag. After an error the
    // flag keeps its old value, so callers start it at false.
    QObject::connect(handler, &Mivo::FTP::FtpHandler::returnError, &thread, [&](const QString& m) {
        message = m;
        ended = true;
    });
    thread.start();
    // Queued, so the operation runs on the handler's thread once its event loop is up, and not
    // here.
    QMetaObject::invokeMethod(
        handler, [handler, operation] { operation(handler); }, Qt::QueuedConnection);
    EXPECT_TRUE(LabTest::WaitFor([&] { return ended; }, 30000)) << "the FTP operation did not end";
    // The thread is stopped and waited for before the handler is deleted from this side. The
    // function owns the handler it is given; callers pass a new one and must not use it
    // afterwards.
    thread.quit();
    thread.wait(10000);
    delete handler;
    return message;
}

// Lists a directory over FTP from a server with the given certificate.
Result OverFtps(const QString& cert, const QString& key)
{
    Result result;
    FtpTest::FtpTestServer server;
    FtpTest::ServerOptions options;
    options.certificate = cert;
    options.key = key;
    if (!server.Start(options)) {
        result.startError = server.Error();
        return result;
    }
    result.started = true;
    // TLS as the program uses it by default: neither required nor plain allowed by the test.
    server.Configure(true);
    bool finished = false;
    result.text = RunFtpOperation(
        new Mivo::FTP::FtpHandler(), [](Mivo::FTP::FtpHandler* h) { h->ListDirectory(QString(), nullptr); },
        &finished);
    // Only the finished signal counts as success; after an error the flag is still false and the
    // text holds the message.
    result.ok = finished;
    const QStringList verbs = server.Verbs();
    // The user name alone already counts as sent, so a refused certificate must stop the client
    // before USER and not just before PASS.
    result.secretSent = verbs.contains(QStringLiteral("USER")) || verbs.contains(QStringLiteral("PASS"));
    return result;
}

} // namespace

// Runs seven certificate cases over four protocols, 28 runs: the two cases without a reason must
// connect, the other five must be refused.
TEST(LabTls, CertificateTableOverHttpsSmtpAndFtps)
{
    const LabTest::Pki& pki = LabTest::Certificates();
    if (!pki.error.isEmpty()) {
        SKIP_OR_FAIL(pki.error.toStdString());
        return;
    }
    struct Case
    {
        const char* name;
        QString cert, key;
        Trust trust;
        const char* reason; // what the failure says; null: the connection works
    };
    // Each refused row has one thing wrong. The wrong-host and expired certificates are signed by
    // the trusted CA, so only the name or the date can fail; the last row uses the good
    // certificate and takes the trust away.
    const Case cases[] = {
        {"self-signed", pki.selfSignedCert, pki.selfSignedKey, Trust::LabSetting, "is not trusted"},
        {"wrong host name", pki.otherHostCert, pki.otherHostKey, Trust::LabSetting, "for another host name"},
        {"expired", pki.expiredCert, pki.expiredKey, Trust::LabSetting, "has expired"},
        {"another authority", pki.otherCaCert, pki.otherCaKey, Trust::LabSetting, "is not trusted"},
        {"the laboratory's authority, trusted by the setting", pki.serverCert, pki.serverKey,
         Trust::LabSetting, nullptr},
        {"the laboratory's authority, trusted by SSL_CERT_FILE", pki.serverCert, pki.serverKey,
         Trust::CertFileVariable, nullptr},
        {"the laboratory's authority, not trusted", pki.serverCert, pki.serverKey, Trust::SystemOnly,
         "is not trusted"},
    };
    using Protocol = std::function<Result(const QString&, const QString&)>;
    const std::pair<const char*, Protocol> protocols[] = {
        {"HTTPS", OverHttps}, {"SMTP", OverSmtp}, {"SMTP with STARTTLS", OverStartTls}, {"FTPS", OverFtps}};
    for (const Case& c : cases) {
        // Lives for all four protocols of a case and is set before the clients are created inside
        // the runs; its destructor clears the trust before the next case.
        TrustScope trust(c.trust);
        for (const auto& [protocol, run] : protocols) {
            const std::string where = std::string(protocol) + ", " + c.name;
            const Result result = run(c.cert, c.key);
            // The first server that cannot start ends the whole table, with the protocol and case
            // in the message.
            if (!result.started) {
                SKIP_OR_FAIL(where + ": " + result.startError.toStdString());
                return;
            }
            if (!c.reason) {
                EXPECT_TRUE(result.ok) << where << ": " << result.text.toStdString();
                continue;
            }
            EXPECT_FALSE(result.ok) << where;
            // Looks for the reason within the text, as the protocols may word the rest
            // differently.
            EXPECT_TRUE(result.text.contains(QLatin1String(c.reason)))
                << where << ": " << result.text.toStdString();
            EXPECT_FALSE(result.secretSent) << where;
        }
    }
}

TEST(LabTls, RefusedConnectionsSayWhy)
{
    // A port nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    TrustScope trust(Trust::LabSetting);

    TrustSettings().labApiHost = QStringLiteral("127.0.0.1:%1").arg(closed);
    {
        APIUtils client;
        QStringList seen;
        // The prefixes tell the two signals apart. The two requests may be answered in either
        // order, so the checks use contains and not positions.
        QObject::connect(&client, &APIUtils::ServiceUnavailable,
                         [&](const QString& r) { seen << "service:" + r; });
        QObject::connect(&client, &APIUtils::LogInFailure, [&](const QString& m) { seen << "log-in:" + m; });
        client.CheckServiceAvailability();
        client.LogIn(QStringLiteral("a"), QStringLiteral("b"));
        // Waits for both answers and stops the test if one is absent.
        ASSERT_TRUE(LabTest::WaitFor([&] { return seen.size() == 2; }, 20000));
        EXPECT_TRUE(seen.contains(QStringLiteral("service:the server refused the connection")))
            << seen.join('|').toStdString();
        EXPECT_TRUE(
            seen.contains(QStringLiteral("log-in:Server is unavailable: the server refused the connection.")))
            << seen.join('|').toStdString();
    }
    TrustSettings().labApiHost.clear();

    EmailIUtils mail(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("127.0.0.1"), closed, 10000);
    QSignalSpy status(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@x.example"), QStringLiteral("b@x.example"), QStringLiteral("s"),
                  QStringLiteral("t"), {});
    ASSERT_TRUE(LabTest::WaitFor([&] { return status.count() > 0; }, 20000));
    // The mail's error is the bare reason, while the log-in and FTP messages put words around it.
    EXPECT_EQ(mail.ErrorString(), QStringLiteral("the server refused the connection"));

    FtpTest::FtpTestServer unused;
    // The FTP settings are filled in by hand with the closed port, since no FTP server is started
    // here.
    auto& settings = TrustSettings();
    settings.labFtpHost = QStringLiteral("127.0.0.1");
    settings.labFtpPort = closed;
    settings.labFtpUser = QStringLiteral("u");
    settings.labFtpPassword = QStringLiteral("p");
    bool finished = false;
    const QString message = RunFtpOperation(
        new Mivo::FTP::FtpHandler(), [](Mivo::FTP::FtpHandler* h) { h->ListDirectory(QString(), nullptr); },
        &finished);
    // Still false, which shows the listing ended through returnError.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(message.contains(QStringLiteral("the server refused the connection")))
        << message.toStdString();
    settings.labFtpHost.clear();
}
