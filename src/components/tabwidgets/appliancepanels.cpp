/*
 * Turns a tooth index into its FDI and Universal names and its cell in the dental chart, and asks
 * the user how far a new set should reach. The index counts each quadrant from the midline
 * outwards: 0-7 is FDI 11-18, 8-15 is 21-28, 16-23 is 31-38 and 24-31 is 41-48. The naming and
 * column functions split it into tooth / 8 and tooth % 8, so a change of that order has to reach
 * all of them.
 */
#include "components/tabwidgets/appliancepanels.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {
namespace AppliancePanels {

QString FdiName(int tooth)
{
    if (tooth < 0 || tooth > 31)
        return QStringLiteral("none");
    // Quadrant and position count from 0 here but from 1 in FDI, so tooth 10 gives (1 + 1) * 10 +
    // 2 + 1 = 23.
    return QString::number((tooth / 8 + 1) * 10 + tooth % 8 + 1);
}

QString UniversalName(int tooth)
{
    if (tooth < 0 || tooth > 31)
        return QString();
    const int quadrant = tooth / 8;
    const int position = tooth % 8;
    // Upper right runs 18..11 as 1..8, upper left 21..28 as 9..16, lower left 38..31 as
    // 17..24, lower right 41..48 as 25..32.
    switch (quadrant) {
    // Quadrants 0 and 2 subtract because their Universal numbers fall from the midline outwards:
    // tooth 7 (FDI 18) gives 1 and tooth 16 (FDI 31) gives 24.
    case 0:
        return QString::number(8 - position);
    case 1:
        return QString::number(9 + position);
    case 2:
        return QString::number(24 - position);
    default:
        return QString::number(25 + position);
    }
}

// Unlike the name functions, the two grid functions do no range check, so the index must already
// be 0-31.
int GridRow(int tooth)
{
    return tooth < 16 ? 0 : 1;
}

int GridColumn(int tooth)
{
    // Tooth 7 (FDI 18) lands in column 0, tooth 0 in 7, tooth 8 in 8 and tooth 15 in 15.
    const int quadrant = tooth / 8;
    const int position = tooth % 8;
    // Right quadrants (1 and 4) from the back to the middle, left ones from the middle out.
    return quadrant == 0 || quadrant == 3 ? 7 - position : 8 + position;
}

SetReplacement AskSetReplacement(QWidget* parent, const QString& title, const QString& scopeTitle,
                                 const QString& positionTitle)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(250);
    auto* layout = new QVBoxLayout(&dialog);

    // Radio buttons exclude each other within one parent, so the separate group boxes keep the
    // scope and position choices independent.
    auto* scopeGroup = new QGroupBox(scopeTitle, &dialog);
    auto* scopeLayout = new QHBoxLayout(scopeGroup);
    QRadioButton* present = new QRadioButton(QDialog::tr("Present"), scopeGroup);
    QRadioButton* oneJaw = new QRadioButton(QDialog::tr("One jaw"), scopeGroup);
    QRadioButton* allTeeth = new QRadioButton(QDialog::tr("All teeth"), scopeGroup);
    present->setObjectName(QStringLiteral("Present"));
    oneJaw->setObjectName(QStringLiteral("OneJaw"));
    allTeeth->setObjectName(QStringLiteral("AllTeeth"));
    present->setChecked(true);
    for (QRadioButton* button : {present, oneJaw, allTeeth})
        scopeLayout->addWidget(button);

    auto* positionGroup = new QGroupBox(positionTitle, &dialog);
    auto* positionLayout = new QHBoxLayout(positionGroup);
    QRadioButton* actual = new QRadioButton(QDialog::tr("Actual"), positionGroup);
    QRadioButton* byDefault = new QRadioButton(QDialog::tr("Default"), positionGroup);
    actual->setObjectName(QStringLiteral("Actual"));
    byDefault->setObjectName(QStringLiteral("Default"));
    byDefault->setChecked(true);
    positionLayout->addWidget(actual);
    positionLayout->addWidget(byDefault);

    auto* apply = new QPushButton(QDialog::tr("Apply"), &dialog);
    auto* cancel = new QPushButton(QDialog::tr("Cancel"), &dialog);
    apply->setObjectName(QStringLiteral("Apply"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(scopeGroup);
    layout->addWidget(positionGroup);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    dialog.setModal(true);

    SetReplacement result;
    // The buttons are read after exec returns, while the dialog still owns them. Scope and
    // position are filled in after a cancel too, so callers must test accepted first.
    result.accepted = dialog.exec() == QDialog::Accepted;
    result.scope = oneJaw->isChecked() ? 1 : allTeeth->isChecked() ? 2 : 0;
    result.defaultPosition = byDefault->isChecked();
    return result;
}

} // namespace AppliancePanels
} // namespace Components
} // namespace Mivo
