/*
 * Asks whether resources go to the main or the active model and records the answer in choice, 0 or
 * 1, before accepting. Both buttons close the dialog, so there is no separate confirmation.
 */
#include "components/setup/whereaddresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "studies/study.h"

namespace Mivo {
namespace Components {

// The study is read only here, for the button caption, and no pointer to it is kept.
WhereAddResources::WhereAddResources(const Studies::Study* study, QWidget* parent)
    : QDialog(parent), label(new QLabel(this)), mainModelButton(new QPushButton(this)),
      activeModelButton(new QPushButton(this)), choice(0)
{
    setMinimumSize(400, 100);
    setMaximumSize(400, 100);
    setWindowTitle(tr("Where to add?"));

    label->setText(tr("Where do you want to add resources?"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setStyleSheet(QStringLiteral("font: bold"));

    // The models of a study are lettered from "A", the main model.
    mainModelButton->setText(tr("Main model") + QStringLiteral(" - A"));
    mainModelButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(mainModelButton, &QPushButton::clicked, this, &WhereAddResources::MainModePushButtonClickedSlot);
    QString activeLetter;
    // Index 0 gives "A" and index 2 gives "C". Without a study the letter stays empty and the
    // caption ends after the dash.
    if (study)
        activeLetter = QChar(QLatin1Char('A').unicode() + study->GetActiveGeometryIndex());
    activeModelButton->setText(tr("Active model") + QStringLiteral(" - ") + activeLetter);
    activeModelButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(activeModelButton, &QPushButton::clicked, this,
            &WhereAddResources::ActiveModePushButtonClickedSlot);

    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 5, 0, 0);
    row->addWidget(mainModelButton);
    row->addWidget(activeModelButton);
    row->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(label, 0, Qt::AlignCenter);
    column->addWidget(buttons, 0, Qt::AlignTop);

    setWindowModality(Qt::ApplicationModal);
}

void WhereAddResources::MainModePushButtonClickedSlot()
{
    // Set before accept(), so code reacting to the acceptance sees the answer. 0 is also the
    // starting value: a dismissed dialog differs from this choice only by its result code.
    choice = 0;
    accept();
}

void WhereAddResources::ActiveModePushButtonClickedSlot()
{
    choice = 1;
    accept();
}

} // namespace Components
} // namespace Mivo
