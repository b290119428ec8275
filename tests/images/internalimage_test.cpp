// Pictures inside the study: import with reduction to the configured size, the kept
// bytes, the transformations with their undo, and the notifications.
#include "imagestestsupport.h"

#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "images/internalimageobserver.h"
#include "images/pictureadjustments.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <zlib.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using ImagesTest::PictureFixture;
using Mivo::Images::InternalImage;

Mivo::History::HistoryManager& ImageHistory()
{
    return Mivo::History::HistoryManager::Instance();
}

// Counts each of the five notifications separately, because the tests check which ones a change
// sends and how often.
struct CountingImageObserver : Mivo::Images::InternalImageObserver
{
    void OnImageViewChanged() override { ++repaint; }
    void OnImageActionsChanged() override { ++changed; }
    void OnImageChanged() override { ++update; }
    void OnImageContentsChanged() override { ++pictures; }
    void OnImageModified() override { ++modified; }
    int repaint = 0, changed = 0, update = 0, pictures = 0, modified = 0;
};

// Makes a copy of the buffer, so bytes taken before a change stay as they were when the picture
// replaces its contents.
QByteArray Bytes(const InternalImage& picture)
{
    return QByteArray(reinterpret_cast<const char*>(picture.GetBuffer()), int(picture.GetBufferSize()));
}

QSize StoredSize(const InternalImage& picture)
{
    return ImagesTest::SizeOfBytes(picture.GetBuffer(), picture.GetBufferSize());
}

// The buffer has no file name, so the format is recognised from the contents alone.
QByteArray StoredFormat(const InternalImage& picture)
{
    QByteArray data = Bytes(picture);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure here ends this helper, not
// the calling test.
void MakeFile(const QString& path, int width, int height, const char* format)
{
    ASSERT_TRUE(ImagesTest::Smooth(width, height).save(path, format));
}

TEST(InternalImageScalingTest, ScaledSizeTable)
{
    const struct
    {
        int w, h, maxW, maxH, outW, outH;
    } cases[] = {
        {4000, 3000, 1920, 1080, 1440, 1080}, // the height rule alone fits the width
        {3000, 1000, 1920, 1080, 1920, 640},  // only the width rule applies
        {5000, 1200, 1920, 1080, 1920, 460},  // both: 4500 x 1080, then 1920 x 460.8, truncated
        {1920, 1080, 1920, 1080, 1920, 1080}, // fits exactly
        {100, 50, 1920, 1080, 100, 50},
    };
    for (const auto& c : cases) {
        // The second case traced: 1000 is within the height limit, so only the width is cut to
        // 1920, and the height follows as 1000 * 1920 / 3000 = 640.
        const QSize size = InternalImage::ScaledSize(c.w, c.h, c.maxW, c.maxH);
        EXPECT_EQ(size, QSize(c.outW, c.outH)) << c.w << "x" << c.h;
    }
}

class InternalImageTest : public PictureFixture
{
};

TEST_F(InternalImageTest, FilesOverTheMaximumAreReducedToJpeg)
{
    const struct
    {
        // The first size is bound by the height (4000 * 1080 / 3000 = 1440), the second by the
        // width, so both limits are used.
        int w, h;
        QSize stored;
    } cases[] = {{4000, 3000, QSize(1440, 1080)}, {3000, 1000, QSize(1920, 640)}};
    for (const auto& c : cases) {
        const QString file = Path(QString("big%1.jpg").arg(c.w));
        MakeFile(file, c.w, c.h, "JPEG");
        InternalImage picture;
        ASSERT_TRUE(picture.LoadFromFile(file.toStdWString(), L"Photo", L"front"));
        EXPECT_EQ(picture.GetName(), L"Photo");
        EXPECT_EQ(picture.GetDescription(), L"front");
        EXPECT_EQ(StoredSize(picture), c.stored);
        EXPECT_EQ(StoredFormat(picture), "jpeg");
        const QString saved = Path("saved.jpg");
        ASSERT_TRUE(picture.SaveToFile(saved.toStdWString()));
        // A second program reads the saved file, so the check does not rest on Qt alone. Without
        // the tool this part is skipped.
        if (ImagesTest::HaveTool("identify")) {
            QString out;
            ASSERT_EQ(ImagesTest::Run("identify", {"-format", "%m %wx%h", saved}, &out), 0);
            EXPECT_EQ(out.trimmed(), QString("JPEG %1x%2").arg(c.stored.width()).arg(c.stored.height()));
        }
    }
}

TEST_F(InternalImageTest, FittingPngKeepsItsBytesAndSavesThemUnchanged)
{
    const QString file = Path("small.png");
    MakeFile(file, 300, 200, "PNG");
    InternalImage picture;
    ASSERT_TRUE(picture.LoadFromFile(file.toStdWString(), L"p", L""));
    // 300 x 200 is within the limits, so the file's bytes are taken over as they are; encoding
    // them again would already change them.
    EXPECT_EQ(Bytes(picture), TestUtil::ReadAll(file));
    const QString saved = Path("again.png");
    ASSERT_TRUE(picture.SaveToFile(saved.toStdWString()));
    if (ImagesTest::HaveTool("cmp")) {
        EXPECT_EQ(ImagesTest::Run("cmp", {file, saved}), 0);
    }
    EXPECT_EQ(TestUtil::ReadAll(saved), TestUtil::ReadAll(file));
    // Writing into a folder that does not exist fails and says so.
    EXPECT_FALSE(picture.SaveToFile(Path("missing/x.png").toStdWString()));
}

TEST_F(InternalImageTest, DoNotCropKeepsLargeFilesWhole)
{
    const QString file = Path("large.png");
    MakeFile(file, 2400, 1200, "PNG");
    // Twice as wide as the picture could be if reduced: only the setting keeps the 2400 x 1200
    // file whole here.
    SetMaximum(1920, 1080, true);
    InternalImage picture;
    ASSERT_TRUE(picture.LoadFromFile(file.toStdWString(), L"p", L""));
    EXPECT_EQ(Bytes(picture), TestUtil::ReadAll(file));
}

TEST_F(InternalImageTest, DecodedPictureRulesForXRaysAndScaling)
{
    // The picture is reduced if scaling is allowed, unless doNotCrop forbids it. For an X-ray
    // doNotCrop counts only when doNotApplyForRTG is set as well, which is why the fourth case is
    // reduced and the fifth is not. Without doNotCrop the last flag has no effect.
    const struct
    {
        bool allowScaling, isXRay, doNotCrop, doNotApplyForRTG;
        QSize stored;
    } cases[] = {
        {true, false, false, false, QSize(1440, 1080)}, {false, false, false, false, QSize(4000, 3000)},
        {true, false, true, false, QSize(4000, 3000)},  {true, true, true, false, QSize(1440, 1080)},
        {true, true, true, true, QSize(4000, 3000)},    {true, true, false, true, QSize(1440, 1080)},
    };
    // The same rules at a tenth of the size keep the test quick.
    const QImage source = ImagesTest::Smooth(400, 300);
    for (const auto& c : cases) {
        // The limits shrink along with the picture: 400 x 300 within 192 x 108 gives 144 x 108, a
        // tenth of the size in the table.
        SetMaximum(192, 108, c.doNotCrop, c.doNotApplyForRTG);
        InternalImage picture;
        // Set beforehand to show that loading a new picture resets it.
        picture.secondPicture = true;
        // A new copy for each case, because the pointer is handed to the picture and the test
        // neither uses nor frees it afterwards.
        auto* image = new QImage(source);
        ASSERT_TRUE(picture.LoadFromFile(image, L"x", L"ray", c.allowScaling, c.isXRay));
        EXPECT_EQ(StoredSize(picture), c.stored / 10)
            << c.allowScaling << c.isXRay << c.doNotCrop << c.doNotApplyForRTG;
        EXPECT_FALSE(picture.secondPicture);
    }
    // Full size is encoded with quality 100: a small picture comes back nearly exact.
    const QImage small = ImagesTest::Pattern(64, 48);
    InternalImage picture;
    ASSERT_TRUE(picture.LoadFromFile(new QImage(small), L"s", L"", false, false));
    ASSERT_NE(picture.GetImage(), nullptr);
    EXPECT_EQ(picture.GetImage()->size(), QSize(64, 48));
}

// A PNG that is only a header claiming width x height.
QByteArray PngHeader(uint32_t width, uint32_t height)
{
    // The type name stays joined to the data, because a PNG checksum covers both.
    QByteArray ihdr("IHDR");
    const auto be32 = [](QByteArray& out, uint32_t v) {
        out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    };
    be32(ihdr, width);
    be32(ihdr, height);
    // Eight bits per channel with colour type 6, red, green, blue and alpha. The three zeros are
    // the standard compression and filter methods and no interlacing.
    ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Writes one chunk: length, type with data, checksum. The length counts the data only, so the
    // 4 bytes of the type are taken off. The image data added below loses its first 4 bytes, since
    // qCompress puts the uncompressed length before the zlib stream.
    const auto add = [&](const QByteArray& typeAndData) {
        be32(png, uint32_t(typeAndData.size() - 4));
        png.append(typeAndData);
        be32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                 uInt(typeAndData.size()))));
    };
    add(ihdr);
    // A few rows of image data only: decoding the whole picture would need gigabytes.
    add(QByteArray("IDAT") + qCompress(QByteArray(64, '\0')).mid(4));
    add(QByteArray("IEND"));
    return png;
}

TEST_F(InternalImageTest, HugeClaimedPictureIsRefusedBeforeDecoding)
{
    const QString file = Path("huge.png");
    ASSERT_TRUE(TestUtil::WriteAll(file, PngHeader(20000, 20000)));
    // Without this check a badly built header could be the reason for the refusal, and the test
    // would prove nothing about size. At 4 bytes a pixel the picture would take 20000 * 20000 * 4
    // = 1.6 billion bytes.
    ASSERT_EQ(QImageReader(file).size(), QSize(20000, 20000)); // the header is well-formed
    std::vector<std::string> log;
    // The handler refers to the local list, so the earlier one is put back before the first ASSERT
    // that could leave the test.
    const Mivo::Utils::LogHandler previous =
        Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
    InternalImage picture;
    EXPECT_FALSE(picture.LoadFromFile(file.toStdWString(), L"h", L""));
    // A failed load leaves the picture without contents.
    EXPECT_EQ(picture.GetBufferSize(), 0u);
    Mivo::Utils::SetLogHandler(previous);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "InternalImage::LoadFromFile load image error");

    // The same bytes held in a picture never decode either.
    const QByteArray bytes = PngHeader(20000, 20000);
    // SetData only prepares a buffer of this size with the texts; the bytes are filled in through
    // GetBuffer afterwards. This way they get past the check made when loading a file.
    ASSERT_TRUE(picture.SetData(uint32_t(bytes.size()), L"h", L""));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(picture.GetBuffer()));
    EXPECT_EQ(picture.GetImage(), nullptr);
    EXPECT_EQ(picture.GetSmallImageVersion(), nullptr);
    EXPECT_FALSE(picture.LoadFromFile(Path("none.jpg").toStdWString(), L"", L""));
}

TEST_F(InternalImageTest, ThumbnailIs150HighAndAdjustedImageIsACopy)
{
    InternalImage picture;
    ASSERT_TRUE(picture.LoadFromFile(ImagesTest::Pattern(400, 300), L"t", L""));
    QImage* small = picture.GetSmallImageVersion();
    ASSERT_NE(small, nullptr);
    // The width follows the height of 150: 400 * 150 / 300 = 200.
    EXPECT_EQ(small->size(), QSize(200, 150));
    EXPECT_EQ(picture.GetSmallImageVersion(), small); // cached
    // The adjusted picture belongs to the caller and is freed here, unlike the cached thumbnail,
    // which stays with the picture.
    std::unique_ptr<QImage> adjusted(picture.GetAdjustedImage(0, 0, 100));
    ASSERT_NE(adjusted, nullptr);
    EXPECT_EQ(adjusted->size(), QSize(400, 300));
    // With contrast 0 a channel ends at the middle value whatever it was before. The next check
    // shows that the picture itself was not altered.
    EXPECT_EQ(qRed(adjusted->pixel(10, 10)), 127); // contrast 0
    EXPECT_NE(qRed(picture.GetImage()->pixel(10, 10)), 127);

    // A very narrow picture still gets a thumbnail one column wide.
    InternalImage narrow;
    ASSERT_TRUE(narrow.LoadFromFile(ImagesTest::Smooth(1, 400), L"n", L""));
    ASSERT_NE(narrow.GetSmallImageVersion(), nullptr);
    // The calculated width would be 1 * 150 / 400, less than one pixel, so it has to be raised to
    // 1; a width of 0 would give no picture.
    EXPECT_EQ(narrow.GetSmallImageVersion()->size(), QSize(1, 150));
}

// Every change of the content, undone and redone: the bytes come back exactly.
TEST_F(InternalImageTest, EveryOperationUndoesToTheFormerBytes)
{
    // Each entry makes one recorded change. The quarter turns take no argument and record by
    // default, as the undo count of 1 below confirms.
    const std::vector<std::pair<const char*, std::function<void(InternalImage&)>>> operations = {
        {"mirror horizontally", [](InternalImage& p) { p.MirrorHorizontally(true); }},
        {"mirror vertically", [](InternalImage& p) { p.MirrorVertically(true); }},
        {"rotate left", [](InternalImage& p) { p.RotateLeft(); }},
        {"rotate right", [](InternalImage& p) { p.RotateRight(); }},
        {"rotate and mirror", [](InternalImage& p) { p.RotateAndMirror(30, true, true, false); }},
        {"adjust", [](InternalImage& p) { p.Adjust(20, 120, 90, true); }},
        {"replace",
         [](InternalImage& p) {
             // The crop is a picture of its own, so it does not depend on the contents that
             // ReplaceImage is about to exchange.
             const QImage crop = p.GetImage()->copy(2, 3, 20, 10);
             p.ReplaceImage(&crop, true, nullptr);
         }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.first);
        // Each operation starts with an empty history, so the count of 1 is its own.
        ImageHistory().Clear();
        CountingImageObserver observer;
        InternalImage picture;
        // Attached before loading, so the single modified notification expected below also shows
        // that loading sends none.
        picture.AddObserver(&observer);
        ASSERT_TRUE(picture.LoadFromFile(ImagesTest::Pattern(48, 32), L"n", L"d"));
        const QByteArray before = Bytes(picture);
        operation.second(picture);
        const QByteArray after = Bytes(picture);
        // An operation without effect would make every comparison after Undo succeed, so it ends
        // the test here.
        ASSERT_NE(after, before);
        EXPECT_EQ(ImageHistory().GetUndoCount(), 1);
        // Stored once (modified, changed, pictures), then told again as a transformation.
        EXPECT_EQ(observer.modified, 1);
        ImageHistory().Undo();
        EXPECT_EQ(Bytes(picture), before);
        ASSERT_NE(picture.GetImage(), nullptr);
        // The bytes alone are not enough: a decoded picture kept from after the change would still
        // have the turned or cropped size.
        EXPECT_EQ(picture.GetImage()->size(), QSize(48, 32));
        EXPECT_GE(observer.update, 1); // the undo told the views
        ImageHistory().Redo();
        EXPECT_EQ(Bytes(picture), after);
        // A second Undo after the Redo shows that redoing keeps the former bytes at hand.
        ImageHistory().Undo();
        EXPECT_EQ(Bytes(picture), before);
        EXPECT_EQ(picture.GetName(), L"n");
    }
}

TEST_F(InternalImageTest, TransformationsTellTheObserversTwice)
{
    CountingImageObserver observer;
    InternalImage picture;
    picture.AddObserver(&observer);
    ASSERT_TRUE(picture.LoadFromFile(ImagesTest::Pattern(16, 8), L"n", L""));
    picture.RotateRight();
    EXPECT_EQ(picture.GetImage()->size(), QSize(8, 16));
    EXPECT_EQ(observer.modified, 1);
    // Storing the new contents sends the first pair of notifications and finishing the
    // transformation the second, while the study is marked as modified only once.
    EXPECT_EQ(observer.changed, 2);
    EXPECT_EQ(observer.pictures, 2);

    // Without record nothing goes to the history.
    ImageHistory().Clear();
    // The history was cleared just before, so the rotation cannot hide a step recorded here by
    // mistake.
    picture.MirrorVertically(false);
    EXPECT_EQ(ImageHistory().GetUndoCount(), 0);
}

TEST_F(InternalImageTest, UndecodablePictureOnlyNotifies)
{
    CountingImageObserver observer;
    InternalImage picture;
    picture.AddObserver(&observer);
    // Four bytes cannot hold a picture, so each transformation below finds nothing to decode.
    ASSERT_TRUE(picture.SetData(4, L"broken", L""));
    const QByteArray before = Bytes(picture);
    picture.MirrorHorizontally(true);
    picture.Adjust(10, 100, 100, true);
    picture.RotateLeft();
    EXPECT_EQ(Bytes(picture), before);
    EXPECT_EQ(ImageHistory().GetUndoCount(), 0);
    EXPECT_EQ(observer.modified, 0);
    // One notification for each of the three calls, not two: nothing was stored, so only the
    // closing one is sent.
    EXPECT_EQ(observer.changed, 3);
    EXPECT_EQ(observer.pictures, 3);
    // A null or empty picture as new content changes nothing at all.
    picture.ReplaceImage(nullptr, true, nullptr);
    const QImage empty;
    picture.ReplaceImage(&empty, true, nullptr);
    EXPECT_EQ(Bytes(picture), before);
    // Still 3, so the null and the empty picture were turned away before any notification.
    EXPECT_EQ(observer.changed, 3);
}

TEST_F(InternalImageTest, SetInfoRecordsOnlyAChange)
{
    CountingImageObserver observer;
    InternalImage picture;
    picture.AddObserver(&observer);
    ASSERT_TRUE(picture.LoadFromFile(ImagesTest::Pattern(8, 8), L"old", L"text"));
    const QByteArray bytes = Bytes(picture);
    picture.SetInfo(L"old", L"text");
    EXPECT_EQ(ImageHistory().GetUndoCount(), 0);
    // Setting the same name and description again is no change, so neither the history nor an
    // observer hears of it.
    EXPECT_EQ(observer.changed + observer.modified + observer.pictures, 0);

    picture.SetInfo(L"new", L"other");
    EXPECT_EQ(picture.GetName(), L"new");
    EXPECT_EQ(observer.modified, 1);
    EXPECT_EQ(observer.changed, 1);
    EXPECT_EQ(observer.pictures, 1);
    ImageHistory().Undo();
    EXPECT_EQ(picture.GetName(), L"old");
    EXPECT_EQ(picture.GetDescription(), L"text");
    // A change of the texts must leave the picture's bytes alone, in both directions.
    EXPECT_EQ(Bytes(picture), bytes);
    EXPECT_EQ(observer.pictures, 2); // the panel hears of the undo
    ImageHistory().Redo();
    EXPECT_EQ(picture.GetName(), L"new");
}

// With a set given, the step goes into that set and not straight into the history, so a caller can
// join several changes into one undo.
TEST_F(InternalImageTest, ReplaceIntoAGivenSet)
{
    InternalImage picture;
    ASSERT_TRUE(picture.LoadFromFile(ImagesTest::Pattern(20, 10), L"n", L""));
    const QByteArray before = Bytes(picture);
    auto* set = new Mivo::History::HistorySet;
    const QImage other = ImagesTest::Pattern(5, 5);
    picture.ReplaceImage(&other, true, set);
    EXPECT_EQ(set->GetCount(), 1);
    // The history knows nothing of the step until the set is added below.
    EXPECT_EQ(ImageHistory().GetUndoCount(), 0);
    ImageHistory().AddSet(set);
    ImageHistory().Undo();
    EXPECT_EQ(Bytes(picture), before);
}

TEST(PictureTransformTest, QuarterTurnsAndMirrorsAreExact)
{
    using Mivo::Images::RotateAndMirrorPicture;
    // Sides of 13 and 7 make a mix-up of width and height visible. ARGB32 lets whole pictures be
    // compared exactly, with no JPEG loss in between.
    const QImage source = ImagesTest::Pattern(13, 7, QImage::Format_ARGB32);
    QImage turned = source;
    for (int i = 0; i < 4; ++i) {
        turned = RotateAndMirrorPicture(turned, 90, false, false);
        // After the first and third turn the sides are exchanged, after the second and fourth they
        // are back.
        EXPECT_EQ(turned.size(), i % 2 == 0 ? QSize(7, 13) : QSize(13, 7));
    }
    // Four quarter turns make a full one, so every pixel must be in its old place; smoothing
    // during a turn would show here.
    EXPECT_EQ(turned, source);
    turned = source;
    for (int i = 0; i < 4; ++i)
        turned = RotateAndMirrorPicture(turned, -90, false, false);
    EXPECT_EQ(turned, source);
    EXPECT_EQ(RotateAndMirrorPicture(RotateAndMirrorPicture(source, 90, false, false), -90, false, false),
              source);
    EXPECT_EQ(RotateAndMirrorPicture(RotateAndMirrorPicture(source, 0, true, false), 0, true, false), source);
    EXPECT_EQ(RotateAndMirrorPicture(RotateAndMirrorPicture(source, 0, false, true), 0, false, true), source);
    // Clockwise: the top-left pixel ends at the top right.
    const QImage right = RotateAndMirrorPicture(source, 90, false, false);
    // The turned picture is 7 wide, so its last column is 6.
    EXPECT_EQ(right.pixel(6, 0), source.pixel(0, 0));
    // Mirror first, then turn.
    const QImage both = RotateAndMirrorPicture(source, 90, true, false);
    // The order matters. Mirrored first, the top-left pixel goes to (12, 0) and the turn takes it
    // to (6, 12). Turned first, it would go to (6, 0) and be mirrored to (0, 0).
    EXPECT_EQ(both, RotateAndMirrorPicture(source.mirrored(true, false), 90, false, false));
}

} // namespace
