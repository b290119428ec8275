/*
 * Gives the merge question its scan-body wording and stacks the choice buttons above a
 * right-aligned Ok and Cancel, using the widgets that the base class holds.
 */
#include "components/implants/importscanbodiesdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

ImportScanBodiesDialog::ImportScanBodiesDialog(QWidget* parent)
    : ImportOptionsDialog(parent,
                          {tr("Import scan bodies library options"),
                           tr("Overwrite library (delete current library and import new library)"),
                           tr("Append library (overwrite existing scan bodies)"),
                           tr("Append library (skip existing scan bodies)"), tr("Ok"), tr("Cancel")},
                          400)
{
    // Giving this as the layout's parent installs it on the dialog, and the buttons laid out in it
    // follow.
    auto* layout = new QVBoxLayout(this);
    // Array order is screen order, the one GetRadioButton counts by.
    for (QRadioButton* button : radioButtons)
        layout->addWidget(button);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

} // namespace Components
} // namespace Mivo
