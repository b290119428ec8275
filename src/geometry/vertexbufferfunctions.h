#pragma once

namespace Mivo {
namespace Geometry {

// The buffer-object entry points a vertex buffer needs. The mesh objects that fill vertex
// buffers live below the view layer, so the view layer hands its OpenGL support object in
// through this interface; without one, vertex buffers draw from memory arrays.
class VertexBufferFunctions
{
public:
    virtual ~VertexBufferFunctions() = default;

    virtual bool HasVertexBuffers() const = 0;
    // One name at a time, so that names given back by other meshes are used first.
    virtual void GenBuffers(int n, unsigned* names) = 0;
    virtual void DeleteBuffers(int n, unsigned* names) = 0;
    virtual void BindBuffer(unsigned target, unsigned name) = 0;
    virtual void BufferData(unsigned target, long long size, const void* data, unsigned usage) = 0;
};

} // namespace Geometry
} // namespace Mivo
