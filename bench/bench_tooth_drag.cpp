// One move of a tooth drag (drag kind 10, Control held) in a 28-tooth set-up (about 5,000
// faces per tooth, collision colouring and the soft-tissue simulation on), as the 3D view
// calls it for every mouse move, against the bare Moveable translate of the same move. A
// mouse move is felt above about 30 ms.
#include "benchboxteeth.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"
#include "scene/registersceneparts.h"
#include "utils/modifierkeysstate.h"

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
    scene.GetParameters().segmentationStage = 5;
    scene.GetParameters().colourMapOn = true;
    scene.GetParameters().colourMapMode = 2;
    scene.GetParameters().detectCollisions = true;
    scene.GetParameters().simulateSoftTissueMovement = true;
    scene.initialNamedMatrix = 1000;
    scene.finalNamedMatrix = 1000;
    Mivo::Utils::GetModifierKeysState().control = true;
    Matrix view;
    view.Scale(0.02f, 0.02f, 0.02f);
    const int steps = 5000;
    const float dx = 0.0002f; // device units: 0.01 mm under this view

    const Mivo::Geometry::GeometryObjectParameters startState = dragged->GetParameters();
    scene.mouseState.dragKind = 10;
    scene.mouseState.dragIndex = dragged->GetType();
    scene.mouseState.dragAxis = 2;
    Point at(0.2f, 0.2f, 0.0f);
    auto t0 = std::chrono::steady_clock::now();
    scene.Picking().DragAppliance(view, at, at, Vector(0, 0, 0), true);
    for (int i = 1; i < steps; ++i) {
        const Point next(at.x + dx, at.y, at.z);
        scene.Picking().DragAppliance(view, at, next, Vector(0.01f, 0, 0), false);
        at = next;
    }
    const double handler = Milliseconds(std::chrono::steady_clock::now() - t0) / steps;
    const float handlerMoved = dragged->GetMatrix().GetTranslation().x;
    scene.Picking().FinishToolDrag();
    Mivo::History::HistoryManager::Instance().Clear();

    // The bare translate of the same moves, from the same start.
    dragged->GetParameters() = startState;
    t0 = std::chrono::steady_clock::now();
    for (int i = 1; i < steps; ++i)
        dragged->Translate(Vector(0.01f, 0, 0), false, nullptr, false);
    const double bare = Milliseconds(std::chrono::steady_clock::now() - t0) / (steps - 1);
    const float bareMoved = dragged->GetMatrix().GetTranslation().x;

    std::printf("faces per tooth %u, teeth %d\n", dragged->GetFaceCount(), k);
    // Both runs must have moved the tooth by the same distance, or the timing means nothing.
    std::printf("moved by the scene %.2f mm, by the bare translate %.2f mm\n", handlerMoved, bareMoved);
    std::printf("tooth drag move   %.4f ms per mouse move\n", handler);
    std::printf("bare translate    %.4f ms per mouse move\n", bare);
    std::printf("ratio %.2f\n", bare > 0.0 ? handler / bare : 0.0);
    return 0;
}
