/*
 * Checks the lossless JPEG decoder by round trips: a made-up image goes through the test encoder,
 * JoinJpeg puts the parts into one stream, and DecodeStream must give the same samples back. The
 * encoder hands out frame header, tables, scan header and data separately, so the structure cases
 * can change one part and keep the rest valid. The last test does without that encoder and holds
 * DicomLoader's pixels against a fixed digest and against dcmtk's own decode. Each DecodeStream
 * call builds a new decoder, so no state passes from one stream to the next.
 */
#include "dicom/dicomloader.h"
#include "dicom/dicomtestsupport.h"
#include "dicom/losslessjpegdecoder.h"
#include "utils/log.h"
#include "support/testutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using Mivo::Dicom::DicomLoader;
using Mivo::Dicom::LosslessJpegDecoder;
using namespace DicomTest;

namespace {

// A smooth image with some noise, so that every predictor sees differences of many sizes.
std::vector<uint16_t> TestImage(int width, int height, int precision, uint32_t seed)
{
    std::vector<uint16_t> samples(static_cast<size_t>(width) * height);
    // Cuts the sums to the precision: 12 bits give 0x0FFF, so larger sums wrap round and leave big
    // jumps between neighbours.
    const uint32_t mask = (1u << precision) - 1u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A linear congruential step from the caller's seed, so an image is the same on every
            // run. The noise is taken from the upper bits, which repeat far less often than the
            // low ones; at 0 to 96 times 17 it adds at most 1632.
            seed = seed * 1103515245u + 12345u;
            const uint32_t noise = (seed >> 16) % 97u;
            samples[static_cast<size_t>(y) * width + x] =
                static_cast<uint16_t>((x * 523u + y * 311u + noise * 17u + (x * y) % 1000u) & mask);
        }
    }
    return samples;
}

// The output is written only on success, so a refused stream leaves the caller's vector as it was.
// The samples are copied while the decoder that hands out the pointer still exists. A limit of 0
// does not refuse a frame: the round trips decode 851 samples (37 by 23) with it.
bool DecodeStream(const QByteArray& stream, std::vector<uint16_t>* output = nullptr, uint64_t limit = 0)
{
    LosslessJpegDecoder decoder;
    decoder.SetInput(reinterpret_cast<const uint8_t*>(stream.constData()),
                     static_cast<uint32_t>(stream.size()));
    decoder.SetSampleLimit(limit);
    const bool ok = decoder.Decode();
    if (ok && output)
        *output = std::vector<uint16_t>(decoder.GetOutput(), decoder.GetOutput() + decoder.GetOutputCount());
    return ok;
}

// Builds a COM segment. Its big-endian length counts its own two bytes but not the marker, so
// Comment(3) stores a length of 5 and takes 7 bytes in all. Two length bytes leave room for at
// most 65533 bytes of text.
QByteArray Comment(int bytes)
{
    QByteArray b("\xFF\xFE", 2);
    b.append(static_cast<char>(((bytes + 2) >> 8) & 0xFF));
    b.append(static_cast<char>((bytes + 2) & 0xFF));
    return b + QByteArray(bytes, 'c');
}

} // namespace

TEST(LosslessJpegDecoder, EveryPredictorAndPrecisionRoundTrips)
{
    struct Case
    {
        int precision;
        int predictor;
        int pointTransform;
    };
    const Case cases[] = {{16, 1, 0}, {16, 2, 0}, {16, 3, 0}, {16, 4, 0}, {16, 5, 0}, {16, 6, 0},
                          {16, 7, 0}, {12, 6, 0}, {8, 1, 0},  {8, 7, 0},  {16, 1, 2}, {12, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "P " << c.precision << " Ss " << c.predictor << " Pt " << c.pointTransform);
        // Several lines and columns are needed to reach the chosen predictor: JPEG predicts the
        // first line from the left and the first column from above, whatever Ss says.
        const int width = 37;
        const int height = 23;
        std::vector<uint16_t> image = TestImage(width, height, c.precision, 7u + c.predictor);
        // The point transform drops the low Pt bits before coding, so only samples without them
        // can come back equal: with Pt 2, 1003 becomes 1000.
        for (uint16_t& v : image)
            v = static_cast<uint16_t>((v >> c.pointTransform) << c.pointTransform);
        const QByteArray stream =
            JoinJpeg(EncodeLosslessJpeg(image, width, height, c.precision, c.predictor, c.pointTransform));
        std::vector<uint16_t> output;
        ASSERT_TRUE(DecodeStream(stream, &output));
        EXPECT_EQ(output, image);
    }
}

TEST(LosslessJpegDecoder, FirstSampleIsPredictedFromThePrecision)
{
    // One line: the first sample is the first difference plus 2^(P - Pt - 1); a difference
    // of 32768 is coded by its category alone.
    struct Case
    {
        std::vector<uint16_t> samples;
        int pointTransform;
    };
    // Differences are taken modulo 65536. In the first case the prediction is 32768, so sample 0
    // gives -32768, the same as 32768, and the step from 0 to 32768 gives it again. With Pt 2 the
    // samples are coded as 1, 2, 8191 and 0, and the first prediction is 2^13.
    const Case cases[] = {{{0, 32768, 1, 65535}, 0}, {{32768, 32768, 0, 40000}, 0}, {{4, 8, 32764, 0}, 2}};
    for (const Case& c : cases) {
        const QByteArray stream = JoinJpeg(EncodeLosslessJpeg(c.samples, 4, 1, 16, 1, c.pointTransform));
        std::vector<uint16_t> output;
        ASSERT_TRUE(DecodeStream(stream, &output));
        EXPECT_EQ(output, c.samples);
    }
    // A stream of one zero difference: the sample is the prediction itself, shifted back by Pt.
    const std::vector<uint16_t> middle = {32768};
    std::vector<uint16_t> output;
    ASSERT_TRUE(DecodeStream(JoinJpeg(EncodeLosslessJpeg(middle, 1, 1, 16, 1, 2)), &output));
    EXPECT_EQ(output, std::vector<uint16_t>{32768}); // 2^13 << 2
}

TEST(LosslessJpegDecoder, StreamStructureCases)
{
    const int width = 16;
    const int height = 9;
    const std::vector<uint16_t> image = TestImage(width, height, 16, 3u);
    const JpegParts parts = EncodeLosslessJpeg(image, width, height, 16, 1);
    const QByteArray plain = JoinJpeg(parts);

    JpegParts baseline = parts;
    // Byte 0 of the part is 0xFF and byte 1 the marker code, so this turns SOF3 into SOF0 and
    // changes nothing else.
    baseline.frameHeader[1] = '\xC0';
    JpegParts colour = parts;
    // Height and width are kept from the real header (bytes 5 to 8), and three components of three
    // bytes follow, hence the length 8 + 3 * 3 = 17. The literals hold zero bytes, so their sizes
    // are given explicitly; without them the arrays would end at the first zero.
    colour.frameHeader = QByteArray("\xFF\xC3\x00\x11\x10", 5) + parts.frameHeader.mid(5, 4) +
                         QByteArray("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    colour.scanHeader = QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x01\x00\x00", 14);
    JpegParts classOne = parts;
    // A class-1 table for destination 0 with a single code: used, it would break the decode.
    classOne.tables +=
        QByteArray("\xFF\xC4\x00\x14\x10\x01", 6) + QByteArray(15, '\0') + QByteArray(1, '\x05');
    JpegParts tdFour = parts;
    // Byte 6 holds Td in its high half and Ta in its low half. Table destinations run from 0 to 3,
    // so 4 names none.
    tdFour.scanHeader[6] = '\x40';
    JpegParts bitsPast256 = parts;
    // Sixteen counts of 255 announce 4080 codes, while the segment length 19 (2 + 1 + 16) leaves
    // no room for a single value.
    bitsPast256.tables = QByteArray("\xFF\xC4\x00\x13\x00", 5) + QByteArray(16, '\xFF');
    JpegParts noFrame = parts;
    noFrame.frameHeader.clear();
    JpegParts badFrameLength = parts;
    // A frame header with one component is 8 + 3 = 11 bytes long; this one claims 12.
    badFrameLength.frameHeader[3] = '\x0C';

    // Make the end of EOI fall on an odd offset.
    const QByteArray comment = Comment(plain.size() % 2 == 0 ? 1 : 2);
    // A comment segment takes four bytes more than its text: one letter adds 5 bytes and makes an
    // even stream odd, two letters add 6 and keep an odd one odd. One zero byte then completes the
    // even length a DICOM fragment must have, and a second is too many.
    const QByteArray odd = JoinJpeg(parts, comment);
    ASSERT_EQ(odd.size() % 2, 1);

    struct Case
    {
        const char* name;
        QByteArray stream;
        bool decodes;
    };
    const Case cases[] = {
        {"plain", plain, true},
        {"restart interval", JoinJpeg(parts, QByteArray("\xFF\xDD\x00\x04\x00\x02", 6)), false},
        {"baseline frame", JoinJpeg(baseline), false},
        {"three components", JoinJpeg(colour), false},
        {"class-1 table ignored", JoinJpeg(classOne), true},
        {"APP0 and COM before the frame", JoinJpeg(parts, QByteArray("\xFF\xE0\x00\x04xy", 6) + Comment(3)),
         true},
        {"COM between scan and EOI", JoinJpeg(parts, QByteArray(), Comment(5)), true},
        {"EOI at odd offset, one padding byte", odd + QByteArray(1, '\0'), true},
        {"EOI at odd offset, two padding bytes", odd + QByteArray(2, '\0'), false},
        {"no SOI", plain.mid(2), false},
        {"data cut short before EOI", plain.left(plain.size() - 12) + QByteArray("\xFF\xD9", 2), false},
        {"input ends inside the scan", plain.left(plain.size() - 12), false},
        {"Td 4", JoinJpeg(tdFour), false},
        {"BITS summing past 256", JoinJpeg(bitsPast256), false},
        {"scan without frame header", JoinJpeg(noFrame), false},
        {"frame header length wrong", JoinJpeg(badFrameLength), false},
        {"EOI only", QByteArray("\xFF\xD8\xFF\xD9", 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so samples of an earlier stream cannot pass for those of this one.
        std::vector<uint16_t> output;
        EXPECT_EQ(DecodeStream(c.stream, &output), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(output, image);
        }
    }
}

TEST(LosslessJpegDecoder, FrameLargerThanTheLimitIsRefused)
{
    const std::vector<uint16_t> image = TestImage(8, 8, 16, 5u);
    const QByteArray stream = JoinJpeg(EncodeLosslessJpeg(image, 8, 8, 16, 1));
    // The limit counts samples and is inclusive: 8 by 8 is 64, accepted at 64 and refused at 63.
    EXPECT_TRUE(DecodeStream(stream, nullptr, 64));
    EXPECT_FALSE(DecodeStream(stream, nullptr, 63));
}

TEST(LosslessJpegDecoder, UnknownMarkerIsLogged)
{
    std::vector<std::string> log;
    // The handler writes into the local vector, so the former one must be back before the test
    // returns. The check in between is an EXPECT, which does not leave the function early.
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
    const std::vector<uint16_t> image(4, 0);
    JpegParts baseline = EncodeLosslessJpeg(image, 2, 2, 16, 1);
    baseline.frameHeader[1] = '\xC0';
    EXPECT_FALSE(DecodeStream(JoinJpeg(baseline)));
    Mivo::Utils::SetLogHandler(previous);
    // The whole list is compared: exactly one message, with this text down to its trailing space.
    EXPECT_EQ(log, std::vector<std::string>{"Decode() - unsoported StartOfFrame type "});
}

// The real CT slice re-encoded by dcmtk with every predictor, and dcmtk's own decode of
// each, give the slice's pixels.
TEST(LosslessJpegDecoder, AgreesWithDcmtk)
{
    if (!HaveTool("dcmcjpeg") || !HaveTool("dcmdjpeg")) {
        SKIP_OR_FAIL("dcmtk is missing");
    }
    const QString source = RealFile("cornerstone-ctimage/CTImage.dcm");
    // Part of the repository (tests/data/dicom-lossless): missing, it fails.
    ASSERT_TRUE(QFile::exists(source)) << "tests/data/dicom-lossless is missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed digest of the slice's pixels. Comparing the two decoders only with each other would
    // miss an error they share.
    const QString reference = QStringLiteral("0aa7fb0355e5f9e0fc2e255a2ba6a031");
    std::vector<QStringList> encodings;
    for (int k = 1; k <= 7; ++k)
        encodings.push_back({"+el", "+sv", QString::number(k)});
    // The selection value applies to +el; +e1 writes the separate transfer syntax that is bound to
    // predictor 1.
    encodings.push_back({"+e1"});
    for (const QStringList& options : encodings) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const QString compressed = dir.filePath("c.dcm");
        const QString decompressed = dir.filePath("d.dcm");
        ASSERT_EQ(RunTool("dcmcjpeg", options + QStringList{source, compressed}), 0);
        // The decompressed file holds native pixels, so reading it below does not go through the
        // JPEG decoder under test.
        ASSERT_EQ(RunTool("dcmdjpeg", {compressed, decompressed}), 0);
        DicomLoader ours;
        ASSERT_TRUE(ReadFile(ours, compressed, false));
        DicomLoader theirs;
        ASSERT_TRUE(ReadFile(theirs, decompressed, false));
        EXPECT_EQ(PixelMd5(ours), reference);
        EXPECT_EQ(PixelMd5(theirs), reference);
    }
    // A point transform of 2 loses the low bits; the samples equal dcmtk's decode.
    const QString compressed = dir.filePath("pt.dcm");
    const QString decompressed = dir.filePath("ptd.dcm");
    ASSERT_EQ(RunTool("dcmcjpeg", {"+el", "+pt", "2", source, compressed}), 0);
    ASSERT_EQ(RunTool("dcmdjpeg", {compressed, decompressed}), 0);
    DicomLoader ours;
    ASSERT_TRUE(ReadFile(ours, compressed, false));
    DicomLoader theirs;
    ASSERT_TRUE(ReadFile(theirs, decompressed, false));
    // Two loaders without frames would have equal digests too, so the frame is checked first.
    ASSERT_EQ(ours.GetFrames().size(), 1u);
    EXPECT_EQ(PixelMd5(ours), PixelMd5(theirs));
    // Shows that the transform really removed bits; otherwise the equality above would only repeat
    // the lossless case.
    EXPECT_NE(PixelMd5(ours), reference);
}
