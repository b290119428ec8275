#pragma once

namespace Mivo {
namespace Math {

// A point with a homogeneous weight; producers set w to 1.
struct Point4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

} // namespace Math
} // namespace Mivo
