#pragma once
// Number reading of the text mesh formats: independent of the C locale (a program
// locale with a decimal comma must not change what a file means).
#include <cstdint>

namespace Mivo {
namespace Geometry {
namespace Importers {

// The float the whole text [begin, end) spells (an optional sign, digits with an
// optional point, an optional exponent); 0 when the text is no such number.
float ParseFloat(const char* begin, const char* end, bool* ok = nullptr);
// The unsigned decimal number the whole text spells (an optional '+'); 0 and ok false
// when it is none or exceeds 32 bits.
uint32_t ParseUInt(const char* begin, const char* end, bool* ok = nullptr);

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
