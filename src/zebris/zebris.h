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

    // Reads a recording text file of the jaw-motion device and maps it into the
    // recording's own frame. False when the file cannot be read, its header ends before
    // the calibration line, or its calibration points span no plane.
    bool Load(const std::wstring& path);
    // The reading half of Load: header, calibration line and motion rows as the file
    // gives them, in the device's coordinates.
    bool Read(const std::wstring& path);
    // Maps the left, right and static points, the transformed teeth 17 and 27 and every
    // frame's points into the frame of the calibration points C1, C2, C3.
    bool TranslateSpace();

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

private:
    // Whether the last Read found a header (and so a calibration line to build on).
    bool headerRead = false;
};

} // namespace Zebris
} // namespace Mivo
