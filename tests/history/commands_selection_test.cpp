// Undo and redo of the face selection: clearing the selection is one undo step that
// reselects exactly the faces selected before.
#include "historytestsupport.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/historycommandselection.h"
#include "geometry/selection.h"
#include "support/scenewithparts.h"

#include <memory>
#include <set>

namespace {

using namespace Mivo;
using Geometry::Face;
using TestSupport::HistoryFixture;

// Checks undo and redo of changes to mesh data: first the face selection, kept as one bit in each
// face's flags, then vertex positions, face flags and face orientation. The selection tests use a
// scene that counts buffer rebuilds and two objects of 40 faces; they set the bit by hand, let a
// command record the state and walk through the history. The mesh tests use a single triangle, so
// positions and normals can be worked out by hand. Several commands are added without making their
// change first, and then the undo is what performs it.
class UpdateCountingScene : public TestUtil::SceneWithParts
{
public:
    UpdateCountingScene() : SceneWithParts(nullptr) {}
    void UpdateVertexBuffers(int full) override
    {
        // The conditional picks one of the two counters and the increment applies to that one: a
        // nonzero argument counts as a full rebuild, zero as a colour update.
        ++(full ? fullUpdates : colourUpdates);
        // Passes the call on, so the scene still does its normal work and the counters merely
        // watch.
        Geometry::UpdateVertexBuffers(full);
    }
    int fullUpdates = 0;
    int colourUpdates = 0;
};

// Returns the indexes as a set, so one comparison catches missing faces as well as extra ones.
// Other flag bits have no influence on the result.
std::set<int> SelectedFaces(const Mivo::Geometry::GeometryObject& object)
{
    std::set<int> faces;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i)
        if (object.GetFaces()[i].flags & Face::SelectedFlag)
            faces.insert(static_cast<int>(i));
    return faces;
}

class SelectionCommandTest : public HistoryFixture
{
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        for (int n = 0; n < 2; ++n) {
            auto* object = new Mivo::Geometry::GeometryObject(&scene, false);
            object->SetTypeCode(0x100 + n);
            ASSERT_TRUE(object->CreateFaces(40));
            // Every face starts with a bit other than the selection bit, so a command that
            // overwrites the whole flags value shows up in the checks.
            for (uint32_t i = 0; i < 40; ++i)
                object->GetFaces()[i].flags = Face::SmoothFlag;
            scene.AppendGeometryObject(object);
            objects[n] = object;
        }
    }
    // Sets the bit directly, past the selection object, so nothing is recorded and the undo count
    // stays at zero. Other bits are kept.
    void Select(Mivo::Geometry::GeometryObject* object, std::initializer_list<int> faces)
    {
        for (int i : faces)
            object->GetFaces()[i].flags |= Face::SelectedFlag;
    }

    UpdateCountingScene scene;
    Mivo::Geometry::GeometryObject* objects[2] = {};
};

TEST_F(SelectionCommandTest, UndoOfDeselectAllReselectsExactlyTheEarlierFaces)
{
    Select(objects[0], {0, 3, 17, 39});
    Select(objects[1], {5});
    const std::set<int> before0 = SelectedFaces(*objects[0]);
    const std::set<int> before1 = SelectedFaces(*objects[1]);
    // A face flag byte carries other bits too; they must survive the round trip.
    objects[0]->GetFaces()[3].flags |= 0x40;

    // Clearing records its own command. The count of 1 below shows that both objects share a
    // single undo step.
    scene.GetFaceSelection()->ClearSelection(nullptr);
    ASSERT_EQ(History().GetUndoCount(), 1);
    EXPECT_TRUE(SelectedFaces(*objects[0]).empty());
    EXPECT_TRUE(SelectedFaces(*objects[1]).empty());

    History().Undo();
    EXPECT_EQ(SelectedFaces(*objects[0]), before0);
    EXPECT_EQ(SelectedFaces(*objects[1]), before1);
    // Compares the complete value: restoring the selection must bring its bit back and leave the
    // smooth bit and 0x40 as they were.
    EXPECT_EQ(objects[0]->GetFaces()[3].flags, Face::SmoothFlag | Face::SelectedFlag | 0x40);

    History().Redo();
    EXPECT_TRUE(SelectedFaces(*objects[0]).empty());
    EXPECT_TRUE(SelectedFaces(*objects[1]).empty());
    EXPECT_EQ(objects[0]->GetFaces()[3].flags, Face::SmoothFlag | 0x40);

    History().Undo();
    EXPECT_EQ(SelectedFaces(*objects[0]), before0);
    EXPECT_EQ(SelectedFaces(*objects[1]), before1);
    // Every exchange rebuilt the buffers in full.
    EXPECT_GE(scene.fullUpdates, 3);
}

TEST_F(SelectionCommandTest, EmptyCommandStillExchangesRadiusAndFlagAndRebuildsBuffers)
{
    // A state the selection has never had, handed over as the earlier one, with no faces listed.
    // Undo moves 4.0 and true into the selection and takes 1.5 and false into the command, which
    // redo then returns.
    Mivo::Geometry::Selection::State state;
    state.radius = 4.0f;
    state.active = true;
    Select(objects[1], {7});
    History().AddCommand(
        new History::Geometry::HistoryCommandSelection(nullptr, scene.GetFaceSelection(), &state));
    // Taken after the command was added, so the difference of 1 belongs to the undo.
    const int updates = scene.fullUpdates;

    History().Undo();
    EXPECT_FLOAT_EQ(scene.GetFaceSelection()->GetRadius(), 4.0f);
    EXPECT_TRUE(scene.GetFaceSelection()->IsActive());
    // The command lists no faces, so face 7, selected by hand, must stay selected.
    EXPECT_EQ(SelectedFaces(*objects[1]), std::set<int>{7});
    EXPECT_EQ(scene.fullUpdates, updates + 1);

    History().Redo();
    EXPECT_FLOAT_EQ(scene.GetFaceSelection()->GetRadius(), 1.5f);
    EXPECT_FALSE(scene.GetFaceSelection()->IsActive());
}

TEST_F(SelectionCommandTest, FacesOfObjectsThatLeftTheSceneAreNotTouched)
{
    Select(objects[0], {1, 2});
    scene.GetFaceSelection()->ClearSelection(nullptr);
    // The object leaves the scene (still alive, held elsewhere) before the undo.
    Mivo::Geometry::GeometryObject* gone = objects[1];
    Select(gone, {9});
    // Removes the pointer from the scene's list and leaves the object alive. The undo has to go by
    // what the scene contains now: face 9 of the absent object keeps its bit, while faces 1 and 2
    // of the other are selected again.
    scene.objects.erase(scene.objects.begin() + 1);
    History().Undo();
    EXPECT_EQ(SelectedFaces(*objects[0]), (std::set<int>{1, 2}));
    EXPECT_EQ(SelectedFaces(*gone), std::set<int>{9});
    // The object is no longer in the scene's list, so the test gives up the reference itself.
    // Release reports whether the object now has to be deleted.
    if (gone->Release())
        delete gone;
}

} // namespace

namespace {

using namespace Mivo;

class ObjectMeshCommandTest : public TestSupport::HistoryFixture
{
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        object = new Mivo::Geometry::GeometryObject(&scene, false);
        object->SetTypeCode(0x200);
        ASSERT_TRUE(object->CreateVertices(3));
        ASSERT_TRUE(object->CreateFaces(1));
        object->GetVertices()[0].position = Math::Point(0, 0, 0);
        object->GetVertices()[1].position = Math::Point(1, 0, 0);
        object->GetVertices()[2].position = Math::Point(0, 1, 0);
        // Corner order 0, 1, 2 gives the normal (1, 0, 0) x (0, 1, 0) = (0, 0, 1). The later
        // checks for z = 1 and z = -1 rest on this.
        object->GetFaces()[0].a = 0;
        object->GetFaces()[0].b = 1;
        object->GetFaces()[0].c = 2;
        scene.AppendGeometryObject(object);
    }
    TestUtil::SceneWithParts scene{nullptr};
    Mivo::Geometry::GeometryObject* object = nullptr;
};

TEST_F(ObjectMeshCommandTest, VertexTransformUndoRestoresPositionsAndRedoAppliesAgain)
{
    Math::Matrix move;
    move.SetIdentity();
    move.Translate(5, 0, 0);
    move.RotateZ(90);
    // The test moves the vertices itself, before the command exists. The command sees just the
    // moved positions and the matrix, so its undo has to work back through the inverse, which is
    // why the checks allow 1e-5.
    for (uint32_t i = 0; i < 3; ++i)
        object->GetVertices()[i].position = object->GetVertices()[i].position.Transform(move);
    const Math::Point moved = object->GetVertices()[1].position;
    History().AddCommand(
        new Mivo::History::Geometry::HistoryCommandGeometryObject(nullptr, &scene, object, nullptr, move));

    History().Undo();
    EXPECT_NEAR(object->GetVertices()[1].position.x, 1.0f, 1e-5);
    EXPECT_NEAR(object->GetVertices()[1].position.y, 0.0f, 1e-5);
    EXPECT_NEAR(object->GetFaces()[0].normal.z, 1.0f, 1e-5);
    History().Redo();
    EXPECT_NEAR(object->GetVertices()[1].position.x, moved.x, 1e-5);
    EXPECT_NEAR(object->GetVertices()[1].position.y, moved.y, 1e-5);
}

TEST_F(ObjectMeshCommandTest, FaceFlagsAndOrientation)
{
    auto* flags = new Mivo::History::Geometry::HistoryCommandGeometryObject(nullptr, 5, &scene, object, nullptr);
    // Cleared first, so that the mark can only come from what follows.
    object->buffersOutOfDate = false;
    History().AddCommand(flags);
    History().Undo(); // no faces listed: nothing changes, but the mesh is marked changed
    EXPECT_TRUE(object->buffersOutOfDate);

    object->GetFaces()[0].flags = 1;
    auto* command = new Mivo::History::Geometry::HistoryCommandGeometryObject(nullptr, 5, &scene, object, nullptr);
    // Adding a face stores its flags as they are now, 1, so this must come before the change to 5.
    // Undo and redo then exchange the 1 and the 5.
    command->AddFace(0);
    command->AddFace(7); // not a face of the object: ignored
    History().AddCommand(command);
    object->GetFaces()[0].flags = 1 | 4;
    History().Undo();
    EXPECT_EQ(object->GetFaces()[0].flags, 1);
    History().Redo();
    EXPECT_EQ(object->GetFaces()[0].flags, 5);

    // Kind 10 turns the faces over, and the undo makes the first turn. Corners 0, 1, 2 become 2,
    // 1, 0, which flips the normal to z = -1; redo turns them back, so the first corner is 0
    // again.
    History().AddCommand(
        new Mivo::History::Geometry::HistoryCommandGeometryObject(nullptr, 10, &scene, object, nullptr));
    History().Undo();
    EXPECT_EQ(object->GetFaces()[0].a, 2u);
    EXPECT_NEAR(object->GetFaces()[0].normal.z, -1.0f, 1e-5);
    History().Redo();
    EXPECT_EQ(object->GetFaces()[0].a, 0u);
}

} // namespace
