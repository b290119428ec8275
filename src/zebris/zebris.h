#pragma once

#include "math/point.h"
#include "zebris/zebrisframe.h"

#include <string>
#include <vector>

namespace Mivo {
namespace Zebris {

// A jaw-motion recording: eight header texts, reference points and records of frames.
class Zebris
{
public:
    Zebris();

    // Reference points: left, right, static, teeth 17 and 27 transformed, infraorbital, the
    // calibration points C1, C2, C3, C7, C8, teeth 17 and 27, C4, C5, C6.
    static constexpr int kReferencePoints = 16;

    // Set once the first static point has been read.
    bool staticPointFlag = false;
    bool secondFlag = false;
    // Person, sex, born, code, home phone, record, application, creation.
    std::wstring headers[8];
    Math::Point referencePoints[kReferencePoints];
    std::vector<std::vector<ZebrisFrame>> records;
};

} // namespace Zebris
} // namespace Mivo
