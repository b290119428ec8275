#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// Placeholders until the segmentation operations land: each reports a failure or does nothing.
bool Geometry::RecreateToothContours(History::HistorySet*, bool)
{
    return false;
}

bool Geometry::ToothSegmentation(std::wstring&, History::HistorySet*)
{
    return false;
}

void Geometry::StartSemiAutomaticSetup(int, int) {}

void Geometry::UpdateStoredVisibility() {}

void Geometry::PreviousRequiredStep() {}

} // namespace Geometry
} // namespace Mivo
