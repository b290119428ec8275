#pragma once

#include "history/glviewstate.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Components {

class HistoryGLWidgetTarget;

// Undo record of a GL view's view state: a full copy exchanged with the view's own.
class HistoryCommandGLWidget : public HistoryCommand
{
public:
    HistoryCommandGLWidget(HistorySet* set, int kind, HistoryGLWidgetTarget* view,
                           const ::Mivo::Components::GLViewState& state);
    ~HistoryCommandGLWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const ::Mivo::Components::GLViewState& GetState() const { return state; }

private:
    int kind;
    HistoryGLWidgetTarget* view;
    ::Mivo::Components::GLViewState state;
};

} // namespace Components
} // namespace History
} // namespace Mivo
