#pragma once

#include "studies/customviewlayout.h"

namespace Mivo {
namespace History {
namespace Components {

// What the custom-layout command needs of the study that holds the record.
class HistoryCustomViewWidgetTarget
{
public:
    virtual ~HistoryCustomViewWidgetTarget() = default;
    virtual Studies::CustomViewLayout& GetHistoryCustomViewRecord() = 0;
    // The study's repaint request.
    virtual void RequestRepaint() = 0;
    // The study's notification on which the current layout turns one cell's 3D view to the
    // direction of its slot.
    virtual void NotifyCustomViewCellChanged(int cell) = 0;
    // The study's notification on which the custom layout refreshes its cells.
    virtual void NotifyCustomViewChanged() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
