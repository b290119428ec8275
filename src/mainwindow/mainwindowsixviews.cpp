// The one-page A4 case report: the case data typed by the user and six life-size pictures
// of the active scene's models in plaster colour, plus the pictures as JPEG files in a
// folder beside the PDF.
#include "mainwindow/mainwindowsixviews.h"
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/glframebufferobject.h"
#include "geometry/colorrgba.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historyset.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"
#include "components/savefiledialog.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGLContext>
#include <QGLWidget>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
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

// One picture of the report: the view preset, its JPEG file (none when empty) and where it
// sits on the page.
struct SixViewPicture
{
    int preset;
    const char* file;
    enum Placement
    {
        NotPlaced,
        Centred,
        Corner
    } placement;
    // Cell (centred) or top-left corner, in grid units u (x) and v (y).
    int x, y, width, height;
};

// The render order matters for nothing but the files; the page layout is fixed.
const SixViewPicture kPictures[] = {
    {1, "RearView.jpg", SixViewPicture::Centred, 16, 12, 16, 17},
    {4, "LowerJaw.jpg", SixViewPicture::Centred, 0, 48, 16, 22},
    {5, "UpperJaw.jpg", SixViewPicture::Centred, 16, 48, 16, 22},
    {2, "", SixViewPicture::Corner, 1, 25, 0, 0},
    {0, "FrontView.jpg", SixViewPicture::Centred, 0, 12, 16, 17},
    {3, "RightView.jpg", SixViewPicture::Corner, 18, 28, 0, 0},
    {7, "RightBuccalView.jpg", SixViewPicture::NotPlaced, 0, 0, 0, 0},
    {8, "LeftBuccalView.jpg", SixViewPicture::NotPlaced, 0, 0, 0, 0},
    {9, "LeftView.jpg", SixViewPicture::NotPlaced, 0, 0, 0, 0},
};

// The twelve fields of the case-data dialog, patient block then case block.
struct CaseData
{
    QString patient[7];
    QString caseFields[5];
};

// Runs the case-data dialog; false when it was not accepted.
bool AskCaseData(CaseData& data)
{
    QDialog dialog(nullptr);
    auto* grid = new QGridLayout(&dialog);
    const char* const patientLabels[7] = {
        QT_TRANSLATE_NOOP("MainWindow", "ID:"),       QT_TRANSLATE_NOOP("MainWindow", "SSN:"),
        QT_TRANSLATE_NOOP("MainWindow", "Name:"),     QT_TRANSLATE_NOOP("MainWindow", "Address:"),
        QT_TRANSLATE_NOOP("MainWindow", "City:"),     QT_TRANSLATE_NOOP("MainWindow", "Country:"),
        QT_TRANSLATE_NOOP("MainWindow", "Clinic ID:")};
    const char* const caseLabels[5] = {
        QT_TRANSLATE_NOOP("MainWindow", "ID:"), QT_TRANSLATE_NOOP("MainWindow", "Operator:"),
        QT_TRANSLATE_NOOP("MainWindow", "Comment:"), QT_TRANSLATE_NOOP("MainWindow", "Date:"),
        QT_TRANSLATE_NOOP("MainWindow", "Scan date:")};
    grid->addWidget(new QLabel(MainWindow::tr("PATIENT"), &dialog), 0, 0, 1, 2);
    grid->addWidget(new QLabel(MainWindow::tr("CASE"), &dialog), 0, 2, 1, 2);
    QLineEdit* patientEdits[7];
    QLineEdit* caseEdits[5];
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(new QLabel(MainWindow::tr(patientLabels[i]), &dialog), i + 1, 0);
        patientEdits[i] = new QLineEdit(&dialog);
        patientEdits[i]->setObjectName(QStringLiteral("patientField%1").arg(i));
        grid->addWidget(patientEdits[i], i + 1, 1);
    }
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(MainWindow::tr(caseLabels[i]), &dialog), i + 1, 2);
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

// A typed header value on its baseline, kept between x and right: a value too wide for its
// cell is drawn in a smaller font, down to two thirds of the page's; what is still too wide
// ends in an ellipsis. A value that may wrap goes down to half the page's font and is then
// broken into as many rows as its header row holds (the last on the value's baseline, the
// first below the row above), the last row shown ending in an ellipsis. Nothing reaches the
// next column, the next row or the page's edge.
void DrawHeaderValue(QPainter& painter, int x, int baseline, int right, int rowHeight, const QString& text,
                     bool wrap)
{
    if (text.isEmpty() || right <= x)
        return;
    const int width = right - x;
    const QFont original = painter.font();
    QFont font = original;
    const qreal full = original.pointSizeF() > 0 ? original.pointSizeF() : 10.0;
    const qreal smallest = wrap ? full / 2.0 : full * 2.0 / 3.0;
    const int fullDescent = painter.fontMetrics().descent();
    for (qreal size = full; size >= smallest - 1e-6; size -= 0.5) {
        font.setPointSizeF(size);
        painter.setFont(font);
        if (painter.fontMetrics().horizontalAdvance(text) <= width) {
            painter.drawText(QPoint(x, baseline), text);
            painter.setFont(original);
            return;
        }
    }
    font.setPointSizeF(smallest);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    QStringList rows;
    if (wrap) {
        const int room = rowHeight - fullDescent - metrics.height();
        const int fit = std::max(1, 1 + room / std::max(1, metrics.lineSpacing()));
        QString rest = text.simplified();
        while (!rest.isEmpty() && rows.size() < fit) {
            int take = rest.size();
            while (take > 1 && metrics.horizontalAdvance(rest.left(take)) > width)
                --take;
            // Break after the last blank that fits, when there is one.
            if (take < rest.size()) {
                const int blank = rest.left(take + 1).lastIndexOf(QLatin1Char(' '));
                if (blank > 0)
                    take = blank;
            }
            rows << rest.left(take).trimmed();
            rest = rest.mid(take).trimmed();
        }
        if (!rest.isEmpty() && !rows.isEmpty())
            rows.last() = metrics.elidedText(rows.last() + QLatin1Char(' ') + rest, Qt::ElideRight, width);
    } else {
        rows << metrics.elidedText(text, Qt::ElideRight, width);
    }
    for (int i = 0; i < rows.size(); ++i)
        painter.drawText(QPoint(x, baseline - (rows.size() - 1 - i) * metrics.lineSpacing()), rows[i]);
    painter.setFont(original);
}

} // namespace

int SixViewReport::ValueColumn(int u)
{
    return static_cast<int>(u * 3.5);
}

QString SixViewReport::DefaultPdfName(const QString& startFolder, const QString& studyFile)
{
    const std::wstring name = Mivo::Utils::ExtractFileName(studyFile.toStdWString());
    return QString::fromStdWString(Mivo::Utils::AppendPathSeparator(startFolder.toStdWString()) +
                                   Mivo::Utils::ChangeFileExtension(name, L".pdf"));
}

QString SixViewReport::WithPdfExtension(const QString& file)
{
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return file;
    return file + QStringLiteral(".pdf");
}

QString SixViewReport::PictureFolder(const QString& pdfFile)
{
    const std::wstring path = pdfFile.toStdWString();
    const QString name = QString::fromStdWString(Mivo::Utils::ExtractFileName(path));
    return QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(path)) + name.left(name.size() - 4) +
           QLatin1Char('/');
}

void MainWindow::GeneratePDFwithSixViews()
{
    CaseData data;
    if (!AskCaseData(data))
        return;
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    ApplicationSettings& settings = ApplicationSettings::Instance();

    const QString defaultName = SixViewReport::DefaultPdfName(QString::fromStdWString(settings.GetOpenPath()),
                                                              QString::fromStdWString(study->fileName));
    QString file =
        Mivo::Components::GetSaveFileNameWithSuffix(this, tr("Save PDF as"), defaultName, tr("PDF files (*.pdf)"),
                                                    QStringLiteral("pdf"));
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
    for (const SixViewPicture& picture : kPictures) {
        if (!haveContext)
            break;
        float pixelsPerMm = 0.0f;
        std::unique_ptr<QImage> image(RenderPicture(study, picture.preset, &pixelsPerMm));
        if (!image)
            continue;
        if (picture.file[0]) {
            // JPEG keeps no alpha: the transparent background is laid on white first,
            // or it would come out black.
            QImage flat(image->size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, *image);
            flat.save(pictureFolder + QLatin1String(picture.file), "JPG");
        }
        if (picture.placement == SixViewPicture::NotPlaced || pixelsPerMm <= 0.0f)
            continue;
        // Life size: one model millimetre covers one paper millimetre.
        const float k = paperPixelsPerMm / pixelsPerMm;
        const int w = static_cast<int>(static_cast<float>(image->width()) * k) + 1;
        const int h = static_cast<int>(static_cast<float>(image->height()) * k) + 1;
        int x = picture.x * u;
        int y = picture.y * v;
        if (picture.placement == SixViewPicture::Centred) {
            x = static_cast<int>(picture.x * u - (w - picture.width * u) * 0.5);
            y = static_cast<int>(picture.y * v - (h - picture.height * v) * 0.5);
        }
        painter.drawImage(QRect(x, y, w, h), *image);
    }
    colours.Restore();

    // Header block: labels and values in two columns per side.
    const QString patientLabels[7] = {MainWindow::tr("ID:"),       MainWindow::tr("SSN:"),
                                      MainWindow::tr("Name:"),     MainWindow::tr("Address:"),
                                      MainWindow::tr("City:"),     MainWindow::tr("Country:"),
                                      MainWindow::tr("Clinic ID:")};
    const QString caseLabels[5] = {MainWindow::tr("ID:"), MainWindow::tr("Operator:"),
                                   MainWindow::tr("Comment:"), MainWindow::tr("Date:"),
                                   MainWindow::tr("Scan date:")};
    // The patient values end before the case labels, the case values at the header's rule.
    const int valueX = SixViewReport::ValueColumn(u);
    const int gap = u / 4;
    for (int i = 0; i < 7; ++i) {
        painter.drawText(QPoint(u, (5 + i) * v), patientLabels[i]);
        DrawHeaderValue(painter, valueX, (5 + i) * v, 16 * u - gap, v, data.patient[i], false);
    }
    // The comment alone may take more than one row of small type, inside its own row.
    const int kCommentField = 2;
    for (int i = 0; i < 5; ++i) {
        painter.drawText(QPoint(16 * u, (5 + i) * v), caseLabels[i]);
        DrawHeaderValue(painter, 19 * u, (5 + i) * v, 31 * u, v, data.caseFields[i], i == kCommentField);
    }

    painter.setPen(QPen(QColor(112, 144, 169, 255), 3));
    painter.drawText(QPoint(u, 4 * v), QStringLiteral("PATIENT"));
    painter.drawText(QPoint(16 * u, 4 * v), QStringLiteral("CASE"));
    painter.drawLine(u, 4 * v + 10, 15 * u, 4 * v + 10);
    painter.drawLine(16 * u, 4 * v + 10, 31 * u, 4 * v + 10);
    painter.drawRect(0, 12 * v, 32 * u, 58 * v);
    painter.drawRect(0, 12 * v, 16 * u, 58 * v);
    painter.drawRect(0, 12 * v, 32 * u, 17 * v);
    painter.drawRect(0, 12 * v, 32 * u, 36 * v);
    if (!painter.end())
        ShowCriticalMessage(tr("Saving error"), tr("Error during saving PDF file"));
}
