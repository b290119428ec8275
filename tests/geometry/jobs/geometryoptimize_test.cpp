// Optimising the selected object of a scene: the object is replaced by the job's result as
// one undo step, and nothing changes when there is nothing to optimise.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanfixtures.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

// Gives each test a scene with one sphere that carries a known type code, name and colour, so that
// a test can select it by type and recognise what the result took over.
class OptimizeObject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by all tests, so steps left by an earlier one would
        // spoil the undo counts.
        HistoryManager::Instance().Clear();
        const MeshBooleanFixtures::Mesh mesh =
            MeshBooleanFixtures::Sphere(5.0, 40, 40, Mivo::Math::DoublePoint(0, 0, 0));
        source = new GeometryObject(&scene, false);
        source->SetTypeCode(0x0100);
        source->CreateVertices(uint32_t(mesh.points.size()));
        source->CreateFaces(uint32_t(mesh.triangles.size()));
        for (size_t i = 0; i < mesh.points.size(); ++i)
            source->GetVertices()[i].position =
                Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
        for (size_t i = 0; i < mesh.triangles.size(); ++i) {
            source->GetFaces()[i].a = mesh.triangles[i][0];
            source->GetFaces()[i].b = mesh.triangles[i][1];
            source->GetFaces()[i].c = mesh.triangles[i][2];
        }
        // Normals and bounds are derived from the mesh, so this has to wait until positions and
        // face indices are filled in.
        source->CalculateNormals();
        source->UpdateBoundBox();
        source->GetParameters().name = L"Crown";
        source->GetParameters().color = Mivo::Geometry::ColorRGBA(0.2f, 0.4f, 0.6f, 1.0f);
        source->AddObserver(&scene);
        scene.AppendGeometryObject(source);
    }
    void TearDown() override
    {
        // The switch is static and would outlast the test that set it. Resetting it here also
        // works when an ASSERT has ended the test early.
        Mivo::Geometry::SceneJobs::SetOptimizeJobUnavailableForTests(false);
        // Runs while the scene member still exists, so no undo step outlives the scene it was made
        // for.
        HistoryManager::Instance().Clear();
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* source = nullptr;
};

} // namespace

// The two refusals are tested apart: first without a selection while the job is available, then
// with a valid selection while it is not.
TEST_F(OptimizeObject, NothingSelectedOrNoJobChangesNothing)
{
    scene.GetParameters().selectionIsObject = false;
    EXPECT_FALSE(scene.Jobs().OptimizeObject(20000, 7.0, 0.15));
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    Mivo::Geometry::SceneJobs::SetOptimizeJobUnavailableForTests(true);
    EXPECT_FALSE(scene.Jobs().OptimizeObject(20000, 7.0, 0.15));
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    // Comparing pointers shows that the very same object stayed, not an equal copy.
    EXPECT_EQ(scene.GetGeometryObjects().front(), source);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(OptimizeObject, TheSelectedObjectIsReplacedAsOneUndoStep)
{
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    // An ASSERT, because the checks below make no sense without a replaced object.
    ASSERT_TRUE(scene.Jobs().OptimizeObject(1000, 7.0, 0.15));
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    GeometryObject* result = scene.GetGeometryObjects().front();
    EXPECT_NE(result, source);
    EXPECT_EQ(result->GetName(), L"Crown");
    // Blue is 0.6 in the source and differs from red and green, so swapped channels would show up
    // too.
    EXPECT_FLOAT_EQ(result->GetParameters().color.blue, 0.6f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    // A single Undo has to bring back the original object itself, which means the replacement must
    // not destroy it while the step exists.
    EXPECT_EQ(scene.GetGeometryObjects().front(), source);
}
