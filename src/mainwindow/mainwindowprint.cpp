// The print commands (each a print preview whose page the main window paints), the view
// printouts, and the small routines the reports share.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprintroutines.h"

#include "applicationsettings/applicationsettings.h"
#include "components/baseviewwidget.h"
#include "components/glframebufferobject.h"
#include "components/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historyset.h"
#include "measurements/anglemeasurement.h"
#include "measurements/measurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/stringconversions.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextOption>

#include <algorithm>
#include <memory>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLFramebufferObject;
using Mivo::Components::GLWidget;
using PrintRoutines::ApplicationName;
using PrintRoutines::CreateOffscreenRenderer;
using PrintRoutines::DrawCentred;
using PrintRoutines::RunPrintPreview;

namespace {

// Renderer presets of the life-size pictures.
constexpr int kPresetFront = 0;
constexpr int kPresetLeft = 2;
constexpr int kPresetRight = 3;
constexpr int kPresetBottom = 4;
constexpr int kPresetTop = 5;

constexpr int kLifeSizeImageSize = 900;

// Sets the switches of a printout for one render and clears them again however the
// render ends.
class PrintFlagsScope
{
public:
    PrintFlagsScope(bool opaque, bool white, bool orthographic)
    {
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.opaqueGrab = opaque;
        flags.whiteBackground = white;
        flags.forceOrthographic = orthographic;
    }
    ~PrintFlagsScope()
    {
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.opaqueGrab = false;
        flags.whiteBackground = false;
        flags.forceOrthographic = false;
    }
    PrintFlagsScope(const PrintFlagsScope&) = delete;
    PrintFlagsScope& operator=(const PrintFlagsScope&) = delete;
};

enum class Placement
{
    Centred,
    AboveMiddle,
    BelowMiddle
};

// One picture of the models at their real size: one model millimetre measures one
// millimetre on the paper, whatever paper and orientation the preview has chosen.
void PaintLifeSizePicture(QPrinter* printer, QPainter& painter, GLFramebufferObject& renderer,
                          Mivo::Studies::Study* study, int preset, Placement placement)
{
    std::unique_ptr<QImage> image;
    float pixelsPerMm = 0.0f;
    {
        PrintFlagsScope flags(true, true, true);
        Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
        renderer.SetStudy(study);
        renderer.SetView(preset);
        image.reset(renderer.ScreenShot(renderer.width(), renderer.height(), &pixelsPerMm));
    }
    // Without a scale the size on paper is unknown: the picture is left out.
    if (!image || image->isNull() || !(pixelsPerMm > 0.0f))
        return;

    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const float paperWidthMm =
        static_cast<float>(printer->pageLayout().fullRect(QPageLayout::Millimeter).width());
    if (!(paperWidthMm > 0.0f))
        return;
    const float devicePerMm = static_cast<float>(paper.width()) / paperWidthMm;
    const float scale = (1.0f / pixelsPerMm) * devicePerMm;
    const int w = static_cast<int>(static_cast<float>(image->width()) * scale) + 1;
    const int h = static_cast<int>(static_cast<float>(image->height()) * scale) + 1;
    const int W = paper.width();
    const int H = paper.height();
    const int x = (W - w) / 2;
    int y = (H - h) / 2;
    if (placement == Placement::AboveMiddle)
        y = H / 2 - h;
    else if (placement == Placement::BelowMiddle)
        y = H / 2;
    painter.drawImage(QRect(x, y, w, h), *image);
}

// Value text of a measurement: the value with two decimals, its unit and its name.
QString MeasurementValueText(const Mivo::Measurements::Measurement& measurement)
{
    const bool degrees = dynamic_cast<const Mivo::Measurements::PlaneToPlaneMeasurement*>(&measurement) ||
                         dynamic_cast<const Mivo::Measurements::AngleMeasurement*>(&measurement);
    const std::wstring text = Mivo::Utils::FloatToWString(measurement.GetValue(), 2) +
                              (degrees ? std::wstring(L" deg. ") : std::wstring(L" mm. ")) + measurement.name;
    return QString::fromStdWString(text);
}

QString FromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// A picture fitted into the header's picture box with its top at top; the drawn rectangle.
QRect DrawHeaderPicture(QPainter& painter, const QImage& picture, int left, int top, int boxWidth,
                        int boxHeight)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return QRect(left + boxWidth / 2, top + boxHeight / 2, 0, 0);
    const float s = std::min(static_cast<float>(boxWidth) / static_cast<float>(picture.width()),
                             static_cast<float>(boxHeight) / static_cast<float>(picture.height()));
    const int w = static_cast<int>(static_cast<float>(picture.width()) * s);
    const int h = static_cast<int>(static_cast<float>(picture.height()) * s);
    const QRect rect(left + (boxWidth - w) / 2, top + (boxHeight - h) / 2, w, h);
    painter.drawImage(rect, picture);
    return rect;
}

} // namespace

void MainWindow::SurgicalGuideReportFooter(QPainter& painter, int x, int baseY, int pageWidth,
                                           int& pageNumber, int pageCount)
{
    const int B = baseY;
    const int W = pageWidth;
    const QRect notice(QPoint(x + W / 20, B - (2 * B) / 20), QPoint(W - W / 20, B - B / 80));
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 50, true));
    const QString name = ApplicationName();
    painter.drawText(
        QRectF(notice),
        tr("This document is derived from a patient case created in the %1 software and based on information "
           "entered by a user of said software. The user of the %1 software is solely responsible for the "
           "patient case, and the correctness, completeness and adequacy of all information entered. This "
           "document does not constitute advice by the %1 and/or by its affiliates and partners in any "
           "specific "
           "or general case and does not replace the diagnosis of an appropriately qualified dental "
           "specialist. "
           "%1 and its affiliates & partners therefore explicitly exclude any liability for direct, "
           "consequential, incidental, indirect, punitive or other damages, resulting from or in connection "
           "with "
           "this document, or any errors or incompleteness in the information entered into the %1 software.")
            .arg(name),
        QTextOption());
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 75, true));
    const QString label = tr("Page") + QString::asprintf(" %d / %d", pageNumber, pageCount);
    DrawCentred(painter, W / 2, B + B / 80, label);
    ++pageNumber;
}

void MainWindow::SurgicalGuideReportHeader(QPainter& painter, int x, int& y, int pageHeight, int pageWidth,
                                           const QString& title, const QImage& firstPicture,
                                           const QImage& secondPicture)
{
    const int W = pageWidth;
    const int H = pageHeight;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, 50, false));
    const int h = painter.fontMetrics().height();
    // The text column sits right of the pictures, whatever the left edge.
    const int xc = W / 2 + W / 20;
    const int y0 = y;
    const int y1 = y0 + h + 5;
    const int y2 = y1 + h + 5;
    const int y3 = y2 + 2 * h + 5;
    DrawCentred(painter, xc, y0, tr("Client name") + QStringLiteral(" : ") + reportPatientName);
    DrawCentred(painter, xc, y1,
                tr("Creation date") + QStringLiteral(" : ") + QDate::currentDate().toString(Qt::TextDate));
    DrawCentred(painter, xc, y2, tr("Client reference") + QStringLiteral(" : ") + surgicalGuideSecondText);
    DrawCentred(painter, xc, y3, title);

    const int boxLeft = x + W / 20;
    const int boxWidth = W / 8;
    const int boxHeight = H / 10;
    const QRect first = DrawHeaderPicture(painter, firstPicture, boxLeft, y0, boxWidth, boxHeight);
    y += H / 10;
    y += h + 5;

    const int cx = (first.left() + first.right()) / 2;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, 50, true));
    DrawCentred(painter, cx, y, tr("creators of"));
    y += painter.fontMetrics().height() + 5;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 12, 75, false));
    DrawCentred(painter, cx, y, ApplicationName());

    DrawHeaderPicture(painter, secondPicture, boxLeft, y, boxWidth, boxHeight);
    y += H / 10;
}

void MainWindow::PrintViewActionTriggered()
{
    RunPrintPreview(this, ApplicationName() + QStringLiteral(" ") + tr("view"),
                    &MainWindow::paintRequestedPrintView, false);
}

void MainWindow::PrintViewWhiteActionTriggered()
{
    RunPrintPreview(this, ApplicationName() + QStringLiteral(" ") + tr("view"),
                    &MainWindow::paintRequestedPrintViewWhite, false);
}

void MainWindow::Print1To1FrontActionTriggered()
{
    RunPrintPreview(this, tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Front, false);
}

void MainWindow::Print1To1LeftActionTriggered()
{
    RunPrintPreview(this, tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Left, false);
}

void MainWindow::Print1To1RightActionTriggered()
{
    RunPrintPreview(this, tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Right, false);
}

void MainWindow::Print1To1TopActionTriggered()
{
    RunPrintPreview(this, tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Top, false);
}

void MainWindow::Print1To1BottomActionTriggered()
{
    RunPrintPreview(this, tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Bottom, false);
}

void MainWindow::PrintOcclusionActionTriggered()
{
    if (!study)
        return;
    RunPrintPreview(this, tr("Model occlusion"), &MainWindow::paintRequestedPrintOcclusion, false);
}

void MainWindow::PrintMeasurementsActionTriggered()
{
    if (!study)
        return;
    RunPrintPreview(this, tr("Model measurements"), &MainWindow::paintRequestedPrintMeasurements, true);
}

// The current layout as shown, across the full page width and centred vertically.
static void PaintViewScreenShot(QPrinter* printer, BaseViewWidget* layout, bool white)
{
    if (!printer || !layout)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const int V = layout->GetScreenShotWidth();
    const int U = layout->GetScreenShotHeight();
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const int P = page.width();
    // A layout whose views all collapsed has no width to scale by.
    if (V > 0 && U > 0 && P > 0) {
        const float s = static_cast<float>(P) / static_cast<float>(V);
        const unsigned h = static_cast<unsigned>(static_cast<float>(U) * s);
        std::unique_ptr<QImage> image;
        {
            PrintFlagsScope flags(true, white, false);
            image.reset(layout->ScreenShot(P, static_cast<int>(h)));
        }
        if (image && !image->isNull())
            painter.drawImage(0, (page.height() - static_cast<int>(h)) / 2, *image);
    }
    painter.end();
}

void MainWindow::paintRequestedPrintView(QPrinter* printer)
{
    PaintViewScreenShot(printer, qobject_cast<BaseViewWidget*>(currentLayout), false);
}

void MainWindow::paintRequestedPrintViewWhite(QPrinter* printer)
{
    PaintViewScreenShot(printer, qobject_cast<BaseViewWidget*>(currentLayout), true);
}

// One life-size picture from preset, centred on the page.
static void PaintLifeSizePage(QPrinter* printer, Mivo::Studies::Study* study, int preset)
{
    if (!printer || !study)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    if (std::unique_ptr<GLFramebufferObject> renderer = CreateOffscreenRenderer(kLifeSizeImageSize, preset))
        PaintLifeSizePicture(printer, painter, *renderer, study, preset, Placement::Centred);
    painter.end();
}

void MainWindow::paintRequestedPrint1To1Front(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, kPresetFront);
}

void MainWindow::paintRequestedPrint1To1Left(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, kPresetLeft);
}

void MainWindow::paintRequestedPrint1To1Right(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, kPresetRight);
}

void MainWindow::paintRequestedPrint1To1Top(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, kPresetTop);
}

void MainWindow::paintRequestedPrint1To1Bottom(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, kPresetBottom);
}

void MainWindow::paintRequestedPrintOcclusion(QPrinter* printer)
{
    if (!printer || !study)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    if (scene)
        scene->BeforePrintOcclusion();
    if (std::unique_ptr<GLFramebufferObject> renderer =
            CreateOffscreenRenderer(kLifeSizeImageSize, kPresetTop)) {
        // The upper jaw ends on the middle line of the paper, the lower jaw starts there.
        PaintLifeSizePicture(printer, painter, *renderer, study, kPresetTop, Placement::AboveMiddle);
        PaintLifeSizePicture(printer, painter, *renderer, study, kPresetBottom, Placement::BelowMiddle);
    }
    painter.end();
    if (scene)
        scene->AfterPrintOcclusion();
}

void MainWindow::DrawReportTable(QPainter& painter, int x, int y, int width, int height,
                                 std::vector<std::vector<std::string>> rows, const std::string& title,
                                 const std::string& subtitle)
{
    const unsigned n = static_cast<unsigned>(rows.size());
    if (n == 0)
        return;
    const unsigned uw = static_cast<unsigned>(width);
    const unsigned uh = static_cast<unsigned>(height);
    const unsigned units = n + 3;
    const unsigned band = uh / units;
    painter.drawText(QRect(x, y + static_cast<int>(band), width, static_cast<int>(band)), Qt::AlignCenter,
                     FromLatin1(title));
    painter.drawText(QRect(x, y + static_cast<int>((2 * uh) / units), width, static_cast<int>(band)),
                     Qt::AlignCenter, FromLatin1(subtitle));

    // The band above the title stays empty; the grid takes what is left below the subtitle.
    const int gridTop = y + static_cast<int>((3 * uh) / units);
    const unsigned gridHeight = uh - (3 * uh) / units;
    for (unsigned i = 0; i <= n; ++i) {
        QPen pen = painter.pen();
        // The thick line closes the header row.
        pen.setWidth(i == 2 ? 2 : 1);
        painter.setPen(pen);
        const int lineY = gridTop + static_cast<int>((i * gridHeight) / n);
        painter.drawLine(x, lineY, x + width, lineY);
    }
    const unsigned columns = static_cast<unsigned>(rows[0].size());
    if (columns > 0) {
        for (unsigned j = 0; j <= columns; ++j) {
            const int lineX = x + static_cast<int>((j * uw) / columns);
            painter.drawLine(lineX, gridTop, lineX, gridTop + static_cast<int>(gridHeight));
        }
    }
    for (unsigned i = 0; i < n; ++i) {
        QFont font = painter.font();
        font.setWeight(i == 0 || i == n - 1 ? 75 : 50);
        painter.setFont(font);
        const unsigned cells = static_cast<unsigned>(rows[i].size());
        for (unsigned j = 0; j < cells; ++j) {
            const QRect cell(x + static_cast<int>((j * uw) / cells),
                             gridTop + static_cast<int>((i * gridHeight) / n), static_cast<int>(uw / cells),
                             static_cast<int>(gridHeight / n));
            painter.drawText(cell, Qt::AlignCenter, FromLatin1(rows[i][j]));
        }
    }
    QFont font = painter.font();
    font.setWeight(50);
    painter.setFont(font);
}

QRect MainWindow::FitImageRect(int x, int y, int width, int height, int imageWidth, int imageHeight,
                               float factor)
{
    // A picture without pixels has no proportions: nothing to draw, in the box's centre.
    if (imageWidth <= 0 || imageHeight <= 0)
        return QRect(x + width / 2, y + height / 2, 0, 0);
    const float s = std::min(static_cast<float>(height) / static_cast<float>(imageHeight),
                             static_cast<float>(width) / static_cast<float>(imageWidth)) *
                    factor;
    const int w = static_cast<int>(static_cast<float>(imageWidth) * s);
    const int h = static_cast<int>(static_cast<float>(imageHeight) * s);
    return QRect(x + (width - w) / 2, y + (height - h) / 2, w, h);
}

QString MainWindow::ToothMeasurementLine(Mivo::Geometry::Geometry* scene, int id, const QString& label)
{
    if (!scene)
        return QString();
    Mivo::Measurements::Measurement* measurement = scene->GetToothMeasurement(id);
    if (!measurement || !measurement->IsComplete())
        return QString();
    return label + QStringLiteral(": ") + MeasurementValueText(*measurement) + QStringLiteral("\n");
}

Mivo::Measurements::Measurement* MainWindow::FindReferencePointMeasurement(const std::wstring& name) const
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return nullptr;
    for (Mivo::Measurements::Measurement* measurement : scene->measurements) {
        if (dynamic_cast<Mivo::Measurements::ReferencePointMeasurement*>(measurement) &&
            measurement->name == name)
            return measurement;
    }
    return nullptr;
}

void MainWindow::ShowSurgicalGuideObjects(Mivo::History::HistorySet* set, bool upper, bool lower, bool before,
                                          bool after)
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    auto shown = [&](const Mivo::Geometry::MoveableParameters& p, bool beforeTreatment, bool afterTreatment) {
        const bool jaw = p.followsBaseMatrix ? lower : upper;
        return jaw && ((beforeTreatment && before) || (afterTreatment && after));
    };
    // Copies: making an item visible may notify observers that change the lists.
    const std::vector<Mivo::Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
    for (Mivo::Geometry::GeometryGroup* group : groups) {
        if (!group)
            continue;
        const auto& p = group->GetParameters();
        group->SetVisible(shown(p, p.beforeTreatment, p.afterTreatment), set);
    }
    const std::vector<Mivo::Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
    for (Mivo::Geometry::GeometryObject* object : objects) {
        if (!object || object->IsInGroup())
            continue;
        const auto& p = object->GetParameters();
        object->SetVisible(shown(p, p.beforeTreatment, p.afterTreatment), set);
    }
}

QString MainWindow::NumberOrDash(int32_t value)
{
    if (value < 0)
        return QStringLiteral("-");
    return QStringLiteral("%1").arg(value, 0, 10);
}

namespace PrintRoutines {

QString ApplicationName()
{
    return QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationName());
}

void RunPrintPreview(MainWindow* window, const QString& documentName, void (MainWindow::*slot)(QPrinter*),
                     bool withoutContextHelp)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(documentName);
    printer.setFullPage(true);
    std::unique_ptr<QPrintPreviewDialog> preview(new QPrintPreviewDialog(&printer, nullptr));
    if (withoutContextHelp)
        preview->setWindowFlags(window->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, window, slot);
    preview->resize(900, 600);
    preview->exec();
}

std::unique_ptr<GLFramebufferObject> CreateOffscreenRenderer(int size, int preset)
{
    GLWidget* share = GLWidget::GetShareWidget();
    if (!share)
        return nullptr;
    share->makeCurrent();
    std::unique_ptr<GLFramebufferObject> renderer(new GLFramebufferObject(size, size, preset, 1.0f));
    if (!renderer->isValid())
        return nullptr;
    return renderer;
}

void DrawCentred(QPainter& painter, int centreX, int baseline, const QString& text)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(centreX - width / 2, baseline, text);
}

} // namespace PrintRoutines
