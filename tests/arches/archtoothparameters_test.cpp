/*
 * Checks the per-tooth stripping and space storage of an arch, and the screen pick that turns a
 * pointer position into a tooth type code. The storage tests write through tooth indices and read
 * back through other indices or straight from the entries, which pins down the mapping between the
 * two. The pick tests build a small scene of placed tooth objects and brackets, then ask a record,
 * or an arch holding an upper and a lower record, what lies at a point. A bracket links the two
 * halves of a pick: its number names the tooth object that supplies both the place and the
 * returned code.
 */
#include "arches/archtoothparameters.h"

#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Arches::ArchToothParameters;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;

namespace {

TEST(ArchToothParametersTest, ToothIndicesMapToTheSameEntriesInEitherJaw)
{
    struct Case
    {
        int32_t index;
        int entry; // -1: none
    };
    // Entries 0 to 7 hold the left quadrant and 8 to 15 the right one, in both jaws. So 20 is 4
    // past the lower left start 16 and gives entry 4, while 31 is 7 past the lower right start 24
    // and gives 8 + 7 = 15.
    const Case cases[] = {{0, 8},  {7, 15},  {8, 0},   {15, 7},  {16, 0},  {20, 4},    {23, 7},
                          {24, 8}, {31, 15}, {-1, -1}, {32, -1}, {40, -1}, {99999, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ArchToothParameters::EntryOfToothIndex(c.index), c.entry) << c.index;

    // An upper record answers a lower index with the entry of the same position.
    ArchToothParameters upper(8, 0);
    // Index 12 is 4 past the upper left start 8, and index 20 is 4 past the lower left start 16,
    // so both reach entry 4.
    upper.SetSpace(12, 1.5f);
    upper.SetStripping1(12, -0.25f);
    upper.SetStripping2(12, 0.75f);
    EXPECT_FLOAT_EQ(upper.GetSpace(20), 1.5f);
    EXPECT_FLOAT_EQ(upper.GetStripping1(20), -0.25f);
    EXPECT_FLOAT_EQ(upper.GetStripping2(20), 0.75f);
    EXPECT_FLOAT_EQ(upper.m_aEntries[4].fSpace, 1.5f);
}

TEST(ArchToothParametersTest, IndicesWithoutEntryReadZeroAndStoreNothing)
{
    ArchToothParameters record(16, 24);
    for (int32_t index : {-1, 32, 40, 99999}) {
        record.SetSpace(index, 1.0f);
        record.SetStripping1(index, 1.0f);
        record.SetStripping2(index, 1.0f);
        EXPECT_EQ(record.GetSpace(index), 0.0f);
        EXPECT_EQ(record.GetStripping1(index), 0.0f);
        EXPECT_EQ(record.GetStripping2(index), 0.0f);
    }
    // Reading the entries directly shows that no rejected write landed in another tooth's entry,
    // which the getters above could not reveal.
    for (const ArchToothParameters::Entry& entry : record.m_aEntries) {
        EXPECT_EQ(entry.fStripping1, 0.0f);
        EXPECT_EQ(entry.fStripping2, 0.0f);
        EXPECT_EQ(entry.fSpace, 0.0f);
    }
}

TEST(ArchToothParametersTest, QuadrantOrderStopsAtTheLastToothOfEachQuadrant)
{
    struct Case
    {
        int32_t index;
        bool more;
        int32_t after;
    };
    // A step that would leave the quadrant, such as 7 to 8, returns false and leaves the index
    // where it was. The same holds for -1 and 32, which lie in no quadrant.
    const Case cases[] = {{0, true, 1},    {6, true, 7},    {7, false, 7},   {8, true, 9},
                          {15, false, 15}, {22, true, 23},  {23, false, 23}, {30, true, 31},
                          {31, false, 31}, {-1, false, -1}, {32, false, 32}};
    for (const Case& c : cases) {
        // The step changes its argument in place, so it works on a copy and the table stays
        // constant.
        int32_t index = c.index;
        EXPECT_EQ(ArchToothParameters::NextToothIndex(index), c.more) << c.index;
        EXPECT_EQ(index, c.after) << c.index;
    }
}

TEST(ArchToothParametersTest, ClearSpacesKeepsStrippingsAndCopyKeepsStarts)
{
    ArchToothParameters source(8, 0);
    // Spaces differ from tooth to tooth and the two strippings have opposite signs, so a mixed-up
    // entry or field would show in the comparisons below.
    for (int32_t index = 0; index < 16; ++index) {
        source.SetStripping1(index, 0.1f * float(index));
        source.SetStripping2(index, -0.1f * float(index));
        source.SetSpace(index, 1.0f + float(index));
    }
    ArchToothParameters copy(16, 24);
    copy.CopyEntries(source);
    EXPECT_EQ(copy.m_nLeftStart, 16);
    EXPECT_EQ(copy.m_nRightStart, 24);
    for (int entry = 0; entry < ArchToothParameters::kEntryCount; ++entry) {
        EXPECT_EQ(copy.m_aEntries[entry].fStripping1, source.m_aEntries[entry].fStripping1) << entry;
        EXPECT_EQ(copy.m_aEntries[entry].fStripping2, source.m_aEntries[entry].fStripping2) << entry;
        EXPECT_EQ(copy.m_aEntries[entry].fSpace, source.m_aEntries[entry].fSpace) << entry;
    }
    // Entry 0 holds tooth 21 (index 8) of the upper and tooth 31 (index 16) of the lower jaw.
    EXPECT_FLOAT_EQ(copy.GetSpace(16), source.GetSpace(8));

    // Clearing comes after the copy on purpose: the last check still finds 1 + 8 = 9 in the copy,
    // the space once set for index 8.
    source.ClearSpaces();
    for (int32_t index = 0; index < 16; ++index) {
        EXPECT_EQ(source.GetSpace(index), 0.0f);
        EXPECT_FLOAT_EQ(source.GetStripping1(index), 0.1f * float(index));
        EXPECT_FLOAT_EQ(source.GetStripping2(index), -0.1f * float(index));
    }
    EXPECT_FLOAT_EQ(copy.GetSpace(16), 9.0f); // the copy is independent
}

// A scene with tooth objects placed by translation; a tooth's bracket marker then stands
// at the tooth's translation (its bracket's tooth points are all at the origin).
class MarkerScene
{
public:
    GeometryObject* AddTooth(int index, float x, float y, bool bracket = true)
    {
        return AddObject(Mivo::Geometry::Geometry::GetToothTypeCode(index), index, x, y, bracket);
    }
    // The object's type code and its bracket index are separate arguments, so an object that is no
    // tooth, such as a jaw model, can be placed too.
    GeometryObject* AddObject(int code, int bracketIndex, float x, float y, bool bracket)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        Mivo::Math::Matrix placement;
        placement.Translate(x, y, 0.5f);
        object->SetMatrix(placement);
        scene.AppendGeometryObject(object);
        if (bracket)
            AddBracket(bracketIndex, bracketIndex);
        return object;
    }
    // The index is the slot in the scene's bracket list, while bracketNr is the tooth the bracket
    // claims as its own. They normally agree; the last test makes them differ.
    void AddBracket(int index, int bracketNr)
    {
        auto* b = new Mivo::Brackets::Bracket(&scene, index, 0);
        b->GetSettings().SetBracketNr(bracketNr);
        // The slot holds a raw owning pointer, so the earlier bracket is deleted before it is
        // replaced. Deleting a null pointer does nothing.
        delete Mivo::Brackets::ItemsOf(scene).brackets[index];
        Mivo::Brackets::ItemsOf(scene).brackets[index] = b;
    }
    TestUtil::SceneWithParts scene{nullptr};
};

TEST(ArchToothParametersTest, PicksTheToothWhoseMarkerIsUnderThePointer)
{
    MarkerScene s;
    s.AddTooth(0, 0.30f, 0.20f);                        // 11
    s.AddTooth(9, -0.40f, 0.10f);                       // 22
    GeometryObject* hidden = s.AddTooth(2, 0.6f, 0.6f); // 13, hidden below
    s.AddTooth(4, -0.6f, -0.6f, false);                 // 15 without a bracket
    s.AddObject(0x0000, 0, 0.0f, 0.0f, false);          // the upper jaw model
    s.AddBracket(5, 5);                                 // 16: no object, falls back to the model
    s.AddTooth(20, 0.1f, -0.3f);                        // 35, a lower tooth
    // The tooth keeps its bracket and place, so visibility alone makes the pick at (0.6, 0.6)
    // fail.
    hidden->GetParameters().visible = false;

    const ArchToothParameters upper(8, 0), lower(16, 24);
    // The default view leaves coordinates unchanged, so a tooth's x and y serve directly as the
    // pointer position.
    const Mivo::Math::Matrix view;
    struct Case
    {
        const char* name;
        const ArchToothParameters* record;
        float x, y;
        int32_t expected;
    };
    const int32_t none = GeometryObjectTypes::GetNoType();
    // The expected codes carry the two-digit tooth number in hexadecimal above the low byte: 11 is
    // 0x0B, giving 0x0B00, and 22 is 0x16, giving 0x1600. Lower teeth add 0x10000, so 35, which is
    // 0x23, gives 0x12300.
    const Case cases[] = {
        {"on tooth 11", &upper, 0.30f, 0.20f, 0x0B00},
        {"just inside 0.02", &upper, 0.30f + 0.019f, 0.20f, 0x0B00},
        {"just outside 0.02", &upper, 0.30f, 0.20f - 0.021f, none},
        {"left quadrant", &upper, -0.40f, 0.10f, 0x1600},
        {"hidden tooth", &upper, 0.6f, 0.6f, none},
        {"tooth without bracket", &upper, -0.6f, -0.6f, none},
        {"jaw model is no tooth", &upper, 0.0f, 0.0f, none},
        {"lower tooth in upper record", &upper, 0.1f, -0.3f, none},
        {"lower tooth in lower record", &lower, 0.1f, -0.3f, 0x12300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.record->FindToothAtScreenPoint(&s.scene, c.x, c.y, view), c.expected) << c.name;
    // Without a scene the pick answers with the no-type code, even at a point where tooth 11 would
    // be found.
    EXPECT_EQ(upper.FindToothAtScreenPoint(nullptr, 0.30f, 0.20f, view), none);

    // The arch asks the upper record first, then the lower one.
    Mivo::Arches::FiorelliArch arch(&s.scene);
    EXPECT_EQ(arch.FindToothAtScreenPoint(0.30f, 0.20f, view), 0x0B00);
    EXPECT_EQ(arch.FindToothAtScreenPoint(0.1f, -0.3f, view), 0x12300);
    EXPECT_EQ(arch.FindToothAtScreenPoint(0.9f, 0.9f, view), none);
}

TEST(ArchToothParametersTest, PickingFindsTheToothThroughTheBracketNumber)
{
    // The bracket kept under tooth 12 names tooth 21 as its own: the pick answers with
    // tooth 21, at tooth 21's place.
    MarkerScene s;
    s.AddTooth(1, 0.5f, 0.5f, false);
    s.AddTooth(8, -0.5f, -0.5f, false);
    s.AddBracket(1, 8);
    const ArchToothParameters upper(8, 0);
    const Mivo::Math::Matrix view;
    EXPECT_EQ(upper.FindToothAtScreenPoint(&s.scene, -0.5f, -0.5f, view), 0x1500);
    // Tooth 12 stands here, but the bracket in its slot names tooth 21, so nothing marks this
    // place.
    EXPECT_EQ(upper.FindToothAtScreenPoint(&s.scene, 0.5f, 0.5f, view), GeometryObjectTypes::GetNoType());
}

} // namespace
