#pragma once

namespace Mivo {
namespace Math {

// The three single-precision coordinates that Point and Vector share. Operations of
// both types take their arguments as FloatTriple, so points and vectors mix freely.
struct FloatTriple
{
    float x;
    float y;
    float z;
};

} // namespace Math
} // namespace Mivo
