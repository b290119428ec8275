#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Zebris {

// One sample of a jaw-motion recording: its index and the moving positions of the eight
// tracked points (C1, C2, C3, C7, C8, C4, C5, C6 of the calibration line, in that order),
// then three further values of the sample line.
struct ZebrisFrame
{
    ZebrisFrame()
    {
        for (Math::Point& point : points)
            point = Math::Point(0.0f, 0.0f, 0.0f);
    }
    // The sample line's index and its numbers of columns 1 to 27, in column order.
    ZebrisFrame(int32_t index_, const float (&columns)[27]);

    int32_t index = 0;
    Math::Point points[8];
    float values[3] = {0.0f, 0.0f, 0.0f};
};

inline ZebrisFrame::ZebrisFrame(int32_t index_, const float (&c)[27]) : index(index_)
{
    // Columns 19-24 (C7, C8) come before 10-18 (C4, C5, C6) in the frame.
    static constexpr int kFirstColumn[8] = {0, 3, 6, 18, 21, 9, 12, 15};
    for (int i = 0; i < 8; ++i) {
        const int k = kFirstColumn[i];
        points[i] = Math::Point(c[k], c[k + 1], c[k + 2]);
    }
    values[0] = c[24];
    values[1] = c[25];
    values[2] = c[26];
}

} // namespace Zebris
} // namespace Mivo
