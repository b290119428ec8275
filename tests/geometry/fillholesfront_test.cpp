// The advancing front that closes a boundary loop of the hole-filling job, on small generated
// rims, and side by side with the independent reference (the CGAL check program, admesh).
#include "geometry/fillholesfixture.h"
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/meshboolean/meshbooleanrun.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::ClosedShape;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::ShapeEdge;
using Mivo::Geometry::WorkFace;
using Mivo::Geometry::WorkVertex;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr double kPi = 3.141592653589793;

// The pick normal given (+z unless said otherwise).
using Rim = FillHolesTest::HandMadeMesh;

using FillHolesTest::MakePolygonHole;

// A teardrop-shaped hole: a corner of the given angle at the origin between two legs of
// the given length, closed by a circular arc tangent to both legs, so that every other
// corner is far wider. Clockwise from +z, starting at the corner; the loop's last edge ends
// at the corner.
std::vector<Point> Teardrop(double cornerDegrees, double leg, int arcSegments)
{
    const double h = cornerDegrees * kPi / 360.0;
    const double centreY = leg / std::cos(h);
    const double radius = leg * std::tan(h);
    std::vector<Point> ccw;
    ccw.emplace_back(0.0f, 0.0f, 0.0f);
    ccw.emplace_back(float(leg * std::sin(h)), float(leg * std::cos(h)), 0.0f);
    const double start = -h;
    const double extent = kPi + 2.0 * h;
    for (int k = 1; k < arcSegments; ++k) {
        const double a = start + extent * k / arcSegments;
        ccw.emplace_back(float(radius * std::cos(a)), float(centreY + radius * std::sin(a)), 0.0f);
    }
    ccw.emplace_back(float(-leg * std::sin(h)), float(leg * std::cos(h)), 0.0f);
    std::vector<Point> cw{ccw[0]};
    for (size_t i = ccw.size() - 1; i > 0; --i)
        cw.push_back(ccw[i]);
    return cw;
}

// Directed edges of the live faces: (from, to) -> count.
std::map<std::pair<uint32_t, uint32_t>, int> DirectedEdges(const GeometryJobFillHoles& job)
{
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (const WorkFace& f : job.faces) {
        if (f.removed || f.kind != 10)
            continue;
        ++edges[{f.face.a, f.face.b}];
        ++edges[{f.face.b, f.face.c}];
        ++edges[{f.face.c, f.face.a}];
    }
    return edges;
}

using FillHolesTest::CollectLog;
using FillHolesTest::Contains;

} // namespace

TEST(FillHolesFront, PlanarSixtyFourGonIsClosedBelowTheCapWithFacesOrientedLikeTheRim)
{
    // An annulus of 64 quads round a 64-gon hole of radius 3, all in z = 0 with normals +z.
    Rim rim;
    const int n = 64;
    std::vector<uint32_t> inner, outer;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        inner.push_back(rim.AddVertex(Point(float(3 * std::cos(a)), float(3 * std::sin(a)), 0.0f)));
        outer.push_back(rim.AddVertex(Point(float(6 * std::cos(a)), float(6 * std::sin(a)), 0.0f)));
    }
    std::vector<uint32_t> holeFace(n);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        rim.AddFace(inner[i], outer[i], outer[j]);
        holeFace[i] = rim.AddFace(inner[i], outer[j], inner[j]);
    }
    // The hole's loop runs clockwise (seen from +z), each edge as its face runs it.
    for (int i = n - 1; i >= 0; --i)
        rim.AddLoopEdge(inner[(i + 1) % n], inner[i], holeFace[i]);
    rim.Seal();

    rim.job.FillEdgesClosedShape(rim.loop);

    EXPECT_LE(rim.loop.size(), 2u);
    ASSERT_GT(rim.job.faces.size(), rim.firstNewFace);
    // Every edge inside the outer ring now has two faces running it in opposite directions.
    const auto edges = DirectedEdges(rim.job);
    int open = 0, doubled = 0;
    for (const auto& entry : edges) {
        const uint32_t from = entry.first.first, to = entry.first.second;
        if (entry.second > 1)
            ++doubled;
        const bool onOuterRing =
            from < rim.firstNewVertex && to < rim.firstNewVertex && (from % 2 == 1) && (to % 2 == 1);
        if (!onOuterRing && edges.count({to, from}) == 0)
            ++open;
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(doubled, 0);
    // New vertices stay below the cap plane; new faces face up like the annulus, none flat.
    for (uint32_t v = rim.firstNewVertex; v < rim.job.vertices.size(); ++v)
        EXPECT_LT(rim.job.capPlane.GetPlaneSignedDistance(rim.job.vertices[v].vertex.position), 0.0) << v;
    for (uint32_t f = rim.firstNewFace; f < rim.job.faces.size(); ++f) {
        const auto& face = rim.job.faces[f].face;
        EXPECT_EQ(rim.job.faces[f].kind, 10);
        EXPECT_GT(face.normal.z, 0.05f) << f;
        const Point& a = rim.job.vertices[face.a].vertex.position;
        const Point& b = rim.job.vertices[face.b].vertex.position;
        const Point& c = rim.job.vertices[face.c].vertex.position;
        EXPECT_GT(Vector(b - a).CrossProduct(c - a).Length(), 1e-6f) << f;
    }
}

TEST(FillHolesFront, HoleWiderThanTheLiftAllowsIsClosedFlatAlongTheCap)
{
    // A flat round hole of radius 16: the front rises 0.4 for every 0.6 it goes across, so
    // it meets the cap 10 above the rim long before its sides meet. It must go on along
    // the cap instead of stopping there with the hole open.
    Rim rim;
    const int n = 96;
    const double radius = 16.0;
    std::vector<Point> polygon;
    for (int i = 0; i < n; ++i) {
        const double a = -2.0 * kPi * i / n; // clockwise seen from +z
        polygon.emplace_back(float(radius * std::cos(a)), float(radius * std::sin(a)), 0.0f);
    }
    MakePolygonHole(rim, polygon);

    rim.job.FillEdgesClosedShape(rim.loop);

    EXPECT_LE(rim.loop.size(), 2u);
    const auto edges = DirectedEdges(rim.job);
    int open = 0, doubled = 0;
    for (const auto& entry : edges) {
        if (entry.second > 1)
            ++doubled;
        // Only the outer sides of the rim faces stay open (their third vertices follow the
        // polygon's).
        auto outside = [&](uint32_t v) { return v >= uint32_t(n) && v < rim.firstNewVertex; };
        const bool onRimFace = outside(entry.first.first) || outside(entry.first.second);
        if (!onRimFace && edges.count({entry.first.second, entry.first.first}) == 0)
            ++open;
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(doubled, 0);
    // Every new vertex is below the cap, and the middle of the patch lies right under it.
    double highest = -1e30;
    for (uint32_t v = rim.firstNewVertex; v < rim.job.vertices.size(); ++v) {
        const double height = rim.job.capPlane.GetPlaneSignedDistance(rim.job.vertices[v].vertex.position);
        EXPECT_LT(height, 0.0) << v;
        highest = std::max(highest, height);
    }
    EXPECT_GT(highest, -0.01);
    for (uint32_t f = rim.firstNewFace; f < rim.job.faces.size(); ++f)
        EXPECT_GT(rim.job.faces[f].face.normal.z, 0.05f) << f;
}

// What the front leaves when its parts meet along the cap: a loop lying flat in the cap plane,
// closed by a flat cap of the loop's own vertices, facing the way the loop's faces do.
TEST(FillHolesFront, LoopLeftOnTheCapIsClosedFlat)
{
    struct Case
    {
        const char* name;
        std::vector<Point> polygon; // clockwise seen from +z
        double area;
        float capNormalZ = 1.0f; // the cap faces the way the rim does, whichever way its normal
    };
    // clang-format off
    const Case cases[] = {
        {"square", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 16.0},
        {"square under a cap facing -z", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 16.0, -1.0f},
        {"L shape", {{0, 0, 0}, {0, 4, 0}, {1, 4, 0}, {1, 1, 0}, {4, 1, 0}, {4, 0, 0}}, 7.0},
        {"L shape under a cap facing -z", {{0, 0, 0}, {0, 4, 0}, {1, 4, 0}, {1, 1, 0}, {4, 1, 0}, {4, 0, 0}}, 7.0,
         -1.0f},
        {"comb", {{0, 0, 0}, {0, 3, 0}, {1, 3, 0}, {1, 1, 0}, {2, 1, 0}, {2, 3, 0}, {3, 3, 0}, {3, 1, 0},
                  {4, 1, 0}, {4, 3, 0}, {5, 3, 0}, {5, 0, 0}}, 11.0},
        // Points along straight sides, as the fan pieces of the front leave them.
        {"pieced square", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0},
                           {3, 2, 0}, {3, 1, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 9.0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rim rim;
        MakePolygonHole(rim, c.polygon);
        // The cap lies in the rim's plane, as the vertices the front stopped there do (a
        // hair under it).
        rim.job.capPlane.SetPlaneFromPointAndNormal(Point(0.0f, 0.0f, 0.0005f),
                                                    Vector(0.0f, 0.0f, c.capNormalZ));

        EXPECT_TRUE(rim.job.CloseLoopOnCap(rim.loop));

        EXPECT_TRUE(rim.loop.empty());
        EXPECT_EQ(rim.job.vertices.size(), rim.firstNewVertex);
        EXPECT_EQ(rim.job.faces.size() - rim.firstNewFace, c.polygon.size() - 2);
        double area = 0.0;
        for (uint32_t f = rim.firstNewFace; f < rim.job.faces.size(); ++f) {
            const WorkFace& face = rim.job.faces[f];
            EXPECT_EQ(face.kind, 10);
            EXPECT_GT(face.face.normal.z, 0.999f) << f;
            const Vector ab(rim.job.vertices[face.face.b].vertex.position -
                            rim.job.vertices[face.face.a].vertex.position);
            const Vector ac(rim.job.vertices[face.face.c].vertex.position -
                            rim.job.vertices[face.face.a].vertex.position);
            area += 0.5 * double(ab.CrossProduct(ac).z);
        }
        // Faces all facing +z whose areas add up to the polygon's cover it once.
        EXPECT_NEAR(area, c.area, 1e-4);
        const auto edges = DirectedEdges(rim.job);
        for (size_t i = 0; i < c.polygon.size(); ++i) {
            const uint32_t s = uint32_t(i), t = uint32_t((i + 1) % c.polygon.size());
            EXPECT_EQ(edges.count({t, s}), 1u) << i;
        }
    }
}

TEST(FillHolesFront, LoopOffTheCapCrossingItselfOrAroundItsFacesIsLeftOpen)
{
    struct Case
    {
        const char* name;
        std::vector<Point> polygon;
        const char* message;
    };
    const Case cases[] = {
        // One vertex 0.01 under the cap: farther than the front ever leaves one.
        {"off the cap", {{0, 0, 0}, {0, 4, 0}, {4, 4, -0.01f}, {4, 0, 0}}, nullptr},
        {"bow tie", {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {4, 4, 0}}, "Cap: the loop crosses itself"},
        {"touching itself",
         {{0, 0, 0}, {0, 4, 0}, {2, 2, 0}, {4, 4, 0}, {4, 0, 0}, {2, 2, 0}},
         "Cap: the loop crosses itself"},
        // Counter-clockwise: the loop's faces lie inside it, and a cap there would face
        // against them.
        {"faces inside", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "Cap: the loop runs around its faces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rim rim;
        MakePolygonHole(rim, c.polygon);
        rim.job.capPlane.SetPlaneFromPointAndNormal(Point(0.0f, 0.0f, 0.0005f), Vector(0.0f, 0.0f, 1.0f));
        const size_t edges = rim.loop.size();

        bool closed = true;
        const auto texts = CollectLog([&] { closed = rim.job.CloseLoopOnCap(rim.loop); });

        EXPECT_FALSE(closed);
        EXPECT_EQ(rim.loop.size(), edges);
        EXPECT_EQ(rim.job.faces.size(), rim.firstNewFace);
        if (c.message) {
            EXPECT_TRUE(Contains(texts, c.message));
        }
    }
}

TEST(FillHolesFront, CornersUpToJustUnder135DegreesAreClosedAndWiderOnesGetAVertex)
{
    struct Case
    {
        double degrees;
        bool newVertex;
    };
    for (const Case& c : {Case{134.99, false}, Case{135.0, true}, Case{120.0, false}, Case{150.0, true}}) {
        SCOPED_TRACE(c.degrees);
        Rim rim;
        MakePolygonHole(rim, Teardrop(c.degrees, 1.0, 40));
        rim.job.FillEdgesClosedShape(rim.loop);
        ASSERT_GT(rim.job.vertices.size(), rim.firstNewVertex);
        // The first vertex made is a short step off the corner, or a point of the fan's
        // straight edge between the corner's outer ends (at least 0.38 from the corner).
        const float fromCorner =
            rim.job.vertices[rim.firstNewVertex].vertex.position.DistanceTo(Point(0, 0, 0));
        EXPECT_EQ(fromCorner < 0.2f, c.newVertex) << fromCorner;
    }
}

TEST(FillHolesFront, NarrowCornerIsClosedByAFanOfPiecesAtMostAQuarterLong)
{
    struct Case
    {
        double ends;
        size_t faces;
    };
    // A 60 degree corner: the outer ends are as far apart as the legs are long.
    for (const Case& c : {Case{1.1, 4}, Case{0.6, 2}, Case{0.45, 1}, Case{2.0, 8}}) {
        SCOPED_TRACE(c.ends);
        Rim rim;
        MakePolygonHole(rim, Teardrop(60.0, c.ends, 24));
        rim.job.FillEdgesClosedShape(rim.loop);
        // The corner vertex (index 0) is closed first and never again on the loop.
        EXPECT_EQ(rim.NewFacesWith(0).size(), c.faces);
    }
}

TEST(FillHolesFront, EqualCornersAreTakenInLoopOrder)
{
    // A square with exactly equal corners: the first corner worked on ends the loop's first
    // edge, wherever the loop starts.
    for (int first = 0; first < 4; ++first) {
        SCOPED_TRACE(first);
        Rim rim;
        MakePolygonHole(rim, {Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)});
        for (int k = 0; k < first; ++k)
            rim.loop.splice(rim.loop.end(), rim.loop, rim.loop.begin());
        const uint32_t corner = rim.loop.front().end;
        rim.job.FillEdgesClosedShape(rim.loop);
        ASSERT_GT(rim.job.faces.size(), rim.firstNewFace);
        EXPECT_EQ(rim.job.faces[rim.firstNewFace].face.b, corner);
    }
}

TEST(FillHolesFront, CanAddTriangleRefusesBackwardsFacesAndFacesCuttingTheLoop)
{
    // A 4 x 4 square hole whose right edge carries a wall standing up from the rim.
    Rim rim;
    const uint32_t a = rim.AddVertex(Point(0, 0, 0)), b = rim.AddVertex(Point(0, 4, 0));
    const uint32_t c = rim.AddVertex(Point(4, 4, 0)), d = rim.AddVertex(Point(4, 0, 0));
    rim.AddLoopEdge(a, b, rim.AddFace(a, b, rim.AddVertex(Point(-1, 2, 0))));
    rim.AddLoopEdge(b, c, rim.AddFace(b, c, rim.AddVertex(Point(2, 5, 0))));
    rim.AddLoopEdge(c, d, rim.AddFace(c, d, rim.AddVertex(Point(4, 2, 2))));
    rim.AddLoopEdge(d, a, rim.AddFace(d, a, rim.AddVertex(Point(2, -1, 0))));
    struct Case
    {
        Point x;
        bool full;
        bool accepted;
    };
    const Case cases[] = {
        {Point(2, 2, 0.1f), true, true}, // inside the hole
        {Point(6, 2, 1), false, true},   // facing the right way ...
        {Point(6, 2, 1), true, false},   // ... but through the wall
        {Point(-2, 2, 0), false, false}, // turned over the rim face
        {Point(0, 2, 0), false, false},  // no face at all
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x.x << " " << k.x.y << " " << k.x.z << " full " << k.full);
        EXPECT_EQ(rim.job.CanAddTriangle(rim.loop, rim.loop.begin(), k.x, k.full), k.accepted);
    }
}

TEST(FillHolesFront, UpdateCornerValueSetsOrAppendsAndRefusesABrokenLoop)
{
    Rim rim;
    MakePolygonHole(rim, {Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)});
    Mivo::Geometry::CornerList corners;
    const auto first = rim.loop.begin();
    rim.job.UpdateCornerValue(rim.loop, first, corners);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_NEAR(corners.front().value, 0.0, 1e-6); // a square's corner
    corners.front().value = 7.0;
    rim.job.UpdateCornerValue(rim.loop, first, corners);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_NEAR(corners.front().value, 0.0, 1e-6);
    // The last edge wraps round to the first.
    rim.job.UpdateCornerValue(rim.loop, std::prev(rim.loop.end()), corners);
    EXPECT_EQ(corners.size(), 2u);

    first->end = 99;
    const auto texts = CollectLog([&] { rim.job.UpdateCornerValue(rim.loop, first, corners); });
    EXPECT_TRUE(Contains(texts, "Error in closed shape"));
    EXPECT_NEAR(corners.front().value, 0.0, 1e-6);
}

TEST(FillHolesFront, BrokenOrDegenerateLoopsEndWithTheirMessage)
{
    {
        // A loop that does not close ends the front where its ends should meet.
        Rim rim;
        MakePolygonHole(rim, {Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)});
        rim.loop.back().end = rim.loop.back().start;
        const auto texts = CollectLog([&] { rim.job.FillEdgesClosedShape(rim.loop); });
        EXPECT_TRUE(Contains(texts, "FillEdgesClosedShape: Error in closed shape [iter="));
        EXPECT_GT(rim.loop.size(), 2u);
    }
    {
        // A zero-length edge: its corners are skipped and the others still closed.
        Rim rim;
        MakePolygonHole(rim,
                        {Point(0, 0, 0), Point(0, 2, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)});
        const auto texts = CollectLog([&] { rim.job.FillEdgesClosedShape(rim.loop); });
        EXPECT_TRUE(Contains(texts, "FillEdgesClosedShape: zero length"));
        EXPECT_GT(rim.job.faces.size(), rim.firstNewFace);
    }
    {
        // Nothing to do on an empty loop.
        Rim rim;
        rim.Seal();
        rim.job.FillEdgesClosedShape(rim.loop);
        EXPECT_EQ(rim.job.faces.size(), 0u);
    }
}

// ---- Side by side with the reference ----

namespace {

using MeshBooleanRun::Mesh;

// A sphere-like closed surface (an ellipsoid) with an open top: the rim runs at the polar
// angle rimDegrees(phi) and the rings spread from it down to the south pole.
Mesh OpenEllipsoid(double radius, double sx, double sy, double sz, int rings, int segments,
                   const std::function<double(double)>& rimDegrees)
{
    Mesh mesh;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const double phi = 2.0 * kPi * s / segments;
            const double rim = rimDegrees(phi) * kPi / 180.0;
            const double theta = rim + (kPi - rim) * r / rings;
            mesh.points.emplace_back(radius * sx * std::sin(theta) * std::cos(phi),
                                     radius * sy * std::sin(theta) * std::sin(phi),
                                     radius * sz * std::cos(theta));
        }
    }
    mesh.points.emplace_back(0.0, 0.0, -radius * sz);
    const uint32_t south = uint32_t(mesh.points.size() - 1);
    auto at = [segments](int r, int s) { return uint32_t(r * segments + (s % segments)); };
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            mesh.triangles.push_back({at(r, s), at(r + 1, s), at(r + 1, s + 1)});
            mesh.triangles.push_back({at(r, s), at(r + 1, s + 1), at(r, s + 1)});
        }
    }
    for (int s = 0; s < segments; ++s)
        mesh.triangles.push_back({south, at(rings - 1, s + 1), at(rings - 1, s)});
    return mesh;
}

double TriangleArea(const Mivo::Math::DoublePoint& a, const Mivo::Math::DoublePoint& b,
                    const Mivo::Math::DoublePoint& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
    return 0.5 * std::sqrt(x * x + y * y + z * z);
}

double MeshArea(const Mesh& mesh)
{
    double area = 0.0;
    for (const auto& t : mesh.triangles)
        area += TriangleArea(mesh.points[t[0]], mesh.points[t[1]], mesh.points[t[2]]);
    return area;
}

// The surface of an OFF file as the CGAL check program writes it; empty when unreadable.
Mesh ReadOff(const QString& path)
{
    Mesh mesh;
    const QStringList tokens =
        QString::fromUtf8(TestUtil::ReadAll(path)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (tokens.size() < 4 || tokens[0] != "OFF")
        return mesh;
    const int nv = tokens[1].toInt(), nf = tokens[2].toInt();
    int k = 4;
    for (int i = 0; i < nv && k + 2 < tokens.size(); ++i, k += 3)
        mesh.points.emplace_back(tokens[k].toDouble(), tokens[k + 1].toDouble(), tokens[k + 2].toDouble());
    for (int i = 0; i < nf && k + 3 < tokens.size(); ++i) {
        const int count = tokens[k].toInt();
        if (count == 3)
            mesh.triangles.push_back(
                {tokens[k + 1].toUInt(), tokens[k + 2].toUInt(), tokens[k + 3].toUInt()});
        k += 1 + count;
    }
    return mesh;
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

struct FrontResult
{
    Mesh mesh;
    double patchArea = 0.0;
    size_t openLoopEdges = 0;
};

// The mesh's one hole as the job's loop: the loop is found here from the faces (each
// boundary edge as its face runs it), so that only the step under test is under test.
void LoadHole(const Mesh& mesh, Rim& rim)
{
    for (const auto& p : mesh.points)
        rim.AddVertex(Point(float(p.x), float(p.y), float(p.z)));
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> faceOf;
    for (const auto& t : mesh.triangles) {
        const uint32_t f = rim.AddFace(t[0], t[1], t[2]);
        faceOf[{t[0], t[1]}] = f;
        faceOf[{t[1], t[2]}] = f;
        faceOf[{t[2], t[0]}] = f;
    }
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> boundaryFrom;
    for (const auto& entry : faceOf)
        if (faceOf.count({entry.first.second, entry.first.first}) == 0)
            boundaryFrom[entry.first.first] = {entry.first.second, entry.second};
    if (!boundaryFrom.empty()) {
        const uint32_t start = boundaryFrom.begin()->first;
        uint32_t v = start;
        do {
            const auto next = boundaryFrom.at(v);
            rim.AddLoopEdge(v, next.first, next.second);
            v = next.first;
        } while (v != start && rim.loop.size() <= boundaryFrom.size());
    }
    rim.Seal();
}

// Our front on the mesh's one hole.
FrontResult FillWithFront(const Mesh& mesh)
{
    Rim rim(Vector(0.0f, 0.0f, 1.0f));
    LoadHole(mesh, rim);
    rim.job.FillEdgesClosedShape(rim.loop);

    FrontResult result;
    result.openLoopEdges = rim.loop.size();
    for (const WorkVertex& v : rim.job.vertices)
        result.mesh.points.emplace_back(v.vertex.position.x, v.vertex.position.y, v.vertex.position.z);
    for (uint32_t f = 0; f < rim.job.faces.size(); ++f) {
        const auto& w = rim.job.faces[f];
        if (w.removed || w.kind != 10)
            continue;
        result.mesh.triangles.push_back({w.face.a, w.face.b, w.face.c});
        if (f >= rim.firstNewFace)
            result.patchArea += TriangleArea(result.mesh.points[w.face.a], result.mesh.points[w.face.b],
                                             result.mesh.points[w.face.c]);
    }
    return result;
}

} // namespace

TEST(FillHolesFront, GeneratedRimsAreClosedLikeTheReferenceCloses)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
    };
    const Case cases[] = {
        {"round rim", OpenEllipsoid(5.0, 1, 1, 1, 24, 64, [](double) { return 40.0; })},
        {"wavy rim",
         OpenEllipsoid(5.0, 1, 1, 1, 24, 96, [](double phi) { return 40.0 + 8.0 * std::sin(3 * phi); })},
        {"long rim", OpenEllipsoid(5.0, 2.0, 1.0, 0.8, 24, 128, [](double) { return 50.0; })},
    };
    const bool haveCgal = !MeshBooleanRun::CgalCheckProgram().isEmpty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrontResult ours = FillWithFront(c.mesh);
        EXPECT_LE(ours.openLoopEdges, 2u);
        EXPECT_EQ(MeshBooleanRun::BadEdges(ours.mesh), 0);
        if (!haveCgal)
            continue;

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString input = dir.filePath("open.stl"), ourPath = dir.filePath("ours.stl");
        const QString cgalPath = dir.filePath("cgal.off"), admeshPath = dir.filePath("admesh.stl");
        ASSERT_TRUE(MeshBooleanRun::WriteStl(c.mesh, input));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(ours.mesh, ourPath));

        const MeshBooleanRun::Reference check =
            MeshBooleanRun::CgalRun("info", ourPath, QString(), QString());
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(check.closed);
        EXPECT_FALSE(check.selfIntersecting);

        const QString filled = RunTool(MeshBooleanRun::CgalCheckProgram(), {"fillholes", input, cgalPath});
        EXPECT_TRUE(filled.contains("closed 1")) << filled.toStdString();
        EXPECT_TRUE(filled.contains("self_intersecting 0")) << filled.toStdString();
        const Mesh theirs = ReadOff(cgalPath);
        ASSERT_FALSE(theirs.triangles.empty());
        const double theirPatch = MeshArea(theirs) - MeshArea(c.mesh);
        const double distance = MeshBooleanRun::CgalHausdorff(ourPath, cgalPath);
        std::printf("[ hole fill ] %-10s patch area ours %.3f CGAL %.3f, largest distance to CGAL %.3f\n",
                    c.name, ours.patchArea, theirPatch, distance);
        RecordProperty(std::string(c.name) + " patch area ours", std::to_string(ours.patchArea));
        RecordProperty(std::string(c.name) + " patch area CGAL", std::to_string(theirPatch));
        RecordProperty(std::string(c.name) + " distance to CGAL", std::to_string(distance));
        EXPECT_GE(distance, 0.0);

        const QString admesh = RunTool("admesh", {"--fill-holes", "--write-binary-stl=" + admeshPath, input});
        if (admesh.isEmpty()) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << "admesh did not run";
            continue;
        }
        const MeshBooleanRun::Reference admeshCheck =
            MeshBooleanRun::CgalRun("info", admeshPath, QString(), QString());
        EXPECT_TRUE(admeshCheck.closed);
    }
    if (!haveCgal) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
}

// ---- A wall down to a flat base, for the loops the front cannot close ----

namespace {

// The surface the job holds (its live result faces), for the reference checks.
Mesh JobMesh(const GeometryJobFillHoles& job)
{
    Mesh mesh;
    for (const WorkVertex& v : job.vertices)
        mesh.points.emplace_back(v.vertex.position.x, v.vertex.position.y, v.vertex.position.z);
    for (const WorkFace& w : job.faces)
        if (!w.removed && w.kind == 10)
            mesh.triangles.push_back({w.face.a, w.face.b, w.face.c});
    return mesh;
}

// The ellipsoid turned upside down (faces still facing out): a dome whose open rim lies
// below its widest part, so seen from below its faces reach out past the loop all round.
Mesh OpenDome(const std::function<double(double)>& rimDegrees)
{
    Mesh mesh = OpenEllipsoid(5.0, 1, 1, 1, 16, 64, rimDegrees);
    for (auto& p : mesh.points)
        p.z = -p.z;
    for (auto& t : mesh.triangles)
        std::swap(t[1], t[2]);
    return mesh;
}

} // namespace

TEST(FillHolesFront, LoopAroundItsFacesIsClosedByAWallDownToAFlatBase)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
    };
    const Case cases[] = {
        {"level rim", OpenDome([](double) { return 40.0; })},
        {"wavy rim", OpenDome([](double phi) { return 40.0 + 15.0 * std::sin(3 * phi); })},
    };
    const bool haveCgal = !MeshBooleanRun::CgalCheckProgram().isEmpty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picks high on the dome: the base goes the other way, below the rim.
        Rim rim(Vector(0.0f, 0.0f, 1.0f));
        LoadHole(c.mesh, rim);
        ASSERT_GT(rim.loop.size(), 3u);
        float lowest = 1e30f;
        for (const WorkVertex& v : rim.job.vertices)
            lowest = std::min(lowest, v.vertex.position.z);
        // Which way the dome's faces face at its top: the base must face the opposite way.
        float topNormal = 0.0f, top = -1e30f;
        for (const WorkFace& f : rim.job.faces) {
            const float z = rim.job.vertices[f.face.a].vertex.position.z +
                            rim.job.vertices[f.face.b].vertex.position.z +
                            rim.job.vertices[f.face.c].vertex.position.z;
            if (z > top) {
                top = z;
                topNormal = f.face.normal.z;
            }
        }
        ASSERT_GT(std::fabs(topNormal), 0.9f);

        ASSERT_TRUE(rim.job.CloseLoopWithBase(rim.loop));
        EXPECT_TRUE(rim.loop.empty());
        // Closed and consistently oriented: every edge run once each way.
        const auto edges = DirectedEdges(rim.job);
        for (const auto& entry : edges) {
            EXPECT_EQ(entry.second, 1);
            EXPECT_EQ(edges.count({entry.first.second, entry.first.first}), 1u);
        }
        // The wall hangs straight down from the loop's vertices to a base 1 below the mesh.
        float baseLevel = 1e30f;
        for (uint32_t v = rim.firstNewVertex; v < rim.job.vertices.size(); ++v)
            baseLevel = std::min(baseLevel, rim.job.vertices[v].vertex.position.z);
        EXPECT_NEAR(baseLevel, lowest - 1.0f, 1e-4f);
        ASSERT_EQ(rim.job.fixedVertices.size(), 1u);
        EXPECT_EQ(rim.job.fixedVertices[0].first, rim.firstNewVertex);
        EXPECT_EQ(rim.job.fixedVertices[0].second, rim.job.vertices.size());
        for (uint32_t f = rim.firstNewFace; f < rim.job.faces.size(); ++f) {
            const auto& face = rim.job.faces[f].face;
            const bool onBase = rim.job.vertices[face.a].vertex.position.z == baseLevel &&
                                rim.job.vertices[face.b].vertex.position.z == baseLevel &&
                                rim.job.vertices[face.c].vertex.position.z == baseLevel;
            // Base faces face away from the dome like its top faces do; wall faces sideways.
            if (onBase)
                EXPECT_LT(rim.job.faces[f].face.normal.z * topNormal, -0.9f);
            else
                EXPECT_LT(std::fabs(rim.job.faces[f].face.normal.z), 1e-3f);
        }
        if (!haveCgal)
            continue;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("based.stl");
        ASSERT_TRUE(MeshBooleanRun::WriteStl(JobMesh(rim.job), path));
        const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", path, QString(), QString());
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(check.closed);
        EXPECT_FALSE(check.selfIntersecting);
    }
    if (!haveCgal) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
}

TEST(FillHolesFront, BaseIsRefusedForALoopCrossingItselfOrAWallThroughTheMesh)
{
    struct Case
    {
        const char* name;
        std::vector<Point> polygon;
        bool hangingFace;
        bool closes;
        const char* message;
    };
    const std::vector<Point> square{Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)};
    const Case cases[] = {
        {"square", square, false, true, ""},
        {"square over a face the wall would cut", square, true, false, "Base: the wall would cut the mesh"},
        {"bow tie",
         {Point(0, 0, 0), Point(2, 2, 0), Point(2, 0, 0), Point(0, 2, 0)},
         false,
         false,
         "Base: the loop crosses itself seen from below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Picks below the hole: down is -z.
        Rim rim(Vector(0.0f, 0.0f, -1.0f));
        MakePolygonHole(rim, c.polygon);
        if (c.hangingFace) {
            // Across the plane x = 0 under the loop edge (0,0)-(0,2), sharing none of its
            // vertices.
            rim.AddFace(rim.AddVertex(Point(-0.5f, 1.0f, -1.0f)), rim.AddVertex(Point(0.5f, 1.0f, -1.2f)),
                        rim.AddVertex(Point(0.0f, 1.2f, -3.0f)));
            rim.Seal();
        }
        const ClosedShape before = rim.loop;
        bool closed = false;
        const auto texts = CollectLog([&] { closed = rim.job.CloseLoopWithBase(rim.loop); });
        EXPECT_EQ(closed, c.closes);
        if (c.closes) {
            EXPECT_TRUE(rim.loop.empty());
            EXPECT_GT(rim.job.faces.size(), rim.firstNewFace);
            continue;
        }
        EXPECT_TRUE(Contains(texts, c.message));
        // Nothing added and the loop as it was.
        EXPECT_EQ(rim.job.faces.size(), rim.firstNewFace);
        EXPECT_EQ(rim.job.vertices.size(), rim.firstNewVertex);
        ASSERT_EQ(rim.loop.size(), before.size());
        EXPECT_TRUE(std::equal(rim.loop.begin(), rim.loop.end(), before.begin(),
                               [](const ShapeEdge& a, const ShapeEdge& b) {
                                   return a.start == b.start && a.end == b.end && a.face == b.face;
                               }));
        EXPECT_TRUE(rim.job.fixedVertices.empty());
    }
}

TEST(FillHolesFront, LoopAroundTheWholeMeshGoesToTheBaseOthersToTheFront)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
        bool base;
    };
    const Case cases[] = {
        // Seen from above the whole dome lies inside its rim, its widest part.
        {"dome open below", OpenDome([](double) { return 100.0; }), true},
        // A bowl bulging out past its rim, its lower part inside it: the front closes it.
        {"bowl open above", OpenEllipsoid(5.0, 1, 1, 1, 24, 64, [](double) { return 40.0; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rim rim(Vector(0.0f, 0.0f, 1.0f));
        LoadHole(c.mesh, rim);
        rim.job.FillEdgesClosedShape(rim.loop);
        EXPECT_LE(rim.loop.size(), 2u);
        EXPECT_EQ(rim.job.fixedVertices.empty(), !c.base);
        const auto edges = DirectedEdges(rim.job);
        size_t open = 0;
        for (const auto& entry : edges)
            open += edges.count({entry.first.second, entry.first.first}) == 0 ? 1 : 0;
        if (c.base) {
            EXPECT_EQ(open, 0u);
        }
    }
}
