// The exact view box of two jaws of about 500,000 vertices each, which the view fit waits
// on after every open and every fit, against a bare loop of Point::Transform over the same
// vertices with the same matrices (the least any such box can cost).
//   bench_view_boundbox [vertices per jaw] [rounds]
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A jaw-like horseshoe of n vertices (no faces are needed for the box).
GeometryObject* MakeJaw(Geometry& scene, int code, uint32_t n, float z)
{
    auto* jaw = new GeometryObject(&scene, false);
    jaw->SetTypeCode(code);
    if (!jaw->CreateVertices(n)) {
        std::fprintf(stderr, "out of memory\n");
        std::exit(1);
    }
    Mivo::Geometry::Vertex* v = jaw->GetVertices();
    for (uint32_t i = 0; i < n; ++i) {
        const float t = 3.14159f * float(i % 1000) / 999.0f;
        const float r = 25.0f + 10.0f * float((i / 1000) % 50) / 49.0f;
        v[i].position = Point(r * std::cos(t), r * std::sin(t), z + float(i % 7));
    }
    jaw->UpdateBoundBox();
    scene.AppendGeometryObject(jaw);
    return jaw;
}

} // namespace

int main(int argc, char** argv)
{
    const uint32_t n = argc > 1 ? uint32_t(std::strtoul(argv[1], nullptr, 10)) : 500000u;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    Matrix turned;
    turned.RotateZ(90.0f);
    scene.GetParameters().sceneMatrix = turned;
    MakeJaw(scene, 0, n, 5.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10000, n, -15.0f);
    Matrix opened;
    opened.RotateX(10.0f);
    lower->SetMatrix(opened);
    Matrix view;
    view.Scale(0.02f, 0.02f, 0.02f);
    view.RotateX(-60.0f);

    // The scene's exact view box.
    int count = 0;
    double sink = 0.0;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        const Mivo::Math::BoundBox box = scene.Placement().GetExactViewBoundBoxOfTypeRange(0, -2, &count, view);
        sink += box.max.x - box.min.x;
    }
    const double scene_ms = double(timer.nsecsElapsed()) / 1e6 / rounds;

    // The bare loop: the same matrices, the same transforms, a min and max.
    timer.restart();
    for (int r = 0; r < rounds; ++r) {
        Point lo(1e30f, 1e30f, 1e30f);
        Point hi(-1e30f, -1e30f, -1e30f);
        for (GeometryObject* object : scene.GetGeometryObjects()) {
            Matrix m = view;
            m.Multiply(scene.Picking().GetGeometryObjectMatrix(object->GetType()));
            const Mivo::Geometry::Vertex* v = object->GetVertices();
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
                const Point p = v[i].position.Transform(m);
                lo = Point(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
                hi = Point(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
            }
        }
        sink += hi.x - lo.x;
    }
    const double bare_ms = double(timer.nsecsElapsed()) / 1e6 / rounds;

    std::printf("exact view box of 2 x %u vertices (%d objects): %.2f ms\n", n, count, scene_ms);
    std::printf("bare Point::Transform loop over the same vertices:  %.2f ms\n", bare_ms);
    std::printf("ratio scene / bare: %.2f   (checksum %.3f)\n", scene_ms / bare_ms, sink);
    return 0;
}
