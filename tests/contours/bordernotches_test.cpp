// Closing the notches of a cut crown's border keeps its border and connection table up to
// date in place. The result must be the one of searching the border again after every
// closed corner: checked against that slower way on every crown of a generated jaw.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "contours/toothcontour.h"
#include "jawclipfixture.h"
#include "math/doubleplane.h"
#include "math/planecoefficients.h"
#include "mesh/vertexconnections.h"
#include "support/testutil.h"
#include "utils/memorypool.h"
#include "workingmeshfixtures.h"

using namespace ContourTest;
using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Math::DoublePlane;
using Mivo::Math::DoublePoint;

namespace {

// A zero vector comes back unchanged instead of being divided by its length, so a sum of normals
// that cancels out stays zero and brings no NaN into the mesh.
DoublePoint Unit(const DoublePoint& p)
{
    const double l = Mivo::Math::DoublePointLength(p);
    return l > 0.0 ? p * (1.0 / l) : p;
}

double Distance(const DoublePoint& a, const DoublePoint& b)
{
    return Mivo::Math::DoublePointLength(a - b);
}

// The notch closing as it first was: one corner per border search, the border and the
// connections found anew each time.
void CloseNotchesSearchingEachTime(ToothContour& contour, std::vector<WorkFace>& faces,
                                   std::vector<WorkVertex>& vertices, std::vector<int32_t>& sideFaces,
                                   float limit)
{
    // About 0.574, the cosine of roughly 55 degrees. A corner whose triangle is turned further
    // than that from the reversed normal of its border face gets a raised middle vertex.
    const double raiseCos = std::cos(0.9599027777777778);
    const auto widen = [](const Mivo::Math::Point& p) { return DoublePoint(p.x, p.y, p.z); };
    const auto above = [](const DoublePlane& plane, const DoublePoint& p) {
        return plane.IsDoublePointAbovePlane(p, Mivo::Math::kPlaneSideTolerance);
    };
    std::vector<BorderEdge> chain;
    // The budget is set once, from the first border: 50 edges allow 4 * 50 + 100 = 300 passes.
    // Each pass closes at most one corner, so the loop ends even if new faces keep making new
    // notches.
    size_t budget = 0;
    bool first = true;
    while (contour.FindBorderLoop(faces, vertices, chain, false)) {
        if (first) {
            budget = 4 * chain.size() + 100;
            first = false;
        }
        if (budget-- == 0 || chain.size() < 3)
            return;
        // Built anew in every pass, because the faces added by the previous one change the
        // neighbours. The pool is declared before the table, so it is destroyed after it.
        Mivo::Utils::MemoryPool pool(10000000);
        std::vector<Mivo::Geometry::VertexConnections> table(vertices.size());
        ToothContour::BuildVertexConnections(faces, table, 1, pool);
        const size_t n = chain.size();
        bool closed = false;
        // Stops at the first closed corner: from then on the chain and the table describe the mesh
        // as it was before.
        for (size_t i = 0; i < n && !closed; ++i) {
            const uint32_t A = uint32_t(chain[i].first), B = uint32_t(chain[i].second);
            // The corner lies at B, between edge i and the next one. The modulo joins the ends of
            // the loop: with 5 edges, edge 4 is paired with edge 0.
            const uint32_t C = uint32_t(chain[(i + 1) % n].second);
            // Copies, not references: the push_back calls below may reallocate the vertices.
            const DoublePoint pa = vertices[A].position, pb = vertices[B].position, pc = vertices[C].position;
            // An edge of no length has no direction to measure an angle with, and A equal to C
            // would give a face with a repeated corner.
            if (Distance(pa, pb) == 0.0 || Distance(pb, pc) == 0.0 || A == C)
                continue;
            // The limit is a cosine, so a smaller value means a wider corner. A limit of 0.766
            // closes corners up to 40 degrees, one of -0.94 up to 160.
            if (Mivo::Math::DoublePointDotProduct(Unit(pa - pb), Unit(pc - pb)) < double(limit))
                continue;
            // The items come in pairs, a neighbouring vertex and then a face on that edge. J
            // becomes the first face on edge A-B that is not removed; without one there is no
            // normal to judge the corner by.
            int32_t J = -1;
            for (uint32_t k = 0; k + 1 < table[A].count && J < 0; k += 2)
                if (table[A].items[k] == int32_t(B) && !faces[size_t(table[A].items[k + 1])].removed)
                    J = table[A].items[k + 1];
            if (J < 0)
                continue;
            const DoublePoint nj = widen(faces[size_t(J)].normal);
            DoublePlane side;
            // This plane holds the edge A-B and the direction of the face's normal, so it stands
            // upright on the face along its border. C's side of it decides whether the corner is
            // closed.
            side.SetDoublePlaneFromPoints(pa, pb, pa - nj);
            if (above(side, pc))
                continue;
            closed = true;
            DoublePlane corner;
            corner.SetDoublePlaneFromPoints(pa, pb, pc);
            const size_t before = faces.size();
            if (Mivo::Math::DoublePointDotProduct(-nj, corner.normal) < raiseCos) {
                // A face can be listed under more than one neighbour of B; it is kept once, or its
                // area would count repeatedly in the sum.
                std::vector<int32_t> around;
                for (uint32_t k = 0; k + 1 < table[B].count; k += 2)
                    if (std::find(around.begin(), around.end(), table[B].items[k + 1]) == around.end())
                        around.push_back(table[B].items[k + 1]);
                DoublePoint e;
                for (int32_t face : around) {
                    const WorkFace& f = faces[size_t(face)];
                    DoublePlane p;
                    p.SetDoublePlaneFromPoints(vertices[f.a].position, vertices[f.b].position,
                                               vertices[f.c].position);
                    // Weighted by area, so that slivers around B hardly turn the mean direction.
                    e += p.normal * ToothContour::GetFaceArea(faces, vertices, uint32_t(face));
                }
                e = Unit(e);
                DoublePlane lifted;
                lifted.SetDoublePlaneFromPoints(pa, pb + e, pc);
                // The new vertex starts 0.2 off B along the lifted plane's normal, then goes 30%
                // of the way to the middle of A-C. With m1 at (0, 0, 0) and that middle at (1, 0,
                // 0), it lands at (0.3, 0, 0).
                const DoublePoint m1 = pb + lifted.normal * 0.2;
                WorkVertex m;
                m.position = m1 + ((pa + pc) * 0.5 - m1) * 0.3;
                vertices.push_back(m);
                const uint32_t mi = uint32_t(vertices.size() - 1);
                contour.AddWorkFace(faces, vertices, A, B, mi, true);
                contour.AddWorkFace(faces, vertices, B, C, mi, true);
            } else if (Distance(pa, pc) > 0.5) {
                // Splits A-C into k + 1 pieces, each shorter than 0.5, and fans them out from B. A
                // distance of 1.2 gives k = 2: two new vertices 0.4 apart and three faces.
                const int k = int(std::floor(2.0 * Distance(pa, pc)));
                const DoublePoint step = (pc - pa) * (1.0 / double(k + 1));
                uint32_t previous = A;
                for (int j = 1; j <= k; ++j) {
                    WorkVertex v;
                    v.position = pa + step * double(j);
                    vertices.push_back(v);
                    const uint32_t vi = uint32_t(vertices.size() - 1);
                    contour.AddWorkFace(faces, vertices, previous, B, vi, true);
                    previous = vi;
                }
                contour.AddWorkFace(faces, vertices, previous, B, C, true);
            } else {
                contour.AddWorkFace(faces, vertices, A, B, C, true);
            }
            // Whichever branch ran, the faces it appended are those from the old count on.
            for (size_t f = before; f < faces.size(); ++f)
                sideFaces.push_back(int32_t(f));
        }
        // A whole round without a closed corner left the mesh as it was, so another search would
        // find the same border.
        if (!closed)
            return;
    }
}

struct Closed
{
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    std::vector<int32_t> side;
};

// Compares exactly, without a tolerance, so both ways must add the same faces in the same order
// with the same arithmetic. The sizes are asserted first, which keeps the indexing below in range.
// A failed ASSERT leaves only this function; the test goes on with the next case.
void ExpectSame(const Closed& got, const Closed& want)
{
    ASSERT_EQ(got.faces.size(), want.faces.size());
    ASSERT_EQ(got.vertices.size(), want.vertices.size());
    EXPECT_EQ(got.side, want.side);
    for (size_t i = 0; i < got.faces.size(); ++i) {
        const WorkFace &g = got.faces[i], &w = want.faces[i];
        ASSERT_TRUE(g.a == w.a && g.b == w.b && g.c == w.c) << "face " << i;
        ASSERT_TRUE(g.normal.x == w.normal.x && g.normal.y == w.normal.y && g.normal.z == w.normal.z);
    }
    for (size_t i = 0; i < got.vertices.size(); ++i) {
        const DoublePoint &g = got.vertices[i].position, &w = want.vertices[i].position;
        ASSERT_TRUE(g.x == w.x && g.y == w.y && g.z == w.z) << "vertex " << i;
        const DoublePoint &gn = got.vertices[i].normal, &wn = want.vertices[i].normal;
        ASSERT_TRUE(gn.x == wn.x && gn.y == wn.y && gn.z == wn.z) << "vertex normal " << i;
    }
}

} // namespace

// Every crown of a generated jaw, cleaned as the cone step cleans it, then its notches
// closed at both limits the cone step uses: the same faces, vertices and side faces as
// when the border is searched again after each corner.
TEST(BorderNotches, InPlaceUpdateGivesTheResultOfSearchingAgainAfterEachCorner)
{
    JawClip jaw;
    if (!jaw.Prepare(60000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    ASSERT_TRUE(jaw.CreateContoursByJob());
    ASSERT_TRUE(jaw.Run()) << "tooth " << jaw.failedTooth << " " << jaw.failedStep;
    ASSERT_EQ(jaw.crowns.size(), 14u);
    qint64 searching = 0, inPlace = 0;
    size_t added = 0;
    for (const auto& entry : jaw.crowns) {
        SCOPED_TRACE(entry.first);
        ASSERT_NE(entry.second, nullptr);
        ToothContour& contour = *jaw.Contour(entry.first);
        for (double angle : {0.6981311111111111, 2.7925244444444446}) {
            const float limit = float(std::cos(angle));
            // Filled again for each angle, so the second limit does not start from a mesh the
            // first has already closed.
            Closed start;
            FillWorkingMesh(*entry.second, start.faces, start.vertices);
            contour.CollapseShortBorderEdges(start.faces, start.vertices, 0.22);
            contour.ToothShapeValidation(start.faces, start.vertices);
            // Copied after the cleaning, so both ways start from identical meshes, and start keeps
            // the face count for the sum below.
            Closed want = start, got = start;
            QElapsedTimer timer;
            timer.start();
            CloseNotchesSearchingEachTime(contour, want.faces, want.vertices, want.side, limit);
            searching += timer.nsecsElapsed();
            // Restarted here so that only the two closing calls are timed, not the comparison.
            timer.restart();
            contour.CloseBorderNotches(got.faces, got.vertices, got.side, limit);
            inPlace += timer.nsecsElapsed();
            ExpectSame(got, want);
            added += got.faces.size() - start.faces.size();
        }
    }
    EXPECT_GT(added, 0u) << "no notch was closed: the comparison shows nothing";
    // The times are only printed; the test passes or fails on the meshes alone.
    std::printf("notches: %zu faces added; searching each time %.1f ms, in place %.1f ms\n", added,
                double(searching) / 1e6, double(inPlace) / 1e6);
}
