#include "components/tabwidgets/objects3dtabwidget.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include "components/setup/optimizedialog.h"
#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

void Objects3DTabWidget::OptimizationActionTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    OptimizeDialog dialog(this);
    dialog.faceThreshold->setValue(20000);
    dialog.faceThreshold->setSingleStep(1000);
    dialog.minTriangleEdge->setValue(0.15);
    dialog.minAngle->setValue(7.0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The scene is looked up again: the study may have switched scenes meanwhile.
    scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // The job works in single precision; the values are narrowed as it will see them.
    const float angle = float(dialog.minAngle->value());
    const float edge = float(dialog.minTriangleEdge->value());
    scene->Jobs().OptimizeObject(dialog.faceThreshold->value(), angle, edge);
}

} // namespace Components
} // namespace Mivo
