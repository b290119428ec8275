#pragma once

// What the brackets and motion panels share: the tooth names of the tooth fields, the grid
// place of each tooth and the dialog that asks where a new catalogue set goes.

#include <QString>

class QWidget;

namespace Mivo {
namespace Components {
namespace AppliancePanels {

// The FDI number of a tooth index 0-31 as text; "none" for any other value.
QString FdiName(int tooth);
// The Universal number ("1" for FDI 18 ... "32" for FDI 48) of a tooth index.
QString UniversalName(int tooth);
// Row 0 upper, 1 lower; columns run from the patient's right to left.
int GridRow(int tooth);
int GridColumn(int tooth);

// The choice of the set-replacement dialog.
struct SetReplacement
{
    bool accepted = false;
    int scope = 0; // 0 present tooth, 1 one jaw, 2 all teeth
    bool defaultPosition = true;
};
// Runs the modal set-replacement dialog: title, the group title of the scope and of the
// position, and the name of the replaced thing.
SetReplacement AskSetReplacement(QWidget* parent, const QString& title, const QString& scopeTitle,
                                 const QString& positionTitle);

} // namespace AppliancePanels
} // namespace Components
} // namespace Mivo
