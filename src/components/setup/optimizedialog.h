#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QSpinBox;

namespace Mivo {
namespace Components {

// Asks for the three parameters of a mesh optimisation. It only collects values: the
// creating panel sets the defaults, runs it and reads the boxes, which are public for that.
class OptimizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptimizeDialog(QWidget* parent);

    QSpinBox* faceThreshold;
    QDoubleSpinBox* minTriangleEdge;
    QDoubleSpinBox* minAngle;
    QDialogButtonBox* buttons;
};

} // namespace Components
} // namespace Mivo
