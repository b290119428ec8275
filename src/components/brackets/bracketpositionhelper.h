#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QPushButton;

namespace Mivo {
namespace Components {

// Moves and turns the active bracket in fixed steps: a move step, a rotation step and six
// buttons that report the step with its sign.
class BracketPositionHelper : public QWidget
{
    Q_OBJECT

public:
    explicit BracketPositionHelper(QWidget* parent = nullptr);

    QDoubleSpinBox* GetMoveStepEdit() const { return moveStep; }
    QDoubleSpinBox* GetRotationStepEdit() const { return rotationStep; }

signals:
    void Rotate(float step);
    void MoveUpDown(float step);
    void MoveLeftRight(float step);

public slots:
    void RotateCWClickedSlot();
    void RotateCCWClickedSlot();
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();

private:
    QDoubleSpinBox* moveStep;
    QDoubleSpinBox* rotationStep;
};

} // namespace Components
} // namespace Mivo
