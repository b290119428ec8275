/*
 * Checks what a newly built scene contains, how it passes notifications to its observers, and how
 * its two object lists share an object. Observers are plain recorders: a test registers them,
 * triggers the scene and compares the recorded numbers. Between scene and observers stands an
 * update counter, which holds back some callbacks while it is above zero and lets others through.
 * The last test follows the reference count of one object until the scene is deleted.
 */
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenesegmentation.h"
#include "geometry/selection.h"
#include "measurements/analyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "measurements/symetryanalyse.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using TestSupport::RecordingGeometryObserver;

namespace {

// Other code and these tests reach the analyses by position, so the order is part of what is
// checked: 0 is Bolton, 8 is Symetry and 9 is PAR Index.
TEST(GeometrySceneTest, NewSceneHoldsTheTenAnalysesInOrder)
{
    TestUtil::SceneWithParts scene(nullptr);
    const std::vector<std::wstring> names = {L"Bolton",  L"Tonn",     L"Anterio",  L"Lundstrom",
                                             L"Pont",    L"Popovich", L"Korkhaus", L"Teeth heights",
                                             L"Symetry", L"PAR Index"};
    // Runs parallel to the names above: entry 7 belongs to "Teeth heights" and gives 82. Both
    // lists must change together.
    const std::vector<int> firstMeasurements = {6, 1, 4, 5, 1, 1, 1, 82, 0, 54};
    // Stops the test on a wrong size, because the loop below indexes without a check.
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).GetAnalyses().size(), 10u);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetAnalyses()[i]->GetName(), names[i]) << i;
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetAnalyses()[i]->GetFirstToothMeasurement(),
                  firstMeasurements[i])
            << i;
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetAnalyses()[i]->GetGeometry(), &scene);
    }
    // The name is only text; the cast proves that the object at this position has the right class.
    EXPECT_NE(
        dynamic_cast<Mivo::Measurements::BoltonAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetAnalyses()[0]),
        nullptr);
    EXPECT_NE(dynamic_cast<Mivo::Measurements::SymetryAnalyse*>(
                  Mivo::Measurements::ItemsOf(scene).GetAnalyses()[8]),
              nullptr);
    EXPECT_NE(dynamic_cast<Mivo::Measurements::PARIndexAnalyse*>(
                  Mivo::Measurements::ItemsOf(scene).GetAnalyses()[9]),
              nullptr);
    // The first analysis and the lower arch are current from the start, so neither pointer is null
    // in a new scene.
    EXPECT_EQ(scene.GetParameters().currentAnalysis, Mivo::Measurements::ItemsOf(scene).GetAnalyses()[0]);
    EXPECT_EQ(scene.GetParameters().currentArch, scene.GetArchMandible());
    EXPECT_NE(scene.GetArchMaxilla(), nullptr);
    EXPECT_TRUE(scene.GetArchMaxilla()->IsMaxilla());

    // A second scene makes its own analyses; nothing is shared between scenes.
    TestUtil::SceneWithParts other(nullptr);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NE(Mivo::Measurements::ItemsOf(other).GetAnalyses()[i],
                  Mivo::Measurements::ItemsOf(scene).GetAnalyses()[i]);
        EXPECT_EQ(Mivo::Measurements::ItemsOf(other).GetAnalyses()[i]->GetGeometry(), &other);
    }
}

TEST(GeometrySceneTest, NewSceneDefaults)
{
    TestUtil::SceneWithParts scene(nullptr);
    const Mivo::Geometry::GeometryParameters& p = scene.GetParameters();
    EXPECT_EQ(p.xRayIndex, -1);
    EXPECT_EQ(p.secondPictureIndex, -1);
    EXPECT_EQ(p.selectedObjectType, -1);
    EXPECT_TRUE(p.selectionIsObject);
    EXPECT_EQ(scene.Segmentation().GetConeSize(), 3);
    EXPECT_FLOAT_EQ(p.pictureDistance, 60.0f);
    // 99999 is the value for "no tooth", the same one that the tooth number lookup answers for a
    // code that is no tooth.
    EXPECT_EQ(p.activeTooth, 99999);
    EXPECT_EQ(p.pickedTooth, 99999);
    EXPECT_EQ(p.activeBracketTooth, 99999);
    EXPECT_EQ(p.virtualArticulatorMode, 1);
    EXPECT_FLOAT_EQ(scene.Articulator().GetLeftCondyleEminenceAngle(), 40.0f);
    EXPECT_FLOAT_EQ(p.rightCondylePoint.x, 45.0f);
    EXPECT_FLOAT_EQ(p.leftCondylePoint.x, -45.0f);
    EXPECT_FLOAT_EQ(p.incisalPoint.y, -15.0f);
    EXPECT_EQ(p.sceneMatrix, Mivo::Math::Matrix());
    EXPECT_EQ(scene.GetPictureValue(1), 100);
    EXPECT_EQ(scene.GetPictureValue(2), 0);
    EXPECT_EQ(scene.GetPictureValue(5), 100);
    EXPECT_EQ(scene.GetPictureValue(6), 0);
    EXPECT_TRUE(scene.IsUpperVisible());
    EXPECT_TRUE(scene.IsLowerVisible());
    EXPECT_EQ(scene.pickingAllowed, 1);
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
    // These are tooth indices, not FDI numbers: 8 is FDI 21 and 24 is FDI 41, the first tooth of
    // each of those quadrants.
    EXPECT_EQ(scene.upperArchRecord->m_nLeftStart, 8);
    EXPECT_EQ(scene.lowerArchRecord->m_nRightStart, 24);
    ASSERT_NE(scene.GetFaceSelection(), nullptr);
    EXPECT_FLOAT_EQ(scene.GetFaceSelection()->GetRadius(), 1.5f);
    EXPECT_EQ(scene.GetFaceSelection()->GetScene(), &scene);

    // The four pictures around the model sit at the picture distance.
    const Mivo::Math::Point first = scene.GetPlacedPictureMatrix(0).GetTranslation();
    const Mivo::Math::Point second = scene.GetPlacedPictureMatrix(1).GetTranslation();
    const Mivo::Math::Point third = scene.GetPlacedPictureMatrix(2).GetTranslation();
    const Mivo::Math::Point fourth = scene.GetPlacedPictureMatrix(3).GetTranslation();
    EXPECT_FLOAT_EQ(first.y, 60.0f);
    EXPECT_FLOAT_EQ(second.y, -60.0f);
    EXPECT_FLOAT_EQ(third.x, 60.0f);
    // Compared with an absolute tolerance, since a turn by 90 degrees can leave a tiny remainder
    // where zero is expected, and a relative float comparison would reject it.
    EXPECT_NEAR(third.y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(fourth.x, -60.0f);
    // The third is turned by -90 degrees: its x axis points along -y.
    EXPECT_NEAR(scene.GetPlacedPictureMatrix(2)[1], -1.0, 1e-9);
    // The fourth picture is turned the other way, so its x axis points along +y.
    EXPECT_NEAR(scene.GetPlacedPictureMatrix(3)[1], 1.0, 1e-9);
}

// Which notifications the update counter holds back, and that they flow again at zero.
TEST(GeometrySceneTest, NotificationsAreHeldWhileTheCounterIsRaised)
{
    TestUtil::SceneWithParts scene(nullptr);
    RecordingGeometryObserver first;
    RecordingGeometryObserver second;
    scene.AddObserver(&first);
    // A null observer is ignored, which is why the count below is 2 and not 3.
    scene.AddObserver(nullptr);
    scene.AddObserver(&second);
    ASSERT_EQ(scene.GetObservers().size(), 2u);
    Mivo::Math::Point point;
    float zoom = 1.0f;
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        // The number that the recorder writes for the expected callback.
        int callback;
        // True if a raised counter suppresses this callback, false if it gets through regardless.
        bool held;
    };
    // The callback number does not follow the method name: Changed1 arrives as 2 and Changed2 as
    // 1. The lambdas capture by reference, so the scene, point and zoom above must outlive this
    // table.
    const Case cases[] = {
        {"Changed0", [&] { scene.Changed0(); }, 0, true},
        {"Changed1", [&] { scene.Changed1(); }, 2, true},
        {"Changed2", [&] { scene.Changed2(); }, 1, true},
        {"Changed3", [&] { scene.Changed3(); }, 3, true},
        {"Modified", [&] { scene.Modified(); }, 15, false},
        {"Notify17", [&] { scene.Notify17(1); }, 17, false},
        {"Notify18", [&] { scene.Notify18(1); }, 18, false},
        {"Notify16", [&] { scene.Notify16(); }, 16, false},
        {"camera", [&] { scene.SetActiveViewCamera(point, point, 0.0f, nullptr); }, 5, true},
        {"view camera", [&] { scene.SetViewCamera(point, point, 0.0f, 1, nullptr); }, 7, true},
        {"camera ZYX", [&] { scene.SetActiveViewCameraZYX(point, point, 0.0f, nullptr); }, 6, true},
        {"view jaws", [&] { scene.SetViewJaws(true, true, 1, nullptr); }, 8, true},
        {"jaws", [&] { scene.SetActiveViewJaws(true, true, nullptr); }, 9, true},
        {"camera query", [&] { scene.GetActiveViewCamera(&point, &point, &zoom); }, 10, true},
        {"two-point label", [&] { scene.NotifyTwoPointLabel(0, 0, 1, 1, {}, 0, 0, 0); }, 11, false},
        {"label", [&] { scene.NotifyLabel(0, 0, L"", 0, 1.0f); }, 12, false},
        {"pixel label", [&] { scene.NotifyPixelLabel(0, 0, L"", 0, 1.0f); }, 13, false},
        {"picture contents", [&] { scene.OnImageContentsChanged(); }, 4, true},
        {"object observer view", [&] { scene.OnImageViewChanged(); }, 0, true},
        {"named matrices actions", [&] { scene.NotifyActionsChanged(); }, 2, true},
        {"named matrices modified", [&] { scene.NotifyModified(); }, 15, false},
    };
    for (int raised = 0; raised < 3; ++raised) {
        // 0: counter zero; 1: raised twice; 2: lowered back to zero.
        if (raised == 1) {
            // The counter goes to 2 here and comes back to 0 in the next round; every Increment
            // needs its matching Decrement.
            scene.Increment();
            scene.Increment();
        } else if (raised == 2) {
            scene.Decrement();
            scene.Decrement();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(raised));
            // Both recorders are emptied before each action, so the comparison sees the callbacks
            // of this case alone.
            first.calls.clear();
            second.calls.clear();
            c.raise();
            // Only round 1 can suppress anything. There Changed0 is held and leaves an empty list,
            // while Modified is not held and still records 15.
            const bool delivered = raised != 1 || !c.held;
            const std::vector<int> expected = delivered ? std::vector<int>{c.callback} : std::vector<int>{};
            // The whole list is compared, so a callback that arrives twice, or an extra one beside
            // it, fails as well.
            EXPECT_EQ(first.calls, expected);
            EXPECT_EQ(second.calls, expected);
        }
    }
}

TEST(GeometrySceneTest, TextWidthAsksOnlyTheFirstObserver)
{
    TestUtil::SceneWithParts scene(nullptr);
    // Without observers there is nobody to measure the text, and the width is 0.
    EXPECT_EQ(scene.GetTextWidth(L"x"), 0);
    RecordingGeometryObserver first;
    RecordingGeometryObserver second;
    // Different widths show whose answer is returned; a sum or a maximum would not give 12.
    first.textWidth = 12;
    second.textWidth = 40;
    scene.AddObserver(&first);
    scene.AddObserver(&second);
    scene.Increment(); // the query is never held back
    EXPECT_EQ(scene.GetTextWidth(L"x"), 12);
    EXPECT_EQ(first.calls, (std::vector<int>{14}));
    EXPECT_TRUE(second.calls.empty());
}

// Each list holds its own reference, so the object lives until both have let go of it.
TEST(GeometrySceneTest, ObjectHeldByBothListsIsDeletedOnce)
{
    // Under the sanitizers a double delete or a leak fails this test.
    auto* scene = new TestUtil::SceneWithParts(nullptr);
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(0x0B00);
    scene->AppendGeometryObject(object);
    scene->AppendExtraObject(object);
    // Two appends give a count of 2, so the test itself holds no reference and has none to
    // release.
    EXPECT_EQ(object->GetReferenceCount(), 2);
    // Clear drops the reference of the main list only; the extra list keeps the object, so reading
    // its count afterwards is valid.
    scene->Clear();
    EXPECT_TRUE(scene->GetGeometryObjects().empty());
    EXPECT_EQ(object->GetReferenceCount(), 1); // still alive through the extra list
    // Drops the last reference, and the object goes with it. Neither pointer may be used after
    // this.
    delete scene;
}

} // namespace
