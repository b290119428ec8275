// Element-level cases of the reader on bytes the tests put together.
#include "dicom/dicomloader.h"
#include "dicom/dicomtestsupport.h"
#include "utils/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Mivo::Dicom::DicomLoader;
using namespace DicomTest;

namespace {

// Builds DICOM byte streams in memory and checks what the loader accepts, refuses, logs and
// returns. The helpers at the top make header elements and pixel data, which each test joins into
// a file with PartTenFile. Read passes those bytes to a loader and gathers the log text of that
// one call into an Outcome, which Logged then searches. The tests cover element parsing, text
// values, lossless JPEG frames and a private compressed pixel element, mostly as tables of cases.
// Stored samples are expected with 0x8000 added throughout.
const QByteArray Explicit("1.2.840.10008.1.2.1");
const QByteArray Lossless("1.2.840.10008.1.2.4.70");

// Puts the low byte first whatever the host's byte order: 0x7FE0 becomes E0 7F.
QByteArray Le16(uint16_t v)
{
    return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>(v >> 8));
}

// Takes rows before columns, the reverse of the width and height order used in the
// EncodeLosslessJpeg calls below. The elements are written in ascending tag order.
QByteArray ImageHeader(uint16_t rows, uint16_t columns, uint16_t bits, uint16_t frames = 1)
{
    QByteArray b = UsElement(0x0028, 0x0002, 1);
    // The frame count is written only when it differs from 1, so single-frame cases also cover its
    // absence. DICOM values need an even length, so "2" is padded to "2 " while "10" stays as it
    // is.
    if (frames != 1)
        b += Element(0x0028, 0x0008, "IS",
                     QByteArray::number(frames) + (QByteArray::number(frames).size() % 2 ? " " : ""));
    // Samples of more than 8 bits are declared in 16-bit cells: bits = 12 gives 16 allocated and
    // 12 stored.
    return b + UsElement(0x0028, 0x0010, rows) + UsElement(0x0028, 0x0011, columns) +
           UsElement(0x0028, 0x0100, bits > 8 ? 16 : 8) + UsElement(0x0028, 0x0101, bits);
}

// Writes two bytes per sample, so the value length is even for any count; four samples give 8
// bytes.
QByteArray NativePixels(const std::vector<uint16_t>& samples)
{
    QByteArray value;
    for (uint16_t v : samples)
        value += Le16(v);
    return Element(0x7FE0, 0x0010, "OW", value);
}

struct Outcome
{
    bool ok;
    std::vector<std::string> log;
};

// The log handler is global and this one refers to the local outcome, so the previous handler has
// to be back in place before the function returns.
Outcome Read(DicomLoader& loader, const QByteArray& bytes, bool headerOnly = false)
{
    Outcome outcome;
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { outcome.log.push_back(text); });
    outcome.ok = ReadBytes(loader, bytes, headerOnly);
    Mivo::Utils::SetLogHandler(previous);
    return outcome;
}

// Matches a whole message, not a part of it, so trailing blanks in the expected texts count.
bool Logged(const Outcome& outcome, const std::string& text)
{
    return std::find(outcome.log.begin(), outcome.log.end(), text) != outcome.log.end();
}

// Steps by 37 and stays within 12 bits: sample 110 is 4070, and sample 111 wraps from 4107 to 11.
// The short images used here stay below the wrap.
std::vector<uint16_t> Gradient(int count)
{
    std::vector<uint16_t> v;
    for (int i = 0; i < count; ++i)
        v.push_back(static_cast<uint16_t>(i * 37 % 4096));
    return v;
}

} // namespace

TEST(DicomLoader, ElementCases)
{
    const QByteArray pixels = NativePixels({1, 2, 3, 4});
    const QByteArray image = ImageHeader(2, 2, 16);
    // An undefined-length UN holding an item with an element, passed over item by item.
    const QByteArray unUndefined =
        Le16(0x0009) + Le16(0x1001) + "UN" + Le16(0) + QByteArray("\xFF\xFF\xFF\xFF", 4) + Le16(0xFFFE) +
        Le16(0xE000) + QByteArray("\x08\x00\x00\x00", 4) + Element(0x0028, 0x0010, "US", Le16(99)).left(8) +
        Le16(0xFFFE) + Le16(0xE0DD) + QByteArray(4, '\0');
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool ok;
        // Null means that the log is not checked, not that it must be empty.
        const char* logText;
    };
    // Accepted cases all carry the same 2 by 2 image, so one set of checks serves them. A byte
    // missing from or added to the end is refused. A logged text does not imply refusal: the
    // unknown syntax is logged and still read. In the case with Rows of length 4, the values 9 are
    // skipped and the later 2 counts.
    const std::vector<Case> cases = {
        {"plain", PartTenFile(Explicit, image + pixels), true, nullptr},
        {"one byte short", PartTenFile(Explicit, image + pixels).chopped(1), false, nullptr},
        {"one byte more", PartTenFile(Explicit, image + pixels) + QByteArray(1, '\0'), false, nullptr},
        {"only untabled elements", PartTenFile("", Element(0x0008, 0x0060, "CS", "CT")).mid(132 + 12 + 8),
         false, nullptr},
        {"unknown upper-case VR", PartTenFile(Explicit, image + Element(0x0009, 0x0010, "XX", "ab") + pixels),
         false, "GetNextTag() - undefined value representation "},
        {"big endian", PartTenFile("1.2.840.10008.1.2.2", image + pixels), false,
         "EXPLICIT_BIG_ENDIAN - found"},
        {"unknown syntax is read as it comes", PartTenFile("1.2.3.4", image + pixels), true,
         "Not found endianism tag - set default endianism"},
        {"item tag outside a sequence",
         PartTenFile(Explicit, image + Le16(0xFFFE) + Le16(0xE000) + QByteArray(4, 0)), false,
         "GetNextTag() - something is wrong in sequence - invalid ID of tag"},
        {"position without backslashes",
         PartTenFile(Explicit, Element(0x0020, 0x0032, "DS", "12") + image + pixels), false,
         "ReadImagePosition() - not found '' character"},
        {"spacing without backslash",
         PartTenFile(Explicit, Element(0x0028, 0x0030, "DS", "12") + image + pixels), false,
         "ReadPixelSpacing() - not found '' character"},
        {"Rows of length 4 passed over",
         PartTenFile(Explicit, Element(0x0028, 0x0002, "US", Le16(1)) +
                                   Element(0x0028, 0x0010, "US", Le16(9) + Le16(9)) +
                                   Element(0x0028, 0x0010, "US", Le16(2)) +
                                   Element(0x0028, 0x0011, "US", Le16(2)) + UsElement(0x0028, 0x0101, 16) +
                                   pixels),
         true, nullptr},
        {"undefined-length UN", PartTenFile(Explicit, unUndefined + image + pixels), true, nullptr},
        {"length past the end",
         PartTenFile(Explicit, image + Le16(0x0009) + Le16(0x0010) + "LO" + Le16(0xFFF0)), false, nullptr},
        {"undefined-length native pixel data",
         PartTenFile(Explicit, image + EncapsulatedPixelData({QByteArray("abcd")})), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DicomLoader loader;
        const Outcome outcome = Read(loader, c.bytes);
        EXPECT_EQ(outcome.ok, c.ok);
        if (c.logText) {
            EXPECT_TRUE(Logged(outcome, c.logText));
        }
        if (c.ok) {
            EXPECT_EQ(loader.GetRows(), 2);
            ASSERT_EQ(loader.GetFrames().size(), 1u);
            // The first sample written is 1, which comes back as 32768 + 1.
            EXPECT_EQ(loader.GetFrames()[0].samples[0], 32769);
        }
    }
}

TEST(DicomLoader, TextValues)
{
    struct Case
    {
        QByteArray instance;
        int32_t expected;
    };
    // Surrounding blanks are ignored, and text without a number gives 0, not a failed read.
    const Case cases[] = {{"12", 12}, {" 7 ", 7}, {"abc ", 0}, {"-3", -3}};
    for (const Case& c : cases) {
        DicomLoader loader;
        const QByteArray body =
            Element(0x0020, 0x0013, "IS", c.instance) + Element(0x0028, 0x0030, "DS", " 0.5\\0.25 ") +
            Element(0x0020, 0x0032, "DS", "1\\-2.5\\3e1 ") + Element(0x0028, 0x1052, "DS", "-1024 ") +
            Element(0x0010, 0x0010, "PN", "A,B ");
        // The body has no pixel data, so it is read header-only.
        ASSERT_TRUE(Read(loader, PartTenFile(Explicit, body), true).ok);
        EXPECT_EQ(loader.GetInstanceNumber(), c.expected);
        EXPECT_FLOAT_EQ(loader.GetRowSpacing(), 0.5f);
        EXPECT_FLOAT_EQ(loader.GetColumnSpacing(), 0.25f);
        EXPECT_FLOAT_EQ(loader.GetImagePositionY(0), -2.5f);
        // The third value is written as 3e1, so exponents must be understood.
        EXPECT_FLOAT_EQ(loader.GetImagePositionZ(0), 30.0f);
        // The file gives one position only; index 1 yields 0 and does not repeat the first.
        EXPECT_FLOAT_EQ(loader.GetImagePositionZ(1), 0.0f);
        EXPECT_FLOAT_EQ(loader.GetRescaleIntercept(), -1024.0f);
        EXPECT_EQ(loader.GetPatientLastName(), "A");
        EXPECT_EQ(loader.GetPatientFirstName(), "B "); // trailing blanks are kept
    }
}

TEST(DicomLoader, EncapsulatedLosslessJpeg)
{
    const std::vector<uint16_t> image = Gradient(12);
    // Width comes first here: 4 wide and 3 high, matching ImageHeader(3, 4, 12).
    const QByteArray stream = JoinJpeg(EncodeLosslessJpeg(image, 4, 3, 12, 1));
    const std::vector<uint16_t> eight = {0, 255, 17, 128, 3, 4};
    const QByteArray eightStream = JoinJpeg(EncodeLosslessJpeg(eight, 3, 2, 8, 1));
    // At 5 by 4 this holds 20 samples, more than the 12 of the 3 by 4 header it is paired with.
    const QByteArray big = JoinJpeg(EncodeLosslessJpeg(Gradient(20), 5, 4, 12, 1));
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // Zero marks a stream whose full read must fail.
        size_t frames;
        const char* logText;
    };
    // Items and frames are counted apart: a stream cut after 10 bytes into two items is still one
    // frame, while two whole streams are two. A frame that is too large gives the same message as
    // a missing one.
    const std::vector<Case> cases = {
        {"one frame", PartTenFile(Lossless, ImageHeader(3, 4, 12) + EncapsulatedPixelData({stream})), 1,
         nullptr},
        {"one frame in two items",
         PartTenFile(Lossless,
                     ImageHeader(3, 4, 12) + EncapsulatedPixelData({stream.left(10), stream.mid(10)})),
         1, nullptr},
        {"two frames",
         PartTenFile(Lossless, ImageHeader(3, 4, 12, 2) + EncapsulatedPixelData({stream, stream})), 2,
         nullptr},
        {"fewer frames than declared",
         PartTenFile(Lossless, ImageHeader(3, 4, 12, 2) + EncapsulatedPixelData({stream})), 0,
         "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! "},
        {"frame larger than the image",
         PartTenFile(Lossless, ImageHeader(3, 4, 12) + EncapsulatedPixelData({big})), 0,
         "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! "},
        {"process 14 syntax",
         PartTenFile("1.2.840.10008.1.2.4.57", ImageHeader(3, 4, 12) + EncapsulatedPixelData({stream})), 1,
         nullptr},
        {"eight bits", PartTenFile(Lossless, ImageHeader(2, 3, 8) + EncapsulatedPixelData({eightStream})), 1,
         nullptr},
        {"JPEG 2000 read in full",
         PartTenFile("1.2.840.10008.1.2.4.90", ImageHeader(3, 4, 12) + EncapsulatedPixelData({stream})), 0,
         "GetNextTag() - something is wrong in sequence - invalid ID of tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DicomLoader loader;
        const Outcome outcome = Read(loader, c.bytes);
        EXPECT_EQ(outcome.ok, c.frames > 0);
        if (c.frames > 0) {
            EXPECT_EQ(loader.GetFrames().size(), c.frames);
        }
        if (c.logText) {
            EXPECT_TRUE(Logged(outcome, c.logText));
        }
        DicomLoader header;
        // The header-only read must succeed even where the full read is refused, since the faults
        // lie in the pixel data.
        EXPECT_TRUE(Read(header, c.bytes, true).ok);
        if (c.frames == 0)
            continue;
        // Only the eight-bit image has 2 rows, so the row count tells which source the frames came
        // from.
        const std::vector<uint16_t>& source = loader.GetRows() == 2 ? eight : image;
        for (const Mivo::Dicom::DicomFrame& frame : loader.GetFrames()) {
            ASSERT_EQ(frame.count, source.size());
            for (size_t i = 0; i < source.size(); ++i)
                EXPECT_EQ(frame.samples[i], static_cast<uint16_t>(source[i] + 0x8000));
        }
        // Eight-bit images report 16 bits after widening, while 12-bit ones keep 12.
        EXPECT_EQ(loader.GetBitsStored(), loader.GetRows() == 2 ? 16 : 12);
    }
}

TEST(DicomLoader, PrivateCompressedData)
{
    struct Case
    {
        const char* name;
        QByteArray value;
        bool ok;
        const char* logText;
    };
    // The header asks for 2 by 2, so the data must expand to exactly 4 samples. The second case is
    // the first four bytes of the exact one and yields only 2. The remaining cases need only be
    // refused, with no message checked.
    const std::vector<Case> cases = {
        {"exact", QByteArray("\x5A\x10\x00\x01\x01\xFF", 6), true, nullptr},
        {"wrong count", QByteArray("\x5A\x10\x00\x01", 4), false,
         "DicomLoader::ReadRLECompressedPixelData wrong data size. Should be 4 and it is 2"},
        {"run marker without operands", QByteArray("\x5A\x10\x00\x01\x01\xA5", 6), false, nullptr},
        {"value marker without operands", QByteArray("\x01\x01\x01\x5A\x10", 5), false, nullptr},
        {"huge run", QByteArray("\xA5\xFF\x01\xA5\xFF\x01", 6), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DicomLoader loader;
        // The pixels come in the private element alone, with no ordinary pixel data element beside
        // it.
        const Outcome outcome = Read(
            loader, PartTenFile(Explicit, ImageHeader(2, 2, 16) + Element(0x07A1, 0x100A, "OB", c.value)));
        EXPECT_EQ(outcome.ok, c.ok);
        if (c.logText) {
            EXPECT_TRUE(Logged(outcome, c.logText));
        }
        if (c.ok) {
            // Stops the test before frame 0 is taken from an empty list.
            ASSERT_EQ(loader.GetFrames().size(), 1u);
            const Mivo::Dicom::DicomFrame& f = loader.GetFrames()[0];
            EXPECT_EQ(std::vector<uint16_t>(f.samples.get(), f.samples.get() + f.count),
                      (std::vector<uint16_t>{0x8010, 0x8011, 0x8012, 0x8011}));
        }
    }
}
