#pragma once

#include <cstdint>

#include "history/historyviewrecordtarget.h"

namespace Mivo {
namespace History {
namespace Components {

// A DICOM slice view's slice record: three blocks and the slice number.
struct DICOMSliceRecord
{
    double position[3] = {0.0, 0.0, 0.0};
    double direction[3] = {0.0, 0.0, 1.0};
    double zoomAndPan[3] = {1.0, 0.0, 0.0};
    int32_t slice = 0;
};

class HistoryDICOMWidgetTarget : public HistoryViewRecordTarget
{
public:
    virtual DICOMSliceRecord& GetHistorySliceRecord() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
