#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Mivo {
namespace Components {

// Asks for the name and kind of a macro step's measurement; it changes no data.
class MacroProgramItemDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MacroProgramItemDialog(QWidget* parent);
    ~MacroProgramItemDialog() override;

    QString GetName() const;
    void SetName(const QString& name);
    // 0 point to point, 1 angle, 2 overjet, 3 overbite.
    int GetMeasurementType() const;
    // Any other value leaves the choice as it is.
    void SetMeasurementType(int type);

    QLineEdit* GetNameEdit() const { return nameEdit; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

private:
    QLineEdit* nameEdit;
    QRadioButton* pointToPointButton;
    QRadioButton* angleButton;
    QRadioButton* overjetButton;
    QRadioButton* overbiteButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace Components
} // namespace Mivo
