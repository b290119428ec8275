// The occlusion and collision colour maps of the View menu.
#include "mainwindow/mainwindow.h"

#include "geometry/geometry.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenejobs.h"
#include "studies/study.h"

#include <QAction>

// A checkable action has already changed its check when it reports being triggered, so isChecked
// gives the wanted new state: true calculates the map, false is passed on to switch it off.
void MainWindow::ShowOclussionActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (scene)
        scene->Jobs().CalculateOcclusion(ShowOclussionAction->isChecked(), nullptr);
    UpdateActions();
    RepaintViews();
}

void MainWindow::UpdateOclussionActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // The map is recalculated just while it is switched on.
    if (scene && ShowOclussionAction->isChecked())
        scene->UpdateOcclusionNow();
    RepaintViews();
}

void MainWindow::ShowOclussionOnlyContactActionTriggered()
{
    // Check changes made while the actions are being refreshed must not reach the scene as if the
    // user had asked for them.
    if (updatingActions)
        return;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const bool contactsOnly = ShowOclussionOnlyContactAction->isChecked();
    scene->Display().SetOcclusionContactOnly(contactsOnly);
    // The contacts are shown on the occlusion map: it is switched on with them.
    if (contactsOnly && !ShowOclussionAction->isChecked()) {
        // setChecked does not emit triggered, so the calculation is started by hand on the next
        // line.
        ShowOclussionAction->setChecked(true);
        scene->Jobs().CalculateOcclusion(true, nullptr);
    }
    UpdateActions();
    RepaintViews();
}

void MainWindow::ShowCollisionActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // As with occlusion, the check already holds the new state here.
    if (scene)
        scene->Jobs().CalculateCollisions(ShowCollisionAction->isChecked());
    UpdateActions();
    RepaintViews();
}
