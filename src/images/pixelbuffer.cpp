/*
 * Holds one byte array and moves pixels into and out of it from images, slices and other buffers.
 * The fills that take their size from a source go through Allocate first, which settles the size
 * and zeroes the array, so whatever a fill skips stays zero. The same array can instead be a
 * bitmap with one bit per pixel: ResizeBits switches to that layout, Allocate switches back, and
 * the bitmap flag tells ByteCount which size applies. GetBit and SetBit work only after
 * ResizeBits.
 */
#include "images/pixelbuffer.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "utils/log.h"

namespace Mivo {
namespace Images {

PixelBuffer::PixelBuffer(int32_t format_) : width(0), height(0), format(format_) {}

PixelBuffer::~PixelBuffer() = default;

uint32_t PixelBuffer::BytesPerPixel(int32_t format)
{
    switch (format) {
    case FormatBGRA:
        return 4;
    case FormatGrey16:
    case FormatGreyPair:
        return 2;
    default:
        return 1;
    }
}

uint64_t PixelBuffer::ByteCount() const
{
    // The extra byte holds the bits left over by the division: 10 x 3 pixels are 30 bits, 30 / 8
    // gives 3, and the fourth byte takes bits 24 to 29. It also keeps the size above zero for an
    // empty bitmap.
    if (bitmap)
        return uint64_t(width) * height / 8 + 1;
    return uint64_t(width) * height * BytesPerPixel(format);
}

void PixelBuffer::ClearBits()
{
    if (pixels && bitmap)
        std::memset(pixels.get(), 0, size_t(ByteCount()));
}

bool PixelBuffer::ResizeBits(uint32_t newWidth, uint32_t newHeight)
{
    // An array laid out as pixels is replaced even when width and height match, since its byte
    // count follows another rule. The members change only after the new array exists, so a failure
    // leaves the old bitmap usable.
    if (newWidth != width || newHeight != height || !pixels || !bitmap) {
        const uint64_t bytes = uint64_t(newWidth) * newHeight / 8 + 1;
        if (bytes > std::numeric_limits<size_t>::max())
            return false;
        std::unique_ptr<uint8_t[]> fresh(new (std::nothrow) uint8_t[size_t(bytes)]);
        if (!fresh)
            return false;
        pixels = std::move(fresh);
        width = newWidth;
        height = newHeight;
        bitmap = true;
    }
    ClearBits();
    return true;
}

bool PixelBuffer::IsEmptyMask() const
{
    if (!pixels)
        return true;
    const uint8_t* data = pixels.get();
    // ByteCount follows the current layout, so this also works on an ordinary pixel array. In a
    // bitmap the unused bits at the end are compared too; SetBit cannot reach them, so they keep
    // the zero from ClearBits.
    return std::all_of(data, data + size_t(ByteCount()), [](uint8_t b) { return b == 0; });
}

bool PixelBuffer::GetBit(uint32_t index) const
{
    if (!pixels || !bitmap || uint64_t(index) >= uint64_t(width) * height)
        return false;
    // Index 10 reads bit 2 of byte 1. An index past the last pixel was answered with false above,
    // although the spare byte may still have room for it.
    return (pixels[index / 8] >> (index % 8)) & 1u;
}

void PixelBuffer::SetBit(uint32_t index, bool value)
{
    if (!pixels || !bitmap || uint64_t(index) >= uint64_t(width) * height)
        return;
    const uint8_t bit = static_cast<uint8_t>(1u << (index % 8));
    if (value)
        pixels[index / 8] |= bit;
    else
        pixels[index / 8] &= static_cast<uint8_t>(~bit);
}

bool PixelBuffer::Allocate(uint32_t newWidth, uint32_t newHeight)
{
    if (newWidth != width || newHeight != height || !pixels || bitmap) {
        const uint64_t count = uint64_t(newWidth) * newHeight;
        const uint32_t bytesPerPixel = BytesPerPixel(format);
        // Dividing the limit instead of multiplying the count keeps the test itself from
        // overflowing where size_t is narrower than 64 bits.
        if (count > std::numeric_limits<size_t>::max() / bytesPerPixel)
            return false;
        const size_t bytes = size_t(count) * bytesPerPixel;
        std::unique_ptr<uint8_t[]> fresh;
        // A size with no pixels leaves the array null and still succeeds, which is why other
        // methods test pixels and not only the size.
        if (bytes > 0) {
            fresh.reset(new (std::nothrow) uint8_t[bytes]);
            if (!fresh)
                return false;
        }
        pixels = std::move(fresh);
        width = newWidth;
        height = newHeight;
        bitmap = false;
    }
    Clear();
    return true;
}

void PixelBuffer::Clear()
{
    if (pixels)
        std::memset(pixels.get(), 0, size_t(ByteCount()));
}

void PixelBuffer::CopyFrom(const PixelBuffer& other)
{
    // Copying onto itself must stop before Allocate, which would zero the very pixels to be
    // copied.
    if (&other == this || !Allocate(other.width, other.height))
        return;
    // Formats differing in size would read past the other array: copy what both hold.
    const uint64_t bytes = std::min(ByteCount(), other.ByteCount());
    if (pixels && other.pixels)
        std::memcpy(pixels.get(), other.pixels.get(), size_t(bytes));
}

bool PixelBuffer::FromImage(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32) {
        format = FormatBGRA;
        if (!Allocate(uint32_t(image.width()), uint32_t(image.height())))
            return false;
        const size_t row = size_t(width) * 4;
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(pixels.get() + y * row, image.constScanLine(int(y)), row);
        return true;
    }
    if (image.format() == QImage::Format_Indexed8) {
        format = FormatBGRA;
        if (!Allocate(uint32_t(image.width()), uint32_t(image.height())))
            return false;
        const QVector<QRgb> table = image.colorTable();
        // Each row is fetched through constScanLine because QImage pads 8-bit rows to a multiple
        // of four bytes: a row 5 pixels wide takes 8 bytes, while the rows here are packed.
        for (uint32_t y = 0; y < height; ++y) {
            const uchar* line = image.constScanLine(int(y));
            uint8_t* out = pixels.get() + size_t(y) * width * 4;
            for (uint32_t x = 0; x < width; ++x, out += 4) {
                // An index beyond the colour table becomes black; alpha is set to 255 whatever the
                // table holds.
                const QRgb colour = line[x] < table.size() ? table[line[x]] : 0;
                out[0] = uint8_t(qBlue(colour));
                out[1] = uint8_t(qGreen(colour));
                out[2] = uint8_t(qRed(colour));
                out[3] = 255;
            }
        }
        return true;
    }
    Utils::Log("Unsupported image format (%d)", int(image.format()));
    return false;
}

bool PixelBuffer::ToImage(QImage& image) const
{
    if (uint32_t(image.width()) != width || uint32_t(image.height()) != height)
        return false;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return false;
    // With nothing to write the picture keeps its content and the call still succeeds. The same
    // holds for a buffer in one of the formats without a branch below.
    if (!pixels)
        return true;
    if (format == FormatBGRA) {
        const size_t row = size_t(width) * 4;
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(image.scanLine(int(y)), pixels.get() + y * row, row);
    } else if (format == FormatGreyPair) {
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* in = pixels.get() + size_t(y) * width * 2;
            uchar* out = image.scanLine(int(y));
            // The first byte of the pair goes into all four bytes, alpha included, and the second
            // byte is not used: a grey of 128 gives 128 in blue, green, red and alpha.
            for (uint32_t x = 0; x < width; ++x, in += 2, out += 4)
                std::memset(out, in[0], 4);
        }
    }
    return true;
}

bool PixelBuffer::ConvertWindowed16(const PixelBuffer& source, int32_t low, int32_t high)
{
    // The source must really hold 16-bit values, or the loop would read past its array.
    if (BytesPerPixel(source.format) != 2 || (source.width && source.height && !source.pixels))
        return false;
    if (!Allocate(source.width, source.height))
        return false;
    // For any other target format the result is only a cleared buffer of the source's size.
    if (format != FormatBGRA)
        return true;
    // For 1000..3000 the value 1500 gives 500 * 255 / 2000 = 63. With high equal to low the one
    // value that reaches the division is low itself, and the divisor 1 turns it into 0. The 64-bit
    // type keeps the difference of two extreme 32-bit limits from overflowing.
    const int64_t divisor = high == low ? 1 : int64_t(high) - low;
    const uint64_t count = uint64_t(width) * height;
    const uint8_t* in = source.pixels.get();
    uint8_t* out = pixels.get();
    for (uint64_t i = 0; i < count; ++i, in += 2, out += 4) {
        uint16_t v;
        std::memcpy(&v, in, 2);
        uint8_t g;
        if (v < low)
            g = 0;
        else if (v > high)
            g = 255;
        else
            g = uint8_t((int64_t(v) - low) * 255 / divisor);
        out[0] = out[1] = out[2] = g;
        out[3] = 255;
    }
    return true;
}

void PixelBuffer::Blit(int32_t x, int32_t y, const PixelBuffer& source)
{
    if (format != FormatBGRA || source.format != FormatBGRA || !pixels || !source.pixels)
        return;
    if (int64_t(x) + source.width < 0 || int64_t(y) + source.height < 0)
        return;
    // Clips the source to this buffer. With x = -3, a source 10 wide and a target 5 wide, columns
    // 0 to 4 are written from source columns 3 to 7. Pixels are replaced, alpha included, not
    // blended.
    const int64_t rowEnd = std::min<int64_t>(height, int64_t(y) + source.height);
    const int64_t columnBegin = std::max<int64_t>(x, 0);
    const int64_t columnEnd = std::min<int64_t>(width, int64_t(x) + source.width);
    // Without this test a negative width would turn into a huge byte count in the conversion to
    // size_t.
    if (columnEnd <= columnBegin)
        return;
    const size_t rowBytes = size_t(columnEnd - columnBegin) * 4;
    for (int64_t row = std::max<int64_t>(y, 0); row < rowEnd; ++row) {
        const uint8_t* in =
            source.pixels.get() + (size_t(row - y) * source.width + size_t(columnBegin - x)) * 4;
        uint8_t* out = pixels.get() + (size_t(row) * width + size_t(columnBegin)) * 4;
        std::memcpy(out, in, rowBytes);
    }
}

bool PixelBuffer::FromSlice(const Slice& slice, bool fitPowerOfTwo, uint32_t maximumEdge, uint16_t low,
                            uint16_t high, const PixelBuffer* palette)
{
    if (slice.width && slice.height && !slice.values)
        return false;
    uint32_t w = slice.width;
    uint32_t h = slice.height;
    uint32_t stepX = 1;
    uint32_t stepY = 1;
    // A 600 x 500 slice with a maximum edge of 256 is first rounded to 1024 x 512, then gets steps
    // of 4 and 2 and a 256 x 256 buffer. The samples fill 150 columns and 250 rows from the top
    // left corner and the rest stays zero. Since all edges are powers of two, the steps divide
    // exactly.
    if (fitPowerOfTwo || maximumEdge != 0) {
        RoundUpToPowerOfTwo(w);
        RoundUpToPowerOfTwo(h);
    }
    if (maximumEdge != 0) {
        RoundUpToPowerOfTwo(maximumEdge);
        if (w > maximumEdge) {
            stepX = w / maximumEdge;
            w = maximumEdge;
        }
        if (h > maximumEdge) {
            stepY = h / maximumEdge;
            h = maximumEdge;
        }
    }
    if (!Allocate(w, h))
        return false;

    if (low == 65535)
        low = slice.smallest;
    if (high == 0)
        high = slice.largest;
    uint16_t range = uint16_t(high - low);
    if (range == 0)
        range = 1;
    uint32_t paletteLow = low;
    uint32_t paletteRange = range;
    if (slice.hasContainer) {
        paletteLow = slice.containerSmallest;
        paletteRange = uint32_t(slice.containerLargest) - slice.containerSmallest;
        if (paletteRange == 0)
            paletteRange = 1;
    }
    // This comes after Allocate, so a refused format leaves the buffer already resized and
    // cleared.
    if (palette && (format != FormatBGRA || palette->format != FormatBGRA))
        return false;

    const uint32_t bytesPerPixel = BytesPerPixel(format);
    uint32_t outY = 0;
    for (uint32_t sy = 0; sy < slice.height && outY < height; sy += stepY, ++outY) {
        const uint16_t* row = slice.values + size_t(sy) * slice.width;
        uint8_t* out = pixels.get() + size_t(outY) * width * bytesPerPixel;
        uint32_t outX = 0;
        for (uint32_t sx = 0; sx < slice.width && outX < width; sx += stepX, ++outX, out += bytesPerPixel) {
            const uint16_t v = row[sx];
            if (palette) {
                // Values on or outside the window's limits stay fully transparent, because
                // Allocate zeroed them. Inside, alpha rises with the value: in 1000..2000 the
                // value 1500 gets 500 * 255 / 1000 = 127.
                if (v <= low || v >= high)
                    continue;
                out[3] = uint8_t(uint32_t(v - low) * 255u / range);
                if (palette->width == 0 || !palette->pixels)
                    continue;
                // Values outside the container's range would index past the palette:
                // they take its nearest end.
                const uint32_t offset = v >= paletteLow ? uint32_t(v) - paletteLow : 0;
                // With 256 colours and a container range of 0..4095, the value 2048 picks colour
                // 128. The value 4095 would give 256, one past the end, so the minimum holds it at
                // 255.
                const uint32_t index =
                    std::min<uint64_t>(uint64_t(palette->width) * offset / paletteRange, palette->width - 1);
                const uint8_t* colour = palette->pixels.get() + size_t(index) * 4;
                out[0] = colour[0];
                out[1] = colour[1];
                out[2] = colour[2];
                continue;
            }
            const int64_t d = int64_t(v) - low;
            switch (format) {
            case FormatBGRA: {
                // The ramp reaches full brightness at the middle of the window. With a range of
                // 1000, d = 0 gives 1, d = 250 gives 129 and d = 500 gives 256, clamped to 255
                // like everything above it. Alpha takes the same value as the grey.
                int64_t g = ((d - range / 2) * 511) / range + 256;
                g = std::clamp<int64_t>(g, 0, 255);
                out[0] = out[1] = out[2] = out[3] = uint8_t(g);
                break;
            }
            case FormatGrey16: {
                const uint16_t g = uint16_t(d * 65535 / range);
                std::memcpy(out, &g, 2);
                break;
            }
            case FormatGreyPair:
                out[0] = out[1] = uint8_t(d * 255 / range);
                break;
            case FormatGrey8:
                out[0] = uint8_t(d * 255 / range);
                break;
            default:
                // Other formats are laid out as format 1 but left empty.
                break;
            }
        }
    }
    return true;
}

void RoundUpToPowerOfTwo(uint32_t& edge)
{
    // Zero becomes 8 and 600 becomes 1024. An edge above 4096 comes out smaller than it went in,
    // so FromSlice bounds its loops by the buffer's size as well as the slice's.
    for (uint32_t candidate = 8; candidate <= 2048; candidate *= 2) {
        if (edge <= candidate) {
            edge = candidate;
            return;
        }
    }
    edge = 4096;
}

} // namespace Images
} // namespace Mivo
