#pragma once

namespace Mivo {
namespace History {
namespace Components {

// Common ending of the slice and panoramic view commands: after an exchange the view
// tells its parent layout to update its components (when it has one) and repaints.
class HistoryViewRecordTarget
{
public:
    virtual ~HistoryViewRecordTarget() = default;
    virtual void OnHistoryViewRecordExchanged() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
