// The volume's job: slice textures (kind 0) and the 3D object (kind 1).
#include "layers/layercontainer.h"

#include "layers/layer.h"
#include "layers/layercontainerglfunctions.h"
#include "layers/layerfilterrange.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Mivo {
namespace Layers {

namespace {

// Caps the width and height of every slice texture; 0 means no cap.
std::atomic<uint32_t> textureSizeLimit{0};

// Rounds up to a power of two between 8 and 2048; anything larger gives 4096, even a value above
// 4096. So 5 gives 8, 512 stays 512 and 513 gives 1024.
uint32_t NextSeriesSize(uint32_t value)
{
    for (uint32_t size = 8; size <= 2048; size *= 2) {
        if (value <= size)
            return size;
    }
    return 4096;
}

// glGetError hands out one recorded error per call, so older ones are read away before a call
// whose own error is to be tested. The count of 32 ends the loop even if errors keep coming, as
// can happen without a current context.
void DrainGLErrors()
{
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace

uint32_t LayerContainer::GetTextureSizeLimit()
{
    return textureSizeLimit;
}

// Setting 0 makes the next texture job ask the driver for its largest size again.
void LayerContainer::SetTextureSizeLimit(uint32_t limit)
{
    textureSizeLimit = limit;
}

// The sink is kept as a plain pointer for later jobs, so it must outlive them or be replaced. With
// null the jobs run directly in the caller.
void LayerContainer::SetJobParameters(Utils::Progress* sink, const std::wstring& name)
{
    progress = sink;
    SetTitle(name);
}

Geometry::GeometryObject* LayerContainer::Create3DObject(int32_t target, const std::wstring& name,
                                                         const Math::Matrix& matrix, int32_t value)
{
    // DoThreadJob takes no arguments: it picks its work by jobKind and the inputs travel in the
    // job fields, so all of them are set before the job starts.
    jobKind = 1;
    SetTitle(QCoreApplication::translate("LayerContainer", "Creating 3D object").toStdWString());
    jobTarget = target;
    jobObjectName = name;
    jobMatrix = matrix;
    jobValue = value;
    // Cleared first so that a job which sets no result returns null and not the object of an
    // earlier call.
    jobResult = nullptr;
    jobCancelled = false;
    if (progress)
        progress->ExecuteJob(this);
    else
        DoThreadJob();
    return jobResult;
}

void LayerContainer::CreateSliceTextures()
{
    // Set on each call because Create3DObject leaves the kind at 1.
    jobKind = 0;
    if (progress)
        progress->ExecuteJob(this);
    else
        DoThreadJob();
}

// The texture branch calls OpenGL, so the thread that runs it needs a current context.
void LayerContainer::DoThreadJob()
{
    if (jobKind == 1) {
        BuildIsoSurface();
        return;
    }
    jobError.clear();
    // Every retry halves the size limit; starting from the largest texture size the
    // driver takes, the halving ends at 32.
    if (textureSizeLimit == 0) {
        // Stays 0 if the query fails; any answer below 64 is replaced by 4096.
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        textureSizeLimit = largest >= 64 ? uint32_t(largest) : 4096u;
    }
    while (!CreateTextures()) {
        // From 4096 the tries run at 4096, 2048 and so on down to 64; the next halving gives 32
        // and ends the loop. The lowered limit is shared by all containers and stays for later
        // jobs.
        textureSizeLimit = textureSizeLimit / 2;
        if (textureSizeLimit <= 32) {
            // Set after giving up too: it tells that the attempt is over, not that every slice has
            // a texture.
            texturesDone = true;
            break;
        }
    }
}

void LayerContainer::FreeTextures()
{
    // Names belong to the context; without one current they go with it.
    if (!textureNames.empty() && QOpenGLContext::currentContext())
        glDeleteTextures(GLsizei(textureNames.size()), textureNames.data());
    textureNames.clear();
    FreeSideStacks();
}

bool LayerContainer::LoadSliceTexture(unsigned name, const Images::PixelBuffer& pixels)
{
    // Leaves no older error behind, so the one read after the upload comes from the bind or the
    // upload itself.
    DrainGLErrors();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(pixels.GetWidth()), GLsizei(pixels.GetHeight()), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels.GetPixels());
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Utils::Log("OpenGL error glTexImage2D(GL_TEXTURE_2D, ...): 0x%x", unsigned(error));
        return false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Only level 0 is loaded. The default minifying filter expects mipmaps, and without this line
    // the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Keeps linear filtering at the border from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Returns false only when an upload fails, which makes DoThreadJob retry with half the limit.
// Missing sizes or no memory for the spare layer return true, since a smaller limit is not tried
// for them.
bool LayerContainer::CreateTextures()
{
    LayerContainerGLFunctions* functions = LayerContainerGLFunctions::Get();
    if (functions)
        functions->LogGPUMemory();
    DrainGLErrors();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum storeError = glGetError();
    if (storeError != GL_NO_ERROR)
        Utils::Log("OpenGL error glPixelStorei(): 0x%x", unsigned(storeError));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    QElapsedTimer timer;
    timer.start();

    LayerFilterRange window;
    window.AddRange(GetVolumeWindowLow(), GetVolumeWindowHigh());
    const uint32_t limit = textureSizeLimit;
    uint32_t w = 0, h = 0, d = 0;
    int32_t bits = 16;
    if (!GetSizes(textureAxis, &w, &h, &bits, &d, true, limit))
        d = 0;
    if (d > 0) {
        if (progress)
            progress->SetRange(0, int32_t(d));
        // One layer is refilled for every slice, so a single slice of samples is held at a time.
        Layer spare;
        if (!spare.Resize(w, h, bits)) {
            Utils::Log("LayerContainer::CreateTextures Error during creation layer");
        } else {
            // Done only now, so the old textures stay when there is nothing to build. It also
            // removes the partial set left by a try that failed midway.
            FreeTextures();
            // Zero names are ignored by glDeleteTextures, so the list can be freed even if no
            // names were generated.
            textureNames.assign(d, 0u);
            glGenTextures(GLsizei(d), textureNames.data());
            for (uint32_t i = 0; i < d; ++i) {
                CreateCrossLayer(textureAxis, i, &spare, true, limit, 0.0);
                window.Apply(&spare, &spare);
                Images::PixelBuffer::Slice slice;
                slice.width = uint32_t(spare.GetWidth());
                slice.height = uint32_t(spare.GetHeight());
                slice.values = spare.GetSamples().data();
                slice.smallest = spare.GetMin();
                slice.largest = spare.GetMax();
                slice.hasContainer = true;
                slice.containerSmallest = GetMinValue();
                slice.containerLargest = GetMaxValue();
                // Without colours in the table the conversion would fill alpha alone and
                // leave the slices black: an empty table gives windowed grey in all four
                // channels.
                workBuffer.FromSlice(slice, true, limit, GetVolumeWindowLow(), GetVolumeWindowHigh(),
                                     colourTable.GetWidth() > 0 ? &colourTable : nullptr);
                if (!LoadSliceTexture(textureNames[i], workBuffer))
                    return false;
                // Taken from the converted buffer, not from w and h, because this is the size that
                // was uploaded.
                textureWidth = int32_t(workBuffer.GetWidth());
                textureHeight = int32_t(workBuffer.GetHeight());
                if (progress)
                    progress->SetValue(int32_t(i));
            }
        }
    }
    Utils::Log("Textures creates %d in %d ms.", int(d), int(timer.elapsed()));
    if (functions)
        functions->LogGPUMemory();
    texturesDone = true;
    return true;
}

// Resamples one cross section into out, blending it with the next one by fraction, which is not
// checked and must lie between 0 and 1.
bool LayerContainer::CreateCrossLayer(int32_t axis, uint32_t index, Layer* out, bool round, uint32_t limit,
                                      double fraction)
{
    uint32_t W = 0, H = 0, D = 0;
    int32_t bits = 16;
    // Asked without rounding or limit, because W, H and D bound the source voxels read below.
    if (!out || !GetSizes(axis, &W, &H, &bits, &D, false, 0) || W == 0 || H == 0 || D == 0)
        return false;
    if (index >= D) {
        Utils::Log("LayerContainer::CreateCrossLayer Index out of range");
        return false;
    }
    uint32_t outW = W, outH = H;
    // A limit forces rounding even when round is false, and is itself rounded up. A 600 by 500
    // section with limit 300 becomes 1024 by 512, then 512 by 512, as 300 is raised to 512. Each
    // side is capped on its own, so proportions can change.
    if (round || limit != 0) {
        outW = NextSeriesSize(outW);
        outH = NextSeriesSize(outH);
        if (limit != 0) {
            const uint32_t raised = NextSeriesSize(limit);
            outW = std::min(outW, raised);
            outH = std::min(outH, raised);
        }
    }
    if (!out->Resize(outW, outH, bits)) {
        Utils::Log("LayerContainer::CreateCrossLayer memory error");
        return false;
    }
    const size_t lw = size_t(layers.front()->GetWidth());
    // Value at column x, row y of cross section k along the axis.
    const auto sample = [&](uint32_t k, uint32_t x, uint32_t y) -> double {
        // Axis 1 fixes source row k and axis 2 source column k; in both, the output row selects
        // the layer. Nothing is checked here, so callers keep the indices in range.
        if (axis == 1)
            return layers[y]->GetSamples()[size_t(k) * lw + x];
        if (axis == 2)
            return layers[y]->GetSamples()[size_t(x) * lw + k];
        return layers[k]->GetSamples()[size_t(y) * lw + x];
    };
    const uint32_t a = index;
    const bool hasNext = index + 1 < D;
    // The last section has no successor, so its fraction is dropped: with D = 100, index 99 and
    // fraction 0.5 give t = 0.
    const double t = hasNext ? fraction : 0.0;
    uint16_t* target = out->GetSamples().data();
    // Only along axis 0 do a section's rows lie contiguous in one layer, which lets them be copied
    // whole.
    if (axis == 0 && outW == W && outH == H && t == 0.0) {
        // Unscaled: every sample falls on a voxel.
        const uint16_t* source = layers[a]->GetSamples().data();
        for (uint32_t y = 0; y + 1 < outH; ++y)
            std::copy(source + size_t(y) * W, source + size_t(y) * W + (W - 1), target + size_t(y) * W);
        out->SetContainer(this);
        return true;
    }
    for (uint32_t y = 0; y + 1 < outH; ++y) {
        // Maps the output row back to a source position. With H = 100 and outH = 512, row 510
        // gives about 99.61, so Y is 99 and fy about 0.61.
        const double sy = double(y) * H / outH;
        const uint32_t Y = uint32_t(sy);
        const double fy = sy - Y;
        // Upsampling can put the last source row under the last sampled one: its
        // neighbour is itself, never a row past the end.
        const uint32_t Y1 = std::min(Y + 1, H - 1);
        for (uint32_t x = 0; x + 1 < outW; ++x) {
            const double sx = double(x) * W / outW;
            const uint32_t X = uint32_t(sx);
            const double fx = sx - X;
            const uint32_t X1 = std::min(X + 1, W - 1);
            const auto bilinear = [&](uint32_t k) {
                return (1.0 - fx) * (1.0 - fy) * sample(k, X, Y) + fx * (1.0 - fy) * sample(k, X1, Y) +
                       (1.0 - fx) * fy * sample(k, X, Y1) + fx * fy * sample(k, X1, Y1);
            };
            double value = bilinear(a);
            // The test also guards memory: section a + 1 may not exist when t is 0.
            if (t != 0.0)
                value = (1.0 - t) * value + t * bilinear(a + 1);
            // The weights add up to 1, so the value stays within the 16-bit range of its samples;
            // the cast drops the decimals, turning 1000.9 into 1000.
            target[size_t(y) * outW + x] = uint16_t(value);
        }
    }
    out->SetContainer(this);
    return true;
}

} // namespace Layers
} // namespace Mivo
