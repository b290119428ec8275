/*
 * Checks how a view layout stores its display flags, focus, mouse modes and stereo switch, and
 * which of those changes become undo steps, signals or repaints. The tests drive a small layout
 * through its setters, then walk the shared history back and forth and compare the state with what
 * it was. A setter called without a history set records its own step and signals at once, while
 * one given a set only adds to it, and the step exists once the set is added to the history.
 * History, settings and stereo colour factors are process-wide, so tests must put them back.
 */
#include "components/views/baseviewwidget.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "components/views/printerviewwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"
#include "testlayout.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;

namespace {

class BaseViewWidgetTest : public ::testing::Test
{
protected:
    // Undo counts are compared as absolute numbers, so each test has to start from an empty
    // history.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        // The test's layout is a local of the test body and already destroyed here, so entries
        // that refer to it must go before another test could undo them.
        HistoryManager::Instance().Clear();
        Mivo::OpenGL::GetOpenGLFunctions()->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
};

// A study that counts the requests to rebuild its vertex buffers.
class CountingStudy : public Mivo::Studies::Study
{
public:
    CountingStudy() : Study(false) {}
    // Counts the call instead of building buffers, so the stereo test can tell exactly when a
    // rebuild was requested.
    void UpdateVertexBuffers() override { ++rebuilds; }
    int rebuilds = 0;
};

} // namespace

TEST_F(BaseViewWidgetTest, FlagSettersRecordOnlyRealChanges)
{
    TestLayout layout(1);
    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);
    // A reference to the layout's own state, so the checks further down see the current flags
    // without fetching it again.
    const auto& state = layout.GetViewState();
    // These are assertions because the rest depends on them: a flag that started with another
    // value would turn the no-change calls below into real changes.
    ASSERT_TRUE(state.volumeShown);
    ASSERT_TRUE(state.planesShown);
    ASSERT_TRUE(state.objectsShown);
    ASSERT_FALSE(state.outlineShown);
    ASSERT_TRUE(state.perspective);
    ASSERT_FALSE(state.stereo);
    ASSERT_TRUE(layout.IsFirstActivationPending());

    // Setting the current value: nothing at all.
    layout.SetVolumeShown(true);
    layout.SetPlanesShown(true);
    layout.SetObjectsShown(true);
    layout.SetOutlineShown(false);
    layout.SetPerspective(true, nullptr);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(layout.repaints, 0);

    // Each step flips one flag away from its starting value. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    struct Step
    {
        void (*apply)(TestLayout&);
        int emitted; // UpdateComponentsSignal emitted by the change
    } steps[] = {
        {[](TestLayout& l) { l.SetVolumeShown(false); }, 1},
        {[](TestLayout& l) { l.SetPlanesShown(false); }, 1},
        {[](TestLayout& l) { l.SetObjectsShown(false); }, 1},
        {[](TestLayout& l) { l.SetOutlineShown(true); }, 2},
    };
    int undo = 0;
    int expectedSignals = 0;
    for (const Step& s : steps) {
        s.apply(layout);
        // A running total, since the spy is never cleared: 1, 2, 3 and then 5 after the outline
        // step.
        expectedSignals += s.emitted;
        EXPECT_EQ(UndoCount(), ++undo);
        EXPECT_EQ(updates.count(), expectedSignals);
    }
    EXPECT_FALSE(state.volumeShown);
    EXPECT_TRUE(state.outlineShown);
    EXPECT_GT(layout.repaints, 0);

    // Undo restores the flags one step at a time and tells the main window.
    HistoryManager::Instance().Undo();
    // The last change is undone first, so the outline is off again while the objects are still
    // hidden.
    EXPECT_FALSE(state.outlineShown);
    EXPECT_FALSE(state.objectsShown);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(state.volumeShown);
    EXPECT_TRUE(state.planesShown);
    EXPECT_TRUE(state.objectsShown);
    // Each undo signals once, the outline's too although setting it signalled twice: 5 + 4 = 9.
    EXPECT_EQ(updates.count(), expectedSignals + 4);
}

TEST_F(BaseViewWidgetTest, SettersWithASetRecordIntoItQuietly)
{
    TestLayout layout(1);
    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);
    auto* set = new Mivo::History::HistorySet;
    layout.SetVolumeShown(false, set);
    layout.SetOutlineShown(true, set);
    layout.SetPerspective(false, set);
    // One entry per changed flag; the three together become a single undo step when the set is
    // added.
    EXPECT_EQ(set->GetCount(), 3);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(layout.repaints, 0);
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(layout.GetViewState().volumeShown);
    EXPECT_FALSE(layout.GetViewState().outlineShown);
    EXPECT_TRUE(layout.IsPerspective());

    // Perspective without a set is stored but not recorded.
    layout.SetPerspective(false, nullptr);
    EXPECT_FALSE(layout.IsPerspective());
    // Adding the set made the count 1 and undoing it brought it back to 0, so any entry from the
    // last call would show here.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(BaseViewWidgetTest, FocusChangesAreUndoableAndEndThePress)
{
    TestLayout layout(2);
    GLWidget* a = layout.views[0];
    GLWidget* b = layout.views[1];
    // Gives the layout a starting focus without an undo entry, so the counts below come from the
    // clicks alone.
    layout.SetFocusedGLWidgetQuietly(a);
    EXPECT_EQ(UndoCount(), 0);
    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);

    // Clicking the focused view records nothing but still ends its press.
    a->dragActive = true;
    // Emitting the view's signal by hand takes the place of a real mouse click and runs whatever
    // the layout connected to it.
    emit a->FocusIn(a);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(a->IsDragActive());

    b->pickActive = true;
    emit b->FocusIn(b);
    EXPECT_EQ(layout.GetFocusedGLWidget(), b);
    EXPECT_EQ(UndoCount(), 1);
    // Once for the record, once for the new focus.
    EXPECT_EQ(updates.count(), 2);
    EXPECT_FALSE(b->IsPickActive());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(layout.GetFocusedGLWidget(), a);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(layout.GetFocusedGLWidget(), b);

    // With a set: recorded into it, no signal yet.
    Mivo::History::HistorySet set;
    // This set is only filled and never added to the history, so it can live on the stack.
    layout.FocusGLWidget(a, &set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(updates.count(), 4); // the undo and the redo signalled
}

TEST_F(BaseViewWidgetTest, ModesGoToTheFocusedView)
{
    TestLayout layout(1);
    // Without a focused view nothing happens and the modes read 0.
    layout.SetMouseMode(2);
    // 0 is also what a switched-off mode reads, so it does not by itself tell that a view is
    // missing.
    EXPECT_EQ(layout.GetMouseMode(), 0);
    EXPECT_EQ(layout.GetObjectMouseMode(), 0);
    layout.SetViewDirection(2, true);
    EXPECT_EQ(UndoCount(), 0);

    GLWidget* view = layout.views[0];
    layout.SetFocusedGLWidgetQuietly(view);
    EXPECT_EQ(layout.GetMouseMode(), 1);

    // Choosing the active mode again switches it off, so the two calls go 1 to 6 to 0 and leave
    // two undo entries.
    layout.SetMouseMode(6);
    layout.SetMouseMode(6);
    EXPECT_EQ(layout.GetMouseMode(), 0);
    EXPECT_EQ(UndoCount(), 2);
    // Mode 1 is the exception: repeating it keeps it and records nothing, so the count rises only
    // from 2 to 3.
    layout.SetMouseMode(1);
    layout.SetMouseMode(1);
    EXPECT_EQ(layout.GetMouseMode(), 1);
    EXPECT_EQ(UndoCount(), 3);

    // The object mode toggles like mode 6: 0 to 2 to 0, which makes entries four and five.
    layout.SetObjectMouseMode(2);
    EXPECT_EQ(layout.GetObjectMouseMode(), 2);
    layout.SetObjectMouseMode(2);
    EXPECT_EQ(layout.GetObjectMouseMode(), 0);
    layout.SetMouseModeQuietly(3);
    layout.SetObjectMouseModeQuietly(4);
    EXPECT_EQ(layout.GetMouseMode(), 3);
    EXPECT_EQ(layout.GetObjectMouseMode(), 4);
    EXPECT_EQ(UndoCount(), 5);

    HistoryManager::Instance().Undo(); // the object mode back to 2
    // The undone entry is the change from 2 to 0. It puts back its recorded 2, regardless of the 4
    // set quietly in between.
    EXPECT_EQ(view->GetViewState().objectMouseMode, 2);

    // A recorded direction turn is one undo entry.
    const int before = UndoCount();
    // An unusual zoom written directly into the state, so the undo below proves that the zoom
    // returns along with the jaw flag.
    view->GetViewState().zoom = 3.0f;
    layout.SetViewDirection(4, true);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_FALSE(view->GetViewState().showUpperJaw);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, 3.0f);
    EXPECT_TRUE(view->GetViewState().showUpperJaw);

    layout.SetViewDirectionNoJaws(1, false);
    EXPECT_FALSE(view->GetViewState().showUpperJaw);
    EXPECT_FALSE(view->GetViewState().showLowerJaw);
    EXPECT_NEAR(view->GetViewState().zoom, 0.175f + 0.2f, 1e-6);
}

TEST_F(BaseViewWidgetTest, FirstActivationResetsWithoutUndoLaterOnesRepaint)
{
    TestLayout layout(2);
    // Both views are moved off their defaults first, otherwise the reset by the first activation
    // could not be seen.
    layout.views[0]->GetViewState().zoom = 4.0f;
    layout.views[1]->GetViewState().mouseMode = 6;
    layout.Activate();
    EXPECT_FALSE(layout.IsFirstActivationPending());
    EXPECT_EQ(layout.prepared, 1);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_NEAR(layout.views[0]->GetViewState().zoom, 0.175f - 0.05f, 1e-6);
    EXPECT_EQ(layout.views[1]->GetViewState().mouseMode, 1);

    // Only the difference counts here, because the first activation may have repainted as well.
    const int repaints = layout.repaints;
    layout.Activate();
    EXPECT_EQ(layout.prepared, 1);
    EXPECT_EQ(layout.repaints, repaints + 1);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(BaseViewWidgetTest, UndoingStereoRestoresFactorsAndRebuildsBuffers)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings are a singleton, so the old values are kept and written back at the end. The
    // checks in between are EXPECTs, since a failing ASSERT would return before that.
    const uint8_t red = settings.maximumRedColorInStereoMode;
    const uint8_t cyan = settings.maximumCyanColorInStereoMode;
    // The redo below is expected to give these as fractions of 255: 204 / 255 = 0.8 for red and
    // 153 / 255 = 0.6 for green and blue.
    settings.maximumRedColorInStereoMode = 204;
    settings.maximumCyanColorInStereoMode = 153;
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();

    CountingStudy study;
    TestLayout layout(1);
    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);
    auto* set = new Mivo::History::HistorySet;
    gl->SetStereoColorFactors(0.8f, 0.6f, 0.6f);
    // Undo and redo call back into this study, so it has to outlive both; TearDown empties the
    // history without replaying it.
    layout.SetStereo(&study, true, set);
    HistoryManager::Instance().AddSet(set);
    EXPECT_TRUE(layout.IsStereo());
    EXPECT_EQ(study.rebuilds, 0);

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(layout.IsStereo());
    // Leaving stereo sets the factors back to 1, and the buffers are rebuilt once to match.
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 1.0f);
    EXPECT_FLOAT_EQ(gl->GetStereoGreenFactor(), 1.0f);
    EXPECT_EQ(study.rebuilds, 1);
    EXPECT_EQ(updates.count(), 1);

    HistoryManager::Instance().Redo();
    EXPECT_TRUE(layout.IsStereo());
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 0.8f);
    EXPECT_FLOAT_EQ(gl->GetStereoGreenFactor(), 0.6f);
    EXPECT_FLOAT_EQ(gl->GetStereoBlueFactor(), 0.6f);
    EXPECT_EQ(study.rebuilds, 2);

    // A command that did not flip stereo leaves the factors alone.
    gl->SetStereoColorFactors(0.5f, 0.5f, 0.5f);
    layout.SetVolumeShown(false);
    // Stereo is on before and after this undo. The factor 0.5 differs from both 0.8 and 1, so a
    // rewrite in either direction would show.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 0.5f);
    EXPECT_EQ(study.rebuilds, 2);

    settings.maximumRedColorInStereoMode = red;
    settings.maximumCyanColorInStereoMode = cyan;
}

TEST_F(BaseViewWidgetTest, BaseAnswersAndPrinterLayout)
{
    Mivo::Components::PrinterViewWidget printer(false, true);
    EXPECT_FALSE(printer.GetViewState().objectsShown);
    EXPECT_TRUE(printer.GetViewState().volumeShown);
    EXPECT_FALSE(printer.GetViewState().planesShown);
    EXPECT_EQ(printer.ScreenShot(10, 10), nullptr);
    EXPECT_EQ(printer.GetScreenShotWidth(), 0);
    EXPECT_FALSE(printer.IsPickingInProgress());
    EXPECT_FALSE(printer.SaveScreenShot(10, 10, 90, "/tmp/none.png"));
    EXPECT_EQ(printer.GetFirstDrawnType(nullptr), 0);
    EXPECT_EQ(printer.GetLastDrawnType(nullptr), -2);
    EXPECT_TRUE(printer.CanDragObjects());
    EXPECT_TRUE(printer.CanDragManipulator());
    EXPECT_FALSE(printer.CanDragInSingleView());
    EXPECT_FALSE(printer.CanShowOutline());
    EXPECT_TRUE(printer.CanHideSides());
    EXPECT_TRUE(printer.IsVolumeShownAndAvailable());
    // The quiet setter changes the flag but leaves the history empty, as the count below confirms.
    printer.SetObjectsShownQuietly(true);
    EXPECT_TRUE(printer.GetViewState().objectsShown);
    EXPECT_EQ(UndoCount(), 0);
}
