#include "measurements/planetoplanemeasurement.h"

namespace Mivo {
namespace Measurements {

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PlaneToPlaneMeasurement::~PlaneToPlaneMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
