/*
 * Checks TriangulateOutline, which cuts a flat closed outline into ears and gives two oppositely
 * wound faces for each. The helpers place corner pairs on one plane, number them as an index cycle
 * and measure the signed area of a face, while a Python script supplies polygon areas as an
 * outside reference. A successful call uses up the index list it is given, so each call starts
 * from a fresh list and no faces. The tests go from area and winding to the reference direction,
 * refused outlines and the order in which ears are cut.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "implants/drillguideoutline.h"
#include "math/point.h"
#include "support/testutil.h"

using Mivo::Geometry::Face;
using Mivo::Implants::TriangulateOutline;
using Mivo::Math::Point;

namespace {

const double kOutlineHalfTurn = 3.14159265358979323846;

// All corners share z = 0.5, so the outline is flat across the z axis and OutlineSignedArea can
// leave z out without losing area.
std::vector<Point> OutlinePolygon(const std::vector<std::pair<float, float>>& xy)
{
    std::vector<Point> points;
    for (const auto& p : xy)
        points.emplace_back(p.first, p.second, 0.5f);
    return points;
}

std::vector<int32_t> OutlineCycle(size_t n)
{
    std::vector<int32_t> list;
    for (size_t i = 0; i < n; ++i)
        list.push_back(int32_t(i));
    return list;
}

// Half the cross product of two edges: positive when a, b, c run counter-clockwise seen from +z.
// The corners (0,0), (4,0), (1,3) give 0.5 * (4 * 3 - 0 * 1) = 6, and the reversed order gives -6.
double OutlineSignedArea(const std::vector<Point>& p, const Face& f)
{
    const Point& a = p[f.a];
    const Point& b = p[f.b];
    const Point& c = p[f.c];
    return 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
}

// Areas by shapely, one per polygon; empty when python3 with shapely cannot run.
std::vector<double> OutlineShapelyAreas(const std::vector<std::vector<Point>>& polygons)
{
    QTemporaryDir dir;
    std::ostringstream s;
    // Nine significant digits bring a float back exactly, so the script measures the same corners
    // as the code under test.
    s.precision(9);
    for (const auto& polygon : polygons) {
        for (const Point& p : polygon)
            s << p.x << " " << p.y << " ";
        s << "\n";
    }
    const QString path = dir.filePath("polygons.txt");
    if (!dir.isValid() || !TestUtil::WriteAll(path, QByteArray::fromStdString(s.str())))
        return {};
    QProcess python;
    python.start("/usr/bin/python3", {TestUtil::DataPath("../implants/outline_reference.py"), path});
    // Also false when the interpreter cannot be started, so a missing program and a failed script
    // both end as the empty result.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    std::istringstream out(python.readAllStandardOutput().toStdString());
    std::vector<double> areas;
    double area = 0;
    int valid = 0;
    // An invalid polygon keeps its place as -1, so later areas stay matched to their outlines and
    // the caller's check for a positive area fails on it.
    while (out >> area >> valid)
        areas.push_back(valid ? area : -1.0);
    return areas;
}

} // namespace

TEST(DrillGuideOutline, EarsCoverTheOutlineOnceInEachOrientation)
{
    // The tangent of 1 degree, about 0.01746. In the last outline the corner (5, -5 * t) has two
    // sides that each leave the x axis by 1 degree, which bends it by 2.
    const float t = float(std::tan(kOutlineHalfTurn / 180.0));
    const std::vector<std::vector<Point>> outlines = {
        OutlinePolygon({{0, 0}, {4, 0}, {1, 3}}),
        OutlinePolygon({{0, 0}, {6, 0.5f}, {5, 4}, {-1, 3}}),
        // A guide outline round an arch: six corners, concave at the front.
        OutlinePolygon({{-20, -5}, {-8, -12}, {0, -6}, {8, -12}, {20, -5}, {0, 25}}),
        OutlinePolygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}),
        // A corner bent 2 degrees from straight.
        OutlinePolygon({{0, 0}, {5, -5 * t}, {10, 0}, {5, 5}}),
    };
    const std::vector<double> areas = OutlineShapelyAreas(outlines);
    if (areas.empty()) {
        SKIP_OR_FAIL("python3 with shapely is not available");
    }
    ASSERT_EQ(areas.size(), outlines.size());
    for (size_t k = 0; k < outlines.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_GT(areas[k], 0.0);
        std::vector<int32_t> list = OutlineCycle(outlines[k].size());
        std::vector<Face> faces;
        ASSERT_TRUE(TriangulateOutline(outlines[k], list, faces, Point(0, 0, 1)));
        EXPECT_TRUE(list.empty());
        // An outline of n corners gives n - 2 ears of two faces each, so the six-cornered arch
        // gives 8.
        ASSERT_EQ(faces.size(), 2 * (outlines[k].size() - 2));
        double forward = 0, backward = 0;
        for (size_t j = 0; j < faces.size(); j += 2) {
            // Each ear once per order: (c, m, n) then (c, n, m).
            EXPECT_EQ(faces[j].a, faces[j + 1].a);
            EXPECT_EQ(faces[j].b, faces[j + 1].c);
            EXPECT_EQ(faces[j].c, faces[j + 1].b);
            EXPECT_EQ(faces[j].flags, 0);
            EXPECT_EQ(faces[j].normal.x, 0.0f);
            // The second face of a pair is the one that runs counter-clockwise about the reference
            // (0, 0, 1). Each ear must be positive on its own, since a folded ear could otherwise
            // cancel out in the sum.
            const double a = OutlineSignedArea(outlines[k], faces[j + 1]);
            EXPECT_GT(a, 0.0);
            forward += a;
            backward += OutlineSignedArea(outlines[k], faces[j]);
        }
        EXPECT_NEAR(forward, areas[k], 1e-4 * areas[k]);
        EXPECT_NEAR(backward, -areas[k], 1e-4 * areas[k]);
    }
}

TEST(DrillGuideOutline, ClockwiseFailsThenSucceedsAgainstTheOppositeReference)
{
    // The second outline of the test above with its corners in reverse, hence clockwise seen from
    // +z.
    const std::vector<Point> quad = OutlinePolygon({{0, 0}, {-1, 3}, {5, 4}, {6, 0.5f}});
    std::vector<int32_t> list = OutlineCycle(4);
    std::vector<Face> faces;
    EXPECT_FALSE(TriangulateOutline(quad, list, faces, Point(0, 0, 1)));
    EXPECT_TRUE(faces.empty());
    // Both arguments are set up anew, so the second call does not depend on what the failed one
    // left in them.
    list = OutlineCycle(4);
    faces.clear();
    // The reference is normalised on entry.
    EXPECT_TRUE(TriangulateOutline(quad, list, faces, Point(0, 0, -7)));
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_TRUE(list.empty());
}

TEST(DrillGuideOutline, FailureCases)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        std::vector<int32_t> list;
    };
    // Three points allow the indices 0 to 2, so the 3 in the last case must be refused before it
    // is used to read a corner.
    const std::vector<Case> cases = {
        {"two corners", OutlinePolygon({{0, 0}, {4, 0}}), {0, 1}},
        {"no corners", OutlinePolygon({}), {}},
        {"three collinear corners", OutlinePolygon({{0, 0}, {2, 0}, {4, 0}}), {0, 1, 2}},
        {"an index past the points", OutlinePolygon({{0, 0}, {4, 0}, {1, 3}}), {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> list = c.list;
        std::vector<Face> faces;
        EXPECT_FALSE(TriangulateOutline(c.points, list, faces, Point(0, 0, 1)));
        EXPECT_TRUE(faces.empty());
    }
}

TEST(DrillGuideOutline, WhichEarComesFirst)
{
    // The first ear tried is (0, 1, 2). It is passed over for a corner within 3 degrees of
    // straight (strict mode; its other two corners are then as small) or for an outline
    // corner lying on its side; a sliver is clipped once a whole round found no ear.
    auto bent = [](double degrees) { return float(-5 * std::tan(degrees * kOutlineHalfTurn / 360.0)); };
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        uint32_t firstTip;
        size_t faces;
    };
    // In the fourth case (2, 2) lies on the line from (4, 4) back to (0, 0), the closing side of
    // ear (0, 1, 2), so the ear with tip 2 goes first. Raised to 2.01 the corner leaves that ear,
    // and tip 1 is cut.
    const std::vector<Case> cases = {
        {"corner 2 degrees from straight", OutlinePolygon({{0, 0}, {5, bent(2)}, {10, 0}, {5, 5}}), 2u, 4},
        {"corner 10 degrees from straight", OutlinePolygon({{0, 0}, {5, bent(10)}, {10, 0}, {5, 5}}), 1u, 4},
        {"sliver of 2 degrees alone", OutlinePolygon({{0, 0}, {5, bent(2)}, {10, 0}}), 1u, 2},
        {"corner on the ear's side", OutlinePolygon({{0, 0}, {4, 0}, {4, 4}, {2, 2}}), 2u, 4},
        {"corner just outside the ear", OutlinePolygon({{0, 0}, {4, 0}, {4, 4}, {2, 2.01f}}), 1u, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> list = OutlineCycle(c.points.size());
        std::vector<Face> faces;
        ASSERT_TRUE(TriangulateOutline(c.points, list, faces, Point(0, 0, 1)));
        ASSERT_EQ(faces.size(), c.faces);
        // The second face of an ear is (c, n, m): its b is the clipped tip.
        EXPECT_EQ(faces[1].b, c.firstTip);
    }
}
