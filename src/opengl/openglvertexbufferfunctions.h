#pragma once

#include "geometry/vertexbufferfunctions.h"

namespace Mivo {
namespace OpenGL {

// Hands the support object's buffer entry points and its pool of recycled buffer names
// to the vertex buffers of the mesh objects.
class OpenGLVertexBufferFunctions : public Geometry::VertexBufferFunctions
{
public:
    bool HasVertexBuffers() const override;
    void GenBuffers(int n, unsigned* names) override;
    void DeleteBuffers(int n, unsigned* names) override;
    void BindBuffer(unsigned target, unsigned name) override;
    void BufferData(unsigned target, long long size, const void* data, unsigned usage) override;

    // Makes the one instance the vertex buffers' entry points (idempotent).
    static void Install();
};

} // namespace OpenGL
} // namespace Mivo
