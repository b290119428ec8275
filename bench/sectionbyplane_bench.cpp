// Sectioning a scene of two closed 300,000-face jaws by a custom plane (the measurements
// panel's section), against VTK's vtkClipClosedSurface (python3-vtk9) cutting the same two
// meshes written as STL, both timed around the cut alone (best of three).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "../tests/geometry/scene/scenemeshes.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Prints the best time in seconds and the cell count summed over both meshes. STL repeats the
// corners of every triangle, so vtkCleanPolyData first merges equal points into a connected
// surface, outside the timed part. The plane and the clip filter are made anew each round, because
// a VTK filter with unchanged input would not execute again on Update.
const char* kVtkScript = R"(
import sys, time, vtk
meshes = []
for name in sys.argv[1:]:
    r = vtk.vtkSTLReader(); r.SetFileName(name); r.Update()
    clean = vtk.vtkCleanPolyData(); clean.SetInputConnection(r.GetOutputPort()); clean.Update()
    meshes.append(clean.GetOutput())
best = None
cells = 0
for k in range(3):
    t = time.perf_counter()
    cells = 0
    for mesh in meshes:
        planes = vtk.vtkPlaneCollection()
        p = vtk.vtkPlane(); p.SetOrigin(0.0123, 0.0, 0.0); p.SetNormal(1.0, 0.0, 0.0); planes.AddItem(p)
        clip = vtk.vtkClipClosedSurface(); clip.SetInputData(mesh); clip.SetClippingPlanes(planes)
        clip.Update()
        cells += clip.GetOutput().GetNumberOfCells()
    e = time.perf_counter() - t
    best = e if best is None else min(best, e)
print(best, cells)
)";

} // namespace

// Times the scene's own section first, undoing each cut, then exports the restored jaws for the
// VTK script and compares the two best times. A missing VTK is only reported: the exit code stays
// 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* upper = scene.AddGeometryObject(0x0, L"Maxilla");
    GeometryObject* lower = scene.AddGeometryObject(0x10000, L"Mandible");
    // 2 x 500 x 299 = 299,000 faces each.
    TestSupport::FillEllipsoid(*upper, Point(0.0f, 0.0f, 12.0f), 30.0f, 25.0f, 10.0f, 300, 500);
    TestSupport::FillEllipsoid(*lower, Point(0.0f, 0.0f, -12.0f), 30.0f, 25.0f, 10.0f, 300, 500);
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Section", Point(0.0f, 0.0f, 0.0f), 2);
    // The three points span the plane x = 0.0123, which the script repeats as its origin and
    // normal; move both together. The jaws reach from -30 to 30 in x, so it cuts each near its
    // middle.
    const Point points[3] = {Point(0.0123f, -40.0f, -30.0f), Point(0.0123f, 40.0f, -30.0f),
                             Point(0.0123f, 0.0f, 30.0f)};
    for (int i = 0; i < 3; ++i) {
        plane->points[i].point = points[i];
        plane->points[i].typeCode = -1;
        plane->pointSet[i] = true;
    }
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    // SectionByActivePlane takes no argument, so the plane is chosen beforehand by its index in
    // the list.
    scene.parameters.selectedPlane = 0;

    double best = 1e9;
    uint32_t shown = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        scene.Sections().SectionByActivePlane();
        best = std::min(best, t.nsecsElapsed() * 1e-9);
        // Counted after the clock is read and before the undo, while the cut pieces are still in
        // the scene.
        shown = scene.objects[0]->GetFaceCount() + scene.objects[1]->GetFaceCount();
        // Undone, the same plane cuts again.
        HistoryManager::Instance().Undo();
        // Must follow the undo, since an emptied history has nothing to take back.
        HistoryManager::Instance().Clear();
    }
    std::printf("section by plane, two jaws of %u and %u faces: %.4f s (pieces shown: %u faces)\n",
                upper->GetFaceCount(), lower->GetFaceCount(), best, shown);

    QTemporaryDir dir;
    const QString first = dir.filePath("upper.stl");
    const QString second = dir.filePath("lower.stl");
    QProcess python;
    // If either export fails Python is never started, its output stays empty and the last branch
    // below reports it.
    if (upper->Export(first.toStdWString()) && lower->Export(second.toStdWString())) {
        python.start("/usr/bin/python3", {"-c", kVtkScript, first, second});
        python.waitForFinished(600000);
    }
    const QList<QByteArray> fields = python.readAllStandardOutput().trimmed().split(' ');
    // Empty output splits into a single field, so a failed script is caught here before fields[1]
    // is read or the ratio divides by zero.
    if (fields.size() >= 2 && fields[0].toDouble() > 0) {
        std::printf("vtkClipClosedSurface (python3-vtk9), same two meshes: %.4f s (%d cells)\n",
                    fields[0].toDouble(), fields[1].toInt());
        std::printf("ratio section / vtkClipClosedSurface: %.2f\n", best / fields[0].toDouble());
    } else {
        std::printf("vtkClipClosedSurface not available (python3-vtk9): %s\n",
                    python.readAllStandardError().constData());
    }
    HistoryManager::Instance().Clear();
    return 0;
}
