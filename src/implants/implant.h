#pragma once

#include "implants/implantparameters.h"
#include "math/boundbox.h"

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

    // Derives the generated layers, then builds every layer's mesh, stopping with false at
    // the first layer that does not build (its old mesh stays; the boxes and the reference
    // point are then left as they were). On success the boxes and the reference point
    // follow the new meshes. Without settings only the boxes and the reference point are
    // updated.
    bool Build();
    // Writes the profiles of the derived layers (insert 8, sleeve 3, sleeve cylinders 4 and
    // 5, safety zone 6, drill channel 7) from the library layers, the scene's drill-guide
    // insert and the safety-zone size. Absent kinds are skipped.
    void GenerateSafetyZones();
    // The overall box around every layer and the body's box (layer 0), in implant
    // coordinates.
    void UpdateBoundBoxes();
    // The cell trees of every layer, for the safety-zone check.
    void BuildCellTrees();
    const Math::BoundBox& GetBoundBox() const { return boundBox; }
    const Math::BoundBox& GetBodyBoundBox() const { return bodyBoundBox; }

    ImplantParameters parameters;
    ImplantSettings* settings;

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

private:
    // Calls f(kind, layer) for the kinds 0 up to the number of layers minus one that are
    // present; stops when f returns false, and returns false then.
    template <class F> bool ForEachLayer(F f) const;
    // The current reference point becomes the overall box's centre placed by the
    // transform.
    void UpdateReferencePoint();

    Geometry::Geometry* geometry;
    Math::BoundBox boundBox;
    Math::BoundBox bodyBoundBox;
};

} // namespace Implants
} // namespace Mivo
