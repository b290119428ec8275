// The measurements panel offscreen: enabling and checking by the scene, the five lists and
// their refill, renaming, projections, and the three dialogs of planes and macro steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBox>

#include "components/measurements/macroprogramitemdialog.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurementitems.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "studies/study.h"
#include "support/scenewithparts.h"

using Mivo::Components::MacroProgramItemDialog;
using Mivo::Components::MeasurementsTabWidget;
using Mivo::Components::PlaneToPlaneMeasurementWidget;
using Mivo::Components::ProjectOnPlaneWidget;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
namespace M = Mivo::Measurements;

namespace {

// Answers the next modal dialog: fill gets it, then it is accepted (or rejected).
void AnswerNextDialog(std::function<void(QWidget*)> fill, bool accept)
{
    // The zero timer fires only once an event loop runs, so this must be called before the call
    // that opens the dialog: that call blocks, and the dialog's own loop then runs the lambda.
    // fill and accept are captured by value because the function has long returned by then.
    QTimer::singleShot(0, [fill, accept]() {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT returns from the lambda only; the test body goes on after the dialog
        // closes.
        ASSERT_NE(modal, nullptr);
        // A null fill leaves the dialog with its preset values, which is how the tests check
        // defaults and cancelling.
        if (fill)
            fill(modal);
        // A dialog that fill closed itself keeps its result.
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A hidden dialog was already closed by fill, for instance by clicking OK. Calling
        // reject() then would overwrite its Accepted result, so accept is ignored in that case.
        if (dialog && dialog->isVisible())
            accept ? dialog->accept() : dialog->reject();
    });
}

// Prepares the answer to the rename prompt and must precede the action that opens it. An empty
// text is still accepted, not treated as a cancel.
void AnswerName(const QString& text)
{
    AnswerNextDialog(
        [text](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Change name"));
            EXPECT_EQ(input->labelText(), QStringLiteral("New name:"));
            input->setTextValue(text);
        },
        true);
}

// Row texts from top to bottom, so one comparison covers both the count and the order.
QStringList MeasurementsPanelTestTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Takes over the menu and deletes it, so pass a freshly made one and do not touch it afterwards.
// Separators become "|" and count as entries: two actions with a separator between them give a
// size of 3. A null menu gives an empty list.
QStringList MeasurementsPanelTestMenuTexts(QMenu* menu)
{
    QStringList out;
    if (!menu)
        return out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    // The texts are already copied into out, so nothing refers to the actions any more.
    delete menu;
    return out;
}

// Gives each test a fresh study and panel. The tests change the scene directly and then call
// Refresh, since the panel reads the scene on Update; the undo history is the one thing shared
// between tests and is cleared on both sides.
class MeasurementsPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is a singleton that outlives the fixture. Commands left from an earlier test
        // would otherwise be what Undo acts on.
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(true));
        // Borrowed from the study and never deleted here; it must not be used after the study is
        // reset.
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        // The panel goes before the study it was last updated from, so no widget is left pointing
        // into a scene that is gone.
        panel.reset();
        study.reset();
        HistoryManager::Instance().Clear();
    }
    // Appends straight to the scene's list, without going through a panel action. The returned
    // pointer is for inspecting the item; the tests do not delete it.
    M::PointToPointMeasurement* AddDistance(const wchar_t* name)
    {
        auto* m = new M::PointToPointMeasurement(scene, name);
        Mivo::Measurements::ItemsOf(scene).measurements.push_back(m);
        return m;
    }
    void Refresh() { panel->Update(study.get()); }

    std::unique_ptr<Mivo::Studies::Study> study;
    Geometry* scene = nullptr;
    // Created in the fixture's constructor, before SetUp, so a QApplication must already exist
    // when the test object is made.
    std::unique_ptr<MeasurementsTabWidget> panel{new MeasurementsTabWidget(nullptr)};
};

TEST_F(MeasurementsPanelTest, ToolsFollowPlanesCutsAndToolMode)
{
    using T = MeasurementsTabWidget;
    // Asks the action anew on each call, so the same lambda serves before and after a Refresh.
    const auto enabled = [&](T::Tool t) { return panel->GetToolAction(t)->isEnabled(); };
    // Planes 0, 1, 2: section and point to plane need one, plane to plane two.
    const struct
    {
        int planes;
        bool section, pointToPlane, planeToPlane;
    } rows[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.planes);
        // Planes are only added, never removed, so the rows must stay in ascending order: the row
        // for 2 adds one plane to the one left by the row before.
        while (int(Mivo::Measurements::ItemsOf(scene).planes.size()) < row.planes) {
            auto* plane = new M::CustomPlane(scene, L"Plane", Mivo::Math::Point(), 0);
            Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
        }
        Refresh();
        EXPECT_EQ(enabled(T::SectionByPlaneTool), row.section);
        EXPECT_EQ(enabled(T::PointToPlaneTool), row.pointToPlane);
        EXPECT_EQ(enabled(T::PlaneToPlaneTool), row.planeToPlane);
        // These two tools are expected to be enabled in each row, even with no plane at all.
        EXPECT_TRUE(enabled(T::SagittalPlaneTool));
        EXPECT_TRUE(enabled(T::GuideLineTool));
    }
    // Inverse and reset only once a cut left an alternative object.
    EXPECT_FALSE(enabled(T::InverseSectionTool));
    EXPECT_FALSE(enabled(T::ResetSectionTool));
    auto* object = new Mivo::Geometry::GeometryObject(scene, false);
    auto* other = new Mivo::Geometry::GeometryObject(scene, false);
    scene->AppendGeometryObject(object);
    // Setting the alternative object by hand puts the scene in the state the two tools look for,
    // without performing a cut.
    object->SetAlternativeObject(other, nullptr);
    Refresh();
    EXPECT_TRUE(enabled(T::InverseSectionTool));
    EXPECT_TRUE(enabled(T::ResetSectionTool));
    // Detach first, then delete: otherwise object would keep a pointer to freed memory. The test
    // deletes other itself because it was never appended to the scene.
    object->SetAlternativeObject(nullptr, nullptr);
    delete other;

    // Checked exactly while the tool mode is the tool's; the action again ends the tool.
    const struct
    {
        T::Tool tool;
        // The tool mode as the scene reports it. The values have gaps, so they cannot be derived
        // from the position in the table.
        int mode;
    } tools[] = {{T::PointToPointTool, 7},  {T::SegmentTool, 8},          {T::SegmentAreaTool, 9},
                 {T::AngleTool, 10},        {T::PointToPlaneTool, 11},    {T::SagittalPlaneTool, 12},
                 {T::FrontalPlaneTool, 13}, {T::HorizontalPlaneTool, 14}, {T::OverbiteTool, 17},
                 {T::OverjetTool, 18},      {T::GuideLineTool, 22},       {T::ReferencePointTool, 25}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.mode);
        // One trigger starts the tool and sets the scene's mode; the check mark is looked at only
        // after Refresh, which brings the action in line with that mode.
        panel->GetToolAction(t.tool)->trigger();
        EXPECT_EQ(scene->GetToolMode(), t.mode);
        Refresh();
        EXPECT_TRUE(panel->GetToolAction(t.tool)->isChecked());
        // The second trigger returns the mode to 0, so each row starts with no tool active.
        panel->GetToolAction(t.tool)->trigger();
        EXPECT_EQ(scene->GetToolMode(), 0);
        Refresh();
        EXPECT_FALSE(panel->GetToolAction(t.tool)->isChecked());
    }

    // Without a study everything is emptied and disabled.
    AddDistance(L"d");
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
        new M::GuideLine(scene, L"g", Mivo::Math::Point()));
    Mivo::Measurements::ItemsOf(scene).GetMacroRecord()->NewProgram(L"p");
    Refresh();
    // Shows that the lists had content, so that the zero counts after Update(nullptr) prove they
    // were emptied.
    EXPECT_EQ(panel->GetMeasurementsList()->count(), 1);
    EXPECT_EQ(panel->GetMacroProgramsList()->count(), 1);
    panel->Update(nullptr);
    for (QListWidget* list : {panel->GetPlanesList(), panel->GetMeasurementsList(), panel->GetGuidesList(),
                              panel->GetMacroProgramsList(), panel->GetMacroItemsList()}) {
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
        EXPECT_FALSE(list->isEnabled());
    }
    // ToolCount serves as the end marker, so a tool added before it in the enum is covered by this
    // loop too.
    for (int t = 0; t < T::ToolCount; ++t)
        EXPECT_FALSE(panel->GetToolAction(T::Tool(t))->isEnabled()) << t;
    EXPECT_FALSE(panel->GetAddMacroProgramAction()->isEnabled());
    EXPECT_FALSE(panel->GetImportMacroProgramAction()->isEnabled());
    EXPECT_FALSE(panel->isEnabled());
    // The tools do nothing then.
    panel->PointToPointMeasurementButtonClickedSlot();
    // The slots are called directly because QAction::trigger() does nothing on a disabled action
    // and would not reach the panel's own handling of a missing study.
    panel->ProjectAllMeasurementToPlane();
    EXPECT_EQ(scene->GetToolMode(), 0);
    // Update(nullptr) empties the widgets only: the scene still holds its measurement, untouched
    // by the project-all call.
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[0]->projected);
}

TEST_F(MeasurementsPanelTest, ListsMirrorTheSceneAndRenameWithUndo)
{
    M::PointToPointMeasurement* first = AddDistance(L"First");
    AddDistance(L"Second");
    // Set before Refresh, so the fill has to take the current row from the scene: index 1 must
    // show up as row 1.
    scene->GetParameters().selectedMeasurement = 1;
    Refresh();
    ASSERT_EQ(panel->GetMeasurementsList()->count(), 2);
    EXPECT_EQ(panel->GetMeasurementsList()->currentRow(), 1);
    EXPECT_TRUE(panel->GetMeasurementsList()->item(0)->text().endsWith(QStringLiteral("First")));

    // The check box sets visibility undoably.
    panel->GetMeasurementsList()->item(0)->setCheckState(Qt::Unchecked);
    // Changing the check state from code emits itemChanged just as a click does, so the panel's
    // handler has run by now.
    EXPECT_FALSE(first->IsVisible());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(first->IsVisible());
    // A current row chosen in the list becomes the scene's.
    panel->GetMeasurementsList()->setCurrentRow(0);
    EXPECT_EQ(scene->GetParameters().selectedMeasurement, 0);

    // Renaming: an unchanged name records nothing; an empty one is taken.
    const int undo = HistoryManager::Instance().GetUndoCount();
    // Row 0 is selected and already bears this name, so accepting the dialog must leave the undo
    // count alone.
    AnswerName(QStringLiteral("First"));
    panel->ChangeMeasurementNameActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    AnswerName(QString());
    panel->ChangeMeasurementNameActionTriggered();
    EXPECT_EQ(first->GetName(), L"");
    // Only one of the two accepted dialogs counts: the one that changed "First" to the empty name.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    // Cancel changes nothing.
    AnswerNextDialog(nullptr, false);
    panel->ChangeMeasurementNameActionTriggered();
    // Still the empty name from the previous step, not "First".
    EXPECT_EQ(first->GetName(), L"");

    // Projection: selected beyond the list does nothing; all and none act on each.
    scene->GetParameters().selectedMeasurement = 5;
    // There are two measurements, so index 5 is out of range and neither flag may change.
    panel->ProjectSelectedMeasurementToPlane();
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[0]->projected ||
                 Mivo::Measurements::ItemsOf(scene).measurements[1]->projected);
    panel->ProjectAllMeasurementToPlane();
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements[0]->projected &&
                Mivo::Measurements::ItemsOf(scene).measurements[1]->projected);
    Refresh();
    // The prefix is part of the row text, which is why the earlier name check uses endsWith.
    EXPECT_TRUE(panel->GetMeasurementsList()->item(1)->text().startsWith(QStringLiteral("(PROJECTED) ")));
    scene->GetParameters().selectedMeasurement = 1;
    // This toggles: measurement 1 was projected by the call for all, so it is switched off, while
    // measurement 0 keeps its flag.
    panel->ProjectSelectedMeasurementToPlane();
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[1]->projected);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements[0]->projected);
    panel->ProjectNoneMeasurementToPlane();
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[0]->projected);

    // Guides: a refill with the same count keeps the row; a rebuild restores it.
    for (int i = 0; i < 3; ++i)
        Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
            new M::GuideLine(scene, L"g" + std::to_wstring(i), Mivo::Math::Point()));
    Refresh();
    EXPECT_EQ(panel->GetGuidesList()->currentRow(), 0) << "row 0 after an empty list";
    panel->GetGuidesList()->setCurrentRow(2);
    // Three guides before and after, so the existing rows are reused and row 2 must survive.
    Refresh();
    EXPECT_EQ(panel->GetGuidesList()->currentRow(), 2);
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
        new M::GuideLine(scene, L"g3", Mivo::Math::Point()));
    // The count goes from 3 to 4, which rebuilds the list; the chosen row has to be put back
    // afterwards.
    Refresh();
    EXPECT_EQ(panel->GetGuidesList()->count(), 4);
    EXPECT_EQ(panel->GetGuidesList()->currentRow(), 2);
    AnswerName(QStringLiteral("Renamed guide"));
    panel->ChangeGuideNameActionTriggered();
    // The rename goes to the guide of the current row, here index 2.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines[2]->GetName(), L"Renamed guide");

    // Context menus by their conditions.
    const QStringList measurementsMenu = MeasurementsPanelTestMenuTexts(panel->MakeMeasurementsMenu());
    EXPECT_EQ(measurementsMenu.count(QStringLiteral("|")), 2);
    EXPECT_FALSE(measurementsMenu.contains(QStringLiteral("Show section")));
    auto* segment = new M::SegmentMeasurement(scene);
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(segment);
    // Two distances come first, so the new segment has index 2. There is no Refresh here: the menu
    // follows the scene's selected index, not the list's current row.
    scene->GetParameters().selectedMeasurement = 2;
    EXPECT_TRUE(MeasurementsPanelTestMenuTexts(panel->MakeMeasurementsMenu()).contains(QStringLiteral("Finish selection")));
    segment->SetFinished(true);
    EXPECT_TRUE(MeasurementsPanelTestMenuTexts(panel->MakeMeasurementsMenu()).contains(QStringLiteral("Continue selection")));
    // Reopens the finished segment, the reverse of SetFinished(true) above.
    panel->ContinueSelectionSegmentMeasurementActionTriggered();
    EXPECT_FALSE(segment->IsFinished());
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(new M::SegmentAreaMeasurement(scene));
    scene->GetParameters().selectedMeasurement = 3;
    const QStringList areaMenu = MeasurementsPanelTestMenuTexts(panel->MakeMeasurementsMenu());
    EXPECT_FALSE(areaMenu.contains(QStringLiteral("Finish selection")) ||
                 areaMenu.contains(QStringLiteral("Continue selection")));
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(new M::OverjetMeasurement(scene, L"oj"));
    scene->GetParameters().selectedMeasurement = 4;
    EXPECT_TRUE(MeasurementsPanelTestMenuTexts(panel->MakeMeasurementsMenu()).contains(QStringLiteral("Show section")));
    // Compared directly with null, since the text helper turns a null menu into an empty list and
    // would hide the difference.
    EXPECT_EQ(panel->MakePlanesMenu(), nullptr) << "no planes";
    EXPECT_EQ(panel->MakeMacroProgramsMenu(), nullptr) << "no programs";
    EXPECT_EQ(panel->MakeMacroItemsMenu(), nullptr);
    Mivo::Measurements::ItemsOf(scene).AddCoordinatePlanes();
    // The 6 includes separators, as the helper lists them as entries.
    EXPECT_EQ(MeasurementsPanelTestMenuTexts(panel->MakePlanesMenu()).size(), 6);
}

TEST_F(MeasurementsPanelTest, MacroPageRecordsAndRunsSteps)
{
    Refresh();
    EXPECT_TRUE(panel->GetAddMacroProgramAction()->isEnabled());
    // A step needs a program to go into, so this action stays disabled until one exists and the
    // panel has been refreshed.
    EXPECT_FALSE(panel->GetAddMacroProgramItemAction()->isEnabled()) << "no program yet";
    // A new program with the offered name.
    AnswerNextDialog(
        [](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Add new macro"));
        },
        true);
    panel->AddMacroProgramActionTriggered();
    M::Macro* macro = Mivo::Measurements::ItemsOf(scene).GetMacroRecord();
    ASSERT_EQ(macro->programs.size(), 1u);
    // The dialog's text was left alone, so this is the name it offered.
    EXPECT_EQ(macro->programs[0]->name, L"Macro program");
    Refresh();
    EXPECT_EQ(MeasurementsPanelTestTexts(panel->GetMacroProgramsList()), QStringList{QStringLiteral("Macro program")});
    EXPECT_TRUE(panel->GetAddMacroProgramItemAction()->isEnabled());

    // Two steps through the item dialog: its defaults, then an angle.
    AnswerNextDialog(nullptr, true);
    // Blocks until the prepared answer closes the dialog, so the step exists when the call
    // returns. Each call needs its own answer prepared beforehand.
    panel->AddMacroProgramItemActionTriggered();
    AnswerNextDialog(
        [](QWidget* w) {
            auto* dialog = qobject_cast<MacroProgramItemDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->SetName(QStringLiteral("Winkel"));
            dialog->SetMeasurementType(1);
        },
        true);
    panel->AddMacroProgramItemActionTriggered();
    // A cancelled dialog adds nothing.
    AnswerNextDialog(nullptr, false);
    panel->AddMacroProgramItemActionTriggered();
    // Three dialogs were opened but only two accepted.
    ASSERT_EQ(macro->programs[0]->steps.size(), 2u);
    EXPECT_EQ(macro->programs[0]->steps[0]->measurement->GetName(), L"Macro measurement");
    EXPECT_EQ(M::Macro::GetMeasurementType(macro->programs[0]->steps[1]->measurement), 1);
    // Adding steps also switches the scene's tool mode, to a value that none of the tools in the
    // first test's table uses.
    EXPECT_EQ(scene->GetToolMode(), 24);
    Refresh();
    ASSERT_EQ(panel->GetMacroItemsList()->count(), 2);
    // The step added last is the current one.
    EXPECT_EQ(panel->GetMacroItemsList()->currentRow(), 1);

    // Choosing a row runs the step; the refill does not echo back into the scene.
    const int undo = HistoryManager::Instance().GetUndoCount();
    // Moves from row 1 to row 0, so currentRowChanged is emitted and the panel runs that step as
    // one undoable command.
    panel->GetMacroItemsList()->setCurrentRow(0);
    EXPECT_EQ(macro->currentItem, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    // Filling the list sets its current row as well. Were that taken for a user's choice, the step
    // would run again and the count would reach undo + 2.
    Refresh();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    // The step's kind changed through the dialog preset with its present values.
    AnswerNextDialog(
        [](QWidget* w) {
            auto* dialog = qobject_cast<MacroProgramItemDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Step 0 is current, so the dialog has to open with the name and type that step was
            // created with.
            EXPECT_EQ(dialog->GetName(), QStringLiteral("Macro measurement"));
            EXPECT_EQ(dialog->GetMeasurementType(), 0);
            dialog->SetMeasurementType(2);
        },
        true);
    panel->UpdateMacroProgramItemNameAndTypeActionTriggered();
    EXPECT_EQ(macro->GetCurrentMeasurementType(), 2);
    EXPECT_EQ(MeasurementsPanelTestMenuTexts(panel->MakeMacroItemsMenu()).size(), 6);
    EXPECT_EQ(MeasurementsPanelTestMenuTexts(panel->MakeMacroProgramsMenu()).size(), 4);
    // Removing the step and the program.
    panel->RemoveMacroProgramItemActionTriggered();
    EXPECT_EQ(macro->programs[0]->steps.size(), 1u);
    panel->RemoveMacroProgramActionTriggered();
    EXPECT_TRUE(macro->programs.empty());
    // A single Undo takes back the last action, the removal of the program.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(macro->programs.size(), 1u);
}

TEST_F(MeasurementsPanelTest, PlaneDialogs)
{
    // Plane to plane: planes 0 and 1 chosen; equal planes disable OK.
    Mivo::Measurements::ItemsOf(scene).AddCoordinatePlanes();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 3u);
    PlaneToPlaneMeasurementWidget dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Plane to plane measurement"));
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    dialog.SetGeometry(scene);
    EXPECT_EQ(dialog.GetFirstPlane(), 0);
    EXPECT_EQ(dialog.GetSecondPlane(), 1);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // The first box is still at 0, so both boxes now name the same plane.
    dialog.GetSecondBox()->setCurrentIndex(0);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    // Now 2 against 0: the button is re-evaluated when either box changes.
    dialog.GetFirstBox()->setCurrentIndex(2);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // One plane: the second box has no row; the scene refuses planes 0 and -1.
    TestUtil::SceneWithParts single(nullptr);
    Mivo::Measurements::ItemsOf(single).planes.push_back(
        new M::CustomPlane(&single, L"Only", Mivo::Math::Point(), 0));
    dialog.SetGeometry(&single);
    EXPECT_EQ(dialog.GetSecondPlane(), -1);
    // OK depends only on the two values being different, and 0 differs from -1. Refusing the
    // missing plane is therefore left to the scene.
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // Converting -1 to unsigned wraps to the largest unsigned value, which is no valid plane
    // index, so the call returns false and adds nothing.
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(single).AddPlaneToPlaneMeasurement(
        unsigned(dialog.GetFirstPlane()), unsigned(dialog.GetSecondPlane())));
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(single).measurements.empty());
    dialog.SetGeometry(nullptr);
    EXPECT_EQ(dialog.GetFirstBox()->count(), 0);

    // Through the panel: OK adds the measurement between the chosen planes.
    Refresh();
    AnswerNextDialog(
        [](QWidget* w) {
            auto* d = qobject_cast<PlaneToPlaneMeasurementWidget*>(w);
            ASSERT_NE(d, nullptr);
            // The first box keeps its default of 0, so planes 0 and 2 are measured.
            d->GetSecondBox()->setCurrentIndex(2);
            // The click closes the dialog as accepted, so the false passed below never leads to a
            // reject.
            d->GetOkButton()->click();
        },
        false);
    panel->PlaneToPlaneMeasurementButtonClickedSlot();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    EXPECT_NE(dynamic_cast<M::PlaneToPlaneMeasurement*>(Mivo::Measurements::ItemsOf(scene).measurements[0]),
              nullptr);

    // Project on plane: "none" and the planes; moving the role is one undo step.
    Mivo::Measurements::ItemsOf(scene).planes[0]->measurementsProjectionPlane = true;
    Mivo::Measurements::ItemsOf(scene).planes[1]->mandibleProjectionPlane = true;
    ProjectOnPlaneWidget project(nullptr);
    EXPECT_EQ(project.windowTitle(), QStringLiteral("Project on plane"));
    EXPECT_FALSE(project.windowFlags() & Qt::WindowContextHelpButtonHint);
    project.SetGeometry(scene);
    // "none" plus three planes. Plane i therefore sits in row i + 1: plane 0 shows as row 1, plane
    // 1 as row 2, and a role that no plane holds as row 0.
    EXPECT_EQ(project.GetMeasurementsBox()->count(), 4);
    EXPECT_EQ(project.GetMeasurementsBox()->itemText(0), QStringLiteral("none"));
    EXPECT_EQ(project.GetMeasurementsBox()->currentIndex(), 1);
    EXPECT_EQ(project.GetMaxillaBox()->currentIndex(), 0);
    EXPECT_EQ(project.GetMandibleBox()->currentIndex(), 2);
    const int undo = HistoryManager::Instance().GetUndoCount();
    project.OkClickSlot();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo) << "unchanged: nothing recorded";
    project.SetGeometry(scene);
    // Row 3 is plane 2. The role has to leave plane 0 at the same time, and both changes belong to
    // one command.
    project.GetMeasurementsBox()->setCurrentIndex(3);
    project.OkClickSlot();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[0]->IsMeasurementsProjectionPlane());
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[2]->IsMeasurementsProjectionPlane());
    // One Undo must restore both flags, giving the role back to plane 0 and taking it from plane
    // 2.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[0]->IsMeasurementsProjectionPlane());
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[2]->IsMeasurementsProjectionPlane());
    // No planes: only "none".
    TestUtil::SceneWithParts empty(nullptr);
    project.SetGeometry(&empty);
    EXPECT_EQ(project.GetMandibleBox()->count(), 1);
}

TEST_F(MeasurementsPanelTest, ItemDialogDefaultsAndTypes)
{
    MacroProgramItemDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Macro program measurement"));
    EXPECT_EQ(dialog.size(), QSize(300, 300));
    EXPECT_EQ(dialog.GetName(), QStringLiteral("Macro measurement"));
    EXPECT_EQ(dialog.GetMeasurementType(), 0);
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral(" Ok "));
    EXPECT_EQ(dialog.GetCancelButton()->text(), QStringLiteral(" Cancel "));
    dialog.SetMeasurementType(5);
    // 5 is not a known type, so the call is ignored and the previous choice of 0 stays.
    EXPECT_EQ(dialog.GetMeasurementType(), 0);
    // Ends with 0 so that the default is also reached by a real change from 3.
    for (int type : {1, 2, 3, 0}) {
        dialog.SetMeasurementType(type);
        EXPECT_EQ(dialog.GetMeasurementType(), type);
    }
    dialog.SetName(QString());
    EXPECT_EQ(dialog.GetName(), QString());
    // exec() blocks, so the click is queued first and delivered by the dialog's own loop.
    // Capturing by reference works because dialog is still in scope while exec() runs. The buttons
    // are clicked here, rather than accept() or reject() called, to test their connections.
    QTimer::singleShot(0, [&dialog]() { dialog.GetCancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // The same dialog is run a second time, so the earlier Rejected result must not carry over.
    QTimer::singleShot(0, [&dialog]() { dialog.GetOkButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
