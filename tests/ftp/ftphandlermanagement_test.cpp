// The laboratory's management operations: listing, new folders, deletion, downloads and
// blocking or unblocking model files anywhere on the server.
#include "ftp/handlerfixture.h"

#include "support/testutil.h"

using FtpTest::Names;
using FtpTest::Outcome;
using FtpTest::RunHandler;
using Mivo::FTP::FtpHandler;

using FtpHandlerManagement = FtpTest::HandlerFixture;

// Three renames run in order on the same directory. The first turns "locked" into "mivo", the
// second needs that result and turns it back, and the third takes a name without a state word.
TEST_F(FtpHandlerManagement, BlockingAndUnblockingSwapTheStateWord)
{
    REQUIRE_SERVER();
    FtpTest::PutServerFile(server, "c/5/5_aligner_locked.qel", "m");
    FtpTest::PutServerFile(server, "c/5/5_plain.qel", "p");
    const struct
    {
        bool block;
        const char* from;
        const char* to;
    } steps[] = {
        {true, "5_aligner_locked.qel", "5_aligner_mivo.qel"},
        {false, "5_aligner_mivo.qel", "5_aligner_locked.qel"},
        {true, "5_plain.qel", "5_plain.qel"}, // none of the words: renamed to itself
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.from);
        const QString from = QString::fromLatin1(step.from);
        const Outcome out = RunHandler(new FtpHandler(), [&](FtpHandler* h) {
            // Unblocking gets the same directory with extra slashes, "/c//5/", so both spellings
            // must lead to c/5.
            if (step.block)
                h->BlockSelectedModelFile(QStringLiteral("c/5"), from, FtpTest::FakeItem());
            else
                h->UnblockSelectedModelFile(QStringLiteral("/c//5/"), from, FtpTest::FakeItem());
        });
        ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
        ASSERT_EQ(out.listings.size(), 1);
        // The item given to the call comes back with the new listing, so the caller knows which
        // tree node to refill.
        EXPECT_EQ(out.listingItems, QList<QTreeWidgetItem*>{FtpTest::FakeItem()});
        EXPECT_TRUE(Names(out.listings[0]).contains(QString::fromLatin1(step.to)));
        // The listing alone could not show that 5_plain.qel was renamed, since its name is the
        // same before and after. The RNTO line in the log proves that the command was sent.
        EXPECT_TRUE(server.Log().contains(QStringLiteral("RNTO ") + step.to));
    }
    // Blocking followed by unblocking restores the first name, so the directory ends as it began.
    EXPECT_EQ(ServerFiles(), (QStringList{"c/5/5_aligner_locked.qel", "c/5/5_plain.qel"}));
}

// Five operations are asked for a file the directory does not list. Each must fail with that name
// in its message and without sending the command that would delete, rename or fetch.
TEST_F(FtpHandlerManagement, UnlistedFilesAreNotTouchedAndNamedInTheError)
{
    REQUIRE_SERVER();
    FtpTest::PutServerFile(server, "c/keep.qel", "k");
    const QString missing = QStringLiteral("missing.qel");
    const std::function<void(FtpHandler*)> operations[] = {
        [&](FtpHandler* h) { h->DeleteSelectedFile(QStringLiteral("c"), missing, nullptr); },
        [&](FtpHandler* h) { h->BlockSelectedModelFile(QStringLiteral("c"), missing, nullptr); },
        [&](FtpHandler* h) { h->UnblockSelectedModelFile(QStringLiteral("c"), missing, nullptr); },
        [&](FtpHandler* h) { h->DownloadSelectedFile(QStringLiteral("c"), missing); },
        [&](FtpHandler* h) { h->BlockAndDownloadSelectedModelFile(QStringLiteral("c"), missing, nullptr); },
    };
    for (const auto& operation : operations) {
        auto* handler = new FtpHandler();
        // The path is set for every operation, so one check at the end can show that none of them
        // created a local file.
        handler->LocalPath() = local.path() + QStringLiteral("/out.qel");
        const Outcome out = RunHandler(handler, operation);
        EXPECT_EQ(out.ending, QStringLiteral("error"));
        // The handler must report its end exactly once; an error followed by a second signal would
        // make the caller react twice.
        EXPECT_EQ(out.endings, 1);
        EXPECT_TRUE(out.message.contains(missing)) << out.message.toStdString();
        EXPECT_TRUE(out.listings.isEmpty());
        EXPECT_TRUE(out.availableFiles.isEmpty());
    }
    // All five sessions share this server's log, so a command missing here was sent by none of
    // them.
    const QStringList verbs = server.Verbs();
    EXPECT_FALSE(verbs.contains(QStringLiteral("DELE")));
    EXPECT_FALSE(verbs.contains(QStringLiteral("RNFR")));
    EXPECT_FALSE(verbs.contains(QStringLiteral("RETR")));
    EXPECT_FALSE(QFile::exists(local.path() + QStringLiteral("/out.qel")));
    EXPECT_EQ(ServerFiles(), QStringList{"c/keep.qel"});
}

// The steps build on each other: the folder made in "a" is needed for the repeated request, and
// deep.qel is downloaded before it is deleted.
TEST_F(FtpHandlerManagement, PathsListCreateDeleteAndDownload)
{
    REQUIRE_SERVER();
    FtpTest::PutServerFile(server, "top.qel", "t");
    FtpTest::PutServerFile(server, "a/b/deep.qel", "d");

    // "/" and "" stay in the start directory; repeated slashes are skipped.
    const struct
    {
        const char* path;
        QStringList names;
    } paths[] = {{"/", {"a", "top.qel"}}, {"", {"a", "top.qel"}}, {"a//b", {"deep.qel"}}};
    for (const auto& p : paths) {
        const QString path = QString::fromLatin1(p.path);
        const Outcome out =
            RunHandler(new FtpHandler(), [&](FtpHandler* h) { h->ListDirectory(path, nullptr); });
        ASSERT_EQ(out.ending, QStringLiteral("finished")) << p.path << out.message.toStdString();
        ASSERT_EQ(out.listings.size(), 1);
        // The server's listing order is not relied on, so the names are sorted to match the
        // expected lists, which are written in sorted order.
        QStringList names = Names(out.listings[0]);
        names.sort();
        EXPECT_EQ(names, p.names) << p.path;
    }
    // Folder "a" exists but "nope" does not, so the change of directory fails on the second part
    // of the path. A plain listing does not create what is missing.
    const Outcome nowhere = RunHandler(
        new FtpHandler(), [](FtpHandler* h) { h->ListDirectory(QStringLiteral("a/nope"), nullptr); });
    EXPECT_EQ(nowhere.ending, QStringLiteral("error"));

    // A new folder; the same name again sends no MKD and no listing; "../x" is refused.
    Outcome out = RunHandler(new FtpHandler(), [](FtpHandler* h) {
        h->CreateDirectoryOnFTP(QStringLiteral("a"), nullptr, QStringLiteral("new dir"));
    });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    ASSERT_EQ(out.listings.size(), 1);
    EXPECT_TRUE(Names(out.listings[0]).contains(QStringLiteral("new dir")));
    EXPECT_TRUE(QFileInfo(server.Root() + "/a/new dir").isDir());
    out = RunHandler(new FtpHandler(), [](FtpHandler* h) {
        h->CreateDirectoryOnFTP(QStringLiteral("a"), nullptr, QStringLiteral("new dir"));
    });
    EXPECT_EQ(out.ending, QStringLiteral("finished"));
    EXPECT_TRUE(out.listings.isEmpty());
    // The total over both runs is still 1: the second request found the folder in place and
    // finished without an error.
    EXPECT_EQ(server.Verbs().count("MKD"), 1);
    // The log length is kept so that the refused name can be shown to have caused no command at
    // all, not even a login.
    const int logged = server.Log().size();
    out = RunHandler(new FtpHandler(), [](FtpHandler* h) {
        h->CreateDirectoryOnFTP(QStringLiteral("a"), nullptr, QStringLiteral("../x"));
    });
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(server.Log().size(), logged);
    // Seen from "a", "../x" would land directly in the server's root, so that is where a wrongly
    // made folder would appear.
    EXPECT_FALSE(QFileInfo::exists(server.Root() + "/x"));

    // Download, block-and-download, then delete.
    auto* download = new FtpHandler();
    // The space in the local name checks that the path is used whole.
    download->LocalPath() = local.path() + QStringLiteral("/deep copy.qel");
    out = RunHandler(download, [](FtpHandler* h) {
        h->DownloadSelectedFile(QStringLiteral("a/b"), QStringLiteral("deep.qel"));
    });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(out.availableFiles, QStringList{local.path() + "/deep copy.qel"});
    EXPECT_EQ(TestUtil::ReadAll(local.path() + "/deep copy.qel"), QByteArray("d"));
    EXPECT_EQ(out.progress.last(), 100);

    // Put there only now, so that the earlier listings and downloads see just deep.qel in this
    // folder.
    FtpTest::PutServerFile(server, "a/b/9_aligner_test.qel", "proposal");
    auto* blockDownload = new FtpHandler();
    blockDownload->LocalPath() = local.path() + QStringLiteral("/examined.qel");
    out = RunHandler(blockDownload, [](FtpHandler* h) {
        h->BlockAndDownloadSelectedModelFile(QStringLiteral("a/b"), QStringLiteral("9_aligner_test.qel"),
                                             nullptr);
    });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    ASSERT_EQ(out.listings.size(), 1);
    // The server's copy changes from "test" to "mivo", while the local copy is stored under the
    // path chosen by the caller with the content unchanged.
    EXPECT_TRUE(Names(out.listings[0]).contains(QStringLiteral("9_aligner_mivo.qel")));
    EXPECT_EQ(TestUtil::ReadAll(local.path() + "/examined.qel"), QByteArray("proposal"));

    out = RunHandler(new FtpHandler(), [](FtpHandler* h) {
        h->DeleteSelectedFile(QStringLiteral("a/b"), QStringLiteral("deep.qel"), nullptr);
    });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    ASSERT_EQ(out.listings.size(), 1);
    // The listing sent after a deletion already lacks the deleted file, so the view can be
    // refilled from it directly.
    EXPECT_EQ(Names(out.listings[0]), QStringList{"9_aligner_mivo.qel"});
    // Only files are compared here, which is why the empty folder "a/new dir" does not appear.
    EXPECT_EQ(ServerFiles(), (QStringList{"a/b/9_aligner_mivo.qel", "top.qel"}));
}
