/*
 * Creates the controls of an import options dialog and turns the checked radio button into an
 * import mode. The derived class supplies the texts and the layout.
 */
#include "components/implants/importoptionsdialog.h"

#include "implants/importmode.h"

#include <QPushButton>
#include <QRadioButton>

namespace Mivo {
namespace Components {

// Entry 0 of texts is the title, 1 to 3 are the choices, 4 and 5 the button captions.
ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const QString (&texts)[6], int width)
    : QDialog(parent)
{
    setWindowTitle(texts[0]);
    for (int i = 0; i < 3; ++i)
        radioButtons[i] = new QRadioButton(texts[1 + i], this);
    radioButtons[2]->setChecked(true);
    okButton = new QPushButton(texts[4], this);
    cancelButton = new QPushButton(texts[5], this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(width, 150);
    setMaximumSize(width, 150);
}

// Button 0 is the fallback: when neither append choice is checked, the result is OverwriteLibrary.
int32_t ImportOptionsDialog::GetImportMode() const
{
    if (radioButtons[1]->isChecked())
        return Implants::AppendOverwriteExisting;
    if (radioButtons[2]->isChecked())
        return Implants::AppendSkipExisting;
    return Implants::OverwriteLibrary;
}

} // namespace Components
} // namespace Mivo
