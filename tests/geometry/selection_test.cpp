// The face-selection brush: which faces a stroke selects, and the undo steps of strokes,
// radius changes, inversion and the mode switches.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/selection.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Selection;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

class CountingScene : public TestUtil::SceneWithParts
{
public:
    CountingScene() : SceneWithParts(nullptr) {}
    void UpdateVertexBuffers(int full) override
    {
        ++(full ? fullUpdates : colourUpdates);
        Geometry::UpdateVertexBuffers(full);
    }
    int fullUpdates = 0;
    int colourUpdates = 0;
};

std::set<int> SelectedFaces(const GeometryObject& object)
{
    std::set<int> faces;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i)
        if (object.GetFaces()[i].flags & Face::SelectedFlag)
            faces.insert(int(i));
    return faces;
}

// A strip of n unit triangles along x: face i has corners (i, 0), (i + 1, 0), (i, 1).
GeometryObject* MakeStrip(Mivo::Geometry::Geometry* scene, int typeCode, uint32_t n)
{
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    EXPECT_TRUE(object->CreateVertices(3 * n));
    EXPECT_TRUE(object->CreateFaces(n));
    for (uint32_t i = 0; i < n; ++i) {
        object->GetVertices()[3 * i].position = Point(float(i), 0.0f, 0.0f);
        object->GetVertices()[3 * i + 1].position = Point(float(i) + 1.0f, 0.0f, 0.0f);
        object->GetVertices()[3 * i + 2].position = Point(float(i), 1.0f, 0.0f);
        Face& f = object->GetFaces()[i];
        f.a = 3 * i;
        f.b = 3 * i + 1;
        f.c = 3 * i + 2;
        f.flags = Face::SmoothFlag;
    }
    return object;
}

GeometryObjectPoint PointOn(int typeCode, float x, float y)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, 0.0f);
    p.typeCode = typeCode;
    return p;
}

class SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History().Clear();
        object = MakeStrip(&scene, 0x100, 20);
        scene.AppendGeometryObject(object);
        selection = scene.GetFaceSelection();
    }
    void TearDown() override { History().Clear(); }
    static HistoryManager& History() { return HistoryManager::Instance(); }

    CountingScene scene;
    GeometryObject* object = nullptr;
    Selection* selection = nullptr;
};

TEST_F(SelectionTest, BrushSelectsFacesWithACornerStrictlyInsideTheRadius)
{
    // Off: nothing happens.
    EXPECT_FALSE(selection->SelectAround(PointOn(0x100, 5.0f, 0.0f), false));
    EXPECT_TRUE(SelectedFaces(*object).empty());

    selection->BeginSelection();
    EXPECT_FALSE(selection->SelectAround(PointOn(0x999, 5.0f, 0.0f), false)) << "no object of that code";

    // Radius 1.5 around (5, -1): corner (5, 0) of faces 4 and 5 is 1 away; (4, 0) and (6, 0)
    // are sqrt(2) = 1.414 away (faces 3, 4 and 6); (7, 0) is sqrt(5) away.
    scene.fullUpdates = scene.colourUpdates = 0;
    EXPECT_TRUE(selection->SelectAround(PointOn(0x100, 5.0f, -1.0f), false));
    EXPECT_EQ(SelectedFaces(*object), (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(scene.fullUpdates, 1);

    // The same stroke again selects nothing new: no new list entries, no buffer update.
    EXPECT_TRUE(selection->SelectAround(PointOn(0x100, 5.0f, -1.0f), true));
    EXPECT_EQ(scene.fullUpdates + scene.colourUpdates, 1);
    const auto& listed = selection->GetSelectedFaces().find(object)->second;
    EXPECT_EQ(std::distance(listed.begin(), listed.end()), 4);
    EXPECT_EQ(listed.front(), 6) << "newest first";

    // A corner at exactly the radius does not count: (10, 0) is 2 away from (10, -2) ...
    selection->SetRadius(2.0f);
    EXPECT_TRUE(selection->SelectAround(PointOn(0x100, 10.0f, -2.0f), true));
    EXPECT_EQ(SelectedFaces(*object), (std::set<int>{3, 4, 5, 6}));
    // ... while from a little nearer it takes faces 9 and 10, asking for new colours only.
    EXPECT_TRUE(selection->SelectAround(PointOn(0x100, 10.0f, -1.9f), true));
    EXPECT_EQ(SelectedFaces(*object), (std::set<int>{3, 4, 5, 6, 9, 10}));
    EXPECT_EQ(scene.colourUpdates, 1);
}

TEST_F(SelectionTest, StrokeIsOneUndoStepAfterItsCommit)
{
    selection->BeginSelection();
    const int steps = History().GetUndoCount();
    selection->SelectAround(PointOn(0x100, 2.0f, -1.0f), false);
    selection->SelectAround(PointOn(0x100, 8.0f, -1.0f), false);
    selection->CommitSelection();
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_TRUE(selection->GetSelectedFaces().empty()) << "the commit empties the records";
    const std::set<int> stroke = SelectedFaces(*object);
    ASSERT_FALSE(stroke.empty());

    History().Undo();
    EXPECT_TRUE(SelectedFaces(*object).empty());
    History().Redo();
    EXPECT_EQ(SelectedFaces(*object), stroke);
}

TEST_F(SelectionTest, RadiusChangesInARowAreOneStepAndAStrokeStartsANewRun)
{
    selection->BeginSelection();
    const int steps = History().GetUndoCount();
    selection->SetRadius(2.0f);
    selection->SetRadius(3.0f);
    selection->SetRadius(4.0f);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_FLOAT_EQ(selection->GetRadius(), 4.0f);

    selection->SelectAround(PointOn(0x100, 2.0f, 0.0f), false);
    selection->CommitSelection();
    selection->SetRadius(5.0f);
    EXPECT_EQ(History().GetUndoCount(), steps + 3);

    History().Undo(); // the radius change after the stroke
    EXPECT_FLOAT_EQ(selection->GetRadius(), 4.0f);
    History().Undo(); // the stroke
    History().Undo(); // the run of three
    EXPECT_FLOAT_EQ(selection->GetRadius(), 1.5f);
    EXPECT_TRUE(selection->IsActive());
}

TEST_F(SelectionTest, EndSelectionAndItsUndoRestoreMarksAndToolModeInOneStep)
{
    scene.GetParameters().toolMode = 7;
    selection->BeginSelection();
    EXPECT_EQ(scene.GetParameters().toolMode, 31);
    EXPECT_TRUE(selection->IsActive());
    selection->SelectAround(PointOn(0x100, 3.0f, 0.5f), false);
    selection->CommitSelection();
    const std::set<int> marked = SelectedFaces(*object);
    ASSERT_FALSE(marked.empty());

    const int steps = History().GetUndoCount();
    selection->EndSelection();
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_EQ(scene.GetParameters().toolMode, 0);
    EXPECT_FALSE(selection->IsActive());
    EXPECT_TRUE(SelectedFaces(*object).empty());

    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), marked);
    EXPECT_EQ(scene.GetParameters().toolMode, 31);
    EXPECT_TRUE(selection->IsActive());

    History().Undo(); // the stroke
    History().Undo(); // the start
    EXPECT_EQ(scene.GetParameters().toolMode, 7);
    EXPECT_FALSE(selection->IsActive());
}

TEST_F(SelectionTest, InvertingTwiceRestoresTheMarksInTwoSteps)
{
    object->GetFaces()[2].flags |= Face::SelectedFlag;
    object->GetFaces()[7].flags |= Face::SelectedFlag;
    object->GetFaces()[7].flags |= 0x40; // other bits of the flags stay
    const std::set<int> before = SelectedFaces(*object);
    selection->InvertSelection();
    EXPECT_EQ(SelectedFaces(*object).size(), 18u);
    EXPECT_EQ(SelectedFaces(*object).count(2), 0u);
    selection->InvertSelection();
    EXPECT_EQ(SelectedFaces(*object), before);
    EXPECT_EQ(object->GetFaces()[7].flags, Face::SmoothFlag | Face::SelectedFlag | 0x40);
    EXPECT_EQ(History().GetUndoCount(), 2);

    History().Undo();
    EXPECT_EQ(SelectedFaces(*object).size(), 18u);
    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), before);
}

// Undo and redo leave no face lists behind: a clear or invert after them records only
// its own faces, so its undo puts back exactly the marks from before it.
TEST_F(SelectionTest, StepsAfterAnUndoAndRedoRecordOnlyTheirOwnFaces)
{
    for (int face : {2, 7, 11})
        object->GetFaces()[face].flags |= Face::SelectedFlag;
    const std::set<int> three = SelectedFaces(*object);
    selection->InvertSelection();
    const std::set<int> inverted = SelectedFaces(*object);
    ASSERT_EQ(inverted.size(), 17u);

    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), three);
    History().Redo();
    EXPECT_EQ(SelectedFaces(*object), inverted);
    EXPECT_TRUE(selection->GetSelectedFaces().empty());
    EXPECT_TRUE(selection->GetDeselectedFaces().empty());

    selection->ClearSelection(nullptr);
    EXPECT_TRUE(SelectedFaces(*object).empty());
    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), inverted);
    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), three);
    History().Redo();
    History().Redo();
    EXPECT_TRUE(SelectedFaces(*object).empty());

    History().Undo();
    History().Undo();
    selection->InvertSelection(); // a new branch after two undos
    EXPECT_EQ(SelectedFaces(*object), inverted);
    History().Undo();
    EXPECT_EQ(SelectedFaces(*object), three);
}

// An undo step keeps the objects it names alive while their scene lives, and lets go of
// them when the scene goes; a step without its scene does nothing.
class CountedObject : public GeometryObject
{
public:
    CountedObject(Mivo::Geometry::Geometry* scene, int* deleted)
        : GeometryObject(scene, false), deleted(deleted)
    {
    }
    ~CountedObject() override { ++*deleted; }
    int* deleted;
};

TEST(SelectionLifetime, UndoStepsHoldTheirObjectsUntilTheSceneGoes)
{
    HistoryManager& history = HistoryManager::Instance();
    history.Clear();
    int deleted = 0;
    auto scene = std::make_unique<CountingScene>();
    auto* object = new CountedObject(scene.get(), &deleted);
    GeometryObject* strip = MakeStrip(nullptr, 0x100, 4);
    ASSERT_TRUE(object->CopyMesh(strip, 0));
    delete strip;
    object->SetTypeCode(0x100);
    scene->AppendGeometryObject(object);
    object->GetFaces()[1].flags |= Face::SelectedFlag;
    scene->GetFaceSelection()->ClearSelection(nullptr);
    EXPECT_EQ(object->GetReferenceCount(), 2) << "the undo step holds the object";

    // The object leaves the scene and the scene's reference goes: the step's keeps it.
    scene->objects.clear();
    EXPECT_FALSE(object->Release());
    history.Undo();
    EXPECT_TRUE(SelectedFaces(*object).empty()) << "an object outside the scene is not touched";
    history.Redo();
    EXPECT_EQ(deleted, 0);

    // The scene goes: the step lets the object go with it and does nothing afterwards.
    scene.reset();
    EXPECT_EQ(deleted, 1);
    history.Undo();
    history.Redo();
    history.Clear();
    EXPECT_EQ(deleted, 1);
}

} // namespace
