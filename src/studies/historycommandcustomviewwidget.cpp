#include "studies/historycommandcustomviewwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandCustomViewWidget::HistoryCommandCustomViewWidget(HistorySet* set,
                                                               const Studies::CustomViewLayout* record_,
                                                               HistoryCustomViewWidgetTarget* study_)
    : HistoryCommand(set), study(study_)
{
    if (record_)
        record = *record_;
    else if (study)
        record = study->GetHistoryCustomViewRecord();
}

HistoryCommandCustomViewWidget::~HistoryCommandCustomViewWidget() = default;

void HistoryCommandCustomViewWidget::BeforeSwap() {}

void HistoryCommandCustomViewWidget::Swap()
{
    if (study)
        std::swap(record, study->GetHistoryCustomViewRecord());
}

void HistoryCommandCustomViewWidget::AfterSwap()
{
    if (!study)
        return;
    study->RequestRepaint();
    // A refill of the cells does not turn their views; the cells whose direction came back
    // are turned here, so the views agree with the restored record.
    const Studies::CustomViewLayout& now = study->GetHistoryCustomViewRecord();
    for (int cell = 0; cell < Studies::CustomViewLayout::kSlots; ++cell) {
        const int slot = Studies::CustomViewLayout::SlotOfCell(cell);
        if (now.viewDirections[slot] != record.viewDirections[slot])
            study->NotifyCustomViewCellChanged(cell);
    }
    study->NotifyCustomViewChanged();
}

void HistoryCommandCustomViewWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
