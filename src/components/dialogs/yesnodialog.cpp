/*
 * Lays out a bold question above two centred buttons and blocks the application's other windows
 * while shown. Each button stores its answer before closing the dialog, and the caller reads that
 * answer afterwards.
 */
#include "components/dialogs/yesnodialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

// The choice starts at 1, so a new dialog closed without a click on either button reads as no.
YesNoDialog::YesNoDialog(QWidget* parent)
    : QDialog(parent), label(new QLabel(this)), yesButton(new QPushButton(this)),
      noButton(new QPushButton(this)), choice(1)
{
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setStyleSheet(QStringLiteral("font: bold"));
    yesButton->setText(tr("Yes"));
    yesButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(yesButton, &QPushButton::clicked, this, &YesNoDialog::YesClickedSlot);
    noButton->setText(tr("No"));
    noButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(noButton, &QPushButton::clicked, this, &YesNoDialog::NoClickedSlot);

    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 5, 0, 0);
    row->addWidget(yesButton);
    row->addWidget(noButton);
    row->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(label, 0, Qt::AlignCenter);
    column->addWidget(buttons, 0, Qt::AlignTop);

    setWindowModality(Qt::ApplicationModal);
}

void YesNoDialog::SetTexts(const QString& title, const QString& question)
{
    label->setText(question);
    // Measured in the bold font the label's style sheet gives it.
    label->ensurePolished();
    // The window is fixed to the text's width: a question 240 pixels wide gives 340. The question
    // is measured as a single line.
    const int width = QFontMetrics(label->font()).horizontalAdvance(question) + 100;
    setMinimumSize(width, 100);
    setMaximumSize(width, 100);
    setWindowTitle(title);
}

void YesNoDialog::YesClickedSlot()
{
    // Set before accept(), so that code reacting to the dialog's finishing signals already finds
    // the answer.
    choice = 0;
    accept();
}

void YesNoDialog::NoClickedSlot()
{
    choice = 1;
    reject();
}

} // namespace Components
} // namespace Mivo
