// Taking over another scene's models, resets of positions and pictures, and hiding.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenefiles.h"
#include "geometry/scenesections.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using TestSupport::ViewRecordingObserver;

namespace {

// Scene-wide changes are run here one by one: taking over models, resetting positions and
// pictures, hiding, reversing and sectioning. Most tests follow one pattern: make the change,
// check the scene's parameters or objects, count the undo steps, then undo and look for the old
// state. Calls that change nothing are checked too, since they should usually leave neither a step
// nor an observer call. The counts are absolute and the history is shared by the whole process, so
// it is cleared before and after each test.
class SceneReplacing : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// Codes come in the scene's own list order, so comparing the result checks the sorting as well as
// the content.
std::vector<int> Codes(const Geometry& scene)
{
    std::vector<int> codes;
    for (const GeometryObject* object : scene.GetGeometryObjects())
        codes.push_back(object->GetType());
    return codes;
}

TEST_F(SceneReplacing, OtherScenesJawsReplaceOursSortedAndOneUndoBringsOursBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    // Added in descending code order, so the ascending list expected later can't come from the
    // order of insertion.
    scene.AddGeometryObject(0x20101, L"compared");
    GeometryObject* oldLower = scene.AddGeometryObject(0x10000, L"old lower");
    GeometryObject* oldUpper = scene.AddGeometryObject(0x0, L"old upper");
    Matrix turned;
    turned.RotateZ(90.0f);
    scene.parameters.sceneMatrix = turned;
    {
        // The other scene lives only in this block, and everything that involves its models, the
        // undo included, happens before it ends.
        TestUtil::SceneWithParts other(nullptr);
        GeometryObject* newLower = other.AddGeometryObject(0x10000, L"new lower");
        GeometryObject* newUpper = other.AddGeometryObject(0x0, L"new upper");
        other.AddGeometryObject(0x20001, L"stays");
        scene.Files().ReplaceGeometryObjects(&other);
        EXPECT_EQ(Codes(scene), (std::vector<int>{0x0, 0x10000, 0x20101}));
        // The same pointers are expected, so the models themselves change scenes and no copies are
        // made.
        EXPECT_EQ(scene.GetGeometryObjectOfType(0x0), newUpper);
        EXPECT_EQ(scene.GetGeometryObjectOfType(0x10000), newLower);
        EXPECT_EQ(Codes(other), (std::vector<int>{0x20001}));
        // Taken-over models keep their place on screen under this scene's matrix.
        Matrix inverse = turned;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_TRUE(newUpper->GetMatrix() == inverse);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        // The replaced models come back as the same objects, so they have to stay alive while the
        // step can still be undone.
        EXPECT_EQ(scene.GetGeometryObjectOfType(0x0), oldUpper);
        EXPECT_EQ(scene.GetGeometryObjectOfType(0x10000), oldLower);
        EXPECT_EQ(scene.GetGeometryObjects().size(), 3u);
        // Emptied while the other scene still exists, so no step outlives the scene its models
        // came from.
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneReplacing, PlacedPicturesResetRecordsOnlyWhenAPictureIsPlaced)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // No picture is placed yet. The shown flag still follows the second argument, but there is no
    // step and no observer call.
    scene.ResetPlacedPictures(true, false, nullptr);
    EXPECT_EQ(scene.placedPicturesShown, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());

    // One occupied slot is enough to make the reset count as a change; -1 marks the slot as empty
    // afterwards.
    scene.parameters.pictureIndices[2] = 5;
    scene.ResetPlacedPictures(true, true, nullptr);
    EXPECT_EQ(scene.parameters.pictureIndices[2], -1);
    EXPECT_EQ(scene.placedPicturesShown, 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 2, 1}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.pictureIndices[2], 5);
}

TEST_F(SceneReplacing, HiddenSideAndBasesAreUndoableAndTheSameValueRecordsNothing)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // Both values equal the defaults of a new scene, so the setters must notice that nothing
    // changes before they record or notify.
    scene.Sections().SetHiddenSide(0);
    scene.Sections().SetHideBases(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
    scene.Sections().SetHiddenSide(2);
    scene.Sections().SetHideBases(true);
    EXPECT_EQ(scene.parameters.hiddenSide, 2);
    EXPECT_TRUE(scene.parameters.hideBases);
    // Each real change sends 2 and then 1, so two changes give four entries.
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // Steps come off in reverse: the bases return first, and the hidden side only with the second
    // undo.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.parameters.hideBases);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.hiddenSide, 0);
}

// A group is hidden as a whole and its members keep their own flag; only objects without a group
// are hidden one by one.
TEST_F(SceneReplacing, HideAllHidesGroupsAndTheObjectsOutsideThem)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* group = new GeometryGroup(&scene);
    group->SetId(4);
    scene.groups.push_back(group);
    GeometryObject* member = scene.AddGeometryObject(0x0, L"member");
    // The matching id is what ties the object to the group.
    member->GetParameters().groupId = 4;
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.Visibility().HideAll();
    EXPECT_FALSE(group->GetParameters().visible);
    EXPECT_TRUE(member->GetParameters().visible) << "a grouped object goes with its group";
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The step holds one entry, for the group, as the member's own flag didn't change.
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 2, 1}));
    GeometryObject* free = scene.AddGeometryObject(0x20001, L"free");
    // The group is already hidden, so the free object is what this second step has to bring back.
    scene.Visibility().HideAll();
    EXPECT_FALSE(free->GetParameters().visible);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(free->GetParameters().visible);

    TestUtil::SceneWithParts empty(nullptr);
    empty.Visibility().HideAll();
    // The second step was undone, so the one left is from the first hiding; an empty scene must
    // add none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// A model's place as read in is the inverse of the scene matrix, which cancels it: the scene
// shifts by 10 along z, so the reset model gets -10. A lower tooth takes the matrix of its jaw
// instead.
TEST_F(SceneReplacing, PositionResetsReturnToWhereTheModelsWereReadIn)
{
    TestUtil::SceneWithParts scene(nullptr);
    Matrix sceneMatrix;
    sceneMatrix.Translate(0.0f, 0.0f, 10.0f);
    scene.parameters.sceneMatrix = sceneMatrix;
    Matrix inverseScene = sceneMatrix;
    ASSERT_TRUE(inverseScene.Invert());
    GeometryObject* lowerJaw = scene.AddGeometryObject(0x10000, L"Mandible");
    GeometryObject* lowerTooth = scene.AddGeometryObject(Geometry::GetToothTypeCode(20), L"35");
    GeometryObject* upperTooth = scene.AddGeometryObject(Geometry::GetToothTypeCode(3), L"14");
    Matrix jawMove;
    jawMove.Translate(0.0f, -4.0f, 0.0f);
    Matrix toothMove;
    toothMove.RotateZ(20.0f);
    toothMove.Translate(1.0f, 2.0f, 3.0f);
    lowerJaw->SetMatrix(jawMove);
    lowerTooth->SetMatrix(toothMove);
    upperTooth->SetMatrix(toothMove);

    EXPECT_FALSE(scene.ResetGeometryObjectPosition(nullptr));
    // The tooth is reset while the jaw is still moved. After the jaw's own reset, the jaw's matrix
    // and the inverse scene matrix would be equal, and the check couldn't tell which one the tooth
    // took.
    EXPECT_TRUE(scene.ResetGeometryObjectPosition(lowerTooth));
    EXPECT_TRUE(scene.ResetGeometryObjectPosition(upperTooth));
    EXPECT_TRUE(scene.ResetGeometryObjectPosition(lowerJaw));
    // Inverting and multiplying leave rounding noise, so the elements are compared within 1e-5.
    // The undo below restores a stored matrix and is compared exactly.
    const auto near = [](const Matrix& a, const Matrix& b) {
        for (int i = 0; i < 16; ++i)
            if (std::abs(a[i] - b[i]) > 1e-5)
                return false;
        return true;
    };
    EXPECT_TRUE(near(lowerTooth->GetMatrix(), jawMove)) << "a lower tooth goes back with its jaw";
    EXPECT_TRUE(near(upperTooth->GetMatrix(), inverseScene));
    EXPECT_TRUE(near(lowerJaw->GetMatrix(), inverseScene));
    // Four calls but three steps, because the null object is refused without a record.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(lowerJaw->GetMatrix() == jawMove);

    auto* group = new GeometryGroup(&scene);
    group->SetId(2);
    scene.groups.push_back(group);
    upperTooth->GetParameters().groupId = 2;
    // Moved away again, since the earlier reset had already put this tooth where the group reset
    // should bring it.
    upperTooth->SetMatrix(toothMove);
    EXPECT_FALSE(scene.ResetGeometryGroupPosition(nullptr));
    EXPECT_TRUE(scene.ResetGeometryGroupPosition(group));
    EXPECT_TRUE(near(upperTooth->GetMatrix(), inverseScene));
    EXPECT_TRUE(near(lowerTooth->GetMatrix(), jawMove)) << "objects outside the group stay";
}

TEST_F(SceneReplacing, ReversingTheSelectedObjectExchangesItsFirstTwoPoints)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* object = scene.AddGeometryObject(0x20001, L"curve");
    Mivo::Math::GeometryObjectPoint a;
    a.point = Point(1.0f, 0.0f, 0.0f);
    Mivo::Math::GeometryObjectPoint b;
    b.point = Point(2.0f, 0.0f, 0.0f);
    // A single point has nothing to be exchanged with, so the first call must leave no step.
    object->GetParameters().specialPoints = {a};
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = 0x20001;
    scene.ReverseSelectedGeometryObject();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    object->GetParameters().specialPoints = {a, b};
    scene.ReverseSelectedGeometryObject();
    EXPECT_TRUE(object->GetParameters().specialPoints[0].point == b.point);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The type code still names the curve, but without this flag it doesn't count as selected.
    scene.parameters.selectionIsObject = false;
    scene.ReverseSelectedGeometryObject();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(SceneReplacing, InverseFlagAndPlaneResetAreRecorded)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.Sections().InverseSection(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "recorded even without a section";
    scene.parameters.sectionPlanes.resize(2);
    scene.parameters.sectionClippers.resize(2);
    // With two planes only the last one is flipped.
    scene.Sections().InverseSection(nullptr);
    EXPECT_FALSE(scene.parameters.sectionPlanes[0].inverse);
    EXPECT_TRUE(scene.parameters.sectionPlanes[1].inverse);
    // The second argument decides about the record: true makes the reset undoable, false clears
    // the planes and leaves the count alone.
    scene.Sections().ResetPlanes(nullptr, true);
    EXPECT_TRUE(scene.parameters.sectionPlanes.empty());
    EXPECT_TRUE(scene.parameters.sectionClippers.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.sectionPlanes.size(), 2u);
    EXPECT_EQ(scene.parameters.sectionClippers.size(), 2u);
    // Counted after the undo has put the two planes back, so the unrecorded reset again has
    // something to clear.
    const int steps = HistoryManager::Instance().GetUndoCount();
    scene.Sections().ResetPlanes(nullptr, false);
    EXPECT_TRUE(scene.parameters.sectionPlanes.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

// The scene holds a model but no section has changed it, so putting back with either flag notifies
// nobody, and swapping the alternatives adds no step either.
TEST_F(SceneReplacing, NothingSectionedMeansNothingToPutBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.AddGeometryObject(0x0, L"Maxilla");
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.ReplaceModifiedGeometryObjects(nullptr, false);
    scene.ReplaceModifiedGeometryObjects(nullptr, true);
    EXPECT_TRUE(observer.calls.empty());
    scene.SwapAlternativeGeometryObjects(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
