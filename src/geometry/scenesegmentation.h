#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"
#include "geometry/scenedrawing.h"

namespace Mivo {
namespace Geometry {

// The scene's segmentation state and the set-up page of the contour panel (the
// segmentation's steps are the contours' part's). The scene holds one
// (Geometry::Segmentation()); the code of its members reaches the rest of the scene through
// Self().
class SceneSegmentation : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // How many contour points follow a dragged contour point on each side (0-10).
    int32_t GetContourValue() const { return contourValue; }
    int32_t contourValue = 1;

    // --- Set-up page of the contour panel (geometrysetuppage.cpp) ---
    // The study picture laid over the set-up: index among the scene's pictures (-1 none),
    // with the reload flag the drawing rebuilds it by. Recorded as a scene snapshot into set
    // (an undo step of its own without one) when record is true.
    void SetSetupPicture(int index, bool record, bool reload, History::HistorySet* set);
    int32_t GetSetupPictureIndex() const;
    // Offsets along the view's three axes (axis 0..2) and the rotation in degrees.
    float GetSetupPictureOffset(int axis) const;
    void SetSetupPictureOffset(int axis, float value);
    float GetSetupPictureRotation() const;
    void SetSetupPictureRotation(float degrees);
    float GetSetupPictureScale() const;
    void SetSetupPictureScale(float value);
    // Opacity in percent (100 opaque).
    int32_t GetSetupPictureTransparency() const;
    void SetSetupPictureTransparency(int32_t value);
    bool IsSetupPictureReloadPending() const;
    bool GetMovementRestriction() const;
    bool GetToothPositionFromFlag() const;
    bool IsArchesTabShown() const;
    // The penetration list as it stands goes into set, so that undoing the set brings it back.
    void RecordPenetrationDepths(History::HistorySet* set);
    // The position's penetration record; null when it has none.
    PenetrationDepthEntry* FindPenetrationDepths(int32_t positionId);
    // --- end of set-up page ---

    void SetConeSize(int size, bool commit);
    void SetSegmentationStepFlag(bool value, History::HistorySet* set);
    // Read-outs of the scene's parameters.
    int32_t GetSegmentationStage() const;
    int32_t GetSegmentationStep() const;
    bool GetSegmentationStepFlag() const;
    int32_t GetConeSize() const;
};

// The short accessors that read the scene's own data.

inline int32_t SceneSegmentation::GetSetupPictureIndex() const
{
    return Self().parameters.secondPictureIndex;
}

inline float SceneSegmentation::GetSetupPictureScale() const
{
    return Self().parameters.pictureScale1;
}

inline void SceneSegmentation::SetSetupPictureScale(float value)
{
    Self().parameters.pictureScale1 = value;
}

inline int32_t SceneSegmentation::GetSetupPictureTransparency() const
{
    return Self().parameters.pictureCount;
}

inline void SceneSegmentation::SetSetupPictureTransparency(int32_t value)
{
    Self().parameters.pictureCount = value;
}

inline bool SceneSegmentation::IsSetupPictureReloadPending() const
{
    return Self().Drawing().subDrawState.setupPictureChanged != 0;
}

inline bool SceneSegmentation::GetMovementRestriction() const
{
    return Self().movementRestriction != 0;
}

inline bool SceneSegmentation::GetToothPositionFromFlag() const
{
    return Self().parameters.toothPositionFrom;
}

inline bool SceneSegmentation::IsArchesTabShown() const
{
    return Self().archesTabVisible != 0;
}

inline int32_t SceneSegmentation::GetSegmentationStage() const
{
    return Self().parameters.segmentationStage;
}

inline int32_t SceneSegmentation::GetSegmentationStep() const
{
    return Self().parameters.segmentationStep;
}

inline bool SceneSegmentation::GetSegmentationStepFlag() const
{
    return Self().parameters.segmentationStepFlag;
}

inline int32_t SceneSegmentation::GetConeSize() const
{
    return Self().parameters.coneSize;
}

} // namespace Geometry
} // namespace Mivo
