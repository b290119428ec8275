// The FTP client against a real server: every command, exact times through MLSD (also after
// a rename), the LIST fallback and the listing parsers.
#include "ftp/ftptestserver.h"

#include <ftpclient/ftpclient.h>
#include <ftpclient/ftplisting.h>

#include <QBuffer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/testutil.h"

using Mivo::Platform::FtpClient;
using Mivo::Platform::FtpListing;
using Mivo::Platform::UrlInfo;

namespace {

// Drives a client from the test thread: each call waits for its command to finish.
class Driver
{
public:
    // The connections last as long as the client, so entries and progress keep growing over all
    // commands; List() empties entries itself, but nothing empties progress.
    Driver()
    {
        // The test server speaks plain FTP; TLS is covered by the session tests.
        client.setRequireTls(false);
        QObject::connect(&client, &FtpClient::listInfo, [this](const UrlInfo& info) { entries << info; });
        QObject::connect(&client, &FtpClient::dataTransferProgress, [this](qint64 done, qint64 total) {
            progress.append({done, total});
        });
    }

    // Takes the id of a command already handed to the client, so it relies on commandFinished
    // coming later, from the event loop. Signals for other ids are ignored.
    bool Run(int id)
    {
        QEventLoop loop;
        // Starts as failed, so a command that has not finished when the 20 seconds run out counts
        // as an error.
        bool error = true;
        auto c = QObject::connect(&client, &FtpClient::commandFinished, [&](int finished, bool failed) {
            if (finished == id) {
                error = failed;
                loop.quit();
            }
        });
        // The loop is the timer's context object: once Run has returned and the loop is gone, a
        // timer still pending does nothing.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        // The lambda holds references to locals of this call, so it must be disconnected before
        // they go; a later command would otherwise write into a dead stack frame.
        QObject::disconnect(c);
        return !error;
    }

    // Returns a copy, which the next listing does not change. The check is an EXPECT because a
    // fatal gtest assertion cannot stand in a function that returns a value; after a failed
    // listing the caller gets whatever entries arrived.
    QVector<UrlInfo> List()
    {
        entries.clear();
        EXPECT_TRUE(Run(client.list())) << client.errorString().toStdString();
        return entries;
    }

    FtpClient client;
    QVector<UrlInfo> entries;
    QList<QPair<qint64, qint64>> progress;
};

// The pointer leads into the caller's vector, so that vector must outlive it and stay unchanged.
// Null means that no entry has exactly this name.
const UrlInfo* Find(const QVector<UrlInfo>& entries, const QString& name)
{
    for (const UrlInfo& e : entries)
        if (e.name() == name)
            return &e;
    return nullptr;
}

} // namespace

// The steps build on each other: the file is uploaded, stamped, listed, renamed, downloaded and
// removed in the folder made at the start. ASSERT ends the test where later steps would have
// nothing to work on.
TEST(FtpClient, EveryCommandWorksAndMlsdKeepsSecondsAcrossRename)
{
    FtpTest::FtpTestServer server;
    START_FTP_SERVER(server);
    Driver d;
    ASSERT_TRUE(d.Run(d.client.connectToHost(QStringLiteral("127.0.0.1"), server.Port())));
    ASSERT_TRUE(
        d.Run(d.client.login(QString::fromLatin1(FtpTest::kUser), QString::fromLatin1(FtpTest::kPassword))))
        << d.client.errorString().toStdString();
    ASSERT_TRUE(d.Run(d.client.mkdir(QStringLiteral("folder one"))));
    ASSERT_TRUE(d.Run(d.client.cd(QStringLiteral("folder one"))));

    // The factor 7 is odd, so the bytes modulo 256 run through all 256 values, among them zero, CR
    // and LF. A transfer in text mode or one that stops at a zero byte would change them.
    QByteArray payload(5000, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);
    // The buffer reads from payload itself and does not own it, so payload has to stay alive and
    // unchanged during the upload.
    QBuffer up(&payload);
    ASSERT_TRUE(up.open(QIODevice::ReadOnly));
    ASSERT_TRUE(d.Run(d.client.put(&up, QStringLiteral("a.qel"))));
    ASSERT_FALSE(d.progress.isEmpty());
    // The upload is the first file transfer here, and its last report must give all 5000 bytes as
    // done out of 5000.
    EXPECT_EQ(d.progress.last(), qMakePair(qint64(5000), qint64(5000)));
    EXPECT_EQ(TestUtil::ReadAll(server.Root() + QStringLiteral("/folder one/a.qel")), payload);

    // The odd seven seconds matter: a LIST line gives minutes at best, so an exact match can only
    // come from MLSD.
    const QDateTime stamp(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    {
        // Qt sets file times only on an open file. The block closes it again before the listing
        // asks for its time.
        QFile f(server.Root() + QStringLiteral("/folder one/a.qel"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QVector<UrlInfo> listed = d.List();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].name(), QStringLiteral("a.qel"));
    EXPECT_FALSE(listed[0].isDir());
    EXPECT_EQ(listed[0].lastModified().toUTC(), stamp);

    ASSERT_TRUE(d.Run(d.client.rename(QStringLiteral("a.qel"), QStringLiteral("b.qel"))));
    listed = d.List();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].name(), QStringLiteral("b.qel"));
    // A rename leaves the modification time alone, so the same stamp must come back under the new
    // name.
    EXPECT_EQ(listed[0].lastModified().toUTC(), stamp);

    QBuffer down;
    ASSERT_TRUE(down.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.Run(d.client.get(QStringLiteral("b.qel"), &down)));
    EXPECT_EQ(down.data(), payload);

    // A directory that is not there fails and leaves the client where it was.
    EXPECT_FALSE(d.Run(d.client.cd(QStringLiteral("missing"))));
    // Run() also returns false on a timeout; the failed command and the 550 reply show that the
    // server itself refused.
    EXPECT_TRUE(d.client.failedCommand().startsWith(QStringLiteral("CWD")))
        << d.client.failedCommand().toStdString();
    EXPECT_TRUE(d.client.errorString().startsWith(QStringLiteral("550")))
        << d.client.errorString().toStdString();
    EXPECT_EQ(d.List().size(), 1);

    ASSERT_TRUE(d.Run(d.client.remove(QStringLiteral("b.qel"))));
    EXPECT_TRUE(d.List().isEmpty());
    ASSERT_TRUE(d.Run(d.client.cd(QStringLiteral(".."))));
    listed = d.List();
    // Asserted before the next line dereferences the result of the same search.
    ASSERT_NE(Find(listed, QStringLiteral("folder one")), nullptr);
    EXPECT_TRUE(Find(listed, QStringLiteral("folder one"))->isDir());
    ASSERT_TRUE(d.Run(d.client.close()));

    // Read after close(), so that QUIT is among the verbs.
    const QStringList verbs = server.Verbs();
    for (const char* verb : {"MKD", "CWD", "STOR", "MLSD", "RNFR", "RNTO", "RETR", "DELE", "QUIT", "TYPE"})
        EXPECT_TRUE(verbs.contains(QLatin1String(verb))) << verb;
    EXPECT_FALSE(verbs.contains(QStringLiteral("LIST")));
    EXPECT_TRUE(server.Log().contains(QStringLiteral("TYPE I"))) << "transfers are binary";
}

TEST(FtpClient, ListIsUsedWhenMlsdIsRefused)
{
    FtpTest::FtpTestServer server;
    FtpTest::ServerOptions options;
    options.mlsd = false;
    START_FTP_SERVER(server, options);
    // A time years in the past, for which a LIST line carries the year in place of the clock time.
    FtpTest::PutServerFile(server, QStringLiteral("old.qel"), "x",
                           QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC));
    // The blank in the name checks that a LIST line is not simply cut at its last blank.
    QDir().mkpath(server.Root() + QStringLiteral("/sub dir"));
    Driver d;
    ASSERT_TRUE(d.Run(d.client.connectToHost(QStringLiteral("127.0.0.1"), server.Port())));
    ASSERT_TRUE(
        d.Run(d.client.login(QString::fromLatin1(FtpTest::kUser), QString::fromLatin1(FtpTest::kPassword))));
    // Two listings in a row: the first meets the refusal and falls back, the second shows what the
    // client remembers of it.
    const QVector<UrlInfo> first = d.List();
    const QVector<UrlInfo> second = d.List();
    for (const QVector<UrlInfo>& listed : {first, second}) {
        ASSERT_EQ(listed.size(), 2);
        const UrlInfo* file = Find(listed, QStringLiteral("old.qel"));
        const UrlInfo* dir = Find(listed, QStringLiteral("sub dir"));
        ASSERT_TRUE(file && dir);
        EXPECT_FALSE(file->isDir());
        EXPECT_TRUE(dir->isDir());
        // An older file shows its day only.
        EXPECT_EQ(file->lastModified().toUTC().date(), QDate(2020, 1, 2));
    }
    ASSERT_TRUE(d.Run(d.client.close()));
    // MLSD is tried once; the client then keeps to LIST.
    EXPECT_EQ(server.Verbs().count(QStringLiteral("MLSD")), 1);
    // The first listing sends MLSD and then LIST, the second LIST alone, which makes one and two.
    EXPECT_EQ(server.Verbs().count(QStringLiteral("LIST")), 2);
}

TEST(FtpListing, ParsesMlsdAndListLines)
{
    // Three of the six lines survive: the entries for the folder itself and its parent are
    // dropped, and so is the line without facts.
    const QVector<UrlInfo> mlsd =
        FtpListing::ParseMlsd("type=cdir;modify=20200101000000; .\r\n"
                              "type=pdir;modify=20200101000000; ..\r\n"
                              "type=file;size=12;modify=20240229235959.123;perm=r; name with  blanks.qel\r\n"
                              "Type=DIR;Modify=20230102030405; 12345\r\n"
                              "type=file;size=1; no-time.xml\r\n"
                              "broken-line-without-facts\r\n");
    ASSERT_EQ(mlsd.size(), 3);
    // Only the blank after the facts separates; the double blank inside the name stays. The
    // fraction .123 of the time is cut off, not rounded.
    EXPECT_EQ(mlsd[0].name(), QStringLiteral("name with  blanks.qel"));
    EXPECT_EQ(mlsd[0].lastModified(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC));
    // Fact names and values are matched without regard to case, and a name made of digits stays a
    // name.
    EXPECT_TRUE(mlsd[1].isDir());
    EXPECT_EQ(mlsd[1].lastModified(), QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // Without a modify fact the entry is kept, with an invalid time.
    EXPECT_FALSE(mlsd[2].lastModified().isValid());
    // Sizes as listed; a folder without one gives -1.
    EXPECT_EQ(mlsd[0].size(), 12);
    EXPECT_EQ(mlsd[1].size(), -1);
    EXPECT_EQ(mlsd[2].size(), 1);
    // Index 1 is b: 12x is not a number, so its size is unknown (-1) and not 12. The index also
    // requires that the entry before it was kept.
    EXPECT_EQ(FtpListing::ParseMlsd("type=file;size=-5; a\r\ntype=file;size=12x; b\r\n").at(1).size(), -1);

    // LIST lines with a clock time carry no year, so the parser needs a present to measure from; a
    // fixed one keeps the results the same on any day.
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0), Qt::UTC);
    const QVector<UrlInfo> list =
        FtpListing::ParseList("total 3\r\n"
                              "-rw-r--r--   1 owner    group        1234 Mar 09 10:11 recent file.qel\r\n"
                              "-rw-r--r--   1 owner    group        1234 Dec 24 10:11 last year.qel\r\n"
                              "drwxr-xr-x   2 owner    group        4096 Jan 02  2019 folder\r\n"
                              "lrwxrwxrwx   1 owner    group           4 Jan 02  2019 link -> target\r\n"
                              "drwxr-xr-x   2 owner    group        4096 Jan 02  2019 ..\r\n",
                              now);
    // The total line and the parent folder are dropped, four entries remain.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].name(), QStringLiteral("recent file.qel"));
    EXPECT_EQ(list[0].lastModified(), QDateTime(QDate(2024, 3, 9), QTime(10, 11), Qt::UTC));
    EXPECT_EQ(list[0].size(), 1234);
    // 24 December 2024 would lie after the given present, 10 March 2024, so the year before is
    // taken; 9 March lies before it and stays in 2024.
    EXPECT_EQ(list[1].lastModified(), QDateTime(QDate(2023, 12, 24), QTime(10, 11), Qt::UTC));
    EXPECT_TRUE(list[2].isDir());
    // A line with a year has no clock time, so the time is midnight.
    EXPECT_EQ(list[2].lastModified(), QDateTime(QDate(2019, 1, 2), QTime(0, 0), Qt::UTC));
    // The name of a link ends before the arrow; its target is not part of it.
    EXPECT_EQ(list[3].name(), QStringLiteral("link"));
}
