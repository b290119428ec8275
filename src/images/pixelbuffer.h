#pragma once
// A plain rectangular array of pixels: the exchange form between decoded pictures, the
// 16-bit slices of a volume and textures. It knows nothing of OpenGL.
#include <cstdint>
#include <memory>

class QImage;

namespace Mivo {
namespace Images {

class PixelBuffer
{
public:
    // Pixel formats: 0 blue, green, red, alpha (the memory order of a 32-bit QImage pixel);
    // 1 one grey byte; 2 one unsigned 16-bit grey value; 3 a grey byte and a second byte.
    // Any other value is stored as format 1.
    enum Format
    {
        FormatBGRA = 0,
        FormatGrey8 = 1,
        FormatGrey16 = 2,
        FormatGreyPair = 3
    };

    // What a fill needs of a volume slice: its size, its samples row after row from the
    // top and its own smallest and largest value. When the slice belongs to a container
    // (hasContainer), the container's smallest and largest values stand for the slice's
    // in the palette window.
    struct Slice
    {
        uint32_t width = 0;
        uint32_t height = 0;
        const uint16_t* values = nullptr;
        uint16_t smallest = 0;
        uint16_t largest = 0;
        bool hasContainer = false;
        uint16_t containerSmallest = 0;
        uint16_t containerLargest = 0;
    };

    explicit PixelBuffer(int32_t format);
    ~PixelBuffer();

    // Sets the size; a new zeroed array replaces the old one when the size changes, and
    // the array is cleared either way. False, with the buffer unchanged, when the array
    // cannot be had.
    bool Allocate(uint32_t width, uint32_t height);
    void Clear();
    // Takes the other buffer's size and pixels; both must have the same format.
    void CopyFrom(const PixelBuffer& other);

    // Fills the buffer from a 32-bit RGB or 8-bit indexed picture and sets format 0.
    bool FromImage(const QImage& image);
    // Writes the pixels into a 32-bit picture of the same size.
    bool ToImage(QImage& image) const;
    // Fills the buffer from a slice through the value window low..high (65535 and 0 take
    // the slice's own values), sampling every n-th value when the maximum edge is
    // exceeded. With a palette (a format 0 buffer of colours along its width) the window
    // picks the colour and the alpha.
    bool FromSlice(const Slice& slice, bool fitPowerOfTwo, uint32_t maximumEdge, uint16_t low, uint16_t high,
                   const PixelBuffer* palette);
    // Grey RGBA from a 16-bit buffer through the window low..high.
    bool ConvertWindowed16(const PixelBuffer& source, int32_t low, int32_t high);
    // Copies a format 0 buffer into this format 0 buffer with its top left corner at (x, y).
    void Blit(int32_t x, int32_t y, const PixelBuffer& source);

    // The buffer as a bitmap of width x height bits plus one spare byte: pixel i (row
    // after row) is bit i % 8 of byte i / 8, bit 0 the least significant.
    // Zeroes every byte of the bitmap.
    void ClearBits();
    // Takes the size (reallocating only when it changes; false, old data and size kept, when
    // memory fails) and clears every byte.
    bool ResizeBits(uint32_t width, uint32_t height);
    // No data, or every byte zero.
    bool IsEmptyMask() const;
    bool GetBit(uint32_t index) const;
    void SetBit(uint32_t index, bool value);

    uint32_t GetWidth() const { return width; }
    uint32_t GetHeight() const { return height; }
    int32_t GetFormat() const { return format; }
    uint32_t GetBytesPerPixel() const { return BytesPerPixel(format); }
    uint8_t* GetPixels() { return pixels.get(); }
    const uint8_t* GetPixels() const { return pixels.get(); }

    static uint32_t BytesPerPixel(int32_t format);

    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

private:
    uint64_t ByteCount() const;

    std::unique_ptr<uint8_t[]> pixels;
    uint32_t width;
    uint32_t height;
    int32_t format;
    bool bitmap = false; // sized by ResizeBits: one bit per pixel
};

// Rounds an edge up to 8, 16, 32, ... 2048; anything larger becomes 4096.
void RoundUpToPowerOfTwo(uint32_t& edge);

} // namespace Images
} // namespace Mivo
