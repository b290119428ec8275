/*
 * Exchanges a GL view's state with the stored copy inside an update bracket. BeforeSwap raises the
 * view's update counter and AfterSwap lowers it, so each needs the other. Both test the same view
 * and kind, which keeps the counter balanced.
 */
#include "history/historycommandglwidget.h"

#include <utility>

#include "history/historyglwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandGLWidget::HistoryCommandGLWidget(HistorySet* set, int kind_, HistoryGLWidgetTarget* view_,
                                               const ::Mivo::Components::GLViewState& state_)
    : HistoryCommand(set), kind(kind_), view(view_), state(state_)
{
}

HistoryCommandGLWidget::~HistoryCommandGLWidget() = default;

void HistoryCommandGLWidget::BeforeSwap()
{
    if (view && kind == 0)
        view->GetHistoryUpdateCounter().Increment();
}

void HistoryCommandGLWidget::Swap()
{
    if (view && kind == 0)
        std::swap(state, view->GetHistoryViewState());
}

void HistoryCommandGLWidget::AfterSwap()
{
    if (!view || kind != 0)
        return;
    HistoryUpdateCounter& counter = view->GetHistoryUpdateCounter();
    counter.Decrement();
    // If an enclosing update is still open, the view is not told here.
    if (!counter.IsUpdating())
        view->OnHistoryViewStateExchanged();
}

void HistoryCommandGLWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
