#pragma once

#include "history/historycommand.h"
#include "history/historydicomwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of a DICOM slice view's slice record, exchanged whole.
class HistoryCommandDICOMWidget : public HistoryCommand
{
public:
    // record null: copy the target's current record.
    HistoryCommandDICOMWidget(HistorySet* set, int kind, HistoryDICOMWidgetTarget* target, const DICOMSliceRecord* record = nullptr);
    ~HistoryCommandDICOMWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const DICOMSliceRecord& GetRecord() const { return record; }

private:
    int kind;
    HistoryDICOMWidgetTarget* target;
    DICOMSliceRecord record;
};

} // namespace Components
} // namespace History
} // namespace Mivo
