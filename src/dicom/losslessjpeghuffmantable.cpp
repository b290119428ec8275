/*
 * Turns the code-length counts and values of a Huffman table into the arrays a decoder looks codes
 * up in: a direct table over 8 bits for short codes, and the smallest code, largest code and value
 * position for each length.
 */
#include "dicom/losslessjpeghuffmantable.h"

#include <cstring>

namespace Mivo {
namespace Dicom {

bool LosslessJpegHuffmanTable::Build()
{
    int32_t total = 0;
    for (int l = 1; l <= 16; ++l)
        total += bits[l];
    if (total > 256 || total != valueCount)
        return false;

    std::memset(lookLength, 0, sizeof(lookLength));
    std::memset(lookValue, 0, sizeof(lookValue));
    int32_t code = 0;
    int32_t k = 0;
    for (int l = 1; l <= 16; ++l) {
        if (bits[l] == 0) {
            maxcode[l] = -1;
            valptr[l] = 0;
            mincode[l] = 0;
        } else {
            valptr[l] = k;
            mincode[l] = code;
            for (int i = 0; i < bits[l]; ++i, ++k, ++code) {
                // A count that overflows the code space makes codes longer than their length.
                if (code >= (1 << l))
                    return false;
                if (l <= 8) {
                    const int shift = 8 - l;
                    // A 7-bit code 5 has shift 1 and first 10, so it fills entries 10 and 11,
                    // whichever bit follows it.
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

} // namespace Dicom
} // namespace Mivo
