// Creating a tooth contour from picked points on a generated jaw, and undoing it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contourfixtures.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/log.h"

using namespace ContourTest;
using Mivo::Contours::ToothContour;
using Mivo::History::HistoryManager;

namespace {

// Winding number of the closed polygon (x, y) around c.
int Winding(const std::vector<GeometryObjectPoint>& pts, double cx, double cy)
{
    // Adds up the signed angle each edge spans as seen from (cx, cy), using atan2 of the cross and
    // dot products of the two corner vectors. The modulo joins the last point to the first. A
    // square around the centre gives four quarter turns, 2 pi in total, so 1 or -1 by direction; a
    // centre outside gives 0, and so does an empty list.
    double total = 0.0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i].point;
        const auto& b = pts[(i + 1) % pts.size()].point;
        total += std::atan2((a.x - cx) * (b.y - cy) - (a.y - cy) * (b.x - cx),
                            (a.x - cx) * (b.x - cx) + (a.y - cy) * (b.y - cy));
    }
    return int(std::lround(total / (2 * M_PI)));
}

// Projects the offset from corner a onto the unit normal of the face that p names. This measures
// distance to the unbounded plane, so a point beside the triangle but level with it still gives 0.
// p.faceIndex must be in range, and the face needs a non-zero area because l divides the result.
double DistanceToFacePlane(const GeometryObject& object, const GeometryObjectPoint& p)
{
    const Mivo::Geometry::Face& f = object.GetFaces()[p.faceIndex];
    const Point& a = object.GetVertices()[f.a].position;
    const Point& b = object.GetVertices()[f.b].position;
    const Point& c = object.GetVertices()[f.c].position;
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    return std::fabs(((p.point.x - a.x) * nx + (p.point.y - a.y) * ny + (p.point.z - a.z) * nz) / l);
}

// points and faces keep the mesh as it was read, in the same order as the arrays of jaw, so an
// index into one is valid in the other. PickAroundTooth11 depends on that.
struct JawScene
{
    QTemporaryDir dir;
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* jaw = nullptr;
    std::vector<Point> points;
    std::vector<Triangle> faces;
    const double cx = kTooth11X, cy = kTooth11Y;

    bool Load(int triangles)
    {
        // The history is one shared instance, so steps left by an earlier test would upset the
        // CanUndo checks.
        HistoryManager::Instance().Clear();
        const QString stl = MakeSampleJaw(dir, "upper", triangles);
        if (stl.isEmpty() || !ReadStl(stl, points, faces))
            return false;
        jaw = AddMesh(scene, 0x0000, points, faces);
        return jaw != nullptr;
    }
};

} // namespace

TEST(ContourCreation, SixPointsAroundTooth11)
{
    JawScene s;
    if (!s.Load(30000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    auto* contour = new ToothContour(&s.scene, 0);
    contour->SetNameFromToothIndex(0);
    s.scene.toothContours[0] = contour;
    // The picks come in 60 degree steps from 30 to 330, so their order already runs once round the
    // crown.
    for (const GeometryObjectPoint& p : PickAroundTooth11(s.points, s.faces, *s.jaw))
        contour->AppendPoint(p, false, nullptr);
    // A copy, because the job replaces contour->points and the undo is compared with the picks.
    const std::vector<GeometryObjectPoint> picked = contour->points;
    s.scene.GetParameters().activeTooth = 0;
    // Any non-zero mode would do: the job must bring it to 0 and the undo must bring this value
    // back.
    s.scene.GetParameters().toolMode = 23;
    ASSERT_EQ(Mivo::Brackets::ItemsOf(s.scene).GetToothBracket(0), nullptr);

    Mivo::Geometry::GeometryJobContour job(&s.scene);
    job.SetParams(false, false, false, true, false, false, false, nullptr, true);
    job.Run(nullptr, L"Creating tooth contour...");
    ASSERT_TRUE(job.IsOk());

    EXPECT_TRUE(contour->IsFinished());
    ASSERT_GT(contour->points.size(), 20u);
    for (const GeometryObjectPoint& p : contour->points) {
        // Fatal on failure, since DistanceToFacePlane indexes the face array with this value.
        ASSERT_LT(p.faceIndex, s.jaw->GetFaceCount());
        EXPECT_EQ(p.typeCode, 0);
        EXPECT_LT(DistanceToFacePlane(*s.jaw, p), 1e-3);
    }
    // Either direction is accepted, but the contour must go round the crown centre exactly once.
    EXPECT_EQ(std::abs(Winding(contour->points, s.cx, s.cy)), 1);
    EXPECT_EQ(s.scene.GetToolMode(), 0);
    const Mivo::Brackets::Bracket* bracket = Mivo::Brackets::ItemsOf(s.scene).GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    const Point e0 = bracket->GetSettings().GetAxisLinePoint(0);
    const Point e1 = bracket->GetSettings().GetAxisLinePoint(1);
    EXPECT_NEAR(std::hypot(std::hypot(e0.x - e1.x, e0.y - e1.y), e0.z - e1.z), 22.0, 1e-3);
    // The axis follows the mean inward normal: its second end lies 10 into the upper jaw
    // (upwards), its first 12 out past the crown.
    EXPECT_LT(e0.z, e1.z);

    // One undo restores the six picked points and the unfinished state.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(contour->IsFinished());
    // Fatal on failure, because the loop below indexes both lists by the same i.
    ASSERT_EQ(contour->points.size(), picked.size());
    for (size_t i = 0; i < picked.size(); ++i) {
        EXPECT_EQ(contour->points[i].point.x, picked[i].point.x) << i;
        EXPECT_EQ(contour->points[i].faceIndex, picked[i].faceIndex) << i;
    }
    EXPECT_EQ(s.scene.GetToolMode(), 23);
    HistoryManager::Instance().Clear();
}

TEST(ContourCreation, RefusalsAndFailures)
{
    JawScene s;
    if (!s.Load(6000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    // No contour for the active tooth: the job fails at once.
    s.scene.GetParameters().activeTooth = 0;
    {
        // The scene does hold a contour, but for tooth 3 while tooth 0 is active, so the job may
        // not fall back on another tooth's contour.
        auto* other = new ToothContour(&s.scene, 3);
        other->AppendPoint(PickAroundTooth11(s.points, s.faces, *s.jaw)[1], false, nullptr);
        s.scene.toothContours[3] = other;
        Mivo::Geometry::GeometryJobContour job(&s.scene);
        job.SetParams(false, false, false, true, false, false, false, nullptr, true);
        job.Run(nullptr, L"Creating tooth contour...");
        EXPECT_FALSE(job.IsOk());
        EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    }
    // A finished contour is left alone and reported as success.
    auto* done = new ToothContour(&s.scene, 0);
    done->AppendPoint(PickAroundTooth11(s.points, s.faces, *s.jaw)[1], false, nullptr);
    done->SetFinished(true);
    s.scene.toothContours[0] = done;
    Mivo::Geometry::GeometryJobContour again(&s.scene);
    // Called directly rather than through Run; the point count staying at 1 shows the finished
    // contour was not rebuilt.
    EXPECT_TRUE(again.CreateToothContour(nullptr, 0));
    EXPECT_EQ(done->points.size(), 1u);

    // Points that all land on one vertex give no path: the job fails, logs and rolls back.
    done->SetFinished(false);
    done->AppendPoint(done->points[0], false, nullptr);
    const std::vector<GeometryObjectPoint> before = done->points;
    std::vector<std::string> log;
    // The handler holds a reference to the local log, so it must be replaced before log goes out
    // of scope.
    Mivo::Utils::SetLogHandler([&log](const std::string& text) { log.push_back(text); });
    Mivo::Geometry::GeometryJobContour failing(&s.scene);
    failing.SetParams(false, false, false, true, false, false, false, nullptr, true);
    failing.Run(nullptr, L"Creating tooth contour...");
    Mivo::Utils::SetLogHandler({});
    EXPECT_FALSE(failing.IsOk());
    EXPECT_NE(std::find(log.begin(), log.end(), "GeometryJobContour::CreateToothContourManualMode() failed"),
              log.end());
    EXPECT_FALSE(done->IsFinished());
    EXPECT_EQ(done->points.size(), before.size());
    // A rolled back job must leave no step behind, or the user could undo something that never
    // took effect.
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}
