#pragma once

#include "history/historyset.h"

namespace Mivo {
namespace History {

// A set made on the stack for one edit. Its commands go to the history manager's
// current set; when the outermost command set ends, the current set becomes one
// undo step and the change kinds raised meanwhile are delivered once each.
class CommandsSet : public HistorySet
{
public:
    explicit CommandsSet(bool record = true);
    ~CommandsSet() override;

    void Add(HistoryCommand* command) override;
    void NotifyChange0() override;
    void NotifyChange1() override;
    void NotifyChange2() override;
    void NotifyChange3() override;
    void NotifyChange4() override;
    void NotifyChange5() override;
    void NotifyChange6() override;

    // Undoes and drops everything recorded into the current set so far.
    void Cancel();
    bool IsRecording() const { return record; }

    static int32_t GetNestingDepth();

protected:
    bool record;
    static int32_t nestingDepth;
};

} // namespace History
} // namespace Mivo
