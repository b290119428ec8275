// One run of the surgical-guide report into a PDF printer (21 renders of 900 x 900 and the
// two table pages), with two jaws of about 300,000 triangles each and reference points,
// against 21 bare off-screen renders of the same scene. The preview repeats the whole run at
// every repaint, so the ratio is what the report adds to its renders. Run under an X display,
// with HOME pointing at a scratch folder:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1600x1200x24" bench_surgical_guide_report [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glframebufferobject.h"
#include "components/views/glwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurementitems.h"
#include "measurements/referencepointmeasurement.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// An arch-shaped wavy band of n x m quads (2nm triangles), the lower jaw mirrored below.
GeometryObject* MakeJaw(Mivo::Geometry::Geometry* scene, int typeCode, float side)
{
    // 2 * 775 * 194 = 300,700 triangles on 776 * 195 = 151,320 vertices.
    const int n = 775;
    const int m = 194;
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(uint32_t((n + 1) * (m + 1)));
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i) {
            // The angle runs over half a turn and the radius from 20 to 30. The wave keeps the
            // height between 1 and 5 before side is applied, so with side 1 and -1 the two jaws
            // stay on opposite sides of z = 0.
            const float a = 3.14159f * float(i) / float(n);
            const float r = 20.0f + 10.0f * float(j) / float(m);
            Mivo::Geometry::Vertex& v = object->GetVertices()[j * (n + 1) + i];
            v.position = Point(r * std::cos(a), r * std::sin(a) - 10.0f,
                               side * (3.0f + 2.0f * std::sin(float(i) * 0.3f) * std::cos(float(j) * 0.2f)));
            v.color = Mivo::Geometry::ColorRGBA(0.9f, 0.85f, 0.8f, 1.0f);
        }
    object->CreateFaces(uint32_t(2 * n * m));
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            // Vertex rows are n + 1 long but cell rows only n, hence the two different strides.
            // The first cell has a = 0, b = 1, c = 776, d = 777 and fills faces 0 and 1 with (0,
            // 1, 777) and (0, 777, 776).
            const uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * n + i)];
            f[0].a = a;
            f[0].b = b;
            f[0].c = d;
            f[1].a = a;
            f[1].b = d;
            f[1].c = c;
        }
    // Normals and bounds are derived from the mesh, so both calls must follow the last change to
    // vertices and faces.
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return object;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // Set before the main window is constructed, so that it already holds while the constructor
    // runs.
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    // The index selects the active geometry, so it is set after CreateGeometry and before
    // GetActiveGeometry is asked.
    study->activeGeometryIndex = 0;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    GeometryObject* upper = MakeJaw(scene, 0, 1.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10000, -1.0f);
    upper->GetParameters().beforeTreatment = upper->GetParameters().afterTreatment = true;
    lower->GetParameters().beforeTreatment = lower->GetParameters().afterTreatment = true;
    lower->GetParameters().followsBaseMatrix = true;
    const wchar_t* names[] = {L"16", L"13", L"11", L"A", L"21", L"23", L"26",
                              L"46", L"43", L"41", L"B", L"31", L"33", L"36"};
    // The first seven names go to the upper jaw and the other seven to the lower, spaced 5 apart
    // from x = -15 to 15. For i = 9 this gives "41" on type 0x10000 at (-5, 10, -4).
    for (int i = 0; i < 14; ++i) {
        Mivo::Math::GeometryObjectPoint at;
        at.typeCode = i < 7 ? 0 : 0x10000;
        at.point = Point(float(i % 7) * 5.0f - 15.0f, 10.0f, i < 7 ? 4.0f : -4.0f);
        auto* point = new Mivo::Measurements::ReferencePointMeasurement(scene, names[i], at, 2);
        point->data.pointSet = true;
        Mivo::Measurements::ItemsOf(scene).measurements.push_back(point);
    }
    window.SetStudy(study, true);
    // Lets the layout and paint events queued by SetStudy run before anything is timed.
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    std::printf("triangles: %u + %u\n", upper->GetFaceCount(), lower->GetFaceCount());

    QTemporaryDir dir;
    QElapsedTimer timer;
    double reportMs = 0.0;
    for (int run = 0; run < runs; ++run) {
        // A new printer for each run, set up before the clock starts; each run writes to the same
        // file name. The paint handler is called directly, so no preview dialog takes part in the
        // time.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        printer.setFullPage(true);
        timer.restart();
        window.paintRequestedPrintSurgicalGuide(&printer);
        reportMs += double(timer.nsecsElapsed()) / 1e6;
    }
    reportMs /= runs;

    // The baseline: the report's 21 renders alone, same renderer and switches.
    Mivo::Components::GLWidget::GetShareWidget()->makeCurrent();
    Mivo::Components::GLFramebufferObject renderer(900, 900, 0, 1.0f);
    // One view number per render. The list must keep the number and choice of views the report
    // draws, or the ratio would compare unequal work.
    const int presets[21] = {0, 2, 3, 0, 2, 3, 5, 4, 0, 4, 0, 4, 0, 5, 2, 3, 0, 2, 3, 2, 3};
    double rendersMs = 0.0;
    for (int run = 0; run < runs; ++run) {
        timer.restart();
        for (int preset : presets) {
            // flags refers to shared state, not to a copy. It is set before each render and put
            // back to its defaults after the screenshot, so that no switch stays on for later
            // drawing.
            Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
            flags.whiteBackground = flags.transparentClear = flags.forceOrthographic = true;
            Mivo::OpenGL::BeginTileRendering(900, 900, 900, 900);
            renderer.SetStudy(study);
            renderer.SetView(preset);
            float pixelsPerMm = 0.0f;
            // The pointer frees each picture at the end of its turn, so the 21 images do not pile
            // up in memory.
            std::unique_ptr<QImage> image(renderer.ScreenShot(900, 900, &pixelsPerMm));
            flags = Mivo::OpenGL::PrintRenderFlags();
        }
        // OpenGL may still have commands queued when the calls return; waiting for them puts their
        // cost inside the measured time.
        glFinish();
        rendersMs += double(timer.nsecsElapsed()) / 1e6;
    }
    rendersMs /= runs;

    // Both figures are means per run. A ratio of 1.25 would mean that the report adds a quarter to
    // the cost of its renders.
    std::printf("surgical-guide report run: %9.2f ms\n", reportMs);
    std::printf("21 bare renders:           %9.2f ms\n", rendersMs);
    std::printf("ratio:                     %9.2f\n", rendersMs > 0.0 ? reportMs / rendersMs : 0.0);
    // Takes the study out of the window first, so that the window no longer shows it when the
    // history is cleared and the window is destroyed.
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
