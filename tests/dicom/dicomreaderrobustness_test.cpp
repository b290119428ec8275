// Truncated and altered files: every read returns false or pixels, never crashes or hangs,
// and keeps its memory within a small multiple of the file size.
#include "dicom/dicomloader.h"
#include "dicom/dicomtestsupport.h"
#include "dicom/losslessjpegdecoder.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <random>

using Mivo::Dicom::DicomLoader;
using namespace DicomTest;

// Live heap bytes and their peak, counted by replacing the global allocation functions
// (left out under the address sanitizer, which brings its own).
#if defined(__SANITIZE_ADDRESS__)
#define VELUNDA_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELUNDA_COUNT_HEAP 0
#endif
#endif
#ifndef VELUNDA_COUNT_HEAP
// Reached when neither test above has set the macro, so an ordinary build counts its heap.
#define VELUNDA_COUNT_HEAP 1
#endif

#if VELUNDA_COUNT_HEAP
namespace {
// Bytes held by blocks from operator new that have not been deleted yet. Memory taken straight
// from malloc does not pass through here and is not counted.
std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};
} // namespace

// The standard array and nothrow forms of new end up here by default, so replacing this one form
// counts them too. A size of zero asks for one byte, since new must return a non-null pointer even
// then.
void* operator new(size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // The usable size may exceed the size asked for, but operator delete can query the same number
    // from the pointer alone, so additions and subtractions balance without a stored size.
    const int64_t live = liveBytes += static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = peakBytes.load();
    // A failed exchange reloads peak with the current value, so the loop ends once this thread has
    // stored its count or another thread has raised the peak to at least that.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    // The size has to be asked before the block is freed; afterwards the pointer may not be
    // queried.
    liveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

// The compiler may call this sized form instead of the plain one. It ignores the size passed in
// and forwards, so both forms subtract the usable size that new added.
void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}
#endif

namespace {

// Extra heap a read may use beyond its file: the decoded frame, a copy and line buffers.
int64_t MemoryAllowance(size_t fileSize)
{
    // The fixed megabyte covers small files, where the factor alone would be too tight: a file of
    // 1000 bytes may use 48000 + 1048576 = 1096576 bytes.
    return static_cast<int64_t>(fileSize) * 48 + (1 << 20);
}

// Measures the highest heap use since its construction. The peak is one global that the
// constructor resets, so only one watch can run at a time. Without heap counting Used() gives 0
// and the memory limits in the tests hold trivially.
struct MemoryWatch
{
#if VELUNDA_COUNT_HEAP
    MemoryWatch() : start(liveBytes.load())
    {
        // Lowering the peak to the present live count forgets earlier reads. With 5000 bytes live
        // at the start and a high point of 9000, Used() gives 4000, even if everything has been
        // freed again by then.
        peakBytes = start;
    }
    int64_t Used() const
    {
        return peakBytes.load() - start;
    }
    int64_t start;
#else
    int64_t Used() const
    {
        return 0;
    }
#endif
};

// One read, full or header-only; the loader is destroyed inside the watch.
bool ReadWatched(const char* data, size_t size, bool headerOnly, int64_t* used, size_t* frames = nullptr)
{
    MemoryWatch watch;
    bool ok = false;
    {
        DicomLoader loader;
        ok = ReadMemory(loader, data, size, headerOnly);
        if (frames)
            *frames = loader.GetFrames().size();
        if (ok && !headerOnly) {
            // Even an altered header that still reads may not yield more than three samples per
            // pixel plus one: 24 x 16 pixels allow 1153. The cast makes the whole product
            // unsigned.
            for (const Mivo::Dicom::DicomFrame& frame : loader.GetFrames())
                EXPECT_LE(frame.count,
                          static_cast<uint32_t>(loader.GetRows()) * loader.GetColumns() * 3u + 1u);
        }
    }
    *used = watch.Used();
    return ok;
}

// Silences the log while it lives. The destructor puts the former handler back, also when a failed
// ASSERT leaves the test early.
class QuietLog
{
public:
    QuietLog() : previous(Mivo::Utils::SetLogHandler([](const std::string&) {})) {}
    ~QuietLog() { Mivo::Utils::SetLogHandler(previous); }

private:
    Mivo::Utils::LogHandler previous;
};

QByteArray SmallLosslessFile()
{
    // 24 columns by 16 rows. The modulo keeps each sample within 12 bits: i = 42 gives 4074, i =
    // 43 gives 4171 - 4096 = 75.
    std::vector<uint16_t> image;
    for (int i = 0; i < 24 * 16; ++i)
        image.push_back(static_cast<uint16_t>((i * 97) % 4096));
    const QByteArray stream = JoinJpeg(EncodeLosslessJpeg(image, 24, 16, 12, 6));
    const QByteArray item = Element(0x0008, 0x0060, "CS", "CT");
    // The byte counts are passed explicitly because the literals contain zero bytes, at which a
    // plain C string would end. Sequence and item both have undefined length, so the reader must
    // find their ends by the delimiters.
    QByteArray sequence = QByteArray("\x08\x00\x40\x11SQ\x00\x00\xFF\xFF\xFF\xFF", 12);
    sequence += QByteArray("\xFE\xFF\x00\xE0\xFF\xFF\xFF\xFF", 8) + item +
                QByteArray("\xFE\xFF\x0D\xE0\x00\x00\x00\x00", 8);
    sequence += QByteArray("\xFE\xFF\xDD\xE0\x00\x00\x00\x00", 8);
    // DICOM values have even length, hence the trailing blanks in texts such as "1\2\3 ".
    const QByteArray body = sequence + Element(0x0010, 0x0010, "PN", "DOE,JOHN") +
                            Element(0x0020, 0x0032, "DS", "1\\2\\3 ") + UsElement(0x0028, 0x0002, 1) +
                            UsElement(0x0028, 0x0010, 16) + UsElement(0x0028, 0x0011, 24) +
                            UsElement(0x0028, 0x0100, 16) + UsElement(0x0028, 0x0101, 12) +
                            Element(0x0028, 0x0030, "DS", "0.5\\0.5 ") + EncapsulatedPixelData({stream});
    return PartTenFile("1.2.840.10008.1.2.4.70", body);
}

QByteArray SmallNativeFile()
{
    // 64 samples of two bytes, low byte first, fill the 2 frames of 4 rows by 8 columns declared
    // below. Sample 6 is the bytes 6 and 3, which is 0x0306.
    QByteArray pixels;
    for (int i = 0; i < 64; ++i)
        pixels += QByteArray(1, static_cast<char>(i)) + QByteArray(1, static_cast<char>(i >> 1));
    const QByteArray body = Element(0x0010, 0x0010, "PN", "A^B ") + UsElement(0x0028, 0x0002, 1) +
                            Element(0x0028, 0x0008, "IS", "2 ") + UsElement(0x0028, 0x0010, 4) +
                            UsElement(0x0028, 0x0011, 8) + UsElement(0x0028, 0x0100, 16) +
                            UsElement(0x0028, 0x0101, 16) + Element(0x7FE0, 0x0010, "OW", pixels) +
                            Element(0x07A1, 0x100A, "OB", QByteArray("\x5A\x01\x00\xA5\x1C\x01\x03\x04", 8));
    return PartTenFile("1.2.840.10008.1.2.1", body);
}

} // namespace

TEST(DicomReaderRobustness, EveryPrefixOfRealFilesFailsCleanly)
{
    // Short headers keep the many reads quick: a lossless JPEG slice, a frame split over
    // several items, and a JPEG 2000 slice.
    const QStringList files = {"pylibjpeg-data/JPEGLossless_1s_1f_i_16_16_bad.dcm",
                               "pylibjpeg-data/JPEG-LL.dcm", "cornerstone-ctimage/CT2_J2KR"};
    // The files are part of the repository (tests/data/dicom-lossless).
    for (const QString& file : files)
        ASSERT_TRUE(QFile::exists(RealFile(file))) << file.toStdString() << " is missing";
    QuietLog quiet;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = TestUtil::ReadAll(RealFile(file));
        ASSERT_FALSE(bytes.isEmpty());
        // The worst use over all prefixes is held against the allowance of the whole file, not of
        // the single prefix.
        int64_t worst = 0;
        int withPixels = 0;
        // Lengths run from the empty file to one byte short of the whole; the complete file is not
        // read here.
        for (int size = 0; size < bytes.size(); ++size) {
            int64_t used = 0;
            size_t frames = 0;
            // A prefix that ends between two elements is a valid shorter data set; one
            // cut inside its last element, the pixel data, fails.
            if (ReadWatched(bytes.constData(), static_cast<size_t>(size), false, &used, &frames) &&
                frames > 0)
                ++withPixels;
            worst = std::max(worst, used);
        }
        EXPECT_EQ(withPixels, 0);
        EXPECT_LE(worst, MemoryAllowance(static_cast<size_t>(bytes.size())));
    }
}

TEST(DicomReaderRobustness, SeededFlipsAndLengthRewrites)
{
    QuietLog quiet;
    const QByteArray sources[] = {SmallLosslessFile(), SmallNativeFile()};
    for (const QByteArray& source : sources) {
        // Both sources must read unaltered, or a refusal in the rounds below would say nothing
        // about the alteration.
        DicomLoader intact;
        ASSERT_TRUE(ReadBytes(intact, source, false));
        EXPECT_EQ(intact.GetFrames().size(), 1u);
    }
    const QByteArray lossless = sources[0];
    // Places of the scan header and of the first Huffman table segment, found by their JPEG
    // markers. Cases 3 and default below write at fixed offsets from them.
    const int scan = lossless.indexOf(QByteArray("\xFF\xDA", 2));
    const int tables = lossless.indexOf(QByteArray("\xFF\xC4", 2));
    ASSERT_GT(scan, 0);
    ASSERT_GT(tables, 0);
    // The fixed seed repeats the same rounds on each run, so the round number in a failure message
    // is enough to find the alteration again.
    std::mt19937 random(20261214u);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = sources[round % 2];
        const int kind = static_cast<int>(random() % 5);
        const int at = static_cast<int>(random() % static_cast<uint32_t>(bytes.size()));
        switch (kind) {
        case 0: // one flipped bit
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1: // a length, or any four bytes, made undefined
            // Near the end of the file fewer than four bytes are overwritten; the file never
            // grows.
            for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = '\xFF';
            break;
        case 2: // a few random bytes
            for (int i = 0; i < 3; ++i)
                bytes[static_cast<int>(random() % static_cast<uint32_t>(bytes.size()))] =
                    static_cast<char>(random() & 0xFF);
            break;
        case 3: // the scan's table destination past 3, the rest as it was, plus a flip
            bytes = lossless;
            // Marker, length, component count and component id take six bytes, so offset 6 holds
            // the table selectors, the DC table in the high four bits. Values 4 to 15 go in: a
            // remainder of 3 gives 7 << 4 = 0x70.
            bytes[scan + 6] = static_cast<char>((4 + random() % 12) << 4);
            // at was drawn for the size of this round's source, which may be the native file, so
            // it is wrapped to the lossless file's size.
            bytes[at % bytes.size()] = static_cast<char>(bytes[at % bytes.size()] ^ 0x10);
            break;
        default: // code counts summing past 256
            bytes = lossless;
            bytes[tables + 5 + 1 + static_cast<int>(random() % 16)] =
                static_cast<char>(0x80 | (random() & 0x7F));
            bytes[tables + 5 + 1 + static_cast<int>(random() % 16)] = '\xFF';
            break;
        }
        int64_t used = 0;
        // Seven is odd, so the header-only rounds fall on both sources: round 0 is even, round 7
        // odd.
        const bool headerOnly = round % 7 == 0;
        if (ReadWatched(bytes.constData(), static_cast<size_t>(bytes.size()), headerOnly, &used))
            ++accepted;
        EXPECT_LE(used, MemoryAllowance(static_cast<size_t>(bytes.size()))) << "round " << round;
    }
    // Flips in values the reader passes over keep the file readable.
    EXPECT_GT(accepted, 0);
    // At least one round must be refused too, or the alterations would not be reaching the
    // reader's checks.
    EXPECT_LT(accepted, 2000);
}

TEST(DicomReaderRobustness, DecoderOnAlteredStreams)
{
    std::vector<uint16_t> image;
    for (int i = 0; i < 40 * 30; ++i)
        image.push_back(static_cast<uint16_t>((i * 31) & 0xFFFF));
    const QByteArray stream = JoinJpeg(EncodeLosslessJpeg(image, 40, 30, 16, 4));
    std::mt19937 random(83u);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = stream;
        // One to three bytes are replaced, by the round number modulo 3.
        for (int i = 0; i <= static_cast<int>(round % 3); ++i)
            bytes[static_cast<int>(random() % static_cast<uint32_t>(bytes.size()))] =
                static_cast<char>(random() & 0xFF);
        // Every fifth round also cuts the stream, to anything from empty to one byte short.
        if (round % 5 == 0)
            bytes.truncate(static_cast<int>(random() % static_cast<uint32_t>(bytes.size())));
        Mivo::Dicom::LosslessJpegDecoder decoder;
        decoder.SetInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<uint32_t>(bytes.size()));
        // The limit is the 1200 samples of the unaltered image.
        decoder.SetSampleLimit(40 * 30);
        // A refusal is a fine outcome. A success is held to the size the decoder itself reports,
        // since the alteration may have changed the dimensions in the stream; the product is
        // formed in size_t so that it cannot wrap in a narrower type.
        if (decoder.Decode()) {
            EXPECT_EQ(decoder.GetOutputCount(),
                      static_cast<size_t>(decoder.GetX()) * static_cast<size_t>(decoder.GetY()));
        }
    }
}

#undef VELUNDA_COUNT_HEAP
