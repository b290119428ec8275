// The cut of a working mesh along one contour edge: the clip test and its retries, the
// cut itself, and the separation of the crown along the finished cut line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "contourfixtures.h"
#include "contours/clippath.h"
#include "contours/toothcontour.h"
#include "support/scenewithparts.h"
#include "utils/log.h"
#include "workingmeshfixtures.h"

using Mivo::Contours::BorderEdge;
using Mivo::Contours::ClipPath;
using Mivo::Contours::ClipSegment;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Contours::WorkVertex;
using Mivo::Math::DoublePoint;

namespace {

struct LogSink
{
    std::vector<std::string> lines;
    Mivo::Utils::LogHandler previous;
    LogSink()
    {
        previous = Mivo::Utils::SetLogHandler([this](const std::string& text) { lines.push_back(text); });
    }
    ~LogSink() { Mivo::Utils::SetLogHandler(previous); }
    int Count(const std::string& text) const { return int(std::count(lines.begin(), lines.end(), text)); }
};

std::vector<WorkVertex> Vertices(const std::vector<DoublePoint>& points)
{
    std::vector<WorkVertex> vertices(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        vertices[i].position = points[i];
    return vertices;
}

WorkFace Face(uint32_t a, uint32_t b, uint32_t c)
{
    WorkFace f;
    f.a = a;
    f.b = b;
    f.c = c;
    return f;
}

// A path over the x-axis from start to end whose clip plane is y = 0 (normal -y or +y).
ClipPath PathAlongX(double start, double end)
{
    ClipPath path;
    path.m_ptStart = DoublePoint(start, 0, 0);
    path.m_ptEnd = DoublePoint(end, 0, 0);
    path.m_ptClipDirection = DoublePoint(0, 0, 1);
    path.SetClipPlane(false);
    path.m_plStart.SetDoublePlaneFromPointAndNormal(path.m_ptStart, DoublePoint(1, 0, 0));
    path.m_plEnd.SetDoublePlaneFromPointAndNormal(path.m_ptEnd, DoublePoint(1, 0, 0));
    path.m_nPrev = 0;
    path.m_nNext = 0;
    return path;
}

// A flat grid of n x n unit cells in z = 0 centred on the origin, two faces per cell.
void Grid(int n, std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices)
{
    faces.clear();
    vertices.clear();
    const double h = n / 2.0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            WorkVertex v;
            v.position = DoublePoint(i - h, j - h, 0.0);
            vertices.push_back(v);
        }
    const auto id = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            faces.push_back(Face(id(i, j), id(i + 1, j), id(i + 1, j + 1)));
            faces.push_back(Face(id(i, j), id(i + 1, j + 1), id(i, j + 1)));
        }
}

} // namespace

TEST(ClipTest, RunAlongTheEdgeAndTheVertexCountKept)
{
    // A grid cut by the plane y = 0.3 along x from -2.3 to 2.3: one run of crossed faces.
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    Grid(10, faces, vertices);
    std::vector<ClipPath> paths(1);
    ClipPath& path = paths[0];
    path.m_ptStart = DoublePoint(-2.3, 0.3, 0);
    path.m_ptEnd = DoublePoint(2.3, 0.3, 0);
    path.m_ptClipDirection = DoublePoint(0, 0, 1);
    path.SetClipPlane(false);
    path.m_nPrev = path.m_nNext = 0;
    path.SetBoundaryPlanes(paths, false);
    std::vector<int32_t> region(faces.size());
    for (size_t i = 0; i < region.size(); ++i)
        region[i] = int32_t(i);
    path.CollectNearestFaces(faces, vertices, region, false);
    ASSERT_FALSE(path.m_lstCandidateFaces.empty());
    const size_t before = vertices.size();
    ASSERT_TRUE(path.TestClip(faces, vertices, paths));
    EXPECT_EQ(vertices.size(), before);
    // The kept run starts at the start point and ends 0.1 to 1 past the end.
    int kept = 0;
    for (const ClipSegment& s : path.m_vSegments)
        kept += s.m_bKept ? 1 : 0;
    EXPECT_GE(kept, 9);
    EXPECT_LE(kept, 14);

    // Without candidates the test fails with its message.
    LogSink sink;
    path.m_lstCandidateFaces.clear();
    EXPECT_FALSE(path.TestClip(faces, vertices, paths));
    EXPECT_EQ(sink.Count("TestClip nearest faces not found"), 1);
}

TEST(ClipTest, CandidatesReachPastTheEndsOfAShortEdge)
{
    // Which faces an edge takes as candidates: within 2.5 times its length of its samples,
    // but never less than 0.6, measured to the face and not only to its corners.
    struct Case
    {
        const char* name;
        DoublePoint start, end;
        std::vector<DoublePoint> triangle;
        bool candidate;
    };
    const std::vector<Case> cases{
        {"a 0.03 edge inside a large face, corners 2 away", DoublePoint(0, 0, 0), DoublePoint(0.03, 0, 0),
         {DoublePoint(-2, -2, 0), DoublePoint(2, -2, 0), DoublePoint(0, 2, 0)}, true},
        {"a sliver passing 0.5 beside a short edge", DoublePoint(0, 0, 0), DoublePoint(0.1, 0, 0),
         {DoublePoint(-3, 0.5, 0), DoublePoint(3, 0.5, 0), DoublePoint(0, 0.55, 4)}, true},
        {"a face 0.7 from a short edge", DoublePoint(0, 0, 0), DoublePoint(0.1, 0, 0),
         {DoublePoint(-3, 0.75, 0), DoublePoint(3, 0.75, 0), DoublePoint(0, 0.8, 4)}, false},
        {"a face 4.5 from a 2 long edge", DoublePoint(-1, 0, 0), DoublePoint(1, 0, 0),
         {DoublePoint(-1, 4.5, 0), DoublePoint(1, 4.5, 0), DoublePoint(0, 6, 0)}, true},
        {"a face 5.5 from a 2 long edge", DoublePoint(-1, 0, 0), DoublePoint(1, 0, 0),
         {DoublePoint(-1, 5.5, 0), DoublePoint(1, 5.5, 0), DoublePoint(0, 7, 0)}, false},
    };
    for (const Case& c : cases) {
        ClipPath path;
        path.m_ptStart = c.start;
        path.m_ptEnd = c.end;
        std::vector<WorkVertex> vertices = Vertices(c.triangle);
        std::vector<WorkFace> faces{Face(0, 1, 2)};
        path.CollectNearestFaces(faces, vertices, {0}, false);
        EXPECT_EQ(path.m_lstCandidateFaces.size(), c.candidate ? 1u : 0u) << c.name;
    }

    // On a grid of unit cells an edge of 0.03 inside one cell still gets a run from its
    // start to 0.1 past its end.
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    Grid(10, faces, vertices);
    std::vector<ClipPath> paths(1);
    ClipPath& path = paths[0];
    path.m_ptStart = DoublePoint(0.3, 0.4, 0);
    path.m_ptEnd = DoublePoint(0.33, 0.4, 0);
    path.m_ptClipDirection = DoublePoint(0, 0, 1);
    path.SetClipPlane(false);
    path.m_nPrev = path.m_nNext = 0;
    path.SetBoundaryPlanes(paths, false);
    std::vector<int32_t> region(faces.size());
    for (size_t i = 0; i < region.size(); ++i)
        region[i] = int32_t(i);
    path.CollectNearestFaces(faces, vertices, region, false);
    EXPECT_TRUE(path.TestClip(faces, vertices, paths));
}

TEST(ClipTest, EndPlaneDistanceIsExclusive)
{
    // One segment through the start plane whose far end lies d past the end plane.
    for (const auto& row : std::vector<std::pair<double, bool>>{{0.1, false}, {0.1001, true}, {0.5, true}}) {
        std::vector<ClipPath> paths{PathAlongX(-1.0, 0.0)};
        ClipPath& path = paths[0];
        std::vector<WorkVertex> vertices = Vertices({DoublePoint(-1.5, 0, 0), DoublePoint(row.first, 0, 0)});
        ClipSegment s;
        s.m_nFace = 0;
        s.m_nCutA = 0;
        s.m_nCutB = 1;
        path.m_vSegments = {s};
        EXPECT_EQ(path.SelectSegmentPath(-1, -1, vertices, paths), row.second) << row.first;
    }
}

TEST(ClipTest, FacesWithoutStoredNormalsStillGiveTheClipDirection)
{
    // The cut leaves its new faces without a stored normal; a later tooth's edge lying on
    // them takes its direction from their corners, as from the jaw's own faces.
    for (bool stored : {true, false}) {
        std::vector<WorkFace> faces;
        std::vector<WorkVertex> vertices;
        Grid(10, faces, vertices);
        for (WorkFace& f : faces)
            f.normal = stored ? Mivo::Math::Point(0, 0, 1) : Mivo::Math::Point(0, 0, 0);
        std::vector<int32_t> region(faces.size());
        for (size_t i = 0; i < region.size(); ++i)
            region[i] = int32_t(i);
        ClipPath path;
        path.m_ptStart = DoublePoint(-0.7, 0.2, 0);
        path.m_ptEnd = DoublePoint(0.6, 0.3, 0);
        path.m_ptStartFaceNormal = path.m_ptEndFaceNormal = Mivo::Math::InitDoublePointFromPoint(faces[0].normal);
        path.ComputeClipDirection(faces, vertices, region);
        EXPECT_NEAR(path.m_ptClipDirection.x, 0.0, 1e-9) << stored;
        EXPECT_NEAR(path.m_ptClipDirection.y, 0.0, 1e-9) << stored;
        EXPECT_NEAR(path.m_ptClipDirection.z, 1.0, 1e-9) << stored;
    }
}

TEST(ClipTest, SegmentsOutsideTheEdgesStretch)
{
    // The stretch of an edge from x = -1 to 0 reaches 1 past both ends. A segment counts
    // unless both its cut vertices lie beyond the same end; one across a face larger than the
    // stretch (a jaw's flat base) crosses the whole edge.
    struct Case
    {
        const char* name;
        double a, b; // x of the two cut vertices
        bool inside;
    };
    const std::vector<Case> cases{
        {"inside", -0.5, 0.5, true},
        {"one end inside", -0.5, 3.0, true},
        {"both past the end", 1.5, 3.0, false},
        {"both before the start", -2.5, -4.0, false},
        {"across the whole stretch", -2.5, 1.5, true},
    };
    for (const Case& c : cases) {
        const ClipPath path = PathAlongX(-1.0, 0.0);
        const std::vector<WorkVertex> vertices = Vertices({DoublePoint(c.a, 0, 0), DoublePoint(c.b, 0, 0)});
        ClipSegment s;
        s.m_nCutA = 0;
        s.m_nCutB = 1;
        EXPECT_EQ(path.IsSegmentInSlab(vertices, s), c.inside) << c.name;
    }
}

TEST(ClipTest, RunMustPassTheEndPoint)
{
    // Two segments from the start plane to 0.5 past the end plane. Where the plane meets a
    // fold, the run can reach past the end plane on a strand of the surface away from the end
    // point; its cut would miss the contour point that the next edge turns about.
    struct Case
    {
        const char* name;
        double aside; // how far the run passes beside the end point
        bool passes;
    };
    const std::vector<Case> cases{
        {"straight through the end point", 0.0, true},
        {"0.05 beside the end point", 0.05, true},
        {"0.3 beside the end point", 0.3, false},
    };
    for (const Case& c : cases) {
        std::vector<ClipPath> paths{PathAlongX(-1.0, 0.0)};
        ClipPath& path = paths[0];
        std::vector<WorkVertex> vertices =
            Vertices({DoublePoint(-1.5, 0, 0), DoublePoint(-0.5, 0, 0), DoublePoint(0.5, 2.0 * c.aside, 0)});
        ClipSegment first, second;
        first.m_nFace = 0;
        first.m_nCutA = 0;
        first.m_nCutB = 1;
        second.m_nFace = 1;
        second.m_nCutA = 1;
        second.m_nCutB = 2;
        path.m_vSegments = {first, second};
        EXPECT_EQ(path.SelectSegmentPath(-1, -1, vertices, paths), c.passes) << c.name;
        // Joined to the next path's cut, the run ends there and needs no end point.
        path.m_vSegments = {first, second};
        EXPECT_TRUE(path.SelectSegmentPath(-1, 1, vertices, paths)) << c.name;
    }
}

TEST(ClipTest, RetriesTurnThePlaneThroughTheTableAndGiveUpAfterTheLast)
{
    const int expected[35] = {10,  350, 20,  340, 30,  330, 40,  320, 50,  310, 60,  300,
                              70,  290, 80,  280, 90,  270, 100, 260, 110, 250, 120, 240,
                              130, 230, 140, 220, 150, 210, 160, 200, 170, 190, 180};
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(ClipPath::kRotationAngles[i], expected[i]);

    // Turning by table entry i leaves the plane containing the edge, its direction at the
    // table angle from the clip direction towards the plane normal.
    ClipPath path = PathAlongX(0.0, 2.0);
    const DoublePoint d(0, 0, 1);
    const DoublePoint c = path.m_plClip.normal;
    for (int i : {0, 1, 34}) {
        path.TurnClipPlane(d, c, i);
        EXPECT_NEAR(path.m_plClip.GetDoublePlanePointDistance(path.m_ptStart), 0.0, 1e-12);
        EXPECT_NEAR(path.m_plClip.GetDoublePlanePointDistance(path.m_ptEnd), 0.0, 1e-12);
        const double alpha = expected[i] * M_PI / 180.0;
        const DoublePoint r = d * std::cos(alpha) + c * std::sin(alpha);
        EXPECT_NEAR(path.m_plClip.GetDoublePlanePointDistance(path.m_ptStart + r), 0.0, 1e-6) << i;
    }

    // A contour far from every face: every test fails, the 35 turns are used up, and the
    // clipping ends with the count in its message.
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> triangles;
    ContourTest::MakeIcosphere(2, 5.0f, points, triangles);
    Mivo::Geometry::GeometryObject* sphere = ContourTest::AddMesh(scene, 0, points, triangles);
    ASSERT_NE(sphere, nullptr);
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    ContourTest::FillWorkingMesh(*sphere, faces, vertices);
    ToothContour contour(&scene, 0);
    for (int k = 0; k < 4; ++k) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = Mivo::Math::Point(100.0f + float(k % 2), 100.0f + float(k / 2), 0.0f);
        p.typeCode = 0;
        p.faceIndex = 0;
        contour.points.push_back(p);
    }
    std::vector<int32_t> region(faces.size());
    for (size_t i = 0; i < region.size(); ++i)
        region[i] = int32_t(i);
    LogSink sink;
    EXPECT_FALSE(contour.ClipToothByToothContour(faces, vertices, region));
    EXPECT_EQ(sink.Count("TestClip nearest faces not found"), 36);
    EXPECT_EQ(sink.Count("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = 35"), 1);
    EXPECT_EQ(vertices.size(), points.size());

    // A contour without a mesh object under its points.
    ToothContour lost(&scene, 1);
    Mivo::Math::GeometryObjectPoint p;
    p.typeCode = 0x1234;
    lost.points.push_back(p);
    EXPECT_FALSE(lost.ClipToothByToothContour(faces, vertices, region));
    EXPECT_EQ(sink.Count("ToothContour::ClipToothByToothContour object not found"), 1);
    ToothContour empty(&scene, 2);
    EXPECT_FALSE(empty.ClipToothByToothContour(faces, vertices, region));
}

TEST(ClipCut, Table)
{
    // One vertex above the plane y = 0: one triangle above and two below.
    {
        std::vector<ClipPath> paths{PathAlongX(-1.0, 1.0)};
        ClipPath& path = paths[0];
        std::vector<WorkVertex> vertices =
            Vertices({DoublePoint(0, 1, 0), DoublePoint(-1, -1, 0), DoublePoint(1, -1, 0)});
        std::vector<WorkFace> faces{Face(0, 1, 2)};
        const bool above = path.m_plClip.IsDoublePointAbovePlane(vertices[0].position, 0.0);
        if (!above)
            std::swap(vertices[0].position, vertices[1].position); // keep the lone vertex above
        ClipSegment s;
        s.m_nFace = 0;
        s.m_bKept = true;
        path.m_vSegments = {s};
        std::vector<int32_t> region{0};
        path.CutFaces(faces, vertices, region, paths);
        EXPECT_EQ(faces[0].removed, 1);
        ASSERT_EQ(faces.size(), 4u);
        EXPECT_EQ(vertices.size(), 5u);
        EXPECT_EQ(region.size(), 4u);
        ASSERT_EQ(path.m_vEdgeChain.size(), 1u);
        // Each new face lies on one side; the chain edge joins the two cut vertices.
        for (size_t k = 1; k < 4; ++k) {
            int up = 0, down = 0;
            for (uint32_t v : {faces[k].a, faces[k].b, faces[k].c}) {
                const double y = vertices[v].position.y;
                up += y > 1e-12 ? 1 : 0;
                down += y < -1e-12 ? 1 : 0;
            }
            EXPECT_TRUE(up == 0 || down == 0) << k;
            EXPECT_EQ(faces[k].flags, 1);
        }
        EXPECT_GE(path.m_vEdgeChain[0].first, 3);
        EXPECT_GE(path.m_vEdgeChain[0].second, 3);
    }
    // Two crossed faces sharing an edge share one cut vertex; a touched face beside the cut
    // becomes two triangles meeting at the cut vertex.
    {
        std::vector<ClipPath> paths{PathAlongX(-2.0, 2.0)};
        ClipPath& path = paths[0];
        // Square -1..1 with a diagonal, plane y = 0 crosses both faces; a third face hangs
        // on the right side's edge (1,-1)-(1,1) and is only touched.
        std::vector<WorkVertex> vertices =
            Vertices({DoublePoint(-1, -1, 0), DoublePoint(1, -1, 0), DoublePoint(1, 1, 0),
                      DoublePoint(-1, 1, 0), DoublePoint(3, 0.5, 0)});
        std::vector<WorkFace> faces{Face(0, 1, 2), Face(0, 2, 3), Face(1, 4, 2)};
        ClipSegment s0, s1;
        s0.m_nFace = 0;
        s0.m_bKept = true;
        s1.m_nFace = 1;
        s1.m_bKept = true;
        path.m_vSegments = {s0, s1};
        path.m_lstCandidateFaces = {0, 1, 2};
        std::vector<int32_t> region{0, 1, 2};
        path.CutFaces(faces, vertices, region, paths);
        // Cut vertices on (1,2), (2,0) shared, (3,0): three, not four.
        EXPECT_EQ(vertices.size(), 8u);
        ASSERT_EQ(path.m_vEdgeChain.size(), 2u);
        EXPECT_EQ(path.m_vEdgeChain[0].second, path.m_vEdgeChain[1].first);
        EXPECT_EQ(faces[2].removed, 1);
        // 2 + 3 new faces for the crossed ones, 2 for the touched one.
        EXPECT_EQ(faces.size(), 3u + 3u + 3u + 2u);
        int32_t onRight = -1;
        for (const BorderEdge& e : path.m_vCutVertices)
            if ((e.first == 1 && e.second == 2) || (e.first == 2 && e.second == 1))
                onRight = e.label;
        ASSERT_GE(onRight, 0);
        const WorkFace& a = faces[faces.size() - 2];
        const WorkFace& b = faces[faces.size() - 1];
        EXPECT_EQ(int32_t(a.a), onRight);
        EXPECT_EQ(int32_t(b.a), onRight);
        EXPECT_EQ(a.c, b.b); // the two meet along (w, 4)
    }
    // No face is left holding a mesh edge that the cut split, else its hanging vertex breaks
    // the cut of the next edge: a face beside the cut outside the candidates, and a crossed
    // face left off the run between two cut faces (two split edges), are split as well.
    {
        struct Case
        {
            const char* name;
            std::vector<DoublePoint> points;
            std::vector<WorkFace> faces;
            std::vector<int32_t> kept;
            std::vector<int32_t> candidates;
        };
        const std::vector<Case> cases{
            {"outside the candidates",
             {DoublePoint(-1, -1, 0), DoublePoint(1, -1, 0), DoublePoint(1, 1, 0), DoublePoint(-1, 1, 0),
              DoublePoint(3, 0.5, 0)},
             {Face(0, 1, 2), Face(0, 2, 3), Face(1, 4, 2)},
             {0, 1},
             {0, 1}},
            {"two split edges",
             {DoublePoint(0, -1, 0), DoublePoint(1, -1, 0), DoublePoint(2, -1, 0), DoublePoint(0, 1, 0),
              DoublePoint(1, 1, 0)},
             {Face(0, 1, 3), Face(3, 1, 4), Face(1, 2, 4)},
             {0, 2},
             {0, 1, 2}},
        };
        for (const Case& c : cases) {
            std::vector<ClipPath> paths{PathAlongX(-2.0, 4.0)};
            ClipPath& path = paths[0];
            std::vector<WorkVertex> vertices = Vertices(c.points);
            std::vector<WorkFace> faces = c.faces;
            for (int32_t f : c.kept) {
                ClipSegment s;
                s.m_nFace = f;
                s.m_bKept = true;
                path.m_vSegments.push_back(s);
            }
            path.m_lstCandidateFaces.assign(c.candidates.begin(), c.candidates.end());
            std::vector<int32_t> region;
            for (size_t f = 0; f < faces.size(); ++f)
                region.push_back(int32_t(f));
            path.CutFaces(faces, vertices, region, paths);
            ASSERT_FALSE(path.m_vCutVertices.empty()) << c.name;
            for (const WorkFace& f : faces) {
                if (f.removed)
                    continue;
                const uint32_t corners[3] = {f.a, f.b, f.c};
                for (int k = 0; k < 3; ++k)
                    for (const BorderEdge& e : path.m_vCutVertices) {
                        const int32_t x = int32_t(corners[k]), y = int32_t(corners[(k + 1) % 3]);
                        EXPECT_FALSE((e.first == x && e.second == y) || (e.first == y && e.second == x))
                            << c.name << ": a face still holds the split edge " << x << "-" << y;
                    }
            }
            // The faces still cover the same area: nothing was lost or doubled.
            double area = 0.0;
            for (const WorkFace& f : faces)
                if (!f.removed) {
                    const DoublePoint u = vertices[f.b].position - vertices[f.a].position;
                    const DoublePoint v = vertices[f.c].position - vertices[f.a].position;
                    area += std::abs(u.x * v.y - u.y * v.x) / 2.0;
                }
            double original = 0.0;
            for (const WorkFace& f : c.faces) {
                const DoublePoint u = c.points[f.b] - c.points[f.a];
                const DoublePoint v = c.points[f.c] - c.points[f.a];
                original += std::abs(u.x * v.y - u.y * v.x) / 2.0;
            }
            EXPECT_NEAR(area, original, 1e-9) << c.name;
        }
    }
    // The previous path's chain holds the mesh edge this cut crosses: that chain gains the
    // cut vertex and both paths join there.
    {
        std::vector<ClipPath> paths{PathAlongX(-5.0, -1.0), PathAlongX(-1.0, 1.0)};
        paths[0].m_nPrev = paths[0].m_nNext = 1;
        paths[1].m_nPrev = paths[1].m_nNext = 0;
        std::vector<WorkVertex> vertices =
            Vertices({DoublePoint(0, 1, 0), DoublePoint(-1, -1, 0), DoublePoint(1, -1, 0),
                      DoublePoint(-3, 1, 0), DoublePoint(5, 5, 0)});
        std::vector<WorkFace> faces{Face(0, 1, 2)};
        // The previous chain runs 3 -> 1 -> 0 -> 4 over the mesh edge (1, 0).
        BorderEdge e1, e2, e3;
        e1.first = 3;
        e1.second = 1;
        e2.first = 1;
        e2.second = 0;
        e3.first = 0;
        e3.second = 4;
        paths[0].m_vEdgeChain = {e1, e2, e3};
        ClipSegment s;
        s.m_nFace = 0;
        s.m_bKept = true;
        paths[1].m_vSegments = {s};
        std::vector<int32_t> region{0};
        paths[1].CutFaces(faces, vertices, region, paths);
        const int32_t w = paths[1].m_nPrevJoinVertex;
        ASSERT_GE(w, 5);
        EXPECT_EQ(paths[0].m_nNextJoinVertex, w);
        // Ordered and ended at the join: 3 -> 1 -> w.
        ASSERT_EQ(paths[0].m_vEdgeChain.size(), 2u);
        EXPECT_EQ(paths[0].m_vEdgeChain[0].first, 3);
        EXPECT_EQ(paths[0].m_vEdgeChain[1].first, 1);
        EXPECT_EQ(paths[0].m_vEdgeChain[1].second, w);
        ASSERT_EQ(paths[1].m_vEdgeChain.size(), 1u);
        EXPECT_TRUE(paths[1].m_vEdgeChain[0].first == w || paths[1].m_vEdgeChain[0].second == w);
    }
    // A cut that crosses the previous path's line twice: the paths join at the crossing
    // found first, and the other crossing, on that line before the join, splits the chain's
    // edge as well, so that every edge of every chain is still an edge of the mesh (else
    // crown and jaw stay joined there).
    {
        // A ring of eight paths, so that the search along the next paths does not come
        // round to path 0 either.
        std::vector<ClipPath> paths(8, PathAlongX(1.0, 5.0));
        paths[0] = PathAlongX(-5.0, -1.0);
        paths[1] = PathAlongX(-1.0, 1.0);
        for (int k = 0; k < 8; ++k) {
            paths[size_t(k)].m_nPrev = (k + 7) % 8;
            paths[size_t(k)].m_nNext = (k + 1) % 8;
        }
        // The square -1..1 with a diagonal; the plane y = 0 crosses (1, 2), (2, 0) and (3, 0).
        std::vector<WorkVertex> vertices = Vertices(
            {DoublePoint(-1, -1, 0), DoublePoint(1, -1, 0), DoublePoint(1, 1, 0), DoublePoint(-1, 1, 0)});
        std::vector<WorkFace> faces{Face(0, 1, 2), Face(0, 2, 3)};
        // The previous chain runs 3 -> 0 -> 1 -> 2 round the square.
        std::vector<BorderEdge> chain(3);
        const int32_t ends[4] = {3, 0, 1, 2};
        for (size_t k = 0; k < 3; ++k) {
            chain[k].first = ends[k];
            chain[k].second = ends[k + 1];
        }
        paths[0].m_vEdgeChain = chain;
        for (int32_t f : {0, 1}) {
            ClipSegment s;
            s.m_nFace = f;
            s.m_bKept = true;
            paths[1].m_vSegments.push_back(s);
        }
        std::vector<int32_t> region{0, 1};
        paths[1].CutFaces(faces, vertices, region, paths);
        ASSERT_GE(paths[1].m_nPrevJoinVertex, 4);
        const auto key = [](int32_t x, int32_t y) { return std::make_pair(std::min(x, y), std::max(x, y)); };
        std::map<std::pair<int32_t, int32_t>, int> edges;
        for (const WorkFace& f : faces)
            if (!f.removed) {
                ++edges[key(int32_t(f.a), int32_t(f.b))];
                ++edges[key(int32_t(f.b), int32_t(f.c))];
                ++edges[key(int32_t(f.c), int32_t(f.a))];
            }
        for (size_t k = 0; k < paths.size(); ++k) {
            for (const BorderEdge& e : paths[k].m_vEdgeChain)
                EXPECT_GT(edges[key(e.first, e.second)], 0)
                    << "path " << k << " names the edge " << e.first << "-" << e.second << " that no face has";
        }
        // The previous chain, ended at the join, is still one line: 3 -> w -> 0 -> 1 -> join.
        const std::vector<BorderEdge>& previous = paths[0].m_vEdgeChain;
        ASSERT_EQ(previous.size(), 4u);
        for (size_t i = 0; i + 1 < previous.size(); ++i)
            EXPECT_EQ(previous[i].second, previous[i + 1].first) << i;
        EXPECT_EQ(previous.back().second, paths[1].m_nPrevJoinVertex);
    }
    // A chain given backwards comes out forwards from the previous join vertex.
    {
        ClipPath path;
        path.m_nPrevJoinVertex = 5;
        std::vector<BorderEdge> chain(3);
        chain[0].first = 7;
        chain[0].second = 8;
        chain[1].first = 6;
        chain[1].second = 7;
        chain[2].first = 5;
        chain[2].second = 6;
        path.m_vEdgeChain = chain;
        path.OrderEdgeChain();
        ASSERT_EQ(path.m_vEdgeChain.size(), 3u);
        EXPECT_EQ(path.m_vEdgeChain[0].first, 5);
        EXPECT_EQ(path.m_vEdgeChain[1].first, 6);
        EXPECT_EQ(path.m_vEdgeChain[2].first, 7);
        EXPECT_EQ(path.m_vEdgeChain[2].second, 8);
    }
}

namespace {

// A strip of n triangles, each sharing an edge with the next, starting at vertex base.
void AddStrip(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, uint32_t n)
{
    const uint32_t base = uint32_t(vertices.size());
    for (uint32_t i = 0; i < n + 2; ++i) {
        WorkVertex v;
        v.position = DoublePoint(i / 2, i % 2, base);
        vertices.push_back(v);
    }
    for (uint32_t i = 0; i < n; ++i)
        faces.push_back(i % 2 == 0 ? Face(base + i, base + i + 1, base + i + 2)
                                   : Face(base + i + 1, base + i, base + i + 2));
}

} // namespace

TEST(ClipSeparation, Table)
{
    TestUtil::SceneWithParts scene(nullptr);
    // Components of 5000, 800 and 300 faces: the 800 one is the tooth, the 300 one keeps its
    // number; faces of an earlier tooth keep their label.
    {
        std::vector<WorkFace> faces;
        std::vector<WorkVertex> vertices;
        AddStrip(faces, vertices, 5000);
        AddStrip(faces, vertices, 800);
        AddStrip(faces, vertices, 300);
        AddStrip(faces, vertices, 200);
        for (size_t k = 6100; k < 6300; ++k) {
            faces[k].label = 12;
            faces[k].excluded = 12;
        }
        ToothContour contour(&scene, 0);
        contour.m_vClipPaths.resize(1);
        ASSERT_TRUE(contour.FindClipedTeeth(faces, vertices, 11));
        EXPECT_EQ(faces[0].label, 0);
        EXPECT_EQ(faces[0].excluded, 0);
        EXPECT_EQ(faces[5000].label, 11);
        EXPECT_EQ(faces[5799].excluded, 11);
        EXPECT_EQ(faces[5800].label, 0);
        EXPECT_EQ(faces[5800].excluded, 2);
        EXPECT_EQ(faces[6100].label, 12);
        EXPECT_EQ(faces[6299].excluded, 12);
        for (const WorkFace& f : faces)
            EXPECT_EQ(f.removed, 0);
    }
    // 100 faces is not large, 101 is.
    for (const auto& row : std::vector<std::pair<uint32_t, bool>>{{100, false}, {101, true}}) {
        std::vector<WorkFace> faces;
        std::vector<WorkVertex> vertices;
        AddStrip(faces, vertices, 3000);
        AddStrip(faces, vertices, row.first);
        ToothContour contour(&scene, 0);
        contour.m_vClipPaths.resize(1);
        LogSink sink;
        EXPECT_EQ(contour.FindClipedTeeth(faces, vertices, 11), row.second) << row.first;
        EXPECT_EQ(sink.Count("ToothContour::FindClipedTeeth Failed 2"), row.second ? 0 : 1);
    }
    // A closed cut line along grid edges separates the square inside it; an open one leaves
    // one piece, fails and clears every label.
    {
        std::vector<WorkFace> faces;
        std::vector<WorkVertex> vertices;
        Grid(40, faces, vertices);
        const auto id = [](int i, int j) { return int32_t(j * 41 + i); };
        std::vector<BorderEdge> loop;
        const auto add = [&](int32_t a, int32_t b) {
            BorderEdge e;
            e.first = a;
            e.second = b;
            loop.push_back(e);
        };
        for (int i = 10; i < 20; ++i) {
            add(id(i, 10), id(i + 1, 10));
            add(id(20, i), id(20, i + 1));
            add(id(i + 1, 20), id(i, 20));
            add(id(10, i + 1), id(10, i));
        }
        ToothContour contour(&scene, 0);
        contour.m_vClipPaths.resize(2);
        contour.m_vClipPaths[0].m_vEdgeChain.assign(loop.begin(), loop.begin() + 20);
        contour.m_vClipPaths[1].m_vEdgeChain.assign(loop.begin() + 20, loop.end());
        ASSERT_TRUE(contour.FindClipedTeeth(faces, vertices, 20));
        int tooth = 0;
        for (const WorkFace& f : faces)
            tooth += f.label == 20 ? 1 : 0;
        EXPECT_EQ(tooth, 200);

        contour.m_vClipPaths[1].m_vEdgeChain.pop_back();
        for (WorkFace& f : faces) {
            f.label = 0;
            f.excluded = 0;
        }
        LogSink sink;
        EXPECT_FALSE(contour.FindClipedTeeth(faces, vertices, 20));
        EXPECT_EQ(sink.Count("ToothContour::FindClipedTeeth Failed 2"), 1);
        for (const WorkFace& f : faces) {
            EXPECT_EQ(f.label, 0);
            EXPECT_EQ(f.excluded, 0);
        }
        ToothContour none(&scene, 1);
        EXPECT_FALSE(none.FindClipedTeeth(faces, vertices, 20));
        EXPECT_EQ(sink.Count("FaileedContoursClipPlane"), 1);
    }
}
