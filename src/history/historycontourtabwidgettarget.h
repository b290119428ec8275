#pragma once

#include <cstdint>

namespace Mivo {
namespace History {
namespace Components {

// The contour panel's current selection.
struct ContourTabSelection
{
    int32_t first = 0;
    int32_t second = 0;
};

// What the contour-panel command needs of the panel.
class HistoryContourTabWidgetTarget
{
public:
    virtual ~HistoryContourTabWidgetTarget() = default;
    virtual ContourTabSelection& GetHistoryContourSelection() = 0;
};

// What the contour-panel command needs of the study beside the panel.
class HistoryContourTabStudyTarget
{
public:
    virtual ~HistoryContourTabStudyTarget() = default;
    // The active Geometry keeps its own copy of the panel's first value.
    virtual void SetActiveGeometryContourSelection(int32_t value) = 0;
    // The study's first notification (reaches the main window as UpdateActions).
    virtual void NotifyFirst() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
