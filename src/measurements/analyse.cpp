#include "measurements/analyse.h"

#include "geometry/geometry.h"
#include "math/point.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"

#include <cmath>

namespace Mivo {
namespace Measurements {

namespace {

// The scene's tooth measurement of that id when it has one. Reading a value must not add the
// record (the scene's own lookup makes a missing one): a report or a preview would change
// the study.
Measurement* ExistingToothMeasurement(Geometry::Geometry* geometry, int id)
{
    if (!geometry)
        return nullptr;
    const auto found = Measurements::ItemsOf(geometry).toothMeasurements.find(id);
    return found == Measurements::ItemsOf(geometry).toothMeasurements.end() ? nullptr : found->second;
}

} // namespace

Analyse::Analyse(Geometry::Geometry* geometry) : geometry(geometry) {}

Analyse::~Analyse() = default;

bool Analyse::PickPoint(float, float, float*, const Math::Matrix&, Math::GeometryObjectPoint*)
{
    return false;
}

bool Analyse::IsToothMeasurementComplete(int id)
{
    Measurement* measurement = ExistingToothMeasurement(geometry, id);
    return measurement && measurement->IsComplete();
}

float Analyse::GetToothMeasurementValue(int id)
{
    Measurement* measurement = ExistingToothMeasurement(geometry, id);
    if (!measurement || !measurement->IsComplete())
        return 0.0f;
    return measurement->GetValue();
}

float Analyse::GetToothMeasurementPlanarDistance(int id)
{
    auto* measurement =
        dynamic_cast<PointToPointMeasurement*>(ExistingToothMeasurement(geometry, id));
    if (!measurement)
        return 0.0f;
    Math::Point first;
    Math::Point second;
    if (!measurement->GetPoint(0, first) || !measurement->GetPoint(1, second))
        return 0.0f;
    first.z = 0.0f;
    second.z = 0.0f;
    return (first - second).Length();
}

bool Analyse::AreToothMeasurementsComplete(std::initializer_list<int> ids)
{
    for (int id : ids)
        if (!IsToothMeasurementComplete(id))
            return false;
    return true;
}

float Analyse::SumToothMeasurementValues(std::initializer_list<int> ids)
{
    float sum = 0.0f;
    for (int id : ids)
        sum += GetToothMeasurementValue(id);
    return sum;
}

} // namespace Measurements
} // namespace Mivo
