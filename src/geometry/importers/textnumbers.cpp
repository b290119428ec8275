/*
 * Both parsers run std::from_chars over a character range and accept the result only if it ends
 * exactly at the range's end; ok is set false first and turns true only then.
 */
#include "geometry/importers/textnumbers.h"

#include <charconv>
#include <system_error>

namespace Mivo {
namespace Geometry {
namespace Importers {

float ParseFloat(const char* begin, const char* end, bool* ok)
{
    if (ok)
        *ok = false;
    // from_chars refuses a leading plus, so one is stepped over here.
    if (begin < end && *begin == '+')
        ++begin;
    if (begin >= end || *begin == '+')
        return 0.0f;
    float value = 0.0f;
    const auto r = std::from_chars(begin, end, value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end)
        return 0.0f;
    if (ok)
        *ok = true;
    return value;
}

uint32_t ParseUInt(const char* begin, const char* end, bool* ok)
{
    if (ok)
        *ok = false;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin >= end || *begin < '0' || *begin > '9')
        return 0;
    uint32_t value = 0;
    const auto r = std::from_chars(begin, end, value, 10);
    // 4294967296 is out of range and "12x" stops before end; both give 0.
    if (r.ec != std::errc() || r.ptr != end)
        return 0;
    if (ok)
        *ok = true;
    return value;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
