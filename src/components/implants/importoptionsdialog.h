#pragma once
// Asks how a library file is merged with its library: replace the library, append and
// overwrite equal entries, or append and skip them (checked at first). It only asks; the
// caller imports. The implants and scan-bodies dialogs differ in their words and layout.
#include <QDialog>

#include <cstdint>

class QPushButton;
class QRadioButton;

namespace Mivo {
namespace Components {

class ImportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The ImportMode of the checked button: 0 overwrite library, 2 append overwriting,
    // 1 append skipping.
    int32_t GetImportMode() const;

    // Buttons in their order on screen: 0 overwrite library, 1 append overwriting, 2 append
    // skipping.
    QRadioButton* GetRadioButton(int index) const { return radioButtons[index]; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

protected:
    // texts: the title, the three choices in screen order, then Ok and Cancel, translated
    // by the dialog that shows them. The dialog is fixed at width by 150.
    ImportOptionsDialog(QWidget* parent, const QString (&texts)[6], int width);

    // One parent for the three buttons makes them exclusive.
    QRadioButton* radioButtons[3] = {};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
