#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Cephalometry {

// The cephalometric analysis traced on one X-ray picture.
class Cephalometry
{
public:
    explicit Cephalometry(Geometry::Geometry* owner);
    virtual ~Cephalometry();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    // Re-attaches the analysis to another scene.
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    int32_t GetCurrentPointIndex() const { return currentPointIndex; }

    std::wstring name;
    std::wstring diagnosis;
    int32_t value;
    bool useR;

protected:
    Geometry::Geometry* geometry; // the scene it belongs to
    int32_t currentPointIndex;
};

} // namespace Cephalometry
} // namespace Mivo
