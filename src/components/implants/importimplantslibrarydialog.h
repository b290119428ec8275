#pragma once
// Asks how an implants library file is merged with the library: replace it, append and
// overwrite equal implants, or append and skip them. It only asks; the caller imports.
#include <QDialog>

class QPushButton;
class QRadioButton;

namespace Mivo {
namespace Components {

class ImportImplantsLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportImplantsLibraryDialog(QWidget* parent);

    // "Append library (overwrite existing implants)" is checked.
    bool IsOverwriteExistingChecked() const;
    // "Append library (skip existing implants)" is checked.
    bool IsSkipExistingChecked() const;

    // Rows 0 overwrite library, 1 append overwriting, 2 append skipping.
    QRadioButton* GetRadioButton(int row) const { return radioButtons[row]; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

private:
    QRadioButton* radioButtons[3] = {};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
