// Re-orienting the scene without moving anything on screen, and the named matrix sets.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scene/scenemeshes.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneorientation.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using TestSupport::ViewRecordingObserver;

namespace {

// The tests build their own scenes; what they share is the single undo history, emptied around
// each test because the counts checked are absolute.
class SceneMatrix : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// A shift of up to 40 units per axis and three turns, without scale or shear, so the matrix has an
// inverse. The generator is taken by reference, so successive calls give different matrices. C++
// leaves open the order in which the three shift arguments are evaluated, so a seed need not give
// the same matrix with another compiler.
Matrix RandomRigid(std::mt19937& random)
{
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    std::uniform_real_distribution<float> shift(-40.0f, 40.0f);
    Matrix m;
    m.Translate(shift(random), shift(random), shift(random));
    m.RotateZ(angle(random));
    m.RotateY(angle(random));
    m.RotateX(angle(random));
    return m;
}

// Five objects with meshes and own transforms (two jaws, two teeth, a free object) and an
// implant, under a scene matrix that is not the identity.
void BuildScene(Geometry& scene, std::mt19937& random)
{
    const int codes[] = {0x0, 0x10000, Geometry::GetToothTypeCode(0), Geometry::GetToothTypeCode(20),
                         0x20001};
    for (int i = 0; i < 5; ++i) {
        GeometryObject* object = scene.AddGeometryObject(codes[i], L"object");
        // In a helper ASSERT leaves only the helper. The calling test goes on with whatever has
        // been built so far.
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(TestSupport::FillEllipsoid(*object, Point(3.0f * i, -2.0f * i, 1.0f + i), 5.0f, 4.0f,
                                               3.0f, 8, 12));
        object->SetMatrix(RandomRigid(random));
        object->GetParameters().centerPoints[0] = Point(1.0f + i, 2.0f, 3.0f);
        object->GetParameters().centerPoints[1] = Point(-1.0f, 4.0f - i, 0.5f);
    }
    auto* implant = new Mivo::Implants::Implant(&scene);
    implant->parameters.transform = RandomRigid(random);
    implant->SetCurrentPoint(Point(4.0f, 5.0f, 6.0f));
    scene.implants.push_back(implant);
    // Written straight into the parameters, not through SetSceneMatrix, so no object is
    // compensated and no undo step is recorded. The objects are simply seen through this matrix
    // from the start.
    scene.parameters.sceneMatrix = RandomRigid(random);
}

// Each vertex is taken through its object's complete matrix and appended in object and vertex
// order, so two lists from the same scene can be compared entry by entry.
std::vector<Point> WorldVertices(const Geometry& scene)
{
    std::vector<Point> points;
    for (const GeometryObject* object : scene.GetGeometryObjects()) {
        const Matrix world = scene.Picking().GetGeometryObjectMatrix(object->GetType());
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            points.push_back(object->GetVertices()[i].position.Transform(world));
    }
    return points;
}

// Implants are kept apart from the geometry objects, so their place on screen is worked out here
// as scene matrix times own transform, on a copy that leaves the scene unchanged.
Matrix ImplantWorld(const Geometry& scene)
{
    Matrix m = scene.GetSceneMatrix();
    m.Multiply(scene.implants[0]->parameters.transform);
    return m;
}

// Copies of the values an undo must bring back. Take reads the first implant, so the scene must
// hold at least one.
struct Snapshot
{
    Matrix scene;
    std::vector<Matrix> transforms;
    std::vector<Point> centres;
    Matrix implant;
    Point implantPoint;

    static Snapshot Take(const Geometry& g)
    {
        Snapshot s;
        s.scene = g.GetSceneMatrix();
        for (const GeometryObject* object : g.GetGeometryObjects()) {
            s.transforms.push_back(object->GetMatrix());
            s.centres.push_back(object->GetParameters().centerPoints[0]);
            s.centres.push_back(object->GetParameters().centerPoints[1]);
        }
        s.implant = g.implants[0]->parameters.transform;
        s.implantPoint = g.implants[0]->GetCurrentPoint();
        return s;
    }
    // Compares with == and gives no tolerance, since undo is expected to bring back the stored
    // values and not ones recomputed through an inverse matrix.
    void ExpectEqual(const Snapshot& o) const
    {
        EXPECT_TRUE(scene == o.scene);
        ASSERT_EQ(transforms.size(), o.transforms.size());
        for (size_t i = 0; i < transforms.size(); ++i)
            EXPECT_TRUE(transforms[i] == o.transforms[i]) << i;
        for (size_t i = 0; i < centres.size(); ++i)
            EXPECT_TRUE(centres[i] == o.centres[i]) << i;
        EXPECT_TRUE(implant == o.implant);
        EXPECT_TRUE(implantPoint == o.implantPoint);
    }
};

// Keeps the largest deviation along a single axis, not a distance, and reports once instead of
// once per vertex. Lists of different length stop it at once; two empty ones pass.
void ExpectNear(const std::vector<Point>& a, const std::vector<Point>& b, float tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    float worst = 0.0f;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(
            {worst, std::fabs(a[i].x - b[i].x), std::fabs(a[i].y - b[i].y), std::fabs(a[i].z - b[i].z)});
    EXPECT_LT(worst, tolerance);
}

TEST_F(SceneMatrix, NewSceneMatrixKeepsEveryObjectWhereItIsAndUndoesAtOnce)
{
    std::mt19937 random(1234);
    TestUtil::SceneWithParts scene(nullptr);
    BuildScene(scene, random);
    // A tool mode and a picked point are set first, so their reset to 0 and to an empty list can
    // be seen.
    scene.parameters.toolMode = 26;
    scene.parameters.toolPoints.push_back(Point(1.0f, 1.0f, 1.0f));
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    const Snapshot before = Snapshot::Take(scene);
    const std::vector<Point> worldBefore = WorldVertices(scene);
    const Matrix implantBefore = ImplantWorld(scene);

    const Matrix m = RandomRigid(random);
    scene.SetSceneMatrix(m);
    EXPECT_TRUE(scene.GetSceneMatrix() == m);
    ExpectNear(WorldVertices(scene), worldBefore, 1e-4f);
    const Matrix implantAfter = ImplantWorld(scene);
    // The matrix elements are held to 1e-9, while the vertices above get 1e-4 because their
    // coordinates are single-precision floats.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(implantAfter[i], implantBefore[i], 1e-9) << i;
    EXPECT_EQ(scene.parameters.toolMode, 0);
    EXPECT_TRUE(scene.parameters.toolPoints.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls.front(), 15);

    HistoryManager::Instance().Undo();
    Snapshot::Take(scene).ExpectEqual(before);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.GetSceneMatrix() == m);
    ExpectNear(WorldVertices(scene), worldBefore, 1e-4f);

    // The same matrix again changes nothing but is one more undo step.
    const Snapshot now = Snapshot::Take(scene);
    // Setting an equal matrix is not filtered out: it adds a second step. The transforms may pick
    // up rounding on the way, so they are compared with a tolerance.
    scene.SetSceneMatrix(m);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    const Snapshot again = Snapshot::Take(scene);
    for (size_t i = 0; i < now.transforms.size(); ++i)
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(again.transforms[i][k], now.transforms[i][k], 1e-9);
}

TEST_F(SceneMatrix, MatrixWithoutInverseIsRefused)
{
    std::mt19937 random(99);
    TestUtil::SceneWithParts scene(nullptr);
    BuildScene(scene, random);
    const Snapshot before = Snapshot::Take(scene);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // Axes picked along one line: the rotation rows are degenerate.
    Matrix singular;
    // The upper left block holds 1, 2 and 2, 4, whose determinant is 1 * 4 - 2 * 2 = 0, so the
    // matrix has no inverse and no object could be compensated for it.
    singular[0] = 1.0;
    singular[1] = 2.0;
    singular[4] = 2.0;
    singular[5] = 4.0;
    scene.SetSceneMatrix(singular);
    Snapshot::Take(scene).ExpectEqual(before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
    // The same refusal through the orientation call: the axes (1, 0, 0) and (2, 0, 0) are parallel
    // and span no plane.
    scene.Orientation().SetSceneOrientation(Point(1.0f, 2.0f, 3.0f), Mivo::Math::Vector(1.0f, 0.0f, 0.0f),
                              Mivo::Math::Vector(2.0f, 0.0f, 0.0f));
    Snapshot::Take(scene).ExpectEqual(before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneMatrix, OrientationFromTwoAxesIsTranslationTimesInverseRotation)
{
    TestUtil::SceneWithParts scene(nullptr);
    const Mivo::Math::Vector a(0.0f, 2.0f, 0.0f);
    const Mivo::Math::Vector b(0.0f, 0.0f, 3.0f);
    scene.Orientation().SetSceneOrientation(Point(5.0f, 6.0f, 7.0f), a, b);
    Matrix rotation;
    rotation.SetFromAxes(a, b);
    // The second axis goes to the second row of the rotation, so the scene maps it back.
    const Point y = Point(0.0f, 1.0f, 0.0f).Transform(scene.GetSceneMatrix());
    const Point expected = Point(0.0f, 1.0f, 0.0f);
    Matrix inverse = rotation;
    ASSERT_TRUE(inverse.Invert());
    const Point rotated = expected.Transform(inverse);
    // The point is turned by the inverse rotation first and shifted by the origin (5, 6, 7)
    // afterwards. In the other order the shift itself would be turned and the sums would not
    // match.
    EXPECT_NEAR(y.x, rotated.x + 5.0f, 1e-5f);
    EXPECT_NEAR(y.y, rotated.y + 6.0f, 1e-5f);
    EXPECT_NEAR(y.z, rotated.z + 7.0f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(SceneMatrix, NamedMatrixOfTeethOnlyAndTheIdentityWhereAToothKeepsNone)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* jaw = scene.AddGeometryObject(0x0, L"Maxilla");
    GeometryObject* kept = scene.AddGeometryObject(Geometry::GetToothTypeCode(1), L"12");
    GeometryObject* bare = scene.AddGeometryObject(Geometry::GetToothTypeCode(2), L"13");
    Matrix moved;
    moved.Translate(1.0f, 2.0f, 3.0f);
    for (GeometryObject* object : {jaw, kept, bare})
        object->SetMatrix(moved);
    Matrix stored;
    stored.RotateZ(30.0f);
    kept->SetNamedMatrix(7, stored, nullptr);
    jaw->SetNamedMatrix(7, stored, nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    const uint32_t activeBefore = scene.GetActiveId();
    scene.NamedMatrixSets().ApplyNamedMatrixToTeeth(7);
    EXPECT_TRUE(kept->GetMatrix() == stored);
    EXPECT_TRUE(bare->GetMatrix() == Matrix());
    // The jaw keeps a matrix under 7 as well but is no tooth, so it stays put.
    EXPECT_TRUE(jaw->GetMatrix() == moved);
    EXPECT_EQ(scene.GetActiveId(), activeBefore);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());

    scene.NamedMatrixSets().StoreObjectMatrixAsNamed1(jaw);
    EXPECT_TRUE(jaw->GetNamedMatrix(1) == moved);
    scene.NamedMatrixSets().StoreObjectMatrixAsNamed1(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneMatrix, SelectingANamedSetRecordsOneStepOrIntoTheCallersSet)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* tooth = scene.AddGeometryObject(Geometry::GetToothTypeCode(3), L"14");
    scene.CreateInitialMatrices(nullptr);
    const uint32_t initial = scene.GetInitialId();
    const uint32_t manual = scene.GetActiveId();
    Matrix moved;
    moved.Translate(0.0f, 0.0f, 4.0f);
    // The matrix is stored under the active id and also made current, so selecting that id later
    // must bring back the same shift.
    tooth->SetNamedMatrix(manual, moved, nullptr);
    tooth->SetMatrix(moved);
    scene.parameters.interproximalContacts.contacts.resize(3);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);

    Mivo::History::HistorySet set;
    scene.NamedMatrixSets().SelectNamedMatrix(static_cast<int>(initial), &set);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The caller's set takes the records, so neither an undo step nor a notification appears. The
    // contacts, three entries before, are dropped along with the change.
    EXPECT_GE(set.GetCount(), 2);
    EXPECT_EQ(scene.GetActiveId(), initial);
    EXPECT_TRUE(scene.parameters.interproximalContacts.contacts.empty());

    // With no set given the call commits one step of its own and notifies modified, scene changed
    // and actions changed, in that order.
    scene.NamedMatrixSets().SelectNamedMatrix(static_cast<int>(manual), nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 1, 2}));
    EXPECT_TRUE(tooth->GetMatrix() == moved);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetActiveId(), initial);

    observer.Reset();
    // It is the initial id that changes here, whatever the method's name suggests; the undo puts
    // the old id back.
    scene.NamedMatrixSets().SetFinalNamedMatrixIndex(static_cast<int>(manual), nullptr);
    EXPECT_EQ(scene.GetInitialId(), manual);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 1, 2}));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetInitialId(), initial);
}

} // namespace
