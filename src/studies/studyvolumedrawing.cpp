#include "studies/study.h"

#include <GL/gl.h>

namespace Mivo {
namespace Studies {

void Study::OGLRenderVolume(bool planes, bool outline)
{
    if (!planes && !outline)
        return;
    // The outlines switch culling, lighting, depth test and line width; the scene drawn
    // after them gets its own state back.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    if (planes)
        layers.DrawAxisPlanes(false);
    if (outline) {
        // The section square (across the selected implant, or along the current slice as
        // the study set it), else the current slice's own square.
        const std::vector<Math::Triangle> square = layers.GetSectionOutlineTriangles();
        if (!square.empty()) {
            const float yellow[4] = {1.0f, 1.0f, 0.0f, 1.0f};
            glColor4fv(layers.GetSection().empty() ? yellow : layers.GetSectionColour());
            layers.DrawClippedOutline(square);
        }
    }
    glPopAttrib();
}

} // namespace Studies
} // namespace Mivo
