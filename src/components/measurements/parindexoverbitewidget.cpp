#include "components/measurements/parindexoverbitewidget.h"

#include "components/measurements/parindexgroups.h"
#include "geometry/geometry.h"
#include "measurements/overbitemeasurement.h"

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

namespace {

constexpr int kFirstClassId = 2;

} // namespace

PARIndexOverbiteWidget::PARIndexOverbiteWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    group = new QButtonGroup(this);

    auto* choiceBox = new QGroupBox(tr("Overbite"), this);
    auto* choiceLayout = new QVBoxLayout(choiceBox);
    auto* none = new QRadioButton(tr("No overbite and no open bite"), choiceBox);
    group->addButton(none, 0);
    choiceLayout->addWidget(none);
    auto* measured = new QRadioButton(tr("Measured overbite"), choiceBox);
    group->addButton(measured, 1);
    auto* scoreRow = new QHBoxLayout();
    scoreRow->addWidget(measured);
    scoreRow->addWidget(new QLabel(tr("Score:"), choiceBox));
    scoreLabel = new QLabel(QStringLiteral("-"), choiceBox);
    scoreLabel->setObjectName(QStringLiteral("OverbiteScoreLabel"));
    scoreRow->addWidget(scoreLabel);
    choiceLayout->addLayout(scoreRow);
    selector = new QComboBox(choiceBox);
    selector->setObjectName(QStringLiteral("OverbiteMeasurementSelector"));
    choiceLayout->addWidget(selector);
    auto* toolRow = new QHBoxLayout();
    showButton = new QPushButton(tr("Show"), choiceBox);
    showButton->setObjectName(QStringLiteral("ShowOverbiteButton"));
    showButton->setEnabled(false);
    auto* make = new QPushButton(tr("New measurement"), choiceBox);
    make->setObjectName(QStringLiteral("MakeOverbiteButton"));
    toolRow->addWidget(showButton);
    toolRow->addWidget(make);
    choiceLayout->addLayout(toolRow);
    layout->addWidget(choiceBox);

    auto* classBox = new QGroupBox(tr("Overbite class"), this);
    auto* classLayout = new QVBoxLayout(classBox);
    const QStringList texts = {tr("0 - Up to one third coverage of the lower incisor"),
                               tr("1 - One third to two thirds coverage"),
                               tr("2 - Two thirds up to full tooth coverage"),
                               tr("3 - Greater than or equal to full tooth coverage")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], classBox);
        group->addButton(button, kFirstClassId + i);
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

    connect(apply, &QPushButton::clicked, this, &PARIndexOverbiteWidget::ApplyButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &PARIndexOverbiteWidget::CancelButtonClicked);
    connect(showButton, &QPushButton::clicked, this, &PARIndexOverbiteWidget::ShowOverbiteButtonClicked);
    connect(make, &QPushButton::clicked, this, &PARIndexOverbiteWidget::MakeOverbiteButtonClicked);
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PARIndexOverbiteWidget::FromMeasurementIndexChangedSlot);
}

int PARIndexOverbiteWidget::GetChoice() const
{
    const int id = PARIndexGroups::GetValue(group);
    return id == 0 || id == 1 ? id : -1;
}

int PARIndexOverbiteWidget::GetClass() const
{
    const int id = PARIndexGroups::GetValue(group);
    return id >= kFirstClassId ? id - kFirstClassId : -1;
}

void PARIndexOverbiteWidget::SetChoiceAndClass(int choice, int classValue)
{
    if (choice >= 0)
        PARIndexGroups::SetValue(group, choice == 0 || choice == 1 ? choice : -1);
    // The group is exclusive: a class given beside a choice wins.
    if (classValue >= 0)
        PARIndexGroups::SetValue(group, classValue <= 3 ? kFirstClassId + classValue : -1);
    if (choice < 0 && classValue < 0)
        PARIndexGroups::SetValue(group, -1);
}

void PARIndexOverbiteWidget::SetMeasuredScore(int value)
{
    measuredScore = value;
    scoreLabel->setText(value < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(value));
}

void PARIndexOverbiteWidget::SetGeometry(Geometry::Geometry* value)
{
    scene = value;
    PARIndexGroups::FillMeasurementChoice<Measurements::OverbiteMeasurement>(selector, scores, scene,
                                                                             PARIndexGroups::OverbiteScore);
    showButton->setEnabled(scene && selector->currentIndex() >= 0);
}

void PARIndexOverbiteWidget::FromMeasurementIndexChangedSlot(int index)
{
    if (index >= 0 && size_t(index) < scores.size()) {
        SetMeasuredScore(scores[size_t(index)]);
        PARIndexGroups::SetValue(group, 1);
    }
    showButton->setEnabled(selector->currentIndex() >= 0);
}

void PARIndexOverbiteWidget::ApplyButtonClicked()
{
    PARIndexGroups::EndSectionView<Measurements::OverbiteMeasurement>(scene);
    emit applyChanges();
    hide();
}

void PARIndexOverbiteWidget::CancelButtonClicked()
{
    hide();
}

void PARIndexOverbiteWidget::ShowOverbiteButtonClicked()
{
    if (scene)
        scene->ShowOverbiteSection(selector->currentIndex());
}

void PARIndexOverbiteWidget::MakeOverbiteButtonClicked()
{
    if (scene)
        scene->ToggleOverbiteMode();
}

} // namespace Components
} // namespace Mivo
