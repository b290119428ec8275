#pragma once
#include <cstdint>

namespace Mivo {
namespace Dicom {

// One component of a lossless JPEG frame as its frame and scan headers give it.
struct LosslessJpegComponent
{
    int16_t identifier = 0; // Ci
    int16_t index = 0;      // position in the frame
    int16_t horizontal = 0; // H
    int16_t vertical = 0;   // V
    int16_t dcTable = 0;    // Td, chosen by the scan header
};

} // namespace Dicom
} // namespace Mivo
