/*
 * Every check box leads to the same step: its slot ignores the new state and
 * ApplyMeasurementChoice works out the choice from all the boxes together. Nothing is stored until
 * SetGeometry has supplied a scene, and setting a scene does not by itself apply the boxes.
 */
#include "components/measurements/analysisfloatingwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "brackets/bracketitems.h"
#include "components/brackets/bracketmeasurementchoice.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Components {

AnalysisFloatingWindow::AnalysisFloatingWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(tr("Bracket measurements"));
    auto* layout = new QHBoxLayout(this);
    auto make = [&](const QString& text, void (AnalysisFloatingWindow::*slot)(int)) {
        auto* button = new QCheckBox(text, this);
        layout->addWidget(button);
        // stateChanged also fires when code checks a box, so the choice follows that as well as a
        // user's click.
        connect(button, &QCheckBox::stateChanged, this, slot);
        return button;
    };
    // The button members have no initial values, so all of them must be set here before any box
    // changes state.
    buttonA1 = make(tr("A1"), &AnalysisFloatingWindow::A1Clicked);
    buttonA2 = make(tr("A2"), &AnalysisFloatingWindow::A2Clicked);
    buttonB = make(tr("B"), &AnalysisFloatingWindow::BClicked);
    buttonC = make(tr("C"), &AnalysisFloatingWindow::CClicked);
    buttonD1 = make(tr("D1"), &AnalysisFloatingWindow::D1Clicked);
    buttonD2 = make(tr("D2"), &AnalysisFloatingWindow::D2Clicked);
    buttonE = make(tr("E"), &AnalysisFloatingWindow::EClicked);
}

void AnalysisFloatingWindow::A2Clicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::A1Clicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::CClicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::BClicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::D1Clicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::D2Clicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::EClicked(int)
{
    ApplyMeasurementChoice();
}

void AnalysisFloatingWindow::ApplyMeasurementChoice()
{
    if (!geometry)
        return;
    // The order is the priority: with A2 and C both checked, A2 is taken.
    const QAbstractButton* const buttons[7] = {buttonA1, buttonA2, buttonB, buttonC,
                                               buttonD1, buttonD2, buttonE};
    Brackets::ItemsOf(geometry).BracketMeasurementChoice = BracketMeasurementChoice::FromButtons(buttons);
}

} // namespace Components
} // namespace Mivo
