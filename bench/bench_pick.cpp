// Pick latency per mouse move on a jaw of about a million vertices: one PickPoint per
// move along a path across the jaw, as the view does while the pointer moves in a
// picking mode. Anything above about 30 ms per move is felt.
//   bench_pick [jaw.stl] [moves]
// Without a file the sample-jaw generator writes a jaw of 2,000,000 triangles (about
// 1,000,000 vertices once the corners are merged).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

bool LoadStl(const QString& path, GeometryObject& object)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (uint64_t(bytes.size()) < 84 + uint64_t(count) * 50)
        return false;
    if (!object.CreateVertices(3 * count) || !object.CreateFaces(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.constData() + 84 + size_t(i) * 50 + 12;
        for (uint32_t k = 0; k < 3; ++k) {
            float xyz[3];
            std::memcpy(xyz, record + 12 * k, 12);
            object.GetVertices()[3 * i + k].position = Point(-xyz[0], xyz[1], xyz[2]);
        }
        Mivo::Geometry::Face& f = object.GetFaces()[i];
        f.a = 3 * i;
        f.b = 3 * i + 1;
        f.c = 3 * i + 2;
        f.flags = 1;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int moves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    if (path.isEmpty()) {
        path = temporary.filePath("upper_2m.stl");
        QProcess generator;
        generator.start("python3", {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw",
                                    "upper", "--triangles", "2000000", "--out", path});
        if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
            std::fprintf(stderr, "make-sample-jaws failed: %s\n",
                         generator.readAllStandardError().constData());
            return 1;
        }
    }

    GeometryObject jaw(nullptr, false);
    jaw.SetTypeCode(0);
    if (!LoadStl(path, jaw)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    jaw.MergeDuplicateVertices();
    jaw.UpdateBoundBox();
    const Mivo::Math::BoundBox box = jaw.GetBoundBox();
    std::printf("jaw: %u vertices, %u faces\n", jaw.GetVertexCount(), jaw.GetFaceCount());

    // A view from the front and above, as when points are picked on the teeth.
    Matrix view;
    view.RotateX(-60.0f);
    std::vector<double> times;
    times.reserve(size_t(moves));
    int hits = 0;
    QElapsedTimer timer;
    for (int i = 0; i < moves; ++i) {
        // The pointer sweeps across the arch in view coordinates.
        const float s = float(i) / float(moves);
        const Point p(box.min.x + (box.max.x - box.min.x) * s, (box.min.y + box.max.y) * 0.5f,
                      (box.min.z + box.max.z) * 0.5f);
        const Point onScreen = p.Transform(view);
        float depth = 10000.0f;
        Mivo::Math::GeometryObjectPoint hit;
        timer.start();
        hits += jaw.PickPoint(onScreen.x, onScreen.y, &depth, view, hit, nullptr) ? 1 : 0;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.95))];
    std::printf(
        "pick per mouse move: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms (%d moves, %d hits)\n",
        median, p95, times.back(), moves, hits);
    std::printf("first move (cold memory): %.2f ms\n", first);
    std::printf("%s\n",
                p95 <= 30.0 ? "within the 30 ms a user does not feel" : "ABOVE the 30 ms a user feels");
    return 0;
}
