#pragma once
#include "layers/layercontainerglfunctions.h"

namespace Mivo {
namespace OpenGL {

// Hands the support object's lookups and capability queries to the volume code.
class OpenGLVolumeFunctions : public Layers::LayerContainerGLFunctions
{
public:
    void ReloadFunctions() override;
    int CheckError(const char* where) override;
    void GetVersion(int* major, int* minor) override;
    std::string GetRenderer() override;
    std::string GetVendor() override;
    void LogGPUMemory() override;
    bool Has3DTextures() override;
    bool HasMultitexture() override;

    // Makes the one instance the volume's OpenGL functions (idempotent).
    static void Install();
};

} // namespace OpenGL
} // namespace Mivo
