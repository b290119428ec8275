#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Cephalometry {

// One result of a cephalometric analysis: a value computed from landmarks, lines or other
// functions, with its norm.
class CephalometryFunction
{
public:
    CephalometryFunction() = default;

    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t task = 0;
    float exp = 0.0f; // norm value
    float dev = 0.0f; // standard deviation of the norm
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t arg3 = 0;
    bool angle = false;
    int32_t arg4 = 0;
};

} // namespace Cephalometry
} // namespace Mivo
