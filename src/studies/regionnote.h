#pragma once

#include "geometry/colorrgba.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Studies {

// A short coloured note pinned into the 3D view of a scene.
class RegionNote
{
public:
    explicit RegionNote(Geometry::Geometry* owner = nullptr);
    virtual ~RegionNote();

    // Splits the text into the display lines (at line breaks).
    void UpdateLines();

    int32_t year, month, day, hour, minute, second;
    Math::Point position; // x and y in normalised view coordinates
    Geometry::ColorRGBA colour;
    std::wstring text;
    std::wstring header;
    int32_t textWidth;
    int32_t textHeight;
    bool visible;
    Geometry::Geometry* owner;
    uint8_t id;
    int32_t sceneIndex;
    std::vector<std::wstring> lines; // the text as shown, one entry per line
};

} // namespace Studies
} // namespace Mivo
