// Crossing-candidate search of the mesh boolean on two generated jaws of about 200,000
// triangles each, the upper one pushed 1.5 mm into the lower one, on a pool of 2 threads,
// against CGAL's box_intersection_d with do_intersect on the same triangles in the same
// run (one thread). Prints both times and their ratio, and checks that every pair CGAL
// finds is a candidate.
//   bench_meshboolean_candidates [upper.stl lower.stl]
#include "cgalcheck/cgaltrianglepairs.h"

#include "benchsupport.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <cstring>
#include <vector>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// The jaw read as the import reads it: three corners a facet, then the corners merged.
bool LoadStl(const QString& path, GeometryObject& object, float dz)
{
    // The shift is applied while reading, so the object's own coordinates already hold the overlap
    // and no placement matrix is needed later.
    if (!BenchSupport::ReadStlCorners(path, object, false, dz))
        return false;
    object.MergeDuplicateVertices();
    return true;
}

// Copies the corners of count faces from the job's working mesh, nine coordinates each, corner k
// at entries 3k to 3k + 2. The result is numbered from 0 whatever first is, so face numbers of the
// second operand need its firstFace added again. The job's operands must be loaded before.
std::vector<CgalCheck::Triangle9> Triangles(const GeometryJobBoolean& job, int32_t first, int32_t count)
{
    std::vector<CgalCheck::Triangle9> out(static_cast<size_t>(count));
    for (int32_t f = 0; f < count; ++f)
        for (int k = 0; k < 3; ++k) {
            const auto& p = job.vertices[job.faces[size_t(first + f)].Vertex(k)].position;
            out[size_t(f)][size_t(3 * k)] = p.x;
            out[size_t(f)][size_t(3 * k + 1)] = p.y;
            out[size_t(f)][size_t(3 * k + 2)] = p.z;
        }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    // Given files are used only when both are named; otherwise both paths point into the temporary
    // directory and the jaws are generated there.
    QString upperPath = argc > 2 ? QString::fromLocal8Bit(argv[1]) : temporary.filePath("upper.stl");
    QString lowerPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.filePath("lower.stl");
    if (argc <= 2) {
        if (!BenchSupport::MakeSampleJaws("both", 200000, temporary.filePath("{jaw}.stl")))
            return 1;
    }
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    auto* upper = new GeometryObject(&scene, false);
    auto* lower = new GeometryObject(&scene, false);
    scene.AppendGeometryObject(upper);
    scene.AppendGeometryObject(lower);
    if (!LoadStl(upperPath, *upper, -1.5f) || !LoadStl(lowerPath, *lower, 0.0f)) {
        std::fprintf(stderr, "cannot read the jaws\n");
        return 1;
    }
    std::printf("triangles %u + %u\n", upper->GetFaceCount(), lower->GetFaceCount());

    GeometryJobBoolean job(&scene, 1.1920928955078125e-7);
    job.SetOperands(upper, lower, GeometryJobBoolean::Union);
    QElapsedTimer timer;
    timer.start();
    const Mivo::Math::Matrix identity;
    // Fills the working mesh and the operand data that the search and Triangles read, so it has to
    // come first. Identity matrices suit because the shift is already in the vertices.
    if (!job.LoadOperands(identity, identity)) {
        std::fprintf(stderr, "loading failed\n");
        return 1;
    }
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;

    double searchMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        // Every run starts from an empty map, and the clearing is outside the time. The pairs of
        // the last run are the ones counted and checked below.
        job.candidatePairs.clear();
        timer.restart();
        job.GetThreadPool()->setMaxThreadCount(2);
        job.StartCrossingCandidatesJobs(job.operandDataA, job.operandDataB);
        // The call above only starts the tasks; neither the time nor the pairs may be read before
        // the pool has finished.
        job.GetThreadPool()->waitForDone();
        searchMs = std::min(searchMs, double(timer.nsecsElapsed()) / 1e6);
    }
    size_t candidates = 0;
    // The map holds, for each face of the first operand, the set of faces of the second that may
    // cross it, so the total is the sum of the set sizes.
    for (const auto& entry : job.candidatePairs)
        candidates += entry.second.size();

    // Both operands lie in one face array, the first from face 0 and the second from its
    // firstFace.
    const auto a = Triangles(job, 0, job.operandDataA.faceCount);
    const auto b = Triangles(job, job.operandDataB.firstFace, job.operandDataB.faceCount);
    double cgalMs = 1e300;
    std::set<std::pair<int32_t, int32_t>> truth;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        truth = CgalCheck::IntersectingPairs(a, b);
        cgalMs = std::min(cgalMs, double(timer.nsecsElapsed()) / 1e6);
    }
    size_t missing = 0;
    // CGAL numbers the second mesh from 0, the job from firstFace: with firstFace 200,000, the
    // pair (12, 34) is looked up as 200,034 in the set of face 12. Candidates that CGAL does not
    // report are no error, since the search may return more than the true crossings.
    for (const auto& pair : truth) {
        const auto it = job.candidatePairs.find(pair.first);
        if (it == job.candidatePairs.end() || it->second.count(pair.second + job.operandDataB.firstFace) == 0)
            ++missing;
    }
    std::printf("working mesh and box trees: %.1f ms\n", loadMs);
    std::printf("candidate search (2 threads): %.1f ms, %zu candidates\n", searchMs, candidates);
    std::printf("CGAL box_intersection_d + do_intersect: %.1f ms, %zu intersecting pairs\n", cgalMs,
                truth.size());
    std::printf("ratio candidate search / CGAL: %.2f\n", searchMs / cgalMs);
    std::printf("CGAL pairs missing from the candidates: %zu\n", missing);
    // Only a missing pair fails the run; the time ratio is printed without affecting the exit
    // code.
    return missing == 0 ? 0 : 1;
}
