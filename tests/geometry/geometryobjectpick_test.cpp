// Picking on a mesh object against an independent ray-triangle test over a jaw scan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Binary STL into the object's arrays, three vertices per triangle.
bool LoadStl(const QString& path, GeometryObject& object)
{
    const QByteArray bytes = TestUtil::ReadAll(path);
    if (bytes.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (uint64_t(bytes.size()) < 84 + uint64_t(count) * 50)
        return false;
    if (!object.CreateVertices(3 * count) || !object.CreateFaces(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.constData() + 84 + size_t(i) * 50 + 12;
        for (uint32_t k = 0; k < 3; ++k) {
            float xyz[3];
            std::memcpy(xyz, record + 12 * k, 12);
            object.GetVertices()[3 * i + k].position = Point(xyz[0], xyz[1], xyz[2]);
        }
        Face& f = object.GetFaces()[i];
        f.a = 3 * i;
        f.b = 3 * i + 1;
        f.c = 3 * i + 2;
        f.flags = Face::SmoothFlag;
    }
    return true;
}

struct Ray
{
    double origin[3];
    double direction[3];
};

// Möller-Trumbore in double precision: the line parameter of the hit (the whole line, as
// the view's depth has no near limit), NaN for a miss.
double Intersect(const Ray& ray, const Point& p0, const Point& p1, const Point& p2)
{
    const double e1[3] = {double(p1.x) - p0.x, double(p1.y) - p0.y, double(p1.z) - p0.z};
    const double e2[3] = {double(p2.x) - p0.x, double(p2.y) - p0.y, double(p2.z) - p0.z};
    const double* d = ray.direction;
    const double p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                         d[0] * e2[1] - d[1] * e2[0]};
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (std::fabs(det) < 1e-12)
        return std::nan("");
    const double t0[3] = {ray.origin[0] - p0.x, ray.origin[1] - p0.y, ray.origin[2] - p0.z};
    const double u = (t0[0] * p[0] + t0[1] * p[1] + t0[2] * p[2]) / det;
    if (u < 0.0 || u > 1.0)
        return std::nan("");
    const double q[3] = {t0[1] * e1[2] - t0[2] * e1[1], t0[2] * e1[0] - t0[0] * e1[2],
                         t0[0] * e1[1] - t0[1] * e1[0]};
    const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / det;
    if (v < 0.0 || u + v > 1.0)
        return std::nan("");
    return (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
}

// The view line through (x, y), along +z (depth), carried into the mesh's frame.
Ray ModelRay(const Matrix& frame, float x, float y)
{
    Matrix inverse = frame;
    EXPECT_TRUE(inverse.Invert());
    const Point a = Point(x, y, 0.0f).Transform(inverse);
    const Point b = Point(x, y, 1.0f).Transform(inverse);
    return Ray{{a.x, a.y, a.z}, {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z}};
}

class PickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = new GeometryObject(&scene, false);
        object->SetTypeCode(0x0000);
        ASSERT_TRUE(LoadStl(TestUtil::DataPath("sample_upper_10k.stl"), *object));
        scene.AppendGeometryObject(object);
    }
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* object = nullptr;
};

TEST_F(PickTest, SameFaceAsABruteForceRayTestFor100Rays)
{
    // A tilted view and a placement of the object, as in a turned view of a moved jaw.
    Matrix view;
    view.RotateX(35.0f);
    view.RotateY(-20.0f);
    Matrix placement;
    placement.Translate(3.0f, -2.0f, 1.0f);
    placement.RotateZ(15.0f);
    object->SetMatrix(placement);
    Matrix frame = view;
    frame.Multiply(object->GetCurrentMatrix());

    std::mt19937 random(1234);
    std::uniform_int_distribution<uint32_t> anyFace(0, object->GetFaceCount() - 1);
    std::uniform_real_distribution<float> weight(0.1f, 0.8f);
    int hits = 0;
    for (int ray = 0; ray < 100; ++ray) {
        // Aim at a point well inside a random face, seen through the view.
        const Face& target = object->GetFaces()[anyFace(random)];
        const Point* corner[3] = {&object->GetVertices()[target.a].position,
                                  &object->GetVertices()[target.b].position,
                                  &object->GetVertices()[target.c].position};
        float u = weight(random), v = weight(random);
        if (u + v > 0.9f) {
            u *= 0.45f;
            v *= 0.45f;
        }
        const Point aim(corner[0]->x + u * (corner[1]->x - corner[0]->x) + v * (corner[2]->x - corner[0]->x),
                        corner[0]->y + u * (corner[1]->y - corner[0]->y) + v * (corner[2]->y - corner[0]->y),
                        corner[0]->z + u * (corner[1]->z - corner[0]->z) + v * (corner[2]->z - corner[0]->z));
        const Point onScreen = aim.Transform(frame);

        const Ray modelRay = ModelRay(frame, onScreen.x, onScreen.y);
        double nearest = 1e30;
        int64_t expected = -1;
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            const Face& f = object->GetFaces()[i];
            const double t =
                Intersect(modelRay, object->GetVertices()[f.a].position, object->GetVertices()[f.b].position,
                          object->GetVertices()[f.c].position);
            if (!std::isnan(t) && t < nearest) {
                nearest = t;
                expected = i;
            }
        }
        // The view's depth runs from the scene's far side; start as the views do.
        float depth = 10000.0f;
        GeometryObjectPoint hit;
        const bool found = object->PickPoint(onScreen.x, onScreen.y, &depth, view, hit, nullptr);
        ASSERT_EQ(found, expected >= 0) << "ray " << ray;
        if (!found)
            continue;
        ++hits;
        EXPECT_EQ(hit.faceIndex, uint32_t(expected)) << "ray " << ray;
        EXPECT_EQ(hit.typeCode, 0x0000);
        // The point comes back in the object's own coordinates, on the ray.
        const double t = nearest;
        EXPECT_NEAR(hit.point.x, modelRay.origin[0] + t * modelRay.direction[0], 1e-3);
        EXPECT_NEAR(hit.point.y, modelRay.origin[1] + t * modelRay.direction[1], 1e-3);
        EXPECT_NEAR(hit.point.z, modelRay.origin[2] + t * modelRay.direction[2], 1e-3);
    }
    EXPECT_EQ(hits, 100);
}

TEST_F(PickTest, NearestDepthDecidesAndInvisibleObjectsAreNotHit)
{
    Matrix view;
    const Face& f = object->GetFaces()[100];
    const Point& a = object->GetVertices()[f.a].position;
    const Point& b = object->GetVertices()[f.b].position;
    const Point& c = object->GetVertices()[f.c].position;
    const float x = (a.x + b.x + c.x) / 3.0f, y = (a.y + b.y + c.y) / 3.0f;

    float depth = 10000.0f;
    GeometryObjectPoint hit;
    ASSERT_TRUE(object->PickPoint(x, y, &depth, view, hit, nullptr));
    const float first = depth;
    EXPECT_LT(first, 10000.0f);

    // An object already found nearer wins: no hit, depth unchanged.
    EXPECT_FALSE(object->PickPoint(x, y, &depth, view, hit, nullptr));
    EXPECT_EQ(depth, first);

    // The accept callable may refuse every candidate.
    depth = 10000.0f;
    EXPECT_FALSE(object->PickPoint(x, y, &depth, view, hit, [](const Point&) { return false; }));
    EXPECT_EQ(depth, 10000.0f);

    object->GetParameters().visible = false;
    EXPECT_FALSE(object->PickPoint(x, y, &depth, view, hit, nullptr));
    EXPECT_EQ(depth, 10000.0f);
}

} // namespace
