#pragma once
// The process-wide record of held modifier keys. The 3D view keeps it current (key press
// and release of Shift, Control and Alt, and every mouse event); scene operations,
// measurement placing and bracket editing read it. User-interface thread only.

namespace Mivo {
namespace Utils {

struct ModifierKeysState
{
    bool shift = false;
    bool control = false;
    bool alt = false;
};

ModifierKeysState& GetModifierKeysState();
// The Qt key codes of Shift, Control and Alt set their flag; other codes are ignored.
void SetModifierKeyPressed(int key, bool held);
// The flag of Shift, Control or Alt; false for any other key code.
bool IsModifierKeyPressed(int key);

} // namespace Utils
} // namespace Mivo
