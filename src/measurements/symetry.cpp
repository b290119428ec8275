#include "measurements/symetry.h"

#include "math/geometryobjectpoint.h"

namespace Mivo {
namespace Measurements {

Symetry::Symetry(Geometry::Geometry* geometry) : geometry(geometry), resultValid(false) {}

Symetry::~Symetry()
{
    Clear();
}

void Symetry::Clear()
{
    for (auto* list : {&axisPoints, &upperPoints, &lowerPoints}) {
        for (Math::GeometryObjectPoint* point : *list)
            delete point;
        list->clear();
    }
    resultValid = false;
}

} // namespace Measurements
} // namespace Mivo
