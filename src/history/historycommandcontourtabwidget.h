#pragma once

#include "history/historycommand.h"
#include "history/historycontourtabwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of the contour panel's selection; the active Geometry's copy follows.
class HistoryCommandContourTabWidget : public HistoryCommand
{
public:
    // selection null: copy the panel's current selection.
    HistoryCommandContourTabWidget(HistorySet* set, int kind, HistoryContourTabWidgetTarget* panel,
                                   HistoryContourTabStudyTarget* study,
                                   const ContourTabSelection* selection = nullptr);
    ~HistoryCommandContourTabWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const ContourTabSelection& GetSelection() const { return selection; }

private:
    int kind;
    HistoryContourTabWidgetTarget* panel;
    HistoryContourTabStudyTarget* study;
    ContourTabSelection selection;
};

} // namespace Components
} // namespace History
} // namespace Mivo
