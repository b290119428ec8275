// The tree-walking pick answers exactly as the scan of every face: same face, same depth
// and same point to the bit, over many rays, views and after the mesh changes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "support/testutil.h"

using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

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

bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A perspective projection (w varies with depth), as a frustum with its eye in front.
Matrix Perspective()
{
    Matrix m;
    const double n = 20.0, f = 400.0, r = 8.0, t = 6.0;
    double e[16] = {n / r, 0, 0, 0, 0, n / t, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n),
                    0};
    m = Matrix(e);
    m.Translate(0.0f, 0.0f, -120.0f);
    return m;
}

class PickTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = new GeometryObject(nullptr, false);
        ASSERT_TRUE(LoadStl(TestUtil::DataPath("sample_upper_10k.stl"), *object));
        object->MergeDuplicateVertices();
        object->RefreshMesh();
        Matrix placement;
        placement.Translate(3.0f, -2.0f, 1.0f);
        placement.RotateZ(15.0f);
        placement.RotateX(-8.0f);
        object->SetMatrix(placement);
    }
    void TearDown() override
    {
        if (object && object->Release())
            delete object;
    }

    // Fires count rays at screen points: a third aimed inside random faces, a third at
    // vertices exactly (where faces meet at equal depth), the rest anywhere over the
    // object's screen extent (misses included). Each answer of the tree must equal the
    // scan's; the scan starts from a depth a nearer object may already have set.
    void CompareRays(const Matrix& view, int count, uint32_t seed,
                     const std::function<bool(const Point&)>& filter = nullptr)
    {
        Matrix frame = view;
        frame.Multiply(object->GetCurrentMatrix());
        float low[2] = {1e30f, 1e30f}, high[2] = {-1e30f, -1e30f};
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            const Point p = object->GetVertices()[i].position.Transform(frame);
            low[0] = std::min(low[0], p.x), low[1] = std::min(low[1], p.y);
            high[0] = std::max(high[0], p.x), high[1] = std::max(high[1], p.y);
        }
        std::mt19937 random(seed);
        std::uniform_int_distribution<uint32_t> anyFace(0, object->GetFaceCount() - 1);
        std::uniform_int_distribution<uint32_t> anyVertex(0, object->GetVertexCount() - 1);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        int hits = 0;
        for (int ray = 0; ray < count; ++ray) {
            float x, y;
            if (ray % 3 == 0) {
                const Face& f = object->GetFaces()[anyFace(random)];
                const Point a = object->GetVertices()[f.a].position.Transform(frame);
                const Point b = object->GetVertices()[f.b].position.Transform(frame);
                const Point c = object->GetVertices()[f.c].position.Transform(frame);
                float u = unit(random), v = unit(random);
                if (u + v > 1.0f)
                    u = 1.0f - u, v = 1.0f - v;
                x = a.x + u * (b.x - a.x) + v * (c.x - a.x);
                y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
            } else if (ray % 3 == 1) {
                const Point p = object->GetVertices()[anyVertex(random)].position.Transform(frame);
                x = p.x, y = p.y;
            } else {
                x = low[0] + unit(random) * (high[0] - low[0]);
                y = low[1] + unit(random) * (high[1] - low[1]);
            }
            const float start = ray % 7 == 0 ? 0.0f : 10000.0f;
            float expectedDepth = start, depth = start;
            GeometryObjectPoint expected, hit;
            const bool scanned = object->FindLowestHitByScan(x, y, expectedDepth, frame, expected, filter);
            const bool found = object->PickPoint(x, y, &depth, view, hit, filter);
            ASSERT_EQ(found, scanned) << "ray " << ray;
            ASSERT_TRUE(SameBits(depth, expectedDepth))
                << "ray " << ray << ": " << depth << " " << expectedDepth;
            if (!found)
                continue;
            ++hits;
            ASSERT_EQ(hit.faceIndex, expected.faceIndex) << "ray " << ray;
            ASSERT_TRUE(SameBits(hit.point.x, expected.point.x) && SameBits(hit.point.y, expected.point.y) &&
                        SameBits(hit.point.z, expected.point.z))
                << "ray " << ray;
        }
        // Many rays meet the jaw; a run of misses would compare nothing.
        EXPECT_GT(hits, count / 4);
    }

    GeometryObject* object = nullptr;
};

TEST_F(PickTreeTest, EqualsTheScanOverTenThousandRaysOnAMovedObject)
{
    Matrix view;
    view.RotateX(35.0f);
    view.RotateY(-20.0f);
    CompareRays(view, 10000, 1);
    // A view straight down the z axis puts many edges exactly under the rays.
    CompareRays(Matrix(), 1000, 2);
    // Under a perspective the division by w must be allowed for.
    CompareRays(Perspective(), 1000, 3);
    // An accept callable that refuses half the space.
    CompareRays(view, 1000, 4, [](const Point& p) { return p.x > 0.0f; });
}

TEST_F(PickTreeTest, EqualsTheScanAfterMeshEdits)
{
    Matrix view;
    view.RotateX(-60.0f);
    CompareRays(view, 1000, 5);

    // Vertices moved in place, then the object's own refresh, as an edit ends.
    for (uint32_t i = 0; i < object->GetVertexCount(); i += 3) {
        Point& p = object->GetVertices()[i].position;
        p = Point(p.x + 0.7f, p.y - 0.4f, p.z + 2.5f);
    }
    object->RefreshMesh();
    CompareRays(view, 10000, 6);

    // Faces and vertices replaced: a mirrored copy of the mesh.
    GeometryObject* copy = new GeometryObject(nullptr, false);
    ASSERT_TRUE(copy->CopyMesh(object, 0));
    ASSERT_TRUE(object->CopyMesh(copy, 1));
    if (copy->Release())
        delete copy;
    CompareRays(view, 1000, 7);

    // Corners swapped between faces (same positions, other triangles).
    Face* faces = object->GetFaces();
    for (uint32_t i = 0; i + 1 < object->GetFaceCount(); i += 2)
        std::swap(faces[i].a, faces[i + 1].b);
    object->CalculateNormals();
    CompareRays(view, 1000, 8);
}

TEST_F(PickTreeTest, KeepsItsTreeOverAPlacementAndFollowsEveryWriter)
{
    Matrix view;
    view.RotateX(-60.0f);
    CompareRays(view, 300, 9);
    const uint64_t checks = object->GetPickTreeMeshChecks();

    // A placement moves the object by its matrix; the scene then recomputes the box and the
    // collision grid. No array changed: the next pick must not look at the mesh again.
    Matrix placement;
    placement.Translate(-6.0f, 4.0f, 2.0f);
    placement.RotateY(25.0f);
    object->SetMatrix(placement);
    object->UpdateBoundBox();
    object->UpdateBoundBoxGrid();
    CompareRays(view, 1000, 10);
    EXPECT_EQ(object->GetPickTreeMeshChecks(), checks);

    // A recomputation of the normals writes the arrays but leaves positions and corners:
    // the tree is checked once and kept.
    object->CalculateNormals();
    CompareRays(view, 300, 11);
    EXPECT_EQ(object->GetPickTreeMeshChecks(), checks + 1);

    // Vertices moved in place inside the box by a writer that marks its change.
    const Mivo::Math::BoundBox box = object->GetBoundBox();
    const Point middle = (box.min + box.max) * 0.5f;
    for (uint32_t i = 0; i < object->GetVertexCount(); i += 2) {
        Point& p = object->GetVertices()[i].position;
        p = Point(p.x + (middle.x - p.x) * 0.3f, p.y + (middle.y - p.y) * 0.3f, p.z + (middle.z - p.z) * 0.3f);
    }
    object->MarkMeshChanged();
    CompareRays(view, 3000, 12);

    // The whole mesh moved in place and only the box recomputed: the box moved with it, and
    // the next pick follows.
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
        Point& p = object->GetVertices()[i].position;
        p = Point(p.x + 1.5f, p.y - 2.0f, p.z + 0.5f);
    }
    object->UpdateBoundBox();
    CompareRays(view, 3000, 13);

    // Faces renumbered in place by a writer that marks it (same positions, other triangles).
    Face* faces = object->GetFaces();
    for (uint32_t i = 0; i + 1 < object->GetFaceCount(); i += 2)
        std::swap(faces[i].a, faces[i + 1].c);
    object->MarkMeshChanged();
    CompareRays(view, 3000, 14);
}

} // namespace

TEST_F(PickTreeTest, EqualsTheScanOnSmallAndDegenerateMeshes)
{
    // Meshes whose tree is a lone leaf or one node, faces whose centres fall in one cell
    // (stacked copies, so that equal distances go to the lower face index), and a face
    // with a corner that is not a number among ordinary ones.
    const auto make = [this](const std::vector<Point>& corners) {
        const uint32_t faces = uint32_t(corners.size() / 3);
        ASSERT_TRUE(object->CreateVertices(faces * 3) && object->CreateFaces(faces));
        for (uint32_t i = 0; i < faces * 3; ++i)
            object->GetVertices()[i].position = corners[i];
        for (uint32_t i = 0; i < faces; ++i) {
            Face& f = object->GetFaces()[i];
            f.a = 3 * i, f.b = 3 * i + 1, f.c = 3 * i + 2;
            f.flags = Face::SmoothFlag;
        }
    };
    const auto strip = [](int faces, float z, float step) {
        std::vector<Point> corners;
        for (int i = 0; i < faces; ++i) {
            const float x = float(i / 2) * 2.0f, lift = z + step * float(i);
            if (i % 2 == 0)
                corners.insert(corners.end(), {Point(x, 0, lift), Point(x + 2, 0, lift), Point(x, 3, lift)});
            else
                corners.insert(corners.end(),
                               {Point(x + 2, 0, lift), Point(x + 2, 3, lift), Point(x, 3, lift)});
        }
        return corners;
    };
    Matrix view;
    view.RotateX(-30.0f);
    view.RotateY(20.0f);
    for (int faces : {1, 4, 5, 9, 200}) {
        SCOPED_TRACE(faces);
        make(strip(faces, 0.0f, 0.01f));
        CompareRays(view, 300, uint32_t(faces));
    }
    {
        SCOPED_TRACE("stacked copies");
        std::vector<Point> corners;
        for (int copy = 0; copy < 64; ++copy)
            corners.insert(corners.end(), {Point(0, 0, 1), Point(4, 0, 1), Point(0, 4, 1)});
        make(corners);
        CompareRays(view, 300, 3);
    }
    {
        SCOPED_TRACE("a corner that is not a number");
        std::vector<Point> corners = strip(40, 0.0f, 0.0f);
        corners[3 * 17 + 1] = Point(NAN, 1.0f, 0.0f);
        make(corners);
        CompareRays(view, 300, 4);
    }
}
