// The reference grid switch of the View menu.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "studies/study.h"

void MainWindow::ShowGridActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!currentLayout || !scene) {
        UpdateActions();
        return;
    }
    // Not an undo step: the grid's visibility is a view preference of the scene.
    scene->Placement().SetShowGrid(!scene->IsGridShown());
    if (Mivo::Geometry::GridSettings* grid = scene->Placement().GetGridSettings())
        grid->ReloadFromSettings();
    UpdateActions();
    RepaintViews();
}
