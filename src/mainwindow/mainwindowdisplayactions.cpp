// The thin display commands: mouse and object modes of the shown layout, the layout's
// display switches, jaws, sides and bases of the active scene, undo and redo, "Show all",
// the export of the visible models and the reset of the window's placement.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesections.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QProcess>

using Mivo::Components::BaseViewWidget;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;

namespace {

std::function<bool(const QString&)>& ProgramStarter()
{
    static std::function<bool(const QString&)> starter;
    return starter;
}

QString& PendingRestart()
{
    static QString program;
    return program;
}

// Runs as the application object goes, after the single-instance guard has been released:
// a copy started earlier would find the guard held and refuse to run.
void StartPendingRestart()
{
    if (!PendingRestart().isEmpty())
        QProcess::startDetached(PendingRestart(), QStringList());
    PendingRestart().clear();
}

} // namespace

void MainWindow::SetProgramStarter(std::function<bool(const QString& program)> starter)
{
    ProgramStarter() = std::move(starter);
}

// View mouse modes ------------------------------------------------------------------------

void MainWindow::RotateViewActionTriggered()
{
    // The cephalometry panel keeps the rotation off while it is active.
    if (BaseViewWidget* layout = ShownViewLayout(); layout && !IsCephalometryPanelActive())
        layout->SetMouseMode(1);
    UpdateActions();
}

void MainWindow::TranslateViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetMouseMode(2);
    UpdateActions();
}

void MainWindow::TranslateSingleViewActionTriggered()
{
    TranslateViewActionTriggered();
}

void MainWindow::ScaleViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetMouseMode(3);
    UpdateActions();
}

void MainWindow::ScaleSingleViewActionTriggered()
{
    ScaleViewActionTriggered();
}

void MainWindow::TranslateAllViewsActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetMouseMode(4);
    UpdateActions();
}

void MainWindow::ScaleAllViewsActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetMouseMode(5);
    UpdateActions();
}

void MainWindow::PickPointActionTriggered()
{
    // Choosing picking while it is on switches it off (the view does that).
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetMouseMode(6);
    UpdateActions();
}

// Object modes ----------------------------------------------------------------------------

namespace {

void SetObjectMode(BaseViewWidget* layout, Mivo::Studies::Study* study, int mode)
{
    if (layout)
        layout->SetObjectMouseMode(mode);
    // The move switch lets the manipulator take the drags of the chosen mode.
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->SetMoveFlag(true);
}

} // namespace

void MainWindow::RotateObjectActionTriggered()
{
    SetObjectMode(ShownViewLayout(), study, 1);
    UpdateActions();
}

void MainWindow::TranslateObjectActionTriggered()
{
    SetObjectMode(ShownViewLayout(), study, 2);
    UpdateActions();
}

void MainWindow::TranslatePivotActionTriggered()
{
    SetObjectMode(ShownViewLayout(), study, 3);
    UpdateActions();
}

void MainWindow::ScaleObjectActionTriggered()
{
    SetObjectMode(ShownViewLayout(), study, 4);
    UpdateActions();
}

// Layout display switches -------------------------------------------------------------------

void MainWindow::ShowVolumeActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetVolumeShown(ShowVolumeAction->isChecked());
    UpdateActions();
}

void MainWindow::ShowOutlineActionTriggered()
{
    // Every layout's views draw it, so it stays on when the panel changes the layout shown.
    for (int i = 0; i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i)))
            layout->SetOutlineShown(ShowOutlineAction->isChecked());
    UpdateActions();
}

// The two quality switches of the volume drawing: process-wide, read by the volume views.
void MainWindow::ShowGoodVolumeQualityActionTriggered()
{
    Mivo::Layers::LayerContainer::SetGoodVolumeQuality(ShowGoodVolumeQualityAction->isChecked());
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->RepaintVolumeViews();
}

void MainWindow::ShowMIPVolumeQualityActionTriggered()
{
    Mivo::Layers::LayerContainer::SetMIPVolumeQuality(ShowMIPVolumeQualityAction->isChecked());
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->RepaintVolumeViews();
}

void MainWindow::ShowPlanesActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetPlanesShown(ShowPlanesAction->isChecked());
    UpdateActions();
}

void MainWindow::Show3DObjectsActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetObjectsShown(Show3DObjectsAction->isChecked());
    UpdateActions();
}

// Jaws, sides and bases ---------------------------------------------------------------------

namespace {

// One undo step for the jaws shown in the layout.
bool SetJawsWithUndo(BaseViewWidget* layout, bool upper, bool lower)
{
    if (!layout)
        return false;
    auto* set = new HistorySet();
    layout->SetJawsShown(upper, lower, set);
    HistoryManager::Instance().AddSet(set);
    return true;
}

} // namespace

void MainWindow::UpperJawActionTriggered()
{
    if (SetJawsWithUndo(ShownViewLayout(), true, false)) {
        UpdateActions();
        RepaintModelViews();
    }
}

void MainWindow::LowerJawActionTriggered()
{
    if (SetJawsWithUndo(ShownViewLayout(), false, true)) {
        UpdateActions();
        RepaintModelViews();
    }
}

void MainWindow::BothJawActionTriggered()
{
    if (SetJawsWithUndo(qobject_cast<BaseViewWidget*>(currentLayout), true, true)) {
        UpdateActions();
        RepaintViews();
    }
}

void MainWindow::HideBasesActionTriggered()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Sections().SetHideBases(HideBasesAction->isChecked());
}

void MainWindow::HideLeftActionTriggered()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Sections().SetHiddenSide(scene->GetParameters().hiddenSide == 1 ? 0 : 1);
}

void MainWindow::HideRightActionTriggered()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Sections().SetHiddenSide(scene->GetParameters().hiddenSide == 2 ? 0 : 2);
}

// Show all ----------------------------------------------------------------------------------

void MainWindow::ShowAllObjectsAction()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Visibility().ShowAllObjects();
}

// Undo and redo -------------------------------------------------------------------------------

namespace {

// After a step of the history the scene's colouring and gingiva follow the restored state.
void AfterHistoryStep(Mivo::Studies::Study* study)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    scene->ResetTeethColors();
    if (Mivo::Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject())
        if (Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(selected->GetType()))
            scene->Picking().DetectCollisionsOfObject(selected);
    if (Mivo::Geometry::GeometryGroup* group = scene->GetSelectedGeometryGroup())
        scene->Picking().DetectCollisionsOfGroup(group);
    scene->Picking().SetGingivaTransparency(1.0f, nullptr);
}

} // namespace

void MainWindow::UndoActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->setFocus();
    HistoryManager::Instance().Undo();
    AfterHistoryStep(study);
    UpdateActions();
}

void MainWindow::RedoActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->setFocus();
    HistoryManager::Instance().Redo();
    AfterHistoryStep(study);
    UpdateActions();
}

// Reset software GUI ------------------------------------------------------------------------------

void MainWindow::ResetSoftwareGUIActionTriggered()
{
    // Unsaved changes are asked about first; Cancel leaves everything as it was.
    if (!MaybeSaveModifiedStudy())
        return;
    Mivo::ApplicationSettings::ApplicationSettings::Instance().SetResetSoftwareGUI(true);
    SetStudy(nullptr, true);
    // The program file itself, not the first argument, which need not be a usable path.
    const QString program = QCoreApplication::applicationFilePath();
    if (ProgramStarter()) {
        ProgramStarter()(program);
    } else {
        if (PendingRestart().isEmpty())
            qAddPostRoutine(&StartPendingRestart);
        PendingRestart() = program;
    }
    close();
}
