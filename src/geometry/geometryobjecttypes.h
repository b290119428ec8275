#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

// Tests and bounds of the object type code. Layout of a non-negative code: bits 16-23
// the jaw (0 upper, 1 lower, 2 compared studies), bits 8-15 the FDI tooth number or the
// object kind, bits 0-7 a sub-index. Attachments carry negative codes ~(tooth * 10) and
// below; c / -10 (truncating) maps them back to their tooth.
class GeometryObjectTypes
{
public:
    static int32_t GetNoType() { return -1; }
    static int32_t GetUpperJawEndType() { return 0xFF00; }
    static int32_t GetMandibleType() { return 0x10000; }
    static int32_t GetLowerJawEndType() { return 0x1FF00; }
    static int32_t GetFirstDrillGuideType() { return 0x1F500; }
    static int32_t GetComparedTypesBegin() { return 0x20000; }
    static int32_t GetFirstMaxillaType() { return 0x20001; }
    static int32_t GetFirstMandibleType() { return 0x20101; }
    static int32_t GetFirstComparedEndType() { return 0x20200; }
    static int32_t GetSecondMaxillaType() { return 0x20201; }
    static int32_t GetSecondMandibleType() { return 0x20301; }
    static int32_t GetSecondComparedEndType() { return 0x20400; }
    // Used as an unsigned bound (4294967294) covering every object.
    static int32_t GetMaxType() { return -2; }

    static bool IsMaxilla(int32_t code);
    static bool IsMandible(int32_t code);
    static bool IsMaxillaBase(int32_t code);
    static bool IsMandibleBase(int32_t code);
    static bool IsClipedTeeth(int32_t code);
    static bool IsDrillGuide(int32_t code);
    static bool IsComparedMaxilla(int32_t code);
    static bool IsComparedMandible(int32_t code);
    static bool IsToothOrAttachment(int32_t code);
    static bool IsIncisorOrCanine(int32_t code);
    static bool IsWisdomTooth(int32_t code);
    static bool IsUpperJawObject(int32_t code);
    static bool IsLowerJawObject(int32_t code);
    // Objects of the open study: codes 0..0x1FFFF; negative codes give false.
    static bool IsOfThisStudy(int32_t code);

    // 1 for the first guide kind (0x1F400..0x1F4FF), 2 for drill guides, else 0.
    static int GetGuideKind(int32_t code);

    // Attachment codes: the first one of a tooth, and the tooth code of any attachment
    // code (other codes are returned unchanged).
    static int32_t GetFirstAttachmentType(int32_t toothCode) { return ~(toothCode * 10); }
    static int32_t GetAttachmentToothType(int32_t code) { return code < 0 ? code / -10 : code; }
    // Attachments per tooth that still map back to the tooth.
    static int GetMaxAttachmentsPerTooth() { return 9; }

protected:
    // code in [begin, begin + width), compared unsigned so negative codes never match.
    static bool InRange(int32_t code, int32_t begin, uint32_t width)
    {
        return static_cast<uint32_t>(code) - static_cast<uint32_t>(begin) < width;
    }
};

} // namespace Geometry
} // namespace Mivo
