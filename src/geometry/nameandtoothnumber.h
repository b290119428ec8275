#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Geometry {

// A display name with the FDI number of the tooth it names.
struct NameAndToothNumber
{
    std::wstring name;
    int32_t toothNumber = 0;
};

} // namespace Geometry
} // namespace Mivo
