// The superimposition of a compared study's models through the registration points.
#include "geometry/geometry.h"

#include <cstddef>
#include <vector>

#include "geometry/geometryobject.h"
#include "geometry/scenedrawing.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

// Computes the movement that lays the picked registration points over their counterparts.
// GetComparisonMatrix pairs the points by index, takes the centroid of each list, and estimates a
// rotation by averaging one frame comparison per segment between consecutive points. The two
// helpers supply the axes of those frames. The result is built from translations and rotations
// only, so a difference in size is not evened out.
Math::Vector PlaneNormal(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(p1, p2, p3);
    return Math::Vector(float(plane.a), float(plane.b), float(plane.c));
}

// Sum of the cross products of consecutive point triples: the mean turning direction.
Math::Vector TurningNormal(const std::vector<Math::Point>& p)
{
    Math::Vector sum(0, 0, 0);
    // The sign follows the point order: (1,0,0), (0,0,0), (0,1,0) give +z, the reverse gives -z.
    // Both lists must therefore run the same way round.
    for (size_t t = 0; t + 2 < p.size(); ++t)
        sum += (p[t] - p[t + 1]).CrossProduct(p[t + 2] - p[t + 1]);
    return sum;
}

} // namespace

Math::Matrix SceneDrawing::GetComparisonMatrix() const
{
    const std::vector<Math::GeometryObjectPoint>& picked = Self().parameters.registrationPoints;
    const std::vector<Math::Point>& targets = Self().parameters.registrationCounterparts;
    const size_t n = picked.size() < targets.size() ? picked.size() : targets.size();
    if (n == 0)
        return Math::Matrix();

    // Picked points are placed by their objects' scene placement; points whose object is
    // gone are left out, together with their counterparts.
    std::vector<Math::Point> p;
    std::vector<Math::Point> q;
    for (size_t i = 0; i < n; ++i) {
        const GeometryObject* object = Self().GetGeometryObjectOfType(picked[i].typeCode);
        if (!object)
            continue;
        Math::Matrix placement = Self().parameters.sceneMatrix;
        placement.Multiply(object->GetCurrentMatrix());
        p.push_back(picked[i].point.Transform(placement));
        q.push_back(targets[i]);
    }
    if (p.empty())
        return Math::Matrix();

    Math::Point c1(0, 0, 0);
    Math::Point c2(0, 0, 0);
    for (size_t i = 0; i < p.size(); ++i) {
        c1 += p[i];
        c2 += q[i];
    }
    c1 /= float(p.size());
    c2 /= float(q.size());

    Math::Matrix rotation;
    const size_t count = p.size();
    // A turning normal needs three points; with one or two the rotation is left out and the
    // centroids are merely shifted together.
    if (count > 2) {
        const Math::Vector na = TurningNormal(p);
        const Math::Vector nb = TurningNormal(q);
        Math::Matrix sum;
        for (int k = 0; k < 16; ++k)
            sum[k] = 0.0;
        for (size_t t = 0; t + 1 < count; ++t) {
            Math::Matrix a;
            // The second axis is perpendicular to both the segment and the turning normal, so each
            // segment yields a frame of its own.
            a.SetFromAxes(na, PlaneNormal(p[t], p[t + 1], p[t + 1] + na));
            Math::Matrix b;
            b.SetFromAxes(nb, PlaneNormal(q[t], q[t + 1], q[t + 1] + nb));
            b.Invert();
            b.Multiply(a);
            sum += b;
        }
        // Four points give three estimates, each weighing a third. A mean of rotations is in
        // general no rotation, so only its angles are used to build a proper one.
        sum *= 1.0f / float(count - 1);
        Math::Point angles;
        sum.GetRotationAngles(angles);
        rotation.RotateZ(angles.z);
        rotation.RotateY(angles.y);
        rotation.RotateX(angles.x);
    }

    // The rightmost factor acts first: c1 goes to the origin, the rotation turns about it, and c1
    // ends on c2.
    Math::Matrix result;
    result.Translate(c2.x, c2.y, c2.z);
    result.Multiply(rotation);
    result.Translate(-c1.x, -c1.y, -c1.z);
    return result;
}

} // namespace Geometry
} // namespace Mivo
