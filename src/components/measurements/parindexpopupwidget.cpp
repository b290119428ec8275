/*
 * Provides the frame and the building blocks from which the pop-ups assemble themselves. Each call
 * appends to one vertical layout, so the order of calls in a derived constructor is the order on
 * screen, and the Apply and Cancel row has to come last.
 */
#include "components/measurements/parindexpopupwidget.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

PARIndexPopupWidget::PARIndexPopupWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    layout = new QVBoxLayout(this);
}

// Passing an existing group makes the choices exclusive across several boxes; four texts with
// firstId 2 get the ids 2 to 5, which must not overlap those already in the group.
QButtonGroup* PARIndexPopupWidget::AddChoiceBox(const QString& title, const QStringList& texts,
                                                QButtonGroup* group, int firstId)
{
    auto* box = new QGroupBox(title, this);
    auto* boxLayout = new QVBoxLayout(box);
    if (!group)
        group = new QButtonGroup(this);
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], box);
        group->addButton(button, firstId + i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box);
    return group;
}

void PARIndexPopupWidget::AddApplyCancelRow(const QString& applyText, const QString& cancelText)
{
    auto* buttons = new QHBoxLayout();
    auto* apply = new QPushButton(applyText, this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(cancelText, this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The slot is virtual, so a click runs a derived class's override.
    connect(apply, &QPushButton::clicked, this, &PARIndexPopupWidget::ApplyButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &PARIndexPopupWidget::CancelButtonClicked);
}

void PARIndexPopupWidget::ApplyButtonClicked()
{
    emit applyChanges();
    hide();
}

// Emits nothing and restores nothing: the buttons keep what was picked.
void PARIndexPopupWidget::CancelButtonClicked()
{
    hide();
}

} // namespace Components
} // namespace Mivo
