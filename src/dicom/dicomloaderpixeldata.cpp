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
    bool ok = false;
    if (compression == 0) {
        ok = ReadRawPixelData(stream, length, offset);
    } else if (samplesPerPixel != 1) {
        Utils::Log("DicomLoader::ReadPixelData unsupported samples per pixel (%d) and dicom type",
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

bool DicomLoader::ReadRawPixelData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    // Native data always have a defined length, and no more bytes than the file holds.
    if (*length == UndefinedPixelLength || *length > BytesLeft(*offset)) {
        Utils::Log(samplesPerPixel == 1 && bitsStored >= 9 ? "ReadRawPixelData - read error (1)"
                                                           : "ReadRawPixelData - read error (0)");
        return false;
    }
    const uint32_t byteCount = *length;
    std::unique_ptr<uint16_t[]> samples;
    uint32_t sampleCount = 0;
    if ((samplesPerPixel == 1 || samplesPerPixel == 3) && bitsStored < 9) {
        std::unique_ptr<uint8_t[]> bytes = NewBytes(byteCount);
        if (!bytes) {
            Utils::Log("ReadRawPixelData - memory error (0)");
            return false;
        }
        if (!ReadBytes(stream, bytes.get(), byteCount, offset)) {
            Utils::Log("ReadRawPixelData - read error (0)");
            return false;
        }
        // Of an interleaved colour triple only the first (red) sample is kept.
        const uint32_t step = samplesPerPixel;
        sampleCount = byteCount / step;
        samples = NewSamples(sampleCount);
        if (!samples) {
            Utils::Log("ReadRawPixelData - memory error (1)");
            return false;
        }
        for (uint32_t i = 0; i < sampleCount; ++i)
            samples[i] = bytes[static_cast<size_t>(i) * step];
        bitsStored = 16;
    } else if (samplesPerPixel == 1 && bitsStored <= 16) {
        // Read straight into the samples (one spare for an odd last byte, which belongs to
        // no sample and is dropped): a volume of a few hundred slices is read without a
        // second buffer and copy.
        sampleCount = byteCount / 2;
        samples = NewSamples(uint64_t(byteCount / 2) + (byteCount & 1u));
        if (!samples) {
            Utils::Log("ReadRawPixelData - memory error (2)");
            return false;
        }
        if (!ReadBytes(stream, samples.get(), byteCount, offset)) {
            Utils::Log("ReadRawPixelData - read error (1)");
            return false;
        }
        // The file's samples are little-endian.
        if (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
            for (uint32_t i = 0; i < sampleCount; ++i)
                samples[i] = static_cast<uint16_t>((samples[i] >> 8) | (samples[i] << 8));
        }
    } else if (samplesPerPixel == 1 || samplesPerPixel == 3) {
        Utils::Log("ReadRawPixelData - unsupported bit stored (%d) for SamplesPerPixel (%d)",
                   static_cast<int>(bitsStored), static_cast<int>(samplesPerPixel));
        return false;
    } else {
        Utils::Log("ReadRawPixelData - unsupported SamplesPerPixel (%d)", static_cast<int>(samplesPerPixel));
        return false;
    }

    if (numberOfFrames > 1)
        return DivideBufferOnFrames(samples.get(), sampleCount);
    DicomFrame frame;
    frame.samples = std::move(samples);
    frame.count = sampleCount;
    frames.push_back(std::move(frame));
    return true;
}

bool DicomLoader::DivideBufferOnFrames(const uint16_t* samples, uint32_t count)
{
    const uint32_t perFrame = count / numberOfFrames;
    for (uint32_t f = 0; f < numberOfFrames; ++f) {
        DicomFrame frame;
        frame.samples = NewSamples(perFrame);
        if (!frame.samples) {
            Utils::Log("DivideBufferOnFrames - memory error");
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
            Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (1)");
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
            Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error(2)");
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
            Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (0) ");
            return false;
        }
        if (!ReadUInt16(stream, element, offset)) {
            Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (1) ");
            return false;
        }
        if (group == 0xFFFE && element == 0xE000) {
            uint32_t itemLength = 0;
            if (!ReadUInt32(stream, itemLength, offset)) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
            if (itemLength > BytesLeft(*offset)) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            std::unique_ptr<uint8_t[]> item = NewBytes(itemLength);
            if (!item) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                return false;
            }
            if (!ReadBytes(stream, item.get(), itemLength, offset)) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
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
                    Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                    return false;
                }
            }
        } else if (group == 0xFFFE && element == 0xE0DD) {
            if (!DecodePending())
                return false;
            if (frames.size() != numberOfFrames) {
                Utils::Log(
                    "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ");
                return false;
            }
            uint32_t endLength = 0;
            if (!ReadUInt32(stream, endLength, offset)) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (4) ");
                return false;
            }
            if (endLength != 0) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - not valid end of sequence");
                return false;
            }
            if (!decodedAny) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - can`t decode any jpeg");
                return false;
            }
            if (bitsStored < 9)
                bitsStored = 16;
            return true;
        } else {
            uint32_t ignored = 0;
            if (!ReadUInt32(stream, ignored, offset)) {
                Utils::Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
        }
    }
}

bool DicomLoader::ReadRLECompressedPixelData(std::istream& stream, uint32_t* length, uint64_t* offset)
{
    if (*length == UndefinedPixelLength || *length > BytesLeft(*offset)) {
        Utils::Log("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    const uint32_t byteCount = *length;
    std::unique_ptr<uint8_t[]> input = NewBytes(byteCount);
    if (!input) {
        Utils::Log("DicomLoader::ReadRLECompressedPixelData - memory error (0) size: %d",
                   static_cast<int>(byteCount));
        return false;
    }
    if (!ReadBytes(stream, input.get(), byteCount, offset)) {
        Utils::Log("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    const uint64_t expected = static_cast<uint64_t>(rows) * columns;
    // One value more than the image is allowed for: an odd count loses its last value.
    const uint64_t capacity = expected + 1;
    std::unique_ptr<uint16_t[]> values = NewSamples(capacity);
    if (!values) {
        Utils::Log("DicomLoader::ReadRLECompressedPixelData - memory error (1) size: %d",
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
        Utils::Log("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    if (count % 2 == 1)
        --count;
    if (count != expected) {
        Utils::Log("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %d and it is %d",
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

} // namespace Dicom
} // namespace Mivo
