// The aligners panel on a small study: the step table of two jaws with different step
// counts, showing a row, re-timing a jaw by ticking rows, spreading a jaw's positions over a
// mapping, the distance computation it starts; and the set-up page's aligner buttons.
#include "applicationsettings/applicationsettings.h"
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/alignerstabwidget.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/tabwidgets/mylabel.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/placementfixture.h"
#include "geometry/scenejobs.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesetupsteps.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGLWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Brackets::Bracket;
using Mivo::Components::AlignersTabWidget;
using Mivo::Components::ContourTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Studies::Study;
using PlacementTest::Translation;

namespace {

// Tooth indices for AddTooth. In these tests k11 fills the upper jaw's lists, k31 and k41 the
// lower jaw's.
constexpr int k11 = 7, k21 = 8, k31 = 23, k41 = 24;

// Moves the origin by the matrix and returns its x. As the test matrices are plain shifts along x,
// this one number tells which step a tooth stands at.
float AlignersTabWidgetTestX(const Matrix& m)
{
    return Point(0, 0, 0).Transform(m).x;
}

// Provides a study with its set-up geometry active and a panel that has not seen the study yet.
// Each test adds teeth and steps first and then calls Update, which hands the study to the panel.
class AlignersPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Switched off before any panel is created, so that no tip can get in the way of the
        // clicks.
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = false;
        study = std::make_unique<Study>(true);
        g = study->GetSetupGeometry();
        ASSERT_NE(g, nullptr);
        study->ActivateSetupGeometry();
        // The tests write into g directly, so it has to be the very geometry that the study
        // reports as active.
        ASSERT_EQ(study->GetActiveGeometry(), g);
        panel = std::make_unique<AlignersTabWidget>(nullptr);
        panel->resize(400, 800);
    }
    void TearDown() override
    {
        // The panel was given a plain pointer to the study, so it goes first. The history is
        // emptied last.
        panel.reset();
        study.reset();
        HistoryManager::Instance().Clear();
    }

    // Adds a box as the tooth and a bracket with hand-made reference points, so the code under
    // test finds both for this index.
    GeometryObject* AddTooth(int index)
    {
        GeometryObject* tooth = PlacementTest::AddBox(*g, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(g, index, 0);
        const Point plane[4] = {Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 1), Point(0, -1, 0)};
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = plane[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
        bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
        // No build step runs here, so the flag that declares the two middle points as present is
        // set by hand.
        bracket->GetSettings().SetMidPointsBuilt(true);
        // The bracket goes into the slot of the tooth's own index. The fixture keeps no pointer to
        // it and does not delete it.
        Mivo::Brackets::ItemsOf(g).brackets[index] = bracket;
        return tooth;
    }

    // The tooth moves 1 mm along y in every one of count steps (x is its base offset).
    void GiveSteps(GeometryObject* tooth, int count, float x = 0)
    {
        // The tooth's type decides which jaw's names are filled. The names belong to the jaw, so a
        // second tooth of the same jaw writes the same texts again, while the matrices belong to
        // the tooth.
        auto& names = Mivo::Geometry::GeometryObjectTypes::IsUpperJawObject(tooth->GetType())
                          ? Mivo::Arches::ItemsOf(g).alignersData.upperPositions
                          : Mivo::Arches::ItemsOf(g).alignersData.lowerPositions;
        for (int k = 0; k < count; ++k) {
            names[uint32_t(k)] = L"step " + std::to_wstring(k);
            // Step k stands at x + k along the x axis: four steps with a base of 5 give 5, 6, 7
            // and 8.
            tooth->GetParameters().stepMatrices[k] = Translation(x + float(k), 0, 0);
        }
        // Works on the matrices just written, so it has to follow the loop.
        g->Jobs().CalculateStepMovements(tooth);
    }

    std::unique_ptr<Study> study;
    Geometry* g = nullptr;
    std::unique_ptr<AlignersTabWidget> panel;
};

// The longer jaw sets the number of rows: max(4, 6) = 6. The shorter one leaves its last two rows
// unticked and without a number.
TEST_F(AlignersPanel, FourUpperAndSixLowerStepsGiveSixRows)
{
    GiveSteps(AddTooth(k11), 4);
    GiveSteps(AddTooth(k31), 6);
    panel->Update(study.get());
    EXPECT_EQ(panel->GetUpperStepList()->count(), 4);
    EXPECT_EQ(panel->GetLowerStepList()->count(), 6);
    EXPECT_EQ(panel->GetUpperStepList()->item(2)->text(), QStringLiteral("step 2"));
    EXPECT_EQ(panel->GetUpperStepList()->item(2)->data(Qt::UserRole).toUInt(), 2u);
    // Steps count from 0, so the maximum is the number of steps less one.
    EXPECT_EQ(panel->GetUpperStepSlider()->maximum(), 3);
    EXPECT_EQ(panel->GetLowerStepSlider()->maximum(), 5);
    ASSERT_EQ(panel->GetRowLabels().size(), 6);
    const auto& upper = panel->GetUpperColumn();
    const auto& lower = panel->GetLowerColumn();
    ASSERT_EQ(upper.size(), 6);
    // Row 0 is the start position and is named, not numbered. A row without a step shows two
    // blanks.
    const QStringList upperLabels = {"Start", "1", "2", "3", "  ", "  "};
    const QStringList lowerLabels = {"Start", "1", "2", "3", "4", "5"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(upper[r].first->isChecked(), r < 4) << r;
        EXPECT_EQ(upper[r].second->text(), upperLabels[r]) << r;
        EXPECT_TRUE(lower[r].first->isChecked()) << r;
        EXPECT_EQ(lower[r].second->text(), lowerLabels[r]) << r;
        // The boxes only display the steps until the jaw's edit button is pressed.
        EXPECT_FALSE(upper[r].first->isEnabled());
        EXPECT_EQ(panel->GetRowLabels()[r]->text(), r == 0 ? QStringLiteral(" ") : QString::number(r));
    }
    EXPECT_TRUE(panel->GetStepSlider()->isEnabled());
    EXPECT_EQ(panel->GetStepSlider()->maximum(), 5);
    EXPECT_TRUE(panel->GetEditJawStepsButton()->isEnabled());
    // The tooth column is edited only for a selected tooth.
    EXPECT_FALSE(panel->GetEditToothStepsButton()->isEnabled());
    // The PDF export is offered; its file dialog is made only when first used.
    EXPECT_EQ(panel->GetSavePdfButton()->text(), QStringLiteral("Save PDF"));
    EXPECT_EQ(panel->GetSavePdfDialog(), nullptr);
}

TEST_F(AlignersPanel, RowLabelsShowTheirRow)
{
    GeometryObject* upper = AddTooth(k11);
    GiveSteps(upper, 4);
    GiveSteps(AddTooth(k31), 6, 5);
    panel->Update(study.get());
    // The panel shows aligner steps in the scene only while its tab is active, so it is activated
    // before the click.
    panel->SetTabActive(true);
    QTest::mouseClick(panel->GetRowLabels()[3], Qt::LeftButton);
    // One click is followed all the way: the slider, the common step in the scene, the switch for
    // aligner steps and finally the tooth's matrix, which at step 3 has x = 3.
    EXPECT_EQ(panel->GetStepSlider()->value(), 3);
    EXPECT_EQ(g->Placement().commonAlignerStep, 3);
    EXPECT_EQ(g->Placement().alignerStepsOn, 1);
    EXPECT_NEAR(AlignersTabWidgetTestX(upper->GetCurrentMatrix()), 3.0f, 1e-4f);
    // The current row is marked through object names, one for the middle label and another for the
    // jaw's label beside it.
    EXPECT_EQ(panel->GetRowLabels()[3]->objectName(), QStringLiteral("CurrentAlignerStepMiddle"));
    EXPECT_EQ(panel->GetUpperColumn()[3].second->objectName(), QStringLiteral("CurrentAlignerStepSide"));
    // Row 3 lies inside the range 0 to 5, so there is a step to go to on either side.
    EXPECT_TRUE(panel->GetPreviousStepButton()->isEnabled());
    EXPECT_TRUE(panel->GetNextStepButton()->isEnabled());
    QTest::mouseClick(panel->GetRowLabels()[0], Qt::LeftButton);
    // A click on the label of row 0 is ignored: slider and scene both stay at step 3.
    EXPECT_EQ(panel->GetStepSlider()->value(), 3);
    EXPECT_EQ(g->Placement().commonAlignerStep, 3);
    // Leaving the panel shows the set-up again.
    panel->SetTabActive(false);
    EXPECT_EQ(g->Placement().alignerStepsOn, 0);
}

// The upper jaw has four steps and the lower six. Ticked rows are where the upper jaw moves on,
// and an unticked row holds the step before it. The edit only takes effect once as many rows are
// ticked as the jaw has steps.
TEST_F(AlignersPanel, TickingRowsRetimesTheJaw)
{
    GeometryObject* upper = AddTooth(k11);
    GiveSteps(upper, 4);
    GiveSteps(AddTooth(k31), 6, 5);
    panel->Update(study.get());
    QTest::mouseClick(panel->GetEditJawStepsButton(), Qt::LeftButton);
    const auto& column = panel->GetUpperColumn();
    // The start row cannot be unticked. Row 5 can be ticked although the upper jaw has no step
    // there yet.
    EXPECT_FALSE(column[0].first->isEnabled());
    EXPECT_TRUE(column[5].first->isEnabled());

    // Row 2 unticked: the column is under edit.
    column[2].first->click();
    // Three ticks are left for four steps, so walking through the steps is locked until the count
    // fits again.
    EXPECT_FALSE(panel->GetStepSlider()->isEnabled());
    EXPECT_FALSE(panel->GetNextStepButton()->isEnabled());
    EXPECT_EQ(column[2].second->text(), QStringLiteral("  "));
    // Labels number the ticked rows and not the row positions, so row 3 moves up from 3 to 2.
    EXPECT_EQ(column[3].second->text(), QStringLiteral("2"));
    // Row 5 ticked: complete again; the rows map to the upper steps 0, 1, 1, 2, 2, 3.
    column[5].first->click();
    EXPECT_TRUE(panel->GetStepSlider()->isEnabled());
    // With the fourth tick set, the unticked rows are closed to further ticks.
    EXPECT_FALSE(column[2].first->isEnabled());
    EXPECT_FALSE(column[4].first->isEnabled());
    // Each pair is an upper step and a lower step. Rows 0, 1, 3 and 5 are ticked, so row 2 repeats
    // step 1 and row 4 repeats step 2, while the lower jaw runs straight from 0 to 5.
    const std::vector<std::pair<uint32_t, uint32_t>> mapping = {{0, 0}, {1, 1}, {1, 2},
                                                                {2, 3}, {2, 4}, {3, 5}};
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.steps, mapping);
    // The tooth's four matrices have become six, one for each row, with the held steps repeated.
    const auto& steps = upper->GetParameters().stepMatrices;
    ASSERT_EQ(steps.size(), 6u);
    const float expected[6] = {0, 1, 1, 2, 2, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(AlignersTabWidgetTestX(steps.at(k)), expected[k], 1e-4f) << k;
    EXPECT_TRUE(study->IsModified());
}

// The same editing for a single tooth, through the third column. With rows 0, 1, 2 and 5 ticked,
// rows 3 and 4 both hold step 2.
TEST_F(AlignersPanel, TickingRowsRetimesTheSelectedTooth)
{
    GeometryObject* upper = AddTooth(k11);
    GiveSteps(upper, 4);
    GiveSteps(AddTooth(k31), 6, 5);
    // The selection has to be in place before Update, which reads it to fill the tooth column and
    // to enable its edit button.
    g->GetParameters().selectionIsObject = true;
    g->GetParameters().selectedObjectType = upper->GetType();
    panel->Update(study.get());
    const auto& column = panel->GetToothColumn();
    ASSERT_EQ(column.size(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(column[r].first->isChecked(), r < 4) << r;
    ASSERT_TRUE(panel->GetEditToothStepsButton()->isEnabled());
    QTest::mouseClick(panel->GetEditToothStepsButton(), Qt::LeftButton);
    column[3].first->click();
    EXPECT_FALSE(panel->GetStepSlider()->isEnabled());
    column[5].first->click();
    EXPECT_TRUE(panel->GetStepSlider()->isEnabled());
    const auto& steps = upper->GetParameters().stepMatrices;
    ASSERT_EQ(steps.size(), 6u);
    const float expected[6] = {0, 1, 2, 2, 2, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(AlignersTabWidgetTestX(steps.at(k)), expected[k], 1e-4f) << k;
}

TEST_F(AlignersPanel, AMappingSpreadsTheJawsPositionsOverTheRows)
{
    GiveSteps(AddTooth(k11), 5);
    GeometryObject* lower = AddTooth(k31);
    GiveSteps(lower, 3);
    panel->Update(study.get());
    // The mapping is written by hand in place of ticking. The second number of each pair is the
    // lower jaw's step, so the five rows take its positions 0, 0, 1, 1 and 2.
    Mivo::Arches::ItemsOf(g).alignersData.steps = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    // Passing false retimes the lower jaw.
    panel->RetimeJawSteps(false);
    const auto& steps = lower->GetParameters().stepMatrices;
    ASSERT_EQ(steps.size(), 5u);
    const float expected[5] = {0, 0, 1, 1, 2};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(AlignersTabWidgetTestX(steps.at(k)), expected[k], 1e-4f) << k;
    // The counter goes up by one at each row whose position differs from the row before. It ends
    // at 2 here, which makes three distinct positions.
    EXPECT_EQ(AlignersTabWidget::GetStepChangeCounters(lower), std::vector<int>({0, 0, 1, 1, 2}));
    EXPECT_EQ(AlignersTabWidget::GetStepPositionCount(lower), 3);
}

TEST_F(AlignersPanel, StepsOnlyInTheLowerJawMeasureThatJaw)
{
    // An OpenGL context is made current before the distances are computed, and it lives until the
    // end of the test.
    QGLWidget context;
    context.makeCurrent();
    GiveSteps(AddTooth(k31), 2);
    // The second tooth has the same steps shifted by 1.5, so the two boxes do not coincide at any
    // step.
    GiveSteps(AddTooth(k41), 2, 1.5f);
    panel->Update(study.get());
    panel->CalculateToothDistances();
    // The one-jaw run names its steps by the jaw.
    EXPECT_EQ(panel->GetProgressDialog()->labelText(), QStringLiteral("Calculating  lower step 2"));
    // One entry for each step of the jaw.
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.alignerDistances.size(), 2u);
}

// ------------------------------------------------------------------ set-up page

class SetupPageAligners : public AlignersPanel
{
protected:
    // Builds on the base fixture, which must run first because it creates g. One tooth is added to
    // each jaw and only the upper one is moved, so the two jaws need different numbers of
    // aligners.
    void SetUp() override
    {
        AlignersPanel::SetUp();
        tooth = AddTooth(5);
        lowerTooth = AddTooth(21);
        g->GetParameters().segmentationStage = 5;
        g->GetParameters().segmentationStep = 0;
        // The initial matrices are taken before the tooth is shifted and the named ones after it.
        // That order is what leaves a movement of 1 mm between start and target.
        g->CreateInitialMatrices(nullptr);
        tooth->SetMatrix(Translation(1, 0, 0));
        g->NamedMatrixSets().StoreNamedMatrices();
        g->initialNamedMatrix = 1000;
        g->finalNamedMatrix = 1000;
        contours = std::make_unique<ContourTabWidget>(nullptr);
        contours->SetStudy(study.get());
        // Clears what the preparation recorded and marked, so undo count and modified flag start
        // from zero in each test.
        HistoryManager::Instance().Clear();
        study->modified = 0;
    }
    void TearDown() override
    {
        // The page points to the study, which the base class destroys, so the page has to go
        // before that.
        contours.reset();
        AlignersPanel::TearDown();
    }
    GeometryObject* tooth = nullptr;
    GeometryObject* lowerTooth = nullptr;
    std::unique_ptr<ContourTabWidget> contours;
};

TEST_F(SetupPageAligners, CreatingStepsNamesBothJawsAndMarksTheStudy)
{
    QSignalSpy cleared(contours.get(), &ContourTabWidget::claerAligners);
    // The upper tooth has 1 mm to travel, so steps of at most 0.25 mm make four of them, and with
    // the initial position that gives the five entries expected below.
    contours->GetAlignerMaxDistanceSpinBox()->setValue(0.25);
    contours->GetAlignerMaxRotationSpinBox()->setValue(2.0);
    contours->GetAlignersBothJawsButton()->setChecked(true);
    // Three old names against two new ones: a merge would leave the third behind, so this shows
    // that the map is replaced as a whole.
    Mivo::Arches::ItemsOf(g).alignersData.lowerPositions = {{0, L"old"}, {1, L"old"}, {2, L"old"}};
    QTest::mouseClick(contours->GetCreateAlignersButton(), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 5u);
    // The lower tooth does not move, yet its jaw still gets an initial position and one aligner.
    const std::map<uint32_t, std::wstring> lowerNames = {{0, L"Initial lower position"},
                                                         {1, L"Lower Aligner position - 1"}};
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions, lowerNames);
    // Creating the steps leaves the chosen start and end positions as they were.
    EXPECT_EQ(g->initialNamedMatrix, 1000);
    EXPECT_EQ(g->finalNamedMatrix, 1000);
    EXPECT_TRUE(study->IsModified());
    // One undo step takes the whole creation back, the old names included; redo makes it again.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const std::map<uint32_t, std::wstring> oldNames = {{0, L"old"}, {1, L"old"}, {2, L"old"}};
    // A copy and not a reference, since undo empties the tooth's own map before redo is compared
    // with it.
    const auto made = tooth->GetParameters().stepMatrices;
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.empty());
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions, oldNames);
    EXPECT_TRUE(tooth->GetParameters().stepMatrices.empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 5u);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions, lowerNames);
    EXPECT_EQ(tooth->GetParameters().stepMatrices, made);
}

// Only the upper jaw is chosen, so the lower one ends up with a single position. The limits stay
// at the page's own values here.
TEST_F(SetupPageAligners, TheChainButtonWalksThePositions)
{
    contours->GetAlignersUpperJawButton()->setChecked(true);
    QTest::mouseClick(contours->GetCreateAlignersChainButton(), Qt::LeftButton);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 5u);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions.size(), 1u);
    // The scene is left showing the move from position 1 to position 2.
    EXPECT_EQ(g->GetInitialId(), 1u);
    EXPECT_EQ(g->GetActiveId(), 2u);
    EXPECT_TRUE(study->IsModified());
}

TEST_F(SetupPageAligners, RequiredStepLimitsGoToTheScene)
{
    contours->GetRequiredMaxDistanceSpinBox()->setValue(0.4);
    contours->GetRequiredMaxRotationSpinBox()->setValue(3.0);
    // Changing the spin boxes is enough: the values reach the scene without any button being
    // pressed.
    EXPECT_FLOAT_EQ(g->SetupSteps().GetMaxStepDeviation(), 0.4f);
    EXPECT_FLOAT_EQ(g->SetupSteps().GetMaxStepRotation(), 3.0f);
    // The start of 300 lies between the two required steps. Next goes to the nearest one above it,
    // 600, and Previous goes from there back to 200.
    g->GetParameters().setupSteps = {200, 600};
    g->initialNamedMatrix = 300;
    contours->NextRequiredStepsButtonClickedSlot();
    EXPECT_EQ(g->initialNamedMatrix, 600);
    contours->PreviousRequiredStepsButtonClickedSlot();
    EXPECT_EQ(g->initialNamedMatrix, 200);
}

} // namespace
