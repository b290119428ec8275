/*
 * Runs in one of two modes fixed by the constructor: choosing a password, with a second field to
 * repeat it, or checking one against a digest. For checking, Init has to be called before the
 * dialog is run. Ok closes the dialog only when the entry passes; otherwise Refuse shows the
 * reason, the fields are emptied and the dialog stays open. After acceptance the caller fetches
 * the text with GetTextPassword, so the dialog must still exist then.
 */
#include "components/lab/passworddialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

#include "components/dialogs/modalrunner.h"
#include "math/md5.h"

namespace Mivo {
namespace Components {

PasswordDialog::PasswordDialog(bool newPassword_, QWidget* parent)
    : QDialog(parent), newPassword(newPassword_), passwordEdit(new QLineEdit(this)),
      okButton(new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this))
{
    auto* grid = new QGridLayout(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(tr("Password"), this), 0, 0);
    grid->addWidget(passwordEdit, 0, 1);
    // Ok goes below the last field: row 2 when there is a repeat field, row 1 when there is not.
    int row = 1;
    if (newPassword) {
        repeatEdit = new QLineEdit(this);
        repeatEdit->setEchoMode(QLineEdit::Password);
        grid->addWidget(new QLabel(tr("Repeat password"), this), row, 0);
        grid->addWidget(repeatEdit, row, 1);
        ++row;
    }
    grid->addWidget(okButton, row, 0, 1, 2, Qt::AlignCenter);
    connect(okButton, &QPushButton::clicked, this, &PasswordDialog::OkClickSlot);

    setWindowTitle(tr("Password"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumSize(350, 80);
    setMaximumSize(450, 210);
    passwordEdit->setFocus();
}

void PasswordDialog::Init(std::string md5OldPassword)
{
    expectedDigest = std::move(md5OldPassword);
}

std::string PasswordDialog::GetTextPassword()
{
    return passwordEdit->text().toUtf8().toStdString();
}

void PasswordDialog::Refuse(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, tr("Password"), text, QMessageBox::Ok, this);
    ModalRunner::Run(box);
}

void PasswordDialog::OkClickSlot()
{
    if (newPassword) {
        // The length is tested first, so a short entry gets this message even if the repeat
        // differs too. size() counts UTF-16 units: "abcd" gives 4 and is refused, "abcde" goes on
        // to the comparison.
        if (passwordEdit->text().size() < 5) {
            Refuse(tr("Password is too short (at least 5 characters)!"));
            passwordEdit->clear();
            repeatEdit->clear();
        } else if (repeatEdit->text() != passwordEdit->text()) {
            Refuse(tr("Passwords do not match!"));
            passwordEdit->clear();
            repeatEdit->clear();
        } else {
            accept();
            return;
        }
        // Both refusals above end here, with the dialog open and ready for typing.
        passwordEdit->setFocus();
        return;
    }
    // Digests of the UTF-8 text, compared exactly: the stored digest is upper-case hex.
    if (Math::GetMD5String(GetTextPassword()) == expectedDigest) {
        accept();
        return;
    }
    Refuse(tr("Password is incorrect!"));
    passwordEdit->clear();
    passwordEdit->setFocus();
}

} // namespace Components
} // namespace Mivo
