// Tools > "Create 3D object from volume": the open study's volume becomes a mesh object of
// the active scene, made behind the progress dialog, which may be cancelled meanwhile.
#include "mainwindow/mainwindow.h"

#include "components/dialogs/progressdialog.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QInputDialog>
#include <QMetaObject>

#include <algorithm>
#include <cmath>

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
    // The surface's threshold is the user's to see and set; it starts at the split the
    // volume's histogram gives between background and structure (the window's lower end
    // when the volume has one value only).
    uint16_t low = 0, high = 0;
    if (!volume.GetSampleRange(low, high))
        return;
    const double suggested = volume.SuggestMeshThreshold();
    const int start = int(std::lround(suggested >= 0.0 ? suggested : double(volume.GetVolumeWindowLow())));
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("VolumeThresholdDialog"));
    ask.setWindowTitle(tr("Create 3D object from volume"));
    ask.setLabelText(tr("Surface threshold (%1 to %2):").arg(low).arg(high));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(int(low), int(high));
    ask.setIntValue(std::min(std::max(start, int(low)), int(high)));
    if (ask.exec() != QDialog::Accepted)
        return;
    volume.SetMeshThreshold(double(ask.intValue()));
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
