#pragma once

#include <cstdint>

class QWidget;

namespace Mivo {
namespace History {
namespace Components {

// The DICOM layout's mode and the picture widget it shows.
struct DICOMViewLayoutPair
{
    int32_t mode = 0;
    QWidget* shownWidget = nullptr;
};

// What the DICOM-layout command needs of the layout.
class HistoryDICOMViewWidgetTarget
{
public:
    virtual ~HistoryDICOMViewWidgetTarget() = default;
    virtual DICOMViewLayoutPair& GetHistoryLayoutPair() = 0;
    // Re-arranges the layout for the mode with the given picture widget; returns the
    // widget that was shown before.
    virtual QWidget* ArrangeForMode(int32_t mode, QWidget* pictureWidget) = 0;
    // Emits UpdateComponents and repaints the layout.
    virtual void OnHistoryLayoutExchanged() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
