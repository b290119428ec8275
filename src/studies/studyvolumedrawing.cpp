#include "studies/study.h"

#include <GL/gl.h>

namespace Mivo {
namespace Studies {

void Study::OGLRenderVolume(bool planes, bool /*outline*/)
{
    if (!planes)
        return;
    // The outline switches culling, lighting, depth test and line width; the scene
    // drawn after it gets its own state back.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    layers.DrawAxisPlanes(false);
    glPopAttrib();
}

} // namespace Studies
} // namespace Mivo
