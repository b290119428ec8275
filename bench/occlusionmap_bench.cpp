// The occlusion map of two generated jaws of about 150,000 vertices each, and its update
// after one tooth of about 10,000 vertices moved, against scipy's cKDTree
// query_ball_point (r = 1.5) over the same world positions, timed inside Python.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace Mivo;

namespace {

void HeightField(Geometry::GeometryObject* object, int n, float s, bool up, float lift, float phase)
{
    object->CreateVertices(uint32_t(n * n));
    object->CreateFaces(uint32_t(2 * (n - 1) * (n - 1)));
    const float half = s * float(n - 1) * 0.5f;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = float(i) * s - half, y = float(j) * s - half;
            const float z = lift + (up ? 0.5f : -0.5f) * std::sin(x * 0.4f + phase) * std::sin(y * 0.3f);
            object->GetVertices()[j * n + i].position = Math::Point(x, y, z);
        }
    Geometry::Face* f = object->GetFaces();
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const uint32_t p00 = uint32_t(j * n + i), p10 = p00 + 1, p01 = p00 + uint32_t(n), p11 = p01 + 1;
            const uint32_t tris[2][3] = {{p00, p10, p11}, {p00, p11, p01}};
            for (const auto& t : tris) {
                f->a = t[0];
                f->b = up ? t[1] : t[2];
                f->c = up ? t[2] : t[1];
                f->flags = Geometry::Face::SmoothFlag;
                ++f;
            }
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

// Seconds scipy needs to build the trees and query every vertex of a against b and of
// b against a; negative when Python cannot run.
double ScipySeconds(Geometry::Geometry& scene, Geometry::GeometryObject* a, Geometry::GeometryObject* b,
                    const QString& dir)
{
    QByteArray bytes;
    for (Geometry::GeometryObject* o : {a, b}) {
        const int32_t n = int32_t(o->GetVertexCount());
        bytes.append(reinterpret_cast<const char*>(&n), 4);
        const Math::Matrix m = scene.GetFullObjectMatrix(o);
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i) {
            const Math::Point p = o->GetVertices()[i].position.Transform(m);
            bytes.append(reinterpret_cast<const char*>(&p.x), 12);
        }
    }
    QFile file(dir + "/p.bin");
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    const char* script = R"(
import sys, time, struct, numpy as np
from scipy.spatial import cKDTree
d = open(sys.argv[1], 'rb').read()
na = struct.unpack_from('<i', d, 0)[0]
a = np.frombuffer(d, '<f4', na * 3, 4).reshape(-1, 3)
nb = struct.unpack_from('<i', d, 4 + na * 12)[0]
b = np.frombuffer(d, '<f4', nb * 3, 8 + na * 12).reshape(-1, 3)
t = time.perf_counter()
cKDTree(b).query_ball_point(a, r=1.5)
cKDTree(a).query_ball_point(b, r=1.5)
print(time.perf_counter() - t)
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, dir + "/p.bin"});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1.0;
    return python.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Geometry::Geometry scene(nullptr);
    auto* upper = new Geometry::GeometryObject(&scene, false);
    auto* lower = new Geometry::GeometryObject(&scene, false);
    auto* tooth = new Geometry::GeometryObject(&scene, false);
    upper->SetTypeCode(0);
    lower->SetTypeCode(0x10000);
    tooth->SetTypeCode(0x0B00);
    HeightField(upper, 388, 0.15f, true, 0.3f, 0.0f); // 150,544 vertices
    HeightField(lower, 388, 0.15f, false, -0.3f, 1.0f);
    HeightField(tooth, 100, 0.1f, true, 0.35f, 2.0f); // 10,000 vertices
    scene.AppendGeometryObject(upper);
    scene.AppendGeometryObject(lower);
    scene.AppendGeometryObject(tooth);

    QElapsedTimer timer;
    timer.start();
    scene.ThreadCalculateOcclusion(); // includes the first grid builds
    const double first = timer.nsecsElapsed() * 1e-9;
    timer.restart();
    scene.ThreadCalculateOcclusion();
    const double full = timer.nsecsElapsed() * 1e-9;

    Math::Matrix moved;
    moved.Translate(0.4f, 0.2f, -0.1f);
    tooth->SetMatrix(moved);
    scene.changedObjects = {0x0B00};
    timer.restart();
    scene.UpdateOcclusionOfChangedObjects();
    const double update = timer.nsecsElapsed() * 1e-9;

    const double scipyFull = ScipySeconds(scene, upper, lower, dir.path());
    const double scipyTooth = ScipySeconds(scene, tooth, lower, dir.path());
    std::printf("occlusion map, jaws of %u and %u vertices, tooth of %u\n", upper->GetVertexCount(),
                lower->GetVertexCount(), tooth->GetVertexCount());
    std::printf("  first map (grids built): %.3f s\n", first);
    std::printf("  full map:                %.3f s\n", full);
    std::printf("  update after tooth move: %.3f s\n", update);
    if (scipyFull > 0 && scipyTooth > 0) {
        std::printf("  scipy cKDTree query_ball_point, jaws both ways: %.3f s (ratio ours/scipy %.2f)\n",
                    scipyFull, full / scipyFull);
        std::printf("  scipy cKDTree query_ball_point, tooth and jaw:  %.3f s (ratio ours/scipy %.2f)\n",
                    scipyTooth, update / scipyTooth);
    } else {
        std::printf("  python3 with scipy not available: no baseline\n");
    }
    History::HistoryManager::Instance().Clear();
    return 0;
}
