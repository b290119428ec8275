#pragma once
// A client account of the partner laboratory: composes the account's displayed name, an
// identifier line made of the patient's names, a letter code, the date and the jaw.
#include <QDialog>
#include <QString>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;

namespace Mivo {
namespace Components {

class ClientAccountDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ClientAccountDialog(QWidget* parent = nullptr);

    // "<first name without spaces>-<second name>, ID:<code>-<yyyyMMdd-HHmmss>-<LJ|UJ>".
    QString ComposeDisplayedName() const;

public slots:
    void UpdateDisplayedName();

private:
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* secondNameEdit = nullptr;
    QCheckBox* lowerJawBox = nullptr;
    QLineEdit* thirdEdit = nullptr;
    QLineEdit* fourthEdit = nullptr;
    QLineEdit* displayedNameEdit = nullptr;
    QDateTimeEdit* dateTimeEdit = nullptr;
};

} // namespace Components
} // namespace Mivo
