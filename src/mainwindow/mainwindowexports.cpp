#include "mainwindow/mainwindow.h"

#include "components/dialogs/savefiledialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobexport.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QFileDialog>

void MainWindow::ExportActionTriggered()
{
    if (!study)
        return;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    // Hidden objects, objects of hidden groups or jaws and empty meshes are not written: with
    // none left there is nothing to export, which the user is told before choosing a file.
    if (Mivo::Geometry::GeometryJobExport::GetExportedObjects(*scene).empty()) {
        ShowCriticalMessage(tr("Export error"), tr("There is no visible object to export."));
        return;
    }
    const QString file = Mivo::Components::GetSaveFileNameWithSuffix(
        this, tr("Export"), QString(), tr("STL (*.stl)"), QStringLiteral("stl"));
    if (file.isEmpty())
        return;
    // The job leaves an existing file as it was when it fails; the user must know that
    // nothing new was written.
    if (!scene->Files().ExportVisibleObjects(file.toStdWString()))
        ShowCriticalMessage(tr("Export error"), tr("Error during file export"));
}

void MainWindow::ExportVisibleObjectsSeperatelyTriggered()
{
    if (!study)
        return;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Export"), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    scene->Files().ExportVisibleObjectsSeperately(Mivo::Utils::AppendPathSeparator(folder.toStdWString()));
    // Every visible object was written once; each keeps the result of its own file.
    int failed = 0;
    for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
        if (object && object->IsVisible() && !object->GetExportResult())
            ++failed;
    if (failed > 0)
        ShowCriticalMessage(tr("Export error"), tr("Error during file export"));
}
