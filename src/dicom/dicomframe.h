#pragma once
#include <cstdint>
#include <memory>

namespace Mivo {
namespace Dicom {

// One frame of pixel data: 16-bit samples in offset binary (the signed value v is kept as
// v + 32768), row-major.
struct DicomFrame
{
    std::unique_ptr<uint16_t[]> samples;
    uint32_t count = 0;
};

} // namespace Dicom
} // namespace Mivo
