/*
 * Builds a small fixed-size modal form with a name field and four radio buttons, and translates
 * between the checked button and a number from 0 to 3. The caller may preset the form through the
 * setters, runs the dialog and reads the getters afterwards. Ok and Cancel only end the dialog
 * with accepted or rejected, so the caller has to look at that result before using the values.
 */
#include "components/measurements/macroprogramitemdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

MacroProgramItemDialog::MacroProgramItemDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MacroProgramItemDialog"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 300);
    setMaximumSize(300, 300);
    setWindowTitle(tr("Macro program measurement"));

    auto* layout = new QVBoxLayout(this);
    auto* nameGroup = new QGroupBox(tr("Macro measurement name"), this);
    auto* nameLayout = new QVBoxLayout(nameGroup);
    nameEdit = new QLineEdit(tr("Macro measurement"), nameGroup);
    nameLayout->addWidget(nameEdit);

    auto* typeGroup = new QGroupBox(tr("Measurement type"), this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    // The four buttons share typeGroup as parent, and Qt makes sibling radio buttons exclusive, so
    // no button group is needed. Moving one to another parent would let two be checked at once.
    pointToPointButton = new QRadioButton(tr("Point to point measurement"), typeGroup);
    angleButton = new QRadioButton(tr("Angle measurement"), typeGroup);
    overjetButton = new QRadioButton(tr("Overjet measurement"), typeGroup);
    overbiteButton = new QRadioButton(tr("Overbite measurement"), typeGroup);
    for (QRadioButton* button : {pointToPointButton, angleButton, overjetButton, overbiteButton})
        typeLayout->addWidget(button);
    pointToPointButton->setChecked(true);

    auto* buttons = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    okButton = new QPushButton(QLatin1Char(' ') + tr("Ok") + QLatin1Char(' '), buttons);
    cancelButton = new QPushButton(QLatin1Char(' ') + tr("Cancel") + QLatin1Char(' '), buttons);
    okButton->setFixedWidth(100);
    cancelButton->setFixedWidth(100);
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);

    // The size limits above have already brought the height to 300, so the stretch factors are 50,
    // 200 and 50: the type box gets four shares of the spare height for each one of the others.
    const int h = height();
    layout->addWidget(nameGroup, h / 6);
    layout->addWidget(typeGroup, 4 * h / 6);
    layout->addWidget(buttons, h / 6);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

MacroProgramItemDialog::~MacroProgramItemDialog() = default;

// Returns the text as typed, neither trimmed nor checked; it can be empty, since Ok stays enabled.
QString MacroProgramItemDialog::GetName() const
{
    return nameEdit->text();
}

void MacroProgramItemDialog::SetName(const QString& name)
{
    nameEdit->setText(name);
}

// Point to point is the fallback rather than a test of its own, so 0 also comes back if no button
// is checked.
int MacroProgramItemDialog::GetMeasurementType() const
{
    if (angleButton->isChecked())
        return 1;
    if (overbiteButton->isChecked())
        return 3;
    if (overjetButton->isChecked())
        return 2;
    return 0;
}

void MacroProgramItemDialog::SetMeasurementType(int type)
{
    // Checking one button unchecks its siblings, so no case has to clear the previous choice.
    switch (type) {
    case 0:
        pointToPointButton->setChecked(true);
        break;
    case 1:
        angleButton->setChecked(true);
        break;
    case 2:
        overjetButton->setChecked(true);
        break;
    case 3:
        overbiteButton->setChecked(true);
        break;
    default:
        break;
    }
}

} // namespace Components
} // namespace Mivo
