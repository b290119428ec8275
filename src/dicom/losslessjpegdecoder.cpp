/*
 * Decodes a one-component lossless JPEG stream held in memory into an array of 16-bit samples.
 * Decode walks the marker segments with a single read position, and the segment readers store what
 * they find in a LosslessJpegFrame made anew for the call. A scan header only raises a flag; the
 * next pass of the loop checks the frame, builds the decoder arrays and decodes the scan, in that
 * order, since each step relies on the checks before it. The bit reader moves the same read
 * position, so DecodeScan has to leave it where the next marker can be read.
 */
#include "dicom/losslessjpegdecoder.h"

#include "dicom/losslessjpegframe.h"
#include "dicom/losslessjpeghuffmantable.h"
#include "utils/log.h"

#include <cstring>
#include <new>

namespace Mivo {
namespace Dicom {

namespace {

// Bits the buffer holds before a difference is decoded: a 16-bit code and 15 extra bits.
constexpr int32_t NeededBits = 31;

} // namespace

// The table's decoder arrays are built here, beside their only user.
bool LosslessJpegHuffmanTable::Build()
{
    // The counts per code length must add up to the number of values read into huffval, otherwise
    // k below would run past the values that belong to this table.
    int32_t total = 0;
    for (int l = 1; l <= 16; ++l)
        total += bits[l];
    if (total > 256 || total != valueCount)
        return false;

    // A length of 0 stays in each entry whose 8 bits begin with no code of up to 8 bits;
    // DecodeDifference takes it as the sign to go on bit by bit.
    std::memset(lookLength, 0, sizeof(lookLength));
    std::memset(lookValue, 0, sizeof(lookValue));
    int32_t code = 0;
    int32_t k = 0;
    for (int l = 1; l <= 16; ++l) {
        if (bits[l] == 0) {
            // Any code is larger than -1, so the bitwise search in DecodeDifference passes over a
            // length that has no codes.
            maxcode[l] = -1;
            valptr[l] = 0;
            mincode[l] = 0;
        } else {
            // Codes of one length are consecutive, so the first code and the place of its value
            // are enough to find the others. With one code of 2 bits and two of 3 bits, the codes
            // are 00, 010 and 011: for length 3 mincode is 2, maxcode 3 and valptr 1, so code 011
            // finds huffval[1 + 3 - 2], the third value.
            valptr[l] = k;
            mincode[l] = code;
            for (int i = 0; i < bits[l]; ++i, ++k, ++code) {
                // A count that overflows the code space makes codes longer than their length.
                if (code >= (1 << l))
                    return false;
                if (l <= 8) {
                    // A short code fills every entry that starts with it, whatever bits follow.
                    // Code 010 has shift 5 and first 64, so it takes entries 64 to 95.
                    const int shift = 8 - l;
                    const int first = code << shift;
                    for (int j = 0; j < (1 << shift); ++j) {
                        lookLength[first + j] = static_cast<uint8_t>(l);
                        lookValue[first + j] = huffval[k];
                    }
                }
            }
            maxcode[l] = code - 1;
        }
        code <<= 1;
    }
    maxcode[17] = 0xFFFFF;
    return true;
}

LosslessJpegDecoder::LosslessJpegDecoder() = default;
LosslessJpegDecoder::~LosslessJpegDecoder() = default;

void LosslessJpegDecoder::SetInput(const uint8_t* bytes, uint32_t count)
{
    input = bytes;
    inputCount = bytes ? count : 0;
}

int32_t LosslessJpegDecoder::GetX() const
{
    return frame ? frame->samplesPerLine : 0;
}

int32_t LosslessJpegDecoder::GetY() const
{
    return frame ? frame->lines : 0;
}

std::unique_ptr<uint16_t[]> LosslessJpegDecoder::TakeOutput()
{
    outputCount = 0;
    return std::move(output);
}

int32_t LosslessJpegDecoder::GetPrecision() const
{
    return frame ? frame->precision : 0;
}

bool LosslessJpegDecoder::Decode()
{
    if (inputCount < 2 || input[0] != 0xFF || input[1] != 0xD8)
        return false;
    frame.reset(new (std::nothrow) LosslessJpegFrame());
    if (!frame)
        return false;
    output.reset();
    outputCount = 0;
    position = 2;
    scanReady = false;
    scanDecoded = false;
    for (;;) {
        if (scanReady) {
            // One scan per frame: a second one would grow the output past X × Y.
            if (scanDecoded)
                return false;
            if (!PrepareScan() || !BuildHuffmanTables() || !DecodeScan())
                return false;
            scanReady = false;
            scanDecoded = true;
        }
        if (!ReadMarkerSegment())
            return false;
        // The input must be used up exactly. The output is measured against the frame again
        // because a frame header after the scan could have changed X and Y.
        if (position == inputCount)
            return scanDecoded && outputCount == static_cast<uint64_t>(frame->samplesPerLine) *
                                                     static_cast<uint64_t>(frame->lines);
        if (position > inputCount)
            return false;
    }
}

bool LosslessJpegDecoder::ReadByte(uint8_t& value)
{
    if (position >= inputCount)
        return false;
    value = input[position++];
    return true;
}

bool LosslessJpegDecoder::ReadWord(uint16_t& value)
{
    uint8_t high = 0;
    uint8_t low = 0;
    if (!ReadByte(high) || !ReadByte(low))
        return false;
    value = static_cast<uint16_t>((high << 8) | low);
    return true;
}

bool LosslessJpegDecoder::ReadMarkerSegment()
{
    uint8_t first = 0;
    uint8_t marker = 0;
    if (!ReadByte(first) || first != 0xFF || !ReadByte(marker))
        return false;
    // Any marker may be preceded by fill bytes 0xFF.
    while (marker == 0xFF) {
        if (!ReadByte(marker))
            return false;
    }
    switch (marker) {
    case 0xC3:
        ReadFrameHeader(); // a bad header is caught when the scan is prepared
        return true;
    case 0xC4:
        return ReadHuffmanTables();
    case 0xD9:
        // An item of pixel data has an even length: one padding byte may follow. A
        // stream that simply ends there is complete too.
        if (position % 2 == 1 && position < inputCount)
            ++position;
        return true;
    case 0xDA:
        scanReady = ReadScanHeader();
        return scanReady;
    case 0xE0:
    case 0xFE:
        return SkipSegment();
    // A restart interval segment (0xDD) and the other frame types end up here too, so such streams
    // are refused.
    default:
        Utils::Log("Decode() - unsoported StartOfFrame type ");
        return false;
    }
}

bool LosslessJpegDecoder::SkipSegment()
{
    uint16_t length = 0;
    if (!ReadWord(length))
        return false;
    const uint64_t skip = length < 2 ? length : length - 2u;
    if (position + skip <= inputCount)
        position += skip;
    return true;
}

bool LosslessJpegDecoder::ReadFrameHeader()
{
    LosslessJpegFrame& f = *frame;
    // The flag is cleared first and set again only after the last field, so a header cut short or
    // of the wrong length leaves a frame that ReadScanHeader and PrepareScan refuse.
    f.frameParsed = false;
    f.components.clear();
    f.componentCount = 0;
    uint16_t lf = 0;
    uint8_t p = 0;
    uint16_t y = 0;
    uint16_t x = 0;
    uint8_t nf = 0;
    if (!ReadWord(lf) || !ReadByte(p) || !ReadWord(y) || !ReadWord(x) || !ReadByte(nf))
        return false;
    if (lf != 8 + 3 * nf)
        return false;
    std::vector<LosslessJpegComponent> components(nf);
    for (int i = 0; i < nf; ++i) {
        uint8_t ci = 0;
        uint8_t hv = 0;
        uint8_t tq = 0;
        if (!ReadByte(ci) || !ReadByte(hv) || !ReadByte(tq))
            return false;
        components[i].identifier = ci;
        components[i].index = static_cast<int16_t>(i);
        components[i].horizontal = hv >> 4;
        components[i].vertical = hv & 0x0F;
    }
    f.precision = p;
    f.lines = y;
    f.samplesPerLine = x;
    f.components = std::move(components);
    f.componentCount = nf;
    f.frameParsed = true;
    return true;
}

bool LosslessJpegDecoder::ReadHuffmanTables()
{
    uint16_t length = 0;
    if (!ReadWord(length))
        return false;
    const uint64_t end = position + (length < 2 ? length : length - 2u);
    while (position < end) {
        uint8_t classAndDestination = 0;
        if (!ReadByte(classAndDestination))
            return true;
        const int tableClass = classAndDestination >> 4;
        const int destination = classAndDestination & 0x0F;
        // Only destinations 0 to 3 exist; anything else is no table of a valid stream.
        if (destination > 3)
            return false;
        auto table = std::unique_ptr<LosslessJpegHuffmanTable>(new (std::nothrow) LosslessJpegHuffmanTable());
        if (!table)
            return false;
        int32_t total = 0;
        for (int l = 1; l <= 16; ++l) {
            if (!ReadByte(table->bits[l]))
                return true;
            total += table->bits[l];
        }
        if (total > 256)
            return true;
        for (int32_t i = 0; i < total; ++i) {
            if (!ReadByte(table->huffval[i]))
                return true;
        }
        table->valueCount = total;
        // Tables of another class are read to keep the position right and then dropped. A later
        // table for the same destination replaces the earlier one.
        if (tableClass == 0)
            frame->tables[destination] = std::move(table);
    }
    return true;
}

bool LosslessJpegDecoder::ReadScanHeader()
{
    LosslessJpegFrame& f = *frame;
    // Scan components refer to the frame's; without a parsed frame header there are none.
    if (!f.frameParsed)
        return false;
    uint16_t ls = 0;
    uint8_t ns = 0;
    if (!ReadWord(ls) || !ReadByte(ns))
        return false;
    if (ns < 1 || ns > 4 || ls != 6 + 2 * ns)
        return false;
    for (int i = 0; i < ns; ++i) {
        uint8_t cs = 0;
        uint8_t tdta = 0;
        if (!ReadByte(cs) || !ReadByte(tdta))
            return false;
        int found = -1;
        for (size_t c = 0; c < f.components.size(); ++c) {
            if (f.components[c].identifier == cs) {
                found = static_cast<int>(c);
                break;
            }
        }
        if (found < 0)
            return false;
        // The high half of the byte selects the table: 0x10 picks table 1. Whether that table was
        // ever defined is checked later, in BuildHuffmanTables.
        const int td = tdta >> 4;
        if (td > 3)
            return false;
        f.components[found].dcTable = static_cast<int16_t>(td);
        f.scanComponents[i] = static_cast<int16_t>(found);
    }
    f.scanComponentCount = ns;
    uint8_t ss = 0;
    uint8_t se = 0;
    uint8_t ahal = 0;
    if (!ReadByte(ss) || !ReadByte(se) || !ReadByte(ahal))
        return false;
    f.predictor = ss;
    f.pointTransform = ahal & 0x0F;
    return true;
}

bool LosslessJpegDecoder::PrepareScan()
{
    LosslessJpegFrame& f = *frame;
    if (!f.frameParsed || f.components.empty())
        return false;
    for (const LosslessJpegComponent& c : f.components) {
        if (c.horizontal != 1 || c.vertical != 1)
            return false;
    }
    if (f.scanComponentCount < 1 || f.scanComponentCount > 4)
        return false;
    for (int i = 0; i < f.scanComponentCount; ++i)
        f.visitOrder[i] = static_cast<int16_t>(i);

    // The frame must fit the caller's image and be one a stream of this size can code:
    // every sample costs at least one bit.
    const uint64_t samples = static_cast<uint64_t>(f.samplesPerLine) * static_cast<uint64_t>(f.lines);
    if (samples == 0 || samples > static_cast<uint64_t>(inputCount) * 8u)
        return false;
    if (sampleLimit != 0 && samples > sampleLimit)
        return false;
    // Samples must fit 16 bits, and the point transform must leave at least one bit, or the shift
    // for the first prediction in DecodeScan would be negative.
    if (f.precision < 2 || f.precision > 16 || f.pointTransform >= f.precision)
        return false;

    const size_t lineValues =
        static_cast<size_t>(f.samplesPerLine) * static_cast<size_t>(f.scanComponentCount);
    try {
        // One block holds two lines, the previous in the first half and the current in the second.
        // The pointers set below lead to the first component of each pixel in it, so lineStorage
        // must not be resized while they are in use.
        lineStorage.assign(2 * lineValues, 0);
        previousLine.resize(f.samplesPerLine);
        currentLine.resize(f.samplesPerLine);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t x = 0; x < f.samplesPerLine; ++x) {
        previousLine[x] = lineStorage.data() + static_cast<size_t>(x) * f.scanComponentCount;
        currentLine[x] = lineStorage.data() + lineValues + static_cast<size_t>(x) * f.scanComponentCount;
    }
    return true;
}

bool LosslessJpegDecoder::BuildHuffmanTables()
{
    LosslessJpegFrame& f = *frame;
    for (int i = 0; i < f.scanComponentCount; ++i) {
        const int td = f.components[f.scanComponents[i]].dcTable;
        if (td < 0 || td > 3 || !f.tables[td] || !f.tables[td]->Build())
            return false;
    }
    bitCount = 0;
    bitBuffer = 0;
    fakeBits = 0;
    return true;
}

void LosslessJpegDecoder::FillBits()
{
    // Bytes enter at the low end. Filling stops above 56 bits so that the 64-bit buffer never
    // pushes out bits not yet read: at 56 one more byte still fits.
    while (bitCount <= 56) {
        uint8_t byte = 0;
        if (fakeBits == 0 && position < inputCount) {
            byte = input[position];
            if (byte == 0xFF) {
                // In entropy-coded data FF 00 stands for the data byte FF; the 00 is stuffing and
                // is not loaded.
                if (position + 1 < inputCount && input[position + 1] == 0x00) {
                    position += 2;
                } else {
                    // A marker ends the segment: it stays unread and zero bits stand in.
                    if (bitCount >= NeededBits)
                        return;
                    byte = 0;
                    fakeBits += 8;
                }
            } else {
                ++position;
            }
        } else {
            // Once the data has ended, only enough zero bits are added to decode one more
            // difference. With 5 real bits left, four zero bytes bring bitCount to 37 and fakeBits
            // to 32: those 5 can still be used, but taking a sixth brings bitCount to 31, below
            // fakeBits, and DecodeDifference fails.
            if (bitCount >= NeededBits)
                return;
            fakeBits += 8;
        }
        bitBuffer = (bitBuffer << 8) | byte;
        bitCount += 8;
    }
}

bool LosslessJpegDecoder::DecodeDifference(const LosslessJpegHuffmanTable& table, int32_t& difference)
{
    if (bitCount < NeededBits)
        FillBits();
    const uint32_t look = static_cast<uint32_t>(bitBuffer >> (bitCount - 8)) & 0xFF;
    int32_t symbol = 0;
    const int length = table.lookLength[look];
    if (length != 0) {
        bitCount -= length;
        symbol = table.lookValue[look];
    } else {
        // The code is longer than 8 bits, so one bit is added at a time until the value is no
        // larger than the largest code of that length.
        int32_t code = static_cast<int32_t>(look);
        bitCount -= 8;
        int l = 8;
        while (l <= 16 && code > table.maxcode[l]) {
            code = (code << 1) | static_cast<int32_t>((bitBuffer >> (bitCount - 1)) & 1);
            --bitCount;
            ++l;
        }
        if (l > 16) {
            symbol = 0;
        } else {
            const int32_t index = table.valptr[l] + code - table.mincode[l];
            if (index < 0 || index >= table.valueCount)
                return false;
            symbol = table.huffval[index];
        }
    }
    if (symbol == 0) {
        difference = 0;
    } else if (symbol == 16) {
        // Category 16 carries no extra bits. Samples wrap at 16 bits, so 32768 and -32768 lead to
        // the same sample.
        difference = 32768;
    } else if (symbol > 16) {
        return false;
    } else {
        const int32_t value = static_cast<int32_t>((bitBuffer >> (bitCount - symbol)) & ((1u << symbol) - 1));
        bitCount -= symbol;
        // Values in the lower half stand for negative differences. With symbol 3, bits 101 give 5,
        // while 010 is 2, below 4, and gives 2 - 7 = -5.
        difference = value < (1 << (symbol - 1)) ? value - ((1 << symbol) - 1) : value;
    }
    // Bits that stood in for a marker or the end of the input were used: the data ran out.
    return bitCount >= fakeBits;
}

bool LosslessJpegDecoder::DecodeScan()
{
    LosslessJpegFrame& f = *frame;
    if (f.scanComponentCount != 1)
        return false;
    const LosslessJpegHuffmanTable& table = *f.tables[f.components[f.scanComponents[0]].dcTable];
    const int32_t width = f.samplesPerLine;
    const int32_t height = f.lines;
    const int32_t pt = f.pointTransform;
    const int32_t ss = f.predictor;
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // Every sample is written line by line below, so the array is not cleared first.
    output.reset(new (std::nothrow) uint16_t[count]);
    if (!output)
        return false;
    // From here on a failure leaves a partly written array with its full count, so only the return
    // value of Decode tells whether the samples can be used.
    outputCount = count;
    uint16_t* previous = previousLine[0];
    uint16_t* current = currentLine[0];
    int32_t difference = 0;
    for (int32_t y = 0; y < height; ++y) {
        if (y == 0) {
            if (!DecodeDifference(table, difference))
                return false;
            // Nothing comes before the first sample, so it is predicted as half the range: 2048
            // for precision 12 and no point transform. The rest of the first line is predicted
            // from the left, whatever the predictor.
            current[0] = static_cast<uint16_t>(difference + (1 << (f.precision - pt - 1)));
            for (int32_t x = 1; x < width; ++x) {
                if (!DecodeDifference(table, difference))
                    return false;
                current[x] = static_cast<uint16_t>(difference + current[x - 1]);
            }
        } else {
            if (!DecodeDifference(table, difference))
                return false;
            current[0] = static_cast<uint16_t>(difference + previous[0]);
            for (int32_t x = 1; x < width; ++x) {
                if (!DecodeDifference(table, difference))
                    return false;
                const int32_t ra = current[x - 1];
                const int32_t rb = previous[x];
                const int32_t rc = previous[x - 1];
                int32_t prediction = 0;
                // ra is the sample to the left, rb the one above and rc the one above left. With
                // 100, 104 and 98, predictors 4 to 7 give 106, 103, 105 and 102. The sums are
                // taken in 32 bits, so they may leave the sample range until the cast wraps them.
                switch (ss) {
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
                current[x] = static_cast<uint16_t>(difference + prediction);
            }
        }
        // The shift goes to the output alone; the line buffers keep the unshifted samples, which
        // the next predictions need. With a point transform of 2, a sample of 500 is written as
        // 2000.
        uint16_t* line = output.get() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x)
            line[x] = static_cast<uint16_t>(current[x] << pt);
        std::swap(previous, current);
    }
    // The rest of the entropy-coded segment (padding bits of its last byte the bit reader
    // had no need to load) is passed over up to the marker that ends it.
    while (position < inputCount) {
        if (input[position] == 0xFF && position + 1 < inputCount && input[position + 1] != 0x00)
            break;
        // FF 00 is one stuffed data byte, so both bytes are passed over together; a real marker
        // stays unread for ReadMarkerSegment.
        position += input[position] == 0xFF ? 2 : 1;
    }
    return true;
}

} // namespace Dicom
} // namespace Mivo
