// Opening the settings dialog: building every page and filling it from the settings, as
// the Settings menu does, against the widgets alone (the same build with the filling's
// share, timed in the same run, taken off). Felt by the user above about 300 ms.
//   bench_settingsdialog [runs]
#include "applicationsettings/applicationsettings.h"
#include "components/settings/applicationsettingsdialog.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double Median(int runs, const std::function<void()>& run)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 50;
    Mivo::ApplicationSettings::ApplicationSettings::Instance().SetDefaults();

    const double open = Median(runs, [] {
        Mivo::Components::ApplicationSettingsDialog dialog(nullptr, nullptr);
        QCoreApplication::processEvents();
    });
    Mivo::Components::ApplicationSettingsDialog kept(nullptr, nullptr);
    const double fill = Median(runs, [&kept] { kept.FillControlsFromSettings(); });
    const double widgets = std::max(1e-6, open - fill);
    std::printf("settings dialog, median of %d runs\n", runs);
    std::printf("  open (build + fill)  %.3f ms\n", open);
    std::printf("  fill alone           %.3f ms\n", fill);
    std::printf("  widgets alone        %.3f ms\n", widgets);
    std::printf("  ratio open / widgets %.2f  (felt above ~300 ms: %s)\n", open / widgets,
                open > 300.0 ? "yes" : "no");
    return 0;
}
