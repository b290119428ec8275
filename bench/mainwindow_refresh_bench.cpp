// Time of one action-state refresh of the main window (it runs after every change, undo,
// redo and layout signal) with the two-jaw sample study open, against the 16.7 ms of one
// frame at 60 Hz. Run under an X display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench_mainwindow_refresh [runs]
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    Q_INIT_RESOURCE(resources);
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QApplication::processEvents();
    window.OpenStartupFile(QStringLiteral(VELUNDA_SOURCE_DIR "/samples/sample.qel").toStdWString());
    Mivo::Studies::Study* study = window.GetStudy();
    if (!study || !study->GetActiveGeometry()) {
        std::fprintf(stderr, "the sample study did not open\n");
        return 1;
    }
    std::printf("study: %zu objects in the active model set\n",
                study->GetActiveGeometry()->GetGeometryObjects().size());

    // Every action takes part, as once all work exists.
    window.ReleasePendingActionsForTest();
    for (int i = 0; i < 100; ++i)
        window.UpdateActions();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        window.UpdateActions();
    const double perRefreshUs = double(timer.nsecsElapsed()) / 1000.0 / runs;
    const double frameUs = 1e6 / 60.0;
    std::printf("UpdateActions: %.2f us per refresh over %d runs\n", perRefreshUs, runs);
    std::printf("frame at 60 Hz: %.0f us; one refresh takes %.4f of a frame (%.0f refreshes per frame)\n",
                frameUs, perRefreshUs / frameUs, frameUs / perRefreshUs);
    window.close();
    return 0;
}
