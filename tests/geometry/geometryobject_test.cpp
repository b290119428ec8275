/*
 * Exercises a mesh object on its own, without a scene: its default state, reference counting,
 * observer callbacks, answers that depend on the type code, bounds and axes, and the history
 * snapshots behind undo. Callbacks are checked by attaching a recording observer and comparing the
 * list of names it has collected, so both the order and the number of calls matter. Tests that
 * reach the shared history manager use the fixture, which empties it around each of them; the
 * others need no set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometryobject_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"

using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using TestSupport::RecordingObjectObserver;

namespace {

using Calls = std::vector<std::string>;

// Has a different name from the plain GeometryObject suite because GoogleTest does not allow TEST
// and TEST_F to share a suite name.
class GeometryObjectFixture : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST(GeometryObject, NewObjectDefaults)
{
    GeometryObject object(nullptr, false);
    EXPECT_EQ(object.GetType(), -1);
    EXPECT_EQ(object.GetSourceType(), -1);
    // The creator holds the first reference, so one Release without any AddRef is already the
    // last.
    EXPECT_EQ(object.GetReferenceCount(), 1);
    EXPECT_TRUE(object.GetObservers().empty());
    EXPECT_EQ(object.GetVertexCount(), 0u);
    EXPECT_EQ(object.GetFaceCount(), 0u);
    EXPECT_EQ(object.GetVertices(), nullptr);
    EXPECT_EQ(object.GetMeshTopology(), nullptr);
    // The mesh buffers start out of date so that the first update fills them. The colour flag
    // starts clear, since there are no filled colours to refresh yet.
    EXPECT_TRUE(object.AreBuffersOutOfDate());
    EXPECT_FALSE(object.AreColorsOutOfDate());
    const Vector axial = object.GetAxialAxis(), sagittal = object.GetSagittalAxis(),
                 coronal = object.GetCoronalAxis();
    EXPECT_EQ(axial.z, -20.0f);
    EXPECT_EQ(sagittal.x, 20.0f);
    EXPECT_EQ(coronal.y, 20.0f);
    EXPECT_FALSE(object.GetParameters().followsBaseMatrix);
    EXPECT_TRUE(object.GetParameters().beforeTreatment);
    EXPECT_FALSE(object.GetParameters().afterTreatment);
    EXPECT_EQ(object.GetParameters().curveThickness, 1.5f);
    EXPECT_TRUE(object.GetVisibleFlag());
    EXPECT_TRUE(object.IsVisible());
    EXPECT_FALSE(object.IsOfThisStudy());
    EXPECT_FALSE(object.IsTooth());
    EXPECT_EQ(object.GetGuideKind(), 0);
    // Every object that is not an attachment may move freely.
    EXPECT_TRUE(object.IsFreeMovementAllowed());
}

TEST(GeometryObject, ReferenceCounting)
{
    auto* fresh = new GeometryObject(nullptr, false);
    // Release only reports that the last reference has gone; it does not free the object, so the
    // caller deletes it after a true result. With one AddRef the count runs 1, 2, 1, 0 and only
    // the second Release returns true.
    EXPECT_TRUE(fresh->Release());
    delete fresh;

    auto* shared = new GeometryObject(nullptr, false);
    shared->AddRef();
    EXPECT_FALSE(shared->Release());
    EXPECT_TRUE(shared->Release());
    delete shared;
}

TEST(GeometryObject, NotificationsReachTheObserverCallbacksInOrder)
{
    GeometryObject object(nullptr, false);
    RecordingObjectObserver first, second;
    object.AddObserver(&first);
    // A null observer is ignored, which is why the list holds two entries after three calls.
    object.AddObserver(nullptr);
    object.AddObserver(&second);
    EXPECT_EQ(object.GetObservers().size(), 2u);

    // The numbers of the notifications and of the callbacks differ. Matching this sequence to the
    // expected list by position, NotifyChange4 arrives as Changed0, NotifyChange0 as Changed1,
    // NotifyChange5 as Changed2 and NotifyChange1 as Changed3.
    object.NotifyChange4();
    object.NotifyChange0();
    object.NotifyChange5();
    object.NotifyChange1();
    object.NotifyModified();
    const Calls all{"Changed0", "Changed1", "Changed2", "Changed3", "Modified"};
    EXPECT_EQ(first.calls, all);
    EXPECT_EQ(second.calls, all);

    // While the update counter is raised only the modified notification passes.
    first.calls.clear();
    object.Increment();
    object.NotifyChange0();
    object.NotifyChange1();
    object.NotifyChange4();
    object.NotifyChange5();
    object.NotifyModified();
    // Nothing is delivered late: after the counter drops back, the list still holds just the one
    // Modified call.
    object.Decrement();
    EXPECT_EQ(first.calls, Calls{"Modified"});

    object.ClearObservers();
    first.calls.clear();
    object.NotifyModified();
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(GeometryObjectFixture, TranslateThenUndoRestoresMatricesAndCentresExactly)
{
    GeometryObject object(nullptr, false);
    RecordingObjectObserver observer;
    object.AddObserver(&observer);
    Matrix start;
    // The turn and the uneven fractions make the matrix entries inexact in float. Undoing by
    // moving back through (-1, -2, -3) could leave rounding residue, so the exact comparisons
    // below call for the stored values to be put back.
    start.RotateY(12.5f);
    start.Translate(0.3f, -0.7f, 1.9f);
    object.SetMatrix(start);
    object.GetParameters().centerPoints[0] = Point(0.1f, 0.2f, 0.3f);
    object.GetParameters().centerPoints[1] = Point(-4, 5, -6);
    // A full copy and not a reference, because Translate changes the live record.
    const Mivo::Geometry::GeometryObjectParameters before = object.GetParameters();

    object.Translate(Vector(1, 2, 3), true, nullptr, false);
    EXPECT_EQ(observer.calls, (Calls{"Changed1", "Changed2", "Modified"}));
    // The centre points move with the mesh: -6 + 3 = -3.
    EXPECT_FLOAT_EQ(object.GetParameters().centerPoints[1].z, -3.0f);

    observer.calls.clear();
    HistoryManager::Instance().Undo();
    const auto& after = object.GetParameters();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after.transform.m[i], before.transform.m[i]) << i;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(after.centerPoints[k].x, before.centerPoints[k].x);
        EXPECT_EQ(after.centerPoints[k].y, before.centerPoints[k].y);
        EXPECT_EQ(after.centerPoints[k].z, before.centerPoints[k].z);
    }
    // Quiet during the exchange, then menus and the current view once.
    EXPECT_EQ(observer.calls, (Calls{"Changed1", "Changed2"}));

    HistoryManager::Instance().Redo();
    EXPECT_FLOAT_EQ(object.GetParameters().centerPoints[1].z, -3.0f);
}

TEST_F(GeometryObjectFixture, HistoryCommandSnapshotsTheWholeRecord)
{
    GeometryObject object(nullptr, false);
    Mivo::History::HistorySet set;
    // The command captures the record at this moment, while the name and curve are still empty and
    // the attachment kind is 0. The edits below must come after it.
    object.CreateHistoryCommand(&set);
    EXPECT_EQ(set.GetCount(), 1);
    object.GetParameters().name = L"Tooth 11";
    object.GetParameters().curvePoints.push_back(Point(1, 2, 3));
    object.GetParameters().attachmentKind = 2;
    // Toggle swaps the stored record with the live one. The first call brings back the empty
    // record and keeps the edited one in the command, so the second call can restore the name.
    set.Toggle();
    EXPECT_TRUE(object.GetParameters().name.empty());
    EXPECT_TRUE(object.GetParameters().curvePoints.empty());
    EXPECT_EQ(object.GetParameters().attachmentKind, 0);
    set.Toggle();
    EXPECT_EQ(object.GetParameters().name, L"Tooth 11");

    // Without a set the snapshot becomes one history step.
    object.CreateHistoryCommand(nullptr);
    // Only this snapshot counts: the fixture emptied the manager, and the set above was never
    // added to it.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST(GeometryObject, FreeMovementOfAttachments)
{
    GeometryObject object(nullptr, false);
    object.GetParameters().attachment = true;
    // For an attachment of this kind the answer comes from the appliance's own switch, which
    // starts off.
    object.GetParameters().attachmentKind = 1;
    EXPECT_FALSE(object.IsFreeMovementAllowed());
    object.GetParameters().appliance.SetFreeMovementAllowed(true);
    EXPECT_TRUE(object.IsFreeMovementAllowed());
}

TEST(GeometryObject, TypeDependentAnswers)
{
    GeometryObject object(nullptr, false);
    // 36 * 256 = 0x2400, which gives 0x12400: the tooth number sits above the low byte, and
    // 0x10000 puts it in the lower jaw.
    object.SetTypeCode(0x10000 + 36 * 256);
    EXPECT_TRUE(object.IsTooth());
    EXPECT_TRUE(object.IsLowerJawItem());
    EXPECT_TRUE(object.IsOfThisStudy());
    object.GetParameters().attachment = true;
    // The attachment flag outranks the code: the same 0x12400 no longer counts as a lower-jaw
    // item.
    EXPECT_FALSE(object.IsLowerJawItem());
    object.SetTypeCode(0x1F500);
    EXPECT_EQ(object.GetGuideKind(), 2);
    object.SetTypeCode(0x1F401);
    EXPECT_EQ(object.GetGuideKind(), 1);
    // Visibility without a scene is the object's own flag.
    object.GetParameters().visible = false;
    EXPECT_FALSE(object.IsVisible());
}

TEST(GeometryObject, ForEachVisitsTheObjectOnce)
{
    GeometryObject object(nullptr, false);
    int visits = 0;
    Mivo::Geometry::Item3D* seen = nullptr;
    object.ForEach([&](Mivo::Geometry::Item3D* item) {
        ++visits;
        seen = item;
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(seen, static_cast<Mivo::Geometry::Item3D*>(&object));
}

TEST(GeometryObject, BoundBoxCentreAndAxes)
{
    GeometryObject object(nullptr, false);
    ASSERT_TRUE(object.CreateVertices(2));
    object.GetVertices()[0].position = Point(-1, 2, 4);
    object.GetVertices()[1].position = Point(3, 6, 8);
    // The positions were written straight into the vertex array, so the box has to be recomputed
    // before it is read. The centre is the middle of the box: (-1 + 3) / 2 = 1, (2 + 6) / 2 = 4
    // and (4 + 8) / 2 = 6.
    object.UpdateBoundBox();
    const Point c = object.GetCenter();
    EXPECT_EQ(c.x, 1.0f);
    EXPECT_EQ(c.y, 4.0f);
    EXPECT_EQ(c.z, 6.0f);
    const Mivo::Math::BoundBox box = object.GetBoundBox();
    EXPECT_EQ(box.min.x, -1.0f);
    EXPECT_EQ(box.max.z, 8.0f);

    // A plain object's axes point along -z, -x and -y with length 20.
    object.CalculateAxes();
    EXPECT_EQ(object.GetAxialAxis().z, -20.0f);
    EXPECT_EQ(object.GetSagittalAxis().x, -20.0f);
    EXPECT_EQ(object.GetCoronalAxis().y, -20.0f);
}

TEST(GeometryObject, ExchangeCurrentMatrixSwapsTheLiveTransform)
{
    GeometryObject object(nullptr, false);
    Matrix next;
    next.Translate(4, 5, 6);
    Matrix old;
    old.Scale(3, 3, 3);
    // The first argument is output only: it receives the previous live matrix, here the identity,
    // and the scaling put into it beforehand is lost. The second becomes the live matrix.
    object.ExchangeCurrentMatrix(old, next, nullptr);
    EXPECT_TRUE(old == Matrix());
    Matrix live;
    object.GetCurrentMatrix(live);
    EXPECT_TRUE(live == next);
    EXPECT_TRUE(object.GetMatrix() == next);
}

} // namespace
