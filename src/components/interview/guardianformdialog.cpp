/*
 * Shows a form for one guardian and writes the entries into the guardian it was handed, once they
 * pass the checks. The constructor builds the fields and, for an existing guardian, fills them in;
 * a document kind that is not in the combo box goes into a free-text field, which ShowOtherType
 * shows or hides. Save stops at the first failed check and leaves the guardian untouched;
 * otherwise it writes the texts and sets the state. Save and Quit both emit onDialogClose before
 * they close the dialog.
 */
#include "components/interview/guardianformdialog.h"

#include "components/dialogs/modalrunner.h"
#include "studies/guardian.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>

namespace Mivo {
namespace Components {

namespace {

// Position of the "Different" entry, counted from 0 in the order the constructor adds the entries.
// Adding or moving an entry there means changing this number too.
constexpr int kDifferentIndex = 3;

} // namespace

GuardianFormDialog::GuardianFormDialog(QWidget* parent, Studies::Guardian* guardian_, bool edit_)
    : QDialog(parent), edit(edit_), guardian(guardian_)
{
    auto* grid = new QGridLayout(this);
    // Hands the label back because the one beside the free-text field must be kept, to be hidden
    // together with it.
    auto addRow = [&](int row, const QString& label, QWidget* field) {
        auto* text = new QLabel(label, this);
        grid->addWidget(text, row, 1);
        grid->addWidget(field, row, 2);
        return text;
    };
    firstNameEdit = new QLineEdit(this);
    lastNameEdit = new QLineEdit(this);
    peselEdit = new QLineEdit(this);
    idCardTypeComboBox = new QComboBox(this);
    idCardTypeComboBox->addItem(tr("Identity card"));
    idCardTypeComboBox->addItem(tr("Driver licence"));
    idCardTypeComboBox->addItem(tr("Passport"));
    idCardTypeComboBox->addItem(tr("Different", "Inny rodzaj dokumentu"));
    otherTypeEdit = new QLineEdit(this);
    idCardNumberEdit = new QLineEdit(this);
    phoneEdit = new QLineEdit(this);
    emailEdit = new QLineEdit(this);
    addRow(1, tr("First name: "), firstNameEdit);
    addRow(2, tr("Last name: "), lastNameEdit);
    addRow(3, tr("PESEL: "), peselEdit);
    addRow(4, tr("ID Card type: "), idCardTypeComboBox);
    otherTypeLabel = addRow(5, tr("What type?: "), otherTypeEdit);
    addRow(6, tr("ID Card number: "), idCardNumberEdit);
    addRow(7, tr("Phone number: "), phoneEdit);
    addRow(8, tr("E-mail: "), emailEdit);
    saveButton = new QPushButton(tr("Save"), this);
    quitButton = new QPushButton(tr("Quit"), this);
    // Return and Enter go to the fields, never to a default button.
    saveButton->setAutoDefault(false);
    quitButton->setAutoDefault(false);
    grid->addWidget(saveButton, 9, 1);
    grid->addWidget(quitButton, 9, 2);
    ShowOtherType(false);

    connect(saveButton, &QPushButton::clicked, this, &GuardianFormDialog::onSaveClick);
    connect(quitButton, &QPushButton::clicked, this, &GuardianFormDialog::onQuitClick);
    connect(idCardTypeComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &GuardianFormDialog::onIDCardTypeComboBoxActivated);

    // A new guardian, or none at all, starts with blank fields and the first document type.
    if (!edit || !guardian)
        return;
    firstNameEdit->setText(QString::fromStdWString(guardian->firstName));
    lastNameEdit->setText(QString::fromStdWString(guardian->lastName));
    peselEdit->setText(QString::fromStdWString(guardian->identificationNumber));
    const QString type = QString::fromStdWString(guardian->documentType);
    // The stored type is compared with the entries as shown in the current language; a stored
    // "Passport" matches entry 2 and ends the loop, while -1 means no entry matched.
    int found = -1;
    for (int i = 0; i < idCardTypeComboBox->count() && found < 0; ++i)
        if (idCardTypeComboBox->itemText(i) == type)
            found = i;
    if (found >= 0) {
        idCardTypeComboBox->setCurrentIndex(found);
    } else {
        // A kind typed by the user, or one stored under another interface language.
        idCardTypeComboBox->setCurrentIndex(idCardTypeComboBox->count() - 1);
        otherTypeEdit->setText(type);
        // setCurrentIndex does not emit activated, so the free-text row has to be shown from here.
        ShowOtherType(true);
    }
    idCardNumberEdit->setText(QString::fromStdWString(guardian->documentNumber));
    phoneEdit->setText(QString::fromStdWString(guardian->phone));
    emailEdit->setText(QString::fromStdWString(guardian->email));
}

// The whole text must match, so a blank before or after the address or a one-letter ending is
// refused.
bool GuardianFormDialog::IsValidEmail(const QString& email)
{
    // Top-level domains run from two letters to the longest a DNS label allows.
    QRegExp pattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,63}\\b"), Qt::CaseInsensitive,
                    QRegExp::RegExp);
    return pattern.exactMatch(email);
}

// Hiding the row does not clear it: a typed kind comes back if the user returns to "Different",
// and onSaveClick reads it only for that entry.
void GuardianFormDialog::ShowOtherType(bool shown)
{
    otherTypeLabel->setVisible(shown);
    otherTypeLabel->setEnabled(shown);
    otherTypeEdit->setVisible(shown);
    otherTypeEdit->setEnabled(shown);
}

void GuardianFormDialog::onIDCardTypeComboBoxActivated(int index)
{
    ShowOtherType(index == kDifferentIndex);
}

// All the checks come before the first write, so a refused save leaves the guardian as it was and
// the form open for correction.
void GuardianFormDialog::onSaveClick()
{
    for (QLineEdit* required : {firstNameEdit, lastNameEdit, peselEdit, phoneEdit})
        if (required->text().isEmpty()) {
            QMessageBox box(QMessageBox::Critical, tr("Fill form"), tr("Please fill required fields"),
                            QMessageBox::Ok, this);
            box.setModal(true);
            ModalRunner::Run(box);
            return;
        }
    const QString email = emailEdit->text();
    if (!email.isEmpty()) {
        if (!IsValidEmail(email)) {
            QMessageBox box(QMessageBox::Critical, tr("Email error"),
                            tr("Email is incorrect. Please check and enter again"), QMessageBox::Ok);
            ModalRunner::Run(box);
            return;
        }
    } else {
        // An e-mail address is optional, but leaving it out has to be confirmed; any answer but
        // Yes returns to the form.
        QMessageBox box(QMessageBox::Question, tr("Field left empty"),
                        tr("Do you want add guradian without email?"), QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setModal(true);
        if (ModalRunner::Run(box) != QMessageBox::Yes)
            return;
    }
    if (guardian) {
        guardian->firstName = firstNameEdit->text().toStdWString();
        guardian->lastName = lastNameEdit->text().toStdWString();
        guardian->identificationNumber = peselEdit->text().toStdWString();
        // What is stored is the visible text and not the index, which is why the constructor looks
        // the type up by text.
        guardian->documentType = idCardTypeComboBox->currentIndex() == kDifferentIndex
                                     ? otherTypeEdit->text().toStdWString()
                                     : idCardTypeComboBox->currentText().toStdWString();
        guardian->documentNumber = idCardNumberEdit->text().toStdWString();
        guardian->phone = phoneEdit->text().toStdWString();
        guardian->email = email.toStdWString();
        // A new guardian gets 2. A changed one gets 3, unless it already had 2: entered here and
        // then edited, it stays 2, while one with state 0 becomes 3.
        guardian->state = !edit ? 2 : (guardian->state == 2 ? 2 : 3);
    }
    // Emitted after the guardian is written, so a directly connected slot already sees the new
    // values.
    emit onDialogClose(true, edit);
    accept();
}

void GuardianFormDialog::onQuitClick()
{
    emit onDialogClose(false, edit);
    reject();
}

// Escape is routed through onQuitClick because QDialog's own handling would close the form without
// emitting onDialogClose.
void GuardianFormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        onQuitClick();
    // Every other key is consumed: Return and Enter press no default button.
    event->accept();
}

} // namespace Components
} // namespace Mivo
