// Orders, IPA uploads, the client's model list, downloads and acceptance.
#include "ftp/handlerfixture.h"

#include <QCryptographicHash>
#include <QDir>

#include <functional>

#include "support/testutil.h"

using FtpTest::Outcome;
using FtpTest::RunHandler;
using Mivo::FTP::AlignerModelInfo;
using Mivo::FTP::FtpHandler;

namespace {

// Counts back from the current UTC time, so Ago(600) is ten minutes before the call. Each call
// reads the clock again, so two calls with the same argument can differ slightly.
QDateTime Ago(int seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(-seconds);
}

} // namespace

using FtpHandlerExchange = FtpTest::HandlerFixture;

// One server directory goes through the whole cycle, and each step relies on the state the one
// before left: "test" lies there, an order adds "ok", a second order is refused because of it,
// blocking renames it to "mivo", and then a new "ok" fits in again.
TEST_F(FtpHandlerExchange, SecondOrderIsRefusedUntilTheLaboratoryTakesItBack)
{
    REQUIRE_SERVER();
    // The proposal is dated ten minutes back so that the order uploaded next is plainly the newer
    // file. Its "test" name does not stand in the way of an order.
    FtpTest::PutServerFile(server, "77/4/4_aligner_test.qel", "proposal", Ago(600));
    Outcome out = RunHandler(Uploader("77", "4"), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(ServerFile("77/4/4_aligner_ok.qel"), modelBytes);
    ASSERT_EQ(out.mails.size(), 1);
    EXPECT_EQ(out.mails[0].first, QStringLiteral("Zatwierdzenie zamówienia - aligner - Qel Automat"));
    EXPECT_EQ(out.mails[0].second, QStringLiteral("Klient ID: 77 - barcode: 4"));
    EXPECT_TRUE(TemporaryFiles().isEmpty());

    out = RunHandler(Uploader("77", "4"), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(out.message,
              QStringLiteral("Order already placed. Contact Kambrio's office for more information"));
    // The mail is tied to a successful upload: a refused order must not announce itself to the
    // laboratory.
    EXPECT_TRUE(out.mails.isEmpty());
    // The count covers both runs on this server. It stays at 1, which shows that the second order
    // was turned down before any data was sent, not uploaded and then discarded.
    EXPECT_EQ(server.Verbs().count("STOR"), 1);

    // The laboratory blocks the order ("ok" becomes "mivo"); a new order is accepted again.
    out = RunHandler(new FtpHandler(), [](FtpHandler* h) {
        // This handler is made without a client, so the directory is given from the server's start
        // directory, "77/4", and not just as the barcode.
        h->BlockSelectedModelFile(QStringLiteral("77/4"), QStringLiteral("4_aligner_ok.qel"), nullptr);
    });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    out = RunHandler(Uploader("77", "4"), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    // Nothing is overwritten in the cycle: the first order lives on as "mivo" beside the second
    // one as "ok", and the proposal is still there.
    EXPECT_EQ(ServerFiles(),
              (QStringList{"77/4/4_aligner_mivo.qel", "77/4/4_aligner_ok.qel", "77/4/4_aligner_test.qel"}));
}

// The same upload runs twice against one server. The first pass finds no IPA file and gets the
// plain name; the second finds 6_IPA.qel taken and gets the suffix _1.
TEST_F(FtpHandlerExchange, IpaUploadsTakeTheNextFreeName)
{
    REQUIRE_SERVER();
    // The order of these names matters, because each pass depends on the file left by the one
    // before.
    for (const QString& expected : {QStringLiteral("6_IPA.qel"), QStringLiteral("6_IPA_1.qel")}) {
        const Outcome out = RunHandler(Uploader("77", "6"), [](FtpHandler* h) { h->UploadIPAModel(); });
        ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
        EXPECT_EQ(ServerFile("77/6/IPA/" + expected), modelBytes);
        // Each run returns its own outcome, so one mail is expected per pass and not a growing
        // total.
        ASSERT_EQ(out.mails.size(), 1);
        EXPECT_EQ(out.mails[0].first, QStringLiteral("Model do sprawdzenia - IPA - Qel Automat"));
        // The mail ends with the name chosen on the server, so the second one must say
        // 6_IPA_1.qel. A fixed name here would point the reader to the older file.
        EXPECT_EQ(out.mails[0].second,
                  QStringLiteral("Klient ID: 77 - barcode: 6 - KATALOG IPA, najnowszy plik: ") + expected);
    }
    // Both files are still present at the end, so the second upload took a new name without
    // replacing or renaming the first.
    EXPECT_EQ(ServerFiles(), (QStringList{"77/6/IPA/6_IPA.qel", "77/6/IPA/6_IPA_1.qel"}));
}

// Client "c" gets five model directories and one plain file. Directory 12 has only its XML and the
// plain file is no directory, so four records are left: 10, 11, 13 and 14. The XML variants check
// that missing patient or original file data leaves an empty field and does not drop the record.
TEST_F(FtpHandlerExchange, ClientModelListGivesOneRecordPerModelDirectory)
{
    REQUIRE_SERVER();
    // A client folder that does not exist yet is made and listed empty.
    Outcome out = RunHandler(new FtpHandler(QStringLiteral("new-client")),
                             [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_TRUE(out.modelListSent);
    EXPECT_TRUE(out.models.isEmpty());
    EXPECT_TRUE(QFileInfo(server.Root() + "/new-client").isDir());

    // The time has no fraction of a second, so a listing that carries whole seconds can return it
    // unchanged for the exact comparison below.
    const QDateTime newest(QDate(2024, 2, 3), QTime(4, 5, 6), Qt::UTC);
    FtpTest::PutServerFile(server, "c/plain-file.qel", "not a model directory", newest);
    FtpTest::PutServerFile(
        server, "c/10/10.xml",
        "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Ewa</fullname></patient>"
        "<original_file><original_file_name>scan.qel</original_file_name></original_file>"
        "</alignerModelInfo>");
    // This file is one minute older than the "test" file next to it. The record must take its
    // name, time and state from the newer one, so "locked" must not show up in the result.
    FtpTest::PutServerFile(server, "c/10/10_aligner_locked.qel", "1", newest.addSecs(-60));
    FtpTest::PutServerFile(server, "c/10/10_aligner_test.qel", "2", newest);
    // Here "patient" is the root element, without alignerModelInfo around it. The name must still
    // be read, while the original file name stays empty.
    FtpTest::PutServerFile(server, "c/11/11.xml", "<patient><fullname>Only Short</fullname></patient>");
    FtpTest::PutServerFile(server, "c/11/11_aligner_final.qel", "3", newest);
    // A description without any model file: this directory must give no record at all.
    FtpTest::PutServerFile(server, "c/12/12.xml", "<patient><fullname>No Model</fullname></patient>");
    // An empty "patient" does not hide the original file; a "patient" at the very end gives no name.
    FtpTest::PutServerFile(server, "c/13/13.xml",
                           "<alignerModelInfo><patient/><original_file><original_file_name>o.qel"
                           "</original_file_name></original_file></alignerModelInfo>");
    FtpTest::PutServerFile(server, "c/13/13_aligner_mivo.qel", "4", newest);
    FtpTest::PutServerFile(server, "c/14/14.xml", "<alignerModelInfo><patient></patient></alignerModelInfo>");
    FtpTest::PutServerFile(server, "c/14/14_aligner_ok.qel", "5", newest);
    out = RunHandler(new FtpHandler(QStringLiteral("c")),
                     [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    // The size is asserted, not just expected, because the lines below index up to models[3].
    ASSERT_EQ(out.models.size(), 4);
    // The order in which records arrive is not part of the check, so they are sorted first.
    // Comparing the names as text is enough because all of them have two digits: index 0 is 10, 1
    // is 11, 2 is 13 and 3 is 14.
    std::sort(out.models.begin(), out.models.end(), [](const AlignerModelInfo& a, const AlignerModelInfo& b) {
        return a.modelDirectory < b.modelDirectory;
    });
    EXPECT_EQ(out.models[0].modelDirectory, QStringLiteral("10"));
    EXPECT_EQ(out.models[0].patientFullName, QStringLiteral("Ewa"));
    EXPECT_EQ(out.models[0].fileName, QStringLiteral("10_aligner_test.qel"));
    EXPECT_EQ(out.models[0].originalFileName, QStringLiteral("scan.qel"));
    EXPECT_EQ(out.models[0].lastModified.toUTC(), newest);
    // The state follows the word in the newest file's name: "test" gives AwaitingVerification
    // here, and below "mivo" gives UnderExamination and "ok" gives Ordered.
    EXPECT_EQ(out.models[0].state, Mivo::FTP::AwaitingVerification);
    EXPECT_EQ(out.models[1].modelDirectory, QStringLiteral("11"));
    EXPECT_EQ(out.models[1].patientFullName, QStringLiteral("Only Short"));
    EXPECT_EQ(out.models[1].originalFileName, QString());
    // The only model in directory 11 is the "final" one, and its record carries -1 in place of one
    // of the named states.
    EXPECT_EQ(out.models[1].state, -1);
    EXPECT_EQ(out.models[2].patientFullName, QString());
    EXPECT_EQ(out.models[2].originalFileName, QStringLiteral("o.qel"));
    EXPECT_EQ(out.models[2].state, Mivo::FTP::UnderExamination);
    EXPECT_EQ(out.models[3].patientFullName, QString());
    EXPECT_EQ(out.models[3].state, Mivo::FTP::Ordered);
}

// Acceptance is a rename on the server from "locked" to "final". The second half asks for a file
// that is not in the directory and checks that the handler stops before it sends any rename
// command.
TEST_F(FtpHandlerExchange, AcceptingRenamesLockedToFinalAndRefusesAnUnlistedFile)
{
    REQUIRE_SERVER();
    FtpTest::PutServerFile(server, "c/20/20_aligner_locked.qel", "m");
    // Builds a new handler for each call and fills in the selected model before the run starts,
    // since AcceptThisOrder takes no arguments and finds its file through that selection.
    auto accept = [&](const QString& fileName) {
        auto* handler = new FtpHandler(QStringLiteral("c"));
        handler->SelectedModel().modelDirectory = QStringLiteral("20");
        handler->SelectedModel().fileName = fileName;
        return RunHandler(handler, [](FtpHandler* h) { h->AcceptThisOrder(); });
    };
    Outcome out = accept(QStringLiteral("20_aligner_locked.qel"));
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(ServerFiles(), QStringList{"c/20/20_aligner_final.qel"});

    // The count is taken after the successful rename, so the check below compares against it and
    // does not depend on how many commands the first acceptance needed.
    const int renames = server.Verbs().count("RNFR");
    out = accept(QStringLiteral("20_aligner_gone.qel"));
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_TRUE(out.message.contains(QStringLiteral("20_aligner_gone.qel"))) << out.message.toStdString();
    EXPECT_EQ(server.Verbs().count("RNFR"), renames);
    // Even after the error the session is closed in the regular way, with QUIT as the last
    // command.
    EXPECT_EQ(server.Verbs().last(), QStringLiteral("QUIT"));
}

// Four downloads on three servers: a complete one, one cut off in the middle, one with a target
// that cannot be created and one from a missing directory. The local file may change only in the
// first.
TEST_F(FtpHandlerExchange, DownloadReplacesTheTargetOnlyWhenComplete)
{
    REQUIRE_SERVER();
    QByteArray big(1 << 20, '\0');
    // The bytes vary with their position, for example 16 at index 1 and 131 at index 8, so
    // misplaced data shows up in the comparison. The largest product, 1048575 * 131, still fits in
    // an int.
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 131) >> 3);
    FtpTest::PutServerFile(server, "c/30/30_aligner_test.qel", big);
    const QString target = local.path() + QStringLiteral("/download/target.qel");
    // The target's folder must exist beforehand: the case with "no such folder" further down shows
    // that the download fails without it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    auto download = [&] {
        auto* handler = new FtpHandler(QStringLiteral("c"));
        handler->SelectedModel().modelDirectory = QStringLiteral("30");
        handler->SelectedModel().fileName = QStringLiteral("30_aligner_test.qel");
        handler->LocalPath() = target;
        return RunHandler(handler, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    };
    Outcome out = download();
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(out.availableFiles, QStringList{target});
    EXPECT_EQ(TestUtil::ReadAll(target), big);
    EXPECT_EQ(out.progress.last(), 100);

    // A server that dies mid-file: the old target stays, no temporary file is left.
    ASSERT_TRUE(TestUtil::WriteAll(target, "the old model"));
    // The sum is taken from the file as read back from disk, so the later comparison is between
    // two reads of the same path.
    const QByteArray oldSum = QCryptographicHash::hash(TestUtil::ReadAll(target), QCryptographicHash::Sha256);
    server.Stop();
    FtpTest::ServerOptions cut;
    // The cut comes after 131072 of 1048576 bytes, one eighth of the file, so the transfer has
    // begun but is far from complete.
    cut.cutAfter = 128 * 1024;
    FtpTest::FtpTestServer dying;
    ASSERT_TRUE(dying.Start(cut)) << dying.Error().toStdString();
    // The handlers are given no server address, so Configure has to run before the next download
    // for it to reach this server and not the stopped one.
    dying.Configure();
    FtpTest::PutServerFile(dying, "c/30/30_aligner_test.qel", big);
    out = download();
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_TRUE(out.availableFiles.isEmpty());
    // The log entry proves that the error came from the cut itself and not from an earlier
    // failure, such as a refused connection.
    EXPECT_TRUE(dying.Log().contains(QStringLiteral("CUT")));
    EXPECT_EQ(QCryptographicHash::hash(TestUtil::ReadAll(target), QCryptographicHash::Sha256), oldSum);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // noticed.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"target.qel"});

    // A target that cannot be written fails before anything is fetched; a missing model
    // directory ends at the change of directory.
    dying.Stop();
    // A fresh server starts with an empty command log, so the checks for RETR below cover just the
    // two runs that follow.
    FtpTest::FtpTestServer again;
    ASSERT_TRUE(again.Start()) << again.Error().toStdString();
    again.Configure();
    FtpTest::PutServerFile(again, "c/30/30_aligner_test.qel", big);
    auto* blocked = new FtpHandler(QStringLiteral("c"));
    blocked->SelectedModel().modelDirectory = QStringLiteral("30");
    blocked->SelectedModel().fileName = QStringLiteral("30_aligner_test.qel");
    blocked->LocalPath() = local.path() + QStringLiteral("/no such folder/x.qel");
    out = RunHandler(blocked, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_FALSE(again.Verbs().contains(QStringLiteral("RETR")));
    // The server holds only directory 30, so 31 cannot be entered. The target is valid here, which
    // leaves the directory as the one cause of the error.
    auto* gone = new FtpHandler(QStringLiteral("c"));
    gone->SelectedModel().modelDirectory = QStringLiteral("31");
    gone->SelectedModel().fileName = QStringLiteral("31_aligner_test.qel");
    gone->LocalPath() = target;
    out = RunHandler(gone, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("FTP error: CWD"))) << out.message.toStdString();
    EXPECT_FALSE(again.Verbs().contains(QStringLiteral("RETR")));
    // Listing a client's directory makes a missing folder, but a download must not: asking for a
    // model that is not there leaves the server unchanged.
    EXPECT_FALSE(again.Verbs().contains(QStringLiteral("MKD")));
}

// The transfer looks successful from the outside, so the size from the directory listing is the
// only sign that half the data is missing. Both ways to download must compare against it before
// they replace the target.
TEST_F(FtpHandlerExchange, DownloadShorterThanTheListingKeepsTheOldFile)
{
    REQUIRE_SERVER();
    // The server answers no SIZE, sends half the file and still reports the transfer complete.
    server.Stop();
    QByteArray model(200 * 1024, '\0');
    for (int i = 0; i < model.size(); ++i)
        model[i] = static_cast<char>((i * 31) >> 2);
    FtpTest::ServerOptions options;
    // 102400 of 204800 bytes are sent.
    options.shortSend = model.size() / 2;
    FtpTest::FtpTestServer shortServer;
    ASSERT_TRUE(shortServer.Start(options)) << shortServer.Error().toStdString();
    shortServer.Configure();
    FtpTest::PutServerFile(shortServer, "c/40/40_aligner_test.qel", model);
    const QString target = local.path() + QStringLiteral("/short/target.qel");
    QDir().mkpath(QFileInfo(target).absolutePath());

    // Each case pairs a function that prepares the handler with one that starts the operation, so
    // the loop can treat both downloads alike. The name only labels failures.
    struct Case
    {
        const char* name;
        std::function<FtpHandler*()> make;
        std::function<void(FtpHandler*)> run;
    };
    const Case cases[] = {
        {"model download",
         [&] {
             auto* h = new FtpHandler(QStringLiteral("c"));
             h->SelectedModel().modelDirectory = QStringLiteral("40");
             h->SelectedModel().fileName = QStringLiteral("40_aligner_test.qel");
             h->LocalPath() = target;
             return h;
         },
         [](FtpHandler* h) { h->DownloadAlignerModel(); }},
        {"management download",
         [&] {
             // The management download has no client or selected model. Only the local path is set
             // here, and the server path and file name are passed to the call itself.
             auto* h = new FtpHandler();
             h->LocalPath() = target;
             return h;
         },
         [](FtpHandler* h) {
             h->DownloadSelectedFile(QStringLiteral("c/40"), QStringLiteral("40_aligner_test.qel"));
         }},
    };
    for (const Case& c : cases) {
        // The target is written anew for each case, so a file damaged by the first one cannot
        // influence the second.
        ASSERT_TRUE(TestUtil::WriteAll(target, "the old model"));
        // The log runs on across both cases, so the count before the run is needed. One more RETR
        // afterwards proves that the transfer did take place and was rejected by its result.
        const int retrievals = shortServer.Verbs().count(QStringLiteral("RETR"));
        const Outcome out = RunHandler(c.make(), c.run);
        EXPECT_EQ(shortServer.Verbs().count(QStringLiteral("RETR")), retrievals + 1) << c.name;
        EXPECT_EQ(out.ending, QStringLiteral("error")) << c.name;
        EXPECT_TRUE(out.message.contains(QStringLiteral("incomplete")))
            << c.name << ": " << out.message.toStdString();
        // The message must name the size that was expected, 204800, so that the user can see how
        // much should have come.
        EXPECT_TRUE(out.message.contains(QString::number(model.size()))) << out.message.toStdString();
        EXPECT_TRUE(out.availableFiles.isEmpty()) << c.name;
        EXPECT_EQ(TestUtil::ReadAll(target), QByteArray("the old model")) << c.name;
        EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"target.qel"})
            << c.name;
    }
}

TEST_F(FtpHandlerExchange, WithoutAnnouncedSizeTheModelIsCheckedByItsOwnStructure)
{
    REQUIRE_SERVER();
    // The server answers no SIZE and lists with MLSD without the size fact: only the model's
    // own blocks and checksums can tell a whole download from half of one.
    server.Stop();
    const QByteArray model =
        TestUtil::ReadAll(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")));
    // Pins the sample to a known length, so a missing or exchanged file stops the test here and
    // not with a confusing failure later. Half of it, rounded down, is 1090501 bytes.
    ASSERT_EQ(model.size(), 2181003);
    const QString target = local.path() + QStringLiteral("/nosize/target.qel");
    QDir().mkpath(QFileInfo(target).absolutePath());

    // As in the test above, with the server path added, because the blocking case leaves its file
    // under a different name than it started with.
    struct Case
    {
        const char* name;
        std::function<FtpHandler*()> make;
        std::function<void(FtpHandler*)> run;
        QString served; // the name the server holds the model under, for the check afterwards
    };
    const Case cases[] = {
        {"aligner model download",
         [&] {
             auto* h = new FtpHandler(QStringLiteral("c"));
             h->SelectedModel().modelDirectory = QStringLiteral("40");
             h->SelectedModel().fileName = QStringLiteral("40_aligner_test.qel");
             h->LocalPath() = target;
             return h;
         },
         [](FtpHandler* h) { h->DownloadAlignerModel(); }, QStringLiteral("c/40/40_aligner_test.qel")},
        {"FTP window download",
         [&] {
             auto* h = new FtpHandler();
             h->LocalPath() = target;
             return h;
         },
         [](FtpHandler* h) {
             h->DownloadSelectedFile(QStringLiteral("c/40"), QStringLiteral("40_aligner_test.qel"));
         },
         QStringLiteral("c/40/40_aligner_test.qel")},
        {"FTP window block and download",
         [&] {
             auto* h = new FtpHandler();
             h->LocalPath() = target;
             return h;
         },
         [](FtpHandler* h) {
             // Blocking renames "locked" to "mivo", so after a whole download the server must hold
             // 40_aligner_mivo.qel while the local target keeps its own name.
             h->BlockAndDownloadSelectedModelFile(
                 QStringLiteral("c/40"), QStringLiteral("40_aligner_locked.qel"), FtpTest::FakeItem());
         },
         QStringLiteral("c/40/40_aligner_mivo.qel")},
    };
    // Both halves of the proof are needed: the shortened model must be rejected, and the whole one
    // must pass, or a check that refuses everything would go unnoticed. The options are handed
    // over at Start, so each pass gets its own server.
    for (const bool half : {true, false}) {
        FtpTest::ServerOptions options;
        options.sizeFact = false;
        if (half)
            options.shortSend = model.size() / 2;
        FtpTest::FtpTestServer noSize;
        ASSERT_TRUE(noSize.Start(options)) << noSize.Error().toStdString();
        noSize.Configure();
        for (const Case& c : cases) {
            const std::string where = std::string(c.name) + (half ? ", half sent" : ", whole");
            // The blocking case renames a file on the server, so each case starts from an emptied
            // root. The root folder itself goes too and comes back with the files put there next.
            QDir(noSize.Root()).removeRecursively();
            FtpTest::PutServerFile(noSize, "c/40/40_aligner_test.qel", model);
            FtpTest::PutServerFile(noSize, "c/40/40_aligner_locked.qel", model);
            ASSERT_TRUE(TestUtil::WriteAll(target, "the old model"));
            const Outcome out = RunHandler(c.make(), c.run);
            if (half) {
                EXPECT_EQ(out.ending, QStringLiteral("error")) << where;
                // Which file, and why: it ends inside one of its blocks.
                EXPECT_TRUE(out.message.contains(QStringLiteral("40_aligner_")))
                    << where << ": " << out.message.toStdString();
                // Without an announced size the message can only give what arrived, 1090501 bytes.
                EXPECT_TRUE(out.message.contains(QString::number(model.size() / 2)))
                    << where << ": " << out.message.toStdString();
                EXPECT_TRUE(out.message.contains(QStringLiteral("the local file was not changed")))
                    << where << ": " << out.message.toStdString();
                EXPECT_TRUE(out.availableFiles.isEmpty()) << where;
                EXPECT_EQ(TestUtil::ReadAll(target), QByteArray("the old model")) << where;
            } else {
                EXPECT_EQ(out.ending, QStringLiteral("finished"))
                    << where << ": " << out.message.toStdString();
                EXPECT_EQ(out.availableFiles, QStringList{target}) << where;
                EXPECT_EQ(TestUtil::ReadAll(target), model) << where;
                EXPECT_TRUE(QFileInfo::exists(noSize.Root() + QLatin1Char('/') + c.served)) << where;
            }
            // No temporary file stays beside the target either way.
            EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{"target.qel"})
                << where;
        }
    }
}

TEST_F(FtpHandlerExchange, FolderNamesLeadingOutAreSkippedAndReported)
{
    REQUIRE_SERVER();
    server.Stop();
    FtpTest::ServerOptions options;
    // Each entry gives a directory, a bar and a name to add to its listing. Client 77 thus appears
    // to have the folders "../x", ".." and "a\b" next to the real 50.
    options.extraDirs =
        QStringList{QStringLiteral("/77|../x"), QStringLiteral("/77|.."), QStringLiteral("/77|a\\b")};
    FtpTest::FtpTestServer hostile;
    ASSERT_TRUE(hostile.Start(options)) << hostile.Error().toStdString();
    hostile.Configure();
    FtpTest::PutServerFile(hostile, "77/50/50_aligner_locked.qel", "model", Ago(60));
    // The folder x really exists beside 77, so following "../x" would find a model and add a
    // second record. Without it the test could pass merely because the path led nowhere.
    FtpTest::PutServerFile(hostile, "x/60/60_aligner_locked.qel", "someone else's", Ago(60));
    const Outcome out = RunHandler(new FtpHandler(QStringLiteral("77")),
                                   [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    // The odd names do not make the listing fail; the one proper folder is still delivered.
    ASSERT_EQ(out.models.size(), 1);
    EXPECT_EQ(out.models[0].modelDirectory, QStringLiteral("50"));
    // The skipped names are gathered into a single notice, not reported one by one.
    ASSERT_EQ(out.skippedNotices.size(), 1);
    EXPECT_TRUE(out.skippedNotices[0].contains(QStringLiteral("../x")))
        << out.skippedNotices[0].toStdString();
    EXPECT_TRUE(out.skippedNotices[0].contains(QStringLiteral("a\\b")))
        << out.skippedNotices[0].toStdString();
    // The session never went into the other client's folder, nor asked for a path with "..".
    for (const QString& line : hostile.Log()) {
        EXPECT_NE(line, QStringLiteral("CWD x"));
        EXPECT_FALSE(line.contains(QStringLiteral("../"))) << line.toStdString();
    }
}

TEST_F(FtpHandlerExchange, NamesThatAreNotOnePathPartAreRefusedBeforeConnecting)
{
    REQUIRE_SERVER();
    // The last entry is a null string, which covers the empty name.
    const QString bad[] = {QStringLiteral("../up"), QStringLiteral("a/b"),         QStringLiteral(".."),
                           QStringLiteral("a\\b"),  QStringLiteral("line\nbreak"), QString()};
    for (const QString& name : bad) {
        // The bad name is tried in each place where it becomes part of a path: as the client of an
        // upload, as the barcode under a valid client, and as the client whose directory is
        // listed.
        Outcome out = RunHandler(Uploader(name, "1"), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
        EXPECT_EQ(out.ending, QStringLiteral("error")) << name.toStdString();
        out = RunHandler(Uploader("c", name), [](FtpHandler* h) { h->UploadIPAModel(); });
        EXPECT_EQ(out.ending, QStringLiteral("error")) << name.toStdString();
        out = RunHandler(new FtpHandler(name), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
        EXPECT_EQ(out.ending, QStringLiteral("error")) << name.toStdString();
    }
    // The log covers all 18 runs, six names with three operations each. It must be empty: the
    // names are checked before the first command, so not even a login is seen.
    EXPECT_TRUE(server.Log().isEmpty()) << server.Log().join(' ').toStdString();
}
