// The measurements panel's refresh, which the main window runs after every action: Update
// on a scene of 200 measurements and 20 planes (one measurement renamed between refreshes),
// against filling five plain list widgets with the same texts in the same run.
//   bench_measurementspanel [refreshes]
#include "components/tabwidgets/measurementstabwidget.h"
#include "geometry/geometry.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The list is taken by value, so sorting it leaves the caller's samples in measured order. It must
// not be empty; main keeps to that by running at least one refresh. With an even count the upper
// of the two middle samples is returned: 500 samples give index 250.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so the variable has to be set
    // first. A value already in the environment wins, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // atoi gives 0 for text that is not a number, and max turns that into one refresh.
    const int refreshes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    for (int i = 0; i < 200; ++i)
        Mivo::Measurements::ItemsOf(scene).measurements.push_back(
            new Mivo::Measurements::PointToPointMeasurement(scene, L"Distance " + std::to_wstring(i)));
    for (int i = 0; i < 20; ++i) {
        auto* plane = new Mivo::Measurements::CustomPlane(scene, L"", Mivo::Math::Point(), 0);
        plane->name = L"Plane " + std::to_wstring(i);
        Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    }
    for (int i = 0; i < 10; ++i)
        Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
            new Mivo::Measurements::GuideLine(scene, L"Guide " + std::to_wstring(i), Mivo::Math::Point()));
    Mivo::Measurements::Macro* macro = Mivo::Measurements::ItemsOf(scene).GetMacroRecord();
    macro->NewProgram(L"Program");
    for (int i = 0; i < 20; ++i)
        macro->AddItem({L"Step " + std::to_wstring(i), i % 4});

    Mivo::Components::MeasurementsTabWidget panel(nullptr);
    panel.resize(420, 900);
    panel.show();
    // The first fill and the first show stay outside the samples.
    panel.Update(&study);
    QCoreApplication::processEvents();

    std::vector<double> panelTimes;
    QElapsedTimer timer;
    for (int i = 0; i < refreshes; ++i) {
        // The rename comes before the timer starts, so only Update is timed. The index wraps while
        // the text does not: refresh 200 turns measurement 0 from "Renamed 0" into "Renamed 200",
        // so each refresh meets one new label.
        Mivo::Measurements::ItemsOf(scene).measurements[size_t(i % 200)]->name =
            L"Renamed " + std::to_wstring(i);
        timer.start();
        panel.Update(&study);
        // No events are processed inside the loop, so work that Update leaves to the event loop is
        // not in the sample.
        panelTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // The baseline: the same texts into five plain lists, cleared and filled each time.
    QWidget holder;
    // The lists live on the stack and also get a QWidget parent. Declared after holder, they are
    // destroyed before it and detach themselves; in the other order holder would try to delete
    // them.
    QListWidget plain[5];
    for (QListWidget& list : plain)
        list.setParent(&holder);
    // Shown after the lists are attached, because a child added to a visible parent stays hidden.
    holder.show();
    std::vector<double> plainTimes;
    for (int i = 0; i < refreshes; ++i) {
        timer.start();
        plain[0].clear();
        for (const auto* plane : Mivo::Measurements::ItemsOf(scene).planes)
            plain[0].addItem(QString::fromStdWString(plane->GetName()));
        plain[1].clear();
        for (const auto* m : Mivo::Measurements::ItemsOf(scene).measurements)
            plain[1].addItem(QString::fromStdWString(m->GetLabel()));
        plain[2].clear();
        for (const auto* g : Mivo::Measurements::ItemsOf(scene).guideLines)
            plain[2].addItem(QString::fromStdWString(g->GetDescription()));
        plain[3].clear();
        for (const auto* p : macro->programs)
            plain[3].addItem(QString::fromStdWString(p->name));
        plain[4].clear();
        for (const auto* step : macro->programs[0]->steps)
            plain[4].addItem(QString::fromStdWString(step->measurement->GetLabel()));
        plainTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double a = Median(panelTimes);
    const double b = Median(plainTimes);
    // The counts in this text are typed in, so they must change together with the loops that build
    // the scene.
    std::printf("MeasurementsTabWidget::Update, 200 measurements, 20 planes, 10 guides, 20 macro steps, %d "
                "refreshes\n",
                refreshes);
    std::printf("  panel Update      median %.3f ms\n", a);
    std::printf("  five plain lists  median %.3f ms\n", b);
    std::printf("  ratio %.2f\n", b > 0.0 ? a / b : 0.0);
    return 0;
}
