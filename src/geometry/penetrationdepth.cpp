/*
 * Measures the gap between two objects along the line joining their box centres; a negative value
 * is an overlap. Both are drawn off screen in a parallel view along that line, with the depth
 * written as a float colour, and the two images are read back and subtracted pixel by pixel. A
 * current OpenGL context is required, and its state is saved before the drawing and restored at
 * the end. Any failure to set up the drawing gives NaN.
 */
#include "geometry/penetrationdepth.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/geometryobject.h"
#include "math/boundbox.h"
#include "math/meshtopology.h"
#include "utils/log.h"

#ifndef GL_RGB32F
// Platform headers that stop at OpenGL 1.1 lack these names, so the standard values are supplied
// when missing.
#define GL_RGB32F 0x8815
#endif
#ifndef GL_CURRENT_PROGRAM
#define GL_CURRENT_PROGRAM 0x8B8D
#endif
#ifndef GL_PIXEL_PACK_BUFFER
#define GL_PIXEL_PACK_BUFFER 0x88EB
#endif
#ifndef GL_PIXEL_PACK_BUFFER_BINDING
#define GL_PIXEL_PACK_BUFFER_BINDING 0x88ED
#endif

namespace Mivo {
namespace Mesh {

namespace {

// The 80 units of the drawn cube spread over 512 pixels give about 0.16 units per pixel, which is
// the sideways resolution of the measurement.
constexpr int kImageSize = 512;
// Colour written where an object is absent; depths inside the drawn cube stay within 80.
constexpr float kAbsent = 1000000.0f;
// Clip coordinates per model unit: the drawn cube is +-40 units about the view centre.
constexpr float kViewScale = 0.025f;

// The depth is passed on as a signed distance from uni_Plane in model units, apart from
// gl_Position, so the result does not depend on the precision of the depth buffer. Using gl_Vertex
// lets the fixed-function vertex array feed the shader.
const char* const kVertexShader = "#version 120\n"
                                  "\n"
                                  "uniform mat4 uni_Matrix;\n"
                                  "uniform vec4 uni_Plane;\n"
                                  "\n"
                                  "varying float pass_Depth;\n"
                                  "\n"
                                  "void main()\n"
                                  "{\n"
                                  "    gl_Position = uni_Matrix * gl_Vertex;\n"
                                  "    pass_Depth = dot(uni_Plane, gl_Vertex);\n"
                                  "}";

// Only red carries data, and RenderPass reads back only that channel.
const char* const kFragmentShader = "#version 120\n"
                                    "\n"
                                    "varying float pass_Depth;\n"
                                    "\n"
                                    "void main()\n"
                                    "{\n"
                                    "    gl_FragColor = vec4(pass_Depth, 0.0f, 0.0f, 1.0f);\n"
                                    "}";

// Returns a shader that the caller must delete, or 0 after logging the driver's message.
GLuint CompileShader(QOpenGLFunctions& gl, GLenum kind, const char* source, const char* failureText)
{
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    GLint length = 0;
    gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that the text is terminated even if the driver has no message.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Utils::Log("%s %s", failureText, log.data());
    gl.glDeleteShader(shader);
    return 0;
}

// The placed corners of every valid face of the object's topology, nine floats a face.
void FillVertexList(Geometry::GeometryObject& object, std::vector<float>& list)
{
    // Clearing keeps the capacity, so one list serves both objects. Without a topology it stays
    // empty and the pass then yields just its clear value.
    list.clear();
    const Math::MeshTopology* topology = object.GetMeshTopology();
    if (!topology)
        return;
    // Applying the placement here puts both objects in one common frame, so a single view matrix
    // and plane serve both.
    const Math::Matrix m = object.GetCurrentMatrix();
    const int32_t faceCount = topology->MeshTopologyGetFaceCount();
    for (int32_t i = 0; i < faceCount; ++i) {
        if (!topology->MeshTopologyIsFaceValid(i))
            continue;
        const Math::MeshTopologyFace* face = topology->MeshTopologyGetFace(i);
        for (int32_t corner : {face->a, face->b, face->c}) {
            const Math::Point p = topology->MeshTopologyGetVertexPosition(corner).Transform(m);
            list.push_back(p.x);
            list.push_back(p.y);
            list.push_back(p.z);
        }
    }
}

// Everything the measurement changes, taken before and put back afterwards, so that the
// caller's view draws on as before.
struct SavedState
{
    GLint program = 0;
    GLint framebuffer = 0;
    GLint arrayBuffer = 0;
    GLint packBuffer = 0;
    GLint texture2D = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLint depthFunction = GL_LESS;
    GLfloat clearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GLfloat clearDepth = 1.0f;
    GLboolean depthMask = GL_TRUE;
    GLboolean colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLint packAlignment = 4;
    GLint packRowLength = 0;
    GLint packSkipPixels = 0;
    GLint packSkipRows = 0;
    GLboolean vertexArray = GL_FALSE;
    GLint vertexArraySize = 4;
    GLint vertexArrayType = GL_FLOAT;
    GLint vertexArrayStride = 0;
    GLvoid* vertexArrayPointer = nullptr;
    struct Capability
    {
        GLenum name;
        GLboolean enabled;
    };
    // Every capability that is switched for the measurement must be listed here, or the caller's
    // setting is lost.
    Capability capabilities[7] = {{GL_DEPTH_TEST, GL_FALSE},   {GL_CULL_FACE, GL_FALSE},
                                  {GL_BLEND, GL_FALSE},        {GL_TEXTURE_2D, GL_FALSE},
                                  {GL_SCISSOR_TEST, GL_FALSE}, {GL_STENCIL_TEST, GL_FALSE},
                                  {GL_ALPHA_TEST, GL_FALSE}};

    // Must run before the first state change. The active texture unit is not saved because it is
    // never switched, so the one 2D binding read here is the one that MakeTexture replaces.
    void Save(QOpenGLFunctions& gl)
    {
        gl.glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        gl.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        gl.glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
        gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture2D);
        gl.glGetIntegerv(GL_VIEWPORT, viewport);
        gl.glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
        gl.glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        gl.glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
        gl.glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        gl.glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
        gl.glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
        gl.glGetIntegerv(GL_PACK_ROW_LENGTH, &packRowLength);
        gl.glGetIntegerv(GL_PACK_SKIP_PIXELS, &packSkipPixels);
        gl.glGetIntegerv(GL_PACK_SKIP_ROWS, &packSkipRows);
        vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
        gl.glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &vertexArraySize);
        gl.glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vertexArrayType);
        gl.glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vertexArrayStride);
        // If a buffer was bound when the caller set the pointer, this value is an offset into that
        // buffer and not an address.
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertexArrayPointer);
        for (Capability& capability : capabilities)
            capability.enabled = gl.glIsEnabled(capability.name);
    }

    // Has to come after the measurement's own objects are unbound and deleted, because that
    // clean-up leaves the bindings at zero.
    void Restore(QOpenGLFunctions& gl) const
    {
        for (const Capability& capability : capabilities) {
            if (capability.enabled)
                gl.glEnable(capability.name);
            else
                gl.glDisable(capability.name);
        }
        // The vertex pointer refers to the buffer that was bound when it was set.
        gl.glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glVertexPointer(vertexArraySize, static_cast<GLenum>(vertexArrayType), vertexArrayStride,
                        vertexArrayPointer);
        if (vertexArray)
            glEnableClientState(GL_VERTEX_ARRAY);
        else
            glDisableClientState(GL_VERTEX_ARRAY);
        gl.glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
        gl.glPixelStorei(GL_PACK_ROW_LENGTH, packRowLength);
        gl.glPixelStorei(GL_PACK_SKIP_PIXELS, packSkipPixels);
        gl.glPixelStorei(GL_PACK_SKIP_ROWS, packSkipRows);
        gl.glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
        gl.glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
        gl.glDepthMask(depthMask);
        gl.glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        gl.glClearDepthf(clearDepth);
        gl.glDepthFunc(static_cast<GLenum>(depthFunction));
        gl.glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        gl.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture2D));
        // The caller's target need not be framebuffer 0; Qt widgets, for instance, draw into a
        // framebuffer object of their own.
        gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        gl.glUseProgram(static_cast<GLuint>(program));
    }
};

// Creates an image-sized texture without content and leaves it bound; the caller deletes it. The
// default minifying filter expects mipmaps, which are not created, hence GL_NEAREST.
GLuint MakeTexture(QOpenGLFunctions& gl, GLint internalFormat, GLenum format, GLenum type)
{
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, kImageSize, kImageSize, 0, format, type, nullptr);
    return texture;
}

// One depth image: clears to the given colour and depth, draws the list with the given
// depth test and reads the red channel back.
void RenderPass(QOpenGLFunctions& gl, const std::vector<float>& list, GLenum depthFunction, float clearValue,
                float clearDepth, std::vector<float>& image)
{
    // Expects the program, framebuffer and array buffer to be bound and no pack buffer. The depth
    // test and clearDepth belong together: GL_LESS needs 1 and GL_GREATER needs 0, as the opposite
    // value would reject every fragment.
    gl.glDepthFunc(depthFunction);
    gl.glClearColor(clearValue, clearValue, clearValue, clearValue < 0.0f ? -1.0f : 1.0f);
    gl.glClearDepthf(clearDepth);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(float)),
                    list.empty() ? nullptr : list.data(), GL_STATIC_DRAW);
    glEnableClientState(GL_VERTEX_ARRAY);
    // The stride of 12 bytes is three floats, and the null pointer means offset 0 in the bound
    // buffer.
    glVertexPointer(3, GL_FLOAT, 12, nullptr);
    // Three floats make a vertex, so two faces are 18 floats and 6 vertices.
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.size() / 3));
    gl.glFinish();
    image.assign(static_cast<size_t>(kImageSize) * kImageSize, 0.0f);
    gl.glReadPixels(0, 0, kImageSize, kImageSize, GL_RED, GL_FLOAT, image.data());
}

} // namespace

// Returns the smallest distance from b's surface to a's over all pixels. Callers must test for NaN
// explicitly, since any ordered comparison with it is false. If the objects share no pixel, the
// result is a value near 1000000.
float CalculatePenetrationDept(Geometry::GeometryObject* a, Geometry::GeometryObject* b)
{
    const float failure = std::numeric_limits<float>::quiet_NaN();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!a || !b || !context)
        return failure;
    QOpenGLFunctions gl(context);

    const GLuint vertexShader =
        CompileShader(gl, GL_VERTEX_SHADER, kVertexShader, "Vertex shader compilation error:");
    if (!vertexShader)
        return failure;
    const GLuint fragmentShader =
        CompileShader(gl, GL_FRAGMENT_SHADER, kFragmentShader, "Fragment shader compilation error:");
    if (!fragmentShader) {
        gl.glDeleteShader(vertexShader);
        return failure;
    }
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertexShader);
    gl.glAttachShader(program, fragmentShader);
    gl.glLinkProgram(program);
    // The linked program keeps its own code, so the shaders can go at once, whether or not linking
    // succeeded.
    gl.glDetachShader(program, vertexShader);
    gl.glDetachShader(program, fragmentShader);
    gl.glDeleteShader(vertexShader);
    gl.glDeleteShader(fragmentShader);
    GLint linked = GL_FALSE;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        gl.glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
        gl.glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Utils::Log("Shader program link error: %s", log.data());
        gl.glDeleteProgram(program);
        return failure;
    }

    // The exits above need no restore because compiling and linking do not change any bound state.
    // From glUseProgram on, every path has to reach Restore.
    SavedState saved;
    saved.Save(gl);
    gl.glUseProgram(program);
    const GLint matrixLocation = gl.glGetUniformLocation(program, "uni_Matrix");
    const GLint planeLocation = gl.glGetUniformLocation(program, "uni_Plane");

    // Done before the topologies are fetched and read further down.
    a->PrepareMeshTopology();
    b->PrepareMeshTopology();
    const Math::Point centreA = a->GetTransformedBoundBox().GetBoundBoxCenter();
    const Math::Point centreB = b->GetTransformedBoundBox().GetBoundBoxCenter();

    // View frame: depth grows along n, from b towards a.
    Math::Vector n(centreA - centreB);
    // Two centres at the same point give a zero vector, which has no direction to normalise.
    if (n.Length() == 0.0f)
        n = Math::Vector(1.0f, 0.0f, 0.0f); // coinciding centres: measure along x
    n.Normalize();
    // Any two directions across n will do, since they only orient the image. For n = (1, 0, 0)
    // this gives u = (0, -1, 0) and w = (0, 0, 1).
    Math::Vector u = n.CrossProduct(Math::Vector(0.0f, 0.0f, 1.0f));
    if (u.Length() == 0.0f)
        u = n.CrossProduct(Math::Vector(0.0f, 1.0f, 0.0f)); // looking along z
    u.Normalize();
    Math::Vector w = u.CrossProduct(n);
    w.Normalize();
    n.Normalize();
    // The view is centred between the two objects, so that objects far from the origin
    // stay inside the drawn cube.
    const Math::Point centre = (centreA + centreB) * 0.5f;
    const Math::Vector rows[3] = {u, w, n};
    // Stored by column as OpenGL expects, so element (row, column) is at 4 * column + row. Each
    // clip coordinate is 0.025 times the offset from the centre along one view direction: 10 units
    // give 0.25 and 40 units reach the edge at 1.
    GLfloat matrix[16] = {0.0f};
    for (int row = 0; row < 3; ++row) {
        matrix[0 + row] = kViewScale * rows[row].x;
        matrix[4 + row] = kViewScale * rows[row].y;
        matrix[8 + row] = kViewScale * rows[row].z;
        matrix[12 + row] = -kViewScale * static_cast<float>(rows[row].DotProduct(centre));
    }
    // With the rest of the bottom row zero there is no perspective, so every pixel looks along n
    // and its two depths can be subtracted directly.
    matrix[15] = 1.0f;
    gl.glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, matrix);
    // Depth 0 lies at b's centre for both objects. If a's near surface is at 7 and b's far surface
    // at 5, the gap is 2; with a's at 4 they overlap and the difference is -1.
    gl.glUniform4f(planeLocation, n.x, n.y, n.z, -static_cast<float>(n.DotProduct(centreB)));

    // A float format is needed because depths are negative or above 1, and so are the clear
    // values.
    const GLuint colourTexture = MakeTexture(gl, GL_RGB32F, GL_RGB, GL_FLOAT);
    // Sixteen bits over 80 units resolve about 0.0012 units. That only decides which surface wins
    // a pixel; the depth itself comes from the colour.
    const GLuint depthTexture = MakeTexture(gl, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
    GLuint framebuffer = 0;
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    // Checked because a driver may refuse to render to this float format; the result then stays
    // NaN, but the clean-up below still runs.
    const bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.glViewport(0, 0, kImageSize, kImageSize);
    GLuint buffer = 0;
    gl.glGenBuffers(1, &buffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // With a pack buffer bound, glReadPixels would take the image pointer as an offset into that
    // buffer.
    gl.glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    gl.glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    gl.glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    // Without culling, faces count whichever way they are wound. Blending would mix depths, and
    // scissor, stencil or alpha tests would drop pixels.
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_BLEND);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_STENCIL_TEST);
    gl.glDisable(GL_ALPHA_TEST);
    gl.glEnable(GL_DEPTH_TEST);
    // The write masks also govern glClear, so a mask left by the caller would keep old values in
    // the images.
    gl.glDepthMask(GL_TRUE);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    float result = failure;
    if (complete) {
        std::vector<float> list;
        const Math::MeshTopology* ta = a->GetMeshTopology();
        const Math::MeshTopology* tb = b->GetMeshTopology();
        const int32_t faces =
            std::max(ta ? ta->MeshTopologyGetFaceCount() : 0, tb ? tb->MeshTopologyGetFaceCount() : 0);
        // Sized for the larger object at nine floats a face, so the second fill need not
        // reallocate.
        list.reserve(static_cast<size_t>(faces) * 9);
        std::vector<float> nearA, farB;
        // A's surface nearest to B (smallest depth along n) ...
        FillVertexList(*a, list);
        RenderPass(gl, list, GL_LESS, kAbsent, 1.0f, nearA);
        // ... and B's surface farthest along n, the side facing A.
        FillVertexList(*b, list);
        RenderPass(gl, list, GL_GREATER, -kAbsent, 0.0f, farB);
        glDisableClientState(GL_VERTEX_ARRAY);
        // Pixels where an object is absent cannot win against shared ones: with only b present at
        // depth 30, the difference is 1000000 - 30.
        result = kAbsent;
        for (size_t i = 0; i < nearA.size(); ++i)
            result = std::min(result, nearA[i] - farB[i]);
    } else {
        Utils::Log("OpenGL error: incomplete frame buffer");
    }

    // A lost context may report an error on every call; a bounded number is enough.
    for (int i = 0; i < 64; ++i) {
        const GLenum error = gl.glGetError();
        if (error == GL_NO_ERROR)
            break;
        Utils::Log("OpenGL error: %u", static_cast<unsigned>(error));
    }

    // Bindings are released before their objects are deleted, and the caller's own come back in
    // Restore, which is therefore last.
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glDeleteBuffers(1, &buffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glDeleteFramebuffers(1, &framebuffer);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDeleteTextures(1, &colourTexture);
    gl.glDeleteTextures(1, &depthTexture);
    gl.glUseProgram(0);
    gl.glDeleteProgram(program);
    saved.Restore(gl);
    return result;
}

} // namespace Mesh
} // namespace Mivo
