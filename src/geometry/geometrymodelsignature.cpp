// The scene's fingerprint: the digest that marks a model as the one taken from its file.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "math/md5.h"

#include <cstring>

namespace Mivo {
namespace Geometry {

void SceneSettersMembers::CalculateMD5(Math::MD5& md5) const
{
    const GeometryParameters& p = Self().parameters;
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
    for (const GeometryObject* object : Self().objects) {
        if (object)
            object->AddToDigest(md5);
    }
    for (const GeometryGroup* group : Self().groups) {
        if (group)
            group->AddToDigest(md5);
    }
}

bool SceneSettersMembers::IsModelSignatureValid() const
{
    Math::MD5 md5;
    CalculateMD5(md5);
    unsigned char digest[16];
    md5.Final(digest);
    return std::memcmp(digest, modelSignature, 16) == 0;
}

} // namespace Geometry
} // namespace Mivo
