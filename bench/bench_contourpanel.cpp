// The contour panel's refresh, which the main window runs after every change of the study:
// SetStudy on a set-up scene on the contour-checking step 3 with 28 contours of 40 points
// (every tooth but the third molars) and tooth 11 active, as a fraction of one 60 Hz frame
// (16.7 ms). The step-1 page (all edits styled by their point counts) is timed beside it.
//   bench_contourpanel [refreshes]
#include "components/tabwidgets/contourtabwidget.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Times
{
    double mean;
    double median;
    double worst;
};

Times Measure(Mivo::Components::ContourTabWidget& panel, Mivo::Studies::Study& study, Mivo::Geometry::Geometry* g,
              int refreshes)
{
    std::vector<double> times;
    times.reserve(static_cast<size_t>(refreshes));
    QElapsedTimer timer;
    for (int i = 0; i < refreshes; ++i) {
        // A change between refreshes, as every refresh follows one.
        g->GetParameters().activeTooth = i % 2 ? 0 : 1;
        timer.start();
        panel.SetStudy(&study);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    double total = 0.0;
    for (double t : times)
        total += t;
    return {total / static_cast<double>(times.size()), times[times.size() / 2], times[times.size() * 99 / 100]};
}

void Print(const char* what, const Times& t)
{
    const double frame = 1000.0 / 60.0;
    std::printf("%s\n", what);
    std::printf("  mean   %.3f ms  (%.1f%% of a %.1f ms frame)\n", t.mean, 100.0 * t.mean / frame, frame);
    std::printf("  median %.3f ms  (%.1f%%)\n", t.median, 100.0 * t.median / frame);
    std::printf("  p99    %.3f ms  (%.1f%%)\n", t.worst, 100.0 * t.worst / frame);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int refreshes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* g = study.GetSetupGeometry();
    study.ActivateSetupGeometry();
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (tooth % 8 == 7)
            continue;
        auto* contour = new Mivo::Contours::ToothContour(g, tooth);
        contour->SetNameFromToothIndex(unsigned(tooth));
        for (int i = 0; i < 40; ++i) {
            Mivo::Math::GeometryObjectPoint p;
            p.point = Mivo::Math::Point(static_cast<float>(tooth), static_cast<float>(i), 0.0f);
            contour->AppendPoint(p, false, nullptr);
        }
        contour->SetFinished(tooth % 3 != 0);
        g->toothContours[tooth] = contour;
    }
    g->GetParameters().segmentationStage = 2;

    Mivo::Components::ContourTabWidget panel(nullptr);
    panel.resize(420, 900);
    panel.show();
    QCoreApplication::processEvents();

    g->GetParameters().segmentationStep = 3;
    Print("SetStudy, step 3, 28 contours", Measure(panel, study, g, refreshes));
    g->GetParameters().segmentationStep = 1;
    Print("SetStudy, step 1, 28 contours", Measure(panel, study, g, refreshes));
    return 0;
}
