/*
 * Tests how a study looks after its scenes: looking them up by index, adding and removing them,
 * passing their notifications on and releasing them at the end. A recording observer stands in for
 * the main window and notes the name of each callback, so the tests compare whole call lists,
 * order included. The last test covers how a scene finds the cephalometric tracing of its chosen
 * X-ray picture. Each test builds its own study.
 */
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryitems.h"
#include "geometry/geometry.h"
#include "history/recordingstudyobserver.h"
#include "images/internalimage.h"
#include "measurements/analyse.h"
#include "measurements/measurementitems.h"
#include "studies/personalinformation.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <functional>

using Mivo::Studies::Study;
using TestSupport::RecordingStudyObserver;

namespace {

// Without a first model set the scene lookups give null instead of failing, yet the personal
// information is there from the start. A new study also counts as modified before anything has
// been done to it.
TEST(StudyTest, ConstructionWithAndWithoutFirstModelSet)
{
    Study empty(false);
    EXPECT_EQ(empty.GetGeometryCount(), 0);
    EXPECT_EQ(empty.GetCurrentGeometry(), nullptr);
    EXPECT_EQ(empty.GetGeometry(-1), nullptr);
    EXPECT_EQ(empty.GetActiveGeometry(), nullptr);
    ASSERT_NE(empty.GetPersonalInformation(), nullptr);
    EXPECT_TRUE(empty.IsModified());
    EXPECT_EQ(empty.requestKind, 1);
    EXPECT_EQ(empty.importTypeCode, -1);
    EXPECT_EQ(empty.currentCephalometry, -1);
    EXPECT_EQ(empty.imageRange[3], -1);
    EXPECT_EQ(empty.showAttachmentWarning, 1);
    // A new study is written as a model file unless told otherwise.
    EXPECT_EQ(empty.fileMagic, Mivo::ApplicationSettings::ApplicationSettings::Instance().GetStudyFileTag());
    EXPECT_NE(empty.fileMagic, 0);

    Study study(true);
    ASSERT_EQ(study.GetGeometryCount(), 1);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 0);
    EXPECT_EQ(study.GetCurrentGeometry(), study.GetGeometry(0));
    EXPECT_EQ(study.GetActiveGeometry(), study.GetGeometry(0));
    EXPECT_EQ(study.GetGeometry(0)->GetStudy(), &study);
    ASSERT_EQ(study.GetGeometry(0)->GetObservers().size(), 1u);
}

// Index -1 stands for the active scene, while other negative indices and those past the end give
// null. The current and the active scene are separate: adding the first scene makes it current,
// and moving activeGeometryIndex decides what -1 finds.
TEST(StudyTest, GeometryIndexLookups)
{
    Study study(false);
    auto first = study.MakeScene();
    auto second = study.MakeScene();
    study.AddGeometry(first);
    study.AddGeometry(second);
    EXPECT_EQ(study.GetCurrentGeometry(), first.get()); // the second leaves current unchanged
    study.activeGeometryIndex = 1;
    EXPECT_EQ(study.GetGeometry(-1), second.get());
    EXPECT_EQ(study.GetActiveGeometry(), second.get());
    EXPECT_EQ(study.GetGeometry(0), first.get());
    EXPECT_EQ(study.GetGeometry(5), nullptr);
    EXPECT_EQ(study.GetGeometry(-2), nullptr);
    // With two scenes, index 2 is one past the end, so there is no active scene.
    study.activeGeometryIndex = 2;
    EXPECT_EQ(study.GetActiveGeometry(), nullptr);
}

// The active scene is tracked by identity, not by position: its index has to move when a scene
// before it goes.
TEST(StudyTest, RemovingAModelSetBeforeTheActiveOneKeepsTheActiveSet)
{
    Study study(true);
    study.CreateGeometry();
    study.CreateGeometry();
    // The pointer is kept so that the checks below can tell the same scene from another one that
    // has taken its index.
    Mivo::Geometry::Geometry* active = study.GetGeometry(2);
    study.activeGeometryIndex = 2;

    // Three scenes with index 2 active become two, and the active index drops to 1 so that it
    // still names the same scene.
    study.RemoveModelSet(0);
    EXPECT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetActiveGeometry(), active);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 1);

    study.RemoveModelSet(5); // no such set: nothing changes
    EXPECT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetActiveGeometry(), active);

    // The active one: the one set left becomes the original, with a new set-up copy
    // behind it that is the active set.
    Mivo::Geometry::Geometry* remaining = study.GetGeometry(0);
    // One of the two scenes goes and one new copy is added, so the count is 2 again. The scene
    // left over stays at index 0 and the copy at index 1 becomes active.
    study.RemoveModelSet(1);
    ASSERT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetGeometry(0), remaining);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 1);
    EXPECT_NE(study.GetActiveGeometry(), nullptr);
    EXPECT_EQ(study.GetCurrentGeometry() != nullptr, true);
}

// A text width is a question with one answer, so the first observer added replies and the second
// is not asked. With no observer the width is 0, and adding a null observer leaves the list empty.
TEST(StudyTest, ObserversAndTheTextWidthQuery)
{
    Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    EXPECT_EQ(scene->GetTextWidth(L"abc"), 0); // the study has no observer yet

    study.AddObserver(nullptr);
    EXPECT_TRUE(study.GetObservers().empty());

    RecordingStudyObserver first;
    RecordingStudyObserver second;
    first.textWidth = 17;
    second.textWidth = 99;
    study.AddObserver(&first);
    study.AddObserver(&second);
    EXPECT_EQ(scene->GetTextWidth(L"abc"), 17);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"GetTextWidth"}));
    EXPECT_TRUE(second.calls.empty());
}

// Every scene notification reaches the main window's callback the chain gives it.
TEST(StudyTest, SceneNotificationsReachTheirStudyObserverCallbacks)
{
    Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    RecordingStudyObserver observer;
    study.AddObserver(&observer);
    // The lambdas below capture these by reference, so they must be declared before the cases and
    // live as long as them.
    Mivo::Math::Point point;
    float zoom = 1.0f;
    // One row of the table: a label for failure messages, the scene call to make, and the exact
    // list of callbacks it must cause, in order.
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Changed0", [&] { scene->Changed0(); }, {"RepaintModelViews"}},
        {"Changed1", [&] { scene->Changed1(); }, {"UpdateActions"}},
        {"Changed2", [&] { scene->Changed2(); }, {"RepaintViews"}},
        {"Changed3", [&] { scene->Changed3(); }, {"OnObjectsChanged"}},
        {"picture contents",
         [&] { scene->OnImageContentsChanged(); },
         {"RefreshPicturesPanel", "UpdateLayoutContents"}},
        {"camera", [&] { scene->SetActiveViewCamera(point, point, 0.0f, nullptr); }, {"SetCamera"}},
        {"camera ZYX", [&] { scene->SetActiveViewCameraZYX(point, point, 0.0f, nullptr); }, {"SetCameraZYX"}},
        {"view camera", [&] { scene->SetViewCamera(point, point, 0.0f, 2, nullptr); }, {"SetViewCamera"}},
        {"view jaws", [&] { scene->SetViewJaws(true, false, 1, nullptr); }, {"SetViewJawsShown"}},
        {"jaws", [&] { scene->SetActiveViewJaws(true, false, nullptr); }, {"SetJawsShown"}},
        {"camera query", [&] { scene->GetActiveViewCamera(&point, &point, &zoom); }, {"GetCamera"}},
        {"two-point label",
         [&] { scene->NotifyTwoPointLabel(0, 0, 1, 1, {L"a"}, 0, 0, 0); },
         {"DrawLabelBubbles"}},
        {"label", [&] { scene->NotifyLabel(0, 0, L"a", 0, 9.0f); }, {"DrawTextAtDevice"}},
        {"pixel label", [&] { scene->NotifyPixelLabel(0, 0, L"a", 0, 9.0f); }, {"DrawTextAtPixel"}},
        {"side panels", [&] { scene->Notify16(); }, {"UpdateTabWidgets"}},
        {"landmark", [&] { scene->Notify17(3); }, {"ShowCephalometryPointPreview"}},
        {"live table", [&] { scene->Notify18(1); }, {"ShowCephalometryLiveTable"}},
        {"modified", [&] { scene->Modified(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the calls of earlier rows would be counted against this one.
        observer.calls.clear();
        c.raise();
        EXPECT_EQ(observer.calls, c.expected);
    }
    // Modified() reaches no callback, as its empty row above shows, so its effect is checked
    // through the flag. The flag is cleared first because a new study already counts as modified.
    study.modified = 0;
    scene->Modified();
    EXPECT_TRUE(study.IsModified());
}

// The study has no scenes here, yet its volume already has one observer. The calls are compared as
// one list at the end, so their order matters, and the cell number 4 must arrive with the last of
// them.
TEST(StudyTest, VolumeNotificationsReachTheirCallbacks)
{
    Study study(false);
    RecordingStudyObserver observer;
    study.AddObserver(&observer);
    ASSERT_EQ(study.GetLayers().GetObservers().size(), 1u);
    study.NotifyActionsChanged();
    study.NotifyObjectsChanged();
    study.NotifyLayersChanged();
    study.NotifyVolumeViewsChanged();
    study.NotifyCustomLayoutChanged();
    study.NotifyCustomLayoutCellChanged(4);
    EXPECT_EQ(observer.calls,
              (std::vector<std::string>{"UpdateActions", "OnObjectsChanged", "OnLayersChanged",
                                        "RepaintVolumeViews", "UpdateLayoutContents", "UpdateLayoutCell 4"}));
}

// Run under the sanitizers: every scene, its analyses and records go exactly once.
TEST(StudyTest, DestroyingAStudyWithSeveralScenesIsClean)
{
    // A weak pointer does not keep the scene alive. It is declared outside the block so that it
    // can be asked after the study has gone.
    std::weak_ptr<Mivo::Geometry::Geometry> kept;
    {
        Study study(true);
        study.CreateGeometry();
        study.CreateGeometry();
        kept = study.GetGeometryShared(1);
        ASSERT_EQ(study.GetGeometryCount(), 3);
        // Every scene has analyses of its own.
        EXPECT_NE(Mivo::Measurements::ItemsOf(study.GetGeometry(0)).GetAnalyses().front(),
                  Mivo::Measurements::ItemsOf(study.GetGeometry(1)).GetAnalyses().front());
        // The analyses of the last scene must point back to that scene and not to the one they may
        // have been set up from.
        EXPECT_EQ(Mivo::Measurements::ItemsOf(study.GetGeometry(2)).GetAnalyses().front()->GetGeometry(),
                  study.GetGeometry(2));
        study.GetPersonalInformation()->firstName = L"Test";
        EXPECT_FALSE(kept.expired());
    }
    // Still being alive inside the block and expired here shows that the study held the last
    // reference to the scene.
    EXPECT_TRUE(kept.expired());
}

} // namespace

namespace {

// The X-ray index is a position in the scene's own picture list, and the tracing is looked up
// through that picture. No index chosen, an index past the end, or a picture that belongs to
// another scene gives null.
TEST(StudyTest, CephalometryOfTheXRayPictureFollowsTheScene)
{
    Study study(true);
    study.CreateGeometry();
    Mivo::Geometry::Geometry* first = study.GetGeometry(0);
    Mivo::Geometry::Geometry* second = study.GetGeometry(1);
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(second).GetCephalometry(), nullptr); // no X-ray chosen

    auto* picture = new Mivo::Images::InternalImage(-1);
    auto* tracing = new Mivo::Cephalometry::Cephalometry(first);
    picture->SetCephalometry(tracing);
    first->internalImages.push_back(picture); // owned by the first scene
    first->GetParameters().xRayIndex = 0;
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(first).GetCephalometry(), tracing);
    // The X-ray index names a picture of the scene's own: another scene's picture is not it.
    second->GetParameters().xRayIndex = 0;
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(second).GetCephalometry(), nullptr);
    EXPECT_EQ(tracing->GetGeometry(), first);

    auto* own = new Mivo::Images::InternalImage(-1);
    // The tracing starts without a scene, so the lookup below has something to attach.
    auto* ownTracing = new Mivo::Cephalometry::Cephalometry(nullptr);
    own->SetCephalometry(ownTracing);
    second->internalImages.push_back(own);
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(second).GetCephalometry(), ownTracing);
    // This check must follow the lookup above, since asking for the tracing is what sets its
    // scene.
    EXPECT_EQ(ownTracing->GetGeometry(), second); // attached to the asking scene
    // The second scene has one picture, at index 0, so index 1 finds none.
    second->GetParameters().xRayIndex = 1;
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(second).GetCephalometry(), nullptr);
}

} // namespace
