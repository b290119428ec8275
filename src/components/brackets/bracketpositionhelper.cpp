/*
 * Shows a small tool window with two step fields and six buttons, and turns clicks into signed
 * steps. The constructor wires the buttons to the slots through one table; a slot reads the step
 * field at the moment of the click and emits Rotate, MoveUpDown or MoveLeftRight. A changed step
 * therefore counts from the next click. Nothing is moved here: the receiver of the signals applies
 * the step.
 */
#include "components/brackets/bracketpositionhelper.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Mivo {
namespace Components {

BracketPositionHelper::BracketPositionHelper(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(tr("Bracket position"));
    auto* grid = new QGridLayout(this);
    moveStep = new QDoubleSpinBox(this);
    // The lower limit stays above zero, so the sign added by the slots alone decides the
    // direction.
    moveStep->setRange(0.01, 5.0);
    moveStep->setSingleStep(0.05);
    moveStep->setValue(0.1);
    rotationStep = new QDoubleSpinBox(this);
    rotationStep->setRange(0.1, 45.0);
    rotationStep->setValue(1.0);
    grid->addWidget(new QLabel(tr("Move step:"), this), 0, 0);
    grid->addWidget(moveStep, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Rotation step:"), this), 1, 0);
    grid->addWidget(rotationStep, 1, 1, 1, 2);
    // The texts are only marked for translation here and translated by tr in the loop below.
    const struct
    {
        const char* text;
        void (BracketPositionHelper::*slot)();
        int row, column;
    } buttons[] = {{QT_TR_NOOP("Up"), &BracketPositionHelper::MoveUp, 2, 1},
                   {QT_TR_NOOP("Left"), &BracketPositionHelper::MoveLeft, 3, 0},
                   {QT_TR_NOOP("Right"), &BracketPositionHelper::MoveRight, 3, 2},
                   {QT_TR_NOOP("Down"), &BracketPositionHelper::MoveDown, 4, 1},
                   {QT_TR_NOOP("Rotate CW"), &BracketPositionHelper::RotateCWClickedSlot, 2, 2},
                   {QT_TR_NOOP("Rotate CCW"), &BracketPositionHelper::RotateCCWClickedSlot, 2, 0}};
    for (const auto& row : buttons) {
        auto* button = new QPushButton(tr(row.text), this);
        connect(button, &QPushButton::clicked, this, row.slot);
        grid->addWidget(button, row.row, row.column);
    }
}

void BracketPositionHelper::RotateCWClickedSlot()
{
    emit Rotate(static_cast<float>(rotationStep->value()));
}

void BracketPositionHelper::RotateCCWClickedSlot()
{
    emit Rotate(-static_cast<float>(rotationStep->value()));
}

void BracketPositionHelper::MoveUp()
{
    emit MoveUpDown(static_cast<float>(moveStep->value()));
}

void BracketPositionHelper::MoveDown()
{
    emit MoveUpDown(-static_cast<float>(moveStep->value()));
}

void BracketPositionHelper::MoveLeft()
{
    // Left is the positive direction: a step of 0.1 gives 0.1 here and -0.1 in MoveRight.
    emit MoveLeftRight(static_cast<float>(moveStep->value()));
}

void BracketPositionHelper::MoveRight()
{
    emit MoveLeftRight(-static_cast<float>(moveStep->value()));
}

} // namespace Components
} // namespace Mivo
