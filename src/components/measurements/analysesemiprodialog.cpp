/*
 * Builds its message and the set of enabled buttons once, in the constructor, from the stage
 * number passed in. Each button's slot stores its choice and closes the dialog with accept(), so
 * the dialog's result code does not tell Cancel from the two modes.
 */
#include "components/measurements/analysesemiprodialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

AnalyseSemiProDialog::AnalyseSemiProDialog(int stage, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // At least this size, wider where the theme's buttons need it for their texts.
    setMinimumSize(500, 100);
    setWindowTitle(tr("Analyse result"));

    messageLabel = new QLabel(this);
    messageLabel->setStyleSheet(QStringLiteral("font: bold"));
    messageLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    automaticModeButton = new QPushButton(tr("Semi automatic segmentation"), this);
    manualModeButton = new QPushButton(tr("Manual segmentation"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    for (QPushButton* button : {automaticModeButton, manualModeButton, cancelButton})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(automaticModeButton, &QPushButton::clicked, this,
            &AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot);
    connect(manualModeButton, &QPushButton::clicked, this,
            &AnalyseSemiProDialog::ManualModePushButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &AnalyseSemiProDialog::CancelPushButtonClickedSlot);

    // The three buttons sit in a widget of their own, so the column below treats them as one item
    // under the message.
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 5, 0, 0);
    for (QPushButton* button : {automaticModeButton, manualModeButton, cancelButton})
        row->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(messageLabel, 0, Qt::AlignCenter);
    column->addWidget(buttons, 0, Qt::AlignTop);
    setLayout(column);

    // Stays 0 if the window is closed without a button, which reads the same as Cancel.
    choice = 0;
    // The stage decides what can still be chosen. Stages 0, 2 and 4 leave manual segmentation and
    // Cancel, 1 and 3 leave all three buttons, and 5 leaves only Cancel. Another value shows no
    // message and keeps every button enabled.
    switch (stage) {
    case 0:
    case 2:
        messageLabel->setText(tr(
            "Automatic segmentation is not possible for this model.\nTry manually define teeth contours."));
        automaticModeButton->setEnabled(false);
        break;
    case 1:
    case 3:
        messageLabel->setText(tr("Choose the mode of segmentation."));
        break;
    case 4:
        messageLabel->setText(tr("Teeth are cliped.\n Go to 'Teeth segmentation' to add cones."));
        automaticModeButton->setEnabled(false);
        break;
    case 5:
        messageLabel->setText(tr("Teeth semgentation is finished!"));
        automaticModeButton->setEnabled(false);
        manualModeButton->setEnabled(false);
        break;
    default:
        break;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot()
{
    choice = 1;
    accept();
}

void AnalyseSemiProDialog::ManualModePushButtonClickedSlot()
{
    choice = 2;
    accept();
}

// Sets 0 explicitly rather than relying on the initial value, so the choice is right even if
// another slot ran before on the same dialog.
void AnalyseSemiProDialog::CancelPushButtonClickedSlot()
{
    choice = 0;
    accept();
}

} // namespace Components
} // namespace Mivo
