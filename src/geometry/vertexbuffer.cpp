/*
 * Takes a mesh's triangles from memory arrays to the screen. Allocate makes the arrays, the owner
 * fills them and sets trianglesToDraw, Upload moves them into GL buffers if there are any, and
 * OGLRender draws from the buffers or else from memory. These steps share one four-slot table, so
 * a flag bit, its array, its capacity and its buffer name stay matched. Upload frees the memory
 * copies, so new contents need another Allocate before the owner writes again.
 */
#include "geometry/vertexbuffer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "geometry/vertexbufferfunctions.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr unsigned ArrayBufferTarget = 0x8892; // GL_ARRAY_BUFFER
constexpr unsigned DynamicDrawUsage = 0x88E8;  // GL_DYNAMIC_DRAW

// Shared by every vertex buffer and not owned: nothing here deletes it.
VertexBufferFunctions* bufferFunctions = nullptr;

// One of the four arrays: its flag bit, its members and its layout.
struct ArraySlot
{
    int bit;
    // These three point into the VertexBuffer itself, so a write through a slot changes the
    // buffer's own member.
    float** data;
    unsigned* capacity;
    unsigned* name;
    unsigned floatsPerTriangle;
    GLenum clientState;
};

// The arrays in their fixed order: positions, normals, colours, texture coordinates.
void GetSlots(VertexBuffer* buffer, ArraySlot arrays[4])
{
    arrays[0] = {VertexBuffer::Positions, &buffer->positions,           &buffer->positionsCapacity,
                 &buffer->positionBuffer, VertexBuffer::PositionFloats, GL_VERTEX_ARRAY};
    arrays[1] = {VertexBuffer::Normals, &buffer->normals,           &buffer->normalsCapacity,
                 &buffer->normalBuffer, VertexBuffer::NormalFloats, GL_NORMAL_ARRAY};
    arrays[2] = {VertexBuffer::Colors, &buffer->colors,           &buffer->colorsCapacity,
                 &buffer->colorBuffer, VertexBuffer::ColorFloats, GL_COLOR_ARRAY};
    arrays[3] = {VertexBuffer::TextureCoordinates,      &buffer->textureCoordinates,
                 &buffer->textureCoordinatesCapacity,   &buffer->textureCoordinateBuffer,
                 VertexBuffer::TextureCoordinateFloats, GL_TEXTURE_COORD_ARRAY};
}

// The capacity drops to 0 together with the pointer, so a missing array never claims room. An
// empty slot may be passed, since delete[] accepts null.
void FreeArray(float** data, unsigned* capacity)
{
    delete[] * data;
    *data = nullptr;
    *capacity = 0;
}

// Sets the pointer of one array: the bound buffer at offset 0 or a memory array.
void SetPointer(int bit, const void* pointer)
{
    // While a buffer is bound, GL reads the pointer as a byte offset into it; with none bound it
    // is a memory address. Stride 0 means tightly packed values.
    switch (bit) {
    case VertexBuffer::Positions:
        glVertexPointer(3, GL_FLOAT, 0, pointer);
        break;
    case VertexBuffer::Normals:
        glNormalPointer(GL_FLOAT, 0, pointer);
        break;
    case VertexBuffer::Colors:
        glColorPointer(4, GL_FLOAT, 0, pointer);
        break;
    default:
        glTexCoordPointer(2, GL_FLOAT, 0, pointer);
        break;
    }
}

} // namespace

VertexBuffer::VertexBuffer()
    : flags(0), colorBuffer(0), positionBuffer(0), normalBuffer(0), textureCoordinateBuffer(0),
      allocatedTriangles(0), positions(nullptr), normals(nullptr), colors(nullptr),
      textureCoordinates(nullptr), trianglesToDraw(0)
{
}

VertexBuffer::~VertexBuffer()
{
    FreeClientArrays();
}

void VertexBuffer::SetFunctions(VertexBufferFunctions* functions)
{
    bufferFunctions = functions;
}

VertexBufferFunctions* VertexBuffer::GetFunctions()
{
    return bufferFunctions;
}

bool VertexBuffer::HasVertexBuffers()
{
    return bufferFunctions && bufferFunctions->HasVertexBuffers();
}

bool VertexBuffer::Allocate(int newFlags, unsigned triangles)
{
    flags = newFlags;
    allocatedTriangles = triangles;
    // Existing arrays and names stay untouched here; Upload and OGLRender return early on a zero
    // count.
    if (triangles == 0)
        return true;
    const bool buffers = HasVertexBuffers();
    ArraySlot arrays[4];
    GetSlots(this, arrays);
    for (ArraySlot& slot : arrays) {
        // An array the new flags leave out would only be read stale.
        if (!(flags & slot.bit)) {
            // Only the memory goes. A buffer name made earlier stays for a later Allocate or for
            // Release.
            FreeArray(slot.data, slot.capacity);
            continue;
        }
        // An array left from another triangle count is made again at the new size, so
        // the owner never fills past its end.
        if (*slot.data && *slot.capacity != triangles)
            FreeArray(slot.data, slot.capacity);
        // An array of the right size is kept with its old contents, and a new one is
        // uninitialised, so the owner has to fill either.
        if (!*slot.data) {
            // Worked out in 64 bits so the limit check sees the true size. Positions take 36 bytes
            // per triangle: 119304647 triangles still fit, while one more gives 4294967328 bytes,
            // which 32 bits would wrap to 32.
            const uint64_t bytes = uint64_t(triangles) * slot.floatsPerTriangle * sizeof(float);
            if (bytes > UINT32_MAX) {
                Utils::Log("VertexBuffer::Allocate size error");
                return false;
            }
            *slot.data = new (std::nothrow) float[std::size_t(triangles) * slot.floatsPerTriangle];
            if (!*slot.data) {
                Utils::Log("VertexBuffer::Allocate memory error");
                // Slots handled before the failure keep their arrays; FreeClientArrays frees them
                // later.
                return false;
            }
            *slot.capacity = triangles;
        }
        // A name is made once and reused by later calls, so repeated allocation doesn't pile up
        // names.
        if (*slot.name == 0 && buffers)
            bufferFunctions->GenBuffers(1, slot.name);
    }
    return true;
}

void VertexBuffer::Upload()
{
    if (allocatedTriangles == 0 || !HasVertexBuffers())
        return;
    ArraySlot arrays[4];
    GetSlots(this, arrays);
    // The smallest of the limits wins, so BufferData never reads past an array: 100 triangles to
    // draw with 80 allocated load 80.
    unsigned uploaded = std::min(trianglesToDraw, allocatedTriangles);
    for (ArraySlot& slot : arrays) {
        if (!(flags & slot.bit) || !*slot.data)
            continue;
        uploaded = std::min(uploaded, *slot.capacity);
    }
    // A second pass, because the common count has to be final before the first array is loaded.
    for (ArraySlot& slot : arrays) {
        if (!(flags & slot.bit))
            continue;
        // An array already moved into its buffer has nothing left to load.
        if (!*slot.data)
            continue;
        bufferFunctions->BindBuffer(ArrayBufferTarget, *slot.name);
        bufferFunctions->BufferData(ArrayBufferTarget,
                                    (long long)uploaded * slot.floatsPerTriangle * (long long)sizeof(float),
                                    *slot.data, DynamicDrawUsage);
        // Has to follow BufferData, which reads from this memory.
        FreeArray(slot.data, slot.capacity);
    }
    uploadedTriangles = uploaded;
}

void VertexBuffer::OGLRender(int mask)
{
    if (allocatedTriangles == 0)
        return;
    const bool buffers = HasVertexBuffers();
    ArraySlot arrays[4];
    GetSlots(this, arrays);
    // An array must be both present and asked for: flags 3 (positions, normals) with mask 5
    // (positions, colours) leave 1, positions alone.
    const int selected = flags & mask;
    // One colour for the whole mesh stands in for its colour array.
    if ((mask & Colors) && !(flags & Colors) && uniformColour)
        glColor4f(colour[0], colour[1], colour[2], colour[3]);

    // Never more vertices than every selected array holds.
    unsigned count = std::min(trianglesToDraw, allocatedTriangles);
    // The memory arrays may be gone by now, so the last upload sets the limit; before the first
    // one it is 0 and nothing is drawn.
    if (buffers)
        count = std::min(count, uploadedTriangles);
    for (ArraySlot& slot : arrays) {
        if (!(selected & slot.bit))
            continue;
        // One selected array without storage stops the whole draw, as glDrawArrays would read from
        // it for every vertex. A count of 0 stays 0 through the later minimums.
        if (buffers ? *slot.name == 0 : !*slot.data)
            count = 0;
        else if (!buffers)
            count = std::min(count, *slot.capacity);
    }

    GLenum rememberedError = GL_NO_ERROR;
    for (ArraySlot& slot : arrays) {
        if (!(selected & slot.bit))
            continue;
        if (slot.bit == Positions) {
            // glGetError also clears the error it returns, so an older error is logged here and
            // not blamed on the enable call below.
            GLenum error = glGetError();
            if (error != GL_NO_ERROR)
                Utils::Log("VertexBuffer::OGLRender enable client state error 1 %d", int(error));
            glEnableClientState(slot.clientState);
            error = glGetError();
            if (error != GL_NO_ERROR) {
                Utils::Log("VertexBuffer::OGLRender enable client state error 2 %d", int(error));
                rememberedError = error;
            }
        } else {
            glEnableClientState(slot.clientState);
        }
    }

    if (buffers) {
        for (ArraySlot& slot : arrays) {
            if (!(selected & slot.bit))
                continue;
            // Binding comes first because the pointer call ties the array to the buffer bound at
            // that moment.
            bufferFunctions->BindBuffer(ArrayBufferTarget, *slot.name);
            if (slot.bit == Positions && rememberedError != GL_NO_ERROR)
                Utils::Log("VertexBuffer::OGLRender bind buffer error");
            SetPointer(slot.bit, nullptr);
            if (slot.bit == Positions && rememberedError != GL_NO_ERROR)
                Utils::Log("VertexBuffer::OGLRender vertex pointer error");
        }
        if (count > 0)
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(count * 3));
        for (ArraySlot& slot : arrays) {
            if (!(selected & slot.bit))
                continue;
            // Detaches the arrays from the buffers, so that later pointer calls mean memory
            // addresses again.
            bufferFunctions->BindBuffer(ArrayBufferTarget, 0);
            SetPointer(slot.bit, nullptr);
        }
    } else {
        // GL reads this memory during glDrawArrays, so the arrays must stay allocated until that
        // call returns.
        for (ArraySlot& slot : arrays) {
            if (selected & slot.bit)
                SetPointer(slot.bit, *slot.data);
        }
        if (count > 0)
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(count * 3));
    }

    // Client states belong to the GL context, not to this mesh; one left enabled would be read by
    // the next draw.
    for (ArraySlot& slot : arrays) {
        if (selected & slot.bit)
            glDisableClientState(slot.clientState);
    }
}

void VertexBuffer::FreeClientArrays()
{
    ArraySlot arrays[4];
    GetSlots(this, arrays);
    for (ArraySlot& slot : arrays)
        FreeArray(slot.data, slot.capacity);
}

void VertexBuffer::Release()
{
    // Done before the check, so memory is freed even when buffer objects can't be used.
    FreeClientArrays();
    if (!HasVertexBuffers())
        return;
    unsigned* names[4] = {&positionBuffer, &normalBuffer, &colorBuffer, &textureCoordinateBuffer};
    for (unsigned* name : names) {
        if (*name == 0)
            continue;
        bufferFunctions->BindBuffer(ArrayBufferTarget, *name);
        bufferFunctions->DeleteBuffers(1, name);
        // A name given back may be handed to another mesh at once; a second release of
        // this buffer must not take it from that mesh.
        *name = 0;
    }
    // With nothing counted as loaded, a later draw from buffers stops at a count of 0.
    uploadedTriangles = 0;
}

} // namespace Geometry
} // namespace Mivo
