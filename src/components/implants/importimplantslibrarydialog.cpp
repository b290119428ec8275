#include "components/implants/importimplantslibrarydialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

namespace Mivo {
namespace Components {

ImportImplantsLibraryDialog::ImportImplantsLibraryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Import implants library options"));
    auto* layout = new QGridLayout(this);
    // One parent for the three buttons makes them exclusive.
    radioButtons[0] =
        new QRadioButton(tr("Overwrite library (delete current library and import new library)"), this);
    radioButtons[1] = new QRadioButton(tr("Append library (overwrite existing implants)"), this);
    radioButtons[2] = new QRadioButton(tr("Append library (skip existing implants)"), this);
    radioButtons[2]->setChecked(true);
    for (int row = 0; row < 3; ++row)
        layout->addWidget(radioButtons[row], row, 0, 1, 2);
    okButton = new QPushButton(tr("Ok"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    layout->addWidget(okButton, 3, 0, Qt::AlignRight);
    layout->addWidget(cancelButton, 3, 1, Qt::AlignLeft);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(600, 150);
    setMaximumSize(600, 150);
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
