// Superimposing the models of a scene onto a reference by picked pairs: the rigid move, its
// undo, single mode, the point lists and the pair check.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesuperimposition.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "superimpositionscene.h"
#include "support/scenewithparts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using namespace SuperimpositionTest;

namespace {

// The lower jaw's code is the upper jaw's plus 0x10000. These codes alone tell the otherwise
// identical meshes apart, so they decide in each test what moves and what stays.
constexpr int kUpperJaw = 0x0001;
constexpr int kUpperTooth = 0x0B00;
constexpr int kLowerJaw = 0x10001;
constexpr int kReference = 0x20201; // the second compared study's maxilla

// Takes the vertex position as stored, without the object's matrix, and copies the object's type
// code so that the pick can be assigned to a part. The index is not checked and must be below the
// vertex count.
GeometryObjectPoint Pick(const GeometryObject* object, uint32_t vertex)
{
    GeometryObjectPoint p;
    p.point = object->GetVertices()[vertex].position;
    p.typeCode = object->GetType();
    p.faceIndex = 0;
    return p;
}

double AdmeshVolume(const QString& path)
{
    QProcess admesh;
    admesh.start("admesh", {path});
    if (!admesh.waitForFinished(60000) || admesh.exitCode() != 0)
        return -1.0;
    const QString out = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    const QRegularExpressionMatch v = QRegularExpression("Volume\\s*:\\s*(-?[0-9.eE+-]+)").match(out);
    return v.hasMatch() ? v.captured(1).toDouble() : -1.0;
}

// Each test adds copies of one sample jaw to the scene, picks model points and their reference
// partners, runs Superimpose and compares vertex positions. The copies share their vertex order,
// so index i names the same anatomical spot in all of them and jaw.points[i] is the expected
// place.
class SuperimposeScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is a singleton that outlives a test. Without this, steps left by an earlier
        // test would break the absolute undo counts checked below.
        HistoryManager::Instance().Clear();
        jaw = ReadStlMesh(TestUtil::DataPath("sample_upper_10k.stl"));
        // ReadStlMesh returns an empty mesh for a short or truncated file; stopping here keeps the
        // tests from indexing into it.
        ASSERT_GT(jaw.points.size(), 1000u);
        // Collects warnings in messages as "title|text". The lambda holds this, so it must not
        // outlive the fixture.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink =
            [this](const QString& title, const QString& text) { messages.push_back(title + "|" + text); };
    }
    void TearDown() override
    {
        // The sink is static and still points to this fixture; it has to go before the fixture is
        // destroyed.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = nullptr;
        HistoryManager::Instance().Clear();
    }

    // The moved copy as the study's upper jaw and the original as reference model.
    void BuildMovedAndReference()
    {
        // The known move is baked into the vertices, not set as the object's matrix, so the two
        // copies differ in their stored positions.
        moved = AddMesh(scene, kUpperJaw, jaw, KnownMove());
        reference = AddMesh(scene, kReference, jaw);
        ASSERT_TRUE(moved && reference);
    }

    // Picks vertex i on the moved copy and its partner on the reference, off by noise.
    void PickPair(uint32_t i, const Point& noise = Point(0, 0, 0))
    {
        // Points and partners are paired by their position in the two lists, so each call adds one
        // to both.
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(moved, i)));
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(
            reference->GetVertices()[i].position + noise));
    }

    // Root mean square distance between the moved copy as placed in the scene and the original
    // jaw. The object matrix is applied first, so the result covers a move held in the vertices,
    // in the matrix or in both.
    double RmsToOriginal() const
    {
        double sum = 0.0;
        for (uint32_t i = 0; i < moved->GetVertexCount(); ++i) {
            const Point placed = moved->GetVertices()[i].position.Transform(
                scene.Picking().GetGeometryObjectMatrix(kUpperJaw));
            const Point d = placed - jaw.points[i];
            // Summed in double, because adding thousands of small float squares would lose digits.
            sum += double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
        }
        return std::sqrt(sum / moved->GetVertexCount());
    }

    Mesh jaw;
    TestUtil::SceneWithParts scene{nullptr};
    // Both stay null until BuildMovedAndReference runs; tests that add their own meshes do not use
    // them.
    GeometryObject* moved = nullptr;
    GeometryObject* reference = nullptr;
    std::vector<QString> messages;
};

TEST_F(SuperimposeScene, ThreeExactPairsBringTheCopyOntoTheOriginal)
{
    BuildMovedAndReference();
    const uint32_t n = moved->GetVertexCount();
    // The mesh keeps three separate corners per facet, so neighbouring indices lie on one tiny
    // triangle. Thirds of the range spread the picks: with 30000 vertices they are 0, 10000 and
    // 20000.
    for (uint32_t i : {0u, n / 3, (2 * n) / 3})
        PickPair(i);
    // Proves that the copy starts out of place; otherwise the check after the move could pass
    // without any move. The shift of KnownMove alone is about 4.2 long.
    ASSERT_GT(RmsToOriginal(), 1.0);
    scene.Superimposition().Superimpose();
    double worst = 0.0;
    for (uint32_t i = 0; i < n; ++i) {
        const Point placed =
            moved->GetVertices()[i].position.Transform(scene.Picking().GetGeometryObjectMatrix(kUpperJaw));
        // With exact pairs even the worst vertex must fit, which is stricter than a mean over the
        // mesh.
        worst = std::max(worst, double((placed - jaw.points[i]).Length()));
    }
    EXPECT_LT(worst, 0.01);
    // The reference stays where it was; the lists are empty.
    EXPECT_EQ(Positions(*reference), jaw.points);
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 0u);
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 0u);
}

TEST_F(SuperimposeScene, NoisyPairsMoveRigidlyAndUndoIsExact)
{
    BuildMovedAndReference();
    // A scene matrix of its own: the stored transform becomes its inverse.
    Matrix sceneMatrix;
    sceneMatrix.RotateX(-90.0f);
    scene.GetParameters().sceneMatrix = sceneMatrix;
    Matrix ownPlacement;
    // A transform other than identity, so the test also covers an object that was already placed
    // before the superimposition.
    ownPlacement.Translate(0.5f, 0.0f, -0.25f);
    moved->SetMatrix(ownPlacement);
    // Partners of the reference in scene coordinates, as the lower view hands them over.
    const std::vector<Point> before = Positions(*moved);
    const uint32_t n = moved->GetVertexCount();
    // The fixed seed makes the noise repeatable from run to run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
    for (uint32_t k = 0; k < 6; ++k) {
        // Six picks spread over the mesh: with 30000 vertices they are 11, 5011, 10011 and so on
        // up to 25011. Multiplying before dividing keeps the spacing even.
        const uint32_t i = (k * n) / 6 + 11;
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(moved, i)));
        Point target = jaw.points[i];
        target = target + Point(noise(random), noise(random), noise(random));
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(target));
    }
    // Copies, because Superimpose empties both lists and undo is later checked against them.
    const auto pickedPoints = scene.GetParameters().registrationPoints;
    const auto pickedTargets = scene.GetParameters().registrationCounterparts;

    QTemporaryDir dir;
    moved->SetExportFileName(dir.filePath("before.stl").toStdWString());
    ASSERT_TRUE(moved->ExportToSTL(nullptr));
    // Each pick has already recorded a step, so the count is compared relative to this value.
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    scene.Superimposition().Superimpose();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    // The noise moves a target by at most 0.05 per axis, about 0.087 in all, so a good fit stays
    // well under this limit.
    EXPECT_LT(RmsToOriginal(), 0.2);

    // The stored transform is the inverse of the scene matrix.
    Matrix inverse = sceneMatrix;
    ASSERT_TRUE(inverse.Invert());
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(moved->GetMatrix()[k], inverse[k], 1e-9);

    // Rigid: every edge keeps its length, and admesh measures the same volume.
    const std::vector<Point> after = Positions(*moved);
    double worstEdge = 0.0;
    for (uint32_t f = 0; f < moved->GetFaceCount(); ++f) {
        const auto& face = moved->GetFaces()[f];
        const uint32_t c[3] = {face.a, face.b, face.c};
        // Walks the edges 0-1, 1-2 and 2-0; the modulo closes the triangle. A scale or shear in
        // the move would change some of these lengths.
        for (int e = 0; e < 3; ++e) {
            const double a = (before[c[e]] - before[c[(e + 1) % 3]]).Length();
            const double b = (after[c[e]] - after[c[(e + 1) % 3]]).Length();
            worstEdge = std::max(worstEdge, std::fabs(a - b));
        }
    }
    EXPECT_LT(worstEdge, 1e-4);
    moved->SetExportFileName(dir.filePath("after.stl").toStdWString());
    ASSERT_TRUE(moved->ExportToSTL(nullptr));
    const double volumeBefore = AdmeshVolume(dir.filePath("before.stl"));
    const double volumeAfter = AdmeshVolume(dir.filePath("after.stl"));
    // A negative value means no measurement, and the ratio below would then say nothing.
    if (volumeBefore < 0.0 || volumeAfter < 0.0) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    EXPECT_NEAR(volumeAfter / volumeBefore, 1.0, 1e-5);

    // One undo: vertices bit for bit, the transform and both lists.
    HistoryManager::Instance().Undo();
    // Compared exactly. Turning the vertices back with an inverse matrix would leave float
    // rounding errors, so undo has to bring back the stored positions.
    EXPECT_EQ(Positions(*moved), before);
    EXPECT_EQ(moved->GetMatrix(), ownPlacement);
    ASSERT_EQ(scene.GetParameters().registrationPoints.size(), pickedPoints.size());
    EXPECT_EQ(scene.GetParameters().registrationCounterparts, pickedTargets);
    // Redo moves again and empties them.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Positions(*moved), after);
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 0u);
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 0u);
}

TEST_F(SuperimposeScene, SingleModeMovesOnlyThePartOfTheFirstPoint)
{
    GeometryObject* upper = AddMesh(scene, kUpperJaw, jaw);
    GeometryObject* lower = AddMesh(scene, kLowerJaw, jaw);
    // Attachments carry a negative code built from their tooth's: 0x0B00 is 2816, times ten is
    // 28160, and the complement is -28161.
    GeometryObject* attachment = AddMesh(scene, ~(kUpperTooth * 10), jaw);
    const std::vector<Point> original = jaw.points;
    scene.Superimposition().SetSuperimpositionSingleMode(true);
    EXPECT_TRUE(scene.Superimposition().IsSuperimpositionSingleMode());
    // First point on the lower jaw: a later point on the upper jaw is refused.
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(lower, 0)));
    EXPECT_FALSE(scene.Superimposition().AddSuperimpositionPoint(Pick(upper, 1)));
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 1u);
    for (uint32_t i : {100u, 200u})
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(lower, i)));
    // All partners are shifted by the same vector, so the expected move is a plain translation and
    // the lower jaw must change.
    for (uint32_t i : {0u, 100u, 200u})
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(jaw.points[i] + Point(1, 2, 3)));
    scene.Superimposition().Superimpose();
    EXPECT_NE(Positions(*lower), original);
    EXPECT_EQ(Positions(*upper), original);
    EXPECT_EQ(Positions(*attachment), original);
}

TEST_F(SuperimposeScene, SingleModeOnAGroupMovesTheWholeTopGroup)
{
    auto* top = new GeometryGroup(&scene);
    top->SetId(1);
    scene.groups.push_back(top);
    auto* inner = new GeometryGroup(&scene);
    inner->SetId(2);
    // Nests the groups: grouped sits in group 2, which sits in group 1, while lowerInGroup sits
    // directly in group 1. The picks on grouped must therefore be followed up to the top group.
    inner->AccessParameters().groupId = 1;
    scene.groups.push_back(inner);
    GeometryObject* grouped = AddMesh(scene, kUpperTooth, jaw);
    grouped->AccessParameters().groupId = 2;
    GeometryObject* lowerInGroup = AddMesh(scene, kLowerJaw, jaw); // another jaw, same top group
    lowerInGroup->AccessParameters().groupId = 1;
    GeometryObject* loose = AddMesh(scene, kUpperJaw, jaw);
    scene.Superimposition().SetSuperimpositionSingleMode(true);
    for (uint32_t i : {0u, 100u, 200u}) {
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(grouped, i)));
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(jaw.points[i] + Point(0, 0, 4)));
    }
    // A point outside the group is refused.
    EXPECT_FALSE(scene.Superimposition().AddSuperimpositionPoint(Pick(loose, 5)));
    scene.Superimposition().Superimpose();
    EXPECT_NE(Positions(*grouped), jaw.points);
    // Equal meshes under the same move must match exactly, which shows that both got one common
    // transform.
    EXPECT_EQ(Positions(*lowerInGroup), Positions(*grouped));
    EXPECT_EQ(Positions(*loose), jaw.points);
}

TEST_F(SuperimposeScene, OrdinaryRangeLeavesAttachmentsAndComparedModels)
{
    GeometryObject* upper = AddMesh(scene, kUpperJaw, jaw);
    GeometryObject* lower = AddMesh(scene, kLowerJaw, jaw);
    GeometryObject* attachment = AddMesh(scene, ~(kUpperTooth * 10), jaw);
    GeometryObject* compared = AddMesh(scene, kReference, jaw);
    // Single mode is off by default, so picks on the upper jaw alone must carry the lower jaw
    // along.
    for (uint32_t i : {0u, 100u, 200u}) {
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(upper, i)));
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(jaw.points[i] + Point(2, 0, 0)));
    }
    scene.Superimposition().Superimpose();
    EXPECT_NE(Positions(*upper), jaw.points);
    EXPECT_EQ(Positions(*lower), Positions(*upper));
    EXPECT_EQ(Positions(*attachment), jaw.points);
    EXPECT_EQ(Positions(*compared), jaw.points);
}

TEST_F(SuperimposeScene, ComparisonSceneFilesPointsByStudyAndMovesTheFirst)
{
    scene.SetComparisonSceneFlag();
    GeometryObject* first = AddMesh(scene, 0x20001, jaw, KnownMove());
    GeometryObject* firstLower = AddMesh(scene, 0x20101, jaw, KnownMove());
    GeometryObject* second = AddMesh(scene, 0x20201, jaw);
    for (uint32_t i : {0u, 3000u, 6000u}) {
        // The same call files a pick by the study of its object: one on the first study counts as
        // a model point, one on the second as its reference partner.
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(first, i)));
        EXPECT_TRUE(scene.Superimposition().lastSuperimpositionPickWasModel);
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(second, i)));
        EXPECT_FALSE(scene.Superimposition().lastSuperimpositionPickWasModel);
    }
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 3u);
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 3u);
    scene.Superimposition().Superimpose();
    for (uint32_t i = 0; i < first->GetVertexCount(); i += 97) {
        EXPECT_LT((first->GetVertices()[i].position - jaw.points[i]).Length(), 0.01f);
        // The lower model received no picks; it lands on the original because it moves with its
        // study.
        EXPECT_LT((firstLower->GetVertices()[i].position - jaw.points[i]).Length(), 0.01f);
    }
    EXPECT_EQ(Positions(*second), jaw.points);
}

TEST_F(SuperimposeScene, ListEditsAreUndoStepsAndEmptyRemovalsRecordNothing)
{
    GeometryObject* upper = AddMesh(scene, kUpperJaw, jaw);
    HistoryManager& history = HistoryManager::Instance();
    // Removing from empty lists records nothing; clearing them records a step.
    scene.Superimposition().RemoveLastSuperimpositionModelPoint();
    scene.Superimposition().RemoveLastSuperimpositionVolumePoint();
    EXPECT_EQ(history.GetUndoCount(), 0);
    scene.Superimposition().ClearSuperimpositionPoints();
    EXPECT_EQ(history.GetUndoCount(), 1);

    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(upper, 0)));
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(Point(1, 1, 1)));
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(Point(2, 2, 2)));
    // One step from the clearing above and one from each of the three additions.
    EXPECT_EQ(history.GetUndoCount(), 4);
    scene.Superimposition().RemoveLastSuperimpositionVolumePoint();
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 1u);
    scene.Superimposition().RemoveLastSuperimpositionModelPoint();
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 0u);
    // Undo runs backwards: first the model point returns, then the reference point, giving 1 and 2
    // again.
    history.Undo();
    history.Undo();
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 1u);
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 2u);

    // Single mode is an undo step; setting the same value again records nothing.
    const int steps = history.GetUndoCount();
    scene.Superimposition().SetSuperimpositionSingleMode(false);
    EXPECT_EQ(history.GetUndoCount(), steps);
    scene.Superimposition().SetSuperimpositionSingleMode(true);
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    history.Undo();
    EXPECT_FALSE(scene.Superimposition().IsSuperimpositionSingleMode());
}

TEST_F(SuperimposeScene, APairSixMillimetresOffIsSuspicious)
{
    GeometryObject* upper = AddMesh(scene, kUpperJaw, jaw);
    const Point a = jaw.points[0];
    // The second model point lies 10 mm from the first along x.
    GeometryObjectPoint second = Pick(upper, 0);
    // Keeps the type code of a real pick and replaces the position, so the distance is exactly
    // known.
    second.point = a + Point(10, 0, 0);
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(Pick(upper, 0)));
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(a));
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(second));
    // Fewer reference points than model points: no check yet.
    scene.Superimposition().CheckSuperimpositionPoints();
    EXPECT_TRUE(messages.empty());
    // 4 mm off passes, 6 mm off warns.
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(a + Point(14, 0, 0)));
    scene.Superimposition().CheckSuperimpositionPointsSecond();
    EXPECT_TRUE(messages.empty());
    // Takes out the 14 mm partner so that the next one becomes partner of the second model point,
    // not a third entry.
    scene.Superimposition().RemoveLastSuperimpositionVolumePoint();
    ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(a + Point(16, 0, 0)));
    scene.Superimposition().CheckSuperimpositionPointsSecond();
    ASSERT_EQ(messages.size(), 1u);
    // The whole text is compared, so point numbers counted from 1, two decimals and line breaks
    // are all part of the check.
    EXPECT_EQ(messages[0],
              QString("Suspicious points|Distance between point 1 and 2 is\n    10.00 mm on Mivo "
                      "model\n    16.00 mm on volume data (DICOM files)\n\nPlease check if points "
                      "are picked correctly"));
}

} // namespace
