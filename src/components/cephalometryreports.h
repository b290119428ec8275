#pragma once
// The two outputs of a finished tracing that the cephalometry panel offers: the results PDF
// and the surgery report page with its print preview.
#include <QImage>
#include <functional>

class QPrinter;
class QWidget;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Takes a picture of the views `pageWidth` pixels wide; gives a null picture when there is none.
using CephalometryViewShot = std::function<QImage(int pageWidth)>;

// Writes the results PDF of the active scene's tracing (asks for the target, and for the
// patient's name when the record has none). `panel` parents the dialogs; `viewShot` may be empty.
void PrintCephalometryResultTableToFile(QWidget* panel, Studies::Study* study, const CephalometryViewShot& viewShot);

// Opens the print preview of the surgery report; the preview's page requests go to the panel's
// slot paintRequestedPrintSurgeryReport(QPrinter*).
void PreviewCephalometrySurgeryReport(QWidget* panel, Studies::Study* study);

// Paints the surgery report page of the active scene's tracing on `printer`.
void PaintCephalometrySurgeryReport(QPrinter* printer, Studies::Study* study);

} // namespace Components
} // namespace Mivo
