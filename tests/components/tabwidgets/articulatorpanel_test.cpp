// The articulator panel, its animation window and the integer spin box that reports one
// undo step per edit, on a study whose active scene holds a generated jaw-motion recording.
#include "components/setup/articulatoranimationwidget.h"
#include "components/tabwidgets/virtualarticulatortabwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/spinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/scenearticulator.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "zebris/jawmotiongenerator.h"
#include "zebris/zebris.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Mivo::Components::ArticulatorAnimationWidget;
using Mivo::Components::SpinBox;
using Mivo::Components::VirtualArticulatorTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// A scene that keeps every protrusion it is told to show (each change repaints the views).
class RecordingScene : public TestUtil::SceneWithParts
{
public:
    using SceneWithParts::SceneWithParts;
    // The protrusion is stored before the notification is passed on. Every change of the scene
    // adds an entry, including a value set by the test itself, so a test has to clear the list
    // before the run it wants to observe.
    void Changed0() override
    {
        protrusions.push_back(Articulator().GetProtrusion());
        Geometry::Changed0();
    }
    std::vector<float> protrusions;
};

// A study of two scenes with the second active: the articulator works on copies only.
struct ArticulatorStudy
{
    // The history is emptied before anything is built. The new scene gets index 1 and becomes the
    // active one, and it has the study as observer, as a scene in use would. The bare pointer is
    // taken while the shared one still exists and relies on the study keeping the scene.
    ArticulatorStudy()
    {
        HistoryManager::Instance().Clear();
        study = std::make_unique<Study>(true);
        auto second = std::make_shared<RecordingScene>(study.get());
        second->AddObserver(study.get());
        study->AddGeometry(second);
        study->SetActiveGeometry(1);
        scene = second.get();
    }
    // The destructor body runs before the members are destroyed, so the history lets go of its
    // steps while the study and its scenes still exist.
    ~ArticulatorStudy() { HistoryManager::Instance().Clear(); }

    // Imports a generated recording with the given sample indices.
    bool Import(const std::vector<std::string>& indices)
    {
        JawMotionTest::Options options;
        options.indices = indices;
        const QString path = dir.filePath(QStringLiteral("recording.txt"));
        // The import runs only if the file could be written, so a false result covers both a
        // failed write and a failed import.
        return TestUtil::WriteAll(path, JawMotionTest::MakeRecording(options)) &&
               scene->Articulator().ImportZebrisFile(path.toStdWString());
    }

    // Declared before the study, so the directory with the recording is removed after the study is
    // gone.
    QTemporaryDir dir;
    std::unique_ptr<Study> study;
    RecordingScene* scene = nullptr;
};

// Converted to an unsigned type so that it compares with literals such as 1u without mixing signs.
size_t ArticulatorPanelTestUndoCount()
{
    return size_t(HistoryManager::Instance().GetUndoCount());
}

// Values an animation applies: read after each timer step, until the run stops or n
// values were seen.
std::vector<float> Played(ArticulatorAnimationWidget& animation, const std::function<float()>& value,
                          size_t n)
{
    std::vector<float> seen;
    // Qt calls the slots of a signal in the order they were connected, so this reader sees the
    // value a step has just applied, provided the widget connected its own step earlier.
    QObject::connect(animation.GetTimer(), &QTimer::timeout, &animation, [&]() { seen.push_back(value()); });
    animation.GetPlayButton()->click();
    // The wait also ends when the timer stops, so a run that finishes early returns at once with
    // fewer values. The caller must check the size before indexing.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return seen.size() >= n || !animation.GetTimer()->isActive(); }, 30000))
        << "the animation applied " << seen.size() << " of " << n << " values";
    // The lambda refers to a local vector and must not survive the return. A null method matches
    // every timeout connection that has the animation as receiver or context, so observers a
    // caller attached that way are dropped too.
    QObject::disconnect(animation.GetTimer(), &QTimer::timeout, &animation, nullptr);
    return seen;
}

} // namespace

TEST(ArticulatorSpinBox, OneReportedEditPerFocusAndNoneForProgramCode)
{
    QWidget window;
    auto* box = new SpinBox(&window);
    box->setRange(0, 100);
    // A second widget that can take the focus, because an edit of the box ends when the focus
    // leaves it.
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // Focus changes reach a widget only in an active window, so the window is exposed and
    // activated before the first setFocus.
    QApplication::setActiveWindow(&window);
    // The spy listens to the overload with the extra flag, not to the plain int signal that
    // QSpinBox also has.
    QSignalSpy spy(box, qOverload<int, bool>(&SpinBox::valueChanged));

    // Program code: nothing, also not when editing ends later.
    box->setValue(5);
    box->SetValue(7);
    EXPECT_EQ(spy.count(), 0);

    // Typing, then leaving: one report, the first of the edit.
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("42"));
    // The intermediate value 4 and the final 42 are both held back while typing goes on; a single
    // report follows when the focus leaves.
    EXPECT_EQ(spy.count(), 0);
    other->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 42);
    EXPECT_TRUE(spy.at(0).at(1).toBool());

    // Up three times after focusing: true, false, false.
    spy.clear();
    box->setFocus();
    QApplication::processEvents();
    // Arrow steps are reported at once, unlike typing: from 42 they give 43, 44 and 45. Only the
    // first carries true, so a receiver that opens an undo step on true gets one step for the
    // whole series.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 43);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_FALSE(spy.at(1).at(1).toBool());
    EXPECT_FALSE(spy.at(2).at(1).toBool());
    EXPECT_EQ(spy.at(2).at(0).toInt(), 45);
    // Leaving after the steps reports nothing more; code changes stay silent.
    other->setFocus();
    QApplication::processEvents();
    box->setValue(10);
    EXPECT_EQ(spy.count(), 3);
}

TEST(ArticulatorAnimation, StepsPingPongsLoopsAndRestores)
{
    // The values are those applied from the first timer step on. A run that stops itself must
    // match them completely, while an endless run is compared over their length.
    struct Case
    {
        bool pingPong, loop;
        std::vector<float> values;
        bool stopsItself;
    };
    // With the range 0 to 3, a ping-pong loop reaches 3 and turns there. Without ping-pong the
    // maximum itself is not applied: after 2 the loop begins again at 0. A run without loop ends
    // after 2, whatever the ping-pong box says.
    const Case cases[] = {{true, true, {0, 1, 2, 3, 2, 1, 0, 1}, false},
                          {false, true, {0, 1, 2, 0, 1, 2, 0}, false},
                          {true, false, {0, 1, 2}, true},
                          {false, false, {0, 1, 2}, true}};
    for (const Case& c : cases) {
        ArticulatorStudy fixture;
        // The start value 1.5 is none of the played values, so finding it afterwards can only mean
        // that it was put back.
        fixture.scene->Articulator().SetProtrusion(1.5f, false);
        ArticulatorAnimationWidget animation(nullptr, fixture.study.get());
        animation.GetMinimumBox()->setValue(0.0);
        animation.GetMaximumBox()->setValue(3.0);
        animation.GetIntervalBox()->setValue(1);
        animation.GetPingPongBox()->setChecked(c.pingPong);
        animation.GetLoopBox()->setChecked(c.loop);
        std::vector<float>& applied = fixture.scene->protrusions;
        // Setting the start value may already have added an entry; the list has to begin with the
        // first value of the run.
        applied.clear();
        animation.GetPlayButton()->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() { return applied.size() >= c.values.size() || !animation.GetTimer()->isActive(); }, 30000))
            << "the animation applied " << applied.size() << " of " << c.values.size() << " values";
        if (c.stopsItself) {
            // The run ends by itself after the values and puts the start value back.
            EXPECT_FALSE(animation.GetTimer()->isActive());
            EXPECT_TRUE(animation.GetPlayButton()->isEnabled());
            std::vector<float> expected = c.values;
            // Putting the start value back is itself a change of the scene, so a finished run
            // leaves one more entry, for example 0, 1, 2, 1.5.
            expected.push_back(1.5f);
            EXPECT_EQ(applied, expected) << c.pingPong;
        } else {
            EXPECT_TRUE(animation.GetTimer()->isActive());
            // The type stays locked while the timer runs and is released again when the run ends,
            // by itself or through Stop.
            EXPECT_FALSE(animation.GetTypeBox()->isEnabled());
            animation.GetStopButton()->click();
            // More steps may have been applied than were waited for, so just the leading values
            // are compared, and the restored value is looked up at the very end.
            const std::vector<float> head(applied.begin(), applied.begin() + long(c.values.size()));
            EXPECT_EQ(head, c.values) << c.pingPong;
            EXPECT_EQ(applied.back(), 1.5f);
        }
        EXPECT_EQ(fixture.scene->Articulator().GetProtrusion(), 1.5f);
        EXPECT_TRUE(animation.GetTypeBox()->isEnabled());
        // Neither the steps nor the restoring may reach the history, or each run would bury the
        // user's own undo steps.
        EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    }
}

TEST(ArticulatorAnimation, NothingWithoutARangeOrAPlayAndTheModeComesBack)
{
    ArticulatorStudy fixture;
    Geometry* scene = fixture.scene;
    scene->Articulator().SetProtrusion(0.5f, false);
    scene->Articulator().SetRotationAroundRightCondyle(-2.0f, false);
    // Mode 1 is the state that the blocks below expect to find again, so it is checked before any
    // animation exists.
    ASSERT_EQ(scene->GetParameters().virtualArticulatorMode, 1);

    {
        // A minimum above the maximum: Play does nothing.
        ArticulatorAnimationWidget animation(nullptr, fixture.study.get());
        animation.GetMinimumBox()->setValue(5.0);
        animation.GetMaximumBox()->setValue(2.0);
        animation.GetPlayButton()->click();
        EXPECT_FALSE(animation.GetTimer()->isActive());
        EXPECT_TRUE(animation.GetPlayButton()->isEnabled());
        animation.close();
        EXPECT_EQ(scene->Articulator().GetProtrusion(), 0.5f);
    }
    {
        // Opened and closed without Play: nothing changes.
        ArticulatorAnimationWidget animation(nullptr, fixture.study.get());
        // Choosing a type must not touch the scene by itself, because closing without Play has
        // nothing to put back.
        animation.GetTypeBox()->setCurrentIndex(ArticulatorAnimationWidget::RightRotationType);
        EXPECT_EQ(animation.findChildren<QLabel*>().size() > 0, true);
        animation.show();
        animation.close();
        EXPECT_EQ(scene->Articulator().GetRotationAroundRightCondyle(), -2.0f);
        EXPECT_EQ(scene->GetParameters().virtualArticulatorMode, 1);
    }
    {
        // Right condyle: mode 2 at every step, mode 1 again after Stop.
        ArticulatorAnimationWidget animation(nullptr, fixture.study.get());
        animation.GetTypeBox()->setCurrentIndex(ArticulatorAnimationWidget::RightRotationType);
        animation.GetMinimumBox()->setValue(0.0);
        animation.GetMaximumBox()->setValue(4.0);
        animation.GetIntervalBox()->setValue(1);
        std::vector<int> modes;
        // Connected before the run starts, so the mode is noted from the first timer step on,
        // together with the rotation that Played collects.
        QObject::connect(animation.GetTimer(), &QTimer::timeout, &animation,
                         [&]() { modes.push_back(scene->GetParameters().virtualArticulatorMode); });
        const std::vector<float> seen = Played(
            animation, [scene]() { return scene->Articulator().GetRotationAroundRightCondyle(); }, 3);
        ASSERT_GE(seen.size(), 3u);
        // The first step applies the minimum 0, so the second value is 1.
        EXPECT_EQ(seen[1], 1.0f);
        for (int mode : modes)
            EXPECT_EQ(mode, 2);
        animation.GetStopButton()->click();
        // Stop has to restore two things for this type, the articulator mode and the angle;
        // putting back the angle alone would leave mode 2 active.
        EXPECT_EQ(scene->GetParameters().virtualArticulatorMode, 1);
        EXPECT_EQ(scene->Articulator().GetRotationAroundRightCondyle(), -2.0f);
    }
}

// The frame counter of a recording whose current record has no frames stays put instead of
// dividing by the record's length.
TEST(ArticulatorAnimation, ExamineOnARecordWithoutFrames)
{
    ArticulatorStudy fixture;
    // An index of 0 begins a new record, so these five samples form one record of three frames and
    // one of two.
    ASSERT_TRUE(fixture.Import({"0", "1", "2", "0", "1"}));
    // Emptied after the import, directly in the data, to get a current record of length zero
    // without a special recording.
    fixture.scene->Articulator().GetZebrisData()->records[1].clear();
    fixture.scene->Articulator().SetZebrisRecordIndex(1, false);
    ArticulatorAnimationWidget animation(nullptr, fixture.study.get());
    animation.GetTypeBox()->setCurrentIndex(ArticulatorAnimationWidget::ExamineType);
    EXPECT_TRUE(animation.findChildren<QLabel*>().size() > 0);
    animation.GetMinimumBox()->setValue(0.0);
    animation.GetMaximumBox()->setValue(2.0);
    animation.GetPlayButton()->click();
    // The slot is called directly, so exactly two steps happen: no event loop runs in between that
    // could let the timer fire as well.
    animation.TimerTimeoutSlot();
    animation.TimerTimeoutSlot();
    EXPECT_EQ(animation.GetFrameCounter(), 0);
    EXPECT_EQ(fixture.scene->Articulator().GetZebrisFrameIndex(), 1);
    // On the first record of three frames the counter runs 2, 1 (4 wrapped at 3).
    fixture.scene->Articulator().SetZebrisRecordIndex(0, false);
    animation.TimerTimeoutSlot();
    animation.TimerTimeoutSlot();
    EXPECT_EQ(animation.GetFrameCounter(), 1);
    animation.GetStopButton()->click();
    EXPECT_EQ(fixture.scene->Articulator().GetZebrisFrameIndex(), 0);
}

TEST(ArticulatorPanel, RecordNamesFramesAndFollowers)
{
    ArticulatorStudy fixture;
    std::vector<std::string> indices;
    // The frame index starts again at 0 for each record, which is what separates them: 40 samples
    // for the first and 2 for each of the nine others, 58 in all.
    for (int record = 0; record < 10; ++record)
        for (int frame = 0; frame < (record == 0 ? 40 : 2); ++frame)
            indices.push_back(std::to_string(frame));
    ASSERT_TRUE(fixture.Import(indices));
    auto* group = new Mivo::Geometry::GeometryGroup(fixture.scene);
    group->GetParameters().name = L"Lower jaw group";
    group->GetParameters().followsBaseMatrix = true;
    // The group joins the scene before the panel gets the study, because the object list is filled
    // from the scene at that moment.
    fixture.scene->groups.push_back(group);

    VirtualArticulatorTabWidget panel(nullptr);
    panel.SetStudy(fixture.study.get());
    QComboBox* records = panel.GetExamineBox();
    ASSERT_EQ(records->count(), 10);
    // The name follows from the record's position in the recording. Eight positions have a name,
    // and those after them share the fallback, so names are not unique and a record must be
    // identified by its index.
    const char* names[10] = {
        "Opening",       "Laterotrusion", "Protrusion", "Posselt Front",   "MVC",
        "Chewing Right", "Chewing Left",  "Chewing",    "Unknown examine", "Unknown examine"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(records->itemText(i), QString::fromLatin1(names[i])) << i;
    EXPECT_TRUE(records->isEnabled());

    // Frame 50 of a record of 40 shows frame 0.
    fixture.scene->Articulator().SetZebrisFrameIndex(7, false);
    // An index past the end falls back to 0. It is neither limited to the last frame, 39, nor
    // wrapped, which would give 10. Frame 7 was set before so that the fall to 0 is visible.
    panel.ArticulatorExamineValueChangedSlot(50, false);
    EXPECT_EQ(fixture.scene->Articulator().GetZebrisFrameIndex(), 0);
    EXPECT_EQ(panel.GetFrameBox()->value(), 0);
    panel.ArticulatorExamineValueChangedSlot(39, false);
    EXPECT_EQ(fixture.scene->Articulator().GetZebrisFrameIndex(), 39);

    // Choosing a record is one undo step.
    HistoryManager::Instance().Clear();
    // The history was emptied just before, so the count of one belongs to this choice alone.
    records->setCurrentIndex(3);
    EXPECT_EQ(fixture.scene->Articulator().GetZebrisRecordIndex(), 3);
    EXPECT_EQ(ArticulatorPanelTestUndoCount(), 1u);
    HistoryManager::Instance().Clear();

    // Unticking the group clears its flag without an undo step.
    panel.SetStudy(fixture.study.get());
    QListWidget* list = panel.GetObjectList();
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Lower jaw group"));
    ASSERT_EQ(list->item(0)->checkState(), Qt::Checked);
    // The item's check state is the user's way to the flag, and changing it must reach the group
    // at once, without a further refresh of the panel.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(group->GetParameters().followsBaseMatrix);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // A value box edit of the user: one undo step.
    panel.RotationAngleChangedSlot(3.0, true);
    panel.RotationAngleChangedSlot(4.0, false);
    EXPECT_EQ(fixture.scene->Articulator().GetRotationAroundCondyles(), 4.0f);
    EXPECT_EQ(ArticulatorPanelTestUndoCount(), 1u);

    // Hiding the panel ends condyle picking.
    panel.SetTabActive(true);
    panel.PickCondylePointsButtonClickedSlot();
    EXPECT_EQ(fixture.scene->GetToolMode(), 3);
    // Handing over the same study again refreshes the buttons: while picking is active, starting
    // is blocked and cancelling is offered.
    panel.SetStudy(fixture.study.get());
    EXPECT_FALSE(panel.GetPickButton()->isEnabled());
    EXPECT_TRUE(panel.GetCancelPickButton()->isEnabled());
    // The count is taken while picking is still active, so the comparison shows that leaving the
    // tool through hiding the panel records nothing.
    const size_t steps = ArticulatorPanelTestUndoCount();
    panel.SetTabActive(false);
    EXPECT_EQ(fixture.scene->GetToolMode(), 0);
    EXPECT_EQ(ArticulatorPanelTestUndoCount(), steps);

    // With the main model active the panel is empty and disabled.
    fixture.study->SetActiveGeometry(0);
    panel.SetStudy(fixture.study.get());
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(panel.GetRotationBox()->isEnabled());
    EXPECT_FALSE(panel.GetAnimationButton()->isEnabled());
    EXPECT_FALSE(records->isEnabled());
    // A null study is a permitted argument and leaves the controls disabled.
    panel.SetStudy(nullptr);
    EXPECT_FALSE(panel.GetProtrusionBox()->isEnabled());
}
