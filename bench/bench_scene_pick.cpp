// The scene's mesh pick per mouse move on a generated lower jaw of about a million
// vertices with the section on (bases hidden, left side hidden): the section filter, the
// panel and visibility tests and the object walk of Geometry::PickGeometryObjectPoint,
// against the bare GeometryObject::PickPoint of the same jaw on the same rays in the same
// run. Picks run on every mouse move, so the filter must add little to the mesh search.
//   bench_scene_pick [moves] [grid side]
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenepicking.h"
#include "math/geometryobjectpoint.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A horseshoe of side x side vertices: the arch runs along u, the crown surface across v,
// with cusps along the arch; two triangles per grid cell.
bool MakeJaw(GeometryObject& jaw, int side)
{
    const uint32_t n = uint32_t(side);
    if (!jaw.CreateVertices(n * n) || !jaw.CreateFaces(2 * (n - 1) * (n - 1)))
        return false;
    const double pi = 3.14159265358979323846;
    for (uint32_t i = 0; i < n; ++i) {
        const double u = double(i) / (n - 1);
        const double theta = pi * 1.2 * (u - 0.5);
        for (uint32_t j = 0; j < n; ++j) {
            const double v = double(j) / (n - 1);
            const double r = 20.0 + 12.0 * v;
            const double crown = std::sin(pi * v);
            const double z = 10.0 * crown + 1.5 * std::sin(60.0 * u) * crown * crown;
            jaw.GetVertices()[i * n + j].position =
                Point(float(r * std::sin(theta)), float(r * std::cos(theta)), float(z));
        }
    }
    Mivo::Geometry::Face* f = jaw.GetFaces();
    uint32_t k = 0;
    for (uint32_t i = 0; i + 1 < n; ++i) {
        for (uint32_t j = 0; j + 1 < n; ++j) {
            const uint32_t a = i * n + j;
            f[k].a = a;
            f[k].b = a + n;
            f[k].c = a + 1;
            f[k++].flags = 1;
            f[k].a = a + 1;
            f[k].b = a + n;
            f[k].c = a + n + 1;
            f[k++].flags = 1;
        }
    }
    jaw.CalculateNormals();
    jaw.UpdateBoundBox();
    return true;
}

struct Timing
{
    double median = 0.0;
    double p95 = 0.0;
};

Timing Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    Timing t;
    t.median = times[times.size() / 2];
    t.p95 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.95))];
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int side = argc > 2 ? std::max(10, std::atoi(argv[2])) : 1000;

    Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* jaw = scene.AddGeometryObject(0x10000, L"Mandible");
    if (!jaw || !MakeJaw(*jaw, side)) {
        std::fprintf(stderr, "cannot make the jaw\n");
        return 1;
    }
    if (!jaw->PreparePickTree()) {
        std::fprintf(stderr, "no pick tree\n");
        return 1;
    }
    std::printf("jaw: %u vertices, %u faces\n", jaw->GetVertexCount(), jaw->GetFaceCount());
    // The section: bases hidden (the middle band of the height) and the left side hidden.
    scene.GetParameters().hideBases = true;
    scene.GetParameters().hiddenSide = 2;

    // An orthographic view from above and in front, as the models are usually looked at.
    Matrix view;
    view.Scale(0.03f, 0.03f, -0.01f);
    view.RotateX(-35.0f);
    // The bare pick's frame is the one the scene composes for the jaw.
    Matrix objectView = view;
    objectView.Multiply(Mivo::Geometry::GeometryObjectIndirectMatrix(&scene, 255).GetObjectMatrix(jaw));
    objectView.Multiply(scene.GetSceneMatrix());

    // The pointer sweeps along the arch and back across the crowns.
    std::vector<Point> pointer;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < moves; ++i) {
        const double s = double(i) / moves;
        const double along = s < 0.5 ? 2.0 * s : 2.0 - 2.0 * s;
        const double theta = pi * 1.2 * (along - 0.5);
        const double r = 20.0 + 12.0 * (0.2 + 0.6 * std::fabs(std::sin(17.0 * s)));
        const Point onJaw(float(r * std::sin(theta)), float(r * std::cos(theta)), 8.0f);
        pointer.push_back(onJaw.Transform(view));
    }

    QElapsedTimer timer;
    std::vector<double> sceneTimes;
    std::vector<double> bareTimes;
    int sceneHits = 0;
    int bareHits = 0;
    int filtered = 0;
    int differences = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < moves; ++i) {
            const Point& p = pointer[size_t(i)];
            GeometryObjectPoint sceneHit;
            timer.start();
            const bool sceneFound = scene.Picking().PickGeometryObjectPoint(p.x, p.y, view, &sceneHit, 0, -2);
            const double sceneMs = double(timer.nsecsElapsed()) / 1e6;

            GeometryObjectPoint bareHit;
            float depth = 10000.0f;
            timer.start();
            const bool bareFound = jaw->PickPoint(p.x, p.y, &depth, objectView, bareHit, nullptr);
            const double bareMs = double(timer.nsecsElapsed()) / 1e6;
            if (round == 0)
                continue; // warm-up
            sceneTimes.push_back(sceneMs);
            bareTimes.push_back(bareMs);
            sceneHits += sceneFound ? 1 : 0;
            bareHits += bareFound ? 1 : 0;
            // Where the section lets the nearest point through, both must give it.
            if (bareFound && scene.Picking().IsPointPickable(bareHit.point.Transform(objectView), view)) {
                if (!sceneFound || sceneHit.faceIndex != bareHit.faceIndex)
                    ++differences;
            } else if (bareFound) {
                ++filtered;
            }
        }
    }
    const Timing sceneTiming = Summarise(sceneTimes);
    const Timing bareTiming = Summarise(bareTimes);
    std::printf("scene pick (section on): median %.4f ms, 95th percentile %.4f ms (%d moves, %d hits)\n",
                sceneTiming.median, sceneTiming.p95, moves, sceneHits);
    std::printf(
        "bare mesh pick:          median %.4f ms, 95th percentile %.4f ms (%d hits, %d nearest points "
        "cut away by the section)\n",
        bareTiming.median, bareTiming.p95, bareHits, filtered);
    std::printf("ratio scene / bare (median): %.3f; 95th percentile: %.3f; %d answers differ where the "
                "section keeps the nearest point\n",
                sceneTiming.median / bareTiming.median, sceneTiming.p95 / bareTiming.p95, differences);
    return differences == 0 ? 0 : 1;
}
