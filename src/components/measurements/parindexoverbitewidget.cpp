/*
 * Puts two boxes of radio buttons into one exclusive group and splits the checked id into either a
 * choice or a class, so at most one of the two getters returns something other than -1. The base
 * class handles the measurement list and its score, while this class supplies the measurement type
 * and the scoring function. The Show and New measurement buttons act on the scene and do nothing
 * without one.
 */
#include "components/measurements/parindexoverbitewidget.h"

#include "components/measurements/parindexgroups.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>

namespace Mivo {
namespace Components {

namespace {

// Ids 0 and 1 belong to the measured box, so the classes start right after them.
constexpr int kFirstClassId = 2;

} // namespace

PARIndexOverbiteWidget::PARIndexOverbiteWidget(QWidget* parent) : PARIndexMeasuredWidget(parent)
{
    // Both boxes need this one group, because Qt's automatic exclusivity covers only radio buttons
    // with the same parent.
    group = new QButtonGroup(this);
    AddMeasuredBox({tr("Overbite"), tr("No overbite and no open bite"), tr("Measured overbite"), tr("Score:"),
                    tr("Show"), tr("New measurement"), QStringLiteral("Overbite")},
                   group, 1);
    AddChoiceBox(tr("Overbite class"),
                 {tr("0 - Up to one third coverage of the lower incisor"),
                  tr("1 - One third to two thirds coverage"), tr("2 - Two thirds up to full tooth coverage"),
                  tr("3 - Greater than or equal to full tooth coverage")},
                 group, kFirstClassId);
    AddApplyCancelRow(tr("Apply"), tr("Cancel"));
    connect(showButton, &QPushButton::clicked, this, &PARIndexOverbiteWidget::ShowOverbiteButtonClicked);
    connect(makeButton, &QPushButton::clicked, this, &PARIndexOverbiteWidget::MakeOverbiteButtonClicked);
}

int PARIndexOverbiteWidget::GetChoice() const
{
    const int id = PARIndexGroups::GetValue(group);
    return id == 0 || id == 1 ? id : -1;
}

int PARIndexOverbiteWidget::GetClass() const
{
    const int id = PARIndexGroups::GetValue(group);
    // Id 4, for example, is class 2; ids 0 and 1, and -1 for nothing checked, give -1.
    return id >= kFirstClassId ? id - kFirstClassId : -1;
}

// Negative arguments mean "not given". For (0, 3) the first step checks id 0 and the second moves
// the check to id 5; a class above 3 clears the group.
void PARIndexOverbiteWidget::SetChoiceAndClass(int choice, int classValue)
{
    if (choice >= 0)
        PARIndexGroups::SetValue(group, choice == 0 || choice == 1 ? choice : -1);
    // The group is exclusive: a class given beside a choice wins.
    if (classValue >= 0)
        PARIndexGroups::SetValue(group, classValue <= 3 ? kFirstClassId + classValue : -1);
    // With neither given, both steps above are skipped, so the group is cleared here.
    if (choice < 0 && classValue < 0)
        PARIndexGroups::SetValue(group, -1);
}

void PARIndexOverbiteWidget::FillSelector()
{
    PARIndexGroups::FillMeasurementChoice<Measurements::OverbiteMeasurement>(selector, scores, scene,
                                                                             PARIndexGroups::OverbiteScore);
}

void PARIndexOverbiteWidget::EndSectionView()
{
    PARIndexGroups::EndSectionView<Measurements::OverbiteMeasurement>(scene);
}

void PARIndexOverbiteWidget::ShowOverbiteButtonClicked()
{
    // The row number counts only the overbite measurements, in the scene's order, not all
    // measurements.
    if (scene)
        Measurements::PartOf(scene).ShowOverbiteSection(selector->currentIndex());
}

void PARIndexOverbiteWidget::MakeOverbiteButtonClicked()
{
    if (scene)
        scene->ToolModes().ToggleOverbiteMode();
}

} // namespace Components
} // namespace Mivo
