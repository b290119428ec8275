/*
 * Gives the base options dialog its wording for implants and arranges the controls that the base
 * constructor has created. The two queries read the append choices.
 */
#include "components/implants/importimplantslibrarydialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

namespace Mivo {
namespace Components {

ImportImplantsLibraryDialog::ImportImplantsLibraryDialog(QWidget* parent)
    : ImportOptionsDialog(parent,
                          {tr("Import implants library options"),
                           tr("Overwrite library (delete current library and import new library)"),
                           tr("Append library (overwrite existing implants)"),
                           tr("Append library (skip existing implants)"), tr("Ok"), tr("Cancel")},
                          600)
{
    // Here the buttons are only placed, as the base class has made them already. Their indexes
    // follow the order of the texts passed above, so reordering those texts would change what the
    // two queries below report.
    auto* layout = new QGridLayout(this);
    for (int row = 0; row < 3; ++row)
        layout->addWidget(radioButtons[row], row, 0, 1, 2);
    layout->addWidget(okButton, 3, 0, Qt::AlignRight);
    layout->addWidget(cancelButton, 3, 1, Qt::AlignLeft);
}

bool ImportImplantsLibraryDialog::IsOverwriteExistingChecked() const
{
    return radioButtons[1]->isChecked();
}

bool ImportImplantsLibraryDialog::IsSkipExistingChecked() const
{
    return radioButtons[2]->isChecked();
}

} // namespace Components
} // namespace Mivo
