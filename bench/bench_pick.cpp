// Pick latency per mouse move on a jaw of about a million vertices: one PickPoint per
// move along a path across the jaw, as the view does while the pointer moves in a
// picking mode, against the scan of every face in the same run (which must give the same
// answers) and against a plain median-split box tree cast of the same view lines in double
// precision (the peer: every answer must be its nearest hit, ties within 1e-6 mm aside).
// Prints the median, the 95th percentile, the search tree's build (done by the
// jaw import on its worker, or by the first pick on a jaw read from a study file) and the
// first move after the jaw is then placed (the tree built before the placement).
//   bench_pick [jaw.stl] [moves]
// Without a file the sample-jaw generator writes a jaw of 2,000,000 triangles (about
// 1,000,000 vertices once the corners are merged).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ctime>
#include <vector>

#include "benchsupport.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "support/referenceraycast.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

using namespace ReferenceRayCast;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int moves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    if (path.isEmpty()) {
        path = temporary.filePath("upper_2m.stl");
        if (!BenchSupport::MakeSampleJaws("upper", 2000000, path))
            return 1;
    }

    GeometryObject jaw(nullptr, false);
    jaw.SetTypeCode(0);
    if (!BenchSupport::ReadStlCorners(path, jaw, true)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    jaw.MergeDuplicateVertices();
    jaw.UpdateBoundBox();
    const Mivo::Math::BoundBox box = jaw.GetBoundBox();
    std::printf("jaw: %u vertices, %u faces\n", jaw.GetVertexCount(), jaw.GetFaceCount());

    // The jaw import builds the search tree on its worker; a jaw read from a study file gets
    // it at its first pick, which then costs about this much more on the GUI thread. It is
    // built before the jaw is placed, as in the program, where a jaw is picked, then moved.
    QElapsedTimer buildTimer;
    const double buildCpuStart = BenchSupport::ThreadCpuMs();
    buildTimer.start();
    if (!jaw.PreparePickTree()) {
        std::fprintf(stderr, "no pick tree\n");
        return 1;
    }
    const double buildMs = double(buildTimer.nsecsElapsed()) / 1e6;
    const double buildCpu = BenchSupport::ThreadCpuMs() - buildCpuStart;

    // A tilted view from the front and above, and the jaw placed as the scene does it: its
    // matrix set and its box recomputed. No array changes, so the tree must stay as it was
    // without a look at the mesh.
    Matrix view;
    view.RotateX(-60.0f);
    view.RotateY(12.0f);
    Matrix placement;
    placement.Translate(4.0f, -3.0f, 2.0f);
    placement.RotateZ(10.0f);
    QElapsedTimer placeTimer;
    placeTimer.start();
    jaw.SetMatrix(placement);
    jaw.UpdateBoundBox();
    const double placeMs = double(placeTimer.nsecsElapsed()) / 1e6;
    const uint64_t checksBefore = jaw.GetPickTreeMeshChecks();
    Matrix frame = view;
    frame.Multiply(jaw.GetCurrentMatrix());

    // The pointer sweeps across the arch and back in view coordinates.
    std::vector<Point> pointer;
    for (int i = 0; i < moves; ++i) {
        const float s = float(i) / float(moves);
        const float along = s < 0.5f ? 2.0f * s : 2.0f - 2.0f * s;
        const Point p(box.min.x + (box.max.x - box.min.x) * along,
                      box.min.y + (box.max.y - box.min.y) * (0.3f + 0.4f * s),
                      (box.min.z + box.max.z) * 0.5f);
        pointer.push_back(p.Transform(frame));
    }

    std::vector<double> times;
    times.reserve(size_t(moves));
    int hits = 0;
    std::vector<Mivo::Math::GeometryObjectPoint> answers(static_cast<size_t>(moves));
    std::vector<float> depths(static_cast<size_t>(moves));
    std::vector<char> foundAt(static_cast<size_t>(moves), 0);
    QElapsedTimer timer;
    double firstCpu = 0.0;
    for (int i = 0; i < moves; ++i) {
        float depth = 10000.0f;
        Mivo::Math::GeometryObjectPoint hit;
        const double cpuStart = BenchSupport::ThreadCpuMs();
        timer.start();
        const bool found =
            jaw.PickPoint(pointer[size_t(i)].x, pointer[size_t(i)].y, &depth, view, hit, nullptr);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (i == 0)
            firstCpu = BenchSupport::ThreadCpuMs() - cpuStart;
        hits += found ? 1 : 0;
        foundAt[size_t(i)] = found ? 1 : 0;
        answers[size_t(i)] = found ? hit : Mivo::Math::GeometryObjectPoint();
        depths[size_t(i)] = depth;
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.95))];

    // More placements, each followed by one pick at the middle of the sweep: the median of
    // these first picks.
    std::vector<double> afterPlacement;
    uint64_t placementChecks = jaw.GetPickTreeMeshChecks();
    for (int k = 1; k <= 21; ++k) {
        Matrix moved = placement;
        moved.Translate(0.1f * float(k), 0.0f, 0.0f);
        moved.RotateZ(0.5f * float(k));
        jaw.SetMatrix(moved);
        jaw.UpdateBoundBox();
        Matrix movedFrame = view;
        movedFrame.Multiply(jaw.GetCurrentMatrix());
        const Point at = box.GetBoundBoxCenter().Transform(movedFrame);
        float depth = 10000.0f;
        Mivo::Math::GeometryObjectPoint hit;
        timer.start();
        jaw.PickPoint(at.x, at.y, &depth, view, hit, nullptr);
        afterPlacement.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    placementChecks = jaw.GetPickTreeMeshChecks() - placementChecks;
    jaw.SetMatrix(placement);
    jaw.UpdateBoundBox();
    std::sort(afterPlacement.begin(), afterPlacement.end());
    const double firstAfterPlacement = afterPlacement[afterPlacement.size() / 2];

    // Baseline in the same run: the scan of every vertex and face, on every 20th move; its
    // answers must be the same to the bit.
    std::vector<double> scanTimes;
    int differences = 0;
    for (int i = 0; i < moves; i += 20) {
        float depth = 10000.0f;
        Mivo::Math::GeometryObjectPoint hit;
        timer.start();
        const bool found =
            jaw.FindLowestHitByScan(pointer[size_t(i)].x, pointer[size_t(i)].y, depth, frame, hit, nullptr);
        scanTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (std::memcmp(&depth, &depths[size_t(i)], sizeof depth) != 0 ||
            (found && (hit.faceIndex != answers[size_t(i)].faceIndex ||
                       std::memcmp(&hit.point, &answers[size_t(i)].point, sizeof hit.point) != 0)))
            ++differences;
    }
    std::sort(scanTimes.begin(), scanTimes.end());
    const double scanMedian = scanTimes[scanTimes.size() / 2];

    // The peer: a median-split box tree over the same triangles, cast along the same lines.
    std::vector<RefTriangle> tris;
    for (uint32_t i = 0; i < jaw.GetFaceCount(); ++i) {
        const auto& f = jaw.GetFaces()[i];
        RefTriangle t;
        t.face = i;
        const Point* p[3] = {&jaw.GetVertices()[f.a].position, &jaw.GetVertices()[f.b].position,
                             &jaw.GetVertices()[f.c].position};
        double* out[3] = {t.a, t.b, t.c};
        for (int c = 0; c < 3; ++c)
            out[c][0] = p[c]->x, out[c][1] = p[c]->y, out[c][2] = p[c]->z;
        for (int k = 0; k < 3; ++k) {
            t.low[k] = std::min({t.a[k], t.b[k], t.c[k]});
            t.high[k] = std::max({t.a[k], t.b[k], t.c[k]});
            t.centre[k] = 0.5 * (t.low[k] + t.high[k]);
        }
        tris.push_back(t);
    }
    timer.start();
    RefTree reference(tris);
    reference.Index();
    const double peerBuild = double(timer.nsecsElapsed()) / 1e6;
    std::vector<double> peerTimes;
    int exactDifferences = 0;
    for (int i = 0; i < moves; ++i) {
        RefRay ray;
        double t = 0.0;
        uint32_t face = 0;
        timer.start();
        const bool ok = RefLine(frame, pointer[size_t(i)].x, pointer[size_t(i)].y, ray);
        const bool found = ok && reference.Nearest(ray, -std::numeric_limits<double>::infinity(), t, face);
        peerTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        const bool picked = foundAt[size_t(i)] != 0;
        bool same = found == picked;
        if (same && found && face != answers[size_t(i)].faceIndex) {
            const double length = std::sqrt(ray.d[0] * ray.d[0] + ray.d[1] * ray.d[1] + ray.d[2] * ray.d[2]);
            same = std::fabs(RefPlaneHit(ray, reference.Triangle(answers[size_t(i)].faceIndex)) - t) * length <= 1e-6;
        }
        exactDifferences += same ? 0 : 1;
    }
    std::sort(peerTimes.begin(), peerTimes.end());
    const double peerMedian = peerTimes[peerTimes.size() / 2];

    std::printf(
        "pick per mouse move: median %.4f ms, 95th percentile %.4f ms, worst %.2f ms (%d moves, %d hits)\n",
        median, p95, times.back(), moves, hits);
    std::printf(
        "search tree built as the import does (on its worker): %.2f ms wall, %.2f ms cpu of this thread\n",
        buildMs, buildCpu);
    std::printf("placement (matrix and box) %.2f ms; first move after it: %.4f ms wall, %.4f ms cpu, "
                "%llu passes over the mesh\n",
                placeMs, first, firstCpu, static_cast<unsigned long long>(jaw.GetPickTreeMeshChecks() - checksBefore - placementChecks));
    std::printf("first pick after each of %zu more placements: median %.4f ms, worst %.4f ms, %llu passes over "
                "the mesh\n",
                afterPlacement.size(), firstAfterPlacement, afterPlacement.back(),
                static_cast<unsigned long long>(placementChecks));
    std::printf("scan of every face (baseline): median %.2f ms over %zu moves; %d answers differ\n",
                scanMedian, scanTimes.size(), differences);
    std::printf("median-split box tree cast (peer): built in %.1f ms, median %.4f ms per move; %d of %d answers "
                "differ from its nearest hit\n",
                peerBuild, peerMedian, exactDifferences, moves);
    std::printf("RATIO pick/median-split-BVH-cast %.2f; goals: median <= 0.01 ms %s, first move after a placement <= 0.1 ms %s, "
                "exact on every move %s\n",
                median / peerMedian, median <= 0.01 ? "met" : "MISSED", std::max(first, firstAfterPlacement) <= 0.1 ? "met" : "MISSED",
                exactDifferences == 0 ? "met" : "MISSED");
    return differences == 0 && exactDifferences == 0 ? 0 : 1;
}
