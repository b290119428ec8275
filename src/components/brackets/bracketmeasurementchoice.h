#pragma once

#include <QAbstractButton>

namespace Mivo {
namespace Components {
// The routine that both measurement choice windows run behind their seven slots.
namespace BracketMeasurementChoice {

// 1..7 for the first checked of A1, A2, B, C, D1, D2, E (the later ones are not asked);
// 0 when none is checked.
inline int FromButtons(const QAbstractButton* const (&buttons)[7])
{
    for (int i = 0; i < 7; ++i) {
        if (buttons[i] && buttons[i]->isChecked())
            return i + 1;
    }
    return 0;
}

} // namespace BracketMeasurementChoice
} // namespace Components
} // namespace Mivo
