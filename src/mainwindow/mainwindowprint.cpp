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
#include "reports/measurementsreport.h"
#include "reports/reportpage.h"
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

} // namespace

void MainWindow::SurgicalGuideReportFooter(QPainter& painter, int x, int baseY, int pageWidth,
                                           int& pageNumber, int pageCount)
{
    const int B = baseY;
    const int W = pageWidth;
    const QRect notice(QPoint(x + W / 20, B - (2 * B) / 20), QPoint(W - W / 20, B - B / 80));
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 50, true));
    painter.drawText(QRectF(notice), Mivo::Reports::DisclaimerText(), QTextOption());
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 75, true));
    const QString label = Mivo::Reports::PageNumberText(pageNumber, pageCount);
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
    const QRect first =
        Mivo::Reports::DrawFittedPicture(painter, firstPicture, boxLeft, y0, boxWidth, boxHeight);
    y += H / 10;
    y += h + 5;

    const int cx = (first.left() + first.right()) / 2;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, 50, true));
    DrawCentred(painter, cx, y, tr("creators of"));
    y += painter.fontMetrics().height() + 5;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 12, 75, false));
    DrawCentred(painter, cx, y, ApplicationName());

    Mivo::Reports::DrawFittedPicture(painter, secondPicture, boxLeft, y, boxWidth, boxHeight);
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
    Mivo::Reports::DrawTable(painter, x, y, width, height, rows, title, subtitle);
}

QRect MainWindow::FitImageRect(int x, int y, int width, int height, int imageWidth, int imageHeight,
                               float factor)
{
    return Mivo::Reports::FitPicture(x, y, width, height, imageWidth, imageHeight, factor);
}

QString MainWindow::ToothMeasurementLine(Mivo::Geometry::Geometry* scene, int id, const QString& label)
{
    return Mivo::Reports::ToothMeasurementLine(scene, id, label);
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
    return Mivo::Reports::NumberOrDash(value);
}

namespace PrintRoutines {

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

} // namespace PrintRoutines
