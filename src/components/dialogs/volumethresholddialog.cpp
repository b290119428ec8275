/*
 * Offers the volume's suggested threshold in an integer input box limited to the sample range, and
 * writes the caller's variable only after the user accepts.
 */
#include "components/dialogs/volumethresholddialog.h"

#include "layers/layercontainer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mivo {
namespace Components {

bool AskVolumeMeshThreshold(QWidget* parent, const Layers::LayerContainer& volume, int& threshold)
{
    uint16_t low = 0, high = 0;
    if (!volume.GetSampleRange(low, high))
        return false;
    const double suggested = volume.SuggestMeshThreshold();
    // A negative suggestion stands for none. Otherwise it is rounded to the nearest whole number,
    // so 412.6 starts the box at 413.
    const int start = int(std::lround(suggested >= 0.0 ? suggested : double(volume.GetVolumeWindowLow())));
    // The texts keep the main window's context, where the menu's dialog had them first.
    QInputDialog ask(parent);
    ask.setObjectName(QStringLiteral("VolumeThresholdDialog"));
    ask.setWindowTitle(QCoreApplication::translate("MainWindow", "Create 3D object from volume"));
    ask.setLabelText(
        QCoreApplication::translate("MainWindow", "Surface threshold (%1 to %2):").arg(low).arg(high));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(int(low), int(high));
    // Pulls the start into the range: with samples from 100 to 900, a start of 50 becomes 100.
    ask.setIntValue(std::min(std::max(start, int(low)), int(high)));
    if (ask.exec() != QDialog::Accepted)
        return false;
    threshold = ask.intValue();
    return true;
}

} // namespace Components
} // namespace Mivo
