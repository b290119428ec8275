// Colour-only update of a GeometryObject's vertex buffer for selected faces.
#include "geometry/geometryobject.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertexbuffer.h"

namespace Mivo {
namespace Geometry {

void GeometryObject::RefreshSelectionColors()
{
    // The memory arrays are gone after an upload to buffer objects: then only a full
    // refill can show the new selection.
    VertexBuffer* buffer = vertexBuffer.get();
    const bool textured =
        textureCoordinates != nullptr && textureCoordinateCount >= faceCount && faceCount > 0;
    if (!buffer || !buffer->positions || !buffer->normals || !buffer->colors ||
        (textured && !buffer->textureCoordinates) || buffer->allocatedTriangles < faceCount) {
        buffersOutOfDate = true;
        return;
    }
    float alpha = parameters.color.alpha;
    if (IsInGroup() && owner)
        if (GeometryGroup* group = owner->FindGeometryGroup(GetGroupId()))
            alpha = group->GetColor().alpha;
    if (bufferReady && buffer->colors) {
        buffer->trianglesToDraw = faceCount;
        const StereoColorTable* table = StereoColorTable::Get();
        const ColorRGBA& highlight = GetSelectionHighlightColor();
        for (uint32_t i = 0; i < faceCount; ++i)
            WriteSelectedFaceColors(i, highlight, table, alpha);
    }
    buffer->Upload();
}

} // namespace Geometry
} // namespace Mivo
