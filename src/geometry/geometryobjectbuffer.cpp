// The vertex buffer of a GeometryObject: filled per triangle from the mesh, recoloured
// where only the face selection changed.
#include "geometry/geometryobject.h"

#include <new>

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/scenepart.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertexbuffer.h"
#include "utils/parallelparts.h"

namespace Mivo {
namespace Geometry {

namespace {

// Bit value of a face's flags that says its second flag byte holds a region-note id.
constexpr uint8_t MarkedFaceFlag = 2;

inline void PutTriple(float* out, const Math::Vector& v)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

inline void PutColor(float* out, float r, float g, float b, float a)
{
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

} // namespace

void GeometryObject::VertexBufferDeleter::operator()(VertexBuffer* buffer) const
{
    if (!buffer)
        return;
    buffer->Release();
    delete buffer;
}

ColorRGBA& GeometryObject::GetSelectionHighlightColor()
{
    static ColorRGBA highlight(0.05f, 0.7f, 0.9f, 1.0f);
    return highlight;
}

void GeometryObject::WriteSelectedFaceColors(uint32_t face, const ColorRGBA& highlight,
                                             const StereoColorTable* table, float alpha)
{
    if (!vertexBuffer || !vertexBuffer->colors || face >= faceCount ||
        face >= vertexBuffer->allocatedTriangles)
        return;
    if (!(faces[face].flags & Face::SelectedFlag))
        return;
    const float r = highlight.red * table->GetStereoRedFactor();
    const float g = highlight.green * table->GetStereoGreenFactor();
    const float b = highlight.blue * table->GetStereoBlueFactor();
    float* out = vertexBuffer->colors + size_t(face) * VertexBuffer::ColorFloats;
    for (int corner = 0; corner < 3; ++corner)
        PutColor(out + corner * 4, r, g, b, alpha);
}

void GeometryObject::FillVertexBuffer(bool vertexColors, bool markerColors)
{
    // Base colour: the object's own, or inside a group the top-most group's colour with
    // the alpha of the object's own group.
    ColorRGBA base = parameters.color;
    if (IsInGroup() && owner) {
        if (GeometryGroup* root = dynamic_cast<GeometryGroup*>(owner->GetRootGeometryGroup(this))) {
            base.red = root->GetColor().red;
            base.green = root->GetColor().green;
            base.blue = root->GetColor().blue;
        }
        if (GeometryGroup* group = owner->FindGeometryGroup(GetGroupId()))
            base.alpha = group->GetColor().alpha;
    }
    const float alpha = base.alpha;

    if (!vertexBuffer)
        vertexBuffer.reset(new (std::nothrow) VertexBuffer());
    if (!vertexBuffer) {
        bufferReady = false;
        return;
    }
    VertexBuffer& buffer = *vertexBuffer;
    // Memory arrays left from a fill for another triangle count are never written past.
    if (buffer.allocatedTriangles != faceCount)
        buffer.FreeClientArrays();
    const bool textured =
        textureCoordinates != nullptr && textureCoordinateCount >= faceCount && faceCount > 0;
    const StereoColorTable* table = StereoColorTable::Get();
    const float fr = table->GetStereoRedFactor();
    const float fg = table->GetStereoGreenFactor();
    const float fb = table->GetStereoBlueFactor();
    // The region note whose colour a face shows, if any.
    const auto shownNote = [&](const Face& face) -> const ColorRGBA* {
        if (!markerColors || !(face.flags & MarkedFaceFlag) || !owner)
            return nullptr;
        for (const auto& part : owner->GetSceneParts())
            if (const ColorRGBA* colour = part->GetMarkedFaceColour(face.flags2))
                return colour;
        return nullptr;
    };
    // Every triangle shows the base colour unless a colour map is on, a face is selected
    // or a face carries a shown region note: then the colours go into their own array.
    bool withColours = !textured && vertexColors;
    for (uint32_t i = 0; !textured && !withColours && i < faceCount; ++i)
        withColours = (faces[i].flags & Face::SelectedFlag) || shownNote(faces[i]);
    buffer.uniformColour = !textured && !withColours;
    if (buffer.uniformColour)
        PutColor(buffer.colour, base.red * fr, base.green * fg, base.blue * fb, alpha);
    int flags = VertexBuffer::Positions | VertexBuffer::Normals;
    if (textured)
        flags |= VertexBuffer::TextureCoordinates;
    else if (withColours)
        flags |= VertexBuffer::Colors;
    bufferReady = buffer.Allocate(flags, faceCount);
    const bool arrays =
        buffer.positions && buffer.normals &&
        (textured ? buffer.textureCoordinates != nullptr : (!withColours || buffer.colors != nullptr));
    if (bufferReady && arrays && faceCount > 0 && vertices) {
        buffer.trianglesToDraw = faceCount;
        const ColorRGBA& highlight = GetSelectionHighlightColor();
        // Every face writes only its own three corners, so the faces split into runs that
        // fill side by side; the arrays come out the same for any number of runs.
        const auto fill = [&](size_t, size_t begin, size_t end) {
            float* positions = buffer.positions + begin * VertexBuffer::PositionFloats;
            float* normals = buffer.normals + begin * VertexBuffer::NormalFloats;
            float* colors = withColours ? buffer.colors + begin * VertexBuffer::ColorFloats : nullptr;
            float* uv = textured ? buffer.textureCoordinates + begin * VertexBuffer::TextureCoordinateFloats
                                 : nullptr;
            for (uint32_t i = uint32_t(begin); i < uint32_t(end); ++i) {
                const Face& face = faces[i];
                uint32_t corners[3] = {face.a, face.b, face.c};
                // A face naming a vertex that does not exist collapses onto vertex 0.
                if (corners[0] >= vertexCount || corners[1] >= vertexCount || corners[2] >= vertexCount)
                    corners[0] = corners[1] = corners[2] = 0;
                const bool smooth = face.flags == Face::SmoothFlag;
                for (int k = 0; k < 3; ++k) {
                    const Vertex& v = vertices[corners[k]];
                    PutTriple(normals + k * 3, smooth ? v.normal : face.normal);
                    positions[k * 3 + 0] = v.position.x + v.offset.x;
                    positions[k * 3 + 1] = v.position.y + v.offset.y;
                    positions[k * 3 + 2] = v.position.z + v.offset.z;
                }
                positions += VertexBuffer::PositionFloats;
                normals += VertexBuffer::NormalFloats;
                if (textured) {
                    const TextureCoordinate& t = textureCoordinates[i];
                    for (int k = 0; k < 3; ++k) {
                        uv[k * 2] = t.uv[k][0];
                        uv[k * 2 + 1] = t.uv[k][1];
                    }
                    uv += VertexBuffer::TextureCoordinateFloats;
                    continue;
                }
                if (!withColours)
                    continue;
                if (!vertexColors) {
                    for (int k = 0; k < 3; ++k)
                        PutColor(colors + k * 4, base.red * fr, base.green * fg, base.blue * fb, alpha);
                } else if (smooth) {
                    for (int k = 0; k < 3; ++k) {
                        const ColorRGBA& c = vertices[corners[k]].color;
                        PutColor(colors + k * 4, c.red * fr, c.green * fg, c.blue * fb, alpha);
                    }
                } else {
                    // A flat face shows one colour: the mean of its corners'.
                    float r = 0.0f, g = 0.0f, b = 0.0f;
                    for (int k = 0; k < 3; ++k) {
                        const ColorRGBA& c = vertices[corners[k]].color;
                        r += c.red;
                        g += c.green;
                        b += c.blue;
                    }
                    r /= 3.0f;
                    g /= 3.0f;
                    b /= 3.0f;
                    for (int k = 0; k < 3; ++k)
                        PutColor(colors + k * 4, r * fr, g * fg, b * fb, alpha);
                }
                if (const ColorRGBA* noteColour = shownNote(face)) {
                    const ColorRGBA& c = *noteColour;
                    for (int k = 0; k < 3; ++k)
                        PutColor(colors + k * 4, c.red * fr, c.green * fg, c.blue * fb, alpha);
                }
                colors += VertexBuffer::ColorFloats;
                WriteSelectedFaceColors(i, highlight, table, alpha);
            }
        };
        Utils::RunInParts(faceCount, Utils::PartsFor(faceCount, 65536), fill);
    }
    buffer.Upload();
}

void GeometryObject::UpdateBuffers(bool vertexColors, bool markerColors)
{
    if (colorsOutOfDate)
        RefreshSelectionColors();
    if (buffersOutOfDate) {
        FillVertexBuffer(vertexColors, markerColors);
        // Without buffer objects the buffer is drawn from its memory arrays, which must stay.
        if (!colorsOutOfDate && vertexBuffer && VertexBuffer::HasVertexBuffers())
            vertexBuffer->FreeClientArrays();
    }
    buffersOutOfDate = false;
    colorsOutOfDate = false;
}

} // namespace Geometry
} // namespace Mivo
