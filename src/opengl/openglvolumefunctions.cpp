/*
 * Passes the volume code's OpenGL queries straight to the object that GetOpenGLFunctions() returns
 * at each call, and hands results back without interpreting or caching them. After
 * ReloadFunctions, later queries therefore go through the same lookup again. Install registers a
 * static instance, so the pointer it gives away outlives the caller.
 */
#include "opengl/openglvolumefunctions.h"

#include "opengl/openglfunctions.h"

namespace Mivo {
namespace OpenGL {

void OpenGLVolumeFunctions::ReloadFunctions()
{
    GetOpenGLFunctions()->ReloadFunctions();
}

int OpenGLVolumeFunctions::CheckError(const char* where)
{
    return GetOpenGLFunctions()->CheckError(where);
}

void OpenGLVolumeFunctions::GetVersion(int* major, int* minor)
{
    GetOpenGLFunctions()->GetVersion(major, minor);
}

std::string OpenGLVolumeFunctions::GetRenderer()
{
    return GetOpenGLFunctions()->GetRenderer();
}

std::string OpenGLVolumeFunctions::GetVendor()
{
    return GetOpenGLFunctions()->GetVendor();
}

void OpenGLVolumeFunctions::LogGPUMemory()
{
    GetOpenGLFunctions()->LogGPUMemory();
}

bool OpenGLVolumeFunctions::Has3DTextures()
{
    return GetOpenGLFunctions()->Has3DTextures();
}

bool OpenGLVolumeFunctions::HasMultitexture()
{
    return GetOpenGLFunctions()->HasMultitexture();
}

void OpenGLVolumeFunctions::Install()
{
    static OpenGLVolumeFunctions instance;
    Layers::LayerContainerGLFunctions::Install(&instance);
}

} // namespace OpenGL
} // namespace Mivo
