#pragma once
// Length-prefixed string forms of the study and model files, on standard byte streams.
// Every count is an unsigned 32-bit little-endian number written first.
//   narrow: count n, then n bytes (local 8-bit code page when read as text);
//   wide:   count n of code points, then n code points of 32 bits each (UCS-4).
// Readers check the count against the bytes left in the stream before they allocate; a
// count that cannot be satisfied fails the read and sets the stream's fail state.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Mivo {
namespace Utils {
namespace StringUtils {

// Narrow form read as text of the local 8-bit code page, up to its first zero byte.
bool ReadStringFromStream(std::istream& stream, std::wstring& text);
// The same without the count: count bytes are read.
bool ReadStringOfLength(std::istream& stream, uint32_t count, std::wstring& text);
bool ReadStringFromStream(std::istream& stream, uint32_t count, std::wstring& text);
// Narrow form into an 8-bit string, bytes as they are.
bool ReadStdStringFromStream(std::istream& stream, std::string& text);
bool ReadByteStringFromStream(std::istream& stream, std::string& text);
// Narrow form of an 8-bit string; false when the stream fails.
bool WriteStringToStream(std::ostream& stream, const std::string& text);
// 4 + the string's length.
uint32_t GetStringStreamSize(const std::string& text);

// Wide form: code points above 0xFFFF become surrogate pairs where wchar_t has 16 bits.
bool ReadWStringFromStream(std::istream& stream, std::wstring& text);
// Wide form; a surrogate pair is written as one code point. False when the stream fails.
bool WriteWStringToStream(std::ostream& stream, const std::wstring& text);
// 4 + 4 x the number of code points.
uint32_t GetWStringStreamSize(const std::wstring& text);

} // namespace StringUtils
} // namespace Utils
} // namespace Mivo
