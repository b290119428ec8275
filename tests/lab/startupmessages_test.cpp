// The start-up news list: read from the update site's JSON array, only over a verified
// connection, never waiting long, and nothing requested when no site is set.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/startupmessages.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"
#include "net/apiutils.h"

#include <QElapsedTimer>
#include <QSslCertificate>

#include <gtest/gtest.h>

using Mivo::Components::MessageRecord;
using Mivo::Components::StartupMessages;

namespace {

// A macro and not a function, because its return has to leave the test itself when the stub does
// not start. The do/while (0) makes it one statement, which the if/else without braces in the
// fetch test needs. The extra arguments go to Start, so a certificate and key can be given or left
// out.
#define START_NEWS_STUB(stub, ...)                                                                           \
    do {                                                                                                     \
        if (!(stub).Start(__VA_ARGS__)) {                                                                    \
            SKIP_OR_FAIL((stub).Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// Returns a reference into the shared settings: an assignment changes the host for the whole
// process, so a test has to put the old value back.
QString& NewsHost()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance().updateHost;
}

} // namespace

TEST(StartupMessages, ParsesTheArraysObjectsAndLeavesOutWhatHasNoId)
{
    // Of the nine entries three are kept: 7, "8" (a whole number written as text) and -2. The
    // fraction 1.5, the text "x", the object with no id and the values that are no objects are
    // dropped without losing their neighbours.
    const std::vector<MessageRecord> records = StartupMessages::Parse(
        R"([{"id": 7, "message": "<b>New</b> version", "href": "https://example.org/a", "url": "https://example.org/p.png"},
            {"id": "8", "message": "second"},
            {"message": "no id"}, {"id": 1.5}, {"id": "x"}, 3, "text", null,
            {"id": -2, "href": "https://example.org/b"}])");
    // Stops here on a wrong count, since the lines below index the records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 7);
    EXPECT_EQ(records[0].message, QStringLiteral("<b>New</b> version"));
    EXPECT_EQ(records[0].href, QStringLiteral("https://example.org/a"));
    EXPECT_EQ(records[0].url, QStringLiteral("https://example.org/p.png"));
    EXPECT_EQ(records[1].id, 8);
    EXPECT_TRUE(records[1].url.isEmpty());
    EXPECT_EQ(records[2].id, -2);

    // Not an array, broken or empty text: no messages.
    for (const char* text : {R"({"id": 1})", "[{\"id\": 1", "", "[]", "\xff\xfe"})
        EXPECT_TRUE(StartupMessages::Parse(QByteArray(text)).empty()) << text;
}

TEST(StartupMessages, FetchesFromTheUpdateSiteOnlyWhenItIsSetAndTrusted)
{
    // With the test's CA trusted, the stub's default certificate verifies, and the one signed by
    // the other CA still does not.
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(LabTest::Certificates().caPem));
    const QString savedHost = NewsHost();

    NewsHost().clear();
    EXPECT_FALSE(StartupMessages::Url().isValid());
    EXPECT_TRUE(StartupMessages::Fetch().empty());

    struct Case
    {
        const char* name;
        bool foreignCa;
        LabTest::Response response;
        size_t expected;
    };
    LabTest::Response silent(200, QStringLiteral("[]"));
    silent.mode = QStringLiteral("silent");
    // Valid JSON with one message, padded by spaces to kMaximumBytes + 11 bytes, so only its size
    // can be the reason for an empty result.
    const QString big = QStringLiteral("[") + QString(int(StartupMessages::kMaximumBytes), QLatin1Char(' ')) +
                        QStringLiteral("{\"id\": 1}]");
    // The foreign, not-found and too-large answers each carry a message that would parse, so an
    // expected 0 shows the answer was refused and not merely empty.
    const Case cases[] = {
        {"two messages", false,
         LabTest::Response(200, QStringLiteral(R"([{"id":1,"message":"a"},{"id":2}])")), 2},
        {"a foreign certificate", true, LabTest::Response(200, QStringLiteral(R"([{"id":1}])")), 0},
        {"not found", false, LabTest::Response(404, QStringLiteral(R"([{"id":1}])")), 0},
        {"too large", false, LabTest::Response(200, big), 0},
        {"no answer", false, silent, 0},
    };
    // Short enough that the silent stub's case ends well inside the 5000 ms checked below.
    StartupMessages::SetTimeout(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabTest::ApiStub stub;
        if (c.foreignCa)
            START_NEWS_STUB(stub, LabTest::Certificates().otherCaCert, LabTest::Certificates().otherCaKey);
        else
            START_NEWS_STUB(stub);
        stub.Route(QStringLiteral("GET"), QStringLiteral("/updater/messages.json"), c.response);
        NewsHost() = QStringLiteral("127.0.0.1:%1").arg(stub.Port());
        EXPECT_EQ(StartupMessages::Url().path(), QStringLiteral("/updater/messages.json"));
        QElapsedTimer clock;
        clock.start();
        const std::vector<MessageRecord> records = StartupMessages::Fetch();
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(records.size(), c.expected);
        if (c.expected == 2) {
            EXPECT_EQ(records[0].message, QStringLiteral("a"));
            EXPECT_EQ(records[1].id, 2);
        }
    }
    // Timeout and host outlive this test, so both are set again for the tests that run after it.
    StartupMessages::SetTimeout(5000);
    NewsHost() = savedHost;
}
