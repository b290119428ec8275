/*
 * Lays out three number boxes above OK and Cancel and wires those buttons straight to accept and
 * reject, so closing the dialog leaves the entered numbers in the boxes.
 */
#include "components/setup/optimizedialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

namespace Mivo {
namespace Components {

OptimizeDialog::OptimizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowTitle(tr("Optimization"));

    faceThreshold = new QSpinBox(this);
    // A QSpinBox stops at 99 by default, which would clamp a larger face count. The two decimal
    // boxes keep Qt's default range of 0 to 99.99, so a default set beyond it is clamped.
    faceThreshold->setMaximum(std::numeric_limits<int>::max());
    minTriangleEdge = new QDoubleSpinBox(this);
    minAngle = new QDoubleSpinBox(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The dialog follows its contents and cannot be resized.
    auto* layout = new QFormLayout();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(tr("Face treshold:"), faceThreshold);
    layout->addRow(tr("Min angle:"), minAngle);
    layout->addRow(tr("Min triangle edge:"), minTriangleEdge);
    layout->addRow(buttons);
    setLayout(layout);
}

} // namespace Components
} // namespace Mivo
