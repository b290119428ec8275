/*
 * Keeps the switch in one atomic flag, initially on, shared between threads.
 */
#include "geometry/scenedrawingswitch.h"

#include <atomic>

namespace Mivo {
namespace Geometry {

namespace {
std::atomic<bool> drawingOn{true};
}

bool IsSceneDrawingEnabled()
{
    // Relaxed order: seeing the flag change does not make other writes visible.
    return drawingOn.load(std::memory_order_relaxed);
}

void SetSceneDrawingEnabled(bool on)
{
    drawingOn.store(on, std::memory_order_relaxed);
}

} // namespace Geometry
} // namespace Mivo
