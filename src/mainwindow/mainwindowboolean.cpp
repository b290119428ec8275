#include "mainwindow/mainwindow.h"

#include "geometry/geometry.h"
#include "studies/study.h"

void MainWindow::BooleanActionTriggered()
{
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->UniteFirstTwoImplants();
}
