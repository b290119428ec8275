#pragma once
// One keyboard shortcut of the settings' shortcut table.
#include <QString>

#include <cstdint>

namespace Mivo {
namespace ApplicationSettings {

// Key sequence in the toolkit's portable text form ("Ctrl+Alt+O"; empty for none) and the
// group it belongs to: groups 0 and 1 are listed in the shortcuts dialog and stored in the
// settings file, group 2 is fixed and never stored.
struct ShortcutEntry
{
    QString keys;
    int32_t membership = 0;
};

} // namespace ApplicationSettings
} // namespace Mivo
