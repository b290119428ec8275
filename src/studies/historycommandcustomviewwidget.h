#pragma once

#include "history/historycommand.h"
#include "studies/historycustomviewwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of a study's custom layout, exchanged whole; it has no kind.
class HistoryCommandCustomViewWidget : public HistoryCommand
{
public:
    // record null: copy the study's current record.
    HistoryCommandCustomViewWidget(HistorySet* set, const Studies::CustomViewLayout* record,
                                   HistoryCustomViewWidgetTarget* study);
    ~HistoryCommandCustomViewWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    const Studies::CustomViewLayout& GetRecord() const { return record; }

private:
    HistoryCustomViewWidgetTarget* study;
    Studies::CustomViewLayout record;
};

} // namespace Components
} // namespace History
} // namespace Mivo
