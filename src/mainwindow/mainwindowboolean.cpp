/*
 * Unites two implants in the open study's active scene; without a study or scene nothing happens.
 */
#include "mainwindow/mainwindow.h"

#include "geometry/geometry.h"
#include "implants/implantscenepart.h"
#include "studies/study.h"

void MainWindow::BooleanActionTriggered()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        Mivo::Implants::PartOf(scene).UniteFirstTwoImplants();
}
