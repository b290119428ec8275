#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The section planes: cutting the objects by a plane, the section slab, the hidden side
// and bases. The scene holds one (Geometry::Sections()); the code of its members reaches the
// rest of the scene through Self().
class SceneSections : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // Front and back distances of the section slab around the cutting plane.
    void SetSectionDistances(float front, float back);
    void InverseSection(History::HistorySet* set);
    void ResetPlanes(History::HistorySet* set, bool record);
    void SetHiddenSide(int side);
    void SetHideBases(bool value);
    void SectionByActivePlane();
    void CutObjectsByPlane(Math::Point p1, Math::Point p2, Math::Point p3, History::HistorySet* set);
};

} // namespace Geometry
} // namespace Mivo
