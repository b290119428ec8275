#pragma once

#include "history/glviewstate.h"
#include "history/historyupdatecounter.h"

namespace Mivo {
namespace History {
namespace Components {

// What the view-state command needs of a GL view; the view implements it.
class HistoryGLWidgetTarget
{
public:
    virtual ~HistoryGLWidgetTarget() = default;
    virtual ::Mivo::Components::GLViewState& GetHistoryViewState() = 0;
    virtual HistoryUpdateCounter& GetHistoryUpdateCounter() = 0;
    // Called after an exchange once the view's counter is back at zero.
    virtual void OnHistoryViewStateExchanged() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
