// The aligner tooth distances of a 28-tooth set-up (about 5,000 faces a tooth) in 30 aligner
// steps under the platform's OpenGL (Mesa llvmpipe under Xvfb): seconds for the whole run,
// against the same adjacency and collision tests without the depth measure, and the ratio.
#include "arches/alignersdata.h"
#include "arches/alignerstoothdistancesobject.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGLWidget>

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
    // Two poles plus stacks - 1 rings of slices vertices. With 51 stacks and 50 slices that is 2 +
    // 50 * 50 = 2502 vertices and 2 * 50 * 50 = 5000 faces. The loops below must add exactly
    // faceCount faces, as add() does not check n against the allocated size.
    const uint32_t vertexCount = 2 + (stacks - 1) * slices;
    const uint32_t faceCount = 2 * slices * (stacks - 1);
    object.CreateVertices(vertexCount);
    object.CreateFaces(faceCount);
    Mivo::Geometry::Vertex* v = object.GetVertices();
    const double pi = 3.14159265358979323846;
    // The poles take the first and the last vertex, so ring i (1 to stacks - 1) starts at 1 + (i -
    // 1) * slices. The face indices below rely on this layout.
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
    // The modulo joins the last column to the first: for j + 1 == slices it gives column 0 again,
    // which closes the surface without doubled seam vertices.
    auto ring = [slices](uint32_t i, uint32_t j) { return 1 + (i - 1) * slices + (j % slices); };
    auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        f[n].a = a;
        f[n].b = b;
        f[n].c = c;
        f[n].flags = Mivo::Geometry::Face::SmoothFlag;
        ++n;
    };
    // The two caps, one triangle per slice at each pole. The bottom one takes its ring vertices in
    // the opposite order, so that both caps wind counter-clockwise seen from outside.
    for (uint32_t j = 0; j < slices; ++j) {
        add(0, ring(1, j), ring(1, j + 1));
        add(vertexCount - 1, ring(stacks - 1, j + 1), ring(stacks - 1, j));
    }
    // Each band between two neighbouring rings gives two triangles per slice. The last ring has no
    // ring below it, so 51 stacks make 49 bands: 4900 faces, and with the 100 of the caps 5000.
    for (uint32_t i = 1; i + 1 < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j) {
            add(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            add(ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    // Called only now because normals and bounds follow from the finished positions and faces.
    object.CalculateNormals();
    object.UpdateBoundBox();
}

// Tooth k of a jaw on a parabola at the fraction f of its way from spaced out (1) to
// closed up with a little overlap (0).
Matrix ArchPlacement(int k, float z, float f)
{
    // The ellipsoids are 8 wide in x (rx is 4). The two middle teeth, k = 6 and 7, lie at x = -4
    // and 4 for f = 1 and just touch; for f = 0 they lie at -3.5 and 3.5 and overlap by 1.
    const float spacing = 7.0f + 1.0f * f;
    // Centres the 14 teeth of a jaw (k from 0 to 13) on x = 0. The first one goes from x = -52, y
    // = -32.4 at f = 1 to x = -45.5, y = -24.8 at f = 0.
    const float x = (float(k) - 6.5f) * spacing;
    Matrix m;
    m.Translate(x, -0.012f * x * x, z);
    return m;
}

// Puts a bracket with hand-set geometry on the tooth: four plane points and two mid points on the
// z axis, the second at z = 5, the pole of the ellipsoid made in main. The scene's table gets the
// raw pointer and nothing here deletes it.
void AddBracket(Geometry& scene, int index)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 1), Point(0, -1, 0)};
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
    bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
    // Set after both mid points, so that the flag describes points that are really there.
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The collision tests run under OpenGL, which needs a current context on this thread. The
    // widget in turn needs the QApplication made before it and has to live until the last test.
    QGLWidget context;
    context.makeCurrent();
    constexpr int kSteps = 30;
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    std::vector<GeometryObject*> teeth;
    // Counts the teeth placed so far in the upper and the lower jaw. The index itself cannot serve
    // as the place in the arch, because it has gaps where the third molars are left out.
    int position[2] = {0, 0};
    for (int index = 0; index < 32; ++index) {
        // Leaves out 7, 15, 23 and 31, the last tooth of each quadrant, so 28 of the 32 remain.
        if (index % 8 == 7)
            continue;
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(index));
        FillEllipsoid(*tooth, 4.0f, 3.5f, 5.0f, 51, 50);
        const bool upper = index < 16;
        const int k = position[upper ? 0 : 1]++;
        // Dividing by kSteps - 1 makes both ends exact: step 0 gets f = 1 and step 29 gets f = 0.
        // The teeth therefore close up evenly over the steps.
        for (int s = 0; s < kSteps; ++s)
            tooth->GetParameters().stepMatrices[s] =
                ArchPlacement(k, upper ? 6.0f : -6.0f, 1.0f - float(s) / float(kSteps - 1));
        tooth->SetMatrix(tooth->GetParameters().stepMatrices[kSteps - 1]);
        AddBracket(scene, index);
        scene.AppendGeometryObject(tooth);
        teeth.push_back(tooth);
    }
    // The worker below is handed nothing but the scene, so the step entries of both jaws have to
    // be in it before the run, like the step matrices.
    for (int s = 0; s < kSteps; ++s) {
        Mivo::Arches::ItemsOf(scene).alignersData.upperPositions[uint32_t(s)] = L"u";
        Mivo::Arches::ItemsOf(scene).alignersData.lowerPositions[uint32_t(s)] = L"l";
    }
    std::printf("teeth %zu, faces per tooth %u, steps %d\n", teeth.size(), teeth[0]->GetFaceCount(), kSteps);

    // Grids built once, as they are after the first collision test.
    for (GeometryObject* t : teeth)
        t->UpdateBoundBoxGrid();

    QElapsedTimer timer;
    timer.start();
    Mivo::Components::AlignersToothDistancesObject worker(&scene);
    worker.calculateAlignersDistances();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Counted after the clock was read, so the walk over the stored rows is not part of the time.
    size_t pairs = 0;
    for (const auto& row : Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances)
        pairs += row.distances.size();

    // The same walk with the adjacency and the collision tests only.
    scene.Placement().alignerStepsOn = 1;
    scene.initialNamedMatrix = 1000;
    // Restarted after the scene has been switched to the aligner steps, so the baseline covers the
    // walk alone.
    timer.restart();
    // Counts visits, not distinct pairs: two teeth that list each other as neighbours are tested
    // from both sides. The figure is thus not directly comparable with the stored pairs.
    size_t hits = 0;
    for (int s = 0; s < kSteps; ++s) {
        scene.Placement().commonAlignerStep = s;
        for (GeometryObject* t : teeth)
            for (int32_t code : scene.ToothRelations().GetAdjacentTeeth(t->GetType()))
                hits +=
                    scene.ToothRelations().IsCollisionBetween(scene.GetGeometryObjectOfType(code), t) ? 1 : 0;
    }
    const double baseline = double(timer.nsecsElapsed()) / 1e9;

    std::printf("aligner distances        %.3f s (%zu stored pairs)\n", seconds, pairs);
    std::printf("collision tests only     %.3f s (%zu colliding visits)\n", baseline, hits);
    std::printf("ratio                    %.2f\n", baseline > 0.0 ? seconds / baseline : 0.0);
    return 0;
}
