/*
 * Stores one panoramic view record and swaps it with the live record its target hands out by
 * reference; the replaced state stays here, so swapping twice restores the starting point. Kinds
 * other than 0 hold a record but exchange nothing.
 */
#include "history/historycommandpanoramicwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandPanoramicWidget::HistoryCommandPanoramicWidget(HistorySet* set, int kind_, HistoryPanoramicWidgetTarget* target_, const PanoramicViewRecord* record_)
    : HistoryCommand(set), kind(kind_), target(target_)
{
    if (record_)
        record = *record_;
    else if (target)
        record = target->GetHistoryPanoramicRecord();
}

HistoryCommandPanoramicWidget::~HistoryCommandPanoramicWidget() = default;

void HistoryCommandPanoramicWidget::BeforeSwap() {}

void HistoryCommandPanoramicWidget::Swap()
{
    if (target && kind == 0)
        std::swap(record, target->GetHistoryPanoramicRecord());
}

void HistoryCommandPanoramicWidget::AfterSwap()
{
    // Reached only after the whole set has swapped.
    if (target && kind == 0)
        target->OnHistoryViewRecordExchanged();
}

void HistoryCommandPanoramicWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
