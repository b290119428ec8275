/*
 * Shows three independent groups of radio buttons and passes their values in and out as plain
 * numbers. The base class builds the boxes and the bottom row, and the helpers in PARIndexGroups
 * turn the checked button into its id and back. Each getter reads the buttons directly, so there
 * is no second copy of the values to keep in step.
 */
#include "components/measurements/parindexbuccalocclusionwidget.h"

#include "components/measurements/parindexgroups.h"

#include <QButtonGroup>

namespace Mivo {
namespace Components {

// Ids count up from 0 in the order of the texts, so a text's position is its score: the third
// antero-posterior text yields 2. Reordering or inserting texts changes the values reported.
PARIndexBuccalOcclusionWidget::PARIndexBuccalOcclusionWidget(QWidget* parent) : PARIndexPopupWidget(parent)
{
    anteroPosterior =
        AddChoiceBox(tr("Antero-posterior"), {tr("0 - Good interdigitation, Class I, II or III"),
                                              tr("1 - Less than half unit from full interdigitation"),
                                              tr("2 - Half a unit (cusp to cusp)")});
    vertical =
        AddChoiceBox(tr("Vertical"), {tr("0 - No lateral open bite"),
                                      tr("1 - Lateral open bite on at least two teeth greater than 2 mm")});
    transverse = AddChoiceBox(tr("Transverse"), {tr("0 - No crossbite"), tr("1 - Crossbite tendency"),
                                                 tr("2 - Single tooth in crossbite"),
                                                 tr("3 - More than one tooth in crossbite"),
                                                 tr("4 - More than one tooth in scissor bite")});
    AddApplyCancelRow(tr("Apply"), tr("Cancel"));
}

int PARIndexBuccalOcclusionWidget::GetAnteroPosterior() const
{
    return PARIndexGroups::GetValue(anteroPosterior);
}

int PARIndexBuccalOcclusionWidget::GetVertical() const
{
    return PARIndexGroups::GetValue(vertical);
}

int PARIndexBuccalOcclusionWidget::GetTransverse() const
{
    return PARIndexGroups::GetValue(transverse);
}

// A value without a button, such as -1 or 3 here, leaves the whole group unchecked.
void PARIndexBuccalOcclusionWidget::SetAnteroPosterior(int value)
{
    PARIndexGroups::SetValue(anteroPosterior, value);
}

void PARIndexBuccalOcclusionWidget::SetVertical(int value)
{
    PARIndexGroups::SetValue(vertical, value);
}

void PARIndexBuccalOcclusionWidget::SetTransverse(int value)
{
    PARIndexGroups::SetValue(transverse, value);
}

} // namespace Components
} // namespace Mivo
