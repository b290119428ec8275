#pragma once

namespace Mivo {
namespace Geometry {

class VertexBufferFunctions;

// The triangles of one mesh ready for drawing: up to four flat arrays with three vertices
// written out per triangle, drawn with one glDrawArrays call. With buffer objects the
// arrays live in GL buffers and the memory copies are dropped after the upload; without,
// they stay in memory and are drawn from there. The owner fills the arrays itself.
class VertexBuffer
{
public:
    // Bits of the flag word and of the draw mask.
    enum Flag
    {
        Positions = 1,
        Normals = 2,
        Colors = 4,
        TextureCoordinates = 8
    };

    // Floats per triangle of each array.
    static constexpr unsigned PositionFloats = 9;
    static constexpr unsigned NormalFloats = 9;
    static constexpr unsigned ColorFloats = 12;
    static constexpr unsigned TextureCoordinateFloats = 6;

    VertexBuffer();
    // Frees the memory arrays only; the buffer names go back through Release.
    ~VertexBuffer();

    // Makes the arrays of the flags for the given triangle count and one buffer name per
    // array; false when memory cannot be had.
    bool Allocate(int flags, unsigned triangles);
    // Moves the memory arrays into their buffers (trianglesToDraw of them) and frees them.
    void Upload();
    // Draws the arrays that are in both the flags and the mask.
    void OGLRender(int mask);
    void FreeClientArrays();
    // Frees the arrays and gives the buffer names back; the last operation of a buffer.
    void Release();

    // The process-wide buffer-object entry points (null: none, memory arrays are drawn).
    static void SetFunctions(VertexBufferFunctions* functions);
    static VertexBufferFunctions* GetFunctions();
    // True when buffer objects can be used now.
    static bool HasVertexBuffers();

    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Members, in the order of the record. The owner writes the memory arrays and
    // trianglesToDraw directly.
    int flags;
    unsigned colorBuffer;
    unsigned positionBuffer;
    unsigned normalBuffer;
    unsigned textureCoordinateBuffer;
    unsigned allocatedTriangles;
    float* positions;
    float* normals;
    float* colors;
    float* textureCoordinates;
    unsigned trianglesToDraw;

    // Triangles each memory array was made for, so that a new count never writes past an
    // older, smaller array.
    unsigned positionsCapacity = 0;
    unsigned normalsCapacity = 0;
    unsigned colorsCapacity = 0;
    unsigned textureCoordinatesCapacity = 0;
    // Triangles loaded into the buffers by the last upload; a draw never reads beyond.
    unsigned uploadedTriangles = 0;
    // A mesh whose triangles all show one colour keeps that colour here instead of a colour
    // array (the largest of the four): a draw that asks for colours sets it as the current
    // colour and leaves the array out.
    bool uniformColour = false;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Geometry
} // namespace Mivo
