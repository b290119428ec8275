/*
 * Prints a tracing's measurements to a PDF and paints or previews a one-page surgery report of its
 * contours. For the PDF, the checks and questions come first, then an HTML document is built from
 * the shared results table and a shot of the views, printed into a temporary file and moved over
 * the target. The surgery report is painted directly: the preview asks the panel for pages through
 * a slot, and the paint function draws the X-ray, the contours and one text line per contour.
 * Dialogs go through one shared set of replaceable functions, with the standard dialog as the
 * fallback.
 */
#include "reports/cephalometryreports.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometryscene.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "reports/savefiledialog.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "utils/htmltable.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace Mivo {
namespace Components {

namespace {

// Text put into the report's markup: shown as written, never read as markup (a name such as
// "<img src='...'>" would otherwise pull a local file into the PDF).
QString Escaped(const QString& text)
{
    // toHtmlEscaped leaves the apostrophe alone, but the picture's src attribute below is
    // delimited by apostrophes, so a path containing one would end the attribute early.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

Cephalometry::Cephalometry* ActiveTracing(Studies::Study* study)
{
    // Null for a missing study, scene or tracing alike, so callers need a single check, and a
    // non-null result also proves that the study and its active scene exist.
    if (!study)
        return nullptr;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    return scene ? Cephalometry::ItemsOf(scene).GetCephalometry() : nullptr;
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.savePath)
        return dialogs.savePath(parent, caption, proposed, filter);
    // A name typed without a suffix is saved as a PDF.
    return Reports::GetSaveFileNameWithSuffix(parent, caption, proposed, filter, QStringLiteral("pdf"));
}

QString AskText(QWidget* parent, const QString& title, const QString& label, Qt::WindowFlags flags, bool* ok)
{
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.text)
        return dialogs.text(parent, title, label, flags, ok);
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), ok, flags);
}

void ShowCritical(QWidget* parent, const QString& title, const QString& text)
{
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.critical)
        dialogs.critical(parent, title, text);
    else
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.question)
        return dialogs.question(parent, title, text);
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void OpenWithDesktop(const QUrl& url)
{
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.open)
        dialogs.open(url);
    else
        QDesktopServices::openUrl(url);
}

// "Name Surname"; asks for a name while the record has neither (only the joining blank).
QString PatientName(QWidget* panel, Studies::Study* study)
{
    // The lone blank stands for "no name" and also covers a study without a personal record. "Ann"
    // with no surname gives "Ann " of size 4, which passes the size test below and is used as it
    // is.
    QString patient = QStringLiteral(" ");
    if (const Studies::PersonalInformation* person = study->GetPersonalInformation())
        patient = QString::fromStdWString(person->firstName) + QLatin1Char(' ') +
                  QString::fromStdWString(person->lastName);
    if (patient.size() != 1)
        return patient;
    // Reuses the panel's window flags for the prompt but drops the context help button from its
    // title bar.
    const Qt::WindowFlags flags =
        (panel ? panel->windowFlags() : Qt::WindowFlags()) & ~Qt::WindowContextHelpButtonHint;
    // An empty answer asks again; cancelling is the way out without a name and gives an empty
    // string.
    for (;;) {
        bool ok = false;
        patient =
            AskText(panel, QCoreApplication::translate("CephalometryTabWidget", "Patient's name"),
                    QCoreApplication::translate("CephalometryTabWidget", "Please enter patient's full name"),
                    flags, &ok);
        if (!ok)
            return QString();
        if (!patient.isEmpty())
            return patient;
    }
}

// Gives the new file the permissions the old one had (a temporary file is private to its
// owner), or the usual ones for a new file.
void TakePermissions(const QString& temporary, const QString& target)
{
    const QFileDevice::Permissions usual = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Must run before the target is replaced, because the old file's permissions are read from the
    // target's own path.
    QFile::setPermissions(temporary, QFileInfo::exists(target) ? QFile::permissions(target) : usual);
}

} // namespace

CephalometryReportDialogs& GetCephalometryReportDialogs()
{
    // One instance built on the first call and shared by the whole program; callers get a
    // reference, so a replaced member stays in force until it is reset.
    static CephalometryReportDialogs dialogs;
    return dialogs;
}

void PrintCephalometryResultTableToFile(QWidget* panel, Studies::Study* study,
                                        const CephalometryViewShot& viewShot)
{
    // A null tracing is passed on as it is; the callee returns quietly for it.
    PrintCephalometryTracingResultsToFile(panel, study, ActiveTracing(study), viewShot);
}

void PrintCephalometryTracingResultsToFile(QWidget* panel, Studies::Study* study,
                                           Cephalometry::Cephalometry* tracing,
                                           const CephalometryViewShot& viewShot)
{
    if (!study || !tracing)
        return;

    const int landmarkCount = static_cast<int>(tracing->landmarks.size());
    // Each landmark has to be placed before anything is asked or written. The first gap stops the
    // run, and that landmark is selected so the user can go on placing from there.
    for (int i = 0; i < landmarkCount; ++i) {
        if (tracing->IsPointPlaced(i))
            continue;
        ShowCritical(panel, QCoreApplication::translate("CephalometryTabWidget", "Cephalometry"),
                     QCoreApplication::translate("CephalometryTabWidget",
                                                 "Can not finish. All points is not clicked"));
        tracing->SelectPoint(i, nullptr, true);
        study->NotifyViewsChanged();
        study->NotifyActionsChanged();
        return;
    }

    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // The folder and the file name are joined without a separator, so the open path has to end
    // with one.
    const QString proposed = QString::fromStdWString(settings.GetOpenPath()) + QStringLiteral("result.pdf");
    QString target =
        AskSavePath(panel, QCoreApplication::translate("CephalometryTabWidget", "Save result"), proposed,
                    QCoreApplication::translate("CephalometryTabWidget", "PDF file (*.pdf)"));
    if (target.isEmpty())
        return;
    // Covers a path that comes back without a suffix, for instance from a replaced dialog:
    // "result" becomes "result.pdf", while "result.txt" keeps its own suffix.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");

    // The document is printed beside the target and put in its place only once complete, so
    // a failed print never destroys an earlier result.
    const QFileInfo targetInfo(target);
    // Qt replaces the XXXXXX with characters that make the name unique. Using the target's folder
    // keeps both files on one file system and shows early whether that folder can be written to.
    QTemporaryFile temporary(
        targetInfo.absoluteDir().filePath(targetInfo.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open()) {
        ShowCritical(
            panel, QCoreApplication::translate("CephalometryTabWidget", "Cephalometry"),
            QCoreApplication::translate("CephalometryTabWidget", "The result file %1 could not be written.")
                .arg(target));
        return;
    }
    // Closing keeps the file and its name, so the printer can write to it by name. Until
    // auto-removal is switched off at the end, the destructor deletes the file, which cleans up
    // after the failure return below.
    temporary.close();

    // At screen resolution, printer pixels are of the same order as the pixels of the view shot
    // and of the HTML layout, so the sizes computed below can be used directly.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(temporary.fileName());

    // Cancelling the name prompt does not stop the report; the name is then left empty in the
    // heading.
    const QString patient = PatientName(panel, study);
    QString modelFile = QString::fromStdWString(Utils::ExtractFileName(study->fileName));
    Utils::Log("Cephalometry result, model file: %s", modelFile.toUtf8().constData());
    if (modelFile.isEmpty())
        modelFile = QCoreApplication::translate("CephalometryTabWidget", "Model file");

    // The table comes from shared state and not from the tracing argument, so it has to be filled
    // for this tracing before the call. It is markup already and goes in unescaped, unlike the
    // names around it.
    QString table = QString::fromStdWString(Utils::GetHtmlTable());
    // Drops the fixed font size so that the table prints in the document's own text size.
    table.remove(QStringLiteral("font-size:18px;"), Qt::CaseSensitive);
    QString html = QStringLiteral("<html><head></head><body>");
    html += QStringLiteral("<p>") + Escaped(patient) + QStringLiteral(" -- ") + Escaped(modelFile) +
            QStringLiteral("</p><h2>") + Escaped(QString::fromStdWString(tracing->GetName())) +
            QStringLiteral("</h2>");
    html += QStringLiteral("<center>") + table + QStringLiteral("</center>");

    // The printable area in printer pixels. It sets the width of the view shot, the room for the
    // picture and the page size of the document, which have to agree.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QImage picture = viewShot ? viewShot(page.width()) : QImage();
    // The HTML refers to the picture by path, so it is written to disk first. As with the open
    // path, the folder has to end with a separator.
    const QString picturePath =
        QString::fromStdWString(settings.GetTemporaryFolder()) + QStringLiteral("tmp_cephalometry.jpg");
    QTextDocument document;
    bool pictureSaved = false;
    if (!picture.isNull()) {
        // If the picture cannot be saved, the report is still printed, just without it.
        pictureSaved = picture.save(picturePath, "JPG", 100);
        if (pictureSaved) {
            // Printed at the size the page's layout gave it, pixel for pixel; a picture taller
            // than a page is shrunk to one, so that it moves whole onto the next page rather
            // than being cut at a page break.
            const double room = double(page.height()) - 2.0 * document.documentMargin() - 8.0;
            // With a page 916 high and a document margin of 4, the room is 916 - 8 - 8 = 900; a
            // picture 800 x 1200 gets the factor 0.75 and prints at 600 x 900. The test for
            // positive room keeps the factor from turning zero or negative.
            const double shrink =
                picture.height() > room && room > 0.0 ? room / double(picture.height()) : 1.0;
            // The conversion to int rounds down, so a very narrow picture could reach zero; at
            // least one pixel is kept.
            const int w = std::max(1, int(double(picture.width()) * shrink));
            const int h = std::max(1, int(double(picture.height()) * shrink));
            html += QStringLiteral("<br><img src='") + Escaped(picturePath) +
                    QStringLiteral("' width='%1' height='%2'>").arg(w).arg(h);
        }
    }
    html += QStringLiteral("</body></html>");

    document.setHtml(html);
    // With a page size set, print() keeps this pagination. Without one, Qt would lay the text out
    // again with margins of its own, and the picture size worked out above would no longer match
    // the page.
    document.setPageSize(page.size());
    document.print(&printer);
    // An error state or an empty file counts as a failed print; the size is read from disk by name
    // because the printer, not the temporary file object, wrote the data.
    bool printed = printer.printerState() != QPrinter::Error && QFileInfo(temporary.fileName()).size() > 0;

    // The document loads the picture from its path during layout and printing, so the file may go
    // only after print() has returned.
    if (!picture.isNull()) {
        if (QFile::exists(picturePath))
            QFile::remove(picturePath);
        picture = QImage();
    }

    if (printed) {
        TakePermissions(temporary.fileName(), target);
        printed = Utils::ReplaceFile(temporary.fileName().toStdWString(), target.toStdWString());
    }
    // Reached for a failed print as well as a failed replacement; the temporary file is still set
    // to be removed here.
    if (!printed) {
        ShowCritical(
            panel, QCoreApplication::translate("CephalometryTabWidget", "Cephalometry"),
            QCoreApplication::translate("CephalometryTabWidget", "The result file %1 could not be written.")
                .arg(target));
        return;
    }
    // The finished file now belongs to the target, so the destructor must no longer delete
    // anything under the temporary name.
    temporary.setAutoRemove(false);

    if (QFileInfo::exists(target) &&
        AskYesNo(
            panel, QCoreApplication::translate("CephalometryTabWidget", "Open result file"),
            QCoreApplication::translate("CephalometryTabWidget", "Do you want to open the result file?")))
        OpenWithDesktop(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

void PreviewCephalometrySurgeryReport(QWidget* panel, Studies::Study* study)
{
    if (!ActiveTracing(study))
        return;
    // Declared before the preview, which holds a pointer to it, so it is destroyed after the
    // dialog.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QCoreApplication::translate("CephalometryTabWidget", "Cephalometry surgery report"));
    // Puts the painter's origin at the paper's corner, which matches the paint function's use of
    // the whole paper rectangle for its layout.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, panel);
    // The connection is made by name at run time, so the panel's class must have a slot with
    // exactly this signature; a mismatch gives a warning, not a build error. Without a panel
    // nothing is connected here to paint the pages.
    if (panel)
        QObject::connect(&preview, SIGNAL(paintRequested(QPrinter*)), panel,
                         SLOT(paintRequestedPrintSurgeryReport(QPrinter*)));
    preview.resize(900, 600);
    const CephalometryReportDialogs& dialogs = GetCephalometryReportDialogs();
    if (dialogs.preview)
        dialogs.preview(&preview);
    else
        preview.exec();
}

QString CephalometrySurgeryReportLine(int n, float rotation, float translationY, float translationZ)
{
    // Adding zero turns a negated zero into zero, so an unmoved contour reads 0.00, not -0.00.
    const float x = -translationY + 0.0f;
    // The page's X is the tracing's negated Y and the page's Y its negated Z, the same turn the
    // painting applies to the points. A translation of Y 1.5 and Z -2 reads "X: -1.50 Y: 2.00".
    const float y = -translationZ + 0.0f;
    // The letter follows from the position, 0 giving A and 2 giving C, and must match the letter
    // drawn beside the contour.
    return QString(QChar(static_cast<ushort>('A' + n))) + QStringLiteral(": ") +
           QCoreApplication::translate("CephalometryTabWidget", "Rotation") + QLatin1Char(' ') +
           QString::asprintf("%.2f", static_cast<double>(rotation)) + QLatin1Char(' ') +
           QCoreApplication::translate("CephalometryTabWidget", "angles") + QStringLiteral(". ") +
           QCoreApplication::translate("CephalometryTabWidget", "Translation") + QLatin1Char(' ') +
           QString::asprintf("X: %.2f Y: %.2f", static_cast<double>(x), static_cast<double>(y));
}

void PaintCephalometrySurgeryReport(QPrinter* printer, Studies::Study* study)
{
    if (!printer)
        return;
    Cephalometry::Cephalometry* tracing = ActiveTracing(study);
    if (!tracing)
        return;

    QPainter painter;
    if (!painter.begin(printer))
        return;
    // Measured after begin(), since the font's height in pixels depends on the device being
    // painted on.
    const int lineHeight = painter.boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("ABC")).height();

    Images::InternalImage* xRay = Geometry::GetXRayPicture(*study->GetActiveGeometry());
    const QImage* image = xRay ? xRay->GetImage() : nullptr;
    // The scale below divides by the picture's width, so an empty picture has to be turned away
    // first.
    if (!image || image->isNull() || image->width() <= 0) {
        painter.end();
        return;
    }

    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const int W = static_cast<int>(paper.width());
    const int H = static_cast<int>(paper.height());
    // The picture takes three quarters of the paper's width, centred, with a twentieth of the
    // spare height above it. On paper 800 x 1100, a picture 1200 x 1000 gets w 600, s 0.5, h 500,
    // x 100 and y 30.
    const int w = W - W / 4;
    const float s = static_cast<float>(w) / static_cast<float>(image->width());
    const int h = static_cast<int>(static_cast<float>(image->height()) * s);
    const int x = (W - w) / 2;
    const int y = (H - h) / 20;
    painter.drawImage(QRect(x, y, w, h), *image);

    const QPen red(Qt::red, 1);
    const QPen green(Qt::green, 1);
    const QPen black(Qt::black, 1);
    // The axes start 20 pixels inside the picture's top left corner and are 100 pixels long, X to
    // the right and Y downwards, the directions in which the translations in the text lines are
    // given.
    const int X0 = x + 20;
    const int Y0 = y + 20;
    painter.setPen(red);
    painter.drawLine(X0 + 90, Y0 - 5, X0 + 100, Y0);
    painter.drawLine(X0 + 90, Y0 + 5, X0 + 100, Y0);
    painter.drawLine(X0, Y0, X0 + 100, Y0);
    painter.setPen(green);
    painter.drawText(X0 + 100, Y0, QStringLiteral("X"));
    painter.setPen(red);
    painter.drawLine(X0 - 5, Y0 + 90, X0, Y0 + 100);
    painter.drawLine(X0 + 5, Y0 + 90, X0, Y0 + 100);
    painter.drawLine(X0, Y0, X0, Y0 + 100);
    painter.setPen(green);
    painter.drawText(X0, Y0 + 100, QStringLiteral("Y"));

    const int cx = static_cast<int>(static_cast<float>(w) / 2.0f) + x;
    const int cy = static_cast<int>(static_cast<float>(h) / 2.0f) + y;
    // The picture's lower edge, below which the text lines start. With h 500 and y 30, cy is 280
    // and t0 is 530.
    const int t0 = cy + static_cast<int>(static_cast<float>(h) / 2.0f);
    // One tracing unit covers four picture pixels; the picture's centre is the origin.
    const float k = static_cast<float>(static_cast<double>(s) * 4.0);
    // Both axes are subtracted because the tracing's Y grows to the left and its Z upwards on the
    // page. With the centre at 400, 280 and k 2, a point with y 10 and z -20 lands at 380, 320.
    const auto at = [&](const Math::Point& p) {
        return QPoint(static_cast<int>(static_cast<float>(cx) - p.y * k),
                      static_cast<int>(static_cast<float>(cy) - p.z * k));
    };

    const int contourCount = static_cast<int>(tracing->contours.size());
    for (int n = 0; n < contourCount; ++n) {
        // A missing contour is skipped but still uses up its position, so the later contours keep
        // their letters and their text rows.
        const Cephalometry::CephalometryContour* contour = tracing->contours[static_cast<size_t>(n)];
        if (!contour)
            continue;
        const int pointCount = static_cast<int>(contour->points.size());
        // An empty contour gets no drawing, yet its text line below is still printed. A single
        // point gives a letter without a line.
        if (pointCount > 0) {
            const QPoint first = at(contour->GetPoint(0));
            QPoint previous = first;
            painter.setPen(red);
            // Joins neighbouring points only; the last point is not joined back to the first, so
            // the outline stays open unless the points themselves close it.
            for (int i = 1; i < pointCount; ++i) {
                const QPoint next = at(contour->GetPoint(i));
                painter.drawLine(previous, next);
                previous = next;
            }
            painter.setPen(green);
            painter.drawText(first, QString(QChar(static_cast<ushort>('A' + n))));
        }
        float rotation = 0.0f, translationY = 0.0f, translationZ = 0.0f;
        contour->GetPlacement(&rotation, &translationY, &translationZ);
        painter.setPen(black);
        // The row follows from n: with a line height of 16 and t0 530, contour A has its baseline
        // at 546 and B at 562.
        painter.drawText(QPointF(50.0, static_cast<int>(lineHeight * (n + 1) + t0)),
                         CephalometrySurgeryReportLine(n, rotation, translationY, translationZ));
    }
    painter.end();
}

} // namespace Components
} // namespace Mivo
