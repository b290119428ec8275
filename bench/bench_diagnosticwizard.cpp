// The diagnostic wizard's answer click on its longest path (the class III family branch, 13
// pages): the click stores the answer, updates the tree and rebuilds the whole summary. Against
// building the same summary widgets once, without the tree update and the swap, in the same run.
//   bench_diagnosticwizard [clicks]
#include "components/interview/diagnosticwizard.h"
#include "interview/diagnostic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    auto* record = new Mivo::Interview::Diagnostic;
    record->patient = 2;
    record->defect = 2;
    record->childGrowthAffectsTreatment = 1;
    record->childGrowthEnded = 2;
    record->childSurgeryDuringGrowth = 2;
    record->childOrthopedicTreatment = 1;
    record->skeletalDefectType = 2;
    record->class3OrthopedicEffect = 1;
    record->class3Jaw = 2;
    record->familyDefect = 1;
    record->boardBollard = true;
    Mivo::Components::DiagnosticWizard wizard(record, nullptr, false);
    wizard.show();
    QApplication::processEvents();
    std::printf("summary pages: %zu\n", wizard.SummaryPath().size());

    std::vector<double> clickTimes;
    for (int i = 0; i < clicks; ++i) {
        // Alternate the family answer: both lead to a page and a box of the same size.
        QWidget* page = wizard.PageWidget("ItemClass3OrtoMnFamily");
        QList<QRadioButton*> options = page->findChildren<QRadioButton*>();
        QElapsedTimer timer;
        timer.start();
        options[i % 2 == 0 ? 1 : 0]->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        clickTimes.push_back(timer.nsecsElapsed() / 1e6);
    }

    std::vector<double> buildTimes;
    QWidget host;
    host.resize(wizard.size());
    host.show();
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        QWidget* summary = wizard.CreateDiagnosticPage(&host);
        summary->show();
        QApplication::processEvents();
        delete summary;
        buildTimes.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double click = Median(clickTimes);
    const double build = Median(buildTimes);
    std::printf("answer click with rebuild: %.3f ms (median of %d)\n", click, clicks);
    std::printf("summary build alone:       %.3f ms\n", build);
    std::printf("ratio: %.2f\n", build > 0 ? click / build : 0.0);
    return 0;
}
