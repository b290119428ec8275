// Union and difference of two generated jaws of 10,000, 100,000 and 1,000,000 triangles
// each (the upper one pushed 1.5 mm into the lower one) by the mesh boolean job, against CGAL's
// corefine_and_compute_union and corefine_and_compute_difference on the same meshes in the
// same process. The two sides alternate: in every round each operation runs once on each
// side, the side that goes first changing from round to round, so that neither side alone
// meets fresh memory or finds the other's freed memory waiting. Prints every round's
// times, the median of the rounds' ratios, and whether both results close with the same
// volume. Run under "taskset -c 0,1" to hold the job's pool to two cores.
//   bench_meshboolean [--rounds N] [--stages] [--triangles N,N,...] [upper.stl lower.stl]
// --stages also prints the job's time per stage (between its progress steps) each round.
#include "benchcrownsoup.h"
#include "benchsupport.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "scene/registersceneparts.h"
#include "utils/progress.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Surface_mesh.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using BenchSupport::StoredVolume;
using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::GeometryObject;

namespace {

using BenchCrownSoup::Soup;

// Appends to the soup without clearing it, so callers pass an empty one. When the file cannot be
// read the soup stays as it was.
bool ReadStl(const QString& path, float dz, Soup& soup)
{
    QByteArray bytes;
    uint32_t count = 0;
    if (!BenchSupport::ReadStlFacets(path, bytes, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = BenchSupport::StlFacetCorners(bytes, i);
        std::vector<std::size_t> triangle;
        for (int k = 0; k < 3; ++k) {
            float xyz[3];
            // A corner is three floats in 12 bytes, so corner 2 begins at byte 24. Copying the
            // bytes avoids reading floats through a pointer that may not be aligned for them.
            std::memcpy(xyz, record + 12 * k, 12);
            // Every facet brings three points of its own here; in a soup that began empty, facet i
            // uses points 3i to 3i + 2.
            soup.points.emplace_back(xyz[0], xyz[1], xyz[2] + dz);
            triangle.push_back(soup.points.size() - 1);
        }
        soup.triangles.push_back(triangle);
    }
    // Merges points with equal coordinates, so that neighbouring triangles share vertices. Without
    // it each triangle would be an island and neither side would get a connected mesh.
    PMP::repair_polygon_soup(soup.points, soup.triangles);
    return true;
}

GeometryObject* MakeObject(Mivo::Geometry::Geometry& scene, const Soup& soup)
{
    GeometryObject* object = BenchCrownSoup::NewSoupObject(scene, soup);
    scene.AppendGeometryObject(object);
    return object;
}

// Times between the job's progress steps: entry k is the time up to step k + 1.
class StageClock : public Mivo::Utils::Progress
{
public:
    // Times count from this call and not from construction, so whatever the job does before it
    // sets its range belongs to no stage. Marks of an earlier range are dropped.
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        marks.clear();
        timer.start();
    }
    void SetValue(int32_t v) override
    {
        // Read before the base class handles the call, because the comparison below needs the old
        // value. Only a real increase leaves a mark; a repeated value adds nothing. The names in
        // kStageNames fit the marks only while the job advances one step at a time.
        const int32_t before = value;
        Progress::SetValue(v);
        if (value > before)
            marks.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> marks;

private:
    QElapsedTimer timer;
};

// What ends at each progress step of the job.
const char* const kStageNames[] = {
    "load",        "candidates+pass 1", "pass 2",          "pass 3",   "inside points",
    "edge points", "cut edges",         "areas+triangles", "classify", "result"};

// One run of the boolean job. closed, triangles and volume keep their zero values when the job
// gives no result, and stages stays empty unless stage times were asked for.
struct OursRun
{
    double ms = 0.0;
    bool ok = false;
    bool closed = false;
    uint32_t triangles = 0;
    double volume = 0.0;
    std::vector<double> stages;
};

// The timed part covers building the job, setting its operands, running it and taking the result.
// The edge check and the volume follow after the time is read, so checking does not slow the
// figure.
OursRun RunOurs(Mivo::Geometry::Geometry& scene, GeometryObject* a, GeometryObject* b, int32_t operation,
                bool stages)
{
    OursRun run;
    StageClock clock;
    QElapsedTimer timer;
    timer.start();
    GeometryJobBoolean job(&scene, 1.1920928955078125e-07);
    job.SetOperands(a, b, operation);
    // Without stages the job gets no progress object, so the clock is never called and its list of
    // marks stays empty.
    job.Run(stages ? &clock : nullptr, L"");
    // The result is handed over to the caller, so the smart pointer frees it at the end of the
    // run; it may be null, which is tested below.
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.ok = job.IsOk();
    if (result) {
        run.closed = result->CheckMeshEdges(false);
        run.triangles = result->GetFaceCount();
        run.volume = StoredVolume(*result);
    }
    double last = 0.0;
    // Turns times since the start into time per stage: marks of 120, 300 and 340 ms become stages
    // of 120, 180 and 40 ms.
    for (double mark : clock.marks) {
        run.stages.push_back(mark - last);
        last = mark;
    }
    return run;
}

// triangles and volume are filled only when done is true; otherwise they stay zero.
struct CgalRun
{
    double ms = 0.0;
    bool done = false;
    std::size_t triangles = 0;
    double volume = 0.0;
};

// The meshes are made from the soups outside the timed part.
CgalRun RunCgal(const Soup& upper, const Soup& lower, int32_t operation)
{
    CgalRun run;
    // Built anew for every run, because corefinement cuts the intersection lines into its input
    // meshes and a second run would meet already refined ones.
    Mesh meshA, meshB, out;
    // Orienting may reverse triangles and duplicate points, so it works on copies and the caller's
    // soups stay the same for all rounds.
    Soup copyA = upper, copyB = lower;
    // The conversion to a mesh needs neighbouring triangles to run along their shared edge in
    // opposite directions, so both soups are oriented first.
    PMP::orient_polygon_soup(copyA.points, copyA.triangles);
    PMP::orient_polygon_soup(copyB.points, copyB.triangles);
    PMP::polygon_soup_to_polygon_mesh(copyA.points, copyA.triangles, meshA);
    PMP::polygon_soup_to_polygon_mesh(copyB.points, copyB.triangles, meshB);
    QElapsedTimer timer;
    timer.start();
    // The difference is the first mesh minus the second, upper minus lower, the same order in
    // which RunOurs passes its operands. The call returns false when the result cannot be built as
    // a manifold mesh, and then out is not evaluated.
    run.done = operation == GeometryJobBoolean::Union
                   ? PMP::corefine_and_compute_union(meshA, meshB, out)
                   : PMP::corefine_and_compute_difference(meshA, meshB, out);
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    if (run.done) {
        run.triangles = std::size_t(out.number_of_faces());
        run.volume = CGAL::to_double(PMP::volume(out));
    }
    return run;
}

// Takes the values by copy, so sorting leaves the caller's round order alone. An even count
// averages the two middle values: 1.5, 1.7, 1.9 and 2.5 give 1.8.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The clock adds up the time of all threads in the process, so two threads busy for 100 ms advance
// it by 200 ms. Only the difference of two readings is of use.
double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One size: union and difference over the given rounds; false when a result fails.
bool RunSize(const QString& upperPath, const QString& lowerPath, int rounds, bool stages)
{
    Soup upper, lower;
    // The shift along z sinks the upper jaw into the lower one, which stays in place. Both sides
    // get these same shifted points.
    if (!ReadStl(upperPath, -1.5f, upper) || !ReadStl(lowerPath, 0.0f, lower)) {
        std::fprintf(stderr, "cannot read the jaws\n");
        return false;
    }
    std::printf("triangles %zu + %zu, %d rounds\n", upper.triangles.size(), lower.triangles.size(), rounds);
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* a = MakeObject(scene, upper);
    GeometryObject* b = MakeObject(scene, lower);

    int failures = 0;
    // The order matters: index 0 is named union and index 1 difference below, and the same index
    // selects the lists of times.
    const int32_t operations[] = {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction};
    std::vector<double> ratios[2], oursTimes[2], cgalTimes[2], oursCpu[2], cgalCpu[2];
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int32_t operation = operations[k];
            const char* name = k == 0 ? "union" : "difference";
            OursRun ours;
            CgalRun cgal;
            double oursCpuSeconds = 0.0, cgalCpuSeconds = 0.0;
            // Both sides write to variables outside the lambdas, so the order of the calls can
            // change while the evaluation below stays the same.
            const auto runOurs = [&] {
                const double cpu = ProcessCpuSeconds();
                ours = RunOurs(scene, a, b, operation, stages);
                oursCpuSeconds = ProcessCpuSeconds() - cpu;
            };
            const auto runCgal = [&] {
                const double cpu = ProcessCpuSeconds();
                cgal = RunCgal(upper, lower, operation);
                cgalCpuSeconds = ProcessCpuSeconds() - cpu;
            };
            if (round % 2 == 0) {
                runOurs();
                runCgal();
            } else {
                runCgal();
                runOurs();
            }
            // Taken within one round, so that a load lasting over the whole round weighs on both
            // sides. The median of these ratios can differ from the ratio of the medians: 100, 200
            // and 90 ms against 50, 100 and 60 ms give 2.0, not 1.67.
            const double ratio = ours.ms / cgal.ms;
            ratios[k].push_back(ratio);
            oursTimes[k].push_back(ours.ms);
            cgalTimes[k].push_back(cgal.ms);
            oursCpu[k].push_back(oursCpuSeconds * 1e3);
            cgalCpu[k].push_back(cgalCpuSeconds * 1e3);
            std::printf("round %d %s (%s first): ours %.1f ms (ok %d, %u triangles, closed %d, volume %.6f), "
                        "CGAL %.1f ms (done %d, %zu triangles, volume %.6f), ours/CGAL %.2f\n",
                        round + 1, name, round % 2 == 0 ? "ours" : "CGAL", ours.ms, ours.ok ? 1 : 0,
                        ours.triangles, ours.closed ? 1 : 0, ours.volume, cgal.ms, cgal.done ? 1 : 0,
                        cgal.triangles, cgal.volume, ratio);
            if (stages) {
                std::printf("  stages:");
                // Stops at the shorter of the two lists, so a job that reports fewer or more steps
                // than there are names stays within bounds.
                for (size_t s = 0; s < ours.stages.size() && s < std::size(kStageNames); ++s)
                    std::printf(" %s %.0f;", kStageNames[s], ours.stages[s]);
                std::printf("\n");
            }
            // The volumes may differ by one part in a million, so a volume of 12,000 allows 0.012.
            // One bad run is enough to fail the size, but the remaining rounds still run.
            if (!ours.ok || !ours.closed || !cgal.done ||
                std::fabs(ours.volume - cgal.volume) > 1e-6 * std::fabs(cgal.volume))
                ++failures;
        }
    }
    for (int k = 0; k < 2; ++k) {
        const char* name = k == 0 ? "union" : "difference";
        // The CPU time includes ours's helper threads; CGAL's corefinement runs on one.
        std::printf("%s %zu faces: median ours %.1f ms wall %.1f ms cpu, CGAL %.1f ms wall %.1f ms cpu; RATIO "
                    "boolean-%s-%zu/cgal-corefinement wall %.2f cpu %.2f goal 2 %s\n",
                    name, upper.triangles.size(), Median(oursTimes[k]), Median(oursCpu[k]), Median(cgalTimes[k]),
                    Median(cgalCpu[k]), name, upper.triangles.size(), Median(ratios[k]),
                    Median(oursCpu[k]) / Median(cgalCpu[k]), Median(ratios[k]) <= 2.0 ? "met" : "MISSED");
    }
    return failures == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    bool stages = false;
    QStringList files;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Text that is no number counts as 0 and is raised to one round, so the medians always
        // have a value.
        if (argument == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--stages")
            stages = true;
        else if (argument == "--triangles" && i + 1 < argc) {
            // Entries that are not positive numbers are skipped: "10000,,x,5000" leaves 10000 and
            // 5000. If nothing is left, the default sizes apply.
            for (const QString& size : QString::fromLocal8Bit(argv[++i]).split(',', Qt::SkipEmptyParts))
                if (size.toInt() > 0)
                    sizes.push_back(size.toInt());
        } else
            files << QString::fromLocal8Bit(argv[i]);
    }
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    QTemporaryDir temporary;
    // Two file names take precedence over any sizes, the first being the upper jaw and the second
    // the lower.
    if (files.size() >= 2)
        return RunSize(files[0], files[1], rounds, stages) ? 0 : 1;
    bool ok = true;
    for (int size : sizes) {
        // These names must match the pattern passed to MakeSampleJaws below, where {jaw} stands
        // for upper or lower; size 10000 gives upper-10000.stl and lower-10000.stl.
        const QString upperPath = temporary.filePath(QString("upper-%1.stl").arg(size));
        const QString lowerPath = temporary.filePath(QString("lower-%1.stl").arg(size));
        if (!BenchSupport::MakeSampleJaws("both", uint32_t(size),
                                          temporary.filePath(QString("{jaw}-%1.stl").arg(size))))
            return 1;
        // RunSize stands on the left of the && so that the larger sizes still run after a smaller
        // one has failed.
        ok = RunSize(upperPath, lowerPath, rounds, stages) && ok;
    }
    return ok ? 0 : 1;
}
