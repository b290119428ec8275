// The segment area of a 12-point ring over a generated jaw of about a million faces (the
// scene's selected object), against a python3-numpy vectorised evaluation of the same plane
// tests on the same mesh written as binary STL; both timed around the evaluation alone
// (best of three), and their areas compared.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/segmentareameasurement.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// Reads the binary STL (80 header bytes, a 32-bit count, then packed 50-byte records). Every three
// consecutive ring points span a plane, wrapping at the end, so 12 points give 12 planes. A face
// counts only if all three corners lie strictly on the negative side of every plane; a face that
// crosses a plane is left out whole, not clipped. The output is the best time in ms and the area
// with one space between, the form main splits again.
const char* kScript = R"(
import sys, time, numpy as np
data = open(sys.argv[1], 'rb').read()
count = int(np.frombuffer(data, dtype='<u4', count=1, offset=80)[0])
rec = np.dtype([('n', '<f4', 3), ('v', '<f4', (3, 3)), ('attr', '<u2')])
tris = np.frombuffer(data, dtype=rec, count=count, offset=84)['v'].astype(np.float64)
tris[:, :, 0] *= -1.0  # the export mirrors x
ring = np.array([[float(v) for v in l.split()] for l in open(sys.argv[2])], dtype=np.float32).astype(np.float64)
best, area = None, 0.0
for k in range(3):
    t = time.perf_counter()
    n = len(ring)
    inside = np.ones(count, dtype=bool)
    for i in range(n):
        p1, p2, p3 = ring[i], ring[(i + 1) % n], ring[(i + 2) % n]
        nrm = np.cross(p3 - p1, p2 - p1)
        d = -np.dot(nrm, p1)
        dist = (tris @ nrm + d) / np.linalg.norm(nrm)
        inside &= np.all(dist < -2.0**-52, axis=1)
    s = tris[inside]
    area = 0.5 * np.linalg.norm(np.cross(s[:, 1] - s[:, 0], s[:, 2] - s[:, 0]), axis=1).sum()
    e = time.perf_counter() - t
    best = e if best is None else min(best, e)
print(best * 1000.0, area)
)";

// A Gaussian ridge along the circle of radius 25 about (0, -10), with 14 bumps per full turn.
// teeth runs from 0 to 1, so the crest varies between 8 * 0.6 = 4.8 and 8; the last term adds a
// ripple of at most 0.3.
float Height(float x, float y)
{
    const float r = std::sqrt(x * x + (y + 10.0f) * (y + 10.0f));
    const float band = std::exp(-(r - 25.0f) * (r - 25.0f) / 30.0f);
    const float teeth = 0.5f + 0.5f * std::cos(std::atan2(y + 10.0f, x) * 14.0f);
    return 8.0f * band * (0.6f + 0.4f * teeth) + 0.3f * std::sin(x * 0.7f) * std::cos(y * 0.5f);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    // Scene coordinates as the object's own: the STL then holds the stored positions.
    scene.GetParameters().sceneMatrix = Mivo::Math::Matrix();
    auto* jaw = new GeometryObject(&scene, false);
    jaw->SetTypeCode(0x0);
    const int n = 708; // 2 * 707 * 707 = 999698 faces
    if (!jaw->CreateVertices(uint32_t(n * n)) || !jaw->CreateFaces(uint32_t(2 * (n - 1) * (n - 1))))
        return 1;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = -40.0f + 80.0f * i / (n - 1), y = -40.0f + 80.0f * j / (n - 1);
            jaw->GetVertices()[j * n + i].position = Point(x, y, Height(x, y));
        }
    uint32_t f = 0;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // Vertices lie row by row, so c is one row (n) after a. The first cell has a = 0, b =
            // 1, c = 708, d = 709 and gives the faces (0, 1, 709) and (0, 709, 708), both wound
            // the same way.
            const uint32_t a = uint32_t(j * n + i), b = a + 1, c = a + uint32_t(n), d = c + 1;
            Mivo::Geometry::Face* faces = jaw->GetFaces();
            faces[f].a = a, faces[f].b = b, faces[f].c = d, ++f;
            faces[f].a = a, faces[f].b = d, faces[f].c = c, ++f;
        }
    jaw->UpdateBoundBox();
    scene.AppendGeometryObject(jaw);
    // The measurement is taken on the selected object, so this type must equal the jaw's type code
    // set above.
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0;

    // A slightly warped ring round a stretch of the arch at the height of the teeth's
    // flanks, traced so that the tops of the teeth lie inside.
    std::vector<Point> ring;
    // Counting k down fixes the winding: the script's normal, cross(p3 - p1, p2 - p1), changes
    // sign when the ring is reversed, and the test would then keep the other side. The angle 3a
    // advances by 90 degrees per point, so the heights cycle through 3.00, 3.05, 3.00 and 2.95 and
    // the planes differ.
    for (int k = 11; k >= 0; --k) {
        const double a = 2 * 3.141592653589793 * k / 12;
        ring.emplace_back(float(4.3 + 9.1 * std::cos(a)), float(14.7 + 6.3 * std::sin(a)),
                          float(3.0 + 0.05 * std::sin(3 * a)));
    }
    Mivo::Math::GeometryObjectPoint first;
    first.point = ring[0];
    Mivo::Measurements::SegmentAreaMeasurement area(&scene, L"Segment Area", first, 1);
    // Starts at 1 because the constructor already took ring[0]; starting at 0 would double that
    // point.
    for (size_t i = 1; i < ring.size(); ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = ring[i];
        area.AppendPoint(p);
    }
    double best = 1e30;
    float value = 0.0f;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer timer;
        timer.start();
        value = area.GetValue();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }

    QTemporaryDir dir;
    const QString stl = dir.filePath("jaw.stl");
    if (!jaw->Export(stl.toStdWString()))
        return 1;
    {
        // The enclosing block closes the stream, so the file is complete before python reads it.
        // Nine digits are enough to restore each float exactly, so both sides test against the
        // same planes.
        std::ofstream out(dir.filePath("ring.txt").toStdString());
        out.precision(9);
        for (const Point& p : ring)
            out << p.x << ' ' << p.y << ' ' << p.z << '\n';
    }
    std::ofstream(dir.filePath("area.py").toStdString()) << kScript;
    QProcess python;
    python.start("/usr/bin/python3", {dir.filePath("area.py"), stl, dir.filePath("ring.txt")});
    // Waits up to ten minutes. A python3 that cannot be started also ends up here, as the wait
    // then returns false.
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::printf("python3-numpy failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QStringList fields = QString::fromUtf8(python.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    const double numpyMs = fields.value(0).toDouble();
    const double numpyArea = fields.value(1).toDouble();
    // Check the areas before the times: the ratio means something only if both sides summed the
    // same faces.
    std::printf("faces %u, area %.4f mm^2 (numpy %.4f)\n", jaw->GetFaceCount(), value, numpyArea);
    std::printf("segment area %.2f ms, numpy %.2f ms, ratio %.2f\n", best, numpyMs, best / numpyMs);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
