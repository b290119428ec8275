// One move of a tooth drag (drag kind 10, Control held) in a 28-tooth set-up (about 5,000
// faces per tooth, collision colouring and the soft-tissue simulation on), as the 3D view
// calls it for every mouse move, against the bare Moveable translate of the same move. A
// mouse move is felt above about 30 ms.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"
#include "utils/modifierkeysstate.h"

#include <chrono>
#include <cstdio>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A closed box cut into n x n squares per side (12 n^2 faces), at (x, y).
GeometryObject* AddTooth(Geometry& scene, int code, float x, float y, int n)
{
    auto* tooth = new GeometryObject(&scene, false);
    tooth->SetTypeCode(code);
    std::vector<Point> points;
    std::vector<uint32_t> faces;
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const float fixed = (side % 2) ? 4.0f : -4.0f;
        const uint32_t base = static_cast<uint32_t>(points.size());
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                float c[3];
                c[axis] = fixed;
                c[(axis + 1) % 3] = -4.0f + 8.0f * i / n;
                c[(axis + 2) % 3] = -4.0f + 8.0f * j / n;
                points.emplace_back(c[0] + x, c[1] + y, c[2]);
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const uint32_t a = base + uint32_t(i * (n + 1) + j);
                const uint32_t b = a + uint32_t(n + 1);
                faces.insert(faces.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
    }
    tooth->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        tooth->GetVertices()[i].position = points[i];
    tooth->CreateFaces(static_cast<uint32_t>(faces.size() / 3));
    for (size_t f = 0; f < faces.size() / 3; ++f) {
        tooth->GetFaces()[f].a = faces[3 * f];
        tooth->GetFaces()[f].b = faces[3 * f + 1];
        tooth->GetFaces()[f].c = faces[3 * f + 2];
    }
    tooth->UpdateBoundBox();
    tooth->sagittalAxis = Vector(20, 0, 0);
    tooth->coronalAxis = Vector(0, 20, 0);
    tooth->axialAxis = Vector(0, 0, 20);
    tooth->GetParameters().centerPoints[0] = Point(x, y, 0.0f);
    tooth->GetParameters().centerPoints[1] = Point(x, y, 0.0f);
    scene.AppendGeometryObject(tooth);
    return tooth;
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main()
{
    Geometry scene(nullptr);
    GeometryObject* dragged = nullptr;
    int k = 0;
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (int quadrant = 0; quadrant < 2; ++quadrant) {
            for (int t = 1; t <= 7; ++t) {
                const int fdi = (jaw * 2 + quadrant + 1) * 10 + t;
                const int code = (fdi << 8) | (jaw ? 0x10000 : 0);
                GeometryObject* tooth =
                    AddTooth(scene, code, (quadrant ? -1.0f : 1.0f) * 8.5f * t, jaw ? -9.0f : 9.0f, 20);
                if (k++ == 0)
                    dragged = tooth;
            }
        }
    }
    scene.SelectObject(dragged->GetType());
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
    scene.DragAppliance(view, at, at, Vector(0, 0, 0), true);
    for (int i = 1; i < steps; ++i) {
        const Point next(at.x + dx, at.y, at.z);
        scene.DragAppliance(view, at, next, Vector(0.01f, 0, 0), false);
        at = next;
    }
    const double handler = Milliseconds(std::chrono::steady_clock::now() - t0) / steps;
    const float handlerMoved = dragged->GetMatrix().GetTranslation().x;
    scene.FinishToolDrag();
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
