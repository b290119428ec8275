// The print commands (each a print preview whose page a report paints with the window's
// renders), the view printouts, and the small routines the reports share.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprintroutines.h"

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glframebufferobject.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "reports/implantreports.h"
#include "reports/measurementsreport.h"
#include "reports/printouts.h"
#include "reports/reportpage.h"
#include "studies/study.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLFramebufferObject;
using Mivo::Components::GLWidget;
using PrintRoutines::ApplicationName;
using PrintRoutines::CreateOffscreenRenderer;
using PrintRoutines::RunPrintPreview;

namespace {

// Every print command opens a modal preview, and the preview calls back a window slot that hands
// the printer and a source of pictures to a page painter in Mivo::Reports. The view printouts take
// their picture from the current layout; the life-size and occlusion pages take theirs from a
// square off-screen renderer that exists only between Begin and End. Both kinds of render read the
// same shared print switches, so these are set around one render at a time and never for a whole
// page. The constant is the side, in pixels, of the life-size renders.
constexpr int kLifeSizeImageSize = 900;

// Sets the switches of a printout for one render and clears them again however the
// render ends.
class PrintFlagsScope
{
public:
    // All three switches are written, those passed as false too, so a render does not depend on
    // what the flags held before.
    PrintFlagsScope(bool opaque, bool white, bool orthographic)
    {
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.opaqueGrab = opaque;
        flags.whiteBackground = white;
        flags.forceOrthographic = orthographic;
    }
    ~PrintFlagsScope()
    {
        // Writes false and does not bring back earlier values, so scopes must not be nested: the
        // end of an inner one would switch off the outer one's flags as well.
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.opaqueGrab = false;
        flags.whiteBackground = false;
        flags.forceOrthographic = false;
    }
    // A copy would clear the switches a second time at its own end, possibly in the middle of
    // another render.
    PrintFlagsScope(const PrintFlagsScope&) = delete;
    PrintFlagsScope& operator=(const PrintFlagsScope&) = delete;
};

// The life-size pictures: opaque, on white and orthographic, with their scale.
class LifeSizePictures : public PrintRoutines::RendererPictures
{
public:
    LifeSizePictures(Mivo::Studies::Study* study, int preset)
        : RendererPictures(study, kLifeSizeImageSize, preset)
    {
    }
    // Needs a Begin that returned true, because renderer is used without a check. The preset given
    // here decides the camera of the picture, whatever preset the renderer was created with.
    QImage Render(int preset, float* pixelsPerMm) override
    {
        // Zero is what the caller gets when the screenshot writes no scale.
        float scale = 0.0f;
        std::unique_ptr<QImage> image;
        {
            // The inner block ends the scope right after the screenshot, so the switches are
            // already cleared when the image is copied out.
            PrintFlagsScope flags(true, true, true);
            Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
            renderer->SetStudy(study);
            renderer->SetView(preset);
            // The screenshot is a heap image that now belongs to this method. It has the
            // renderer's own size, here 900 by 900 pixels, and scale belongs to exactly that size.
            image.reset(renderer->ScreenShot(renderer->width(), renderer->height(), &scale));
        }
        if (pixelsPerMm)
            *pixelsPerMm = scale;
        // A failed screenshot becomes a null QImage, so the caller tests isNull and never sees a
        // pointer.
        return image ? *image : QImage();
    }
};

} // namespace

void MainWindow::SurgicalGuideReportFooter(QPainter& painter, int x, int baseY, int pageWidth,
                                           int& pageNumber, int pageCount)
{
    Mivo::Reports::PaintGuideFooter(painter, x, baseY, pageWidth, pageNumber, pageCount);
}

void MainWindow::SurgicalGuideReportHeader(QPainter& painter, int x, int& y, int pageHeight, int pageWidth,
                                           const QString& title, const QImage& firstPicture,
                                           const QImage& secondPicture)
{
    // The patient name and the second text are members of the window and not arguments, so they
    // must hold this report's values before the header is painted.
    Mivo::Reports::PaintGuideHeader(painter, x, y, pageHeight, pageWidth, reportPatientName,
                                    surgicalGuideSecondText, title, firstPicture, secondPicture);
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
    // Without a study no preview is opened, so the paint slot is not reached from here with a null
    // study.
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
    // A missing layout leaves the page unpainted; the preview still opens, with nothing on it.
    if (!printer || !layout)
        return;
    // The painter gets the layout's screenshot size and a callback that renders at the width and
    // height it is given, so the picture can be drawn for the page and not stretched from the
    // screen.
    Mivo::Reports::PaintViewPage(printer, layout->GetScreenShotWidth(), layout->GetScreenShotHeight(),
                                 [layout, white](int width, int height) {
                                     std::unique_ptr<QImage> image;
                                     {
                                         // The last switch stays false: a view printout keeps the
                                         // projection the layout is using, unlike the life-size
                                         // pictures, which force the orthographic one.
                                         PrintFlagsScope flags(true, white, false);
                                         image.reset(layout->ScreenShot(width, height));
                                     }
                                     return image ? *image : QImage();
                                 });
}

void MainWindow::paintRequestedPrintView(QPrinter* printer)
{
    // The cast yields null when the current layout is not a BaseViewWidget, and
    // PaintViewScreenShot then returns at once.
    PaintViewScreenShot(printer, qobject_cast<BaseViewWidget*>(currentLayout), false);
}

void MainWindow::paintRequestedPrintViewWhite(QPrinter* printer)
{
    PaintViewScreenShot(printer, qobject_cast<BaseViewWidget*>(currentLayout), true);
}

// One life-size picture from preset, centred on the page.
static void PaintLifeSizePage(QPrinter* printer, Mivo::Studies::Study* study, int preset)
{
    // Built anew for each paint request, so no renderer outlives the page it was made for.
    LifeSizePictures pictures(study, preset);
    Mivo::Reports::PaintLifeSizePage(printer, study, &pictures, preset);
}

void MainWindow::paintRequestedPrint1To1Front(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, Mivo::Reports::PresetFront);
}

void MainWindow::paintRequestedPrint1To1Left(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, Mivo::Reports::PresetLeft);
}

void MainWindow::paintRequestedPrint1To1Right(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, Mivo::Reports::PresetRight);
}

void MainWindow::paintRequestedPrint1To1Top(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, Mivo::Reports::PresetTop);
}

void MainWindow::paintRequestedPrint1To1Bottom(QPrinter* printer)
{
    PaintLifeSizePage(printer, study, Mivo::Reports::PresetBottom);
}

void MainWindow::paintRequestedPrintOcclusion(QPrinter* printer)
{
    // The top preset is only the camera the renderer starts with; Render sets the view again for
    // each picture the page asks for.
    LifeSizePictures pictures(study, Mivo::Reports::PresetTop);
    Mivo::Reports::PaintOcclusionPage(printer, study, &pictures);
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
    return Mivo::Reports::FindReferencePoint(study ? study->GetActiveGeometry() : nullptr, name);
}

void MainWindow::ShowSurgicalGuideObjects(Mivo::History::HistorySet* set, bool upper, bool lower, bool before,
                                          bool after)
{
    Mivo::Reports::ShowSurgicalGuideObjects(study ? study->GetActiveGeometry() : nullptr, set, upper, lower,
                                            before, after);
}

QString MainWindow::NumberOrDash(int32_t value)
{
    return Mivo::Reports::NumberOrDash(value);
}

namespace PrintRoutines {

// Returns only when the user has closed the preview. The slot runs inside exec, possibly several
// times, so it must paint the whole document from scratch on each call.
void RunPrintPreview(MainWindow* window, const QString& documentName, void (MainWindow::*slot)(QPrinter*),
                     bool withoutContextHelp)
{
    // Declared before the dialog, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the dialog goes first.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(documentName);
    // With full page on, the painter's origin is the corner of the paper and not of the printable
    // area, so the page painters have to leave the margins themselves.
    printer.setFullPage(true);
    // Without a parent the unique_ptr is the dialog's only owner.
    std::unique_ptr<QPrintPreviewDialog> preview(new QPrintPreviewDialog(&printer, nullptr));
    if (withoutContextHelp)
        preview->setWindowFlags(window->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Must be connected before exec, since the preview asks for its first page while it opens.
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, window, slot);
    preview->resize(900, 600);
    preview->exec();
}

std::unique_ptr<GLFramebufferObject> CreateOffscreenRenderer(int size, int preset)
{
    GLWidget* share = GLWidget::GetShareWidget();
    if (!share)
        return nullptr;
    // Frame buffers are created in the context that is current, so this has to come before the
    // constructor below.
    share->makeCurrent();
    std::unique_ptr<GLFramebufferObject> renderer(new GLFramebufferObject(size, size, preset, 1.0f));
    // An unusable frame buffer is destroyed here, and the caller sees the same null as when there
    // is no view to share a context with.
    if (!renderer->isValid())
        return nullptr;
    return renderer;
}

RendererPictures::RendererPictures(Mivo::Studies::Study* study, int size, int preset)
    : study(study), size(size), preset(preset)
{
}

// Defined here because the header only forward-declares GLFramebufferObject, and the unique_ptr
// needs the complete type to delete it.
RendererPictures::~RendererPictures() = default;

bool RendererPictures::Begin()
{
    // A renderer still held from an earlier Begin is replaced. On failure the member is null, and
    // Render must not be called.
    renderer = CreateOffscreenRenderer(size, preset);
    return renderer != nullptr;
}

void RendererPictures::End()
{
    // May be called again, or after a failed Begin: resetting an empty pointer does nothing.
    renderer.reset();
}

} // namespace PrintRoutines
