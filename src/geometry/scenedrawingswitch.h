#pragma once

namespace Mivo {
namespace Geometry {

// The process-wide switch that drawing is on. It lives with the scene so that the
// scene's computations that stand in for OpenGL stack queries answer as the views
// draw; the view layer turns it off while a job holds the context.
bool IsSceneDrawingEnabled();
void SetSceneDrawingEnabled(bool on);

} // namespace Geometry
} // namespace Mivo
