// The one-page A4 case report: the case data typed by the user and six life-size pictures
// of the active scene's models in plaster colour, plus the pictures as JPEG files in a
// folder beside the PDF.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/views/glframebufferobject.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historyset.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "reports/savefiledialog.h"
#include "reports/sixviewreport.h"
#include "studies/study.h"
#include "utils/colorrgba.h"
#include "utils/pathfunctions.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGLContext>
#include <QGLWidget>
#include <QGridLayout>
#include <QImage>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPushButton>

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

using Mivo::ApplicationSettings::ApplicationSettings;

// Runs the case-data dialog; false when it was not accepted.
bool AskCaseData(SixViewReport::CaseData& data)
{
    QDialog dialog(nullptr);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(MainWindow::tr("PATIENT"), &dialog), 0, 0, 1, 2);
    grid->addWidget(new QLabel(MainWindow::tr("CASE"), &dialog), 0, 2, 1, 2);
    QLineEdit* patientEdits[7];
    QLineEdit* caseEdits[5];
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(new QLabel(SixViewReport::PatientLabel(i), &dialog), i + 1, 0);
        patientEdits[i] = new QLineEdit(&dialog);
        patientEdits[i]->setObjectName(QStringLiteral("patientField%1").arg(i));
        grid->addWidget(patientEdits[i], i + 1, 1);
    }
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(SixViewReport::CaseLabel(i), &dialog), i + 1, 2);
        caseEdits[i] = new QLineEdit(&dialog);
        caseEdits[i]->setObjectName(QStringLiteral("caseField%1").arg(i));
        grid->addWidget(caseEdits[i], i + 1, 3);
    }
    grid->addWidget(new QLabel(QString(), &dialog), 8, 0);
    auto* ok = new QPushButton(MainWindow::tr("OK"), &dialog);
    auto* cancel = new QPushButton(MainWindow::tr("Cancel"), &dialog);
    grid->addWidget(ok, 9, 0, 1, 2);
    grid->addWidget(cancel, 9, 2, 1, 2);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    for (int i = 0; i < 7; ++i)
        data.patient[i] = patientEdits[i]->text();
    for (int i = 0; i < 5; ++i)
        data.caseFields[i] = caseEdits[i]->text();
    return true;
}

// Gives the scene's objects their colours back and the transparent clear its default,
// whatever way the report ends.
class PlasterColourGuard
{
public:
    explicit PlasterColourGuard(Mivo::Geometry::Geometry* scene_) : scene(scene_) {}
    ~PlasterColourGuard() { Restore(); }
    void Apply()
    {
        const Mivo::Geometry::ColorRGBA plaster(0.9254f, 0.749f, 0.5254f, 1.0f);
        set.reset(new Mivo::History::HistorySet());
        Mivo::Geometry::SetObjectsColor(scene->GetGeometryObjects(), plaster, set.get());
        Mivo::OpenGL::GetPrintRenderFlags().transparentClear = true;
    }
    void Restore()
    {
        Mivo::OpenGL::GetPrintRenderFlags().transparentClear = false;
        if (!set)
            return;
        set->Toggle();
        set.reset();
        // The vertex buffers carry the colours: rebuild them with the old ones.
        for (Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
            if (object)
                object->colorsOutOfDate = true;
    }

private:
    Mivo::Geometry::Geometry* scene;
    std::unique_ptr<Mivo::History::HistorySet> set;
};

// A view of the window whose context the off-screen renders share; null without one.
QGLWidget* MakeRenderContextCurrent(QWidget* window)
{
    const QList<QGLWidget*> views = window->findChildren<QGLWidget*>();
    // A shown view first: its context is surely made and holds the scene's buffers.
    for (bool shownOnly : {true, false}) {
        for (QGLWidget* view : views) {
            if (shownOnly && !view->isVisible())
                continue;
            if (!view->isValid() || !view->context() || !view->context()->isValid())
                continue;
            view->makeCurrent();
            return view;
        }
    }
    return nullptr;
}

// One render of the study from a preset; null when the renderer or the picture fails.
QImage* RenderPicture(Mivo::Studies::Study* study, int preset, float* pixelsPerMm)
{
    Mivo::Components::GLFramebufferObject renderer(900, 900, preset, 0.0f);
    if (!renderer.isValid())
        return nullptr;
    Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
    flags.whiteBackground = true;
    flags.forceOrthographic = true;
    flags.overlaysOnTiles = false;
    flags.opaqueGrab = false;
    Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
    renderer.SetStudy(study);
    renderer.SetView(preset);
    QImage* image = renderer.ScreenShot(renderer.width(), renderer.height(), pixelsPerMm);
    flags.forceOrthographic = false;
    flags.whiteBackground = false;
    flags.opaqueGrab = false;
    flags.overlaysOnTiles = true;
    return image;
}

} // namespace

void MainWindow::GeneratePDFwithSixViews()
{
    // Without models there is nothing to picture: say so before asking for the case data.
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene) {
        QMessageBox::information(this, tr("Generate PDF with six views"), tr("Open a study with models first."));
        return;
    }
    SixViewReport::CaseData data;
    if (!AskCaseData(data))
        return;
    ApplicationSettings& settings = ApplicationSettings::Instance();

    const QString defaultName = SixViewReport::DefaultPdfName(QString::fromStdWString(settings.GetOpenPath()),
                                                              QString::fromStdWString(study->fileName));
    QString file = Mivo::Reports::GetSaveFileNameWithSuffix(this, tr("Save PDF as"), defaultName,
                                                            tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    // The picture folder is named after the PDF less its extension, so the name must have one.
    file = SixViewReport::WithPdfExtension(file);
    const QString folder = QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(file.toStdWString()));
    settings.workingDirectory = folder;

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const int u = printer.width() / 32;
    const int v = printer.height() / 70;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowCriticalMessage(tr("Saving error"), tr("Error during saving PDF file"));
        return;
    }

    PlasterColourGuard colours(scene);
    colours.Apply();

    const QString pictureFolder = SixViewReport::PictureFolder(file);
    QDir().mkpath(pictureFolder);

    const bool haveContext = MakeRenderContextCurrent(this) != nullptr;
    const QPageLayout layout = printer.pageLayout();
    const float paperPixelsPerMm = static_cast<float>(layout.fullRectPixels(printer.resolution()).width()) /
                                   static_cast<float>(layout.fullRect(QPageLayout::Millimeter).width());
    int count = 0;
    const SixViewReport::Picture* pictures = SixViewReport::Pictures(&count);
    for (int i = 0; i < count && haveContext; ++i) {
        float pixelsPerMm = 0.0f;
        std::unique_ptr<QImage> image(RenderPicture(study, pictures[i].preset, &pixelsPerMm));
        if (!image)
            continue;
        SixViewReport::SavePicture(pictures[i], *image, pictureFolder);
        SixViewReport::PaintPicture(painter, pictures[i], *image, pixelsPerMm, paperPixelsPerMm, u, v);
    }
    colours.Restore();

    SixViewReport::PaintHeader(painter, u, v, data);
    if (!painter.end())
        ShowCriticalMessage(tr("Saving error"), tr("Error during saving PDF file"));
}
