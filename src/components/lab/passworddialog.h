#pragma once
// Asks for a new password twice, or checks an entered password against the digest stored
// for it. Only the digest is ever compared or kept; the typed text lives in the fields.
#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace Mivo {
namespace Components {

class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    // newPassword: the password is chosen (typed twice); otherwise it is checked.
    PasswordDialog(bool newPassword, QWidget* parent);

    bool IsNewPasswordMode() const { return newPassword; }
    QLineEdit* GetPasswordEdit() const { return passwordEdit; }
    // Null when the password is checked.
    QLineEdit* GetRepeatEdit() const { return repeatEdit; }
    QPushButton* GetOkButton() const { return okButton; }

public slots:
    // The digest the entered password must give.
    void Init(std::string md5OldPassword);
    // The password field's text in UTF-8.
    std::string GetTextPassword();
    void OkClickSlot();

private:
    void Refuse(const QString& text);

    bool newPassword;
    std::string expectedDigest;
    QLineEdit* passwordEdit;
    QLineEdit* repeatEdit = nullptr;
    QPushButton* okButton;
};

} // namespace Components
} // namespace Mivo
