// The stages of the teeth segmentation: accepting the contours, the two saved contour sets
// and taking the cut back; each undone to the objects, contours and stage before it.
#include "contours/contourjobrequest.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesegmentation.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Mivo::Contours::ToothContour;
using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

GeometryObjectPoint At(float x)
{
    GeometryObjectPoint p;
    p.point = Point(x, 2.0f * x, 3.0f);
    p.typeCode = 0;
    p.faceIndex = uint32_t(x);
    return p;
}

// The contour map as tooth -> (finished, x of every point).
using ContourState = std::map<int, std::pair<bool, std::vector<float>>>;

ContourState StateOf(const std::map<int32_t, ToothContour*>& map)
{
    ContourState state;
    for (const auto& entry : map) {
        std::vector<float> xs;
        for (const GeometryObjectPoint& p : entry.second->points)
            xs.push_back(p.point.x);
        state[entry.first] = {entry.second->IsFinished(), xs};
    }
    return state;
}

class ContourStages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&observer);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::Geometry::ContourJobRequest::SetRunnerForTests(nullptr);
    }

    // A tetrahedron standing for a model or a tooth.
    GeometryObject* AddObject(int code)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(4);
        object->CreateFaces(4);
        const Point corners[4] = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)};
        for (int i = 0; i < 4; ++i)
            object->GetVertices()[i].position = corners[i];
        const uint32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
        for (int i = 0; i < 4; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        object->AddObserver(&scene);
        scene.objects.push_back(object);
        return object;
    }

    // Replaces (and deletes) a contour the map holds under the tooth.
    ToothContour* AddContour(int tooth, std::vector<float> xs, bool finished)
    {
        RemoveContour(tooth);
        auto* contour = new ToothContour(&scene, tooth);
        for (float x : xs)
            contour->points.push_back(At(x));
        contour->SetFinished(finished);
        scene.toothContours[tooth] = contour;
        return contour;
    }

    void RemoveContour(int tooth)
    {
        const auto it = scene.toothContours.find(tooth);
        if (it == scene.toothContours.end())
            return;
        delete it->second;
        scene.toothContours.erase(it);
    }

    // The jaws 0x0 and 0x10000 are kept as the pre-cut objects, then replaced by two
    // teeth, as the contour panel and the cut leave them; stage 5.
    void CutJaws()
    {
        upperJaw = AddObject(0x0000);
        lowerJaw = AddObject(0x10000);
        Mivo::Contours::PartOf(scene).SavePreCutObjects();
        for (GeometryObject* jaw : {upperJaw, lowerJaw}) {
            jaw->ClearObservers();
            jaw->Release();
        }
        scene.objects.clear();
        tooth11 = AddObject(0x0100);
        tooth41 = AddObject(0x11800);
        scene.GetParameters().segmentationStage = 5;
    }

    // Declared before the scene, so that it outlives it.
    TestSupport::RecordingGeometryObserver observer;
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upperJaw = nullptr;
    GeometryObject* lowerJaw = nullptr;
    GeometryObject* tooth11 = nullptr;
    GeometryObject* tooth41 = nullptr;
};

} // namespace

// Accepting empties only the open contours, keeps a copy of every contour as it was, and
// enters contour editing; undo gives the points back in their order.
TEST_F(ContourStages, AcceptingEmptiesOpenContoursAndUndoGivesTheirPointsBack)
{
    AddContour(0, {1, 2, 3, 4, 5}, true);
    AddContour(17, {6, 7, 8}, false);
    scene.GetParameters().segmentationStage = 2;
    scene.GetParameters().toolMode = 23;
    scene.GetParameters().activeTooth = 17;
    const ContourState before = StateOf(scene.toothContours);

    auto* set = new HistorySet();
    Mivo::Contours::PartOf(scene).AcceptContours(set);
    HistoryManager::Instance().AddSet(set);

    EXPECT_EQ(StateOf(scene.toothContours),
              (ContourState{{0, {true, {1, 2, 3, 4, 5}}}, {17, {false, {}}}}));
    EXPECT_EQ(StateOf(scene.loadedToothContours), before);
    EXPECT_NE(scene.loadedToothContours[0], scene.toothContours[0]);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 3);
    EXPECT_EQ(scene.GetParameters().toolMode, 0);
    EXPECT_EQ(scene.GetParameters().activeTooth, 99999);
    EXPECT_EQ(scene.GetParameters().pickedTooth, 99999);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 2, 0}));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(StateOf(scene.toothContours), before);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(scene.GetParameters().toolMode, 23);
    EXPECT_EQ(scene.GetParameters().activeTooth, 17);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(StateOf(scene.toothContours),
              (ContourState{{0, {true, {1, 2, 3, 4, 5}}}, {17, {false, {}}}}));
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 3);
}

// Both saved sets come back as copies under their keys; undo gives back exactly the
// contours that were there, and the saved set stays as it was.
TEST_F(ContourStages, RestoringASavedSetIsUndoneToTheContoursBefore)
{
    // The contouring job itself is not what is tested: it builds nothing here.
    Mivo::Geometry::ContourJobRequest::SetRunnerForTests(
        [](Geometry&, Mivo::Geometry::ContourJobRequest& request) { request.ok = false; });
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted set" : "set before contouring");
        for (int tooth : {3, 9, 20})
            RemoveContour(tooth);
        ToothContour* kept = AddContour(3, {1, 2, 3, 4}, true);
        AddContour(20, {5, 6, 7, 8}, false);
        if (accepted) {
            auto* set = new HistorySet();
            Mivo::Contours::PartOf(scene).AcceptContours(set);
            HistoryManager::Instance().AddSet(set);
            // Its point records name contour 20, which goes below.
            HistoryManager::Instance().Clear();
        } else {
            EXPECT_FALSE(Mivo::Contours::PartOf(scene).CreateContours(nullptr));
        }
        const ContourState saved = StateOf(accepted ? scene.loadedToothContours : scene.jobToothContours);
        // The user goes on: one contour removed, another one begun.
        RemoveContour(20);
        AddContour(9, {9, 10, 11}, false);
        const ContourState before = StateOf(scene.toothContours);
        const std::map<int32_t, ToothContour*> pointersBefore = scene.toothContours;

        auto* set = new HistorySet();
        if (accepted)
            Mivo::Contours::PartOf(scene).RestoreAcceptedContours(set);
        else
            Mivo::Contours::PartOf(scene).RestoreContoursBeforeContouring(set);
        HistoryManager::Instance().AddSet(set);
        EXPECT_EQ(StateOf(scene.toothContours), saved);
        EXPECT_NE(scene.toothContours[3], kept);
        EXPECT_EQ(StateOf(accepted ? scene.loadedToothContours : scene.jobToothContours), saved);

        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.toothContours, pointersBefore);
        EXPECT_EQ(StateOf(scene.toothContours), before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(StateOf(scene.toothContours), saved);
        HistoryManager::Instance().Clear();
    }
}

// Back to contour editing: the uncut jaws and the accepted contours return, stage 3; one
// undo step of its own without a set, notified; undo brings the teeth, their contours and
// stage 5 back.
TEST_F(ContourStages, ReturningToContourEditingIsOneUndoStep)
{
    AddContour(0, {1, 2, 3, 4}, true);
    auto* accept = new HistorySet();
    Mivo::Contours::PartOf(scene).AcceptContours(accept);
    HistoryManager::Instance().AddSet(accept);
    CutJaws();
    AddContour(0, {40, 41, 42, 43, 44, 45}, true);
    const ContourState cutContours = StateOf(scene.toothContours);
    HistoryManager::Instance().Clear();
    observer.calls.clear();

    Mivo::Contours::PartOf(scene).ReturnToContourEditing(nullptr);
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{upperJaw, lowerJaw}));
    EXPECT_EQ(StateOf(scene.toothContours), (ContourState{{0, {true, {1, 2, 3, 4}}}}));
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 2, 1}));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{tooth11, tooth41}));
    EXPECT_EQ(StateOf(scene.toothContours), cutContours);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{upperJaw, lowerJaw}));
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 3);

    // Into a caller's set nothing is committed or told here.
    HistoryManager::Instance().Clear();
    observer.calls.clear();
    HistorySet set;
    Mivo::Contours::PartOf(scene).ReturnToContourEditing(&set);
    EXPECT_GT(set.GetCount(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
    set.SetSilent(true);
    set.Toggle(); // taken back before the set goes
}

// Cancelling the cut: the uncut jaws return without contours, stage 2 and the first
// wizard step; undo brings the teeth, their contours and stage 5 back.
TEST_F(ContourStages, CancellingTheCutIsOneUndoStep)
{
    CutJaws();
    AddContour(0, {1, 2, 3, 4}, true);
    AddContour(16, {5, 6, 7, 8}, true);
    scene.GetParameters().segmentationStep = 7;
    const ContourState cutContours = StateOf(scene.toothContours);
    observer.calls.clear();

    Mivo::Contours::PartOf(scene).CancelTeethCutting(nullptr);
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{upperJaw, lowerJaw}));
    EXPECT_TRUE(scene.toothContours.empty());
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 2, 1}));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{tooth11, tooth41}));
    EXPECT_EQ(StateOf(scene.toothContours), cutContours);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 7);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.toothContours.empty());
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
}

// Without saved objects both leave the scene empty, still undoably.
TEST_F(ContourStages, WithoutSavedObjectsTheSceneEndsEmpty)
{
    for (bool cancel : {false, true}) {
        GeometryObject* tooth = AddObject(0x0100);
        scene.GetParameters().segmentationStage = 5;
        if (cancel)
            Mivo::Contours::PartOf(scene).CancelTeethCutting(nullptr);
        else
            Mivo::Contours::PartOf(scene).ReturnToContourEditing(nullptr);
        EXPECT_TRUE(scene.objects.empty()) << cancel;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{tooth})) << cancel;
        EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5) << cancel;
        HistoryManager::Instance().Clear();
        scene.Clear();
    }
}

// Saving again lets go of the objects saved before; the objects in the scene stay.
TEST_F(ContourStages, SavingThePreCutObjectsAgainReplacesTheList)
{
    GeometryObject* first = AddObject(0x0000);
    Mivo::Contours::PartOf(scene).SavePreCutObjects();
    EXPECT_EQ(scene.extraObjects, (std::vector<GeometryObject*>{first}));
    GeometryObject* second = AddObject(0x10000);
    Mivo::Contours::PartOf(scene).SavePreCutObjects();
    EXPECT_EQ(scene.extraObjects, (std::vector<GeometryObject*>{first, second}));
    // Each list holds one reference: taken out of the scene, the objects still live.
    scene.objects.clear();
    for (GeometryObject* object : {first, second})
        EXPECT_FALSE(object->Release());
    Mivo::Contours::PartOf(scene).SavePreCutObjects(); // the last references go: nothing may leak (LSan)
    EXPECT_TRUE(scene.extraObjects.empty());
}
