// The merger of a jaw's teeth, base and attachments per set-up step, on a small generated
// lower jaw: three cubes for teeth on a slab for the base, and one attachment cut out.
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobMerger;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

// In the scene's orientation (each triangle wound the other way round).
GeometryObject* AddObject(Geometry& scene, const Mesh& mesh, int32_t code)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        object->GetFaces()[i].a = mesh.triangles[i][2];
        object->GetFaces()[i].b = mesh.triangles[i][1];
        object->GetFaces()[i].c = mesh.triangles[i][0];
    }
    object->SetType(code);
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

double StoredVolume(const GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const auto& f = object.GetFaces()[j];
        const auto& p = object.GetVertices()[f.c].position;
        const auto& q = object.GetVertices()[f.b].position;
        const auto& r = object.GetVertices()[f.a].position;
        sum += p.x * (double(q.y) * r.z - double(q.z) * r.y) + p.y * (double(q.z) * r.x - double(q.x) * r.z) +
               p.z * (double(q.x) * r.y - double(q.y) * r.x);
    }
    return sum / 6.0;
}

struct LowerJaw
{
    LowerJaw()
    {
        // The base: a slab 0..10 x 0..2 x 0..1; three teeth standing in it, 1 mm apart.
        AddObject(scene, Box(DoublePoint(0, 0, 0), DoublePoint(10, 2, 1), 1), 0x10700);
        for (int k = 0; k < 3; ++k)
            teeth[k] =
                AddObject(scene, Box(DoublePoint(1 + 3 * k, 0.5, 0.5), DoublePoint(2 + 3 * k, 1.5, 2.5), 1),
                          0x12900 + 0x100 * k);
        // An attachment of kind 2 biting 0.25 mm into the middle tooth's front.
        attachment =
            AddObject(scene, Box(DoublePoint(4.25, 0.25, 1.75), DoublePoint(4.75, 0.75, 2.25), 1), 0x12A01);
        attachment->MakeAttachment(0x12A01, teeth[1]);
        attachment->GetParameters().attachmentKind = 2;
        scene.CreateInitialMatrices(nullptr);
        steps[0] = 2; // "Manual setup"
        steps[1] = scene.CreateNamedMatrix(L"Step 2", nullptr);
        steps[2] = scene.CreateNamedMatrix(L"Step 3", nullptr);
        // Each step lifts the teeth by 0.1 mm more; the attachment goes with its tooth.
        for (int s = 0; s < 3; ++s) {
            Mivo::Math::Matrix lift;
            lift.Translate(0.0f, 0.0f, 0.1f * float(s + 1));
            for (GeometryObject* tooth : teeth)
                tooth->SetNamedMatrix(steps[s], lift, nullptr);
            attachment->SetNamedMatrix(steps[s], lift, nullptr);
        }
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* teeth[3] = {nullptr, nullptr, nullptr};
    GeometryObject* attachment = nullptr;
    uint32_t steps[3] = {0, 0, 0};
};

} // namespace

TEST(GeometryJobMerger, EveryStepOfTheLowerJawGetsOneClosedMergedObject)
{
    LowerJaw jaw;
    // Its set-up steps were recorded; the count starts from none.
    Mivo::History::HistoryManager::Instance().Clear();
    const size_t before = jaw.scene.GetGeometryObjects().size();
    GeometryJobMerger merger(&jaw.scene);
    QSignalSpy progress(&merger, &GeometryJobMerger::setProgress);
    QSignalSpy finished(&merger, &GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
    merger.mergeLowerObjects();
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(finished.count(), 1);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toLongLong(), 100);

    const auto& objects = jaw.scene.GetGeometryObjects();
    ASSERT_EQ(objects.size(), before + 3);
    const wchar_t* names[3] = {L"Manual setup lower - merged", L"Step 2 lower - merged",
                               L"Step 3 lower - merged"};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        GeometryObject* merged = objects[before + size_t(s)];
        EXPECT_EQ(merged->GetType(), 0x13100 + s);
        EXPECT_EQ(merged->GetName(), names[s]);
        EXPECT_TRUE(merged->CheckMeshEdges(false));
        // Slab 20, plus each tooth's part above the slab (1.5 mm + the lift), less the
        // attachment's bite (0.5 x 0.25 x 0.5).
        const double lift = 0.1 * (s + 1);
        const double expected = 20.0 + 3.0 * (1.5 + lift) - 0.5 * 0.25 * 0.5;
        EXPECT_NEAR(StoredVolume(*merged), expected, 1e-4);
    }
    // The teeth are back where they stood.
    Mivo::Math::Matrix live;
    jaw.teeth[0]->GetCurrentMatrix(live);
    EXPECT_TRUE(live == Mivo::Math::Matrix());
    // All steps joined the scene as one undo step.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 1);
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(jaw.scene.GetGeometryObjects().size(), before);
    Mivo::History::HistoryManager::Instance().Clear();
}

// A base open underneath, as a scan without base is: the merge closes it over its open edge
// for the union, so that each step is closed and holds what the closed base gives. The base
// itself stays open.
TEST(GeometryJobMerger, AnOpenBaseIsClosedForTheMergeAndGivesTheClosedBasesSteps)
{
    LowerJaw jaw;
    Mivo::History::HistoryManager::Instance().Clear();
    Mesh slab = Box(DoublePoint(0, 0, 0), DoublePoint(10, 2, 1), 1);
    Mesh open;
    open.points = slab.points;
    for (const auto& t : slab.triangles)
        if (!(slab.points[t[0]].z == 0.0 && slab.points[t[1]].z == 0.0 && slab.points[t[2]].z == 0.0))
            open.triangles.push_back(t);
    ASSERT_EQ(open.triangles.size(), slab.triangles.size() - 2);
    GeometryObject* base = jaw.scene.GetGeometryObjectOfType(0x10700);
    ASSERT_NE(base, nullptr);
    base->CreateFaces(uint32_t(open.triangles.size()));
    for (size_t i = 0; i < open.triangles.size(); ++i) {
        base->GetFaces()[i].a = open.triangles[i][2];
        base->GetFaces()[i].b = open.triangles[i][1];
        base->GetFaces()[i].c = open.triangles[i][0];
    }
    ASSERT_FALSE(base->CheckMeshEdges(false));
    const uint32_t baseFaces = base->GetFaceCount();
    const size_t before = jaw.scene.GetGeometryObjects().size();
    GeometryJobMerger merger(&jaw.scene);
    QSignalSpy finished(&merger, &GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
    merger.mergeLowerObjects();
    ASSERT_EQ(errors.count(), 0) << errors.first().at(0).toString().toStdString();
    ASSERT_EQ(finished.count(), 1);
    const auto& objects = jaw.scene.GetGeometryObjects();
    ASSERT_EQ(objects.size(), before + 3);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        GeometryObject* merged = objects[before + size_t(s)];
        EXPECT_TRUE(merged->CheckMeshEdges(false));
        const double lift = 0.1 * (s + 1);
        const double expected = 20.0 + 3.0 * (1.5 + lift) - 0.5 * 0.25 * 0.5;
        EXPECT_NEAR(StoredVolume(*merged), expected, 1e-4);
    }
    EXPECT_EQ(base->GetFaceCount(), baseFaces);
    EXPECT_FALSE(base->CheckMeshEdges(false));
    Mivo::History::HistoryManager::Instance().Clear();
}

TEST(GeometryJobMerger, AJawWithoutUpperTeethReportsNoTeeth)
{
    LowerJaw jaw;
    const size_t before = jaw.scene.GetGeometryObjects().size();
    GeometryJobMerger merger(&jaw.scene);
    QSignalSpy finished(&merger, &GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
    merger.mergeUpperObjects();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(), QString("No teeth"));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(jaw.scene.GetGeometryObjects().size(), before);
}

TEST(GeometryJobMerger, AJoinThatDoesNotCloseFailsTheMergeByNameAndAddsNothing)
{
    // The middle tooth has lost one triangle of its top: every union with it is open.
    LowerJaw jaw;
    Mesh open = Box(DoublePoint(10, 0.5, 0.5), DoublePoint(11, 1.5, 2.5), 1);
    open.triangles.pop_back();
    GeometryObject* broken = AddObject(jaw.scene, open, 0x12C00);
    broken->GetParameters().name = L"Tooth 34";
    const size_t before = jaw.scene.GetGeometryObjects().size();
    GeometryJobMerger merger(&jaw.scene);
    QSignalSpy finished(&merger, &GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
    merger.mergeLowerObjects();
    EXPECT_EQ(finished.count(), 0);
    ASSERT_EQ(errors.count(), 1);
    const QString text = errors.first().at(0).toString();
    EXPECT_TRUE(text.contains("Tooth 34")) << text.toStdString();
    EXPECT_TRUE(text.contains("Manual setup")) << text.toStdString();
    EXPECT_EQ(jaw.scene.GetGeometryObjects().size(), before);
    // The teeth are back where they stood.
    Mivo::Math::Matrix live;
    jaw.teeth[0]->GetCurrentMatrix(live);
    EXPECT_TRUE(live == Mivo::Math::Matrix());
}
