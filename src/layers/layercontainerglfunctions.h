#pragma once
#include <string>

namespace Mivo {
namespace Layers {

// What the volume asks of the process-wide OpenGL support object, which lives in the view
// layer above the volume code: the view layer installs its implementation once a context
// exists. Without one the volume's OpenGL set-up waits.
class LayerContainerGLFunctions
{
public:
    virtual ~LayerContainerGLFunctions() = default;

    virtual void ReloadFunctions() = 0;
    // The pending OpenGL error (0 for none), reported with the text where.
    virtual int CheckError(const char* where) = 0;
    virtual void GetVersion(int* major, int* minor) = 0;
    virtual std::string GetRenderer() = 0;
    virtual std::string GetVendor() = 0;
    // Reports the graphics memory figures when the driver offers them.
    virtual void LogGPUMemory() = 0;
    virtual bool Has3DTextures() = 0;
    virtual bool HasMultitexture() = 0;

    // The installed implementation (not owned), or null.
    static LayerContainerGLFunctions* Get();
    static void Install(LayerContainerGLFunctions* functions);
};

} // namespace Layers
} // namespace Mivo
