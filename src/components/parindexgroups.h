#pragma once
// Helpers shared by the PAR index pop-ups: exclusive radio groups whose value is the id of
// the checked button, and the scores of overjet and overbite measurements.
#include <QAbstractButton>
#include <QButtonGroup>

namespace Mivo {
namespace Components {
namespace PARIndexGroups {

// Checks the button whose id equals value and unchecks the others. An exclusive group
// alone cannot end with nothing checked, so it is opened for the change.
inline void SetValue(QButtonGroup* group, int value)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == value);
    group->setExclusive(true);
}

// The id of the checked button, -1 when none.
inline int GetValue(const QButtonGroup* group)
{
    return group->checkedButton() ? group->id(group->checkedButton()) : -1;
}

// Each threshold is inclusive.
inline int OverjetScore(float x)
{
    if (x <= 3.0f)
        return 0;
    if (x <= 5.0f)
        return 1;
    if (x <= 7.0f)
        return 2;
    if (x <= 9.0f)
        return 3;
    return 4;
}

inline int OverbiteScore(float x)
{
    if (x <= 1.0f)
        return 1;
    if (x <= 2.0f)
        return 2;
    if (x <= 3.0f)
        return 3;
    return 4;
}

} // namespace PARIndexGroups
} // namespace Components
} // namespace Mivo
