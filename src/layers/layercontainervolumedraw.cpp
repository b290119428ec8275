// The volume in the 3D views: the slice textures drawn as squares stacked along the
// layers, blended back to front or as a maximum-intensity projection.
#include "layers/layercontainer.h"

#include "layers/layer.h"

#include <GL/gl.h>
#include <QOpenGLContext>

namespace Mivo {
namespace Layers {

void LayerContainer::DrawVolume()
{
    if (layers.empty() || !layers.front() || !QOpenGLContext::currentContext())
        return;
    const uint16_t low = GetVolumeWindowLow(), high = GetVolumeWindowHigh();
    if (volumeDirty || !texturesDone || textureNames.size() != layers.size() || low != textureWindowLow ||
        high != textureWindowHigh) {
        // Made here, on the thread that paints: the view's context is current.
        Utils::Progress* sink = progress;
        progress = nullptr;
        CreateSliceTextures();
        progress = sink;
        textureWindowLow = low;
        textureWindowHigh = high;
        volumeDirty = false;
    }
    if (textureNames.empty())
        return;
    const float hx = layers.front()->GetWidth() * voxelSize[0] / 2.0f;
    const float hy = layers.front()->GetHeight() * voxelSize[1] / 2.0f;
    const float hz = float(layers.size()) * voxelSize[2] / 2.0f;
    const bool mip = IsMIPVolumeQuality();
    const size_t step = mip || IsGoodVolumeQuality() ? 1 : 2;

    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    // The meshes hide what lies behind them, but the slices do not hide each other.
    glDepthMask(GL_FALSE);
    if (mip) {
        glBlendEquation(GL_MAX);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // Back to front: the layers run towards -z, so when +z faces the viewer the last layer
    // is the farthest.
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    const bool lastFirst = modelView[10] > 0.0f;
    const size_t count = textureNames.size();
    for (size_t n = 0; n < count; n += step) {
        const size_t k = lastFirst ? count - 1 - n : n;
        const float z = hz - float(k + 1) * voxelSize[2];
        glBindTexture(GL_TEXTURE_2D, textureNames[k]);
        // Column 0 lies at +x and row 0 at -y, as the slices are shown everywhere else.
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(hx, -hy, z);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(-hx, -hy, z);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(-hx, hy, z);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(hx, hy, z);
        glEnd();
    }
    glBlendEquation(GL_FUNC_ADD);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
}

} // namespace Layers
} // namespace Mivo
