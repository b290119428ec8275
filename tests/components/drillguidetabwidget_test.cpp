// The drill-guide panel: the question before creating (nerves missing or hidden, implants
// hidden), the safety-zone warning, the region inversion and the refresh that record
// nothing, picking and cancelling as undo steps.
#include "components/tabwidgets/drillguidetabwidget.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/doublespinbox.h"
#include "components/modalrunner.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/study.h"

using namespace Mivo;
using Components::DrillGuideTabWidget;
using Components::ModalRunner;
using History::HistoryManager;

namespace {

// Installs the runner for the lifetime of one local object. The destructor also runs when an
// ASSERT leaves the test early, so a runner that captured locals by reference never outlives them.
// It resets to nullptr and not to an earlier runner, so two of these must not be nested.
struct Answering
{
    explicit Answering(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    ~Answering() { ModalRunner::SetRunner(nullptr); }
};

// Builds a study whose scene holds one visible implant and no nerve, the state that makes the
// panel ask about missing nerves. One height goes with two radii, one for each end of the segment.
// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
std::unique_ptr<Studies::Study> OneImplant()
{
    auto study = std::make_unique<Studies::Study>(true);
    Implants::ImplantSettings type;
    type.name = L"A";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    EXPECT_TRUE(study->GetActiveGeometry()->CreateImplant(&type, Math::Matrix()));
    return study;
}

// May return null, so callers assert on the result before they use it. The curve flag is set only
// on an object that was really added.
Geometry::GeometryObject* AddNerve(Geometry::Geometry& scene)
{
    Geometry::GeometryObject* nerve = scene.AddGeometryObject(0x700, L"Nerve");
    if (nerve)
        nerve->SetCurveObject(true);
    return nerve;
}

} // namespace

// Takes one scene through three states: no nerve, a visible nerve, then nerve and implant both
// hidden.
TEST(DrillGuideTabWidget, QuestionNamesWhatIsMissing)
{
    auto study = OneImplant();
    Geometry::Geometry& scene = *study->GetActiveGeometry();
    QString question = DrillGuideTabWidget::GetCreateQuestion(scene);
    EXPECT_TRUE(question.contains(QStringLiteral("- Nerves are not created\n")));
    // The implant is still visible here, so no "hidden" line may appear beside the missing nerves.
    EXPECT_FALSE(question.contains(QStringLiteral("hidden")));
    EXPECT_TRUE(question.startsWith(QStringLiteral("We have noticed that:\n")));
    EXPECT_TRUE(question.endsWith(QStringLiteral("\n\nDo you still want to create drill guide ?")));

    Geometry::GeometryObject* nerve = AddNerve(scene);
    ASSERT_TRUE(nerve);
    // An empty string is the answer for "nothing to ask": a nerve exists and both it and the
    // implant are visible.
    EXPECT_TRUE(DrillGuideTabWidget::GetCreateQuestion(scene).isEmpty());

    nerve->SetVisible(false, nullptr);
    scene.implants[0]->SetVisible(false, nullptr);
    question = DrillGuideTabWidget::GetCreateQuestion(scene);
    // One search string covers both lines, which also fixes their order and that nothing stands
    // between them.
    EXPECT_TRUE(question.contains(QStringLiteral("- Nerves are hidden\n- Implants are hidden\n")));
    EXPECT_FALSE(question.contains(QStringLiteral("not created")));
}

// Runs the same panel with a zone of 1.0, which must not warn, and of 0.5, which must, so the
// limit itself still counts as large enough.
TEST(DrillGuideTabWidget, SafetyZoneWarningBelowOneMillimetre)
{
    auto study = OneImplant();
    DrillGuideTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is shared by the whole process, so the value is kept here and put back
    // at the end for the tests that follow.
    const float kept = settings.safetyZoneSize;
    struct Case
    {
        float size;
        bool warns;
    };
    for (const Case& c : {Case{1.0f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.size);
        settings.safetyZoneSize = c.size;
        QStringList asked;
        // The casts to int give every return the same type, which the deduced return type of the
        // lambda requires.
        Answering answers([&](QDialog& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box)
                return int(QDialog::Rejected);
            // Title and text are joined with a bar so that one entry can be checked for its title
            // with startsWith and for its text with contains.
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            // Yes to the nerve question, No to the warning, OK to anything else.
            if (box->windowTitle() == QStringLiteral("Create drill guide"))
                return int(QMessageBox::Yes);
            return int(box->windowTitle() == QStringLiteral("Warning") ? QMessageBox::No : QMessageBox::Ok);
        });
        const size_t objects = study->GetActiveGeometry()->objects.size();
        panel.CreateDrillGuidesClickSlot();
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Nerves are not created")));
        // The size is tested first because the run at 1.0 need not open a second box, and one that
        // does open may carry another title.
        const bool warned = asked.size() > 1 && asked[1].startsWith(QStringLiteral("Warning|"));
        EXPECT_EQ(warned, c.warns);
        if (c.warns) {
            EXPECT_TRUE(asked[1].contains(QStringLiteral("(1.00 mm)")));
            // Answering No to the warning ends the run, so the nerve question and the warning are
            // the only two boxes.
            EXPECT_EQ(asked.size(), 2);
        }
        // No region was picked: nothing is created.
        EXPECT_EQ(study->GetActiveGeometry()->objects.size(), objects);
    }
    settings.safetyZoneSize = kept;
}

// Follows one region through picking, inverting, cancelling and undoing, counting undo steps after
// each action.
TEST(DrillGuideTabWidget, PickInverseCancelAndRefreshRecording)
{
    auto study = OneImplant();
    Geometry::Geometry& scene = *study->GetActiveGeometry();
    HistoryManager& history = HistoryManager::Instance();
    DrillGuideTabWidget panel(nullptr);
    // The history is a singleton that other tests may have filled, so every count below is
    // relative to this one.
    const int start = history.GetUndoCount();
    panel.SetStudy(study.get());
    EXPECT_EQ(history.GetUndoCount(), start);
    EXPECT_TRUE(panel.GetPickButton()->isEnabled());
    EXPECT_FALSE(panel.GetCancelButton()->isEnabled());
    EXPECT_FALSE(panel.GetHeightBox()->isEnabled());
    EXPECT_FALSE(panel.GetCreateButton()->isEnabled());

    // One click must both switch the scene to tool mode 26 and record exactly one step.
    panel.GetPickButton()->click();
    EXPECT_EQ(scene.GetToolMode(), 26);
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    // Setting the same study again acts as a refresh: the buttons take their state from the scene,
    // and the step count must stay at start + 1.
    panel.SetStudy(study.get());
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    EXPECT_FALSE(panel.GetPickButton()->isEnabled());
    EXPECT_TRUE(panel.GetCancelButton()->isEnabled());
    EXPECT_TRUE(panel.GetHeightBox()->isEnabled());
    EXPECT_DOUBLE_EQ(panel.GetHeightBox()->value(), 10.0);

    // Two points: inverse changes and records nothing.
    auto& points = scene.GetParameters().drillGuideSettings.points;
    // points is a reference into the scene's own parameters, so this assignment changes what the
    // panel works on without passing through the history.
    points = {Math::Point(0, 0, 0), Math::Point(1, 0, 0)};
    panel.InverseDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    EXPECT_EQ(points[0].x, 0.0f);
    points.push_back(Math::Point(2, 0, 0));
    // With three points the inversion takes effect: the x values 0, 1, 2 now begin with 2, and one
    // step is recorded.
    panel.InverseDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), start + 2);
    EXPECT_EQ(points[0].x, 2.0f);

    // The height goes to the region the guide job reads.
    panel.HeightValueChangedSlot(12.5, true);
    EXPECT_FLOAT_EQ(scene.GetParameters().drillGuideSettings.height, 12.5f);

    panel.GetCancelButton()->click();
    EXPECT_EQ(scene.GetToolMode(), 0);
    EXPECT_TRUE(scene.GetParameters().drillGuideSettings.points.empty());
    const int afterCancel = history.GetUndoCount();
    // A second cancel finds nothing to cancel and must not add an empty step. The slot is called
    // directly so that the state of the button plays no part.
    panel.CancelCreateDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), afterCancel);
    // A single undo has to bring back the tool mode and the three points together, so the cancel
    // is one step that covers both.
    history.Undo();
    EXPECT_EQ(scene.GetToolMode(), 26);
    EXPECT_EQ(scene.GetParameters().drillGuideSettings.points.size(), 3u);
}

// A guide job that delivers nothing (no jaw under the region) is reported and leaves the
// scene as it was.
TEST(DrillGuideTabWidget, FailedCreationIsReported)
{
    auto study = OneImplant();
    Geometry::Geometry& scene = *study->GetActiveGeometry();
    // The nerve, together with the zone of 1.0 below, keeps the question and the warning from
    // opening, which leaves the error as the only message.
    ASSERT_TRUE(AddNerve(scene));
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const float kept = settings.safetyZoneSize;
    settings.safetyZoneSize = 1.0f;
    // The region is filled in before SetStudy, because that call decides whether the Create button
    // is enabled.
    scene.GetParameters().drillGuideSettings.points = {
        Math::Point(20, -5, 0), Math::Point(0, -25, 0),   Math::Point(-20, -5, 0),
        Math::Point(-27, 2, 0), Math::Point(-24, -17, 0), Math::Point(-9, -31, 0),
        Math::Point(9, -31, 0), Math::Point(24, -17, 0),  Math::Point(27, 2, 0)};
    DrillGuideTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    ASSERT_TRUE(panel.GetCreateButton()->isEnabled());
    QStringList asked;
    // Records message boxes only, but closes every window with Ok so that no modal window can
    // block the test.
    Answering answers([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
        return int(QMessageBox::Ok);
    });
    const size_t objects = scene.objects.size();
    const int steps = HistoryManager::Instance().GetUndoCount();
    panel.GetCreateButton()->click();
    // Comparing the whole list shows both that the error came and that no other message box did.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Create drill guide|Error during creation of drill guide")});
    EXPECT_EQ(scene.objects.size(), objects);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    settings.safetyZoneSize = kept;
}
