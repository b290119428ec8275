// The surgery panel's scene work: starting and leaving the line tools as one undo step
// each, the cut along the picked line with its fold-back refusal, the plane cuts of a line
// of one or two points and the cut that keeps the inside of an outline, and removing the
// hidden objects in one step.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanfixtures.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/md5.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using MeshBooleanFixtures::Box;
using MeshBooleanFixtures::Mesh;
using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::DoublePoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

GeometryObject* AddStored(Geometry& scene, int code, const Mesh& mesh, bool turnedOver = false)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Face& face = object->GetFaces()[i];
        face.a = mesh.triangles[i][turnedOver ? 0 : 2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][turnedOver ? 2 : 0];
        face.flags = Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

std::array<unsigned char, 16> Digest(const Geometry& scene)
{
    Mivo::Math::MD5 md5;
    scene.CalculateMD5(md5);
    std::array<unsigned char, 16> out{};
    md5.Final(out.data());
    return out;
}

class Surgery : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // Some of everything a tool leaves behind.
    void FillLists()
    {
        auto& p = scene.GetParameters();
        p.viewLinePoints = {Point(1, 2, 3), Point(4, 5, 6)};
        p.pickedPoints.assign(2, Mivo::Math::GeometryObjectPoint());
        p.toolPoints.assign(1, Point(2, 2, 2));
        p.planePoints.assign(1, Point(3, 3, 3));
        p.drillGuideSettings.points.assign(1, Point(4, 4, 4));
        p.toolMode = 26;
    }
    // The line drawn in the view looking down z.
    void DrawLine(const std::vector<Point>& corners)
    {
        scene.GetParameters().toolMode = 1;
        for (const Point& c : corners)
            ASSERT_TRUE(scene.Picking().AddViewLine(Point(c.x, c.y, 50.0f), Vector(0.0f, 0.0f, -1.0f)));
        HistoryManager::Instance().Clear();
    }
    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_F(Surgery, ToolStartersAndCancellersAreOneUndoStepEach)
{
    const struct
    {
        const char* name;
        std::function<void(Geometry&)> run;
        int mode;
        bool allListsEmptied;
    } cases[] = {
        {"StartPickingPoints", [](Geometry& s) { s.Jobs().StartPickingPoints(); }, 1, true},
        {"StartSplitObject", [](Geometry& s) { s.Jobs().StartSplitObject(); }, 6, true},
        {"CancelDrillGuide", [](Geometry& s) { s.Jobs().CancelDrillGuide(); }, 0, true},
        {"CancelPickingPoints", [](Geometry& s) { s.Jobs().CancelPickingPoints(); }, 0, false},
        {"FinishCuttingLine", [](Geometry& s) { s.Jobs().FinishCuttingLine(); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        FillLists();
        c.run(scene);
        const auto& p = scene.GetParameters();
        EXPECT_EQ(p.toolMode, c.mode);
        EXPECT_TRUE(p.viewLinePoints.empty());
        EXPECT_EQ(p.pickedPoints.empty(), c.allListsEmptied);
        EXPECT_EQ(p.toolPoints.empty(), c.allListsEmptied);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetParameters().toolMode, 26);
        EXPECT_EQ(scene.GetParameters().viewLinePoints.size(), 2u);
        EXPECT_EQ(scene.GetParameters().pickedPoints.size(), 2u);
    }
}

TEST_F(Surgery, CancelDrillGuideAndFinishCuttingLineLeaveAnIdleOrLongLineAlone)
{
    // Nothing picked and no tool: no step.
    scene.Jobs().CancelDrillGuide();
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    // A line of three points is a cut outline, not a plane line: it stays.
    scene.GetParameters().toolMode = 1;
    scene.GetParameters().viewLinePoints.assign(3, Point(1, 1, 1));
    scene.Jobs().FinishCuttingLine();
    EXPECT_EQ(scene.GetParameters().toolMode, 1);
    EXPECT_EQ(scene.GetParameters().viewLinePoints.size(), 3u);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}

TEST_F(Surgery, RemoveHiddenObjectsTakesHiddenUngroupedObjectsInOneStep)
{
    const Mesh box = Box(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 1);
    GeometryObject* shown = AddStored(scene, 0x0100, box);
    GeometryObject* hidden = AddStored(scene, 0x0200, box);
    GeometryObject* hiddenToo = AddStored(scene, 0x0300, box);
    GeometryObject* hiddenInGroup = AddStored(scene, 0x0400, box);
    hidden->GetParameters().visible = false;
    hiddenToo->GetParameters().visible = false;
    hiddenInGroup->GetParameters().visible = false;
    hiddenInGroup->GetParameters().groupId = 7;
    // The shown object is selected, so the selection stays valid throughout.
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;

    scene.Jobs().RemoveHiddenObjects();
    EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{shown, hiddenInGroup}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjects().size(), 4u);
    EXPECT_NE(scene.GetGeometryObjectOfType(0x0200), nullptr);
    EXPECT_NE(scene.GetGeometryObjectOfType(0x0300), nullptr);

    // Nothing hidden outside groups: no step.
    HistoryManager::Instance().Clear();
    hidden->GetParameters().visible = true;
    hiddenToo->GetParameters().visible = true;
    scene.Jobs().RemoveHiddenObjects();
    EXPECT_EQ(scene.GetGeometryObjects().size(), 4u);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}

TEST_F(Surgery, CutBySurgeryPointsRefusesNoLineAndAFoldedLine)
{
    AddStored(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    const auto before = Digest(scene);

    // No point: refused.
    EXPECT_FALSE(scene.Jobs().CutBySurgeryPoints(true));
    EXPECT_TRUE(scene.Jobs().IsSurgeryCutOutside());

    // The chord from the last point (5, 0) back to the first (0, 0) lies on y = 0; the
    // middle segment crosses y = 0 at x = 15, beyond the chord: refused, nothing changed.
    DrawLine({Point(0, 0, 0), Point(10, 5, 0), Point(20, -5, 0), Point(5, 0, 0)});
    EXPECT_FALSE(scene.Jobs().CutBySurgeryPoints(false));
    EXPECT_FALSE(scene.Jobs().IsSurgeryCutOutside());
    EXPECT_EQ(Digest(scene), before);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // Three points have no middle segment to fold: the cut runs.
    scene.GetParameters().viewLinePoints.clear();
    DrawLine({Point(-5, -5, 0), Point(5, -5, 0), Point(0, 5, 0)});
    EXPECT_TRUE(scene.Jobs().CutBySurgeryPoints(false));
    EXPECT_NE(Digest(scene), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(Surgery, CutBySurgeryPointsCutsAlongAnUnfoldedLine)
{
    AddStored(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    const auto before = Digest(scene);
    // A square whose middle side lies well away from its closing chord at x = -5.
    DrawLine({Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)});
    EXPECT_TRUE(scene.Jobs().CutBySurgeryPoints(false));
    EXPECT_NE(Digest(scene), before);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Digest(scene), before);
}

namespace {

struct Extent
{
    float low[3] = {1e30f, 1e30f, 1e30f};
    float high[3] = {-1e30f, -1e30f, -1e30f};
};

Extent ExtentOf(const GeometryObject& object)
{
    Extent e;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            e.low[k] = std::min(e.low[k], c[k]);
            e.high[k] = std::max(e.high[k], c[k]);
        }
    }
    return e;
}

} // namespace

TEST_F(Surgery, PlaneCutsAndTheOutsideCutTakeTheAskedSide)
{
    // The box spans -10..10 on every axis; the line is drawn in the front view (looking down
    // z), so a cut leaves z alone. Upper is +y.
    const struct
    {
        const char* name;
        std::vector<Point> line;
        bool outside;
        bool cuts;
        float low[2], high[2]; // x and y left of the box
    } cases[] = {
        {"two points, upper part cut", {Point(-5, 2, 0), Point(5, 2, 0)}, false, true, {-10, -10}, {10, 2}},
        {"drawn the other way", {Point(5, 2, 0), Point(-5, 2, 0)}, false, true, {-10, -10}, {10, 2}},
        {"two points, lower part cut", {Point(-5, 2, 0), Point(5, 2, 0)}, true, true, {-10, 2}, {10, 10}},
        {"slanted line", {Point(-10, -10, 0), Point(10, 10, 0)}, false, true, {-10, -10}, {10, 10}},
        {"one point, across the view", {Point(3, -3, 0)}, false, true, {-10, -10}, {10, -3}},
        {"outline, outside cut",
         {Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)},
         true,
         true,
         {-5, -5},
         {5, 5}},
        // Nothing on the asked side: no cut, nothing changed.
        {"plane above the box", {Point(-5, 20, 0), Point(5, 20, 0)}, false, false, {-10, -10}, {10, 10}},
        {"outline round the box, outside cut",
         {Point(-20, -20, 0), Point(20, -20, 0), Point(20, 20, 0), Point(-20, 20, 0)},
         true,
         false,
         {-10, -10},
         {10, 10}},
        // Everything on the asked side: the object would go, so nothing is cut.
        {"plane below the box, upper part cut",
         {Point(-5, -20, 0), Point(5, -20, 0)},
         false,
         false,
         {-10, -10},
         {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        scene.RemoveGeometryObjectOfType(0x0100, nullptr, true);
        ASSERT_TRUE(scene.GetGeometryObjects().empty());
        AddStored(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = 0x0100;
        scene.GetParameters().viewLinePoints.clear();
        DrawLine(c.line);
        const std::vector<Point> picked = scene.GetParameters().viewLinePoints;
        ASSERT_EQ(picked.size(), c.line.size());
        const auto before = Digest(scene);

        EXPECT_EQ(scene.Jobs().CutBySurgeryPoints(c.outside), c.cuts);
        EXPECT_EQ(scene.Jobs().IsSurgeryCutOutside(), c.outside);
        // The picked line stays for the next cut.
        EXPECT_EQ(scene.GetParameters().viewLinePoints, picked);
        ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
        const Extent e = ExtentOf(*scene.GetGeometryObjects()[0]);
        if (std::string(c.name) == "slanted line") {
            // The upper side of the diagonal, its top-left half, goes.
            const GeometryObject& cut = *scene.GetGeometryObjects()[0];
            for (uint32_t i = 0; i < cut.GetVertexCount(); ++i) {
                const Point& p = cut.GetVertices()[i].position;
                EXPECT_GE(p.x - p.y, -1e-3f);
            }
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(e.low[k], c.low[k], 1e-3f) << "axis " << k;
            EXPECT_NEAR(e.high[k], c.high[k], 1e-3f) << "axis " << k;
        }
        EXPECT_NEAR(e.low[2], -10.0f, 1e-3f);
        EXPECT_NEAR(e.high[2], 10.0f, 1e-3f);
        if (!c.cuts) {
            EXPECT_EQ(Digest(scene), before);
            EXPECT_FALSE(HistoryManager::Instance().CanUndo());
            continue;
        }
        EXPECT_NE(Digest(scene), before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Digest(scene), before);
    }
}

namespace {

// Six times the enclosed volume, signed by the winding.
double SignedVolume(const GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        const Point& a = object.GetVertices()[f.a].position;
        const Point& b = object.GetVertices()[f.b].position;
        const Point& c = object.GetVertices()[f.c].position;
        sum += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) +
               double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
               double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return sum;
}

} // namespace

TEST_F(Surgery, CutsTakeTheSameSideOfAnObjectWoundEitherWay)
{
    // A mesh wound the other way still stands for the same object: the cut leaves the same
    // part of it, wound as it was, not the part of the prism outside it.
    const struct
    {
        const char* name;
        std::vector<Point> line;
        bool outside;
        float low[2], high[2];
        double volume; // of what is left, in cubic units
    } cases[] = {
        {"outline cut",
         {Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)},
         false,
         {-10, -10},
         {10, 10},
         8000.0 - 2000.0},
        {"outline, outside cut",
         {Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)},
         true,
         {-5, -5},
         {5, 5},
         2000.0},
        {"plane cut", {Point(-5, 2, 0), Point(5, 2, 0)}, false, {-10, -10}, {10, 2}, 8000.0 * 12.0 / 20.0},
    };
    for (bool turnedOver : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (turnedOver ? ", wound the other way" : ""));
            HistoryManager::Instance().Clear();
            scene.RemoveGeometryObjectOfType(0x0100, nullptr, true);
            const GeometryObject* original = AddStored(
                scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2), turnedOver);
            const bool wasPositive = SignedVolume(*original) > 0.0;
            scene.GetParameters().selectionIsObject = true;
            scene.GetParameters().selectedObjectType = 0x0100;
            scene.GetParameters().viewLinePoints.clear();
            DrawLine(c.line);
            ASSERT_TRUE(scene.Jobs().CutBySurgeryPoints(c.outside));
            ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
            const GeometryObject& cut = *scene.GetGeometryObjects()[0];
            const Extent e = ExtentOf(cut);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(e.low[k], c.low[k], 1e-3f) << "axis " << k;
                EXPECT_NEAR(e.high[k], c.high[k], 1e-3f) << "axis " << k;
            }
            const double volume = SignedVolume(cut) / 6.0;
            EXPECT_EQ(volume > 0.0, wasPositive);
            EXPECT_NEAR(std::fabs(volume), c.volume, 1e-2 * c.volume);
        }
    }
}
