#pragma once

#include "implants/implantparameters.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Implants {

class ImplantSettings;

// A dental implant placed in the scene.
class Implant
{
public:
    explicit Implant(Geometry::Geometry* geometry);
    virtual ~Implant();

    Geometry::Geometry* GetGeometry() const { return geometry; }

    // Three state flags read by the implants context menu.
    bool flag1;
    bool flag2;
    bool flag3;

    ImplantParameters& GetParameters() { return parameters; }
    const ImplantParameters& GetParameters() const { return parameters; }
    // The implant owns its settings record (null until it is given one).
    ImplantSettings* GetSettings() const { return settings; }
    ImplantParameters parameters;
    ImplantSettings* settings;

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

private:
    Geometry::Geometry* geometry;
};

} // namespace Implants
} // namespace Mivo
