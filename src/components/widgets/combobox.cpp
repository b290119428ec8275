/*
 * Re-emits each index change of QComboBox with the programmatic flag added.
 */
#include "components/widgets/combobox.h"

namespace Mivo {
namespace Components {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // qOverload picks the base signal, not the two-argument one.
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &ComboBox::currentIndexChangedSlot);
}

void ComboBox::currentIndexChangedSlot(int index)
{
    emit currentIndexChanged(index, programmaticChange);
    programmaticChange = false;
}

} // namespace Components
} // namespace Mivo
