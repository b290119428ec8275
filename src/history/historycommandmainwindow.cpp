#include "history/historycommandmainwindow.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandMainWindow::HistoryCommandMainWindow(HistorySet* set, int kind_, HistoryMainWindowTarget* window_,
                                                   const MainWindowLayoutPair* pair_)
    : HistoryCommand(set), kind(kind_), window(window_)
{
    if (pair_)
        pair = *pair_;
    else if (window)
        pair = window->GetHistoryLayoutPair();
}

HistoryCommandMainWindow::~HistoryCommandMainWindow() = default;

void HistoryCommandMainWindow::BeforeSwap() {}

void HistoryCommandMainWindow::Swap()
{
    if (!window || (kind != 0 && kind != 1))
        return;
    MainWindowLayoutPair& live = window->GetHistoryLayoutPair();
    std::swap(pair, live);
    if (kind == 1) {
        // The switch itself stores the layout as current; it must see the earlier one
        // as current so that it really changes the page.
        ::Mivo::Components::BaseViewWidget* restored = live.layout;
        live.layout = pair.layout;
        window->SwitchToLayout(restored);
        window->UpdateActions();
    }
}

void HistoryCommandMainWindow::AfterSwap()
{
    if (window && kind == 0)
        window->UpdateActions();
}

void HistoryCommandMainWindow::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
