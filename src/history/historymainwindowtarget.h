#pragma once

#include <cstdint>

namespace Mivo {
namespace Components {
class BaseViewWidget;
}
}

namespace Mivo {
namespace History {
namespace Components {

// The main window's current view layout and the value stored beside it.
struct MainWindowLayoutPair
{
    ::Mivo::Components::BaseViewWidget* layout = nullptr;
    int32_t value = 0;
};

// What the main-window command needs of the main window.
class HistoryMainWindowTarget
{
public:
    virtual ~HistoryMainWindowTarget() = default;
    virtual MainWindowLayoutPair& GetHistoryLayoutPair() = 0;
    // The layout switch: stores the layout as current, shows its page, refreshes it.
    virtual void SwitchToLayout(::Mivo::Components::BaseViewWidget* layout) = 0;
    virtual void UpdateActions() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
