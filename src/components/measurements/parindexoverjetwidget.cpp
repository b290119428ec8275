/*
 * Combines a measured box and a class box whose groups are separate, so a measured overjet and a
 * crossbite class can be chosen together. The base class fills the score from the chosen
 * measurement; this class names the measurement type and the scoring function and wires the two
 * tool buttons to the scene.
 */
#include "components/measurements/parindexoverjetwidget.h"

#include "components/measurements/parindexgroups.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overjetmeasurement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>

namespace Mivo {
namespace Components {

PARIndexOverjetWidget::PARIndexOverjetWidget(QWidget* parent) : PARIndexMeasuredWidget(parent)
{
    // The empty second text leaves out the extra choice, so the group holds a single button with
    // id 0. The group is kept only in the base class's measuredGroup.
    AddMeasuredBox({tr("Overjet"), QString(), tr("Measured overjet"), tr("Score:"), tr("Show"),
                    tr("New measurement"), QStringLiteral("Overjet")},
                   new QButtonGroup(this), 0);
    classGroup = AddChoiceBox(tr("Anterior crossbite"),
                              {tr("0 - No crossbite"), tr("1 - One or more teeth edge to edge"),
                               tr("2 - One single tooth in crossbite"), tr("3 - Two teeth in crossbite"),
                               tr("4 - More than two teeth in crossbite")});
    AddApplyCancelRow(tr("Apply"), tr("Cancel"));
    connect(showButton, &QPushButton::clicked, this, &PARIndexOverjetWidget::ShowOverjetButtonClicked);
    connect(makeButton, &QPushButton::clicked, this, &PARIndexOverjetWidget::MakeOverjetButtonClicked);
}

int PARIndexOverjetWidget::GetMeasuredChoice() const
{
    return PARIndexGroups::GetValue(measuredGroup);
}

// Only 0 checks the button. Any other value clears it, which a click can't do in an exclusive
// group.
void PARIndexOverjetWidget::SetMeasuredChoice(int value)
{
    PARIndexGroups::SetValue(measuredGroup, value == 0 ? 0 : -1);
}

int PARIndexOverjetWidget::GetClass() const
{
    return PARIndexGroups::GetValue(classGroup);
}

void PARIndexOverjetWidget::SetClass(int value)
{
    PARIndexGroups::SetValue(classGroup, value);
}

// Called by SetGeometry. An overjet of 4.2 scores 1, so its row starts with "1 - ".
void PARIndexOverjetWidget::FillSelector()
{
    PARIndexGroups::FillMeasurementChoice<Measurements::OverjetMeasurement>(selector, scores, scene,
                                                                            PARIndexGroups::OverjetScore);
}

void PARIndexOverjetWidget::EndSectionView()
{
    PARIndexGroups::EndSectionView<Measurements::OverjetMeasurement>(scene);
}

// The row number is the position among the overjet measurements alone.
void PARIndexOverjetWidget::ShowOverjetButtonClicked()
{
    if (scene)
        Measurements::PartOf(scene).ShowOverjetSection(selector->currentIndex());
}

void PARIndexOverjetWidget::MakeOverjetButtonClicked()
{
    if (scene)
        scene->ToolModes().ToggleOverjetMode();
}

} // namespace Components
} // namespace Mivo
