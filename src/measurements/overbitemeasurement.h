#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/anglemeasurement.h"

namespace Mivo {
namespace Measurements {

// The vertical overlap of the incisors, kept in the angle measurement's record.
class OverbiteMeasurement : public AngleMeasurement
{
public:
    explicit OverbiteMeasurement(Geometry::Geometry* geometry);
    OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~OverbiteMeasurement() override;
};

} // namespace Measurements
} // namespace Mivo
