// One drag step of a tooth in a 28-tooth set-up (about 5,000 faces per tooth, collision
// colouring on), as the 3D view calls it for every mouse move, against the bare Moveable
// drag of the same step. A mouse move is felt above about 30 ms.
#include "benchboxteeth.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"
#include "scene/registersceneparts.h"

#include <chrono>
#include <cstdio>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

using BenchBoxTeeth::AddTooth;
using BenchBoxTeeth::Milliseconds;

int main()
{
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    int k = 0;
    GeometryObject* dragged = BenchBoxTeeth::AddSetup(scene, &k);
    scene.Picking().SelectObject(dragged->GetType());
    scene.GetParameters().moveEnabled = true;
    scene.GetParameters().colourMapOn = true;
    scene.GetParameters().colourMapMode = 2;
    scene.initialNamedMatrix = 1000;
    scene.finalNamedMatrix = 1000;
    scene.Placement().objectsMoveEnabled = 1;
    Matrix view;
    view.Scale(0.02f, 0.02f, 0.02f);
    const Point start((8.5f + 10.0f) * 0.02f, 9.0f * 0.02f, 0.0f);
    const int steps = 20000;

    const Mivo::Geometry::GeometryObjectParameters startState = dragged->GetParameters();
    // The scene's handler: the press record, the first recording move, then plain moves.
    scene.Placement().RecordItemPositions(dragged->GetType());
    auto t0 = std::chrono::steady_clock::now();
    scene.Placement().MoveSelectionWithMouse(view, start, Point(0.01f, 0, 0), true);
    for (int i = 1; i < steps; ++i)
        scene.Placement().MoveSelectionWithMouse(view, start, Point(0.01f, 0, 0), false);
    const double handler = Milliseconds(std::chrono::steady_clock::now() - t0) / steps;
    const float handlerMoved = dragged->GetMatrix().GetTranslation().x;
    scene.Placement().EndSelectionDrag();
    Mivo::History::HistoryManager::Instance().Clear();

    // The bare item drag of the same steps, from the same start.
    dragged->GetParameters() = startState;
    dragged->Move(scene.Picking().SceneView(view), start, false);
    t0 = std::chrono::steady_clock::now();
    dragged->DragTranslate(scene.Picking().SceneView(view), start, Vector(0.01f, 0, 0), true, nullptr, false);
    for (int i = 1; i < steps; ++i)
        dragged->DragTranslate(scene.Picking().SceneView(view), start, Vector(0.01f, 0, 0), false, nullptr, false);
    const double bare = Milliseconds(std::chrono::steady_clock::now() - t0) / steps;
    const float bareMoved = dragged->GetMatrix().GetTranslation().x;
    Mivo::History::HistoryManager::Instance().Clear();

    std::printf("faces per tooth %u, teeth %d\n", dragged->GetFaceCount(), k);
    // Both runs must have moved the tooth by the same distance, or the timing means nothing.
    std::printf("moved by the scene %.2f mm, by the bare drag %.2f mm\n", handlerMoved, bareMoved);
    std::printf("scene drag step  %.4f ms per mouse move\n", handler);
    std::printf("bare item drag   %.4f ms per mouse move\n", bare);
    std::printf("ratio %.2f\n", bare > 0.0 ? handler / bare : 0.0);
    return 0;
}
