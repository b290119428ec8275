#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The scene's drawing: the passes over the objects, the sub-draws and overlays, and the
// matrix of the compared models. The scene holds one (Geometry::Drawing()); the code of its
// members reaches the rest of the scene through Self().
class SceneDrawing : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // --- Drawing ---
    // Each draws into the current OpenGL state (projection, model-view, depth and blending
    // as the view set them) with the scene's own colours.
    // Main draw: the objects whose type codes lie in [first, last] (attachments whatever
    // their code), opaque first, then the translucent ones twice; then the sub-draws
    // (geometrydraw.cpp).
    void OGLRender(int firstType, int lastType);
    void OGLRenderSeeThroughObjects(float alpha);
    // Appliances, measurements and pictures (geometrysubdraws.cpp; the contours' are the
    // contours' part's). The handles pass of the parts (the bracket's mid
    // points with Shift held).
    void OGLRenderBracketHandles();
    // The appliances pass of the parts (brackets, and motion appliances while the motion
    // panel is shown), then the bone curves and wires, the drill guide and picked points.
    void OGLRenderAppliances();
    void OGLRenderSelectedObjectPoints();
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
    // --- end of drawing ---

    // --- Compared models ---
    // Moves the registration points (placed by their objects) onto their counterparts;
    // identity without registration points.
    Math::Matrix GetComparisonMatrix() const;
    // --- end of compared models ---

    // Text and label drawing requests while a view paints; never held back.
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize);
    void DrawTextAt(float x, float y, const std::wstring& text, int colour, float pointSize);
    void DrawLabelBox(double x1, double y1, double x2, double y2, const std::vector<std::wstring>& lines,
                      int colour, int a, int b);

    // Three short axes with end cones at (x, y, z) in scene coordinates (geometryaxesmarker.cpp).
    void OGLRenderAxesMarker(float x, float y, float z, float length, float coneRadius,
                             float coneHeight) const;

    // The bone curves, then the wires pass of the parts (the arch wires, while the arches
    // panel or an arch display flag asks for them).
    void OGLRenderBoneCurvesAndArches();
    // The curves pass of the parts: the arch curves (while the curves are shown in the set-up
    // or in global scope).
    void OGLRenderWireCurves();
};

} // namespace Geometry
} // namespace Mivo
