/*
 * Reads a DICOM data set from a file or stream into the loader's fields, in one pass from front to
 * back. After the magic is located, each element's tag and length are decoded, and the element is
 * then stored, passed over or, for a sequence of undefined length, entered recursively. The
 * readers share one running byte offset, which has to match the stream's position and is checked
 * against the size before bytes are consumed. A failing step puts its message in lastError and
 * returns false, and the callers pass that up and stop.
 */
#include "dicom/dicomloader.h"

#include "utils/log.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <streambuf>

#include <unistd.h>

namespace Mivo {
namespace Dicom {

namespace {

// A length with all bits set means that the size is not given and the value ends at a sequence
// delimitation item (FFFE,E0DD).
constexpr uint32_t UndefinedLength = 0xFFFFFFFFu;
// Nested undefined-length sequences are read recursively; real files nest a few levels.
constexpr int MaximumSequenceDepth = 64;

// Little-endian: the bytes E0 7F give 0x7FE0. For a value representation this puts the first
// letter in the low byte, the order GetValueRepresentation takes apart again.
uint16_t Tag16(const uint8_t* b)
{
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// Two such letters (0x41 to 0x5A) after a tag mark an explicit element whose type the reader does
// not know. Otherwise GetNextTag takes the two bytes as the low half of an implicit length.
bool IsUpperLetter(uint8_t c)
{
    return c >= 'A' && c <= 'Z';
}

// Value representations outside the reader's set that it passes over by their length: AT
// with a 2-byte length, the others with 2 reserved bytes and a 4-byte length.
bool IsShortSkippedVr(const uint8_t* vr)
{
    return vr[0] == 'A' && vr[1] == 'T';
}

// UN is not listed here: GetValueRepresentation knows it, and ReadPrivateData reads its long
// length.
bool IsLongSkippedVr(const uint8_t* vr)
{
    static const char* const names[] = {"OD", "OF", "OL", "OV", "SV", "UC", "UR", "UT", "UV"};
    for (const char* name : names) {
        if (vr[0] == static_cast<uint8_t>(name[0]) && vr[1] == static_cast<uint8_t>(name[1]))
            return true;
    }
    return false;
}

// Decimal text as a C-locale number, blanks around it ignored; anything else is 0.
double ToNumber(const std::string& text)
{
    bool ok = false;
    const double value = QByteArray(text.c_str()).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

float ToFloat(const std::string& text)
{
    const double value = ToNumber(text);
    // Converting a double outside the range of float is undefined behaviour, so values beyond a
    // bound just below the largest float (about 3.4028e38) become 0 first.
    if (value > 3.4e38 || value < -3.4e38)
        return 0.0f;
    return static_cast<float>(value);
}

// atoi without its undefined overflow: leading blanks, an optional sign, then digits.
int32_t ToInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at 2147483648, one above INT32_MAX, so that the 64-bit value cannot overflow
        // however many digits follow and INT32_MIN stays reachable. "-3000000000" ends as
        // -2147483648, and "3000000000" as 2147483647 after the last clamp.
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// An empty value (length 0 or blanks only) says nothing: the field keeps its default
// instead of becoming 0 (an empty Rescale Slope would blank the image).
bool HasText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

Math::Point ToPoint(const std::string& x, const std::string& y, const std::string& z)
{
    return Math::Point(ToFloat(x), ToFloat(y), ToFloat(z));
}

} // namespace

DicomLoader::DicomLoader() = default;
DicomLoader::~DicomLoader() = default;

// The table index plus 1 is cast to the enum, so the order of the names and the numbering of
// ValueRepresentation must stay in step: "AE" gives 1, "US" gives 24. An unknown pair gives
// VR_NONE, which GetNextTag examines further.
DicomLoader::ValueRepresentation DicomLoader::GetValueRepresentation(uint16_t bytes)
{
    static const char* const names[] = {"AE", "AS", "CS", "DA", "DS", "DT", "FL", "FD",
                                        "IS", "LO", "LT", "OB", "OW", "PN", "SH", "SL",
                                        "SS", "SQ", "ST", "TM", "UI", "UL", "UN", "US"};
    const char first = static_cast<char>(bytes & 0xFF);
    const char second = static_cast<char>(bytes >> 8);
    for (int i = 0; i < 24; ++i) {
        if (names[i][0] == first && names[i][1] == second)
            return static_cast<ValueRepresentation>(i + 1);
    }
    return VR_NONE;
}

// The name is split at its first comma: "A,B" gives last name "A" and first name "B". Without a
// comma the whole text is the last name and the first name is empty. Blanks next to the comma are
// kept.
std::string DicomLoader::GetPatientLastName() const
{
    const size_t comma = patientName.find(',');
    return comma == std::string::npos ? patientName : patientName.substr(0, comma);
}

std::string DicomLoader::GetPatientFirstName() const
{
    const size_t comma = patientName.find(',');
    return comma == std::string::npos ? std::string() : patientName.substr(comma + 1);
}

// The index counts the image positions in the order they were read. One past the end gives 0,
// which cannot be told from a real coordinate of 0; the Y and Z getters do the same.
float DicomLoader::GetImagePositionX(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].x : 0.0f;
}

float DicomLoader::GetImagePositionY(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].y : 0.0f;
}

float DicomLoader::GetImagePositionZ(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].z : 0.0f;
}

// The offset advances only after a complete read. The bytes bypass the istream, so its state flags
// do not show a failure here; the return value has to be checked.
bool DicomLoader::ReadBytes(std::istream& stream, void* target, uint64_t count, uint64_t* offset)
{
    if (count > BytesLeft(*offset))
        return false;
    if (count == 0)
        return true;
    // Straight from the buffer: element headers come in many reads of a few bytes.
    std::streambuf* buffer = stream.rdbuf();
    // sgetn may deliver fewer bytes than asked for, and that counts as failure. The stream has
    // then moved while the offset has not, so reading cannot go on from there.
    if (!buffer || static_cast<uint64_t>(buffer->sgetn(static_cast<char*>(target),
                                                       static_cast<std::streamsize>(count))) != count)
        return false;
    *offset += count;
    return true;
}

bool DicomLoader::ReadUInt16(std::istream& stream, uint16_t& value, uint64_t* offset)
{
    uint8_t b[2];
    if (!ReadBytes(stream, b, 2, offset))
        return false;
    value = Tag16(b);
    return true;
}

bool DicomLoader::ReadUInt32(std::istream& stream, uint32_t& value, uint64_t* offset)
{
    uint8_t b[4];
    if (!ReadBytes(stream, b, 4, offset))
        return false;
    // Each byte is widened to 32 unsigned bits before the shift, because a byte of 0x80 or more
    // shifted by 24 would not fit a signed int.
    value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
            (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool DicomLoader::Skip(std::istream& stream, uint64_t count, uint64_t* offset)
{
    // Checked before seeking, since a file buffer can accept a position beyond the end of the file
    // without an error.
    if (count > BytesLeft(*offset))
        return false;
    std::streambuf* buffer = stream.rdbuf();
    if (!buffer || buffer->pubseekoff(static_cast<std::streamoff>(count), std::ios::cur, std::ios::in) ==
                       std::streampos(std::streamoff(-1)))
        return false;
    *offset += count;
    return true;
}

// Text longer than 511 characters is cut. The finished text is logged through "%s", so a percent
// sign in it, for example from a file name, is not taken as a format again. lastError keeps the
// latest message.
void DicomLoader::Report(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    lastError = n < 0 ? std::string() : std::string(text);
    Utils::Log("%s", lastError.c_str());
}

// The smaller of 32 GiB and three quarters of the physical memory: a machine with 16 GiB gives 12
// GiB, one with 64 GiB gives 32 GiB because 48 is above the ceiling. If the system does not
// answer, the ceiling itself is returned.
uint64_t DicomLoader::GetMemoryLimit()
{
    // Far above any dental or medical volume, and still a bound when the machine does not
    // tell its memory.
    constexpr uint64_t ceiling = uint64_t(32) << 30;
    uint64_t limit = ceiling;
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // The rest of the program and the system need the last quarter.
        const uint64_t physical = uint64_t(pages) * uint64_t(pageSize);
        // Dividing before multiplying keeps the product within 64 bits.
        limit = std::min(limit, physical / 4 * 3);
    }
#endif
    return limit;
}

// Finds the size by seeking to the end, then hands the rewound stream to ReadDicomStream. The size
// matters because every later length check is made against it.
bool DicomLoader::ReadDicomFilePrefix(const std::wstring& path, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    lastError.clear();
    const QByteArray encodedPath = QFile::encodeName(QString::fromStdWString(path));
    std::ifstream stream(encodedPath.constData(), std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        Report("Can not open file '%s' for reading", encodedPath.constData());
        return false;
    }
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    stream.seekg(0, std::ios::beg);
    if (end < 0 || !stream) {
        Report("ReadDicomFilePrefix() - read error (0) ");
        return false;
    }
    return ReadDicomStream(stream, static_cast<uint64_t>(end), headerOnly);
}

// Expects the stream at the start of the data and size to be its full length in bytes. Three
// layouts are accepted: the magic at byte 0, the magic after a 128-byte preamble, or a bare data
// set with no magic, which is parsed from byte 0.
bool DicomLoader::ReadDicomStream(std::istream& stream, uint64_t size, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    lastError.clear();
    fileSize = size;
    uint64_t offset = 0;
    char magic[4] = {};
    if (fileSize < 4 || !stream.read(magic, 4)) {
        Report("ReadDicomFilePrefix() - read error (0) ");
        return false;
    }
    if (std::memcmp(magic, "DICM", 4) == 0) {
        offset = 4;
    } else if (fileSize >= 132) {
        // The magic follows the 128-byte preamble, so the first element begins at 128 + 4 = 132.
        stream.seekg(128, std::ios::beg);
        if (!stream) {
            Report("ReadDicomFilePrefix() - read error (1) ");
            return false;
        }
        if (!stream.read(magic, 4)) {
            Report("ReadDicomFilePrefix() - read error (2) ");
            return false;
        }
        if (std::memcmp(magic, "DICM", 4) == 0) {
            offset = 132;
        } else {
            stream.seekg(0, std::ios::beg);
            if (!stream) {
                Report("ReadDicomFilePrefix() - read error (2) ");
                return false;
            }
        }
    } else {
        // Too short for a preamble: a small bare data set.
        stream.seekg(0, std::ios::beg);
    }

    elementRead = false;
    while (offset < fileSize) {
        // A fresh false for each top-level element: an item or delimiter tag outside a sequence is
        // an error there. ReadDataSequence passes its own flag, set to true.
        bool insideSequence = false;
        if (!GetNextTag(stream, &offset, &insideSequence))
            return false;
    }
    // Input that merely happens to parse as a chain of unknown elements reaches the end too;
    // elementRead separates it from a data set that held at least one element the loader uses.
    if (offset != fileSize || !elementRead) {
        Report("ReadDicomFilePrefix() - no element of an image found");
        return false;
    }
    // Texts logged on the way (an unknown transfer syntax) were no failure.
    lastError.clear();
    return true;
}

// Reads one element, or one item or delimiter tag when inside a sequence. The sequence delimiter
// clears *insideSequence and leaves its 4-byte length unread, and ReadDataSequence consumes it
// after its loop. Whoever calls this with the flag set must do the same, or the offset falls out
// of step with the elements.
bool DicomLoader::GetNextTag(std::istream& stream, uint64_t* offset, bool* insideSequence)
{
    uint16_t group = 0;
    uint16_t element = 0;
    if (!ReadUInt16(stream, group, offset)) {
        Report("GetNextTag() - read error (0) ");
        return false;
    }
    if (!ReadUInt16(stream, element, offset)) {
        Report("GetNextTag() - read error (1) ");
        return false;
    }
    const bool delimiter = group == 0xFFFE && (element == 0xE000 || element == 0xE00D || element == 0xE0DD);
    if (delimiter) {
        if (!*insideSequence) {
            Report("GetNextTag() - something is wrong in sequence - invalid ID of tag");
            return false;
        }
        if (element == 0xE0DD) {
            *insideSequence = false;
            return true;
        }
        // The length of an item or item delimiter is read and dropped. The elements of the item
        // are picked up by the following calls, so items of defined and undefined length go the
        // same way.
        uint32_t itemLength = 0;
        if (!ReadUInt32(stream, itemLength, offset)) {
            Report(element == 0xE00D ? "GetNextTag() - read item length error in sequence"
                                         : "GetNextTag() - read item length error");
            return false;
        }
        return true;
    }

    uint8_t vrBytes[2];
    if (!ReadBytes(stream, vrBytes, 2, offset)) {
        Report("GetNextTag() - read error (2) ");
        return false;
    }
    // Explicit and implicit elements are told apart by these two bytes alone, element by element
    // and without regard to the transfer syntax. In an implicit element they are the low half of
    // the length: for the bytes 0A 00 00 00, rawVr is 0x000A, the high half is 0 and the length is
    // 10.
    const uint16_t rawVr = Tag16(vrBytes);
    const ValueRepresentation vr = GetValueRepresentation(rawVr);
    uint32_t length = 0;
    if (vr != VR_NONE) {
        uint16_t field = 0;
        if (!ReadUInt16(stream, field, offset)) {
            Report("GetNextTag() - read error (4) ");
            return false;
        }
        if (!CheckTagLength(stream, vr, field, &length, offset))
            return false;
    } else if (IsUpperLetter(vrBytes[0]) && IsUpperLetter(vrBytes[1])) {
        // Later value representations carry nothing the volume needs: pass them over by
        // their real length.
        if (IsShortSkippedVr(vrBytes)) {
            uint16_t field = 0;
            if (!ReadUInt16(stream, field, offset)) {
                Report("GetNextTag() - read error (4) ");
                return false;
            }
            length = field;
        } else if (IsLongSkippedVr(vrBytes)) {
            uint16_t reserved = 0;
            if (!ReadUInt16(stream, reserved, offset) || !ReadUInt32(stream, length, offset)) {
                Report("GetNextTag() - read error (4) ");
                return false;
            }
            if (length == UndefinedLength) {
                Report("GetNextTag() - undefined value representation ");
                return false;
            }
        } else {
            Report("GetNextTag() - undefined value representation ");
            return false;
        }
        return ReadInsignificantData(stream, &length, offset);
    } else {
        uint16_t high = 0;
        if (!ReadUInt16(stream, high, offset)) {
            Report("GetNextTag() - read error (3) ");
            return false;
        }
        length = (static_cast<uint32_t>(high) << 16) | rawVr;
    }
    return ReadPrivateData(stream, group, element, rawVr, vr, &length, offset);
}

// Turns the 16-bit field after the value representation into the real length, reading further
// bytes where the type has a 32-bit length. For UN a field of 0 goes through the default case as
// length 0, and ReadPrivateData then reads the long length.
bool DicomLoader::CheckTagLength(std::istream& stream, ValueRepresentation vr, uint16_t field,
                                 uint32_t* length, uint64_t* offset)
{
    switch (vr) {
    case VR_UI:
        // Some writers count a UID without its padding byte.
        *length = (field % 2 == 1) ? static_cast<uint32_t>(field) + 1u : field;
        return true;
    case VR_OW:
        if (field == 0 || field == 4) {
            if (!ReadUInt32(stream, *length, offset)) {
                Report("CheckTagLength() - read error (0) ");
                return false;
            }
        } else {
            *length = 0;
        }
        return true;
    // A field of 0 is taken as the two reserved bytes before a 32-bit length; any other value is
    // taken as a short length itself.
    case VR_OB:
        if (field == 0) {
            if (!ReadUInt32(stream, *length, offset)) {
                Report("CheckTagLength() - read error (1) ");
                return false;
            }
        } else {
            *length = field;
        }
        return true;
    case VR_SQ:
        // With the implicit encoding the field is the low half of a 32-bit length that starts
        // right here, so two more bytes complete it. With the others the field is the reserved
        // pair, which must be 0, and the whole length follows.
        if (encoding == 0) {
            uint16_t high = 0;
            if (!ReadUInt16(stream, high, offset)) {
                Report("CheckTagLength() - read error (3) ");
                return false;
            }
            *length = (static_cast<uint32_t>(high) << 16) + field;
            return true;
        }
        if (field != 0) {
            Report("CheckTagLength() - sequence legth error");
            return false;
        }
        if (!ReadUInt32(stream, *length, offset)) {
            Report("CheckTagLength() - read error (2) ");
            return false;
        }
        return true;
    default:
        *length = field;
        return true;
    }
}

// Sends an element to its reader by tag, once sequences and UN values have been dealt with.
// Elements inside sequences of undefined length come through here as well and write to the same
// fields as those of the image, so the order of occurrence matters.
bool DicomLoader::ReadPrivateData(std::istream& stream, uint16_t group, uint16_t element, uint16_t rawVr,
                                  ValueRepresentation vr, uint32_t* length, uint64_t* offset)
{
    // An implicit element of undefined length has 0xFFFF as its low half, which is how it is
    // recognised as a sequence without a value representation.
    if (vr == VR_SQ || (vr == VR_NONE && rawVr == 0xFFFF))
        return ReadDataSequence(stream, length, offset);
    if (vr == VR_UN) {
        if (*length == 0 && !ReadUInt32(stream, *length, offset)) {
            Report("ReadPrivateData() - read error (4) ");
            return false;
        }
        // An undefined length is passed over item by item up to its delimitation.
        return ReadInsignificantData(stream, length, offset);
    }

    bool ok = true;
    const uint32_t tag = (static_cast<uint32_t>(group) << 16) | element;
    std::string text;
    uint16_t number = 0;
    switch (tag) {
    case 0x00020010:
        ok = ReadTransferSyntax(stream, length, offset);
        break;
    case 0x00080020:
        ok = ReadStringData(stream, length, offset, studyDate);
        break;
    case 0x00080030:
        ok = ReadStringData(stream, length, offset, studyTime);
        break;
    case 0x00100010:
        ok = ReadStringData(stream, length, offset, patientName);
        break;
    case 0x00100030:
        ok = ReadStringData(stream, length, offset, birthDate);
        break;
    case 0x00180050:
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text))
            sliceThickness = ToFloat(text);
        break;
    case 0x00180088:
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text))
            spacingBetweenSlices = ToFloat(text);
        break;
    case 0x0018115E:
        ok = ReadStringData(stream, length, offset, doseText);
        break;
    case 0x0020000E:
        ok = ReadStringData(stream, length, offset, seriesInstanceUid);
        break;
    case 0x00200013:
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text))
            instanceNumber = ToInteger(text);
        break;
    case 0x00200020:
        ok = ReadStringData(stream, length, offset, patientOrientation);
        break;
    case 0x00200032:
        ok = ReadImagePosition(stream, length, offset);
        break;
    case 0x00200037:
        ok = ReadImageOrientation(stream, length, offset);
        break;
    case 0x00280008: {
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text)) {
            const double value = ToNumber(text);
            // The range is tested before the cast because a value that does not fit would make the
            // conversion undefined. "120" gives 120; negative counts and counts from 65536 up give
            // 0.
            numberOfFrames = (value >= 0.0 && value < 65536.0) ? static_cast<uint16_t>(value) : 0;
        }
        break;
    }
    case 0x00280030:
        ok = ReadPixelSpacing(stream, length, offset);
        break;
    case 0x00281052:
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text))
            rescaleIntercept = ToFloat(text);
        break;
    case 0x00281053:
        ok = ReadStringData(stream, length, offset, text);
        if (ok && HasText(text))
            rescaleSlope = ToFloat(text);
        break;
    case 0x00280002:
    case 0x00280010:
    case 0x00280011:
    case 0x00280100:
    case 0x00280101:
    case 0x00280102:
    case 0x00280103: {
        if (*length != 2) {
            // Not a single US value: never read into a 16-bit field.
            return ReadInsignificantData(stream, length, offset);
        }
        ok = ReadIntegerData(stream, length, offset, number);
        if (ok) {
            // Zero stands for "not set yet", so a 0 read first leaves the field open to a later
            // occurrence.
            uint16_t* field = nullptr;
            switch (element) {
            case 0x0002:
                field = &samplesPerPixel;
                break;
            case 0x0010:
                field = &rows;
                break;
            case 0x0011:
                field = &columns;
                break;
            case 0x0100:
                field = &bitsAllocated;
                break;
            case 0x0101:
                field = &bitsStored;
                break;
            case 0x0102:
                field = &highBit;
                break;
            default:
                field = &pixelRepresentation;
                break;
            }
            // The first occurrence wins (an icon sequence may come before the image's own).
            if (*field == 0)
                *field = number;
        }
        break;
    }
    case 0x7FE00010: {
        // The last pixel data met are the image's (an icon's come first); their kind and
        // the bytes they take let a header-only read tell whether they can fill the image.
        pixelDataKind = (compression == 0 && *length != UndefinedLength) ? PixelDataNative : PixelDataEncapsulated;
        // The size is measured by offsets because *length may be the undefined marker. In a
        // header-only read of encapsulated data it therefore includes the 8-byte header of each
        // fragment and of the closing delimiter.
        const uint64_t start = *offset;
        ok = headerOnly ? ReadInsignificantData(stream, length, offset)
                        : ReadPixelData(stream, length, offset);
        pixelDataLength = *offset - start;
        break;
    }
    case 0x07A1100A: {
        pixelDataKind = PixelDataPrivate;
        const uint64_t start = *offset;
        ok = headerOnly ? ReadInsignificantData(stream, length, offset)
                        : ReadRLECompressedPixelData(stream, length, offset);
        pixelDataLength = *offset - start;
        break;
    }
    default:
        return ReadInsignificantData(stream, length, offset);
    }
    // Elements passed over through the default case return earlier and do not count as read.
    if (ok)
        elementRead = true;
    return ok;
}

// A sequence of undefined length is parsed element by element until its delimiter, with GetNextTag
// and this method calling each other for nested ones. On success the offset stands just after the
// delimiter's length.
bool DicomLoader::ReadDataSequence(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    if (*length != UndefinedLength) {
        // The items of a defined-length sequence are not parsed.
        if (*length > BytesLeft(*offset)) {
            Report("ReadStringData - read error (1)");
            return false;
        }
        return Skip(stream, *length, offset);
    }
    uint8_t header[4];
    for (int i = 0; i < 4; ++i) {
        if (!ReadBytes(stream, &header[i], 1, offset)) {
            Report("ReadDataSequence() - read error (%d) ", i);
            return false;
        }
    }
    // In file order FE FF 00 E0 is an item start (FFFE,E000), and FE FF DD E0 the sequence
    // delimiter (FFFE,E0DD), which means that the sequence is empty.
    if (header[0] != 0xFE || header[1] != 0xFF ||
        !((header[2] == 0xDD && header[3] == 0xE0) || (header[2] == 0x00 && header[3] == 0xE0))) {
        Report("ReadDataSequence() - read end item length error FFFE,E000 not found");
        return false;
    }
    uint32_t itemLength = 0;
    if (header[2] == 0xDD) {
        if (!ReadUInt32(stream, itemLength, offset)) {
            Report("ReadDataSequence() - read end of sequence length error");
            return false;
        }
        return true;
    }
    if (!ReadUInt32(stream, itemLength, offset)) {
        Report("ReadDataSequence() - read item length error");
        return false;
    }
    if (sequenceDepth >= MaximumSequenceDepth) {
        Report("GetNextTag() - something is wrong in sequence - invalid ID of tag");
        return false;
    }
    // Counts the open levels for the depth limit, which bounds the stack used by the recursion. It
    // has to be taken back on the failing path too.
    ++sequenceDepth;
    bool insideSequence = true;
    while (insideSequence) {
        if (!GetNextTag(stream, offset, &insideSequence)) {
            --sequenceDepth;
            return false;
        }
    }
    --sequenceDepth;
    // GetNextTag stopped right after the delimiter's tag; these four bytes are its length field.
    uint32_t endLength = 0;
    if (!ReadUInt32(stream, endLength, offset)) {
        Report("ReadDataSequence() - read end item length error");
        return false;
    }
    return true;
}

// Passes over a value without storing it. A defined length is one skip. An undefined one is walked
// item by item, each skipped by its own length without looking inside, until the sequence
// delimiter.
bool DicomLoader::ReadInsignificantData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    if (*length != UndefinedLength) {
        if (!Skip(stream, *length, offset)) {
            Report("ReadInsignificantData() - read error (2) ");
            return false;
        }
        return true;
    }
    for (;;) {
        uint16_t group = 0;
        uint16_t element = 0;
        uint32_t innerLength = 0;
        if (!ReadUInt16(stream, group, offset)) {
            Report("ReadInsignificantData() - read error (0) ");
            return false;
        }
        if (!ReadUInt16(stream, element, offset)) {
            Report("ReadInsignificantData() - read error (1) ");
            return false;
        }
        if (!ReadUInt32(stream, innerLength, offset)) {
            Report("ReadInsignificantData() - read error (2) ");
            return false;
        }
        // Tested after the length has been read, so that the delimiter's own length field is
        // consumed and the next read starts at a new element.
        if (group == 0xFFFE && element == 0xE0DD)
            return true;
        if (innerLength != 0 && !Skip(stream, innerLength, offset)) {
            Report("ReadInsignificantData() - read error (2) ");
            return false;
        }
    }
}

// The target is assigned last, so it keeps its old content on failure. Comparing the length with
// the remaining bytes before allocating keeps a damaged length from requesting up to 4 GiB.
bool DicomLoader::ReadStringData(std::istream& stream, uint32_t* length, uint64_t* offset, std::string& value)
{
    if (*length > BytesLeft(*offset)) {
        Report("ReadStringData - read error (1)");
        return false;
    }
    std::string buffer;
    try {
        buffer.assign(*length, '\0');
    } catch (const std::bad_alloc&) {
        Report("ReadStringData - memory error (0)");
        return false;
    }
    if (!ReadBytes(stream, &buffer[0], *length, offset)) {
        Report("ReadStringData - read error (1)");
        return false;
    }
    // Cuts the padding byte and whatever follows it. The 17 characters of "1.2.840.10008.1.2" are
    // stored as 18 bytes, and without the cut the comparison in ReadTransferSyntax would fail.
    // Trailing blanks stay in the text.
    const size_t nul = buffer.find('\0');
    if (nul != std::string::npos)
        buffer.resize(nul);
    value = std::move(buffer);
    return true;
}

// Consumes two bytes whatever the length says; the caller has to make sure that it is 2.
bool DicomLoader::ReadIntegerData(std::istream& stream, uint32_t* length, uint64_t* offset, uint16_t& value)
{
    (void)length;
    if (!ReadUInt16(stream, value, offset)) {
        Report("ReadIntegerData() - read error (0) ");
        return false;
    }
    return true;
}

// Sets how the rest is read. encoding: 0 implicit little-endian, 1 explicit little-endian, 2
// explicit big-endian. compression: 0 none, 1 lossless JPEG, 2 lossy JPEG, 3 JPEG 2000.
// CheckTagLength uses the first for sequence lengths, ReadPrivateData the second to tell native
// from encapsulated pixels.
bool DicomLoader::ReadTransferSyntax(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    std::string uid;
    if (!ReadStringData(stream, length, offset, uid))
        return false;
    if (uid == "1.2.840.10008.1.2") {
        encoding = 0;
        compression = 0;
    } else if (uid == "1.2.840.10008.1.2.1") {
        encoding = 1;
        compression = 0;
    } else if (uid == "1.2.840.10008.1.2.2") {
        // Refused, because Tag16 and ReadUInt32 put numbers together low byte first.
        encoding = 2;
        compression = 0;
        Report("EXPLICIT_BIG_ENDIAN - found");
        return false;
    } else if (uid == "1.2.840.10008.1.2.4.50" || uid == "1.2.840.10008.1.2.4.51") {
        encoding = 1;
        compression = 2;
    } else if (uid == "1.2.840.10008.1.2.4.70" || uid == "1.2.840.10008.1.2.4.57") {
        // Both are the lossless Huffman process; the first only fixes the predictor to 1.
        compression = 1;
    } else if (uid == "1.2.840.10008.1.2.4.90" || uid == "1.2.840.10008.1.2.4.91") {
        compression = 3;
    } else {
        // Not a failure: encoding and compression keep their values and reading goes on.
        // ReadDicomStream clears this message if the rest succeeds.
        Report("Not found endianism tag - set default endianism");
    }
    return true;
}

// Each occurrence appends one position, so the list grows in reading order.
bool DicomLoader::ReadImagePosition(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    std::string value;
    if (!ReadStringData(stream, length, offset, value))
        return false;
    const size_t first = value.find('\\');
    const size_t last = value.rfind('\\');
    // Three values need two separate backslashes; with a single one first and last coincide and
    // the read fails. For "-62.5\-62.5\10" they are at 5 and 11, so the middle value is the 5
    // characters from 6 on.
    if (first == std::string::npos || last <= first) {
        Report("ReadImagePosition() - not found '' character");
        return false;
    }
    imagePositions.push_back(
        ToPoint(value.substr(0, first), value.substr(first + 1, last - first - 1), value.substr(last + 1)));
    return true;
}

bool DicomLoader::ReadImageOrientation(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    std::string value;
    if (!ReadStringData(stream, length, offset, value))
        return false;
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at each backslash and keeps empty parts, so five backslashes give six parts and an
    // empty value gives one.
    for (;;) {
        const size_t slash = value.find('\\', start);
        parts.push_back(value.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // Three components for the row direction, then three for the column direction. Any other count
    // leaves both directions as they were and is not an error, unlike an incomplete position or
    // spacing.
    if (parts.size() == 6) {
        rowDirection = ToPoint(parts[0], parts[1], parts[2]);
        columnDirection = ToPoint(parts[3], parts[4], parts[5]);
    }
    return true;
}

bool DicomLoader::ReadPixelSpacing(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    std::string value;
    if (!ReadStringData(stream, length, offset, value))
        return false;
    const size_t slash = value.find('\\');
    if (slash == std::string::npos) {
        Report("ReadPixelSpacing() - not found '' character");
        return false;
    }
    // "0.3\0.4" gives row spacing 0.3 and column spacing 0.4. If nothing follows the backslash,
    // both keep their values and the read still succeeds.
    if (slash + 1 < value.size()) {
        rowSpacing = ToFloat(value.substr(0, slash));
        columnSpacing = ToFloat(value.substr(slash + 1));
    }
    return true;
}

} // namespace Dicom
} // namespace Mivo
