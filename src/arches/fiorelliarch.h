#pragma once

#include "math/point.h"

#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Arches {

// The arch built from the tooth widths (held by value in the scene).
class FiorelliArch
{
public:
    explicit FiorelliArch(Geometry::Geometry* geometry);

    // Copies the point lists of another arch; the owning scene stays.
    FiorelliArch& operator=(const FiorelliArch& other);
    bool IsValid() const;

    Geometry::Geometry* geometry;
    std::vector<Math::Point> upperPoints;
    std::vector<Math::Point> lowerPoints;
    std::vector<Math::Point> indexedPoints[4];
    Math::Point toothParameters[4][8];

    FiorelliArch(const FiorelliArch&) = delete;
};

} // namespace Arches
} // namespace Mivo
