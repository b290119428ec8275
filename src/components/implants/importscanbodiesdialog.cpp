#include "components/implants/importscanbodiesdialog.h"

#include "implants/importmode.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

ImportScanBodiesDialog::ImportScanBodiesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Import scan bodies library options"));
    auto* layout = new QVBoxLayout(this);
    radioButtons[0] =
        new QRadioButton(tr("Overwrite library (delete current library and import new library)"), this);
    radioButtons[1] = new QRadioButton(tr("Append library (overwrite existing scan bodies)"), this);
    radioButtons[2] = new QRadioButton(tr("Append library (skip existing scan bodies)"), this);
    radioButtons[2]->setChecked(true);
    for (QRadioButton* button : radioButtons)
        layout->addWidget(button);
    okButton = new QPushButton(tr("Ok"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(400, 150);
    setMaximumSize(400, 150);
}

int32_t ImportScanBodiesDialog::GetImportMode() const
{
    if (radioButtons[0]->isChecked())
        return Implants::OverwriteLibrary;
    if (radioButtons[1]->isChecked())
        return Implants::AppendOverwriteExisting;
    if (radioButtons[2]->isChecked())
        return Implants::AppendSkipExisting;
    return Implants::OverwriteLibrary;
}

} // namespace Components
} // namespace Mivo
