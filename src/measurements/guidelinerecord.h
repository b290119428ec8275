/*
 * Snapshots a guide line by value so that one undo record can swap its data back and forth. Take
 * copies the line, and ExchangeWith trades each copied field with it; the scene pointer is left
 * out, so the line stays in its scene. Both methods must list the same fields.
 */
#pragma once

#include <string>
#include <utility>

#include "math/geometryobjectpoint.h"
#include "measurements/guideline.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// The data of a guide line that its undo command copies whole.
struct GuideLineRecord
{
    std::wstring name;
    Math::GeometryObjectPoint points[2];
    bool pointSet[2] = {false, false};
    bool visible = true;
    Geometry::ColorRGBA colour;

    static GuideLineRecord Take(const GuideLine& line)
    {
        GuideLineRecord record;
        record.name = line.name;
        for (int i = 0; i < 2; ++i) {
            record.points[i] = line.points[i];
            record.pointSet[i] = line.pointSet[i];
        }
        record.visible = line.visible;
        record.colour = line.colour;
        return record;
    }

    // Running it twice puts both sides back as they were.
    void ExchangeWith(GuideLine& line)
    {
        std::swap(name, line.name);
        for (int i = 0; i < 2; ++i) {
            std::swap(points[i], line.points[i]);
            std::swap(pointSet[i], line.pointSet[i]);
        }
        std::swap(visible, line.visible);
        std::swap(colour, line.colour);
    }
};

} // namespace Measurements
} // namespace Mivo
