#pragma once
#include "dicom/losslessjpegcomponent.h"
#include "dicom/losslessjpeghuffmantable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Mivo {
namespace Dicom {

// What the frame and scan headers and the table segments of one lossless JPEG stream say.
struct LosslessJpegFrame
{
    int32_t samplesPerLine = 0; // X
    int32_t lines = 0;          // Y
    int32_t precision = 0;      // P
    std::vector<LosslessJpegComponent> components;
    int16_t componentCount = 0; // Nf
    bool frameParsed = false;   // a complete SOF3 header was read
    int16_t scanComponents[4] = {};
    int16_t scanComponentCount = 0; // Ns
    int16_t visitOrder[4] = {};
    std::unique_ptr<LosslessJpegHuffmanTable> tables[4];
    int32_t predictor = 0;      // Ss
    int32_t pointTransform = 0; // Pt
    // Restart bookkeeping; stays zero since no restart interval is accepted.
    int32_t restartInterval = 0;
    int32_t restartsToGo = 0;
    int32_t nextRestartNumber = 0;
};

} // namespace Dicom
} // namespace Mivo
