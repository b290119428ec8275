/*
 * Sorts object type codes into jaws, tooth kinds and guides by arithmetic on the code alone, with
 * no state and no required order of calls. Tests for a block of codes use InRange, whose end is
 * exclusive; tests on tooth numbers divide the code by 256 and use InSpan, which includes both
 * ends. The two jaw-object tests first turn an attachment code into its tooth code, so an
 * attachment counts with its tooth's jaw.
 */
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace Geometry {

namespace {

bool InSpan(int32_t value, int32_t first, int32_t last)
{
    return value >= first && value <= last;
}

} // namespace

bool GeometryObjectTypes::IsMaxilla(int32_t code)
{
    return code / 256 == 0;
}

bool GeometryObjectTypes::IsMandible(int32_t code)
{
    return InRange(code, 0x10000, 0x100);
}

bool GeometryObjectTypes::IsMaxillaBase(int32_t code)
{
    return InRange(code, 0x0700, 0x100);
}

bool GeometryObjectTypes::IsMandibleBase(int32_t code)
{
    return InRange(code, 0x10700, 0x100);
}

bool GeometryObjectTypes::IsClipedTeeth(int32_t code)
{
    return InRange(code, 0x0600, 0x100) || InRange(code, 0x10600, 0x100);
}

bool GeometryObjectTypes::IsDrillGuide(int32_t code)
{
    return InRange(code, 0x1F500, 0x100);
}

bool GeometryObjectTypes::IsComparedMaxilla(int32_t code)
{
    return InRange(code, 0x20001, 0x100) || InRange(code, 0x20201, 0x100);
}

bool GeometryObjectTypes::IsComparedMandible(int32_t code)
{
    return InRange(code, 0x20101, 0x100) || InRange(code, 0x20301, 0x100);
}

bool GeometryObjectTypes::IsToothOrAttachment(int32_t code)
{
    const int32_t d = code / 256;
    // The lower jaw adds 256 to the tooth number, so teeth 31 to 38 appear as 287 to 294.
    // Attachments give a negative quotient; codes -1 to -255 truncate to 0 and do not match.
    return d < 0 || InSpan(d, 11, 18) || InSpan(d, 21, 28) || InSpan(d, 287, 294) || InSpan(d, 297, 304);
}

bool GeometryObjectTypes::IsIncisorOrCanine(int32_t code)
{
    const int32_t d = code / 256;
    return InSpan(d, 11, 13) || InSpan(d, 21, 23) || InSpan(d, 287, 289) || InSpan(d, 297, 299);
}

bool GeometryObjectTypes::IsWisdomTooth(int32_t code)
{
    return InRange(code, 0x1200, 0x100) || InRange(code, 0x1C00, 0x100) || InRange(code, 0x12600, 0x100) ||
           InRange(code, 0x13000, 0x100);
}

bool GeometryObjectTypes::IsUpperJawObject(int32_t code)
{
    const int32_t c = GetAttachmentToothType(code);
    return static_cast<uint32_t>(c) < 0xFF00u || InRange(c, 0x20001, 255) || InRange(c, 0x20201, 255);
}

bool GeometryObjectTypes::IsLowerJawObject(int32_t code)
{
    // For example, -734721 / -10 gives 73472, which is 0x11F00, a lower tooth.
    const int32_t c = GetAttachmentToothType(code);
    return InRange(c, 0x10000, 0x1FF00 - 0x10000) || InRange(c, 0x20101, 255) || InRange(c, 0x20301, 255);
}

bool GeometryObjectTypes::IsOfThisStudy(int32_t code)
{
    return static_cast<uint32_t>(code) <= 0x1FFFFu;
}

int GeometryObjectTypes::GetGuideKind(int32_t code)
{
    if (InRange(code, 0x1F400, 0x100))
        return 1;
    if (InRange(code, 0x1F500, 0x100))
        return 2;
    return 0;
}

} // namespace Geometry
} // namespace Mivo
