// The advancing front on long loops: its checks go through a grid of the loop's faces and its
// corners through a sorted set, which must answer exactly as a pass over the whole loop and
// a stable sort of the whole corner list do; a long rim is closed in a time that the pass
// over the whole loop misses by far; a front that runs away from its hole stays near it.
#include "geometry/fillholesfixture.h"
#include "geometry/geometryjob/fillholescornerqueue.h"
#include "geometry/geometryjob/fillholesfrontgrid.h"
#include "geometry/geometryjob/geometryjobfillholes.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using Mivo::Geometry::ClosedShape;
using Mivo::Geometry::FillHolesCornerQueue;
using Mivo::Geometry::FillHolesFrontGrid;
using Mivo::Geometry::WorkFace;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace FrontGridTest {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfTurn = kPi;

using Rim = FillHolesTest::HandMadeMesh;

using FillHolesTest::MakePolygonHole;

// A wavy round rim of n points, clockwise seen from +z, its height rising and falling.
std::vector<Point> WavyRim(int n, double radius, double wave)
{
    std::vector<Point> polygon;
    for (int i = 0; i < n; ++i) {
        const double a = -2.0 * kPi * i / n;
        const double r = radius * (1.0 + 0.08 * std::cos(5.0 * a));
        polygon.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)), float(wave * std::sin(3.0 * a)));
    }
    return polygon;
}

// Directed edges of the faces made from the first new face on.
std::map<std::pair<uint32_t, uint32_t>, int> NewDirectedEdges(const Rim& rim)
{
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t f = rim.firstNewFace; f < rim.job.faces.size(); ++f) {
        const WorkFace& face = rim.job.faces[f];
        if (face.removed || face.kind != 10)
            continue;
        ++edges[{face.face.a, face.face.b}];
        ++edges[{face.face.b, face.face.c}];
        ++edges[{face.face.c, face.face.a}];
    }
    return edges;
}

} // namespace FrontGridTest

using FrontGridTest::NewDirectedEdges;
using FrontGridTest::Rim;
using FrontGridTest::WavyRim;

TEST(FillHolesFrontGrid, CheckThroughTheGridAnswersAsThePassOverTheWholeLoop)
{
    // A wavy rim, and new triangles tried from random loop edges to random points near the
    // loop, with cells from much smaller than the faces (faces spread over many cells, or
    // kept apart as oversize) to much larger.
    Rim partial;
    FrontGridTest::MakePolygonHole(partial, WavyRim(300, 6.0, 0.8));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-8.0f, 8.0f), height(-1.0f, 2.0f);
    std::vector<ClosedShape::const_iterator> edges;
    for (auto e = partial.loop.cbegin(); e != partial.loop.cend(); ++e)
        edges.push_back(e);
    std::uniform_int_distribution<size_t> pick(0, edges.size() - 1);
    std::vector<Point> points;
    for (int k = 0; k < 3000; ++k) {
        const Point& s = partial.job.vertices[edges[pick(random)]->start].vertex.position;
        // Half the points close to the rim, where the faces are.
        points.push_back(k % 2 == 0 ? Point(coordinate(random), coordinate(random), height(random))
                                    : Point(s.x + coordinate(random) * 0.1f, s.y + coordinate(random) * 0.1f,
                                            s.z + height(random) * 0.3f));
    }
    points.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
    points.emplace_back(1e30f, 1e30f, 0.0f);
    for (const float side : {0.02f, 0.5f, 40.0f}) {
        SCOPED_TRACE(side);
        FillHolesFrontGrid grid(partial.job, partial.loop, side);
        EXPECT_EQ(grid.Size(), partial.loop.size());
        int refused = 0, accepted = 0;
        std::uniform_int_distribution<size_t> which(0, edges.size() - 1);
        for (size_t k = 0; k < points.size(); ++k) {
            const auto edge = edges[which(random)];
            partial.job.frontGrid = nullptr;
            const bool alone = partial.job.CanAddTriangle(partial.loop, edge, points[k], true);
            partial.job.frontGrid = &grid;
            const bool throughGrid = partial.job.CanAddTriangle(partial.loop, edge, points[k], true);
            partial.job.frontGrid = nullptr;
            ASSERT_EQ(throughGrid, alone) << "point " << k;
            (alone ? accepted : refused)++;
        }
        // Both answers were given often: the cases tried cut the loop and miss it.
        EXPECT_GT(accepted, 100);
        EXPECT_GT(refused, 100);
    }
}

TEST(FillHolesFrontGrid, CornerOrderIsTheStableSortOfTheWholeListAfterEveryChange)
{
    // Random changes as the front makes them (values changed, corners taken out, new ones
    // added), with values from a few levels so that most are tied: after each change the
    // queue's order must be the list's own order sorted stably, sharpest first.
    ClosedShape loop;
    for (int i = 0; i < 400; ++i)
        loop.push_back(Mivo::Geometry::ShapeEdge{uint32_t(i), uint32_t(i + 1), 0, false});
    std::mt19937 random(5);
    std::uniform_int_distribution<int> level(0, 6);
    const auto value = [&] { return -1.0 + 0.25 * level(random); };
    // The reference: the corner list in list order, sorted stably after each change.
    std::vector<std::pair<ClosedShape::iterator, double>> list;
    for (auto e = loop.begin(); e != loop.end(); ++e)
        list.emplace_back(e, value());
    FillHolesCornerQueue queue;
    queue.Start(list);
    const auto sortList = [&list] {
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
    };
    sortList();
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 3000; ++step) {
        const int changes = 1 + action(random) % 4;
        for (int c = 0; c < changes && list.size() > 10; ++c) {
            std::uniform_int_distribution<size_t> at(0, list.size() - 1);
            const int kind = action(random);
            if (kind < 6) {
                // A corner's value changes (sometimes twice, sometimes to what it was).
                const size_t i = at(random);
                list[i].second = kind == 0 ? list[i].second : value();
                queue.Set(list[i].first, list[i].second);
            } else if (kind < 8) {
                const size_t i = at(random);
                EXPECT_TRUE(queue.Remove(list[i].first));
                loop.erase(list[i].first);
                list.erase(list.begin() + std::ptrdiff_t(i));
            } else {
                const auto e = loop.insert(loop.end(), Mivo::Geometry::ShapeEdge{});
                list.emplace_back(e, value());
                queue.Set(e, list.back().second);
                if (kind == 9) {
                    // A new corner changed again before the sort.
                    list.back().second = value();
                    queue.Set(e, list.back().second);
                }
            }
        }
        queue.Resort();
        sortList();
        ASSERT_EQ(queue.Size(), list.size());
        size_t i = 0;
        for (auto cursor = queue.Begin(); cursor != queue.End(); ++cursor, ++i) {
            ASSERT_TRUE((*cursor)->edge == list[i].first) << "step " << step << " place " << i;
            ASSERT_EQ((*cursor)->value, list[i].second);
        }
    }
    EXPECT_FALSE(queue.Remove(loop.insert(loop.end(), Mivo::Geometry::ShapeEdge{})));
}

TEST(FillHolesFrontGrid, LongRimIsClosedInSecondsNeitherOpenNorCrossingItself)
{
    // A slot 1200 long and 2 wide, its rim in 12000 edges a fifth long rising and falling a
    // little: some 180,000 faces close it. With a pass over the whole loop for every try of
    // a new triangle this took some forty seconds; through the grid it takes about one.
    Rim rim;
    std::vector<Point> polygon;
    const double length = 1200.0, radius = 1.0, piece = 0.2;
    const int straight = int(length / piece), round = 16;
    const auto z = [](double x) { return float(0.3 * std::sin(x * 0.05)); };
    // Clockwise seen from +z: forwards along y = radius, round the far end, back along
    // y = -radius and round the near end.
    for (int i = 0; i < straight; ++i)
        polygon.emplace_back(float(i * piece), float(radius), z(i * piece));
    for (int k = 0; k < round; ++k) {
        const double a = FrontGridTest::kHalfTurn * (0.5 - double(k) / round);
        polygon.emplace_back(float(length + radius * std::cos(a)), float(radius * std::sin(a)), z(length));
    }
    for (int i = straight; i > 0; --i)
        polygon.emplace_back(float(i * piece), float(-radius), z(i * piece));
    for (int k = 0; k < round; ++k) {
        const double a = FrontGridTest::kHalfTurn * (1.5 - double(k) / round);
        polygon.emplace_back(float(radius * std::cos(a)), float(radius * std::sin(a)), z(0.0));
    }
    FrontGridTest::MakePolygonHole(rim, polygon);
    QElapsedTimer timer;
    timer.start();
    const auto texts = FillHolesTest::CollectLog([&] { rim.job.FillEdgesClosedShape(rim.loop); });
    const double seconds = double(timer.elapsed()) / 1000.0;
    EXPECT_LT(seconds, 10.0);
    EXPECT_LE(rim.loop.size(), 2u);
    EXPECT_TRUE(FillHolesTest::Contains(texts, "Front: closed"));
    const size_t made = rim.job.faces.size() - rim.firstNewFace;
    EXPECT_GT(made, 150000u);
    // Every edge of the patch is run once each way, but the rim's own outer sides.
    const auto edges = NewDirectedEdges(rim);
    const auto all = [&rim] {
        std::map<std::pair<uint32_t, uint32_t>, int> e;
        for (const WorkFace& face : rim.job.faces) {
            ++e[{face.face.a, face.face.b}];
            ++e[{face.face.b, face.face.c}];
            ++e[{face.face.c, face.face.a}];
        }
        return e;
    }();
    int open = 0, doubled = 0;
    for (const auto& entry : edges) {
        if (entry.second > 1)
            ++doubled;
        if (all.count({entry.first.second, entry.first.first}) == 0)
            ++open;
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(doubled, 0);
    // No face of the patch crosses another face.
    std::vector<uint8_t> flagged(rim.job.faces.size(), 0);
    for (size_t f = rim.firstNewFace; f < flagged.size(); ++f)
        flagged[f] = 1;
    EXPECT_TRUE(rim.job.FindCrossingFaces(flagged).empty());
}

TEST(FillHolesFrontGrid, FrontRunningAwayFromItsHoleStaysNearTheLoop)
{
    // A flat square sheet whose outline is the loop, run so that the hole lies outside it:
    // the front can only run away from the sheet. A large mesh elsewhere keeps the loop from
    // counting as one round the whole mesh, so the front is run, and a plate under it keeps
    // a base from closing it. The front's new vertices stay within a tenth of the loop's
    // size (and one more) of the loop, and it gives up soon instead of spending its budget
    // of faces.
    Rim rim;
    const int side = 40;
    const float step = 0.25f;
    std::vector<std::vector<uint32_t>> grid(side + 1, std::vector<uint32_t>(side + 1));
    for (int i = 0; i <= side; ++i)
        for (int j = 0; j <= side; ++j)
            grid[size_t(i)][size_t(j)] = rim.AddVertex(Point(float(i) * step, float(j) * step, 0.0f));
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> faceOf;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const uint32_t a = grid[size_t(i)][size_t(j)], b = grid[size_t(i + 1)][size_t(j)],
                           c = grid[size_t(i + 1)][size_t(j + 1)], d = grid[size_t(i)][size_t(j + 1)];
            const uint32_t f = rim.AddFace(a, b, c), g = rim.AddFace(a, c, d);
            faceOf[{a, b}] = f;
            faceOf[{b, c}] = f;
            faceOf[{c, d}] = g;
            faceOf[{d, a}] = g;
        }
    // The outline, each edge as its face runs it (anticlockwise from +z).
    std::vector<uint32_t> outline;
    for (int i = 0; i < side; ++i)
        outline.push_back(grid[size_t(i)][0]);
    for (int j = 0; j < side; ++j)
        outline.push_back(grid[size_t(side)][size_t(j)]);
    for (int i = side; i > 0; --i)
        outline.push_back(grid[size_t(i)][size_t(side)]);
    for (int j = side; j > 0; --j)
        outline.push_back(grid[0][size_t(j)]);
    for (size_t k = 0; k < outline.size(); ++k) {
        const uint32_t s = outline[k], t = outline[(k + 1) % outline.size()];
        rim.AddLoopEdge(s, t, faceOf.at({s, t}));
    }
    // A plate under the sheet, which a wall down from the loop would cut: no base either.
    rim.AddFace(rim.AddVertex(Point(-30.0f, -30.0f, -3.0f)), rim.AddVertex(Point(60.0f, -30.0f, -3.0f)),
                rim.AddVertex(Point(0.0f, 60.0f, -3.0f)));
    // Far away, more vertices than the sheet has.
    for (int k = 0; k < 4000; k += 3) {
        const uint32_t a = rim.AddVertex(Point(100.0f + float(k), 0.0f, 0.0f));
        const uint32_t b = rim.AddVertex(Point(101.0f + float(k), 0.0f, 0.0f));
        const uint32_t c = rim.AddVertex(Point(100.0f + float(k), 1.0f, 0.0f));
        rim.AddFace(a, b, c);
    }
    rim.Seal();
    const float size = float(side) * step;

    QElapsedTimer timer;
    timer.start();
    const auto texts = FillHolesTest::CollectLog([&] { rim.job.FillEdgesClosedShape(rim.loop); });
    EXPECT_LT(timer.elapsed(), 5000);
    const float reach = 0.1f * size + 1.0f + 0.01f;
    for (size_t v = rim.firstNewVertex; v < rim.job.vertices.size(); ++v) {
        const Point& p = rim.job.vertices[v].vertex.position;
        EXPECT_GE(p.x, -reach) << v;
        EXPECT_LE(p.x, size + reach) << v;
        EXPECT_GE(p.y, -reach) << v;
        EXPECT_LE(p.y, size + reach) << v;
    }
    // The band round the sheet within reach holds some thousands of the front's faces; the
    // budget (sixty-six thousand here) would let it pile up ten times as many.
    int made = -1;
    for (const std::string& text : texts)
        if (std::sscanf(text.c_str(), "Front: open after %d faces", &made) == 1)
            break;
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 20000);
    EXPECT_LT(rim.job.faces.size() - rim.firstNewFace, 20000u);
}

TEST(FillHolesFrontGrid, FailedCornerIsForgottenWhenAFaceComesOrGoesWhereItsTryLooked)
{
    // A slot 20 long in edges of one; a try at the first corner queries a box round the
    // origin.
    Rim rim;
    std::vector<Point> slot;
    for (int i = 0; i <= 20; ++i)
        slot.emplace_back(float(i), 0.3f, 0.0f);
    for (int i = 20; i >= 0; --i)
        slot.emplace_back(float(i), 0.0f, 0.0f);
    FrontGridTest::MakePolygonHole(rim, slot);
    FillHolesFrontGrid grid(rim.job, rim.loop, 0.5f);
    auto first = rim.loop.begin();
    auto far = std::next(first, 15);
    FillHolesFrontGrid::Box look;
    for (int k = 0; k < 3; ++k) {
        look.low[k] = -0.2f;
        look.high[k] = 0.2f;
    }
    const auto fail = [&] {
        grid.StartRecording();
        grid.ForEachNear(look, [](const Mivo::Geometry::ShapeEdge&) {});
        grid.RememberFailure(*first);
    };
    fail();
    EXPECT_TRUE(grid.Failed(*first));
    // A face filed far from the box leaves the failure; one filed inside it ends it.
    const uint32_t a = rim.AddVertex(Point(30.0f, 0.0f, 0.0f)), b = rim.AddVertex(Point(30.5f, 0.0f, 0.0f)),
                   c = rim.AddVertex(Point(30.0f, 0.5f, 0.0f));
    far->face = rim.AddFace(a, b, c);
    grid.Add(*far);
    EXPECT_TRUE(grid.Failed(*first));
    const uint32_t d = rim.AddVertex(Point(0.5f, 0.5f, 0.0f));
    far->face = rim.AddFace(a, b, d);
    grid.Add(*far);
    EXPECT_FALSE(grid.Failed(*first));
    // So does a face taken out of the box, and the corner's own edge changing.
    fail();
    grid.Remove(*far);
    EXPECT_FALSE(grid.Failed(*first));
    fail();
    grid.Add(*first);
    EXPECT_FALSE(grid.Failed(*first));
    // A try that queried everything (a box that is not finite) is not remembered.
    look.low[0] = std::numeric_limits<float>::quiet_NaN();
    fail();
    EXPECT_FALSE(grid.Failed(*first));
}
