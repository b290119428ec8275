#include "components/widgets/groupbutton.h"

#include <QAbstractButton>

namespace Mivo {
namespace Components {

GroupButton::GroupButton(QObject* parent) : QButtonGroup(parent)
{
    // Exclusivity is kept by hand: Qt's exclusive group never lets the last button go.
    setExclusive(false);
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &GroupButton::myButtonClicked);
}

void GroupButton::myButtonClicked(QAbstractButton* button)
{
    for (QAbstractButton* other : buttons())
        if (other != button)
            other->setChecked(false);
}

} // namespace Components
} // namespace Mivo
