// Applying the motion appliance from its library to an upper first molar that stands in
// a jaw of about 300,000 faces: the gluing presses the head onto the crown, turns it
// twice and sweeps the arm, testing every arm point against every jaw face per angle.
// Against VTK's vtkOBBTree (python3-vtk9) built over the same jaw and casting the same
// arm rays, in the same run. Medians of the rounds.
//   bench_motion_apply_library [jaw faces] [rounds]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "brackets/bracketitems.h"
#include "brackets/bracketmath.h"
#include "brackets/bracketsettings.h"
#include "brackets/motion.h"
#include "brackets/motioncatalog.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

using Mivo::Brackets::Motion;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr int kMolar = 5; // FDI 16
constexpr int32_t kMolarCode = 16 << 8;
constexpr int32_t kMaxillaCode = 1;

// A closed box from lo to hi, every side cut into n x n squares of two triangles with
// corners of its own; wave lifts the top (z = hi) side.
void MakeBox(GeometryObject& o, const Point& lo, const Point& hi, int n, float wave)
{
    std::vector<Point> points;
    std::vector<uint32_t> corners;
    struct Side
    {
        int axis, u, v;
        bool high;
    };
    const Side sides[6] = {{0, 2, 1, false}, {0, 1, 2, true},  {1, 0, 2, false},
                           {1, 2, 0, true},  {2, 1, 0, false}, {2, 0, 1, true}};
    const float low[3] = {lo.x, lo.y, lo.z}, high[3] = {hi.x, hi.y, hi.z};
    for (const Side& s : sides) {
        const uint32_t base = uint32_t(points.size());
        for (int a = 0; a <= n; ++a)
            for (int b = 0; b <= n; ++b) {
                float c[3];
                c[s.axis] = s.high ? high[s.axis] : low[s.axis];
                c[s.u] = low[s.u] + (high[s.u] - low[s.u]) * float(a) / float(n);
                c[s.v] = low[s.v] + (high[s.v] - low[s.v]) * float(b) / float(n);
                if (s.axis == 2 && s.high)
                    c[2] += wave * std::sin(c[0] * 0.7f) * std::cos(c[1] * 0.5f);
                points.emplace_back(c[0], c[1], c[2]);
            }
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                const uint32_t p00 = base + uint32_t(a * (n + 1) + b), p10 = p00 + uint32_t(n + 1);
                corners.insert(corners.end(), {p00, p10, p10 + 1, p00, p10 + 1, p00 + 1});
            }
    }
    o.CreateVertices(uint32_t(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        o.GetVertices()[i].position = points[i];
    o.CreateFaces(uint32_t(corners.size() / 3));
    for (size_t i = 0; i < corners.size() / 3; ++i) {
        auto& f = o.GetFaces()[i];
        f.a = corners[3 * i];
        f.b = corners[3 * i + 1];
        f.c = corners[3 * i + 2];
        f.flags = 1;
    }
    o.CalculateNormals();
    o.UpdateBoundBox();
}

GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.faceIndex = 0;
    return p;
}

bool WriteStl(const GeometryObject& o, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char header[80] = {};
    file.write(header, 80);
    const uint32_t count = o.GetFaceCount();
    file.write(reinterpret_cast<const char*>(&count), 4);
    std::vector<char> record(50, 0);
    for (uint32_t i = 0; i < count; ++i) {
        const auto& f = o.GetFaces()[i];
        const Point* p[3] = {&o.GetVertices()[f.a].position, &o.GetVertices()[f.b].position,
                             &o.GetVertices()[f.c].position};
        float values[12] = {f.normal.x, f.normal.y, f.normal.z};
        for (int k = 0; k < 3; ++k) {
            values[3 + 3 * k] = p[k]->x;
            values[4 + 3 * k] = p[k]->y;
            values[5 + 3 * k] = p[k]->z;
        }
        std::memcpy(record.data(), values, 48);
        file.write(record.data(), 50);
    }
    return file.error() == QFile::NoError;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The VTK side: the tree over the jaw's faces, then for each ray the intersections of the
// line through its point along its direction (both ways, as the sweep looks), the nearest
// one kept. Prints the build and cast times in ms.
const char* kVtkScript =
    "import sys, time, struct, vtk\n"
    "r = vtk.vtkSTLReader(); r.SetFileName(sys.argv[1]); r.Update()\n"
    "mesh = r.GetOutput()\n"
    "data = open(sys.argv[2], 'rb').read()\n"
    "rays = [struct.unpack_from('6f', data, 24 * i) for i in range(len(data) // 24)]\n"
    "builds, casts = [], []\n"
    "for round in range(int(sys.argv[3])):\n"
    "    t = time.perf_counter()\n"
    "    tree = vtk.vtkOBBTree(); tree.SetDataSet(mesh); tree.BuildLocator()\n"
    "    builds.append(time.perf_counter() - t)\n"
    "    points = vtk.vtkPoints(); cells = vtk.vtkIdList(); hits = 0\n"
    "    t = time.perf_counter()\n"
    "    for x, y, z, dx, dy, dz in rays:\n"
    "        a = (x - 200 * dx, y - 200 * dy, z - 200 * dz)\n"
    "        b = (x + 200 * dx, y + 200 * dy, z + 200 * dz)\n"
    "        if tree.IntersectWithLine(a, b, points, cells) != 0:\n"
    "            best = min(((points.GetPoint(k)[0] - x) ** 2 + (points.GetPoint(k)[1] - y) "
    "** 2 + (points.GetPoint(k)[2] - z) ** 2) for k in range(points.GetNumberOfPoints()))\n"
    "            hits += 1\n"
    "    casts.append(time.perf_counter() - t)\n"
    "builds.sort(); casts.sort()\n"
    "print(1000 * builds[len(builds) // 2], 1000 * casts[len(casts) // 2], hits)\n";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int jawFaces = argc > 1 ? std::atoi(argv[1]) : 300000;
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);
    if (!Mivo::Brackets::LoadMotionCatalog(QString::fromUtf8(VELUNDA_MOTION_CATALOG_DIR))) {
        std::fprintf(stderr, "the motion catalogue library did not load\n");
        return 1;
    }

    // The molar crown as the motion tests make it, and beside it, where the arm reaches
    // along the arch, a block of the jaw whose buccal wall the first arm angles go into.
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* tooth = scene.AddGeometryObject(kMolarCode, L"16");
    MakeBox(*tooth, Point(21.0f, -4.5f, -7.0f), Point(29.0f, 4.5f, 2.0f), 8, 0.0f);
    GeometryObject* jaw = scene.AddGeometryObject(kMaxillaCode, L"maxilla");
    const int n = std::max(2, int(std::lround(std::sqrt(jawFaces / 12.0))));
    MakeBox(*jaw, Point(14.0f, -26.0f, -6.0f), Point(31.2f, -5.5f, 1.5f), n, 0.0f);

    Motion* motion = new Motion(&scene, kMolar, nullptr);
    Mivo::Brackets::ItemsOf(scene).motions[kMolar] = motion;
    auto& s = motion->GetSettings();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        s.RestoreToothPoint(0, Picked(25.0f, -5.0f, -4.0f), true);
        s.RestoreToothPoint(1, Picked(25.0f, 5.0f, -4.0f), true);
        s.RestoreToothPoint(2, Picked(20.0f, 0.0f, 0.0f), true);
        s.RestoreToothPoint(3, Picked(30.0f, 0.0f, 0.0f), true);
        s.SetVerticalPosition(0.5f);
        s.SetHorizontalPosition(0.5f);
        QElapsedTimer timer;
        timer.start();
        motion->ApplyLibrary(kMolar, 0, 20, 0, true, true, tooth);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (!s.IsGlued()) {
        std::fprintf(stderr, "the appliance did not glue\n");
        return 1;
    }
    const double ours = Median(times);

    // The rays of the sweep: every arm point at every angle up to the chosen one, from the
    // placed arm along the press direction of the glued appliance.
    const Point o0 = s.GetObjectPoint(0).point, o1 = s.GetObjectPoint(1).point,
                o3 = s.GetObjectPoint(3).point;
    // Point 3 was moved to 1 from point 1 after the sweep; its direction from 1 is the same.
    const Vector r(Mivo::Brackets::BracketMath::PlaneThrough(o3, o1, o0).normal);
    const Matrix head = motion->GetHeadMatrix();
    const std::vector<Point> arm = motion->GetArmCriticalPoints();
    const bool right = s.IsRightSide();
    const float start = right ? -15.0f : 15.0f, step = right ? 0.5f : -0.5f;
    int angles = 0;
    std::vector<float> rays;
    for (int k = 0; k < 90; ++k) {
        const float h = start + step * float(k);
        Matrix m;
        m.RotateZ(h);
        m.RotateX(s.GetArmAngleX());
        for (const Point& p : arm) {
            const Point w = p.Transform(m).Transform(head);
            rays.insert(rays.end(), {w.x, w.y, w.z, r.x, r.y, r.z});
        }
        ++angles;
        if (h == s.GetArmAngleZ())
            break;
    }
    const size_t rayCount = rays.size() / 6;

    QTemporaryDir dir;
    const QString stl = dir.filePath("jaw.stl"), rayFile = dir.filePath("rays.bin");
    QFile out(rayFile);
    if (!WriteStl(*jaw, stl) || !out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(rays.data()), qint64(rays.size() * 4)) !=
            qint64(rays.size() * 4))
        return 1;
    out.close();
    if (std::getenv("KEEP_RAYS"))
        QFile::copy(rayFile, QString::fromLocal8Bit(std::getenv("KEEP_RAYS")));
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kVtkScript, stl, rayFile, QString::number(rounds)});
    python.waitForFinished(600000);
    const QStringList figures = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(' ');
    QFile average("/proc/loadavg");
    const QByteArray machine = average.open(QIODevice::ReadOnly) ? average.readLine().trimmed() : "?";
    std::printf(
        "jaw %u faces, arm %zu points, %d angles swept (arm angle %.1f), %zu rays (load average %s)\n",
        jaw->GetFaceCount(), arm.size(), angles, s.GetArmAngleZ(), rayCount, machine.constData());
    std::printf("ApplyLibrary: %.1f ms (median of %d)\n", ours, rounds);
    if (figures.size() < 3) {
        std::fprintf(stderr, "python3-vtk9 did not answer: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const double build = figures[0].toDouble(), cast = figures[1].toDouble();
    std::printf("vtkOBBTree: build %.1f ms, %zu rays cast %.1f ms (%s hit)\n", build, rayCount, cast,
                figures[2].toUtf8().constData());
    std::printf("ratio ApplyLibrary / (vtkOBBTree build + casts): %.2f; / casts only: %.2f\n",
                ours / (build + cast), ours / cast);
    return 0;
}
