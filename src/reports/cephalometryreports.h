#pragma once
// The two outputs of a finished tracing that the cephalometry panel offers: the results PDF
// and the surgery report page with its print preview.
#include <QImage>
#include <QString>
#include <Qt>
#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QUrl;
class QWidget;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace Studies {
class Study;
}
namespace Components {

// Takes a picture of the views `pageWidth` pixels wide; gives a null picture when there is none.
using CephalometryViewShot = std::function<QImage(int pageWidth)>;

// Writes the results PDF of the active scene's tracing (asks for the target, and for the
// patient's name when the record has none). `panel` parents the dialogs; `viewShot` may be empty.
void PrintCephalometryResultTableToFile(QWidget* panel, Studies::Study* study,
                                        const CephalometryViewShot& viewShot);
// The same for a given tracing of the study (the results table must hold its values).
void PrintCephalometryTracingResultsToFile(QWidget* panel, Studies::Study* study,
                                           Cephalometry::Cephalometry* tracing,
                                           const CephalometryViewShot& viewShot);

// Opens the print preview of the surgery report; the preview's page requests go to the panel's
// slot paintRequestedPrintSurgeryReport(QPrinter*).
void PreviewCephalometrySurgeryReport(QWidget* panel, Studies::Study* study);

// Paints the surgery report page of the active scene's tracing on `printer`.
void PaintCephalometrySurgeryReport(QPrinter* printer, Studies::Study* study);

// The line of text of the contour at position n of the surgery report: its letter, rotation
// and translation on the page's axes.
QString CephalometrySurgeryReportLine(int n, float rotation, float translationY, float translationZ);

// The questions and messages of the reports. An empty member runs the standard dialog;
// tests put their own answers in and reset them afterwards.
struct CephalometryReportDialogs
{
    // Target of the PDF; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                          const QString& filter)>
        savePath;
    // One ask for the patient's name; ok false when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& label, Qt::WindowFlags flags,
                          bool* ok)>
        text;
    // A critical message with one OK button.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> critical;
    // A Yes/No question; true for Yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> question;
    // Opens a file with the desktop's default program.
    std::function<void(const QUrl& url)> open;
    // Runs the surgery report preview modally.
    std::function<void(QPrintPreviewDialog* preview)> preview;
};
CephalometryReportDialogs& GetCephalometryReportDialogs();

} // namespace Components
} // namespace Mivo
