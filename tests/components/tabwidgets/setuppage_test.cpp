// The set-up page of the contour panel on a small cut study: the refill, the step slider,
// the positions lists and their context menus with undo, and a study with positions and a
// masked set-up picture saved, opened and saved again.
#include "applicationsettings/applicationsettings.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "studies/writer_support.h"
#include "support/testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Components::ContourTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::PenetrationDepthEntry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// Everything an edit of the positions may change and its undo must bring back.
struct PositionsState
{
    // Keyed by position id, not by list row; the two differ once a position has been removed from
    // the middle.
    std::map<uint32_t, std::wstring> names;
    uint32_t initialId = 0;
    uint32_t activeId = 0;
    // Holds the stored matrices of the single tooth passed to Of, so an edit that went wrong only
    // on another object would not show here.
    std::map<uint32_t, Matrix> toothMatrices;
    // A vector in the order of the scene's own list, so records that merely change places already
    // make two states unequal.
    std::vector<std::pair<int32_t, std::map<std::pair<int32_t, int32_t>, float>>> depths;

    // Copies values out of the scene, so a snapshot stays as it was while the scene is edited and
    // undone afterwards.
    static PositionsState Of(Geometry& g, GeometryObject* tooth)
    {
        PositionsState s;
        s.names = g.GetNames();
        s.initialId = g.GetInitialId();
        s.activeId = g.GetActiveId();
        // Walks the names just copied, so names must be filled first; each position id in them
        // yields one stored matrix of the tooth.
        for (const auto& entry : s.names)
            s.toothMatrices[entry.first] = tooth->GetNamedMatrix(entry.first);
        for (const PenetrationDepthEntry& e : g.penetrationDepths)
            s.depths.push_back({e.step, e.depths});
        return s;
    }
    // The depths are floats compared exactly, without tolerance: an undo has to bring back the
    // same values, not merely close ones.
    bool operator==(const PositionsState& o) const
    {
        if (names != o.names || initialId != o.initialId || activeId != o.activeId || depths != o.depths)
            return false;
        // The loop below only looks for this side's ids in the other map. Without equal sizes, an
        // extra entry on the other side would go unnoticed.
        if (toothMatrices.size() != o.toothMatrices.size())
            return false;
        for (const auto& entry : toothMatrices) {
            const auto other = o.toothMatrices.find(entry.first);
            if (other == o.toothMatrices.end() || other->second != entry.second)
                return false;
        }
        return true;
    }
};

// The qualified call fixes which GetName is meant, whatever other function of that name the scene
// type may offer.
std::wstring SetupPageTestName(const Geometry& g, uint32_t id)
{
    return g.NamedMatricesManager::GetName(id);
}

// Reads the rows from top to bottom. A position with an empty name still gives an entry, so the
// length equals the row count.
QStringList SetupPageTestTexts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// Gives each test a fresh study whose set-up scene holds a jaw, an upper and a lower tooth with
// brackets, and two positions: id 1 is the initial one, id 2 the final one. Tests change the scene
// or call the panel's slots, then call Refill where the widgets have to catch up.
class SetupPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole test program. Steps left by an earlier
        // test would spoil the undo counts expected here.
        HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = false;
        study = std::make_unique<Study>(true);
        g = study->GetSetupGeometry();
        // A failing assertion in SetUp skips the test body, but TearDown still runs; it copes
        // because resetting an empty unique_ptr does nothing.
        ASSERT_NE(g, nullptr);
        study->ActivateSetupGeometry();
        ASSERT_EQ(study->GetActiveGeometry(), g);
        upperJaw = PlacementTest::AddBox(*g, 0, Point(-30, -30, -5), Point(30, 30, 0));
        upperJaw->GetParameters().name = L"Maxilla";
        // Both indices fit eight teeth to a quadrant, counted from zero: 16 gives (1 - 1) * 8 + (6
        // - 1) = 5, and 36 gives (3 - 1) * 8 + (6 - 1) = 21.
        tooth = AddBracketedTooth(5); // 16
        tooth->GetParameters().name = L"16";
        lowerTooth = AddBracketedTooth(21); // 36
        lowerTooth->GetParameters().name = L"36";
        g->GetParameters().segmentationStage = 5;
        g->GetParameters().segmentationStep = 0;
        // The initial position where the teeth stand; the set-up shown.
        g->CreateInitialMatrices(nullptr);
        // Despite their names these two hold slider values, not position ids. initialNamedMatrix
        // feeds the step slider and finalNamedMatrix the tooth slider; the chosen positions are
        // read with GetInitialId and GetActiveId.
        g->initialNamedMatrix = 1000;
        g->finalNamedMatrix = 1000;
        panel = std::make_unique<ContourTabWidget>(nullptr);
        panel->resize(420, 900);
        // Answers the panel's question for a name without opening a dialog. The function is set on
        // the class, not on this panel, and captures the fixture, so TearDown has to take it away
        // again.
        ContourTabWidget::SetNameQuestionForTests(
            [this](const QString& title, const QString& label, const QString& text, QString* answer) {
                // Noted before the answer is decided, so a cancelled question is listed too. The
                // last part is the text offered for editing.
                questions << title + QStringLiteral("|") + label + QStringLiteral("|") + text;
                // A null string means the user cancelled, while an empty but non-null string is a
                // valid answer. Testing with isEmpty instead would make it impossible to try an
                // empty name.
                if (nameAnswer.isNull())
                    return false;
                *answer = nameAnswer;
                return true;
            });
        Refill();
    }
    void TearDown() override
    {
        // The order matters: the hook goes first because it points at this fixture, then the
        // panel, which was handed a plain pointer to the study, and the study after it. Clearing
        // the history last keeps steps recorded up to here out of the next test.
        ContourTabWidget::SetNameQuestionForTests(nullptr);
        panel.reset();
        study.reset();
        HistoryManager::Instance().Clear();
    }

    // The same index chooses the tooth type, builds the bracket and names its slot in the scene's
    // bracket table. These three have to agree for the bracket to belong to the tooth.
    GeometryObject* AddBracketedTooth(int index)
    {
        GeometryObject* object = PlacementTest::AddBox(*g, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(g, index, 0);
        const Point plane[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(2, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            // A new point for each round; only its coordinates are filled in, and the other
            // members keep their defaults.
            GeometryObjectPoint p;
            p.point = plane[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        // The two middle points are given by hand, on the z axis at 1 and 5, and marked as built
        // only once both are set.
        bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
        bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
        bracket->GetSettings().SetMidPointsBuilt(true);
        Mivo::Brackets::ItemsOf(g).brackets[index] = bracket;
        return object;
    }

    // What the main window does after every announcement.
    void Refill() { panel->SetStudy(study.get()); }

    // The selection is kept as an object type rather than a pointer, with -1 for nothing selected.
    // This writes only the scene's parameters; labels and actions follow at the next Refill.
    void Select(GeometryObject* object)
    {
        g->GetParameters().selectionIsObject = true;
        g->GetParameters().selectedObjectType = object ? object->GetType() : -1;
    }

    // Three positions: 1 "Initial position", 2 "Manual setup", 3 "Intermediate"; the tooth
    // stands differently in each.
    void ThreePositions()
    {
        // Storing must come before adding: it puts x = 1 into position 2, the active one. The new
        // position 3 is then overwritten with x = 3, so that the tooth's matrices differ and a
        // swap or a wrong choice becomes visible.
        tooth->SetMatrix(PlacementTest::Translation(1, 0, 0));
        g->NamedMatrixSets().StoreNamedMatrices();
        g->AddNewIntermediateMatrix();
        tooth->SetNamedMatrix(3, PlacementTest::Translation(3, 0, 0), nullptr);
        // In a helper this assertion leaves only the helper, not the calling test, and the
        // clearing and refill below are then skipped.
        ASSERT_EQ(g->GetNames().size(), 3u);
        // Tests count undo steps from zero after this call, so nothing recorded while building the
        // positions may remain.
        HistoryManager::Instance().Clear();
        Refill();
    }

    // Declared before the panel: members are destroyed in reverse order, so even without TearDown
    // the panel would go before the study it shows.
    std::unique_ptr<Study> study;
    // This pointer and the three object pointers below are borrowed from the study's scene and
    // must not be used after study is reset.
    Geometry* g = nullptr;
    GeometryObject* upperJaw = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* lowerTooth = nullptr;
    std::unique_ptr<ContourTabWidget> panel;
    QStringList questions;
    // Starts as a null string, so each question counts as cancelled until a test sets an answer.
    QString nameAnswer;
};

// ------------------------------------------------------------------ refill

TEST_F(SetupPage, WithoutStudyOrSetupSceneTheGroupIsHiddenAndEverySlotIsInert)
{
    panel->SetStudy(nullptr);
    EXPECT_TRUE(panel->GetSetupStepGroup()->isHidden());
    EXPECT_TRUE(panel->GetSetupBox()->isHidden());
    EXPECT_TRUE(panel->GetSelectedToothLabel()->isHidden());
    EXPECT_FALSE(panel->GetUseSecondPivotPointAction()->isVisible());

    // The slots are called directly, with no study behind the panel. One that reached for the
    // missing scene would fail here; one that still wrote to the former scene shows in the checks
    // on g below, which the fixture keeps alive.
    panel->InitialRowChanged(0);
    panel->FinalRowChanged(0);
    panel->CurrentRowChanged(0, true);
    panel->SetupStepSliderValueChangedSlot(300, true);
    panel->SetupToothSliderValueChangedSlot(300, true);
    panel->SetupStepSliderReleasedSlot();
    panel->CopyFromBracketsButtonClickedSlot();
    panel->CopyFrom3DArchButtonClickedSlot();
    panel->CopyFromArchButtonClickedSlot();
    panel->CalculateTeethDistancesButtonClickedSlot();
    panel->SimulateSoftTissueMovement(1);
    panel->UseSecondPivotPointActionTriggered();
    panel->SetMovementRestriction(true);
    panel->ToothPositionFromClickedSlot();
    panel->AddIntermediateMatrix();
    panel->CopyFinalMatrixActionTriggered();
    panel->RemoveFinalMatrixActionTriggered();
    panel->MoveDownInitialMatrixActionTriggered();
    panel->SetupPictureCurrentIndexChangedSlot(1);
    panel->SetupPictureAlphaControlValue(10, true);
    panel->SetupPictureRotationControlValue(10, true);
    EXPECT_TRUE(panel->MatrixListMenuActions(true).isEmpty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The slider slots above were given 300, so an unchanged 1000 shows that they did not reach
    // the scene.
    EXPECT_EQ(g->initialNamedMatrix, 1000);
    EXPECT_EQ(g->GetNames().size(), 2u);
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SetupPage, ShowsThePositionsTheSlidersAndTheOptionsOfTheScene)
{
    EXPECT_FALSE(panel->GetSetupStepGroup()->isHidden());
    EXPECT_FALSE(panel->GetSetupBox()->isHidden());
    EXPECT_TRUE(panel->GetSetupToothSlider()->isHidden());
    EXPECT_EQ(SetupPageTestTexts(panel->GetInitialMatrixList()), (QStringList{"Initial position", "Manual setup"}));
    EXPECT_EQ(panel->GetInitialMatrixList()->currentRow(), 0);
    EXPECT_EQ(panel->GetFinalMatrixList()->currentRow(), 1);
    // Each row carries its position id as user data: row 1 holds id 2. Slots need this because a
    // row number alone does not tell the id once there are gaps.
    EXPECT_EQ(panel->GetInitialMatrixList()->item(1)->data(Qt::UserRole).toUInt(), 2u);
    EXPECT_EQ(panel->GetSetupStepSlider()->value(), 1000);
    EXPECT_EQ(panel->GetSetupToothSlider()->value(), 1000);
    EXPECT_TRUE(panel->GetToothPositionOtherButton()->isChecked());
    EXPECT_TRUE(panel->GetUseSecondPivotPointAction()->isVisible());
    EXPECT_FALSE(panel->GetShowToothContoursAction()->isVisible());

    // The values are set in the scene and not through the widgets, so the checks after Refill show
    // that state travels from the scene to the panel. Two different numbers, 400 and 700, reveal
    // sliders that were mixed up.
    g->GetParameters().toothPositionFrom = true;
    g->SetMovementRestriction(true);
    g->GetParameters().tiltFlag = true;
    g->initialNamedMatrix = 400;
    g->finalNamedMatrix = 700;
    Refill();
    EXPECT_TRUE(panel->GetToothPositionFromButton()->isChecked());
    EXPECT_FALSE(panel->GetToothPositionOtherButton()->isChecked());
    EXPECT_TRUE(panel->GetMovementRestrictionAction()->isChecked());
    EXPECT_TRUE(panel->GetTiltCheckBox()->isChecked());
    EXPECT_EQ(panel->GetSetupStepSlider()->value(), 400);
    EXPECT_EQ(panel->GetSetupToothSlider()->value(), 700);
    // The refill itself records nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SetupPage, SelectedToothLabels)
{
    struct Case
    {
        GeometryObject* selected;
        QString text;
        bool onlySelectedEnabled;
    };
    // The jaw is a real selection but not a tooth, so it reads like no selection at all. For the
    // tooth the label uses the name given in SetUp.
    const Case cases[] = {
        {nullptr, "Selected : NONE", false},
        {upperJaw, "Selected : NONE", false},
        {tooth, "Selected : 16", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Select(c.selected);
        Refill();
        EXPECT_EQ(panel->GetSelectedToothLabel()->text(), c.text);
        EXPECT_EQ(panel->GetPositionsSelectedToothLabel()->text(), c.text);
        EXPECT_EQ(panel->GetShowOnlySelectedToothAction()->isEnabled(), c.onlySelectedEnabled);
    }
}

TEST_F(SetupPage, MovementStatisticsAndAlignerStepEstimates)
{
    // The upper tooth moved 0.9 mm without turning; the lower one stays.
    tooth->SetMatrix(PlacementTest::Translation(0.9f, 0, 0));
    // The first two statistics fields cover the selected tooth, so without this selection they
    // would have no movement to show.
    Select(tooth);
    struct Case
    {
        double distance;
        double rotation;
        QString both, upper, lower;
    };
    // A limit of zero, in either spin box, removes the estimate from the texts. Otherwise the
    // distance decides here and is rounded up: 0.9 / 0.25 = 3.6 gives 4 steps, 0.9 / 0.2 = 4.5
    // gives 5. The lower jaw did not move and needs 0.
    const Case cases[] = {
        {0.0, 1.0, "Both", "Only upper jaw", "Only lower jaw"},
        {0.25, 0.0, "Both", "Only upper jaw", "Only lower jaw"},
        {0.25, 1.0, "Both : 4 steps", "Only upper jaw : 4 steps", "Only lower jaw : 0 steps"},
        {0.2, 1.0, "Both : 5 steps", "Only upper jaw : 5 steps", "Only lower jaw : 0 steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper.toStdString());
        // Each spin box refills the page by itself.
        panel->GetAlignerMaxDistanceSpinBox()->setValue(c.distance);
        // A spin box announces only a changed value. In the last case the rotation is 1.0 again,
        // so the new texts come from the refill that the distance caused when it went from 0.25 to
        // 0.2.
        panel->GetAlignerMaxRotationSpinBox()->setValue(c.rotation);
        EXPECT_EQ(panel->GetAlignersBothJawsButton()->text(), c.both);
        EXPECT_EQ(panel->GetAlignersUpperJawButton()->text(), c.upper);
        EXPECT_EQ(panel->GetAlignersLowerJawButton()->text(), c.lower);
    }
    const std::vector<QLineEdit*> edits = panel->GetStatisticsEdits();
    // The expected numbers are formatted with the system locale, as 0.9 may read 0.90 or 0,90
    // depending on the machine.
    const QLocale locale = QLocale::system();
    EXPECT_EQ(edits[0]->text(), locale.toString(0.9, 'f', 2)); // selected smallest
    EXPECT_EQ(edits[1]->text(), locale.toString(0.9, 'f', 2)); // selected largest
    EXPECT_EQ(edits[3]->text(), locale.toString(0.9, 'f', 2)); // jaws largest
    EXPECT_EQ(edits[4]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SetupPage, BracketsOnTheWiresDisableTheSliderAndStatisticsAndShowTheBrackets)
{
    EXPECT_TRUE(panel->GetSetupStepSlider()->isEnabled());
    EXPECT_FALSE(panel->GetWireSetupWidget()->isEnabled());
    g->GetParameters().wirePlacementFlag = true;
    // Makes sure the brackets start hidden; otherwise the later check could pass without the
    // refill having done anything.
    ASSERT_FALSE(g->AreBracketsShown());
    Refill();
    EXPECT_FALSE(panel->GetSetupStepSlider()->isEnabled());
    for (QLineEdit* edit : panel->GetStatisticsEdits())
        EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(panel->GetUseSecondPivotPointAction()->isEnabled());
    EXPECT_TRUE(panel->GetWireSetupWidget()->isEnabled());
    // The refill writes back to the scene here as well as to the widgets: it turns on the display
    // of the brackets and, below, of the arches.
    EXPECT_TRUE(g->AreBracketsShown());
    EXPECT_TRUE(panel->GetShowBracketsAction()->isChecked());
    EXPECT_NE(g->showArches, 0);
    // Without the 3D arch its set-up is not offered.
    EXPECT_TRUE(panel->GetFiorelliArchWidget()->isHidden());
    EXPECT_FALSE(panel->GetNoFiorelliArchWidget()->isHidden());
}

TEST_F(SetupPage, AnUnchangedListIsNotTouchedAndAChangedOneIsRebuilt)
{
    QListWidget* list = panel->GetInitialMatrixList();
    QSignalSpy rows(list, &QListWidget::currentRowChanged);
    // These three spies watch the model, not the list widget. Blocking the signals of the widget
    // does not silence its model, so a rebuild is visible here even though the row spy stays at
    // zero.
    QSignalSpy removed(list->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(list->model(), &QAbstractItemModel::modelReset);
    // Remembered as a pointer: a rebuild would create new items, even if their texts were the
    // same.
    QListWidgetItem* first = list->item(0);
    Refill();
    // Called once more directly with the same scene and selected id, so that an unchanged list is
    // tested apart from the rest of the refill.
    panel->FillMatrixList(list, g, int(g->GetInitialId()));
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(list->item(0), first);

    // A new name, then another selection: rebuilt each time, signals blocked.
    g->RenameNamedMatrix(1, L"Start", nullptr);
    Refill();
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Start"));
    // Only growth is asked for, since the number of insert signals depends on how the rows are
    // added.
    EXPECT_GT(inserted.count(), 0);
    const int insertedAfterRename = inserted.count();
    // The last argument is a position id, not a row: id 2 ends up as row 1. The names are
    // unchanged this time, so a different selection alone is enough for a rebuild.
    panel->FillMatrixList(list, g, 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_GT(inserted.count(), insertedAfterRename);
    // Still zero after two rebuilds. A row signal from filling the list would look like a choice
    // by the user and could change the scene.
    EXPECT_EQ(rows.count(), 0);
}

// ------------------------------------------------------------------ choosing and stepping

TEST_F(SetupPage, AFinalSliderValueIsOneUndoStepAndTheToothSliderFollows)
{
    HistoryManager& history = HistoryManager::Instance();
    // With false the value is one passed through while dragging: the scene follows at once, but no
    // undo step is made.
    panel->SetupStepSliderValueChangedSlot(300, false);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(g->initialNamedMatrix, 300);
    // The tooth slider takes the step slider's own value, which the slot did not move.
    EXPECT_EQ(panel->GetSetupToothSlider()->value(), 1000);
    // Moving the slider itself goes through its signal and counts as a final value. It sets both
    // slider values of the scene and records one step.
    panel->GetSetupStepSlider()->setValue(500);
    EXPECT_EQ(g->initialNamedMatrix, 500);
    EXPECT_EQ(g->finalNamedMatrix, 500);
    EXPECT_EQ(g->GetSetupSliderValue(), 500);
    EXPECT_EQ(panel->GetSetupToothSlider()->value(), 500);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Undo();
    // Undo returns to 300, the value the scene held just before the final one, not to the 1000
    // from before the drag.
    EXPECT_EQ(g->initialNamedMatrix, 300);

    // The selected tooth's own value alone.
    panel->SetupToothSliderValueChangedSlot(200, true);
    EXPECT_EQ(g->finalNamedMatrix, 200);
    EXPECT_EQ(g->initialNamedMatrix, 300);
}

TEST_F(SetupPage, ReleaseCutsAndChecksInOneStep)
{
    // A scene without cutting planes or selection changes nothing: no empty step is kept.
    HistoryManager& history = HistoryManager::Instance();
    panel->SetupStepSliderReleasedSlot();
    // An upper bound rather than an exact count: a release may leave no step if nothing changed,
    // but it must not leave more than one.
    EXPECT_LE(history.GetUndoCount(), 1);
    Select(tooth);
    // Counted afresh, because the first release may already have left a step.
    const int before = history.GetUndoCount();
    panel->SetupStepSliderReleasedSlot();
    EXPECT_LE(history.GetUndoCount(), before + 1);
}

TEST_F(SetupPage, ChoosingPositionsFromTheLists)
{
    ThreePositions();
    HistoryManager& history = HistoryManager::Instance();
    QListWidget* initial = panel->GetInitialMatrixList();
    QListWidget* final = panel->GetFinalMatrixList();

    // The final list moves the teeth to the chosen position, one step.
    final->setCurrentRow(2);
    // Row 2 carries id 3 here, and setting the row in code runs the same slot as a click.
    EXPECT_EQ(g->GetActiveId(), 3u);
    EXPECT_EQ(history.GetUndoCount(), 1);
    PlacementTest::ExpectMatrixNear(tooth->GetMatrix(), PlacementTest::Translation(3, 0, 0));
    Refill();

    // Both lists with a selection: choosing an initial item clears the final selection.
    final->item(2)->setSelected(true);
    // Without a selected item beforehand, the check that the choice clears it would prove nothing.
    ASSERT_FALSE(final->selectedItems().isEmpty());
    initial->setCurrentRow(1);
    EXPECT_TRUE(final->selectedItems().isEmpty());
    EXPECT_EQ(g->GetInitialId(), 2u);
    // One step for each of the two choices; clearing the other list's selection does not add a
    // third.
    EXPECT_EQ(history.GetUndoCount(), 2);

    history.Undo();
    EXPECT_EQ(g->GetInitialId(), 1u);
    history.Undo();
    EXPECT_EQ(g->GetActiveId(), 2u);

    // The row slots (the collision update included) do the same.
    Refill();
    // The slots take rows, not ids: row 2 leads to id 3 in both lists.
    panel->CurrentRowChanged(2, false);
    EXPECT_EQ(g->GetActiveId(), 3u);
    panel->InitialRowChanged(2);
    EXPECT_EQ(g->GetInitialId(), 3u);
}

TEST_F(SetupPage, OptionSlots)
{
    panel->GetToothPositionFromButton()->click();
    EXPECT_TRUE(g->Segmentation().GetToothPositionFromFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel->GetMovementRestrictionAction()->trigger();
    EXPECT_TRUE(g->Segmentation().GetMovementRestriction());
    // The action is a toggle, so the second trigger has to bring the restriction back to off.
    panel->GetMovementRestrictionAction()->trigger();
    EXPECT_FALSE(g->Segmentation().GetMovementRestriction());
    panel->GetSimulateSoftTissueCheckBox()->setChecked(true);
    EXPECT_TRUE(g->IsSoftTissueMovementSimulated());
    // Set to a known off value first, so the check after the trigger shows a real change whatever
    // the scene started with.
    g->useSecondPivotPoint = 0;
    panel->GetUseSecondPivotPointAction()->trigger();
    EXPECT_TRUE(g->IsSecondPivotPointUsed());
    Refill();
    EXPECT_TRUE(panel->GetUseSecondPivotPointAction()->isChecked());
}

// ------------------------------------------------------------------ editing positions

TEST_F(SetupPage, ContextMenuEntriesFollowTheRowAndTheNumberOfPositions)
{
    // A null entry in the action list stands for a separator and is written as a dash, which lets
    // the expected lists spell out the grouping too.
    auto names = [](const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            out << (a ? a->objectName() : QStringLiteral("-"));
        return out;
    };
    // One position: rename and copy only.
    g->RemoveNamedMatrix(2, nullptr);
    Refill();
    // The last remaining position can be neither removed nor moved, and the separator disappears
    // along with the move entries.
    EXPECT_EQ(names(panel->MatrixListMenuActions(false)),
              (QStringList{"finalRenameAction", "finalCopyAction"}));

    g->AddNewIntermediateMatrix();
    g->AddNewIntermediateMatrix();
    Refill();
    ASSERT_EQ(panel->GetInitialMatrixList()->count(), 3);
    panel->GetInitialMatrixList()->setCurrentRow(2);
    // The last row has nothing below it, so only moving up is offered.
    EXPECT_EQ(names(panel->MatrixListMenuActions(true)),
              (QStringList{"initialRenameAction", "initialCopyAction", "initialRemoveAction", "-",
                           "initialMoveUpAction"}));
    panel->GetInitialMatrixList()->setCurrentRow(0);
    // The first row of the initial list offers no removal, although three positions exist, and no
    // moving up.
    EXPECT_EQ(names(panel->MatrixListMenuActions(true)),
              (QStringList{"initialRenameAction", "initialCopyAction", "-", "initialMoveDownAction"}));
    panel->GetInitialMatrixList()->setCurrentRow(1);
    EXPECT_EQ(names(panel->MatrixListMenuActions(true)),
              (QStringList{"initialRenameAction", "initialCopyAction", "initialRemoveAction", "-",
                           "initialMoveUpAction", "initialMoveDownAction"}));
}

TEST_F(SetupPage, EachEditIsOneUndoStepThatBringsNamesMatricesAndPenetrationBack)
{
    ThreePositions();
    PenetrationDepthEntry record;
    // The step of a record is a position id. Id 2 sits in row 1, the row most of the edits below
    // work on, so the record is affected by them.
    record.step = 2;
    record.depths[{tooth->GetType(), lowerTooth->GetType()}] = -0.4f;
    g->penetrationDepths.push_back(record);
    // Differs from all three existing names; otherwise the rename would leave the state as it was
    // and the check for a change would fail.
    nameAnswer = QStringLiteral("Edited");

    // One edit to try: which list to use, which row to choose in it and which slot to call. The
    // member pointer lets all of them share one loop.
    struct Edit
    {
        const char* name;
        int row;
        bool initial;
        void (ContourTabWidget::*slot)();
    };
    // Row 1 is the middle of three, where removing and moving in both directions are possible.
    const Edit edits[] = {
        {"copy final", 1, false, &ContourTabWidget::CopyFinalMatrixActionTriggered},
        {"copy initial", 2, true, &ContourTabWidget::CopyInitialMatrixActionTriggered},
        {"rename", 1, true, &ContourTabWidget::RenameInitialMatrixActionTriggered},
        {"remove", 1, false, &ContourTabWidget::RemoveFinalMatrixActionTriggered},
        {"move up", 1, true, &ContourTabWidget::MoveUpInitialMatrixActionTriggered},
        {"move down", 1, false, &ContourTabWidget::MoveDownFinalMatrixActionTriggered},
    };
    HistoryManager& history = HistoryManager::Instance();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Refill();
        // Taken before the row is chosen, to be compared once the choice has been undone as well.
        const PositionsState before = PositionsState::Of(*g, tooth);
        const int steps = history.GetUndoCount();
        (edit.initial ? panel->GetInitialMatrixList() : panel->GetFinalMatrixList())->setCurrentRow(edit.row);
        // Choosing the row is a step of its own; the edit is measured from here.
        const PositionsState chosen = PositionsState::Of(*g, tooth);
        // The choice may or may not add a step: row 1 of the final list is already current after
        // the refill, so choosing it there records nothing. Counting from here works in both
        // cases.
        const int afterChoice = history.GetUndoCount();
        (panel.get()->*edit.slot)();
        EXPECT_EQ(history.GetUndoCount(), afterChoice + 1);
        // Catches an edit that records a step without changing anything; the comparison after the
        // undo would then pass for nothing.
        EXPECT_FALSE(PositionsState::Of(*g, tooth) == chosen);
        history.Undo();
        EXPECT_TRUE(PositionsState::Of(*g, tooth) == chosen);
        // Undoes the row choice if it left a step, so each edit starts from the same three
        // positions.
        while (history.GetUndoCount() > steps)
            history.Undo();
        EXPECT_TRUE(PositionsState::Of(*g, tooth) == before);
        // Drops the undone steps, so they do not carry over into the next edit.
        history.ClearRedo();
    }
}

TEST_F(SetupPage, CopyAsksForTheNameAndCarriesThePenetrationRecord)
{
    ThreePositions();
    PenetrationDepthEntry record;
    // Id 3 is the position in row 2, the one copied first below.
    record.step = 3;
    record.depths[{tooth->GetType(), lowerTooth->GetType()}] = -0.25f;
    g->penetrationDepths.push_back(record);

    // Cancelled: nothing.
    panel->GetInitialMatrixList()->setCurrentRow(2);
    // Cleared after choosing the row, because that choice records a step of its own.
    HistoryManager::Instance().Clear();
    panel->CopyInitialMatrixActionTriggered();
    // The current name of the chosen position is offered as the starting text. nameAnswer is still
    // null here, so the question counts as cancelled.
    EXPECT_EQ(questions, QStringList{"Copy layout|New name:|Intermediate"});
    EXPECT_EQ(g->GetNames().size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Empty but not null: the question is accepted and the copy is made with an empty name.
    nameAnswer = QStringLiteral("");
    panel->CopyInitialMatrixActionTriggered();
    ASSERT_EQ(g->GetNames().size(), 4u);
    // The copy receives the next id, 4, and is added after the others.
    EXPECT_EQ(SetupPageTestName(*g, 4), std::wstring());
    EXPECT_EQ(tooth->GetNamedMatrix(4), tooth->GetNamedMatrix(3));
    // Records are looked up by position id; the pointer is checked before its depths are read.
    PenetrationDepthEntry* copy = g->Segmentation().FindPenetrationDepths(4);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->depths, record.depths);
    // Neither initial nor final: the row chosen above stays the initial position.
    EXPECT_EQ(g->GetInitialId(), 3u);
    EXPECT_EQ(g->GetActiveId(), 2u);
    Refill();
    EXPECT_EQ(panel->GetInitialMatrixList()->item(3)->text(), QString());

    // A position without a record: the copy gets an empty one.
    nameAnswer = QStringLiteral("From start");
    panel->GetInitialMatrixList()->setCurrentRow(0);
    panel->CopyInitialMatrixActionTriggered();
    // This copy is id 5 and comes from position 1, which has no record. It still receives one,
    // with nothing in it.
    ASSERT_NE(g->Segmentation().FindPenetrationDepths(5), nullptr);
    EXPECT_TRUE(g->Segmentation().FindPenetrationDepths(5)->depths.empty());
}

TEST_F(SetupPage, CopyingTheFinalPositionFirstStoresWhatTheUserSees)
{
    // The tooth dragged in the final position, not yet stored.
    tooth->SetMatrix(PlacementTest::Translation(0, 2, 0));
    // Confirms the starting point: the stored matrix of position 2 does not yet hold the drag, so
    // the copy can only get it if the slot stores the placement first.
    ASSERT_NE(tooth->GetNamedMatrix(2), tooth->GetMatrix());
    Refill();
    nameAnswer = QStringLiteral("Copy");
    panel->CopyFinalMatrixActionTriggered();
    ASSERT_EQ(g->GetNames().size(), 3u);
    // value(0) gives an empty string if no question was asked, so the check fails without reading
    // past the end of the list.
    EXPECT_EQ(questions.value(0), QStringLiteral("Copy layout|New name:|Manual setup"));
    PlacementTest::ExpectMatrixNear(tooth->GetNamedMatrix(3), PlacementTest::Translation(0, 2, 0));
}

TEST_F(SetupPage, RemovingTheFinalPositionMakesTheLowestIdFinalAndMovesTheTeeth)
{
    ThreePositions();
    // Makes position 3 final directly in the scene; the check after the refill confirms that the
    // tooth has moved to x = 3 along with it.
    g->SetActiveId(3, nullptr);
    HistoryManager::Instance().Clear();
    Refill();
    PlacementTest::ExpectMatrixNear(tooth->GetMatrix(), PlacementTest::Translation(3, 0, 0));
    panel->GetFinalMatrixList()->setCurrentRow(2);
    panel->RemoveFinalMatrixActionTriggered();
    EXPECT_EQ(g->GetNames().size(), 2u);
    EXPECT_EQ(g->GetActiveId(), 1u);
    // Changing the id is not enough; the tooth itself has to stand where position 1 stored it.
    PlacementTest::ExpectMatrixNear(tooth->GetMatrix(), tooth->GetNamedMatrix(1));
    Refill();
    EXPECT_EQ(SetupPageTestTexts(panel->GetFinalMatrixList()), (QStringList{"Initial position", "Manual setup"}));
    EXPECT_EQ(panel->GetFinalMatrixList()->currentRow(), 0);

    // The only position left stays; nothing is recorded.
    g->RemoveNamedMatrix(2, nullptr);
    Refill();
    // Row 0 is already current after the refill, so choosing it below adds no step and any
    // increase would come from the refused removal.
    const int steps = HistoryManager::Instance().GetUndoCount();
    panel->GetFinalMatrixList()->setCurrentRow(0);
    panel->RemoveFinalMatrixActionTriggered();
    EXPECT_EQ(g->GetNames().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

TEST_F(SetupPage, MovingDownOverAGapSwapsWithTheNextRow)
{
    ThreePositions();
    g->AddNewIntermediateMatrix(); // 4
    g->RenameNamedMatrix(4, L"Fourth", nullptr);
    tooth->SetNamedMatrix(4, PlacementTest::Translation(4, 0, 0), nullptr);
    // Position 3 is made active before 2 is removed, so the removal does not take away the active
    // position.
    g->SetActiveId(3, nullptr);
    g->RemoveNamedMatrix(2, nullptr); // ids 1, 3, 4
    PenetrationDepthEntry record;
    // The record belongs to id 1, the position about to be moved, so it has to turn up under id 3
    // afterwards.
    record.step = 1;
    record.depths[{1, 2}] = -1.0f;
    g->penetrationDepths.push_back(record);
    HistoryManager::Instance().Clear();
    Refill();
    const Matrix first = tooth->GetNamedMatrix(1);
    const Matrix third = tooth->GetNamedMatrix(3);
    ASSERT_EQ(SetupPageTestTexts(panel->GetInitialMatrixList()),
              (QStringList{"Initial position", "Intermediate", "Fourth"}));
    panel->GetInitialMatrixList()->setCurrentRow(0);
    // The row below holds id 3, as id 2 is gone. The ids stay where they are and the contents
    // change places: name, matrix and penetration record. Working with id + 1 would aim at a
    // position that does not exist.
    panel->MoveDownInitialMatrixActionTriggered();
    EXPECT_EQ(SetupPageTestName(*g, 1), L"Intermediate");
    EXPECT_EQ(SetupPageTestName(*g, 3), L"Initial position");
    EXPECT_EQ(tooth->GetNamedMatrix(1), third);
    EXPECT_EQ(tooth->GetNamedMatrix(3), first);
    ASSERT_NE(g->Segmentation().FindPenetrationDepths(3), nullptr);
    EXPECT_EQ(g->Segmentation().FindPenetrationDepths(3)->depths, record.depths);
    EXPECT_TRUE(g->Segmentation().FindPenetrationDepths(1)->depths.empty());
    // The moved position shows one row lower, still selected.
    EXPECT_EQ(panel->GetInitialMatrixList()->currentRow(), 1);
    EXPECT_EQ(panel->GetInitialMatrixList()->item(1)->text(), QStringLiteral("Initial position"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(SetupPage, RenameGoesThroughTheManagersOwnStep)
{
    nameAnswer = QStringLiteral("");
    panel->GetInitialMatrixList()->setCurrentRow(1);
    // Choosing row 1 made position 2 the initial one and recorded a step; cleared so that only the
    // rename is counted.
    HistoryManager::Instance().Clear();
    panel->RenameInitialMatrixActionTriggered();
    EXPECT_EQ(questions.value(0), QStringLiteral("Change layout name|New name:|Manual setup"));
    EXPECT_EQ(SetupPageTestName(*g, 2), std::wstring());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Refill();
    // The rename was made from the initial list, but both lists show the same positions, so the
    // final list has to show it as well.
    EXPECT_EQ(panel->GetFinalMatrixList()->item(1)->text(), QString());
    // The position keeps working under its empty name.
    panel->GetFinalMatrixList()->setCurrentRow(0);
    EXPECT_EQ(g->GetActiveId(), 1u);
}

TEST_F(SetupPage, AddPositionStoresThePresentPlacement)
{
    // The tooth is moved without being stored, so the new position has to take the placement from
    // the tooth itself.
    tooth->SetMatrix(PlacementTest::Translation(0, 0, 2));
    HistoryManager::Instance().Clear();
    panel->AddIntermediateMatrix();
    ASSERT_EQ(g->GetNames().size(), 3u);
    EXPECT_EQ(SetupPageTestName(*g, 3), L"Intermediate");
    PlacementTest::ExpectMatrixNear(tooth->GetNamedMatrix(3), tooth->GetCurrentMatrix());
    // Adding a position changes neither the initial nor the final choice; the new one is simply
    // there to be chosen.
    EXPECT_EQ(g->GetInitialId(), 1u);
    EXPECT_EQ(g->GetActiveId(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// ------------------------------------------------------------------ the study file

TEST_F(SetupPage, PositionsAndAMaskedSetupPictureSaveOpenAndSaveToTheSameBytes)
{
    ThreePositions();
    auto* picture = new Mivo::Images::InternalImage(-1);
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(picture->LoadFromFile(photo, L"Smile", L""));
    // Three points inside the 40 x 30 picture form the mask; the number of points is checked again
    // after each load.
    picture->SetPoints({QPointF(5, 5), QPointF(30, 6), QPointF(20, 25)});
    g->AddInternalImage(picture, nullptr, false);
    // Index 0 is the picture just added, the only one in the scene. The settings below all have
    // different values, so fields exchanged in the file would show.
    g->Segmentation().SetSetupPicture(0, false, true, nullptr);
    g->Segmentation().SetSetupPictureOffset(0, 2.0f);
    g->Segmentation().SetSetupPictureRotation(15.0f);
    g->Segmentation().SetSetupPictureScale(1.03f);
    g->Segmentation().SetSetupPictureTransparency(60);

    // The directory and the files in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << dir.filePath(QStringLiteral("study%1.qel").arg(i));
    study->SetSaveFile(paths[0].toStdWString(), nullptr, false);
    ASSERT_TRUE(study->Save());
    // Three rounds over four paths: file 0 is opened and saved as 1, then 1 as 2, then 2 as 3.
    for (int i = 0; i + 1 < paths.size(); ++i) {
        Study reopened(false);
        reopened.SkipRecentFilesFlag() = 1;
        reopened.SetModelFile(paths[i].toStdWString(), nullptr);
        ASSERT_TRUE(reopened.Load(nullptr, false, false));
        // The set-up scene is recognised by its three positions, so the test does not depend on
        // its index in the loaded study.
        Geometry* loaded = nullptr;
        for (int k = 0; k < reopened.GetGeometryCount(); ++k)
            if (reopened.GetGeometry(k) && reopened.GetGeometry(k)->GetNames().size() == 3)
                loaded = reopened.GetGeometry(k);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(SetupPageTestName(*loaded, 3), L"Intermediate");
        EXPECT_EQ(loaded->Segmentation().GetSetupPictureIndex(), 0);
        EXPECT_EQ(loaded->Segmentation().GetSetupPictureTransparency(), 60);
        EXPECT_FLOAT_EQ(loaded->Segmentation().GetSetupPictureRotation(), 15.0f);
        EXPECT_FLOAT_EQ(loaded->Segmentation().GetSetupPictureOffset(0), 2.0f);
        const std::vector<Mivo::Images::InternalImage*>& pictures = loaded->internalImages;
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->GetPoints().size(), 3u);
        // The target is changed before saving, so the file just opened is not overwritten.
        reopened.SetSaveFile(paths[i + 1].toStdWString(), nullptr, false);
        ASSERT_TRUE(reopened.Save());
    }

    namespace Chunks = Mivo::Studies::StudyFileChunks;
    bool ok1 = false;
    bool ok2 = false;
    // Files 1 and 2 were both written by a study loaded from a file. File 0 came from the study
    // built in memory and is not compared byte for byte.
    const std::vector<WriterTest::Chunk> a = WriterTest::ListChunks(TestUtil::ReadAll(paths[1]), &ok1);
    const std::vector<WriterTest::Chunk> b = WriterTest::ListChunks(TestUtil::ReadAll(paths[2]), &ok2);
    ASSERT_TRUE(ok1 && ok2);
    // The same ids in the same order are what allows one index to be used for both lists below.
    ASSERT_EQ(WriterTest::Ids(a), WriterTest::Ids(b));
    for (size_t i = 0; i < a.size(); ++i) {
        const uint32_t id = a[i].id;
        // The save history is left out, so the sameness shown here concerns the other chunks.
        if (id == Chunks::SAVE_HISTORY)
            continue;
        // The first four bytes of this payload are skipped and the rest has to match.
        if (id == Chunks::CHECKSUM) {
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << id;
    }
}

TEST_F(SetupPage, FitsTheSideDock)
{
    // The side dock is 400 pixels wide at least; no tab of the page may widen it.
    QTabWidget* tabs = panel->GetSetupTabs();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        // Each tab is brought to the front before it is measured, so it is judged as the page on
        // show.
        tabs->setCurrentIndex(i);
        // The minimum tells how far the page can be squeezed, the size hint how much it asks for.
        // A limit of 360 leaves 40 of the 400 pixels for what surrounds the tabs.
        EXPECT_LE(tabs->widget(i)->minimumSizeHint().width(), 360);
        EXPECT_LE(tabs->widget(i)->sizeHint().width(), 360);
    }
    EXPECT_LE(panel->minimumSizeHint().width(), 400);
    EXPECT_LE(panel->sizeHint().width(), 400);
}

TEST_F(SetupPage, SetupsMadeByTheSceneBecomeTheFinalPosition)
{
    // Only while the brackets sit on the wires is the wire set-up offered.
    g->GetParameters().wirePlacementFlag = true;
    Refill();
    ASSERT_TRUE(panel->GetWireSetupWidget()->isEnabled());
    // No name is typed for this one: nameAnswer is still null, which would cancel a question, and
    // yet the position appears with a name of its own.
    panel->CopyFromBracketsButtonClickedSlot();
    ASSERT_EQ(g->GetNames().size(), 3u);
    EXPECT_EQ(SetupPageTestName(*g, 3), L"Setup from brackets");
    EXPECT_EQ(g->GetActiveId(), 3u);
    // Creating the position and making it final form a single step, which is why one undo below
    // brings back both the two positions and the active id 2.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Refill();
    EXPECT_EQ(panel->GetFinalMatrixList()->currentItem()->text(), QStringLiteral("Setup from brackets"));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(g->GetNames().size(), 2u);
    EXPECT_EQ(g->GetActiveId(), 2u);
}
