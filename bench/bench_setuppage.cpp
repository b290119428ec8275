// The set-up page's refresh, which the main window runs after every change of the study:
// SetStudy on a cut set-up scene of 28 bracketed teeth in three positions, the teeth moved
// between the initial position and the set-up and one tooth selected, so that the movement
// statistics walk every bracket. Printed as a fraction of one 60 Hz frame (16.7 ms) and
// against the bare movement statistics of the same scene timed in the same run.
//   bench_setuppage [refreshes]
#include "benchboxteeth.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenesetupsteps.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// All values are in milliseconds. worst holds the 99th percentile, not the maximum, unless there
// are 100 runs or fewer.
struct Times
{
    double mean;
    double median;
    double worst;
};

// Times each call on its own and passes it the run number, so that the caller can vary the input.
// runs must be at least 1, since the mean divides by the count and the median reads an element.
// There is no warm-up, so the first call counts too. With 1000 sorted times the median is element
// 500 and the 99th percentile element 990, which leaves nine slower runs above it.
Times Measure(int runs, const std::function<void(int)>& run)
{
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        run(i);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    double total = 0.0;
    for (double t : times)
        total += t;
    return {total / static_cast<double>(times.size()), times[times.size() / 2],
            times[times.size() * 99 / 100]};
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
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value from the caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int refreshes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* g = study.GetSetupGeometry();
    study.ActivateSetupGeometry();
    int count = 0;
    BenchBoxTeeth::AddSetup(*g, &count);
    int bracketed = 0;
    for (int index = 0; index < 32; ++index) {
        if (!g->GetToothObject(index))
            continue;
        // Every bracket gets the same four plane points and two mid points, and is stored under
        // the index of its tooth. Empty tooth slots get none.
        auto* bracket = new Mivo::Brackets::Bracket(g, index, 0);
        const Mivo::Math::Point plane[4] = {Mivo::Math::Point(1, 0, 0), Mivo::Math::Point(0, 1.5f, 0),
                                            Mivo::Math::Point(-1, 0, 1), Mivo::Math::Point(2, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            Mivo::Math::GeometryObjectPoint p;
            p.point = plane[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        bracket->GetSettings().SetMidPoint(0, Mivo::Math::Point(0, 0, 1));
        bracket->GetSettings().SetMidPoint(1, Mivo::Math::Point(0, 0, 5));
        bracket->GetSettings().SetMidPointsBuilt(true);
        Mivo::Brackets::ItemsOf(g).brackets[index] = bracket;
        ++bracketed;
    }
    g->GetParameters().segmentationStage = 5;
    g->GetParameters().segmentationStep = 0;
    // Must run before the teeth are moved below: the movement statistics need a starting position
    // that differs from the later one.
    g->CreateInitialMatrices(nullptr);
    for (int index = 0; index < 32; ++index)
        if (Mivo::Geometry::GeometryObject* tooth = g->GetToothObject(index)) {
            Mivo::Math::Matrix m = tooth->GetMatrix();
            // The shift depends on the slot, so the teeth do not all move alike: slot 7 moves by
            // (0.6, 0.2, 0.1). m is a copy, hence the SetMatrix that follows.
            m.Translate(0.3f * (index % 5), 0.2f, 0.1f * (index % 3));
            tooth->SetMatrix(m);
        }
    g->NamedMatrixSets().StoreNamedMatrices();
    g->AddNewIntermediateMatrix();
    g->initialNamedMatrix = 700;
    g->finalNamedMatrix = 700;
    // Relies on AddSetup having filled slot 2, as the pointer is used without a test.
    Mivo::Geometry::GeometryObject* selected = g->GetToothObject(2);
    g->GetParameters().selectionIsObject = true;
    g->GetParameters().selectedObjectType = selected->GetType();

    Mivo::Components::ContourTabWidget panel(nullptr);
    panel.resize(420, 900);
    panel.show();
    // Handles the events of the first show now, so that they do not fall into the first timed
    // refresh.
    QCoreApplication::processEvents();
    std::printf("%d teeth, %d brackets, %zu positions\n", count, bracketed, g->GetNames().size());

    // A change between refreshes, as every refresh follows one.
    const Times refresh = Measure(refreshes, [&](int i) {
        // Runs through 600 to 699, so consecutive calls differ and the value never equals
        // finalNamedMatrix, which stays 700. No events are processed between runs, so repaints
        // that are only posted are not part of the time.
        g->initialNamedMatrix = 600 + i % 100;
        panel.SetStudy(&study);
    });
    Print("SetStudy on the set-up page", refresh);
    const Times statistics = Measure(refreshes, [&](int i) {
        // The same changes as in the refresh loop, so that both medians cover the same work on the
        // matrices. The nine results are discarded.
        g->initialNamedMatrix = 600 + i % 100;
        float v[9];
        g->SetupSteps().GetSetupMovementStatistics(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    });
    Print("Movement statistics alone (baseline)", statistics);
    // The lower bound keeps the division defined if the median is measured as zero.
    std::printf("refresh / statistics: %.2f (median)\n", refresh.median / std::max(1e-9, statistics.median));
    return 0;
}
