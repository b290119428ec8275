// The segment area on generated meshes against a python3-numpy evaluation of the same plane
// tests on the binary STL that the object exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/segmentareameasurement.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kCode = 0x0;

void Fill(GeometryObject* object, const std::vector<Point>& points, const std::vector<uint32_t>& tris)
{
    ASSERT_TRUE(object->CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(object->CreateFaces(uint32_t(tris.size() / 3)));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < tris.size() / 3; ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = tris[3 * i];
        f.b = tris[3 * i + 1];
        f.c = tris[3 * i + 2];
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

// A sphere of radius 10 round the origin with 100 slices; two rings of vertices lie just
// above and just below z = 6, so that only a thin band of faces crosses the plane. 19600
// faces.
void MakeSphere(GeometryObject* object)
{
    const int slices = 100;
    const double border = std::acos(6.0001 / 10.0);
    const double below = std::acos(5.9999 / 10.0);
    std::vector<double> polar;
    for (int k = 0; k <= 25; ++k)
        polar.push_back(border * k / 25);
    for (int k = 0; k <= 73; ++k)
        polar.push_back(below + (kPi - below) * k / 73);
    std::vector<Point> points{Point(0, 0, 10)};
    for (size_t r = 1; r + 1 < polar.size(); ++r)
        for (int s = 0; s < slices; ++s) {
            const double a = 2 * kPi * s / slices;
            points.emplace_back(float(10 * std::sin(polar[r]) * std::cos(a)),
                                float(10 * std::sin(polar[r]) * std::sin(a)), float(10 * std::cos(polar[r])));
        }
    points.emplace_back(0.0f, 0.0f, -10.0f);
    const uint32_t south = uint32_t(points.size() - 1);
    const uint32_t rings = uint32_t(polar.size() - 2);
    auto at = [&](uint32_t ring, int s) { return 1 + ring * slices + uint32_t(s % slices); };
    std::vector<uint32_t> tris;
    for (int s = 0; s < slices; ++s) {
        tris.insert(tris.end(), {0, at(0, s), at(0, s + 1)});
        tris.insert(tris.end(), {south, at(rings - 1, s + 1), at(rings - 1, s)});
        for (uint32_t r = 0; r + 1 < rings; ++r)
            tris.insert(tris.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1),
                                     at(r, s + 1)});
    }
    Fill(object, points, tris);
}

// A jaw-like height field: a horseshoe band of bumps (the teeth) on a grid of 159 x 159
// vertices, 49928 faces.
float JawHeight(float x, float y)
{
    const float r = std::sqrt(x * x + (y + 10.0f) * (y + 10.0f));
    const float band = std::exp(-(r - 25.0f) * (r - 25.0f) / 30.0f);
    const float teeth = 0.5f + 0.5f * std::cos(std::atan2(y + 10.0f, x) * 14.0f);
    return 8.0f * band * (0.6f + 0.4f * teeth) + 0.3f * std::sin(x * 0.7f) * std::cos(y * 0.5f);
}

void MakeJaw(GeometryObject* object)
{
    const int n = 159;
    std::vector<Point> points;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = -40.0f + 80.0f * i / (n - 1);
            const float y = -40.0f + 80.0f * j / (n - 1);
            points.emplace_back(x, y, JawHeight(x, y));
        }
    std::vector<uint32_t> tris;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const uint32_t a = uint32_t(j * n + i), b = a + 1, c = a + uint32_t(n), d = c + 1;
            tris.insert(tris.end(), {a, b, d, a, d, c});
        }
    Fill(object, points, tris);
}

// The same plane tests on the exported STL (whose x the export mirrors, as the program keeps
// imported meshes mirrored): every three consecutive ring points (closed)
// give a plane; a face counts when all its corners lie strictly on the negative side of
// every plane.
const char* const kScript = R"(
import sys, numpy as np
data = open(sys.argv[1], 'rb').read()
count = int(np.frombuffer(data, dtype='<u4', count=1, offset=80)[0])
rec = np.dtype([('n', '<f4', 3), ('v', '<f4', (3, 3)), ('attr', '<u2')])
tris = np.frombuffer(data, dtype=rec, count=count, offset=84)['v'].astype(np.float64)
tris[:, :, 0] *= -1.0  # the export mirrors x
ring = np.array([[float(v) for v in line.split()] for line in open(sys.argv[2])], dtype=np.float32).astype(np.float64)
n = len(ring)
inside = np.ones(count, dtype=bool)
for i in range(n):
    p1, p2, p3 = ring[i], ring[(i + 1) % n], ring[(i + 2) % n]
    a = p2[2]*p3[1] - p1[2]*p3[1] - p1[1]*p2[2] - p3[2]*p2[1] + p2[1]*p1[2] + p3[2]*p1[1]
    b = p2[0]*p3[2] - p1[0]*p3[2] - p1[2]*p2[0] - p3[0]*p2[2] + p2[2]*p1[0] + p3[0]*p1[2]
    c = p2[1]*p3[0] - p1[1]*p3[0] - p1[0]*p2[1] - p3[1]*p2[0] + p2[0]*p1[1] + p3[1]*p1[0]
    d = p1[0]*(p2[1]*p3[2] - p2[2]*p3[1]) + p1[1]*(p2[2]*p3[0] - p2[0]*p3[2]) + p1[2]*(p2[0]*p3[1] - p2[1]*p3[0])
    dist = (tris @ np.array([a, b, c]) + d) / np.sqrt(a*a + b*b + c*c)
    inside &= np.all(dist < -2.0**-52, axis=1)
t = tris[inside]
area = 0.5 * np.linalg.norm(np.cross(t[:, 1] - t[:, 0], t[:, 2] - t[:, 0]), axis=1).sum()
print(repr(area))
)";

class SegmentArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        // Scene coordinates as the object's own: the STL holds the stored positions.
        scene.GetParameters().sceneMatrix = Mivo::Math::Matrix();
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    GeometryObject* AddSelected(void (*make)(GeometryObject*))
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(kCode);
        make(object);
        scene.AppendGeometryObject(object);
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = kCode;
        return object;
    }

    M::SegmentAreaMeasurement* Ring(const std::vector<Point>& ring)
    {
        GeometryObjectPoint first;
        first.point = ring[0];
        first.typeCode = kCode;
        measurement.reset(new M::SegmentAreaMeasurement(&scene, L"Segment Area", first, 1));
        for (size_t i = 1; i < ring.size(); ++i) {
            GeometryObjectPoint p;
            p.point = ring[i];
            p.typeCode = kCode;
            measurement->AppendPoint(p);
        }
        return measurement.get();
    }

    // The script's area for the object's STL and the ring.
    double ScriptArea(GeometryObject* object, const std::vector<Point>& ring)
    {
        const std::string stl = dir.filePath("object.stl").toStdString();
        EXPECT_TRUE(object->Export(std::wstring(stl.begin(), stl.end())));
        const std::string ringPath = dir.filePath("ring.txt").toStdString();
        {
            std::ofstream out(ringPath);
            out.precision(9);
            for (const Point& p : ring)
                out << p.x << ' ' << p.y << ' ' << p.z << '\n';
        }
        const std::string script = dir.filePath("area.py").toStdString();
        std::ofstream(script) << kScript;
        const std::string output = dir.filePath("area.txt").toStdString();
        const std::string command = "/usr/bin/python3 " + script + " " + stl + " " + ringPath + " > " + output;
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(output);
        double area = -1.0;
        in >> area;
        return area;
    }

    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<M::SegmentAreaMeasurement> measurement;
    QTemporaryDir dir;
};

TEST_F(SegmentArea, SphereCapInsideARingAgreesWithTheScriptAndTheCapArea)
{
    GeometryObject* sphere = AddSelected(MakeSphere);
    ASSERT_GT(sphere->GetFaceCount(), 19000u);
    // Counter-clockwise seen from above: each plane's normal points down, the cap above.
    std::vector<Point> ring;
    for (int k = 0; k < 12; ++k)
        ring.emplace_back(float(8 * std::cos(2 * kPi * k / 12)), float(8 * std::sin(2 * kPi * k / 12)), 6.0f);
    const float value = Ring(ring)->GetValue();
    const double script = ScriptArea(sphere, ring);
    ASSERT_GT(script, 0.0);
    EXPECT_NEAR(value, script, script * 1e-4);
    const double cap = 2 * kPi * 10 * 4;
    EXPECT_NEAR(value, cap, cap * 0.01);
    // Traced the other way round, the rest of the sphere lies inside.
    std::vector<Point> reversed(ring.rbegin(), ring.rend());
    const float rest = Ring(reversed)->GetValue();
    EXPECT_NEAR(rest, 4 * kPi * 100 - cap, (4 * kPi * 100 - cap) * 0.01);
    EXPECT_NEAR(rest, ScriptArea(sphere, reversed), rest * 1e-4);
}

TEST_F(SegmentArea, JawPatchAgreesWithTheScript)
{
    GeometryObject* jaw = AddSelected(MakeJaw);
    ASSERT_GT(jaw->GetFaceCount(), 49000u);
    // A slightly warped ring round a stretch of the arch at the height of the teeth's
    // flanks: the planes differ, and the tops of the teeth lie on one side of all of them.
    std::vector<Point> ring;
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * kPi * k / 12;
        ring.emplace_back(float(4.3 + 9.1 * std::cos(a)), float(14.7 + 6.3 * std::sin(a)),
                          float(3.0 + 0.05 * std::sin(3 * a)));
    }
    double largest = 0.0;
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        const float value = Ring(ring)->GetValue();
        const double script = ScriptArea(jaw, ring);
        ASSERT_GE(script, 0.0);
        EXPECT_NEAR(value, script, std::max(script * 1e-4, 1e-6));
        largest = std::max(largest, script);
        const std::vector<Point> reversed(ring.rbegin(), ring.rend());
        ring = reversed;
    }
    // One of the two ways round encloses a real patch of the surface.
    EXPECT_GT(largest, 1.0);
}

TEST_F(SegmentArea, NoSelectedObjectOrTooFewPointsGiveZero)
{
    AddSelected(MakeSphere);
    std::vector<Point> ring{Point(8, 0, 6), Point(0, 8, 6)};
    EXPECT_EQ(Ring(ring)->GetValue(), 0.0f);
    ring.emplace_back(-8, 0, 6);
    EXPECT_GT(Ring(ring)->GetValue(), 100.0f);
    scene.GetParameters().selectionIsObject = false;
    EXPECT_EQ(measurement->GetValue(), 0.0f);
}

} // namespace
