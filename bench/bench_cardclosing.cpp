// The page of card item 22 (the orthopantomogram with its four findings, the lateral and the
// frontal cephalogram stacked, with their dates and ages) built from a filled record and
// written back when left, against building the same number of widgets of the same kinds with
// nothing loaded and nothing written back, in the same run. A switch above about 300 ms is felt.
//   bench_cardclosing [switches]
#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Mivo::Components;

// Works on a copy, so the caller's list stays in order of measurement. An empty list is not
// allowed.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The widgets that make their own children; their insides are not counted again.
bool Composite(const std::string& kind)
{
    // A spin box holds a line edit of its own, and the date edit likewise brings its parts.
    // Without this list they would be counted once inside their owner and once more by themselves.
    return kind == "QSpinBox" || kind == "QDoubleSpinBox" || kind == "Mivo::Components::RusianCardDateEdit";
}

// Null means the class is not among those copied for the baseline. That holds for QDoubleSpinBox
// too: Composite hides its inside, and the box itself is then dropped here.
QWidget* MakeLike(const std::string& kind, QWidget* parent)
{
    if (kind == "QCheckBox")
        return new QCheckBox(QStringLiteral("вариант"), parent);
    if (kind == "QLineEdit")
        return new QLineEdit(parent);
    if (kind == "QSpinBox")
        return new QSpinBox(parent);
    if (kind == "Mivo::Components::RusianCardDateEdit")
        return new RusianCardDateEdit(parent);
    if (kind == "QLabel")
        return new QLabel(QStringLiteral("подпись"), parent);
    if (kind == "Mivo::Components::RussianGroupBox")
        return new RussianGroupBox(QStringLiteral("группа"), parent);
    return nullptr;
}

void Fill(Mivo::Studies::RusianCardData& card)
{
    // Born on the last day of a year and pictured on the first day of another: on 1 January 2015
    // the patient is 6 full years old, though the years differ by 7. On 4 March 2016 the age is 7.
    card.birthDate = QDate(2008, 12, 31);
    card.orthopantomogramDate = QDate(2015, 1, 1);
    card.lateralDate = QDate(2016, 3, 4);
    card.frontalDate = QDate(2016, 3, 4);
    card.jawAsymmetry[1] = true;
    card.cleft[1] = card.cleft[4] = true;
    card.boneDestructionText = L"1.6, 2.6";
    card.septumAtrophy = true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which loads the platform plugin; without it the bench
    // would need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Zero, negative or unreadable counts become 1, so both medians have a value.
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // Has to live longer than the wizard, which reads and writes it through the pointer.
    Mivo::Studies::RusianCardData card;
    Fill(card);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    QApplication::processEvents();
    // The item under test and another one to leave it for. Both are looked up once and reused in
    // each round.
    QTreeWidgetItem* item22 = wizard.EntryItem(RusianCardWizard::EntryIndex("22"));
    QTreeWidgetItem* away = wizard.EntryItem(RusianCardWizard::EntryIndex("21.2.4"));

    // The kinds of the page's controls, for the baseline.
    wizard.Tree()->setCurrentItem(item22);
    std::vector<std::string> kinds;
    QWidget* page = wizard.CurrentPage();
    // The list holds descendants of every depth, so each is checked up to the page for a composite
    // above it. For a spin box's inner line edit the walk meets QSpinBox and the edit is passed
    // over.
    for (QWidget* child : page->findChildren<QWidget*>()) {
        bool inside = false;
        for (QWidget* up = child->parentWidget(); up && up != page; up = up->parentWidget())
            inside = inside || Composite(up->metaObject()->className());
        if (inside)
            continue;
        // Tests whether the class can be made, then throws the sample away. Only such kinds reach
        // the baseline, so the count printed at the end may be below the number of widgets on the
        // page.
        if (QWidget* made = MakeLike(child->metaObject()->className(), nullptr)) {
            delete made;
            kinds.push_back(child->metaObject()->className());
        }
    }
    // The page must not be current when the timing starts, or the first selection of item 22 would
    // change nothing.
    wizard.Tree()->setCurrentItem(away);
    QApplication::processEvents();

    std::vector<double> pageTimes, plainTimes;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer timer;
        timer.start();
        // repaint draws at once and processEvents handles what was queued, so the time covers
        // showing the page, not only making it. Selecting the other item then ends the visit and
        // is timed as well.
        wizard.Tree()->setCurrentItem(item22);
        wizard.repaint();
        QApplication::processEvents();
        wizard.Tree()->setCurrentItem(away);
        QApplication::processEvents();
        pageTimes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        auto* root = new QWidget(wizard.PageArea());
        auto* layout = new QVBoxLayout(root);
        // Made anew in each round, as the page is, so that both sides pay for construction.
        for (const std::string& kind : kinds)
            layout->addWidget(MakeLike(kind, root));
        // Takes the wizard's page out of the scroll area, because setWidget would otherwise delete
        // it while the wizard still uses it.
        QWidget* old = wizard.PageArea()->takeWidget();
        wizard.PageArea()->setWidget(root);
        wizard.repaint();
        QApplication::processEvents();
        // The area must give up root before it is deleted and the old page is set again.
        wizard.PageArea()->takeWidget();
        delete root;
        wizard.PageArea()->setWidget(old);
        QApplication::processEvents();
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Both medians come from the same alternating rounds, so a slow phase of the machine affects
    // both.
    const double built = Median(pageTimes), plain = Median(plainTimes);
    std::printf("item 22 built and left: %.3f ms (median of %d, %zu controls)\n", built, switches,
                kinds.size());
    std::printf("same widgets, nothing loaded: %.3f ms\n", plain);
    // The guard avoids a division by zero and prints 0.00 instead.
    std::printf("ratio: %.2f\n", plain > 0 ? built / plain : 0.0);
    std::printf("%s\n", built > 300.0 ? "above 300 ms: felt" : "below 300 ms");
    return 0;
}
