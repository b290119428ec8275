#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace Mivo {
namespace Components {

// Opened after the model analysis: tells what the analysis found and lets the user choose
// semi-automatic segmentation (1), manual segmentation (2) or neither (0). Every button
// accepts the dialog, so the caller reads the choice.
class AnalyseSemiProDialog : public QDialog
{
    Q_OBJECT

public:
    AnalyseSemiProDialog(int stage, QWidget* parent);

    int32_t GetChoice() const { return choice; }
    QLabel* GetMessageLabel() const { return messageLabel; }
    QPushButton* GetAutomaticModeButton() const { return automaticModeButton; }
    QPushButton* GetManualModeButton() const { return manualModeButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void AutomaticModePushButtonClickedSlot();
    void ManualModePushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    QLabel* messageLabel = nullptr;
    QPushButton* automaticModeButton = nullptr;
    QPushButton* manualModeButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int32_t choice = 0;
};

} // namespace Components
} // namespace Mivo
