// Time from the "Six views" command of the main window to the first painted frame of the
// six views, with two jaws of about 300,000 triangles each open, against one further frame of
// the six views once they are shown. The first switch prepares and resets the six views as
// well as drawing them. Run under an X display, with HOME pointing at a scratch folder:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1600x1200x24" bench_six_view_switch [frames]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QTest>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "components/views/sixviewwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// An arch-shaped wavy band of n x m quads (2nm triangles), the lower jaw mirrored below.
GeometryObject* MakeJaw(Mivo::Geometry::Geometry* scene, int typeCode, float side)
{
    const int n = 775;
    const int m = 194;
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(uint32_t((n + 1) * (m + 1)));
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i) {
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
            const uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * n + i)];
            f[0].a = a;
            f[0].b = b;
            f[0].c = d;
            f[1].a = a;
            f[1].b = d;
            f[1].c = c;
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return object;
}

// Processes events until the queue is empty, then waits for the GL to finish.
void Settle(QApplication& app)
{
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    glFinish();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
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
    study->activeGeometryIndex = 0;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    GeometryObject* upper = MakeJaw(scene, 0, 1.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10000, -1.0f);
    window.SetStudy(study, true);
    Settle(app);
    std::printf("triangles: %u + %u\n", upper->GetFaceCount(), lower->GetFaceCount());

    QAction* sixViews = window.GetAction(QStringLiteral("SixViewAction"));
    auto* six =
        qobject_cast<Mivo::Components::SixViewWidget*>(window.GetLayoutWidget(MainWindow::SixViewIndex));
    if (!sixViews || !six) {
        std::fprintf(stderr, "no six-view layout\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    sixViews->trigger();
    six->RepaintViews();
    Settle(app);
    const double switchMs = double(timer.nsecsElapsed()) / 1e6;

    // The baseline: further frames of the shown six views.
    six->GetFrontView()->makeCurrent();
    timer.restart();
    for (int i = 0; i < frames; ++i) {
        six->RepaintViews();
        glFinish();
    }
    const double frameMs = double(timer.nsecsElapsed()) / 1e6 / frames;

    std::printf("six views to first frame: %9.2f ms\n", switchMs);
    std::printf("one six-view frame:       %9.2f ms\n", frameMs);
    std::printf("ratio:                    %9.2f\n", frameMs > 0.0 ? switchMs / frameMs : 0.0);
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
