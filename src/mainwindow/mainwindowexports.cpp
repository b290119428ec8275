#include "mainwindow/mainwindow.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QFileDialog>

void MainWindow::ExportActionTriggered()
{
    if (!study)
        return;
    const QString file = QFileDialog::getSaveFileName(this, tr("Export"), QString(), tr("STL (*.stl)"));
    if (file.isEmpty())
        return;
    // The scene's export job reports its own failure.
    if (Mivo::Geometry::Geometry* scene = study->GetActiveGeometry())
        scene->ExportVisibleObjects(file.toStdWString());
}


void MainWindow::ExportVisibleObjectsSeperatelyTriggered()
{
}
