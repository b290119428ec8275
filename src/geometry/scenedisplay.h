#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The display switches of the scene's items: arches, brackets, curves, gingiva,
// attachments, the contact palette and penetration. The scene holds one
// (Geometry::Display()); the code of its members reaches the rest of the scene through
// Self().
class SceneDisplay : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SetToothPositionFromFlag(bool value);
    void SetTeethFlag(bool value);
    void SetCalculatePenetration(bool value);
    void SetAttachmentsDisabled(bool value);
    void SetNegativeAttachmentsDisabled(bool value);
    void SetOtherAttachmentsDisabled(bool value);
    void SetShowArches(bool value);
    // Only once the teeth are closed (stage 5) and outside the segmentation steps 1-7.
    void SetShowBrackets(bool show, bool undoable, History::HistorySet* set);
    void SetShowCurves(bool value);
    void SetShowCurvesInGlobalScope(bool value);
    // The visibility of both jaws' models and bases.
    void SetShowGingiva(bool visible, bool undoable);
    // The two-colour occlusion palette (contacts only); a shown occlusion map is
    // recomputed at once.
    void SetContactPalette(bool value);
    void SetOcclusionContactOnly(bool value) { SetContactPalette(value); }
};

// The short accessors that read the scene's own data.

inline void SceneDisplay::SetShowArches(bool value)
{
    Self().showArches = value ? 1 : 0;
}

} // namespace Geometry
} // namespace Mivo
