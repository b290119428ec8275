#pragma once
// Conversion between wide strings and Unicode code points, the form in which names and
// texts are stored in files (one 32-bit value per character, whatever the width of
// wchar_t on the platform that wrote them).
#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Utils {

// A surrogate pair becomes one code point.
std::vector<uint32_t> ToCodePoints(const std::wstring& text);
// Code points above 0xFFFF become surrogate pairs where wchar_t has 16 bits.
std::wstring FromCodePoints(const uint32_t* codePoints, size_t count);
// Number of code points of a wide string (a surrogate pair counts once).
size_t CountCodePoints(const std::wstring& text);

} // namespace Utils
} // namespace Mivo
