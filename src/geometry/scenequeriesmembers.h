#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the queries (tooth measurements, state tests, the drawing switches
// and read-outs, mesh grids) and the checks. Geometry inherits this class; the code of its
// members reaches the rest of the scene through Self().
class SceneQueriesMembers : public SceneMembers<SceneQueriesMembers>
{
    friend class Geometry;

public:
    // --- Set-up steps, safety zones and scene checks (geometrychecks.cpp) ---
    bool HasAlternativeGeometryObjects() const;
    void CalculateAllObjectsAxes();
    // Runs the best-occlusion search with the dialog's parameters and refreshes the scene.
    void FindBestOcclusion(const FindBestOcclusionParameters& searchParameters);
    // --- end of set-up steps, safety zones and scene checks ---

    // --- Scene queries: tooth measurements and state tests (none of them changes the scene
    // but where it says so) ---
    // Whether the selected item answers the pointer with one of its rings (8, 16, 32).
    bool TestSelectedItemAtPointer(const Math::Matrix& view, float x, float y) const;
    // Orders vertex indices by the distance of their positions from the origin: true when
    // the second lies farther than the first.
    static bool IsVertexFartherFromOrigin(const GeometryObject* object, uint32_t first, uint32_t second);

    // The named matrix set "Intermediate" holding every tooth's current matrix (one undo step;
    // geometryscenematrix.cpp).
    void AddNewIntermediateMatrix();

    // Plain getters of the state below.
    int32_t GetTiltAngle() const { return tiltAngle; }
    bool IsVolumeVisible() const { return volumeVisible != 0; }
    // Written by the main window with the contour panel's active state (not an undo step).
    void SetVolumeVisible(bool value) { volumeVisible = value ? 1 : 0; }
    bool GetTiltFlag() const;
    bool GetContourPanelFlag() const { return contourPanelFlag != 0; }
    bool AreBracketsShown() const { return bracketsShown != 0; }
    uint8_t GetActionsFlag() const { return actionsFlag; }
    bool IsBracketToothMeasurementActive() const { return bracketToothMeasurementFlag != 0; }
    bool IsViewLineActive() const { return viewLineActive != 0; }
    bool IsCephalometryTabVisible() const;
    // State tests of the views, panels and actions.
    bool IsToolModeInSecondSet() const;
    bool HasThreePlanePoints() const;
    bool IsAnyPickingPanelShown() const;
    bool IsObjectDraggingBlocked() const;
    bool IsSelectedItemVisible() const;
    bool IsAttachmentVisible(const GeometryObject* object) const;
    bool IsFirstObjectIndexOne() const;
    bool IsPickedCurveValid() const;
    void GetBasesTransparency(float* lower, float* upper) const;

    // Working state read by the tests above (set by the study, the panels and the views).
    int32_t tiltAngle = 0;
    uint8_t volumeVisible = 0;
    uint8_t contourPanelFlag = 0;
    uint8_t bracketsShown = 0;
    uint8_t actionsFlag = 0;
    uint8_t bracketToothMeasurementFlag = 0;
    uint8_t viewLineActive = 0;
    uint8_t pointPickingFlag = 0;
    uint8_t attachmentDisplayFlags[3] = {0, 0, 0};
    // Overrides the movement-restriction option of the parameter record.
    uint8_t movementRestrictionOverride = 0;
    // Raised by one for every save of the scene's model (the study file's CHECKSUM).
    uint32_t modificationCounter = 0;
    // --- end of scene queries ---

    // --- Drawing switches and read-outs ---
    // The view's superimposition switch, stored before drawing and cleared after the meshes.
    void SetSuperimpositionApplied(bool value) { superimpositionApplied = value; }
    bool IsSuperimpositionApplied() const { return superimpositionApplied; }
    // Shows or hides the upper and the lower jaw for drawing and tooth operations.
    void SetUpperLowerVisible(bool upper, bool lower);
    bool IsGridShown() const { return gridShown; }
    // The colour map is on and in its occlusion (1) or collision (2) mode.
    bool IsOcclusionShown() const;
    bool IsCollisionShown() const;
    int GetCollisionCount() const { return collisionCount; }
    int32_t GetToolMode() const;
    bool IsCephalometryTabShown() const;
    // Objects may be moved and turned in the views (the scene's move and turn switches).
    bool IsTransformationEnabled() const;
    bool IsSelectionMoveable() const;
    // Transformation read-outs are shown unless the scene is collecting plane points.
    bool IsPickingPlanePoints() const;
    // Superimposition points collected on the models and in the volume.
    std::size_t GetSuperimpositionModelPointCount() const;
    std::size_t GetSuperimpositionVolumePointCount() const;

    bool superimpositionApplied = false;
    bool gridShown = false;
    int collisionCount = 0;
    // Tool-mode prompt switches: measurement, macro measurement, analysis and note-region picking.
    bool measurementPicking = false;
    bool macroMeasurementPicking = false;
    bool analysisPicking = false;
    bool noteRegionPicking = false;
    // --- end of drawing switches and read-outs ---

    // --- Mesh grids ---
    // True at the first pair of crossing faces found by walking the two bound-box grids
    // together (each placed by its matrix); boxes that cannot meet are skipped. Faces that
    // only touch may count; objects whose boxes meet only along a face plane never do.
    static bool IsGridCollision(const GeometryObject* objectA, const Math::BoundBox& gridA,
                                const Math::Matrix& matrixA, const GeometryObject* objectB,
                                const Math::BoundBox& gridB, const Math::Matrix& matrixB);
    // --- end of mesh grids ---

    // --- Compared models ---
    // Set while a compared study's models are superimposed on this scene's; the first
    // flag limits the superimposition to the first compared models (0x20001-0x20200).
    uint8_t comparisonFlag = 0;
    uint8_t firstComparisonFlag = 0;
    // --- end of compared models' flags ---

};

} // namespace Geometry
} // namespace Mivo
