/*
 * Looks up OpenGL entry points beyond 1.1 through a replaceable driver and keeps them in one table
 * that the wrapper methods call through. GetOpenGLFunctions hands out the single object and
 * attempts the lookup each time, so the first call made inside a current context fills the table.
 * An address is stored only when the context's version or extension list vouches for it, and
 * wrappers test it for null before the call. The same object recycles buffer names within one
 * share group, scales colours for stereo and switches the updates of the registered views.
 */
#include "opengl/openglfunctions.h"

#include <GL/gl.h>

#include <QGLWidget>
#include <QOpenGLContext>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "opengl/opengldriver.h"
#include "utils/colorrgba.h"
#include "utils/log.h"

namespace Mivo {
namespace OpenGL {

namespace {

// GL enums of buffer objects and the NVX memory query (not all in every gl.h).
constexpr unsigned ArrayBufferTarget = 0x8892;
constexpr unsigned StaticDrawUsage = 0x88E4;
constexpr unsigned GpuMemoryTotalAvailable = 0x9048;
constexpr unsigned GpuMemoryCurrentAvailable = 0x9049;

using GenBuffersProc = void (*)(int, unsigned*);
using DeleteBuffersProc = void (*)(int, const unsigned*);
using BindBufferProc = void (*)(unsigned, unsigned);
using BufferDataProc = void (*)(unsigned, std::ptrdiff_t, const void*, unsigned);
using TexImage3DProc = void (*)(unsigned, int, int, int, int, int, int, unsigned, unsigned, const void*);
using TexSubImage3DProc = void (*)(unsigned, int, int, int, int, int, int, int, unsigned, unsigned,
                                   const void*);

// A GLX or EGL lookup answers for any name, so an address alone proves nothing: an entry
// point counts only when the context's version is high enough or it lists an extension
// that brings the function under that very name.
struct EntryPointRequirement
{
    const char* name;
    int version; // major * 10 + minor of the core version that has it; 0 = extension only
    const char* extensions[2];
};

// Rows are indexed by the EntryPoint enum, so both must keep the same order; a row out of place
// would put one function's address under another's index and call it with the wrong signature. The
// ARB buffer functions have version 0 and need their extension even in a recent context.
const EntryPointRequirement requirements[OpenGLFunctions::EntryPointCount] = {
    {"glGenBuffersARB", 0, {"GL_ARB_vertex_buffer_object", nullptr}},
    {"glBindBufferARB", 0, {"GL_ARB_vertex_buffer_object", nullptr}},
    {"glBufferDataARB", 0, {"GL_ARB_vertex_buffer_object", nullptr}},
    {"glDeleteBuffersARB", 0, {"GL_ARB_vertex_buffer_object", nullptr}},
    {"glTexImage3D", 12, {nullptr, nullptr}},
    {"glTexSubImage3D", 12, {nullptr, nullptr}},
    {"glCreateShader", 20, {nullptr, nullptr}},
    {"glShaderSource", 20, {nullptr, nullptr}},
    {"glCompileShader", 20, {nullptr, nullptr}},
    {"glDeleteShader", 20, {nullptr, nullptr}},
    {"glCreateProgram", 20, {nullptr, nullptr}},
    {"glAttachShader", 20, {nullptr, nullptr}},
    {"glDetachShader", 20, {nullptr, nullptr}},
    {"glDeleteProgram", 20, {nullptr, nullptr}},
    {"glLinkProgram", 20, {nullptr, nullptr}},
    {"glUseProgram", 20, {nullptr, nullptr}},
    {"glGetUniformLocation", 20, {nullptr, nullptr}},
    {"glUniform1f", 20, {nullptr, nullptr}},
    {"glUniform1i", 20, {nullptr, nullptr}},
    {"glUniform3f", 20, {nullptr, nullptr}},
    {"glUniform4f", 20, {nullptr, nullptr}},
    {"glUniformMatrix4fv", 20, {nullptr, nullptr}},
    {"glGetShaderiv", 20, {nullptr, nullptr}},
    {"glGetShaderInfoLog", 20, {nullptr, nullptr}},
    {"glGetProgramiv", 20, {nullptr, nullptr}},
    {"glGetProgramInfoLog", 20, {nullptr, nullptr}},
    {"glBlendEquation", 14, {"GL_ARB_imaging", nullptr}},
    {"glVertexAttribPointer", 20, {nullptr, nullptr}},
    {"glVertexAttribIPointer", 30, {nullptr, nullptr}},
    {"glGetAttribLocation", 20, {nullptr, nullptr}},
    {"glEnableVertexAttribArray", 20, {nullptr, nullptr}},
    {"glDisableVertexAttribArray", 20, {nullptr, nullptr}},
    {"glGenVertexArrays", 30, {"GL_ARB_vertex_array_object", nullptr}},
    {"glBindVertexArray", 30, {"GL_ARB_vertex_array_object", nullptr}},
    {"glGenFramebuffers", 30, {"GL_ARB_framebuffer_object", nullptr}},
    {"glDeleteFramebuffers", 30, {"GL_ARB_framebuffer_object", nullptr}},
    {"glCheckFramebufferStatus", 30, {"GL_ARB_framebuffer_object", nullptr}},
    {"glBindFramebuffer", 30, {"GL_ARB_framebuffer_object", nullptr}},
    {"glFramebufferTexture2D", 30, {"GL_ARB_framebuffer_object", nullptr}},
    {"glDrawBuffers", 20, {nullptr, nullptr}},
    {"glClearBufferfv", 30, {nullptr, nullptr}},
    {"glActiveTexture", 13, {nullptr, nullptr}},
};

// The driver of the context current on the calling thread.
class CurrentContextDriver : public OpenGLDriver
{
public:
    bool HasCurrentContext() override { return QOpenGLContext::currentContext() != nullptr; }
    const char* GetString(unsigned name) override
    {
        // glGetString has no defined result without a current context, so the question is answered
        // with null here.
        if (!HasCurrentContext())
            return nullptr;
        return reinterpret_cast<const char*>(glGetString(name));
    }
    void* GetProcAddress(const char* name) override
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context)
            return nullptr;
        return reinterpret_cast<void*>(context->getProcAddress(name));
    }
};

CurrentContextDriver currentContextDriver;

// Compares whole words, so an extension whose name merely begins with the wanted one does not
// count as a match.
bool ListsExtension(const std::string& extensions, const char* name)
{
    std::istringstream words(extensions);
    std::string word;
    while (words >> word)
        if (word == name)
            return true;
    return false;
}

} // namespace

OpenGLFunctions::OpenGLFunctions()
    : resolved(false), gpuMemoryInfo(false), stereoRedFactor(1.0f),
      stereoGreenFactor(1.0f), stereoBlueFactor(1.0f), contextWidget(nullptr), driver(nullptr)
{
    std::fill(std::begin(entryPoints), std::end(entryPoints), nullptr);
}

// A null driver field stands for the shared current-context driver, so callers of this method
// never get null.
OpenGLDriver* OpenGLFunctions::Driver() const
{
    return driver ? driver : &currentContextDriver;
}

// Only resets the state; the new driver is first asked at the next ResolveFunctions, which
// GetOpenGLFunctions calls by itself.
void OpenGLFunctions::SetDriver(OpenGLDriver* value)
{
    driver = value;
    resolved = false;
    gpuMemoryInfo = false;
    std::fill(std::begin(entryPoints), std::end(entryPoints), nullptr);
    // Names pooled from the previous driver's buffers mean nothing to this one.
    freeBufferNames.clear();
    bufferNameGroup = nullptr;
    bufferNamesOfAGroup = false;
}

const char* OpenGLFunctions::GetEntryPointName(int index)
{
    if (index < 0 || index >= EntryPointCount)
        return nullptr;
    return requirements[index].name;
}

// Null covers three cases alike: an index out of range, an unsupported function and a table not
// yet resolved.
void* OpenGLFunctions::GetEntryPoint(int index) const
{
    if (index < 0 || index >= EntryPointCount)
        return nullptr;
    return entryPoints[index];
}

// Version or extension is enough. For glBlendEquation, 14 and above pass by version, while 13
// passes only if GL_ARB_imaging is listed. The index is not checked here; the loop in
// ResolveFunctions keeps it in range.
bool OpenGLFunctions::IsEntryPointSupported(int index, int version, const std::string& extensions) const
{
    const EntryPointRequirement& r = requirements[index];
    if (r.version != 0 && version >= r.version)
        return true;
    for (const char* extension : r.extensions)
        if (extension && ListsExtension(extensions, extension))
            return true;
    return false;
}

void OpenGLFunctions::ResolveFunctions()
{
    if (resolved)
        return;
    OpenGLDriver* d = Driver();
    // Without a current context nothing can be looked up; staying unresolved lets the
    // first call made inside a context do the lookup instead of keeping every entry
    // point absent for the rest of the run.
    if (!d->HasCurrentContext())
        return;
    // From here the lookup counts as done even if entries come out null; only ReloadFunctions or
    // SetDriver causes another.
    resolved = true;

    int major = 1;
    int minor = 0;
    ParseVersion(d->GetString(GL_VERSION), &major, &minor);
    // Packs the version to match the table: 4.6 becomes 46. The cap keeps a minor of 10 from
    // carrying into the major, so 4.10 gives 49 and not 50.
    const int version = major * 10 + std::min(minor, 9);
    const char* extensionText = d->GetString(GL_EXTENSIONS);
    // The substitute word matches no extension name, so without a list only the version can admit
    // an entry point.
    const std::string extensions = extensionText ? extensionText : "Unknown";

    for (int i = 0; i < EntryPointCount; ++i)
        entryPoints[i] =
            IsEntryPointSupported(i, version, extensions) ? d->GetProcAddress(requirements[i].name) : nullptr;
    gpuMemoryInfo = extensions.find("GL_NVX_gpu_memory_info") != std::string::npos;
}

// The pooled buffer names survive a reload. Without a current context the old addresses stay in
// the table and the object remains unresolved until a later call succeeds.
void OpenGLFunctions::ReloadFunctions()
{
    resolved = false;
    ResolveFunctions();
}

// Includes glVertexAttribPointer, which the table admits from version 20, so an older context
// reports no vertex buffers even when it lists the ARB extension.
bool OpenGLFunctions::HasVertexBuffers() const
{
    return entryPoints[GenBuffersARB] && entryPoints[BindBufferARB] && entryPoints[BufferDataARB] &&
           entryPoints[DeleteBuffersARB] && entryPoints[VertexAttribPointer];
}

bool OpenGLFunctions::Has3DTextures() const
{
    return entryPoints[TexImage3DEntry] != nullptr;
}

bool OpenGLFunctions::HasMultitexture() const
{
    return entryPoints[ActiveTexture] != nullptr;
}

void OpenGLFunctions::ParseVersion(const char* text, int* major, int* minor)
{
    *major = 1;
    *minor = 0;
    if (!text)
        return;
    // At most 31 characters are copied into the zeroed 32, so the text stays terminated however
    // long the driver's string is.
    char buffer[32] = {};
    std::strncpy(buffer, text, 31);
    char* point = std::strchr(buffer, '.');
    if (!point)
        return;
    *point = '\0';
    *major = std::atoi(buffer);
    // For "3.1 Mesa 20.0" the first point splits off "3", the next one cuts the rest to "1 Mesa
    // 20", and atoi stops at the space, giving 3 and 1.
    char* rest = point + 1;
    if (char* next = std::strchr(rest, '.'))
        *next = '\0';
    *minor = std::atoi(rest);
}

void OpenGLFunctions::GetVersion(int* major, int* minor) const
{
    ParseVersion(Driver()->GetString(GL_VERSION), major, minor);
}

std::string OpenGLFunctions::GetRenderer() const
{
    const char* text = Driver()->GetString(GL_RENDERER);
    return text ? text : "Unknown";
}

std::string OpenGLFunctions::GetVendor() const
{
    const char* text = Driver()->GetString(GL_VENDOR);
    return text ? text : "Unknown";
}

void OpenGLFunctions::LogGPUMemory() const
{
    // The two queries below belong to the NVX extension and would raise a GL error where it is
    // absent. The extension reports its values in kilobytes.
    if (!gpuMemoryInfo)
        return;
    GLint total = 0;
    GLint current = 0;
    glGetIntegerv(GpuMemoryTotalAvailable, &total);
    glGetIntegerv(GpuMemoryCurrentAvailable, &current);
    Utils::Log("GPU memory %d from %d", current, total);
}

// glGetError hands back one recorded error and clears it, so an error raised by an earlier,
// unchecked GL call can show up under this caller's label.
int OpenGLFunctions::CheckError(const char* where) const
{
    const int code = static_cast<int>(glGetError());
    if (code != 0)
        Utils::Log("%s : 0x%x", where ? where : "", code);
    return code;
}

void OpenGLFunctions::KeepBufferNamesOfCurrentGroup()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QObject* group = context ? context->shareGroup() : nullptr;
    // The QPointer is null both when the names were pooled without a group and when their group
    // has since been destroyed; the flag tells these apart. Names of a destroyed group never
    // match, and names pooled without a context are kept only while there is still none.
    const bool sameGroup = bufferNamesOfAGroup ? (bufferNameGroup && bufferNameGroup.data() == group) : !group;
    if (!sameGroup)
        freeBufferNames.clear();
    bufferNameGroup = group;
    bufferNamesOfAGroup = group != nullptr;
}

// Only single-name requests draw on the pool, oldest name first. Larger requests go to the GL, and
// with neither a pooled name nor an entry point the caller's array is left unchanged, so it should
// hold zeros beforehand.
void OpenGLFunctions::GenBuffers(int n, unsigned* names)
{
    KeepBufferNamesOfCurrentGroup();
    if (n == 1 && !freeBufferNames.empty()) {
        names[0] = freeBufferNames.front();
        freeBufferNames.pop_front();
        return;
    }
    if (auto f = reinterpret_cast<GenBuffersProc>(entryPoints[GenBuffersARB]))
        f(n, names);
}

void OpenGLFunctions::DeleteBuffers(int n, unsigned* names)
{
    // Tested first, so without the delete function nothing enters the pool either.
    auto del = reinterpret_cast<DeleteBuffersProc>(entryPoints[DeleteBuffersARB]);
    if (!del)
        return;
    // Several names at once are really deleted; the pool serves single names only, as in
    // GenBuffers.
    if (n != 1) {
        del(n, names);
        return;
    }
    const unsigned name = names[0];
    // Must run before the name is pooled: it empties a pool made in another share group and
    // records the current one as the owner of what is added.
    KeepBufferNamesOfCurrentGroup();
    // Name 0 is no buffer, and a name pooled twice would be handed to two owners.
    if (name == 0 || std::find(freeBufferNames.begin(), freeBufferNames.end(), name) != freeBufferNames.end())
        return;
    // The name is kept for reuse, but its storage goes back to the driver now: a pooled
    // name must not pin the memory of a mesh that no longer exists.
    auto bind = reinterpret_cast<BindBufferProc>(entryPoints[BindBufferARB]);
    auto data = reinterpret_cast<BufferDataProc>(entryPoints[BufferDataARB]);
    if (bind && data) {
        bind(ArrayBufferTarget, name);
        data(ArrayBufferTarget, 0, nullptr, StaticDrawUsage);
        // The array buffer binding is left at 0, not at its former value, so a caller that had a
        // buffer bound there must bind it again.
        bind(ArrayBufferTarget, 0);
    }
    freeBufferNames.push_back(name);
}

// A missing entry point makes this a silent no-op, as in the wrappers that follow;
// HasVertexBuffers or Has3DTextures tells callers beforehand whether the calls have any effect.
void OpenGLFunctions::BindBuffer(unsigned target, unsigned name)
{
    if (auto f = reinterpret_cast<BindBufferProc>(entryPoints[BindBufferARB]))
        f(target, name);
}

void OpenGLFunctions::BufferData(unsigned target, long long size, const void* data, unsigned usage)
{
    if (auto f = reinterpret_cast<BufferDataProc>(entryPoints[BufferDataARB]))
        f(target, static_cast<std::ptrdiff_t>(size), data, usage);
}

void OpenGLFunctions::TexImage3D(unsigned target, int level, int internalFormat, int width, int height,
                                 int depth, int border, unsigned format, unsigned type, const void* pixels)
{
    if (auto f = reinterpret_cast<TexImage3DProc>(entryPoints[TexImage3DEntry]))
        f(target, level, internalFormat, width, height, depth, border, format, type, pixels);
}

void OpenGLFunctions::TexSubImage3D(unsigned target, int level, int xoffset, int yoffset, int zoffset,
                                    int width, int height, int depth, unsigned format, unsigned type,
                                    const void* pixels)
{
    if (auto f = reinterpret_cast<TexSubImage3DProc>(entryPoints[TexSubImage3DEntry]))
        f(target, level, xoffset, yoffset, zoffset, width, height, depth, format, type, pixels);
}

// Texture names belong to OpenGL 1.1, so the function is called directly and not through the
// table. Without a current context the array keeps its contents.
void OpenGLFunctions::GenTextures(int n, unsigned* names)
{
    if (n > 0 && names && Driver()->HasCurrentContext())
        glGenTextures(n, names);
}

void OpenGLFunctions::DeleteTextures(int n, const unsigned* names)
{
    if (n > 0 && names && Driver()->HasCurrentContext())
        glDeleteTextures(n, names);
}

// Only stores the factors; they act on colours set afterwards, not on the one already current in
// the GL.
void OpenGLFunctions::SetStereoColorFactors(float red, float green, float blue)
{
    stereoRedFactor = red;
    stereoGreenFactor = green;
    stereoBlueFactor = blue;
}

// The other overloads end here, so the stereo factors are applied exactly once. With factors 1, 0,
// 0 the colour 0.8, 0.6, 0.4 is sent as 0.8, 0, 0; alpha is never scaled.
void OpenGLFunctions::SetOpenGLColor(float r, float g, float b, float a) const
{
    glColor4f(r * stereoRedFactor, g * stereoGreenFactor, b * stereoBlueFactor, a);
}

void OpenGLFunctions::SetOpenGLColor(const float rgba[4]) const
{
    SetOpenGLColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void OpenGLFunctions::SetOpenGLColor(const Geometry::ColorRGBA& colour) const
{
    SetOpenGLColor(colour.red, colour.green, colour.blue, colour.alpha);
}

// Stores the bare pointer without taking ownership, so a view has to be unregistered before it is
// destroyed.
void OpenGLFunctions::RegisterGLWidget(QGLWidget* view)
{
    registeredViews.push_back(view);
}

void OpenGLFunctions::UnregisterGLWidget(QGLWidget* view)
{
    // Removes every occurrence, so a view registered twice is gone after one call, and an unknown
    // view changes nothing.
    registeredViews.erase(std::remove(registeredViews.begin(), registeredViews.end(), view),
                          registeredViews.end());
    if (contextWidget == view)
        contextWidget = nullptr;
}

void OpenGLFunctions::MakeContextCurrent()
{
    if (contextWidget)
        contextWidget->makeCurrent();
}

// Releases the context of the widget set at this moment; changing the context widget between
// MakeContextCurrent and this call would address another one.
void OpenGLFunctions::DoneContextCurrent()
{
    if (contextWidget)
        contextWidget->doneCurrent();
}

void OpenGLFunctions::SetOpenGLUpdatesEnabled(bool on)
{
    // The scene drawing switch changes in any case; the views themselves are only touched once a
    // context widget has been set.
    Geometry::SetSceneDrawingEnabled(on);
    if (!contextWidget)
        return;
    for (QGLWidget* view : registeredViews)
        view->setUpdatesEnabled(on);
}

// The object is built on first use and lives until the program ends; callers must not delete it.
// Calls made before a context exists return it unresolved, and a later call completes the lookup.
OpenGLFunctions* GetOpenGLFunctions()
{
    static OpenGLFunctions functions;
    functions.ResolveFunctions();
    return &functions;
}

} // namespace OpenGL
} // namespace Mivo
