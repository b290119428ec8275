#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Mivo {
namespace Dicom {

struct LosslessJpegFrame;
class LosslessJpegHuffmanTable;

// Decodes one greyscale lossless JPEG stream (Huffman coded, SOF3, one component, no
// restart intervals) held in memory into 16-bit samples.
class LosslessJpegDecoder
{
public:
    LosslessJpegDecoder();
    ~LosslessJpegDecoder();
    LosslessJpegDecoder(const LosslessJpegDecoder&) = delete;
    LosslessJpegDecoder& operator=(const LosslessJpegDecoder&) = delete;

    // The stream; not owned, it must outlive Decode.
    void SetInput(const uint8_t* bytes, uint32_t count);
    // Largest frame (X × Y) that is accepted; 0 leaves only the bound the input size sets.
    void SetSampleLimit(uint64_t samples) { sampleLimit = samples; }
    // Decodes the whole stream; on success the output holds X × Y samples, row-major,
    // each shifted left by the point transform.
    bool Decode();

    int32_t GetX() const;
    int32_t GetY() const;
    int32_t GetPrecision() const;
    const uint16_t* GetOutput() const { return output.get(); }
    uint64_t GetOutputCount() const { return outputCount; }
    // Hands the samples over to the caller, which then owns them.
    std::unique_ptr<uint16_t[]> TakeOutput();

private:
    bool ReadMarkerSegment();
    bool ReadFrameHeader();
    bool ReadHuffmanTables();
    bool ReadScanHeader();
    bool SkipSegment();
    bool PrepareScan();
    bool BuildHuffmanTables();
    bool DecodeScan();

    bool ReadByte(uint8_t& value);
    bool ReadWord(uint16_t& value);
    void FillBits();
    bool DecodeDifference(const LosslessJpegHuffmanTable& table, int32_t& difference);

    const uint8_t* input = nullptr;
    uint32_t inputCount = 0;
    uint64_t position = 0;
    uint64_t sampleLimit = 0;
    std::unique_ptr<LosslessJpegFrame> frame;
    std::unique_ptr<uint16_t[]> output;
    uint64_t outputCount = 0;
    std::vector<uint16_t*> previousLine;
    std::vector<uint16_t*> currentLine;
    std::vector<uint16_t> lineStorage;
    bool scanReady = false;
    bool scanDecoded = false;
    // Entropy-coded segment reader; zero bits fed in place of a marker or past the end
    // are counted so that a decode that would use them fails.
    int32_t bitCount = 0;
    uint64_t bitBuffer = 0;
    int32_t fakeBits = 0;
};

} // namespace Dicom
} // namespace Mivo
