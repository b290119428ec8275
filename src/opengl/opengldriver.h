#pragma once

namespace Mivo {
namespace OpenGL {

// What the support object asks of the OpenGL implementation: its identification strings
// and entry-point lookup. The program uses the current context's; tests put a scripted
// driver in its place to exercise missing entry points and version texts.
class OpenGLDriver
{
public:
    virtual ~OpenGLDriver() = default;

    // True when an OpenGL context is current on this thread.
    virtual bool HasCurrentContext() = 0;
    // glGetString of GL_VERSION, GL_RENDERER, GL_VENDOR or GL_EXTENSIONS; null when none.
    virtual const char* GetString(unsigned name) = 0;
    // Address of an entry point by name; null when the lookup knows none.
    virtual void* GetProcAddress(const char* name) = 0;
};

} // namespace OpenGL
} // namespace Mivo
