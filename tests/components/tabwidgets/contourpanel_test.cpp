// The contour panel on a study of its own: the segmentation wizard's steps (with a stand-in
// contour job where the real one is not the point), the page it shows for each step, the
// mode dialog, the contour spin box's undo, tips, and attachments imported from a mesh file
// or made from the catalogue and glued to a tooth.
#include "applicationsettings/applicationsettings.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "components/brackets/attachmentselectiondialog.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/analysesemiprodialog.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "contours/contourfixtures.h"
#include "contours/contourjobrequest.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "mainwindow/startuputils.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Components::AnalyseSemiProDialog;
using Mivo::Components::ContourTabWidget;
using Mivo::Contours::ToothContour;
using Mivo::Geometry::ContourJobRequest;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

// The themes' style sheets are program resources.
static void ContourPanelThemeResources()
{
    // The macro declares the resource initialiser as an external function, so it has to be used at
    // global scope. Inside the unnamed namespace below it would name a different function and the
    // link would fail.
    Q_INIT_RESOURCE(resources);
}

namespace {

// The three sheets are compared as whole strings with what the tooth edits carry, so a change of
// one space in the panel's own sheets breaks the tests. Blue marks the active tooth, green an
// unfinished contour of four points, red one of three points or no contour at all.
const QString kBlueEdit =
    "background:none;background-color: rgb(64, 64, 255);border-width: 2px;border-color: rgb(255, 64, 64)";
const QString kRedEdit =
    "background:none;background-color: rgb(255, 0, 0);border-width: 2px;border-color: rgb(255, 64, 64)";
const QString kGreenEdit =
    "background:none;background-color: rgb(0, 255, 0);border-width: 2px;border-color: rgb(255, 64, 64)";

// One message the panel wanted to show, kept by the message sink so that tests can count the boxes
// and read their texts without a modal window.
struct ContourPanelTestBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// The contour job's stand-in: each run reaches the stage the real job would, or fails.
struct FakeContourJob
{
    // Looked at for cutting runs only: with false here a run that merely adds cones still
    // succeeds.
    bool cutOk = true;
    // Reported only by a failed run; each entry also becomes an error text, so 2 gives "Tooth 2".
    std::vector<int> failedTeeth;
    // What the cut reports of the rests whose gum fill still folds (jaw, teeth).
    std::vector<std::pair<int, std::vector<int32_t>>> restFaults;
    int runs = 0;
    // The runner keeps a pointer to this object, not a copy. Fields changed after Install
    // therefore count for the next run, and the object has to outlive every run; the fixture's
    // TearDown takes the runner out again.
    void Install()
    {
        ContourJobRequest::SetRunnerForTests([this](Geometry& scene, ContourJobRequest& request) {
            ++runs;
            // A run fails only when it is asked to cut and cutOk is off; in that case the scene's
            // stage is left as it was.
            const bool ok = !(request.clipTeeth && !cutOk);
            // The stage follows the request, with the cut looked at first: a cut gives 4, cones
            // without a cut give 5, and a run with neither gives 2.
            if (ok)
                Mivo::Contours::PartOf(scene).SetSegmentationStage(request.clipTeeth  ? 4
                                                                   : request.addCones ? 5
                                                                                      : 2,
                                                                   request.set);
            request.ok = ok;
            request.failedTeeth = ok ? std::vector<int>() : failedTeeth;
            // Folded rests belong to a cut that held, so a failed cut or a cones run leaves the
            // request's list alone.
            if (ok && request.clipTeeth)
                request.restFaults = restFaults;
            if (!ok)
                for (int tooth : failedTeeth)
                    request.errors.push_back(L"Tooth " + std::to_wstring(tooth));
        });
    }
};

// Puts a contour of the wanted number of points into the tooth's slot, with x running 0, 1, 2 and
// so on at y 1 and z 2. The slot keeps the pointer, so callers must not delete what is returned;
// it is only for further changes.
ToothContour* AddContour(Geometry& g, int tooth, int points, bool finished = true)
{
    auto* contour = new ToothContour(&g, tooth);
    contour->SetNameFromToothIndex(unsigned(tooth));
    for (int i = 0; i < points; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = Mivo::Math::Point(float(i), 1.0f, 2.0f);
        contour->AppendPoint(p, false, nullptr);
    }
    contour->SetFinished(finished);
    // A contour already in the slot is freed before it is replaced, which lets a test call this
    // repeatedly for one tooth. For an empty slot the delete does nothing.
    delete g.toothContours[tooth];
    g.toothContours[tooth] = contour;
    return contour;
}

// Each test gets a fresh study with its set-up scene active and a panel that is not yet shown.
// Tests bring the panel to a step with OnStep, press its slots directly, and then read the scene's
// parameters, the undo count and the collected boxes.
class ContourPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one object for the whole process; starting from empty lets tests expect
        // absolute undo counts such as 0 or 3.
        HistoryManager::Instance().Clear();
        // Tips are off unless a test asks for them, so activating the tab brings up no extra
        // window.
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = false;
        // A real message box would wait for a click that never comes. The sink notes the message
        // and answers OK at once.
        ContourTabWidget::SetMessageSinkForTests([this](QMessageBox::Icon icon, const QString& title,
                                                        const QString& text, QMessageBox::StandardButtons) {
            boxes.push_back({icon, title, text});
            return QMessageBox::Ok;
        });
        study = std::make_unique<Study>(true);
        g = study->GetSetupGeometry();
        // A fatal failure here ends SetUp and the test body is not run, but TearDown still is; its
        // resets work on null pointers too.
        ASSERT_NE(g, nullptr);
        // Makes the set-up scene the active one, so that g and the study's active geometry are the
        // same scene in these tests.
        study->ActivateSetupGeometry();
        panel = std::make_unique<ContourTabWidget>(nullptr);
        panel->resize(400, 800);
    }
    // The hooks go first because they refer to the test's own objects. The panel goes before the
    // study, since it was handed only a bare pointer to it, and the history is emptied while the
    // study still exists.
    void TearDown() override
    {
        ContourJobRequest::SetRunnerForTests(nullptr);
        ContourTabWidget::SetMessageSinkForTests(nullptr);
        ContourTabWidget::SetParentQuestionForTests(nullptr);
        ContourTabWidget::SetFileQuestionForTests(nullptr);
        panel.reset();
        HistoryManager::Instance().Clear();
        study.reset();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = false;
    }
    // Writes the step, stage and manual flag straight into the parameters and then has the panel
    // read them again through SetStudy. No step of the wizard is run and no undo entry is made, so
    // counts taken afterwards show only what the test does.
    void OnStep(int step, int stage, bool manual = true)
    {
        g->GetParameters().segmentationStep = step;
        g->GetParameters().segmentationStage = stage;
        g->GetParameters().segmentationStepFlag = manual;
        panel->SetStudy(study.get());
    }

    std::unique_ptr<Study> study;
    // Belongs to the study; valid until TearDown releases it.
    Geometry* g = nullptr;
    std::unique_ptr<ContourTabWidget> panel;
    // In the order the panel raised them; an empty list means that nothing was refused.
    std::vector<ContourPanelTestBox> boxes;
};

TEST(SegmentationModeDialog, MessagesAndButtonsFollowTheStage)
{
    struct Case
    {
        int stage;
        const char* message;
        bool automatic;
        bool manual;
    };
    // The last row, stage 9, is a value the dialog has no text for: the message stays empty and
    // both modes stay open. Only stage 5 closes both of them.
    const Case cases[] = {
        {0, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.",
         false, true},
        {1, "Choose the mode of segmentation.", true, true},
        {2, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.",
         false, true},
        {3, "Choose the mode of segmentation.", true, true},
        {4, "Teeth are cliped.\n Go to 'Teeth segmentation' to add cones.", false, true},
        {5, "Teeth semgentation is finished!", false, false},
        {9, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        AnalyseSemiProDialog dialog(c.stage, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analyse result"));
        EXPECT_EQ(dialog.GetMessageLabel()->text(), QString::fromLatin1(c.message));
        EXPECT_EQ(dialog.GetAutomaticModeButton()->isEnabled(), c.automatic);
        EXPECT_EQ(dialog.GetManualModeButton()->isEnabled(), c.manual);
        EXPECT_TRUE(dialog.GetCancelButton()->isEnabled());
        // Before a button is pressed the choice is 0, the same value that Cancel leaves.
        EXPECT_EQ(dialog.GetChoice(), 0);
        EXPECT_EQ(dialog.minimumSize(), QSize(500, 100));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    }
    // Every button accepts; the choice tells them apart. Cancel on stage 5 gives 0.
    struct Press
    {
        int stage;
        int button; // 0 automatic, 1 manual, 2 cancel
        int choice;
    };
    // The choices are 1 for automatic, 2 for manual and 0 for cancel.
    for (const Press& p : {Press{1, 0, 1}, Press{1, 1, 2}, Press{5, 2, 0}}) {
        AnalyseSemiProDialog dialog(p.stage, nullptr);
        QPushButton* buttons[3] = {dialog.GetAutomaticModeButton(), dialog.GetManualModeButton(),
                                   dialog.GetCancelButton()};
        // Queued before exec, because exec does not return until the dialog closes; the click is
        // delivered by the dialog's own event loop.
        QTimer::singleShot(0, buttons[p.button], &QPushButton::click);
        // The result is Accepted even for Cancel, so a caller has to ask GetChoice and cannot go
        // by the result of exec.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetChoice(), p.choice);
    }
}

// The mode dialog's buttons show their whole texts, without a style sheet and with each
// theme's (whose buttons take more room around their texts).
TEST(SegmentationModeDialog, ButtonsShowTheirWholeTextsInEveryTheme)
{
    // The style sheet belongs to the whole application. A destructor puts the plain one back even
    // when an ASSERT leaves the test early, so later tests are not measured in a theme.
    struct PlainSheetAfterwards
    {
        ~PlainSheetAfterwards() { qApp->setStyleSheet(QString()); }
    } plainAfterwards;
    for (int layout : {2, 1, 0}) {
        SCOPED_TRACE(layout);
        qApp->setStyleSheet(Mivo::Startup::ReadThemeStyleSheet(layout));
        AnalyseSemiProDialog dialog(1, nullptr);
        dialog.show();
        // The layout gives the buttons their final sizes when the dialog is shown, so they are
        // measured after that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (QPushButton* button :
             {dialog.GetAutomaticModeButton(), dialog.GetManualModeButton(), dialog.GetCancelButton()}) {
            // The size hint covers the whole text with the theme's padding; a narrower button
            // would cut the text off.
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            // A button can be wide enough and still stick out of the dialog, so its rectangle is
            // also checked in the dialog's coordinates.
            EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        }
        dialog.hide();
    }
}

TEST_F(ContourPanel, NextOnStepTwoWithoutContoursRefusesAndRecordsNothing)
{
    OnStep(2, 2);
    // Taken after OnStep, so the comparison at the end covers NextStep alone.
    const int undos = HistoryManager::Instance().GetUndoCount();
    panel->NextStep();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].title, QStringLiteral("No contours"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Please define at least one contour"));
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undos);
}

// Tooth 20 lies in the lower half, indices 16 to 31, and no upper tooth has a contour. The wizard
// therefore passes over steps 3 and 5, which an upper contour would need, and takes 4 and 6
// instead.
TEST_F(ContourPanel, LowerContoursOnlyGoTwoFourSixSevenAndBackWithUndo)
{
    FakeContourJob job;
    job.Install();
    AddContour(*g, 20, 6);
    OnStep(2, 2);
    std::vector<int> forward;
    for (int i = 0; i < 3; ++i) {
        panel->NextStep();
        // The step is noted after every press, so a wrong turn shows up as the whole path and not
        // just as a wrong end.
        forward.push_back(g->Segmentation().GetSegmentationStep());
    }
    EXPECT_EQ(forward, (std::vector<int>{4, 6, 7}));
    EXPECT_TRUE(boxes.empty());
    // 5 is the stage the fake job sets for a run that adds cones without cutting.
    EXPECT_EQ(g->Segmentation().GetSegmentationStage(), 5);
    // Every step is one undo step: undoing all of them gives step 2 back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // The first undo leads from 7 to 6, the next two through 4 to 2; the skipped steps do not turn
    // up on the way back either.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 6);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 2);

    // Back from 6 to 4 and from 4 to 2.
    OnStep(6, 3);
    // Going back skips the upper steps in the same way: 6 leads to 4, not to 5.
    panel->PreviousClickedSlot();
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 4);
    panel->PreviousClickedSlot();
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 2);
    // The stage goes back as well, from the 3 set above to 2.
    EXPECT_EQ(g->Segmentation().GetSegmentationStage(), 2);
}

// Step 0 has nothing before it, and from 8 on the segmentation is over. The press must change
// neither the step nor the undo count, as an entry without a change would cost the user an undo
// that does nothing.
TEST_F(ContourPanel, PreviousOnStepZeroOrEightRecordsNothing)
{
    for (int step : {0, 8, 9}) {
        SCOPED_TRACE(step);
        // The stage is matched to the step, 2 at the start and 5 once the segmentation is done.
        OnStep(step, step == 0 ? 2 : 5);
        const int undos = HistoryManager::Instance().GetUndoCount();
        panel->PreviousClickedSlot();
        EXPECT_EQ(g->Segmentation().GetSegmentationStep(), step);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undos);
    }
}

TEST_F(ContourPanel, FailedCutNamesTheTeethAndStaysEditable)
{
    FakeContourJob job;
    job.cutOk = false;
    job.failedTeeth = {2};
    job.Install();
    AddContour(*g, 2, 6);
    // Step 5 with an upper contour only: the next press is the one that cuts and would lead to 7.
    OnStep(5, 3);
    panel->NextStep();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Teeth segmentation failed!"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Please check contours on: ")));
    // The name comes from the error text the job wrote into the request, so this checks that the
    // panel passes it on.
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Tooth 2"))) << boxes[0].text.toStdString();
    // Only the step after the cut is ruled out; the test leaves open which earlier step the panel
    // stays on.
    EXPECT_NE(g->Segmentation().GetSegmentationStep(), 7);
}

// A cut that held but left the gum of a rest folded through itself: no refusal, the cut's
// step, and a line in the panel naming the jaw and the teeth; it goes with the step.
TEST_F(ContourPanel, CutWithAFoldedGumFillShowsItsNoteOnTheCutsStep)
{
    FakeContourJob job;
    // One rest with jaw number 1, which the panel has to write as "upper jaw", and two tooth
    // indices, which it has to turn into tooth numbers.
    job.restFaults = {{1, {2, 3}}};
    job.Install();
    AddContour(*g, 2, 6);
    AddContour(*g, 3, 6);
    OnStep(5, 3);
    // A label inside a window that is not shown is never visible, so without this the visibility
    // checks below would prove nothing.
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get(), TestUtil::kWindowWaitMs));
    QLabel* note = panel->GetCutNoteLabel();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    // A held cut must go on to step 7 without a box even though the job reported a fault.
    panel->NextStep();
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 7);
    // Reading the study again must not lose the note: it has to stay as long as the step does.
    panel->SetStudy(study.get());
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("Note: "))) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(QStringLiteral("upper jaw"))) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(QStringLiteral("folds through itself"))) << note->text().toStdString();
    // Tooth indices 2 and 3 are 13 and 14.
    EXPECT_TRUE(note->text().contains(QStringLiteral("13, 14"))) << note->text().toStdString();
    // A picture is saved only when the environment variable names a folder; the checks do not
    // depend on it.
    if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
        panel->grab().save(QDir(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR")).filePath("contourpanel_cutnote.png"));
    // Back to the contours: the note is left behind.
    g->GetParameters().segmentationStep = 5;
    // The step was written directly into the parameters, so the panel learns of it only through
    // this call.
    panel->SetStudy(study.get());
    EXPECT_FALSE(note->isVisible());
    // A cut without a fold shows none.
    job.restFaults.clear();
    // The cleared list takes effect without a new Install, because the runner reads the fake job's
    // fields at each run.
    OnStep(5, 3);
    panel->NextStep();
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 7);
    panel->SetStudy(study.get());
    EXPECT_FALSE(note->isVisible());
    // The text is checked as well as the visibility, since a hidden label could still hold the
    // earlier note and bring it back later.
    EXPECT_TRUE(note->text().isEmpty());
}

TEST_F(ContourPanel, StepOneEditsShowTheContoursAndStepFourTheProgress)
{
    AddContour(*g, 0, 3, false);
    AddContour(*g, 1, 4, false);
    AddContour(*g, 20, 6);
    g->GetParameters().activeTooth = 2;
    OnStep(1, 2);
    const std::vector<Mivo::Components::MeasurementEdit*>& edits = panel->GetToothEdits();
    // Tooth 0 has three points, one short of the four that turn the edit of tooth 1 green. Tooth 2
    // is the active one and tooth 3 has no contour, so it is red like tooth 0.
    EXPECT_EQ(edits[0]->styleSheet(), kRedEdit);
    EXPECT_EQ(edits[1]->styleSheet(), kGreenEdit);
    EXPECT_EQ(edits[2]->styleSheet(), kBlueEdit);
    EXPECT_EQ(edits[3]->styleSheet(), kRedEdit);
    // Step 1 is for the upper teeth: all lower edits are off and unmarked, even number 20, which
    // does have a contour.
    for (int lower = 16; lower < 32; ++lower) {
        EXPECT_FALSE(edits[size_t(lower)]->isEnabled());
        EXPECT_TRUE(edits[size_t(lower)]->styleSheet().isEmpty());
    }
    // This panel is never shown, so isVisible would be false for each of its parts; isHidden tells
    // whether the part itself was hidden.
    EXPECT_FALSE(panel->GetContourStepsGroup()->isHidden());
    EXPECT_FALSE(panel->GetContourSpinBox()->isHidden());
    // Previous keeps its place on step 1 and is only disabled, as there is no step to go back to.
    EXPECT_TRUE(panel->GetPreviousButton()->isHidden() == false && !panel->GetPreviousButton()->isEnabled());

    OnStep(4, 2);
    const std::vector<QLabel*>& labels = panel->GetStepProgressLabels();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        // The index counts from 0 and the steps from 1: on step 4 the labels at 0 to 2 are done
        // and green, the one at 3 is current and red, and those at 4 to 6 are still to come and
        // black.
        const char* expected = i < 3 ? "color: green;" : i == 3 ? "color: red;" : "color: black;";
        EXPECT_EQ(labels[size_t(i)]->styleSheet(), QString::fromLatin1(expected));
    }
    EXPECT_TRUE(panel->GetPreviousButton()->isEnabled());
    // On the checking steps the create button follows the active tooth's contour.
    g->GetParameters().activeTooth = 0;
    // Tooth 0 still has its unfinished contour here, so the button that closes it is offered; once
    // the contour is finished the button has no work left and goes.
    OnStep(3, 2);
    EXPECT_FALSE(panel->GetCreateContourButton()->isHidden());
    g->toothContours[0]->SetFinished(true);
    panel->SetStudy(study.get());
    EXPECT_TRUE(panel->GetCreateContourButton()->isHidden());
    // Cones on step 5.
    OnStep(5, 3);
    // The cone size takes over from the number of contour points, so just one of the two boxes is
    // there on this step.
    EXPECT_FALSE(panel->GetConeSizeSpinBox()->isHidden());
    EXPECT_TRUE(panel->GetContourSpinBox()->isHidden());
}

TEST_F(ContourPanel, FitsTheSideDockOnEveryStep)
{
    // The side dock is 400 pixels wide at least; the panel must not widen it.
    for (int step : {0, 1, 3, 5, 7, 8}) {
        SCOPED_TRACE(step);
        // Each step is given a stage that fits it: 2 below step 5, 3 on step 5 and 5 after the
        // cut.
        OnStep(step, step < 5 ? 2 : step == 5 ? 3 : 5);
        // The minimum would force the dock wider and the preferred width would ask it to be, so
        // both are held to the limit.
        EXPECT_LE(panel->minimumSizeHint().width(), 400);
        EXPECT_LE(panel->sizeHint().width(), 400);
    }
}

TEST_F(ContourPanel, TitleNamesTheSecondSceneDuringAndAfterSegmentation)
{
    // The letter in the title comes from the active scene's place in the study: index 1 of two is
    // B.
    ASSERT_EQ(study->GetGeometryCount(), 2);
    ASSERT_EQ(study->GetActiveGeometryIndex(), 1);
    OnStep(3, 2);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Teeth Segmentation - B"));
    // From step 8 on the same scene counts as a set-up, so the first part of the title changes and
    // the letter stays.
    OnStep(8, 5);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Setup - B"));
    // Without a study the set-up refresh (run after the segmentation page's) hides the step
    // controls: a Next button would have nothing to step.
    panel->SetStudy(nullptr);
    EXPECT_TRUE(panel->GetNextButton()->isHidden());
    EXPECT_FALSE(panel->GetContourSpinBox()->isEnabled());
}

TEST_F(ContourPanel, ContourSpinBoxClampsAndRecordsOnlyTheFinalChange)
{
    OnStep(1, 2);
    // The second argument says whether the change is final. While it is false the value is taken
    // over but not recorded, so turning the box quickly does not fill the history.
    panel->valueChangedSpinBoxSlot(-3, false);
    EXPECT_EQ(panel->GetContourSpinBox()->value(), 0);
    EXPECT_EQ(g->Segmentation().GetContourValue(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The range is 0 to 10: -3 above became 0, and 14 here becomes 10. What is recorded is the
    // clamped value, and the redo below gives 10 again.
    panel->valueChangedSpinBoxSlot(14, true);
    EXPECT_EQ(panel->GetContourSpinBox()->value(), 10);
    EXPECT_EQ(g->Segmentation().GetContourValue(), 10);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->GetActiveGeometry()->Segmentation().GetContourValue(), 0);
    // The panel's own record of the selection has to follow the undo, not just the scene's
    // parameter.
    EXPECT_EQ(panel->GetHistoryContourSelection().first, 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(study->GetActiveGeometry()->Segmentation().GetContourValue(), 10);
}

TEST_F(ContourPanel, TipsFollowThePreferenceAndTheStage)
{
    panel->show();
    struct Case
    {
        bool tips;
        int step;
        int stage;
        bool shown;
        const char* text;
    };
    // The first two rows differ only in the preference; the last has tips on but a step and stage
    // without a tip.
    const Case cases[] = {
        {false, 5, 3, false, ""},
        {true, 5, 3, true, "To change tooth axis please select tooth on a contour tab.\nThen clip teeth."},
        {true, 2, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = c.tips;
        // A tip left over from the row before must not pass for one shown by this row.
        panel->GetTipDialog()->hide();
        // A number far outside the 32 teeth, so that no tooth is active; the tip for this stage
        // asks the user to select one.
        g->GetParameters().activeTooth = 99999;
        OnStep(c.step, c.stage);
        // Coming to the tab is what brings the tip up, and leaving it below has to take the tip
        // away.
        panel->SetTabActive(true);
        EXPECT_EQ(panel->GetTipDialog()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->GetTipDialog()->GetLabel()->text(), QString::fromLatin1(c.text));
        }
        panel->SetTabActive(false);
        EXPECT_FALSE(panel->GetTipDialog()->isVisible());
    }
}

TEST_F(ContourPanel, CancellingTheModeDialogLeavesStepZeroAndOffersOnce)
{
    OnStep(0, 0);
    int dialogs = 0;
    QTimer timer;
    // The panel runs the mode dialog modally inside SetTabActive, so the test cannot click after
    // that call. The timer fires within the dialog's event loop, looks for the dialog and presses
    // its button; ticks without such a dialog do nothing.
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->GetCancelButton()->click();
        }
    });
    timer.start(20);
    panel->SetTabActive(true);
    EXPECT_EQ(dialogs, 1);
    // The offer counts as made even though it was cancelled, which is why the second activation
    // below opens nothing.
    EXPECT_TRUE(panel->IsSegmentationOffered());
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 0);
    // Shown again: already offered.
    panel->SetTabActive(false);
    // Leaving and coming back is a full new activation; the dialog count has to stay at 1.
    panel->SetTabActive(true);
    EXPECT_EQ(dialogs, 1);
    // Next on step 0 offers it again; manual this time.
    QObject::disconnect(&timer, nullptr, nullptr, nullptr);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->GetManualModeButton()->click();
        }
    });
    panel->NextStep();
    EXPECT_EQ(dialogs, 2);
    // The manual choice starts the wizard at step 1 and sets the manual flag, which the cancelled
    // offer did not.
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 1);
    EXPECT_TRUE(g->Segmentation().GetSegmentationStepFlag());
}

// ------------------------------------------------------------------ attachments

constexpr int kTooth12 = 12 << 8;

// A front tooth with its bracket record, a file of three box meshes and a catalogue of one
// recessed library with tetrahedra.
class ContourPanelAttachments : public ContourPanel
{
protected:
    // The base set-up has to come first, because it makes the study and the panel used here.
    void SetUp() override
    {
        ContourPanel::SetUp();
        Geometry* a = study->GetActiveGeometry();
        // release hands the box over as a bare pointer; from the append below on it belongs to the
        // scene, and tooth is only a way to find it again.
        tooth =
            BracketFixtures::MakeBox(Mivo::Math::Point(-4, 10, -5), Mivo::Math::Point(4, 18, 5), 5).release();
        tooth->SetTypeCode(kTooth12);
        tooth->GetParameters().name = L"Tooth: 12";
        tooth->SetGeometry(a);
        tooth->AddObserver(a);
        a->AppendGeometryObject(tooth);
        auto* record = new Mivo::Brackets::Bracket(BracketFixtures::MakeFrontToothBracket());
        record->SetGeometry(a);
        // Slot 1 is tooth 12, as the numbering starts with 11 at index 0. The record's scene is
        // set before it goes in.
        Mivo::Brackets::ItemsOf(a).brackets[1] = record;
        // The panel saw the scene before the tooth was in it, so it is given the study again.
        panel->SetStudy(study.get());
        // The catalogue is a set of functions shared by the whole process. The functions found
        // here are put back in TearDown, after a test may have set its own.
        saved = Mivo::Brackets::GetAttachmentCatalog();
    }
    void TearDown() override
    {
        Mivo::Brackets::SetAttachmentCatalog(saved);
        ContourPanel::TearDown();
    }
    // An OBJ file of count boxes; an empty object in position emptyAt (-1 none).
    QString WriteObjects(int count, int emptyAt = -1)
    {
        // Every call writes the same file, so a second call in one test replaces the first one's
        // meshes.
        const QString path = dir.filePath(QStringLiteral("attachments.obj"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray text;
        // Vertex numbers in an OBJ file start at 1 and run on through all objects. With base
        // counting the vertices written so far, the first face is 1 3 2 in the first object and 5
        // 7 6 in the second.
        int base = 0;
        for (int i = 0; i < count; ++i) {
            text += "o part" + QByteArray::number(i) + "\n";
            // Only the object line is written. base stays as it is, so the faces of the objects
            // that follow still point at their own vertices.
            if (i == emptyAt)
                continue;
            // Each object is a tetrahedron with one corner at x and one a unit along each axis.
            // The spacing of 20 keeps them apart; the second has its corners at x 20 and 21.
            const float x = 20.0f * float(i);
            for (int k = 0; k < 4; ++k)
                text += "v " + QByteArray::number(x + (k == 1)) + " " + QByteArray::number(float(k == 2)) +
                        " " + QByteArray::number(float(k == 3)) + "\n";
            // The corner order of this face and the three after it makes the normals point
            // outwards, so the four close to a solid.
            text += "f " + QByteArray::number(base + 1) + " " + QByteArray::number(base + 3) + " " +
                    QByteArray::number(base + 2) + "\n";
            text += "f " + QByteArray::number(base + 1) + " " + QByteArray::number(base + 2) + " " +
                    QByteArray::number(base + 4) + "\n";
            text += "f " + QByteArray::number(base + 1) + " " + QByteArray::number(base + 4) + " " +
                    QByteArray::number(base + 3) + "\n";
            text += "f " + QByteArray::number(base + 2) + " " + QByteArray::number(base + 3) + " " +
                    QByteArray::number(base + 4) + "\n";
            base += 4;
        }
        // The file is closed when it goes out of scope on return, so the text is on disk before a
        // caller hands the path to the panel.
        file.write(text);
        return path;
    }
    // Looks through the active scene's list each time instead of keeping pointers, so it also
    // holds after an undo or redo. Empty places in the list are skipped, and the order is that of
    // the scene.
    std::vector<GeometryObject*> AttachmentsOf(GeometryObject* t) const
    {
        std::vector<GeometryObject*> list;
        for (GeometryObject* object : study->GetActiveGeometry()->GetGeometryObjects())
            if (object && object->IsAttachment() && object->GetAttachmentTooth() == t)
                list.push_back(object);
        return list;
    }

    QTemporaryDir dir;
    GeometryObject* tooth = nullptr;
    Mivo::Brackets::AttachmentCatalogFunctions saved;
};

TEST_F(ContourPanelAttachments, ImportedMeshesAreGluedToTheSelectedToothInOneUndoStep)
{
    const QString path = WriteObjects(3);
    ContourTabWidget::SetFileQuestionForTests([path]() { return path; });
    int questions = 0;
    // The answer would cancel the import. If the panel asked in spite of the selection, both the
    // count and the number of glued meshes would show it.
    ContourTabWidget::SetParentQuestionForTests([&](const QStringList&) {
        ++questions;
        return QString();
    });
    Geometry* a = study->GetActiveGeometry();
    // Both values are needed for a selection: the flag says that an object is selected and the
    // type code says which, here 12 << 8, that is 3072.
    a->GetParameters().selectionIsObject = true;
    a->GetParameters().selectedObjectType = kTooth12;
    const size_t before = a->GetGeometryObjects().size();
    const int undos = HistoryManager::Instance().GetUndoCount();
    // The argument decides the kind of attachment: true gives kind 2 here, false gives kind 1 in
    // the next test.
    panel->LoadAttachmentActionTriggered(true);
    EXPECT_EQ(questions, 0) << "a selected tooth is the parent without a question";
    const std::vector<GeometryObject*> glued = AttachmentsOf(tooth);
    ASSERT_EQ(glued.size(), 3u);
    for (size_t i = 0; i < glued.size(); ++i) {
        EXPECT_EQ(glued[i]->GetParameters().attachmentKind, 2);
        EXPECT_EQ(glued[i]->GetName(), L"Tooth: 12 - Attachment " + std::to_wstring(i + 1));
    }
    EXPECT_EQ(a->GetGeometryObjects().size(), before + 3);
    // Three meshes are added and glued, yet one undo has to take all of them away again.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), undos + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(a->GetGeometryObjects().size(), before);
    EXPECT_TRUE(AttachmentsOf(tooth).empty());
    HistoryManager::Instance().Redo();
    // The list is filtered by the tooth's pointer, so this also shows that the attachments brought
    // back refer to the same tooth object.
    EXPECT_EQ(AttachmentsOf(tooth).size(), 3u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ContourPanelAttachments, WithoutAParentOrWithAnEmptyMeshNothingIsLeftBehind)
{
    struct Case
    {
        int count;
        int emptyAt;
        bool answerTooth;
        size_t glued;
    };
    // Cancelled question, nothing selected: nothing added (and nothing leaks).
    // Second mesh empty: the first is glued, the marking stops there.
    const Case cases[] = {{3, -1, false, 0}, {3, 1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptyAt);
        const QString path = WriteObjects(c.count, c.emptyAt);
        ContourTabWidget::SetFileQuestionForTests([path]() { return path; });
        const bool answer = c.answerTooth;
        ContourTabWidget::SetParentQuestionForTests([answer](const QStringList& names) {
            return answer && !names.isEmpty() ? names.front() : QString();
        });
        Geometry* a = study->GetActiveGeometry();
        a->GetParameters().selectionIsObject = true;
        // A type of -1 matches no tooth, so the panel has to ask for the parent even though the
        // selection flag is on.
        a->GetParameters().selectedObjectType = -1;
        const size_t before = a->GetGeometryObjects().size();
        const size_t attached = AttachmentsOf(tooth).size();
        panel->LoadAttachmentActionTriggered(false);
        // In the second row the file has three objects and the middle one is empty. The scene may
        // grow by one only: the third mesh, which was never glued, must not stay behind as a loose
        // object.
        EXPECT_EQ(a->GetGeometryObjects().size(), before + c.glued);
        EXPECT_EQ(AttachmentsOf(tooth).size(), attached + c.glued);
        for (GeometryObject* attachment : AttachmentsOf(tooth))
            EXPECT_EQ(attachment->GetParameters().attachmentKind, 1);
    }
}

TEST_F(ContourPanelAttachments, CatalogueAttachmentTakesTheToothsCodeAndName)
{
    Mivo::Brackets::AttachmentCatalogFunctions f;
    // A catalogue with one library of ID 7 and type 1, holding a single attachment named "Small"
    // of size 3. Its mesh is asked for point by point and face by face.
    f.A_GetNumberOfLibrary = []() { return 1; };
    f.A_GetLibraryID = [](int) { return 7; };
    f.A_GetType = [](int) { return 1; };
    f.A_GetImage = [](int) -> const char* { return ""; };
    f.A_GetNumberOfAttachments = [](int) { return 1; };
    f.A_GetSizes = [](int) -> const int* {
        // The caller gets a bare pointer, so the array has to live on after the function returns;
        // the names below are static for the same reason.
        static const int sizes[1] = {3};
        return sizes;
    };
    f.A_GetNames = [](int) -> const char* const* {
        static const char* const names[1] = {"Small"};
        return names;
    };
    f.A_GetNOBP = [](int, int) { return 4; };
    f.A_GetNOBF = [](int, int) { return 4; };
    // Point 0 is the origin, and points 1, 2 and 3 lie one unit along x, y and z.
    f.A_GetBP = [](int, int, int i, float* x, float* y, float* z) {
        *x = i == 1 ? 1.0f : 0.0f;
        *y = i == 2 ? 1.0f : 0.0f;
        *z = i == 3 ? 1.0f : 0.0f;
    };
    f.A_GetBF = [](int, int, int j, int* a, int* b, int* c) {
        // Faces count their points from 0 here. It is the same tetrahedron as in WriteObjects,
        // where the first face is written 1 3 2 instead of 0 2 1.
        static const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
        *a = faces[j][0];
        *b = faces[j][1];
        *c = faces[j][2];
    };
    Mivo::Brackets::SetAttachmentCatalog(f);
    // Answers with the tooth only if the panel really offers it; otherwise the empty answer
    // cancels and the glued count below is wrong.
    ContourTabWidget::SetParentQuestionForTests([](const QStringList& names) {
        return names.contains(QStringLiteral("Tooth: 12")) ? QStringLiteral("Tooth: 12") : QString();
    });
    // The dialog: recessed type, the one shape, OK.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto* dialog =
            qobject_cast<Mivo::Components::AttachmentSelectionDialog*>(QApplication::activeModalWidget());
        // No selection dialog is open at this tick, so the next one tries again.
        if (!dialog)
            return;
        // The type comes first, then the shape of that type, then OK. The 1 is what A_GetType
        // gives and the 7 is the library's ID, not its position.
        dialog->AttachmentButtonTypePressed(1);
        dialog->AttachmentButtonShapePressed(7);
        dialog->GetOkButton()->click();
    });
    timer.start(20);
    const int undos = HistoryManager::Instance().GetUndoCount();
    panel->NewLoadAttachmentActionTriggered();
    const std::vector<GeometryObject*> glued = AttachmentsOf(tooth);
    ASSERT_EQ(glued.size(), 1u);
    EXPECT_EQ(glued[0]->GetName(), L"Tooth: 12 - Attachment 1");
    // The code is built from the tooth's code and the attachment's number: 3072 gives -3072 * 10 -
    // 1, which is -30721.
    EXPECT_EQ(glued[0]->GetType(), -kTooth12 * 10 - 1);
    EXPECT_EQ(glued[0]->GetParameters().attachmentKind, 2);
    EXPECT_EQ(glued[0]->GetParameters().appliance.GetLibraryID(), 7);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undos + 1);

    // Without a parent the new attachment goes again.
    ContourTabWidget::SetParentQuestionForTests([](const QStringList&) { return QString(); });
    const size_t before = study->GetActiveGeometry()->GetGeometryObjects().size();
    // The timer is still running and fills in the selection dialog a second time. The object count
    // must end as it began, so an attachment whose parent question is cancelled may not stay in
    // the scene.
    panel->NewLoadAttachmentActionTriggered();
    EXPECT_EQ(study->GetActiveGeometry()->GetGeometryObjects().size(), before);
}

} // namespace

// ------------------------------------------------------------------ real jobs

// Manual mode on a study of two generated jaws: four points picked around tooth 11 through
// the scene's pick API, then Next through every step with the real contour job.
TEST(ContourPanelRealJobs, ManualModeCutsTheContouredToothAndPreparesTheSetup)
{
    // This test does without the fixture, so it clears the history and sets and removes the
    // message sink itself.
    HistoryManager::Instance().Clear();
    std::vector<ContourPanelTestBox> boxes;
    ContourTabWidget::SetMessageSinkForTests(
        [&](QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons) {
            boxes.push_back({icon, title, text});
            return QMessageBox::Ok;
        });
    QTemporaryDir dir;
    const QString upperPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("upper"), 20000);
    const QString lowerPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("lower"), 20000);
    // The jaws are made by a separate tool; without its files there is nothing to cut, and the
    // macro ends the test here.
    if (upperPath.isEmpty() || lowerPath.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    std::vector<Mivo::Math::Point> upperPoints, lowerPoints;
    std::vector<ContourTest::Triangle> upperFaces, lowerFaces;
    ASSERT_TRUE(ContourTest::ReadStl(upperPath, upperPoints, upperFaces));
    ASSERT_TRUE(ContourTest::ReadStl(lowerPath, lowerPoints, lowerFaces));
    auto study = std::make_unique<Study>(true);
    Geometry* first = study->GetActiveGeometry();
    // Type 0 is the upper jaw and 0x10000 the lower. Both go into the first scene before the
    // set-up scene is asked for, and the upper one is then looked up there.
    ASSERT_NE(ContourTest::AddMesh(*first, 0, upperPoints, upperFaces), nullptr);
    ASSERT_NE(ContourTest::AddMesh(*first, 0x10000, lowerPoints, lowerFaces), nullptr);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    GeometryObject* upper = g->GetGeometryObjectOfType(0);
    ASSERT_NE(upper, nullptr);

    ContourTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    QTimer timer;
    int dialogs = 0;
    // The manual button is pressed from inside the dialog's event loop, since activating the tab
    // does not return before the dialog is closed.
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->GetManualModeButton()->click();
        }
    });
    timer.start(20);
    // Shown: the segmentation is offered at once.
    panel.SetTabActive(true);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);
    ASSERT_TRUE(g->Segmentation().GetSegmentationStepFlag());

    // Tooth 11 chosen on the panel, then four points around it.
    panel.EditFocusInSlot(panel.GetToothEdits()[0]);
    // Focusing the first edit is enough to make tooth 0 active and switch the tool, so that the
    // picks below go to this tooth's contour.
    EXPECT_EQ(g->GetParameters().activeTooth, 0);
    EXPECT_EQ(g->GetParameters().toolMode, 23);
    const std::vector<Mivo::Math::GeometryObjectPoint> around =
        ContourTest::PickAroundTooth11(upperPoints, upperFaces, *upper);
    // Four of the picked points, taken in their order around the tooth; the list must hold at
    // least five, as index 4 is used.
    for (size_t i : {size_t(0), size_t(1), size_t(3), size_t(4)})
        EXPECT_TRUE(g->Picking().AddGeometryObjectPoint(around[i]));
    // The test never makes a contour itself: the first pick has to create it and the others have
    // to add to it.
    ASSERT_NE(g->GetToothContour(0), nullptr);
    EXPECT_EQ(g->GetToothContour(0)->points.size(), 4u);

    std::vector<int> steps;
    // Five presses are what an upper contour needs. The limit also ends the loop when a step is
    // refused and the number stops growing.
    for (int i = 0; i < 5 && g->Segmentation().GetSegmentationStep() < 8; ++i) {
        panel.NextStep();
        steps.push_back(g->Segmentation().GetSegmentationStep());
    }
    // No box is expected. Each one that came is reported with its text, which tells why a step was
    // refused.
    for (const ContourPanelTestBox& box : boxes)
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
    // The counterpart of the lower path: with an upper contour only, steps 4 and 6 are passed
    // over.
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 5, 7, 8}));
    EXPECT_EQ(g->Segmentation().GetSegmentationStage(), 5);
    int teeth = 0;
    for (GeometryObject* object : g->GetGeometryObjects())
        if (object && object->IsTooth())
            ++teeth;
    // Only the contoured tooth may be cut out. Its type code is the tooth number shifted by eight
    // bits, 11 << 8, that is 2816.
    EXPECT_EQ(teeth, 1);
    EXPECT_NE(g->GetGeometryObjectOfType(11 << 8), nullptr);
    // The sink refers to this function's local list, so it has to go before the list does.
    ContourTabWidget::SetMessageSinkForTests(nullptr);
    HistoryManager::Instance().Clear();
}

TEST_F(ContourPanel, ToothNumbersShowWholeInEveryThemeAndState)
{
    // The width the text needs inside an edit: its style's contents rectangle less the two
    // pixels the edit keeps free on each side.
    auto freeWidth = [](QLineEdit* edit) {
        // The option is filled in as the edit would do it for painting, so the style, with any
        // style sheet, answers with the rectangle it really uses.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // The 4 is two pixels on each side. A contents width of 24 without text margins leaves 20
        // for the digits.
        return contents.width() - margins.left() - margins.right() - 4;
    };
    // The theme files are opened from the program's resources, which have to be registered before
    // the first open.
    ContourPanelThemeResources();
    for (const char* theme : {"", ":/dark.qss", ":/light.qss"}) {
        QString sheet;
        // The empty name stands for no theme: nothing is opened and the sheet stays empty.
        if (*theme) {
            QFile file(QString::fromLatin1(theme));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << theme;
            sheet = QString::fromLatin1(file.readAll());
        }
        qApp->setStyleSheet(sheet);
        // The panel is built anew after the sheet is set, so nothing measured comes from the theme
        // before it.
        panel.reset(new Mivo::Components::ContourTabWidget(nullptr));
        panel->resize(400, 800);
        panel->show();
        // Runs once per theme on the same scene; the contour from the round before is freed and
        // replaced. Tooth 0 is also made active, so the edits are measured in different colours.
        AddContour(*g, 0, 3, false);
        g->GetParameters().activeTooth = 0;
        OnStep(1, 2);
        const std::vector<Mivo::Components::MeasurementEdit*>& edits = panel->GetToothEdits();
        ASSERT_EQ(edits.size(), 32u);
        for (Mivo::Components::MeasurementEdit* edit : edits) {
            SCOPED_TRACE(std::string(theme) + " " + edit->text().toStdString() + " " +
                         edit->styleSheet().toStdString());
            // The style sheet and its font reach a widget only when it is polished; measured
            // earlier, the text width could come from the wrong font.
            edit->ensurePolished();
            // Every tooth number has two digits, so an empty edit cannot pass the width check
            // below.
            EXPECT_EQ(edit->text().size(), 2);
            EXPECT_GE(freeWidth(edit), edit->fontMetrics().horizontalAdvance(edit->text()));
        }
        // Sixteen of them in a row still fit the side dock.
        EXPECT_LE(panel->minimumSizeHint().width(), 400);
        panel->hide();
    }
    // Takes the last theme off the application again, so that tests run after this one start
    // without a style sheet.
    qApp->setStyleSheet(QString());
}
