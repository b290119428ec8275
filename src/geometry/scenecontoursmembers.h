#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for segmentation and the set-up page of the contour panel. Their code
// is in contours/ and geometry/. Geometry inherits this class; the code of its members reaches
// the rest of the scene through Self().
class SceneContoursMembers : public SceneMembers<SceneContoursMembers>
{
    friend class Geometry;

public:
    // --- Segmentation: the names the panels, jobs and keys call, each forwarded to the
    // contours' scene code (contours/segmentationscene.h, which says what they do) ---
    int SetSegmentationStage(int stage, History::HistorySet* set);
    void PrepareContourTeethOrder();
    void SetToothContourMode(int tooth, History::HistorySet* set);
    void SetSegmentationStep(int step, History::HistorySet* set);
    void SetActiveTooth(int index, History::HistorySet* set);
    void SetOrientation(int kind);
    bool RecreateToothContours(History::HistorySet* set, bool commit);
    bool ToothSegmentation(std::wstring& errorText, History::HistorySet* set);
    void StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary);
    void StartAddingContourPoints();
    void StartRemovingContourPoints();
    bool CancelContourPointMode();
    bool AnalyseModel();
    void AcceptContours(History::HistorySet* set);
    void ReturnToContourEditing(History::HistorySet* set);
    void CancelTeethCutting(History::HistorySet* set);
    void RestoreContoursBeforeContouring(History::HistorySet* set);
    void RestoreAcceptedContours(History::HistorySet* set);
    void SavePreCutObjects();
    // How many contour points follow a dragged contour point on each side (0-10).
    int32_t GetContourValue() const { return contourValue; }
    int32_t contourValue = 1;
    // --- end of segmentation ---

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
};

} // namespace Geometry
} // namespace Mivo
