/*
 * Keeps three flags in one static record, written and queried by Qt key code. The setter and the
 * query each have their own switch, so a further key needs a case in both.
 */
#include "utils/modifierkeysstate.h"

#include <Qt>

namespace Mivo {
namespace Utils {

ModifierKeysState& GetModifierKeysState()
{
    // Starts with all flags false; callers get a reference and can also change the flags directly.
    static ModifierKeysState state;
    return state;
}

void SetModifierKeyPressed(int key, bool held)
{
    ModifierKeysState& state = GetModifierKeysState();
    switch (key) {
    case Qt::Key_Shift:
        state.shift = held;
        break;
    case Qt::Key_Control:
        state.control = held;
        break;
    case Qt::Key_Alt:
        state.alt = held;
        break;
    default:
        break;
    }
}

bool IsModifierKeyPressed(int key)
{
    const ModifierKeysState& state = GetModifierKeysState();
    switch (key) {
    case Qt::Key_Shift:
        return state.shift;
    case Qt::Key_Control:
        return state.control;
    case Qt::Key_Alt:
        return state.alt;
    default:
        return false;
    }
}

} // namespace Utils
} // namespace Mivo
