/*
 * Exchanges a layout's live state with the stored one, so the same Swap serves undo and redo. Swap
 * also records whether the stereo setting differs, and AfterSwap passes that flag and the study on
 * to the layout, so Swap has to run first. Without a layout, or for a kind that is not acted on,
 * both do nothing.
 */
#include "history/historycommandbaseviewwidget.h"

#include <utility>

#include "history/historybaseviewwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandBaseViewWidget::HistoryCommandBaseViewWidget(
    HistorySet* set, int kind_, HistoryBaseViewWidgetTarget* layout_,
    const ::Mivo::Components::BaseViewWidgetState& state_)
    : HistoryCommandBaseViewWidget(set, nullptr, kind_, layout_, state_)
{
}

HistoryCommandBaseViewWidget::HistoryCommandBaseViewWidget(
    HistorySet* set, Studies::Study* study_, int kind_, HistoryBaseViewWidgetTarget* layout_,
    const ::Mivo::Components::BaseViewWidgetState& state_)
    : HistoryCommand(set), study(study_), kind(kind_), layout(layout_), state(state_), stereoChanged(false)
{
}

HistoryCommandBaseViewWidget::~HistoryCommandBaseViewWidget() = default;

void HistoryCommandBaseViewWidget::BeforeSwap() {}

void HistoryCommandBaseViewWidget::Swap()
{
    if (!layout || !ActsOnKind())
        return;
    ::Mivo::Components::BaseViewWidgetState& live = layout->GetHistoryLayoutState();
    // Inequality is symmetric, so undoing and redoing the same difference both report a change.
    stereoChanged = live.stereo != state.stereo;
    std::swap(state, live);
}

void HistoryCommandBaseViewWidget::AfterSwap()
{
    if (layout && ActsOnKind())
        layout->OnHistoryLayoutStateExchanged(stereoChanged, study);
}

void HistoryCommandBaseViewWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
