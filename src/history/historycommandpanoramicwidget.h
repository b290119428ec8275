#pragma once

#include "history/historycommand.h"
#include "history/historypanoramicwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of the panoramic view's state record, exchanged whole.
class HistoryCommandPanoramicWidget : public HistoryCommand
{
public:
    // record null: copy the target's current record.
    HistoryCommandPanoramicWidget(HistorySet* set, int kind, HistoryPanoramicWidgetTarget* target, const PanoramicViewRecord* record = nullptr);
    ~HistoryCommandPanoramicWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const PanoramicViewRecord& GetRecord() const { return record; }

private:
    int kind;
    HistoryPanoramicWidgetTarget* target;
    PanoramicViewRecord record;
};

} // namespace Components
} // namespace History
} // namespace Mivo
