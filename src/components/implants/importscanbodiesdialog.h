#pragma once
// Asks how a scan-bodies library file is merged with the library: replace it, append and
// overwrite equal scan bodies, or append and skip them.
#include <QDialog>

#include <cstdint>

class QPushButton;
class QRadioButton;

namespace Mivo {
namespace Components {

class ImportScanBodiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportScanBodiesDialog(QWidget* parent);

    // The ImportMode of the checked button: 0 overwrite library, 2 append overwriting,
    // 1 append skipping.
    int32_t GetImportMode() const;

    // Buttons in their order on screen: 0 overwrite library, 1 append overwriting, 2 append
    // skipping.
    QRadioButton* GetRadioButton(int index) const { return radioButtons[index]; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

private:
    QRadioButton* radioButtons[3] = {};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
