/*
 * Hands the parent to AnalysisFloatingWindow and adds no behaviour of its own.
 */
#include "components/bracketmesurementsfloatingwindow.h"

namespace Mivo {
namespace Components {

BracketMesurementsFloatingWindow::BracketMesurementsFloatingWindow(QWidget* parent) : AnalysisFloatingWindow(parent)
{
}

} // namespace Components
} // namespace Mivo
