#pragma once

#include "history/baseviewwidgetstate.h"
#include "history/historycommand.h"

namespace Mivo {
namespace Studies {
class Study;
}
namespace History {
namespace Components {

class HistoryBaseViewWidgetTarget;

// Undo record of a view layout's state record (focus and display flags), exchanged whole.
class HistoryCommandBaseViewWidget : public HistoryCommand
{
public:
    HistoryCommandBaseViewWidget(HistorySet* set, int kind, HistoryBaseViewWidgetTarget* layout,
                                 const ::Mivo::Components::BaseViewWidgetState& state);
    // The stereo switch carries the study whose vertex buffers follow the colour factors.
    HistoryCommandBaseViewWidget(HistorySet* set, Studies::Study* study, int kind,
                                 HistoryBaseViewWidgetTarget* layout,
                                 const ::Mivo::Components::BaseViewWidgetState& state);
    ~HistoryCommandBaseViewWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const ::Mivo::Components::BaseViewWidgetState& GetState() const { return state; }

private:
    // Kinds 0 and 1 exchange the same record; any other kind does nothing.
    bool ActsOnKind() const { return kind == 0 || kind == 1; }

    Studies::Study* study;
    int kind;
    HistoryBaseViewWidgetTarget* layout;
    ::Mivo::Components::BaseViewWidgetState state;
    bool stereoChanged;
};

} // namespace Components
} // namespace History
} // namespace Mivo
