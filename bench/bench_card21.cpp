// The page of card item 21 (21.1 to 21.4 stacked, with both anomaly tables, the tooth formula
// and the arch pictures) built from a filled record and written back when left, against
// building the same number of widgets of the same kinds with nothing loaded and nothing
// written back, in the same run. A switch above about 300 ms is felt.
//   bench_card21 [switches]
#include "components/card/rusiancardwizard.h"
#include "components/card/rusiantable.h"
#include "components/card/rusiantooth.h"
#include "components/card/russianarcpicture.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russiantoothpicture.h"
#include "components/pictures/viewpicturewidget.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Mivo::Components;

// Sorts its own copy and needs at least one value. For the default 20 switches it gives the
// eleventh smallest, so a few slow outliers do not move it.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The widgets that make their own children; their insides are not counted again.
bool Composite(const std::string& kind)
{
    // The names are compared whole, with their namespace, as QMetaObject reports them. A composite
    // is still counted itself; only what lies inside it is left out.
    return kind == "Mivo::Components::RusianTable" || kind == "Mivo::Components::RussianToothPicture" ||
           kind == "Mivo::Components::RusianTooth" || kind == "Mivo::Components::ViewPictureWidget" ||
           kind == "Mivo::Components::RussianArcPicture";
}

// Makes a bare widget of the named class, or returns null for a class not listed. A subclass
// reports its own name and so needs its own line here. The pictures are given the empty record, so
// they have nothing to load.
QWidget* MakeLike(const std::string& kind, QWidget* parent, Mivo::Studies::RusianCardData* empty)
{
    if (kind == "QCheckBox")
        return new QCheckBox(QStringLiteral("вариант"), parent);
    if (kind == "QLineEdit")
        return new QLineEdit(parent);
    if (kind == "QDoubleSpinBox")
        return new QDoubleSpinBox(parent);
    if (kind == "QLabel")
        return new QLabel(QStringLiteral("подпись"), parent);
    if (kind == "Mivo::Components::RussianGroupBox")
        return new RussianGroupBox(QStringLiteral("группа"), parent);
    if (kind == "Mivo::Components::RusianTable")
        return new RusianTable(true, parent);
    if (kind == "Mivo::Components::RussianToothPicture")
        return new RussianToothPicture(empty, parent);
    if (kind == "Mivo::Components::RusianTooth")
        return new RusianTooth(-1, parent, parent);
    if (kind == "Mivo::Components::ViewPictureWidget")
        return new ViewPictureWidget(parent, false, false);
    if (kind == "Mivo::Components::RussianArcPicture")
        return new RussianArcPicture(empty, nullptr, parent);
    return nullptr;
}

// Spreads values over the groups of the page, so that building it has marks, texts and numbers to
// load.
void Fill(Mivo::Studies::RusianCardData& card)
{
    card.upperLipFrenulum[0] = card.mucosa[3] = card.tongueFrenulum[2] = true;
    card.tongue = 3;
    card.occlusionKind = 2;
    // One mark per row along the diagonal: row 0 in column 0, up to row 11 in column 11.
    for (int r = 0; r < 12; ++r)
        card.toothAnomalies[r][r] = 1;
    // Every seventh text only, starting at 0, so filled and empty fields are mixed.
    for (int i = 0; i < Mivo::Studies::RusianCardData::kDentalFormulaTextCount; i += 7)
        card.dentalFormula[i] = L"К";
    // Twelve different sizes, from 20 to 31.
    for (int i = 0; i < 12; ++i)
        card.archSizes[i] = 20.0f + i;
    card.archForms[0] = 2;
    card.archForms[1] = 4;
    card.archFlags[1] = true;
    card.upperDiastema = 1.5f;
    card.archGaps[3] = card.archGaps[5] = true;
    card.teethOrder[1] = true;
    card.teethOrderText = L"1.2, 2.2";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // At least one switch, as Median reads an element of both lists.
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // Declared before the wizard, which keeps working on card through the pointer, so both records
    // outlive it.
    Mivo::Studies::RusianCardData card, empty;
    Fill(card);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    QApplication::processEvents();
    // The two entries the bench switches between: going to the second is what makes the wizard
    // leave the page of item 21.
    QTreeWidgetItem* item21 = wizard.EntryItem(RusianCardWizard::EntryIndex("21"));
    QTreeWidgetItem* away = wizard.EntryItem(RusianCardWizard::EntryIndex("29"));

    // The kinds of the page's controls, for the baseline.
    wizard.Tree()->setCurrentItem(item21);
    std::vector<std::string> kinds;
    QWidget* page = wizard.CurrentPage();
    // findChildren goes down through all levels, so it also returns the parts inside composites.
    // The walk up the parents drops these: a line edit within a RusianTable is skipped because the
    // table makes its own.
    for (QWidget* child : page->findChildren<QWidget*>()) {
        bool inside = false;
        for (QWidget* up = child->parentWidget(); up && up != page; up = up->parentWidget())
            inside = inside || Composite(up->metaObject()->className());
        if (inside)
            continue;
        // A trial without a parent, deleted at once, only to learn whether MakeLike knows the
        // class. Kinds that pass are recorded, so the timed loop can add its results to the layout
        // without a null check.
        if (QWidget* made = MakeLike(child->metaObject()->className(), nullptr, &empty)) {
            delete made;
            kinds.push_back(child->metaObject()->className());
        }
    }
    // Leaves the page before timing, so that the first timed switch has to go to it afresh like
    // the later ones.
    wizard.Tree()->setCurrentItem(away);
    QApplication::processEvents();

    std::vector<double> pageTimes, plainTimes;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer timer;
        timer.start();
        // One round trip: go to the item, paint it, then leave it, which writes the fields back.
        // The time therefore also contains the switch to item 29.
        wizard.Tree()->setCurrentItem(item21);
        wizard.repaint();
        QApplication::processEvents();
        wizard.Tree()->setCurrentItem(away);
        QApplication::processEvents();
        pageTimes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        // The same controls, but flat in one column: the nesting of the real page is not copied.
        auto* root = new QWidget(wizard.PageArea());
        auto* layout = new QVBoxLayout(root);
        for (const std::string& kind : kinds)
            layout->addWidget(MakeLike(kind, root, &empty));
        // setWidget deletes the widget a scroll area holds, so the wizard's page is taken out
        // first and kept.
        QWidget* old = wizard.PageArea()->takeWidget();
        wizard.PageArea()->setWidget(root);
        wizard.repaint();
        QApplication::processEvents();
        // Takes the plain page back out before deleting it; its layout and controls go with it.
        wizard.PageArea()->takeWidget();
        delete root;
        // Puts the wizard's own page back, which the next round needs in place. This is still
        // inside the timed part.
        wizard.PageArea()->setWidget(old);
        QApplication::processEvents();
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double built = Median(pageTimes), plain = Median(plainTimes);
    std::printf("item 21 built and left: %.3f ms (median of %d, %zu controls)\n", built, switches,
                kinds.size());
    std::printf("same widgets, nothing loaded: %.3f ms\n", plain);
    std::printf("ratio: %.2f\n", plain > 0 ? built / plain : 0.0);
    // Judged by the absolute time of the real page, not by the ratio to the plain widgets.
    std::printf("%s\n", built > 300.0 ? "above 300 ms: felt" : "below 300 ms");
    return 0;
}
