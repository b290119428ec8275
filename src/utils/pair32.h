#pragma once
// Two 32-bit values stored in order: index pairs and similar two-word records.

namespace Mivo {
namespace Utils {

template <class First, class Second> struct Pair32
{
    First first;
    Second second;
};

template <class First, class Second> inline Pair32<First, Second> MakePair32(First first, Second second)
{
    return Pair32<First, Second>{first, second};
}

} // namespace Utils
} // namespace Mivo
