// The collision map: the red triangles are exactly those that cross a triangle of
// another tooth, as an exact all-pairs test finds them.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobserver.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#if VELUNDA_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/intersections.h>
#endif

using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A closed ellipsoid crown of 24 slices and 18 stacks.
void MakeCrown(GeometryObject* object, float rx, float ry, float rz)
{
    const int slices = 24, stacks = 18;
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    // Rings i = 1 to 17 leave out the poles, which gives 17 x 24 = 408 vertices; ring index 0
    // below is i = 1.
    for (int i = 1; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            const double t = kPi * i / stacks, p = 2 * kPi * j / slices;
            points.push_back(Point(float(rx * std::sin(t) * std::cos(p)),
                                   float(ry * std::sin(t) * std::sin(p)), float(rz * std::cos(t))));
        }
    // The modulo closes the seam: column 24 is column 0 again, so no vertices are doubled there.
    auto at = [&](int ring, int j) { return uint32_t(ring * slices + (j % slices)); };
    // Joins ring indices 0 to 15 to the ring after them; 16 is the last ring.
    for (int ring = 0; ring + 2 < stacks; ++ring)
        for (int j = 0; j < slices; ++j) {
            faces.push_back({at(ring, j), at(ring + 1, j), at(ring + 1, j + 1)});
            faces.push_back({at(ring, j), at(ring + 1, j + 1), at(ring, j + 1)});
        }
    // The poles follow the rings as vertices 408 and 409. With their two fans the crown has 410
    // vertices and 816 faces.
    const uint32_t top = uint32_t(points.size()), bottom = top + 1;
    points.push_back(Point(0, 0, rz));
    points.push_back(Point(0, 0, -rz));
    for (int j = 0; j < slices; ++j) {
        faces.push_back({top, at(0, j), at(0, j + 1)});
        faces.push_back({at(stacks - 2, j), bottom, at(stacks - 2, j + 1)});
    }
    ASSERT_TRUE(object->CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(object->CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        Face& f = object->GetFaces()[i];
        f.a = faces[i][0];
        f.b = faces[i][1];
        f.c = faces[i][2];
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

class CollisionMap : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Adds a crown with half-axes 4, 5 and 6 that is placed by its matrix alone. The vertices stay
    // in the crown's own coordinates, so crossings can be found only after the matrix is applied.
    GeometryObject* AddCrown(int code, float x, float rotate)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        MakeCrown(object, 4.0f, 5.0f, 6.0f);
        Matrix m;
        m.Translate(x, 0.3f, 0.2f);
        m.RotateZ(rotate);
        m.RotateX(rotate * 0.5f);
        object->SetMatrix(m);
        scene.AppendGeometryObject(object);
        return object;
    }

    // Collects the pure red vertices and fails on a vertex that is neither red nor plain white
    // with alpha 1. The map colours vertices, so a red face shows as three red corners.
    static std::set<uint32_t> RedVertices(const GeometryObject* o)
    {
        std::set<uint32_t> red;
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i) {
            const auto& c = o->GetVertices()[i].color;
            if (c.red == 1.0f && c.green == 0.0f && c.blue == 0.0f)
                red.insert(i);
            else
                EXPECT_TRUE(c.red == 1.0f && c.green == 1.0f && c.blue == 1.0f && c.alpha == 1.0f);
        }
        return red;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_F(CollisionMap, RedFacesAreThoseAnExactAllPairsTestFinds)
{
#if VELUNDA_HAVE_CGAL
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    // The first two crowns are set 6.5 apart with a half-width of at least 4 each, so their
    // surfaces cross; the third, at 40, reaches neither.
    GeometryObject* a = AddCrown(0x0B00, 0.0f, 10.0f);
    GeometryObject* b = AddCrown(0x0C00, 6.5f, -25.0f);
    GeometryObject* far = AddCrown(0x0D00, 40.0f, 0.0f);
    // A jaw model with a stale value in its fourth colour slot stays white.
    auto* jaw = new GeometryObject(&scene, false);
    // The flat jaw ellipsoid cuts through both near crowns. That it stays white, and that the
    // crowns' red sets match a test of a against b alone, shows that type code 0 takes no part.
    jaw->SetTypeCode(0);
    MakeCrown(jaw, 20.0f, 20.0f, 2.0f);
    for (uint32_t i = 0; i < jaw->GetVertexCount(); ++i)
        jaw->GetVertices()[i].color.alpha = -0.05f;
    scene.AppendGeometryObject(jaw);

    // The colours are read straight after this call, so the work must be finished when it returns.
    scene.Jobs().ThreadCalculateCollisions();

    // Builds a face as a world space triangle from the scene's own full matrix. Turning float into
    // double loses nothing, so CGAL judges exactly these rounded positions.
    auto placed = [&](GeometryObject* o, uint32_t face) {
        const Matrix m = scene.Jobs().GetFullObjectMatrix(o);
        const Face& f = o->GetFaces()[face];
        std::array<Kernel::Point_3, 3> p;
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const Point w = o->GetVertices()[corners[k]].position.Transform(m);
            p[size_t(k)] = Kernel::Point_3(w.x, w.y, w.z);
        }
        return Kernel::Triangle_3(p[0], p[1], p[2]);
    };
    std::set<uint32_t> expectA, expectB;
    int pairs = 0;
    for (uint32_t i = 0; i < a->GetFaceCount(); ++i) {
        const Kernel::Triangle_3 ta = placed(a, i);
        // Comparing bounding boxes first spares the exact test for pairs that are clearly apart;
        // there are 816 x 816 = 665856 pairs.
        const CGAL::Bbox_3 boxA = ta.bbox();
        for (uint32_t j = 0; j < b->GetFaceCount(); ++j) {
            const Kernel::Triangle_3 tb = placed(b, j);
            if (!CGAL::do_overlap(boxA, tb.bbox()) || !CGAL::do_intersect(ta, tb))
                continue;
            ++pairs;
            // The sets absorb repeats: neighbouring faces share vertices, and one face can cross
            // several others.
            for (uint32_t v : {a->GetFaces()[i].a, a->GetFaces()[i].b, a->GetFaces()[i].c})
                expectA.insert(v);
            for (uint32_t v : {b->GetFaces()[j].a, b->GetFaces()[j].b, b->GetFaces()[j].c})
                expectB.insert(v);
        }
    }
    // Without this, crowns that missed each other would give empty sets on both sides and still
    // pass.
    ASSERT_GT(pairs, 10);
    EXPECT_EQ(RedVertices(a), expectA);
    EXPECT_EQ(RedVertices(b), expectB);
    EXPECT_TRUE(RedVertices(far).empty());
    EXPECT_TRUE(RedVertices(jaw).empty());
    // A crossing pair counts twice, once for either tooth.
    EXPECT_EQ(scene.GetCollisionCount(), 2 * pairs);

    // Two teeth under one top-most group move together and are never tested.
    auto* root = new GeometryGroup(&scene);
    root->SetId(7);
    scene.groups.push_back(root);
    auto* inner = new GeometryGroup(&scene);
    inner->SetId(8);
    inner->AccessParameters().groupId = 7;
    scene.groups.push_back(inner);
    // Tooth a sits in group 7 and b in group 8, whose parent is 7, so following the parents leads
    // both to 7.
    a->AccessParameters().groupId = 7;
    b->AccessParameters().groupId = 8;
    scene.Jobs().ThreadCalculateCollisions();
    EXPECT_EQ(scene.GetCollisionCount(), 0);
    // The red of the first run must be gone as well; RedVertices also checks that the vertices are
    // white again.
    EXPECT_TRUE(RedVertices(a).empty());
    EXPECT_TRUE(RedVertices(b).empty());
#else
    SKIP_OR_FAIL("CGAL (libcgal-dev) is not installed");
#endif
}

namespace {

// Reacts to OnScaleViewValue alone; the other notifications are ignored.
class ScaleObserver : public Mivo::Geometry::GeometryObserver
{
public:
    void OnModelViewsChanged() override {}
    void OnViewsChanged() override {}
    void OnActionsChanged() override {}
    void OnObjectsChanged() override {}
    void OnContentsChanged() override {}
    void OnSetCamera(Point*, Point*, float, Mivo::History::HistorySet*) override {}
    void OnSetCameraZYX(Point*, Point*, float, Mivo::History::HistorySet*) override {}
    void OnSetViewCamera(Point*, Point*, float, int, Mivo::History::HistorySet*) override {}
    void OnSetViewJaws(bool, bool, int, Mivo::History::HistorySet*) override {}
    void OnSetJaws(bool, bool, Mivo::History::HistorySet*) override {}
    void OnGetCamera(Point*, Point*, float*) override {}
    void OnTwoPointLabel(double, double, double, double, const std::vector<std::wstring>&, int, int,
                         int) override
    {
    }
    void OnLabelAtDevice(float, float, const std::wstring&, int, float) override {}
    void OnLabelAtPixel(int, int, const std::wstring&, int, float) override {}
    int32_t OnGetTextWidth(const std::wstring&) override { return 0; }
    void OnModified() override {}
    void OnSidePanelsChanged() override {}
    void OnLandmarkPreview(int32_t) override {}
    void OnLiveTable(int32_t) override {}
    void OnSpare(int32_t) override {}
    void OnScaleViewValue(int32_t a, int32_t b, float* value) override
    {
        // Doubling in place makes the final value show how many observers worked on the same
        // variable, and last packs both arguments into one number.
        ++calls;
        *value *= 2.0f;
        last = a * 100 + b;
    }
    int calls = 0;
    int last = 0;
};

} // namespace

TEST(SceneNotifications, ScaleViewValueReachesEveryObserverUnlessHeldBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    ScaleObserver first, second;
    scene.AddObserver(&first);
    scene.AddObserver(&second);
    float value = 1.5f;
    // The first observer doubles 1.5 to 3 and the second doubles that to 6; the arguments give 3 x
    // 100 + 4 = 304.
    scene.Jobs().ScaleViewValue(3, 4, &value);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.last, 304);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Notifications are held back until the matching Decrement, so both counters stay at 1.
    scene.Increment();
    scene.Jobs().ScaleViewValue(3, 4, &value);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    scene.Decrement();
}
