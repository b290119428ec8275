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

    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

private:
    BracketSettings settings;
    Geometry::Geometry* geometry;
    int32_t toothIndex;
    Geometry::GeometryObject* mesh; // not owned here
};

} // namespace Brackets
} // namespace Mivo
