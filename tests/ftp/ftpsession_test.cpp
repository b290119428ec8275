// Sessions that must fail, and fail in time: a wrong password, a closed port, no server set,
// a server that never answers, TLS against the wrong server; and the secrets that must never
// show up in a log or in the settings file.
#include "ftp/ftptestserver.h"
#include "ftp/handlerrun.h"

#include "applicationsettings/applicationsettings.h"
#include "utils/log.h"

#include <ftpclient/ftpclient.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

#include "support/testutil.h"

using Mivo::FTP::FtpHandler;
using Mivo::Platform::FtpClient;

namespace {

// Shortens the waits for one test and restores the production values afterwards.
class ShortTimeouts
{
public:
    // The waits are static in FtpClient, which lets a test reach the client that a handler uses
    // internally. Both values are in milliseconds.
    ShortTimeouts(int connectMs, int commandMs) { FtpClient::SetTimeouts(connectMs, commandMs); }
    // Runs even when an ASSERT leaves the test early. It sets the production constants, not the
    // values found before, so two of these objects must not be nested.
    ~ShortTimeouts() { FtpClient::SetTimeouts(FtpClient::kConnectTimeoutMs, FtpClient::kCommandTimeoutMs); }
};

// The smallest complete session: connect, log in, list the start directory. It takes server and
// account from the shared settings, so a test has to set those first.
FtpTest::Outcome ListRoot()
{
    return FtpTest::RunHandler(new FtpHandler(),
                               [](FtpHandler* h) { h->ListDirectory(QString(), FtpTest::FakeItem()); });
}

} // namespace

TEST(FtpSession, ProductionWaitsAreThirtyAndSixtySeconds)
{
    EXPECT_EQ(FtpClient::kConnectTimeoutMs, 30000);
    EXPECT_EQ(FtpClient::kCommandTimeoutMs, 60000);
    // The constants alone would not reveal waits still shortened by an earlier test; these two
    // calls read the values in force.
    EXPECT_EQ(FtpClient::ConnectTimeout(), 30000);
    EXPECT_EQ(FtpClient::CommandTimeout(), 60000);
    // An empty directory holds no settings file, so the object shows the built-in defaults and not
    // what a user or another test saved.
    QTemporaryDir documents;
    const Mivo::ApplicationSettings::ApplicationSettings defaults(documents.path().toStdWString());
    EXPECT_TRUE(defaults.labFtpHost.isEmpty());
    EXPECT_EQ(defaults.labFtpPort, 21);
    EXPECT_TRUE(defaults.labFtpUser.isEmpty());
    EXPECT_TRUE(defaults.labFtpPassword.isEmpty());
    EXPECT_FALSE(defaults.labFtpRequireTls);
    // Plain FTP only when the user allows it; no laboratory authority until one is named.
    EXPECT_FALSE(defaults.labFtpAllowPlain);
    EXPECT_TRUE(defaults.labCaFile.isEmpty());
}

// Each part first restores valid settings with Configure and then spoils just one thing, so the
// error can have only that cause.
TEST(FtpSession, FailedSessionsEndInErrorWithinTheirWaits)
{
    FtpTest::FtpTestServer server;
    START_FTP_SERVER(server);
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();

    // A wrong password.
    server.Configure();
    settings.labFtpPassword = QStringLiteral("wrong");
    FtpTest::Outcome out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    // The message has to name the refused command and carry the server's reply; 530 is FTP's code
    // for "not logged in".
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("FTP error: PASS (530"))) << out.message.toStdString();
    EXPECT_EQ(out.endings, 1);
    EXPECT_TRUE(out.listings.isEmpty());

    // A closed port: refused at once.
    QTcpServer probe;
    // Listening without a given port lets the system pick a free one. Once the probe is closed,
    // nothing listens there and a connection is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // Has to be read before close(), since a server that no longer listens reports port 0.
    const quint16 closedPort = probe.serverPort();
    probe.close();
    server.Configure();
    settings.labFtpPort = closedPort;
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    // A refusal is an answer, so the session must not sit out the connect wait as it would with a
    // silent server.
    EXPECT_LT(out.elapsedMs, FtpClient::kConnectTimeoutMs);

    // No server set: no connection is even tried.
    QTcpServer watcher;
    // Listens only to notice a connection that should not happen; the port in the settings leads
    // here while the host is empty.
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    server.Configure();
    settings.labFtpHost.clear();
    settings.labFtpPort = watcher.serverPort();
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(out.message, QStringLiteral("The laboratory's FTP server is not set."));
    EXPECT_FALSE(watcher.waitForNewConnection(200));
    // The settings object is shared by the whole program, so the cleared host must not reach the
    // tests that follow.
    server.Configure();
}

TEST(FtpSession, SilentServerEndsInError)
{
    // The production waits (30 s, 60 s) are checked above; here they are shortened.
    ShortTimeouts shortWaits(1000, 1500);
    // The system completes the TCP connection for a listening port, so the client gets through and
    // then waits in vain for the greeting.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> accepted;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        // The sockets stay open as children of the server. Closing them would end the session by a
        // disconnect instead of by the wait under test.
        while (QTcpSocket* s = silent.nextPendingConnection())
            accepted << s; // accepted and never answered
    });
    FtpTest::FtpTestServer unused;
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // Filled in by hand because no test server is started here whose Configure could do it.
    settings.labFtpHost = QStringLiteral("127.0.0.1");
    settings.labFtpPort = silent.serverPort();
    settings.labFtpUser = QString::fromLatin1(FtpTest::kUser);
    settings.labFtpPassword = QString::fromLatin1(FtpTest::kPassword);
    settings.labFtpRequireTls = false;
    settings.labFtpAllowPlain = true;
    const FtpTest::Outcome out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    // Proves that the client did connect, so the error comes from the silence and not from a
    // refused connection.
    EXPECT_FALSE(accepted.isEmpty());
    EXPECT_LT(out.elapsedMs, 10000);
    // Lower and upper bound belong together: at least 900 ms shows that the shortened wait of 1000
    // ms really passed, with some slack for the timer, and less than 10 seconds shows that the
    // production wait of 30 seconds was not used.
    EXPECT_GE(out.elapsedMs, 900);
}

namespace {

// A certificate authority and a server certificate for 127.0.0.1 made with openssl.
bool MakeCertificates(const QString& dir, const QString& prefix, QString* error)
{
    // Runs one openssl command to its end, because the next one reads its files. On failure the
    // arguments and openssl's own error output go into *error.
    auto run = [&](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.start(QStringLiteral("openssl"), args);
        // waitForFinished also returns false when the program could not be started, so that case
        // is reported the same way as a timeout.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            *error = QStringLiteral("openssl failed: ") + args.join(' ') +
                     QString::fromUtf8(p.readAllStandardError());
            return false;
        }
        return true;
    };
    TestUtil::WriteAll(dir + "/" + prefix + "ext.cnf",
                       "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    // -nodes leaves the private keys without a passphrase; otherwise openssl would ask for one and
    // the unattended run would hang.
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    // The steps build on each other: a self-signed authority, the server's key and request, then
    // the request signed with the authority's key. The && stops at the first failure, and the
    // prefix keeps two sets apart in one directory, such as ourca.pem and otherca.pem.
    return run(QStringList{"req", "-x509"} + ec +
               QStringList{"-keyout", prefix + "ca.key", "-out", prefix + "ca.pem", "-days", "2", "-subj",
                           "/CN=" + prefix + " test authority"}) &&
           run(QStringList{"req"} + ec +
               QStringList{"-keyout", prefix + "server.key", "-out", prefix + "server.csr", "-subj",
                           "/CN=127.0.0.1"}) &&
           run({"x509", "-req", "-in", prefix + "server.csr", "-CA", prefix + "ca.pem", "-CAkey",
                prefix + "ca.key", "-CAcreateserial", "-out", prefix + "server.pem", "-days", "2", "-extfile",
                prefix + "ext.cnf"});
}

} // namespace

TEST(FtpSession, RequiredTlsWorksOnlyWithTheTrustedServer)
{
    QTemporaryDir certs;
    QString error;
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
        SKIP_OR_FAIL("openssl is missing");
    }
    ASSERT_TRUE(MakeCertificates(certs.path(), QStringLiteral("our"), &error)) << error.toStdString();
    // Made the same way and for the same address, so only the signing authority distinguishes this
    // server from ours.
    ASSERT_TRUE(MakeCertificates(certs.path(), QStringLiteral("other"), &error)) << error.toStdString();
    FtpClient::SetCaCertificatesFile(certs.path() + QStringLiteral("/ourca.pem"));
    struct Restore
    {
        // The authority file is static in the client and would affect later tests; the destructor
        // resets it even when an ASSERT ends this test early.
        ~Restore() { FtpClient::SetCaCertificatesFile(QString()); }
    } restore;

    // An empty prefix starts a server without a certificate, which is the plain server used
    // further down.
    auto serve = [&](FtpTest::FtpTestServer& server, const QString& prefix) {
        FtpTest::ServerOptions options;
        if (!prefix.isEmpty()) {
            options.certificate = certs.path() + "/" + prefix + "server.pem";
            options.key = certs.path() + "/" + prefix + "server.key";
        }
        return server.Start(options);
    };

    // End to end with our own authority: a listing, an upload and a download.
    FtpTest::FtpTestServer trusted;
    // A TLS server that cannot start may be due to the machine, so this goes through SKIP_OR_FAIL.
    // Once it has run, the later servers have no such excuse and use ASSERT_TRUE.
    if (!serve(trusted, QStringLiteral("our"))) {
        SKIP_OR_FAIL(trusted.Error().toStdString());
    }
    FtpTest::PutServerFile(trusted, QStringLiteral("c/m/m_aligner_test.qel"), QByteArray(3000, 'q'));
    trusted.Configure(true);
    FtpTest::Outcome out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    ASSERT_EQ(out.listings.size(), 1);
    EXPECT_EQ(FtpTest::Names(out.listings[0]), QStringList{"c"});
    QTemporaryDir local;
    auto* download = new FtpHandler();
    // LocalPath() gives access to the handler's own value, so the target has to be set before the
    // handler runs.
    download->LocalPath() = local.path() + QStringLiteral("/got.qel");
    out = FtpTest::RunHandler(download, [](FtpHandler* h) {
        h->DownloadSelectedFile(QStringLiteral("c/m"), QStringLiteral("m_aligner_test.qel"));
    });
    EXPECT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(TestUtil::ReadAll(local.path() + QStringLiteral("/got.qel")), QByteArray(3000, 'q'));
    EXPECT_TRUE(trusted.Verbs().contains(QStringLiteral("AUTH")));
    // AUTH secures only the control connection; PROT extends the protection to the data
    // connections that carry listings and files.
    EXPECT_TRUE(trusted.Verbs().contains(QStringLiteral("PROT")));
    EXPECT_TRUE(trusted.Verbs().contains(QStringLiteral("RETR")));

    // A plain server, and a server whose certificate another authority signed: both fail
    // before the account or the password is sent.
    FtpTest::FtpTestServer plain;
    ASSERT_TRUE(serve(plain, QString())) << plain.Error().toStdString();
    FtpTest::FtpTestServer stranger;
    ASSERT_TRUE(serve(stranger, QStringLiteral("other"))) << stranger.Error().toStdString();
    for (FtpTest::FtpTestServer* server : {&plain, &stranger}) {
        server->Configure(true);
        out = ListRoot();
        EXPECT_EQ(out.ending, QStringLiteral("error"));
        // The record holds the commands the server received, so a missing USER shows that the
        // client gave up before naming the account.
        const QStringList verbs = server->Verbs();
        EXPECT_FALSE(verbs.contains(QStringLiteral("USER"))) << verbs.join(' ').toStdString();
        EXPECT_FALSE(verbs.contains(QStringLiteral("PASS"))) << verbs.join(' ').toStdString();
        // The two failures need different messages: one server offers no encryption, the other
        // offers it with a certificate that our authority did not sign.
        EXPECT_TRUE(out.message.contains(server == &plain ? QStringLiteral("does not offer an encrypted")
                                                          : QStringLiteral("is not trusted")))
            << out.message.toStdString();
    }

    // With plain FTP allowed, a server without TLS is used as it is; one that offers TLS still
    // gets it, its certificate checked as before.
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    plain.Configure(false);
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_TRUE(plain.Verbs().contains(QStringLiteral("AUTH")));
    stranger.Configure(false);
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_FALSE(stranger.Verbs().contains(QStringLiteral("PASS")));
    trusted.Configure(false);
    // The server's record includes the sessions above, so the test looks for exactly one more PROT
    // than before, not just for its presence.
    const int protections = trusted.Verbs().count(QStringLiteral("PROT"));
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(trusted.Verbs().count(QStringLiteral("PROT")), protections + 1);
    // Required TLS outweighs the permission.
    plain.Configure(false);
    settings.labFtpRequireTls = true;
    // The permitted plain session above already sent USER here, so only an unchanged count shows
    // that this session stopped before the login.
    const int users = plain.Verbs().count(QStringLiteral("USER"));
    out = ListRoot();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(plain.Verbs().count(QStringLiteral("USER")), users);
    settings.labFtpRequireTls = false;
}

// Captures the log during one good and one failing session, then searches it for the secrets, and
// afterwards does the same with the saved settings.
TEST(FtpSession, PasswordAndAccountReachNoLogNorSettingsFile)
{
    // The handler can be called from whichever thread writes to the log, so the list is guarded.
    std::mutex mutex;
    QStringList logged;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        logged << QString::fromStdString(text);
    });
    FtpTest::FtpTestServer server;
    // The log handler refers to local variables of this test, so it has to be put back before any
    // exit, including this early one.
    if (!server.Start()) {
        Mivo::Utils::SetLogHandler(previous);
        SKIP_OR_FAIL(server.Error().toStdString());
    }
    server.Configure();
    FtpTest::PutServerFile(server, QStringLiteral("x.qel"), "x");
    QTemporaryDir local;
    auto* download = new FtpHandler();
    download->LocalPath() = local.path() + QStringLiteral("/x.qel");
    const FtpTest::Outcome good = FtpTest::RunHandler(download, [](FtpHandler* h) {
        // This download also renames the file on the server, which puts an RNFR command with a
        // file name into the log for the check below.
        h->BlockAndDownloadSelectedModelFile(QString(), QStringLiteral("x.qel"), nullptr);
    });
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The wrong password contains the right one, so a single search for kPassword finds a leak
    // from either session.
    settings.labFtpPassword = QStringLiteral("wrong-") + QString::fromLatin1(FtpTest::kPassword);
    const FtpTest::Outcome bad = ListRoot();
    server.Configure();
    // Put back before the checks, so that the list is complete and no longer changes while it is
    // read.
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_EQ(good.ending, QStringLiteral("finished")) << good.message.toStdString();
    EXPECT_EQ(bad.ending, QStringLiteral("error"));

    const QString all = logged.join('\n');
    // The client's whole conversation went to the log, masked.
    EXPECT_TRUE(all.contains(QStringLiteral("FtpClient > PASS ***")));
    EXPECT_TRUE(all.contains(QStringLiteral("FtpClient > USER ***")));
    // An unmasked argument proves that real commands were captured; the searches for secrets would
    // also succeed on an empty log.
    EXPECT_TRUE(all.contains(QStringLiteral("RNFR x.qel")));
    EXPECT_FALSE(all.contains(QString::fromLatin1(FtpTest::kPassword)));
    EXPECT_FALSE(all.contains(QString::fromLatin1(FtpTest::kUser)));
    EXPECT_FALSE(bad.message.contains(QString::fromLatin1(FtpTest::kPassword)));

    // The settings file holds the server and the account, never the password; the password
    // comes back from the owner-only credentials file.
    QTemporaryDir documents;
    {
        Mivo::ApplicationSettings::ApplicationSettings saved(documents.path().toStdWString());
        // The values set here differ from the defaults, such as port 2121 instead of 21, so a
        // field that was not saved or not loaded shows up below.
        saved.labFtpHost = QStringLiteral("ftp.example.org");
        saved.labFtpPort = 2121;
        saved.labFtpUser = QStringLiteral("account-name");
        saved.labFtpPassword = QString::fromLatin1(FtpTest::kPassword);
        saved.labFtpRequireTls = true;
        saved.labFtpAllowPlain = true;
        saved.labCaFile = QStringLiteral("/etc/lab/Our Lab Root.pem");
        ASSERT_TRUE(saved.Save());
        const QByteArray settingsXml =
            TestUtil::ReadAll(QString::fromStdWString(saved.GetSettingsFilePath()));
        EXPECT_TRUE(settingsXml.contains("<Laboratory>"));
        EXPECT_TRUE(settingsXml.contains("<LabFtpHost Value=\"ftp.example.org\"/>"));
        EXPECT_FALSE(settingsXml.contains(FtpTest::kPassword));
        // Even an element with an empty or altered password would be wrong here, so its name is
        // searched for as well.
        EXPECT_FALSE(settingsXml.contains("LabFtpPassword"));
        const QString credentials = QString::fromStdWString(saved.GetCredentialsFilePath());
        EXPECT_TRUE(TestUtil::ReadAll(credentials).contains(FtpTest::kPassword));
        // The mask keeps only the read bits of group and others, and both have to be off.
        EXPECT_EQ(QFile::permissions(credentials) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    }
    // A second object on the same directory starts without the first one's memory, so whatever it
    // holds beyond the defaults came from the two files.
    Mivo::ApplicationSettings::ApplicationSettings loaded(documents.path().toStdWString());
    EXPECT_EQ(loaded.labFtpHost, QStringLiteral("ftp.example.org"));
    EXPECT_EQ(loaded.labFtpPort, 2121);
    EXPECT_EQ(loaded.labFtpUser, QStringLiteral("account-name"));
    EXPECT_EQ(loaded.labFtpPassword, QString::fromLatin1(FtpTest::kPassword));
    EXPECT_TRUE(loaded.labFtpRequireTls);
    EXPECT_TRUE(loaded.labFtpAllowPlain);
    EXPECT_EQ(loaded.labCaFile, QStringLiteral("/etc/lab/Our Lab Root.pem"));
}
