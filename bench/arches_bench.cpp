// The arches panel's refresh (run after every change of the study) as a fraction of a
// 16.7 ms frame, and one frame's drawing of both arch wires and both arch curves (laid out
// and sampled anew each time, as the scene draws them) against the same polylines drawn
// bare in the same context. The wire forms come from the arch tests' stand-in library.
// Run under an X display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench_arches [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "arches/arch_fakecatalog.h"
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "components/tabwidgets/archestabwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "history/historymanager.h"
#include "studies/study.h"

using Mivo::Math::Point;

namespace {

std::vector<Point> ArchForm(float halfWidth, float depth, float z, int count)
{
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const float x = halfWidth * (2.0f * static_cast<float>(i) / static_cast<float>(count - 1) - 1.0f);
        points.emplace_back(x, 20.0f + depth * (1.0f - (x * x) / (halfWidth * halfWidth)), z);
    }
    return points;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 200;
    ArchTest::FakeWireCatalog catalog({{101, "Upper", ArchForm(25.0f, 20.0f, 6.0f, 120)}},
                                      {{201, "Lower", ArchForm(24.0f, 18.0f, -6.0f, 120)}});
    Mivo::Studies::Study study(false);
    study.CreateGeometry();
    study.activeGeometryIndex = 0;
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    scene->SetUpperLowerVisible(true, true);
    scene->upperArchRecord->m_vPoints = ArchForm(25.0f, 20.0f, 6.0f, 5);
    scene->lowerArchRecord->m_vPoints = ArchForm(24.0f, 18.0f, -6.0f, 5);

    // The panel's refresh.
    Mivo::Components::ArchesTabWidget panel(nullptr);
    panel.Update(&study);
    std::vector<double> refresh;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        panel.Update(&study);
        refresh.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double update = Median(refresh);
    std::printf("ArchesTabWidget::Update: %.3f ms, %.1f%% of a 16.7 ms frame\n", update,
                100.0 * update / 16.7);

    // Drawing, in a compatibility context of its own.
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::printf("no OpenGL context\n");
        return 1;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-40, 40, -40, 40, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);

    scene->archesTabVisible = 1;
    scene->curvesShown = 1;
    scene->curvesGlobalScope = 1;
    // The same polylines for the bare draw: the wire forms and the curves' samples.
    std::vector<std::vector<Point>> lines;
    for (Mivo::Arches::Arch* arch : {static_cast<Mivo::Arches::Arch*>(scene->GetArchMaxilla()),
                                     static_cast<Mivo::Arches::Arch*>(scene->GetArchMandible())})
        lines.push_back(arch->GetCurrentShape()->m_vPoints);
    for (Mivo::Arches::ArchCurve* curve : {scene->upperArchRecord, scene->lowerArchRecord}) {
        std::vector<Point> samples{curve->m_vPoints.front()};
        Mivo::Arches::ArchCurve::WalkForward(curve->m_vPoints, [&samples](const Point* s) {
            samples.push_back(s[0]);
            return true;
        });
        lines.push_back(samples);
    }

    std::vector<double> scenes, bare;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        timer.start();
        scene->Drawing().OGLRenderBoneCurvesAndArches();
        scene->Drawing().OGLRenderWireCurves();
        glFinish();
        scenes.push_back(timer.nsecsElapsed() / 1e6);

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        timer.restart();
        for (const std::vector<Point>& line : lines) {
            glBegin(GL_LINE_STRIP);
            for (const Point& p : line)
                glVertex3f(p.x, p.y, p.z);
            glEnd();
        }
        glFinish();
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double drawn = Median(scenes);
    const double plain = Median(bare);
    std::printf("arches and curves per frame: %.3f ms; bare polylines: %.3f ms; ratio %.1f\n", drawn, plain,
                plain > 0.0 ? drawn / plain : 0.0);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
