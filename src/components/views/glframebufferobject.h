#pragma once

#include <QGLFramebufferObject>

#include "math/matrix.h"
#include "math/point.h"

class QImage;
class QPainter;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// An off-screen frame buffer that draws the study's active scene from one of ten fixed
// presets, fitted to the scene, and returns the picture with its scale in pixels per mm.
class GLFramebufferObject : public QGLFramebufferObject
{
public:
    GLFramebufferObject(int width, int height, int preset, float zoom);
    ~GLFramebufferObject() override;

    void SetStudy(Studies::Study* value) { study = value; }
    void SetSideViewTilt(float degrees) { sideViewTilt = degrees; }
    void SetView(int preset);
    void ComputeViewMatrix(Math::Matrix* out, bool withRotation, bool withZoom, bool withTranslation) const;
    void Render();
    virtual QImage* ScreenShot(int width, int height, float* pixelsPerMm);

    // The preset's turns and jaws; false for a preset outside 0 to 9.
    static bool ComputePresetTurns(int preset, float tilt, Math::Matrix* rotation, bool* upper, bool* lower,
                                   float* zoomChange);
    // Scale-bar step and subdivisions for a view h mm wide at 1024 pixels.
    static void GetScaleBarStep(float h, int* step, int* subdivisions);
    // Width of the view in millimetres at the depth of the model origin.
    float GetViewSpan() const;

    float GetZoom() const { return zoom; }
    const Math::Matrix& GetRotation() const { return rotation; }
    const Math::Point& GetTranslation() const { return translation; }
    bool IsUpperJawShown() const { return showUpperJaw; }
    bool IsLowerJawShown() const { return showLowerJaw; }
    int GetPreset() const { return preset; }

private:
    void FitScene();
    void DrawScaleBar(QPainter* painter);

    int preset;
    Studies::Study* study;
    float zoom;
    Math::Matrix rotation;
    Math::Point translation;
    bool showUpperJaw;
    bool showLowerJaw;
    float sideViewTilt;
    float presetZoom;
};

} // namespace Components
} // namespace Mivo
