#include "components/measurements/parindexbuccalocclusionwidget.h"

#include "components/measurements/parindexgroups.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

QButtonGroup* AddGroup(QWidget* owner, QVBoxLayout* layout, const QString& title, const QStringList& texts)
{
    auto* box = new QGroupBox(title, owner);
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], box);
        group->addButton(button, i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box);
    return group;
}

} // namespace

PARIndexBuccalOcclusionWidget::PARIndexBuccalOcclusionWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    anteroPosterior = AddGroup(this, layout, tr("Antero-posterior"),
                               {tr("0 - Good interdigitation, Class I, II or III"),
                                tr("1 - Less than half unit from full interdigitation"),
                                tr("2 - Half a unit (cusp to cusp)")});
    vertical = AddGroup(this, layout, tr("Vertical"),
                        {tr("0 - No lateral open bite"),
                         tr("1 - Lateral open bite on at least two teeth greater than 2 mm")});
    transverse =
        AddGroup(this, layout, tr("Transverse"),
                 {tr("0 - No crossbite"), tr("1 - Crossbite tendency"), tr("2 - Single tooth in crossbite"),
                  tr("3 - More than one tooth in crossbite"), tr("4 - More than one tooth in scissor bite")});
    auto* buttons = new QHBoxLayout();
    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &PARIndexBuccalOcclusionWidget::ApplyButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &PARIndexBuccalOcclusionWidget::CancelButtonClicked);
}

int PARIndexBuccalOcclusionWidget::GetAnteroPosterior() const
{
    return PARIndexGroups::GetValue(anteroPosterior);
}

int PARIndexBuccalOcclusionWidget::GetVertical() const
{
    return PARIndexGroups::GetValue(vertical);
}

int PARIndexBuccalOcclusionWidget::GetTransverse() const
{
    return PARIndexGroups::GetValue(transverse);
}

void PARIndexBuccalOcclusionWidget::SetAnteroPosterior(int value)
{
    PARIndexGroups::SetValue(anteroPosterior, value);
}

void PARIndexBuccalOcclusionWidget::SetVertical(int value)
{
    PARIndexGroups::SetValue(vertical, value);
}

void PARIndexBuccalOcclusionWidget::SetTransverse(int value)
{
    PARIndexGroups::SetValue(transverse, value);
}

void PARIndexBuccalOcclusionWidget::ApplyButtonClicked()
{
    emit applyChanges();
    hide();
}

void PARIndexBuccalOcclusionWidget::CancelButtonClicked()
{
    hide();
}

} // namespace Components
} // namespace Mivo
