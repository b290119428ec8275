#include "arches/fiorelliarch.h"

namespace Mivo {
namespace Arches {

FiorelliArch::FiorelliArch(Geometry::Geometry* geometry) : geometry(geometry) {}

FiorelliArch& FiorelliArch::operator=(const FiorelliArch& other)
{
    if (this == &other)
        return *this;
    upperPoints = other.upperPoints;
    lowerPoints = other.lowerPoints;
    for (int i = 0; i < 4; ++i) {
        indexedPoints[i] = other.indexedPoints[i];
        for (int j = 0; j < 8; ++j)
            toothParameters[i][j] = other.toothParameters[i][j];
    }
    return *this;
}

bool FiorelliArch::IsValid() const
{
    return !upperPoints.empty() || !lowerPoints.empty();
}

} // namespace Arches
} // namespace Mivo
