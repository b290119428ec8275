/*
 * Checks how a Study passes the notifications of its scenes on to its own observers, and how it
 * handles the active scene and its plain settings. The study is itself a GeometryObserver: a call
 * that arrives through that interface is turned into zero, one or two calls on each registered
 * observer. RecordingStudyObserver logs the names of the calls it receives, so comparing its list
 * checks both which calls were made and their order. The lists have to be cleared between steps,
 * since they otherwise keep growing.
 */
#include "geometry/geometry.h"
#include "history/recordingstudyobserver.h"
#include "math/point.h"
#include "studies/study.h"

#include <gtest/gtest.h>

using Mivo::Studies::Study;
using TestSupport::RecordingStudyObserver;

namespace {

using Strings = std::vector<std::string>;

TEST(WriterRelayTest, EverySceneNotificationReachesEachObserverInTurn)
{
    Study study(false);
    RecordingStudyObserver first, second;
    // Differs from the first observer's width, so the answer to the text width query shows which
    // observer gave it.
    second.textWidth = 99;
    study.AddObserver(&first);
    study.AddObserver(&second);
    // The notifications are raised through the base interface, so the test depends on Study
    // overriding it.
    Mivo::Geometry::GeometryObserver& relay = study;
    Mivo::Math::Point p;
    float zoom = 0;

    struct Case
    {
        std::function<void()> raise;
        Strings calls; // what each observer receives, in order
    };
    // Most notifications map to one call. OnContentsChanged maps to two in a fixed order, and
    // OnModified reaches no observer. The lambdas capture locals by reference and must run while
    // those are alive.
    const std::vector<Case> cases = {
        {[&] { relay.OnModelViewsChanged(); }, {"RepaintModelViews"}},
        {[&] { relay.OnViewsChanged(); }, {"RepaintViews"}},
        {[&] { relay.OnActionsChanged(); }, {"UpdateActions"}},
        {[&] { relay.OnObjectsChanged(); }, {"OnObjectsChanged"}},
        {[&] { relay.OnContentsChanged(); }, {"RefreshPicturesPanel", "UpdateLayoutContents"}},
        {[&] { relay.OnSetCamera(&p, &p, 1, nullptr); }, {"SetCamera"}},
        {[&] { relay.OnSetCameraZYX(&p, &p, 1, nullptr); }, {"SetCameraZYX"}},
        {[&] { relay.OnSetViewCamera(&p, &p, 1, 2, nullptr); }, {"SetViewCamera"}},
        {[&] { relay.OnSetViewJaws(true, false, 1, nullptr); }, {"SetViewJawsShown"}},
        {[&] { relay.OnSetJaws(true, false, nullptr); }, {"SetJawsShown"}},
        {[&] { relay.OnGetCamera(&p, &p, &zoom); }, {"GetCamera"}},
        {[&] { relay.OnTwoPointLabel(0, 0, 1, 1, {}, 0, 0, 0); }, {"DrawLabelBubbles"}},
        {[&] { relay.OnLabelAtDevice(0, 0, L"a", 0, 1); }, {"DrawTextAtDevice"}},
        {[&] { relay.OnLabelAtPixel(0, 0, L"a", 0, 1); }, {"DrawTextAtPixel"}},
        {[&] { relay.OnModified(); }, {}},
        {[&] { relay.OnSidePanelsChanged(); }, {"UpdateTabWidgets"}},
        {[&] { relay.OnLandmarkPreview(3); }, {"ShowCephalometryPointPreview"}},
        {[&] { relay.OnLiveTable(1); }, {"ShowCephalometryLiveTable"}},
        {[&] { relay.OnSpare(5); }, {"SpareNotification"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        first.calls.clear();
        second.calls.clear();
        cases[i].raise();
        EXPECT_EQ(first.calls, cases[i].calls) << "notification " << i;
        EXPECT_EQ(second.calls, cases[i].calls) << "notification " << i;
    }
    // Only the first observer is asked for a text width.
    first.calls.clear();
    second.calls.clear();
    // The query has a single return value, so one observer has to supply it: 42 comes back, not
    // 99, and the second observer logs nothing.
    first.textWidth = 42;
    EXPECT_EQ(relay.OnGetTextWidth(L"abc"), 42);
    EXPECT_EQ(first.calls, Strings{"GetTextWidth"});
    EXPECT_TRUE(second.calls.empty());
    // Read only after the whole list has run, so this does not show which notification set the
    // flag.
    EXPECT_TRUE(study.IsModified());
}

TEST(WriterRelayTest, SetActiveGeometryNotifiesInOrderEvenPastTheEnd)
{
    Study study(true);
    RecordingStudyObserver observer;
    study.AddObserver(&observer);
    // Index 5 is stored as given, neither clamped nor refused, and raises the same four calls as
    // index 0. The active index alone is therefore no proof that a scene exists there.
    for (uint32_t index : {0u, 5u}) {
        observer.calls.clear();
        study.SetActiveGeometry(index);
        EXPECT_EQ(study.GetActiveGeometryIndex(), int32_t(index));
        EXPECT_EQ(observer.calls,
                  (Strings{"RepaintViews", "UpdateActions", "RefreshPicturesPanel", "UpdateLayoutContents"}));
    }
}

TEST(WriterRelayTest, ActivateSetupGeometryPrefersTheActiveFlaggedScene)
{
    Study study(false);
    auto a = study.CreateGeometry();
    auto b = study.CreateGeometry();
    auto c = study.CreateGeometry();
    RecordingStudyObserver observer;
    study.AddObserver(&observer);

    study.ActivateSetupGeometry(); // nothing flagged: unchanged, silent
    EXPECT_EQ(study.GetActiveGeometryIndex(), 0);
    EXPECT_TRUE(observer.calls.empty());

    // The active scene 0 is not flagged while 1 and 2 are, so the first flagged one, index 1, is
    // chosen.
    b->setupScene = 1;
    c->setupScene = 1;
    study.ActivateSetupGeometry();
    EXPECT_EQ(study.GetActiveGeometryIndex(), 1);
    EXPECT_EQ(observer.calls, Strings{"RepaintModelViews"});
    // Set on the field directly, without going through SetActiveGeometry. Scene 2 is flagged and
    // already active, so it is kept although the flagged scene 1 comes before it.
    study.activeGeometryIndex = 2;
    study.ActivateSetupGeometry();
    EXPECT_EQ(study.GetActiveGeometryIndex(), 2);

    // The scenes change places but the active index does not follow them: it stays 2 and now
    // refers to the scene that was at 0.
    study.SwapGeometries(0, 2);
    EXPECT_EQ(study.GetGeometry(0), c.get());
    EXPECT_EQ(study.GetGeometry(2), a.get());
    EXPECT_EQ(study.GetActiveGeometryIndex(), 2);
    study.SwapGeometries(0, 9); // out of range: nothing
    EXPECT_EQ(study.GetGeometry(0), c.get());
}

TEST(WriterRelayTest, StudySettersStoreTheirValues)
{
    Study study(false);
    EXPECT_EQ(study.SetStudyOption(7), 7);
    EXPECT_EQ(study.studyOption, 7);
    // The getter returns a reference, so assigning to its result changes the field itself.
    study.GetLoadOptionFlag() = 1;
    EXPECT_EQ(study.loadOptionFlag, 1);
    // This reference leads to saveForUpload; the names of accessor and field differ here, as they
    // do for the skip setters below.
    study.GetOmitPatientData() = 1;
    EXPECT_EQ(study.saveForUpload, 1);
    study.SetSkipSlices();
    study.SetOldObjectFlag();
    study.SetZeroModel(true);
    EXPECT_EQ(study.skipVolume, 1);
    EXPECT_EQ(study.skipOldObjectNormals, 1);
    EXPECT_EQ(study.zeroModel, 1);
    // Both setters record a request kind, 3 for a model and 1 for a study, but the path is checked
    // in requestPath for the first and in fileName for the second.
    study.SetModelFile(L"/x/m.qel", nullptr);
    EXPECT_EQ(study.requestKind, 3);
    EXPECT_EQ(study.requestPath, L"/x/m.qel");
    study.SetStudyFile(L"/x/s.mvs", nullptr);
    EXPECT_EQ(study.requestKind, 1);
    EXPECT_EQ(study.fileName, L"/x/s.mvs");
}

} // namespace
