// Emptying the scene and parts of it, and copying the selected object or group.
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/sceneplacement.h"
#include "geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/attachedfile.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

// A closed box of 8 vertices and 12 triangles from (-size, 0, 0) to (0, size, size), wound
// as imported meshes are (clockwise seen from outside in the scene's mirrored x).
void MakeImportedCube(GeometryObject& object, float size)
{
    // A failed ASSERT here returns from this helper alone, so the calling test runs on with an
    // unfinished mesh.
    ASSERT_TRUE(object.CreateVertices(8));
    // The three low bits of i choose the corner: bit 0 moves x to -size, bit 1 moves y to size,
    // bit 2 moves z to size. With size 2, vertex 1 is (-2, 0, 0) and vertex 7 is (-2, 2, 2); the
    // mirroring tests rely on these two.
    for (int i = 0; i < 8; ++i)
        object.GetVertices()[i].position =
            Mivo::Math::Point((i & 1) ? -size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    ASSERT_TRUE(object.CreateFaces(12));
    for (int i = 0; i < 12; ++i) {
        object.GetFaces()[i].a = f[i][0];
        object.GetFaces()[i].b = f[i][1];
        object.GetFaces()[i].c = f[i][2];
    }
    // Positions and corners were written through raw pointers, so normals and bounds have to be
    // derived once both are in place.
    object.CalculateNormals();
    object.UpdateBoundBox();
}

// A consultation note that says when it is destroyed.
class CountedNote : public Mivo::Studies::RegionNote
{
public:
    // The int is borrowed and written to in the destructor, so it must outlive the note.
    explicit CountedNote(int* counter) : counter(counter) {}
    ~CountedNote() override { ++*counter; }
    int* counter;
};

// Fixture with one scene, a recording observer and helpers that build parts straight into the
// scene's lists. The helpers leave no undo steps, so the undo counts in the tests come from the
// operation under test.
class ClearDuplicate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole process; steps left by an earlier test
        // would spoil the undo counts.
        HistoryManager::Instance().Clear();
        scene.AddObserver(&observer);
    }
    // Runs before the fixture's members are destroyed, so the steps are dropped while the scene
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Hands the scene a cube of edge 2 under the given type code, with the scene as its observer.
    // The group id is merely stored, so the group need not exist yet; -1 leaves the object loose.
    GeometryObject* AddObject(int code, const std::wstring& name, int group = -1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->GetParameters().name = name;
        object->AccessParameters().groupId = group;
        MakeImportedCube(*object, 2.0f);
        object->AddObserver(&scene);
        scene.AppendGeometryObject(object);
        // Some checks read objects by position, so the list is put back into type code order after
        // the insertion.
        scene.OrderObjectsByTypeCode();
        return object;
    }
    GeometryGroup* AddGroup(int id, const std::wstring& name)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        group->GetParameters().name = name;
        group->AddObserver(&scene);
        scene.groups.push_back(group);
        return group;
    }
    // Sets the selection without checking that such an object exists, which lets a test select
    // something missing.
    void SelectObject(int code)
    {
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = code;
    }
    void SelectGroup(int id)
    {
        scene.GetParameters().selectionIsObject = false;
        scene.GetParameters().selectedGroupId = id;
    }
    // Searches the whole record for call 15, so a hit may come from any moment since calls was
    // last emptied; order and repeats do not matter.
    bool Modified() const
    {
        return std::find(observer.calls.begin(), observer.calls.end(), 15) != observer.calls.end();
    }

    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
};

} // namespace

// Puts at least one entry into each list that is checked afterwards, so an empty list proves
// removal and not just an unused container.
TEST_F(ClearDuplicate, ClearReleasesEveryPartSilentlyAndTheSceneCanBeFilledAgain)
{
    int notesDestroyed = 0;
    AddObject(0, L"Maxilla");
    GeometryObject* shared = AddObject(0x10000, L"Mandible");
    shared->AddRef(); // held elsewhere as well: released, not deleted
    AddGroup(1, L"Group");
    scene.implants.push_back(new Mivo::Implants::Implant(&scene));
    scene.toothContours[5] = new Mivo::Contours::ToothContour(&scene, 5);
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(
        new Mivo::Measurements::PointToPointMeasurement(&scene, L"Distance"));
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[20] =
        new Mivo::Measurements::PointToPointMeasurement(&scene, L"Width");
    Mivo::Measurements::ItemsOf(scene).planes.push_back(
        new Mivo::Measurements::CustomPlane(&scene, L"Plane", Mivo::Math::Point(0, 0, 0), 2));
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
        new Mivo::Measurements::GuideLine(&scene, L"Guide", Mivo::Math::Point(1, 2, 3)));
    scene.regionNotes[3] = new Mivo::Studies::RegionNote(&scene);
    scene.attachedFiles.push_back(new Mivo::Studies::AttachedFile());
    scene.consultationNotes[0] = new CountedNote(&notesDestroyed);
    scene.consultationNotes[1] = new CountedNote(&notesDestroyed);
    scene.GetParameters().toolMode = 7;
    SelectObject(0);
    // Emptied here so that the check for silence covers Clear alone.
    observer.calls.clear();

    scene.Clear();
    EXPECT_TRUE(scene.GetGeometryObjects().empty());
    EXPECT_TRUE(scene.GetGeometryGroups().empty());
    EXPECT_TRUE(scene.implants.empty());
    EXPECT_TRUE(scene.toothContours.empty());
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).toothMeasurements.empty());
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes.empty());
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).guideLines.empty());
    EXPECT_TRUE(scene.regionNotes.empty());
    EXPECT_TRUE(scene.attachedFiles.empty());
    EXPECT_TRUE(scene.consultationNotes.empty());
    // The notes are gone, not merely unlisted.
    EXPECT_EQ(notesDestroyed, 2);
    // The scene gave up its own reference; the one taken by AddRef is left and keeps the object
    // alive.
    EXPECT_EQ(shared->GetReferenceCount(), 1);
    // A survivor that still listed the scene would go on reporting to it after being dropped.
    EXPECT_TRUE(shared->GetObservers().empty());
    // No notification; selection and tool mode stay.
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(scene.GetParameters().toolMode, 7);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0);
    // Release reports true when the last reference is gone and leaves the deletion to the caller,
    // hence the delete that follows.
    EXPECT_TRUE(shared->Release());
    delete shared;

    // Type code 0 was in use before the first Clear; a count of 1 shows that nothing old remains
    // beside the new object.
    AddObject(0, L"Maxilla again");
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    scene.Clear();
    EXPECT_TRUE(scene.GetGeometryObjects().empty());
}

TEST_F(ClearDuplicate, ClearToolModeEndsTheToolAsItsOwnUndoStep)
{
    // The mode is set directly, without a step, so the one step counted below belongs to
    // ClearToolMode.
    scene.GetParameters().toolMode = 11;
    scene.ClearToolMode();
    EXPECT_EQ(scene.GetParameters().toolMode, 0);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().toolMode, 11);
}

TEST_F(ClearDuplicate, ClearNoteRegionUnmarksOnlyTheNotesFacesInOneUndoStep)
{
    GeometryObject* first = AddObject(0, L"Maxilla");
    GeometryObject* second = AddObject(0x10000, L"Mandible");
    scene.regionNotes[3] = new Mivo::Studies::RegionNote(&scene);
    scene.regionNotes[4] = new Mivo::Studies::RegionNote(&scene);
    // One face with its two bytes before the call, and whether clearing note 3 should touch it.
    struct Mark
    {
        GeometryObject* object;
        int face;
        uint8_t flags;
        uint8_t region;
        bool cleared;
    };
    // A face belongs to a note when flags has bit 0x02 and flags2 holds the note's id. The last
    // two rows each fail one half of that condition and must stay as they are.
    const Mark marks[] = {
        {first, 0, 0x02 | 0x01, 3, true},   // the note's face, smooth flag kept
        {first, 5, 0x02, 3, true},          // a second face of the note
        {second, 11, 0x02 | 0x04, 3, true}, // selected as well
        {first, 1, 0x02, 4, false},         // another note's face
        {second, 2, 0x01, 3, false},        // region byte without the note bit
    };
    for (const Mark& m : marks) {
        m.object->GetFaces()[m.face].flags = m.flags;
        m.object->GetFaces()[m.face].flags2 = m.region;
    }
    // Both start as up to date, so a true value later must come from ClearNoteRegion.
    first->colorsOutOfDate = second->colorsOutOfDate = false;

    // A note id with no note, and a note whose faces are unmarked: nothing at all.
    scene.ClearNoteRegion(9);
    scene.regionNotes[5] = new Mivo::Studies::RegionNote(&scene);
    scene.ClearNoteRegion(5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The record has not been emptied in this test, so adding the objects and notes must have been
    // silent too.
    EXPECT_TRUE(observer.calls.empty());

    scene.ClearNoteRegion(3);
    for (const Mark& m : marks) {
        const Mivo::Geometry::Face& face = m.object->GetFaces()[m.face];
        // Bit 0x02 alone is removed: 0x03 becomes 0x01 and 0x06 becomes 0x04.
        EXPECT_EQ(face.flags, m.cleared ? uint8_t(m.flags & ~0x02) : m.flags) << m.face;
        EXPECT_EQ(face.flags2, m.cleared ? 0 : m.region) << m.face;
    }
    // The cleared faces lie in two objects, yet they share a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(first->colorsOutOfDate);
    EXPECT_TRUE(second->colorsOutOfDate);
    EXPECT_EQ(scene.regionNotes.size(), 3u); // the note itself stays

    // Undo has to restore both bytes, since the bit and the id together make the mark.
    HistoryManager::Instance().Undo();
    for (const Mark& m : marks) {
        EXPECT_EQ(m.object->GetFaces()[m.face].flags, m.flags) << m.face;
        EXPECT_EQ(m.object->GetFaces()[m.face].flags2, m.region) << m.face;
    }
    HistoryManager::Instance().Redo();
    EXPECT_EQ(first->GetFaces()[0].flags, 0x01);
    EXPECT_EQ(second->GetFaces()[11].flags2, 0);
}

// In each jaw the gum object (0x700 or 0x10700) loses its weights if it is present; without one,
// the jaw model itself (0x0 or 0x10000) loses them. The two jaws are decided independently.
TEST_F(ClearDuplicate, ClearSoftTissueWeightsDropsOnlyTheGumOfEachJaw)
{
    struct Case
    {
        std::vector<int> present;
        std::vector<int> cleared;
    };
    // In the first row the gum is there, so 0x10000 keeps its weights; in the second there is
    // none, so 0x10000 is cleared. In the fourth row tooth 0x0B00 keeps its weights while both jaw
    // models lose theirs.
    const Case cases[] = {
        {{0x10700, 0x10000}, {0x10700}},
        {{0x10000}, {0x10000}},
        {{0x700, 0x0}, {0x700}},
        {{0x0, 0x10000, 0x0B00}, {0x0, 0x10000}},
        {{0x700, 0x0, 0x10700, 0x10000}, {0x700, 0x10700}},
    };
    for (const Case& c : cases) {
        // One scene serves all the rows, so the objects of the previous row are removed first.
        scene.Clear();
        for (int code : c.present) {
            GeometryObject* object = AddObject(code, L"Object");
            // The check reads nothing but null or not null; the eight lists, one per cube vertex,
            // can stay empty.
            object->offsetWeights.reset(new std::vector<Mivo::Geometry::OffsetWeightList>(8));
        }
        observer.calls.clear();
        scene.Placement().ClearSoftTissueWeights();
        for (int code : c.present) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), code) != c.cleared.end();
            // Works in both directions: listed codes must have lost their weights, the others must
            // still hold them.
            EXPECT_EQ(scene.GetGeometryObjectOfType(code)->offsetWeights == nullptr, cleared)
                << std::hex << code;
        }
        EXPECT_TRUE(observer.calls.empty());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

// The search begins at the source's own code and counts up within the 256 codes that share its
// upper bits. If that block is full, or the source is of a kind not copied in place, the result is
// one above the highest code in use from 0x20001 on, here 0x20105 + 1.
TEST_F(ClearDuplicate, CopyCodesCountUpInTheSourcesBlockElseGoAboveEveryCode)
{
    AddObject(0x0, L"Maxilla");
    AddObject(0x1, L"Maxilla copy");
    AddObject(0x0B00, L"Tooth 11");
    AddObject(0x20001, L"Compared");
    AddObject(0x20105, L"Compared lower");
    // Takes 0x0400 to 0x04FF, which leaves no free code in that block.
    for (int i = 0; i < 256; ++i)
        AddObject(0x0400 | i, L"Full block");
    struct Case
    {
        int source;
        int expected;
    };
    const Case cases[] = {
        {0x0, 0x2},                // 0 and 1 are taken
        {0x0B00, 0x0B01},          // tooth 11
        {0x0410, 0x20106},         // the block wraps: above every code from 0x20001 on
        {0x20001, 0x20106},        // compared models are not copied in place
        {~(0x0B00 * 10), 0x20106}, // attachments neither
        {0x0C00, 0x0C00},          // a free source code is itself the first free one
    };
    // Asking reserves nothing: three rows get the same 0x20106.
    for (const Case& c : cases)
        EXPECT_EQ(scene.GetTypeCodeForCopy(c.source), c.expected) << std::hex << c.source;
}

TEST_F(ClearDuplicate, DuplicateObjectIsNamedSelectedAndOneUndoTakesItAway)
{
    GeometryObject* maxilla = AddObject(0, L"Maxilla");
    maxilla->GetParameters().color.alpha = 0.5f;
    AddObject(0x10000, L"Mandible");
    SelectObject(0);

    // False asks for a plain copy, true for a mirrored one.
    scene.DuplicateSelectedObject(false);
    ASSERT_EQ(scene.GetGeometryObjects().size(), 3u);
    GeometryObject* copy = scene.GetGeometryObjectOfType(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), L"Maxilla Duplicate");
    EXPECT_EQ(copy->GetSourceType(), 0);
    EXPECT_EQ(copy->GetFaceCount(), 12u);
    EXPECT_FLOAT_EQ(copy->GetParameters().color.alpha, 0.5f);
    // Exactly one entry: a scene registered twice would hear of each change of the copy twice.
    EXPECT_EQ(copy->GetObservers(), std::vector<Mivo::Geometry::GeometryObjectObserver*>{&scene});
    // Sorted by code: the copy sits between the maxilla and the mandible.
    EXPECT_EQ(scene.GetGeometryObjects()[1], copy);
    EXPECT_TRUE(scene.GetParameters().selectionIsObject);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 1);
    EXPECT_EQ(scene.GetSelectedGeometryObject(), copy);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(Modified());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjects().size(), 2u);
    EXPECT_EQ(scene.GetGeometryObjectOfType(1), nullptr);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0);
    HistoryManager::Instance().Redo();
    // Redo brings back the same object, not a fresh copy, so the pointer taken before Undo is
    // still good.
    EXPECT_EQ(scene.GetGeometryObjectOfType(1), copy);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 1);

    // Nothing selected that exists, or a group selected: no copy, no step.
    SelectObject(0x0B00);
    scene.DuplicateSelectedObject(false);
    SelectGroup(0);
    scene.DuplicateSelectedObject(false);
    // Three objects because Redo put the copy back; the two refused calls added none.
    EXPECT_EQ(scene.GetGeometryObjects().size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(ClearDuplicate, MirroredCopyNegatesXAndStillFacesOutwards)
{
    GeometryObject* tooth = AddObject(0x0B00, L"Tooth 11");
    // An asymmetric shape: one corner pulled out.
    tooth->GetVertices()[7].position = Mivo::Math::Point(-3.0f, 2.5f, 2.0f);
    // Vertex 7 moved from (-2, 2, 2) to (-3, 2.5, 2), so normals and bounds are brought up to date
    // before the copy is made.
    tooth->CalculateNormals();
    tooth->UpdateBoundBox();
    SelectObject(0x0B00);

    scene.DuplicateSelectedObject(true);
    GeometryObject* copy = scene.GetSelectedGeometryObject();
    ASSERT_NE(copy, nullptr);
    // The selection must have moved on, otherwise the comparisons below would hold the tooth
    // against itself.
    ASSERT_NE(copy, tooth);
    EXPECT_EQ(copy->GetType(), 0x0B01);
    ASSERT_EQ(copy->GetVertexCount(), tooth->GetVertexCount());
    // Vertices keep their index in the copy, so the two meshes can be compared pairwise.
    for (uint32_t i = 0; i < copy->GetVertexCount(); ++i) {
        const Mivo::Math::Point& a = tooth->GetVertices()[i].position;
        const Mivo::Math::Point& b = copy->GetVertices()[i].position;
        EXPECT_FLOAT_EQ(b.x, -a.x);
        EXPECT_FLOAT_EQ(b.y, a.y);
        EXPECT_FLOAT_EQ(b.z, a.z);
    }
    // The same winding as the source: its enclosed volume keeps its sign.
    EXPECT_NEAR(copy->GetSignedVolume(), tooth->GetSignedVolume(), 1e-4);
    // Negating x alone would flip the sign of the volume, so equal volumes need the corner order
    // reversed as well. With a volume of zero the comparison could not tell the difference.
    EXPECT_NE(tooth->GetSignedVolume(), 0.0);
    // The bounds are the copy's own, on the other side.
    EXPECT_FLOAT_EQ(copy->GetBoundBox().min.x, 0.0f);
    // The tooth spans x from -3 to 0, so its mirror image spans 0 to 3.
    EXPECT_FLOAT_EQ(copy->GetBoundBox().max.x, 3.0f);
}

TEST_F(ClearDuplicate, DuplicateGroupCopiesItsMembersUnderANewIdInOneUndoStep)
{
    GeometryGroup* group = AddGroup(4, L"Lower teeth");
    AddGroup(7, L"Other");
    GeometryObject* a = AddObject(0x1B00, L"Tooth 41", 4);
    AddObject(0x1C00, L"Tooth 42", 4);
    // This loose piece occupies 0x1B01, so the copy of tooth 41 must move on to 0x1B02, while
    // tooth 42 gets 0x1C01.
    AddObject(0x1B01, L"Tooth 41 piece");
    SelectGroup(4);

    scene.DuplicateSelectedGroup(true);
    ASSERT_EQ(scene.GetGeometryGroups().size(), 3u);
    GeometryGroup* copy = scene.GetSelectedGeometryGroup();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, group);
    // One above the highest id in use, 7, and not the first free id after 4.
    EXPECT_EQ(copy->GetId(), 8);
    EXPECT_FALSE(scene.GetParameters().selectionIsObject);
    const std::vector<GeometryObject*> members = scene.GetGeometryObjectsOfGroup(8);
    ASSERT_EQ(members.size(), 2u);
    std::vector<int> codes;
    for (GeometryObject* member : members) {
        codes.push_back(member->GetType());
        EXPECT_EQ(member->GetObservers(), std::vector<Mivo::Geometry::GeometryObjectObserver*>{&scene});
    }
    // Sorted so that the check does not depend on the order in which the members are listed.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0x1B02, 0x1C01}));
    GeometryObject* mirrored = scene.GetGeometryObjectOfType(0x1B02);
    // Vertex 1 of the source lies at x = -2, so its mirrored counterpart lies at 2.
    EXPECT_FLOAT_EQ(mirrored->GetVertices()[1].position.x, -a->GetVertices()[1].position.x);
    EXPECT_FLOAT_EQ(mirrored->GetBoundBox().max.x, 2.0f);
    EXPECT_TRUE(std::is_sorted(
        scene.GetGeometryObjects().begin(), scene.GetGeometryObjects().end(),
        [](const GeometryObject* l, const GeometryObject* r) { return l->GetType() < r->GetType(); }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(Modified());

    HistoryManager::Instance().Undo();
    // One Undo takes away the new group and both member copies together.
    EXPECT_EQ(scene.GetGeometryGroups().size(), 2u);
    EXPECT_EQ(scene.GetGeometryObjects().size(), 3u);
    EXPECT_EQ(scene.GetSelectedGeometryGroup(), group);

    // An object selection or a missing group copies nothing.
    SelectGroup(12);
    scene.DuplicateSelectedGroup(false);
    SelectObject(0x1B00);
    scene.DuplicateSelectedGroup(false);
    EXPECT_EQ(scene.GetGeometryGroups().size(), 2u);
    // The single step was undone above, so 0 shows that the two refused calls recorded nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
