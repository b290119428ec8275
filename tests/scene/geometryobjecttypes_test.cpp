/*
 * Checks the classification of scene objects by their integer type code, mostly through tables of
 * codes with the expected answer of every predicate. A tooth's code is its FDI number times 256,
 * with 0x10000 added for the lower jaw, and its attachments are negative codes derived from it.
 * The first test walks the ranges and their edges, the second the arithmetic between teeth and
 * attachments, and the last two the tooth groups and all 32 FDI positions. The predicates are
 * static and share no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "geometry/geometryobjecttypes.h"

using Mivo::Geometry::GeometryObjectTypes;

namespace {

// One row of expected answers for a code. The flags are not exclusive: a code can be a tooth,
// belong to a jaw and be of this study all at once, so a new row has to state all eight.
struct TypeCase
{
    int32_t code;
    // Jaw side and compared model are separate questions: 0x20001 is both an upper-jaw object and
    // a compared maxilla, while 0x20100 is a compared maxilla on neither jaw side.
    bool maxilla, mandible, toothOrAttachment, upper, lower, ofThisStudy, comparedMaxilla, comparedMandible;
};

// Codes from each range and the boundaries between them.
const TypeCase kCases[] = {
    // code       max    mand   tooth  upper  lower  study  cMax   cMand
    {-1, true, false, false, true, false, false, false, false},
    {-255, true, false, false, true, false, false, false, false},
    {0x0000, true, false, false, true, false, true, false, false},
    {0x00FF, true, false, false, true, false, true, false, false},
    {0x0600, false, false, false, true, false, true, false, false},
    {0x0B00, false, false, true, true, false, true, false, false},   // tooth 11
    {0x1CFF, false, false, true, true, false, true, false, false},   // tooth 28
    {0x1D00, false, false, false, true, false, true, false, false},  // "29": no tooth
    {0xFF00, false, false, false, false, false, true, false, false}, // end of the upper range
    {0x10000, false, true, false, false, true, true, false, false},
    {0x100FF, false, true, false, false, true, true, false, false},
    {0x10100, false, false, false, false, true, true, false, false},
    {0x11F00, false, false, true, false, true, true, false, false},  // tooth 31
    {0x13000, false, false, true, false, true, true, false, false},  // tooth 48
    {0x1F500, false, false, false, false, true, true, false, false}, // drill guide
    {0x1FF00, false, false, false, false, false, true, false, false},
    {0x1FFFF, false, false, false, false, false, true, false, false},
    {0x20000, false, false, false, false, false, false, false, false},
    {0x20001, false, false, false, true, false, false, true, false},
    {0x20100, false, false, false, false, false, false, true, false},
    {0x20101, false, false, false, false, true, false, false, true},
    {0x20200, false, false, false, false, false, false, false, true},
    {0x20201, false, false, false, true, false, false, true, false},
    {0x20301, false, false, false, false, true, false, false, true},
    {0x20400, false, false, false, false, false, false, false, true},
    {0x20401, false, false, false, false, false, false, false, false},
    {-28161, false, false, true, true, false, false, false, false},  // first attachment of 11
    {-778249, false, false, true, false, true, false, false, false}, // ninth attachment of 48
};

TEST(GeometryObjectTypes, RangeTestsOverTheCodeTable)
{
    for (const TypeCase& c : kCases) {
        // Gives the code in decimal and hex on failure. Negative codes appear in hex as their
        // two's complement, so -1 reads as ffffffff.
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " (0x" << std::hex << c.code << ")");
        EXPECT_EQ(GeometryObjectTypes::IsMaxilla(c.code), c.maxilla);
        EXPECT_EQ(GeometryObjectTypes::IsMandible(c.code), c.mandible);
        EXPECT_EQ(GeometryObjectTypes::IsToothOrAttachment(c.code), c.toothOrAttachment);
        // Negative codes have a jaw as well: -1 counts as upper, and an attachment follows the
        // tooth it sits on.
        EXPECT_EQ(GeometryObjectTypes::IsUpperJawObject(c.code), c.upper);
        EXPECT_EQ(GeometryObjectTypes::IsLowerJawObject(c.code), c.lower);
        // True in the table from 0 up to 0x1FFFF. Attachments and -1 are negative and so fall
        // outside, even though they have a jaw.
        EXPECT_EQ(GeometryObjectTypes::IsOfThisStudy(c.code), c.ofThisStudy);
        EXPECT_EQ(GeometryObjectTypes::IsComparedMaxilla(c.code), c.comparedMaxilla);
        EXPECT_EQ(GeometryObjectTypes::IsComparedMandible(c.code), c.comparedMandible);
    }
}

TEST(GeometryObjectTypes, AttachmentCodesMapBackToTheirTooth)
{
    const int32_t tooth11 = 0x0B00;
    // The tooth code times ten plus one, negated: 0x0B00 is 2816, which gives -28161.
    EXPECT_EQ(GeometryObjectTypes::GetFirstAttachmentType(tooth11), -28161);
    // Nine codes, -28161 down to -28169, share one tooth, since dropping the last decimal digit
    // leaves 2816 for each of them.
    for (int32_t code = -28161; code >= -28169; --code)
        EXPECT_EQ(GeometryObjectTypes::GetAttachmentToothType(code), tooth11) << code;

    // The ninth attachment of tooth 48 still maps to it; a tenth code would not.
    const int32_t tooth48 = 0x13000;
    // 0x13000 is 77824, so the first attachment is -778241 and the ninth is -778249.
    const int32_t first = GeometryObjectTypes::GetFirstAttachmentType(tooth48);
    EXPECT_EQ(GeometryObjectTypes::GetAttachmentToothType(first - 8), tooth48);
    // One more gives -778250, which divides to 77825. The mapping does not reject it, so code that
    // numbers attachments has to stop at nine.
    EXPECT_EQ(GeometryObjectTypes::GetAttachmentToothType(first - 9), tooth48 + 1);

    // An attachment of a lower tooth is a lower-jaw object and not an upper one.
    EXPECT_TRUE(GeometryObjectTypes::IsLowerJawObject(first));
    EXPECT_FALSE(GeometryObjectTypes::IsUpperJawObject(first));
    EXPECT_TRUE(GeometryObjectTypes::IsUpperJawObject(GeometryObjectTypes::GetFirstAttachmentType(tooth11)));
}

TEST(GeometryObjectTypes, KindsAndToothGroups)
{
    // Expected answers for the narrower kinds. The rows pair upper and lower codes where both
    // exist, and sit on either side of the group edges, such as 13 against 14.
    struct Case
    {
        int32_t code;
        bool maxillaBase, mandibleBase, clipedTeeth, drillGuide, incisorOrCanine, wisdom;
        // 0 for anything that is no guide, 1 for 0x1F400, and 2 for the drill guide codes 0x1F500
        // to 0x1F5FF.
        int guideKind;
    };
    const Case cases[] = {
        {0x0700, true, false, false, false, false, false, 0},
        {0x10700, false, true, false, false, false, false, 0},
        {0x0600, false, false, true, false, false, false, 0},
        {0x10600, false, false, true, false, false, false, 0},
        {0x1F400, false, false, false, false, false, false, 1},
        {0x1F500, false, false, false, true, false, false, 2},
        {0x1F5FF, false, false, false, true, false, false, 2},
        {0x1F600, false, false, false, false, false, false, 0},
        {0x0B00, false, false, false, false, true, false, 0},  // 11
        {0x0D00, false, false, false, false, true, false, 0},  // 13
        {0x0E00, false, false, false, false, false, false, 0}, // 14
        {0x1200, false, false, false, false, false, true, 0},  // 18
        {0x1C00, false, false, false, false, false, true, 0},  // 28
        {0x12100, false, false, false, false, true, false, 0}, // 33
        {0x12600, false, false, false, false, false, true, 0}, // 38
        {0x13000, false, false, false, false, false, true, 0}, // 48
        {-1, false, false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << c.code);
        EXPECT_EQ(GeometryObjectTypes::IsMaxillaBase(c.code), c.maxillaBase);
        EXPECT_EQ(GeometryObjectTypes::IsMandibleBase(c.code), c.mandibleBase);
        EXPECT_EQ(GeometryObjectTypes::IsClipedTeeth(c.code), c.clipedTeeth);
        // Has to agree with the guide kind: the rows where this is true are the ones with kind 2,
        // and the guide 0x1F400 is not a drill guide.
        EXPECT_EQ(GeometryObjectTypes::IsDrillGuide(c.code), c.drillGuide);
        EXPECT_EQ(GeometryObjectTypes::IsIncisorOrCanine(c.code), c.incisorOrCanine);
        EXPECT_EQ(GeometryObjectTypes::IsWisdomTooth(c.code), c.wisdom);
        EXPECT_EQ(GeometryObjectTypes::GetGuideKind(c.code), c.guideKind);
    }
}

TEST(GeometryObjectTypes, EveryFdiToothIsATooth)
{
    // Tooth index 0..31 runs over FDI 11-18, 21-28, 31-38, 41-48.
    const int quadrants[4][2] = {{11, 0}, {21, 0}, {31, 0x10000}, {41, 0x10000}};
    // Serves only the failure message; the checks work from the quadrant and the position in it.
    int index = 0;
    for (const auto& q : quadrants) {
        for (int i = 0; i < 8; ++i, ++index) {
            // For tooth 31 this is 0x10000 + 31 x 256 = 0x11F00. The jaw offset is needed because
            // the FDI number alone would place the lower teeth in the upper range.
            const int32_t code = q[1] + (q[0] + i) * 256;
            EXPECT_TRUE(GeometryObjectTypes::IsOfThisStudy(code)) << "index " << index;
            // Positions 0 to 2 are FDI digits 1 to 3, the two incisors and the canine.
            EXPECT_EQ(GeometryObjectTypes::IsIncisorOrCanine(code), i < 3) << q[0] + i;
            // Going to the first attachment and back must return the very same code for every
            // tooth in both jaws.
            EXPECT_EQ(GeometryObjectTypes::GetAttachmentToothType(
                          GeometryObjectTypes::GetFirstAttachmentType(code)),
                      code);
            EXPECT_TRUE(GeometryObjectTypes::IsToothOrAttachment(code)) << q[0] + i;
            EXPECT_EQ(GeometryObjectTypes::IsUpperJawObject(code), q[1] == 0) << q[0] + i;
            EXPECT_EQ(GeometryObjectTypes::IsLowerJawObject(code), q[1] != 0) << q[0] + i;
            // Position 7 is FDI digit 8, the last tooth of each quadrant.
            EXPECT_EQ(GeometryObjectTypes::IsWisdomTooth(code), i == 7) << q[0] + i;
        }
    }
}

} // namespace
