// The pixel data readers of DicomLoader: native samples, encapsulated lossless JPEG and
// the private run-length and delta compression.
#include "dicom/dicomloader.h"

#include "dicom/losslessjpegdecoder.h"
#include "utils/log.h"

#include <QtGlobal>

#include <cstring>
#include <istream>
#include <new>

namespace Mivo {
namespace Dicom {

namespace {

constexpr uint32_t UndefinedPixelLength = 0xFFFFFFFFu;

std::unique_ptr<uint16_t[]> NewSamples(uint64_t count)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[count == 0 ? 1 : count]);
}

std::unique_ptr<uint8_t[]> NewBytes(uint64_t count)
{
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[count == 0 ? 1 : count]);
}

} // namespace

bool DicomLoader::ReadPixelData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    frames.clear();
    // An image the machine cannot hold is refused before any of it is decoded.
    const uint64_t frameCount = numberOfFrames > 1 ? numberOfFrames : 1;
    if (uint64_t(rows) * columns * frameCount * 2 > GetMemoryLimit()) {
        Report("DicomLoader::ReadPixelData image of %u x %u pixels in %u frames is larger than the memory limit",
               unsigned(rows), unsigned(columns), unsigned(frameCount));
        return false;
    }
    bool ok = false;
    if (compression == 0) {
        ok = ReadRawPixelData(stream, length, offset);
    } else if (samplesPerPixel != 1) {
        Report("DicomLoader::ReadPixelData unsupported samples per pixel (%d) and dicom type",
                   static_cast<int>(samplesPerPixel));
        return false;
    } else {
        if (*length != UndefinedPixelLength)
            return false;
        if (compression == 1) {
            // Lossless JPEG of any precision; 8-bit samples are widened like native ones.
            if (bitsStored < 1 || bitsStored > 16)
                return false;
            ok = ReadJPEGLosslessFirstOrderReadDataAsSequence(stream, length, offset);
        } else if (compression == 2) {
            if (bitsStored < 9 || bitsStored > 16)
                return false;
            if (bitsStored == 12)
                return true;
            ok = ReadJPEGLosslessFirstOrderReadDataAsSequence(stream, length, offset);
        } else if (compression == 3) {
            if (bitsStored < 9 || bitsStored > 16)
                return false;
            return true;
        } else {
            return false;
        }
    }
    if (!ok)
        return false;
    for (DicomFrame& frame : frames) {
        for (uint32_t i = 0; i < frame.count; ++i)
            frame.samples[i] = static_cast<uint16_t>(frame.samples[i] + 0x8000u);
    }
    return true;
}

uint32_t DicomLoader::NativeSampleBytes() const
{
    // The allocated width decides how samples lie in the file; a file without Bits
    // Allocated is read by its stored width.
    if (bitsAllocated == 8)
        return 1;
    if (bitsAllocated == 16)
        return 2;
    if (bitsAllocated == 0)
        return bitsStored < 9 ? 1 : 2;
    return 0;
}

bool DicomLoader::ReadRawPixelData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    // Native data always have a defined length, and no more bytes than the file holds.
    if (*length == UndefinedPixelLength || *length > BytesLeft(*offset)) {
        Report(samplesPerPixel == 1 && bitsStored >= 9 ? "ReadRawPixelData - read error (1)"
                                                       : "ReadRawPixelData - read error (0)");
        return false;
    }
    if (samplesPerPixel != 1 && samplesPerPixel != 3) {
        Report("ReadRawPixelData - unsupported SamplesPerPixel (%d)", static_cast<int>(samplesPerPixel));
        return false;
    }
    if (bitsStored > 16 || (samplesPerPixel == 3 && bitsStored >= 9)) {
        Report("ReadRawPixelData - unsupported bit stored (%d) for SamplesPerPixel (%d)",
               static_cast<int>(bitsStored), static_cast<int>(samplesPerPixel));
        return false;
    }
    const uint32_t width = NativeSampleBytes();
    if (width == 0 || (samplesPerPixel == 3 && width != 1)) {
        // Packed or 32-bit samples would be read as garbage of the right size.
        Report("ReadRawPixelData - unsupported bits allocated (%d)", static_cast<int>(bitsAllocated));
        return false;
    }
    const uint32_t byteCount = *length;
    // Of an interleaved colour triple only the first (red) sample is kept.
    const uint32_t step = samplesPerPixel;
    const uint64_t pixelBytes = uint64_t(width) * step;
    const uint64_t pixelsPresent = byteCount / pixelBytes;
    const uint64_t framePixels = uint64_t(rows) * columns;
    const uint64_t frameCount = numberOfFrames > 1 ? numberOfFrames : 1;

    // Reads `count` pixels into samples: 16-bit ones straight into place, 8-bit ones
    // through a byte buffer of at most a frame, widened.
    std::unique_ptr<uint8_t[]> bytes;
    uint64_t bytesSize = 0;
    auto readSamples = [&](uint16_t* target, uint64_t count) -> bool {
        if (width == 2) {
            if (!ReadBytes(stream, target, count * 2, offset)) {
                Report("ReadRawPixelData - read error (1)");
                return false;
            }
            // The file's samples are little-endian.
            if (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
                for (uint64_t i = 0; i < count; ++i)
                    target[i] = static_cast<uint16_t>((target[i] >> 8) | (target[i] << 8));
            }
            return true;
        }
        if (bytesSize < count * step) {
            bytesSize = count * step;
            bytes = NewBytes(bytesSize);
            if (!bytes) {
                Report("ReadRawPixelData - memory error (0)");
                return false;
            }
        }
        if (!ReadBytes(stream, bytes.get(), count * step, offset)) {
            Report("ReadRawPixelData - read error (0)");
            return false;
        }
        for (uint64_t i = 0; i < count; ++i)
            target[i] = bytes[i * step];
        return true;
    };

    uint64_t used = 0;
    if (framePixels > 0 && pixelsPresent >= framePixels * frameCount) {
        // Every frame of rows x columns read into its own array; whatever follows the last
        // frame (padding some writers add) is passed over.
        for (uint64_t f = 0; f < frameCount; ++f) {
            DicomFrame frame;
            frame.samples = NewSamples(framePixels);
            if (!frame.samples) {
                Report(width == 2 ? "ReadRawPixelData - memory error (2)" : "ReadRawPixelData - memory error (1)");
                frames.clear();
                return false;
            }
            if (!readSamples(frame.samples.get(), framePixels)) {
                frames.clear();
                return false;
            }
            frame.count = static_cast<uint32_t>(framePixels);
            frames.push_back(std::move(frame));
        }
        used = framePixels * frameCount * pixelBytes;
    } else {
        // Fewer samples than the header's image (or no image size): all of them, divided
        // among the frames; a check of the frames against the header refuses them later.
        std::unique_ptr<uint16_t[]> samples = NewSamples(pixelsPresent);
        if (!samples) {
            Report(width == 2 ? "ReadRawPixelData - memory error (2)" : "ReadRawPixelData - memory error (1)");
            return false;
        }
        if (!readSamples(samples.get(), pixelsPresent))
            return false;
        used = pixelsPresent * pixelBytes;
        if (numberOfFrames > 1) {
            if (!DivideBufferOnFrames(samples.get(), static_cast<uint32_t>(pixelsPresent)))
                return false;
        } else {
            DicomFrame frame;
            frame.samples = std::move(samples);
            frame.count = static_cast<uint32_t>(pixelsPresent);
            frames.push_back(std::move(frame));
        }
    }
    // The bytes after the samples (an odd last byte, trailing padding) belong to no sample.
    if (!Skip(stream, byteCount - used, offset)) {
        Report("ReadRawPixelData - read error (1)");
        frames.clear();
        return false;
    }
    if (width == 1 || bitsStored < 9)
        bitsStored = 16;
    return true;
}

bool DicomLoader::DivideBufferOnFrames(const uint16_t* samples, uint32_t count)
{
    const uint32_t perFrame = count / numberOfFrames;
    for (uint32_t f = 0; f < numberOfFrames; ++f) {
        DicomFrame frame;
        frame.samples = NewSamples(perFrame);
        if (!frame.samples) {
            Report("DivideBufferOnFrames - memory error");
            frames.clear();
            return false;
        }
        frame.count = perFrame;
        std::memcpy(frame.samples.get(), samples + static_cast<size_t>(f) * perFrame,
                    static_cast<size_t>(perFrame) * sizeof(uint16_t));
        frames.push_back(std::move(frame));
    }
    return true;
}

bool DicomLoader::ReadJPEGLosslessFirstOrderReadDataAsSequence(std::istream& stream, uint32_t* length,
                                                               uint64_t* offset)
{
    (void)length;
    bool decodedAny = false;
    const uint64_t imageSamples = static_cast<uint64_t>(rows) * columns;
    std::vector<uint8_t> pending;
    // Decodes the stream gathered so far into a frame; one that does not decode is passed
    // over. False only when memory runs out.
    auto DecodePending = [&]() -> bool {
        if (pending.empty())
            return true;
        std::unique_ptr<LosslessJpegDecoder> decoder(new (std::nothrow) LosslessJpegDecoder());
        if (!decoder) {
            Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (1)");
            return false;
        }
        decoder->SetInput(pending.data(), static_cast<uint32_t>(pending.size()));
        // A frame larger than the image is refused, which also bounds the memory.
        decoder->SetSampleLimit(imageSamples == 0 ? 1 : imageSamples);
        const bool decoded = decoder->Decode();
        pending.clear();
        if (!decoded)
            return true;
        // The decoded samples become the frame as they are, without a copy.
        DicomFrame frame;
        frame.count = static_cast<uint32_t>(decoder->GetOutputCount());
        frame.samples = decoder->TakeOutput();
        if (!frame.samples) {
            Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error(2)");
            return false;
        }
        frames.push_back(std::move(frame));
        decodedAny = true;
        return true;
    };
    for (;;) {
        uint16_t group = 0;
        uint16_t element = 0;
        if (!ReadUInt16(stream, group, offset)) {
            Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (0) ");
            return false;
        }
        if (!ReadUInt16(stream, element, offset)) {
            Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (1) ");
            return false;
        }
        if (group == 0xFFFE && element == 0xE000) {
            uint32_t itemLength = 0;
            if (!ReadUInt32(stream, itemLength, offset)) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
            if (itemLength > BytesLeft(*offset)) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            std::unique_ptr<uint8_t[]> item = NewBytes(itemLength);
            if (!item) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                return false;
            }
            if (!ReadBytes(stream, item.get(), itemLength, offset)) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            // A frame may be split over several items: an item that does not start a
            // JPEG stream continues the frame before it. One outside any stream (the basic
            // offset table) is passed over.
            const bool startsStream = itemLength >= 2 && item[0] == 0xFF && item[1] == 0xD8;
            if (startsStream && !DecodePending())
                return false;
            if (startsStream || !pending.empty()) {
                try {
                    // Room for the rest of the pixel data at once: a frame split over many
                    // items is then gathered without regrowing.
                    if (pending.capacity() == 0)
                        pending.reserve(static_cast<size_t>(itemLength + BytesLeft(*offset)));
                    pending.insert(pending.end(), item.get(), item.get() + itemLength);
                } catch (const std::bad_alloc&) {
                    Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                    return false;
                }
            }
        } else if (group == 0xFFFE && element == 0xE0DD) {
            if (!DecodePending())
                return false;
            if (frames.size() != numberOfFrames) {
                Report(
                    "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ");
                return false;
            }
            uint32_t endLength = 0;
            if (!ReadUInt32(stream, endLength, offset)) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (4) ");
                return false;
            }
            if (endLength != 0) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - not valid end of sequence");
                return false;
            }
            if (!decodedAny) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - can`t decode any jpeg");
                return false;
            }
            if (bitsStored < 9)
                bitsStored = 16;
            return true;
        } else {
            uint32_t ignored = 0;
            if (!ReadUInt32(stream, ignored, offset)) {
                Report("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
        }
    }
}

bool DicomLoader::ReadRLECompressedPixelData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    if (*length == UndefinedPixelLength || *length > BytesLeft(*offset)) {
        Report("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    const uint32_t byteCount = *length;
    std::unique_ptr<uint8_t[]> input = NewBytes(byteCount);
    if (!input) {
        Report("DicomLoader::ReadRLECompressedPixelData - memory error (0) size: %d",
                   static_cast<int>(byteCount));
        return false;
    }
    if (!ReadBytes(stream, input.get(), byteCount, offset)) {
        Report("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    const uint64_t expected = static_cast<uint64_t>(rows) * columns;
    // A run of three bytes expands to at most 256, so the value can hold no more than 86
    // values a byte: an image it cannot fill is refused before its samples are allocated.
    if (expected * 2 > GetMemoryLimit() || expected > uint64_t(byteCount) * 86 + 1) {
        Report("DicomLoader::ReadRLECompressedPixelData %u bytes cannot hold %llu values",
               static_cast<unsigned>(byteCount), static_cast<unsigned long long>(expected));
        return false;
    }
    // One value more than the image is allowed for: an odd count loses its last value.
    const uint64_t capacity = expected + 1;
    std::unique_ptr<uint16_t[]> values = NewSamples(capacity);
    if (!values) {
        Report("DicomLoader::ReadRLECompressedPixelData - memory error (1) size: %d",
                   static_cast<int>(expected));
        return false;
    }

    // Both stages run in one pass, so the expanded bytes are never held: the run-length
    // stage yields bytes on demand to the delta stage.
    uint32_t position = 0;
    uint32_t runLeft = 0;
    uint8_t runValue = 0;
    bool broken = false;
    auto nextByte = [&](uint8_t& byte) -> bool {
        if (runLeft > 0) {
            --runLeft;
            byte = runValue;
            return true;
        }
        if (position >= byteCount)
            return false;
        const uint8_t b = input[position++];
        if (b != 0xA5) {
            byte = b;
            return true;
        }
        if (byteCount - position < 2) {
            broken = true;
            return false;
        }
        runLeft = input[position];
        runValue = input[position + 1];
        position += 2;
        byte = runValue; // n + 1 copies: this one and n more
        return true;
    };

    uint64_t count = 0;
    uint16_t previous = 0;
    uint8_t byte = 0;
    while (nextByte(byte)) {
        uint16_t value = 0;
        if (byte == 0x5A) {
            uint8_t low = 0;
            uint8_t high = 0;
            if (!nextByte(low) || !nextByte(high)) {
                broken = true;
                break;
            }
            value = static_cast<uint16_t>(low | (high << 8));
        } else {
            value = static_cast<uint16_t>(previous + static_cast<int8_t>(byte));
        }
        if (count >= capacity) {
            ++count;
            break;
        }
        values[count++] = value;
        previous = value;
    }
    if (broken) {
        Report("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    if (count % 2 == 1)
        --count;
    if (count != expected) {
        Report("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %d and it is %d",
                   static_cast<int>(expected), static_cast<int>(count));
        return false;
    }
    for (uint64_t i = 0; i < count; ++i)
        values[i] = static_cast<uint16_t>(values[i] + 0x8000u);
    frames.clear();
    DicomFrame frame;
    frame.samples = std::move(values);
    frame.count = static_cast<uint32_t>(count);
    frames.push_back(std::move(frame));
    return true;
}

bool DicomLoader::CheckPixelData()
{
    const uint64_t framePixels = uint64_t(rows) * columns;
    const uint64_t frameCount = numberOfFrames > 1 ? numberOfFrames : 1;
    if (framePixels == 0) {
        Report("DicomLoader::CheckPixelData - no image size (rows %u, columns %u)", unsigned(rows),
               unsigned(columns));
        return false;
    }
    const uint64_t bytes = framePixels * frameCount * 2;
    const uint64_t limit = GetMemoryLimit();
    if (bytes > limit) {
        Report("DicomLoader::CheckPixelData - %u x %u pixels in %u frames need %llu MB, more than the %llu MB "
               "allowed",
               unsigned(rows), unsigned(columns), unsigned(frameCount), static_cast<unsigned long long>(bytes >> 20),
               static_cast<unsigned long long>(limit >> 20));
        return false;
    }
    if (pixelDataKind == PixelDataNone) {
        Report("DicomLoader::CheckPixelData - no pixel data");
        return false;
    }
    if (headerOnly) {
        if (pixelDataKind == PixelDataNative) {
            // Native data tell their size before they are read.
            const uint64_t width = NativeSampleBytes();
            const uint64_t step = samplesPerPixel == 3 ? 3 : 1;
            const uint64_t needed = framePixels * frameCount * width * step;
            if (pixelDataLength < needed) {
                Report("DicomLoader::CheckPixelData - %llu bytes of pixel data, %u frames of %u x %u pixels need "
                       "%llu",
                       static_cast<unsigned long long>(pixelDataLength), unsigned(frameCount), unsigned(rows),
                       unsigned(columns), static_cast<unsigned long long>(needed));
                return false;
            }
            return true;
        }
        // Compressed data show their frames only when decoded, but their bytes bound them:
        // a lossless JPEG codes every sample in at least one bit, and a run of the private
        // compression (three bytes) expands to at most 256 bytes, a value to one or more.
        const uint64_t perByte = pixelDataKind == PixelDataPrivate ? 86 : 8;
        if (framePixels * frameCount > pixelDataLength * perByte) {
            Report("DicomLoader::CheckPixelData - %llu bytes of compressed pixel data cannot hold %u frames of %u "
                   "x %u pixels",
                   static_cast<unsigned long long>(pixelDataLength), unsigned(frameCount), unsigned(rows),
                   unsigned(columns));
            return false;
        }
        return true;
    }
    if (frames.size() != frameCount) {
        Report("DicomLoader::CheckPixelData - %u frames read, the header gives %u", unsigned(frames.size()),
               unsigned(frameCount));
        return false;
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        if (!frames[f].samples || frames[f].count != framePixels) {
            Report("DicomLoader::CheckPixelData - frame %u holds %u samples, the image %u x %u pixels",
                   unsigned(f + 1), unsigned(frames[f].count), unsigned(rows), unsigned(columns));
            return false;
        }
    }
    return true;
}

} // namespace Dicom
} // namespace Mivo
