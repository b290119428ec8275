// Point-pair registration of the models: the rigid move and its undo, and the check of the
// newest pair against its predecessor.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesuperimposition.h"
#include "geometry/superimposition/superimpositionscene.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using namespace SuperimpositionTest;

namespace {

// Registration runs on two parallel lists in the scene's parameters: points picked on a model and
// their counterparts, matched by index. The tests fill them, through the adding calls or by
// assignment, then run the rigid move or the distance check. They judge the outcome by vertex
// positions, by the number of undo steps and by the messages caught on the way. The history is one
// shared instance and the message sink is static, so the fixture resets both around each test.
constexpr int kRegistrationUpperJaw = 0x0001;
constexpr int kRegistrationLowerJaw = 0x10001;

// The face index is fixed at 0 whatever the position, so a point made here carries a usable place
// and type code, but says nothing about the face it lies on.
GeometryObjectPoint Picked(int code, const Point& p)
{
    GeometryObjectPoint point;
    point.point = p;
    point.typeCode = code;
    point.faceIndex = 0;
    return point;
}

class Registration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Steps left by an earlier test would add to the absolute undo counts checked below.
        HistoryManager::Instance().Clear();
        // The sink keeps a pointer to this fixture and appends to both vectors at once, so equal
        // indices in titles and texts belong to the same message.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = [this](const QString& title,
                                                                                  const QString& text) {
            titles.push_back(title);
            texts.push_back(text);
        };
    }
    void TearDown() override
    {
        // The sink must go before the fixture does, because it would otherwise write into
        // destroyed vectors when the next message comes.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = nullptr;
        HistoryManager::Instance().Clear();
    }

    // Largest distance of the object's placed vertices from the given positions.
    double WorstDistance(const GeometryObject& object, const std::vector<Point>& target) const
    {
        // The matrix is looked up by type code, not by object, so the object has to be the one
        // that stands in the scene under its code.
        const Matrix placement = scene.Picking().GetGeometryObjectMatrix(object.GetType());
        double worst = 0.0;
        // Vertices and targets are matched by index without a bounds check: the target needs at
        // least as many entries as the object has vertices, in the same order.
        for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
            worst = std::max(worst, double((object.GetVertices()[i].position.Transform(placement) -
                                            target[i]).Length()));
        return worst;
    }

    TestUtil::SceneWithParts scene{nullptr};
    std::vector<QString> titles;
    std::vector<QString> texts;
};

// Both jaws are the same mesh under the same move, but pairs are picked on the upper one only. The
// lower jaw can reach its old place only if the registration carries it along.
TEST_F(Registration, FourPairsUnderARigidMoveBringBothJawsBackAndUndoIsOneStep)
{
    const Mesh jaw = ReadStlMesh(TestUtil::DataPath("sample_upper_10k.stl"));
    // Guards against a failed read and keeps the fixed index 5 and the fractions of n apart.
    ASSERT_GT(jaw.points.size(), 1000u);
    GeometryObject* upper = AddMesh(scene, kRegistrationUpperJaw, jaw, KnownMove());
    GeometryObject* lower = AddMesh(scene, kRegistrationLowerJaw, jaw, KnownMove());
    ASSERT_TRUE(upper && lower);
    // The undo is measured against these positions, not against the file's.
    const std::vector<Point> movedUpper = Positions(*upper);
    const std::vector<Point> movedLower = Positions(*lower);

    // Four spread pairs: a vertex of the moved copy and where it stood before the move.
    const uint32_t n = upper->GetVertexCount();
    // With 1000 vertices this takes 5, 250, 500 and 750. The pairs are right only while the object
    // keeps the vertex order of the mesh.
    for (uint32_t i : {5u, n / 4, n / 2, (3 * n) / 4}) {
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionPoint(
            Picked(kRegistrationUpperJaw, upper->GetVertices()[i].position)));
        ASSERT_TRUE(scene.Superimposition().AddSuperimpositionTargetPoint(jaw.points[i]));
    }
    // Copies, since the registration empties both lists and the undo has to refill them.
    const auto points = scene.GetParameters().registrationPoints;
    const auto targets = scene.GetParameters().registrationCounterparts;
    // Without a real displacement at the start, the small limits below would hold even if nothing
    // moved.
    ASSERT_GT(WorstDistance(*upper, jaw.points), 1.0);

    // Adding the pairs may have left steps of its own, so only the difference is checked.
    const int steps = HistoryManager::Instance().GetUndoCount();
    scene.Superimposition().Superimpose();
    EXPECT_LT(WorstDistance(*upper, jaw.points), 1e-4);
    EXPECT_LT(WorstDistance(*lower, jaw.points), 1e-4);
    EXPECT_EQ(scene.GetSuperimpositionModelPointCount(), 0u);
    EXPECT_EQ(scene.GetSuperimpositionVolumePointCount(), 0u);
    EXPECT_TRUE(titles.empty());
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

    HistoryManager::Instance().Undo();
    for (const auto& [object, before] : {std::make_pair(upper, movedUpper), std::make_pair(lower, movedLower)}) {
        const std::vector<Point> now = Positions(*object);
        ASSERT_EQ(now.size(), before.size());
        double worst = 0.0;
        for (size_t i = 0; i < now.size(); ++i)
            worst = std::max(worst, double((now[i] - before[i]).Length()));
        EXPECT_LT(worst, 1e-5);
    }
    // The size is asserted first because the loop indexes the restored list by the old length.
    ASSERT_EQ(scene.GetParameters().registrationPoints.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(scene.GetParameters().registrationPoints[i].point, points[i].point);
        EXPECT_EQ(scene.GetParameters().registrationPoints[i].typeCode, points[i].typeCode);
    }
    EXPECT_EQ(scene.GetParameters().registrationCounterparts, targets);
}

// The comparison is exact, so not even a rounding-sized move is accepted when there is nothing to
// fit.
TEST_F(Registration, WithoutPairsTheSnapshotIsStillOneStepAndTheModelsStay)
{
    const Mesh jaw = ReadStlMesh(TestUtil::DataPath("sample_upper_10k.stl"));
    GeometryObject* upper = AddMesh(scene, kRegistrationUpperJaw, jaw);
    ASSERT_NE(upper, nullptr);
    scene.Superimposition().Superimpose();
    EXPECT_EQ(Positions(*upper), jaw.points);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// Each case compares the 10 mm between two model points with the length between their
// counterparts. A difference of exactly 5 mm stays silent in both directions, while 5.01 mm warns.
TEST_F(Registration, APairIsSuspiciousOnlyBeyondFiveMillimetres)
{
    // The model is turned by its own matrix, so its distances carry rounding noise.
    GeometryObject* model = scene.AddGeometryObject(kRegistrationUpperJaw, L"model");
    ASSERT_NE(model, nullptr);
    Matrix turn;
    turn.RotateZ(30.0f);
    turn.Translate(3.0f, -7.0f, 1.5f);
    model->SetMatrix(turn);
    GeometryObject* second = scene.AddGeometryObject(0x20201, L"second study");
    ASSERT_NE(second, nullptr);

    const Point p0(12.25f, -31.5f, 4.75f);
    const Point step(6.0f, 8.0f, 0.0f); // 10 mm on the model
    const Point q0(-40.5f, 22.25f, 13.0f);
    const struct
    {
        const char* what;
        bool compared;
        float volumeDistance;
        bool warns;
    } cases[] = {
        {"5.00 mm longer", false, 15.0f, false},
        {"5.00 mm shorter", false, 5.0f, false},
        {"5.01 mm longer", false, 15.01f, true},
        {"5.01 mm shorter", false, 4.99f, true},
        {"compared studies, 5.00 mm", true, 15.0f, false},
        {"compared studies, 5.01 mm", true, 15.01f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.comparisonScene = c.compared ? 1 : 0;
        // Cleared for each case, so the counts don't add up and the texts of the last case remain
        // for the check after the loop.
        titles.clear();
        texts.clear();
        auto& parameters = scene.GetParameters();
        parameters.registrationPoints = {Picked(kRegistrationUpperJaw, p0), Picked(kRegistrationUpperJaw, p0 + step)};
        // The step is scaled to the wanted length: 15.01 gives the factor 1.501, so the offset is
        // (9.006, 12.008, 0) and 15.01 mm long.
        parameters.registrationCounterparts = {q0, q0 + step * (c.volumeDistance / 10.0f)};
        // The check runs once with each flag value, and a suspicious pair has to be reported both
        // times, hence two messages.
        scene.Superimposition().UpdateSuperimposition(true);
        scene.Superimposition().UpdateSuperimposition(false);
        ASSERT_EQ(titles.size(), c.warns ? 2u : 0u);
        for (const QString& title : titles)
            EXPECT_EQ(title, "Suspicious points");
    }
    // The texts name the pair and both distances.
    EXPECT_EQ(texts[0], QString("Distance between point 1 and 2 is\n    10.00 mm on first compared study\n"
                                "    15.01 mm on second compared study\n\nPlease check if points are "
                                "picked correctly"));
}

} // namespace
