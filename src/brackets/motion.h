#pragma once

#include <cstdint>

#include "brackets/bracketsettings.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry

namespace Brackets {

// A motion appliance placed on one tooth.
class Motion
{
public:
    Motion(Geometry::Geometry* geometry, int32_t toothIndex, Geometry::GeometryObject* mesh = nullptr);
    virtual ~Motion();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    int32_t GetToothIndex() const { return toothIndex; }
    // The appliance's settings record (catalogue choice, points, positioning values).
    BracketSettings& GetSettings() { return settings; }
    const BracketSettings& GetSettings() const { return settings; }

    // A copy of the appliance's settings for the same tooth and scene; the mesh is not
    // copied, and the caller sets the owning scene.
    Motion(const Motion& other);
    Motion& operator=(const Motion&) = delete;

private:
    BracketSettings settings;
    Geometry::Geometry* geometry;
    int32_t toothIndex;
    Geometry::GeometryObject* mesh; // not owned here
};

} // namespace Brackets
} // namespace Mivo
