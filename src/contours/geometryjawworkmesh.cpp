#include "contours/contourscenepart.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

namespace Mivo {
namespace Contours {

namespace {

// Jaw models only: the teeth, remainders and appliances of a jaw have codes above 0xFF.
bool IsJawModelOf(int jaw, int32_t code)
{
    const int32_t first = jaw == 1 ? 0x0000 : 0x10000;
    return code >= first && code <= first + 0xFF;
}

} // namespace

void ContourScenePart::PrepareJawWorkMesh(int jaw, std::vector<Contours::WorkFace>& faces,
                                          std::vector<Contours::WorkVertex>& vertices) const
{
    faces.clear();
    vertices.clear();
    size_t faceTotal = 0, vertexTotal = 0;
    for (const Geometry::GeometryObject* object : scene.objects) {
        if (object && IsJawModelOf(jaw, object->GetType()) && object->GetFaces() && object->GetVertices()) {
            faceTotal += object->GetFaceCount();
            vertexTotal += object->GetVertexCount();
        }
    }
    faces.resize(faceTotal);
    vertices.resize(vertexTotal);

    // One mesh of all the jaw's models: each model's corners follow those of the models
    // before it, so its face indices move up by their number.
    size_t nextFace = 0;
    uint32_t offset = 0;
    for (const Geometry::GeometryObject* object : scene.objects) {
        if (!object || !IsJawModelOf(jaw, object->GetType()) || !object->GetFaces() || !object->GetVertices())
            continue;
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            const Geometry::Face& f = object->GetFaces()[i];
            Contours::WorkFace& out = faces[nextFace++];
            out.a = f.a + offset;
            out.b = f.b + offset;
            out.c = f.c + offset;
            out.normal = Math::Point(f.normal.x, f.normal.y, f.normal.z);
            out.flags = uint16_t(f.flags | (f.flags2 << 8));
        }
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            const Geometry::Vertex& v = object->GetVertices()[i];
            Contours::WorkVertex& out = vertices[offset + i];
            out.position = Math::InitDoublePointFromPoint(v.position);
            out.normal = Math::InitDoublePointFromPoint(v.normal);
        }
        offset += object->GetVertexCount();
    }
}

} // namespace Contours
} // namespace Mivo
