#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The X-ray picture placed in the scene: which picture it is, its placement and its
// adjustments. The scene holds one (Geometry::XRay()); the code of its members reaches the
// rest of the scene through Self().
class SceneXRay : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SetFrontXRayImagePositionX(float value, bool record);
    void SetFrontXRayImagePositionY(float value, bool record);
    void SetFrontXRayImagePositionZ(float value, bool record);
    void SetFrontXRayImageRotation(float value, bool record);
    void SetXRayAdjustments(int a, int b, int c, int d, int e, bool record);
    // Which picture of the study is the scene's X-ray.
    void SetXRayIndex(int index, bool undoable, bool texturesChanged, History::HistorySet* set);
    void SetXRayPositionX(float value, bool undoable) { SetFrontXRayImagePositionX(value, undoable); }
    void SetXRayPositionY(float value, bool undoable) { SetFrontXRayImagePositionY(value, undoable); }
    void SetXRayPositionZ(float value, bool undoable) { SetFrontXRayImagePositionZ(value, undoable); }
    void MarkPictureTexturesChanged();
};

} // namespace Geometry
} // namespace Mivo
