#include "implants/implantlayer.h"

#include <numeric>

namespace Mivo {
namespace Implants {

ImplantLayer::~ImplantLayer()
{
    ReleaseVertices();
    ReleaseFaces();
    ReleaseTextureCoordinates();
}

void ImplantLayer::Copy(const ImplantLayer& other)
{
    numberOfSegments = other.numberOfSegments;
    offset = other.offset;
    generated = other.generated;
    radiusVector = other.radiusVector;
    heightVector = other.heightVector;
    fileData = other.fileData;
    fileName = other.fileName;
    topSegmentAngle = other.topSegmentAngle;
    rotation = other.rotation;
    hasOuterRadius = other.hasOuterRadius;
    outerRadius = other.outerRadius;
}

void ImplantLayer::SetNumberOfSegments(int32_t n)
{
    numberOfSegments = n;
    if (n <= 0) {
        radiusVector.clear();
        heightVector.clear();
        return;
    }
    radiusVector.resize(size_t(n) + 1, 1.0);
    heightVector.resize(size_t(n), 1.0);
}

double ImplantLayer::GetHeight() const
{
    return std::accumulate(heightVector.begin(), heightVector.end(), 0.0);
}

} // namespace Implants
} // namespace Mivo
