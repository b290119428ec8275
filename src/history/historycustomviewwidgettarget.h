#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace History {
namespace Components {

// The custom layout a study holds: a grid of cells, each naming the view it shows.
struct CustomViewRecord
{
    int32_t rows = 1;
    int32_t columns = 1;
    std::vector<int32_t> cellViews;

    bool operator==(const CustomViewRecord& o) const
    {
        return rows == o.rows && columns == o.columns && cellViews == o.cellViews;
    }
};

// What the custom-layout command needs of the study that holds the record.
class HistoryCustomViewWidgetTarget
{
public:
    virtual ~HistoryCustomViewWidgetTarget() = default;
    virtual CustomViewRecord& GetHistoryCustomViewRecord() = 0;
    // The study's repaint request (GeometryObserver callback 1).
    virtual void RequestRepaint() = 0;
    // The study's notification on which the custom layout refreshes its cells.
    virtual void NotifyCustomViewChanged() = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
