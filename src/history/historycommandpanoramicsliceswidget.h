#pragma once

#include "history/historycommand.h"
#include "history/historypanoramicsliceswidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of the panoramic slices view's state record, exchanged whole.
class HistoryCommandPanoramicSlicesWidget : public HistoryCommand
{
public:
    // record null: copy the target's current record.
    HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind, HistoryPanoramicSlicesWidgetTarget* target, const PanoramicViewRecord* record = nullptr);
    ~HistoryCommandPanoramicSlicesWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const PanoramicViewRecord& GetRecord() const { return record; }

private:
    int kind;
    HistoryPanoramicSlicesWidgetTarget* target;
    PanoramicViewRecord record;
};

} // namespace Components
} // namespace History
} // namespace Mivo
