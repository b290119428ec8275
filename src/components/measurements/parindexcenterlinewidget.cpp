/*
 * Offers one exclusive group of three choices in a pop-up and exposes the checked one as a number,
 * with the base class handling Apply and Cancel.
 */
#include "components/measurements/parindexcenterlinewidget.h"

#include "components/measurements/parindexgroups.h"

#include <QButtonGroup>

namespace Mivo {
namespace Components {

PARIndexCenterlineWidget::PARIndexCenterlineWidget(QWidget* parent) : PARIndexPopupWidget(parent)
{
    // The ids follow the order of the texts, starting at 0, and so match the digits they begin
    // with.
    group = AddChoiceBox(tr("Centreline"), {tr("0 - Coincident and up to one quarter lower incisor width"),
                                            tr("1 - One quarter to one half lower incisor width"),
                                            tr("2 - Greater than one half lower incisor width")});
    AddApplyCancelRow(tr("Apply"), tr("Cancel"));
}

int PARIndexCenterlineWidget::GetValue() const
{
    return PARIndexGroups::GetValue(group);
}

// A value outside 0 to 2 clears the choice.
void PARIndexCenterlineWidget::SetValue(int value)
{
    PARIndexGroups::SetValue(group, value);
}

} // namespace Components
} // namespace Mivo
