#include "brackets/toothprescriptionroth.h"

namespace Mivo {
namespace Brackets {

namespace {

constexpr int kLowerJaw = 256;

} // namespace

float ToothPrescriptionRoth::GetAngulation(int toothKey) const
{
    // Signed by side in the upper jaw; in the lower jaw only the canines are tipped.
    switch (toothKey) {
    case 11:
        return -5.0f;
    case 12:
        return -9.0f;
    case 13:
        return -10.0f;
    case 21:
        return 5.0f;
    case 22:
        return 9.0f;
    case 23:
        return 10.0f;
    case kLowerJaw + 33:
        return 7.0f;
    case kLowerJaw + 43:
        return -7.0f;
    default:
        return 0.0f;
    }
}

float ToothPrescriptionRoth::GetTorque(int toothKey) const
{
    // The same for both teeth of a pair across the midline, by position from the midline.
    static const float kUpper[8] = {33.0f, 26.0f, 20.0f, 4.0f, 3.0f, -2.0f, -1.0f, 0.0f};
    static const float kLower[8] = {17.0f, 15.0f, 11.0f, 0.0f, -16.0f, -25.0f, -25.0f, 0.0f};
    const bool lower = toothKey >= kLowerJaw;
    const int fdi = lower ? toothKey - kLowerJaw : toothKey;
    const int quadrant = fdi / 10;
    const int position = fdi % 10;
    if (position < 1 || position > 8)
        return 0.0f;
    if (!lower && (quadrant == 1 || quadrant == 2))
        return kUpper[position - 1];
    if (lower && (quadrant == 3 || quadrant == 4))
        return kLower[position - 1];
    return 0.0f;
}

float ToothPrescriptionRoth::GetVerticalOffset(int toothKey) const
{
    switch (toothKey) {
    case kLowerJaw + 31:
    case kLowerJaw + 32:
    case kLowerJaw + 41:
    case kLowerJaw + 42:
        return 1.0f;
    default:
        return 2.0f;
    }
}

} // namespace Brackets
} // namespace Mivo
