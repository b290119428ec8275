#pragma once

#include "history/historycommand.h"
#include "history/historymainwindowtarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of the main window's current layout. Kind 0 exchanges the pair and
// rebuilds the actions; kind 1 (a layout switch) also shows the restored layout.
class HistoryCommandMainWindow : public HistoryCommand
{
public:
    // pair null: copy the window's current pair.
    HistoryCommandMainWindow(HistorySet* set, int kind, HistoryMainWindowTarget* window,
                             const MainWindowLayoutPair* pair = nullptr);
    ~HistoryCommandMainWindow() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const MainWindowLayoutPair& GetPair() const { return pair; }

private:
    int kind;
    HistoryMainWindowTarget* window;
    MainWindowLayoutPair pair;
};

} // namespace Components
} // namespace History
} // namespace Mivo
