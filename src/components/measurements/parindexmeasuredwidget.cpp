/*
 * Builds the box that links a radio choice to a list of measurements, and keeps the score label,
 * the list and the Show button in step. A derived class calls AddMeasuredBox in its constructor,
 * before SetGeometry or SetMeasuredScore can touch the widgets made there. SetGeometry fills the
 * list through the derived class's FillSelector, and a later change of row takes the score at the
 * same index.
 */
#include "components/measurements/parindexmeasuredwidget.h"

#include "components/measurements/parindexgroups.h"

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

PARIndexMeasuredWidget::PARIndexMeasuredWidget(QWidget* parent) : PARIndexPopupWidget(parent) {}

void PARIndexMeasuredWidget::AddMeasuredBox(const MeasuredTexts& texts, QButtonGroup* group, int id)
{
    measuredGroup = group;
    measuredId = id;
    auto* box = new QGroupBox(texts.title, this);
    auto* boxLayout = new QVBoxLayout(box);
    // The extra choice takes the id just below the measured one: with id 1 it gets 0. Where the
    // text is empty, as with id 0, no button is made.
    if (!texts.none.isEmpty()) {
        auto* none = new QRadioButton(texts.none, box);
        group->addButton(none, id - 1);
        boxLayout->addWidget(none);
    }
    auto* measured = new QRadioButton(texts.measured, box);
    group->addButton(measured, id);
    auto* scoreRow = new QHBoxLayout();
    scoreRow->addWidget(measured);
    scoreRow->addWidget(new QLabel(texts.score, box));
    scoreLabel = new QLabel(QStringLiteral("-"), box);
    scoreLabel->setObjectName(texts.kind + QStringLiteral("ScoreLabel"));
    scoreRow->addWidget(scoreLabel);
    boxLayout->addLayout(scoreRow);
    selector = new QComboBox(box);
    selector->setObjectName(texts.kind + QStringLiteral("MeasurementSelector"));
    boxLayout->addWidget(selector);
    auto* toolRow = new QHBoxLayout();
    showButton = new QPushButton(texts.show, box);
    showButton->setObjectName(QStringLiteral("Show") + texts.kind + QStringLiteral("Button"));
    showButton->setEnabled(false);
    makeButton = new QPushButton(texts.make, box);
    makeButton->setObjectName(QStringLiteral("Make") + texts.kind + QStringLiteral("Button"));
    toolRow->addWidget(showButton);
    toolRow->addWidget(makeButton);
    boxLayout->addLayout(toolRow);
    layout->addWidget(box);
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PARIndexMeasuredWidget::FromMeasurementIndexChangedSlot);
}

// A negative value means no score and shows as a dash. The list and the radio buttons stay as they
// are.
void PARIndexMeasuredWidget::SetMeasuredScore(int value)
{
    measuredScore = value;
    scoreLabel->setText(value < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(value));
}

void PARIndexMeasuredWidget::SetGeometry(Geometry::Geometry* value)
{
    scene = value;
    FillSelector();
    // Filling the list blocks its signals, so the slot below doesn't run and the button has to be
    // updated here.
    showButton->setEnabled(scene && selector->currentIndex() >= 0);
}

void PARIndexMeasuredWidget::FromMeasurementIndexChangedSlot(int index)
{
    // scores runs parallel to the rows. An index of -1, sent when the selection is cleared, keeps
    // the last score and choice and only disables Show.
    if (index >= 0 && size_t(index) < scores.size()) {
        SetMeasuredScore(scores[size_t(index)]);
        PARIndexGroups::SetValue(measuredGroup, measuredId);
    }
    showButton->setEnabled(selector->currentIndex() >= 0);
}

void PARIndexMeasuredWidget::ApplyButtonClicked()
{
    // The view ends before the base class emits applyChanges, so directly connected receivers run
    // after the uncut models are back.
    EndSectionView();
    PARIndexPopupWidget::ApplyButtonClicked();
}

} // namespace Components
} // namespace Mivo
