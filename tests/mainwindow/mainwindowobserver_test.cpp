// The open study's notifications reach the layout shown in the central stack; the label
// callbacks reach the GL view that is painting, and do nothing without one.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "mainwindow/mainwindow.h"
#include "math/point.h"
#include "opengl/openglfunctions.h"
#include "testenvironment.h"

#include <QStackedLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;
using Mivo::History::HistorySet;
using Mivo::Math::Point;

namespace {

// A layout that records which of its refresh operations were called.
class RecordingLayout : public BaseViewWidget
{
public:
    // Kept in call order and with repeats, so comparing the whole vector also catches a refresh
    // that arrives twice or out of turn.
    std::vector<std::string> calls;

    // The queries answer with constants and the setters do nothing, so this layout needs no study
    // and no GL view. Only the seven refresh operations leave a trace in calls.
    bool IsPickingInProgress() override { return false; }
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetActive(bool) override {}
    void RepaintModelViews() override { calls.push_back("RepaintModelViews"); }
    void RepaintVolumeViews() override { calls.push_back("RepaintVolumeViews"); }
    void OnObjectsChanged() override { calls.push_back("OnObjectsChanged"); }
    void OnLayersChanged() override { calls.push_back("OnLayersChanged"); }
    void RepaintViews() override { calls.push_back("RepaintViews"); }
    void RetranslateUi() override {}
    QImage* ScreenShot(int, int) override { return nullptr; }
    int GetScreenShotWidth() override { return 0; }
    int GetScreenShotHeight() override { return 0; }
    void UpdateLayoutContents() override { calls.push_back("UpdateLayoutContents"); }
    // The cell number becomes part of the entry, so UpdateLayoutCell(3) is recorded as
    // "UpdateLayoutCell 3" and a wrong or lost argument shows up in the comparison.
    void UpdateLayoutCell(int cell) override { calls.push_back("UpdateLayoutCell " + std::to_string(cell)); }
    void GetCamera(Point*, Point*, float*) override {}
    void SetCameraZYX(Point, Point, float, HistorySet*) override {}
    void SetCamera(Point, Point, float, HistorySet*) override {}
    void SetViewCamera(Point, Point, float, int, HistorySet*) override {}
    void ResetViews(HistorySet*) override {}
    void PrepareViews() override {}
    void SetViewJawsShown(bool, bool, int, HistorySet*) override {}
    void SetJawsShown(bool, bool, HistorySet*) override {}
    bool IsUpperJawShown() override { return true; }
    bool IsLowerJawShown() override { return true; }
    void SetGridShown(bool, HistorySet*) override {}
    bool IsGridShown() override { return false; }
    bool CanPickViewLine(GLWidget*) override { return false; }
};

} // namespace

// Both recording layouts sit in the same stack and differ only in which one is current. A callback
// sent to every page instead of the current one would therefore leave entries in hidden->calls.
TEST(MainWindowObserver, RefreshCallbacksReachOnlyTheShownLayout)
{
    TestEnv::InitResources();
    // Has to be set before the window is constructed, so that the window already finds it switched
    // on.
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    MainWindow window;
    auto* shown = new RecordingLayout();
    auto* hidden = new RecordingLayout();
    window.GetCentralStack()->addWidget(hidden);
    window.GetCentralStack()->addWidget(shown);
    window.GetCentralStack()->setCurrentWidget(shown);

    // The calls go through the observer interface, the way a study makes them, and not through the
    // window's own type.
    Mivo::Studies::StudyObserver& observer = window;
    observer.OnObjectsChanged();
    observer.OnLayersChanged();
    observer.RepaintVolumeViews();
    observer.RepaintModelViews();
    observer.RepaintViews();
    observer.UpdateLayoutContents();
    observer.UpdateLayoutCell(3);
    // Called on the window itself, and expected to end in one more RepaintViews. That is why seven
    // observer calls leave eight entries, the last one equal to the fifth.
    window.ThreadFinished();
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"OnObjectsChanged", "OnLayersChanged", "RepaintVolumeViews",
                                                       "RepaintModelViews", "RepaintViews", "UpdateLayoutContents",
                                                       "UpdateLayoutCell 3", "RepaintViews"}));
    EXPECT_TRUE(hidden->calls.empty());

    // A stack page that is no layout: nothing is called and nothing breaks.
    window.GetCentralStack()->setCurrentIndex(MainWindow::OneViewIndex);
    // The layout stays in the stack when another page becomes current. Its eight earlier entries
    // are dropped here, so anything found below was recorded after the switch.
    shown->calls.clear();
    observer.OnObjectsChanged();
    observer.UpdateLayoutCell(1);
    EXPECT_TRUE(shown->calls.empty());

    // No GL view has painted: the label callbacks draw nothing and measure 0.
    Mivo::OpenGL::GetOpenGLFunctions()->SetContextWidget(nullptr);
    observer.DrawTextAtPixel(10, 10, L"12.5 mm", 0xFF0000, 10.0f);
    observer.DrawTextAtDevice(0.5f, 0.5f, L"12.5 mm", 0xFF0000, 10.0f);
    observer.DrawLabelBubbles(0, 0, 10, 10, {L"a", L"b"}, 0, 10, 0xFFFFFF);
    EXPECT_EQ(observer.GetTextWidth(L"12.5 mm"), 0);

    // Camera requests reach the current layout, whose focused view answers.
    auto* current = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(current, nullptr);
    // Asks the layout directly for the reference value; the two null pointers leave out the centre
    // and the angles, which are not compared.
    float expected = -1.0f;
    current->GetCamera(nullptr, nullptr, &expected);
    Point centre{1, 2, 3}, angles{0, 0, 0};
    // A start value that the camera is not expected to have. Were the request lost on the way,
    // distance would still be 40 and the first check would fail; the second then ties the answer
    // to what the layout itself reported.
    float distance = 40.0f;
    observer.GetCamera(&centre, &angles, &distance);
    EXPECT_NE(distance, 40.0f);
    EXPECT_EQ(distance, expected);
}
