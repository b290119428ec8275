/*
 * Shows a small tool window with seven check boxes and stores the resulting measurement number
 * with the bracket items of its geometry. Each box's state change reaches its own slot, and all
 * the slots run ApplyMeasurementChoice, which reads the seven boxes afresh.
 */
#include "components/brackets/bracketmesurementsfloatingwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "brackets/bracketitems.h"
#include "components/brackets/bracketmeasurementchoice.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Components {

BracketMesurementsFloatingWindow::BracketMesurementsFloatingWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setWindowTitle(tr("Bracket measurements"));
    auto* layout = new QHBoxLayout(this);
    // Creates one box, adds it to the row and connects it; the call order below sets the order on
    // screen. The state passed by the signal is ignored by the slots.
    auto make = [&](const QString& text, void (BracketMesurementsFloatingWindow::*slot)(int)) {
        auto* button = new QCheckBox(text, this);
        layout->addWidget(button);
        connect(button, &QCheckBox::stateChanged, this, slot);
        return button;
    };
    buttonA1 = make(tr("A1"), &BracketMesurementsFloatingWindow::A1Clicked);
    buttonA2 = make(tr("A2"), &BracketMesurementsFloatingWindow::A2Clicked);
    buttonB = make(tr("B"), &BracketMesurementsFloatingWindow::BClicked);
    buttonC = make(tr("C"), &BracketMesurementsFloatingWindow::CClicked);
    buttonD1 = make(tr("D1"), &BracketMesurementsFloatingWindow::D1Clicked);
    buttonD2 = make(tr("D2"), &BracketMesurementsFloatingWindow::D2Clicked);
    buttonE = make(tr("E"), &BracketMesurementsFloatingWindow::EClicked);
}

void BracketMesurementsFloatingWindow::A2Clicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::A1Clicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::CClicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::BClicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::D1Clicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::D2Clicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::EClicked(int)
{
    ApplyMeasurementChoice();
}

void BracketMesurementsFloatingWindow::ApplyMeasurementChoice()
{
    // Without a geometry the boxes can still be ticked, but nothing is stored.
    if (!geometry)
        return;
    // The order decides both number and priority. With B and D1 ticked, B at index 2 gives 3;
    // unticking B leaves D1 at index 4, which gives 5.
    const QAbstractButton* const buttons[7] = {buttonA1, buttonA2, buttonB, buttonC,
                                               buttonD1, buttonD2, buttonE};
    Brackets::ItemsOf(geometry).BracketMeasurementChoice = BracketMeasurementChoice::FromButtons(buttons);
}

} // namespace Components
} // namespace Mivo
