#pragma once

#include "geometry/stereocolortable.h"

namespace Mivo {
namespace OpenGL {

// Hands the support object's stereo colour factors and colour call to the mesh drawing.
class OpenGLStereoColorTable : public Geometry::StereoColorTable
{
public:
    float GetStereoRedFactor() const override;
    float GetStereoGreenFactor() const override;
    float GetStereoBlueFactor() const override;
    void SetOpenGLColor(float r, float g, float b, float a) const override;

    // Makes the one instance the mesh drawing's colour table (idempotent).
    static void Install();
};

} // namespace OpenGL
} // namespace Mivo
