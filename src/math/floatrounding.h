#pragma once

namespace Mivo {
namespace Math {

// Rounds a double to the nearest float. Stored results depend on this rounding step, and
// GCC 12's basic-block vectoriser at -O2 drops a double -> float -> double round trip
// when it packs two such sums into one vector register; the empty asm makes the float
// value opaque so the rounding is always done.
inline float RoundToFloat(double value)
{
    float rounded = static_cast<float>(value);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    asm("" : "+x"(rounded));
#elif defined(__GNUC__)
    asm("" : "+r"(rounded));
#endif
    return rounded;
}

} // namespace Math
} // namespace Mivo
