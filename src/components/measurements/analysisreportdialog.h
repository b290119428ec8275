#pragma once
// The save dialog of the model-analysis comparison PDF: asks for the target, writes the
// report (reports/analysisreport.h) and opens the written file.
#include "reports/analysisreport.h"

#include <functional>

class QUrl;
class QWidget;

namespace Mivo {
namespace Components {

// Asks for the target file, writes the PDF and opens the written file. Does nothing without a study.
void CreateAnalysisJuxtaposition(QWidget* panel, Studies::Study* study);

// Opens the written report; tests install their own opener. Returns the previous one (an
// empty one means the desktop's default application).
using AnalysisReportUrlOpener = std::function<bool(const QUrl& url)>;
AnalysisReportUrlOpener SetAnalysisReportUrlOpener(AnalysisReportUrlOpener opener);

} // namespace Components
} // namespace Mivo
