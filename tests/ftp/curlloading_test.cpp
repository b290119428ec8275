// libcurl is loaded at the first transfer. When it cannot be (not installed, or a library
// without its functions under that name), every transfer fails with a message that says so
// and reaches no server; once it can be loaded, the same client works.
#include "ftp/ftptestserver.h"

#include <ftpclient/curlapi.h>
#include <ftpclient/ftpclient.h>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/testutil.h"

namespace Curl = Mivo::Platform::Curl;
using Mivo::Platform::FtpClient;

namespace {

// Points the loader at another library name for one scope and puts the installed one back.
class CurlLibraryName
{
public:
    explicit CurlLibraryName(const char* name) { Curl::Testing::SetLibraryName(name); }
    ~CurlLibraryName() { Curl::Testing::SetLibraryName(QByteArray()); }
    CurlLibraryName(const CurlLibraryName&) = delete;
    CurlLibraryName& operator=(const CurlLibraryName&) = delete;
};

struct CommandOutcome
{
    bool finished = false;
    bool failed = true;
};

// Waits for one command of the client; a command that never finishes is not a failure.
CommandOutcome RunCommand(FtpClient& client, int id)
{
    CommandOutcome outcome;
    QEventLoop loop;
    auto c = QObject::connect(&client, &FtpClient::commandFinished, [&](int finished, bool failed) {
        if (finished == id) {
            outcome.finished = true;
            outcome.failed = failed;
            loop.quit();
        }
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return outcome;
}

const char kNotLoadedPrefix[] = "The network library libcurl could not be loaded: ";

} // namespace

TEST(CurlLoading, WithoutTheLibraryEveryTransferFailsWithTheReasonAndLaterLoadsWork)
{
    struct Case
    {
        const char* library;
        const char* why; // in dlerror's text
    };
    // zlib is in every process of the program, and has none of libcurl's functions.
    const Case cases[] = {
        {"libcurl-not-installed.so.4", "libcurl-not-installed.so.4"},
        {"libz.so.1", "curl_global_init"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        FtpTest::FtpTestServer server;
        START_FTP_SERVER(server);
        FtpClient client;
        client.setRequireTls(false);
        {
            const CurlLibraryName missing(c.library);
            EXPECT_FALSE(
                RunCommand(client, client.connectToHost(QStringLiteral("127.0.0.1"), server.Port())).failed);
            const CommandOutcome login =
                RunCommand(client, client.login(QString::fromLatin1(FtpTest::kUser),
                                                QString::fromLatin1(FtpTest::kPassword)));
            ASSERT_TRUE(login.finished);
            EXPECT_TRUE(login.failed);
            EXPECT_TRUE(client.errorString().startsWith(QLatin1String(kNotLoadedPrefix)))
                << client.errorString().toStdString();
            EXPECT_TRUE(client.errorString().contains(QLatin1String(c.why)))
                << client.errorString().toStdString();
            EXPECT_EQ(client.failedCommand(), QStringLiteral("connect"));
            // A command that builds a list of FTP commands fails the same way.
            const CommandOutcome mkdir = RunCommand(client, client.mkdir(QStringLiteral("x")));
            ASSERT_TRUE(mkdir.finished);
            EXPECT_TRUE(mkdir.failed);
            EXPECT_TRUE(client.errorString().startsWith(QLatin1String(kNotLoadedPrefix)));
            QString error;
            EXPECT_FALSE(Curl::Load(&error));
            EXPECT_TRUE(error.startsWith(QLatin1String(kNotLoadedPrefix))) << error.toStdString();
            EXPECT_EQ(Curl::EasyInit(), nullptr);
        }
        EXPECT_TRUE(server.Verbs().isEmpty()) << server.Verbs().join(QLatin1Char(' ')).toStdString();

        // The installed library again: the same client logs in.
        const CommandOutcome login =
            RunCommand(client, client.login(QString::fromLatin1(FtpTest::kUser),
                                            QString::fromLatin1(FtpTest::kPassword)));
        ASSERT_TRUE(login.finished);
        EXPECT_FALSE(login.failed) << client.errorString().toStdString();
        EXPECT_TRUE(server.Verbs().contains(QStringLiteral("USER")));
        EXPECT_FALSE(RunCommand(client, client.close()).failed);
    }
}

// libcurl reads an option's value as the type its number names; a value of another kind
// would be read as garbage (a long taken for a string is a crash), so it is refused.
TEST(CurlLoading, OptionsAndInfoOfTheWrongKindAreRefused)
{
    QString error;
    ASSERT_TRUE(Curl::Load(&error)) << error.toStdString();
    CURL* easy = Curl::EasyInit();
    ASSERT_NE(easy, nullptr);
    using Write = size_t (*)(char*, size_t, size_t, void*);
    const Write write = [](char*, size_t size, size_t count, void*) { return size * count; };
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_URL, 1L), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_VERBOSE, "1"), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_WRITEDATA, write), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_WRITEFUNCTION, static_cast<void*>(nullptr)),
              CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_URL, "ftp://127.0.0.1/"), CURLE_OK);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_WRITEFUNCTION, write), CURLE_OK);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(5)), CURLE_OK);
    EXPECT_EQ(Curl::SetOpt(easy, CURLOPT_LOW_SPEED_TIME, 5L), CURLE_OK);
    long code = -1;
    char* text = nullptr;
    EXPECT_EQ(Curl::GetInfo(easy, CURLINFO_CAINFO, &code), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(Curl::GetInfo(easy, CURLINFO_RESPONSE_CODE, &text), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Curl::GetInfo(easy, CURLINFO_RESPONSE_CODE, &code), CURLE_OK);
    EXPECT_EQ(code, 0);
    Curl::EasyCleanup(easy);
}
