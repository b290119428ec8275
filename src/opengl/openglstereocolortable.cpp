/*
 * Forwards the stereo factors and colour calls to whatever object GetOpenGLFunctions() returns at
 * that moment, so no value is cached here. Install registers a function-local static, whose
 * address stays valid until the program exits.
 */
#include "opengl/openglstereocolortable.h"

#include "opengl/openglfunctions.h"

namespace Mivo {
namespace OpenGL {

float OpenGLStereoColorTable::GetStereoRedFactor() const
{
    return GetOpenGLFunctions()->GetStereoRedFactor();
}

float OpenGLStereoColorTable::GetStereoGreenFactor() const
{
    return GetOpenGLFunctions()->GetStereoGreenFactor();
}

float OpenGLStereoColorTable::GetStereoBlueFactor() const
{
    return GetOpenGLFunctions()->GetStereoBlueFactor();
}

void OpenGLStereoColorTable::SetOpenGLColor(float r, float g, float b, float a) const
{
    GetOpenGLFunctions()->SetOpenGLColor(r, g, b, a);
}

void OpenGLStereoColorTable::Install()
{
    static OpenGLStereoColorTable instance;
    Geometry::StereoColorTable::Install(&instance);
}

} // namespace OpenGL
} // namespace Mivo
