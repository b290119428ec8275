#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/anglemeasurement.h"

namespace Mivo {
namespace Measurements {

// The horizontal overlap of the incisors, kept in the angle measurement's record.
class OverjetMeasurement : public AngleMeasurement
{
public:
    explicit OverjetMeasurement(Geometry::Geometry* geometry);
    OverjetMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~OverjetMeasurement() override;
};

} // namespace Measurements
} // namespace Mivo
