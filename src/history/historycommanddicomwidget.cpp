/*
 * Exchanges a slice view's record with the stored copy and afterwards tells the view that its
 * record changed. Each Swap leaves the replaced record in the command, ready for the opposite
 * step. Both steps need a target and kind 0.
 */
#include "history/historycommanddicomwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandDICOMWidget::HistoryCommandDICOMWidget(HistorySet* set, int kind_, HistoryDICOMWidgetTarget* target_, const DICOMSliceRecord* record_)
    : HistoryCommand(set), kind(kind_), target(target_)
{
    if (record_)
        record = *record_;
    else if (target)
        record = target->GetHistorySliceRecord();
}

HistoryCommandDICOMWidget::~HistoryCommandDICOMWidget() = default;

void HistoryCommandDICOMWidget::BeforeSwap() {}

void HistoryCommandDICOMWidget::Swap()
{
    if (target && kind == 0)
        std::swap(record, target->GetHistorySliceRecord());
}

void HistoryCommandDICOMWidget::AfterSwap()
{
    if (target && kind == 0)
        target->OnHistoryViewRecordExchanged();
}

void HistoryCommandDICOMWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
