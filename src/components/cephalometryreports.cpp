/*
 * Defines the three report entry points with empty bodies: each returns at once and leaves its
 * arguments untouched.
 */
#include "components/cephalometryreports.h"

namespace Mivo {
namespace Components {

void PrintCephalometryResultTableToFile(QWidget*, Studies::Study*, const CephalometryViewShot&) {}

void PreviewCephalometrySurgeryReport(QWidget*, Studies::Study*) {}

void PaintCephalometrySurgeryReport(QPrinter*, Studies::Study*) {}

} // namespace Components
} // namespace Mivo
