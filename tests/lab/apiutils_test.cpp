// The laboratory API client against the HTTPS stub: what each request sends, what each reply
// leaves in the settings and announces, TLS refusals, silence, and secrets kept out of logs.
#include "applicationsettings/applicationsettings.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"
#include "net/apiutils.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Utils::APIUtils;
using LabTest::ApiStub;
using LabTest::Response;

namespace {

// RepliesTable compares these by address to choose the HTTP method, so a table row must name the
// constant and not spell out the same path.
const char kLogin[] = "/api/public/user/clients/logins";
const char kList[] = "/api/model/models";
const char kInfo[] = "/api/users/info";

// One settings object is shared by the tests and the client, so what one test leaves there is seen
// by the next. Tests that depend on the login state set it themselves before they send.
Mivo::ApplicationSettings::ApplicationSettings& LabSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Works in memory alone: the flag, token and user id go together and nothing is saved to disk.
void LogOut()
{
    LabSettings().laboratoryLoggedIn = false;
    LabSettings().laboratoryToken.clear();
    LabSettings().laboratoryUserId.clear();
}

// Gives the client a login without a request to the server. The user id stays as it was.
void LogInAs(const QString& token)
{
    LabSettings().laboratoryLoggedIn = true;
    LabSettings().laboratoryToken = token;
}

// A macro and not a function, because its return has to leave the test body itself: nothing after
// it may run against a stub that did not start. The extra arguments go to Start(), and the
// do/while makes it one statement.
#define START_STUB(stub, ...)                                                                                \
    do {                                                                                                     \
        if (!(stub).Start(__VA_ARGS__)) {                                                                    \
            SKIP_OR_FAIL((stub).Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// Every signal of the client, in the order received.
struct Signals
{
    // The lambdas hold a pointer to this object, so it must stay where it was built and not be
    // copied or moved. The connections name no receiver, so they last as long as the client does.
    explicit Signals(APIUtils& client)
    {
        // Builds a slot that records a fixed name. Signals with an argument get their own lambda
        // that appends it, as in "LogInFailure:Wrong password", so a test can compare the text or
        // file name too.
        auto note = [this](const QString& what) { return [this, what]() { seen << what; }; };
        QObject::connect(&client, &APIUtils::LogInSuccess, note("LogInSuccess"));
        QObject::connect(&client, &APIUtils::LogInFailure, [this](const QString& m) { seen << "LogInFailure:" + m; });
        QObject::connect(&client, &APIUtils::ModelListAvaiable, note("ModelListAvaiable"));
        QObject::connect(&client, &APIUtils::ModelFileAvaiable, [this](const QString& f) { seen << "ModelFile:" + f; });
        QObject::connect(&client, &APIUtils::ModelFileFailure, [this](const QString& f) { seen << "Failure:" + f; });
        QObject::connect(&client, &APIUtils::ServiceAvailable, note("ServiceAvailable"));
        QObject::connect(&client, &APIUtils::ServiceUnavailable, note("ServiceUnavailable"));
        QObject::connect(&client, &APIUtils::UserInfoAvailable, note("UserInfoAvailable"));
        QObject::connect(&client, &APIUtils::UserInfoUnavailable, note("UserInfoUnavailable"));
        QObject::connect(&client, &APIUtils::Finish, note("Finish"));
    }
    // Tests clear this between steps; otherwise a wait for "Finish" would be met by the previous
    // one.
    QStringList seen;
};

} // namespace

// The rows run in order against the same settings, so the login made by "log-in, token" carries
// over to the user info and list rows after it. Moving or inserting a row changes both the
// expected settings and the request indexes checked at the end.
TEST(LabApi, RepliesTable)
{
    ApiStub stub;
    START_STUB(stub);
    LabTest::UseApi(stub.Port());
    LogOut();

    struct Case
    {
        const char* name;
        std::function<void(APIUtils&)> send;
        const char* path;
        QString reply;
        // An empty list means that no signal at all may come.
        QStringList expected;
        bool loggedIn;      // afterwards
        const char* token;  // afterwards
        const char* userId; // afterwards
    };
    // The service check posts an empty login form to the login path. A reply with a message, even
    // a refusal, shows that the service is up, while an empty body counts as unavailable.
    const auto check = [](APIUtils& c) { c.CheckServiceAvailability(); };
    const auto logIn = [](APIUtils& c) { c.LogIn(QStringLiteral("a@b.org"), QStringLiteral("pw")); };
    const auto info = [](APIUtils& c) { c.RequestUserInfo(); };
    const auto list = [](APIUtils& c) { c.RequestModelList(); };
    // The less obvious rows: a token in answer to a service check is neither announced nor stored;
    // a log-in reply with neither token nor message gives no signal; a user id counts only as a
    // positive JSON number, so 42 is stored as "42" but 0, -5 and the text "17" are refused; and a
    // model list that is an object is still announced, but leaves the list empty.
    const std::vector<Case> cases = {
        {"check, message only", check, kLogin, R"({"message":"Bad credentials"})", {"ServiceAvailable"}, false, "", ""},
        {"check, empty body", check, kLogin, "", {"ServiceUnavailable"}, false, "", ""},
        {"check, token", check, kLogin, R"({"token":"t0"})", {}, false, "", ""},
        {"log-in, message", logIn, kLogin, R"({"message":"Wrong password"})", {"LogInFailure:Wrong password"}, false,
         "", ""},
        {"log-in, empty object", logIn, kLogin, "{}", {}, false, "", ""},
        {"log-in, not JSON", logIn, kLogin, "<html>", {}, false, "", ""},
        {"log-in, token", logIn, kLogin, R"({"token":"tok-123"})", {"LogInSuccess"}, true, "tok-123", ""},
        {"user info, id", info, kInfo, R"({"id":42,"name":"x"})", {"UserInfoAvailable"}, true, "tok-123", "42"},
        {"user info, no id", info, kInfo, R"({"name":"x"})", {"UserInfoUnavailable"}, true, "tok-123", ""},
        {"user info, id 0", info, kInfo, R"({"id":0})", {"UserInfoUnavailable"}, true, "tok-123", ""},
        {"user info, negative", info, kInfo, R"({"id":-5})", {"UserInfoUnavailable"}, true, "tok-123", ""},
        {"user info, text id", info, kInfo, R"({"id":"17"})", {"UserInfoUnavailable"}, true, "tok-123", ""},
        {"user info, empty", info, kInfo, "", {"UserInfoUnavailable"}, true, "tok-123", ""},
        {"list, array", list, kList, R"([{"barcode":"1"},{"barcode":"2"}])", {"ModelListAvaiable"}, true, "tok-123",
         ""},
        {"list, object", list, kList, R"({"barcode":"1"})", {"ModelListAvaiable"}, true, "tok-123", ""},
    };
    // Each row gets a new client and recorder, so a signal from one row can't be counted in the
    // next. The login flag and token are kept on purpose.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is between pointers, which works because the rows store the constants
        // themselves. Several rows use the same path, so the reply set last has to be the one in
        // force.
        stub.Route(c.path == kLogin ? "POST" : "GET", c.path, Response{200, c.reply});
        APIUtils client;
        Signals spy(client);
        // The user id belongs to one reply: each case starts without it.
        LabSettings().laboratoryUserId.clear();
        c.send(client);
        if (c.expected.isEmpty()) {
            // Nothing may come: a wrong signal has the time to arrive.
            EXPECT_TRUE(TestUtil::StaysTrue([&] { return spy.seen.isEmpty(); }, 1500));
        } else {
            // EXPECT and not ASSERT, so that a row without its signal is reported and the
            // remaining rows still run.
            EXPECT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }, 15000)) << "no signal";
            // A second signal would come now, if ever.
            EXPECT_TRUE(TestUtil::StaysTrue([&] { return spy.seen.size() == 1; }, 50));
        }
        EXPECT_EQ(spy.seen, c.expected);
        EXPECT_EQ(LabSettings().laboratoryLoggedIn, c.loggedIn);
        EXPECT_EQ(LabSettings().laboratoryToken, QLatin1String(c.token));
        EXPECT_EQ(LabSettings().laboratoryUserId, QLatin1String(c.userId));
        if (QString::fromLatin1(c.name) == QStringLiteral("list, array")) {
            EXPECT_EQ(client.GetModelList().size(), 2);
        }
        if (QString::fromLatin1(c.name) == QStringLiteral("list, object")) {
            EXPECT_TRUE(client.GetModelList().isEmpty());
        }
    }

    // What went over the wire: the forms with their content type, the bearer token.
    const QList<QJsonObject> requests = stub.Requests();
    // The indexes below rely on one request for each row, in table order. ASSERT stops the test
    // before a short list could be read past its end.
    ASSERT_EQ(requests.size(), int(cases.size()));
    EXPECT_EQ(requests[0].value("method").toString(), "POST");
    EXPECT_EQ(requests[0].value("body").toString(), "email=&password=");
    EXPECT_EQ(requests[0].value("headers").toObject().value("Content-Type").toString(),
              "application/x-www-form-urlencoded");
    // Row 3 is "log-in, message". It runs before a token exists, so its request must carry no
    // Authorization header.
    EXPECT_EQ(requests[3].value("body").toString(), "email=a%40b.org&password=pw");
    EXPECT_FALSE(requests[3].value("headers").toObject().contains("Authorization"));
    EXPECT_EQ(requests[7].value("path").toString(), kInfo);
    EXPECT_EQ(requests[7].value("headers").toObject().value("Authorization").toString(), "Bearer tok-123");
    // Row 13 is "list, array": the token received in row 6 is still being sent.
    EXPECT_EQ(requests[13].value("headers").toObject().value("Authorization").toString(), "Bearer tok-123");
    LogOut();
}

TEST(LabApi, FormAndBarcodeAreFullyEncoded)
{
    // "+", "&", "=" and spaces must reach the server as the user typed them.
    struct FormCase
    {
        QString email, password;
        QByteArray body;
    };
    // Expected bodies are written out byte by byte. In "p&s =%" the "&" becomes %26, the space %20
    // (not "+"), "=" %3D and "%" %25. Letters outside ASCII go as their UTF-8 bytes, so "żó" gives
    // four escapes, while "~._-" stays as it is.
    for (const FormCase& c : {FormCase{"", "", "email=&password="},
                              FormCase{"a+b@x.org", "p&s =%", "email=a%2Bb%40x.org&password=p%26s%20%3D%25"},
                              FormCase{QString::fromUtf8("żó"), "~._-", "email=%C5%BC%C3%B3&password=~._-"}})
        EXPECT_EQ(APIUtils::LogInForm(c.email, c.password), c.body) << c.email.toStdString();

    ApiStub stub;
    START_STUB(stub);
    LabTest::UseApi(stub.Port());
    // A download is sent only when logged in, so a token is set without going through a log-in.
    LogInAs(QStringLiteral("tok"));
    QTemporaryDir dir;
    APIUtils client;
    Signals spy(client);
    // Two downloads through one client: each URL carries its own barcode, encoded.
    client.DownloadModelFile(QStringLiteral("AB 12/3?x#y"), dir.filePath("one.qel"));
    // No reply is set up for the download paths, since just the request paths matter here.
    // "Finish" is the signal to wait for because it also ends a download that failed.
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.contains("Finish"); }));
    spy.seen.clear();
    client.DownloadModelFile(QStringLiteral("777"), dir.filePath("two.qel"));
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.contains("Finish"); }));
    // ".." would leave the model's path; nothing is sent for it.
    spy.seen.clear();
    // Encoding can't help here, as dots are not escaped: the path would become
    // /api/model/models/../download. The client has to refuse the barcode, and it reports that
    // like other failed downloads, with "Failure:" and then "Finish".
    client.DownloadModelFile(QStringLiteral(".."), dir.filePath("three.qel"));
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.contains("Finish"); }));
    EXPECT_TRUE(spy.seen.contains("Failure:" + dir.filePath("three.qel")));
    const QList<QJsonObject> requests = stub.Requests();
    // Three downloads were asked for, but two requests arrived: the one for ".." was not sent.
    ASSERT_EQ(requests.size(), 2);
    // Left raw, the "/" would add a path segment, "?" would start a query and "#" would cut off
    // the rest as a fragment. Escaped, "AB 12/3?x#y" stays one segment before "/download".
    EXPECT_EQ(requests[0].value("path").toString(), "/api/model/models/AB%2012%2F3%3Fx%23y/download");
    EXPECT_EQ(requests[1].value("path").toString(), "/api/model/models/777/download");
    LogOut();
}

// The stub runs although no request is expected, so that one sent by mistake while logged out
// would show in its log.
TEST(LabApi, LoggedOutOrUnconfiguredSendsNothing)
{
    ApiStub stub;
    START_STUB(stub);
    LabTest::UseApi(stub.Port());
    LogOut();
    QTemporaryDir dir;
    {
        APIUtils client;
        Signals spy(client);
        client.RequestModelList();
        client.RequestUserInfo();
        client.DownloadModelFile(QStringLiteral("1"), dir.filePath("m.qel"));
        // First waits for two signals, then checks that no third follows. The list and user info
        // requests return without a signal when logged out, so both signals come from the
        // download.
        EXPECT_TRUE(LabTest::WaitFor([&] { return spy.seen.size() >= 2; }, 15000));
        EXPECT_TRUE(TestUtil::StaysTrue([&] { return spy.seen.size() == 2; }, 300));
        // Only the download says it failed, so a waiting progress window closes.
        EXPECT_EQ(spy.seen, QStringList({"Failure:" + dir.filePath("m.qel"), "Finish"}));
        // A refused download must not leave an empty file behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("m.qel")));
    }
    // No host, or a host setting that is more than a host: no request at all.
    for (const char* host : {"", "  ", "user:pw@127.0.0.1", "127.0.0.1/evil", "127.0.0.1?x", "http://x"}) {
        // The setting is changed between rounds without a restart, so BaseUrl() has to read it
        // afresh.
        LabSettings().labApiHost = QLatin1String(host);
        EXPECT_FALSE(APIUtils::BaseUrl().isValid()) << host;
        APIUtils client;
        Signals spy(client);
        client.CheckServiceAvailability();
        client.LogIn(QStringLiteral("a"), QStringLiteral("b"));
        // Both calls must answer even with no usable host, or the caller would wait forever. The
        // comparison below also fixes their order, which is the order of the calls.
        ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.size() == 2; })) << host;
        EXPECT_EQ(spy.seen,
                  QStringList({"ServiceUnavailable",
                               "LogInFailure:Server is unavailable: the laboratory's server is not set."}))
            << host;
    }
    // Covers the logged-out calls above: the stub has recorded nothing at all.
    EXPECT_TRUE(stub.LogText().isEmpty());
    LabSettings().labApiHost = QStringLiteral("lab.example.org:8443");
    EXPECT_EQ(APIUtils::BaseUrl(), QUrl(QStringLiteral("https://lab.example.org:8443")));
    LabSettings().labApiHost.clear();
}

TEST(LabApi, ProgressTable)
{
    struct Case
    {
        qlonglong received, total, percent;
    };
    // The percentage is received * 100 / total, so 1 of 4 gives 25. A total of -1 or 0 gives 0 and
    // avoids a division by zero, and 10 of 5 is held at 100 instead of 200.
    for (const Case& c : {Case{250, 1000, 25}, Case{1000, 1000, 100}, Case{0, 1000, 0}, Case{1099, 1099, 100},
                          Case{50, -1, 0}, Case{3, 0, 0}, Case{1, 4, 25}, Case{4, 4, 100}, Case{10, 5, 100}})
        EXPECT_EQ(APIUtils::ProgressPercent(c.received, c.total), c.percent) << c.received << "/" << c.total;

    APIUtils client;
    QList<QList<qlonglong>> ranges;
    QList<qlonglong> values;
    QObject::connect(&client, &APIUtils::SetProgressRange, [&](qlonglong a, qlonglong b) { ranges << QList<qlonglong>{a, b}; });
    QObject::connect(&client, &APIUtils::SetProgress, [&](qlonglong v) { values << v; });
    // Called directly, without a download. The first report, 25 percent, sends the range 25 to 100
    // and then the value; the second sends just its value, so one range and two values are
    // expected.
    client.ReportedProgress(250, 1000);
    client.ReportedProgress(1000, 1000);
    EXPECT_EQ(ranges, (QList<QList<qlonglong>>{{25, 100}}));
    EXPECT_EQ(values, (QList<qlonglong>{25, 100}));
}

// Each refusal must name its own reason, leave the settings logged out and stop before the form is
// sent.
TEST(LabApi, OnlyTheTrustedCaAndTheRightHostAreAccepted)
{
    const LabTest::Pki& pki = LabTest::Certificates();
    struct Case
    {
        const char* name;
        QString cert, key;
        const char* reason;
    };
    for (const Case& c :
         {Case{"another CA", pki.otherCaCert, pki.otherCaKey, "the server's certificate is not trusted"},
          Case{"another host name", pki.otherHostCert, pki.otherHostKey,
               "the server's certificate is for another host name"}}) {
        ApiStub stub;
        START_STUB(stub, c.cert, c.key);
        // This stub would grant the log-in. If the client accepted the certificate, the token
        // would appear in the settings and the checks below would fail.
        stub.Route("POST", kLogin, Response{200, R"({"token":"stolen"})"});
        LabTest::UseApi(stub.Port());
        // Without this, a login left by an earlier test could make the settings checks below fail.
        LogOut();
        APIUtils client;
        Signals spy(client);
        client.LogIn(QStringLiteral("a@b.org"), QStringLiteral("secret"));
        ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); })) << c.name;
        EXPECT_EQ(spy.seen,
                  QStringList{QStringLiteral("LogInFailure:Server is unavailable: %1.").arg(c.reason)})
            << c.name;
        EXPECT_FALSE(LabSettings().laboratoryLoggedIn) << c.name;
        EXPECT_TRUE(LabSettings().laboratoryToken.isEmpty()) << c.name;
        // The form never left the client.
        EXPECT_FALSE(stub.LogText().contains("secret")) << c.name;
    }
    // The same stub with the trusted certificate is accepted.
    ApiStub good;
    // The control for the two refusals: with the same steps and the stub's default certificate the
    // log-in succeeds, so the certificate was what stopped the others.
    START_STUB(good);
    good.Route("POST", kLogin, Response{200, R"({"token":"fine"})"});
    LabTest::UseApi(good.Port());
    APIUtils client;
    Signals spy(client);
    client.LogIn(QStringLiteral("a@b.org"), QStringLiteral("secret"));
    ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }));
    EXPECT_EQ(spy.seen, QStringList{"LogInSuccess"});
    LogOut();
}

TEST(LabApi, SilentServersEndInAFailure)
{
    // Must be read before the next line changes it. The timeout is static and so shared by all
    // clients, which is why the test puts 60000 back at the end.
    EXPECT_EQ(APIUtils::SilenceTimeout(), 60000);
    APIUtils::SetSilenceTimeout(1500);
    // A server that accepts the connection and never says a word (not even the TLS handshake).
    QTcpServer mute;
    // No port is given, so the system picks a free one, and serverPort() is read once the server
    // listens.
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    // Holding the sockets keeps the connections open, since a closed one would be an error and not
    // silence. The vector is declared after the server and so destroyed first: each socket then
    // removes itself from its parent, and the server doesn't delete it again.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&mute, &QTcpServer::newConnection, [&] {
        // One newConnection signal may stand for several waiting connections, so the loop takes
        // them until none is left.
        while (QTcpSocket* s = mute.nextPendingConnection())
            held.emplace_back(s);
    });
    LabTest::UseApi(mute.serverPort());
    {
        APIUtils client;
        Signals spy(client);
        QElapsedTimer clock;
        clock.start();
        client.CheckServiceAvailability();
        ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }, 20000));
        EXPECT_EQ(spy.seen, QStringList{"ServiceUnavailable"});
        // Far below the default of 60000 and above the 1500 set here, with room for a slow
        // machine: it shows that the shortened timeout was the one used.
        EXPECT_LT(clock.elapsed(), 15000);
    }
    // A stub that takes the request and never answers it.
    ApiStub stub;
    START_STUB(stub);
    // Here the TLS handshake completes and the request is taken, so this covers the wait for a
    // reply, where the mute server above covered the wait for a connection.
    Response silent;
    silent.mode = "silent";
    stub.Route("POST", kLogin, silent);
    LabTest::UseApi(stub.Port());
    {
        APIUtils client;
        Signals spy(client);
        client.LogIn(QStringLiteral("a@b.org"), QStringLiteral("pw"));
        ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }, 20000));
        // A failed log-in tells the user the reason, while the service check above gives a signal
        // without one.
        EXPECT_EQ(spy.seen,
                  QStringList{"LogInFailure:Server is unavailable: the server did not answer in time."});
    }
    // Later tests in the same process would otherwise run with the short timeout.
    APIUtils::SetSilenceTimeout(60000);
}

TEST(LabApi, SecretsStayOutOfLogsAndSettings)
{
    const QString password = QStringLiteral("Hunter2-very-secret");
    const QString token = QStringLiteral("tok-4f9a8b7c6d");
    ApiStub stub;
    START_STUB(stub);
    // Two replies for one path: this one is the general answer, and the next applies when the body
    // is exactly the right form. The password can be appended unescaped because it has just
    // letters, digits and hyphens.
    stub.Route("POST", kLogin, Response{200, R"({"message":"Wrong password"})"});
    stub.Route("POST", kLogin, Response{200, QStringLiteral(R"({"token":"%1"})").arg(token)},
               QStringLiteral("email=me%40lab.org&password=") + password);
    stub.Route("GET", kInfo, Response{200, R"({"id":9})"});
    // An error status, so that the client has a failure to log.
    stub.Route("GET", kList, Response{500, "oops"});
    LabTest::UseApi(stub.Port());
    LogOut();
    // With this set, the login name is expected in the saved file, so the search below shows that
    // secrets are left out while the name is kept.
    LabSettings().rememberLaboratoryLogin = true;
    LabSettings().laboratoryLogin = QStringLiteral("me@lab.org");

    // Started before the client exists, so that what it logs from its first step on is searched.
    LabTest::OutputCapture capture;
    {
        APIUtils client;
        Signals spy(client);
        // The wrong password contains the right one, so the same search also finds a leak from the
        // failed attempt.
        client.LogIn(QStringLiteral("me@lab.org"), QStringLiteral("wrong ") + password);
        ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }));
        client.LogIn(QStringLiteral("me@lab.org"), password);
        // Looks for the name because the failure of the first attempt is already in the list. The
        // requests that follow need the token, so they have to wait for this.
        ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.contains("LogInSuccess"); }));
        client.RequestUserInfo();
        client.RequestModelList();
        QTemporaryDir dir;
        client.DownloadModelFile(QStringLiteral("404"), dir.filePath("x.qel"));
        // The list is announced even after the 500 reply, so its signal can be waited for.
        ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.contains("Finish") && spy.seen.contains("ModelListAvaiable"); }));
    }
    EXPECT_EQ(LabSettings().laboratoryToken, token);
    ASSERT_TRUE(LabSettings().Save());
    const QByteArray xml = TestUtil::ReadAll(QString::fromStdWString(LabSettings().GetSettingsFilePath()));
    EXPECT_TRUE(xml.contains("me@lab.org"));
    const QString log = capture.Text();
    // Shows that the capture does hold the client's error output. Without it, an empty capture
    // would pass the checks below.
    EXPECT_TRUE(log.contains("Error code = ")) << log.toStdString();
    // "Bearer" is searched for as well, to catch a logged Authorization header. The same three
    // texts must be missing from the settings file.
    for (const QString& secret : {password, token, QStringLiteral("Bearer")}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(xml.contains(secret.toUtf8())) << secret.toStdString();
    }
    LogOut();
}

// Uses its own settings objects in a temporary folder, so the shared instance is not touched.
TEST(LabApi, ApiHostIsKeptInTheSettingsFile)
{
    QTemporaryDir documents;
    {
        // The inner scope ends this object before the second one is built, so the values read back
        // can come only from the file.
        Mivo::ApplicationSettings::ApplicationSettings saved(documents.path().toStdWString());
        EXPECT_TRUE(saved.labApiHost.isEmpty());
        saved.labApiHost = QStringLiteral("api.lab.example:8443");
        saved.laboratoryToken = QStringLiteral("in-memory-token");
        saved.laboratoryUserId = QStringLiteral("31");
        ASSERT_TRUE(saved.Save());
        const QByteArray xml = TestUtil::ReadAll(QString::fromStdWString(saved.GetSettingsFilePath()));
        EXPECT_TRUE(xml.contains("<LabApiHost Value=\"api.lab.example:8443\"/>"));
        EXPECT_FALSE(xml.contains("in-memory-token"));
    }
    // The host comes back, but the token and user id set before saving do not: they live in memory
    // only, and a new start is logged out.
    Mivo::ApplicationSettings::ApplicationSettings loaded(documents.path().toStdWString());
    EXPECT_EQ(loaded.labApiHost, QStringLiteral("api.lab.example:8443"));
    EXPECT_FALSE(loaded.laboratoryLoggedIn);
    EXPECT_TRUE(loaded.laboratoryToken.isEmpty());
    EXPECT_TRUE(loaded.laboratoryUserId.isEmpty());
}

TEST(LabApi, ServiceCheckAndLogInOutstandingTogetherAreEachAnswered)
{
    ApiStub stub;
    START_STUB(stub);
    // The general reply answers the service check, whose form is empty. The next one, tied to its
    // exact body, answers the log-in, so each request gets a different reply on the same path.
    stub.Route("POST", kLogin, Response{200, R"({"message":"Missing credentials"})"});
    stub.Route("POST", kLogin, Response{200, R"({"token":"both"})"}, QStringLiteral("email=u&password=p"));
    stub.Route("GET", kInfo, Response{200, R"({"id":5})"});
    LabTest::UseApi(stub.Port());
    LogOut();
    APIUtils client;
    Signals spy(client);
    // The user clicks "Log in" before the window's service check has its answer.
    client.CheckServiceAvailability();
    client.LogIn(QStringLiteral("u"), QStringLiteral("p"));
    // The two replies may arrive in either order, so the names are looked up and the list is not
    // compared as a whole.
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.seen.size() == 2; }));
    EXPECT_TRUE(spy.seen.contains("ServiceAvailable"));
    EXPECT_TRUE(spy.seen.contains("LogInSuccess"));
    EXPECT_EQ(LabSettings().laboratoryToken, QStringLiteral("both"));
    // Two asks for the user information while one is outstanding make one request.
    spy.seen.clear();
    // Both calls are made before the event loop runs again, so the first can't have been answered
    // when the second comes.
    client.RequestUserInfo();
    client.RequestUserInfo();
    ASSERT_TRUE(LabTest::WaitFor([&] { return !spy.seen.isEmpty(); }));
    // Leaves time for a second answer, which would show that the second call was sent too.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return spy.seen.size() == 1; }, 300));
    EXPECT_EQ(spy.seen, QStringList{"UserInfoAvailable"});
    int infoRequests = 0;
    // Each comparison adds 1 or 0, so the sum is the number of user info requests; the check and
    // the log-in are also in the list.
    for (const QJsonObject& request : stub.Requests())
        infoRequests += request.value("path").toString() == kInfo;
    EXPECT_EQ(infoRequests, 1);
    LogOut();
}

#undef START_STUB
