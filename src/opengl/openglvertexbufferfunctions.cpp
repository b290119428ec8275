/*
 * Forwards the buffer calls unchanged to the object that GetOpenGLFunctions() returns at the time
 * of the call. The adapter holds no buffer names of its own, so one shared instance can serve the
 * vertex buffers.
 */
#include "opengl/openglvertexbufferfunctions.h"

#include "geometry/vertexbuffer.h"
#include "opengl/openglfunctions.h"

namespace Mivo {
namespace OpenGL {

bool OpenGLVertexBufferFunctions::HasVertexBuffers() const
{
    return GetOpenGLFunctions()->HasVertexBuffers();
}

void OpenGLVertexBufferFunctions::GenBuffers(int n, unsigned* names)
{
    GetOpenGLFunctions()->GenBuffers(n, names);
}

void OpenGLVertexBufferFunctions::DeleteBuffers(int n, unsigned* names)
{
    GetOpenGLFunctions()->DeleteBuffers(n, names);
}

void OpenGLVertexBufferFunctions::BindBuffer(unsigned target, unsigned name)
{
    GetOpenGLFunctions()->BindBuffer(target, name);
}

void OpenGLVertexBufferFunctions::BufferData(unsigned target, long long size, const void* data, unsigned usage)
{
    GetOpenGLFunctions()->BufferData(target, size, data, usage);
}

void OpenGLVertexBufferFunctions::Install()
{
    static OpenGLVertexBufferFunctions instance;
    // A repeated call finds the instance already set and leaves the registration alone; a
    // different set of functions is replaced.
    if (Geometry::VertexBuffer::GetFunctions() != &instance)
        Geometry::VertexBuffer::SetFunctions(&instance);
}

} // namespace OpenGL
} // namespace Mivo
