// The scene's fingerprint: the digest that marks a model as the one taken from its file.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/md5.h"

#include <cstring>

namespace Mivo {
namespace Geometry {

namespace {

// An object's share of the fingerprint. Every float enters as its thousandths (truncated),
// so a vertex that moves within the same thousandth of a millimetre leaves the model the
// same, while any change of a face's vertex indices does not.
void AddObject(Math::MD5& md5, const GeometryObject& object)
{
    const GeometryObjectParameters& p = object.GetParameters();
    md5.UpdateByte(p.visible ? 1 : 0);
    md5.UpdateByte(p.followsBaseMatrix ? 1 : 0);
    for (int i = 0; i < 16; ++i)
        md5.UpdateFloat(static_cast<float>(p.transform[i]));
    md5.UpdateInt(p.groupId);
    const Face* faces = object.GetFaces();
    for (uint32_t i = 0; faces && i < object.GetFaceCount(); ++i) {
        md5.UpdateInt(static_cast<int32_t>(faces[i].a));
        md5.UpdateInt(static_cast<int32_t>(faces[i].b));
        md5.UpdateInt(static_cast<int32_t>(faces[i].c));
    }
    const Vertex* vertices = object.GetVertices();
    for (uint32_t i = 0; vertices && i < object.GetVertexCount(); ++i) {
        md5.UpdateFloat(vertices[i].position.x);
        md5.UpdateFloat(vertices[i].position.y);
        md5.UpdateFloat(vertices[i].position.z);
    }
}

} // namespace

void Geometry::CalculateMD5(Math::MD5& md5) const
{
    const GeometryParameters& p = parameters;
    // The articulator: the two condyle points, then the three rotations, the two
    // eminence angles and the protrusion, then the mode.
    const float first[6] = {p.rightCondylePoint.x, p.rightCondylePoint.y, p.rightCondylePoint.z,
                            p.leftCondylePoint.x,  p.leftCondylePoint.y,  p.leftCondylePoint.z};
    const float second[6] = {p.rotationAroundCondyles,     p.rotationAroundLeftCondyle,
                             p.rotationAroundRightCondyle, p.leftCondyleEminenceAngle,
                             p.rightCondyleEminenceAngle,  p.protrusion};
    for (float value : first)
        md5.UpdateFloat(value);
    for (float value : second)
        md5.UpdateFloat(value);
    md5.UpdateInt(p.virtualArticulatorMode);
    for (int i = 0; i < 16; ++i)
        md5.UpdateFloat(static_cast<float>(p.sceneMatrix[i]));
    for (const GeometryObject* object : objects) {
        if (object)
            AddObject(md5, *object);
    }
    for (const GeometryGroup* group : groups) {
        if (group)
            group->AddToDigest(md5);
    }
}

bool Geometry::IsModelSignatureValid() const
{
    Math::MD5 md5;
    CalculateMD5(md5);
    unsigned char digest[16];
    md5.Final(digest);
    return std::memcmp(digest, modelSignature, 16) == 0;
}

} // namespace Geometry
} // namespace Mivo
