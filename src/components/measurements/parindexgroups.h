#pragma once
// Helpers shared by the PAR index pop-ups: exclusive radio groups whose value is the id of
// the checked button, and the scores of overjet and overbite measurements.
#include "geometry/geometry.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>

#include <vector>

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

// Lists the scene's measurements of type M with their scores ("score - name"), keeping the
// chosen row where it still exists. Refilling is no choice of the user's: no signal.
template <class M>
void FillMeasurementChoice(QComboBox* selector, std::vector<int>& scores, Geometry::Geometry* scene,
                           int (*score)(float))
{
    const int remembered = selector->currentIndex();
    const QSignalBlocker blocker(selector);
    selector->clear();
    scores.clear();
    if (!scene)
        return;
    for (Measurements::Measurement* measurement : Measurements::ItemsOf(scene).measurements) {
        if (!dynamic_cast<M*>(measurement))
            continue;
        const int value = score(measurement->GetValue());
        scores.push_back(value);
        selector->addItem(QStringLiteral("%1 - ").arg(value) +
                          QString::fromStdWString(measurement->GetName()));
    }
    selector->setCurrentIndex(remembered < selector->count() ? remembered : -1);
}

// The section view ends with the choice: the uncut models come back unrecorded and the
// measurements of type M used for it are hidden again.
template <class M> void EndSectionView(Geometry::Geometry* scene)
{
    if (!scene)
        return;
    scene->ReplaceModifiedGeometryObjects(nullptr, false);
    for (Measurements::Measurement* measurement :
         std::vector<Measurements::Measurement*>(Measurements::ItemsOf(scene).measurements))
        if (dynamic_cast<M*>(measurement))
            measurement->SetVisible(false);
}

} // namespace PARIndexGroups
} // namespace Components
} // namespace Mivo
