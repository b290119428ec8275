// The live collision check while one tooth of a 28-tooth set-up (about 5,000 faces a
// tooth) is dragged along its arch into its neighbours: milliseconds per mouse move,
// against the bare grid intersection test of the dragged tooth with each tooth it can
// touch (its two neighbours), and the ratio of the two.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A closed ellipsoid of 2 x slices x (stacks - 1) faces.
void FillEllipsoid(GeometryObject& object, float rx, float ry, float rz, uint32_t stacks, uint32_t slices)
{
    const uint32_t vertexCount = 2 + (stacks - 1) * slices;
    const uint32_t faceCount = 2 * slices * (stacks - 1);
    object.CreateVertices(vertexCount);
    object.CreateFaces(faceCount);
    Mivo::Geometry::Vertex* v = object.GetVertices();
    const double pi = 3.14159265358979323846;
    v[0].position = Point(0, 0, rz);
    v[vertexCount - 1].position = Point(0, 0, -rz);
    for (uint32_t i = 1; i < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j) {
            const double t = pi * i / stacks, p = 2.0 * pi * j / slices;
            v[1 + (i - 1) * slices + j].position =
                Point(float(rx * std::sin(t) * std::cos(p)), float(ry * std::sin(t) * std::sin(p)),
                      float(rz * std::cos(t)));
        }
    Mivo::Geometry::Face* f = object.GetFaces();
    uint32_t n = 0;
    auto ring = [slices](uint32_t i, uint32_t j) { return 1 + (i - 1) * slices + (j % slices); };
    auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        f[n].a = a;
        f[n].b = b;
        f[n].c = c;
        f[n].flags = Mivo::Geometry::Face::SmoothFlag;
        ++n;
    };
    for (uint32_t j = 0; j < slices; ++j) {
        add(0, ring(1, j), ring(1, j + 1));
        add(vertexCount - 1, ring(stacks - 1, j + 1), ring(stacks - 1, j));
    }
    for (uint32_t i = 1; i + 1 < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j) {
            add(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            add(ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    object.CalculateNormals();
    object.UpdateBoundBox();
}

// Tooth k of a jaw on a parabola; neighbours overlap a little, as set-up teeth do.
Matrix ArchPlacement(int k, float z)
{
    const float x = (float(k) - 6.5f) * 7.0f;
    Matrix m;
    m.Translate(x, -0.012f * x * x, z);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    scene.GetParameters().detectCollisions = true;
    std::vector<GeometryObject*> teeth;
    int position[2] = {0, 0};
    for (int index = 0; index < 32; ++index) {
        // Indices 0-6 and 8-14 (upper), 16-22 and 24-30 (lower): 28 teeth without wisdom teeth.
        if (index % 8 == 7)
            continue;
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(index));
        FillEllipsoid(*tooth, 4.0f, 3.5f, 5.0f, 51, 50);
        const bool upper = index < 16;
        tooth->SetMatrix(ArchPlacement(position[upper ? 0 : 1]++, upper ? 6.0f : -6.0f));
        scene.AppendGeometryObject(tooth);
        teeth.push_back(tooth);
    }
    GeometryObject* dragged = teeth[3];
    const Matrix start = dragged->GetMatrix();
    std::printf("teeth %zu, faces per tooth %u\n", teeth.size(), dragged->GetFaceCount());

    // Neighbours the dragged tooth can touch: those whose placed boxes meet its own.
    std::vector<GeometryObject*> neighbours;
    for (GeometryObject* t : teeth) {
        if (t == dragged)
            continue;
        const Matrix a = scene.Jobs().GetFullObjectMatrix(dragged), b = scene.Jobs().GetFullObjectMatrix(t);
        Mivo::Math::BoundBox boxA = dragged->GetBoundBox(), boxB = t->GetBoundBox();
        boxA.InflateBoundBox(1.0f);
        if (Mivo::Math::BoundBoxesIntersect(boxA, a, boxB, b))
            neighbours.push_back(t);
    }
    std::printf("neighbours of the dragged tooth %zu\n", neighbours.size());

    const int moves = 400;
    auto placeAt = [&](int i) {
        // Back and forth by up to 1.5 mm along the arch, into one neighbour and the other.
        const float shift = 1.5f * float(std::sin(double(i) * 0.05));
        Matrix t;
        t.Translate(shift, 0.0f, 0.0f);
        t.Multiply(start);
        dragged->SetMatrix(t);
    };
    // Grids built once, as they are after the first move.
    scene.Picking().DetectCollisionsOfObject(dragged);

    QElapsedTimer timer;
    timer.start();
    int tinted = 0;
    for (int i = 0; i < moves; ++i) {
        placeAt(i);
        scene.Picking().DetectCollisionsOfObject(dragged);
        for (GeometryObject* t : neighbours)
            tinted += t->GetParameters().color.green < 0.5f ? 1 : 0;
    }
    const double liveMs = double(timer.nsecsElapsed()) / 1e6 / moves;

    timer.restart();
    int hits = 0;
    for (int i = 0; i < moves; ++i) {
        placeAt(i);
        for (GeometryObject* t : neighbours)
            hits += scene.ToothRelations().IsCollisionBetween(dragged, t) ? 1 : 0;
    }
    const double baselineMs = double(timer.nsecsElapsed()) / 1e6 / moves;

    std::printf("live check      %.3f ms per move (%d tinted neighbour moves)\n", liveMs, tinted);
    std::printf("grid tests only %.3f ms per move (%d colliding pairs)\n", baselineMs, hits);
    std::printf("ratio           %.2f\n", baselineMs > 0.0 ? liveMs / baselineMs : 0.0);
    return 0;
}
