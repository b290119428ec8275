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
    // The slice view's own values beside the plane: the sampling steps across and down while
    // the view is dragged, a first flag, the plane source (set: the current curve axis, clear:
    // the third axis) and the sharpening taken from the application settings when the record
    // was made.
    int32_t values[2] = {2, 2};
    uint8_t flag = 0;
    uint8_t currentAxis = 1;
    uint8_t setting = 0;
};

class HistoryDICOMWidgetTarget : public HistoryViewRecordTarget
{
public:
    virtual DICOMSliceRecord& GetHistorySliceRecord() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
