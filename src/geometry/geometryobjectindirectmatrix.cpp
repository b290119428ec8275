#include "geometry/geometryobjectindirectmatrix.h"

#include <cstdint>
#include <vector>

#include "geometry/appliancerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/moveable.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepart.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"
#include "zebris/zebris.h"

namespace Mivo {
namespace Geometry {

namespace {

Math::Matrix Translation(const Math::Point& p)
{
    Math::Matrix m;
    m.Translate(p.x, p.y, p.z);
    return m;
}

Math::Matrix Inverse(const Math::Matrix& m)
{
    Math::Matrix inverse = m;
    inverse.Invert(); // a singular matrix stays as it is
    return inverse;
}

// The frame of three recorded points: origin at the midpoint of the first two, axes from
// the third point's direction and the normal it spans with the first.
Math::Matrix PointsFrame(const Math::Point& first, const Math::Point& second, const Math::Point& third)
{
    const Math::Point mid = (first + second) * 0.5f;
    const Math::Vector a = first - mid;
    const Math::Vector b = third - mid;
    Math::Matrix k;
    k.SetFromAxes(b, b.CrossProduct(a));
    k.Multiply(Translation(mid.GetNegated()));
    return k;
}

bool InRange(int code, uint32_t low, uint32_t high)
{
    const uint32_t c = uint32_t(code);
    return low <= c && c <= high;
}

} // namespace

GeometryObjectIndirectMatrix::GeometryObjectIndirectMatrix(Geometry* owner, int flags) : scene(owner)
{
    if (flags & 1)
        ComputeBaseMatrix();
    if ((flags & 2) && scene && scene->comparisonFlag)
        comparisonMatrix = scene->Drawing().GetComparisonMatrix();
}

void GeometryObjectIndirectMatrix::ComputeBaseMatrix()
{
    baseMatrix.SetIdentity();
    if (!scene)
        return;
    const GeometryParameters& p = scene->GetParameters();

    const Math::Point origin = Math::Point(0, 0, 0).Transform(p.sceneMatrix);
    Math::Vector up = Math::Point(0, 0, 1).Transform(p.sceneMatrix) - origin;
    up.Normalize();

    // The condyle frame S: Y along the intercondylar axis, Z horizontal across it.
    const Math::Point& right = p.rightCondylePoint;
    const Math::Point& left = p.leftCondylePoint;
    Math::Plane condylePlane;
    condylePlane.SetPlaneFromPoints(right, left, left + up);
    const Math::Vector n(float(condylePlane.a), float(condylePlane.b), float(condylePlane.c));
    const Math::Vector u = right - left;
    Math::Matrix s;
    s.SetFromAxes(u, n);
    Math::Matrix sInverse = s;
    // Coinciding condyles (or an up direction along their axis) span no frame: the
    // articulator cannot move the jaw then.
    const bool haveFrame = sInverse.Invert();

    // T(c) * S^-1 * inner * S * T(-c): the inner motion in the condyle frame around c.
    auto around = [&](const Math::Point& centre, const Math::Matrix& inner) {
        if (!haveFrame)
            return;
        Math::Matrix m = Translation(centre);
        m.Multiply(sInverse);
        m.Multiply(inner);
        m.Multiply(s);
        m.Multiply(Translation(centre.GetNegated()));
        baseMatrix.Multiply(m);
    };

    // A step whose amount is zero is the identity and is left out, so that the resting
    // articulator gives exactly the identity.
    // Protrusion: forward along the mean eminence slope.
    if (p.protrusion != 0.0f) {
        const float m = (p.leftCondyleEminenceAngle + p.rightCondyleEminenceAngle) * 0.5f;
        Math::Matrix inner;
        inner.RotateY(m);
        inner.Translate(0.0f, 0.0f, p.protrusion);
        inner.RotateY(-m);
        around(left, inner);
    }
    // Opening about the hinge axis through both condyles.
    if (p.rotationAroundCondyles != 0.0f) {
        Math::Matrix inner;
        inner.RotateY(p.rotationAroundCondyles);
        around(left, inner);
    }
    // Side shift about one condyle, tilted by the other condyle's eminence angle.
    if (p.virtualArticulatorMode == 2 && p.rotationAroundRightCondyle != 0.0f) {
        Math::Matrix inner;
        inner.RotateY(p.leftCondyleEminenceAngle);
        inner.RotateX(-p.rotationAroundRightCondyle);
        inner.RotateY(-p.leftCondyleEminenceAngle);
        around(right, inner);
    }
    if (p.virtualArticulatorMode == 1 && p.rotationAroundLeftCondyle != 0.0f) {
        Math::Matrix inner;
        inner.RotateY(p.rightCondyleEminenceAngle);
        inner.RotateX(p.rotationAroundLeftCondyle);
        inner.RotateY(-p.rightCondyleEminenceAngle);
        around(left, inner);
    }

    // The current frame of the jaw-motion recording, relative to the reference points.
    const Zebris::Zebris* recording = scene->zebrisData;
    if (!recording)
        return;
    const int32_t record = p.zebrisRecordIndex;
    const int32_t frame = p.zebrisFrameIndex;
    if (record < 0 || size_t(record) >= recording->records.size())
        return;
    const std::vector<Zebris::ZebrisFrame>& frames = recording->records[size_t(record)];
    if (frame < 0 || size_t(frame) >= frames.size())
        return;
    const Zebris::ZebrisFrame& f = frames[size_t(frame)];
    const Math::Matrix k1 = PointsFrame(f.points[0], f.points[1], f.points[2]);
    const Math::Matrix k2 = PointsFrame(right, left, p.incisalPoint);
    Math::Matrix motion = Inverse(k2);
    motion.Multiply(k1);
    motion.Multiply(k2);
    baseMatrix.Multiply(motion);
}

Math::Matrix GeometryObjectIndirectMatrix::GetBaseMatrix(const Moveable* item) const
{
    if (item && item->GetParameters().followsBaseMatrix)
        return baseMatrix;
    return Math::Matrix();
}

bool GeometryObjectIndirectMatrix::TakesComparison(GeometryObject* object, int code) const
{
    const GeometryParameters& p = scene->GetParameters();
    uint32_t low = 0;
    uint32_t high = 0x1FF00;
    if (scene->firstComparisonFlag) {
        low = 0x20001;
        high = 0x20200;
    } else if (p.registrationFlag && !p.registrationPoints.empty()) {
        const int registered = p.registrationPoints.front().typeCode;
        GeometryObject* q = scene->GetGeometryObjectOfType(registered);
        if (q && q->IsInGroup())
            return scene->GetRootGroupId(q) == scene->GetRootGroupId(object);
        if (GeometryObjectTypes::IsLowerJawObject(registered)) {
            low = 0x10000;
            high = 0x1FF00;
        } else if (GeometryObjectTypes::IsUpperJawObject(registered)) {
            low = 0;
            high = 0xFF00;
        } else {
            low = high = uint32_t(registered);
        }
    }
    return InRange(code, low, high);
}

Math::Matrix GeometryObjectIndirectMatrix::GetObjectMatrix(GeometryObject* object) const
{
    Math::Matrix result;
    if (!object || !scene)
        return result;
    const int code = object->GetType();

    // The base follows the top-most group (or the object itself when it has none).
    Item3D* root = scene->GetRootGeometryGroup(object);
    if (const Moveable* rootItem = dynamic_cast<const Moveable*>(root))
        if (rootItem->GetParameters().followsBaseMatrix)
            result.Multiply(baseMatrix);

    if (scene->comparisonFlag && TakesComparison(object, code))
        result.Multiply(comparisonMatrix);

    if (!scene->GetParameters().wirePlacementFlag || !GeometryObjectTypes::IsToothOrAttachment(code))
        return result;
    const Brackets::Bracket* bracket = scene->GetBracketOfType(code);
    if (!bracket)
        return result;
    const BracketReference reference = GetBracketReference(*bracket);
    if (!reference.glued || !reference.onWire)
        return result;

    // A lower tooth rides on the mandible first.
    if (GeometryObjectTypes::IsLowerJawObject(code)) {
        for (const GeometryObject* other : scene->GetGeometryObjects()) {
            if (!other)
                continue;
            const int otherCode = other->GetType();
            if (GeometryObjectTypes::IsMandible(otherCode) ||
                GeometryObjectTypes::IsMandibleBase(otherCode)) {
                result.Multiply(other->GetCurrentMatrix());
                break;
            }
        }
    }
    result.Multiply(GetToothOnWire(object));
    // Undo the object's own placement and the orientation that the drawing applies after
    // this matrix, so the tooth lands exactly on the wire.
    result.Multiply(Inverse(object->GetCurrentMatrix()));
    result.Multiply(Inverse(scene->GetParameters().sceneMatrix));
    return result;
}

Math::Matrix GeometryObjectIndirectMatrix::GetToothOnWire(const GeometryObject* object) const
{
    Math::Matrix seat;
    if (!object || !scene)
        return seat;
    for (const auto& part : scene->GetSceneParts())
        if (part->GetToothOnWire(object, &seat))
            return seat;
    return Math::Matrix();
}

} // namespace Geometry
} // namespace Mivo
