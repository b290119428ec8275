/*
 * Keeps a copy of a panoramic record and trades it with the target's live one, so the same command
 * serves undo and redo in turn. Only kind 0 swaps and notifies, and a null target makes both steps
 * do nothing.
 */
#include "history/historycommandpanoramicsliceswidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandPanoramicSlicesWidget::HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind_, HistoryPanoramicSlicesWidgetTarget* target_, const PanoramicViewRecord* record_)
    : HistoryCommand(set), kind(kind_), target(target_)
{
    // With neither a record nor a target, record keeps its default values.
    if (record_)
        record = *record_;
    else if (target)
        record = target->GetHistoryPanoramicRecord();
}

HistoryCommandPanoramicSlicesWidget::~HistoryCommandPanoramicSlicesWidget() = default;

void HistoryCommandPanoramicSlicesWidget::BeforeSwap() {}

void HistoryCommandPanoramicSlicesWidget::Swap()
{
    if (target && kind == 0)
        std::swap(record, target->GetHistoryPanoramicRecord());
}

void HistoryCommandPanoramicSlicesWidget::AfterSwap()
{
    if (target && kind == 0)
        target->OnHistoryViewRecordExchanged();
}

void HistoryCommandPanoramicSlicesWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
