#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The drill guide's settings and the implants' selection, safety zones and display
// switches. The scene holds one (Geometry::DrillGuide()); the code of its members reaches
// the rest of the scene through Self().
class SceneDrillGuide : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SelectImplant(int index, History::HistorySet* set);
    void SelectImplantObject(Implants::Implant* implant, History::HistorySet* set);
    // flag: one of the byte switches of parameters (the implant display switches).
    void SetFlag(bool* flag, bool value);
    void SetDrillGuideHeight(float value, bool record);
    void SetDrillGuideAdditionalHeight(float value, bool record);
    void SetDrillGuideThickness(float value, bool record);
    void SetDrillGuideInsertDiameter(float value, bool record);
    void SetDrillGuideInsertHeightToStopper(float value, bool record);
    void SetShowImplantsSafetyZones(bool show, History::HistorySet* set);
    bool AreImplantsSafetyZonesShown() const;
};

// The short accessors that read the scene's own data.

inline bool SceneDrillGuide::AreImplantsSafetyZonesShown() const
{
    return Self().parameters.implantDisplayFlags[6];
}

} // namespace Geometry
} // namespace Mivo
