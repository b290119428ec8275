/*
 * Holds one process-wide pointer, null at first, which Install overwrites and Get returns, with no
 * locking and no deletion.
 */
#include "layers/layercontainerglfunctions.h"

namespace Mivo {
namespace Layers {

namespace {
LayerContainerGLFunctions* installed = nullptr;
}

LayerContainerGLFunctions* LayerContainerGLFunctions::Get()
{
    return installed;
}

void LayerContainerGLFunctions::Install(LayerContainerGLFunctions* functions)
{
    installed = functions;
}

} // namespace Layers
} // namespace Mivo
