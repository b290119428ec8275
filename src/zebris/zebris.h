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

    std::wstring headers[8];
    Math::Point referencePoints[16];
    std::vector<std::vector<ZebrisFrame>> records;
};

} // namespace Zebris
} // namespace Mivo
