/*
 * Exchanges the panel's contour selection with the stored one and pushes the first part of the
 * restored selection to the study. AfterSwap then has the study send its notification, once both
 * sides already agree. The study is optional for the exchange itself, but without it nobody is
 * notified.
 */
#include "history/historycommandcontourtabwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandContourTabWidget::HistoryCommandContourTabWidget(HistorySet* set, int kind_,
                                                               HistoryContourTabWidgetTarget* panel_,
                                                               HistoryContourTabStudyTarget* study_,
                                                               const ContourTabSelection* selection_)
    : HistoryCommand(set), kind(kind_), panel(panel_), study(study_)
{
    if (selection_)
        selection = *selection_;
    else if (panel)
        selection = panel->GetHistoryContourSelection();
}

HistoryCommandContourTabWidget::~HistoryCommandContourTabWidget() = default;

void HistoryCommandContourTabWidget::BeforeSwap() {}

void HistoryCommandContourTabWidget::Swap()
{
    if (!panel || kind != 0)
        return;
    ContourTabSelection& live = panel->GetHistoryContourSelection();
    std::swap(selection, live);
    // live refers to the panel's own selection, so after the exchange live.first is the restored
    // value and no longer the replaced one.
    if (study)
        study->SetActiveGeometryContourSelection(live.first);
}

void HistoryCommandContourTabWidget::AfterSwap()
{
    if (panel && study && kind == 0)
        study->NotifyFirst();
}

void HistoryCommandContourTabWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
