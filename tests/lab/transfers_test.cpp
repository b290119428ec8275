// The transfer progress objects, the update check and the image downloader (the last two
// against the HTTPS stub with the test's own CA).
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/messagerecord.h"
#include "components/dialogs/messagewidget.h"
#include "ftp/downloader.h"
#include "ftp/uploader.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"
#include "net/apiutils.h"
#include "net/imagedownloader.h"
#include "net/updater.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTemporaryDir>

using LabTest::ApiStub;
using LabTest::Response;

namespace {

// A macro and not a function, so that its return leaves the test body when the stub can't start;
// the do/while (0) lets it stand as one statement before a semicolon.
#define START_STUB(stub, ...)                                                                                \
    do {                                                                                                     \
        if (!(stub).Start(__VA_ARGS__)) {                                                                    \
            SKIP_OR_FAIL((stub).Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// The settings are one object for the whole process: what a test writes here is what the code
// under test reads, and it outlasts the test. A test that changes programVersion therefore has to
// put it back.
Mivo::ApplicationSettings::ApplicationSettings& TransferSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// With only this authority trusted, a stub that serves a certificate of another one has to fail in
// the TLS handshake, which the update and image tests below rely on.
void TrustOnlyTestCa()
{
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(LabTest::Certificates().caPem));
}

// Turns the recorded emissions into one inner list per emission, in the order they came, so that a
// single comparison checks their number, order and arguments together.
QList<QList<int>> Calls(const QSignalSpy& spy)
{
    QList<QList<int>> calls;
    for (const QList<QVariant>& args : spy) {
        QList<int> values;
        for (const QVariant& v : args)
            values << v.toInt();
        calls << values;
    }
    return calls;
}

} // namespace

TEST(TransferProgress, DownloaderAnnouncesTheRangeOnceAndChangedPercentages)
{
    Mivo::FTP::Downloader downloader;
    QSignalSpy range(&downloader, &Mivo::FTP::Downloader::setRange);
    QSignalSpy value(&downloader, &Mivo::FTP::Downloader::setValue);
    downloader.DownloadFileProgress(10, 0); // no total yet: nothing shown
    // The first call with a total announces the range and also emits its value, although 5 * 100 /
    // 1000 is 0: a first 0 counts as a change.
    downloader.DownloadFileProgress(5, 1000);
    downloader.DownloadFileProgress(9, 1000);   // still 0 %
    downloader.DownloadFileProgress(500, 1000); // 50 %
    downloader.DownloadFileProgress(505, 1000); // still 50 %
    // Beyond 32 bits the percentage is still right.
    downloader.DownloadFileProgress(3'000'000'000LL, 4'000'000'000LL);
    EXPECT_EQ(Calls(range), (QList<QList<int>>{{0, 100}}));
    EXPECT_EQ(Calls(value), (QList<QList<int>>{{0}, {50}, {75}}));
    // The byte count is kept in 64 bits beside the percentage; 3,000,000,000 would not fit into an
    // int.
    EXPECT_EQ(downloader.BytesDone(), 3'000'000'000LL);

    // A second downloader shows its own first step even when it equals the first one's last.
    Mivo::FTP::Downloader other;
    QSignalSpy otherValue(&other, &Mivo::FTP::Downloader::setValue);
    // 750 of 1000 is 75 %, the last value of the downloader above. A last percentage shared
    // between the objects would swallow this emission.
    other.DownloadFileProgress(750, 1000);
    other.DownloadFileProgress(760, 1000);
    EXPECT_EQ(Calls(otherValue), (QList<QList<int>>{{75}, {76}}));
}

TEST(TransferProgress, UploaderAnnouncesTheByteRangeOnceAndEveryValue)
{
    Mivo::FTP::Uploader uploader;
    QSignalSpy range(&uploader, &Mivo::FTP::Uploader::setRange);
    QSignalSpy value(&uploader, &Mivo::FTP::Uploader::setValue);
    // Unlike the downloader, the uploader reports bytes and not percentages, and it doesn't filter
    // repeats: the second 100 is emitted again.
    for (qlonglong done : {0LL, 100LL, 100LL, 4096LL})
        uploader.UploadFileProgress(done, 4096);
    EXPECT_EQ(Calls(range), (QList<QList<int>>{{0, 4096}}));
    EXPECT_EQ(Calls(value), (QList<QList<int>>{{0}, {100}, {100}, {4096}}));
    // Arms the one-time range announcement again. Without this call the progress with the new
    // total of 10 would leave the range count at 1.
    uploader.SetRangePending();
    uploader.UploadFileProgress(1, 10);
    EXPECT_EQ(range.count(), 2);
}

TEST(TransferProgress, CommandTablesFollowTheirIdsOnly)
{
    Mivo::FTP::Downloader downloader;
    // An id's position in this list is its slot in the state table, so id 4 is read back at index
    // 1. A slot holds 0 before its command starts, 1 once started, 2 when finished with false and
    // 3 when finished with true.
    downloader.SetCommandIds({3, 4, 5, 6, 7, 8});
    downloader.ftpCommandStarted(3);
    downloader.ftpCommandStarted(4);
    downloader.ftpCommandFinished(4, false);
    downloader.ftpCommandStarted(5);
    downloader.ftpCommandFinished(5, true);
    // Neither 99 nor 98 is in the list, so these two calls must leave all six slots as they are.
    downloader.ftpCommandStarted(99);
    downloader.ftpCommandFinished(98, true);
    const int expected[6] = {1, 2, 3, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(downloader.CommandStateAt(i), expected[i]) << i;

    Mivo::FTP::Uploader uploader;
    // The uploader's table has eight slots; id 8 checks the last one, at index 7.
    uploader.SetCommandIds({1, 2, 3, 4, 5, 6, 7, 8});
    uploader.ftpCommandStarted(8);
    uploader.ftpCommandFinished(8, true);
    EXPECT_EQ(uploader.CommandStateAt(7), 3);
    EXPECT_EQ(uploader.CommandStateAt(0), 0);
}

TEST(UpdateCheck, VersionTextIsParsedAsTheFirstLine)
{
    struct Case
    {
        const char* text;
        std::array<uint32_t, 4> version;
    };
    // A part that is no number counts as 0 and a fifth part is ignored, so 3.x.2.1.9 becomes 3, 0,
    // 2, 1.
    const Case cases[] = {
        {"3.1.0.7", {3, 1, 0, 7}},   {"3.1.0.7\n4.0.0.0\n", {3, 1, 0, 7}},
        {"3.x.2.1.9", {3, 0, 2, 1}}, {"5.6", {5, 6, 9, 9}},
        {"", {0, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        // The 9s show which parts the parser wrote: 5.6 has no third and fourth part, so the
        // caller's values stay there.
        std::array<uint32_t, 4> version{9, 9, 9, 9};
        Mivo::Utils::Updater::ParseVersion(c.text, &version);
        EXPECT_EQ(version, c.version) << c.text;
    }
}

TEST(UpdateCheck, ReadsTheServerVersionAndAbortsOnAForeignCertificate)
{
    const LabTest::Pki& pki = LabTest::Certificates();
    const int32_t saved[4] = {TransferSettings().programVersion[0], TransferSettings().programVersion[1],
                              TransferSettings().programVersion[2], TransferSettings().programVersion[3]};
    // The last part is 12 against the server's 7 to force a comparison by number. Compared as
    // text, 7 would sort after 12 and the server's version would look newer.
    const int32_t own[4] = {3, 1, 0, 12};
    std::copy(own, own + 4, TransferSettings().programVersion);
    TrustOnlyTestCa();
    for (bool foreign : {false, true}) {
        ApiStub stub;
        START_STUB(stub, foreign ? pki.otherCaCert : QString(), foreign ? pki.otherCaKey : QString());
        stub.Route("GET", "/updater/qel_version.txt", Response(200, "3.1.0.7\n"));
        // Each pass starts a stub of its own, so the host has to be set again with that stub's
        // port.
        TransferSettings().updateHost = QStringLiteral("127.0.0.1:%1").arg(stub.Port());
        QNetworkAccessManager manager;
        Mivo::Utils::Updater updater(&manager);
        // The spy has to be connected before the check starts, because done can be emitted inside
        // the call itself, as in the case without a host below.
        QSignalSpy done(&updater, &Mivo::Utils::Updater::done);
        updater.IsNeverVersionOnServer();
        ASSERT_TRUE(LabTest::WaitFor([&] { return done.count() > 0; }));
        EXPECT_EQ(updater.ProgramVersion(), (std::array<int32_t, 4>{3, 1, 0, 12}));
        EXPECT_EQ(updater.ServerVersion(),
                  foreign ? (std::array<uint32_t, 4>{0, 0, 0, 0}) : (std::array<uint32_t, 4>{3, 1, 0, 7}));
        // 3.1.0.7 comes before 3.1.0.12 in the order the versions are shown.
        EXPECT_FALSE(updater.IsServerVersionNewer());
        // No request recorded means that the connection was given up before anything was sent over
        // it.
        EXPECT_EQ(stub.Requests().size(), foreign ? 0 : 1);
    }
    // Without the setting nothing is sent.
    TransferSettings().updateHost.clear();
    QNetworkAccessManager manager;
    Mivo::Utils::Updater updater(&manager);
    QSignalSpy done(&updater, &Mivo::Utils::Updater::done);
    updater.IsNeverVersionOnServer();
    // There is no wait here: without a host, done has to be emitted before the call returns,
    // exactly once.
    EXPECT_EQ(done.count(), 1);
    std::copy(saved, saved + 4, TransferSettings().programVersion);
}

TEST(ImageDownloader, DecodesPicturesOnlyAndGivesUpInTime)
{
    TrustOnlyTestCa();
    QTemporaryDir dir;
    // Width and height differ, so swapped dimensions would show in the size check.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(picture.save(png));

    ApiStub stub;
    START_STUB(stub);
    Response file(200);
    file.file = png;
    stub.Route("GET", "/p.png", file);
    stub.Route("GET", "/missing.png", Response(404, "<html><body>Not found</body></html>"));
    // This route makes the download run into its own time limit, which is measured further down.
    Response silent(200);
    silent.mode = "silent";
    stub.Route("GET", "/slow.png", silent);
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(stub.Port());

    QImage image;
    EXPECT_TRUE(Mivo::Utils::ImageDownloader::DownloadImage(base + "/p.png", &image));
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red));

    // The start-up message viewer shows a message's picture through the downloader.
    {
        Mivo::Components::MessageRecord record;
        record.id = 1;
        record.message = QStringLiteral("News");
        record.url = base + "/p.png";
        // Nothing waits between this constructor and the search of the labels, so the picture has
        // to be in place when the constructor returns.
        Mivo::Components::MessageWidget viewer({record});
        bool shown = false;
        for (QLabel* label : viewer.findChildren<QLabel*>())
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                shown = shown || label->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0) == QColor(Qt::red);
        EXPECT_TRUE(shown);
    }

    QImage page;
    EXPECT_FALSE(Mivo::Utils::ImageDownloader::DownloadImage(base + "/missing.png", &page));
    EXPECT_TRUE(page.isNull());
    // The address serves a good picture, so the false comes from the missing output image alone.
    EXPECT_FALSE(Mivo::Utils::ImageDownloader::DownloadImage(base + "/p.png", nullptr));

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Mivo::Utils::ImageDownloader::DownloadImage(base + "/slow.png", &page));
    // The lower bound shows that the downloader waited for a slow server for close to 10 s, the
    // upper one that it doesn't wait for ever.
    EXPECT_GE(clock.elapsed(), 9500);
    EXPECT_LT(clock.elapsed(), 15000);

    // A certificate of another authority: false at once, after the TLS errors were logged.
    ApiStub foreign;
    START_STUB(foreign, LabTest::Certificates().otherCaCert, LabTest::Certificates().otherCaKey);
    foreign.Route("GET", "/p.png", file);
    // The capture has to exist before the download starts, or the logged TLS errors would be
    // missed.
    LabTest::OutputCapture output;
    // Filled beforehand to show that a failed download leaves the caller's image as it was.
    QImage kept(2, 2, QImage::Format_RGB32);
    clock.restart();
    EXPECT_FALSE(Mivo::Utils::ImageDownloader::DownloadImage(
        QStringLiteral("https://127.0.0.1:%1/p.png").arg(foreign.Port()), &kept));
    // Well below the 9.5 s of the silent route, so the failure can't have come from the time
    // limit.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(kept.size(), QSize(2, 2));
    EXPECT_TRUE(output.Text().contains(QStringLiteral("Image download errors: ")));
    EXPECT_TRUE(foreign.Requests().isEmpty());
}

#undef START_STUB
