/*
 * Exchanges the study's custom view record with a stored copy, then requests a repaint and
 * announces the change. There is no kind to select here: a null study is the one case in which
 * Swap and AfterSwap do nothing.
 */
#include "history/historycommandcustomviewwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandCustomViewWidget::HistoryCommandCustomViewWidget(HistorySet* set, const CustomViewRecord* record_,
                                                               HistoryCustomViewWidgetTarget* study_)
    : HistoryCommand(set), study(study_)
{
    // A record passed in wins over the study's current one; with neither, the member keeps its
    // default-constructed value.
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
    study->NotifyCustomViewChanged();
}

void HistoryCommandCustomViewWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
