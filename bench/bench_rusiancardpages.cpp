// The card's passport part (the pages of items 1 to 18 stacked) built from a filled record and
// written back when left, against building the same number of widgets of the same kinds with
// nothing loaded and nothing written back, in the same run. A switch above about 300 ms is felt.
//   bench_rusiancardpages [switches]
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Takes the vector by value, so sorting leaves the caller's order alone. The list must not be
// empty. With an even count the upper of the two middle values is returned: for 30 times, index
// 15, the 16th smallest.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Compares the exact class name the meta-object reports, so a subclass with its own Q_OBJECT name
// that isn't listed gives nullptr. With a null parent the caller owns the widget.
QWidget* MakeLike(const std::string& kind, QWidget* parent)
{
    if (kind == "QCheckBox")
        return new QCheckBox(QStringLiteral("вариант"), parent);
    if (kind == "QLineEdit")
        return new QLineEdit(parent);
    if (kind == "QTextEdit")
        return new QTextEdit(parent);
    if (kind == "QComboBox")
        return new QComboBox(parent);
    if (kind == "QSpinBox")
        return new QSpinBox(parent);
    if (kind == "Mivo::Components::RusianCardDateEdit")
        return new QDateEdit(parent);
    if (kind == "Mivo::Components::RussianGroupBox")
        return new Mivo::Components::RussianGroupBox(QStringLiteral("группа"), parent);
    if (kind == "QLabel")
        return new QLabel(QStringLiteral("подпись"), parent);
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin; a
    // value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Text that isn't a number gives 0 from atoi and is raised to 1, so both time lists hold at
    // least one value for Median.
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    using Mivo::Components::RusianCardWizard;
    // Declared before the wizard that gets its address, so it is destroyed after it.
    Mivo::Studies::RusianCardData card;
    card.lastName = L"Иванова";
    card.sex = 2;
    card.paymentKind = 3;
    card.referred = true;
    card.mainDiagnosis = L"K07.2 Аномалии соотношений зубных дуг";
    card.complaints[2] = true;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    QApplication::processEvents();
    QTreeWidgetItem* passport = wizard.EntryItem(RusianCardWizard::EntryIndex("passport"));
    QTreeWidgetItem* away = wizard.EntryItem(RusianCardWizard::EntryIndex("29"));

    // The kinds of the passport part's controls, for the baseline.
    wizard.Tree()->setCurrentItem(passport);
    std::vector<std::string> kinds;
    // The search goes through all nesting levels. Each widget made here only tests whether
    // MakeLike knows the kind; it has no parent, so it is deleted by hand.
    for (QWidget* child : wizard.CurrentPage()->findChildren<QWidget*>())
        if (QWidget* made = MakeLike(child->metaObject()->className(), nullptr)) {
            delete made;
            kinds.push_back(child->metaObject()->className());
        }
    // Leaves the passport part so that the first timed round really changes the current item.
    wizard.Tree()->setCurrentItem(away);
    QApplication::processEvents();

    std::vector<double> pageTimes, plainTimes;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer timer;
        timer.start();
        wizard.Tree()->setCurrentItem(passport);
        wizard.repaint();
        QApplication::processEvents();
        // Still inside the timed span, so leaving the page counts too.
        wizard.Tree()->setCurrentItem(away);
        QApplication::processEvents();
        pageTimes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        auto* root = new QWidget(wizard.PageArea());
        auto* layout = new QVBoxLayout(root);
        // Every kind kept in the list gave a widget above, so the layout never receives a null.
        for (const std::string& kind : kinds)
            layout->addWidget(MakeLike(kind, root));
        // takeWidget hands over ownership; without it setWidget would delete the wizard's current
        // page.
        QWidget* old = wizard.PageArea()->takeWidget();
        wizard.PageArea()->setWidget(root);
        wizard.repaint();
        QApplication::processEvents();
        // Takes the baseline out before it is deleted with its children, then the wizard's own
        // page goes back for the next round.
        wizard.PageArea()->takeWidget();
        delete root;
        wizard.PageArea()->setWidget(old);
        QApplication::processEvents();
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double page = Median(pageTimes), plain = Median(plainTimes);
    std::printf("passport part built and left: %.3f ms (median of %d, %zu controls)\n", page, switches,
                kinds.size());
    std::printf("same widgets, nothing loaded: %.3f ms\n", plain);
    std::printf("ratio: %.2f\n", plain > 0 ? page / plain : 0.0);
    std::printf("%s\n", page > 300.0 ? "above 300 ms: felt" : "below 300 ms");
    return 0;
}
