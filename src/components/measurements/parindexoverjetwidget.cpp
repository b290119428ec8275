#include "components/measurements/parindexoverjetwidget.h"

#include "components/measurements/parindexgroups.h"
#include "geometry/geometry.h"
#include "measurements/overjetmeasurement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

PARIndexOverjetWidget::PARIndexOverjetWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);

    auto* measuredBox = new QGroupBox(tr("Overjet"), this);
    auto* measuredLayout = new QVBoxLayout(measuredBox);
    measuredGroup = new QButtonGroup(this);
    auto* measured = new QRadioButton(tr("Measured overjet"), measuredBox);
    measuredGroup->addButton(measured, 0);
    auto* scoreRow = new QHBoxLayout();
    scoreRow->addWidget(measured);
    scoreRow->addWidget(new QLabel(tr("Score:"), measuredBox));
    scoreLabel = new QLabel(QStringLiteral("-"), measuredBox);
    scoreLabel->setObjectName(QStringLiteral("OverjetScoreLabel"));
    scoreRow->addWidget(scoreLabel);
    measuredLayout->addLayout(scoreRow);
    selector = new QComboBox(measuredBox);
    selector->setObjectName(QStringLiteral("OverjetMeasurementSelector"));
    measuredLayout->addWidget(selector);
    auto* toolRow = new QHBoxLayout();
    showButton = new QPushButton(tr("Show"), measuredBox);
    showButton->setObjectName(QStringLiteral("ShowOverjetButton"));
    showButton->setEnabled(false);
    auto* make = new QPushButton(tr("New measurement"), measuredBox);
    make->setObjectName(QStringLiteral("MakeOverjetButton"));
    toolRow->addWidget(showButton);
    toolRow->addWidget(make);
    measuredLayout->addLayout(toolRow);
    layout->addWidget(measuredBox);

    auto* classBox = new QGroupBox(tr("Anterior crossbite"), this);
    auto* classLayout = new QVBoxLayout(classBox);
    classGroup = new QButtonGroup(this);
    const QStringList texts = {tr("0 - No crossbite"), tr("1 - One or more teeth edge to edge"),
                               tr("2 - One single tooth in crossbite"), tr("3 - Two teeth in crossbite"),
                               tr("4 - More than two teeth in crossbite")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], classBox);
        classGroup->addButton(button, i);
        classLayout->addWidget(button);
    }
    layout->addWidget(classBox);

    auto* buttons = new QHBoxLayout();
    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(apply, &QPushButton::clicked, this, &PARIndexOverjetWidget::ApplyButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &PARIndexOverjetWidget::CancelButtonClicked);
    connect(showButton, &QPushButton::clicked, this, &PARIndexOverjetWidget::ShowOverjetButtonClicked);
    connect(make, &QPushButton::clicked, this, &PARIndexOverjetWidget::MakeOverjetButtonClicked);
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PARIndexOverjetWidget::FromMeasurementIndexChangedSlot);
}

int PARIndexOverjetWidget::GetMeasuredChoice() const
{
    return PARIndexGroups::GetValue(measuredGroup);
}

void PARIndexOverjetWidget::SetMeasuredChoice(int value)
{
    PARIndexGroups::SetValue(measuredGroup, value == 0 ? 0 : -1);
}

int PARIndexOverjetWidget::GetClass() const
{
    return PARIndexGroups::GetValue(classGroup);
}

void PARIndexOverjetWidget::SetClass(int value)
{
    PARIndexGroups::SetValue(classGroup, value);
}

void PARIndexOverjetWidget::SetMeasuredScore(int value)
{
    measuredScore = value;
    scoreLabel->setText(value < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(value));
}

void PARIndexOverjetWidget::SetGeometry(Geometry::Geometry* value)
{
    scene = value;
    PARIndexGroups::FillMeasurementChoice<Measurements::OverjetMeasurement>(selector, scores, scene,
                                                                            PARIndexGroups::OverjetScore);
    showButton->setEnabled(scene && selector->currentIndex() >= 0);
}

void PARIndexOverjetWidget::FromMeasurementIndexChangedSlot(int index)
{
    if (index >= 0 && size_t(index) < scores.size()) {
        SetMeasuredScore(scores[size_t(index)]);
        PARIndexGroups::SetValue(measuredGroup, 0);
    }
    showButton->setEnabled(selector->currentIndex() >= 0);
}

void PARIndexOverjetWidget::ApplyButtonClicked()
{
    PARIndexGroups::EndSectionView<Measurements::OverjetMeasurement>(scene);
    emit applyChanges();
    hide();
}

void PARIndexOverjetWidget::CancelButtonClicked()
{
    hide();
}

void PARIndexOverjetWidget::ShowOverjetButtonClicked()
{
    if (scene)
        scene->ShowOverjetSection(selector->currentIndex());
}

void PARIndexOverjetWidget::MakeOverjetButtonClicked()
{
    if (scene)
        scene->ToggleOverjetMode();
}

} // namespace Components
} // namespace Mivo
