// The medical card wizard's page switch to "Медицинская карта полностью" (every item page
// stacked, written back when left), against the switch to one item's page ("3. Пол") in the
// same run. The user feels a switch above about 300 ms.
//   bench_rusiancardwizard [switches]
#include "components/card/rusiancardwizard.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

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
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    using Mivo::Components::RusianCardWizard;
    Mivo::Studies::RusianCardData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    QApplication::processEvents();
    QTreeWidgetItem* whole = wizard.EntryItem(RusianCardWizard::EntryIndex("card"));
    QTreeWidgetItem* item = wizard.EntryItem(RusianCardWizard::EntryIndex("3"));
    QTreeWidgetItem* other = wizard.EntryItem(RusianCardWizard::EntryIndex("2"));

    // Each switch is timed until its page is painted; the switch away is not timed.
    auto timeSwitch = [&](QTreeWidgetItem* to, QTreeWidgetItem* away) {
        wizard.Tree()->setCurrentItem(away);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        wizard.Tree()->setCurrentItem(to);
        wizard.repaint();
        QApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    };
    std::vector<double> wholeTimes, itemTimes;
    for (int i = 0; i < switches; ++i) {
        wholeTimes.push_back(timeSwitch(whole, other));
        itemTimes.push_back(timeSwitch(item, other));
    }
    const double wholeCard = Median(wholeTimes);
    const double oneItem = Median(itemTimes);
    std::printf("switch to the whole card: %.3f ms (median of %d)\n", wholeCard, switches);
    std::printf("switch to one item's page: %.3f ms (median of %d)\n", oneItem, switches);
    std::printf("ratio whole card / one item: %.1f\n", oneItem > 0 ? wholeCard / oneItem : 0.0);
    std::printf("%s\n", wholeCard > 300.0 ? "above 300 ms: felt" : "below 300 ms");
    return 0;
}
