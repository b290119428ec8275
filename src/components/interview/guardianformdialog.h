#pragma once
// The small form in which a guardian of the patient is entered or changed. It writes the
// guardian it is handed only when a valid form is saved and reports its closing through
// onDialogClose.
#include <QDialog>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Mivo {
namespace Studies {
class Guardian;
}
namespace Components {

class GuardianFormDialog : public QDialog
{
    Q_OBJECT

public:
    // guardian is not owned; its creator keeps it alive until the form has closed. edit:
    // the guardian is an existing one of the list, whose texts the form starts with.
    GuardianFormDialog(QWidget* parent, Studies::Guardian* guardian, bool edit);

    // Whether an e-mail address is accepted: one whole match of the address pattern, any
    // letter case.
    static bool IsValidEmail(const QString& email);

    bool IsEdit() const { return edit; }
    QLineEdit* FirstNameEdit() const { return firstNameEdit; }
    QLineEdit* LastNameEdit() const { return lastNameEdit; }
    QLineEdit* PeselEdit() const { return peselEdit; }
    QComboBox* IDCardTypeComboBox() const { return idCardTypeComboBox; }
    QLabel* OtherTypeLabel() const { return otherTypeLabel; }
    QLineEdit* OtherTypeEdit() const { return otherTypeEdit; }
    QLineEdit* IDCardNumberEdit() const { return idCardNumberEdit; }
    QLineEdit* PhoneEdit() const { return phoneEdit; }
    QLineEdit* EmailEdit() const { return emailEdit; }
    QPushButton* SaveButton() const { return saveButton; }
    QPushButton* QuitButton() const { return quitButton; }

signals:
    void onDialogClose(bool saved, bool edited);

public slots:
    void onSaveClick();
    void onQuitClick();
    void onIDCardTypeComboBoxActivated(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowOtherType(bool shown);

    bool edit;
    Studies::Guardian* guardian; // not owned
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLineEdit* peselEdit = nullptr;
    QComboBox* idCardTypeComboBox = nullptr;
    QLabel* otherTypeLabel = nullptr;
    QLineEdit* otherTypeEdit = nullptr;
    QLineEdit* idCardNumberEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* quitButton = nullptr;
};

} // namespace Components
} // namespace Mivo
