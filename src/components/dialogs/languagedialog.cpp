/*
 * Shows the interface languages in a list and stores the chosen one in the settings. The settings
 * keep a number while the list works in rows, so RowForCode preselects the stored language and
 * CodeForRow turns the choice back into a code on Apply. Cancel leaves the settings untouched.
 */
#include "components/dialogs/languagedialog.h"

#include "applicationsettings/applicationsettings.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace Mivo {
namespace Components {

QStringList LanguageDialog::LanguageNames()
{
    // The position in this list decides the stored code, so reordering or inserting an entry
    // changes the meaning of codes already saved.
    return {QStringLiteral("English"),   QStringLiteral("Polish"),     QStringLiteral("Italian"),
            QStringLiteral("Arabic"),    QStringLiteral("Russian"),    QStringLiteral("Ukrainian"),
            QStringLiteral("Slovakian"), QStringLiteral("Czech"),      QStringLiteral("Danish"),
            QStringLiteral("Vietnamese"), QStringLiteral("French"),    QStringLiteral("Spanish"),
            QStringLiteral("Turkish"),   QStringLiteral("German")};
}

int LanguageDialog::RowForCode(int code)
{
    // Code 5 gives row 4, Russian; code 1 and unknown codes such as 0 or 99 give row 0, English.
    if (code >= 2 && code <= LanguageCount)
        return code - 1;
    return 0;
}

int LanguageDialog::CodeForRow(int row)
{
    // With no row selected the list reports -1, which ends up as code 1.
    if (row >= 1 && row < LanguageCount)
        return row + 1;
    return 1;
}

LanguageDialog::LanguageDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(250, 300);
    setMaximumSize(250, 300);
    setWindowTitle(tr("Change language"));

    list = new QListWidget(this);
    list->addItems(LanguageNames());
    applyButton = new QPushButton(tr("Apply"), this);
    connect(applyButton, &QPushButton::clicked, this, &LanguageDialog::ApplyPushButtonClickedSlot);
    cancelButton = new QPushButton(tr("Cancel"), this);
    connect(cancelButton, &QPushButton::clicked, this, &LanguageDialog::CancelPushButtonClickedSlot);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(list, 0, 0, 9, 2);
    layout->addWidget(applyButton, 9, 0);
    layout->addWidget(cancelButton, 9, 1);

    // The row can only be selected once the items are in the list.
    list->setCurrentRow(RowForCode(ApplicationSettings::ApplicationSettings::Instance().language));
}

void LanguageDialog::ApplyPushButtonClickedSlot()
{
    ApplicationSettings::ApplicationSettings::Instance().SetLanguage(CodeForRow(list->currentRow()));
    accept();
}

void LanguageDialog::CancelPushButtonClickedSlot()
{
    reject();
}

} // namespace Components
} // namespace Mivo
