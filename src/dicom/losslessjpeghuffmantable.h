#pragma once
#include <cstdint>

namespace Mivo {
namespace Dicom {

// A DC Huffman table: the code counts and symbols of a DHT segment and the decoder
// tables built from them, with an 8-bit look-ahead so that short codes cost one lookup.
class LosslessJpegHuffmanTable
{
public:
    uint8_t bits[17] = {}; // bits[l]: number of codes of length l (1..16)
    uint8_t huffval[256] = {};
    int32_t valueCount = 0; // symbols held in huffval

    int32_t maxcode[18] = {}; // -1 where a length has no codes; maxcode[17] = 0xFFFFF
    int32_t valptr[17] = {};
    int32_t mincode[17] = {};
    uint8_t lookLength[256] = {}; // 0: no code of up to 8 bits starts with these bits
    uint8_t lookValue[256] = {};

    // Builds the code sizes, the codes and the decoder tables from bits and huffval.
    // False when the counts describe no valid prefix code.
    bool Build();
};

} // namespace Dicom
} // namespace Mivo
