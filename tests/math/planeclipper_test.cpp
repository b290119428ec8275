/*
 * Exercises the plane clipper from loose cut edges to the triangulated cap, with shapes laid out
 * in 2D so that areas and windings can be worked out independently. A full run sets the plane,
 * adds directed edges, then calls PlaneClipperBuildContours, PlaneClipperProcessShapes and
 * PlaneClipperFillShapes in that order: the second joins holes to the outlines the first one
 * found, and the third empties an outline as it turns it into faces. Seen against the plane's
 * normal, outlines run clockwise and holes counterclockwise, so the direction of the edges decides
 * which list a loop lands in. The fixture captures log messages, through which the clipper reports
 * contours it drops or cannot finish.
 */
#include "math/matrix.h"
#include "math/planeclipper.h"
#include "utils/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

using namespace Mivo::Math;
using ::testing::ElementsAre;

namespace {

// Plane coordinates stay in double, so the expected areas do not inherit the rounding of the float
// positions given to the clipper.
struct Point2
{
    double x;
    double y;
};

// A clipper whose plane is z = 0 with the unit normal n = +z.
PlaneClipper MakeClipperZ()
{
    // Here p1 - p0 = (0, 1, 0) and p2 - p0 = (1, 0, 0), so (p2 - p0) x (p1 - p0) = (0, 0, 1).
    // Swapping the last two points would flip the normal and with it the meaning of clockwise in
    // the tests that use this clipper.
    PlaneClipper clipper;
    clipper.SetPlaneClipperPoints(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0));
    return clipper;
}

// Adds one directed edge per corner, the modulo closing the loop: {4, 5, 6} gives 4 -> 5, 5 -> 6,
// 6 -> 4. The order of the corners sets the winding. An empty list adds nothing, since the modulo
// is not reached.
void AddLoop(PlaneClipper& clipper, const std::vector<int32_t>& corners)
{
    for (size_t i = 0; i < corners.size(); ++i)
        clipper.PlaneClipperAddEdge(InitEdgeRecord(corners[i], corners[(i + 1) % corners.size()]));
}

// The same closed sequence up to the starting corner.
bool SameCycle(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    if (a.size() != b.size())
        return false;
    // Tries each rotation of b against a. Direction still matters: {0, 1, 2} matches {1, 2, 0} but
    // not {2, 1, 0}, so a contour traced the wrong way round is not accepted.
    for (size_t shift = 0; shift < a.size(); ++shift) {
        bool same = true;
        for (size_t i = 0; i < a.size() && same; ++i)
            same = a[i] == b[(i + shift) % b.size()];
        if (same)
            return true;
    }
    // Two empty sequences skip the loop above and count as equal; for non-empty ones, getting here
    // means that no rotation matched.
    return a.empty();
}

// Area from the cross products of neighbouring corners, made absolute so that outlines and holes
// can be passed in their own winding. It holds for simple polygons, concave ones included; fewer
// than three corners give 0.
double ShoelaceArea(const std::vector<Point2>& polygon)
{
    double sum = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2& p = polygon[i];
        const Point2& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return 0.5 * std::fabs(sum);
}

// Positive when a, b, c run counterclockwise: (0, 0), (1, 0), (0, 1) gives 0.5, and swapping two
// corners gives -0.5.
double SignedArea2(const Point2& a, const Point2& b, const Point2& c)
{
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// True when the interiors of two triangles overlap (no separating edge axis).
bool InteriorsOverlap(const Point2 (&s)[3], const Point2 (&t)[3], double epsilon)
{
    // Projects both triangles onto the normal of each edge of p and looks for a gap. One call
    // tests the edges of its first argument alone, which is why the caller runs it both ways
    // round: the separating edge may belong to either triangle.
    const auto separated = [epsilon](const Point2(&p)[3], const Point2(&q)[3]) {
        for (int i = 0; i < 3; ++i) {
            const Point2& a = p[i];
            const Point2& b = p[(i + 1) % 3];
            const double nx = -(b.y - a.y);
            const double ny = b.x - a.x;
            double pMin = 1e300, pMax = -1e300, qMin = 1e300, qMax = -1e300;
            for (int k = 0; k < 3; ++k) {
                const double dp = nx * p[k].x + ny * p[k].y;
                const double dq = nx * q[k].x + ny * q[k].y;
                pMin = std::min(pMin, dp);
                pMax = std::max(pMax, dp);
                qMin = std::min(qMin, dq);
                qMax = std::max(qMax, dq);
            }
            // The normal is as long as the edge, so the projections are stretched by that length.
            // Scaling epsilon likewise makes it a plain distance: triangles that share an edge, or
            // overlap by less than epsilon through rounding, count as separate.
            const double scale = std::sqrt(nx * nx + ny * ny);
            if (pMax <= qMin + epsilon * scale || qMax <= pMin + epsilon * scale)
                return true;
        }
        return false;
    };
    return !separated(s, t) && !separated(t, s);
}

// Result of CheckFill. The flags start in the passing state and are changed by the first
// violation, so an empty face list passes them; tests therefore also check area or triangle count.
struct FillCheck
{
    double area = 0.0;
    int triangles = 0;
    bool overlap = false;
    bool pairedWindings = true;
    bool consistentOrientation = true;
};

// Checks the cap faces against the 2D coordinates the points were made from; the plane's
// n is +z of those coordinates.
FillCheck CheckFill(const std::vector<PlaneClipperFace>& faces, const std::vector<Point2>& plane2d)
{
    FillCheck check;
    std::vector<std::array<Point2, 3>> triangles;
    // Faces come in pairs, one for each side of the cut, with the same corners and opposite
    // windings. Writing the bound as i + 1 < size avoids unsigned underflow on an empty list and
    // keeps a leftover face from being read as half a pair; the odd size is flagged after the
    // loop.
    for (size_t i = 0; i + 1 < faces.size(); i += 2) {
        const PlaneClipperFace& above = faces[i];
        const PlaneClipperFace& below = faces[i + 1];
        if (above.kind != kPlaneClipperKindAbove || below.kind != kPlaneClipperKindBelow ||
            above.a != below.a || above.b != below.c || above.c != below.b)
            check.pairedWindings = false;
        // Corners index plane2d directly, so it must hold the points in the same order as the
        // positions passed to the clipper.
        const Point2& a = plane2d[static_cast<size_t>(below.a)];
        const Point2& b = plane2d[static_cast<size_t>(below.b)];
        const Point2& c = plane2d[static_cast<size_t>(below.c)];
        // The face for the piece below runs clockwise about n, as the outline does.
        const double area = -SignedArea2(a, b, c);
        if (area <= 0.0)
            check.consistentOrientation = false;
        // Adding absolute values keeps a flipped triangle from cancelling a good one; the flip is
        // reported through consistentOrientation instead.
        check.area += std::fabs(area);
        triangles.push_back({a, b, c});
    }
    if (faces.size() % 2 != 0)
        check.pairedWindings = false;
    check.triangles = static_cast<int>(triangles.size());
    // Equal area alone could hide a gap balanced by a double cover, so the triangles are also
    // compared pairwise, stopping at the first overlap. The cost grows with the square of their
    // number.
    for (size_t i = 0; i < triangles.size() && !check.overlap; ++i) {
        for (size_t j = i + 1; j < triangles.size() && !check.overlap; ++j) {
            const Point2 s[3] = {triangles[i][0], triangles[i][1], triangles[i][2]};
            const Point2 t[3] = {triangles[j][0], triangles[j][1], triangles[j][2]};
            check.overlap = InteriorsOverlap(s, t, 1e-6);
        }
    }
    return check;
}

// Collects the texts the clipper hands to the program's log.
class PlaneClipperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler captures this, so it must not outlive the fixture. SetLogHandler hands back
        // the handler it replaces, which TearDown puts back before the fixture is destroyed.
        previous = Mivo::Utils::SetLogHandler([this](const std::string& text) { logTexts.push_back(text); });
    }
    void TearDown() override { Mivo::Utils::SetLogHandler(previous); }

    // Starts empty in each test because GoogleTest builds a new fixture object for each one.
    // Within a test it keeps growing, so a message from one loop pass also fails the emptiness
    // checks of later passes.
    std::vector<std::string> logTexts;
    Mivo::Utils::LogHandler previous;
};

} // namespace

TEST_F(PlaneClipperTest, InitAndPoints)
{
    PlaneClipper clipper;
    // A clipper without points reports zeros for the plane, not leftover memory.
    EXPECT_EQ(clipper.GetPoint0(), Point(0, 0, 0));
    EXPECT_EQ(clipper.GetPlane().a, 0.0);
    EXPECT_EQ(clipper.GetPlane().d, 0.0);
    EXPECT_TRUE(clipper.GetExternalContours().empty());

    clipper.SetPlaneClipperPoints(Point(0, 0, 2), Point(1, 0, 2), Point(0, 1, 2));
    // The plane through the three points with the normal (p2 - p0) x (p1 - p0).
    EXPECT_FLOAT_EQ(clipper.GetPlane().normal.z, -1.0f);
    // The sign follows from normal . p + d = 0: with normal (0, 0, -1) and z = 2 this is -2 + d =
    // 0, so d = 2.
    EXPECT_DOUBLE_EQ(clipper.GetPlane().d, 2.0);
}

TEST_F(PlaneClipperTest, SamePointsWithinFloatTolerance)
{
    PlaneClipper first;
    first.SetPlaneClipperPoints(Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 10));
    struct Case
    {
        float delta;
        bool same;
    };
    for (const Case& c : {Case{0.0f, true}, Case{1e-8f, true}, Case{1e-6f, false}}) {
        // Shifts one coordinate of one point at a time: x = 1 of the first, y = 5 of the second, z
        // = 10 of the third. Adding 1e-8 is less than half a float step at these sizes and leaves
        // the value unchanged, while 1e-6 moves it by at least one step, about 9.5e-7 at 10.
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE(testing::Message() << c.delta << " on point " << which);
            PlaneClipper second;
            second.SetPlaneClipperPoints(Point(1, 2, 3) + Point(which == 0 ? c.delta : 0, 0, 0),
                                         Point(4, 5, 6) + Point(0, which == 1 ? c.delta : 0, 0),
                                         Point(7, 8, 10) + Point(0, 0, which == 2 ? c.delta : 0));
            EXPECT_EQ(first.HasSamePlaneClipperPoints(second), c.same);
            // Compared in both directions, since the result must not depend on which clipper is
            // asked.
            EXPECT_EQ(second.HasSamePlaneClipperPoints(first), c.same);
        }
    }
}

TEST_F(PlaneClipperTest, SquareIsFilledWithTheTwoEarsInOrder)
{
    // A, B, C, D clockwise about n = +z.
    const std::vector<Point> points = {Point(0, 1, 0), Point(1, 1, 0), Point(1, 0, 0), Point(0, 0, 0)};
    enum
    {
        A,
        B,
        C,
        D
    };
    PlaneClipper clipper = MakeClipperZ();
    // The chain grows backwards from the first edge's start until it closes, so the list
    // starting with D -> A yields the contour A, B, C, D.
    AddLoop(clipper, {D, A, B, C});
    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    EXPECT_THAT(clipper.GetExternalContours()[0], ElementsAre(A, B, C, D));
    EXPECT_TRUE(clipper.GetInternalContours().empty());
    // Building uses up the cut edges, so none remain once the contour has closed.
    EXPECT_TRUE(clipper.GetCutEdges().empty());

    clipper.PlaneClipperProcessShapes(points);
    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    ASSERT_EQ(faces.size(), 4u);
    // Cutting the ear at B gives the triangle A, B, C and leaves A, C, D as the second. Each
    // appears twice, first with its last two corners swapped and kind 10, then in contour order
    // with kind 11.
    const int32_t expected[4][4] = {{A, C, B, 10}, {A, B, C, 11}, {A, D, C, 10}, {A, C, D, 11}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faces[i].a, expected[i][0]);
        EXPECT_EQ(faces[i].b, expected[i][1]);
        EXPECT_EQ(faces[i].c, expected[i][2]);
        EXPECT_EQ(faces[i].kind, expected[i][3]);
    }
    // A completely filled outline is emptied but keeps its place in the list, so the indices of
    // other contours stay valid.
    EXPECT_TRUE(clipper.GetExternalContours()[0].empty());
    EXPECT_TRUE(logTexts.empty());
}

TEST_F(PlaneClipperTest, ChainDoesNotDependOnEdgeOrder)
{
    const std::vector<Point> points = {Point(0, 0, 0), Point(0, 2, 0), Point(1, 3, 0),
                                       Point(2, 2, 0), Point(2, 0, 0), Point(1, -1, 0)};
    const std::vector<int32_t> loop = {0, 1, 2, 3, 4, 5};
    std::vector<EdgeRecord> edges;
    for (size_t i = 0; i < loop.size(); ++i)
        edges.push_back(InitEdgeRecord(loop[i], loop[(i + 1) % loop.size()]));

    std::mt19937 random(7);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        // The rotations accumulate, so the first six trials put each of the six edges at the front
        // once. The remaining fourteen use shuffles from a fixed seed, which keeps a failure
        // repeatable.
        if (trial < 6)
            std::rotate(edges.begin(), edges.begin() + 1, edges.end());
        else
            std::shuffle(edges.begin(), edges.end(), random);
        PlaneClipper clipper = MakeClipperZ();
        for (const EdgeRecord& edge : edges)
            clipper.PlaneClipperAddEdge(edge);
        clipper.PlaneClipperBuildContours(points);
        ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
        // The starting corner depends on which edge came first, so the contour is compared as a
        // cycle. The assertion before it guards the [0] access.
        EXPECT_TRUE(SameCycle(clipper.GetExternalContours()[0], loop));
        EXPECT_TRUE(logTexts.empty());
    }
}

TEST_F(PlaneClipperTest, OpenChainsAreDropped)
{
    const std::vector<Point> points = {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(3, 1, 0),
                                       Point(4, 0, 0), Point(5, 1, 0), Point(6, 0, 0)};
    PlaneClipper clipper = MakeClipperZ();
    clipper.PlaneClipperAddEdge(InitEdgeRecord(0, 1));
    clipper.PlaneClipperAddEdge(InitEdgeRecord(2, 3));
    // A chain of three edges entered from its middle: backward and forward growth.
    clipper.PlaneClipperAddEdge(InitEdgeRecord(5, 6));
    clipper.PlaneClipperAddEdge(InitEdgeRecord(4, 5));
    // Corner 102 lies outside the seven points and keeps this chain from linking up with the edge
    // 2 -> 3, which a plain 2 would do.
    clipper.PlaneClipperAddEdge(InitEdgeRecord(6, 2 + 100));
    clipper.PlaneClipperBuildContours(points);
    EXPECT_TRUE(clipper.GetExternalContours().empty());
    EXPECT_TRUE(clipper.GetInternalContours().empty());
    EXPECT_TRUE(clipper.GetCutEdges().empty());
    // The reported size counts corners, not edges: 4, 5, 6, 102 are four corners from three edges.
    // Messages follow the order in which the first edge of each chain was added. Dropped chains
    // use up their edges as well.
    EXPECT_THAT(logTexts, ElementsAre("Error. Not closed and not clipped shape! size=2",
                                      "Error. Not closed and not clipped shape! size=2",
                                      "Error. Not closed and not clipped shape! size=4"));
}

TEST_F(PlaneClipperTest, LoopOrientationAndContainment)
{
    const std::vector<Point> points = {Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0), Point(0, 0, 0)};
    PlaneClipper clipper = MakeClipperZ();
    const PlaneClipperContour clockwise = {0, 1, 2, 3};
    const PlaneClipperContour counterclockwise = {3, 2, 1, 0};
    EXPECT_FALSE(clipper.PlaneClipperIsInternalLoop(points, clockwise));
    EXPECT_TRUE(clipper.PlaneClipperIsInternalLoop(points, counterclockwise));
    // Two corners enclose nothing, and index 7 lies outside the four points. Both cases answer
    // false instead of reading a position.
    EXPECT_FALSE(clipper.PlaneClipperIsInternalLoop(points, PlaneClipperContour{0, 1}));
    EXPECT_FALSE(clipper.PlaneClipperIsInternalLoop(points, PlaneClipperContour{0, 1, 7}));

    // Containment must not depend on winding, because it is asked about outlines and holes alike.
    // The samples cover the centre, a spot close to a corner, one beside the square and one
    // diagonally outside it.
    for (const PlaneClipperContour& loop : {clockwise, counterclockwise}) {
        EXPECT_TRUE(clipper.PlaneClipperIsPointInsideLoop(points, loop, Point(1, 1, 0)));
        EXPECT_TRUE(clipper.PlaneClipperIsPointInsideLoop(points, loop, Point(0.1f, 1.9f, 0)));
        EXPECT_FALSE(clipper.PlaneClipperIsPointInsideLoop(points, loop, Point(3, 1, 0)));
        EXPECT_FALSE(clipper.PlaneClipperIsPointInsideLoop(points, loop, Point(-0.5f, -0.5f, 0)));
    }
    EXPECT_FALSE(clipper.PlaneClipperIsPointInsideLoop(points, PlaneClipperContour{}, Point(1, 1, 0)));
}

TEST_F(PlaneClipperTest, RingCutIsBridgedAndFilled)
{
    // Outer square clockwise about +z, inner square counterclockwise.
    const std::vector<Point2> plane2d = {{0, 4}, {4, 4}, {4, 0}, {0, 0}, {1, 1}, {3, 1}, {3, 3}, {1, 3}};
    std::vector<Point> points;
    for (const Point2& p : plane2d)
        points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    PlaneClipper clipper = MakeClipperZ();
    // The hole goes in before its outline, so sorting loops into the two lists has to rest on
    // winding and not on order of entry.
    AddLoop(clipper, {4, 5, 6, 7});
    AddLoop(clipper, {0, 1, 2, 3});
    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    ASSERT_EQ(clipper.GetInternalContours().size(), 1u);

    clipper.PlaneClipperProcessShapes(points);
    // This refers to the clipper's own contour, so it has to be examined before
    // PlaneClipperFillShapes empties it.
    const PlaneClipperContour& joined = clipper.GetExternalContours()[0];
    ASSERT_EQ(joined.size(), 10u);
    EXPECT_TRUE(clipper.GetInternalContours()[0].empty());
    std::map<int32_t, int> uses;
    for (int32_t corner : joined)
        ++uses[corner];
    int twice = 0;
    for (const auto& use : uses) {
        EXPECT_LE(use.second, 2);
        twice += use.second == 2 ? 1 : 0;
    }
    // The bridge is walked once towards the hole and once back, so its two end corners occur
    // twice: 8 distinct corners + 2 repeats = 10.
    EXPECT_EQ(twice, 2);
    EXPECT_EQ(uses.size(), 8u);

    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    const FillCheck check = CheckFill(faces, plane2d);
    // GoogleTest evaluates the streamed part only when the check fails, so logTexts[0] is not
    // touched while the list is empty.
    EXPECT_TRUE(logTexts.empty()) << logTexts[0];
    EXPECT_NEAR(check.area, 16.0 - 4.0, 1e-5);
    // A closed contour of n corners splits into n - 2 triangles, and the joined one has 10.
    EXPECT_EQ(check.triangles, 8);
    EXPECT_FALSE(check.overlap);
    EXPECT_TRUE(check.pairedWindings);
    EXPECT_TRUE(check.consistentOrientation);
}

TEST_F(PlaneClipperTest, CollinearContourCannotBeFilled)
{
    const std::vector<Point> points = {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)};
    PlaneClipper clipper = MakeClipperZ();
    // All three corners lie on the x axis, so the loop has no area and no turning direction. It is
    // still listed as an outline, and the fill then finds no ear to cut.
    AddLoop(clipper, {0, 1, 2});
    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    EXPECT_TRUE(faces.empty());
    EXPECT_THAT(logTexts, ElementsAre("Error. Can not fully fill shape. Left 3 (start 3)"));
    // What could not be filled stays in the contour, here all three corners, matching "Left 3
    // (start 3)" in the message.
    EXPECT_EQ(clipper.GetExternalContours()[0].size(), 3u);
}

TEST_F(PlaneClipperTest, HoleWithoutOutlineIsLeftOut)
{
    const std::vector<Point> points = {Point(0, 0, 0),   Point(1, 0, 0),   Point(1, 1, 0),  Point(10, 10, 0),
                                       Point(10, 11, 0), Point(11, 11, 0), Point(11, 10, 0)};
    PlaneClipper clipper = MakeClipperZ();
    AddLoop(clipper, {0, 1, 2});    // counterclockwise: a hole
    AddLoop(clipper, {3, 4, 5, 6}); // clockwise: an outline elsewhere
    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetInternalContours().size(), 1u);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    clipper.PlaneClipperProcessShapes(points);
    EXPECT_THAT(logTexts, ElementsAre("Error. External shape for internal shape not found"));
    // An unmatched hole keeps its corners, in contrast to a bridged one, which is emptied. The
    // outline stays at 4 corners and fills as usual with two triangles, hence four faces.
    EXPECT_EQ(clipper.GetInternalContours()[0].size(), 3u);
    EXPECT_EQ(clipper.GetExternalContours()[0].size(), 4u);
    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    EXPECT_EQ(faces.size(), 4u);
}

TEST_F(PlaneClipperTest, InvalidIndicesDoNotReachThePositions)
{
    const std::vector<Point> points = {Point(0, 1, 0), Point(1, 1, 0), Point(1, 0, 0)};
    PlaneClipper clipper = MakeClipperZ();
    // Both loops close properly, so it is their indices that get them rejected: 99 is past the
    // three points and the others are negative. One bad corner drops the whole loop, with one
    // message per loop.
    AddLoop(clipper, {0, 1, 2, 99});
    AddLoop(clipper, {-5, -6, -7});
    clipper.PlaneClipperBuildContours(points);
    EXPECT_TRUE(clipper.GetExternalContours().empty());
    EXPECT_TRUE(clipper.GetInternalContours().empty());
    EXPECT_EQ(logTexts.size(), 2u);
}

// The innermost outline around a hole takes it: an island with its own hole inside the
// hole of a larger ring.
TEST_F(PlaneClipperTest, NestedRingsBridgeToTheInnermostOutline)
{
    // Lists the corners clockwise from the upper left one; reversing them gives the
    // counterclockwise order that marks a hole.
    const auto square = [](double lo, double hi, bool clockwise) {
        std::vector<Point2> corners = {{lo, hi}, {hi, hi}, {hi, lo}, {lo, lo}};
        if (!clockwise)
            std::reverse(corners.begin(), corners.end());
        return corners;
    };
    std::vector<Point2> plane2d;
    PlaneClipper clipper = MakeClipperZ();
    const std::vector<std::pair<std::vector<Point2>, bool>> loops = {{square(0, 10, true), true},
                                                                     {square(1, 9, false), false},
                                                                     {square(2, 8, true), true},
                                                                     {square(3, 7, false), false}};
    // Holes are entered first so that the ring order in the lists differs from nesting.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t l = 0; l < loops.size(); ++l) {
            // Pass 0 takes the odd entries, which are the holes, and pass 1 the even ones. The
            // holes thus get corners 0 to 7 and the outlines 8 to 15.
            if ((l % 2 == 1) != (pass == 0))
                continue;
            std::vector<int32_t> corners;
            for (const Point2& p : loops[l].first) {
                corners.push_back(static_cast<int32_t>(plane2d.size()));
                plane2d.push_back(p);
            }
            AddLoop(clipper, corners);
        }
    }
    std::vector<Point> points;
    for (const Point2& p : plane2d)
        points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);

    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 2u);
    ASSERT_EQ(clipper.GetInternalContours().size(), 2u);
    clipper.PlaneClipperProcessShapes(points);
    // Each outline takes one hole: 4 + 4 corners + 2 for the bridge. The hole from 3 to 7 lies
    // inside both outlines; had both holes gone to the large one, the sizes would be 16 and 4.
    EXPECT_EQ(clipper.GetExternalContours()[0].size(), 10u);
    EXPECT_EQ(clipper.GetExternalContours()[1].size(), 10u);

    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    EXPECT_TRUE(logTexts.empty());
    const FillCheck check = CheckFill(faces, plane2d);
    // Two separate rings, 36 + 20 = 56. The band between the squares 1 to 9 and 2 to 8 stays open.
    EXPECT_NEAR(check.area, (100.0 - 64.0) + (36.0 - 16.0), 1e-4);
    EXPECT_FALSE(check.overlap);
    EXPECT_TRUE(check.consistentOrientation);
}

// Star outlines with one hole, in a tilted plane, edges in random order: the cap covers the
// star minus the hole exactly once.
TEST_F(PlaneClipperTest, StarsWithOneHoleFillToTheirArea)
{
    // A fixed seed repeats the same shapes on each run with the same standard library, so a trial
    // number in a failure can be reproduced.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Matrix tilt;
    // Translation and rotations keep lengths and areas, so the untilted 2D coordinates remain
    // valid for checking the result.
    tilt.Translate(3.0f, -2.0f, 5.0f);
    tilt.RotateX(35.0f);
    tilt.RotateZ(-20.0f);
    tilt.RotateY(10.0f);

    for (int trial = 0; trial < 46; ++trial) {
        SCOPED_TRACE(trial);
        // Small stars, then a few with many spikes whose ears spread over many cells.
        const int spikes = trial < 40 ? 3 + trial % 14 : 50 + 20 * (trial - 40);
        std::vector<Point2> plane2d;
        std::vector<int32_t> outer;
        std::vector<int32_t> hole;
        std::vector<Point2> outerPolygon;
        std::vector<Point2> holePolygon;
        // Outline: clockwise about +z, so the angle decreases.
        const double phase = unit(random);
        for (int i = 0; i < 2 * spikes; ++i) {
            const double angle = -(i + phase) * 3.141592653589793 / spikes;
            // Even corners are tips at radius 8 to 12, odd ones notches at 3 to 4.5. With
            // neighbouring corners at most 60 degrees apart, the outline comes no closer to the
            // origin than 3.
            const double radius = i % 2 == 0 ? 8.0 + 4.0 * unit(random) : 3.0 + 1.5 * unit(random);
            outer.push_back(static_cast<int32_t>(plane2d.size()));
            plane2d.push_back({radius * std::cos(angle), radius * std::sin(angle)});
            outerPolygon.push_back(plane2d.back());
        }
        // Hole: a small star or polygon around a point near the centre, counterclockwise.
        const int holeCorners = 3 + static_cast<int>(unit(random) * 9);
        // The centre is at most about 0.71 from the origin and the hole's radius stays below 2, so
        // the hole reaches no further than 2.71 and cannot touch the outline.
        const Point2 centre = {unit(random) - 0.5, unit(random) - 0.5};
        for (int i = 0; i < holeCorners; ++i) {
            // The random part is less than half a step, so the angles keep increasing and the hole
            // stays counterclockwise without crossing itself.
            const double angle = (i + unit(random) * 0.5) * 2.0 * 3.141592653589793 / holeCorners;
            const double radius = 0.8 + 1.2 * unit(random);
            hole.push_back(static_cast<int32_t>(plane2d.size()));
            plane2d.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
            holePolygon.push_back(plane2d.back());
        }

        std::vector<Point> points;
        for (const Point2& p : plane2d)
            points.push_back(Point(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f).Transform(tilt));
        PlaneClipper clipper;
        // The three plane points go through the same tilt as the corners, so the normal still
        // points along the local +z and the windings keep their meaning.
        clipper.SetPlaneClipperPoints(Point(0, 0, 0).Transform(tilt), Point(0, 1, 0).Transform(tilt),
                                      Point(1, 0, 0).Transform(tilt));
        std::vector<EdgeRecord> edges;
        for (const std::vector<int32_t>* loop : {&outer, &hole}) {
            for (size_t i = 0; i < loop->size(); ++i)
                edges.push_back(InitEdgeRecord((*loop)[i], (*loop)[(i + 1) % loop->size()]));
        }
        // Edges of both loops are mixed together, so the contours have to be separated by
        // following corners, not by position in the list.
        std::shuffle(edges.begin(), edges.end(), random);
        for (const EdgeRecord& edge : edges)
            clipper.PlaneClipperAddEdge(edge);

        clipper.PlaneClipperBuildContours(points);
        ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
        ASSERT_EQ(clipper.GetInternalContours().size(), 1u);
        clipper.PlaneClipperProcessShapes(points);
        std::vector<PlaneClipperFace> faces;
        clipper.PlaneClipperFillShapes(points, faces);

        EXPECT_TRUE(logTexts.empty()) << logTexts[0];
        const FillCheck check = CheckFill(faces, plane2d);
        const double expected = ShoelaceArea(outerPolygon) - ShoelaceArea(holePolygon);
        // The tolerance is relative because the outlines differ in size and their positions were
        // rounded to float before and after the tilt.
        EXPECT_NEAR(check.area, expected, 1e-4 * expected);
        // A polygon with one hole of n corners in all takes n triangles (two bridge corners
        // counted twice).
        EXPECT_EQ(check.triangles, static_cast<int>(outer.size() + hole.size()));
        EXPECT_FALSE(check.overlap);
        EXPECT_TRUE(check.pairedWindings);
        EXPECT_TRUE(check.consistentOrientation);
    }
}

// The positions may sit inside larger records, read in place.
TEST_F(PlaneClipperTest, PointsViewStepsOverRecords)
{
    // Members before and after the position make the record larger than a Point, so a view that
    // stepped by sizeof(Point) would read the wrong bytes.
    struct WorkVertex
    {
        int32_t side;
        uint8_t flag;
        Point position;
        float extra[7];
    };
    std::vector<WorkVertex> work(4);
    const Point square[4] = {Point(0, 1, 0), Point(1, 1, 0), Point(1, 0, 0), Point(0, 0, 0)};
    for (size_t i = 0; i < 4; ++i)
        work[i].position = square[i];
    // The base is the position inside the first record and the stride is the whole record, so each
    // step lands on the same member of the next one. The view reads the vector's storage, which
    // must not be reallocated while it is in use.
    const PlaneClipperPoints view(&work[0].position, 4, sizeof(WorkVertex));
    EXPECT_EQ(view.Count(), 4);
    EXPECT_EQ(view[2], Point(1, 0, 0));
    EXPECT_FALSE(view.IsValidIndex(4));
    EXPECT_FALSE(view.IsValidIndex(-1));

    PlaneClipper clipper = MakeClipperZ();
    AddLoop(clipper, {0, 1, 2, 3});
    clipper.PlaneClipperBuildContours(view);
    clipper.PlaneClipperProcessShapes(view);
    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(view, faces);
    EXPECT_EQ(faces.size(), 4u);
}

// A ring cut of a fine mesh: thousands of corners, each seen from the hole under a tiny
// angle. The hole must still be found inside the outline and bridged.
TEST_F(PlaneClipperTest, FineRingCutKeepsItsHole)
{
    const int outerCorners = 4000;
    const int holeCorners = 1000;
    std::vector<Point2> plane2d;
    std::vector<int32_t> outer;
    std::vector<int32_t> hole;
    std::vector<Point2> outerPolygon;
    std::vector<Point2> holePolygon;
    for (int i = 0; i < outerCorners; ++i) {
        // Angles fall for the outline and rise for the hole, giving clockwise and
        // counterclockwise. Outline edges are about 0.031 long and lie 15 to 25 from a hole
        // corner, so each is seen under roughly 0.001 to 0.002 radians.
        const double angle = -2.0 * 3.141592653589793 * i / outerCorners;
        outer.push_back(static_cast<int32_t>(plane2d.size()));
        plane2d.push_back({20.0 * std::cos(angle), 20.0 * std::sin(angle)});
        outerPolygon.push_back(plane2d.back());
    }
    for (int i = 0; i < holeCorners; ++i) {
        const double angle = 2.0 * 3.141592653589793 * i / holeCorners;
        hole.push_back(static_cast<int32_t>(plane2d.size()));
        plane2d.push_back({5.0 * std::cos(angle), 5.0 * std::sin(angle)});
        holePolygon.push_back(plane2d.back());
    }
    std::vector<Point> points;
    for (const Point2& p : plane2d)
        points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    PlaneClipper clipper = MakeClipperZ();
    AddLoop(clipper, outer);
    AddLoop(clipper, hole);
    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    ASSERT_EQ(clipper.GetInternalContours().size(), 1u);
    // Asked before PlaneClipperProcessShapes, while the contour is still the bare outline without
    // the hole's corners.
    EXPECT_TRUE(
        clipper.PlaneClipperIsPointInsideLoop(points, clipper.GetExternalContours()[0], points[hole[0]]));

    clipper.PlaneClipperProcessShapes(points);
    EXPECT_TRUE(clipper.GetInternalContours()[0].empty());
    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    EXPECT_TRUE(logTexts.empty()) << logTexts[0];

    double area = 0.0;
    bool oriented = true;
    // Reads the second face of each pair, the one that runs clockwise. CheckFill is not used here
    // because its pairwise overlap test would compare about 12.5 million pairs for 5000 triangles.
    for (size_t i = 1; i < faces.size(); i += 2) {
        const double a =
            -SignedArea2(plane2d[static_cast<size_t>(faces[i].a)], plane2d[static_cast<size_t>(faces[i].b)],
                         plane2d[static_cast<size_t>(faces[i].c)]);
        oriented = oriented && a > 0.0;
        // The signed value is added, so a flipped triangle lowers the total as well as clearing
        // the flag.
        area += a;
    }
    const double expected = ShoelaceArea(outerPolygon) - ShoelaceArea(holePolygon);
    EXPECT_NEAR(area, expected, 1e-4 * expected);
    EXPECT_EQ(faces.size(), 2u * (outerCorners + holeCorners));
    EXPECT_TRUE(oriented);
}

// A hole wrapped in a C-shaped hole whose slit no straight bridge passes: the inner hole
// cannot be joined, is reported and covered by the fill; the C is still bridged.
TEST_F(PlaneClipperTest, HoleThatCannotBeBridgedIsCovered)
{
    const std::vector<Point2> outline = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
    const std::vector<Point2> inner = {{9.5, 9.5}, {10.5, 9.5}, {10, 10.5}};
    // An 8 by 8 block with a 4 by 4 cavity, open to the right through a slit 2 long and 1 high. A
    // straight line through the slit has a slope of at most 1/2, while lines from the inner
    // triangle to the outline's right corners have slopes of about 0.9 or more.
    const std::vector<Point2> wrap = {{14, 10.5}, {14, 14}, {6, 14}, {6, 6},  {14, 6},  {14, 9.5},
                                      {12, 9.5},  {12, 8},  {8, 8},  {8, 12}, {12, 12}, {12, 10.5}};
    std::vector<Point2> plane2d;
    PlaneClipper clipper = MakeClipperZ();
    // The inner hole first, so that it is bridged before the C opens a way to it.
    for (const std::vector<Point2>* loop : {&inner, &wrap, &outline}) {
        std::vector<int32_t> corners;
        for (const Point2& p : *loop) {
            corners.push_back(static_cast<int32_t>(plane2d.size()));
            plane2d.push_back(p);
        }
        AddLoop(clipper, corners);
    }
    std::vector<Point> points;
    for (const Point2& p : plane2d)
        points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);

    clipper.PlaneClipperBuildContours(points);
    ASSERT_EQ(clipper.GetExternalContours().size(), 1u);
    ASSERT_EQ(clipper.GetInternalContours().size(), 2u);
    clipper.PlaneClipperProcessShapes(points);
    EXPECT_THAT(logTexts, ElementsAre("Error. New edge for internal and external shapes not found"));
    // Holes keep their order of entry: [0] is the inner triangle, left as it was, and [1] is the
    // C, emptied into the outline.
    EXPECT_EQ(clipper.GetInternalContours()[0].size(), 3u);
    EXPECT_TRUE(clipper.GetInternalContours()[1].empty());
    EXPECT_EQ(clipper.GetExternalContours()[0].size(), 4u + 12u + 2u);

    std::vector<PlaneClipperFace> faces;
    clipper.PlaneClipperFillShapes(points, faces);
    EXPECT_EQ(logTexts.size(), 1u);
    const FillCheck check = CheckFill(faces, plane2d);
    // The C leaves 64 - 16 - 2 = 46 open. The inner triangle's area of 0.5 is not subtracted,
    // since the fill runs across it, so 354 is expected.
    EXPECT_NEAR(check.area, 400.0 - (64.0 - 16.0 - 2.0), 1e-4);
    EXPECT_FALSE(check.overlap);
}
