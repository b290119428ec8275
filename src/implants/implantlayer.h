#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/renderable.h"
#include "math/matrix.h"

namespace Mivo {
namespace Implants {

// One layer of an implant (body, abutment, sleeve, insert, safety zone ...): a rotational
// profile of segments, each with a height and a radius at every segment boundary, or a
// stored mesh. The implant's settings own their layers by kind. The generated mesh lives
// in the Renderable arrays, in the implant's own coordinates.
class ImplantLayer : public Geometry::Renderable
{
public:
    ImplantLayer() = default;
    ~ImplantLayer() override;

    // The placement the exporters apply to every vertex.
    Math::Matrix GetExportMatrix() const override { return layerMatrix; }

    // Copies the profile, the stored mesh bytes and the file name (not the circle
    // segments, start angle or anything built from them).
    virtual void Copy(const ImplantLayer& other);

    // Keeps RadiusVector at n + 1 and HeightVector at n entries (both empty for 0); new
    // entries are 1.0.
    void SetNumberOfSegments(int32_t n);
    // Replaces the stored mesh bytes.
    void SetFileData(std::vector<uint8_t> bytes) { fileData = std::move(bytes); }
    const std::vector<uint8_t>& GetFileData() const { return fileData; }
    // The sum of the heights.
    double GetHeight() const;
    void SetOuterRadius(double radius)
    {
        outerRadius = radius;
        hasOuterRadius = true;
    }
    void MarkGenerated() { generated = true; }
    bool IsGenerated() const { return generated; }

    int32_t numberOfSegments = 0;
    double offset = 0.0;
    std::vector<double> radiusVector;
    std::vector<double> heightVector;
    double topSegmentAngle = 0.0;
    double rotation = 0.0;
    int32_t circleSegments = 40;
    double startAngle = 0.0;
    double outerRadius = 0.0;
    bool hasOuterRadius = false;
    // Derived from the other layers when the implant is built; not stored.
    bool generated = false;
    std::wstring fileName;
    Math::Matrix layerMatrix;

private:
    std::vector<uint8_t> fileData;
};

} // namespace Implants
} // namespace Mivo
