#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

Measurement::Measurement(Geometry::Geometry* geometry) : visible(true), unavailable(false), geometry(geometry)
{
}

Measurement::~Measurement() = default;

bool Measurement::IsComplete() const
{
    return unavailable;
}

bool Measurement::IsDefined() const
{
    return IsComplete();
}

float Measurement::GetValue() const
{
    return 0.0f;
}

float Measurement::GetPlanarDistance() const
{
    return 0.0f;
}

bool Measurement::GetPoint(int, Math::Point&) const
{
    return false;
}

void Measurement::ClearFlags(History::HistorySet*) {}

void Measurement::ResetPoints(History::HistorySet*) {}

} // namespace Measurements
} // namespace Mivo
