#include "components/measurements/parindexcenterlinewidget.h"

#include "components/measurements/parindexgroups.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

PARIndexCenterlineWidget::PARIndexCenterlineWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(tr("Centreline"), this);
    auto* boxLayout = new QVBoxLayout(box);
    group = new QButtonGroup(this);
    const QStringList texts = {tr("0 - Coincident and up to one quarter lower incisor width"),
                               tr("1 - One quarter to one half lower incisor width"),
                               tr("2 - Greater than one half lower incisor width")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], box);
        group->addButton(button, i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box);
    auto* buttons = new QHBoxLayout();
    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &PARIndexCenterlineWidget::ApplyButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &PARIndexCenterlineWidget::CancelButtonClicked);
}

int PARIndexCenterlineWidget::GetValue() const
{
    return PARIndexGroups::GetValue(group);
}

void PARIndexCenterlineWidget::SetValue(int value)
{
    PARIndexGroups::SetValue(group, value);
}

void PARIndexCenterlineWidget::ApplyButtonClicked()
{
    emit applyChanges();
    hide();
}

void PARIndexCenterlineWidget::CancelButtonClicked()
{
    hide();
}

} // namespace Components
} // namespace Mivo
