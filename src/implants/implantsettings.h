#pragma once

#include <string>

#include "geometry/colorrgba.h"

namespace Mivo {
namespace Implants {

// The library data an implant is built from (name, producer, line, colour, bone-level
// offset). An implant owns its settings record.
class ImplantSettings
{
public:
    ImplantSettings() = default;
    virtual ~ImplantSettings() = default;

    std::wstring name;
    std::wstring producer;
    std::wstring line;
    Geometry::ColorRGBA colour;
    float boneLevelOffset = 0.0f;
};

} // namespace Implants
} // namespace Mivo
