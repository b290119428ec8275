#pragma once
// The model-analysis comparison PDF: every model set of the study in a column of its own,
// one page per analysis.
class QWidget;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Asks for the target file, writes the PDF and opens the written file. Does nothing without a study.
void CreateAnalysisJuxtaposition(QWidget* panel, Studies::Study* study);

} // namespace Components
} // namespace Mivo
