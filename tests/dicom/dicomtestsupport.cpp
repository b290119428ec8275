/*
 * Feeds a DicomLoader from disk or memory and builds the files it is given. The builders nest:
 * EncodeLosslessJpeg makes the parts of a JPEG stream, JoinJpeg assembles them,
 * EncapsulatedPixelData packs streams as fragments, and PartTenFile puts the preamble and meta
 * group before a body made of such elements. JPEG fields are written high byte first through Word,
 * DICOM fields low byte first through Le16 and Le32. Further helpers hash decoded pixels and run
 * external programs.
 */
#include "dicom/dicomtestsupport.h"

#include "dicom/dicomloader.h"
#include "support/testutil.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <istream>
#include <streambuf>
#include <string>

namespace DicomTest {

QString PixelMd5(const Mivo::Dicom::DicomLoader& loader, bool eightBit)
{
    // The samples of all frames go into one hash in frame order, so a change in order or count
    // changes the digest.
    QByteArray bytes;
    for (const Mivo::Dicom::DicomFrame& frame : loader.GetFrames()) {
        for (uint32_t i = 0; i < frame.count; ++i) {
            // Removes an offset of 0x8000 modulo 65536: 0x8005 becomes 5, and 0x7FFF becomes
            // 0xFFFF, the pattern of -1.
            const uint16_t v = static_cast<uint16_t>(frame.samples[i] - 0x8000u);
            bytes.append(static_cast<char>(v & 0xFF));
            // With eightBit the high byte is dropped, so the digest matches data stored at one
            // byte per sample.
            if (!eightBit)
                bytes.append(static_cast<char>(v >> 8));
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString RealFile(const QString& relative)
{
    return TestUtil::DataPath(QStringLiteral("dicom-lossless/") + relative);
}

bool HaveTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

int RunTool(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not start. Returning destroys the QProcess, which kills a
    // program that is still running.
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    // A crash gives -1, like a timeout, so it can't pass for a normal exit code.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool ReadFile(Mivo::Dicom::DicomLoader& loader, const QString& path, bool headerOnly)
{
    return loader.ReadDicomFilePrefix(path.toStdWString(), headerOnly);
}

namespace {

// A read-only stream over bytes held elsewhere, so that a prefix costs no copy.
class MemoryBuffer : public std::streambuf
{
public:
    MemoryBuffer(const char* data, size_t size)
    {
        // setg wants a non-const pointer, but this class writes nothing through it.
        char* begin = const_cast<char*>(data);
        // The get area spans the whole range from the start, so the inherited underflow reports
        // end of file once it is used up.
        setg(begin, begin, begin + size);
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override
    {
        // In a 10-byte buffer, offset -4 from the end lands on position 6.
        char* target = direction == std::ios_base::beg   ? eback() + offset
                       : direction == std::ios_base::cur ? gptr() + offset
                                                         : egptr() + offset;
        // The position just past the last byte is allowed, as seeking to the end needs it. A
        // refused seek leaves the read position unchanged.
        if (target < eback() || target > egptr())
            return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    // Absolute seeks arrive here; the base class version would simply fail.
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }
};

} // namespace

bool ReadBytes(Mivo::Dicom::DicomLoader& loader, const QByteArray& bytes, bool headerOnly)
{
    return ReadMemory(loader, bytes.constData(), static_cast<size_t>(bytes.size()), headerOnly);
}

bool ReadMemory(Mivo::Dicom::DicomLoader& loader, const char* data, size_t size, bool headerOnly)
{
    // Nothing is copied, so data must stay valid during the call. A smaller size presents the same
    // bytes as a truncated file.
    MemoryBuffer buffer(data, size);
    std::istream stream(&buffer);
    return loader.ReadDicomStream(stream, static_cast<uint64_t>(size), headerOnly);
}

namespace {

// Packs bit strings into bytes, highest bit first, as JPEG scan data requires. Finish must come
// last, since bits of an unfilled byte reach the output only through it.
class BitWriter
{
public:
    void Put(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            current = static_cast<uint8_t>((current << 1) | ((value >> i) & 1));
            if (++filled == 8)
                Flush();
        }
    }
    QByteArray Finish()
    {
        // Fills the last byte with 1 bits; the Put that completes it resets filled and ends the
        // loop.
        while (filled != 0)
            Put(1, 1);
        return bytes;
    }

private:
    void Flush()
    {
        bytes.append(static_cast<char>(current));
        // In scan data 0xFF would introduce a marker, so a zero byte is stuffed after it.
        if (current == 0xFF)
            bytes.append('\0');
        current = 0;
        filled = 0;
    }
    QByteArray bytes;
    uint8_t current = 0;
    int filled = 0;
};

QByteArray Word(int value)
{
    QByteArray b;
    b.append(static_cast<char>((value >> 8) & 0xFF));
    b.append(static_cast<char>(value & 0xFF));
    return b;
}

QByteArray Le16(uint16_t value)
{
    QByteArray b;
    b.append(static_cast<char>(value & 0xFF));
    b.append(static_cast<char>(value >> 8));
    return b;
}

QByteArray Le32(uint32_t value)
{
    return Le16(static_cast<uint16_t>(value & 0xFFFF)) + Le16(static_cast<uint16_t>(value >> 16));
}

} // namespace

// Encodes one component as lossless Huffman JPEG: each sample is predicted from neighbours already
// coded, and the difference is written as a category code plus extra bits. The pieces stay
// separate so that callers can alter or join them.
JpegParts EncodeLosslessJpeg(const std::vector<uint16_t>& samples, int width, int height, int precision,
                             int predictor, int pointTransform)
{
    JpegParts parts;
    // The length 11 counts itself (2), precision (1), height and width (4), component count (1)
    // and the one component's entry (3).
    parts.frameHeader = QByteArray("\xFF\xC3", 2) + Word(11) + QByteArray(1, static_cast<char>(precision)) +
                        Word(height) + Word(width) + QByteArray("\x01\x01\x11\x00", 4);
    // Seventeen categories, each a five-bit code equal to its value.
    QByteArray table("\x00", 1);
    // Sixteen counts, one for each code length. With all 17 codes at length 5, canonical
    // assignment runs from 00000 to 10000, which is why Put can write the category itself.
    for (int l = 1; l <= 16; ++l)
        table.append(static_cast<char>(l == 5 ? 17 : 0));
    for (int s = 0; s <= 16; ++s)
        table.append(static_cast<char>(s));
    parts.tables = QByteArray("\xFF\xC4", 2) + Word(2 + table.size()) + table;
    // In lossless mode the field after the component entry holds the predictor, and the last byte
    // holds the point transform.
    parts.scanHeader = QByteArray("\xFF\xDA", 2) + Word(8) + QByteArray("\x01\x01\x00", 3) +
                       QByteArray(1, static_cast<char>(predictor)) + QByteArray(1, '\0') +
                       QByteArray(1, static_cast<char>(pointTransform));
    BitWriter writer;
    auto at = [&](int x, int y) -> int {
        return samples[static_cast<size_t>(y) * width + x] >> pointTransform;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int prediction = 0;
            // The first sample has no neighbour and uses half the range: 32768 for 16 bits without
            // a point transform. The rest of the first row predicts from the left and the first
            // column from above, whatever predictor was chosen.
            if (x == 0 && y == 0)
                prediction = 1 << (precision - pointTransform - 1);
            else if (y == 0)
                prediction = at(x - 1, y);
            else if (x == 0)
                prediction = at(x, y - 1);
            else {
                const int ra = at(x - 1, y), rb = at(x, y - 1), rc = at(x - 1, y - 1);
                switch (predictor) {
                case 1:
                    prediction = ra;
                    break;
                case 2:
                    prediction = rb;
                    break;
                case 3:
                    prediction = rc;
                    break;
                case 4:
                    prediction = ra + rb - rc;
                    break;
                case 5:
                    prediction = ra + ((rb - rc) >> 1);
                    break;
                case 6:
                    prediction = rb + ((ra - rc) >> 1);
                    break;
                case 7:
                    prediction = (ra + rb) >> 1;
                    break;
                default:
                    prediction = 0;
                    break;
                }
            }
            // Differences are taken modulo 65536 and folded into -32767 to 32768. Sample 5 with
            // prediction 65530 gives 11, and the decoder's 16-bit addition wraps back to 5.
            int d = (at(x, y) - prediction) & 0xFFFF;
            if (d > 32768)
                d -= 65536;
            if (d == 0) {
                writer.Put(0, 5);
            } else if (d == 32768) {
                // Category 16 stands for exactly 32768 and carries no extra bits.
                writer.Put(16, 5);
            } else {
                int magnitude = d < 0 ? -d : d;
                int ssss = 0;
                // Counts the bits of the magnitude: 5 is 101, so its category is 3.
                while (magnitude) {
                    ++ssss;
                    magnitude >>= 1;
                }
                writer.Put(static_cast<uint32_t>(ssss), 5);
                // Negative values are shifted into the lower half of the category's range: -5 in
                // category 3 becomes -5 + 7 = 2, written 010, while +5 is written 101. A leading 0
                // thus marks a negative.
                const int bits = d > 0 ? d : d + (1 << ssss) - 1;
                writer.Put(static_cast<uint32_t>(bits), ssss);
            }
        }
    }
    parts.scanData = writer.Finish();
    return parts;
}

// The two extra arrays go in unchanged, one right after the start marker and one between the scan
// data and the end marker, so a test can place other segments there.
QByteArray JoinJpeg(const JpegParts& parts, const QByteArray& beforeFrame, const QByteArray& beforeEoi)
{
    return QByteArray("\xFF\xD8", 2) + beforeFrame + parts.frameHeader + parts.tables + parts.scanHeader +
           parts.scanData + beforeEoi + QByteArray("\xFF\xD9", 2);
}

QByteArray Element(uint16_t group, uint16_t element, const char* vr, const QByteArray& value)
{
    const QByteArray name(vr, 2);
    QByteArray b = Le16(group) + Le16(element) + name;
    // These types carry two reserved bytes and a 32-bit length. Others get a 16-bit length, so
    // their values must stay below 65536 bytes. The value is not padded here; callers supply an
    // even length.
    const bool longForm = name == "OB" || name == "OW" || name == "SQ" || name == "UN" || name == "UT" ||
                          name == "OF" || name == "UC" || name == "UR" || name == "OD" || name == "OL";
    if (longForm)
        b += Le16(0) + Le32(static_cast<uint32_t>(value.size()));
    else
        b += Le16(static_cast<uint16_t>(value.size()));
    return b + value;
}

QByteArray UsElement(uint16_t group, uint16_t element, uint16_t value)
{
    return Element(group, element, "US", Le16(value));
}

QByteArray PartTenFile(const QByteArray& transferSyntax, const QByteArray& body)
{
    QByteArray uid = transferSyntax;
    if (uid.size() % 2 == 1)
        uid.append('\0');
    const QByteArray meta = Element(0x0002, 0x0010, "UI", uid);
    // The group length counts the bytes after its own element: a 19-character UID is padded to 20,
    // and with its 8-byte header gives 28.
    const QByteArray groupLength = Element(0x0002, 0x0000, "UL", Le32(static_cast<uint32_t>(meta.size())));
    return QByteArray(128, '\0') + "DICM" + groupLength + meta + body;
}

QByteArray EncapsulatedPixelData(const std::vector<QByteArray>& items)
{
    // The length 0xFFFFFFFF means undefined, so the closing delimiter below is what ends the
    // element.
    QByteArray b = Le16(0x7FE0) + Le16(0x0010) + "OB" + Le16(0) + Le32(0xFFFFFFFFu);
    // The first item is the offset table, left empty; the fragments follow it.
    b += Le16(0xFFFE) + Le16(0xE000) + Le32(0);
    // Taken by value so that padding an odd fragment leaves the caller's array as it was.
    for (QByteArray item : items) {
        if (item.size() % 2 == 1)
            item.append('\0');
        b += Le16(0xFFFE) + Le16(0xE000) + Le32(static_cast<uint32_t>(item.size())) + item;
    }
    return b + Le16(0xFFFE) + Le16(0xE0DD) + Le32(0);
}

} // namespace DicomTest
