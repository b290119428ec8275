#pragma once

#include "components/widgets/doublespinbox.h"

namespace Mivo {
namespace Components {

// The card's double spin box. It behaves as the program's other double spin boxes: a change
// is reported through valueChanged(double, bool) only when the value really moved (by more
// than 1e-5), arrow and mouse steps at once, typed values once editing is finished; the flag
// is true for the first report after the box gained focus.
class RussianDoubleSpinBox : public DoubleSpinBox
{
    Q_OBJECT

public:
    explicit RussianDoubleSpinBox(QWidget* parent = nullptr) : DoubleSpinBox(parent) {}
};

} // namespace Components
} // namespace Mivo
