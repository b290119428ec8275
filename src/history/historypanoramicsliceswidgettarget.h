/*
 * Gives the panoramic slices command writable access to a view's record, on top of the shared
 * after-exchange notification.
 */
#pragma once

#include "history/historypanoramicrecord.h"
#include "history/historyviewrecordtarget.h"

namespace Mivo {
namespace History {
namespace Components {

class HistoryPanoramicSlicesWidgetTarget : public HistoryViewRecordTarget
{
public:
    virtual PanoramicViewRecord& GetHistoryPanoramicRecord() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
