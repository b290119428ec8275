// View, window and 3D-picture placement commands, driven through their target interfaces.
#include "historytestsupport.h"

#include "history/historybaseviewwidgettarget.h"
#include "geometry/historybigimagewithmatrixtarget.h"
#include "history/historycommandbaseviewwidget.h"
#include "geometry/historycommandbigimagewithmatrix.h"
#include "history/historycommandcontourtabwidget.h"
#include "studies/historycommandcustomviewwidget.h"
#include "history/historycommanddicomviewwidget.h"
#include "history/historycommanddicomwidget.h"
#include "history/historycommandglwidget.h"
#include "history/historycommandmainwindow.h"
#include "history/historycommandpanoramicsliceswidget.h"
#include "history/historycommandpanoramicwidget.h"
#include "history/historycontourtabwidgettarget.h"
#include "studies/historycustomviewwidgettarget.h"
#include "history/historydicomviewwidgettarget.h"
#include "history/historydicomwidgettarget.h"
#include "history/historyglwidgettarget.h"
#include "history/historymainwindowtarget.h"
#include "history/historypanoramicsliceswidgettarget.h"
#include "history/historypanoramicwidgettarget.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace {

using namespace Mivo;
using namespace Mivo::History::Components;
using TestSupport::HistoryFixture;

// Exercises the commands for cameras, layouts, windows, panels and placed pictures without any
// real view. Each command reaches its view through a small target interface; the fakes here hand
// out their record by reference and count or log the callbacks. A test records a command while the
// record holds the earlier values, changes the record, and checks after undo and redo both the
// values and the number of callbacks. Commands keep pointers to the fakes, so a fake has to live
// as long as the history may still use it.
class FakeGLView : public HistoryGLWidgetTarget
{
public:
    ::Mivo::Components::GLViewState& GetHistoryViewState() override { return state; }
    History::HistoryUpdateCounter& GetHistoryUpdateCounter() override { return counter; }
    void OnHistoryViewStateExchanged() override { ++redraws; }

    ::Mivo::Components::GLViewState state;
    History::HistoryUpdateCounter counter;
    int redraws = 0;
};

class FakeLayout : public HistoryBaseViewWidgetTarget
{
public:
    ::Mivo::Components::BaseViewWidgetState& GetHistoryLayoutState() override { return state; }
    // The command decides whether stereo changed and passes the answer in; the fake counts those
    // exchanges apart from the total. The study is not used here.
    void OnHistoryLayoutStateExchanged(bool stereoChanged, Studies::Study*) override
    {
        ++exchanges;
        if (stereoChanged)
            ++stereoChanges;
    }

    ::Mivo::Components::BaseViewWidgetState state;
    int exchanges = 0;
    int stereoChanges = 0;
};

class ViewCommandTest : public HistoryFixture
{
};

TEST_F(ViewCommandTest, CameraDragRestoresEarlierCameraAndEachViewRedrawsOnce)
{
    FakeGLView a;
    FakeGLView b;
    a.state.zoom = 1.0f;
    b.state.zoom = 2.0f;

    // One step holding both views' cameras, as a linked drag records it.
    auto* set = new History::HistorySet;
    // Built while zoom is still 1, with the state to restore passed in. Changing the views first
    // would record the new camera as the old one.
    set->Add(new HistoryCommandGLWidget(nullptr, 0, &a, a.state));
    set->Add(new HistoryCommandGLWidget(nullptr, 0, &b, b.state));
    History().AddSet(set);
    a.state.zoom = 3.0f;
    a.state.translation = Math::Point(1.0f, 2.0f, 3.0f);
    b.state.zoom = 4.0f;

    History().Undo();
    EXPECT_FLOAT_EQ(a.state.zoom, 1.0f);
    EXPECT_FLOAT_EQ(a.state.translation.x, 0.0f);
    EXPECT_FLOAT_EQ(b.state.zoom, 2.0f);
    // Two commands run in this step, but each touches its own view, so a count of 2 would mean one
    // redraw too many.
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(b.redraws, 1);
    EXPECT_FALSE(a.counter.IsUpdating());

    History().Redo();
    EXPECT_FLOAT_EQ(a.state.zoom, 3.0f);
    EXPECT_FLOAT_EQ(a.state.translation.z, 3.0f);
    EXPECT_FLOAT_EQ(b.state.zoom, 4.0f);
    EXPECT_EQ(a.redraws, 2);
}

TEST_F(ViewCommandTest, LayoutStateReportsStereoChangeOnlyWhenTheFlagFlips)
{
    FakeLayout layout;
    // Stereo switched on.
    History().AddCommand(new HistoryCommandBaseViewWidget(nullptr, 0, &layout, layout.state));
    layout.state.stereo = true;
    // A mouse-mode style change with stereo untouched, recorded as kind 1.
    History().AddCommand(new HistoryCommandBaseViewWidget(nullptr, 1, &layout, layout.state));
    layout.state.outlineShown = true;

    History().Undo();
    EXPECT_FALSE(layout.state.outlineShown);
    EXPECT_TRUE(layout.state.stereo);
    EXPECT_EQ(layout.stereoChanges, 0);
    EXPECT_EQ(layout.exchanges, 1);

    History().Undo();
    EXPECT_FALSE(layout.state.stereo);
    EXPECT_EQ(layout.stereoChanges, 1);

    History().Redo();
    EXPECT_TRUE(layout.state.stereo);
    // Redo switches stereo on again, which counts as a second change; with the two undos it makes
    // three exchanges.
    EXPECT_EQ(layout.stereoChanges, 2);
    EXPECT_EQ(layout.exchanges, 3);
}

class FakeMainWindow : public HistoryMainWindowTarget
{
public:
    MainWindowLayoutPair& GetHistoryLayoutPair() override { return pair; }
    // Logs the layout that was current when the call came in. That reveals the order inside the
    // command: the switch must come before the pair is overwritten, or it would compare the layout
    // with itself and do nothing.
    void SwitchToLayout(::Mivo::Components::BaseViewWidget* layout) override
    {
        // The real switch only acts when the layout differs from the current one.
        switchedFrom.push_back(pair.layout);
        pair.layout = layout;
        ++shown;
    }
    void UpdateActions() override { ++actionRebuilds; }

    MainWindowLayoutPair pair;
    std::vector<::Mivo::Components::BaseViewWidget*> switchedFrom;
    int shown = 0;
    int actionRebuilds = 0;
};

TEST_F(ViewCommandTest, UndoOfLayoutSwitchShowsPreviousLayoutAndRebuildsActions)
{
    // Arbitrary addresses that serve as identities. They are compared and copied but never
    // dereferenced.
    auto* first = reinterpret_cast<::Mivo::Components::BaseViewWidget*>(0x1000);
    auto* second = reinterpret_cast<::Mivo::Components::BaseViewWidget*>(0x2000);
    FakeMainWindow window;
    window.pair = {first, 7};
    // Kind 1 restores the pair and also switches the page. It holds the first layout with 7, and
    // after the undo the second with 9.
    History().AddCommand(new HistoryCommandMainWindow(nullptr, 1, &window));
    window.pair = {second, 9};

    History().Undo();
    EXPECT_EQ(window.pair.layout, first);
    EXPECT_EQ(window.pair.value, 7);
    ASSERT_EQ(window.switchedFrom.size(), 1u);
    EXPECT_EQ(window.switchedFrom[0], second); // the switch saw the earlier layout as current
    EXPECT_EQ(window.actionRebuilds, 1);

    History().Redo();
    EXPECT_EQ(window.pair.layout, second);
    EXPECT_EQ(window.pair.value, 9);
    EXPECT_EQ(window.switchedFrom.back(), first);
    EXPECT_EQ(window.actionRebuilds, 2);

    // Kind 0 exchanges the pair without switching pages.
    History().AddCommand(new HistoryCommandMainWindow(nullptr, 0, &window));
    window.pair.value = 11;
    History().Undo();
    EXPECT_EQ(window.pair.value, 9);
    // Still 2, from the earlier undo and redo. The actions, in contrast, are rebuilt for kind 0 as
    // well, which makes three.
    EXPECT_EQ(window.shown, 2);
    EXPECT_EQ(window.actionRebuilds, 3);
}

// Plays both roles the command needs, the panel and the study, so the same object is passed twice
// below and one counter is enough.
class FakeContourPanel : public HistoryContourTabWidgetTarget, public HistoryContourTabStudyTarget
{
public:
    ContourTabSelection& GetHistoryContourSelection() override { return selection; }
    void SetActiveGeometryContourSelection(int32_t value) override { geometryCopy = value; }
    void NotifyFirst() override { ++notifications; }

    ContourTabSelection selection;
    // Starts at -1, a value the test never selects, so a missing call cannot pass for a correct
    // one.
    int32_t geometryCopy = -1;
    int notifications = 0;
};

TEST_F(ViewCommandTest, ContourPanelSelectionIsRestoredAndTheActiveGeometryFollows)
{
    FakeContourPanel panel;
    panel.selection = {2, 5};
    History().AddCommand(new HistoryCommandContourTabWidget(nullptr, 0, &panel, &panel));
    panel.selection = {4, 1};

    History().Undo();
    EXPECT_EQ(panel.selection.first, 2);
    EXPECT_EQ(panel.selection.second, 5);
    // The active geometry follows the first number of the pair alone: 2 after the undo and 4 after
    // the redo, never 5 or 1.
    EXPECT_EQ(panel.geometryCopy, 2);
    EXPECT_EQ(panel.notifications, 1);
    History().Redo();
    EXPECT_EQ(panel.selection.first, 4);
    EXPECT_EQ(panel.geometryCopy, 4);
    EXPECT_EQ(panel.notifications, 2);
}

class FakeDICOMLayout : public HistoryDICOMViewWidgetTarget
{
public:
    DICOMViewLayoutPair& GetHistoryLayoutPair() override { return pair; }
    // Returns the widget that was shown until now, which the caller needs in order to go the other
    // way later.
    QWidget* ArrangeForMode(int32_t mode, QWidget* pictureWidget) override
    {
        QWidget* before = shown;
        arrangedMode = mode;
        shown = pictureWidget;
        return before;
    }
    void OnHistoryLayoutExchanged() override { ++repaints; }

    DICOMViewLayoutPair pair;
    QWidget* shown = nullptr;
    int32_t arrangedMode = -1;
    int repaints = 0;
};

TEST_F(ViewCommandTest, DICOMLayoutGetsBackItsModeAndThePictureWidgetItShowed)
{
    QWidget axial;
    QWidget sagittal;
    FakeDICOMLayout layout;
    layout.pair = {0, &axial};
    layout.shown = &axial;
    // The last argument is the picture widget to bring back. Undo arranges mode 0 with the axial
    // widget, and redo has to return to mode 2 with the sagittal one, which the command was never
    // given when it was built.
    History().AddCommand(new HistoryCommandDICOMViewWidget(nullptr, 0, &layout, nullptr, &axial));
    layout.pair = {2, &sagittal};
    layout.shown = &sagittal;

    History().Undo();
    EXPECT_EQ(layout.pair.mode, 0);
    EXPECT_EQ(layout.arrangedMode, 0);
    EXPECT_EQ(layout.shown, &axial);
    EXPECT_EQ(layout.repaints, 1);
    History().Redo();
    EXPECT_EQ(layout.pair.mode, 2);
    EXPECT_EQ(layout.shown, &sagittal);
    EXPECT_EQ(layout.repaints, 2);
}

class FakeStudyLayout : public HistoryCustomViewWidgetTarget
{
public:
    Studies::CustomViewLayout& GetHistoryCustomViewRecord() override { return record; }
    // The three callbacks write different numbers into one list, 1 for a repaint, 100 plus the
    // cell for a single cell and 6 for the whole layout, so their order can be checked too.
    void RequestRepaint() override { calls.push_back(1); }
    void NotifyCustomViewCellChanged(int cell) override { calls.push_back(100 + cell); }
    void NotifyCustomViewChanged() override { calls.push_back(6); }

    Studies::CustomViewLayout record;
    std::vector<int> calls;
};

TEST_F(ViewCommandTest, CustomLayoutIsExchangedWholeAndCellsRefreshAfterRepaint)
{
    FakeStudyLayout study;
    study.record.SetCustomViewCellPicture(2, 4);
    const Studies::CustomViewLayout before = study.record;
    History().AddCommand(new HistoryCommandCustomViewWidget(nullptr, nullptr, &study));
    // This alters cell 0 without touching a direction, so no 100 may appear in the list after the
    // undo. The next line gives cell 1 a new direction, which accounts for the 101.
    study.record.SetCustomViewCellNote(0, 7, 1);
    study.record.SetCustomViewCellModel(1, 5, 2);
    const Studies::CustomViewLayout after = study.record;

    History().Undo();
    EXPECT_EQ(study.record, before);
    // Only cell 1 changed its direction: its view is turned back before the refill.
    EXPECT_EQ(study.calls, (std::vector<int>{1, 101, 6}));
    History().Redo();
    EXPECT_EQ(study.record, after);
}

class FakeSliceView : public HistoryDICOMWidgetTarget
{
public:
    DICOMSliceRecord& GetHistorySliceRecord() override { return record; }
    void OnHistoryViewRecordExchanged() override { ++repaints; }
    DICOMSliceRecord record;
    int repaints = 0;
};

// Shares its record type with the panoramic view below but implements a different interface,
// because each of the two has its own command.
class FakePanoramicSlices : public HistoryPanoramicSlicesWidgetTarget
{
public:
    PanoramicViewRecord& GetHistoryPanoramicRecord() override { return record; }
    void OnHistoryViewRecordExchanged() override { ++repaints; }
    PanoramicViewRecord record;
    int repaints = 0;
};

class FakePanoramic : public HistoryPanoramicWidgetTarget
{
public:
    PanoramicViewRecord& GetHistoryPanoramicRecord() override { return record; }
    void OnHistoryViewRecordExchanged() override { ++repaints; }
    PanoramicViewRecord record;
    int repaints = 0;
};

// Every view kind, recorded with a given kind, then changed and undone. Returns
// {value after undo, repaint count}.
struct KindCase
{
    const char* name;
    // A function object lets every row build its own fake and its own command while the loop below
    // treats them alike.
    std::function<std::pair<int, int>(int kind)> run;
};

TEST_F(ViewCommandTest, OnlyKindZeroChangesTheSliceAndPanoramicRecords)
{
    const std::vector<KindCase> cases = {
        {"slice",
         [this](int kind) {
             FakeSliceView view;
             view.record.slice = 10;
             History().AddCommand(new HistoryCommandDICOMWidget(nullptr, kind, &view));
             view.record.slice = 20;
             History().Undo();
             // The command points to the view on this function's stack, so the history is emptied
             // before the view goes out of scope. The other rows do the same.
             History().Clear();
             return std::make_pair(int(view.record.slice), view.repaints);
         }},
        {"panoramic slices",
         [this](int kind) {
             FakePanoramicSlices view;
             view.record.slice = 10;
             History().AddCommand(new HistoryCommandPanoramicSlicesWidget(nullptr, kind, &view));
             view.record.slice = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(int(view.record.slice), view.repaints);
         }},
        {"panoramic",
         [this](int kind) {
             FakePanoramic view;
             view.record.slice = 10;
             History().AddCommand(new HistoryCommandPanoramicWidget(nullptr, kind, &view));
             view.record.slice = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(int(view.record.slice), view.repaints);
         }},
        {"camera",
         [this](int kind) {
             FakeGLView view;
             view.state.mouseMode = 10;
             History().AddCommand(new HistoryCommandGLWidget(nullptr, kind, &view, view.state));
             view.state.mouseMode = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(view.state.mouseMode, view.redraws);
         }},
        {"main window",
         [this](int kind) {
             FakeMainWindow window;
             window.pair.value = 10;
             History().AddCommand(new HistoryCommandMainWindow(nullptr, kind, &window));
             window.pair.value = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(int(window.pair.value), window.actionRebuilds);
         }},
        {"contour panel",
         [this](int kind) {
             FakeContourPanel panel;
             panel.selection.first = 10;
             History().AddCommand(new HistoryCommandContourTabWidget(nullptr, kind, &panel, &panel));
             panel.selection.first = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(int(panel.selection.first), panel.notifications);
         }},
        {"DICOM layout",
         [this](int kind) {
             FakeDICOMLayout layout;
             layout.pair.mode = 10;
             // Recorded without a picture widget, so the undo for kind 0 also has to cope with a
             // null one.
             History().AddCommand(new HistoryCommandDICOMViewWidget(nullptr, kind, &layout, nullptr, nullptr));
             layout.pair.mode = 20;
             History().Undo();
             History().Clear();
             return std::make_pair(int(layout.pair.mode), layout.repaints);
         }},
        {"layout state",
         [this](int kind) {
             FakeLayout layout;
             layout.state.stereo = true;
             History().AddCommand(new HistoryCommandBaseViewWidget(nullptr, kind, &layout, layout.state));
             layout.state.stereo = false;
             History().Undo();
             History().Clear();
             // Stereo is a plain flag, so it is translated to fit the table: on, the recorded
             // state, counts as 10 and off as 20.
             return std::make_pair(layout.state.stereo ? 10 : 20, layout.exchanges);
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 1 is not tried here, because the main window and layout state commands do exchange
        // their record for it.
        EXPECT_EQ(c.run(0), std::make_pair(10, 1));
        EXPECT_EQ(c.run(2), std::make_pair(20, 0));
        EXPECT_EQ(c.run(7), std::make_pair(20, 0));
    }
}

// Target and notifier in one object, which is why the test passes the same address twice.
class FakePlacedPicture : public History::OpenGL::HistoryBigImageWithMatrixTarget,
                          public History::OpenGL::HistoryBigImageWithMatrixNotify
{
public:
    Math::Matrix& GetHistoryMatrix() override { return matrix; }
    void OnBigImageMatrixChanged() override { ++notified; }
    Math::Matrix matrix;
    int notified = 0;
};

TEST_F(ViewCommandTest, PlacedPictureMatrixIsExchangedAndTheNotifierToldEachTime)
{
    FakePlacedPicture picture;
    picture.matrix.Translate(1.0f, 0.0f, 0.0f);
    const Math::Matrix before = picture.matrix;
    History().AddCommand(new History::OpenGL::HistoryCommandBigImageWithMatrix(nullptr, &picture, &picture));
    picture.matrix.RotateZ(90.0f);
    const Math::Matrix after = picture.matrix;

    History().Undo();
    // An exact comparison works because the matrices are swapped whole; undoing the rotation by
    // calculation would leave rounding errors.
    EXPECT_EQ(picture.matrix, before);
    EXPECT_EQ(picture.notified, 1);
    History().Redo();
    EXPECT_EQ(picture.matrix, after);
    EXPECT_EQ(picture.notified, 2);

    // Without a notifier the exchange still happens.
    History().AddCommand(new History::OpenGL::HistoryCommandBigImageWithMatrix(nullptr, nullptr, &picture));
    picture.matrix.SetIdentity();
    History().Undo();
    EXPECT_EQ(picture.matrix, after);
    EXPECT_EQ(picture.notified, 2);
}

} // namespace
