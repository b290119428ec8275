#include "measurements/pointtopointmeasurement.h"

#include "history/historycommandpointtopointmeasurement.h"
#include "history/historyset.h"

namespace Mivo {
namespace Measurements {

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

PointToPointMeasurement::~PointToPointMeasurement() = default;

void PointToPointMeasurement::SetPointObjects(int32_t first, int32_t second, History::HistorySet* set)
{
    if (set)
        set->Add(new History::Measurements::HistoryCommandPointToPointMeasurement(set, 0, geometry, this,
                                                                                  nullptr));
    const int32_t codes[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        data.points[i].typeCode = codes[i];
        data.points[i].point = Math::Point(0.0f, 0.0f, 0.0f);
        data.points[i].faceIndex = 0;
        data.pointSet[i] = false;
    }
}

bool PointToPointMeasurement::IsDefined() const
{
    return (data.pointSet[0] && data.pointSet[1]) || unavailable;
}

} // namespace Measurements
} // namespace Mivo
