// The volume in the 3D views: the slice textures drawn as squares stacked along the
// layers, blended back to front or as a maximum-intensity projection.
#include "layers/layercontainer.h"

#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layerfilterrange.h"
#include "utils/log.h"

#include <GL/gl.h>
#include <QOpenGLContext>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Layers {

namespace {

// The side stacks' textures have edges of at most this many pixels, and a side stack at
// most this many slices: a view from the side needs no more to show the volume's shape,
// and two full stacks across a large volume would take several times the graphics memory
// of the layers' own.
constexpr uint32_t kSideStackEdge = 256;

uint32_t SideTextureEdge(uint32_t size)
{
    uint32_t edge = 1;
    while (edge < size && edge < kSideStackEdge)
        edge <<= 1;
    return edge;
}

} // namespace

void LayerContainer::FreeSideStacks()
{
    for (SideStack& stack : sideStacks) {
        if (!stack.names.empty() && QOpenGLContext::currentContext())
            glDeleteTextures(GLsizei(stack.names.size()), stack.names.data());
        stack.names.clear();
        stack.positions.clear();
        stack.current = false;
    }
}

void LayerContainer::MakeSideStack(int which)
{
    SideStack& stack = sideStacks[which];
    if (!stack.names.empty() && QOpenGLContext::currentContext())
        glDeleteTextures(GLsizei(stack.names.size()), stack.names.data());
    stack.names.clear();
    stack.positions.clear();
    // Made once per volume and window, even when it cannot be made: not again on every paint.
    stack.current = true;
    const Layer* first = layers.front();
    const uint32_t width = uint32_t(std::max(first->GetWidth(), 0));
    const uint32_t height = uint32_t(std::max(first->GetHeight(), 0));
    const uint32_t depth = uint32_t(layers.size());
    // Across the columns: each slice runs along the layers (u) and the rows (v); across the
    // rows: along the columns (u) and the layers (v).
    const uint32_t count = which == 0 ? width : height;
    const uint32_t imageWidth = which == 0 ? depth : width;
    const uint32_t imageHeight = which == 0 ? height : depth;
    if (count == 0 || imageWidth == 0 || imageHeight == 0)
        return;
    const uint32_t textureWidth = SideTextureEdge(imageWidth);
    const uint32_t textureHeight = SideTextureEdge(imageHeight);
    const uint32_t slices = std::min(count, kSideStackEdge);
    Layer spare;
    if (!spare.Resize(textureWidth, textureHeight, 16)) {
        Utils::Log("LayerContainer::MakeSideStack Error during creation layer");
        return;
    }
    const uint16_t low = GetVolumeWindowLow(), high = GetVolumeWindowHigh();
    LayerFilterRange window;
    window.AddRange(low, high);
    stack.names.assign(slices, 0u);
    glGenTextures(GLsizei(slices), stack.names.data());
    stack.positions.assign(slices, 0u);
    std::vector<uint16_t>& samples = spare.GetSamples();
    for (uint32_t s = 0; s < slices; ++s) {
        // Spread evenly over the columns or rows, each slice at the middle of its share.
        const uint32_t at = uint32_t((uint64_t(2 * s + 1) * count) / (2 * uint64_t(slices)));
        for (uint32_t y = 0; y < textureHeight; ++y) {
            const uint32_t v = uint32_t(uint64_t(y) * imageHeight / textureHeight);
            for (uint32_t x = 0; x < textureWidth; ++x) {
                const uint32_t u = uint32_t(uint64_t(x) * imageWidth / textureWidth);
                const uint32_t layer = which == 0 ? u : v;
                const uint32_t column = which == 0 ? at : u;
                const uint32_t row = which == 0 ? v : at;
                const Layer* source = layers[layer];
                uint16_t value = 0;
                // A layer of another size than the first adds nothing where it is short.
                if (source)
                    source->GetValue(column, row, &value);
                samples[size_t(y) * textureWidth + x] = value;
            }
        }
        window.Apply(&spare, &spare);
        Images::PixelBuffer::Slice slice;
        slice.width = textureWidth;
        slice.height = textureHeight;
        slice.values = samples.data();
        slice.smallest = spare.GetMin();
        slice.largest = spare.GetMax();
        slice.hasContainer = true;
        slice.containerSmallest = GetMinValue();
        slice.containerLargest = GetMaxValue();
        if (!workBuffer.FromSlice(slice, true, 0, low, high, colourTable.GetWidth() > 0 ? &colourTable : nullptr) ||
            !LoadSliceTexture(stack.names[s], workBuffer)) {
            glDeleteTextures(GLsizei(stack.names.size()), stack.names.data());
            stack.names.clear();
            stack.positions.clear();
            return;
        }
        stack.positions[s] = at;
    }
}

void LayerContainer::DrawSideStack(int which, size_t step, bool lastFirst)
{
    const SideStack& stack = sideStacks[which];
    const Layer* first = layers.front();
    const float hx = first->GetWidth() * voxelSize[0] / 2.0f;
    const float hy = first->GetHeight() * voxelSize[1] / 2.0f;
    const float hz = float(layers.size()) * voxelSize[2] / 2.0f;
    const size_t count = stack.names.size();
    for (size_t n = 0; n < count; n += step) {
        const size_t k = lastFirst ? count - 1 - n : n;
        const float at = float(stack.positions[k]) + 0.5f;
        glBindTexture(GL_TEXTURE_2D, stack.names[k]);
        glBegin(GL_QUADS);
        if (which == 0) {
            // Column 0 at +x; the texture's u runs from the first layer (+z) to the last,
            // its v from row 0 (-y) up.
            const float x = hx - at * voxelSize[0];
            glTexCoord2f(0.0f, 0.0f);
            glVertex3f(x, -hy, hz);
            glTexCoord2f(1.0f, 0.0f);
            glVertex3f(x, -hy, -hz);
            glTexCoord2f(1.0f, 1.0f);
            glVertex3f(x, hy, -hz);
            glTexCoord2f(0.0f, 1.0f);
            glVertex3f(x, hy, hz);
        } else {
            // Row 0 at -y; u runs from column 0 (+x), v from the first layer (+z).
            const float y = -hy + at * voxelSize[1];
            glTexCoord2f(0.0f, 0.0f);
            glVertex3f(hx, y, hz);
            glTexCoord2f(1.0f, 0.0f);
            glVertex3f(-hx, y, hz);
            glTexCoord2f(1.0f, 1.0f);
            glVertex3f(-hx, y, -hz);
            glTexCoord2f(0.0f, 1.0f);
            glVertex3f(hx, y, -hz);
        }
        glEnd();
    }
}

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
        // The side stacks follow the layers' textures; made again when next needed.
        for (SideStack& stack : sideStacks)
            stack.current = false;
    }
    if (textureNames.empty())
        return;
    // The stack whose slices face the viewer most: slices seen edge-on show nothing. The
    // third row of the model-view matrix is how far each axis points towards the viewer.
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    const float towards[3] = {std::fabs(modelView[2]), std::fabs(modelView[6]), std::fabs(modelView[10])};
    int side = -1;
    if (towards[0] > towards[2] && towards[0] >= towards[1])
        side = 0;
    else if (towards[1] > towards[2])
        side = 1;
    if (side >= 0 && !sideStacks[side].current)
        MakeSideStack(side);
    if (side >= 0 && sideStacks[side].names.empty())
        side = -1;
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
    if (side == 0 || side == 1) {
        // Back to front: columns run towards -x, rows towards +y.
        DrawSideStack(side, step, side == 0 ? modelView[2] > 0.0f : modelView[6] < 0.0f);
        glBlendEquation(GL_FUNC_ADD);
        glBindTexture(GL_TEXTURE_2D, 0);
        glPopAttrib();
        return;
    }
    // Back to front: the layers run towards -z, so when +z faces the viewer the last layer
    // is the farthest.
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
