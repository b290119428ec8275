// The scene's checks: the selection kept pointing at something that exists, the model
// checksum, the set-up steps and tooth distances as undo steps, and two queries.
#include "arches/archscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implantscenepart.h"
#include "math/md5.h"
#include "scenemeshes.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::Point;

namespace {

// Group -1 stands for an object outside any group, and the selection check treats such an object
// differently from a grouped one. The mesh is filled before the bounding box is updated, so the
// box covers the new vertices.
GeometryObject* AddObject(Geometry& scene, int code, int groupId = -1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    // An ASSERT would need a void function, so a failed fill is reported here and the helper still
    // returns the object.
    EXPECT_TRUE(TestSupport::FillEllipsoid(*object, Point(0, 0, 0), 3, 2, 1, 4, 6));
    object->UpdateBoundBox();
    object->GetParameters().groupId = groupId;
    scene.AppendGeometryObject(object);
    return object;
}

// The parent id goes into the group's own groupId, and -1 makes the group top-level. Groups are
// appended in call order, which decides what counts as the first visible one.
GeometryGroup* AddGroup(Geometry& scene, int id, bool visible, int parent = -1)
{
    auto* group = new GeometryGroup(&scene);
    group->SetId(id);
    group->GetParameters().visible = visible;
    group->GetParameters().groupId = parent;
    scene.groups.push_back(group);
    return group;
}

// Each call starts a fresh MD5, so one digest never builds on another. The std::array makes
// EXPECT_EQ compare the sixteen bytes, where a plain array would compare addresses.
std::array<unsigned char, 16> Digest(const Geometry& scene)
{
    Mivo::Math::MD5 md5;
    scene.CalculateMD5(md5);
    std::array<unsigned char, 16> out{};
    md5.Final(out.data());
    return out;
}

} // namespace

TEST(SceneChecks, SelectedItemThatIsGoneIsReplaced)
{
    struct Case
    {
        const char* what;
        std::function<void(Geometry&)> build;
        bool selectObject;
        int selected;
        // Whether the check must put a snapshot into the caller's set, which it does once the
        // selected item is gone, even if no replacement is found.
        bool recorded;
        bool expectObject;
        // An object type code or a group id, depending on expectObject.
        int expected;
    };
    const Case cases[] = {
        {"selected object exists",
         [](Geometry& s) {
             AddObject(s, 0x100);
             AddObject(s, 0x200);
         },
         true, 0x200, false, true, 0x200},
        {"selected group exists",
         [](Geometry& s) {
             AddObject(s, 0x100, 5);
             AddGroup(s, 5, true);
         },
         false, 5, false, false, 5},
        {"gone object, no groups: the first object",
         [](Geometry& s) {
             // The higher code is added first, so expecting 0x300 shows that list order decides
             // and not the lowest code.
             AddObject(s, 0x300);
             AddObject(s, 0x100);
         },
         true, 0x200, true, true, 0x300},
        {"gone object: the first visible top-level group",
         [](Geometry& s) {
             // Group 1 is hidden and group 2 is visible but sits inside group 1, so group 3 is the
             // first that is both visible and top-level.
             AddObject(s, 0x100, 2);
             AddGroup(s, 1, false);
             AddGroup(s, 2, true, 1);
             AddGroup(s, 3, true);
         },
         true, 0x200, true, false, 3},
        {"a selected object inside a group counts as gone",
         [](Geometry& s) {
             AddObject(s, 0x100, 4);
             AddGroup(s, 4, true);
         },
         true, 0x100, true, false, 4},
        {"no visible top-level group: the selection stays",
         [](Geometry& s) {
             // Group 9 does not exist and group 4 is hidden, so there is nothing to move to. The
             // selection stays at 9, yet a snapshot is still recorded.
             AddObject(s, 0x100, 4);
             AddGroup(s, 4, false);
         },
         false, 9, true, false, 9},
        {"empty scene: no type", [](Geometry&) {}, true, 0x100, true, true, -1},
    };
    // The manager is shared by all tests in the process, and the zero counts below need it empty.
    HistoryManager::Instance().Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUtil::SceneWithParts scene(nullptr);
        c.build(scene);
        scene.GetParameters().selectionIsObject = c.selectObject;
        if (c.selectObject)
            scene.GetParameters().selectedObjectType = c.selected;
        else
            scene.GetParameters().selectedGroupId = c.selected;
        HistorySet set;
        scene.CheckSelectedItem(&set);
        EXPECT_EQ(set.GetCount(), c.recorded ? 1 : 0);
        if (c.recorded) {
            auto* snapshot = dynamic_cast<const Mivo::History::Geometry::HistoryCommandGeometry*>(
                set.GetCommands().front());
            // The cast gives null for any other kind of command, so the test must stop before the
            // snapshot is read.
            ASSERT_NE(snapshot, nullptr);
            EXPECT_EQ(snapshot->GetKind(), 0);
            // Taken before the selection changed.
            EXPECT_EQ(snapshot->GetParameters()->selectionIsObject, c.selectObject);
        }
        EXPECT_EQ(scene.GetParameters().selectionIsObject, c.expectObject);
        EXPECT_EQ(c.expectObject ? scene.GetParameters().selectedObjectType
                                 : scene.GetParameters().selectedGroupId,
                  c.expected);
        // Without a set nothing is recorded anywhere.
        scene.GetParameters().selectionIsObject = c.selectObject;
        // The set may be null. The selection flag was put back first, while the selected code or
        // id keeps what the first check left.
        scene.CheckSelectedItem(nullptr);
        // This covers the first check as well: its snapshot stayed in the local set and did not
        // reach the manager.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

// The stored signatures of existing model files rest on each object's own digest, which
// takes the vertex coordinates bit for bit: any move of a vertex changes the fingerprint.
TEST(SceneChecks, ChecksumSeesVertexMovesAndFaceIndices)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* object = AddObject(scene, 0x100);
    Mivo::Geometry::Vertex& v = object->GetVertices()[1];
    // In thousandths 1.0002 is 1000.2 and 1.0007 is 1000.7, both cut down to 1000, while 1.0012
    // gives 1001. Rounding to the nearest would already put 1.0007 at 1001.
    v.position.x = 1.0002f;
    const auto before = Digest(scene);
    // Two digests of an unchanged scene must agree, or the inequalities below would prove nothing.
    EXPECT_EQ(Digest(scene), before);

    // Vertices enter in whole thousandths of a millimetre: a move within the thousandth
    // keeps the digest, a move into the next one changes it.
    v.position.x = 1.0007f;
    EXPECT_EQ(Digest(scene), before);
    v.position.x = 1.0012f;
    EXPECT_NE(Digest(scene), before);
    v.position.x = 1.0002f;
    EXPECT_EQ(Digest(scene), before);

    // A flipped face (same vertices, other order) changes it.
    Mivo::Geometry::Face& f = object->GetFaces()[0];
    // No vertex is touched, so a changed digest can come only from the order of the face's
    // indices.
    std::swap(f.b, f.c);
    EXPECT_NE(Digest(scene), before);
    std::swap(f.b, f.c);
    EXPECT_EQ(Digest(scene), before);

    // The scene's own values enter in thousandths: the scene matrix moved by less than a
    // thousandth leaves it, by more changes it.
    scene.GetParameters().sceneMatrix.Translate(0.0f, 0.0004f, 0.0f);
    EXPECT_EQ(Digest(scene), before);
    // A shift of 0.0004 is less than one thousandth, while 0.002 is two of them, so this one has
    // to show.
    scene.GetParameters().sceneMatrix.Translate(0.0f, 0.002f, 0.0f);
    EXPECT_NE(Digest(scene), before);
}

TEST(SceneChecks, SetupStepsAndToothDistancesAreOneUndoStepEach)
{
    HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene(nullptr);
    TestSupport::RecordingGeometryObserver observer;
    scene.AddObserver(&observer);
    // The 7 differs from the calculated result, so the undo below has something visible to bring
    // back.
    scene.GetParameters().setupSteps = {0, 7};

    // Without bracketed teeth nothing moves: one step covers the whole set-up.
    ASSERT_TRUE(Mivo::Arches::PartOf(scene).CalculateSetupSteps());
    EXPECT_EQ(scene.GetParameters().setupSteps, (std::vector<int32_t>{0, 1000}));
    // The whole vector is compared, so an extra, missing or reordered notification fails too.
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().setupSteps, (std::vector<int32_t>{0, 7}));

    // Drops the calls from the calculation and its undo, so that the next check sees the distances
    // alone.
    observer.calls.clear();
    scene.ToothRelations().CalculateTeethDistances();
    // The undo took the set-up step off the count, so this single step belongs to the distances.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, std::vector<int>{0});
    // The manager outlives the local scene, so its commands are dropped before the scene goes.
    HistoryManager::Instance().Clear();
}

TEST(SceneChecks, SafetyZonesWithoutImplantsAreSafeAndReportNobody)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The old text shows that the check empties both strings itself and does not merely leave them
    // alone.
    std::wstring first = L"old", second = L"old";
    EXPECT_TRUE(Mivo::Implants::PartOf(scene).CheckImplantsSafetyZones(&first, &second));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
}

TEST(SceneChecks, AnyObjectWithAnAlternativeCounts)
{
    TestUtil::SceneWithParts scene(nullptr);
    AddObject(scene, 0x100);
    // The alternative goes on the second object, so a query that looked at the first one alone
    // would fail.
    GeometryObject* b = AddObject(scene, 0x200);
    EXPECT_FALSE(scene.HasAlternativeGeometryObjects());
    std::unique_ptr<GeometryObject> alternative(new GeometryObject(&scene, false));
    b->SetAlternativeObject(alternative.get(), nullptr);
    EXPECT_TRUE(scene.HasAlternativeGeometryObjects());
    // The unique_ptr is destroyed before the scene, so the object must let go of the alternative
    // first or it would keep a dangling pointer.
    b->SetAlternativeObject(nullptr, nullptr);
    EXPECT_FALSE(scene.HasAlternativeGeometryObjects());
}
