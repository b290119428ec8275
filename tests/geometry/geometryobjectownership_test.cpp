// Who frees what: the alternative object of a mesh object, the consultation notes a scene
// still lists when it goes, and the undo record of the vertex offsets. The leak side of
// these tests is checked by the sanitizer build (LeakSanitizer fails the run).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectreference.h"
#include "geometry/offsetcontrol.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectReference;
using Mivo::Geometry::OffsetControl;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

int objectsDestroyed = 0;
int notesDestroyed = 0;

class CountedObject : public GeometryObject
{
public:
    CountedObject() : GeometryObject(nullptr, false) {}
    ~CountedObject() override { ++objectsDestroyed; }
};

class TalliedNote : public Mivo::Studies::RegionNote
{
public:
    explicit TalliedNote(Mivo::Geometry::Geometry* owner) : RegionNote(owner) {}
    ~TalliedNote() override { ++notesDestroyed; }
};

class Ownership : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        objectsDestroyed = 0;
        notesDestroyed = 0;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST_F(Ownership, AlternativeObjectIsReleasedThroughItsCount)
{
    // Held by its owner only: it goes with the owner.
    {
        auto* owner = new GeometryObject(nullptr, false);
        owner->SetAlternativeObject(new CountedObject, nullptr);
        delete owner;
        EXPECT_EQ(objectsDestroyed, 1);
    }
    // Also held elsewhere: the owner only gives its reference back; the last holder frees it.
    objectsDestroyed = 0;
    {
        auto* alternative = new CountedObject;
        GeometryObjectReference other(alternative);
        auto* owner = new GeometryObject(nullptr, false);
        owner->SetAlternativeObject(alternative, nullptr);
        delete owner;
        EXPECT_EQ(objectsDestroyed, 0);
        ASSERT_EQ(other->GetReferenceCount(), 1);
    }
    EXPECT_EQ(objectsDestroyed, 1);
}

TEST_F(Ownership, ConsultationNotesStillListedGoWithTheScene)
{
    {
        TestUtil::SceneWithParts scene(nullptr);
        scene.consultationNotes[1] = new TalliedNote(&scene);
        scene.consultationNotes[4] = new TalliedNote(&scene);
    }
    EXPECT_EQ(notesDestroyed, 2);
}

TEST_F(Ownership, VertexOffsetsAreUndoneAndRedone)
{
    GeometryObject o(nullptr, false);
    ASSERT_TRUE(o.CreateVertices(3));
    ASSERT_TRUE(o.CreateFaces(1));
    const Point points[3] = {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}};
    for (uint32_t i = 0; i < 3; ++i)
        o.GetVertices()[i].position = points[i];
    o.GetFaces()[0].a = 0;
    o.GetFaces()[0].b = 1;
    o.GetFaces()[0].c = 2;
    std::map<int32_t, OffsetControl> centres;
    centres[3] = OffsetControl{Point(0, 0, 0), 2.0f};
    o.PrepareVertexOffsetWeights(centres);
    std::map<int32_t, OffsetControl> first;
    first[3] = OffsetControl{Point(0, 0, 4), 0.0f};
    std::map<int32_t, OffsetControl> second;
    second[3] = OffsetControl{Point(0, 2, 0), 0.0f};

    // Recorded into the caller's set (one undo step with whatever else it holds) and, without
    // a set, as a step of its own.
    auto* set = new Mivo::History::HistorySet;
    o.SetVertexOffsets(first, set, true);
    HistoryManager::Instance().AddSet(set);
    o.SetVertexOffsets(second, nullptr, true);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    struct Step
    {
        const char* what;
        bool undo;
        float y0, z0, z1;
        size_t controls;
    };
    const Step steps[] = {
        {"second undone", true, 0.0f, 4.0f, 2.0f, 1},
        {"first undone", true, 0.0f, 0.0f, 0.0f, 0},
        {"first redone", false, 0.0f, 4.0f, 2.0f, 1},
        {"second redone", false, 2.0f, 0.0f, 0.0f, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.undo)
            HistoryManager::Instance().Undo();
        else
            HistoryManager::Instance().Redo();
        EXPECT_FLOAT_EQ(o.GetVertices()[0].offset.y, step.y0);
        EXPECT_FLOAT_EQ(o.GetVertices()[0].offset.z, step.z0);
        EXPECT_FLOAT_EQ(o.GetVertices()[1].offset.z, step.z1);
        EXPECT_EQ(o.GetVertices()[2].offset.z, 0.0f);
        EXPECT_EQ(o.GetParameters().offsetControls.size(), step.controls);
    }
}

} // namespace
