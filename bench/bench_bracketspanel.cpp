// The brackets panel's refresh, which the main window runs after every change of the study:
// UpdateFromStudy on a model set of 28 complete brackets (every tooth but the third molars)
// with the active tooth's bracket shown, as a fraction of one 60 Hz frame (16.7 ms).
//   bench_bracketspanel [refreshes]
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketitems.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Sets the position only; the other fields keep what the default constructor gives them.
Mivo::Math::GeometryObjectPoint At(float x, float y, float z)
{
    Mivo::Math::GeometryObjectPoint p;
    p.point = Mivo::Math::Point(x, y, z);
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int refreshes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    // The catalogue is looked for beside the executable's folder, not in the working directory: a
    // bench in build/bench reads build/src. applicationDirPath needs the application object to
    // exist.
    const QString folder =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../src")).absolutePath();
    if (!Mivo::Brackets::LoadBracketCatalog(folder)) {
        std::fprintf(stderr, "the brackets catalogue library is not built in %s\n", qPrintable(folder));
        return 1;
    }
    // Fixes the numbering, so the labels do not depend on an earlier setting.
    Mivo::ApplicationSettings::ApplicationSettings::Instance().SetToothNumbering(0);

    Mivo::Studies::Study study(true);
    study.CreateGeometry();
    study.SetActiveGeometry(1);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    const int library = Mivo::Brackets::GetLibraryID(0);
    for (int tooth = 0; tooth < 32; ++tooth) {
        // Skips the third molars, indices 7, 15, 23 and 31.
        if (tooth % 8 == 7)
            continue;
        auto* bracket = new Mivo::Brackets::Bracket(scene, tooth, 0);
        auto& s = bracket->GetSettings();
        // Keeps the brackets apart: the four points of tooth 3 lie at x = 30 to 33, those of tooth
        // 4 start at 40.
        const float x = 10.0f * static_cast<float>(tooth);
        s.SetLibraryID(library);
        s.SetBracketNr(tooth);
        for (unsigned i = 0; i < 4; ++i)
            s.RestoreToothPoint(i, At(x + static_cast<float>(i), 14.0f, -3.0f), true);
        s.SetUsed(true);
        // Handed over only when fully set up; main keeps no pointer to it and does not delete it.
        Mivo::Brackets::ItemsOf(scene).AdoptToothBracket(tooth, bracket);
    }

    Mivo::Components::BracketsTabWidget panel(nullptr);
    panel.resize(420, 900);
    panel.show();
    // The panel gets its study before the tab is made active and a field gets the focus, so both
    // act on filled fields.
    panel.UpdateFromStudy(&study);
    panel.SetTabActive(true);
    // Makes tooth 3 the active one. The loop changes the bracket of the same tooth, so each
    // refresh has new values to show for it.
    panel.EditFocusInSlot(panel.GetToothField(3));
    // Works off the events left by showing the panel, so they do not fall into the first
    // refreshes.
    QCoreApplication::processEvents();

    std::vector<double> times;
    times.reserve(static_cast<size_t>(refreshes));
    QElapsedTimer timer;
    // The angulation runs through 0 to 29 and starts over, so it differs from the one before at
    // each pass. No events are processed in the loop, so repaints that are merely queued stay out
    // of the times.
    for (int i = 0; i < refreshes; ++i) {
        // A change between refreshes, as every refresh follows one.
        Mivo::Brackets::ItemsOf(scene).GetToothBracketByIndex(3)->GetSettings().SetAngulation(
            static_cast<float>(i % 30));
        timer.start();
        panel.UpdateFromStudy(&study);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    double total = 0.0;
    for (double t : times)
        total += t;
    const double mean = total / static_cast<double>(times.size());
    const double median = times[times.size() / 2];
    // The 99th percentile, not the maximum: of 2000 sorted times it is the one at index 1980. The
    // integer division keeps the index below the size even for a single refresh.
    const double worst = times[times.size() * 99 / 100];
    const double frame = 1000.0 / 60.0;
    // Printed as a check that the panel really showed the set: it tells how many of the 32 tooth
    // fields the refresh left enabled.
    int enabled = 0;
    for (int tooth = 0; tooth < 32; ++tooth)
        enabled += panel.GetToothField(tooth)->isEnabled() ? 1 : 0;
    std::printf("UpdateFromStudy, 28 brackets, %d refreshes (%d tooth fields enabled, active: %s)\n",
                refreshes, enabled, qPrintable(panel.GetActiveToothLabel()->text()));
    std::printf("  mean   %.3f ms  (%.1f%% of a %.1f ms frame)\n", mean, 100.0 * mean / frame, frame);
    std::printf("  median %.3f ms  (%.1f%%)\n", median, 100.0 * median / frame);
    std::printf("  p99    %.3f ms  (%.1f%%)\n", worst, 100.0 * worst / frame);
    // Done while the study still exists; the panel, declared after it, is destroyed first.
    panel.SetTabActive(false);
    return 0;
}
