/*
 * Converts between wide strings and 32-bit code points in one forward pass each, joining or
 * splitting surrogate pairs on the way. An unpaired surrogate passes through as it stands, so
 * malformed text is kept, not refused. CountCodePoints must use the same pairing test as
 * ToCodePoints, or its count would no longer match the length of that result.
 */
#include "utils/codepoints.h"

namespace Mivo {
namespace Utils {

namespace {

inline bool IsHighSurrogate(uint32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

inline bool IsLowSurrogate(uint32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::vector<uint32_t> ToCodePoints(const std::wstring& text)
{
    std::vector<uint32_t> result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(text[i]);
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(static_cast<uint32_t>(text[i + 1]))) {
            const uint32_t low = static_cast<uint32_t>(text[i + 1]);
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            result.push_back(0x10000u + ((c - 0xD800u) << 10) + (low - 0xDC00u));
            ++i;
        } else {
            result.push_back(c);
        }
    }
    return result;
}

std::wstring FromCodePoints(const uint32_t* codePoints, size_t count)
{
    std::wstring result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t c = codePoints[i];
        if (sizeof(wchar_t) == 2 && c > 0xFFFF && c <= 0x10FFFF) {
            // The same sum backwards: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give
            // D83D and lower ten 0x200 give DE00.
            result.push_back(static_cast<wchar_t>(0xD800u + ((c - 0x10000u) >> 10)));
            result.push_back(static_cast<wchar_t>(0xDC00u + ((c - 0x10000u) & 0x3FFu)));
        } else {
            result.push_back(static_cast<wchar_t>(c));
        }
    }
    return result;
}

size_t CountCodePoints(const std::wstring& text)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i, ++count) {
        if (IsHighSurrogate(static_cast<uint32_t>(text[i])) && i + 1 < text.size() &&
            IsLowSurrogate(static_cast<uint32_t>(text[i + 1])))
            ++i;
    }
    return count;
}

} // namespace Utils
} // namespace Mivo
