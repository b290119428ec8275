#pragma once

#include "geometry/geometry.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Arches {

// The scene's measurement of a tooth when it has one, else null. The arches only read
// widths: the scene's own getter makes an empty measurement on first use, which would add
// records to the study whenever a panel or a drawing asked.
inline Measurements::Measurement* FindToothMeasurement(Geometry::Geometry* scene, int32_t index)
{
    if (!scene)
        return nullptr;
    const auto found = Measurements::ItemsOf(scene).toothMeasurements.find(index);
    return found != Measurements::ItemsOf(scene).toothMeasurements.end() ? found->second : nullptr;
}

} // namespace Arches
} // namespace Mivo
