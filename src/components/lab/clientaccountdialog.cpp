/*
 * Builds a form for a client's names, code, date and jaw and keeps a one-line identifier in step
 * with it. The constructor creates the fields first, then connects their change signals to one
 * slot, which recomposes the whole line from the widgets, so no separate copy of the values is
 * kept.
 */
#include "components/lab/clientaccountdialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace Mivo {
namespace Components {

namespace {

// The first three letters of a code field, upper-cased.
QString CodePart(const QLineEdit* edit)
{
    // Trimming comes before the cut, so leading blanks don't use up the three places; a shorter
    // entry is returned whole, without padding.
    return edit->text().trimmed().toUpper().left(3);
}

} // namespace

ClientAccountDialog::ClientAccountDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Client account"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    firstNameEdit = new QLineEdit(this);
    firstNameEdit->setObjectName(QStringLiteral("firstNameLineEdit"));
    secondNameEdit = new QLineEdit(this);
    secondNameEdit->setObjectName(QStringLiteral("secondNameLineEdit"));
    lowerJawBox = new QCheckBox(this);
    lowerJawBox->setObjectName(QStringLiteral("lowerJawCheckBox"));
    thirdEdit = new QLineEdit(this);
    thirdEdit->setObjectName(QStringLiteral("thirdLineEdit"));
    fourthEdit = new QLineEdit(this);
    fourthEdit->setObjectName(QStringLiteral("fourthLineEdit"));
    // The time is taken once, when the dialog is built, and stays until edited.
    dateTimeEdit = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    dateTimeEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    displayedNameEdit = new QLineEdit(this);
    displayedNameEdit->setObjectName(QStringLiteral("displayedNameLineEdit"));
    displayedNameEdit->setReadOnly(true);

    auto* form = new QFormLayout(this);
    form->addRow(tr("First name"), firstNameEdit);
    form->addRow(tr("Second name"), secondNameEdit);
    form->addRow(tr("Lower jaw"), lowerJawBox);
    form->addRow(tr("Code"), fourthEdit);
    form->addRow(tr("Code suffix"), thirdEdit);
    form->addRow(tr("Date"), dateTimeEdit);
    form->addRow(tr("Displayed name"), displayedNameEdit);

    // The name follows every change of the fields it is made of.
    for (QLineEdit* edit : {firstNameEdit, secondNameEdit, thirdEdit, fourthEdit})
        connect(edit, &QLineEdit::textChanged, this, &ClientAccountDialog::UpdateDisplayedName);
    connect(lowerJawBox, &QCheckBox::toggled, this, &ClientAccountDialog::UpdateDisplayedName);
    connect(dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &ClientAccountDialog::UpdateDisplayedName);
    // Nothing has signalled a change yet, so this call fills in the first name line.
    UpdateDisplayedName();
}

QString ClientAccountDialog::ComposeDisplayedName() const
{
    // Inner blanks go from the first name only: " Anna  Maria" gives "AnnaMaria", while the second
    // name is kept as typed.
    const QString names = firstNameEdit->text().simplified().remove(QLatin1Char(' '), Qt::CaseSensitive) +
                          QStringLiteral("-") + secondNameEdit->text();
    // The suffix comes last: "abcd" with suffix "x" gives "ABCX".
    const QString code = CodePart(fourthEdit) + CodePart(thirdEdit);
    const QString when = dateTimeEdit->dateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString jaw = lowerJawBox->isChecked() ? QStringLiteral("LJ") : QStringLiteral("UJ");
    // One arg() call fills all four places in a single pass, so a "%2" typed in a name stays
    // literal.
    return QStringLiteral("%1, ID:%2-%3-%4").arg(names, code, when, jaw);
}

void ClientAccountDialog::UpdateDisplayedName()
{
    displayedNameEdit->setText(ComposeDisplayedName());
}

} // namespace Components
} // namespace Mivo
