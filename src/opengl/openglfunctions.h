#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <string>
#include <vector>

#include "geometry/scenedrawingswitch.h"

class QGLWidget;

namespace Mivo {
namespace Geometry {
struct ColorRGBA;
}
namespace OpenGL {

class OpenGLDriver;

// The process-wide OpenGL support object: entry points beyond OpenGL 1.1, capability
// queries, the pool of recycled buffer names, the stereo colour factors, the drawing
// switch and the list of GL views. Used only from the thread that owns the GL context.
class OpenGLFunctions
{
public:
    // Entry points, in lookup order.
    enum EntryPoint
    {
        GenBuffersARB,
        BindBufferARB,
        BufferDataARB,
        DeleteBuffersARB,
        TexImage3DEntry,
        TexSubImage3DEntry,
        CreateShader,
        ShaderSource,
        CompileShader,
        DeleteShader,
        CreateProgram,
        AttachShader,
        DetachShader,
        DeleteProgram,
        LinkProgram,
        UseProgram,
        GetUniformLocation,
        Uniform1f,
        Uniform1i,
        Uniform3f,
        Uniform4f,
        UniformMatrix4fv,
        GetShaderiv,
        GetShaderInfoLog,
        GetProgramiv,
        GetProgramInfoLog,
        BlendEquation,
        VertexAttribPointer,
        VertexAttribIPointer,
        GetAttribLocation,
        EnableVertexAttribArray,
        DisableVertexAttribArray,
        GenVertexArrays,
        BindVertexArray,
        GenFramebuffers,
        DeleteFramebuffers,
        CheckFramebufferStatus,
        BindFramebuffer,
        FramebufferTexture2D,
        DrawBuffers,
        ClearBufferfv,
        ActiveTexture,
        EntryPointCount
    };

    OpenGLFunctions();

    // Looks the entry points up once a context is current; nothing when already resolved.
    void ResolveFunctions();
    // Forgets the lookup and resolves again (from inside a current context).
    void ReloadFunctions();
    bool IsResolved() const { return resolved; }

    static const char* GetEntryPointName(int index);
    void* GetEntryPoint(int index) const;

    bool HasVertexBuffers() const;
    bool Has3DTextures() const;
    bool HasMultitexture() const;
    void GetVersion(int* major, int* minor) const;
    std::string GetRenderer() const;
    std::string GetVendor() const;
    void LogGPUMemory() const;
    int CheckError(const char* where) const;
    bool HasGPUMemoryInfo() const { return gpuMemoryInfo; }

    // Major and minor number of a GL_VERSION text; 1 and 0 for none or a text without '.'.
    static void ParseVersion(const char* text, int* major, int* minor);

    void GenBuffers(int n, unsigned* names);
    void DeleteBuffers(int n, unsigned* names);
    void BindBuffer(unsigned target, unsigned name);
    void BufferData(unsigned target, long long size, const void* data, unsigned usage);
    void TexImage3D(unsigned target, int level, int internalFormat, int width, int height, int depth,
                    int border, unsigned format, unsigned type, const void* pixels);
    void TexSubImage3D(unsigned target, int level, int xoffset, int yoffset, int zoffset, int width,
                       int height, int depth, unsigned format, unsigned type, const void* pixels);
    // Texture names always come from the GL, never from fixed numbers.
    void GenTextures(int n, unsigned* names);
    void DeleteTextures(int n, const unsigned* names);
    std::size_t GetFreeBufferNameCount() const { return freeBufferNames.size(); }

    void SetStereoColorFactors(float red, float green, float blue);
    float GetStereoRedFactor() const { return stereoRedFactor; }
    float GetStereoGreenFactor() const { return stereoGreenFactor; }
    float GetStereoBlueFactor() const { return stereoBlueFactor; }
    void SetOpenGLColor(float r, float g, float b, float a) const;
    void SetOpenGLColor(const float rgba[4]) const;
    void SetOpenGLColor(const Geometry::ColorRGBA& colour) const;

    // The GL views of the layouts. Only their contexts and their updates are handled here, so
    // they are kept as Qt's GL widgets.
    void RegisterGLWidget(QGLWidget* view);
    // A view being destroyed leaves the list (and stops being the context widget).
    void UnregisterGLWidget(QGLWidget* view);
    const std::vector<QGLWidget*>& GetRegisteredGLWidgets() const { return registeredViews; }
    void SetContextWidget(QGLWidget* view) { contextWidget = view; }
    QGLWidget* GetContextWidget() const { return contextWidget; }
    void MakeContextCurrent();
    void DoneContextCurrent();
    void SetOpenGLUpdatesEnabled(bool on);
    bool IsOpenGLUpdatesEnabled() const { return Geometry::IsSceneDrawingEnabled(); }

    // Replaces the driver behind the lookups (null restores the current context's);
    // the caller keeps ownership. Clears the resolved state.
    void SetDriver(OpenGLDriver* driver);

    OpenGLFunctions(const OpenGLFunctions&) = delete;
    OpenGLFunctions& operator=(const OpenGLFunctions&) = delete;

private:
    OpenGLDriver* Driver() const;
    bool IsEntryPointSupported(int index, int version, const std::string& extensions) const;

    // Drops the pooled names when the current context is not of the share group they were
    // made in: there they name nothing, or a live buffer of another owner.
    void KeepBufferNamesOfCurrentGroup();

    std::deque<unsigned> freeBufferNames;
    // The share group of the pooled names (null without a context); watched, so that a
    // group made later at the same address is not taken for it.
    QPointer<QObject> bufferNameGroup;
    bool bufferNamesOfAGroup = false;
    void* entryPoints[EntryPointCount];
    bool resolved;
    bool gpuMemoryInfo;
    float stereoRedFactor;
    float stereoGreenFactor;
    float stereoBlueFactor;
    QGLWidget* contextWidget;
    std::vector<QGLWidget*> registeredViews;
    OpenGLDriver* driver;
};

// The one support object; resolves its entry points when a context is current.
OpenGLFunctions* GetOpenGLFunctions();
// Whether views may draw now (false while a job holds the context or updates are off).
inline bool DrawingEnabled()
{
    return GetOpenGLFunctions()->IsOpenGLUpdatesEnabled();
}

} // namespace OpenGL
} // namespace Mivo
