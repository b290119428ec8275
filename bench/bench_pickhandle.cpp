// The hover test of the scene's handles on every mouse move over a set-up of 28 box teeth
// (about 5,000 faces each) with the brackets panel shown, where the handle search ray-casts
// every visible mesh before it asks the bracket being edited: milliseconds per mouse move
// of Geometry::PickHandle against bare GeometryObject::PickPoint calls on the same meshes,
// matrices and pointer positions in the same run, and their ratio. The hover runs on every
// move without a button, so it must cost little more than the mesh search itself.
//   bench_pickhandle [moves] [rounds]
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "benchboxteeth.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenepicking.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    int count = 0;
    BenchBoxTeeth::AddSetup(scene, &count);
    scene.SetUpperLowerVisible(true, true);
    // The brackets panel: the bracket of tooth 11 is the one being edited.
    scene.ipaTabVisible = 1;
    scene.GetParameters().activeBracketTooth = 0;

    // The whole set-up in view, looked at from above.
    Matrix view;
    view.Scale(1.0f / 70.0f, 1.0f / 70.0f, 1.0f / 70.0f);

    // Pointer positions of a sweep across the arch and over the gaps between the teeth.
    std::vector<std::pair<float, float>> pointer;
    for (int i = 0; i < moves; ++i) {
        const float t = float(i) / float(moves);
        pointer.emplace_back(-0.95f + 1.9f * t, 0.3f * float((i * 7) % 11 - 5) / 5.0f);
    }

    // The matrices the handle search uses for each mesh.
    const Mivo::Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    std::vector<Matrix> matrices;
    for (GeometryObject* object : scene.GetGeometryObjects()) {
        Matrix m = view;
        m.Multiply(indirect.GetObjectMatrix(object));
        m.Multiply(scene.GetSceneMatrix());
        matrices.push_back(m);
    }

    std::vector<double> handleTimes;
    std::vector<double> bareTimes;
    int handleHits = 0;
    int bareHits = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const auto& p : pointer)
            handleHits += scene.Picking().PickHandle(p.first, p.second, view, 1200, 800, true) ? 1 : 0;
        handleTimes.push_back(double(timer.nsecsElapsed()) / 1e6 / moves);

        timer.restart();
        for (const auto& p : pointer) {
            float nearest = 10000.0f;
            bool hit = false;
            const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
            for (size_t k = 0; k < objects.size(); ++k) {
                GeometryObjectPoint found;
                hit = objects[k]->PickPoint(p.first, p.second, &nearest, matrices[k], found, nullptr) || hit;
            }
            bareHits += hit ? 1 : 0;
        }
        bareTimes.push_back(double(timer.nsecsElapsed()) / 1e6 / moves);
    }

    const double handle = Median(handleTimes);
    const double bare = Median(bareTimes);
    std::printf("teeth %d, faces per tooth %u, moves %d, rounds %d\n", count,
                scene.GetGeometryObjects().front()->GetFaceCount(), moves, rounds);
    std::printf("PickHandle (hover)    %8.3f ms per move (%d answers)\n", handle, handleHits);
    std::printf("bare PickPoint calls  %8.3f ms per move (%d mesh hits)\n", bare, bareHits);
    std::printf("ratio                 %8.2f\n", bare > 0.0 ? handle / bare : 0.0);
    return 0;
}
