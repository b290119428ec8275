#include "measurements/analyse.h"

#include "geometry/geometry.h"
#include "measurements/measurement.h"

#include <cmath>

namespace Mivo {
namespace Measurements {

Analyse::Analyse(Geometry::Geometry* geometry) : geometry(geometry) {}

Analyse::~Analyse() = default;

bool Analyse::PickPoint(float, float, float*, const Math::Matrix&, Math::GeometryObjectPoint*)
{
    return false;
}

bool Analyse::IsToothMeasurementComplete(int id)
{
    Measurement* measurement = geometry ? geometry->GetToothMeasurement(id) : nullptr;
    return measurement && measurement->IsComplete();
}

float Analyse::GetToothMeasurementValue(int id)
{
    Measurement* measurement = geometry ? geometry->GetToothMeasurement(id) : nullptr;
    if (!measurement || !measurement->IsComplete())
        return 0.0f;
    return measurement->GetValue();
}

float Analyse::GetToothMeasurementPlanarDistance(int id)
{
    Measurement* measurement = geometry ? geometry->GetToothMeasurement(id) : nullptr;
    if (!measurement)
        return 0.0f;
    return measurement->GetPlanarDistance();
}

} // namespace Measurements
} // namespace Mivo
