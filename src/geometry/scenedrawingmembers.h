#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for drawing: the passes over the objects, the sub-draws and overlays,
// the mesh grids and the compared models. Geometry inherits this class; the code of its
// members reaches the rest of the scene through Self().
class SceneDrawingMembers : public SceneMembers<SceneDrawingMembers>
{
    friend class Geometry;

public:
    // --- Drawing ---
    // Each draws into the current OpenGL state (projection, model-view, depth and blending
    // as the view set them) with the scene's own colours.
    // Main draw: the objects whose type codes lie in [first, last] (attachments whatever
    // their code), opaque first, then the translucent ones twice; then the sub-draws
    // (geometrydraw.cpp).
    void OGLRender(int firstType, int lastType);
    void OGLRenderSeeThroughObjects(float alpha);
    // Appliances, measurements and pictures (geometrysubdraws.cpp; the contours' three in
    // contours/toothcontourscene.cpp). The handles pass of the parts (the bracket's mid
    // points with Shift held).
    void OGLRenderBracketHandles();
    // The appliances pass of the parts (brackets, and motion appliances while the motion
    // panel is shown), then the bone curves and wires, the drill guide and picked points.
    void OGLRenderAppliances();
    void OGLRenderSelectedObjectPoints();
    void OGLRenderContourPoints();
    void OGLRenderActiveToothAxis();
    void OGLRenderToothContours();
    void OGLRenderMeasurements();
    void OGLRenderAnalysis();
    void OGLRenderCephalometry(SceneOwner* study, bool a, bool b);
    void OGLRenderScenePictures();
    void OGLRenderSetupPicture();
    void OGLRenderTransformManipulator(bool a, bool b);
    // Overlays and labels (geometryoverlays.cpp). A label's text goes to the views through
    // the text notification; mode 1 places it below a marker.
    void OGLRenderLabel(const Math::Point* p, const wchar_t* text, int colour, int mode, float scale);
    void OGLRenderToolPoints(const Math::Matrix& view);
    void OGLRenderRegistrationModelPoints();
    void OGLRenderRegistrationVolumePoints();
    void OGLRenderCurve();
    void OGLRenderArticulator(const Math::Matrix& view);
    void OGLRenderCuttingPlane();
    void OGLRenderPairValueLabels();
    // Under a pixel projection, origin at pixel (x, y) from the bottom-left.
    void OGLRenderOcclusionLegend(int x, int y);
    // Distance and penetration callouts of the set-up (geometrycallouts.cpp).
    void OGLRenderDistanceLabels();
    // Hands one drawing decision to the recorder when one is set (tests).
    void RecordDraw(const char* what, const void* item = nullptr, std::initializer_list<double> values = {},
                    const wchar_t* text = nullptr) const
    {
        if (drawRecorder)
            drawRecorder->Record(SceneDrawRecord{what, item, std::vector<double>(values), text ? text : L""});
    }
    SceneDrawRecorder* drawRecorder = nullptr;
    // Per-paint state of the main draw, the sub-draws and the overlays.
    SceneDrawState drawState;
    SceneSubDrawState subDrawState;
    SceneOverlayState overlayState;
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
    // --- end of drawing ---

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
    // Moves the registration points (placed by their objects) onto their counterparts;
    // identity without registration points.
    Math::Matrix GetComparisonMatrix() const;
    // --- end of compared models ---
};

} // namespace Geometry
} // namespace Mivo
