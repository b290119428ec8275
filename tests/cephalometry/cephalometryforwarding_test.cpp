// The view's mouse events reach the tracing of the scene's X-ray picture through the
// scene: a press takes, moves or adds a contour point in the tracing mode only, a move drags
// the taken point over the picture, a release lets it go; choosing an analysis gives a bare
// picture its tracing and hides the jaws in every view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryscenepart.h"
#include "geometry/geometry.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "studies/study.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;

// A picture of 100 x 100 mm in the plane x = 0 (its corners kept in y = 0, drawn turned by
// 90 degrees about z), the scene's X-ray picture; rays come from x = -100 along +x.
class CephalometryForwarding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene = study.GetGeometry(0);
        ASSERT_NE(scene, nullptr);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        scene->GetParameters().xRayIndex = 0;
        scene->Placement().xRayPictureCorners[0] = Point(100, 0, 100);
        scene->Placement().xRayPictureCorners[1] = Point(0, 0, 100);
        scene->Placement().xRayPictureCorners[2] = Point(100, 0, 0);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A tracing on the picture with one contour of two points, (0, 50, 50) and (0, 60, 50).
    Cephalometry* AddTracing()
    {
        auto* tracing = new Cephalometry(scene);
        picture->SetCephalometry(tracing);
        for (const Point& p : {Point(0, 50, 50), Point(0, 60, 50)}) {
            GeometryObjectPoint point;
            point.point = p;
            point.typeCode = -1;
            tracing->AddContourPoint(point, false);
        }
        HistoryManager::Instance().Clear();
        return tracing;
    }

    int Press(float y, float z, bool move)
    {
        return Mivo::Cephalometry::PartOf(scene).CephalometryMousePress(Point(-100, y, z), Vector(200, 0, 0),
                                                                        move);
    }

    Mivo::Studies::Study study{true};
    Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
};

} // namespace

TEST_F(CephalometryForwarding, PressFindsMovesOrAddsInTheTracingModeOnly)
{
    Cephalometry* tracing = AddTracing();
    const std::vector<GeometryObjectPoint>& points = tracing->contours[0]->points;
    struct Row
    {
        const char* what;
        int mode;
        float y, z;
        bool move;
        int active; // the active point before the press
        int result;
        size_t count;    // contour points after the press
        int activeAfter; // the active point after the press
    } rows[] = {
        {"another tool mode", 0, 50.5f, 50.0f, true, -1, 0, 2, -1},
        // Landmarks (28) and erasing (34) are the scene's pick, not a drag of an outline.
        {"placing landmarks", 28, 60.5f, 50.0f, true, -1, 0, 2, -1},
        {"erasing outline points", 34, 60.5f, 50.0f, true, -1, 0, 2, -1},
        {"near a point, moving", 33, 60.5f, 50.0f, true, -1, 8, 2, 1},
        {"near a point, not moving: only taken", 33, 50.5f, 50.0f, false, -1, 0, 2, 0},
        {"away from the points, not moving: added", 33, 20.0f, 20.0f, false, -1, 1, 3, -1},
        {"away, moving without a taken point", 33, 80.0f, 80.0f, true, -1, 0, 3, -1},
        {"away, moving the taken point", 33, 80.0f, 80.0f, true, 2, 8, 3, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        scene->GetParameters().toolMode = row.mode;
        tracing->SetActiveContourPoint(row.active);
        EXPECT_EQ(Press(row.y, row.z, row.move), row.result);
        EXPECT_EQ(points.size(), row.count);
        EXPECT_EQ(tracing->GetActiveContourPoint(), row.activeAfter);
    }
    // The taken point went where the last press was.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[2].point.y, 80.0f, 1e-4);
    EXPECT_NEAR(points[2].point.z, 80.0f, 1e-4);
    EXPECT_NEAR(points[2].point.x, 0.0f, 1e-4);

    // A ray along the picture, or no tracing on the picture: nothing.
    tracing->SetActiveContourPoint(-1);
    EXPECT_EQ(
        Mivo::Cephalometry::PartOf(scene).CephalometryMousePress(Point(-100, 50, 50), Vector(0, 1, 0), false),
        0);
    EXPECT_EQ(points.size(), 3u);
    picture->SetCephalometry(nullptr);
    EXPECT_EQ(Press(20.0f, 20.0f, false), 0);
}

TEST_F(CephalometryForwarding, DragOfTheTakenPointIsOneUndoStepAndReleaseLetsGo)
{
    Cephalometry* tracing = AddTracing();
    scene->GetParameters().toolMode = 33;
    ASSERT_EQ(Press(50.0f, 50.5f, true), 8);
    // The view passes the first move as the one that records.
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseMoveOnPicture(Point(-100, 40, 40), Vector(200, 0, 0),
                                                                     Point(), true);
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseMoveOnPicture(Point(-100, 30, 45), Vector(200, 0, 0),
                                                                     Point(), false);
    const GeometryObjectPoint& moved = tracing->contours[0]->points[0];
    EXPECT_NEAR(moved.point.y, 30.0f, 1e-4);
    EXPECT_NEAR(moved.point.z, 45.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseRelease();
    EXPECT_EQ(tracing->GetActiveContourPoint(), -1);
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseMoveOnPicture(Point(-100, 10, 10), Vector(200, 0, 0),
                                                                     Point(), true);
    EXPECT_NEAR(moved.point.y, 30.0f, 1e-4);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(moved.point.y, 50.0f, 1e-4);
    EXPECT_NEAR(moved.point.z, 50.0f, 1e-4);

    // The whole contour, and its centre alone, follow a move by the pointer's step.
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseMove(Point(0, 0, 0), Point(0, 5, -5), true);
    EXPECT_NEAR(moved.point.Transform(tracing->contours[0]->parameters.placement).y, 55.0f, 1e-4);
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseMoveCurrent(Point(0, 0, 0), Point(0, 1, 2), false);
    EXPECT_EQ(tracing->contours[0]->parameters.centre, Point(0, 6, -3));
}

TEST_F(CephalometryForwarding, NoCurrentPictureNoTracingNothingHappens)
{
    scene->GetParameters().toolMode = 33;
    scene->GetParameters().xRayIndex = 3;
    Point hit;
    EXPECT_FALSE(Mivo::Cephalometry::PartOf(scene).GetPicturePoint(Point(-100, 1, 1), Vector(1, 0, 0), &hit));
    EXPECT_EQ(Press(20.0f, 20.0f, false), 0);
    Mivo::Cephalometry::PartOf(scene).CephalometryMouseRelease();
    Mivo::Cephalometry::PartOf(scene).ChangeCephalometryAnalysis(L"Steiner");
    EXPECT_EQ(picture->GetCephalometry(), nullptr);
    scene->GetParameters().xRayIndex = 0;
    ASSERT_TRUE(Mivo::Cephalometry::PartOf(scene).GetPicturePoint(Point(-100, 1, 2), Vector(1, 0, 0), &hit));
    EXPECT_NEAR(hit.x, 0.0f, 1e-4);
    EXPECT_NEAR(hit.y, 1.0f, 1e-4);
    EXPECT_NEAR(hit.z, 2.0f, 1e-4);
}

TEST_F(CephalometryForwarding, ChangingTheAnalysisTracesABarePictureWithoutJaws)
{
    TestSupport::ViewRecordingObserver observer;
    scene->AddObserver(&observer);
    ASSERT_EQ(picture->GetCephalometry(), nullptr);
    Mivo::Cephalometry::PartOf(scene).ChangeCephalometryAnalysis(L"Steiner");
    Cephalometry* tracing = picture->GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->GetGeometry(), scene);
    EXPECT_EQ(tracing->name, L"Steiner");
    EXPECT_TRUE(scene->IsCephalometryTabShown());
    std::vector<int> views;
    for (const TestSupport::ViewRequest& request : observer.requests) {
        if (request.callback != 8)
            continue;
        views.push_back(request.view);
        EXPECT_FALSE(request.upper);
        EXPECT_FALSE(request.lower);
        EXPECT_NE(request.set, nullptr);
        EXPECT_EQ(request.set, observer.requests.front().set) << "one set for all six";
    }
    EXPECT_EQ(views, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // A second choice keeps the picture's tracing.
    Mivo::Cephalometry::PartOf(scene).ChangeCephalometryAnalysis(L"Ricketts");
    EXPECT_EQ(picture->GetCephalometry(), tracing);
    EXPECT_EQ(tracing->name, L"Ricketts");
    scene->observers.erase(std::remove(scene->observers.begin(), scene->observers.end(), &observer),
                           scene->observers.end());
}
