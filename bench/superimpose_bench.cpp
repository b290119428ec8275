// Superimposing two jaws of about 300,000 triangles each (the moved jaw and its partner,
// both of the study's own range, so both move) against applying the same 4x4 matrix to
// their vertex arrays in a bare loop (the least any rigid move of the vertices can cost).
//   bench_superimpose [triangles per jaw] [rounds]
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesuperimposition.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A jaw-like horseshoe strip: a grid of columns x rows vertices, two triangles per cell.
GeometryObject* MakeJaw(Geometry& scene, int code, uint32_t triangles, float z)
{
    const uint32_t rows = 100;
    const uint32_t columns = std::max<uint32_t>(2, triangles / (2 * (rows - 1)) + 1);
    auto* jaw = new GeometryObject(&scene, false);
    jaw->SetTypeCode(code);
    if (!jaw->CreateVertices(columns * rows) || !jaw->CreateFaces(2 * (columns - 1) * (rows - 1))) {
        std::fprintf(stderr, "out of memory\n");
        std::exit(1);
    }
    Mivo::Geometry::Vertex* v = jaw->GetVertices();
    for (uint32_t c = 0; c < columns; ++c)
        for (uint32_t r = 0; r < rows; ++r) {
            const float t = 3.14159f * float(c) / float(columns - 1);
            const float radius = 25.0f + 10.0f * float(r) / float(rows - 1);
            v[c * rows + r].position =
                Point(radius * std::cos(t), radius * std::sin(t), z + 0.3f * std::sin(0.1f * r));
        }
    Mivo::Geometry::Face* f = jaw->GetFaces();
    uint32_t k = 0;
    for (uint32_t c = 0; c + 1 < columns; ++c)
        for (uint32_t r = 0; r + 1 < rows; ++r) {
            const uint32_t a = c * rows + r;
            f[k].a = a;
            f[k].b = a + rows;
            f[k++].c = a + 1;
            f[k].a = a + 1;
            f[k].b = a + rows;
            f[k++].c = a + rows + 1;
        }
    jaw->CalculateNormals();
    jaw->UpdateBoundBox();
    scene.AppendGeometryObject(jaw);
    return jaw;
}

void AddPairs(Geometry& scene, GeometryObject* jaw, const Matrix& move)
{
    const uint32_t n = jaw->GetVertexCount();
    for (uint32_t i : {0u, n / 3, (2 * n) / 3, n - 1}) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = jaw->GetVertices()[i].position;
        p.typeCode = jaw->GetType();
        p.faceIndex = 0;
        scene.Superimposition().AddSuperimpositionPoint(p);
        scene.Superimposition().AddSuperimpositionTargetPoint(p.point.Transform(move));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const uint32_t triangles = argc > 1 ? uint32_t(std::strtoul(argv[1], nullptr, 10)) : 300000u;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* upper = MakeJaw(scene, 0x0001, triangles, 0.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10001, triangles, -8.0f);
    Matrix move;
    move.Translate(0.5f, -0.25f, 0.1f);
    move.RotateZ(2.0f);

    // Baseline: the same matrix over both vertex arrays.
    double bare = 1e30;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (GeometryObject* jaw : {upper, lower}) {
            Mivo::Geometry::Vertex* v = jaw->GetVertices();
            for (uint32_t i = 0; i < jaw->GetVertexCount(); ++i)
                v[i].position = v[i].position.Transform(move);
        }
        bare = std::min(bare, timer.nsecsElapsed() / 1e6);
    }

    double superimpose = 1e30;
    for (int round = 0; round < rounds; ++round) {
        AddPairs(scene, upper, move);
        QElapsedTimer timer;
        timer.start();
        scene.Superimposition().Superimpose();
        superimpose = std::min(superimpose, timer.nsecsElapsed() / 1e6);
        // Keep the undo list from growing with every round.
        Mivo::History::HistoryManager::Instance().Clear();
    }
    std::printf("jaws: 2 x %u triangles (%u vertices each)\n", upper->GetFaceCount(),
                upper->GetVertexCount());
    std::printf("bare matrix loop: %.2f ms\n", bare);
    std::printf("Superimpose:      %.2f ms\n", superimpose);
    std::printf("ratio: %.2f\n", superimpose / bare);
    return 0;
}
