/*
 * Builds small scenes and checks how objects, selections, planes, implants, notes and free codes
 * are looked up in them. Most tests rest on the type code: the FDI tooth number sits above the low
 * byte, that byte is a sub-index, and 0x10000 marks the lower jaw. A test fills a scene, writes to
 * its parameters or lists directly, and then queries it. A miss is answered with null, except that
 * a tooth number answers 99999 and an empty selection -1.
 */
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <initializer_list>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// A scene whose objects carry the given type codes, in that order.
class SceneWithObjects
{
public:
    explicit SceneWithObjects(std::initializer_list<int> codes)
    {
        // The scene member is already built when this body runs, so Add can hand out its address.
        // List order matters, since some lookups answer the first match.
        for (int code : codes)
            Add(code);
    }
    GeometryObject* Add(int code)
    {
        // The type code is set before the object joins the scene. Nothing here deletes the object;
        // the scene's list holds a reference to it, and the returned pointer is only for looking
        // at it.
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        scene.AppendGeometryObject(object);
        return object;
    }
    TestUtil::SceneWithParts scene{nullptr};
};

TEST(GeometryLookupTest, ToothIndexAndTypeCodeForAllTeeth)
{
    // Indices run quadrant by quadrant, each from the midline backwards: 0 is FDI 11, 8 is 21, 16
    // is 31 and 24 is 41.
    const int fdi[32] = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28,
                         31, 32, 33, 34, 35, 36, 37, 38, 41, 42, 43, 44, 45, 46, 47, 48};
    for (int index = 0; index < 32; ++index) {
        // For index 16, FDI 31 is 0x1F; shifted it gives 0x1F00, and the jaw bit makes it 0x11F00.
        const int expected = (fdi[index] << 8) | (index >= 16 ? 0x10000 : 0);
        EXPECT_EQ(Geometry::GetToothTypeCode(index), expected) << index;
        EXPECT_EQ(Geometry::GetToothNumber(expected), index) << index;
        EXPECT_EQ(Geometry::GetToothNumber(expected | 0xFF), index) << index; // sub-index ignored
        EXPECT_EQ(Geometry::IsUpperToothIndex(static_cast<unsigned>(index)), index < 16);
        EXPECT_EQ(Geometry::IsLowerToothIndex(static_cast<unsigned>(index)), index >= 16);
    }
    EXPECT_EQ(Geometry::GetToothTypeCode(0), 0x0B00);
    EXPECT_EQ(Geometry::GetToothTypeCode(8), 0x1500);
    EXPECT_EQ(Geometry::GetToothTypeCode(16), 0x11F00);
    EXPECT_EQ(Geometry::GetToothTypeCode(31), 0x13000);
    // The jaw bit has to agree with the quadrant, so a valid FDI number with the wrong bit is not
    // a tooth.
    EXPECT_EQ(Geometry::GetToothNumber(0x1F00), 99999);  // FDI 31 without the jaw bit
    EXPECT_EQ(Geometry::GetToothNumber(0x10B00), 99999); // FDI 11 with it
    // 0x2E is FDI 46, which stands at index 29 of the table; the 05 below it is dropped.
    EXPECT_EQ(Geometry::GetToothNumber(0x12E05), 29);
    EXPECT_EQ(Geometry::GetToothNumber(0x0000), 99999);
    EXPECT_EQ(Geometry::GetToothNumber(-28161), 99999);
    EXPECT_FALSE(Geometry::IsLowerToothIndex(32));
    // The cast turns -1 into the largest unsigned value, so a negative index falls outside both
    // jaws.
    EXPECT_FALSE(Geometry::IsUpperToothIndex(static_cast<unsigned>(-1)));
}

TEST(GeometryLookupTest, ToothObjectFallsBackToTheJawModels)
{
    struct Case
    {
        const char* name;
        std::vector<int> codes;
        int index;
        // Null needs -1 here because 0 is itself a valid type code, that of the upper model.
        int expected; // type code of the answer, -1 for null
    };
    // Index 3 is FDI 14, so its code is 0x0E00; index 20 is FDI 35, or 0x12300, which none of
    // these scenes holds. In "upper model" the base comes first in the list and still loses to the
    // model.
    const Case cases[] = {
        {"tooth present", {0x0000, 0x0E00}, 3, 0x0E00},
        {"upper model", {0x0700, 0x0000}, 3, 0x0000},
        {"upper base", {0x0700, 0x10000}, 3, 0x0700},
        {"no upper fall-back", {0x10000, 0x10700}, 3, -1},
        {"lower model", {0x10700, 0x10000, 0x0000}, 20, 0x10000},
        {"lower base", {0x10700, 0x0000}, 20, 0x10700},
        {"index 32", {0x0000, 0x10000}, 32, -1},
        {"index -1", {0x0000, 0x10000}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps the objects of one case from answering the next.
        SceneWithObjects s{};
        for (int code : c.codes)
            s.Add(code);
        GeometryObject* found = s.scene.GetToothObject(c.index);
        EXPECT_EQ(found ? found->GetType() : -1, c.expected);
    }
}

TEST(GeometryLookupTest, ToothObjectByNumberIgnoresTheSubIndex)
{
    // FDI 36 is 0x24, so both 0x12401 and 0x12400 belong to that tooth. The lookup by number
    // answers whichever was added first.
    SceneWithObjects s{0x0000, 0x12401, 0x12400, 0x0E00};
    ASSERT_NE(s.scene.GetToothObjectByNumber(36), nullptr);
    EXPECT_EQ(s.scene.GetToothObjectByNumber(36)->GetType(), 0x12401);
    EXPECT_EQ(s.scene.GetToothObjectByNumber(14)->GetType(), 0x0E00);
    EXPECT_EQ(s.scene.GetToothObjectByNumber(46), nullptr);
    // This lookup compares the whole code, so it passes over 0x12401 although that comes earlier
    // in the list.
    EXPECT_EQ(s.scene.GetGeometryObjectOfType(0x12400)->GetType(), 0x12400);
    EXPECT_EQ(s.scene.GetGeometryObjectOfType(0x1000), nullptr);
}

// New codes are one above the highest code in use in the range from 0x20001 up. Free codes for a
// tooth are instead the lowest unused sub-index within its 256 codes.
TEST(GeometryLookupTest, NewAndFreeTypeCodes)
{
    EXPECT_EQ(SceneWithObjects({}).scene.GetNewGeometryObjectType(), 0x20001);
    EXPECT_EQ(SceneWithObjects({0x0B00, 0x20001}).scene.GetNewGeometryObjectType(), 0x20002);
    EXPECT_EQ(SceneWithObjects({0x0B00, 0x1000}).scene.GetNewGeometryObjectType(), 0x20001);
    // The highest code counts, not the first gap: 0x20004 is unused, yet the answer is 0x20006.
    // The -1 is passed over.
    EXPECT_EQ(SceneWithObjects({0x20005, -1, 0x20003}).scene.GetNewGeometryObjectType(), 0x20006);

    EXPECT_EQ(SceneWithObjects({0x0B00, 0x0B01}).scene.GetFreeGeometryObjectType(0x0B00), 0x0B02);
    // Gaps are filled here: 0x0B00 and 0x0B02 are taken, which leaves 0x0B01.
    EXPECT_EQ(SceneWithObjects({0x0B00, 0x0B02}).scene.GetFreeGeometryObjectType(0x0B00), 0x0B01);
    EXPECT_EQ(SceneWithObjects({0x0C00}).scene.GetFreeGeometryObjectType(0x0B00), 0x0B00);
    // A code outside the tooth ranges is treated like a request for a new one, so the answer is
    // 0x20011 even though 0x20000 itself is unused.
    EXPECT_EQ(SceneWithObjects({0x20010}).scene.GetFreeGeometryObjectType(0x20000), 0x20011);
    EXPECT_EQ(SceneWithObjects({0x20010}).scene.GetFreeGeometryObjectType(-28161), 0x20011);

    // With all 256 sub-indices taken, no code of this tooth is left and the answer moves to the
    // 0x20001 range, also when asked from the middle at 0x0B80.
    SceneWithObjects full{};
    for (int code = 0x0B00; code <= 0x0BFF; ++code)
        full.Add(code);
    EXPECT_EQ(full.scene.GetFreeGeometryObjectType(0x0B00), 0x20001);
    EXPECT_EQ(full.scene.GetFreeGeometryObjectType(0x0B80), 0x20001);
}

TEST(GeometryLookupTest, SelectionQueries)
{
    SceneWithObjects s{0x0B00, 0x0C00};
    // This must stay a reference: the test steers the selection by writing to the scene's own
    // parameters.
    Mivo::Geometry::GeometryParameters& p = s.scene.GetParameters();
    bool isObject = false;
    int value = 0;

    // Both outputs start with values other than the expected ones, so the checks prove that the
    // call wrote them.
    s.scene.GetSelection(&isObject, &value);
    EXPECT_TRUE(isObject);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(s.scene.GetSelectedGeometryObject(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedGeometryGroup(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedItem(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedObjectPointCount(), 0);

    // An object is selected by its type code, not by pointer or list position.
    p.selectedObjectType = 0x0C00;
    ASSERT_NE(s.scene.GetSelectedGeometryObject(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedGeometryObject()->GetType(), 0x0C00);
    EXPECT_NE(s.scene.GetSelectedItem(), nullptr);
    s.scene.GetSelectedGeometryObject()->GetParameters().specialPoints.resize(2);
    EXPECT_EQ(s.scene.GetSelectedObjectPointCount(), 2);

    // Clearing the flag is enough to switch to the group. The object type is still 0x0C00, but the
    // object queries no longer look at it.
    p.selectionIsObject = false;
    p.selectedGroupId = 4;
    s.scene.GetSelection(&isObject, &value);
    EXPECT_FALSE(isObject);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(s.scene.GetSelectedGeometryObject(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedObjectPointCount(), 0);

    // Indexed selections answer null past the end and for negative indices.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(s.scene).GetSelectedMeasurement(), nullptr);
    auto* measurement = new Mivo::Measurements::Measurement(&s.scene);
    Mivo::Measurements::ItemsOf(s.scene).measurements.push_back(measurement);
    // No index was set, so the selection starts at 0: null while the list was empty, and the first
    // measurement as soon as there is one.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(s.scene).GetSelectedMeasurement(), measurement);
    p.selectedMeasurement = -1;
    EXPECT_EQ(Mivo::Measurements::ItemsOf(s.scene).GetSelectedMeasurement(), nullptr);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(s.scene).GetSelectedPlane(), nullptr);
    EXPECT_EQ(s.scene.GetSelectedImplant(), nullptr);
}

TEST(GeometryLookupTest, PlanesGuideLinesImplantsAndFlags)
{
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Math::Point origin;
    auto* sagittal = new Mivo::Measurements::CustomPlane(&scene, L"Sagittal plane", origin, 0);
    auto* frontal = new Mivo::Measurements::CustomPlane(&scene, L"Frontal plane", origin, 1);
    Mivo::Measurements::ItemsOf(scene).planes = {sagittal, frontal};
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetPlane(1), frontal);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetPlane(2), nullptr);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetActiveCustomPlane(), nullptr);
    // Each query follows its own flag, so one plane can serve several roles. The sagittal plane is
    // first in the list but answers only for the maxilla.
    frontal->measurementsProjectionPlane = true;
    frontal->mandibleProjectionPlane = true;
    sagittal->maxillaProjectionPlane = true;
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetActiveCustomPlane(), frontal);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetUpperProjectionPlane(), sagittal);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetLowerProjectionPlane(), frontal);

    auto* guide = new Mivo::Measurements::GuideLine(&scene, L"Guide", origin);
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(guide);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetGuideLine(0), guide);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetGuideLine(-1), nullptr);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetGuideLine(1), nullptr);

    auto* implant = new Mivo::Implants::Implant(&scene);
    scene.implants.push_back(implant);
    EXPECT_EQ(scene.GetSelectedImplant(), implant);
    EXPECT_EQ(Mivo::Implants::ItemsOf(scene).GetImplantWithFlag1(), nullptr);
    implant->parameters.leadingAbutment = true;
    EXPECT_EQ(Mivo::Implants::ItemsOf(scene).GetImplantWithFlag3(), implant);
}

TEST(GeometryLookupTest, FreeRegionNoteIds)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The odd start value shows that the call really writes 0, the lowest free id.
    unsigned char id = 77;
    EXPECT_TRUE(scene.GetFreeRegionNoteId(&id));
    EXPECT_EQ(id, 0);
    for (int used : {0, 1, 3})
        scene.regionNotes[static_cast<uint8_t>(used)] = new Mivo::Studies::RegionNote(&scene);
    EXPECT_TRUE(scene.GetFreeRegionNoteId(&id));
    EXPECT_EQ(id, 2);
    EXPECT_NE(scene.GetRegionNote(3), nullptr);
    EXPECT_EQ(scene.GetRegionNote(2), nullptr);
    // Ids in use are skipped, so no existing note is overwritten. Only 0 to 254 are filled: 255
    // stays unused and is still not handed out.
    for (int used = 0; used <= 254; ++used) {
        if (!scene.GetRegionNote(static_cast<unsigned char>(used)))
            scene.regionNotes[static_cast<uint8_t>(used)] = new Mivo::Studies::RegionNote(&scene);
    }
    // On failure the output becomes 0, which is also a valid id, so a caller has to go by the
    // returned bool.
    id = 9;
    EXPECT_FALSE(scene.GetFreeRegionNoteId(&id));
    EXPECT_EQ(id, 0);
}

TEST(GeometryLookupTest, SetupStepPosition)
{
    TestUtil::SceneWithParts scene(nullptr);
    int position = -1;
    int count = -1;
    scene.GetSetupStepPosition(&position, &count);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(count, 0);
    scene.GetParameters().setupSteps = {4, 7, 9};
    // The position counts from 1: step 7 is the second of 4, 7 and 9. The 0 above therefore means
    // that there are no steps.
    scene.initialNamedMatrix = 7;
    scene.GetSetupStepPosition(&position, &count);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(count, 3);
}

} // namespace
