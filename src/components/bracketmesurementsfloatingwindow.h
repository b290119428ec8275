#pragma once

#include "components/analysisfloatingwindow.h"

namespace Mivo {
namespace Components {

// The brackets panel's window of the seven check buttons, A1, A2, B, C, D1, D2 and E: the
// same choice as the analysis panel's window, stored in the scene it serves.
class BracketMesurementsFloatingWindow : public AnalysisFloatingWindow
{
    Q_OBJECT

public:
    explicit BracketMesurementsFloatingWindow(QWidget* parent = nullptr);
};

} // namespace Components
} // namespace Mivo
