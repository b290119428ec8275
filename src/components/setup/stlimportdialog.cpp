/*
 * Builds a fixed-size form with two check boxes and a scale, and turns their current state into
 * import settings on request. OK goes through a slot that accepts only a scale above zero. There
 * is no Cancel button: Escape or closing the window rejects the dialog, yet leaves the boxes as
 * the user last set them.
 */
#include "components/setup/stlimportdialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Mivo {
namespace Components {

STLImportDialog::STLImportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 150);
    setMaximumSize(300, 150);
    setWindowTitle(tr("STL Import options"));

    label = new QLabel(tr("Select file import options"), this);
    label->setStyleSheet(QStringLiteral("font: bold"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    okPushButton = new QPushButton(tr("OK"), this);
    okPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The string form of connect is resolved at run time, so renaming the slot without changing
    // this text still compiles but leaves OK without effect.
    connect(okPushButton, SIGNAL(clicked()), this, SLOT(OkPushButtonClickedSlot()));

    centerCheckBox = new QCheckBox(tr("Center 3D geometry"), this);
    centerCheckBox->setChecked(true);
    invertCheckBox = new QCheckBox(tr("Invert 3D geometry"), this);
    invertCheckBox->setChecked(false);

    scaleSpinBox = new QDoubleSpinBox(this);
    // One decimal makes 0.1 the smallest usable scale. The range below still admits 0, which the
    // OK slot refuses.
    scaleSpinBox->setDecimals(1);
    scaleSpinBox->setRange(0.0, 1000.0);
    scaleSpinBox->setValue(1.0);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(label, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(centerCheckBox, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(invertCheckBox, 2, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Scale:"), this), 3, 0, Qt::AlignRight);
    grid->addWidget(scaleSpinBox, 3, 1, Qt::AlignLeft);
    grid->addWidget(okPushButton, 4, 0, 1, 2, Qt::AlignCenter);
}

// Reads the widgets at the time of the call, with no stored copy, so the result also reflects
// changes made before a rejected close.
Geometry::GeometryObjectImportSettings STLImportDialog::GetImportSettings() const
{
    Geometry::GeometryObjectImportSettings settings;
    settings.offset = Math::Point(0.0f, 0.0f, 0.0f);
    settings.center = centerCheckBox->isChecked();
    settings.invert = invertCheckBox->isChecked();
    settings.scale = static_cast<float>(scaleSpinBox->value());
    return settings;
}

void STLImportDialog::OkPushButtonClickedSlot()
{
    // A scale of 0 would put every vertex of the mesh on one point: the import would add
    // an object that cannot be seen or used. The dialog stays open for another value.
    if (!(scaleSpinBox->value() > 0.0)) {
        QMessageBox::warning(this, tr("STL Import options"), tr("The scale must be greater than 0."));
        scaleSpinBox->setFocus();
        // With the old number selected, typing replaces it at once.
        scaleSpinBox->selectAll();
        return;
    }
    accept();
}

} // namespace Components
} // namespace Mivo
