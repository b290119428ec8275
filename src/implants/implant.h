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
    // With a new default settings record (the twelve layers), as the study reader makes it.
    explicit Implant(Geometry::Geometry* geometry);
    virtual ~Implant();

    Geometry::Geometry* GetGeometry() const { return geometry; }

    ImplantParameters& GetParameters() { return parameters; }
    const ImplantParameters& GetParameters() const { return parameters; }
    // The implant owns its settings record.
    ImplantSettings* GetSettings() const { return settings; }

    bool IsVisible() const { return parameters.placement.visible; }
    // The current reference point (the element of the reference points chosen by the
    // pivot index).
    const Math::Point& GetCurrentPoint() const;
    void SetCurrentPoint(const Math::Point& point);
    // Plain store of the transform; the scene records the implant and moves its reference
    // point itself (record is for the implant's own moves and is not read here).
    void SetMatrix(const Math::Matrix& m, bool record);

    // Builds the layers' meshes. Until the profile generator exists the layers keep the
    // meshes stored with them; nothing can fail.
    bool Build();

    ImplantParameters parameters;
    ImplantSettings* settings;

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

private:
    Geometry::Geometry* geometry;
};

} // namespace Implants
} // namespace Mivo
