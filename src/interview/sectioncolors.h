#pragma once
// The four section completion colours with which the interview and card wizards colour
// their section trees. They live in the settings and may be changed while the program
// runs, so every call reads them anew.
#include <QColor>

namespace Mivo {
namespace Interview {

// A section whose answers are complete.
QColor CompleteSectionColor();
// A section in which nothing is answered.
QColor EmptySectionColor();
// A section answered in part, or a group neither all complete nor all empty.
QColor PartialSectionColor();
// A medical-card section whose check box is not ticked.
QColor NotApplicableSectionColor();

} // namespace Interview
} // namespace Mivo
