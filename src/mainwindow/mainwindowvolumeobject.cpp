// Tools > "Create 3D object from volume": the open study's volume becomes a mesh object of
// the active scene, made behind the progress dialog, which may be cancelled meanwhile.
#include "mainwindow/mainwindow.h"

#include "components/dialogs/progressdialog.h"
#include "components/dialogs/volumethresholddialog.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QMetaObject>

void MainWindow::CreateGeometryFromLayersActionTriggered()
{
    if (!study || study->GetLayers().GetLayers().empty())
        return;
    // A study of a volume alone has no scene yet: the object starts its first one.
    if (!study->GetActiveGeometry()) {
        if (!study->CreateGeometry()) {
            ShowCriticalMessage(tr("Creating 3D object error"), tr("Error during memory allocation"));
            return;
        }
        study->activeGeometryIndex = 0;
    }
    Mivo::Layers::LayerContainer& volume = study->GetLayers();
    // The surface's threshold is the user's to see and set.
    int threshold = 0;
    if (!Mivo::Components::AskVolumeMeshThreshold(this, volume, threshold))
        return;
    volume.SetMeshThreshold(double(threshold));
    // The middle of the filter panel's five qualities; the panel offers the others.
    const int32_t quality = 2;
    const std::wstring name = tr("Volume range ").toStdWString();

    // The shared dialog shows no Cancel button for other jobs: it gets one for this job only.
    Mivo::Components::ProgressDialog* dialog = GetProgressDialog();
    bool cancelled = false;
    dialog->setCancelButtonText(tr("Cancel"));
    const QMetaObject::Connection cancel = connect(dialog, &QProgressDialog::canceled, this, [&]() {
        cancelled = true;
        volume.CancelJob();
    });
    const bool made = study->CreateObjectFromVolume(name, quality, this);
    volume.SetMeshThreshold(-1.0);
    disconnect(cancel);
    dialog->setCancelButton(nullptr);
    if (made || cancelled)
        return;
    const QString reason = volume.GetJobError();
    ShowCriticalMessage(tr("Creating 3D object error"),
                        reason.isEmpty() ? tr("Not enough memory. Try to use lower quality settings.")
                                         : reason);
}
