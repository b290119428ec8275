// Crossing candidates of the boolean from its thread pool, against CGAL's truly
// intersecting triangle pairs.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include "support/testutil.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <set>
#include <utility>

#if VELUNDA_HAVE_CGAL
#include "cgalcheck/cgaltrianglepairs.h"
#endif

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

using Pairs = std::set<std::pair<int32_t, int32_t>>;

// The candidates as (face of A, face of B counted from B's first face).
Pairs Candidates(const GeometryJobBoolean& job)
{
    Pairs out;
    // Subtracting B's first face makes B's faces count from 0, as in the list of B's triangles
    // handed to CGAL, so the two sets can be compared directly. If A has 12 faces, the stored pair
    // (3, 14) comes out as (3, 2).
    for (const auto& entry : job.candidatePairs)
        for (int32_t b : entry.second)
            out.emplace(entry.first, b - job.operandDataB.firstFace);
    return out;
}

// Repeats the search on a job whose Load has already succeeded. The result also stays in the job's
// candidatePairs, where the crossing passes pick it up.
Pairs Search(GeometryJobBoolean& job, int threads)
{
    // Pairs left from an earlier run would hide a schedule that finds too few, because the old
    // ones would fill the gap.
    job.candidatePairs.clear();
    job.GetThreadPool()->setMaxThreadCount(threads);
    job.StartCrossingCandidatesJobs(job.operandDataA, job.operandDataB);
    // The search runs on the pool's threads, so the pairs may be read only after all of them have
    // finished.
    job.GetThreadPool()->waitForDone();
    return Candidates(job);
}

struct Fixture
{
    const char* name;
    Mesh a, b;
};

// Each entry is a different kind of contact: surfaces that cross, faces that lie on each other,
// scanned shapes, and a box tree with very uneven cells.
std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> out;
    // The centres are about 7.9 apart, which is more than the difference of the radii (2) and less
    // than their sum (18), so the surfaces cut each other.
    out.push_back({"crossing spheres", Sphere(10, 24, 32, DoublePoint(0, 0, 0)),
                   Sphere(8, 20, 28, DoublePoint(7, 3, 2))});
    out.push_back({"crossing cubes", Box(DoublePoint(0, 0, 0), DoublePoint(10, 10, 10), 10),
                   Box(DoublePoint(5, 4.3, 2.7), DoublePoint(15, 14.3, 12.7), 10)});
    // A ends and B begins at z = 10, and the two faces there overlap for x from 5 to 10 and y from
    // 2 to 8. The contact is coplanar, with no face passing through the other there.
    out.push_back({"boxes sharing part of a face", Box(DoublePoint(0, 0, 0), DoublePoint(10, 10, 10), 8),
                   Box(DoublePoint(5, 2, 10), DoublePoint(15, 8, 20), 6)});
    out.push_back({"crossing unit cubes", Box(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 1),
                   Box(DoublePoint(0.5, 0.5, 0.5), DoublePoint(1.5, 1.5, 1.5), 1)});
    // Crowns of the upper jaw pushed 1.5 mm into those of the lower one.
    Mesh upper = ReadStl(TestUtil::DataPath("sample_upper_10k.stl"));
    upper.Translate(0, 0, -1.5);
    out.push_back(
        {"jaws pushed into each other", upper, ReadStl(TestUtil::DataPath("sample_lower_10k.stl"))});
    // A sparse first-level cell (4 faces far from the crowded one) crossed by B.
    Mesh sparse = Strip(100, 0, 20);
    // The joined strip is 72 wide, which gives two first-level cells of about 36. The 100 faces
    // crowd the first, which is divided, while these 4 stay in the second, which is below the
    // limit of 50 and keeps its faces itself.
    sparse.Append(Strip(4, 70, 72));
    Mesh blade;
    // The blade stands upright at y = 0.5, in the middle of the strip, and passes through z = 0
    // between x = 70.75 and 71.25, so it meets only the sparse part.
    blade.points = {DoublePoint(71, 0.5, -1), DoublePoint(71.5, 0.5, 1), DoublePoint(70.5, 0.5, 1)};
    blade.triangles = {{0, 1, 2}};
    out.push_back({"a sparse first-level cell", sparse, blade});
    return out;
}

} // namespace

// The candidates may hold more pairs than really intersect, but they must not lack one, so CGAL's
// pairs are tested as a subset and not for equality.
TEST(MeshBooleanCandidates, SameForEveryScheduleAndContainEveryCgalPair)
{
    for (const Fixture& fixture : Fixtures()) {
        ASSERT_FALSE(fixture.a.triangles.empty()) << fixture.name;
        LoadedJob loaded(fixture.a, fixture.b);
        ASSERT_TRUE(loaded.Load()) << fixture.name;
        GeometryJobBoolean& job = *loaded.job;
        const Pairs first = Search(job, 4);
        EXPECT_FALSE(first.empty()) << fixture.name;
        // The thread count goes from 1 to 8 and starts again: run 0 uses 1 thread, run 7 uses 8,
        // run 8 uses 1 and run 19 uses 4.
        for (int run = 0; run < 20; ++run)
            ASSERT_EQ(Search(job, 1 + run % 8), first) << fixture.name << " run " << run;
        // Every key is a face of A, every element a face of B.
        for (const auto& entry : job.candidatePairs) {
            EXPECT_LT(entry.first, job.operandDataB.firstFace);
            EXPECT_GE(*entry.second.begin(), job.operandDataB.firstFace);
        }
#if VELUNDA_HAVE_CGAL
        // The triangles are taken from the loaded job and not from the fixture, so that CGAL
        // judges the same coordinates as the search.
        const Pairs truth = CgalCheck::IntersectingPairs(
            Triangles(job, 0, job.operandDataA.faceCount),
            Triangles(job, job.operandDataB.firstFace, job.operandDataB.faceCount));
        EXPECT_FALSE(truth.empty()) << fixture.name;
        // Every missing pair is counted, but only the first five are printed, so a broken search
        // does not flood the log.
        size_t missing = 0;
        for (const auto& pair : truth)
            if (first.count(pair) == 0 && ++missing <= 5)
                ADD_FAILURE() << fixture.name << ": CGAL pair " << pair.first << ", " << pair.second
                              << " is no candidate";
        EXPECT_EQ(missing, 0u) << fixture.name << " (" << truth.size() << " CGAL pairs, " << first.size()
                               << " candidates)";
#else
        SKIP_OR_FAIL("built without CGAL (libcgal-dev)");
#endif
    }
}

TEST(MeshBooleanCandidates, DisjointOperandsGiveNoPair)
{
    // The radii add up to 10 and the centres are 10.5 apart, which leaves a gap of about 0.5.
    LoadedJob loaded(Sphere(5, 10, 12, DoublePoint(0, 0, 0)), Sphere(5, 10, 12, DoublePoint(10.5, 0, 0)));
    ASSERT_TRUE(loaded.Load());
    EXPECT_TRUE(Search(*loaded.job, 8).empty());
    EXPECT_EQ(loaded.job->GetThreadPool()->activeThreadCount(), 0);
}

TEST(MeshBooleanCandidates, NearlyCoplanarTrianglesArePaired)
{
    Mesh a;
    a.points = {DoublePoint(0, 0, 0), DoublePoint(1, 0, 0), DoublePoint(0, 1, 0)};
    a.triangles = {{0, 1, 2}};
    Mesh b;
    // B's corners lie 0.9 of the tolerance above, below and above A's plane. The triangles overlap
    // almost flat, and the search must not drop them for want of a clear crossing.
    const double e = 0.9 * 1.1920928955078125e-7;
    b.points = {DoublePoint(0.1, 0.1, e), DoublePoint(0.6, 0.1, -e), DoublePoint(0.1, 0.6, e)};
    b.triangles = {{0, 1, 2}};
    LoadedJob loaded(a, b);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(Search(*loaded.job, 2), (Pairs{{0, 0}}));
}

TEST(MeshBooleanCandidates, CrossingsFromTheCandidatesEqualThoseFromEveryPair)
{
    // The crossing passes over the candidates record exactly what they record over every
    // pair of faces: no pair left out could have recorded anything.
    const Fixture fixtures[] = {
        {"crossing spheres", Sphere(10, 10, 12, DoublePoint(0, 0, 0)),
         Sphere(8, 9, 11, DoublePoint(7, 3, 2))},
        {"boxes sharing part of a face", Box(DoublePoint(0, 0, 0), DoublePoint(10, 10, 10), 4),
         Box(DoublePoint(5, 2, 10), DoublePoint(15, 8, 20), 3)},
        {"crossing unit cubes", Box(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 2),
         Box(DoublePoint(0.5, 0.5, 0.5), DoublePoint(1.5, 1.5, 1.5), 2)},
    };
    // The operands are coarser than in Fixtures because the second job goes through every pair,
    // and that number is the product of both face counts.
    for (const Fixture& fixture : fixtures) {
        LoadedJob searched(fixture.a, fixture.b);
        ASSERT_TRUE(searched.Load());
        Search(*searched.job, 4);
        searched.job->RunCrossingPasses();

        // A second job is needed because the passes add crossings and vertices to the job they run
        // on.
        LoadedJob everything(fixture.a, fixture.b);
        ASSERT_TRUE(everything.Load());
        GeometryJobBoolean& all = *everything.job;
        for (int32_t a = 0; a < all.operandDataA.faceCount; ++a)
            for (int32_t b = 0; b < all.operandDataB.faceCount; ++b)
                all.candidatePairs[a].insert(all.operandDataB.firstFace + b);
        all.RunCrossingPasses();

        const GeometryJobBoolean& job = *searched.job;
        // (The unit cubes on a grid of halves meet only in coinciding vertices.)
        EXPECT_FALSE(job.edgeEdgeCrossings.empty() && job.faceEdgeCrossings.empty() &&
                     job.vertexVertexCrossings.empty())
            << fixture.name;
        // The stored values are vertex indices, so equal maps also mean that new vertices were
        // created in the same order in both jobs.
        EXPECT_EQ(job.vertexVertexCrossings, all.vertexVertexCrossings) << fixture.name;
        EXPECT_EQ(job.edgeVertexCrossings, all.edgeVertexCrossings) << fixture.name;
        EXPECT_EQ(job.edgeEdgeCrossings, all.edgeEdgeCrossings) << fixture.name;
        EXPECT_EQ(job.faceVertexCrossings, all.faceVertexCrossings) << fixture.name;
        EXPECT_EQ(job.faceEdgeCrossings, all.faceEdgeCrossings) << fixture.name;
        EXPECT_EQ(job.edgeFaceCrossings, all.edgeFaceCrossings) << fixture.name;
        ASSERT_EQ(job.vertices.size(), all.vertices.size()) << fixture.name;
    }
}
